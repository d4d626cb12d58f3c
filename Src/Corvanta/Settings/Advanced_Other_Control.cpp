#include "Advanced_Other_Control.h"

#include <utility>
#include <vector>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "CombineSetting_Common.h"
#include "DUI_Helper.h"
#include "EAxisPosition.h"
#include "EDirectionGeneral.h"
#include "EGeneralUnit.h"
#include "EStepMode.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "X_PositionAfterPrint_Control.h"

namespace
{
// The Y modes that show each Y length row.
bool advOther_ShowsSpace(int mode)
{
    return mode == static_cast<int>(EAxisPosition::Space) || mode == static_cast<int>(EAxisPosition::Space_Without_Backward);
}

// A label for its own row: local strings joined, then an optional suffix.
DuiLib::CLabelUI* advOther_Label(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    return combineSetting::label_create(pm, text);
}

EditUI_Custom* advOther_Edit(DuiLib::CPaintManagerUI* pm, EditShownValue& value, EditShownValue::SForm form)
{
    EditUI_Custom* edit = DUI_Helper::editBox_create(pm, true);
    value = EditShownValue(edit, form);
    return edit;
}

void advOther_Row(GridLayoutUI* grid, DuiLib::CControlUI* label, DuiLib::CControlUI* value)
{
    grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(value, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
}

// Rows 14 to 16: the label left and centred, the value filling across and centred.
void advOther_Row_Centred(GridLayoutUI* grid, DuiLib::CControlUI* label, DuiLib::CControlUI* value)
{
    grid->AddData(label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false);
    grid->AddData(value, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
}

void advOther_Visible(bool visible, std::initializer_list<DuiLib::CControlUI*> controls)
{
    for (DuiLib::CControlUI* control : controls)
    {
        if (control)
            control->SetVisible(visible);
    }
}
} // namespace

Advanced_Other_Control::Advanced_Other_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    m_built = Initialize_Control();
}

Advanced_Other_Control::~Advanced_Other_Control()
{
    Notifier_Remove();
    // Controls made before a failed build are in no tree.
    if (!m_grid)
    {
        combineSetting::controls_free(m_title, m_yMode_Label, m_yMode, m_ySpace_Label, m_ySpace, m_yDistance_Label,
                                      m_yDistance, m_yTarget_Label, m_yTarget, m_xPositive, m_xNegative,
                                      m_stepMode_Label, m_stepMode_Control, m_stayOffset_Label,
                                      m_stayOffset_pixel_Control, m_stepAdjust_Label,
                                      m_stay_step_adjust_pulsePerMM_Control, m_jumpWhite_X, m_jumpWhite_Y, m_extraFlag,
                                      m_annotationEnable, m_annotationSize_Label, m_annotationSize,
                                      m_annotationGap_Label, m_annotationGap, m_annotationDirection_Label,
                                      m_annotationDirection);
    }
}

bool Advanced_Other_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Advanced_Other::DisplayData_get(m_display))
    {
        KLOG(Error) << "failure: the page's texts";
        return false;
    }
    m_title = DUI_Helper::configTitle_create(m_pm, m_display.title);
    if (!m_title || !Initialize_Control_Y() || !Initialize_Control_StepMode())
    {
        KLOG(Error) << "failure: the Y rows or the step-mode rows";
        return false;
    }
    m_xPositive = Initialize_Control_X(m_display.positionAfterPrint_X_Positive);
    if (!m_xPositive)
        return false;
    if (GC_Helper::DPConfig().CommonData().PrinterStyle == PrinterStyle_TwoXRows)
    {
        m_xNegative = Initialize_Control_X(m_display.positionAfterPrint_X_Negative);
        if (!m_xNegative)
            return false;
    }
    if (!Initialize_Control_Switches() || !Initialize_Control_Annotation())
    {
        KLOG(Error) << "failure: the switches or the annotation rows";
        return false;
    }
    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure: the page's values";
        return false;
    }
    return true;
}

