#include "PwcDeviceDrive_Close_Control.h"

#include "CCustomBoostLog.h"
#include "PWCParam_Steps.h"

PwcDeviceDrive_Close_Control::PwcDeviceDrive_Close_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PwcDeviceDrive_Close_Control::~PwcDeviceDrive_Close_Control()
{
    Notifier_Remove();
}

bool PwcDeviceDrive_Close_Control::Initialize()
{
    KLOG_SCOPE();
    if (!PwcDeviceDrive_Common::Outputs_Create(this, m_pm, m_groupBox, m_outputs))
    {
        KLOG(Error) << "failure: the device-drive editor";
        return false;
    }
    Notifier_Add();
    return true;
}

bool PwcDeviceDrive_Close_Control::Param_Get(PWCParam_Base* param)
{
    KLOG_SCOPE();
    std::vector<std::string>* names = nullptr;
    if (auto* close = dynamic_cast<PWCParam_DeviceDrive_Close*>(param))
        names = &close->m_displayNames;
    else if (auto* open = dynamic_cast<PWCParam_DeviceDrive_Open*>(param))
        names = &open->m_displayNames;
    if (!names)
    {
        KLOG(Error) << "failure: not a device-drive step";
        return false;
    }
    *names = PwcDeviceDrive_Common::Checked_Get(m_outputs);
    return true;
}

bool PwcDeviceDrive_Close_Control::Param_Set(const PWCParam_Base* param)
{
    KLOG_SCOPE();
    const std::vector<std::string>* names = nullptr;
    if (const auto* close = dynamic_cast<const PWCParam_DeviceDrive_Close*>(param))
        names = &close->m_displayNames;
    else if (const auto* open = dynamic_cast<const PWCParam_DeviceDrive_Open*>(param))
        names = &open->m_displayNames;
    if (!names)
    {
        KLOG(Error) << "failure: not a device-drive step";
        return false;
    }
    PwcDeviceDrive_Common::Checked_Set(m_outputs, *names);
    return true;
}
