#include "PeripheralVerify_Control.h"

#include <vector>

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "DriveCollection_Control.h"
#include "SensorStatusCollection_Control.h"
#include "SettingsHost_Kit.h"

PeripheralVerify_Control::PeripheralVerify_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PeripheralVerify_Control::~PeripheralVerify_Control()
{
    Notifier_Remove();
}

bool PeripheralVerify_Control::Initialize()
{
    KLOG_SCOPE();
    if (m_sensors)
        return true;
    Initialize_Control();
    Notifier_Add();
    return true;
}

bool PeripheralVerify_Control::Initialize_Control()
{
    KLOG_SCOPE();
    DUI_Helper::ScrollBar_Enable_Vertical(this, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(this, 16);
    SetChildPadding(8);
    SetInset(RECT{0, 0, 0, 0});
    m_sensors = new SensorStatusCollection_Control(m_pm);
    if (!m_sensors->Initialize())
        SettingsHost_Kit::page_setupFailed("SensorStatusCollection_Control");
    m_drives = new DriveCollection_Control(m_pm);
    if (!m_drives->Initialize_Control())
        SettingsHost_Kit::page_setupFailed("DriveCollection_Control");
    for (DuiLib::CControlUI* page : std::vector<DuiLib::CControlUI*>{m_sensors, m_drives})
        Add(page);
    return true;
}

void PeripheralVerify_Control::Notify(DuiLib::TNotifyUI&) {}
