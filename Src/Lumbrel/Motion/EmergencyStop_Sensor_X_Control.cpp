/*
 * A QTimer drives the whole widget: the constructor builds the box and starts the timer, and each
 * timeout runs one register read that sets tick and colour together. The first reading comes a
 * full second after construction, so until then the box shows its initial unticked look and says
 * nothing about the input.
 */
#include "EmergencyStop_Sensor_X_Control.h"

#include <QCheckBox>
#include <QColor>
#include <QGridLayout>
#include <QTimer>

#include "CCustomBoostLog.h"
#include "DLL_Helper.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"

EmergencyStop_Sensor_X_Control::EmergencyStop_Sensor_X_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_indicator = StaticHelper_QT::CheckBox_Create((LumbrelText::Join({126}) + QStringLiteral("(X)")).toStdWString(), this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_indicator, 0, 0);
    // The timer is a child of this widget and goes with it, so no timeout arrives after the box is
    // gone.
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &EmergencyStop_Sensor_X_Control::timer_timeout);
    m_timer->start(1000);
}

EmergencyStop_Sensor_X_Control::~EmergencyStop_Sensor_X_Control() = default;

bool EmergencyStop_Sensor_X_Control::timer_timeout()
{
    KLOG_SCOPE();
    unsigned value = 0;
    if (!DLL_Helper::EmergencyStop_Get(value))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const bool set = value != 0;
    m_indicator->setChecked(set);
    StaticHelper_QT::set_foreground_QWidget(m_indicator, set ? QColor(Qt::blue) : QColor(Qt::red));
    return true;
}
