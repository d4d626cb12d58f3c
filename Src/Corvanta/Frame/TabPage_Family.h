#pragma once
// What the calibration tab pages build themselves with: a bar of option buttons, one per item, above
// a content area that shows the page of the selected item, one at a time. Each tab page keeps its
// own members (current item, item records, bar, content area, shown pages) and its operation names
// and calls these helpers from them; what differs between the tab pages is one SStyle record each.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GridLayoutUI.h"

namespace DuiLib
{
class COptionUI;
class CVerticalLayoutUI;
} // namespace DuiLib

class TabPage_Family
{
public:
    // The item records of a tab page in bar order: item number and its option.
    using Items = std::vector<std::pair<int, DuiLib::COptionUI*>>;
    // A tab page's own factory of content pages: the page of an item number, null for any other.
    using Factory = std::function<DuiLib::CContainerUI*(int item)>;

    // Where a tab page remembers its item (Fendrake::UIConfig(), written at each switch).
    enum class ERemembered
    {
        None,
        Cali_ColorAlignment,
        Cali_HeadSpace_Micro_Adjust,
    };

    // One tab page's row of the family's table.
    struct SStyle
    {
        std::wstring group;
        ERemembered remembered = ERemembered::None;
        // The start item of a tab page that remembers none.
        int startItem = 1;
        // The item "windowinit" selects; 0: "windowinit" is ignored.
        int windowInitItem = 1;
        // Select_Item of an item not in the bar: "failure" and false, or the first option.
        bool missingItemFails = false;
        // Both scroll bars (16) on the content area.
        bool contentScrollBars = true;
        // The bar's cell in the tab's grid.
        GridData barCell{nullptr, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill};
        // The bar's spacing: Spacing and Margins 0 (true) or child padding and inset 0 (false).
        bool barSpacingMargins = false;
        // The options' cells in the bar (horizontal alignment; vertical 4).
        int optionHAlignment = GridLayoutHAlignment_Left;
        // A switch to the current item does nothing also while no page is shown.
        bool sameItemIgnored = false;
    };
    static const SStyle& Style_Cali_ColorAlignment_Control();
    static const SStyle& Style_Cali_Head_Vertical_Alignment_Control();
    static const SStyle& Style_Cali_HeadSpace_MicroAdjust_Control();
    static const SStyle& Style_Cali_Setting_HeadSpace_Control();
    static const SStyle& Style_Cali_HeadOverlap_Control();
    static const SStyle& Style_Cali_M_Control();
    static const SStyle& Style_Cali_NozzleAbandon_Control();
    static const SStyle& Style_Wave_Data_Container_Control();

    // The tab page's members the switch works on.
    struct SPage
    {
        int& curItem;
        const Items& items;
        DuiLib::CContainerUI* content;
        std::vector<DuiLib::CContainerUI*>& pages;
    };

    // The option creator: the style's group, the text, the tab colours and images.
    static DuiLib::COptionUI* Option_create(const SStyle& style, const std::wstring& text);
    // The content area, with the style's scroll bars.
    static DuiLib::CVerticalLayoutUI* Content_create(const SStyle& style);
    // The item a tab page starts on: the remembered one, else the style's start item.
    static int StartItem_get(const SStyle& style);
    // The bar: one column per item, the first option with the first-tab images, each sized to its
    // text, fixed to its preferred size. False ("failure") when an item has no option.
    static bool Initialize_Layout_top(const SStyle& style, DuiLib::CPaintManagerUI* pm, const Items& items, GridLayoutUI*& bar);
    // Refills a bar made by Initialize_Layout_top with other items: its options are destroyed, the
    // new ones laid out as there. False ("failure") without a bar.
    static bool Bar_Fill(const SStyle& style, DuiLib::CPaintManagerUI* pm, const Items& items, GridLayoutUI* bar);
    // The tab's one-column grid, bar above content area, added to the tab page.
    static bool Initialize_Layout(const SStyle& style, DuiLib::CContainerUI* tabPage, GridLayoutUI* bar, DuiLib::CContainerUI* content,
                                  GridLayoutUI*& grid);
    // Selects the item's option with notification ("selectchanged"); an item not in the bar takes
    // the first option or fails as the style says; an empty bar fails ("failure").
    static bool Select_Item(const SStyle& style, const Items& items, int item);
    // The item of the first selected option; 0 when none is selected.
    static int SelectedItem_get(const Items& items);
    // Shows the page of an item: nothing when it is shown already; else the shown page is destroyed
    // before the factory makes the new one, which is added and made current (and remembered). An
    // item without a page leaves the content area empty and the current item as it was. Only from
    // the bar's own notifications or the tab page's build: the shown page must not be running an
    // event of its own.
    static bool Item_Show(const SStyle& style, SPage& page, int item, const Factory& factory);
    // "selectchanged": shows the item whose option is the sender; another sender changes nothing.
    static bool Notify_SelectChanged(const SStyle& style, SPage& page, DuiLib::CControlUI* sender, const Factory& factory);
};
