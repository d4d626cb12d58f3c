/*
 * Ties a monitor's registration to the life of a local object, so each way out of the waiter's
 * scope ends it.
 */
#include "CAddRemove_MonitorFrame.h"

#include "CCustomBoostLog.h"
#include "PacketMatchProcedure.h"

CAddRemove_MonitorFrame::~CAddRemove_MonitorFrame()
{
    if (m_matcher != nullptr)
        m_matcher->Monitor_Remove(m_monitor);
}

bool CAddRemove_MonitorFrame::Create(PacketMatchProcedure& matcher, MonitorP_Base* monitor)
{
    KLOG_SCOPE();
    if (m_matcher != nullptr)
    {
        KLOG(Error) << "failure: the frame already holds a registration";
        return false;
    }
    if (!matcher.Monitor_Add(monitor))
    {
        KLOG(Error) << "failure: the monitor cannot be registered";
        return false;
    }
    // Set after Monitor_Add succeeds, so the destructor does not remove a registration that
    // another object made.
    m_matcher = &matcher;
    m_monitor = monitor;
    return true;
}
