#include "AutoReportValue.h"

#include "AutoPacket_Parser.h"
#include "CCustomBoostLog.h"
#include "CSerialize_SensorConfig.h"
#include "DDL_Helper.h"
#include "GC_Helper.h"

namespace
{
constexpr int Bit_ExistHeadBoard = 0;
constexpr int Bit_InitCompleted = 1;
constexpr int Bit_Busy_X = 5;
constexpr int Bit_Busy_Y = 6;
constexpr int Bit_BandCmdQueueFull = 7;
constexpr int Bit_Busy_Z = 10;
constexpr int Bit_Busy_Y2 = 11;

bool Bit_IsSet(uint32_t word, int bit)
{
    return ((word >> (static_cast<unsigned>(bit) & 31u)) & 1u) != 0;
}

bool WorkStatus_Bit(int bit)
{
    return Bit_IsSet(DDL_Helper::AutoPacket_Parser_Get().work_status_get(), bit);
}

// Trigger type 1: the level; 2: its negation. Other types are the caller's.
bool Triggered_Of(ESensorTriggerType type, const SSensorParam_Key& key)
{
    const bool level = AutoReportValue::Sensor_IsHigh(key);
    return type == ESensorTriggerType::High ? level : !level;
}

bool Type_Supported(ESensorTriggerType type)
{
    return type == ESensorTriggerType::High || type == ESensorTriggerType::Low;
}
} // namespace

unsigned AutoReportValue::MotorPos_x()
{
    return DDL_Helper::AutoPacket_Parser_Get().MotorPos_x();
}

float AutoReportValue::MotorPos_x_mm()
{
    return GC_Helper::pixel_2_mm_X(static_cast<int>(MotorPos_x()));
}

unsigned AutoReportValue::MotorPos_y()
{
    return DDL_Helper::AutoPacket_Parser_Get().MotorPos_y();
}

float AutoReportValue::MotorPos_y_mm()
{
    return GC_Helper::pulse_2_mm_Y(static_cast<int>(MotorPos_y()));
}

unsigned AutoReportValue::MotorPos_z()
{
    return DDL_Helper::AutoPacket_Parser_Get().MotorPos_z();
}

float AutoReportValue::MotorPos_z_mm()
{
    return GC_Helper::pulse_2_mm_Z(static_cast<int>(MotorPos_z()));
}

unsigned AutoReportValue::MainBoardSensor()
{
    return DDL_Helper::AutoPacket_Parser_Get().MainBoardSensor();
}

bool AutoReportValue::MainBoardSensor_IsHigh(int bit)
{
    return Bit_IsSet(DDL_Helper::AutoPacket_Parser_Get().MainBoardSensor(), bit);
}

bool AutoReportValue::HeadBoardSensor_IsHigh(int bit)
{
    return Bit_IsSet(DDL_Helper::AutoPacket_Parser_Get().HeadBoardSensor(), bit);
}

bool AutoReportValue::Sensor_IsHigh(const SSensorParam_Key& key)
{
    KLOG_SCOPE();
    switch (static_cast<int32_t>(key.boardType))
    {
    case BoardType_Main:
        return MainBoardSensor_IsHigh(key.bitNumber);
    case BoardType_Head:
        return HeadBoardSensor_IsHigh(key.bitNumber);
    default:
        KLOG(Error) << "failure: sensor on board type " << static_cast<int32_t>(key.boardType);
        return false;
    }
}

AutoPacket_Parser& AutoReportValue::AutoPacket_Parser_Get()
{
    return DDL_Helper::AutoPacket_Parser_Get();
}

bool AutoReportValue::IsTriggered_Motor_Sensor(EMotorId motor, ESensorPositionType position, bool& triggered)
{
    KLOG_SCOPE();
    SMotorSensorParam param;
    if (!GC_Helper::SensorConfig().MotorSensorParam_Get(motor, position, param))
    {
        KLOG(Error) << "failure: no sensor of motor " << static_cast<int32_t>(motor) << " at position "
                    << static_cast<int32_t>(position);
        return false;
    }
    if (!Type_Supported(param.TriggerType))
    {
        KLOG(Error) << "motor sensor trigger type = " << static_cast<int32_t>(param.TriggerType);
        KLOG(Error) << "failure: motor " << static_cast<int32_t>(motor) << " sensor unsupported";
        return false;
    }
    triggered = Triggered_Of(param.TriggerType, param.Key);
    return true;
}

bool AutoReportValue::IsTriggered_M2_Origin(bool& triggered)
{
    KLOG_SCOPE();
    if (!IsTriggered_Motor_Sensor(EMotorId::Y, ESensorPositionType::Origin, triggered))
    {
        KLOG(Error) << "failure: Y origin sensor";
        return false;
    }
    return true;
}

