#pragma once
// The heads' vertical placement behind one bar of options (item 6 of the colour alignment tab): the
// one-pass vertical head position page (1), the head overlap pages side by side (2) and the colour
// position page (3), each offered when the access level grants its function. The chosen item is
// remembered in the value the colour alignment tab remembers its own item in.
#include <vector>

#include "ICustomNotifier.h"
#include "TabPage_Family.h"
#include "UIContainer.h"

class GridLayoutUI;

class Cali_Head_Vertical_Alignment_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EItemType : int
    {
        Item_None = 0,
        Item_OnePass_VHeadPos = 1,
        Item_HeadOverlap = 2,
        Item_ColorPosition = 3,
    };

    // The owner calls Initialize next.
    explicit Cali_Head_Vertical_Alignment_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Head_Vertical_Alignment_Control() override;

    // Bar, content area and the remembered item's page (else the first offered); registered only
    // when both steps succeed.
    bool Initialize();
    // Selects the item's option with its "selectchanged"; an item not in the bar takes the first
    // option; an empty bar: "failure", false.
    bool Select_Item(EItemType item);
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);

    int currentItem() const { return m_curItem; }
    const TabPage_Family::Items& items() const { return m_items; }
    DuiLib::CContainerUI* contentArea() const { return m_content; }
    DuiLib::CContainerUI* page() const { return m_pages.empty() ? nullptr : m_pages.front(); }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Item_Show(int item);
    TabPage_Family::Factory factory();

    int m_curItem = Item_None;
    TabPage_Family::Items m_items;
    GridLayoutUI* m_layout_top = nullptr;
    DuiLib::CVerticalLayoutUI* m_content = nullptr;
    GridLayoutUI* m_layout_main = nullptr;
    std::vector<DuiLib::CContainerUI*> m_pages;
};
