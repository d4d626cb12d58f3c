#pragma once
// The unidirectional horizontal calibration per unit of the micro-adjust tab, for one carriage
// direction (sub-type 1 left to right, 2 right to left): every mapped unit grouped by head, each with
// its check box and a value box in its ink's colour showing the stored value of the direction. Apply
// stores the values as typed and writes the file once; Print stores the checked units and queues
// pattern 12; Reset, the copies to the other direction and to the other speeds ask first; under
// emulation a button prints the one-pass line in the page's direction. After every reload the page
// fires action 1, on which its owner lays itself out again.
#include <string>
#include <vector>

#include "CaliHorizonData_Unit.h"
#include "CaliSettingBarLink.h"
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
class GridLayoutUI;
enum class ECaliHorizonSubType : int32_t;

class Cali_Horizontal_Unidir_Control : public DuiLib::CContainerUI,
                                       public DuiLib::INotifyUI,
                                       public ICustomNotifier,
                                       public ISignal_RunAction_T<int, Cali_Horizontal_Unidir_Control*, void*>,
                                       public CaliSettingBarLink
{
public:
    // One unit: its data, its check box and its value box.
    struct SUnitData
    {
        CaliHorizonData_Unit unit;
        CheckBoxUI_Custom* checkBox = nullptr;
        DuiLib::CEditUI* edit = nullptr;
    };
    // One head with at least one mapped unit: its name, units, check box and the empty label that
    // starts its value row.
    struct SHeadData
    {
        std::wstring headName;
        std::vector<SUnitData> units;
        CheckBoxUI_Custom* checkBox = nullptr;
        DuiLib::CLabelUI* label = nullptr;
    };

    explicit Cali_Horizontal_Unidir_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Horizontal_Unidir_Control() override;

    // Sub-type 1 or 2 (any other fails before a control is made); builds, loads and registers the page.
    bool Initialize(ECaliHorizonSubType subType);
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The settings bar's signal: action 1 reloads the values of the new key; others do nothing (true).
    bool Cali_Horizon_Setting_Control_RunAction(ISignal_RunAction::EActionType action);

    bool Update_ConfigFile_2_UI();
    // Each unit's value stored as typed in the page's direction (save false), then the file written.
    bool Update_UI_2_ConfigFile();
    bool Apply();
    bool Print();
    bool PrepareParam();
    bool SelectedUnitId_UI_2_Memory();
    bool Reset_CaliValue(ECaliHorizonSubType subType);

    bool m_button_Print_clicked();
    bool m_button_Apply_clicked();
    bool m_button_Reset_clicked();
    bool m_button_CopyToOtherDirection_clicked();
    bool m_button_ApplyToOtherSpeed_clicked();
    bool m_button_OnePassLine_clicked();

    const std::vector<SHeadData>& headData_list() const { return m_headData_list; }
    GridLayoutUI* unitGrid() const { return m_grid_unit; }
    GridLayoutUI* mainGrid() const { return m_grid_main; }
    CheckBoxUI_Custom* selectAllBox() const { return m_checkBox_selectAll; }
    ButtonUI_Custom* onePassLineButton() const { return m_button_OnePassLine; }

private:
    bool headData_list_init();
    bool Initialize_Control();
    bool Initialize_Control_itemParam_list();
    bool CreateControl_Unit(SUnitData& unit);
    bool Initialize_Control_button();
    bool Initialize_Layout_main();
    void Notify_SelectChanged(DuiLib::CControlUI* sender);
    void Notify_Click(DuiLib::CControlUI* sender);
    bool LeftToRight() const;

    DuiLib::CPaintManagerUI* m_pm;
    ECaliHorizonSubType m_subType;
    int m_baseDrawUnitId = -1;
    std::vector<SHeadData> m_headData_list;
    CheckBoxUI_Custom* m_checkBox_selectAll = nullptr;
    ButtonUI_Custom* m_button_Reset = nullptr;
    ButtonUI_Custom* m_button_CopyToOtherDirection = nullptr;
    ButtonUI_Custom* m_button_ApplyToOtherSpeed = nullptr;
    ButtonUI_Custom* m_button_OnePassLine = nullptr;
    ButtonUI_Custom* m_button_Apply = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_grid_unit = nullptr;
    GridLayoutUI* m_grid_button = nullptr;
    GridLayoutUI* m_grid_main = nullptr;
};
