#include "PreStepParam_Control.h"

#include <algorithm>
#include <sstream>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EPreStepMode.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"
#include "UILib.h"

namespace
{
// The names of the two moments in the labels.
constexpr int PreStep_BeforeText = 36;
constexpr int PreStep_AfterText = 14;
} // namespace

PreStepParam_Control::PreStepParam_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

PreStepParam_Control::~PreStepParam_Control()
{
    Notifier_Remove();
    // A page whose building failed never laid its controls out.
    for (SMoment* moment : {&m_before, &m_after})
        MotionPage_Kit::discard_unparented(moment->modeLabel, moment->mode, moment->forwardLabel, moment->forward, moment->backLabel,
                                           moment->back);
    MotionPage_Kit::discard_unparented(m_title);
}

bool PreStepParam_Control::PreStepMode_list_get(std::vector<std::pair<int, std::wstring>>& list)
{
    list.clear();
    for (const EPreStepMode mode : {EPreStepMode::None, EPreStepMode::BackThenForward, EPreStepMode::BackOnly, EPreStepMode::ForwardOnly,
                                    EPreStepMode::ForwardThenBack})
        list.emplace_back(static_cast<int>(mode), Enum_2_String::from_EPreStepMode(mode));
    return true;
}

bool PreStepParam_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Initialize_Layout();
    if (m_grid)
    {
        DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
        Add(m_grid);
    }
    Update_Visible_by_Mode();
    Notifier_Add();
    return true;
}

bool PreStepParam_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_title = DUI_Helper::configTitle_create(
        m_pm, texts.StringConnect({texts.StringResource(36), std::wstring(L"/"), texts.StringResource(14), texts.StringResource(426),
                                   texts.StringResource(399)}));
    if (!m_title)
    {
        KLOG(Error) << "failure: title";
        return false;
    }
    if (!Initialize_Control_beforePrint_Mode() || !Initialize_Control_Distances(m_before, PreStep_BeforeText) ||
        !Initialize_Control_afterPrint_Mode() || !Initialize_Control_Distances(m_after, PreStep_AfterText))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    Update_ConfigFile_2_UI();
    return true;
}

bool PreStepParam_Control::Initialize_Control_beforePrint_Mode()
{
    return Initialize_Control_Mode(m_before, PreStep_BeforeText);
}

bool PreStepParam_Control::Initialize_Control_afterPrint_Mode()
{
    return Initialize_Control_Mode(m_after, PreStep_AfterText);
}

bool PreStepParam_Control::Initialize_Control_Mode(SMoment& moment, int momentId)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    std::wostringstream label;
    label << texts.StringResource(274) << L"(" << texts.StringResource(momentId) << L")";
    std::vector<std::pair<int, std::wstring>> modes;
    if (!PreStepMode_list_get(modes))
    {
        KLOG(Error) << "failure: the mode list";
        return false;
    }
    moment.modeLabel = DUI_Helper::label_create(m_pm, label.str(), true);
    moment.mode = ComboUI_Custom::create_instance_int(m_pm, modes);
    if (!moment.modeLabel || !moment.mode)
    {
        KLOG(Error) << "failure: the mode row";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, moment.modeLabel);
    return true;
}

bool PreStepParam_Control::Initialize_Control_Distances(SMoment& moment, int momentId)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring unit = GeneralUnitHelper::CurrentUnit_2_Abbreviation();
    const auto text = [&](int id) {
        std::wostringstream label;
        label << texts.StringResource(id) << L"(" << texts.StringResource(momentId) << L"," << unit << L")";
        return label.str();
    };
    if (!MotionPage_Kit::row_create(m_pm, text(170), moment.forwardLabel, moment.forward, false) ||
        !MotionPage_Kit::row_create(m_pm, text(31), moment.backLabel, moment.back, false))
    {
        KLOG(Error) << "failure: the distance rows";
        return false;
    }
    moment.forwardValue = EditShownValue(moment.forward, EditShownValue::Form_Length(2));
    moment.backValue = EditShownValue(moment.back, EditShownValue::Form_Length(2));
    return true;
}

