#include "DriveCollection_Control.h"

#include "DUI_Helper.h"
#include "Drive_Control.h"
#include "GC_Helper.h"
#include "PeripheralPage_Kit.h"
#include "Serialize_DeviceDrive.h"

DriveCollection_Control::DriveCollection_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

DriveCollection_Control::~DriveCollection_Control()
{
    Notifier_Remove();
}

bool DriveCollection_Control::Initialize_Control()
{
    m_title = nullptr;
    Info_DriveCollection::DisplayData_get(m_displayData);
    m_title = DUI_Helper::configTitle_create(m_pm, m_displayData.title);
    const Serialize_DeviceDrive& drives = GC_Helper::DeviceDrive();
    m_drives.clear();
    for (const SDeviceDrive_Output& output : drives.Output_list())
    {
        auto* drive = new Drive_Control(m_pm);
        drive->Initialize(output);
        m_drives.push_back(drive);
    }
    PeripheralPage_Kit::collection_layout(this, drives.DD_CommonData().driveColumnCount, m_title,
                                          std::vector<DuiLib::CControlUI*>(m_drives.begin(), m_drives.end()));
    Notifier_Add();
    return true;
}

void DriveCollection_Control::Notify(DuiLib::TNotifyUI&) {}
