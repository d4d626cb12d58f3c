#include "FeatherConfig_Control.h"

#include "CCustomBoostLog.h"
#include "CSerialize_Feather.h"
#include "ComboUI_Custom.h"
#include "CombineSetting_Common.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"

FeatherConfig_Control::FeatherConfig_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

FeatherConfig_Control::~FeatherConfig_Control()
{
    Notifier_Remove();
}

bool FeatherConfig_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = m_mode_Label = m_value_Label = m_nozzleType_Label = nullptr;
    m_mode = m_nozzleType = nullptr;
    m_value = nullptr;
    m_value_Shown = EditShownValue();
    m_grid = nullptr;
    if (!Info_FeatherConfig::DisplayData_get(m_display))
        KLOG(Error) << "failure: the page's texts";
    m_title = DUI_Helper::configTitle_create(m_pm, m_display.title);
    m_mode_Label = combineSetting::label_create(m_pm, m_display.featherModeLabel);
    m_mode = ComboUI_Custom::create_instance_int(m_pm, m_display.featherModeList);
    m_value_Label = combineSetting::label_create(m_pm, m_display.featherValueLabel);
    m_value = DUI_Helper::editBox_create(m_pm, true);
    m_value_Shown = EditShownValue(m_value, EditShownValue::Form_Plain(2));
    m_nozzleType_Label = combineSetting::label_create(m_pm, m_display.nozzleTypeLabel);
    m_nozzleType = ComboUI_Custom::create_instance_int(m_pm, m_display.nozzleTypeList);
    Update_ConfigFile_2_UI();

    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    m_grid = combineSetting::grid_create(m_title);
    combineSetting::grid_row(m_grid, m_mode_Label, m_mode);
    combineSetting::grid_row(m_grid, m_value_Label, m_value);
    combineSetting::grid_row(m_grid, m_nozzleType_Label, m_nozzleType);
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: notifier";
        return false;
    }
    return true;
}

bool FeatherConfig_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_FeatherConfig::SCommonData data;
    if (!Info_FeatherConfig::CommonData_get(data))
    {
        KLOG(Error) << "failure: the feather settings";
        return false;
    }
    // A stored value no item carries leaves its combo without a selection.
    if (!DUI_Helper::int32_2_comboBox(data.featherMode, m_mode))
        m_mode->SelectItem(-1, false, false);
    if (!DUI_Helper::int32_2_comboBox(data.nozzleType, m_nozzleType))
        m_nozzleType->SelectItem(-1, false, false);
    m_value_Shown.show_float(data.featherValue);
    const bool open = static_cast<int>(GC_Helper::Feather().FeatherModeInfo().CurValue) == Mode_Open;
    m_value->SetEnabled(open);
    m_nozzleType->SetEnabled(open);
    return true;
}

bool FeatherConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_FeatherConfig::SCommonData data;
    data.featherMode = DUI_Helper::comboBox_2_int32(m_mode, 0);
    // An edit still showing the stored value's text stands for that exact value.
    data.featherValue = m_value_Shown.float_get(0.0f);
    if (data.featherValue > FeatherValue_Max)
    {
        data.featherValue = FeatherValue_Max;
        m_value_Shown.show_float(FeatherValue_Max);
    }
    data.nozzleType = DUI_Helper::comboBox_2_int32(m_nozzleType, 0);
    if (!Info_FeatherConfig::CommonData_set(data))
    {
        KLOG(Error) << "failure: the feather settings were not stored (mode " << data.featherMode << ", value "
                    << data.featherValue << ", nozzle type " << data.nozzleType << ")";
        return false;
    }
    return true;
}

bool FeatherConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure: the page's values";
        return false;
    }
    return Update_ConfigFile_2_UI();
}

void FeatherConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    // An edit left as it was shown stores nothing (its rounded text would replace the exact value).
    const bool valueLeft = msg.sType == DUI_MSGTYPE_KILLFOCUS && msg.pSender == m_value && m_value_Shown.changed();
    const bool picked = msg.sType == DUI_MSGTYPE_ITEMSELECT && (msg.pSender == m_mode || msg.pSender == m_nozzleType);
    if (valueLeft || picked)
        On_UIData_Changed();
}
