#include "Init_Motor_Y_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "ComboUI_Custom.h"
#include "ELocationMode_Y.h"
#include "ELocationType_Y.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "MotionPage_Kit.h"
#include "SMotorParam.h"

Init_Motor_Y_Control::Init_Motor_Y_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Init_Motor_Y_Control::~Init_Motor_Y_Control()
{
    Notifier_Remove();
    InitMotorPage_Kit::motorRows_discard(m_rows);
    MotionPage_Kit::discard_unparented(m_originLocationMode_Label, m_originLocationMode_Control);
    InitMotorPage_Kit::editRow_discard(m_reboundDis);
}

bool Init_Motor_Y_Control::Initialize()
{
    KLOG_SCOPE();
    m_motorParamType = EMotorParamType::Y_Init;
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Notifier_Add();
    return true;
}

bool Init_Motor_Y_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    SInitMotorValues values;
    values.title = texts.StringConnect({L"Y", texts.StringResource(276)});
    values.motorExist = y.motor_exist;
    // The Y origin lists its far end first.
    values.originItems = {{2, Enum_2_String::from_ELocationType_Y(ELocationType_Y(2))}, {1, Enum_2_String::from_ELocationType_Y(ELocationType_Y(1))}};
    values.origin = GC_Helper::MotorParam().MotorOriginType().Y;
    values.originSensor = y.originSensor_enable;
    values.profile = m_motorParamType;
    if (!InitMotorPage_Kit::motorRows_create(m_pm, m_rows, values))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_rows.originSensor->SetEnabled(!InitMotorPage_Kit::machineLocked());
    m_originLocationMode_Label = InitMotorPage_Kit::label_create(m_pm, texts.StringConnect({162, 302, 274}));
    m_originLocationMode_Control = InitMotorPage_Kit::combo_create(
        m_pm,
        {{0, Enum_2_String::from_ELocationMode_Y(ELocationMode_Y::Mode_0)}, {1, Enum_2_String::from_ELocationMode_Y(ELocationMode_Y::Mode_1)}},
        y.originLocationMode);
    if (!m_originLocationMode_Label || !m_originLocationMode_Control ||
        !InitMotorPage_Kit::editRow_create(m_pm, m_reboundDis, MotionPage_Kit::text_pulse({364, 114})))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    InitMotorPage_Kit::editRow_show(m_reboundDis, y.reboundDis_pulse);
    return true;
}

bool Init_Motor_Y_Control::Initialize_Layout()
{
    InitMotorPage_Kit::page_layout(this, m_rows.title,
                                   {m_rows.motorExist_Label, m_rows.motorExist, m_rows.origin_Label, m_rows.origin,
                                    m_rows.originSensor_Label, m_rows.originSensor, m_originLocationMode_Label,
                                    m_originLocationMode_Control, m_rows.accDistance.label, m_rows.accDistance.edit,
                                    m_rows.speed.label, m_rows.speed.edit, m_reboundDis.label, m_reboundDis.edit});
    return true;
}

void Init_Motor_Y_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        if (!InitMotorPage_Kit::motorRows_itemSelect(*this, m_rows, msg.pSender) && msg.pSender == m_originLocationMode_Control)
            originLocationMode_UI2File();
    }
    else if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        if (!InitMotorPage_Kit::motorRows_killFocus(*this, m_rows, msg.pSender) && msg.pSender == m_reboundDis.edit)
            reboundDis_pulse_UI2File();
    }
}

bool Init_Motor_Y_Control::motor_exist_UI2File()
{
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_Y::motor_exist, InitMotorPage_Kit::yesNo_get(m_rows.motorExist));
}

bool Init_Motor_Y_Control::origin_position_UI2File()
{
    return InitMotorPage_Kit::origin_store(&SMotorOriginType::Y, m_rows.origin);
}

bool Init_Motor_Y_Control::originSensorEnable_UI2File()
{
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_Y::originSensor_enable, InitMotorPage_Kit::yesNo_get(m_rows.originSensor));
}

bool Init_Motor_Y_Control::originLocationMode_UI2File()
{
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_Y::originLocationMode,
                                              ComboUI_Custom::comboBox_2_value(m_originLocationMode_Control, 0));
}

bool Init_Motor_Y_Control::accDistance_pulse_UI2File()
{
    return InitMotorPage_Kit::profileRow_store(m_rows.accDistance, m_motorParamType, &SMotorParam::accTime_ms);
}

bool Init_Motor_Y_Control::speed_UI2File()
{
    return InitMotorPage_Kit::profileRow_store(m_rows.speed, m_motorParamType, &SMotorParam::maxFreq);
}

bool Init_Motor_Y_Control::reboundDis_pulse_UI2File()
{
    return InitMotorPage_Kit::editRow_store(
        m_reboundDis, [](int32_t value) { return InitMotorPage_Kit::axisField_store(&SAxisCommon_Y::reboundDis_pulse, value); });
}
