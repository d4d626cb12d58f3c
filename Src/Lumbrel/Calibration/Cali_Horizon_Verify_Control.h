/*
 * Declares a page that keeps no pattern values of its own: they live in the controls and in the
 * configuration, and the slots carry them from one to the other. A changed input goes through
 * On_UIData_Changed, which stores the inputs together and then reloads the page.
 */
#pragma once
// The horizontal verify pattern: its scan mode, counts and lengths (stored at once, lengths in the
// operator's unit), the step label and the job width they give, and its Print button.
#include <QWidget>

#include "Info_Cali_Horizon_Verify.h"

class ApplyPrintButtonControl;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class Cali_Horizon_Verify_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_Horizon_Verify_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Horizon_Verify_Control() override;

    bool Print();

    // These hand out the page's own widgets, null if the display data could not be read. Changing
    // an input's value through one of them stores it, just as an edit by the operator does.
    QComboBox* ScanMode_Box() const { return m_scanMode_Control; }
    QSpinBox* CountA_Box() const { return m_countA_Control; }
    QLabel* Step_Label() const { return m_step_Label; }
    QSpinBox* Step_Box() const { return m_step_Control; }
    QSpinBox* CountB_Box() const { return m_countB_Control; }
    QDoubleSpinBox* LengthA_Box() const { return m_lengthA_Control; }
    QDoubleSpinBox* LengthB_Box() const { return m_lengthB_Control; }
    QDoubleSpinBox* JobWidth_Box() const { return m_jobWidth_Control; }
    ApplyPrintButtonControl* ApplyPrint_Control() const { return m_applyPrintButtonControl; }

public slots:
    void m_applyPrintButtonControl_clicked_Print();
    void m_applyPrintButtonControl_clicked_Apply();
    bool On_UIData_Changed();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();

private:
    bool Initialize_Control();
    void Initialize_Layout();

    Info_Cali_Horizon_Verify::SDisplayData m_displayData;
    QLabel* m_scanMode_Label = nullptr;
    // Also tells Update_ConfigFile_2_UI and Initialize_Layout whether the controls were made: null
    // means that there are none to use.
    QComboBox* m_scanMode_Control = nullptr;
    QLabel* m_countA_Label = nullptr;
    QSpinBox* m_countA_Control = nullptr;
    QLabel* m_step_Label = nullptr;
    QSpinBox* m_step_Control = nullptr;
    QLabel* m_countB_Label = nullptr;
    QSpinBox* m_countB_Control = nullptr;
    QLabel* m_lengthA_Label = nullptr;
    QDoubleSpinBox* m_lengthA_Control = nullptr;
    QLabel* m_lengthB_Label = nullptr;
    QDoubleSpinBox* m_lengthB_Control = nullptr;
    QLabel* m_jobWidth_Label = nullptr;
    QDoubleSpinBox* m_jobWidth_Control = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
