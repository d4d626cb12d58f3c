#pragma once
// The basic step page: the operator prints the basic step pattern, reads off by how many nozzles the
// medium advanced too far or too short per step and applies that error, which recomputes the motor's
// step in pulses. The pattern's settings are stored as they are edited.
#include <QWidget>

#include "Info_Cali_Step_Basic.h"

class ApplyPrintButtonControl;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class Cali_Step_Basic_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_Step_Basic_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Step_Basic_Control() override;

    bool Apply();
    bool Print();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();

    EMotorId motor() const { return m_motorId; }
    QSpinBox* imageCount_Control() const { return m_imageCount_Control; }
    QSpinBox* fontSize_Control() const { return m_fontSize_Control; }
    QSpinBox* stepValue_Control() const { return m_stepValue_Control; }
    QSpinBox* pulsePerInch_Control() const { return m_pulsePerInch_Control; }
    QDoubleSpinBox* correction_Control() const { return m_correction_Control; }
    ApplyPrintButtonControl* buttons() const { return m_applyPrintButtonControl; }

public slots:
    bool On_UIData_Changed();
    bool m_applyPrintButtonControl_clicked_Apply();
    bool m_applyPrintButtonControl_clicked_Print();

private:
    bool Initialize_Control();
    void Initialize_Layout();
    QSpinBox* Value_Create(int minimum, int maximum);

    EMotorId m_motorId;
    Info_Cali_Step_Basic::SDisplayData m_displayData;
    QLabel* m_imageCount_Label = nullptr;
    QSpinBox* m_imageCount_Control = nullptr;
    QLabel* m_fontSize_Label = nullptr;
    QSpinBox* m_fontSize_Control = nullptr;
    QLabel* m_stepValue_Label = nullptr;
    QSpinBox* m_stepValue_Control = nullptr;
    QLabel* m_pulsePerInch_Label = nullptr;
    QSpinBox* m_pulsePerInch_Control = nullptr;
    QLabel* m_correction_Label = nullptr;
    QDoubleSpinBox* m_correction_Control = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
