#include "PwcAbsorbInkOfHead_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "PWCParam_Steps.h"
#include "PwcPurgeInk_Control.h"

PwcAbsorbInkOfHead_Control::PwcAbsorbInkOfHead_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PwcAbsorbInkOfHead_Control::~PwcAbsorbInkOfHead_Control()
{
    Notifier_Remove();
}

bool PwcAbsorbInkOfHead_Control::Initialize()
{
    KLOG_SCOPE();
    m_widgets = PwcAbsorb_Common::SWidgets{};
    if (!PwcAbsorb_Common::Controls_Create(m_pm, m_widgets,
                                           {GeneralUnitHelper::Abbreviation_Get(EGeneralUnit::Millisecond),
                                            GeneralUnitHelper::Abbreviation_Get(EGeneralUnit::Pulse)}) ||
        !PwcAbsorbInkOfHead_Control::Initialize_Control_Z(m_pm, m_widgets))
    {
        KLOG(Error) << "failure: the head absorb editor's controls";
        return false;
    }
    m_widgets.purgeInk->connect_RunAction(
        [this](ISignal_RunAction::EActionType action) { return PwcPurgeInk_Control_RunAction(action); });
    GridLayoutUI* grid = PwcAbsorb_Common::Layout_Create(m_widgets, PwcAbsorb_Common::ESpacing::SpacingMargins);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

bool PwcAbsorbInkOfHead_Control::PwcPurgeInk_Control_RunAction(ISignal_RunAction::EActionType)
{
    return true;
}

void PwcAbsorbInkOfHead_Control::Notify(DuiLib::TNotifyUI& msg)
{
    PwcAbsorb_Common::Notify(m_widgets, msg);
}

bool PwcAbsorbInkOfHead_Control::Param_Get(PWCParam_Base* param)
{
    KLOG_SCOPE();
    auto* absorb = dynamic_cast<CPWCParam_AbsorbInkOfHead*>(param);
    if (!absorb)
    {
        KLOG(Error) << "failure: not an absorb-ink step of the head";
        return false;
    }
    return PwcAbsorb_Common::Absorb_Get(m_widgets, *absorb);
}

bool PwcAbsorbInkOfHead_Control::Param_Set(const PWCParam_Base* param)
{
    KLOG_SCOPE();
    const auto* absorb = dynamic_cast<const CPWCParam_AbsorbInkOfHead*>(param);
    if (!absorb)
    {
        KLOG(Error) << "failure: not an absorb-ink step of the head";
        return false;
    }
    PwcAbsorb_Common::Absorb_Set(m_widgets, *absorb);
    return true;
}

bool PwcAbsorbInkOfHead_Control::Initialize_Control_Z(DuiLib::CPaintManagerUI* pm, PwcAbsorb_Common::SWidgets& widgets)
{
    KLOG_SCOPE();
    if (!GC_Helper::AxisParam().AxisCommon_z().zEnable)
        return true;
    const CSerialize_LocalString& texts = CC_LocalString();
    widgets.zHeightCheck = CheckBoxUI_Custom::create_instance(
        pm, GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
                texts.StringConnect({std::wstring(L"Z"), texts.StringResource(24), texts.StringResource(189)})));
    widgets.zHeightEdit = EditUI_Custom::create_instance(pm);
    if (!widgets.zHeightCheck || !widgets.zHeightEdit)
    {
        KLOG(Error) << "failure: the absorb editor's Z height";
        return false;
    }
    widgets.zHeight = EditShownValue(widgets.zHeightEdit, EditShownValue::Form_Length(2));
    return true;
}
