#pragma once
// The Y spacing of every head against the reference head: a unit's vertical position is its Y in
// the carriage unit table plus its Y offset of the vertical calibration, and a row shows that of the
// head's first unit less that of the reference head's first unit. A changed distance sets the Y
// offsets of the head's units (unit j to the reference unit j's position plus the distance) and
// saves the vertical calibration; the carriage unit table stays as it is. Reset clears the whole
// vertical calibration after a confirmation. The signal: action 1 a check box changed, action 2 a
// distance was written or the calibration reset.
#include <string>
#include <vector>

#include "CaliHeadSpace_Common.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

class ButtonUI_Custom;
class GridLayoutUI;

class Cali_Setting_HeadSpaceV_Control : public DuiLib::CContainerUI,
                                        public DuiLib::INotifyUI,
                                        public ICustomNotifier,
                                        public ISignal_RunAction_T<int, Cali_Setting_HeadSpaceV_Control*, void*>
{
public:
    using SItemParam = CaliHeadSpace_Common::SItemParam;
    static constexpr int Action_CheckChanged = 1;
    static constexpr int Action_ValueWritten = 2;

    // Builds the rows, the Reset button and the values, the layout, and registers the page.
    explicit Cali_Setting_HeadSpaceV_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Setting_HeadSpaceV_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    bool headName_list_selected(std::vector<std::wstring>& names) const;
    // Writes the distance of the row whose edit the sender is: every unit's offset or none. False
    // without logging for a control that is no row's edit; an edit left as shown writes nothing.
    bool control_HeadSpace_valueChanged(DuiLib::CControlUI* sender);
    // Confirmed: the whole vertical calibration cleared, the rows reloaded, action 2. Any other
    // answer changes nothing and returns false.
    bool m_button_Reset_clicked();
    // Every row's distance from the settings; a failing head leaves the later rows as they were.
    bool Update_ConfigFile_2_UI();

    const std::vector<SItemParam>& items() const { return m_items; }
    ButtonUI_Custom* resetButton() const { return m_button_Reset; }
    GridLayoutUI* valueGrid() const { return m_grid_value; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    bool Initialize_Control();
    bool Initialize_Control_HeadSpace();
    void Initialize_Layout();

    std::vector<CSerialize_ActualHeadLayout::SHeadParam> m_headParam_list;
    std::vector<SItemParam> m_items;
    GridLayoutUI* m_grid_value = nullptr;
    ButtonUI_Custom* m_button_Reset = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