bool Advanced_Other_Control::Initialize_Control_Y()
{
    KLOG_SCOPE();
    if (GC_Helper::DPConfig().CommonData().PrinterStyle != PrinterStyle_NoYMode)
    {
        m_yMode_Label = advOther_Label(m_pm, m_display.positionAfterPrint_Y);
        m_yMode = ComboUI_Custom::create_instance_int(m_pm, m_display.positionAfterPrint_Y_Modes);
        if (!m_yMode_Label || !m_yMode)
            return false;
    }
    m_ySpace_Label = advOther_Label(m_pm, m_display.positionAfterPrint_Y_Length1);
    m_ySpace = advOther_Edit(m_pm, m_ySpaceValue, EditShownValue::Form_Length(2));
    m_yDistance_Label = advOther_Label(m_pm, m_display.positionAfterPrint_Y_Length2);
    m_yDistance = advOther_Edit(m_pm, m_yDistanceValue, EditShownValue::Form_Length(2));
    m_yTarget_Label = advOther_Label(m_pm, m_display.positionAfterPrint_Y_Length3);
    m_yTarget = advOther_Edit(m_pm, m_yTargetValue, EditShownValue::Form_Length(2));
    return m_ySpace_Label && m_ySpace && m_yDistance_Label && m_yDistance && m_yTarget_Label && m_yTarget;
}

bool Advanced_Other_Control::Initialize_Control_StepMode()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const SStepModeParam& param = GC_Helper::DPConfig().StepModeParam();
    m_stepMode_Label = advOther_Label(m_pm, texts.StringConnect({426, 274}));
    std::vector<std::pair<int, std::wstring>> modes;
    for (const EStepMode mode : param.List)
        modes.emplace_back(static_cast<int>(mode), Enum_2_String::from_EStepMode(mode));
    m_stepMode_Control = ComboUI_Custom::create_instance_int(m_pm, modes);
    m_stayOffset_Label = advOther_Label(
        m_pm, GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({425, 296}), EGeneralUnit(6)));
    m_stayOffset_pixel_Control = advOther_Edit(m_pm, m_stayOffsetValue, EditShownValue::Form_Plain(0));
    m_stepAdjust_Label =
        advOther_Label(m_pm, texts.StringConnect({425, 427}) + L"(" + texts.StringResource(356) + L")");
    m_stay_step_adjust_pulsePerMM_Control = advOther_Edit(m_pm, m_stepAdjustValue, EditShownValue::Form_Plain(2));
    if (!m_stepMode_Label || !m_stepMode_Control || !m_stayOffset_Label || !m_stayOffset_pixel_Control ||
        !m_stepAdjust_Label || !m_stay_step_adjust_pulsePerMM_Control)
        return false;
    ComboUI_Custom::select_int(param.stepModeInfo(), m_stepMode_Control);
    m_stayOffsetValue.show_int32(param.stayOffset_pixel());
    m_stepAdjustValue.show_float(param.step_adjust_pulsePerMM());
    StepRows_Visible(param.stepModeInfo() == StepMode_Stay);
    return true;
}

X_PositionAfterPrint_Control* Advanced_Other_Control::Initialize_Control_X(
    const Info_Advanced_Other::SDisplayData::XPositionAfterPrint& texts)
{
    KLOG_SCOPE();
    auto* control = new X_PositionAfterPrint_Control(m_pm);
    if (!control->Initialize(texts))
    {
        KLOG(Error) << "failure: a position-after-print row";
        delete control;
        return nullptr;
    }
    control->connect_RunAction(
        [this](int action, X_PositionAfterPrint_Control* sender, void*) { return On_X_RunAction(action, sender); });
    return control;
}

bool Advanced_Other_Control::Initialize_Control_Switches()
{
    KLOG_SCOPE();
    m_jumpWhite_X = CheckBoxUI_Custom::create_instance(m_pm, m_display.jumpWhite_X);
    m_jumpWhite_Y = CheckBoxUI_Custom::create_instance(m_pm, m_display.jumpWhite_Y);
    return m_jumpWhite_X && m_jumpWhite_Y;
}

