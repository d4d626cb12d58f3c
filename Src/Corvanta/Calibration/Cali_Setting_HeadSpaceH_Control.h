#pragma once
// The X spacing of every head against the reference head (the layout's first head): a row per
// other head with a check box and its distance, X of its first unit less X of the reference head's
// first unit. A changed distance moves every unit of the head in the carriage unit table, unit j
// to unit j of the reference head plus the distance, and saves the table. The signal: action 1 a
// check box changed, action 2 a distance was written (the owner then asks for the checked heads).
#include <string>
#include <vector>

#include "CaliHeadSpace_Common.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

class GridLayoutUI;

class Cali_Setting_HeadSpaceH_Control : public DuiLib::CContainerUI,
                                        public DuiLib::INotifyUI,
                                        public ICustomNotifier,
                                        public ISignal_RunAction_T<int, Cali_Setting_HeadSpaceH_Control*, void*>
{
public:
    using SItemParam = CaliHeadSpace_Common::SItemParam;
    static constexpr int Action_CheckChanged = 1;
    static constexpr int Action_ValueWritten = 2;

    // Builds the rows (a failing head ends them), the layout, and registers the page.
    explicit Cali_Setting_HeadSpaceH_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Setting_HeadSpaceH_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    bool headName_list_selected(std::vector<std::wstring>& names) const;
    // Writes the distance of the row whose edit the sender is: all of the head's units or none.
    // False without logging for a control that is no row's edit; an edit left as shown writes
    // nothing.
    bool control_HeadSpace_valueChanged(DuiLib::CControlUI* sender);

    const std::vector<SItemParam>& items() const { return m_items; }
    GridLayoutUI* valueGrid() const { return m_grid_value; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    bool Initialize_Control_HeadSpace();
    void Initialize_Layout();

    std::vector<CSerialize_ActualHeadLayout::SHeadParam> m_headParam_list;
    std::vector<SItemParam> m_items;
    GridLayoutUI* m_grid_value = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
