#pragma once
// Item 4 of the calibration main page, the mechanical calibration tab: a bar of three options over
// the page of the chosen one, the surface parallel page with its description (1), the horizontal (3)
// and the vertical (4) head alignment pages. Every switch builds a fresh page; the tab always opens on
// item 1 and never stores the choice.
#include <vector>

#include "ICustomNotifier.h"
#include "TabPage_Family.h"
#include "UIContainer.h"

class GridLayoutUI;

class Cali_M_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EItemType : int
    {
        Item_None = 0,
        Item_SurfaceParallel_FB = 1,
        Item_HeadAlignH = 3,
        Item_HeadAlignV = 4,
    };

    // The owner calls Initialize next.
    explicit Cali_M_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_M_Control() override;

    // Bar, content area and item 1; registered only when both steps succeed.
    bool Initialize();
    // Selects the item's option with its "selectchanged"; an item not on the bar: "failure", false.
    bool Select_Item(EItemType item);
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The tab's grid over the whole tab: a vertical layout gives a grid only its preferred size, and
    // the content area is to take what the bar leaves.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    // Shows the page of the sender's option; another sender changes nothing. A failed switch: "failure".
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);

    int currentItem() const { return m_curItem; }
    const TabPage_Family::Items& items() const { return m_items; }
    DuiLib::CContainerUI* contentArea() const { return m_content; }
    GridLayoutUI* topBar() const { return m_layout_top; }
    // The page shown; null when none.
    DuiLib::CContainerUI* page() const { return m_pages.empty() ? nullptr : m_pages.front(); }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Layout_top();
    bool Item_Show(int item);
    TabPage_Family::Factory factory();

    int m_curItem = Item_None;
    TabPage_Family::Items m_items;
    GridLayoutUI* m_layout_top = nullptr;
    DuiLib::CVerticalLayoutUI* m_content = nullptr;
    std::vector<DuiLib::CContainerUI*> m_pages;
    GridLayoutUI* m_layout_main = nullptr;
};
