#pragma once
// The automatic cleaning page of the settings: four tabs (before print, when printing, when ready,
// the spit slot) above a scrolling content area that shows the page of the selected tab, one at a
// time. A tab switch takes the shown page off its notifiers and destroys it, then builds the new
// page from the stored settings; selecting the tab already shown changes nothing.
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class COptionUI;
} // namespace DuiLib
class GridLayoutUI;

class AutoClean_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The tabs' kinds in strip order.
    enum EKind : int
    {
        Kind_None = 0,
        Kind_BeforePrint = 1,
        Kind_WhenPrint = 2,
        Kind_WhenReady = 3,
        Kind_SpitSlot = 4,
    };
    using Tabs = std::vector<std::pair<int, DuiLib::COptionUI*>>;

    explicit AutoClean_Control(DuiLib::CPaintManagerUI* pm);
    ~AutoClean_Control() override;

    // Builds the tabs and shows the before-print page, lays them out, then registers the page tree.
    // A failing step logs "failure" and returns false.
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Layout_top();
    // Selects the first tab with its event; false ("failure") without it.
    bool Select_Item();
    // A tab's "selectchanged": its page shown; any other sender changes nothing.
    bool Notify_SelectChanged(DuiLib::COptionUI* sender);
    // Shows the page of the kind in place of the one shown; nothing when it is shown already. A kind
    // without a page leaves the area empty and the current kind as it was.
    bool SubPage_Show(int kind);
    // The page of a kind, built and initialised; null for any other kind.
    DuiLib::CControlUI* SubPage_Create(int kind);

    void Notify(DuiLib::TNotifyUI& msg) override;
    // The page shown.
    bool Notifier_Control_list(std::vector<ICustomNotifier*>& list) override;

    int CurKind_Get() const { return m_curKind; }
    const Tabs& Tabs_Get() const { return m_tabs; }
    GridLayoutUI* TabStrip_Get() const { return m_tabStrip; }
    DuiLib::CVerticalLayoutUI* Content_Get() const { return m_content; }
    // The page shown; null when none is.
    DuiLib::CControlUI* SubPage_Get() const { return m_subPages.empty() ? nullptr : m_subPages.front(); }

private:
    bool TabOption_list_create();

    DuiLib::CPaintManagerUI* m_pm;
    int m_curKind = Kind_None;
    Tabs m_tabs;
    GridLayoutUI* m_tabStrip = nullptr;
    DuiLib::CVerticalLayoutUI* m_content = nullptr;
    std::vector<DuiLib::CControlUI*> m_subPages;
};
