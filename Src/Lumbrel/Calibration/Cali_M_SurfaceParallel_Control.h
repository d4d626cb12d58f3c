#pragma once
// The surface-parallelism pattern: print speed, X resolution and loop count, stored at once, and the
// job width they give. Print stores the values first and queues the pattern only when they were kept.
#include <QWidget>

#include "Info_Cali_M_SurfaceParallel.h"

class ApplyPrintButtonControl;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class Cali_M_SurfaceParallel_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_M_SurfaceParallel_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_M_SurfaceParallel_Control() override;

    bool Update_UI_2_ConfigFile();
    bool Update_ConfigFile_2_UI();

    QComboBox* Speed_Box() const { return m_speed_Control; }
    QComboBox* Resolution_Box() const { return m_resolution_Control; }
    QSpinBox* LoopCount_Box() const { return m_loopCount_Control; }
    QDoubleSpinBox* JobWidth_Box() const { return m_jobWidth_Control; }
    ApplyPrintButtonControl* ApplyPrint_Control() const { return m_applyPrintButtonControl; }

signals:
    bool signal_UIData_Changed();

public slots:
    bool On_UIData_Changed();
    bool m_applyPrintButtonControl_clicked_Print();

private:
    bool Initialize_Control();

    Info_Cali_M_SurfaceParallel::SDisplayData m_displayData;
    QLabel* m_speed_Label = nullptr;
    QComboBox* m_speed_Control = nullptr;
    QLabel* m_resolution_Label = nullptr;
    QComboBox* m_resolution_Control = nullptr;
    QLabel* m_loopCount_Label = nullptr;
    QSpinBox* m_loopCount_Control = nullptr;
    QLabel* m_jobWidth_Label = nullptr;
    QDoubleSpinBox* m_jobWidth_Control = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
