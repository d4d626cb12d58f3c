// The micro-adjust tab's horizontal tab pages and containers and the bidirectional container of the
// main page's item 7: the description panel below or beside, the bar's speed change on each tab page,
// a tab page whose calibration page fails, a fresh container after a destroyed one, the switch from
// item 2 to item 7, and their trees and shots.
#include <gtest/gtest.h>

#include <filesystem>

#include "BI_Helper.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CaliPageTestHost.h"
#include "Cali_Align_Horizon_Container.h"
#include "Cali_Align_Horizon_Control.h"
#include "Cali_Align_Horizon_H_Container.h"
#include "Cali_Align_Horizon_H_Control.h"
#include "Cali_CheckNozzle_Container.h"
#include "Cali_Horizon_Control.h"
#include "Cali_Horizon_Setting_Control.h"
#include "Cali_Horizon_bidir_Container.h"
#include "Cali_Horizontal_Unidir_Control.h"
#include "Cali_Horizontal_Unidir_Head_Control.h"
#include "Calibration_Control.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "DescriptionControl_Cali_Multiple.h"
#include "ECaliHorizonSubType.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "SettingsTestSupport.h"
#include "SoftPassword.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace calipagetest;

namespace
{
// The three horizontal description lists with two entries each, or all empty.
void AlignHorizon_Descriptions(bool two)
{
    std::string body;
    for (const char* list : {"Description_Cali_unidir", "Description_Cali_unidir_H", "Description_Cali_bidir"})
    {
        body += std::string("<") + list + ">";
        if (two)
            body += std::string("<Description>first step of ") + list + "</Description><Description>second step</Description>";
        body += std::string("</") + list + ">";
    }
    settingstest::File_Write(settingstest::SettingsFolder() / "CaliDescription.xml", settingstest::SettingsXml(body));
    ASSERT_TRUE(Fendrake::CaliDescription().Deserialize());
}

// Picks the bar's speed item of this value.
bool AlignHorizon_Speed(Cali_Horizon_Setting_Control* bar, int value)
{
    ComboUI_Custom* speed = UiTestKit::findAll<ComboUI_Custom>(bar)[0];
    for (int i = 0; i < speed->GetCount(); ++i)
        if (static_cast<int>(speed->GetItemTag(i)) == value)
            return Pick(speed, i);
    ADD_FAILURE() << "no speed " << value;
    return false;
}

class AlignHorizon : public CaliPage
{
protected:
    void TearDown() override
    {
        BI_Helper::SoftPassword_get().Level_Test_Reset();
        CaliPage::TearDown();
    }
    UiTestKit::HostWindow m_window{1600, 900};
};
} // namespace

// The panel below the unidirectional tab pages, to the right of the bidirectional page; none for an
// empty list.
TEST_F(AlignHorizon, DescriptionPanelPlaces)
{
    for (const bool two : {false, true})
    {
        SCOPED_TRACE(two ? "two entries" : "empty");
        AlignHorizon_Descriptions(two);
        UiTestKit::HostWindow window(1900, 1060);
        auto* unit = new Cali_Align_Horizon_Container(window.pmp(), 1);
        auto* head = new Cali_Align_Horizon_H_Container(window.pmp(), 4);
        auto* bidir = new Cali_Horizon_bidir_Container(window.pmp());
        auto* column = new DuiLib::CVerticalLayoutUI();
        for (DuiLib::CControlUI* container : {static_cast<DuiLib::CControlUI*>(unit), static_cast<DuiLib::CControlUI*>(head)})
        {
            auto* cell = new DuiLib::CContainerUI();
            DUI_Helper::set_fixed_size(cell, SIZE{1880, 380});
            cell->Add(container);
            column->Add(cell);
        }
        column->Add(bidir);
        window.add(column);
        window.show();
        UiTestKit::pump();
        ASSERT_NE(unit->tabPage()->page(), nullptr);
        EXPECT_EQ(unit->tabPage()->page()->headData_list().size(), 2u);
        EXPECT_EQ(head->tabPage()->page()->itemParam_list().size(), 1u);
        for (GridLayoutUI* grid : {unit->grid(), head->grid()})
        {
            EXPECT_EQ(grid->ColumnCount(), 1);
            EXPECT_EQ(grid->DataCount(), two ? 2 : 1);
        }
        EXPECT_EQ(bidir->grid()->ColumnCount(), two ? 2 : 1);
        EXPECT_EQ(bidir->GetFixedWidth(), bidir->grid()->PreferredContainerSize().cx);
        EXPECT_EQ(bidir->horizonPage()->subTypes(), std::vector<int>{5});
        EXPECT_EQ(bidir->horizonPage()->SubType_Current(), 5);
        if (!two)
        {
            EXPECT_EQ(unit->descriptionPanel(), nullptr);
            EXPECT_EQ(head->descriptionPanel(), nullptr);
            EXPECT_EQ(bidir->descriptionPanel(), nullptr);
            continue;
        }
        for (auto [tab, panel] : {std::pair<DuiLib::CControlUI*, DescriptionControl_Cali_Multiple*>{unit->tabPage(), unit->descriptionPanel()},
                                  std::pair<DuiLib::CControlUI*, DescriptionControl_Cali_Multiple*>{head->tabPage(), head->descriptionPanel()}})
        {
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->boxes().size(), 2u);
            EXPECT_GE(panel->GetPos().top, tab->GetPos().bottom);
            EXPECT_EQ(panel->GetPos().left, tab->GetPos().left);
        }
        ASSERT_NE(bidir->descriptionPanel(), nullptr);
        EXPECT_GE(bidir->descriptionPanel()->GetPos().left, bidir->horizonPage()->GetPos().right);
        EXPECT_EQ(bidir->descriptionPanel()->GetPos().top, bidir->horizonPage()->GetPos().top);
        UiTestKit::expectGeometryValid(column);
    }
}

