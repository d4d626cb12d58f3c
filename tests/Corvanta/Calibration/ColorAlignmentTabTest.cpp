// The colour alignment tab: its options by head count, debug mode and access level, the remembered
// item it shares with the head vertical alignment tab inside it, the main page's item 6; trees,
// geometry and shots of its items.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BI_Helper.h"
#include "Cali_ColorAlignment_Control.h"
#include "Cali_ColorPosition_Control.h"
#include "Cali_HeadOverlap_direct_Control.h"
#include "Cali_HeadSpace_MicroAdjust_Control.h"
#include "Cali_Head_Vertical_Alignment_Control.h"
#include "Cali_Horizon_Control.h"
#include "Cali_Setting_HeadSpace_Container.h"
#include "Calibration_Control.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "HeadSpaceTestHost.h"
#include "Serialize_UIConfig.h"
#include "SoftPassword.h"
#include "UIControls.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace headspacetest;

namespace
{
const std::vector<SHead> colorAlignTest_ThreeHeads = {{0, L"A", {1, 2, 3}}, {1, L"B", {4, 5, 6}}, {2, L"C", {7}}};
const std::vector<SHead> colorAlignTest_OneHead = {{0, L"A", {1, 2, 3}}};

// The remembered item as a fresh store reads it from the file.
int colorAlignTest_Stored()
{
    Serialize_UIConfig fresh;
    EXPECT_TRUE(fresh.Deserialize());
    return fresh.CurItemType_Cali_ColorAlignment_get();
}

void colorAlignTest_Remember(int item)
{
    Fendrake::UIConfig().CurItemType_Cali_ColorAlignment_set(item);
    ASSERT_TRUE(Fendrake::UIConfig().Serialize());
}

// Writes another value to the file only, behind the tabs' back: a tab that writes shows up there.
void colorAlignTest_StoredOverwrite(int item)
{
    Serialize_UIConfig fresh;
    ASSERT_TRUE(fresh.Deserialize());
    fresh.CurItemType_Cali_ColorAlignment_set(item);
    ASSERT_TRUE(fresh.Serialize());
}

std::vector<int> colorAlignTest_Offered(const TabPage_Family::Items& items)
{
    std::vector<int> offered;
    for (const auto& entry : items)
        offered.push_back(entry.first);
    return offered;
}

DuiLib::COptionUI* colorAlignTest_Option(const TabPage_Family::Items& items, int item)
{
    for (const auto& entry : items)
        if (entry.first == item)
            return entry.second;
    ADD_FAILURE() << "no option for item " << item;
    return nullptr;
}

// The item whose page the tab shows, told by the page's class; -1 for a page of no item.
int colorAlignTest_Shown(const Cali_ColorAlignment_Control* tab)
{
    DuiLib::CContainerUI* page = tab->page();
    if (!page)
        return 0;
    if (dynamic_cast<Cali_Setting_HeadSpace_Container*>(page))
        return Cali_ColorAlignment_Control::Item_HeadSpace;
    if (dynamic_cast<Cali_HeadSpace_MicroAdjust_Control*>(page))
        return Cali_ColorAlignment_Control::Item_HeadSpace_MicroAdjust;
    if (dynamic_cast<Cali_Horizon_Control*>(page))
        return Cali_ColorAlignment_Control::Item_Horizon;
    if (dynamic_cast<Cali_Head_Vertical_Alignment_Control*>(page))
        return Cali_ColorAlignment_Control::Item_Head_Vertical_Alignment;
    return -1;
}

class ColorAlignmentTab : public HeadSpace
{
protected:
    void TearDown() override
    {
        BI_Helper::SoftPassword_get().Level_Test_Reset();
        GC_Helper::Is_Emulate_Debug_Set(false);
        HeadSpace::TearDown();
    }
    // Built after the window's first layout, as the main page builds it: no "windowinit" reaches it.
    static Cali_ColorAlignment_Control* Open(UiTestKit::HostWindow& window)
    {
        window.show();
        auto* tab = new Cali_ColorAlignment_Control(window.pmp());
        EXPECT_TRUE(tab->Initialize());
        window.add(tab);
        UiTestKit::pump();
        return tab;
    }
};
} // namespace

