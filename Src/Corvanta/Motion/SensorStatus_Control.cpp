#include "SensorStatus_Control.h"

#include "AutoReportValue_Help.h"
#include "CC_LocalString.h"
#include "CheckBoxUI_Custom.h"
#include "EMotorId.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "PeripheralPage_Kit.h"

SensorStatus_Control::SensorStatus_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

SensorStatus_Control::~SensorStatus_Control()
{
    Notifier_Remove();
}

std::wstring SensorStatus_Control::Text_get(const SSensorParam& sensor)
{
    const std::wstring motor = motorText_get(sensor.key);
    return motor.empty() ? sensor.displayName : sensor.displayName + L"(" + motor + L")";
}

std::wstring SensorStatus_Control::motorText_get(const SSensorParam_Key& key)
{
    SMotorSensorParam motor;
    if (!GC_Helper::SensorConfig().MotorSensorParam_Get(key, motor))
        return std::wstring();
    return motorText_get(motor.MotorId, motor.PositionType);
}

std::wstring SensorStatus_Control::motorText_get(EMotorId motor, ESensorPositionType position)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring text = texts.StringResource(position == ESensorPositionType::Origin ? 302 : 136);
    return texts.StringConnect(std::vector<std::wstring>{EnumHelper::Enum2WString_Eng(motor), text});
}

void SensorStatus_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        PeripheralPage_Kit::pollTimer_start(m_pm, this);
    else if (PeripheralPage_Kit::pollTimer_is(msg, this) && m_checkBox)
        m_checkBox->SetCheck(AutoReportValue_Help::Sensor_IsHigh(m_sensor.key), true);
}
