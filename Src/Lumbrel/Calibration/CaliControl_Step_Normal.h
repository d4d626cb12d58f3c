#pragma once
// The step page by pass count and feathering (shown when the step calibration's detail switch is on):
// Print computes the step in nozzles for the chosen pass count and feather percentage, stores it as
// the step of this pattern and queues the pattern.
#include <QWidget>

class ApplyPrintButtonControl;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

class CaliControl_Step_Normal : public QWidget
{
    Q_OBJECT

public:
    explicit CaliControl_Step_Normal(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CaliControl_Step_Normal() override;

    bool Print();
    // The step in nozzles for the chosen pass count and feather (read even while the box is off).
    int StepNozzle_Compute() const;

    QComboBox* pass_Control() const { return m_pass_Control; }
    QCheckBox* useNozzleFeatherMode_CheckBox() const { return m_useNozzleFeatherMode_CheckBox; }
    QDoubleSpinBox* featherPercent_Control() const { return m_featherPercent_Control; }
    QSpinBox* pulsePerInch_Control() const { return m_pulsePerInch_Control; }
    QDoubleSpinBox* caliValue_Control() const { return m_caliValue_Control; }
    QPushButton* button_Reset() const { return m_button_Reset; }
    ApplyPrintButtonControl* buttons() const { return m_applyPrintButtonControl; }

public slots:
    void m_pass_Control_currentTextChanged();
    void m_useNozzleFeatherMode_CheckBox_stateChanged();
    void m_featherPercent_Control_valueChanged();
    void m_button_Reset_clicked();
    bool m_applyPrintButtonControl_clicked_Print();
    void m_applyPrintButtonControl_clicked_Apply();

private:
    void Initialize_Control();
    void Initialize_Layout();

    QLabel* m_pass_Label = nullptr;
    QComboBox* m_pass_Control = nullptr;
    QCheckBox* m_useNozzleFeatherMode_CheckBox = nullptr;
    QLabel* m_featherPercent_Label = nullptr;
    QDoubleSpinBox* m_featherPercent_Control = nullptr;
    QLabel* m_pulsePerInch_Label = nullptr;
    QSpinBox* m_pulsePerInch_Control = nullptr;
    QLabel* m_caliValue_Label = nullptr;
    QDoubleSpinBox* m_caliValue_Control = nullptr;
    QPushButton* m_button_Reset = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
