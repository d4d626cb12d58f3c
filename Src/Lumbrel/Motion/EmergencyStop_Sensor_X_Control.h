#pragma once
// The X (carriage) emergency-stop input as a coloured check box, read from the main board once a
// second: ticked in blue while the register is set, clear in red while it is 0.
#include <QWidget>

class QCheckBox;
class QTimer;

class EmergencyStop_Sensor_X_Control : public QWidget
{
    Q_OBJECT

public:
    explicit EmergencyStop_Sensor_X_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~EmergencyStop_Sensor_X_Control() override;

    QCheckBox* Indicator() const { return m_indicator; }
    QTimer* Timer() const { return m_timer; }

public slots:
    // One reading; false ("failure") when the register read fails, the box then keeps its state.
    bool timer_timeout();

private:
    QCheckBox* m_indicator = nullptr;
    QTimer* m_timer = nullptr;
};