bool Advanced_Other_Control::Initialize_Control_Annotation()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_annotationEnable = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({339, 17}));
    m_annotationSize_Label = advOther_Label(
        m_pm, GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({17, 168, 403}), EGeneralUnit(6)));
    m_annotationSize = advOther_Edit(m_pm, m_annotationSizeValue, EditShownValue::Form_Plain(0));
    m_annotationGap_Label =
        advOther_Label(m_pm, GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({17, 410})));
    m_annotationGap = advOther_Edit(m_pm, m_annotationGapValue, EditShownValue::Form_Length(2));
    m_annotationDirection_Label = advOther_Label(m_pm, texts.StringConnect({17, 112}));
    std::vector<std::pair<int, std::wstring>> directions;
    for (const EDirectionGeneral direction : {EDirectionGeneral::Positive, EDirectionGeneral::Negative})
        directions.emplace_back(static_cast<int>(direction), Enum_2_String::from_EDirectionGeneral(direction));
    m_annotationDirection = ComboUI_Custom::create_instance_int(m_pm, directions);
    // The third switch comes last, as its row is built after the annotation rows.
    m_extraFlag = CheckBoxUI_Custom::create_instance(m_pm, m_display.extraFlag);
    return m_annotationEnable && m_annotationSize_Label && m_annotationSize && m_annotationGap_Label &&
           m_annotationGap && m_annotationDirection_Label && m_annotationDirection && m_extraFlag;
}

bool Advanced_Other_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    if (!m_built)
    {
        KLOG(Error) << "failure: the page was not built";
        return false;
    }
    m_grid = new GridLayoutUI(2);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    m_grid->gridLayout_get().IsSameSize_ColumnWidth(true);
    m_grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    if (m_yMode)
        advOther_Row(m_grid, m_yMode_Label, m_yMode);
    advOther_Row(m_grid, m_ySpace_Label, m_ySpace);
    advOther_Row(m_grid, m_yDistance_Label, m_yDistance);
    advOther_Row(m_grid, m_yTarget_Label, m_yTarget);
    for (X_PositionAfterPrint_Control* control : {m_xPositive, m_xNegative})
    {
        if (control)
            m_grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    }
    advOther_Row(m_grid, m_stepMode_Label, m_stepMode_Control);
    advOther_Row(m_grid, m_stayOffset_Label, m_stayOffset_pixel_Control);
    advOther_Row(m_grid, m_stepAdjust_Label, m_stay_step_adjust_pulsePerMM_Control);
    m_grid->AddData(m_jumpWhite_X, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_grid->AddData(m_jumpWhite_Y, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    for (CheckBoxUI_Custom* box : {m_extraFlag, m_annotationEnable})
        m_grid->AddData(box, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false, 2, 1);
    advOther_Row_Centred(m_grid, m_annotationSize_Label, m_annotationSize);
    advOther_Row_Centred(m_grid, m_annotationGap_Label, m_annotationGap);
    advOther_Row_Centred(m_grid, m_annotationDirection_Label, m_annotationDirection);
    return true;
}

bool Advanced_Other_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_Advanced_Other::SCommonData data;
    if (!Info_Advanced_Other::CommonData_get(data))
    {
        KLOG(Error) << "failure: the positions after print";
        return false;
    }
    const SPositionAfterPrint_Y& y = data.positionAfterPrint_Y;
    if (m_yMode)
        ComboUI_Custom::select_int(static_cast<int>(y.positionAfterPrint), m_yMode);
    m_ySpaceValue.show_float(y.spaceLength_mm);
    m_yTargetValue.show_float(y.targetPos_mm);
    m_yDistanceValue.show_float(y.distance_mm);
    const std::pair<X_PositionAfterPrint_Control*, const SPositionAfterPrint_X*> xRows[] = {
        {m_xPositive, &data.positionAfterPrint_X_Positive}, {m_xNegative, &data.positionAfterPrint_X_Negative}};
    for (const auto& [control, value] : xRows)
    {
        if (!control)
            continue;
        ComboUI_Custom::select_int(static_cast<int>(value->positionAfterPrint), control->ModeCombo_Get());
        control->PositionValue().show_float(value->targetPos_mm);
        control->Update_Visible_by_Mode();
    }
    DUI_Helper::bool_2_checkBox(data.jumpWhite_X, m_jumpWhite_X);
    DUI_Helper::bool_2_checkBox(data.jumpWhite_Y, m_jumpWhite_Y);
    DUI_Helper::bool_2_checkBox(data.extraFlag, m_extraFlag);

    const SBasicCommonParam& basic = GC_Helper::BasicConfig().BasicCommonParam();
    advOther_Visible(basic.Annotation_Enable, {m_annotationSize_Label, m_annotationSize, m_annotationGap_Label,
                                               m_annotationGap, m_annotationDirection_Label, m_annotationDirection});
    DUI_Helper::bool_2_checkBox(basic.Annotation_Enable, m_annotationEnable);
    m_annotationSizeValue.show_int32(basic.Annotation_FontSize);
    m_annotationGapValue.show_float(basic.Annotation_Gap_mm);
    ComboUI_Custom::select_int(basic.Annotation_Direction, m_annotationDirection);

    advOther_Visible(GC_Helper::DPConfig().StepModeParam().stepModeInfo() == StepMode_Stay,
                     {m_stayOffset_Label, m_stayOffset_pixel_Control});
    Visible_by_YMode();
    Relayout();
    return true;
}

