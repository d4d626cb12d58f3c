#include "CAbsorbInk_Base.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

CAbsorbInk_Base::CAbsorbInk_Base(bool moveX) : m_motors(std::make_unique<std::vector<EMotorId>>()), m_moveX(moveX)
{
    if (moveX)
        m_motors->push_back(EMotorId::X);
}

CAbsorbInk_Base::~CAbsorbInk_Base()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CAbsorbInk_Base::Create_Start(const char*)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CAbsorbInk_Base::Prepare() { return false; }
bool CAbsorbInk_Base::OneLoop() { return false; }
void CAbsorbInk_Base::Finally() { CustomThreadBase::Finally(); }
