#pragma once
// The step verify page: prints the step-verify pattern with the step as calibrated, after the same
// nozzle-count check as the basic step page; its two settings are stored as they are edited.
#include <QWidget>

#include "Info_Cali_Step_Verify.h"

class ApplyPrintButtonControl;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class Cali_Step_Verify_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_Step_Verify_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Step_Verify_Control() override;

    // The check only: nothing is stored.
    bool Apply();
    bool Print();

    QDoubleSpinBox* stepValue_Control() const { return m_stepValue_Control; }
    QDoubleSpinBox* step_mm_Control() const { return m_step_mm_Control; }
    QSpinBox* verifyCount_Control() const { return m_verifyCount_Control; }
    ApplyPrintButtonControl* buttons() const { return m_applyPrintButtonControl; }

public slots:
    bool On_DataChanged();
    bool m_applyPrintButtonControl_clicked_Print();
    bool m_applyPrintButtonControl_clicked_Apply();

private:
    bool Initialize_Control();
    void Initialize_Layout();

    Info_Cali_Step_Verify::SDisplayData m_displayData;
    QLabel* m_stepValue_Label = nullptr;
    QDoubleSpinBox* m_stepValue_Control = nullptr;
    QLabel* m_step_mm_Label = nullptr;
    QDoubleSpinBox* m_step_mm_Control = nullptr;
    QLabel* m_verifyCount_Label = nullptr;
    QSpinBox* m_verifyCount_Control = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
