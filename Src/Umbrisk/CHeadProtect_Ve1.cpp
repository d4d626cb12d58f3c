#include "CHeadProtect_Ve1.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

CHeadProtect_Ve1::CHeadProtect_Ve1() = default;

CHeadProtect_Ve1::~CHeadProtect_Ve1()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CHeadProtect_Ve1::Create()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool CHeadProtect_Ve1::IsMatchCondition(std::wstring& reason)
{
    reason = L"Thead_Running = false";
    return false;
}

bool CHeadProtect_Ve1::ReadyParam_Update()
{
    return m_commands.push(ETS::ReadyParam_Update);
}

void CHeadProtect_Ve1::Abort()
{
    m_commands.push(ETS::Abort);
}

bool CHeadProtect_Ve1::PowerOff()
{
    Abort();
    return Wait_Exit(CTiberonClock::Infinite);
}

bool CHeadProtect_Ve1::Enable_Get() const
{
    return m_enable.load();
}

void CHeadProtect_Ve1::Enable_Set(bool enable)
{
    m_enable.exchange(enable);
}

bool CHeadProtect_Ve1::OneLoop()
{
    return false;
}

bool CHeadProtect_Ve1::Prepare()
{
    return CustomThreadBase::Prepare();
}

void CHeadProtect_Ve1::Finally()
{
    CustomThreadBase::Finally();
}
