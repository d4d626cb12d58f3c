#pragma once
// The bar above the horizontal calibration pages: the print speed, X resolution and waveform whose
// calibration set the page below shows. A pick stores the three (the calibration key) and fires
// action 1 of the signal, on which the page below reloads.
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "Info_Cali_Horizon_Setting.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;

class Cali_Horizon_Setting_Control : public DuiLib::CHorizontalLayoutUI,
                                     public DuiLib::INotifyUI,
                                     public ICustomNotifier,
                                     public ISignal_RunAction
{
public:
    explicit Cali_Horizon_Setting_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Horizon_Setting_Control() override;

    // "itemselect" of one of the bar's combos stores the choices; "killfocus" and the rest are ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Aligns the stored speed and X resolution with the machine first, then builds the widgets.
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Update_UI_2_ConfigFile();
    // Stores the choices and, only when that succeeded, fires action 1.
    bool On_UIData_Changed();

private:
    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_label_speed = nullptr;
    ComboUI_Custom* m_combo_speed = nullptr;
    DuiLib::CLabelUI* m_label_resolution = nullptr;
    ComboUI_Custom* m_combo_resolution = nullptr;
    DuiLib::CLabelUI* m_label_waveform = nullptr;
    ComboUI_Custom* m_combo_waveform = nullptr;
    Info_Cali_Horizon_Setting::SDisplayData m_displayData;
};