bool Advanced_Other_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_Advanced_Other::SCommonData data;
    SPositionAfterPrint_Y& y = data.positionAfterPrint_Y;
    y.positionAfterPrint = static_cast<EAxisPosition>(m_yMode ? ComboUI_Custom::selected_int(m_yMode) : 0);
    // Only these two are corrected: a space or a target at or below zero means none.
    y.spaceLength_mm = std::max(m_ySpaceValue.float_get(0.0f), 0.0f);
    y.targetPos_mm = std::max(m_yTargetValue.float_get(0.0f), 0.0f);
    y.distance_mm = m_yDistanceValue.float_get(0.0f);

    Info_Advanced_Other::SCommonData stored;
    if (!m_xPositive || !m_xNegative)
    {
        // A row the page does not have keeps what the axis settings hold.
        if (!Info_Advanced_Other::CommonData_get(stored))
        {
            KLOG(Error) << "failure: the stored positions after print";
            return false;
        }
    }
    const std::pair<X_PositionAfterPrint_Control*, SPositionAfterPrint_X*> xRows[] = {
        {m_xPositive, &data.positionAfterPrint_X_Positive}, {m_xNegative, &data.positionAfterPrint_X_Negative}};
    const SPositionAfterPrint_X* storedRows[] = {&stored.positionAfterPrint_X_Positive,
                                                 &stored.positionAfterPrint_X_Negative};
    for (size_t i = 0; i < 2; ++i)
    {
        X_PositionAfterPrint_Control* control = xRows[i].first;
        SPositionAfterPrint_X& value = *xRows[i].second;
        if (!control)
        {
            value = *storedRows[i];
            continue;
        }
        value.positionAfterPrint = static_cast<EAxisPosition>(ComboUI_Custom::selected_int(control->ModeCombo_Get()));
        value.targetPos_mm = control->PositionValue().float_get(0.0f);
    }
    data.jumpWhite_X = DUI_Helper::checkBox_2_bool(m_jumpWhite_X);
    data.jumpWhite_Y = DUI_Helper::checkBox_2_bool(m_jumpWhite_Y);
    data.extraFlag = DUI_Helper::checkBox_2_bool(m_extraFlag);
    if (!Info_Advanced_Other::CommonData_set(data))
    {
        KLOG(Error) << "failure: the positions after print and the switches were not stored";
        return false;
    }

    SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
    basic.Annotation_Enable = DUI_Helper::checkBox_2_bool(m_annotationEnable);
    basic.Annotation_FontSize = m_annotationSizeValue.int32_get(0);
    basic.Annotation_Gap_mm = m_annotationGapValue.float_get(0.0f);
    basic.Annotation_Direction = ComboUI_Custom::selected_int(m_annotationDirection);
    if (!GC_Helper::BasicConfig().BasicCommonParam_Set(basic, true))
    {
        KLOG(Error) << "failure: the annotation settings were not stored";
        return false;
    }
    return true;
}

void Advanced_Other_Control::Store_And_Reload()
{
    // A refused store keeps the controls as the operator left them (the failure is logged).
    if (Update_UI_2_ConfigFile())
        Update_ConfigFile_2_UI();
}

bool Advanced_Other_Control::m_stepMode_Control_valueChanged()
{
    KLOG_SCOPE();
    SStepModeParam param = GC_Helper::DPConfig().StepModeParam();
    param.StepMode = ComboUI_Custom::selected_int(m_stepMode_Control);
    if (!GC_Helper::DPConfig().StepModeParam_Set(param, true))
    {
        KLOG(Error) << "failure: step mode " << param.StepMode << " was not stored";
        return false;
    }
    StepRows_Visible(param.StepMode == StepMode_Stay);
    Relayout();
    return true;
}

