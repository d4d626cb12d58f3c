#include "HeadSetting_Waveform_Control.h"

#include <algorithm>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EWaveformMode.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_HeadSetting_Waveform.h"
#include "MessageBoxUI.h"
#include "OptionUI_Custom_fore.h"
#include "PageOptionGroups.h"
#include "Serialize_Waveform_Epson.h"
#include "UIControls.h"

struct HeadSetting_Waveform_Control::SState
{
    Info_HeadSetting_Waveform::SDisplayData texts;
    // The stored entries behind the unit rows, in row order: a row's edit replaces only the voltage.
    std::vector<SVoltage_Single> units;
};

namespace
{

int waveformPage_clamp(int value)
{
    return std::clamp(value, HeadSetting_Waveform_Control::Voltage_Min, HeadSetting_Waveform_Control::Voltage_Max);
}

// The voltage an edit stands for, clamped to the offered range.
int waveformPage_voltage(EditUI_Custom* edit)
{
    return waveformPage_clamp(EditUI_Custom::EditUI_2_int32(edit));
}

// The percentage of a voltage list entry is its last value.
int waveformPage_entry_voltage(const SVoltage_Single& entry)
{
    return entry.values.empty() ? 0 : entry.values.back();
}

// A one-line label sized to its text.
DuiLib::CLabelUI* waveformPage_label(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, text, false);
    DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return label;
}

EditUI_Custom* waveformPage_edit(DuiLib::CPaintManagerUI* pm, int value)
{
    EditUI_Custom* edit = DUI_Helper::editBox_create(pm, true);
    EditUI_Custom::int32_2_EditUI(value, edit);
    return edit;
}
} // namespace

HeadSetting_Waveform_Control::HeadSetting_Waveform_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_state(std::make_unique<SState>())
{
    Initialize();
}

HeadSetting_Waveform_Control::~HeadSetting_Waveform_Control()
{
    Notifier_Remove();
}

void HeadSetting_Waveform_Control::controls_clear()
{
    m_waveform_option = m_customWaveform_option = nullptr;
    m_waveformMode_combo = m_customWaveform_combo = m_voltageStyle_combo = nullptr;
    m_voltageStyle_label = m_globalVoltage_label = nullptr;
    m_globalVoltage_edit = nullptr;
    m_globalVoltage_slider = nullptr;
    m_unit_labels.clear();
    m_unit_edits.clear();
    m_state->units.clear();
    m_voltage_grid = nullptr;
    m_apply_button = nullptr;
}

bool HeadSetting_Waveform_Control::Initialize()
{
    KLOG_SCOPE();
    if (m_grid)
        return true;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the waveform page's controls";
        // Made controls not yet parented go with the page's failure.
        for (DuiLib::CControlUI* control :
             std::initializer_list<DuiLib::CControlUI*>{m_waveform_option, m_waveformMode_combo, m_customWaveform_option, m_customWaveform_combo,
                                                        m_voltageStyle_label, m_voltageStyle_combo, m_apply_button, m_voltage_grid})
            delete control;
        controls_clear();
        return false;
    }
    Initialize_Layout();
    Add(m_grid);
    Notifier_Add();
    return true;
}

bool HeadSetting_Waveform_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_HeadSetting_Waveform::DisplayData_get(m_state->texts))
    {
        KLOG(Error) << "failure: Info_HeadSetting_Waveform::DisplayData_get";
        return false;
    }
    if (!Initialize_Control_waveform() || !Initialize_Control_customWaveform())
        return false;
    const CSerialize_LocalString& strings = CC_LocalString();
    m_voltageStyle_label = waveformPage_label(m_pm, strings.StringResource(274));
    std::vector<std::pair<int, std::wstring>> styles;
    for (const auto& [style, name] : m_state->texts.voltageStyleList)
        styles.emplace_back(static_cast<int>(style), name);
    m_voltageStyle_combo = ComboUI_Custom::create_instance_int(m_pm, styles);
    ComboUI_Custom::select_int(static_cast<int>(GC_Helper::HeadSetting().Waveform().voltageStyleInfo().CurValue), m_voltageStyle_combo);
    m_apply_button = ButtonUI_Custom::create_instance(m_pm, strings.StringResource(20));
    m_voltage_grid = new GridLayoutUI(1);
    m_voltage_grid->SetChildPadding(8);
    SubControl_Reload();
    return CommonData_2_UI();
}