TEST_F(ColorAlignmentTab, OptionsByHeadsDebugModeAndAccessAndTheRememberedItem)
{
    const struct
    {
        const char* name;
        bool oneHead;
        bool debug;
        std::set<int32_t> functions;
        int remembered;
        std::vector<int> offered;
        int shown;
    } cases[] = {
        {"everything offered, remembered 1", false, true, {28, 30}, 1, {1, 2, 4, 6}, 1},
        {"remembered 4 in debug mode", false, true, {}, 4, {1, 2, 4}, 4},
        {"remembered 6 with function 30", false, false, {28, 30}, 6, {1, 2, 6}, 6},
        {"remembered 4 out of debug mode", false, false, {30}, 4, {1, 2, 6}, 1},
        {"remembered 6 without function 30", false, true, {27, 28, 29}, 6, {1, 2, 4}, 1},
        {"remembered 3, never offered", false, false, {}, 3, {1, 2}, 1},
        {"remembered 5, never offered", false, true, {30}, 5, {1, 2, 4, 6}, 1},
        {"one head, remembered 1", true, false, {}, 1, {2}, 2},
        {"one head, remembered 5", true, true, {30}, 5, {2, 4, 6}, 2},
        {"one head, remembered 3", true, false, {30}, 3, {2, 6}, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Layout_Store(c.oneHead ? colorAlignTest_OneHead : colorAlignTest_ThreeHeads);
        GC_Helper::Is_Emulate_Debug_Set(c.debug);
        BI_Helper::SoftPassword_get().Permit_Test_Set(c.functions);
        colorAlignTest_Remember(c.remembered);
        UiTestKit::HostWindow window{1900, 1000};
        Cali_ColorAlignment_Control* tab = Open(window);
        EXPECT_EQ(colorAlignTest_Offered(tab->items()), c.offered);
        EXPECT_EQ(colorAlignTest_Shown(tab), c.shown);
        EXPECT_EQ(tab->currentItem(), c.shown);
        EXPECT_EQ(TabPage_Family::SelectedItem_get(tab->items()), c.shown);
        // The item opened in place of one not offered is remembered from then on.
        EXPECT_EQ(colorAlignTest_Stored(), c.shown);
        EXPECT_EQ(tab->contentArea()->GetCount(), 1);
    }
}

// Each switch builds a fresh page and writes the item to the file at once; the option shown, picked
// again, keeps its page and writes nothing.
TEST_F(ColorAlignmentTab, SwitchIsWrittenAtOnceAndTheShownOptionWritesNothing)
{
    GC_Helper::Is_Emulate_Debug_Set(true);
    BI_Helper::SoftPassword_get().Permit_Test_Set({28, 30});
    colorAlignTest_Remember(2);
    UiTestKit::HostWindow window{1900, 1000};
    Cali_ColorAlignment_Control* tab = Open(window);
    DuiLib::CContainerUI* shown = tab->page();
    ASSERT_EQ(colorAlignTest_Shown(tab), 2);
    colorAlignTest_StoredOverwrite(9);
    ASSERT_TRUE(UiTestKit::toggle(colorAlignTest_Option(tab->items(), 2)));
    EXPECT_EQ(tab->page(), shown);
    EXPECT_EQ(colorAlignTest_Stored(), 9);
    for (const int item : {1, 4, 6, 2})
    {
        SCOPED_TRACE(item);
        ASSERT_TRUE(UiTestKit::toggle(colorAlignTest_Option(tab->items(), item)));
        EXPECT_EQ(colorAlignTest_Shown(tab), item);
        EXPECT_EQ(tab->currentItem(), item);
        EXPECT_EQ(tab->contentArea()->GetCount(), 1);
        EXPECT_EQ(colorAlignTest_Stored(), item);
    }
}

// The tab inside stores its own items in the one remembered value, after the outer tab stored its
// item 6; its item 2 makes the next colour alignment tab open the micro-adjust tab.
TEST_F(ColorAlignmentTab, VerticalAlignmentTabInsideSharesTheRememberedItem)
{
    BI_Helper::SoftPassword_get().Permit_Test_Set({27, 28, 30});
    colorAlignTest_Remember(6);
    {
        UiTestKit::HostWindow window{1900, 1000};
        Cali_ColorAlignment_Control* tab = Open(window);
        auto* vertical = dynamic_cast<Cali_Head_Vertical_Alignment_Control*>(tab->page());
        ASSERT_NE(vertical, nullptr);
        // Started from 6, no item of its own: its first option.
        EXPECT_EQ(colorAlignTest_Offered(vertical->items()), (std::vector<int>{2, 3}));
        EXPECT_NE(dynamic_cast<Cali_HeadOverlap_direct_Control*>(vertical->page()), nullptr);
        EXPECT_EQ(colorAlignTest_Stored(), 6);

        colorAlignTest_StoredOverwrite(9);
        DuiLib::CContainerUI* direct = vertical->page();
        ASSERT_TRUE(UiTestKit::toggle(colorAlignTest_Option(vertical->items(), 2)));
        EXPECT_EQ(vertical->page(), direct);
        EXPECT_EQ(colorAlignTest_Stored(), 9);

        ASSERT_TRUE(UiTestKit::toggle(colorAlignTest_Option(vertical->items(), 3)));
        EXPECT_NE(dynamic_cast<Cali_ColorPosition_Control*>(vertical->page()), nullptr);
        EXPECT_EQ(colorAlignTest_Stored(), 3);
        ASSERT_TRUE(UiTestKit::toggle(colorAlignTest_Option(vertical->items(), 2)));
        EXPECT_EQ(colorAlignTest_Stored(), 2);
        // The outer tab keeps its page and its item.
        EXPECT_EQ(tab->page(), vertical);
        EXPECT_EQ(tab->currentItem(), Cali_ColorAlignment_Control::Item_Head_Vertical_Alignment);
        EXPECT_EQ(TabPage_Family::SelectedItem_get(tab->items()), Cali_ColorAlignment_Control::Item_Head_Vertical_Alignment);
    }
    UiTestKit::HostWindow window{1900, 1000};
    Cali_ColorAlignment_Control* tab = Open(window);
    EXPECT_EQ(colorAlignTest_Shown(tab), Cali_ColorAlignment_Control::Item_HeadSpace_MicroAdjust);
    // Leaving item 6 destroys the tab inside with its page.
    colorAlignTest_Remember(6);
    UiTestKit::HostWindow again{1900, 1000};
    Cali_ColorAlignment_Control* reopened = Open(again);
    ASSERT_EQ(colorAlignTest_Shown(reopened), Cali_ColorAlignment_Control::Item_Head_Vertical_Alignment);
    ASSERT_TRUE(UiTestKit::toggle(colorAlignTest_Option(reopened->items(), 1)));
    EXPECT_EQ(colorAlignTest_Shown(reopened), Cali_ColorAlignment_Control::Item_HeadSpace);
    EXPECT_EQ(UiTestKit::findAll<Cali_Head_Vertical_Alignment_Control>(again.root()).size(), 0u);
    EXPECT_EQ(colorAlignTest_Stored(), 1);
}

// Built before its window's first layout, the tab hears "windowinit", which selects item 1, or the
// first option with one head.
TEST_F(ColorAlignmentTab, WindowInitSelectsTheHeadSpacingItem)
{
    for (const bool oneHead : {false, true})
    {
        SCOPED_TRACE(oneHead ? "one head" : "three heads");
        Layout_Store(oneHead ? colorAlignTest_OneHead : colorAlignTest_ThreeHeads);
        BI_Helper::SoftPassword_get().Permit_Test_Set({30});
        colorAlignTest_Remember(6);
        UiTestKit::HostWindow window{1900, 1000};
        auto* tab = new Cali_ColorAlignment_Control(window.pmp());
        ASSERT_TRUE(tab->Initialize());
        window.add(tab);
        window.show();
        const int expected = oneHead ? Cali_ColorAlignment_Control::Item_HeadSpace_MicroAdjust : Cali_ColorAlignment_Control::Item_HeadSpace;
        EXPECT_EQ(colorAlignTest_Shown(tab), expected);
        EXPECT_EQ(colorAlignTest_Stored(), expected);
    }
}

TEST_F(ColorAlignmentTab, MainPageItemSixShowsTheColourAlignmentTabWithShot)
{
    BI_Helper::SoftPassword_get().Permit_Test_Set({28, 30});
    colorAlignTest_Remember(6);
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow window{1900, 1000};
    window.show();
    auto* page = new Calibration_Control(window.pmp());
    ASSERT_TRUE(page->Initialize());
    window.add(page);
    ASSERT_TRUE(page->Select_Item(Calibration_Control::Item_ColorAlignment));
    EXPECT_EQ(page->currentItem(), Calibration_Control::Item_ColorAlignment);
    ASSERT_EQ(page->contentArea()->GetCount(), 1);
    auto* tab = dynamic_cast<Cali_ColorAlignment_Control*>(page->contentArea()->GetItemAt(0));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(colorAlignTest_Shown(tab), Cali_ColorAlignment_Control::Item_Head_Vertical_Alignment);
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(window.root());
    UiTestKit::shot(page, "Calibration_Control", "item6_color_alignment");
}

TEST_F(ColorAlignmentTab, TreesGeometryAndShotsOfItemsOneTwoFourAndSix)
{
    GC_Helper::Is_Emulate_Debug_Set(true);
    // The tab inside item 6 shows the colour position page.
    BI_Helper::SoftPassword_get().Permit_Test_Set({28, 30});
    for (const int item : {1, 2, 4, 6})
    {
        SCOPED_TRACE(item);
        const std::string name = "item" + std::to_string(item);
        // Both builds alike: started on item 1, built before the window's first layout ("windowinit"
        // selects item 1 again), the action picks the item; the page of an item shown from the start
        // would hear "windowinit" itself.
        EXPECT_UI_TREE_GOLDEN(
            "Cali_ColorAlignment_Control_" + name,
            [](DuiLib::CPaintManagerUI& pm) {
                colorAlignTest_Remember(1);
                auto* tab = new Cali_ColorAlignment_Control(&pm);
                tab->Initialize();
                return tab;
            },
            [item](DuiLib::CControlUI* control) {
                auto* tab = dynamic_cast<Cali_ColorAlignment_Control*>(control);
                ASSERT_NE(tab, nullptr);
                ASSERT_TRUE(UiTestKit::toggle(colorAlignTest_Option(tab->items(), item)));
                UiTestKit::pump();
            });
        colorAlignTest_Remember(item);
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window{1900, 1000};
        Cali_ColorAlignment_Control* tab = Open(window);
        ASSERT_EQ(colorAlignTest_Shown(tab), item);
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(tab, "Cali_ColorAlignment_Control", name);
    }
}
