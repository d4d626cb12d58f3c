#include "Init_Motor_Z_Control.h"

#include <cmath>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "ComboUI_Custom.h"
#include "ELocationType_Z.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "Init_Motor_Tray_Control.h"
#include "MotionPage_Kit.h"
#include "SMotorParam.h"

namespace
{
// The distances are whole pulses kept as floats: shown cut toward zero.
int32_t initZ_pulses(float value)
{
    const float whole = std::trunc(value);
    if (!(whole >= -2147483648.0f && whole < 2147483648.0f))
        return 0;
    return static_cast<int32_t>(whole);
}
} // namespace

Init_Motor_Z_Control::Init_Motor_Z_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Init_Motor_Z_Control::~Init_Motor_Z_Control()
{
    Notifier_Remove();
    InitMotorPage_Kit::motorRows_discard(m_rows);
    MotionPage_Kit::discard_unparented(m_measureH_style_Label, m_measureH_style_Control);
    InitMotorPage_Kit::editRow_discard(m_initRiseUp);
    InitMotorPage_Kit::editRow_discard(m_initGoDown);
}

bool Init_Motor_Z_Control::Initialize()
{
    KLOG_SCOPE();
    m_motorParamType = EMotorParamType::Z_Init;
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Notifier_Add();
    return true;
}

bool Init_Motor_Z_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    SInitMotorValues values;
    values.title = texts.StringConnect({L"Z", texts.StringResource(276)});
    values.motorExist = z.zEnable;
    values.originItems = {{1, Enum_2_String::from_ELocationType_Z(ELocationType_Z(1))}, {2, Enum_2_String::from_ELocationType_Z(ELocationType_Z(2))}};
    values.origin = GC_Helper::MotorParam().MotorOriginType().Z;
    values.originSensor = z.originSensor_enable;
    values.profile = m_motorParamType;
    if (!InitMotorPage_Kit::motorRows_create(m_pm, m_rows, values))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_rows.motorExist->SetEnabled(!InitMotorPage_Kit::machineLocked());

    const std::wstring style = texts.StringResource(274);
    m_measureH_style_Label = InitMotorPage_Kit::label_create(m_pm, texts.StringConnect({258, 189, 274}));
    m_measureH_style_Control = ComboUI_Custom::create_instance(m_pm, std::vector<std::wstring>{style + L"_1", style + L"_2"});
    if (!m_measureH_style_Label || !m_measureH_style_Control)
    {
        KLOG(Error) << "failure: the measuring style controls";
        return false;
    }
    // Selected with its notification: the page is not registered yet, so nothing is written. A style
    // without an item selects nothing.
    if (z.measureH_style < m_measureH_style_Control->GetCount())
        m_measureH_style_Control->SelectItem(z.measureH_style, false, true);

    if (!InitMotorPage_Kit::editRow_create(m_pm, m_initRiseUp, MotionPage_Kit::text_pulse({422, 179, 114})) ||
        !InitMotorPage_Kit::editRow_create(m_pm, m_initGoDown, MotionPage_Kit::text_pulse({422, 178, 114})))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    InitMotorPage_Kit::editRow_show(m_initRiseUp, initZ_pulses(z.initRiseUp_pulse));
    InitMotorPage_Kit::editRow_show(m_initGoDown, initZ_pulses(z.initGoDown_pulse));
    return true;
}

bool Init_Motor_Z_Control::Initialize_Layout()
{
    InitMotorPage_Kit::page_layout(this, m_rows.title,
                                   {m_rows.motorExist_Label, m_rows.motorExist, m_rows.origin_Label, m_rows.origin,
                                    m_rows.originSensor_Label, m_rows.originSensor, m_measureH_style_Label, m_measureH_style_Control,
                                    m_rows.accDistance.label, m_rows.accDistance.edit, m_rows.speed.label, m_rows.speed.edit,
                                    m_initRiseUp.label, m_initRiseUp.edit, m_initGoDown.label, m_initGoDown.edit});
    return true;
}

void Init_Motor_Z_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
        Notify_ItemSelect(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_KILLFOCUS && !InitMotorPage_Kit::motorRows_killFocus(*this, m_rows, msg.pSender))
    {
        if (msg.pSender == m_initRiseUp.edit)
            initRiseUp_pulse_UI2File();
        else if (msg.pSender == m_initGoDown.edit)
            initGoDown_pulse_UI2File();
    }
}

bool Init_Motor_Z_Control::Notify_ItemSelect(DuiLib::CControlUI* sender)
{
    if (!sender || InitMotorPage_Kit::motorRows_itemSelect(*this, m_rows, sender))
        return true;
    if (sender == m_measureH_style_Control)
        return measureH_style_UI2File();
    return true;
}

bool Init_Motor_Z_Control::motor_exist_UI2File()
{
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_Z::zEnable, InitMotorPage_Kit::yesNo_get(m_rows.motorExist));
}

bool Init_Motor_Z_Control::origin_position_UI2File()
{
    return InitMotorPage_Kit::origin_store(&SMotorOriginType::Z, m_rows.origin);
}

bool Init_Motor_Z_Control::originSensorEnable_UI2File()
{
    KLOG_SCOPE();
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.originSensor_enable = InitMotorPage_Kit::yesNo_get(m_rows.originSensor);
    if (!z.originSensor_enable)
    {
        // Without an origin sensor Z has no print height to go to.
        z.zAutoHeight = false;
        z.zOriginConfirm_1 = false;
        if (z.printHeight_target)
            z.zMoveBeforeXY = false;
        if (!CM_Helper::post_message(EBrannochId::PrintHeightMode_Z_Changed, nullptr, 0))
        {
            KLOG(Error) << "failure: the print-height mode change was not posted";
            return false;
        }
    }
    return InitMotorPage_Kit::record_write(z);
}

bool Init_Motor_Z_Control::measureH_style_UI2File()
{
    KLOG_SCOPE();
    const int index = m_measureH_style_Control ? m_measureH_style_Control->GetCurSel() : -1;
    // Nothing selected is no style: it is not stored as one.
    if (index < 0 || index > 255)
    {
        KLOG(Error) << "failure: no measuring style selected";
        return false;
    }
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_Z::measureH_style, static_cast<uint8_t>(index));
}

bool Init_Motor_Z_Control::accDistance_pulse_UI2File()
{
    return InitMotorPage_Kit::profileRow_store(m_rows.accDistance, m_motorParamType, &SMotorParam::accTime_ms);
}

bool Init_Motor_Z_Control::speed_UI2File()
{
    return InitMotorPage_Kit::profileRow_store(m_rows.speed, m_motorParamType, &SMotorParam::maxFreq);
}

bool Init_Motor_Z_Control::initRiseUp_pulse_UI2File()
{
    return InitMotorPage_Kit::editRow_store(m_initRiseUp, [](int32_t value) {
        return InitMotorPage_Kit::axisField_store(&SAxisCommon_Z::initRiseUp_pulse, static_cast<float>(value));
    });
}

bool Init_Motor_Z_Control::initGoDown_pulse_UI2File()
{
    return InitMotorPage_Kit::editRow_store(m_initGoDown, [](int32_t value) {
        return InitMotorPage_Kit::axisField_store(&SAxisCommon_Z::initGoDown_pulse, static_cast<float>(value));
    });
}
