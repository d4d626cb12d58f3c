// The mechanical calibration tab and the two containers: the tab's options and start item, a switch
// that always builds a fresh page, the option of the shown item, an item not on the bar, the
// containers with and without description texts, the calibration main page's items 4 and 5; trees
// and shots.
#include <gtest/gtest.h>

#include "Cali_M_Control.h"
#include "Cali_M_HeadAlignH_Control.h"
#include "Cali_M_HeadAlignV_Control.h"
#include "Cali_M_HeadVertical_Container.h"
#include "Cali_M_HeadVertical_Control.h"
#include "Cali_M_SurfaceParallel_FB_Container.h"
#include "Cali_M_SurfaceParallel_FB_Control.h"
#include "Calibration_Control.h"
#include "DescriptionControl_Cali_Multiple.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MechanicalTestHost.h"
#include "SettingsTestSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace mechanicaltest;
using MItem = Cali_M_Control::EItemType;

namespace
{
class MechanicalTab : public Mechanical
{
protected:
    // Builds the tab, initializes it before it joins the window, and returns a borrowed pointer
    // that is no longer usable once the tab has been removed. The check on Initialize is not fatal
    // because a fatal gtest assertion cannot be used in a function that returns a value.
    Cali_M_Control* OpenTab()
    {
        auto* tab = new Cali_M_Control(m_window.pmp());
        EXPECT_TRUE(tab->Initialize());
        m_window.add(tab);
        m_window.show();
        return tab;
    }
    // Looks an option up by its item number, not its place on the bar: item 4 is the third option.
    // An unknown number records a failure and yields null, but the test goes on, so callers still
    // have to cope with the null. Being static, it can also be called from a lambda that captures
    // no fixture.
    static DuiLib::COptionUI* Option(const Cali_M_Control* tab, int item)
    {
        for (const auto& [type, option] : tab->items())
            if (type == item)
                return option;
        ADD_FAILURE() << "no option of item " << item;
        return nullptr;
    }
    // Replaces the whole image, not just the count, in the settings object that the horizontal
    // alignment page takes its loop count from. A failed store ends this helper only; the calling
    // test carries on.
    static void Loop_Store(int loops)
    {
        ASSERT_TRUE(GC_Helper::CaliConfig_Mechanical().HACH_Image_Set(SHACH_Image{.loopCount = loops}, false));
    }
};
} // namespace

TEST_F(MechanicalTab, OptionsInOrderAndItemOneShown)
{
    Cali_M_Control* tab = OpenTab();
    std::vector<std::pair<int, std::wstring>> options;
    for (const auto& [item, option] : tab->items())
        options.emplace_back(item, option->GetText().str());
    // The numbers are item numbers and leave out 2, which is why 2 serves as the refused item
    // further down.
    EXPECT_EQ(options, (std::vector<std::pair<int, std::wstring>>{
                           {1, L"S433 S310(S173 S29)"}, {3, L"S195 S186 S15"}, {4, L"S488 S186 S15"}}));
    EXPECT_EQ(tab->currentItem(), MItem::Item_SurfaceParallel_FB);
    EXPECT_TRUE(Option(tab, 1)->IsSelected());
    auto* container = dynamic_cast<Cali_M_SurfaceParallel_FB_Container*>(tab->page());
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->page(), nullptr);
    EXPECT_EQ(tab->contentArea()->GetCount(), 1);
    EXPECT_EQ(tab->topBar()->ColumnCount(), 3);

    // An item not on the bar: refused, nothing changes.
    settingstest::CErrorLogMark log;
    // The cast produces an item for which the bar has no option. Select_Item must refuse it before
    // it touches the page or the selection, so the container found above is still compared by its
    // pointer.
    EXPECT_FALSE(tab->Select_Item(static_cast<MItem>(2)));
    EXPECT_TRUE(log.Has("failure: the tab has no item 2")) << log.Text();
    EXPECT_EQ(tab->page(), container);
    EXPECT_TRUE(Option(tab, 1)->IsSelected());
}

