#pragma once
// The first step page: the step-preparation pattern moves the current step motor by a pulse count;
// the operator measures the distance on the print and applies it, which sets up the motor's pulses
// per inch and then its step for the pattern colour group's base step head, the step the basic and
// verify pages check. The pattern's settings are stored as they are edited; the measured length only
// by Apply.
#include <QWidget>

#include "Info_Cali_Step_Prepare.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

class Cali_Step_Prepare_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_Step_Prepare_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Step_Prepare_Control() override;

    bool Apply();

    QSpinBox* pulse_Control() const { return m_pulse_Control; }
    QDoubleSpinBox* lineWidth_Control() const { return m_lineWidth_Control; }
    QDoubleSpinBox* secondLength_Control() const { return m_secondLength_Control; }
    QSpinBox* fontSize_Control() const { return m_fontSize_Control; }
    QDoubleSpinBox* measured_Control() const { return m_measured_Control; }
    QPushButton* button_Print() const { return m_button_Print; }
    QPushButton* button_Apply() const { return m_button_Apply; }

public slots:
    bool On_DataChanged();
    bool m_button_Print_clicked();
    void m_button_Apply_clicked();

private:
    bool Initialize_Control();
    void Initialize_Layout();
    QDoubleSpinBox* Length_Create(int decimals);

    Info_Cali_Step_Prepare::SDisplayData m_displayData;
    QLabel* m_pulse_Label = nullptr;
    QSpinBox* m_pulse_Control = nullptr;
    QLabel* m_lineWidth_Label = nullptr;
    QDoubleSpinBox* m_lineWidth_Control = nullptr;
    QLabel* m_secondLength_Label = nullptr;
    QDoubleSpinBox* m_secondLength_Control = nullptr;
    QLabel* m_fontSize_Label = nullptr;
    QSpinBox* m_fontSize_Control = nullptr;
    QPushButton* m_button_Print = nullptr;
    QLabel* m_measured_Label = nullptr;
    QDoubleSpinBox* m_measured_Control = nullptr;
    QPushButton* m_button_Apply = nullptr;
};
