#include "Cali_Align_Vertical_Print_Control.h"

#include <algorithm>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CaliHeadAlign_Common.h"
#include "CaliPageFrame.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"

using CaliPageFrame::Failure;

Cali_Align_Vertical_Print_Control::Cali_Align_Vertical_Print_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    KLOG_SCOPE();
    // A page whose build stopped is shown as far as it got.
    if (!Initialize_Control())
        Failure("controls");
    Initialize_Layout();
    const SIZE size = m_grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_grid, size);
    DUI_Helper::set_fixed_size(this, size);
    Add(m_grid);
    Notifier_Add();
}

Cali_Align_Vertical_Print_Control::~Cali_Align_Vertical_Print_Control()
{
    Notifier_Remove();
}

std::wstring Cali_Align_Vertical_Print_Control::HeadName_of_Unit(int unitId) const
{
    for (const auto& head : m_headParam_list)
        if (std::find(head.unitIds.begin(), head.unitIds.end(), unitId) != head.unitIds.end())
            return head.headName;
    return std::wstring();
}

bool Cali_Align_Vertical_Print_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!GC_Helper::ActualHeadLayout().HeadParam_list(m_headParam_list, false))
        return Failure("head list");
    const CSerialize_LocalString& strings = CC_LocalString();
    const SHeadVerPosParam& stored = GC_Helper::CaliConfig_LineLocation().headVerPosParam();
    std::vector<std::wstring> headNames;
    for (const auto& head : m_headParam_list)
        headNames.push_back(head.headName);

    std::wstring patternText = strings.StringConnect({168, 403});
    GeneralUnitHelper::AddCertainUnitAbbreviation(EGeneralUnit::Pixel, patternText);
    m_label_patternParam = CaliHeadAlign_Common::Label_create(m_pm, patternText);
    m_edit_patternParam = EditUI_Custom::create_instance(m_pm);
    m_shown_patternParam = EditShownValue(m_edit_patternParam, EditShownValue::Form_Plain());
    m_label_stepImage = CaliHeadAlign_Common::Label_create(m_pm, strings.StringConnect({167, 86}));
    m_edit_stepImage = EditUI_Custom::create_instance(m_pm);
    m_shown_stepImage = EditShownValue(m_edit_stepImage, EditShownValue::Form_Plain());

    m_title_standard = DUI_Helper::configTitle_create(m_pm, strings.StringResource(421));
    m_label_standardHead = CaliHeadAlign_Common::Label_create(m_pm, strings.StringConnect({421, 186}));
    m_combo_standardHead = ComboUI_Custom::create_instance(m_pm, headNames);
    DUI_Helper::str_2_comboBox_itemText(HeadName_of_Unit(stored.standardUnitId), m_combo_standardHead);
    m_label_standardUnit = CaliHeadAlign_Common::Label_create(m_pm, strings.StringConnect({67, 56}));
    m_combo_standardUnit = ComboUI_Custom::create_instance(m_pm);
    Standard_Reload_Control_Unit();

    m_title_calibration = DUI_Helper::configTitle_create(m_pm, strings.StringResource(51));
    m_label_calibrationHead = CaliHeadAlign_Common::Label_create(m_pm, strings.StringConnect({51, 186}));
    m_combo_calibrationHead = ComboUI_Custom::create_instance(m_pm, headNames);
    DUI_Helper::str_2_comboBox_itemText(HeadName_of_Unit(stored.calibrationUnitId), m_combo_calibrationHead);
    m_label_calibrationUnit = CaliHeadAlign_Common::Label_create(m_pm, strings.StringConnect({67, 56}));
    m_combo_calibrationUnit = ComboUI_Custom::create_instance(m_pm);
    Calibration_Reload_Control_Unit();

    std::wstring offsetText = strings.StringResource(296);
    GeneralUnitHelper::AddCurrentUnitAbbreviation(offsetText);
    m_label_offset = CaliHeadAlign_Common::Label_create(m_pm, offsetText);
    m_edit_offset = DUI_Helper::editBox_create(m_pm, true);
    m_edit_offset->SetEnabled(false);
    Calibration_Reload_Control_Offset_Y();
    m_label_calibrationValue =
        CaliHeadAlign_Common::Label_create(m_pm, strings.StringConnect({51, 485}) + L"(" + strings.StringResource(293) + L")");
    m_edit_calibrationValue = DUI_Helper::editBox_create(m_pm, true);
    EditUI_Custom::float_2_EditUI(0.0f, m_edit_calibrationValue, 2);
    if (stored.checkBox_visible)
    {
        m_checkBox_apply = CheckBoxUI_Custom::create_instance(m_pm, strings.StringConnect({20, 485, 448, 498, 186}));
        m_checkBox_apply->SetCheck(true, true);
    }

    m_button_Reset = ButtonUI_Custom::create_instance(m_pm, strings.StringResource(370));
    m_button_Apply = ButtonUI_Custom::create_instance(m_pm, strings.StringResource(20));
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, strings.StringResource(339));
    m_grid_button = new GridLayoutUI(3);
    m_grid_button->Spacing(4, 4);
    m_grid_button->AddData(m_button_Reset, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, true, false);
    m_grid_button->AddData(m_button_Apply, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, false, false);
    m_grid_button->AddData(m_button_Print, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, false, false);
    DUI_Helper::set_fixed_size(m_grid_button, m_grid_button->PreferredContainerSize());
    return Update_ConfigFile_2_UI();
}

