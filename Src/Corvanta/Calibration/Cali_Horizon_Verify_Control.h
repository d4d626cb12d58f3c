#pragma once
// The horizontal verify pattern: its scan mode, counts and lengths (shown in the operator's length
// unit, stored in millimetres), stored as each changes; the step label and the job width follow the
// stored values; Print stores and queues pattern 14.
#include "CaliSettingBarLink.h"
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "Info_Cali_Horizon_Verify.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;

class Cali_Horizon_Verify_Control : public DuiLib::CContainerUI,
                                    public DuiLib::INotifyUI,
                                    public ICustomNotifier,
                                    public CaliSettingBarLink
{
public:
    // Builds the widgets and the grid and registers the page; a failed set-up is logged and the
    // page keeps what was built.
    explicit Cali_Horizon_Verify_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Horizon_Verify_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Cali_Horizon_Setting_Control_RunAction(ISignal_RunAction::EActionType action);

    bool Update_ConfigFile_2_UI();
    // Every edit left with the text the page showed stands for its exact stored value.
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();
    bool Apply();
    bool m_button_Print_clicked();

    ComboUI_Custom* scanModeCombo() const { return m_combo_scanMode; }
    DuiLib::CEditUI* edit(int index) const; // 0 to 4: A, B, C, D, E
    DuiLib::CLabelUI* stepLabel() const { return m_label_B; }
    DuiLib::CEditUI* jobWidthEdit() const { return m_edit_jobWidth; }
    ButtonUI_Custom* printButton() const { return m_button_Print; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Notify_KillFocus(DuiLib::CControlUI* sender);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_label_scanMode = nullptr;
    ComboUI_Custom* m_combo_scanMode = nullptr;
    DuiLib::CLabelUI* m_label_A = nullptr;
    DuiLib::CEditUI* m_edit_A = nullptr;
    DuiLib::CLabelUI* m_label_B = nullptr;
    DuiLib::CEditUI* m_edit_B = nullptr;
    DuiLib::CLabelUI* m_label_C = nullptr;
    DuiLib::CEditUI* m_edit_C = nullptr;
    DuiLib::CLabelUI* m_label_D = nullptr;
    DuiLib::CEditUI* m_edit_D = nullptr;
    DuiLib::CLabelUI* m_label_E = nullptr;
    DuiLib::CEditUI* m_edit_E = nullptr;
    DuiLib::CLabelUI* m_label_jobWidth = nullptr;
    DuiLib::CEditUI* m_edit_jobWidth = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    // A, B, C, D, E as the page showed them.
    EditShownValue m_shown[5];
    Info_Cali_Horizon_Verify::SDisplayData m_displayData;
};