bool AutoReportValue::IsTriggered_M2_Limit(bool& triggered)
{
    KLOG_SCOPE();
    if (!IsTriggered_Motor_Sensor(EMotorId::Y, ESensorPositionType::Limit, triggered))
    {
        KLOG(Error) << "failure: Y limit sensor";
        return false;
    }
    return true;
}

bool AutoReportValue::IsTriggered_ExistInk()
{
    KLOG_SCOPE();
    const SCertainSensorParam param = GC_Helper::SensorConfig().SensorParam_ExistInk();
    if (param.TriggerType == ESensorTriggerType::None)
        return true;
    if (!Type_Supported(param.TriggerType))
    {
        KLOG(Error) << "none ink sensor trigger type =" << static_cast<int32_t>(param.TriggerType);
        return true;
    }
    return Triggered_Of(param.TriggerType, param.Key);
}

bool AutoReportValue::IsTriggered_Emergency()
{
    KLOG_SCOPE();
    const SCertainSensorParam param = GC_Helper::SensorConfig().SensorParam_Emergency_Get();
    if (param.TriggerType == ESensorTriggerType::None)
        return false;
    if (!Type_Supported(param.TriggerType))
    {
        KLOG(Error) << "Emergency sensor trigger type = " << static_cast<int32_t>(param.TriggerType);
        return false;
    }
    return Triggered_Of(param.TriggerType, param.Key);
}

bool AutoReportValue::IsMediaExist()
{
    KLOG_SCOPE();
    const SCertainSensorParam param = GC_Helper::SensorConfig().SensorParam_ExistMedia();
    if (param.TriggerType == ESensorTriggerType::None)
        return true;
    if (!Type_Supported(param.TriggerType))
    {
        KLOG(Error) << "Media sensor SignalType = " << static_cast<int32_t>(param.TriggerType);
        return false;
    }
    return Triggered_Of(param.TriggerType, param.Key);
}

bool AutoReportValue::IsTriggered_StepLimit(EMotorId motor)
{
    KLOG_SCOPE();
    SMotorSensorParam param;
    if (!GC_Helper::SensorConfig().MotorSensorParam_Get(motor, ESensorPositionType::Limit, param))
        return false;
    if (param.Key.bitNumber < 0)
        return false;
    if (param.TriggerType == ESensorTriggerType::None)
        return false;
    if (!Type_Supported(param.TriggerType))
    {
        KLOG(Error) << "y limit sensor triggerType = " << static_cast<int32_t>(param.TriggerType);
        return false;
    }
    return Triggered_Of(param.TriggerType, param.Key);
}

bool AutoReportValue::is_short_InitControl()
{
    return (DDL_Helper::AutoPacket_Parser_Get().InitControl() & 1u) != 0;
}

bool AutoReportValue::IsInitCompleted()
{
    return WorkStatus_Bit(Bit_InitCompleted);
}

bool AutoReportValue::ExistHeadBoard()
{
    return WorkStatus_Bit(Bit_ExistHeadBoard);
}

bool AutoReportValue::IsFull_BandCmdQueue()
{
    return WorkStatus_Bit(Bit_BandCmdQueueFull);
}

bool AutoReportValue::IsMotorBusy(EMotorId motor)
{
    KLOG_SCOPE();
    switch (motor)
    {
    case EMotorId::X:
    case EMotorId::Tray:
    case EMotorId::Wiper:
        return WorkStatus_Bit(Bit_Busy_X);
    case EMotorId::Y:
        return WorkStatus_Bit(Bit_Busy_Y);
    case EMotorId::Z:
        return WorkStatus_Bit(Bit_Busy_Z);
    case EMotorId::Y2:
        return WorkStatus_Bit(Bit_Busy_Y2);
    default:
        KLOG(Error) << "failure: unknown motor " << static_cast<int32_t>(motor);
        return true;
    }
}

bool AutoReportValue::IsMotorBusy(std::vector<EMotorId>& motors)
{
    for (const EMotorId motor : motors)
    {
        if (IsMotorBusy(motor))
            return true;
    }
    return false;
}

bool AutoReportValue::IsMotorBusy_X()
{
    return WorkStatus_Bit(Bit_Busy_X);
}

bool AutoReportValue::IsMotorBusy_Y()
{
    return WorkStatus_Bit(Bit_Busy_Y);
}

bool AutoReportValue::IsMotorBusy_Z()
{
    return WorkStatus_Bit(Bit_Busy_Z);
}

bool AutoReportValue::IsMotorBusy_Y2()
{
    return WorkStatus_Bit(Bit_Busy_Y2);
}

bool AutoReportValue::ExistWarning_Temperature()
{
    return (DDL_Helper::AutoPacket_Parser_Get().warning_status() & 0xFFu) != 0;
}