TEST_F(MechanicalTab, EverySwitchBuildsAFreshPageAndTheTabOpensOnItemOne)
{
    Cali_M_Control* tab = OpenTab();
    DuiLib::CContainerUI* first = tab->page();
    // The option of the item shown keeps its page.
    ASSERT_TRUE(UiTestKit::click(Option(tab, 1)));
    // Comparing pointers shows that the page was kept, not replaced by an equal one.
    EXPECT_EQ(tab->page(), first);

    // SetUp stored 3 loops, so the 8 expected on item 3 shows that its page reads the setting when
    // it is built, after the tab itself was opened.
    Loop_Store(8);
    ASSERT_TRUE(UiTestKit::click(Option(tab, 4)));
    EXPECT_NE(dynamic_cast<Cali_M_HeadAlignV_Control*>(tab->page()), nullptr);
    ASSERT_TRUE(UiTestKit::click(Option(tab, 3)));
    auto* horizontal = dynamic_cast<Cali_M_HeadAlignH_Control*>(tab->page());
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(horizontal->loopCountEdit()->GetText().str(), L"8");
    // Changes the setting while the page showing 8 is still open. Going to item 4 and back must
    // then show 7; a page kept from the first visit would still show 8.
    Loop_Store(7);
    ASSERT_TRUE(UiTestKit::click(Option(tab, 4)));
    ASSERT_TRUE(UiTestKit::click(Option(tab, 3)));
    auto* again = dynamic_cast<Cali_M_HeadAlignH_Control*>(tab->page());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->loopCountEdit()->GetText().str(), L"7");
    // A single child after all these switches means that each old page left the content area.
    EXPECT_EQ(tab->contentArea()->GetCount(), 1);
    EXPECT_EQ(tab->currentItem(), MItem::Item_HeadAlignH);

    // Destroyed on item 3 and built again: item 1, and nothing of the choice was written.
    const int remembered = Fendrake::UIConfig().CurItemType_Cali_ColorAlignment_get();
    // The tab is removed while item 3 is shown, so opening on item 1 again cannot be a leftover of
    // the last choice. The remembered number was read just before and must be the same afterwards.
    m_window.root()->Remove(tab);
    UiTestKit::pump();
    Cali_M_Control* rebuilt = OpenTab();
    EXPECT_EQ(rebuilt->currentItem(), MItem::Item_SurfaceParallel_FB);
    EXPECT_NE(dynamic_cast<Cali_M_SurfaceParallel_FB_Container*>(rebuilt->page()), nullptr);
    EXPECT_EQ(Fendrake::UIConfig().CurItemType_Cali_ColorAlignment_get(), remembered);
    UiTestKit::expectGeometryValid(m_window.root());
}

TEST_F(MechanicalTab, ContainersPutTheDescriptionBesideThePage)
{
    // Runs both layouts with a new window each time, so no container from the first pass is left
    // in the second.
    for (const bool described : {true, false})
    {
        SCOPED_TRACE(described ? "with texts" : "without");
        // Must precede the construction of the containers, because it resets the settings layer
        // and the new texts are only read on the next use.
        Descriptions_Write(described, described);
        UiTestKit::HostWindow window(1400, 800);
        auto* vertical = new Cali_M_HeadVertical_Container(window.pmp());
        EXPECT_TRUE(vertical->Initialize());
        auto* parallel = new Cali_M_SurfaceParallel_FB_Container(window.pmp());
        EXPECT_TRUE(parallel->Initialize());
        window.add(vertical);
        window.add(parallel);
        window.show();
        // One row per container, so that both go through the same checks.
        const struct
        {
            DuiLib::CControlUI* page;
            DescriptionControl_Cali_Multiple* description;
            GridLayoutUI* grid;
        } rows[] = {{vertical->page(), vertical->description(), vertical->grid()},
                    {parallel->page(), parallel->description(), parallel->grid()}};
        for (const auto& row : rows)
        {
            // Fatal, because the geometry checks below dereference the page and the grid.
            ASSERT_NE(row.page, nullptr);
            ASSERT_NE(row.grid, nullptr);
            // Without a text the container creates no description at all, and the grid falls from
            // two columns with two children to one of each. The page does not stay beside an empty
            // column.
            EXPECT_EQ(row.description != nullptr, described);
            EXPECT_EQ(row.grid->ColumnCount(), described ? 2 : 1);
            EXPECT_EQ(row.grid->GetCount(), described ? 2 : 1);
            if (described)
            {
                // One box, because Descriptions_Write puts a single Description element into each
                // section.
                EXPECT_EQ(row.description->boxes().size(), 1u);
                // Side by side: the box right of the page, on the same top.
                EXPECT_GE(row.description->GetPos().left, row.page->GetPos().right);
                EXPECT_EQ(row.description->GetPos().top, row.page->GetPos().top);
            }
        }
        UiTestKit::expectGeometryValid(window.root());
    }
}

