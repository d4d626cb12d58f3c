// The head spacing tab and its container beside the carriage drawing (the options by head count,
// a host of one size for both pages, the checked heads marked on the drawing per direction), and
// the micro-adjust tab (its options, the remembered item, "windowinit"); trees, geometry and shots.
#include <gtest/gtest.h>

#include <filesystem>

#include "CSerialize_CartUnit.h"
#include "CartUnitPos_Control.h"
#include "Cali_Align_Horizon_Container.h"
#include "Cali_Align_Horizon_H_Container.h"
#include "Cali_Align_Vertical_Container.h"
#include "Cali_HeadSpace_MicroAdjust_Control.h"
#include "Cali_OnePassLine_Control.h"
#include "Cali_Setting_HeadSpaceH_Control.h"
#include "Cali_Setting_HeadSpaceV_Control.h"
#include "Cali_Setting_HeadSpace_Container.h"
#include "Cali_Setting_HeadSpace_Control.h"
#include "ECaliHorizonSubType.h"
#include "Enum_2_String.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "HeadSpaceTestHost.h"
#include "Serialize_UIConfig.h"
#include "SettingsTestSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace headspacetest;
using Texts = std::vector<std::wstring>;

namespace
{
// Builds the container with the head spacing tab and the carriage drawing in a shown window and
// lets the tests switch pages and check heads in it. A page reports to the tab, the tab keeps the
// checked heads of each direction and reports to the container, and the container passes marks and
// new positions on to the drawing. A second fixture does the same for the micro-adjust tab, whose
// shown item is also kept in the interface settings file. The head layout, the emulation flag and
// the remembered item must be set before a tab is built, as they decide which options and which
// page it starts with.
class HeadSpaceTab : public HeadSpace
{
protected:
    Cali_Setting_HeadSpace_Container* Open()
    {
        m_container = new Cali_Setting_HeadSpace_Container(m_window.pmp());
        EXPECT_TRUE(m_container->Initialize());
        m_window.add(m_container);
        m_window.show();
        return m_container;
    }
    Cali_Setting_HeadSpace_Control* Tab() const { return m_container->tab(); }
    CartUnitPos_Control* Drawing() const { return m_container->drawing(); }
    // Finds the option by its item number and not by its place, since the places depend on the
    // head count: the vertical item is second with three heads and first with one. False means
    // that the tab has no such option.
    bool Pick(int item)
    {
        for (const auto& [number, option] : Tab()->items())
            if (number == item)
                return UiTestKit::click(option);
        return false;
    }
    UiTestKit::HostWindow m_window{1200, 700};
    Cali_Setting_HeadSpace_Container* m_container = nullptr;
};

class MicroAdjust : public HeadSpace
{
protected:
    // Built into a shown window: the window's "windowinit" has gone out before.
    Cali_HeadSpace_MicroAdjust_Control* Open()
    {
        m_window.show();
        m_tab = new Cali_HeadSpace_MicroAdjust_Control(m_window.pmp());
        EXPECT_TRUE(m_tab->Initialize());
        m_window.add(m_tab);
        return m_tab;
    }
    // Goes through the file because the tests are about what outlasts a tab. It has to run before
    // the tab is initialized, which is when the remembered item is looked up.
    static void Remember(int item)
    {
        Fendrake::UIConfig().curItemType_Cali_HeadSpace_Micro_Adjust_set(item);
        ASSERT_TRUE(Fendrake::UIConfig().Serialize());
    }
    // Reads with an object of its own, so an item that was set in the shared settings but not
    // written is not taken for a stored one.
    static int Remembered()
    {
        Serialize_UIConfig fresh;
        EXPECT_TRUE(fresh.Deserialize());
        return fresh.curItemType_Cali_HeadSpace_Micro_Adjust_get();
    }
    Texts Options() const
    {
        Texts texts;
        for (const auto& entry : m_tab->items())
            texts.push_back(entry.second->GetText().str());
        return texts;
    }
    UiTestKit::HostWindow m_window{1400, 900};
    Cali_HeadSpace_MicroAdjust_Control* m_tab = nullptr;
};

std::wstring headSpaceTab_SubType(int subType)
{
    return Enum_2_String::from_ECaliHorizonSubType(static_cast<ECaliHorizonSubType>(subType));
}
} // namespace