bool Cali_Align_Vertical_Print_Control::Initialize_Layout()
{
    m_grid = new GridLayoutUI(4);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    const auto row = [this](DuiLib::CControlUI* label, DuiLib::CControlUI* control) {
        m_grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        m_grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    };
    const auto span = [this](DuiLib::CControlUI* control, int horizontal) {
        m_grid->AddData(GridData(control, horizontal, GridLayoutVAlignment_Fill, horizontal == GridLayoutHAlignment_Fill, false,
                                 m_grid->ColumnCount(), 1));
    };
    row(m_label_patternParam, m_edit_patternParam);
    row(m_label_stepImage, m_edit_stepImage);
    span(m_title_standard, GridLayoutHAlignment_Fill);
    row(m_label_standardHead, m_combo_standardHead);
    row(m_label_standardUnit, m_combo_standardUnit);
    row(m_label_standardPosition, m_edit_standardPosition);
    span(m_title_calibration, GridLayoutHAlignment_Fill);
    row(m_label_calibrationHead, m_combo_calibrationHead);
    row(m_label_calibrationUnit, m_combo_calibrationUnit);
    row(m_label_calibrationPosition, m_edit_calibrationPosition);
    row(m_label_offset, m_edit_offset);
    row(m_label_calibrationValue, m_edit_calibrationValue);
    m_grid->AddData(GridData(m_checkBox_apply, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, false, false, m_grid->ColumnCount(), 1));
    m_grid->AddData(GridData(m_grid_button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false, m_grid->ColumnCount(), 1));
    return true;
}

bool Cali_Align_Vertical_Print_Control::Reload_Control_Unit(ComboUI_Custom* headCombo, ComboUI_Custom* unitCombo, int storedUnitId)
{
    KLOG_SCOPE();
    const std::wstring headName = DUI_Helper::comboBox_2_str_itemText(headCombo);
    const auto head = std::find_if(m_headParam_list.begin(), m_headParam_list.end(),
                                   [&](const CSerialize_ActualHeadLayout::SHeadParam& param) { return param.headName == headName; });
    if (!unitCombo || !headCombo || headCombo->GetCurSel() < 0 || head == m_headParam_list.end())
        return false;
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
        return Failure("pattern colour group");
    ComboUI_Custom::SInParam param = unitCombo->inputParam();
    param.items.clear();
    for (const int unitId : head->unitIds)
    {
        if (!group.UnitId_Exist(unitId))
            continue;
        std::wstring name;
        if (!GC_Helper::UnitId_2_UnitName(group, unitId, name))
            return Failure("name of unit " + std::to_string(unitId));
        param.items.push_back({.userData = name, .tag = unitId, .text = name});
    }
    unitCombo->inputParam(param);
    if (!DUI_Helper::int32_2_comboBox(storedUnitId, unitCombo) && unitCombo->GetCount() > 0)
        unitCombo->SelectItem(0, false, false);
    return true;
}

bool Cali_Align_Vertical_Print_Control::Standard_Reload_Control_Unit()
{
    return Reload_Control_Unit(m_combo_standardHead, m_combo_standardUnit,
                               GC_Helper::CaliConfig_LineLocation().headVerPosParam().standardUnitId);
}

