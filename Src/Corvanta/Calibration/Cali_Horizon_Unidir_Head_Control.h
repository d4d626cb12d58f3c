#pragma once
// The unidirectional horizontal calibration per head, for one carriage direction (sub-type 3 left to
// right, 4 right to left): a row per head but the reference head, showing its representative unit's
// stored value; Apply gives every unit of a head the representative's value plus the typed step,
// Print stores the checked heads' representatives and queues pattern 12; Reset and the copies to the
// other direction and to the other speeds ask first.
#include <string>
#include <vector>

#include "CaliSettingBarLink.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "Info_Cali_Horizon_Unidir_Head.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class GridLayoutUI;

class Cali_Horizon_Unidir_Head_Control : public DuiLib::CVerticalLayoutUI,
                                         public DuiLib::INotifyUI,
                                         public ICustomNotifier,
                                         public CaliSettingBarLink
{
public:
    // One head: the place and representative unit of the display data's item, its check box and step.
    struct SItemParam
    {
        int32_t groupIndex = 0;
        int32_t headIndex = 0;
        int32_t unitIndex = 0;
        int32_t unitId = 0;
        std::wstring headName;
        std::wstring label;
        CheckBoxUI_Custom* checkBox = nullptr;
        DuiLib::CEditUI* edit = nullptr;
    };

    explicit Cali_Horizon_Unidir_Head_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Horizon_Unidir_Head_Control() override;

    // Sub-type 3 or 4 only; builds the rows and the layout and registers the page.
    bool Initialize(ECaliHorizonSubType subType);
    // "selectchanged" of the select-all box and "click" of the buttons; the rest is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Action 1 reloads the values of the new key; others do nothing (true).
    bool Cali_Horizon_Setting_Control_RunAction(ISignal_RunAction::EActionType action);

    bool Update_ConfigFile_2_UI();
    // All heads or none: a failed read, sum or write leaves the results object as it was.
    bool Update_UI_2_ConfigFile();
    bool Update_UI_2_ConfigFile_Left2Right();
    bool Update_UI_2_ConfigFile_Right2Left();
    bool Apply();
    bool PrepareParam();
    bool Notify_SelectedUnitIdList();
    bool Print();

    bool m_button_Print_clicked();
    bool m_button_Apply_clicked();
    bool m_button_Reset_clicked();
    bool m_button_CopyToOtherDirection_clicked();
    bool m_button_ApplyToOtherSpeed_clicked();

    const std::vector<SItemParam>& itemParam_list() const { return m_itemParam_list; }
    GridLayoutUI* headGrid() const { return m_grid_head; }

private:
    bool Initialize_Control();
    bool Initialize_Control_button();
    bool Initialize_Layout();
    // The step's new value for every unit of every head with a step, in the page's direction.
    bool Update_UI_2_ConfigFile_Direction(bool leftToRight);

    DuiLib::CPaintManagerUI* m_pm;
    ECaliHorizonSubType m_subType;
    std::vector<SItemParam> m_itemParam_list;
    GridLayoutUI* m_grid_head = nullptr;
    CheckBoxUI_Custom* m_checkBox_selectAll = nullptr;
    ButtonUI_Custom* m_button_Reset = nullptr;
    ButtonUI_Custom* m_button_Apply = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    ButtonUI_Custom* m_button_CopyToOtherDirection = nullptr;
    ButtonUI_Custom* m_button_ApplyToOtherSpeed = nullptr;
    GridLayoutUI* m_grid_button = nullptr;
    Info_Cali_Horizon_Unidir_Head::SDisplayData m_displayData;
};
