#pragma once
// The tabbed area from which the outside RIP service is driven: a tab bar over a scrolling content
// area that shows one page at a time. The service start and open tabs exist only while the emulation
// switch is on; "Rip" and the driver tab always. The "Rip" page is shown at creation; every switch
// destroys the shown page before the next one is made. Nothing is reported to the owner.
#include <vector>

#include "ICustomNotifier.h"
#include "TabPage_Family.h"
#include "UIContainer.h"

class GridLayoutUI;

class Rip_zolv_Container : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EItemType : int
    {
        EItemType_None = 0,
        EItemType_Start = 1,
        EItemType_Open = 2,
        EItemType_Rip = 3,
        EItemType_Driver = 4,
    };

    explicit Rip_zolv_Container(DuiLib::CPaintManagerUI* pm);
    ~Rip_zolv_Container() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Control_item();
    bool Initialize_Layout();
    bool Initialize_Layout_top();
    DuiLib::COptionUI* option_create(const std::wstring& text);
    // Selects the item's tab with its "selectchanged"; no such item: "failure", false.
    bool Select_Item(EItemType type);
    // Shows the page of a type: nothing when it is shown already; else the shown page is destroyed
    // first, then the new one made.
    bool update_content_control(EItemType type);
    DuiLib::CContainerUI* create_content_control(EItemType type);
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);
    void Notify(DuiLib::TNotifyUI& msg) override;

    int currentItem() const { return m_curItem; }
    const TabPage_Family::Items& items() const { return m_items; }
    DuiLib::CVerticalLayoutUI* contentArea() const { return m_content; }
    GridLayoutUI* topBar() const { return m_layout_top; }
    // The page shown; null when none.
    DuiLib::CContainerUI* page() const { return m_pages.empty() ? nullptr : m_pages.front(); }

private:
    TabPage_Family::Factory factory();

    TabPage_Family::Items m_items;
    int m_curItem = EItemType_None;
    GridLayoutUI* m_layout_top = nullptr;
    DuiLib::CVerticalLayoutUI* m_content = nullptr;
    std::vector<DuiLib::CContainerUI*> m_pages;
};