// A speed change on the bar: the per-unit page reloads and its tab page takes the grid's new size;
// the per-head page reloads and its tab page keeps its size.
TEST_F(AlignHorizon, SpeedChangeOnEachTabPage)
{
    auto* unit = new Cali_Align_Horizon_Container(m_window.pmp(), 2);
    auto* head = new Cali_Align_Horizon_H_Container(m_window.pmp(), 3);
    auto* column = new DuiLib::CVerticalLayoutUI();
    column->Add(unit);
    column->Add(head);
    m_window.add(column);
    m_window.show();
    Cali_Align_Horizon_Control* unitTab = unit->tabPage();
    Cali_Align_Horizon_H_Control* headTab = head->tabPage();
    DUI_Helper::set_fixed_size(unitTab, SIZE{10, 10});
    DUI_Helper::set_fixed_size(headTab, SIZE{12, 12});
    ASSERT_TRUE(AlignHorizon_Speed(unitTab->settingBar(), 3));
    EXPECT_EQ(EditUI_Custom::EditUI_2_str(unitTab->page()->headData_list()[1].units[0].edit), L"-105");
    EXPECT_EQ(unitTab->GetFixedWidth(), unitTab->grid()->PreferredContainerSize().cx);
    EXPECT_EQ(unitTab->GetFixedHeight(), unitTab->grid()->PreferredContainerSize().cy);
    // The per-head page heard the same stored speed only on its own bar.
    EXPECT_EQ(EditUI_Custom::EditUI_2_str(headTab->page()->itemParam_list()[0].edit), L"5");
    ASSERT_TRUE(AlignHorizon_Speed(headTab->settingBar(), 3));
    EXPECT_EQ(EditUI_Custom::EditUI_2_str(headTab->page()->itemParam_list()[0].edit), L"105");
    EXPECT_EQ(headTab->GetFixedWidth(), 12);
    EXPECT_EQ(headTab->GetFixedHeight(), 12);
}

// No base draw unit: the calibration page fails ("failure"), the tab page has no grid, the container
// still shows the description panel; what was made is freed (the address sanitizer checks).
TEST_F(AlignHorizon, FailingPageLeavesTheTabPageEmpty)
{
    AlignHorizon_Descriptions(true);
    SCaliConfig_Horizon config = GC_Helper::CaliConfig_Horizon().CaliConfig();
    config.BaseDrawUnitId = -1;
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliConfig_Set(config, false));
    for (const int subType : {1, 3})
    {
        SCOPED_TRACE(subType);
        settingstest::CErrorLogMark log;
        UiTestKit::HostWindow window;
        DuiLib::CControlUI* tab = nullptr;
        DuiLib::CControlUI* panel = nullptr;
        if (subType == 1)
        {
            auto* container = new Cali_Align_Horizon_Container(window.pmp(), subType);
            tab = container->tabPage();
            panel = container->descriptionPanel();
            EXPECT_EQ(container->tabPage()->grid(), nullptr);
            window.add(container);
        }
        else
        {
            auto* container = new Cali_Align_Horizon_H_Container(window.pmp(), subType);
            tab = container->tabPage();
            panel = container->descriptionPanel();
            EXPECT_EQ(container->tabPage()->grid(), nullptr);
            window.add(container);
        }
        window.show();
        EXPECT_TRUE(log.Has("failure")) << log.Text();
        EXPECT_EQ(static_cast<DuiLib::CContainerUI*>(static_cast<DuiLib::CVerticalLayoutUI*>(tab))->GetCount(), 0);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->IsVisible());
        EXPECT_GT(panel->GetPos().bottom, panel->GetPos().top);
    }
}

// A container destroyed, then a fresh one: a signal of the fresh bar reaches only the fresh page.
TEST_F(AlignHorizon, FreshContainerAfterADestroyedOne)
{
    auto* first = new Cali_Align_Horizon_Container(m_window.pmp(), 1);
    m_window.add(first);
    m_window.show();
    ASSERT_TRUE(m_window.root()->Remove(first, false));
    UiTestKit::pump();
    auto* fresh = new Cali_Align_Horizon_Container(m_window.pmp(), 1);
    m_window.add(fresh);
    UiTestKit::pump();
    int reloads = 0;
    fresh->tabPage()->page()->connect_RunAction([&reloads](int action, Cali_Horizontal_Unidir_Control*, void*) {
        reloads += action == 1 ? 1 : 0;
        return true;
    });
    EXPECT_TRUE(fresh->tabPage()->settingBar()->invoke_RunAction(ISignal_RunAction::EActionType_DataChanged));
    EXPECT_EQ(reloads, 1);
}