bool PreStepParam_Control::Initialize_Layout()
{
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    m_grid = new GridLayoutUI(2);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    m_grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    for (const SMoment* moment : {&m_before, &m_after})
    {
        m_grid->AddData(moment->modeLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        m_grid->AddData(moment->mode, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
        m_grid->AddData(moment->forwardLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        m_grid->AddData(moment->forward, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
        m_grid->AddData(moment->backLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        m_grid->AddData(moment->back, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    return true;
}

void PreStepParam_Control::moment_visible(SMoment& moment)
{
    const int mode = ComboUI_Custom::comboBox_2_value(moment.mode);
    const bool forward = mode == 1 || mode == 3 || mode == 4;
    const bool back = mode == 1 || mode == 2 || mode == 4;
    moment.forwardLabel->SetVisible(forward);
    moment.forward->SetVisible(forward);
    moment.backLabel->SetVisible(back);
    moment.back->SetVisible(back);
}

bool PreStepParam_Control::Update_Visible_by_Mode()
{
    KLOG_SCOPE();
    if (!m_grid)
    {
        KLOG(Error) << "failure: the page was not built";
        return false;
    }
    moment_visible(m_before);
    moment_visible(m_after);
    m_grid->Layout();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    return true;
}

bool PreStepParam_Control::Update_ConfigFile_2_UI()
{
    const SPreStepParam& record = GC_Helper::BasicConfig().preStepParam();
    // A stored mode outside the list leaves its combo as it is (without a selection when built).
    ComboUI_Custom::value_2_comboBox(record.beforePrint_mode, m_before.mode);
    ComboUI_Custom::value_2_comboBox(record.afterPrint_mode, m_after.mode);
    m_before.forwardValue.show_float(record.beforePrint_forward_mm);
    m_before.backValue.show_float(record.beforePrint_back_mm);
    m_after.forwardValue.show_float(record.afterPrint_forward_mm);
    m_after.backValue.show_float(record.afterPrint_back_mm);
    return true;
}

float PreStepParam_Control::distance_get(const EditShownValue& value)
{
    return std::max(value.float_get(0.0f), 0.0f);
}

bool PreStepParam_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // Every field from the page; an edit that still shows the stored text gives its exact value.
    SPreStepParam record;
    record.beforePrint_mode = ComboUI_Custom::comboBox_2_value(m_before.mode);
    record.beforePrint_forward_mm = distance_get(m_before.forwardValue);
    record.beforePrint_back_mm = distance_get(m_before.backValue);
    record.afterPrint_mode = ComboUI_Custom::comboBox_2_value(m_after.mode);
    record.afterPrint_forward_mm = distance_get(m_after.forwardValue);
    record.afterPrint_back_mm = distance_get(m_after.backValue);
    if (!GC_Helper::BasicConfig().preStepParam_Set(record, true))
    {
        KLOG(Error) << "failure: the pre-step record was not stored";
        return false;
    }
    return true;
}

bool PreStepParam_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Update_ConfigFile_2_UI();
    return true;
}

bool PreStepParam_Control::distanceEdit_is(DuiLib::CControlUI* sender) const
{
    return sender == m_before.forward || sender == m_before.back || sender == m_after.forward || sender == m_after.back;
}

bool PreStepParam_Control::distanceEdit_unchanged(DuiLib::CControlUI* sender) const
{
    for (const EditShownValue* value : {&m_before.forwardValue, &m_before.backValue, &m_after.forwardValue, &m_after.backValue})
        if (sender == value->edit())
            return !value->changed();
    return false;
}

void PreStepParam_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS && distanceEdit_is(msg.pSender))
    {
        // Left as shown: the stored value stands.
        if (!distanceEdit_unchanged(msg.pSender))
            On_UIData_Changed();
    }
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT && (msg.pSender == m_before.mode || msg.pSender == m_after.mode))
    {
        Update_Visible_by_Mode();
        On_UIData_Changed();
    }
}
