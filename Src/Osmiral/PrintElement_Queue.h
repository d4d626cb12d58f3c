#pragma once
// A group of elements handed out in order a number of loops, then empty again. The GUI loads it while
// the queue thread takes elements from it: every operation holds the group's lock.
#include <atomic>
#include <boost/thread/mutex.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "PrintElement_Base.h"

class PrintElement_Queue : public PrintElement_Base
{
public:
    PrintElement_Queue() = default;
    ~PrintElement_Queue() override;

    // Loads the group; refused with "failure" while elements remain. An empty list loads nothing.
    // number: the owner's number of this load.
    bool Initialize(const std::vector<std::shared_ptr<PrintElement_Base>>& list, int loopCount, uint64_t number = 0);
    // The element to hand out next; false (out unchanged) when the group is empty. number (if given)
    // receives the number of the load.
    bool PrintElement_Get(std::shared_ptr<PrintElement_Base>& out, uint64_t* number = nullptr);
    // Steps past the element handed out; after the last loop the group is emptied. True.
    bool PrintElement_Move2Next();
    bool PrintElement_Exist();
    // Empties the group, counters kept; true.
    bool PrintElement_Clear();
    // The same for a load numbered up to mark; a later load stays. True when emptied.
    bool PrintElement_Clear_Upto(uint64_t mark);
    int LoopCount_Get() const { return m_loopCount.load(); }
    // The 0-based loop of the element handed out last (-1 before the first).
    int CurLoopIndex_Get();

private:
    boost::mutex m_lock;
    std::vector<std::shared_ptr<PrintElement_Base>> m_list;
    std::atomic<int32_t> m_loopCount{0}; // read without the lock
    int32_t m_curLoop = 0;
    int32_t m_curIndex = 0;
    uint64_t m_loadNumber = 0;
};
