#include "Init_Motor_Tray_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "ELocationType_Z.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "MotionPage_Kit.h"
#include "SMotorParam.h"

Init_Motor_Tray_Control::Init_Motor_Tray_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Init_Motor_Tray_Control::~Init_Motor_Tray_Control()
{
    Notifier_Remove();
    InitMotorPage_Kit::motorRows_discard(m_rows);
    InitMotorPage_Kit::editRow_discard(m_initRiseUp);
    InitMotorPage_Kit::editRow_discard(m_spitClose_trayPos);
    InitMotorPage_Kit::editRow_discard(m_originMoveUp);
    MotionPage_Kit::discard_unparented(m_originMoveUp_enable_CheckBox);
}

int Init_Motor_Tray_Control::comboBox_2_tag(ComboUI_Custom* combo)
{
    return ComboUI_Custom::comboBox_2_value(combo, 2);
}

bool Init_Motor_Tray_Control::Initialize()
{
    KLOG_SCOPE();
    m_motorParamType = EMotorParamType::Tray_Init;
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Notifier_Add();
    return true;
}

bool Init_Motor_Tray_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const SAxisCommon_Tray& tray = GC_Helper::AxisParam().AxisCommon_tray();
    SInitMotorValues values;
    values.title = texts.StringConnect({217, 276});
    values.motorExist = tray.motor_exist;
    values.originItems = {{1, Enum_2_String::from_ELocationType_Z(ELocationType_Z(1))}, {2, Enum_2_String::from_ELocationType_Z(ELocationType_Z(2))}};
    values.origin = GC_Helper::MotorParam().MotorOriginType().Tray;
    values.originSensor = tray.originSensor_enable;
    values.profile = m_motorParamType;
    if (!InitMotorPage_Kit::motorRows_create(m_pm, m_rows, values))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const int32_t spitClose = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitClose().pwcParam_Tray_Pos().targetPos_pulse();
    if (!InitMotorPage_Kit::editRow_create(m_pm, m_initRiseUp, MotionPage_Kit::text_pulse({422, 179, 114})) ||
        !InitMotorPage_Kit::editRow_create(m_pm, m_spitClose_trayPos, MotionPage_Kit::text_pulse({186, 355, 189})) ||
        !InitMotorPage_Kit::editRow_create(m_pm, m_originMoveUp, MotionPage_Kit::text_pulse({1, 179, 114})))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    InitMotorPage_Kit::editRow_show(m_initRiseUp, tray.initRiseUp_pulse);
    InitMotorPage_Kit::editRow_show(m_spitClose_trayPos, spitClose);
    InitMotorPage_Kit::editRow_show(m_originMoveUp, tray.liftDistance_pulse);
    m_originMoveUp_enable_CheckBox = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({240, 57}));
    if (!m_originMoveUp_enable_CheckBox)
    {
        KLOG(Error) << "failure: the move-up check box";
        return false;
    }
    DUI_Helper::bool_2_checkBox(tray.liftCheck, m_originMoveUp_enable_CheckBox);
    return true;
}

bool Init_Motor_Tray_Control::Initialize_Layout()
{
    // The check box stands alone in the first column of the last row.
    InitMotorPage_Kit::page_layout(this, m_rows.title,
                                   {m_rows.motorExist_Label, m_rows.motorExist, m_rows.origin_Label, m_rows.origin,
                                    m_rows.originSensor_Label, m_rows.originSensor, m_rows.accDistance.label, m_rows.accDistance.edit,
                                    m_rows.speed.label, m_rows.speed.edit, m_initRiseUp.label, m_initRiseUp.edit,
                                    m_spitClose_trayPos.label, m_spitClose_trayPos.edit, m_originMoveUp.label, m_originMoveUp.edit,
                                    m_originMoveUp_enable_CheckBox});
    return true;
}

void Init_Motor_Tray_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        Notify_KillFocus(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
        InitMotorPage_Kit::motorRows_itemSelect(*this, m_rows, msg.pSender);
}

bool Init_Motor_Tray_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    if (!sender || InitMotorPage_Kit::motorRows_killFocus(*this, m_rows, sender))
        return true;
    if (sender == m_initRiseUp.edit)
        initRiseUp_pulse_UI2File();
    else if (sender == m_spitClose_trayPos.edit)
        spitClose_trayPos_UI2File();
    else if (sender == m_originMoveUp.edit)
        return originMoveUp_pulse_UI2File();
    return true;
}

bool Init_Motor_Tray_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    if (sender && sender == m_originMoveUp_enable_CheckBox)
        return originMoveUp_enable_UI2File();
    return true;
}

bool Init_Motor_Tray_Control::motor_exist_UI2File()
{
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_Tray::motor_exist, InitMotorPage_Kit::yesNo_get(m_rows.motorExist));
}

bool Init_Motor_Tray_Control::origin_position_UI2File()
{
    return InitMotorPage_Kit::origin_store(&SMotorOriginType::Tray, m_rows.origin);
}

bool Init_Motor_Tray_Control::originSensorEnable_UI2File()
{
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_Tray::originSensor_enable, InitMotorPage_Kit::yesNo_get(m_rows.originSensor));
}

bool Init_Motor_Tray_Control::accDistance_pulse_UI2File()
{
    return InitMotorPage_Kit::profileRow_store(m_rows.accDistance, m_motorParamType, &SMotorParam::accTime_ms);
}

bool Init_Motor_Tray_Control::speed_UI2File()
{
    return InitMotorPage_Kit::profileRow_store(m_rows.speed, m_motorParamType, &SMotorParam::maxFreq);
}

bool Init_Motor_Tray_Control::initRiseUp_pulse_UI2File()
{
    return InitMotorPage_Kit::editRow_store(
        m_initRiseUp, [](int32_t value) { return InitMotorPage_Kit::axisField_store(&SAxisCommon_Tray::initRiseUp_pulse, value); });
}

bool Init_Motor_Tray_Control::spitClose_trayPos_UI2File()
{
    if (!m_spitClose_trayPos.value.changed())
        return true;
    const int32_t value = m_spitClose_trayPos.value.int32_get(0);
    CSerialize_BasicConfig& basic = GC_Helper::BasicConfig();
    CPWCParam_Ready ready = basic.pwcParam_Ready();
    ready.m_spitClose.m_tray.m_targetPos_pulse = value;
    if (basic.pwcParam_Ready_Set(ready, true))
        m_spitClose_trayPos.value.accept_int32(value);
    return true;
}

bool Init_Motor_Tray_Control::originMoveUp_pulse_UI2File()
{
    return InitMotorPage_Kit::editRow_store(
        m_originMoveUp, [](int32_t value) { return InitMotorPage_Kit::axisField_store(&SAxisCommon_Tray::liftDistance_pulse, value); });
}

bool Init_Motor_Tray_Control::originMoveUp_enable_UI2File()
{
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_Tray::liftCheck, DUI_Helper::checkBox_2_bool(m_originMoveUp_enable_CheckBox));
}
