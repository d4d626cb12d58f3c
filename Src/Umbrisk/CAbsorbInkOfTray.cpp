#include "CAbsorbInkOfTray.h"

CAbsorbInkOfTray::CAbsorbInkOfTray() : CAbsorbInk_Base(false)
{
}

CAbsorbInkOfTray::~CAbsorbInkOfTray()
{
    Thread_End();
}

bool CAbsorbInkOfTray::Create(bool, const CPWCParam_AbsorbInkOfTray& param)
{
    m_switchStatus = false;
    m_param = param;
    return Create_Start("CAbsorbInkOfTray");
}
