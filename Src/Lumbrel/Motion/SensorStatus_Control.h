#pragma once
// The live level of one configured sensor input as a check box, refreshed once a second from the
// boards' latest status reports: ticked in blue while high, clear in red while low.
#include <QWidget>

#include "CSerialize_SensorConfig.h"

class QCheckBox;
class QTimer;

class SensorStatus_Control : public QWidget
{
    Q_OBJECT

public:
    explicit SensorStatus_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~SensorStatus_Control() override;

    // Takes the sensor, makes its box and starts polling; true.
    bool Param_Set(const SSensorParam& param);

    QCheckBox* Indicator() const { return m_indicator; }
    QTimer* Timer() const { return m_timer; }

public slots:
    bool timer_timeout();

private:
    SSensorParam m_param;
    QCheckBox* m_indicator = nullptr;
    QTimer* m_timer = nullptr;
};
