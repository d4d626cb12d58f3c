#include "Drive_Control.h"

#include "ButtonUI_Custom.h"
#include "CCustomBoostLog.h"
#include "DCC_Helper.h"
#include "DUI_Helper.h"
#include "PeripheralPage_Kit.h"
#include "Serialize_DeviceDrive.h"
#include "StringUtils.h"

Drive_Control::Drive_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_hold(&DCC_Helper::DriveOutput_openCertain, &DCC_Helper::DriveOutput_closeCertain)
{
}

Drive_Control::~Drive_Control()
{
    // The button outlives this part of the page: its events must not reach it any more.
    if (m_button)
        m_button->OnEvent -= DuiLib::MakeDelegate(this, &Drive_Control::OnHandleButtonEvent);
    Notifier_Remove();
}

bool Drive_Control::Initialize(const SDeviceDrive_Output& param)
{
    m_hold.Output_Set(param);
    m_button = ButtonUI_Custom::create_instance(m_pm, StringUtils::string_2_wstring(param.Name, CCharSetName::GBK));
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_button);
    PeripheralPage_Kit::single_layout(this, m_button);
    m_button->OnEvent += DuiLib::MakeDelegate(this, &Drive_Control::OnHandleButtonEvent);
    Notifier_Add();
    return true;
}

bool Drive_Control::OnHandleButtonEvent(void* event)
{
    KLOG_SCOPE();
    const auto* ui = static_cast<const DuiLib::TEventUI*>(event);
    if (!ui)
    {
        KLOG(Error) << "failure: no event";
        return false;
    }
    if (ui->pSender != m_button)
        return true;
    if (ui->Type == DuiLib::UIEVENT_BUTTONDOWN)
        drive_Control_pressed();
    else if (ui->Type == DuiLib::UIEVENT_BUTTONUP)
        drive_Control_released();
    return true;
}

bool Drive_Control::drive_Control_pressed()
{
    KLOG_SCOPE();
    return m_hold.Press();
}

bool Drive_Control::drive_Control_released()
{
    KLOG_SCOPE();
    return m_hold.Release();
}

void Drive_Control::Notify(DuiLib::TNotifyUI&) {}

void Drive_Control::DoEvent(DuiLib::TEventUI&) {}