// With one head there is no horizontal distance to set and the tab offers the vertical item alone.
// With more heads it starts on the horizontal page and sizes its host for the larger of the two
// pages, so switching does not change the tab's size.
TEST_F(HeadSpaceTab, OptionsByHeadCountAndAHostOfOneSize)
{
    {
        Layout_Store({{0, L"A", {1, 2, 3}}});
        UiTestKit::HostWindow window;
        Cali_Setting_HeadSpace_Control tab(window.pmp());
        ASSERT_EQ(tab.items().size(), 1u);
        EXPECT_EQ(tab.items()[0].first, Cali_Setting_HeadSpace_Control::Item_Vertical);
        EXPECT_EQ(tab.items()[0].second->GetText().str(), L"S489");
        EXPECT_EQ(tab.currentItem(), Cali_Setting_HeadSpace_Control::Item_Vertical);
        EXPECT_NE(dynamic_cast<Cali_Setting_HeadSpaceV_Control*>(tab.page()), nullptr);
    }
    // The three heads come back before the container is built, because a tab's options are settled
    // at its construction.
    Layout_Store({{0, L"A", {1, 2, 3}}, {1, L"B", {4, 5, 6}}, {2, L"C", {7}}});
    Open();
    ASSERT_EQ(Tab()->items().size(), 2u);
    EXPECT_EQ(Tab()->items()[0].second->GetText().str(), L"S196");
    EXPECT_EQ(Tab()->currentItem(), Cali_Setting_HeadSpace_Control::Item_Horizontal);
    EXPECT_NE(dynamic_cast<Cali_Setting_HeadSpaceH_Control*>(Tab()->page()), nullptr);
    {
        // Spare pages, built just to be measured. They live in this block only and do not touch
        // the page that the tab shows.
        Cali_Setting_HeadSpaceH_Control horizontal(m_window.pmp());
        Cali_Setting_HeadSpaceV_Control vertical(m_window.pmp());
        EXPECT_EQ(Tab()->host()->GetFixedWidth(), std::max(horizontal.GetFixedWidth(), vertical.GetFixedWidth()));
        EXPECT_EQ(Tab()->host()->GetFixedHeight(), std::max(horizontal.GetFixedHeight(), vertical.GetFixedHeight()));
        // The sizes have to differ, or the maximum above would equal either page and the check
        // would not show that both were taken into account.
        EXPECT_NE(horizontal.GetFixedHeight(), vertical.GetFixedHeight()) << "the vertical page has its Reset button";
    }
    const SIZE size{Tab()->GetFixedWidth(), Tab()->GetFixedHeight()};
    // A copy of the rectangle, not a reference to it, so it still holds the old place after the
    // switch has laid the window out again.
    const RECT before = Tab()->GetPos();
    ASSERT_TRUE(Pick(Cali_Setting_HeadSpace_Control::Item_Vertical));
    // Runs the pending messages, so that the layout caused by the switch is done before positions
    // are read.
    UiTestKit::pump();
    EXPECT_NE(dynamic_cast<Cali_Setting_HeadSpaceV_Control*>(Tab()->page()), nullptr);
    EXPECT_EQ(Tab()->GetFixedWidth(), size.cx);
    EXPECT_EQ(Tab()->GetFixedHeight(), size.cy);
    EXPECT_EQ(Tab()->GetPos().right - Tab()->GetPos().left, before.right - before.left);
    EXPECT_EQ(Drawing()->GetFixedWidth(), 300);
    EXPECT_EQ(Drawing()->GetFixedHeight(), 200);
    UiTestKit::expectGeometryValid(m_window.root());
}

