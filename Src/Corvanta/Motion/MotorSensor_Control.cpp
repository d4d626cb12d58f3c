#include "MotorSensor_Control.h"

#include <string>
#include <utility>
#include <vector>

#include "CCustomBoostLog.h"
#include "CSerialize_SensorConfig.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EMotorId.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"
#include "SensorStatus_Control.h"

MotorSensor_Control::MotorSensor_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_param(std::make_unique<SMotorSensorParam>())
{
}

MotorSensor_Control::~MotorSensor_Control()
{
    Notifier_Remove();
    if (!m_grid)
        MotionPage_Kit::discard_unparented(m_motor_Label, m_triggerType, m_sensor);
}

bool MotorSensor_Control::Initialize()
{
    KLOG_SCOPE();
    *m_param = SMotorSensorParam{.MotorId = EMotorId::X,
                                 .PositionType = ESensorPositionType::Origin,
                                 .TriggerType = ESensorTriggerType::Low,
                                 .Key = SSensorParam_Key(EBoardType(1), 0, 0)};
    m_motor_Label = nullptr;
    m_triggerType = nullptr;
    m_sensor = nullptr;
    m_grid = nullptr;
    Initialize_Control();
    Initialize_Layout();
    Notifier_Add();
    return true;
}

bool MotorSensor_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_motor_Label = DUI_Helper::label_create(std::wstring());
    std::vector<std::pair<int, std::wstring>> types;
    for (const ESensorTriggerType type : {ESensorTriggerType::Low, ESensorTriggerType::High})
        types.emplace_back(static_cast<int>(type), Enum_2_String::from_ESensorTriggerType(type));
    m_triggerType = ComboUI_Custom::create_instance_int(m_pm, types);
    // The trigger type belongs to the sensor: the operator chooses only the input.
    m_triggerType->SetEnabled(false);
    std::vector<std::pair<int, std::wstring>> sensors;
    const std::vector<SSensorParam>& inputs = GC_Helper::SensorConfig().SensorParam_list();
    for (size_t i = 0; i < inputs.size(); ++i)
        sensors.emplace_back(static_cast<int>(i), inputs[i].displayName);
    m_sensor = ComboUI_Custom::create_instance_int(m_pm, sensors);
    return true;
}

bool MotorSensor_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    auto* grid = new GridLayoutUI(3);
    grid->gridLayout_get().IsSameSize_ColumnWidth(true);
    grid->SetChildPadding(8);
    grid->SetInset(RECT{0, 0, 0, 0});
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_motor_Label);
    grid->AddData(m_motor_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    grid->AddData(m_triggerType, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    grid->AddData(m_sensor, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_grid = grid;
    Add(grid);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    return true;
}

bool MotorSensor_Control::Update_UI_Motor_Label()
{
    KLOG_SCOPE();
    if (!m_motor_Label)
    {
        KLOG(Error) << "failure: no motor label";
        return false;
    }
    m_motor_Label->SetText(SensorStatus_Control::motorText_get(m_param->MotorId, m_param->PositionType).c_str());
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_motor_Label);
    if (!m_grid)
        return true;
    if (!m_grid->UpdateData(m_motor_Label))
    {
        KLOG(Error) << "failure: the motor label's cell";
        return false;
    }
    // The row was sized around the text before: it takes the size of the new one.
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    m_grid->Layout();
    return true;
}

bool MotorSensor_Control::Param_Set(const SMotorSensorParam& param)
{
    KLOG_SCOPE();
    *m_param = param;
    Update_UI_Motor_Label();
    ComboUI_Custom::value_2_comboBox(static_cast<int>(param.TriggerType), m_triggerType);
    const std::vector<SSensorParam>& inputs = GC_Helper::SensorConfig().SensorParam_list();
    for (size_t i = 0; i < inputs.size(); ++i)
        if (inputs[i].key == param.Key)
        {
            DUI_Helper::int32_2_comboBox(static_cast<int>(i), m_sensor);
            return true;
        }
    KLOG(Error) << "failure: no configured sensor has the input of the sensor of motor " << static_cast<int>(param.MotorId);
    return false;
}

SMotorSensorParam MotorSensor_Control::Param_Get()
{
    KLOG_SCOPE();
    SMotorSensorParam param = *m_param;
    param.TriggerType = static_cast<ESensorTriggerType>(ComboUI_Custom::comboBox_2_value(m_triggerType, 0));
    const int index = DUI_Helper::comboBox_2_int32(m_sensor, 0);
    const std::vector<SSensorParam>& inputs = GC_Helper::SensorConfig().SensorParam_list();
    if (index >= 0 && static_cast<size_t>(index) < inputs.size())
        param.Key = inputs[static_cast<size_t>(index)].key;
    else
        KLOG(Error) << "failure: sensor " << index << " is not configured; the kept input stays";
    return param;
}

bool MotorSensor_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!GC_Helper::SensorConfig().MotorSensorParam_Update(Param_Get()))
    {
        KLOG(Error) << "failure: the motor sensor was not stored";
        return false;
    }
    return invoke_RunAction(ISignal_RunAction::EActionType_DataChanged);
}

void MotorSensor_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender && (msg.pSender == m_triggerType || msg.pSender == m_sensor))
        On_UIData_Changed();
}
