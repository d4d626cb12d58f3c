#include "CPurgeInk.h"

#include <string>
#include <vector>

#include "CCustomBoostLog.h"
#include "CSerialize_PurgeInk.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"

CPurgeInk::~CPurgeInk()
{
    // The owner waits for the end first; one that did not must not leave the loop on freed members.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CPurgeInk::Create(bool /*switchStatus*/, const CPWCParam_PurgeInk& param)
{
    KLOG_SCOPE();
    if (!m_param.clone_from(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Start("CPurgeInk"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPurgeInk::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

bool CPurgeInk::OneLoop()
{
    KLOG_SCOPE();
    bool result = true;
    switch (m_processState)
    {
    case 1:
        m_processState = 2;
        break;
    case 2:
        result = Process();
        break;
    case 3:
        Stop();
        return true;
    default:
        result = false;
        break;
    }
    if (!result)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

bool CPurgeInk::Process()
{
    KLOG_SCOPE();
    std::vector<std::string> names;
    if (!GC_Helper::PurgeInk().VecPurgeName_2_VecDriveName(m_param.PurgeUnitName_list(), names))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Only the named outputs go on: suction, UV and the rest of the output word keep their state.
    if (!DCC_Helper::DriveOutput_openCertain(names))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 3;
    return true;
}

void CPurgeInk::Finally()
{
    KLOG_SCOPE();
    CustomThreadBase::Finally();
}
