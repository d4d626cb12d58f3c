#pragma once
// Item 2 of the nozzle abandon tab: the units of the pattern colour group in a drop-down and one check
// box per nozzle of a unit (ticked: abandoned), each change written at once, and a box that marks or
// clears every nozzle of the unit.
#include <vector>

#include "ICustomNotifier.h"
#include "Info_Cali_NozzleAbandon_Setting.h"
#include "UIContainer.h"

namespace DuiLib
{
class CCheckBoxUI;
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;
class GridLayoutUI;

class Cali_NozzleAbandon_Setting_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Nozzle boxes to a row.
    static constexpr int NozzleColumns = 20;

    // The owner runs Initialize_Control, Initialize_Layout and Notifier_Add.
    explicit Cali_NozzleAbandon_Setting_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_NozzleAbandon_Setting_Control() override;

    // False ("failure") without the page texts: no widget is made.
    bool Initialize_Control();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The selected unit's set on the boxes and the select-all box; no handler runs.
    bool Update_ConfigFile_2_UI();
    bool checkBox_NozzleIndex_stateChanged(DuiLib::CCheckBoxUI* box);
    bool m_selectAll_CheckBox_stateChanged();

    ComboUI_Custom* unitCombo() const { return m_combo_unit; }
    DuiLib::CLabelUI* unitLabel() const { return m_label_unit; }
    const std::vector<DuiLib::CCheckBoxUI*>& nozzleBoxes() const { return m_nozzleIndex_CheckBox_list; }
    DuiLib::CCheckBoxUI* selectAllBox() const { return m_selectAll_CheckBox; }
    GridLayoutUI* topGrid() const { return m_grid_top; }
    GridLayoutUI* nozzleGrid() const { return m_grid_nozzle; }
    GridLayoutUI* outerGrid() const { return m_grid_main; }

private:
    int SelectedUnit() const;

    DuiLib::CLabelUI* m_label_unit = nullptr;
    ComboUI_Custom* m_combo_unit = nullptr;
    GridLayoutUI* m_grid_top = nullptr;
    std::vector<DuiLib::CCheckBoxUI*> m_nozzleIndex_CheckBox_list;
    GridLayoutUI* m_grid_nozzle = nullptr;
    DuiLib::CCheckBoxUI* m_selectAll_CheckBox = nullptr;
    GridLayoutUI* m_grid_main = nullptr;
    Info_Cali_NozzleAbandon_Setting::SDisplayData m_displayData;
};
