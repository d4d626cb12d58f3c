#pragma once
// The vertical alignment between two carriage units: the standard (reference) unit and the unit to
// correct, each chosen head by head among the units of the pattern colour group, the two pattern
// parameters, the calibration unit's current Y offset, the typed correction that Apply hands to the
// store, Print (Apply first, then pattern 20) and Reset of the whole vertical calibration. The signal
// tells the owner that values were applied or reset (action 1) or that the page re-laid itself after
// a head change (action 2). A double click on the value label sets the pattern's label switch in
// memory.
#include <string>
#include <vector>

#include "CSerialize_ActualHeadLayout.h"
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;

class Cali_Align_Vertical_Print_Control : public DuiLib::CContainerUI,
                                          public DuiLib::INotifyUI,
                                          public ICustomNotifier,
                                          public ISignal_RunAction_T<int, Cali_Align_Vertical_Print_Control*, void*>
{
public:
    static constexpr int Action_ValuesChanged = 1;
    static constexpr int Action_Relayout = 2;

    explicit Cali_Align_Vertical_Print_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Align_Vertical_Print_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // Only the double click on the calibration value label; every event is dropped.
    void DoEvent(DuiLib::TEventUI& event) override;

    bool Update_ConfigFile_2_UI();
    // Both pattern records and the two unit choices, written once.
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();
    bool Apply();
    // The typed correction to the calibration unit; message: what the operator is told on false.
    bool Apply_CalibrationValue(std::wstring& message);
    bool m_button_Print_clicked();
    bool m_button_Apply_clicked();
    bool m_button_Reset_clicked();

    ComboUI_Custom* standardHeadCombo() const { return m_combo_standardHead; }
    ComboUI_Custom* standardUnitCombo() const { return m_combo_standardUnit; }
    ComboUI_Custom* calibrationHeadCombo() const { return m_combo_calibrationHead; }
    ComboUI_Custom* calibrationUnitCombo() const { return m_combo_calibrationUnit; }
    DuiLib::CEditUI* patternParamEdit() const { return m_edit_patternParam; }
    DuiLib::CEditUI* stepImageEdit() const { return m_edit_stepImage; }
    DuiLib::CEditUI* offsetEdit() const { return m_edit_offset; }
    DuiLib::CEditUI* calibrationValueEdit() const { return m_edit_calibrationValue; }
    DuiLib::CLabelUI* calibrationValueLabel() const { return m_label_calibrationValue; }
    CheckBoxUI_Custom* applyCheckBox() const { return m_checkBox_apply; }
    ButtonUI_Custom* resetButton() const { return m_button_Reset; }
    ButtonUI_Custom* applyButton() const { return m_button_Apply; }
    ButtonUI_Custom* printButton() const { return m_button_Print; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Standard_Reload_Control_Unit();
    bool Calibration_Reload_Control_Unit();
    // The head combo's units that the pattern colour group holds, the stored unit selected (else the
    // first, without an event).
    bool Reload_Control_Unit(ComboUI_Custom* headCombo, ComboUI_Custom* unitCombo, int storedUnitId);
    bool Standard_Reload_Control_Position_Y();
    bool Calibration_Reload_Control_Position_Y();
    bool Calibration_Reload_Control_Offset_Y();
    bool Layout_Refresh();
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    bool Notify_ItemSelect(DuiLib::CControlUI* sender);
    bool Notify_Click(DuiLib::CControlUI* sender);
    // The name of the first head holding the unit; empty when none does.
    std::wstring HeadName_of_Unit(int unitId) const;

    DuiLib::CPaintManagerUI* m_pm;
    std::vector<CSerialize_ActualHeadLayout::SHeadParam> m_headParam_list;
    DuiLib::CLabelUI* m_label_patternParam = nullptr;
    DuiLib::CEditUI* m_edit_patternParam = nullptr;
    DuiLib::CLabelUI* m_label_stepImage = nullptr;
    DuiLib::CEditUI* m_edit_stepImage = nullptr;
    DuiLib::CLabelUI* m_title_standard = nullptr;
    DuiLib::CLabelUI* m_label_standardHead = nullptr;
    ComboUI_Custom* m_combo_standardHead = nullptr;
    DuiLib::CLabelUI* m_label_standardUnit = nullptr;
    ComboUI_Custom* m_combo_standardUnit = nullptr;
    // Declared and placed, never created: no position is shown.
    DuiLib::CLabelUI* m_label_standardPosition = nullptr;
    DuiLib::CEditUI* m_edit_standardPosition = nullptr;
    DuiLib::CLabelUI* m_title_calibration = nullptr;
    DuiLib::CLabelUI* m_label_calibrationHead = nullptr;
    ComboUI_Custom* m_combo_calibrationHead = nullptr;
    DuiLib::CLabelUI* m_label_calibrationUnit = nullptr;
    ComboUI_Custom* m_combo_calibrationUnit = nullptr;
    DuiLib::CLabelUI* m_label_calibrationPosition = nullptr;
    DuiLib::CEditUI* m_edit_calibrationPosition = nullptr;
    DuiLib::CLabelUI* m_label_offset = nullptr;
    DuiLib::CEditUI* m_edit_offset = nullptr;
    DuiLib::CLabelUI* m_label_calibrationValue = nullptr;
    DuiLib::CEditUI* m_edit_calibrationValue = nullptr;
    CheckBoxUI_Custom* m_checkBox_apply = nullptr;
    GridLayoutUI* m_grid_button = nullptr;
    ButtonUI_Custom* m_button_Reset = nullptr;
    ButtonUI_Custom* m_button_Apply = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_grid = nullptr;
    // The two integer edits as the page showed them: leaving one unchanged stores nothing.
    EditShownValue m_shown_patternParam;
    EditShownValue m_shown_stepImage;
};
