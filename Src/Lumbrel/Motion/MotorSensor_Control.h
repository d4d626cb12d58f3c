#pragma once
// One motor sensor of the sensor settings (a motor's origin or limit sensor) in one row: the motor and
// the position, the trigger type (shown only) and which configured input serves as that sensor. A
// change is stored at once, then the run-action signal goes out.
#include <QWidget>

#include "CSerialize_SensorConfig.h"
#include "ISignal_RunAction_T.h"

class QComboBox;
class QLabel;

class MotorSensor_Control : public QWidget, public ISignal_RunAction
{
public:
    explicit MotorSensor_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MotorSensor_Control() override;

    // Takes the record into the page (stores nothing); false ("failure") when no configured input has
    // its key, the input combo then keeps its selection.
    bool Param_Set(const SMotorSensorParam& param);
    // The record as the widgets say it.
    SMotorSensorParam Param_Get() const;
    bool On_UIData_Changed();
    bool Update_UI_Motor_Label();

    QLabel* MotorLabel() const { return m_motorLabel; }
    QComboBox* TriggerType() const { return m_triggerType; }
    QComboBox* Sensor() const { return m_sensor; }

private:
    SMotorSensorParam m_param;
    QLabel* m_motorLabel = nullptr;
    QComboBox* m_triggerType = nullptr;
    QComboBox* m_sensor = nullptr;
};
