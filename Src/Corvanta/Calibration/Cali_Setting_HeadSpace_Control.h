#pragma once
// The head spacing tab: the horizontal (1, offered with more than one head) and the vertical (2)
// head spacing page under a bar of two options, in a host of one fixed size that fits either page.
// It keeps, per direction, the heads the page last reported as checked and tells its owner with
// action 1 (horizontal names refreshed) or 2 (vertical names refreshed). The item is not remembered.
#include <string>
#include <vector>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "TabPage_Family.h"
#include "UIContainer.h"

class Cali_Setting_HeadSpaceH_Control;
class Cali_Setting_HeadSpaceV_Control;
class GridLayoutUI;

class Cali_Setting_HeadSpace_Control : public DuiLib::CContainerUI,
                                       public DuiLib::INotifyUI,
                                       public ICustomNotifier,
                                       public ISignal_RunAction_T<int, Cali_Setting_HeadSpace_Control*, void*>
{
public:
    enum EItemType : int
    {
        Item_None = 0,
        Item_Horizontal = 1,
        Item_Vertical = 2,
    };
    static constexpr int Action_HorizontalNames = 1;
    static constexpr int Action_VerticalNames = 2;

    // Builds the tab with its first page and registers it.
    explicit Cali_Setting_HeadSpace_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Setting_HeadSpace_Control() override;

    bool Select_Item(EItemType item);
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);
    // The sub-pages' signals: a null page fails ("failure"); actions 1 and 2 refresh the names of
    // the page's direction and tell the owner.
    bool Cali_Setting_HeadSpaceH_Control_RunAction(int action, Cali_Setting_HeadSpaceH_Control* page);
    bool Cali_Setting_HeadSpaceV_Control_RunAction(int action, Cali_Setting_HeadSpaceV_Control* page);

    const std::vector<std::wstring>& headNames_horizontal() const { return m_headNames_H; }
    const std::vector<std::wstring>& headNames_vertical() const { return m_headNames_V; }
    int currentItem() const { return m_curItem; }
    const TabPage_Family::Items& items() const { return m_items; }
    DuiLib::CContainerUI* host() const { return m_content; }
    // The page shown; null when none.
    DuiLib::CContainerUI* page() const { return m_pages.empty() ? nullptr : m_pages.front(); }

private:
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Layout_main();
    bool Initialize_Layout_top();
    bool Item_Show(int item);
    TabPage_Family::Factory factory();

    std::vector<std::wstring> m_headNames_H;
    std::vector<std::wstring> m_headNames_V;
    int m_curItem = Item_None;
    TabPage_Family::Items m_items;
    GridLayoutUI* m_layout_top = nullptr;
    DuiLib::CVerticalLayoutUI* m_content = nullptr;
    std::vector<DuiLib::CContainerUI*> m_pages;
    GridLayoutUI* m_layout_main = nullptr;
};
