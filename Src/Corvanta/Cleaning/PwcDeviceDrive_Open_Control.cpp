#include "PwcDeviceDrive_Open_Control.h"

#include "CCustomBoostLog.h"
#include "PWCParam_Steps.h"

PwcDeviceDrive_Open_Control::PwcDeviceDrive_Open_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PwcDeviceDrive_Open_Control::~PwcDeviceDrive_Open_Control()
{
    Notifier_Remove();
}

bool PwcDeviceDrive_Open_Control::Initialize()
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

bool PwcDeviceDrive_Open_Control::Param_Get(PWCParam_Base* param)
{
    KLOG_SCOPE();
    auto* step = dynamic_cast<PWCParam_DeviceDrive_Open*>(param);
    std::vector<std::string>* names = step ? &step->m_displayNames : nullptr;
    if (!names)
    {
        KLOG(Error) << "failure: not an open step";
        return false;
    }
    *names = PwcDeviceDrive_Common::Checked_Get(m_outputs);
    return true;
}

bool PwcDeviceDrive_Open_Control::Param_Set(const PWCParam_Base* param)
{
    KLOG_SCOPE();
    const auto* step = dynamic_cast<const PWCParam_DeviceDrive_Open*>(param);
    const std::vector<std::string>* names = step ? &step->m_displayNames : nullptr;
    if (!names)
    {
        KLOG(Error) << "failure: not an open step";
        return false;
    }
    PwcDeviceDrive_Common::Checked_Set(m_outputs, *names);
    return true;
}
