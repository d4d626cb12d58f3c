#include "DriveOutput_Hold.h"

#include <ios>

#include "CCustomBoostLog.h"
#include "Serialize_DeviceDrive.h"

DriveOutput_Hold::DriveOutput_Hold(Switch on, Switch off) : m_on(on), m_off(off) {}

void DriveOutput_Hold::Output_Set(const SDeviceDrive_Output& output)
{
    m_name = output.Name;
    m_device = output.Param.DeviceIndex;
    m_output = output.Param.Output;
}

// No scope of its own: the record belongs to the button's press or release.
bool DriveOutput_Hold::Log_Failure(const char* what) const
{
    KLOG(Error) << "failure: output \"" << m_name << "\" (device " << m_device << ", word 0x" << std::hex << m_output
                << ") not switched " << what;
    return false;
}

bool DriveOutput_Hold::Press()
{
    m_held = true;
    // By name, so the device layer changes this output alone.
    return m_on(std::vector<std::string>{m_name}) || Log_Failure("on");
}

bool DriveOutput_Hold::Release()
{
    if (!m_held)
        return true;
    m_held = false;
    return m_off(std::vector<std::string>{m_name}) || Log_Failure("off");
}