bool HeadSetting_Waveform_Control::Initialize_Control_waveform()
{
    const CSerialize_LocalString& strings = CC_LocalString();
    m_waveform_option = OptionUI_Custom_fore::Radio_create(m_pm, strings.StringConnect({166, 495}), PageOptionGroups::HeadSetting_Waveform_Control_Option_1);
    std::vector<std::pair<int, std::wstring>> modes;
    for (int mode = 1; mode <= 8; ++mode)
        modes.emplace_back(mode, Enum_2_String::from_EWaveformMode(static_cast<EWaveformMode>(mode)));
    m_waveformMode_combo = ComboUI_Custom::create_instance_int(m_pm, modes);
    return true;
}

bool HeadSetting_Waveform_Control::Initialize_Control_customWaveform()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& strings = CC_LocalString();
    m_customWaveform_option = OptionUI_Custom_fore::Radio_create(m_pm, strings.StringConnect({90, 495}), PageOptionGroups::HeadSetting_Waveform_Control_Option_1);
    std::vector<std::wstring> names;
    if (!Serialize_Waveform_Epson::Custom_Waveform_Name_get(names, false))
    {
        KLOG(Error) << "failure: the custom waveform names";
        return false;
    }
    names.emplace_back();
    m_customWaveform_combo = ComboUI_Custom::create_instance(m_pm, names);
    return true;
}

bool HeadSetting_Waveform_Control::CommonData_2_UI()
{
    KLOG_SCOPE();
    Info_HeadSetting_Waveform::SCommonData data;
    if (!Info_HeadSetting_Waveform::CommonData_get(data))
    {
        KLOG(Error) << "failure: Info_HeadSetting_Waveform::CommonData_get";
        return false;
    }
    // Nothing selected when no mode matches: a selection is cleared only when there is one (a new
    // combo has none).
    if (m_waveformMode_combo->GetCurSel() >= 0)
        m_waveformMode_combo->SelectItem(-1, false, false);
    ComboUI_Custom::select_int(static_cast<int>(data.waveformMode), m_waveformMode_combo);
    (data.customWaveform ? m_customWaveform_option : m_waveform_option)->Selected(true, false);
    DUI_Helper::str_2_comboBox_userData(data.customWaveformName, m_customWaveform_combo);
    ComboUI_Custom::select_int(static_cast<int>(data.voltageStyle), m_voltageStyle_combo);
    return true;
}

bool HeadSetting_Waveform_Control::Initialize_Layout()
{
    m_grid = new GridLayoutUI(2);
    m_grid->SetChildPadding(8);
    m_grid->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(m_grid);
    const auto cell = [this](DuiLib::CControlUI* control) { m_grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill); };
    cell(m_waveform_option);
    cell(m_waveformMode_combo);
    cell(m_customWaveform_option);
    cell(m_customWaveform_combo);
    cell(m_voltageStyle_label);
    cell(m_voltageStyle_combo);
    m_grid->AddData(GridData(m_voltage_grid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false, 2, 1));
    m_grid->AddData(GridData(m_apply_button, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, false, false, 2, 1));
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    return true;
}