bool Advanced_Other_Control::m_stayOffset_pixel_Control_valueChanged()
{
    KLOG_SCOPE();
    SStepModeParam param = GC_Helper::DPConfig().StepModeParam();
    param.StayOffset_pixel = m_stayOffsetValue.int32_get(0);
    if (!GC_Helper::DPConfig().StepModeParam_Set(param, true))
    {
        KLOG(Error) << "failure: the stay offset was not stored";
        return false;
    }
    m_stayOffsetValue.accept_int32(param.StayOffset_pixel);
    return true;
}

bool Advanced_Other_Control::m_stay_step_adjust_pulsePerMM_Control_KillFocus()
{
    KLOG_SCOPE();
    SStepModeParam param = GC_Helper::DPConfig().StepModeParam();
    param.StepAdjust_pulsePerMM = m_stepAdjustValue.float_get(0.0f);
    // Written and the data-processing settings file saved in one call.
    if (!GC_Helper::DPConfig().StepModeParam_Set(param, true))
    {
        KLOG(Error) << "failure: the step adjust was not stored";
        return false;
    }
    m_stepAdjustValue.accept_float(param.StepAdjust_pulsePerMM);
    return true;
}

bool Advanced_Other_Control::On_X_RunAction(int action, X_PositionAfterPrint_Control* sender)
{
    if (action == X_PositionAfterPrint_Control::Action_ValueChanged)
        Store_And_Reload();
    else if (action == X_PositionAfterPrint_Control::Action_SizeChanged && sender == m_xNegative)
        Relayout();
    return true;
}

EditShownValue* Advanced_Other_Control::Value_Of(DuiLib::CControlUI* edit)
{
    for (EditShownValue* value : {&m_ySpaceValue, &m_yDistanceValue, &m_yTargetValue, &m_stayOffsetValue,
                                  &m_stepAdjustValue, &m_annotationSizeValue, &m_annotationGapValue})
    {
        if (value->edit() && value->edit() == edit)
            return value;
    }
    return nullptr;
}

void Advanced_Other_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender || !m_built)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        EditShownValue* value = Value_Of(msg.pSender);
        // An edit left with the text the page showed stands for the stored value: nothing to store.
        if (!value || !value->changed())
            return;
        if (msg.pSender == m_stayOffset_pixel_Control)
            m_stayOffset_pixel_Control_valueChanged();
        else if (msg.pSender == m_stay_step_adjust_pulsePerMM_Control)
            m_stay_step_adjust_pulsePerMM_Control_KillFocus();
        else
            Store_And_Reload();
        return;
    }
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        if (msg.pSender == m_stepMode_Control)
            m_stepMode_Control_valueChanged();
        else if (msg.pSender == m_yMode || msg.pSender == m_annotationDirection)
            Store_And_Reload();
        return;
    }
    if (msg.sType != DUI_MSGTYPE_SELECTCHANGED)
        return;
    // The X switch is never stored ticked while the Y switch is clear.
    if (msg.pSender == m_jumpWhite_X)
    {
        if (m_jumpWhite_X->GetCheck() && !m_jumpWhite_Y->GetCheck())
            DUI_Helper::bool_2_checkBox(true, m_jumpWhite_Y);
        Store_And_Reload();
    }
    else if (msg.pSender == m_jumpWhite_Y)
    {
        if (!m_jumpWhite_Y->GetCheck() && m_jumpWhite_X->GetCheck())
            DUI_Helper::bool_2_checkBox(false, m_jumpWhite_X);
        Store_And_Reload();
    }
    else if (msg.pSender == m_extraFlag || msg.pSender == m_annotationEnable)
        Store_And_Reload();
}

void Advanced_Other_Control::StepRows_Visible(bool stay)
{
    advOther_Visible(stay, {m_stayOffset_Label, m_stayOffset_pixel_Control, m_stepAdjust_Label,
                            m_stay_step_adjust_pulsePerMM_Control});
}

void Advanced_Other_Control::Visible_by_YMode()
{
    const int mode = m_yMode ? ComboUI_Custom::selected_int(m_yMode) : 0;
    advOther_Visible(advOther_ShowsSpace(mode), {m_ySpace_Label, m_ySpace});
    advOther_Visible(mode == static_cast<int>(EAxisPosition::Distance), {m_yDistance_Label, m_yDistance});
    advOther_Visible(mode == static_cast<int>(EAxisPosition::TargetPosition), {m_yTarget_Label, m_yTarget});
}

void Advanced_Other_Control::Relayout()
{
    // Before the owner laid the page out there is no grid yet.
    if (!m_grid)
        return;
    m_grid->Layout();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
}
