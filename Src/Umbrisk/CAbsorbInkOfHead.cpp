#include "CAbsorbInkOfHead.h"

CAbsorbInkOfHead::CAbsorbInkOfHead() : CAbsorbInk_Base(true)
{
}

CAbsorbInkOfHead::~CAbsorbInkOfHead()
{
    Thread_End();
}

bool CAbsorbInkOfHead::Create(bool, const CPWCParam_AbsorbInkOfHead& param)
{
    m_switchStatus = false;
    m_param = param;
    return Create_Start("CAbsorbInkOfHead");
}
