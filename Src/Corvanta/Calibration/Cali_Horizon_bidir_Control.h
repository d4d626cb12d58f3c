#pragma once
// The bidirectional horizontal calibration: the pattern's dot size, range and option, stored as they
// change; the stored offset of the current key, which Apply changes by the offset read off the print;
// Print applies first and queues pattern 13. A double click on the page sets the double-click flag of
// the pattern settings in memory.
#include "CaliSettingBarLink.h"
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "Info_Cali_Horizon_bidir.h"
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

class Cali_Horizon_bidir_Control : public DuiLib::CContainerUI,
                                   public DuiLib::INotifyUI,
                                   public ICustomNotifier,
                                   public CaliSettingBarLink
{
public:
    explicit Cali_Horizon_bidir_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Horizon_bidir_Control() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Only the double click (event 16); no event is passed on.
    void DoEvent(DuiLib::TEventUI& event) override;
    bool Cali_Horizon_Setting_Control_RunAction(ISignal_RunAction::EActionType action);

    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();
    bool Apply();
    bool Print();
    bool m_button_Print_clicked();
    bool m_button_Apply_clicked();

    ComboUI_Custom* dotSizeCombo() const { return m_combo_dotSize; }
    DuiLib::CEditUI* rangeEdit() const { return m_edit_range; }
    DuiLib::CEditUI* currentValueEdit() const { return m_edit_currentValue; }
    DuiLib::CEditUI* offsetEdit() const { return m_edit_offset; }
    CheckBoxUI_Custom* optionBox() const { return m_checkBox_option; }
    ButtonUI_Custom* applyButton() const { return m_button_Apply; }
    ButtonUI_Custom* printButton() const { return m_button_Print; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_label_dotSize = nullptr;
    ComboUI_Custom* m_combo_dotSize = nullptr;
    DuiLib::CLabelUI* m_label_range = nullptr;
    DuiLib::CEditUI* m_edit_range = nullptr;
    DuiLib::CLabelUI* m_label_currentValue = nullptr;
    DuiLib::CEditUI* m_edit_currentValue = nullptr;
    DuiLib::CLabelUI* m_label_offset = nullptr;
    DuiLib::CEditUI* m_edit_offset = nullptr;
    CheckBoxUI_Custom* m_checkBox_option = nullptr;
    ButtonUI_Custom* m_button_Apply = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_grid = nullptr;
    // The range as the page showed it: a killfocus on an unchanged text stores nothing.
    EditShownValue m_shown_range;
    Info_Cali_Horizon_bidir::SDisplayData m_displayData;
};
