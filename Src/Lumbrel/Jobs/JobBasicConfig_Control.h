#pragma once
// The basic settings of one print job: the global Y origin and limit searches, the job's X and Y
// origin (in the operator's length unit), the step motor and the print count; each row except the
// print count only where the machine settings enable it. Every change goes into the job's record and
// saves the job list.
#include <QWidget>

#include "Info_JobBasicConfig.h"

class JobInformation;
class PrintElement_Job;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class JobBasicConfig_Control : public QWidget
{
    Q_OBJECT

public:
    // Builds nothing: the owner calls Initialize with the job next.
    explicit JobBasicConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~JobBasicConfig_Control() override;

    bool Initialize(PrintElement_Job* job);
    // Binds the page to the job and shows its values (storing nothing); false ("failure") for none.
    bool JobElement_set(PrintElement_Job* job);

    QCheckBox* findGlobalOrigin_Y_Control() const { return m_findGlobalOrigin_Y_Control; }
    QCheckBox* findGlobalLimit_Y_Control() const { return m_findGlobalLimit_Y_Control; }
    QDoubleSpinBox* xOrigin_Control() const { return m_xOrigin_Control; }
    QDoubleSpinBox* yOrigin_Control() const { return m_yOrigin_Control; }
    QComboBox* stepMotor_Control() const { return m_stepMotor_Control; }
    QSpinBox* printTimes_Control() const { return m_printTimes_Control; }

public slots:
    bool m_findGlobalOrigin_Y_Control_toggled();
    bool m_findGlobalLimit_Y_Control_toggled();
    bool m_xOrigin_Control_valueChanged();
    bool m_yOrigin_Control_valueChanged();
    bool m_stepMotor_Control_currentTextChanged();
    bool m_printTimes_Control_valueChanged();

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    QDoubleSpinBox* Origin_Create();
    // Red and false when the X origin would start the print before the lowest allowed X position.
    bool xOrigin_Check();
    // The bound job's record, or null ("failure").
    JobInformation* JobInformation_get() const;

    PrintElement_Job* m_job = nullptr;
    QCheckBox* m_findGlobalOrigin_Y_Control = nullptr;
    QCheckBox* m_findGlobalLimit_Y_Control = nullptr;
    QLabel* m_xOrigin_Label = nullptr;
    QDoubleSpinBox* m_xOrigin_Control = nullptr;
    QLabel* m_yOrigin_Label = nullptr;
    QDoubleSpinBox* m_yOrigin_Control = nullptr;
    QLabel* m_stepMotor_Label = nullptr;
    QComboBox* m_stepMotor_Control = nullptr;
    QLabel* m_printTimes_Label = nullptr;
    QSpinBox* m_printTimes_Control = nullptr;
    Info_JobBasicConfig::SDisplayData m_displayData;
};
