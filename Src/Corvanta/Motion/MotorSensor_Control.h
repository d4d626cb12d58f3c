#pragma once
// One motor sensor of the network sensor settings page: the motor and its origin or limit position,
// the sensor's trigger type (shown, not chosen here) and the configured input that serves as the
// sensor, stored at once in the motor-sensor list of the sensor settings. Action 1 of the run-action
// signal follows each store.
#include <memory>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;
class GridLayoutUI;
struct SMotorSensorParam;

class MotorSensor_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier, public ISignal_RunAction
{
public:
    explicit MotorSensor_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorSensor_Control() override;

    // Its creator then gives the row its entry with Param_Set.
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    // The motor's name with its position's text; false ("failure") before the label exists or when
    // the grid does not hold it. The row grows or shrinks to the new text.
    bool Update_UI_Motor_Label();
    // Keeps the entry and shows it; false ("failure", no sensor selected) when no configured sensor
    // has its key.
    bool Param_Set(const SMotorSensorParam& param);
    // The kept entry with the trigger type shown (0 without a selection) and the chosen sensor's key;
    // the kept key ("failure") when the choice is no configured sensor.
    SMotorSensorParam Param_Get();
    // Stores Param_Get into the settings (saved) and fires action 1; false ("failure", no signal) when
    // the settings hold no entry of the motor and position or refuse the store.
    bool On_UIData_Changed();
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    // As given to Param_Set: a store does not change it.
    std::unique_ptr<SMotorSensorParam> m_param;
    DuiLib::CLabelUI* m_motor_Label = nullptr;
    ComboUI_Custom* m_triggerType = nullptr;
    ComboUI_Custom* m_sensor = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
