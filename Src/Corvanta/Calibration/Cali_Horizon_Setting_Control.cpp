#include "Cali_Horizon_Setting_Control.h"

#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_Resolution.h"
#include "CaliPageFrame.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"

#include <algorithm>

using CaliPageFrame::Failure;

namespace
{
// The stored key follows the machine's current speed mode and fire maximum; the waveform stays.
bool settingBar_Key_Align()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_Horizon& config = GC_Helper::CaliConfig_Horizon();
    const int32_t speed = GC_Helper::PrintSpeed().speed_mode_cur();
    if (config.CaliParam_Horizontal().printSpeed != speed)
    {
        SCaliParam_Horizontal copy = config.CaliParam_Horizontal();
        copy.printSpeed = speed;
        if (!config.CaliParam_Horizontal_Set(copy, true))
            return Failure("align the speed mode with the machine");
    }
    const int32_t resolution = GC_Helper::Resolution().XFireResolution_Max_Get().CurValue;
    if (config.CaliParam_Horizontal().xResolution != resolution)
    {
        SCaliParam_Horizontal copy = config.CaliParam_Horizontal();
        copy.xResolution = resolution;
        if (!config.CaliParam_Horizontal_Set(copy, true))
            return Failure("align the X resolution with the fire maximum");
    }
    return true;
}
} // namespace

Cali_Horizon_Setting_Control::Cali_Horizon_Setting_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize_Control();
    Initialize_Layout();
    Notifier_Add();
}

Cali_Horizon_Setting_Control::~Cali_Horizon_Setting_Control()
{
    Notifier_Remove();
}

bool Cali_Horizon_Setting_Control::Initialize_Control()
{
    KLOG_SCOPE();
    settingBar_Key_Align();
    if (!Info_Cali_Horizon_Setting::DisplayData_get(m_displayData))
        return Failure("display texts");
    m_label_speed = DUI_Helper::label_create(m_pm, m_displayData.printSpeedLabel, true);
    m_combo_speed = ComboUI_Custom::create_instance_int(m_pm, m_displayData.printSpeedList);
    m_label_resolution = DUI_Helper::label_create(m_displayData.xResolutionLabel);
    m_combo_resolution = ComboUI_Custom::create_instance_int(m_pm, m_displayData.xResolutionList);
    if (!m_displayData.waveformModeList.empty())
    {
        m_label_waveform = DUI_Helper::label_create(m_displayData.waveformModeLabel);
        m_combo_waveform = ComboUI_Custom::create_instance_int(m_pm, m_displayData.waveformModeList);
    }
    Info_Cali_Horizon_Setting::SCommonData stored;
    if (!Info_Cali_Horizon_Setting::CommonData_get(stored))
        return Failure("stored choices");
    // A value without an item leaves its combo without selection.
    ComboUI_Custom::select_int(stored.printSpeed, m_combo_speed);
    DUI_Helper::int32_2_comboBox(stored.xResolution, m_combo_resolution);
    if (m_combo_waveform)
        ComboUI_Custom::select_int(stored.waveformMode, m_combo_waveform);
    return true;
}

bool Cali_Horizon_Setting_Control::Initialize_Layout()
{
    auto* grid = new GridLayoutUI(1);
    grid->SetChildPadding(8);
    // Every label is sized to its text: the layer gives a label without a size none.
    const std::pair<DuiLib::CLabelUI*, ComboUI_Custom*> sized[] = {
        {m_label_speed, m_combo_speed}, {m_label_resolution, m_combo_resolution}, {m_label_waveform, m_combo_waveform}};
    for (const auto& [label, combo] : sized)
    {
        if (!label || !combo)
            continue;
        DUI_Helper::Update_FixedSize_by_Text(m_pm, label);
        grid->AddData(label);
        grid->AddData(combo);
    }
    grid->ColumnCount(std::max(1, grid->DataCount()));
    const SIZE size = grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(grid, size);
    DUI_Helper::set_fixed_size(this, size);
    Add(grid);
    return true;
}

void Cali_Horizon_Setting_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg, {.itemSelect = [this](DuiLib::CControlUI* sender) {
                                                   if (sender == m_combo_speed || sender == m_combo_resolution ||
                                                       (m_combo_waveform && sender == m_combo_waveform))
                                                       On_UIData_Changed();
                                               }});
}

bool Cali_Horizon_Setting_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store the choices");
    if (!invoke_RunAction(ISignal_RunAction::EActionType_DataChanged))
        return Failure("tell the page below");
    return true;
}

bool Cali_Horizon_Setting_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_Cali_Horizon_Setting::SCommonData values;
    values.printSpeed = ComboUI_Custom::selected_int(m_combo_speed);
    values.xResolution = DUI_Helper::comboBox_2_int32(m_combo_resolution, 0);
    values.waveformMode = m_combo_waveform ? ComboUI_Custom::selected_int(m_combo_waveform) : 0;
    if (!Info_Cali_Horizon_Setting::CommonData_set(values))
        return Failure("store speed " + std::to_string(values.printSpeed) + ", resolution " +
                       std::to_string(values.xResolution) + ", waveform " + std::to_string(values.waveformMode));
    return true;
}
