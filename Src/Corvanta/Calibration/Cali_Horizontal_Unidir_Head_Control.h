#pragma once
// The unidirectional horizontal calibration per head of the micro-adjust tab, for one carriage
// direction (sub-type 3 left to right, 4 right to left): a row per head but the base unit's, showing
// the stored value of the head's representative unit (the first of the base colour, else the first
// of a colour in use). Apply moves every unit of a head by the difference between the typed value and
// the representative's stored one, all heads or none; Print stores the checked representatives and
// queues pattern 12; Reset and the copies to the other direction and to the other speeds ask first.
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
struct SCaliInfo_Horizon_Key;

class Cali_Horizontal_Unidir_Head_Control : public DuiLib::CContainerUI,
                                            public DuiLib::INotifyUI,
                                            public ICustomNotifier,
                                            public CaliSettingBarLink
{
public:
    // One listed head: the place and id of its representative unit, the head's name and the row label.
    struct SUnitData
    {
        int32_t groupIndex = 0;
        int32_t headIndex = 0;
        int32_t unitIndex = 0;
        int32_t unitId = 0;
        std::wstring headName;
        std::wstring label;
    };
    // One row: its head and its check box and value box.
    struct SItemParam : SUnitData
    {
        CheckBoxUI_Custom* checkBox = nullptr;
        DuiLib::CEditUI* edit = nullptr;
    };

    explicit Cali_Horizontal_Unidir_Head_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Horizontal_Unidir_Head_Control() override;

    // Sub-type 3 or 4 (any other fails before a control is made); builds, loads and registers the page.
    bool Initialize(ECaliHorizonSubType subType);
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Action 1 reloads the values of the new key; others do nothing (true).
    bool Cali_Horizon_Setting_Control_RunAction(ISignal_RunAction::EActionType action);

    // The representatives, in layout order (the base unit's head left out).
    static bool unitData_list(std::vector<SUnitData>& list);

    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();
    bool Update_UI_2_ConfigFile_Left2Right();
    bool Update_UI_2_ConfigFile_Right2Left();
    // The typed value less the stored value of the row's unit, in one direction.
    bool caliUpdateValue_left2Right(const SCaliInfo_Horizon_Key& key, const SItemParam& row, int64_t& difference);
    bool caliUpdateValue_right2Left(const SCaliInfo_Horizon_Key& key, const SItemParam& row, int64_t& difference);
    bool Apply();
    bool Print();
    bool PrepareParam();
    bool Notify_SelectedUnitIdList();

    bool m_button_Print_clicked();
    bool m_button_Apply_clicked();
    bool m_button_Reset_clicked();
    bool m_button_CopyToOtherDirection_clicked();
    bool m_button_ApplyToOtherSpeed_clicked();

    const std::vector<SItemParam>& itemParam_list() const { return m_itemParam_list; }
    GridLayoutUI* rowGrid() const { return m_grid_row; }

private:
    bool Initialize_Control();
    bool Initialize_Control_itemParam_list();
    bool Initialize_Control_button();
    bool Initialize_Layout();
    // Every unit of every row's head moved by the row's difference, computed first and stored at once.
    bool Update_UI_2_ConfigFile_Direction(bool leftToRight);
    bool LeftToRight() const;

    DuiLib::CPaintManagerUI* m_pm;
    ECaliHorizonSubType m_subType;
    std::vector<SItemParam> m_itemParam_list;
    CheckBoxUI_Custom* m_checkBox_selectAll = nullptr;
    ButtonUI_Custom* m_button_Reset = nullptr;
    ButtonUI_Custom* m_button_CopyToOtherDirection = nullptr;
    ButtonUI_Custom* m_button_ApplyToOtherSpeed = nullptr;
    ButtonUI_Custom* m_button_Apply = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_grid_row = nullptr;
    GridLayoutUI* m_grid_button = nullptr;
    GridLayoutUI* m_grid_main = nullptr;
    Info_Cali_Horizon_Unidir_Head::SDisplayData m_displayData;
};
