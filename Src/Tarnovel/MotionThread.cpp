/*
 * Decides when a run has lost its board and carries that verdict between procedures. It lives in
 * one atomic time stamp, which a parent reads from an ended child and sets on a running one. For a
 * synchronous call it travels through a thread-local flag instead, since the caller holds no
 * procedure to ask.
 */
#include "MotionThread.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"

namespace
{
// Of the last synchronous motion-API run on this thread.
thread_local bool t_syncRunLost = false;
} // namespace

void CMotionThread::SyncRun_Note(bool boardLost)
{
    t_syncRunLost = boardLost;
}

bool CMotionThread::BoardLost_Of(const CustomThreadBase* procedure)
{
    const auto* motion = dynamic_cast<const CMotionThread*>(procedure);
    return motion != nullptr && motion->BoardLost();
}

bool CMotionThread::Board_Answering()
{
    if (BoardLost() || !Board_LinkUp())
        return false;
    if (!m_boardWatch.Answering())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: board not answering for " << m_boardWatch.SilentFor_ms() << " ms";
        Board_Lost_Set();
        return false;
    }
    return true;
}

bool CMotionThread::Board_LinkUp()
{
    if (DCC_Helper::GetUsbLinkStatus())
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure: link down";
    Board_Lost_Set();
    return false;
}

void CMotionThread::Board_Lost_Set()
{
    CustomSuccess_Set(false);
    // The exchange succeeds only while the value is still -1, so a repeated call keeps the time of
    // the first loss.
    int64_t none = -1;
    m_boardLostAt_ms.compare_exchange_strong(none, CTiberonClock::Now_ms());
}

bool CMotionThread::Board_LostBy(const CustomThreadBase* child)
{
    if (!BoardLost_Of(child))
        return false;
    KLOG_SCOPE();
    KLOG(Error) << "failure: board lost by " << child->ThreadName();
    Board_Lost_Set();
    return true;
}

bool CMotionThread::Board_LostByCall()
{
    if (BoardLost())
        return true;
    if (!t_syncRunLost)
        return false;
    KLOG_SCOPE();
    KLOG(Error) << "failure: board lost by a motion call";
    Board_Lost_Set();
    return true;
}

void CMotionThread::Child_EndLost(CustomThreadBase* child)
{
    if (!BoardLost() || child == nullptr)
        return;
    // Marked before the stop: a child whose Stop tests BoardLost(), such as the tray homing, then
    // sends no stop command to the silent board.
    if (auto* motion = dynamic_cast<CMotionThread*>(child))
        motion->Board_Lost_Set();
    child->StopAndWaitExit(CTiberonClock::Infinite);
}
