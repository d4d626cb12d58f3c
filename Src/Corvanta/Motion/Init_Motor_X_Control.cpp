#include "Init_Motor_X_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "ComboUI_Custom.h"
#include "EditUI_Custom.h"
#include "ELocationType_X.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "MotionPage_Kit.h"
#include "SMotorParam.h"

Init_Motor_X_Control::Init_Motor_X_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Init_Motor_X_Control::~Init_Motor_X_Control()
{
    Notifier_Remove();
    InitMotorPage_Kit::motorRows_discard(m_rows);
    InitMotorPage_Kit::editRow_discard(m_reboundDis);
}

bool Init_Motor_X_Control::Initialize()
{
    KLOG_SCOPE();
    m_motorParamType = EMotorParamType::X_Limit;
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Notifier_Add();
    return true;
}

bool Init_Motor_X_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const SAxisCommon_X& axis = GC_Helper::AxisParam().AxisCommon_x();
    SInitMotorValues values;
    values.title = texts.StringConnect({L"X", texts.StringResource(276)});
    values.motorExist = axis.motor_exist;
    values.originItems = {{1, Enum_2_String::from_ELocationType_X(ELocationType_X(1))}, {2, Enum_2_String::from_ELocationType_X(ELocationType_X(2))}};
    values.origin = static_cast<int32_t>(GC_Helper::MotorParam().MotorOriginType().X);
    values.originSensor = axis.originSensor_enable;
    values.profile = m_motorParamType;
    if (!InitMotorPage_Kit::motorRows_create(m_pm, m_rows, values))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!InitMotorPage_Kit::editRow_create(m_pm, m_reboundDis, MotionPage_Kit::text_pulse({364, 114})))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    InitMotorPage_Kit::editRow_show(m_reboundDis, axis.reboundDis_pulse);
    return true;
}

bool Init_Motor_X_Control::Initialize_Layout()
{
    InitMotorPage_Kit::page_layout(this, m_rows.title,
                                   {m_rows.motorExist_Label, m_rows.motorExist, m_rows.origin_Label, m_rows.origin,
                                    m_rows.originSensor_Label, m_rows.originSensor, m_rows.accDistance.label, m_rows.accDistance.edit,
                                    m_rows.speed.label, m_rows.speed.edit, m_reboundDis.label, m_reboundDis.edit});
    return true;
}

void Init_Motor_X_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
        InitMotorPage_Kit::motorRows_itemSelect(*this, m_rows, msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_KILLFOCUS && !InitMotorPage_Kit::motorRows_killFocus(*this, m_rows, msg.pSender) &&
             msg.pSender && msg.pSender == m_reboundDis.edit)
        reboundDis_pulse_UI2File();
}

bool Init_Motor_X_Control::motor_exist_UI2File()
{
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_X::motor_exist, InitMotorPage_Kit::yesNo_get(m_rows.motorExist));
}

bool Init_Motor_X_Control::origin_position_UI2File()
{
    return InitMotorPage_Kit::origin_store(&SMotorOriginType::X, m_rows.origin);
}

bool Init_Motor_X_Control::originSensorEnable_UI2File()
{
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_X::originSensor_enable, InitMotorPage_Kit::yesNo_get(m_rows.originSensor));
}

bool Init_Motor_X_Control::accDistance_pulse_UI2File()
{
    return InitMotorPage_Kit::profileRow_store(m_rows.accDistance, m_motorParamType, &SMotorParam::accTime_ms);
}

bool Init_Motor_X_Control::speed_UI2File()
{
    return InitMotorPage_Kit::profileRow_store(m_rows.speed, m_motorParamType, &SMotorParam::maxFreq);
}

bool Init_Motor_X_Control::reboundDis_pulse_UI2File()
{
    return InitMotorPage_Kit::editRow_store(
        m_reboundDis, [](int32_t value) { return InitMotorPage_Kit::axisField_store(&SAxisCommon_X::reboundDis_pulse, value); });
}
