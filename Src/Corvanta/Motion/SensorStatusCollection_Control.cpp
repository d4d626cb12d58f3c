#include "SensorStatusCollection_Control.h"

#include "CCustomBoostLog.h"
#include "CSerialize_SensorConfig.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EmergencyStop_Sensor_X_Control.h"
#include "GC_Helper.h"
#include "PeripheralPage_Kit.h"
#include "SensorStatus_Control.h"

SensorStatusCollection_Control::SensorStatusCollection_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

SensorStatusCollection_Control::~SensorStatusCollection_Control()
{
    Notifier_Remove();
}

bool SensorStatusCollection_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    PeripheralPage_Kit::collection_layout(this, Columns, m_title, m_items);
    Notifier_Add();
    return true;
}

bool SensorStatusCollection_Control::Initialize_Control()
{
    Info_SensorStatusCollection::DisplayData_get(m_displayData);
    m_title = DUI_Helper::configTitle_create(m_pm, m_displayData.title);
    m_items.clear();
    for (const SSensorParam& sensor : GC_Helper::SensorConfig().SensorParam_list())
    {
        // Not wired: nothing to watch.
        if (sensor.key.bitNumber < 0)
            continue;
        auto* item = new SensorStatus_Control(m_pm);
        item->m_sensor = sensor;
        item->m_checkBox = CheckBoxUI_Custom::create_instance(m_pm, SensorStatus_Control::Text_get(sensor));
        PeripheralPage_Kit::single_layout(item, item->m_checkBox);
        PeripheralPage_Kit::pollTimer_start(m_pm, item);
        item->Notifier_Add();
        m_items.push_back(item);
    }
    auto* emergency = new EmergencyStop_Sensor_X_Control(m_pm);
    emergency->Initialize_Control();
    m_items.push_back(emergency);
    return true;
}

void SensorStatusCollection_Control::Notify(DuiLib::TNotifyUI&) {}
