#pragma once
// The Ricoh waveform editor: loads the waveform settings file into its own object, chains the
// waveform, head and channel choosers, edits the current channel's standard voltage and hosts the
// curve and the data pages. Every change saves the whole object at once; nothing reaches the heads.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Serialize_Waveform_Ricoh.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class Wave_Curve_Control;
class Wave_Data_Container_Control;

// Whether the waveform settings file exists (the Advanced page offers the editor only then).
bool WaveEditor_Available();

class Wave_Main_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    static constexpr int Curve_Height = 400;

    explicit Wave_Main_Control(DuiLib::CPaintManagerUI* pm);
    ~Wave_Main_Control() override;

    // False ("failure") when the file cannot be read or a control cannot be made: the page stays empty.
    bool Initialize();
    bool head_index_reload();
    bool channel_index_reload();
    bool standardVoltage_reload();
    bool save_channel_index();
    bool current_channel_changed();
    bool m_waveform_index_Control_itemSelect();
    bool m_head_index_Control_itemSelect();
    bool m_channel_index_Control_itemSelect();
    bool m_standardVoltage_Control_KillFocus();
    bool curve_Control_RunAction(int action, Wave_Curve_Control* curve, void* data);
    bool data_Control_RunAction(int action, Wave_Data_Container_Control* container, void* data);
    void Notify(DuiLib::TNotifyUI& msg) override;

    Serialize_Waveform_Ricoh& waveform_get() { return m_serialize_waveform; }
    Wave_Curve_Control* curve_get() const { return m_curve_Control; }
    Wave_Data_Container_Control* data_get() const { return m_data_Control; }
    ComboUI_Custom* waveformCombo_get() const { return m_waveform_index_Control; }
    ComboUI_Custom* headCombo_get() const { return m_head_index_Control; }
    ComboUI_Custom* channelCombo_get() const { return m_channel_index_Control; }
    EditUI_Custom* standardVoltage_get() const { return m_standardVoltage_Control; }
    ButtonUI_Custom* copy_get() const { return m_copy_Control; }

protected:
    // The curve the page shows (a test gives one that counts its repaints).
    virtual Wave_Curve_Control* curve_create(DuiLib::CPaintManagerUI* pm);

private:
    bool Initialize_Control();
    bool Initialize_Control_waveform_index();
    bool Initialize_Control_standardVoltage();
    bool Initialize_Control_copy();
    bool Initialize_Layout();
    void copyMenu_open();

    DuiLib::CPaintManagerUI* m_pm;
    Serialize_Waveform_Ricoh m_serialize_waveform;
    Wave_Curve_Control* m_curve_Control = nullptr;
    Wave_Data_Container_Control* m_data_Control = nullptr;
    DuiLib::CLabelUI* m_waveform_index_Label = nullptr;
    ComboUI_Custom* m_waveform_index_Control = nullptr;
    DuiLib::CLabelUI* m_head_index_Label = nullptr;
    ComboUI_Custom* m_head_index_Control = nullptr;
    DuiLib::CLabelUI* m_channel_index_Label = nullptr;
    ComboUI_Custom* m_channel_index_Control = nullptr;
    DuiLib::CLabelUI* m_standardVoltage_Label = nullptr;
    EditUI_Custom* m_standardVoltage_Control = nullptr;
    // The voltage edit's shown value: left unchanged it stores nothing.
    EditShownValue m_standardVoltageValue;
    ButtonUI_Custom* m_copy_Control = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
