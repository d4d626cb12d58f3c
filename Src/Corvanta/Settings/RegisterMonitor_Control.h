#pragma once
// The register monitor (advanced settings): a strip of options, one per board of the
// register-monitor settings that this machine has, above a tab layout holding one board page per
// board; choosing an option shows its board's page. The board list is fixed when the page is built.
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "Info_RegisterMonitor.h"
#include "UIContainer.h"

namespace DuiLib
{
class COptionUI;
class CTabLayoutUI;
} // namespace DuiLib
class GridLayoutUI;
class RegisterMonitor_Board_Control;

class RegisterMonitor_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    using Items = std::vector<std::pair<DuiLib::COptionUI*, RegisterMonitor_Board_Control*>>;

    explicit RegisterMonitor_Control(DuiLib::CPaintManagerUI* pm);
    ~RegisterMonitor_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Control_itemParam_list();
    bool Initialize_Layout_top();
    bool Initialize_Layout();
    // Selects the first board's option with its event, whatever the argument; false ("failure")
    // without a board.
    bool Select_Item(int item);
    // "selectchanged" of a board option shows its page; "windowinit" selects the first board.
    void Notify(DuiLib::TNotifyUI& msg) override;

    static DuiLib::COptionUI* OptionUI_create(const std::wstring& text);

    const Items& Items_Get() const { return m_items; }
    DuiLib::CTabLayoutUI* Tab_Get() const { return m_tab; }
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    GridLayoutUI* Strip_Get() const { return m_strip; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    Items m_items;
    GridLayoutUI* m_strip = nullptr;
    DuiLib::CTabLayoutUI* m_tab = nullptr;
    GridLayoutUI* m_grid = nullptr; // strip over tabs, sized to the page (a vertical box keeps a grid at its preferred size)
    Info_RegisterMonitor::SDisplayData m_display;
};
