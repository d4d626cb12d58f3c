#pragma once
// The sensor settings page of machines whose boards are reached over the network: one row per motor
// sensor, the media-present and ink-present sensors (trigger type and input of each) and one
// print-start row per step motor. The two sensors are stored, with the sensor settings file, on each
// choice; the motor-sensor and print-start rows store their own choices. Nothing goes to a board.
#include <vector>

#include "GeneralSensorPage_Kit.h"
#include "ICustomNotifier.h"
#include "Info_GeneralSensorConfig.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;
class GroupBoxUI_Custom;
class MotorSensor_Control;
class PrintStartSignal_Control;

class GeneralSensorConfig_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit GeneralSensorConfig_Control(DuiLib::CPaintManagerUI* pm);
    ~GeneralSensorConfig_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Layout_motorSensor();
    bool Initialize_Layout_sensor();
    bool Initialize_Layout_printStartSignal();

    // The key of the sensor the row's combo names; the key stored for the row ("failure" logged) when
    // the combo names no configured sensor, so that a row nobody chose keeps its input.
    SSensorParam_Key mediaSensor_Key_get();
    // Selects the sensor with that key; "failure" and the combo unchanged when no sensor has it.
    void mediaSensor_Key_set(const SSensorParam_Key& key);
    SSensorParam_Key inkSensor_Key_get();
    void inkSensor_Key_set(const SSensorParam_Key& key);

    // The stored record with the two rows as shown, stored with the file; false ("failure") when refused.
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    // A titled group of child pages in a two-column grid.
    GroupBoxUI_Custom* group_create(const std::wstring& title, const std::vector<DuiLib::CControlUI*>& pages);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    std::vector<MotorSensor_Control*> m_motorSensors;
    GroupBoxUI_Custom* m_motorSensor_GroupBox = nullptr;
    SGeneralSensorRow m_media;
    SGeneralSensorRow m_ink;
    GridLayoutUI* m_sensor_Grid = nullptr;
    GroupBoxUI_Custom* m_printStartSignal_GroupBox = nullptr;
    std::vector<PrintStartSignal_Control*> m_printStartSignals;
    GridLayoutUI* m_grid = nullptr;
    Info_GeneralSensorConfig::SDisplayData m_displayData;
};
