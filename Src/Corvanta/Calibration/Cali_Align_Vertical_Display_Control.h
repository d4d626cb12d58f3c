#pragma once
// Every calibration unit's stored Y offset, head by head, in dots of the heads' Y resolution: a row of
// unit names and a row of edits per head, each edit in its unit's ink colour. Leaving an edit whose
// text changed stores its value at once. The signal (action 1) tells the owner after every reload
// that the page's size may have changed. Without a Y resolution above 0 nothing is stored.
#include <string>
#include <vector>

#include "CaliHorizonData_Unit.h"
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class EditUI_Custom;
class GridLayoutUI;

class Cali_Align_Vertical_Display_Control : public DuiLib::CContainerUI,
                                            public DuiLib::INotifyUI,
                                            public ICustomNotifier,
                                            public ISignal_RunAction_T<int, Cali_Align_Vertical_Display_Control*, void*>
{
public:
    static constexpr int Action_Reloaded = 1;

    struct SUnitData
    {
        CaliHorizonData_Unit unit;
        DuiLib::CLabelUI* label_name = nullptr;
        EditUI_Custom* edit_value = nullptr;
        // The value as the page showed it: leaving the edit unchanged stores nothing.
        EditShownValue shown;
    };
    struct SHeadData
    {
        std::wstring headName;
        std::vector<SUnitData> units;
        DuiLib::CLabelUI* label_name = nullptr;
        DuiLib::CLabelUI* label_empty = nullptr;
    };

    explicit Cali_Align_Vertical_Display_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Align_Vertical_Display_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // Shows every unit's stored offset, re-lays the page out and fires action 1; true.
    bool Update_ConfigFile_2_UI();

    const std::vector<SHeadData>& headData_list() const { return m_headData_list; }

private:
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Control_itemParam_list();
    bool headData_list_init();
    bool CreateControl_Unit(SUnitData& unit);
    bool Initialize_Layout_main();
    bool Initialize_Layout_itemParam_list();
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    bool apply_edit_value_2_current_unit(const SUnitData& unit, float dots);

    DuiLib::CPaintManagerUI* m_pm;
    std::vector<SHeadData> m_headData_list;
    GridLayoutUI* m_grid_item = nullptr;
    GridLayoutUI* m_grid_main = nullptr;
};
