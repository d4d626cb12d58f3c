#include "PwcAbsorbInkOfTray_Control.h"

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "PWCParam_Steps.h"
#include "PwcAbsorbInkOfHead_Control.h"
#include "PwcPurgeInk_Control.h"

PwcAbsorbInkOfTray_Control::PwcAbsorbInkOfTray_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PwcAbsorbInkOfTray_Control::~PwcAbsorbInkOfTray_Control()
{
    Notifier_Remove();
}

bool PwcAbsorbInkOfTray_Control::Initialize()
{
    KLOG_SCOPE();
    m_widgets = PwcAbsorb_Common::SWidgets{};
    if (!PwcAbsorb_Common::Controls_Create(m_pm, m_widgets, {L"(ms)", L"(pulse)"}) ||
        !PwcAbsorbInkOfHead_Control::Initialize_Control_Z(m_pm, m_widgets))
    {
        KLOG(Error) << "failure: the tray absorb editor's controls";
        return false;
    }
    m_widgets.purgeInk->connect_RunAction(
        [this](ISignal_RunAction::EActionType action) { return PwcPurgeInk_Control_RunAction(action); });
    GridLayoutUI* grid = PwcAbsorb_Common::Layout_Create(m_widgets, PwcAbsorb_Common::ESpacing::PaddingInset);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

bool PwcAbsorbInkOfTray_Control::PwcPurgeInk_Control_RunAction(ISignal_RunAction::EActionType)
{
    return true;
}

void PwcAbsorbInkOfTray_Control::Notify(DuiLib::TNotifyUI& msg)
{
    PwcAbsorb_Common::Notify(m_widgets, msg);
}

bool PwcAbsorbInkOfTray_Control::Param_Get(PWCParam_Base* param)
{
    KLOG_SCOPE();
    auto* absorb = dynamic_cast<CPWCParam_AbsorbInkOfTray*>(param);
    if (!absorb)
    {
        KLOG(Error) << "failure: not an absorb-ink step of the tray";
        return false;
    }
    return PwcAbsorb_Common::Absorb_Get(m_widgets, *absorb);
}

bool PwcAbsorbInkOfTray_Control::Param_Set(const PWCParam_Base* param)
{
    KLOG_SCOPE();
    const auto* absorb = dynamic_cast<const CPWCParam_AbsorbInkOfTray*>(param);
    if (!absorb)
    {
        KLOG(Error) << "failure: not an absorb-ink step of the tray";
        return false;
    }
    PwcAbsorb_Common::Absorb_Set(m_widgets, *absorb);
    return true;
}
