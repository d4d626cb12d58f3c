#pragma once
// The vertical alignment stack: the per-unit display page above the print page, a line between them.
// After the print page applied or reset values the display page reloads; every size change of either
// page re-lays the stack out. It reacts to no notification.
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CControlUI;
} // namespace DuiLib
class Cali_Align_Vertical_Display_Control;
class Cali_Align_Vertical_Print_Control;
class GridLayoutUI;

class Cali_Align_Vertical_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Cali_Align_Vertical_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Align_Vertical_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // The two pages' signals: the print page's 1 reloads the display page, its 2 re-lays the grid out;
    // the display page's 1 re-lays the grid out and resizes the stack. True.
    bool Cali_Align_Vertical_Print_Control_RunAction(int action);
    bool Cali_Align_Vertical_Display_Control_RunAction(int action);

    Cali_Align_Vertical_Display_Control* displayPage() const { return m_display; }
    Cali_Align_Vertical_Print_Control* printPage() const { return m_print; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    bool Initialize();
    bool Initialize_Control();

    DuiLib::CPaintManagerUI* m_pm;
    // A title cell nothing fills: a null control takes no cell of the grid.
    DuiLib::CControlUI* m_title = nullptr;
    Cali_Align_Vertical_Display_Control* m_display = nullptr;
    DuiLib::CControlUI* m_separator = nullptr;
    Cali_Align_Vertical_Print_Control* m_print = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