TEST_F(MechanicalTab, MainPageItemsFourAndFive)
{
    UiTestKit::HostWindow window(1600, 900);
    window.show();
    auto* main = new Calibration_Control(window.pmp());
    ASSERT_TRUE(main->Initialize());
    window.add(main);
    UiTestKit::pump();
    ASSERT_TRUE(main->Show_Item(Calibration_Control::Item_Mechanical));
    // Fatal, since the next line takes the child at position 0.
    ASSERT_EQ(main->contentArea()->GetCount(), 1);
    auto* tab = dynamic_cast<Cali_M_Control*>(main->contentArea()->GetItemAt(0));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->currentItem(), MItem::Item_SurfaceParallel_FB);
    // Showing another item replaces the content: the count is still 1 afterwards, and the child is
    // now the container. The tab pointer from above is not used past this point.
    ASSERT_TRUE(main->Show_Item(Calibration_Control::Item_M_HeadVertical));
    ASSERT_EQ(main->contentArea()->GetCount(), 1);
    auto* container = dynamic_cast<Cali_M_HeadVertical_Container*>(main->contentArea()->GetItemAt(0));
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->page(), nullptr);
    EXPECT_EQ(main->currentItem(), Calibration_Control::Item_M_HeadVertical);
}

TEST_F(MechanicalTab, TreesGeometryAndShots)
{
    for (const int item : {1, 3, 4})
    {
        SCOPED_TRACE(item);
        const std::string state = "item" + std::to_string(item);
        // The first lambda builds an initialized tab for the comparison and the second brings it
        // to the wanted item. For item 1 the click changes nothing, as the tab already opens
        // there.
        EXPECT_UI_TREE_GOLDEN(
            "Cali_M_Control_" + state,
            [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
                auto* tab = new Cali_M_Control(&pm);
                tab->Initialize();
                return tab;
            },
            [item](DuiLib::CControlUI* page) {
                // The cast relies on the control handed in being the one the first lambda
                // returned.
                ASSERT_TRUE(UiTestKit::click(Option(static_cast<Cali_M_Control*>(page), item)));
            });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window(1400, 800);
        // The shot uses a second tab in its own window, taken through the same click, so it shows
        // the same state as the golden tree.
        auto* tab = new Cali_M_Control(window.pmp());
        tab->Initialize();
        window.add(tab);
        window.show();
        ASSERT_TRUE(UiTestKit::click(Option(tab, item)));
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(tab, "Cali_M_Control", state);
    }
    for (const bool described : {true, false})
    {
        const std::string state = described ? "description" : "alone";
        SCOPED_TRACE(state);
        // Only the head vertical text varies, as only that container is built here. It is written
        // before the golden comparison because the container made inside it already depends on the
        // text.
        Descriptions_Write(described, false);
        EXPECT_UI_TREE_GOLDEN("Cali_M_HeadVertical_Container_" + state,
                              [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
                                  auto* container = new Cali_M_HeadVertical_Container(&pm);
                                  container->Initialize();
                                  return container;
                              });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window(1400, 800);
        auto* container = new Cali_M_HeadVertical_Container(window.pmp());
        container->Initialize();
        window.add(container);
        window.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(container, "Cali_M_HeadVertical_Container", state);
    }
}
