#pragma once
// One step motor's print-start signal in one row: the motor's name, the signal level and which
// configured sensor gives it. A change is stored at once in the axis settings, then the run-action
// signal goes out.
#include <QWidget>

#include "CSerialize_AxisPrint.h"
#include "ISignal_RunAction_T.h"
#include "SSensorParam_Key.h"

class QComboBox;
class QLabel;

class PrintStartSignal_Control : public QWidget, public ISignal_RunAction
{
public:
    explicit PrintStartSignal_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PrintStartSignal_Control() override;

    // Builds the row and shows the record (stores nothing); true.
    bool Initialize(const SStepMotorInfo& record);
    bool On_UIData_Changed();
    SSensorParam_Key sensor_Key_get() const;
    void sensor_Key_set(const SSensorParam_Key& key);

    QLabel* MotorLabel() const { return m_motorLabel; }
    QComboBox* TriggerType() const { return m_triggerType; }
    QComboBox* Sensor() const { return m_sensor; }

private:
    bool Initialize_Control();
    bool Update_UI_Motor_Label();

    SStepMotorInfo m_record;
    QLabel* m_motorLabel = nullptr;
    QComboBox* m_triggerType = nullptr;
    QComboBox* m_sensor = nullptr;
};
