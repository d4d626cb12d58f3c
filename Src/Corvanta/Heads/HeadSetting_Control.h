#pragma once
// The head settings of a machine whose main board is reached over the network: a tab page whose one
// tab, the waveform tab, shows the waveform settings page. It builds itself in its constructor. A
// plain container, as the other tab pages: the tab grid fills the whole page.
#include <vector>

#include "ICustomNotifier.h"
#include "TabPage_Family.h"
#include "UIContainer.h"

class GridLayoutUI;

class HeadSetting_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EItemType : int
    {
        Item_None = 0,
        Item_Waveform = 1,
    };

    explicit HeadSetting_Control(DuiLib::CPaintManagerUI* pm);
    ~HeadSetting_Control() override;

    // Bar, content area and the waveform page; a second call returns true and changes nothing.
    bool Initialize();
    // Selects the item's option with its "selectchanged"; an item without a tab: "failure", false.
    bool Select_Item(EItemType item);
    // Shows the page of the sender's option; another sender changes nothing.
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);
    // Shows the item's page (nothing when it is shown already).
    bool Item_Switch(int item);
    // The page of an item; null for an item without one.
    DuiLib::CContainerUI* Item_Page_Create(int item);
    void Notify(DuiLib::TNotifyUI& msg) override;

    int currentItem() const { return m_curItem; }
    const TabPage_Family::Items& items() const { return m_items; }
    DuiLib::CContainerUI* contentArea() const { return m_content; }
    DuiLib::CContainerUI* page() const { return m_pages.empty() ? nullptr : m_pages.front(); }

private:
    bool Initialize_Control();
    bool Initialize_Layout_main();

    DuiLib::CPaintManagerUI* m_pm;
    bool m_initialized = false;
    int m_curItem = Item_None;
    TabPage_Family::Items m_items;
    GridLayoutUI* m_layout_top = nullptr;
    DuiLib::CVerticalLayoutUI* m_content = nullptr;
    GridLayoutUI* m_layout_main = nullptr;
    std::vector<DuiLib::CContainerUI*> m_pages;
};

