#include "SensorStatusCollection_Control.h"

#include <QGridLayout>
#include <QGroupBox>

#include "CCustomBoostLog.h"
#include "EmergencyStop_Sensor_X_Control.h"
#include "GC_Helper.h"
#include "Info_SensorStatusCollection.h"
#include "SensorStatus_Control.h"
#include "StaticHelper_QT.h"

SensorStatusCollection_Control::SensorStatusCollection_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

SensorStatusCollection_Control::~SensorStatusCollection_Control() = default;

bool SensorStatusCollection_Control::Initialize_Control()
{
    KLOG_SCOPE();
    Info_SensorStatusCollection::SDisplayData texts;
    if (!Info_SensorStatusCollection::DisplayData_get(texts))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_title = texts.title;
    for (const SSensorParam& sensor : GC_Helper::SensorConfig().SensorParam_list())
    {
        if (sensor.key.bitNumber < 0)
            continue;
        auto* indicator = new SensorStatus_Control(this);
        indicator->Param_Set(sensor);
        m_indicators.push_back(indicator);
    }
    return true;
}

bool SensorStatusCollection_Control::Initialize_Layout()
{
    QGroupBox* group = StaticHelper_QT::groupBox_create(m_title, this);
    auto* grid = new QGridLayout(group);
    grid->setSpacing(4);
    int row = 0;
    int column = 0;
    for (SensorStatus_Control* indicator : m_indicators)
        StaticHelper_QT::GridLayout_AddWidget(grid, indicator, row, column, 6);
    StaticHelper_QT::GridLayout_AddWidget(grid, new EmergencyStop_Sensor_X_Control(this), row, column, 6);
    auto* page = new QGridLayout(this);
    page->addWidget(group, 0, 0);
    return true;
}