// Item 7 after item 2: the nozzle-check container is destroyed after the click's dispatch, the
// bidirectional container already in its place; only the bidirectional container remains, with the bidirectional page under
// its bar.
TEST_F(AlignHorizon, MainPageSwitchesFromItem2ToItem7)
{
    const UiTestKit::WordsShown words;
    BI_Helper::SoftPassword_get().Permit_Test_Set({});
    m_window.show();
    auto* main = new Calibration_Control(m_window.pmp());
    ASSERT_TRUE(main->Initialize());
    m_window.add(main);
    UiTestKit::pump();
    const auto button = [main](Calibration_Control::EItemType item) -> DuiLib::COptionUI* {
        for (const auto& [type, option] : main->navigation())
            if (type == item)
                return option;
        return nullptr;
    };
    ASSERT_TRUE(UiTestKit::click(button(Calibration_Control::Item_CheckNozzle)));
    auto* nozzle = dynamic_cast<Cali_CheckNozzle_Container*>(main->contentArea()->GetItemAt(0));
    ASSERT_NE(nozzle, nullptr);
    // When the layer destroys it, the new container has taken its place.
    int destroyed = 0;
    bool replaced = false;
    nozzle->OnDestroy += DuiLib::CDelegate([&destroyed, &replaced, main](void*) {
        ++destroyed;
        replaced = main->contentArea()->GetCount() == 1 &&
                   dynamic_cast<Cali_Horizon_bidir_Container*>(main->contentArea()->GetItemAt(0)) != nullptr;
        return true;
    });
    ASSERT_TRUE(UiTestKit::click(button(Calibration_Control::Item_Bidirection)));
    UiTestKit::pump();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(main->currentItem(), Calibration_Control::Item_Bidirection);
    ASSERT_EQ(main->contentArea()->GetCount(), 1);
    auto* bidir = dynamic_cast<Cali_Horizon_bidir_Container*>(main->contentArea()->GetItemAt(0));
    ASSERT_NE(bidir, nullptr);
    EXPECT_TRUE(UiTestKit::findAll<Cali_CheckNozzle_Container>(main).empty());
    // The new container and its page are among the notifiers (a second registration is refused).
    EXPECT_FALSE(m_window.pm().AddNotifier(bidir));
    EXPECT_FALSE(m_window.pm().AddNotifier(bidir->horizonPage()));
    // Only the new page hears the window: a click anywhere reaches no freed page.
    ASSERT_TRUE(UiTestKit::click(button(Calibration_Control::Item_Bidirection)));
    ASSERT_NE(bidir->horizonPage()->subControl(), nullptr);
    EXPECT_EQ(bidir->horizonPage()->subTypeCombo(), nullptr);
    EXPECT_EQ(GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal().subType, 5);
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(main);
    UiTestKit::shot(main, "Calibration_Control", "item7");
}

TEST_F(AlignHorizon, TreesAndShots)
{
    AlignHorizon_Descriptions(true);
    const struct
    {
        const char* name;
        int kind; // 0 unit tab page, 1 head tab page, 2 unit container, 3 head container, 4 bidirectional
        int subType;
    } cases[] = {
        {"Cali_Align_Horizon_Control_1", 0, 1},      {"Cali_Align_Horizon_H_Control_3", 1, 3},
        {"Cali_Align_Horizon_Container_2", 2, 2},    {"Cali_Align_Horizon_H_Container_4", 3, 4},
        {"Cali_Horizon_bidir_Container", 4, 5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int kind = c.kind;
        const int subType = c.subType;
        const auto make = [kind, subType](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
            switch (kind)
            {
            case 0: {
                auto* tab = new Cali_Align_Horizon_Control(&pm);
                tab->SubType_Set(static_cast<ECaliHorizonSubType>(subType));
                tab->Initialize();
                return tab;
            }
            case 1: {
                auto* tab = new Cali_Align_Horizon_H_Control(&pm);
                tab->SubType_Set(static_cast<ECaliHorizonSubType>(subType));
                tab->Initialize();
                return tab;
            }
            case 2: return new Cali_Align_Horizon_Container(&pm, subType);
            case 3: return new Cali_Align_Horizon_H_Container(&pm, subType);
            default: return new Cali_Horizon_bidir_Container(&pm);
            }
        };
        EXPECT_UI_TREE_GOLDEN(c.name, make);
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window(1600, 900);
        DuiLib::CControlUI* control = make(window.pm());
        window.add(control);
        window.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(control);
        UiTestKit::shot(control, c.name, "described");
    }
}
