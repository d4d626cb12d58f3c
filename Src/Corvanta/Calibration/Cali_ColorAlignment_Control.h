#pragma once
// The head and colour alignment family behind one bar of options: the head spacing container (1,
// with more than one head), the head spacing micro-adjust tab (2), the horizontal calibration page
// (4, in the emulation/debug mode) and the head vertical alignment tab (6, at an access level that
// grants its function). Types 3 and 5 still have pages but are never offered. The chosen item is
// remembered in the value the head vertical alignment tab remembers its own item in.
#include <vector>

#include "ICustomNotifier.h"
#include "TabPage_Family.h"
#include "UIContainer.h"

class GridLayoutUI;

class Cali_ColorAlignment_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EItemType : int
    {
        Item_None = 0,
        Item_HeadSpace = 1,
        Item_HeadSpace_MicroAdjust = 2,
        Item_GroupSpace = 3,
        Item_Horizon = 4,
        Item_LineLocation = 5,
        Item_Head_Vertical_Alignment = 6,
    };

    // The owner calls Initialize next.
    explicit Cali_ColorAlignment_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_ColorAlignment_Control() override;

    // Bar, content area and the remembered item's page (else the first offered); registered only
    // when both steps succeed.
    bool Initialize();
    // Selects the item's option with its "selectchanged"; an item not in the bar takes the first
    // option.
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
