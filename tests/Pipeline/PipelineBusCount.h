#pragma once
// A count of one kind of bus message, for tests that wait for the queue's requests or the operator's
// texts while a stack runs.
#include <atomic>

#include "CM_Helper.h"
#include "EBrannochId.h"

namespace pipeline
{
// Counts the messages of one id posted while it lives, from any thread.
class CBusCount
{
public:
    explicit CBusCount(EBrannochId id) : m_id(id) { m_added = CM_Helper::Callback_Add(this, &CBusCount::On_Message); }
    ~CBusCount()
    {
        if (m_added)
            CM_Helper::Callback_Remove(this, &CBusCount::On_Message);
    }
    CBusCount(const CBusCount&) = delete;
    CBusCount& operator=(const CBusCount&) = delete;

    bool Added() const { return m_added; }
    int Get() const { return m_count.load(); }

private:
    static bool On_Message(void* context, EBrannochId id, const unsigned char*, unsigned int)
    {
        auto* self = static_cast<CBusCount*>(context);
        if (id == self->m_id)
            ++self->m_count;
        return true;
    }

    const EBrannochId m_id;
    std::atomic<int> m_count{0};
    bool m_added = false;
};
} // namespace pipeline
