#pragma once
// One step motor's print-start signal: its trigger type and the sensor it comes from, stored at once in
// the motor's entry of the axis settings. Action 1 of the run-action signal follows each store.
#include <memory>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "SSensorParam_Key.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;
class GridLayoutUI;
struct SStepMotorInfo;

class PrintStartSignal_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier, public ISignal_RunAction
{
public:
    explicit PrintStartSignal_Control(DuiLib::CPaintManagerUI* pm);
    ~PrintStartSignal_Control() override;

    // False ("failure") when the sensor names cannot be read; the row then stays empty.
    bool Initialize(const SStepMotorInfo& record);
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The key of the selected sensor; a default key ("failure") when its name has none.
    SSensorParam_Key sensor_Key_get() const;
    // Selects the sensor with that key; "failure" and the list unchanged when the key has no name.
    void sensor_Key_set(const SSensorParam_Key& key);
    bool Update_UI_Motor_Label();
    // Stores the shown trigger type and sensor into the motor's entry (saved).
    bool On_UIData_Changed();

private:
    bool Initialize_Control();

    DuiLib::CPaintManagerUI* m_pm;
    // The entry as given: it supplies the motor and the option word, which the row never changes.
    std::unique_ptr<SStepMotorInfo> m_record;
    DuiLib::CLabelUI* m_motor_Label = nullptr;
    ComboUI_Custom* m_triggerType = nullptr;
    ComboUI_Custom* m_sensor = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
