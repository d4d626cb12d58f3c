#pragma once
// The micro-adjust tab: the fine alignment pages after the head spacing, one at a time under a bar
// (per head right to left (2) and left to right (1), vertical alignment (3), whole carriage right to
// left (5) and left to right (4), and in emulation mode the one-pass line page (6)), in a host of
// the head spacing pages' size. The item shown is remembered in the UI settings and written at each
// switch; a remembered item the bar does not offer opens the first option.
#include <vector>

#include "ICustomNotifier.h"
#include "TabPage_Family.h"
#include "UIContainer.h"

class GridLayoutUI;

class Cali_HeadSpace_MicroAdjust_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EItemType : int
    {
        Item_None = 0,
        Item_HeadLeft2Right = 1,
        Item_HeadRight2Left = 2,
        Item_Vertical = 3,
        Item_UnitLeft2Right = 4,
        Item_UnitRight2Left = 5,
        Item_OnePassLine = 6,
    };

    // The owner calls Initialize next.
    explicit Cali_HeadSpace_MicroAdjust_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_HeadSpace_MicroAdjust_Control() override;

    // Bar, host and the remembered item's page; registered only when both steps succeed.
    bool Initialize();
    // Selects the item's option with its "selectchanged"; an item not offered takes the first option.
    bool Select_Item(EItemType item);
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);

    int currentItem() const { return m_curItem; }
    const TabPage_Family::Items& items() const { return m_items; }
    DuiLib::CContainerUI* host() const { return m_content; }
    // The page shown; null when none.
    DuiLib::CContainerUI* page() const { return m_pages.empty() ? nullptr : m_pages.front(); }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Layout_main();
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
