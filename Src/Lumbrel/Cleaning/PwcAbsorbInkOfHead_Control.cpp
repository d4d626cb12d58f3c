#include "PwcAbsorbInkOfHead_Control.h"

#include "CCustomBoostLog.h"
#include "PWCParam_Steps.h"

PwcAbsorbInkOfHead_Control::PwcAbsorbInkOfHead_Control(QWidget* parent, Qt::WindowFlags flags)
    : PwcAbsorb_Base(parent, flags, EPwcOperationType::AbsorbInkOfHead)
{
}

bool PwcAbsorbInkOfHead_Control::Param_Get(PWCParam_Base* record)
{
    KLOG_SCOPE();
    auto* absorb = dynamic_cast<CPWCParam_AbsorbInkOfHead*>(record);
    if (absorb == nullptr)
    {
        KLOG(Error) << "failure: not an absorb-ink step of this kind";
        return false;
    }
    return Absorb_Get(*absorb);
}

bool PwcAbsorbInkOfHead_Control::Param_Set(const PWCParam_Base* record)
{
    KLOG_SCOPE();
    const auto* absorb = dynamic_cast<const CPWCParam_AbsorbInkOfHead*>(record);
    if (absorb == nullptr)
    {
        KLOG(Error) << "failure: not an absorb-ink step of this kind";
        return false;
    }
    Absorb_Show(*absorb);
    return true;
}
