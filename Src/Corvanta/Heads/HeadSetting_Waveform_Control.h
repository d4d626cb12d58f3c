#pragma once
// The waveform tab of the packet generation's head settings: a fixed waveform mode or a named custom
// waveform, and the head voltage as one global percentage or one per unit. Nothing is stored before
// Apply, which stores the whole page through the page procedure (the board and the file with it).
#include <memory>
#include <string>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
class CSliderUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class OptionUI_Custom_fore;

class HeadSetting_Waveform_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The voltage range the labels announce and the slider offers; typed values are read clamped to it.
    static constexpr int Voltage_Min = 20;
    static constexpr int Voltage_Max = 180;

    explicit HeadSetting_Waveform_Control(DuiLib::CPaintManagerUI* pm);
    ~HeadSetting_Waveform_Control() override;

    // Controls, then layout; false ("failure") leaves the page without its controls.
    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The controls read into a record and stored by the page procedure; false with its text in error.
    bool Update_UI_2_ConfigFile(std::wstring& error);
    // Rebuilds the voltage controls for the chosen style from the stored settings.
    bool SubControl_Reload();
    // A style chosen: the voltage controls rebuilt, the page laid out again.
    bool m_voltageStyle_Control_currentTextChanged();

    // The controls, read by tests.
    OptionUI_Custom_fore* m_waveform_option = nullptr;
    ComboUI_Custom* m_waveformMode_combo = nullptr;
    OptionUI_Custom_fore* m_customWaveform_option = nullptr;
    ComboUI_Custom* m_customWaveform_combo = nullptr;
    DuiLib::CLabelUI* m_voltageStyle_label = nullptr;
    ComboUI_Custom* m_voltageStyle_combo = nullptr;
    DuiLib::CLabelUI* m_globalVoltage_label = nullptr;
    EditUI_Custom* m_globalVoltage_edit = nullptr;
    DuiLib::CSliderUI* m_globalVoltage_slider = nullptr;
    std::vector<DuiLib::CLabelUI*> m_unit_labels;
    std::vector<EditUI_Custom*> m_unit_edits;
    GridLayoutUI* m_voltage_grid = nullptr;
    ButtonUI_Custom* m_apply_button = nullptr;

private:
    struct SState;

    bool Initialize_Control();
    bool Initialize_Control_waveform();
    bool Initialize_Control_customWaveform();
    bool Initialize_Layout();
    bool CommonData_2_UI();
    void Apply();
    void controls_clear();

    DuiLib::CPaintManagerUI* m_pm;
    std::unique_ptr<SState> m_state;
    GridLayoutUI* m_grid = nullptr;
};
