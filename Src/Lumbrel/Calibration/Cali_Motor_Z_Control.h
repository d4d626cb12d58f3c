#pragma once
// Z-axis resolution calibration: the Z motor's position counter, refreshed every second, as pulses and
// as a length; the operator types the true position measured for it and the page stores pulses per
// inch (counter / measured inches, rounded) as the Z resolution.
#include <QWidget>

#include <string>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

class Cali_Motor_Z_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_Motor_Z_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Motor_Z_Control() override;

    bool Update_ZMotorPos_2_UI();
    // False with the reason the operator is shown.
    bool Update_Z_Resolution(std::wstring& reason);

    QSpinBox* Pulse_Box() const { return m_motorPos_pulse_Control; }
    QDoubleSpinBox* Length_Box() const { return m_motorPos_cur_Control; }
    QDoubleSpinBox* Measured_Box() const { return m_actualPos_cur_Control; }
    QPushButton* Calibration_Button() const { return m_calibration_button; }
    QTimer* Timer() const { return m_timer; }

public slots:
    void timer_timeout();
    bool m_calibration_button_clicked();

private:
    void Initialize_Control();
    void Initialize_Layout();

    QLabel* m_motorPos_pulse_Label = nullptr;
    QSpinBox* m_motorPos_pulse_Control = nullptr;
    QLabel* m_motorPos_cur_Label = nullptr;
    QDoubleSpinBox* m_motorPos_cur_Control = nullptr;
    QLabel* m_actualPos_cur_Label = nullptr;
    QDoubleSpinBox* m_actualPos_cur_Control = nullptr;
    QPushButton* m_calibration_button = nullptr;
    QTimer* m_timer = nullptr;
};
