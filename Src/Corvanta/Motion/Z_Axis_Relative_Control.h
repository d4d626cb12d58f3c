#pragma once
// The settings page's Z-axis item: the Z move page, the media-height measuring page (shown while
// the dual-tube sensor mode is 0) and, where the access level opens function 6, the Z other page,
// stacked in one scrolling column.
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class GridLayoutUI;
class ZAxis_Measure_Control;

class Z_Axis_Relative_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Z_Axis_Relative_Control(DuiLib::CPaintManagerUI* pm);
    // The pages go with the grid that holds them.
    ~Z_Axis_Relative_Control() override;

    void Notify(DuiLib::TNotifyUI&) override {}
    // The other page's action signal: the measuring page shown exactly while the stored sensor mode
    // is 0, whatever the action. Always true.
    bool ZAxis_Other_Control_RunAction(int action);

    // The pages in creation order: move, measuring and (where permitted) other page.
    const std::vector<DuiLib::CControlUI*>& pages() const { return m_pages; }

private:
    void Initialize_Control();
    void grid_fit();

    std::vector<DuiLib::CControlUI*> m_pages;
    ZAxis_Measure_Control* m_measure = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
