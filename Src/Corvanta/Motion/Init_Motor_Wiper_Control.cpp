#include "Init_Motor_Wiper_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "ComboUI_Custom.h"
#include "EditUI_Custom.h"
#include "ELocationType_Wiper.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "SMotorParam.h"

Init_Motor_Wiper_Control::Init_Motor_Wiper_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Init_Motor_Wiper_Control::~Init_Motor_Wiper_Control()
{
    Notifier_Remove();
    InitMotorPage_Kit::motorRows_discard(m_rows);
}

bool Init_Motor_Wiper_Control::Initialize()
{
    KLOG_SCOPE();
    m_motorParamType = EMotorParamType::Wiper_Init;
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Notifier_Add();
    return true;
}

bool Init_Motor_Wiper_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const SAxisCommon_Wiper& axis = GC_Helper::AxisParam().AxisCommon_wiper();
    SInitMotorValues values;
    values.title = texts.StringConnect({501, 276});
    values.motorExist = axis.motor_exist;
    values.originItems = {{1, Enum_2_String::from_ELocationType_Wiper(ELocationType_Wiper(1))}, {2, Enum_2_String::from_ELocationType_Wiper(ELocationType_Wiper(2))}};
    values.origin = static_cast<int32_t>(GC_Helper::MotorParam().MotorOriginType().Wiper);
    values.originSensor = axis.originSensor_enable;
    values.profile = m_motorParamType;
    if (!InitMotorPage_Kit::motorRows_create(m_pm, m_rows, values))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Init_Motor_Wiper_Control::Initialize_Layout()
{
    InitMotorPage_Kit::page_layout(this, m_rows.title,
                                   {m_rows.motorExist_Label, m_rows.motorExist, m_rows.origin_Label, m_rows.origin,
                                    m_rows.originSensor_Label, m_rows.originSensor, m_rows.accDistance.label, m_rows.accDistance.edit,
                                    m_rows.speed.label, m_rows.speed.edit});
    return true;
}

void Init_Motor_Wiper_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
        InitMotorPage_Kit::motorRows_itemSelect(*this, m_rows, msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        InitMotorPage_Kit::motorRows_killFocus(*this, m_rows, msg.pSender);
}

bool Init_Motor_Wiper_Control::motor_exist_UI2File()
{
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_Wiper::motor_exist, InitMotorPage_Kit::yesNo_get(m_rows.motorExist));
}

bool Init_Motor_Wiper_Control::origin_position_UI2File()
{
    return InitMotorPage_Kit::origin_store(&SMotorOriginType::Wiper, m_rows.origin);
}

bool Init_Motor_Wiper_Control::originSensorEnable_UI2File()
{
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_Wiper::originSensor_enable, InitMotorPage_Kit::yesNo_get(m_rows.originSensor));
}

bool Init_Motor_Wiper_Control::accDistance_pulse_UI2File()
{
    return InitMotorPage_Kit::profileRow_store(m_rows.accDistance, m_motorParamType, &SMotorParam::accTime_ms);
}

bool Init_Motor_Wiper_Control::speed_UI2File()
{
    return InitMotorPage_Kit::profileRow_store(m_rows.speed, m_motorParamType, &SMotorParam::maxFreq);
}
