#pragma once
// The facade's tests: a queue thread of their own that the style table's hook puts in place of the
// printer style's class, so the facade's lifetime and actions run without the style threads.
// CFacadeQueue prints each element through the print interface, one at a time (begin, poll every
// 100 ms, end), the element printing meanwhile; it ends at its next input check once the complete flag
// is set. Its Prepare fails when asked to, as a thread whose bus callback was refused.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "PrintQueueManager_Base.h"

namespace osmiraltest
{
class CFacadeQueue : public PrintQueueManager_Base
{
public:
    CFacadeQueue(int32_t style, bool prepareFails);
    ~CFacadeQueue() override;

    int32_t Style() const { return m_style; }
    bool CancelAllJob() override;
    int CancelAll_Count() const { return m_cancelAll.load(); }

protected:
    bool Prepare() override;
    bool OneLoop() override;

private:
    const int32_t m_style;
    const bool m_prepareFails;
    std::atomic<int> m_cancelAll{0};
};

// What the installed maker is asked for and does.
struct SFacadeQueues
{
    std::mutex mutex;
    std::vector<int32_t> styles; // every style asked for, in order
    bool prepareFails = false;   // the next threads' Prepare fails
    bool none = false;           // the maker gives no thread
};
SFacadeQueues& FacadeQueues();
// Puts the maker in place of the style table (and clears what it recorded); Remove puts the table back.
void FacadeQueues_Install();
void FacadeQueues_Remove();
} // namespace osmiraltest
