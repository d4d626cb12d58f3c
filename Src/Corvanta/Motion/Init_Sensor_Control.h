#pragma once
// The trigger types of the six initialisation sensors (head motor left and right, main motor left
// and right, the main motor's M sensor, waste ink), each stored with save when picked.
#include <string>
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;
struct SInitParam_Sensor;
struct SInitParam_SensorEntry;

class Init_Sensor_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Init_Sensor_Control(DuiLib::CPaintManagerUI* pm);
    ~Init_Sensor_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Control_title();
    bool Initialize_Control_polarity_headMotorSensor_left();
    bool Initialize_Control_polarity_headMotorSensor_right();
    bool Initialize_Control_polarity_mainMotorSensor_left();
    bool Initialize_Control_polarity_mainMotorSensor_right();
    bool Initialize_Control_polarity_mainMSensor();
    bool Initialize_Control_polarity_wasteInkSensor();
    bool Initialize_Layout();
    // "itemselect" of a row's combo stores its entry; nothing else is acted on.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Empties the list, then the trigger types 0, 2, 1 with their texts. Also the polarity lists of
    // the print output-signal page.
    static bool SensorTriggerType_list_get(std::vector<std::pair<int, std::wstring>>& list);

    // Each stores its combo's value (0 with nothing selected) into its entry.
    bool polarity_headMotorSensor_left_UI2File();
    bool polarity_headMotorSensor_right_UI2File();
    bool polarity_mainMotorSensor_left_UI2File();
    bool polarity_mainMotorSensor_right_UI2File();
    bool polarity_mainMSensor_UI2File();
    bool polarity_wasteInkSensor_UI2File();

private:
    bool row_create(const std::wstring& text, SInitParam_SensorEntry SInitParam_Sensor::*entry, DuiLib::CLabelUI*& label,
                    ComboUI_Custom*& combo);
    bool row_store(SInitParam_SensorEntry SInitParam_Sensor::*entry, ComboUI_Custom* combo);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_headMotorSensor_left_Label = nullptr;
    ComboUI_Custom* m_headMotorSensor_left_Control = nullptr;
    DuiLib::CLabelUI* m_headMotorSensor_right_Label = nullptr;
    ComboUI_Custom* m_headMotorSensor_right_Control = nullptr;
    DuiLib::CLabelUI* m_mainMotorSensor_left_Label = nullptr;
    ComboUI_Custom* m_mainMotorSensor_left_Control = nullptr;
    DuiLib::CLabelUI* m_mainMotorSensor_right_Label = nullptr;
    ComboUI_Custom* m_mainMotorSensor_right_Control = nullptr;
    DuiLib::CLabelUI* m_mainMSensor_Label = nullptr;
    ComboUI_Custom* m_mainMSensor_Control = nullptr;
    DuiLib::CLabelUI* m_wasteInkSensor_Label = nullptr;
    ComboUI_Custom* m_wasteInkSensor_Control = nullptr;
};
