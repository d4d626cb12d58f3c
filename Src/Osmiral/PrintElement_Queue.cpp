/*
 * Hands out a loaded list of elements by a cursor of index and loop number. The user takes the
 * current element, then steps on; the step past the last loop empties the list, which permits the
 * next load.
 */
#include "PrintElement_Queue.h"

#include "CCustomBoostLog.h"

PrintElement_Queue::~PrintElement_Queue()
{
    boost::mutex::scoped_lock lock(m_lock);
    m_list.clear();
}

bool PrintElement_Queue::Initialize(const std::vector<std::shared_ptr<PrintElement_Base>>& list, int loopCount, uint64_t number)
{
    KLOG_SCOPE();
    boost::mutex::scoped_lock lock(m_lock);
    if (!m_list.empty())
    {
        KLOG(Error) << "failure: the loop queue still holds " << m_list.size() << " elements";
        return false;
    }
    m_list = list;
    m_loopCount.store(loopCount);
    m_curLoop = 0;
    m_curIndex = 0;
    m_loadNumber = number;
    return true;
}

bool PrintElement_Queue::PrintElement_Get(std::shared_ptr<PrintElement_Base>& out, uint64_t* number)
{
    boost::mutex::scoped_lock lock(m_lock);
    if (m_list.empty())
        return false;
    // In range whenever the list holds elements: loading sets the index to 0 and stepping wraps it
    // at the end.
    out = m_list[static_cast<size_t>(m_curIndex)];
    if (number != nullptr)
        *number = m_loadNumber;
    return true;
}

bool PrintElement_Queue::PrintElement_Move2Next()
{
    boost::mutex::scoped_lock lock(m_lock);
    m_curIndex += 1;
    if (m_curIndex >= static_cast<int32_t>(m_list.size()))
    {
        m_curIndex = 0;
        m_curLoop += 1;
    }
    // Tested at every step, so a loop count of 0 or less hands out the first element only.
    if (m_curLoop >= m_loopCount.load())
        m_list.clear();
    return true;
}

bool PrintElement_Queue::PrintElement_Exist()
{
    boost::mutex::scoped_lock lock(m_lock);
    return !m_list.empty();
}

bool PrintElement_Queue::PrintElement_Clear()
{
    boost::mutex::scoped_lock lock(m_lock);
    m_list.clear();
    return true;
}

bool PrintElement_Queue::PrintElement_Clear_Upto(uint64_t mark)
{
    boost::mutex::scoped_lock lock(m_lock);
    // With a mark of 4, load 4 is emptied and load 5 stays.
    if (m_loadNumber > mark)
        return false;
    m_list.clear();
    return true;
}

int PrintElement_Queue::CurLoopIndex_Get()
{
    boost::mutex::scoped_lock lock(m_lock);
    // The cursor is already past the element handed out. With two elements, after the second one
    // the index is 0 and the loop 1, yet that element belonged to loop 0.
    return m_curIndex == 0 ? m_curLoop - 1 : m_curLoop;
}
