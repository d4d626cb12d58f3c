#pragma once
// The head overlap tab (item 11 of the calibration main page): a bar of two options over the page of
// the chosen one, the head overlap print page (1) and the verify page (2). It always opens on the
// print page; the choice is not remembered.
#include <vector>

#include "ICustomNotifier.h"
#include "TabPage_Family.h"
#include "UIContainer.h"

class GridLayoutUI;

class Cali_HeadOverlap_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EItemType : int
    {
        Item_None = 0,
        Item_Print = 1,
        Item_Verify = 2,
    };

    // The owner calls Initialize next.
    explicit Cali_HeadOverlap_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_HeadOverlap_Control() override;

    // Bar, content area and the print page; registered only when both steps succeed.
    bool Initialize();
    // Selects the item's option with its "selectchanged"; an item not in the bar: "failure", false.
    bool Select_Item(EItemType item);
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Shows the page of the sender's option; another sender changes nothing. A failed switch: "failure".
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);

    int currentItem() const { return m_curItem; }
    const TabPage_Family::Items& items() const { return m_items; }
    DuiLib::CContainerUI* contentArea() const { return m_content; }
    // The page shown; null when none.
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