bool HeadSetting_Waveform_Control::SubControl_Reload()
{
    KLOG_SCOPE();
    if (!m_voltage_grid)
        return false;
    m_voltage_grid->ClearData(true);
    m_globalVoltage_label = nullptr;
    m_globalVoltage_edit = nullptr;
    m_globalVoltage_slider = nullptr;
    m_unit_labels.clear();
    m_unit_edits.clear();
    m_state->units.clear();

    const HeadSetting_Waveform& stored = GC_Helper::HeadSetting().Waveform();
    const int style = m_voltageStyle_combo ? std::max(ComboUI_Custom::selected_int(m_voltageStyle_combo), 0) : 0;
    if (style == static_cast<int>(EVoltageStyle::Global))
    {
        m_voltage_grid->ColumnCount(2);
        m_globalVoltage_label = waveformPage_label(m_pm, m_state->texts.globalVoltage);
        m_globalVoltage_edit = waveformPage_edit(m_pm, stored.GlobalVoltage());
        m_globalVoltage_slider = DUI_Helper::slider_create(Voltage_Min, Voltage_Max, 1);
        m_globalVoltage_slider->SetValue(waveformPage_clamp(stored.GlobalVoltage()));
        m_globalVoltage_slider->SetThumbSize(SIZE{30, 30});
        DUI_Helper::set_fixed_size(m_globalVoltage_slider, SIZE{200, 30});
        m_voltage_grid->AddData(m_globalVoltage_label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
        m_voltage_grid->AddData(m_globalVoltage_edit, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
        m_voltage_grid->AddData(GridData(m_globalVoltage_slider, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false, 2, 1));
    }
    else
    {
        // Two units per grid row.
        m_voltage_grid->ColumnCount(4);
        for (const SVoltage_Single& entry : stored.Voltage_Single_list())
        {
            DuiLib::CLabelUI* label = waveformPage_label(m_pm, entry.name + L"[20,180]");
            EditUI_Custom* edit = waveformPage_edit(m_pm, waveformPage_entry_voltage(entry));
            m_voltage_grid->AddData(label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
            m_voltage_grid->AddData(edit, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
            m_unit_labels.push_back(label);
            m_unit_edits.push_back(edit);
            m_state->units.push_back(entry);
        }
    }
    DUI_Helper::set_fixed_size(m_voltage_grid, m_voltage_grid->PreferredContainerSize());
    if (m_grid)
    {
        m_grid->UpdateData(m_voltage_grid);
        DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    }
    return true;
}

bool HeadSetting_Waveform_Control::m_voltageStyle_Control_currentTextChanged()
{
    KLOG_SCOPE();
    if (!SubControl_Reload())
        return false;
    m_grid->Layout();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    return true;
}

bool HeadSetting_Waveform_Control::Update_UI_2_ConfigFile(std::wstring& error)
{
    KLOG_SCOPE();
    if (!m_grid)
    {
        KLOG(Error) << "failure: the waveform page has no controls";
        return false;
    }
    // A voltage beyond a 32-bit integer stores nothing (logged with its text); the offered range
    // applies to numbers only.
    std::vector<EditUI_Custom*> voltageEdits(m_unit_edits.begin(), m_unit_edits.end());
    voltageEdits.push_back(m_globalVoltage_edit);
    for (EditUI_Custom* edit : voltageEdits)
    {
        int typed = 0;
        if (!EditUI_Custom::EditUI_2_int32(edit, 0, typed))
            return false;
    }
    Info_HeadSetting_Waveform::SCommonData data;
    data.waveformMode = static_cast<EWaveformMode>(std::max(ComboUI_Custom::selected_int(m_waveformMode_combo), 0));
    data.customWaveform = m_customWaveform_option->IsSelected();
    data.customWaveformName = DUI_Helper::comboBox_2_str_userData(m_customWaveform_combo);
    data.voltageStyle = static_cast<EVoltageStyle>(std::max(ComboUI_Custom::selected_int(m_voltageStyle_combo), 0));
    if (m_globalVoltage_edit)
        data.globalVoltage = waveformPage_voltage(m_globalVoltage_edit);
    for (size_t i = 0; i < m_unit_edits.size(); ++i)
    {
        SVoltage_Single entry = m_state->units[i];
        if (entry.values.empty())
            entry.values.push_back(0);
        entry.values.back() = waveformPage_voltage(m_unit_edits[i]);
        data.voltages.push_back(entry);
    }
    return Info_HeadSetting_Waveform::CommonData_set(data, error);
}

void HeadSetting_Waveform_Control::Apply()
{
    KLOG_SCOPE();
    std::wstring error;
    if (Update_UI_2_ConfigFile(error))
        MessageBoxUI::MsgBox_Success(m_pm->GetPaintWindow());
    else if (error.empty())
        MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
    else
        MessageBoxUI::MsgBox(m_pm->GetPaintWindow(), error, L"Tips");
}

void HeadSetting_Waveform_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!m_grid)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS && m_globalVoltage_edit && msg.pSender == m_globalVoltage_edit)
    {
        // A number beyond a 32-bit integer leaves the slider where it is.
        int typed = 0;
        if (EditUI_Custom::EditUI_2_int32(m_globalVoltage_edit, 0, typed))
            m_globalVoltage_slider->SetValue(waveformPage_clamp(typed));
    }
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender == m_voltageStyle_combo)
        m_voltageStyle_Control_currentTextChanged();
    else if (msg.sType == DUI_MSGTYPE_VALUECHANGED && m_globalVoltage_slider && msg.pSender == m_globalVoltage_slider)
        EditUI_Custom::int32_2_EditUI(m_globalVoltage_slider->GetValue(), m_globalVoltage_edit);
    else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_apply_button)
        Apply();
}
