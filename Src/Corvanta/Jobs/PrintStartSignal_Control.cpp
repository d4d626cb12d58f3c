/*
 * Shows one row with a motor's name, a trigger type list and a sensor list, and stores the user's
 * choice in that motor's record. Initialize builds the row, copies the record into m_record and
 * selects the stored values before it registers for notifications. A later selection goes through
 * Notify to On_UIData_Changed, which writes the record through the axis parameters and then
 * announces the change. The sensor list works with display names, so keys are translated on the
 * way in and out.
 */
#include "PrintStartSignal_Control.h"

#include <string>
#include <utility>
#include <vector>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_SensorConfig.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EMotorId.h"
#include "ESensorTriggerType.h"
#include "Enum_2_String.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"
#include "StringUtils.h"

PrintStartSignal_Control::PrintStartSignal_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_record(std::make_unique<SStepMotorInfo>())
{
}

PrintStartSignal_Control::~PrintStartSignal_Control()
{
    Notifier_Remove();
    // Until the grid exists the three controls have no parent and are discarded here; afterwards
    // they belong to the layout.
    if (!m_grid)
        MotionPage_Kit::discard_unparented(m_motor_Label, m_triggerType, m_sensor);
}

bool PrintStartSignal_Control::Initialize(const SStepMotorInfo& record)
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    auto* grid = new GridLayoutUI(3);
    grid->SetChildPadding(8);
    grid->Margins(0, 0, 0, 0);
    for (DuiLib::CControlUI* cell : {static_cast<DuiLib::CControlUI*>(m_motor_Label), static_cast<DuiLib::CControlUI*>(m_triggerType),
                                     static_cast<DuiLib::CControlUI*>(m_sensor)})
        grid->AddData(cell, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    // Set before the label update below, which refuses to run without a grid.
    m_grid = grid;
    Add(grid);
    const SIZE size = grid->PreferredContainerSize();
    SetFixedWidth(size.cx);
    SetFixedHeight(size.cy);
    *m_record = record;
    // The row was sized with an empty name: size it again around the named motor.
    if (Update_UI_Motor_Label())
    {
        const SIZE named = grid->PreferredContainerSize();
        SetFixedWidth(named.cx);
        SetFixedHeight(named.cy);
    }
    ComboUI_Custom::select_int(m_record->PrintStartSignalMode, m_triggerType);
    sensor_Key_set(m_record->Key);
    // Registered last, after the stored values are selected, and only if the controls could be
    // built.
    Notifier_Add();
    return true;
}

bool PrintStartSignal_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_motor_Label = DUI_Helper::label_create(m_pm, std::wstring(), true);
    std::vector<std::pair<int, std::wstring>> types;
    // Each entry carries the number of its enum value, so selecting and reading back work with the
    // stored mode rather than with a list position.
    for (const ESensorTriggerType type : {ESensorTriggerType::None, ESensorTriggerType::Low, ESensorTriggerType::High})
        types.emplace_back(static_cast<int>(type), Enum_2_String::from_ESensorTriggerType(type));
    m_triggerType = ComboUI_Custom::create_instance_int(m_pm, types);
    std::vector<std::wstring> names;
    if (!GC_Helper::SensorConfig().SensorParam_DisplayName_list(names))
    {
        KLOG(Error) << "failure: the sensor names";
        return false;
    }
    m_sensor = ComboUI_Custom::create_instance(m_pm, names);
    if (!m_motor_Label || !m_triggerType || !m_sensor)
    {
        KLOG(Error) << "failure: the row's controls";
        return false;
    }
    return true;
}

bool PrintStartSignal_Control::Update_UI_Motor_Label()
{
    KLOG_SCOPE();
    if (!m_motor_Label || !m_grid)
    {
        KLOG(Error) << "failure: no motor label";
        return false;
    }
    m_motor_Label->SetText(EnumHelper::Enum2WString_Eng(static_cast<EMotorId>(m_record->MotorId)).c_str());
    // The label has to take its new size before the grid updates its cell, and the cell has to be
    // updated before the layout runs.
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_motor_Label);
    if (!m_grid->UpdateData(m_motor_Label))
    {
        KLOG(Error) << "failure: the motor label's cell";
        return false;
    }
    m_grid->Layout();
    return true;
}

// Looks up the key behind the selected display name. A name that is not found is logged and gives
// a default-constructed key.
SSensorParam_Key PrintStartSignal_Control::sensor_Key_get() const
{
    KLOG_SCOPE();
    const std::wstring name = DUI_Helper::comboBox_2_str_userData(m_sensor);
    SSensorParam_Key key;
    if (!GC_Helper::SensorConfig().SensorParam_DisplayName_2_Key(name, key))
    {
        KLOG(Error) << "failure: no sensor key for \"" << StringUtils::wstring_2_string(name) << "\"";
        return SSensorParam_Key();
    }
    return key;
}

void PrintStartSignal_Control::sensor_Key_set(const SSensorParam_Key& key)
{
    KLOG_SCOPE();
    std::wstring name;
    // A key without a display name leaves the list's selection as it is.
    if (!GC_Helper::SensorConfig().SensorParam_Key_2_DisplayName(key, name))
    {
        KLOG(Error) << "failure: the stored sensor key has no display name";
        return;
    }
    DUI_Helper::str_2_comboBox_userData(name, m_sensor);
}

void PrintStartSignal_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender && (msg.pSender == m_triggerType || msg.pSender == m_sensor))
        On_UIData_Changed();
}

bool PrintStartSignal_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    // Only the two fields shown here are replaced in the copy; the others go back as Initialize
    // received them.
    SStepMotorInfo record = *m_record;
    record.PrintStartSignalMode = DUI_Helper::comboBox_2_int32(m_triggerType, 0);
    record.Key = sensor_Key_get();
    // The change is announced only after the record was stored, so a failed store raises no
    // signal.
    if (!GC_Helper::AxisParam().StepMotorInfo_update(record, true))
    {
        KLOG(Error) << "failure: the print-start signal of motor " << record.MotorId << " was not stored";
        return false;
    }
    return invoke_RunAction(ISignal_RunAction::EActionType_DataChanged);
}