bool Cali_Align_Vertical_Print_Control::Calibration_Reload_Control_Unit()
{
    return Reload_Control_Unit(m_combo_calibrationHead, m_combo_calibrationUnit,
                               GC_Helper::CaliConfig_LineLocation().headVerPosParam().calibrationUnitId);
}

bool Cali_Align_Vertical_Print_Control::Standard_Reload_Control_Position_Y()
{
    KLOG_SCOPE();
    const int unitId = DUI_Helper::comboBox_2_int32(m_combo_standardUnit, 0);
    if (unitId < 0)
        return Failure("no standard unit");
    SCartUnit unit;
    if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(unitId, unit))
        return Failure("no carriage unit " + std::to_string(unitId));
    // The position is worked out for a read-out the page does not show.
    (void)GeneralUnitHelper::Millimeter_2_CurrentUnitValue(static_cast<float>(unit.yPos_mm));
    return true;
}

bool Cali_Align_Vertical_Print_Control::Calibration_Reload_Control_Position_Y()
{
    const int unitId = DUI_Helper::comboBox_2_int32(m_combo_calibrationUnit, 0);
    if (unitId < 0)
        return false;
    SCartUnit unit;
    if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(unitId, unit))
        return false;
    (void)GeneralUnitHelper::Millimeter_2_CurrentUnitValue(static_cast<float>(unit.yPos_mm));
    return true;
}

bool Cali_Align_Vertical_Print_Control::Calibration_Reload_Control_Offset_Y()
{
    KLOG_SCOPE();
    const int unitId = DUI_Helper::comboBox_2_int32(m_combo_calibrationUnit, 0);
    if (unitId < 0)
        return Failure("no calibration unit");
    const double offset = GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(unitId);
    EditUI_Custom::float_2_EditUI(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(static_cast<float>(offset)), m_edit_offset, 4);
    return true;
}

bool Cali_Align_Vertical_Print_Control::Layout_Refresh()
{
    if (!m_grid)
        return false;
    m_grid->Layout();
    const SIZE size = m_grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_grid, size);
    DUI_Helper::set_fixed_size(this, size);
    return invoke_RunAction(Action_Relayout, this, nullptr);
}

bool Cali_Align_Vertical_Print_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    m_shown_patternParam.show_int32(config.headVerPosParam().patternParam);
    m_shown_stepImage.show_int32(config.patternStepImage().imageCount2);
    DUI_Helper::int32_2_comboBox(config.headVerPosParam().standardUnitId, m_combo_standardUnit);
    DUI_Helper::int32_2_comboBox(config.headVerPosParam().calibrationUnitId, m_combo_calibrationUnit);
    return true;
}

bool Cali_Align_Vertical_Print_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    SHeadVerPosParam param = config.headVerPosParam();
    // An edit still showing the stored text stands for the stored value.
    param.patternParam = m_shown_patternParam.int32_get(0);
    param.standardUnitId = DUI_Helper::comboBox_2_int32(m_combo_standardUnit, 0);
    param.calibrationUnitId = DUI_Helper::comboBox_2_int32(m_combo_calibrationUnit, 0);
    if (!config.headVerPosParam(param, false))
        return Failure("store the unit choice and the pattern parameter");
    SPatternStepImage step = config.patternStepImage();
    step.imageCount = m_shown_stepImage.int32_get(0);
    step.imageCount2 = step.imageCount;
    if (!config.patternStepImage(step, false))
        return Failure("store the step image");
    if (!config.Serialize())
        return Failure("write the line-location settings");
    m_shown_patternParam.accept_int32(param.patternParam);
    m_shown_stepImage.accept_int32(step.imageCount);
    return true;
}

bool Cali_Align_Vertical_Print_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    if (!Update_ConfigFile_2_UI())
        return Failure("reload");
    return true;
}

bool Cali_Align_Vertical_Print_Control::Apply_CalibrationValue(std::wstring& message)
{
    KLOG_SCOPE();
    const SHeadVerPosParam param = GC_Helper::CaliConfig_LineLocation().headVerPosParam();
    if (param.standardUnitId == param.calibrationUnitId)
    {
        const CSerialize_LocalString& strings = CC_LocalString();
        message = strings.StringResource(420) + L" == " + strings.StringResource(51);
        return false;
    }
    const bool flag = m_checkBox_apply ? m_checkBox_apply->GetCheck() : true;
    // Dots read off the print, passed on unconverted.
    float typed = 0.0f;
    // A number beyond a float is not applied (logged with its text).
    if (!EditUI_Custom::EditUI_2_float(m_edit_calibrationValue, 0.0f, typed))
        return Failure("a value beyond a float");
    const double value = typed;
    if (!GC_Helper::Unit_VerticalPos_Adjust(param.calibrationUnitId, value, flag))
        return Failure("adjust unit " + std::to_string(param.calibrationUnitId));
    return true;
}

