#pragma once
// The first combined settings page: the operator panel's mode, the cut-paper programmes, the hidden
// ink-tray type and five machine-wide switches. Every change is stored at once; no Apply button.
#include "ICustomNotifier.h"
#include "Info_CombineSetting_1.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;

class CombineSetting_1_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit CombineSetting_1_Control(DuiLib::CPaintManagerUI* pm);
    ~CombineSetting_1_Control() override;

    // Controls, layout, the grid's size, notifications; false ("failure") leaves the page empty when
    // a programme name cannot be read.
    bool Initialize();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();
    bool m_lcdRowMode_Control_currentTextChanged();
    bool m_cutPaper_Control_valueChanged();
    bool m_cutPaper_manual_Control_valueChanged();
    void Notify(DuiLib::TNotifyUI& msg) override;

    ComboUI_Custom* LcdCombo_Get() const { return m_lcdRowMode; }
    ComboUI_Custom* CutPaperCombo_Get() const { return m_cutPaper; }
    ComboUI_Custom* CutPaperManualCombo_Get() const { return m_cutPaper_manual; }
    ComboUI_Custom* InkTrayCombo_Get() const { return m_inkTrayType; }
    GridLayoutUI* InkTrayGrid_Get() const { return m_inkTrayGrid; }
    // Rows 6 to 10: step job last white, automatic ink supply, the two data-processing switches
    // around the emergency switch.
    CheckBoxUI_Custom* StepJobLastWhite_Get() const { return m_stepJobLastWhite; }
    CheckBoxUI_Custom* AutoOfferInk_Get() const { return m_autoOfferInk; }
    CheckBoxUI_Custom* DpFlagA_Get() const { return m_dpFlagA; }
    CheckBoxUI_Custom* Emergency_Get() const { return m_emergency; }
    CheckBoxUI_Custom* DpFlagB_Get() const { return m_dpFlagB; }

private:
    bool Initialize_Control();
    bool Initialize_Control_inkTrayType();
    bool Initialize_Control_lcdRowMode();
    bool Initialize_Control_cutPaper();
    bool Initialize_Control_cutPaper_manual();
    bool Initialize_Layout();

    DuiLib::CPaintManagerUI* m_pm;
    Info_CombineSetting_1::SDisplayData m_display;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_lcdRowMode_Label = nullptr;
    ComboUI_Custom* m_lcdRowMode = nullptr;
    DuiLib::CLabelUI* m_cutPaper_Label = nullptr;
    ComboUI_Custom* m_cutPaper = nullptr;
    DuiLib::CLabelUI* m_cutPaper_manual_Label = nullptr;
    ComboUI_Custom* m_cutPaper_manual = nullptr;
    DuiLib::CLabelUI* m_inkTrayType_Label = nullptr;
    ComboUI_Custom* m_inkTrayType = nullptr;
    GridLayoutUI* m_inkTrayGrid = nullptr;
    CheckBoxUI_Custom* m_stepJobLastWhite = nullptr;
    CheckBoxUI_Custom* m_autoOfferInk = nullptr;
    CheckBoxUI_Custom* m_dpFlagA = nullptr;
    CheckBoxUI_Custom* m_emergency = nullptr;
    CheckBoxUI_Custom* m_dpFlagB = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