// Follows one checked head from the page through the tab to the drawing. Horizontal distances are
// marked at the heads' left edges and vertical ones at their top edges, and the drawing shows one
// direction at a time while the tab remembers the horizontal names.
TEST_F(HeadSpaceTab, CheckedHeadsMarkedPerDirection)
{
    Open();
    auto* horizontal = dynamic_cast<Cali_Setting_HeadSpaceH_Control*>(Tab()->page());
    ASSERT_NE(horizontal, nullptr);
    int tabActions = 0;
    // Connected beside the container's own listener: the counter goes up and the drawing still
    // gets its marks, so a further listener must not displace the first.
    Tab()->connect_RunAction([&tabActions](int, Cali_Setting_HeadSpace_Control*, void*) {
        ++tabActions;
        return true;
    });
    ASSERT_TRUE(UiTestKit::toggle(horizontal->items()[0].checkBox));
    EXPECT_EQ(Drawing()->heads_markLeftEdge, (Texts{L"B", L"A"}));
    EXPECT_TRUE(Drawing()->heads_markTopEdge.empty());
    EXPECT_EQ(Tab()->headNames_horizontal(), (Texts{L"B", L"A"}));
    EXPECT_EQ(tabActions, 1);
    const UiTestKit::RenderedImage image = UiTestKit::render(Drawing());
    RECT b{};
    ASSERT_TRUE(Drawing()->HeadRect_get(1, b));
    const RECT& pos = Drawing()->GetPos();
    // The head's rectangle is in window coordinates and the image starts at the drawing's corner,
    // hence the subtraction. The point lies 2 pixels inside head B's left edge and a fifth of the
    // way down, where the mark is expected in the text colour.
    EXPECT_EQ(image.pixel(b.left - pos.left + 2, b.top - pos.top + (b.bottom - b.top) / 5),
              Drawing()->GetAdjustColor(Fendrake::UIConfig().SUIData_get().common.color_text));
    // The toggle above may have left a repaint pending. It is worked off first, and the check that
    // none is left makes sure the next one comes from the call that follows.
    UiTestKit::pump();
    ASSERT_FALSE(Drawing()->IsUpdateNeeded());
    // Calls the container's slot directly with action 1. The marks stay the same as before, so
    // this shows that the repaint does not depend on a changed list.
    ASSERT_TRUE(m_container->Cali_Setting_HeadSpace_Control_RunAction(1));
    EXPECT_TRUE(Drawing()->IsUpdateNeeded()) << "a repaint is asked for";

    // A written distance reloads the drawing's heads.
    const float bBefore = Drawing()->headPositions_get()[1].nozzleLines[0].x;
    ASSERT_TRUE(UiTestKit::typeAndLeave(horizontal->items()[0].edit, L"30"));
    EXPECT_FLOAT_EQ(Drawing()->headPositions_get()[1].nozzleLines[0].x, bBefore + 20.0f);
    EXPECT_EQ(tabActions, 2);

    // The vertical page: the left marks stay until it first reports.
    ASSERT_TRUE(Pick(Cali_Setting_HeadSpace_Control::Item_Vertical));
    auto* vertical = dynamic_cast<Cali_Setting_HeadSpaceV_Control*>(Tab()->page());
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(Drawing()->heads_markLeftEdge, (Texts{L"B", L"A"}));
    ASSERT_TRUE(UiTestKit::toggle(vertical->items()[1].checkBox));
    EXPECT_EQ(Drawing()->heads_markTopEdge, (Texts{L"C", L"A"}));
    EXPECT_TRUE(Drawing()->heads_markLeftEdge.empty());
    // The drawing has dropped the left marks, but the tab still has the names.
    EXPECT_EQ(Tab()->headNames_horizontal(), (Texts{L"B", L"A"})) << "kept across the switch";
    ASSERT_TRUE(UiTestKit::toggle(vertical->items()[1].checkBox));
    // With the last box cleared the reference head goes as well; it is marked only together with a
    // checked head.
    EXPECT_TRUE(Drawing()->heads_markTopEdge.empty());

    // The shown item's option rebuilds nothing.
    ASSERT_TRUE(Pick(Cali_Setting_HeadSpace_Control::Item_Vertical));
    // The same pointer means the same page: had it been built again, boxes checked by the operator
    // would be lost.
    EXPECT_EQ(Tab()->page(), vertical);
}

// The slots need the page that reports, because the checked names are read from it; null is a
// logged failure for action 1 as well as 2. An action number they do not know is no failure: it
// gives true and leaves the marks alone.
TEST_F(HeadSpaceTab, SlotWithoutAPageFails)
{
    Open();
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(Tab()->Cali_Setting_HeadSpaceH_Control_RunAction(1, nullptr));
    EXPECT_FALSE(Tab()->Cali_Setting_HeadSpaceV_Control_RunAction(2, nullptr));
    EXPECT_TRUE(log.Has("failure"));
    auto* horizontal = dynamic_cast<Cali_Setting_HeadSpaceH_Control*>(Tab()->page());
    EXPECT_TRUE(Tab()->Cali_Setting_HeadSpaceH_Control_RunAction(7, horizontal));
    EXPECT_TRUE(m_container->Cali_Setting_HeadSpace_Control_RunAction(9));
    EXPECT_TRUE(Drawing()->heads_markLeftEdge.empty());
}

