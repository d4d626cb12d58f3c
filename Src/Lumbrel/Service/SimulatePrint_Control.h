#pragma once
// The simulated print page: the dry run's X limit (in the operator's length unit, or taken from the
// carriage's current position) and Y step, each change stored at once, and Start and Stop of the run,
// which follow the printer status. The run's thread object lives as long as the page.
#include <QWidget>

#include <memory>

#include "Info_SimulatePrint.h"

class CSimulatePrint;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

class SimulatePrint_Control : public QWidget
{
    Q_OBJECT

public:
    explicit SimulatePrint_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Stops a run under way and returns only once its thread has exited.
    ~SimulatePrint_Control() override;

public slots:
    bool On_UIData_Changed();
    bool m_button_CurrentPos2MaxPos_clicked();
    bool m_button_Start_clicked();
    bool m_button_Stop_clicked();
    void On_Fallowmere_Changed();

private:
    bool Initialize_Control();
    void Initialize_Layout();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();

    std::shared_ptr<CSimulatePrint> m_thread;
    Info_SimulatePrint::SDisplayData m_displayData;
    QGroupBox* m_groupBox = nullptr;
    QLabel* m_limitPos_X_Label = nullptr;
    QDoubleSpinBox* m_limitPos_X_Control = nullptr;
    QPushButton* m_button_CurrentPos2MaxPos = nullptr;
    QLabel* m_step_Label = nullptr;
    QSpinBox* m_step_Control = nullptr;
    QPushButton* m_button_Start = nullptr;
    QPushButton* m_button_Stop = nullptr;
};