bool Cali_Align_Vertical_Print_Control::Apply()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store before the correction");
    std::wstring message;
    if (!Apply_CalibrationValue(message))
    {
        CaliPageFrame::OperatorText_Post(message);
        return false;
    }
    invoke_RunAction(Action_ValuesChanged, this, nullptr);
    EditUI_Custom::float_2_EditUI(0.0f, m_edit_calibrationValue, 2);
    Calibration_Reload_Control_Offset_Y();
    return true;
}

bool Cali_Align_Vertical_Print_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("apply before print");
    // A refusal of the queue (printer not ready, an element waiting) is not reported here.
    Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_LineLocation);
    return true;
}

bool Cali_Align_Vertical_Print_Control::m_button_Apply_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("apply");
    return true;
}

bool Cali_Align_Vertical_Print_Control::m_button_Reset_clicked()
{
    KLOG_SCOPE();
    if (!CaliPageFrame::Confirm(m_pm, CC_LocalString().StringResource(370) + L"?"))
        return false;
    if (!GC_Helper::CaliInfo_Vertical().ClearAll())
        return Failure("clear the vertical calibration");
    invoke_RunAction(Action_ValuesChanged, this, nullptr);
    if (!Update_ConfigFile_2_UI())
        return Failure("reload");
    EditUI_Custom::float_2_EditUI(0.0f, m_edit_calibrationValue, 2);
    Calibration_Reload_Control_Offset_Y();
    return true;
}

void Cali_Align_Vertical_Print_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.killFocus = [this](DuiLib::CControlUI* sender) { Notify_KillFocus(sender); },
                                    .itemSelect = [this](DuiLib::CControlUI* sender) { Notify_ItemSelect(sender); },
                                    .click = [this](DuiLib::CControlUI* sender) { Notify_Click(sender); }});
}

bool Cali_Align_Vertical_Print_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    const EditShownValue* shown = nullptr;
    if (sender && sender == m_edit_patternParam)
        shown = &m_shown_patternParam;
    else if (sender && sender == m_edit_stepImage)
        shown = &m_shown_stepImage;
    // Leaving an edit with the text the page showed stores nothing.
    if (!shown || !shown->changed())
        return true;
    if (!On_UIData_Changed())
        return Failure("pattern parameters");
    return true;
}

bool Cali_Align_Vertical_Print_Control::Notify_ItemSelect(DuiLib::CControlUI* sender)
{
    if (!sender)
        return true;
    if (sender == m_combo_standardHead)
    {
        Standard_Reload_Control_Unit();
        Standard_Reload_Control_Position_Y();
        return Layout_Refresh();
    }
    if (sender == m_combo_standardUnit)
        return Standard_Reload_Control_Position_Y();
    if (sender == m_combo_calibrationHead)
    {
        Calibration_Reload_Control_Unit();
        Calibration_Reload_Control_Position_Y();
        Calibration_Reload_Control_Offset_Y();
        return Layout_Refresh();
    }
    if (sender == m_combo_calibrationUnit)
    {
        Calibration_Reload_Control_Position_Y();
        return Calibration_Reload_Control_Offset_Y();
    }
    return true;
}

bool Cali_Align_Vertical_Print_Control::Notify_Click(DuiLib::CControlUI* sender)
{
    if (!sender)
        return true;
    if (sender == m_button_Print)
        return m_button_Print_clicked();
    if (sender == m_button_Apply)
        return m_button_Apply_clicked();
    if (sender == m_button_Reset)
        return m_button_Reset_clicked();
    return true;
}

void Cali_Align_Vertical_Print_Control::DoEvent(DuiLib::TEventUI& event)
{
    if (event.Type != DuiLib::UIEVENT_DBLCLICK || !m_label_calibrationValue || event.pSender != m_label_calibrationValue)
        return;
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    SHeadVerPosParam copy = config.headVerPosParam();
    copy.label_flag = true;
    // Memory only: the switch reaches the file with the next store of the record.
    if (!config.headVerPosParam(copy, false))
        Failure("set the label switch");
}