// The case with one head has to stay last. Its layout is stored and not put back within the loop,
// so a case after it would have one head too.
TEST_F(HeadSpaceTab, TreesGeometryAndShots)
{
    const struct
    {
        const char* state;
        bool oneHead;
        bool vertical;
    } cases[] = {{"horizontal_B_checked", false, false}, {"vertical", false, true}, {"one_head", true, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.state);
        if (c.oneHead)
            Layout_Store({{0, L"A", {1, 2, 3}}});
        // Run twice for each case, once for the tree comparison and once on the window that is
        // drawn, so it may rely only on the container it is given. The cast holds because make
        // builds exactly that type. The flags are captured by value.
        const auto act = [vertical = c.vertical, oneHead = c.oneHead](DuiLib::CControlUI* page) {
            auto* container = static_cast<Cali_Setting_HeadSpace_Container*>(page);
            if (vertical)
            {
                for (const auto& [item, option] : container->tab()->items())
                {
                    if (item == Cali_Setting_HeadSpace_Control::Item_Vertical)
                    {
                        ASSERT_TRUE(UiTestKit::click(option));
                    }
                }
            }
            else if (!oneHead)
            {
                auto* horizontal = dynamic_cast<Cali_Setting_HeadSpaceH_Control*>(container->tab()->page());
                ASSERT_NE(horizontal, nullptr);
                ASSERT_TRUE(UiTestKit::toggle(horizontal->items()[0].checkBox));
            }
            UiTestKit::pump();
        };
        const auto make = [](DuiLib::CPaintManagerUI& pm) {
            auto* container = new Cali_Setting_HeadSpace_Container(&pm);
            container->Initialize();
            return container;
        };
        EXPECT_UI_TREE_GOLDEN(std::string("Cali_Setting_HeadSpace_Container_") + c.state, make, act);
        // Lives to the end of the pass and was made before the window, so it outlasts it. The tree
        // comparison above is already finished by then and the picture is taken within its
        // lifetime.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window(1200, 700);
        DuiLib::CControlUI* container = make(window.pm());
        window.add(container);
        window.show();
        act(container);
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(container, "Cali_Setting_HeadSpace_Container", c.state);
    }
}

// The order of the options is not the order of the item numbers: the places 0 to 4 hold the items
// 2, 1, 3, 5 and 4. Item 6 is added at the end, and only in emulation, so the places of the others
// stay the same.
TEST_F(MicroAdjust, OptionsInOrder)
{
    for (const bool emulate : {false, true})
    {
        SCOPED_TRACE(emulate);
        // Set before Initialize, which builds the options; the next pass takes a new tab, so a
        // change of the flag on a living tab is not covered.
        GC_Helper::Is_Emulate_CertainPC_Set(emulate);
        UiTestKit::HostWindow window;
        Cali_HeadSpace_MicroAdjust_Control tab(window.pmp());
        ASSERT_TRUE(tab.Initialize());
        Texts expected{headSpaceTab_SubType(4), headSpaceTab_SubType(3), L"S489", headSpaceTab_SubType(2), headSpaceTab_SubType(1)};
        std::vector<int> items{2, 1, 3, 5, 4};
        if (emulate)
        {
            expected.push_back(L"S488 S241");
            items.push_back(6);
        }
        Texts texts;
        std::vector<int> numbers;
        for (const auto& [item, option] : tab.items())
        {
            numbers.push_back(item);
            texts.push_back(option->GetText().str());
        }
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(numbers, items);
    }
}

