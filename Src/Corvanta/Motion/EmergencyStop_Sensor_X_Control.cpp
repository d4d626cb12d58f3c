#include "EmergencyStop_Sensor_X_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CheckBoxUI_Custom.h"
#include "DCC_Helper.h"
#include "Fendrake.h"
#include "PeripheralPage_Kit.h"

EmergencyStop_Sensor_X_Control::EmergencyStop_Sensor_X_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

EmergencyStop_Sensor_X_Control::~EmergencyStop_Sensor_X_Control()
{
    Notifier_Remove();
}

bool EmergencyStop_Sensor_X_Control::Initialize_Control()
{
    m_checkBox = CheckBoxUI_Custom::create_instance(m_pm, CC_LocalString().StringConnect({133}) + L"(X)");
    PeripheralPage_Kit::single_layout(this, m_checkBox);
    PeripheralPage_Kit::pollTimer_start(m_pm, this);
    Notifier_Add();
    return true;
}

void EmergencyStop_Sensor_X_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_TIMER)
        Notify_Timer(msg);
}

bool EmergencyStop_Sensor_X_Control::Notify_Timer(DuiLib::TNotifyUI& msg)
{
    KLOG_SCOPE();
    if (!PeripheralPage_Kit::pollTimer_is(msg, this))
        return false;
    if (!timer_timeout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

DWORD EmergencyStop_Sensor_X_Control::Clear_TextColor()
{
    return Fendrake::UIConfig().SUIData_get().common.color_text;
}

bool EmergencyStop_Sensor_X_Control::timer_timeout()
{
    KLOG_SCOPE();
    unsigned value = 0;
    if (!DCC_Helper::EmergencyStop_Get(value))
    {
        KLOG(Error) << "failure: the emergency stop was not read";
        return false;
    }
    const bool triggered = value != 0;
    m_checkBox->SetCheck(triggered, true);
    // A checked box paints in its selected colour: both carry the state.
    const DWORD color = triggered ? Triggered_TextColor : Clear_TextColor();
    m_checkBox->SetTextColor(color);
    m_checkBox->SetSelectedTextColor(color);
    return true;
}
