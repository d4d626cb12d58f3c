#pragma once
// The unidirectional horizontal calibration per unit, for one carriage direction (sub-type 1 left to
// right, 2 right to left): a row per calibration unit with its stored value and a typed step, Apply
// adding the steps to the values of the current calibration key, Print storing the checked units and
// queueing pattern 12, Reset, the copy to the other direction and to the other speeds, and the
// buttons that align a whole head on one unit. Edits store nothing when they lose the focus.
#include <vector>

#include "CaliHorizonData_Unit.h"
#include "CaliSettingBarLink.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "Info_Cali_Horizon_Unidir.h"
#include "UIContainer.h"

namespace DuiLib
{
class CCheckBoxUI;
class CEditUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class GridLayoutUI;
enum class ECaliHorizonSubType : int32_t;

class Cali_Horizon_Unidir_Control : public DuiLib::CContainerUI,
                                    public DuiLib::INotifyUI,
                                    public ICustomNotifier,
                                    public ISignal_RunAction_T<int, Cali_Horizon_Unidir_Control*, void*>,
                                    public CaliSettingBarLink
{
public:
    // One row: the unit, its check box (name and stored value), its step edit and its button that
    // aligns the unit's head on it.
    struct SItemParam
    {
        CaliHorizonData_Unit unit;
        DuiLib::CCheckBoxUI* checkBox = nullptr;
        DuiLib::CEditUI* edit = nullptr;
        ButtonUI_Custom* button_ApplyValue2WholeHead = nullptr;
    };
    // Action of the signal: the page changed its fixed size.
    static constexpr int Action_SizeChanged = 1;

    explicit Cali_Horizon_Unidir_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Horizon_Unidir_Control() override;

    // Sub-type 1 or 2; builds the rows and the layout and registers the page.
    bool Initialize(ECaliHorizonSubType subType);
    // "selectchanged" and "click" of the page's own controls; everything else is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The settings bar's signal: action 1 reloads the values of the new key; others do nothing (true).
    bool Cali_Horizon_Setting_Control_RunAction(ISignal_RunAction::EActionType action);

    bool Update_ConfigFile_2_UI();
    // Adds every row's step to its unit's value and writes the file once, all or nothing: a sum out
    // of range or a refused write leaves the settings object as it was and the edits as typed.
    bool Update_UI_2_ConfigFile();
    bool Apply();
    bool PrepareParam();
    bool Print();

    bool m_button_Print_clicked();
    bool m_button_Apply_clicked();
    bool m_button_Reset_clicked();
    bool m_button_CopyToOtherDirection_clicked();
    bool m_button_ApplyToOtherSpeed_clicked();

    const std::vector<SItemParam>& itemParam_list() const { return m_itemParam_list; }

private:
    bool Initialize_Control();
    bool Initialize_Control_itemParam_list();
    bool Initialize_Control_button();
    bool Initialize_Layout_main();
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);
    bool Notify_Click(DuiLib::CControlUI* sender);
    bool button_ApplyValue2WholeHead_clicked(SItemParam& row);
    bool Can_ApplyValue2WholeHead(const CaliHorizonData_Unit& unit);
    // The unit grid's column count for the rows and the apply-to-head box.
    int unitGrid_ColumnCount() const;
    // The stored value of the page's direction.
    int32_t direction_value(int unitId, const SCaliInfo_Horizon_Key& key) const;

    DuiLib::CPaintManagerUI* m_pm;
    ECaliHorizonSubType m_subType;
    int m_baseDrawUnitId = -1;
    std::vector<SItemParam> m_itemParam_list;
    GridLayoutUI* m_grid_unit = nullptr;
    CheckBoxUI_Custom* m_checkBox_selectAll = nullptr;
    ButtonUI_Custom* m_button_Reset = nullptr;
    ButtonUI_Custom* m_button_Apply = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    ButtonUI_Custom* m_button_CopyToOtherDirection = nullptr;
    ButtonUI_Custom* m_button_ApplyToOtherSpeed = nullptr;
    GridLayoutUI* m_grid_button = nullptr;
    CheckBoxUI_Custom* m_checkBox_applyToHead = nullptr;
    GridLayoutUI* m_grid_main = nullptr;
    Info_Cali_Horizon_Unidir::SDisplayData m_displayData;
};