// A remembered item opens only if the tab offers it. 0 is no item and 6 has no option outside
// emulation, so both open item 2.
TEST_F(MicroAdjust, RememberedItemOpensAndIsStored)
{
    const struct
    {
        const char* name;
        int remembered;
        bool emulate;
        int shown;
    } cases[] = {{"fresh file", 0, false, 2}, {"one-pass line outside emulation", 6, false, 2}, {"one-pass line", 6, true, 6}, {"vertical", 3, false, 3}, {"per unit", 4, false, 4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        GC_Helper::Is_Emulate_CertainPC_Set(c.emulate);
        Remember(c.remembered);
        UiTestKit::HostWindow window(1400, 900);
        // The window is shown before the tab exists. A "windowinit" that reached the tab would
        // switch it to item 3 and hide which item had been remembered.
        window.show();
        auto* tab = new Cali_HeadSpace_MicroAdjust_Control(window.pmp());
        ASSERT_TRUE(tab->Initialize());
        window.add(tab);
        EXPECT_EQ(tab->currentItem(), c.shown);
        // The fallback is stored as well: after a remembered 6 outside emulation the file holds 2,
        // so going back to emulation later does not bring item 6 back.
        EXPECT_EQ(Remembered(), c.shown);
        DuiLib::CContainerUI* page = tab->page();
        // Checks that the number stands for the right kind of page. A new case that shows another
        // item needs a branch here, or its page type goes unchecked.
        switch (c.shown)
        {
        case 2:
        {
            auto* container = dynamic_cast<Cali_Align_Horizon_H_Container*>(page);
            ASSERT_NE(container, nullptr);
            break;
        }
        case 3:
            EXPECT_NE(dynamic_cast<Cali_Align_Vertical_Container*>(page), nullptr);
            break;
        case 4:
            EXPECT_NE(dynamic_cast<Cali_Align_Horizon_Container*>(page), nullptr);
            break;
        case 6:
            EXPECT_NE(dynamic_cast<Cali_OnePassLine_Control*>(page), nullptr);
            break;
        }
        // The marked option has to agree with the page, also when the item came from the file and
        // not from a click.
        EXPECT_EQ(TabPage_Family::SelectedItem_get(tab->items()), c.shown);
    }
}

// Clicking the option of the item already shown must keep its page, while a real switch replaces
// the page and writes the item. A "windowinit" message moves the tab to item 3 whatever was shown,
// and that is stored too.
TEST_F(MicroAdjust, ShownOptionBuildsNothingAndWindowInitShowsTheVerticalItem)
{
    Remember(0);
    Open();
    ASSERT_EQ(m_tab->currentItem(), 2);
    DuiLib::CContainerUI* shown = m_tab->page();
    ASSERT_TRUE(UiTestKit::click(m_tab->items()[0].second));
    EXPECT_EQ(m_tab->page(), shown);
    // The next switch is written at once.
    ASSERT_TRUE(UiTestKit::click(m_tab->items()[3].second));
    EXPECT_EQ(m_tab->currentItem(), 5);
    EXPECT_EQ(Remembered(), 5);
    // The host holds one page at a time, so the page of item 2 must be taken out when that of item
    // 5 comes in.
    EXPECT_EQ(m_tab->host()->GetCount(), 1);

    DuiLib::TNotifyUI init;
    init.sType = DUI_MSGTYPE_WINDOWINIT;
    init.pSender = nullptr;
    // Sent by hand, because the window's own message went out before the tab was added. The item
    // goes from 5 to 3, so the switch cannot be mistaken for the starting state.
    m_tab->Notify(init);
    EXPECT_EQ(m_tab->currentItem(), 3);
    EXPECT_NE(dynamic_cast<Cali_Align_Vertical_Container*>(m_tab->page()), nullptr);
    EXPECT_EQ(Remembered(), 3);
}

TEST_F(MicroAdjust, TreesGeometryAndShots)
{
    for (const int item : {2, 3})
    {
        SCOPED_TRACE(item);
        const auto act = [item](DuiLib::CControlUI* page) {
            auto* tab = static_cast<Cali_HeadSpace_MicroAdjust_Control*>(page);
            // Selects by number through the tab's method and not by a click, so the test does not
            // depend on the places of the options.
            ASSERT_TRUE(tab->Select_Item(static_cast<Cali_HeadSpace_MicroAdjust_Control::EItemType>(item)));
            UiTestKit::pump();
        };
        const auto make = [](DuiLib::CPaintManagerUI& pm) {
            auto* tab = new Cali_HeadSpace_MicroAdjust_Control(&pm);
            tab->Initialize();
            return tab;
        };
        EXPECT_UI_TREE_GOLDEN("Cali_HeadSpace_MicroAdjust_Control_item" + std::to_string(item), make, act);
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window(1400, 900);
        DuiLib::CControlUI* tab = make(window.pm());
        window.add(tab);
        window.show();
        // Comes after the window is shown: a "windowinit" on showing would move the tab to item 3,
        // and the picture for item 2 would then have the wrong page.
        act(tab);
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(tab, "Cali_HeadSpace_MicroAdjust_Control", "item" + std::to_string(item));
    }
}
