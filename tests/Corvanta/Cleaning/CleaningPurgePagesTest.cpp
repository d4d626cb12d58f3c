// The purge configuration section (what a pick stores, read back by a fresh store; units of one name;
// a renamed drive; no units; a refused store; the pairs per row) and the manual purge page without a
// board (the units offered, refused starts, select all), with their trees and shots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CSerialize_PurgeInk.h"
#include "CheckBoxUI_Custom.h"
#include "CleaningEditorSupport.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "ManualPurgeInk_Control.h"
#include "PWC_Helper.h"
#include "PurgeInkConfig_Control.h"
#include "UiShot.h"
#include "UiTree.h"

namespace
{
using namespace CleaningTest;
using PurgeList = std::vector<SPurgeInfo>;

const PurgeList PurgeSeed = {{"P1", "Pump"}, {"P2", ""}, {"P1", "Valve"}};

void purgeList_Store(const PurgeList& list)
{
    ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set(list, true));
}

// The purge list as a fresh store reads it from the file.
PurgeList purgeList_Stored()
{
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::PurgeInk().PurgeInfo_list();
}

// What each selector shows: its drive, "" for the empty entry, "-" for no selection.
std::vector<std::wstring> purgeShown_Of(const PurgeInkConfig_Control& page)
{
    std::vector<std::wstring> shown;
    for (const PurgeInkConfig_Control::SPurgeItem& item : page.Items_Get())
        shown.push_back(item.driveCombo->GetCurSel() < 0 ? L"-" : DUI_Helper::comboBox_2_str_userData(item.driveCombo));
    return shown;
}

std::string purgeDump_FirstLine(DuiLib::CControlUI* control)
{
    const std::string dump = UiTestKit::treeDump(control);
    return dump.substr(0, dump.find('\n'));
}

class CleaningPurgePages : public CleaningFixture
{
protected:
    void SetUp() override
    {
        CleaningFixture::SetUp();
        outputs_Store({"Pump", "Valve"}, true);
        purgeList_Store(PurgeSeed);
        m_machine.status(EFallowmere::Ready);
    }

    // As the general output page makes it unless the test says otherwise, in the kit's host.
    PurgeInkConfig_Control* config_In(UiTestKit::HostWindow& host, const PurgeInkConfig_Control::SInParam& inParam = {})
    {
        auto* page = new PurgeInkConfig_Control(host.pmp(), inParam);
        host.add(page);
        host.show();
        return page;
    }
    ManualPurgeInk_Control* manual_In(UiTestKit::HostWindow& host)
    {
        auto* page = new ManualPurgeInk_Control(host.pmp());
        host.add(page);
        host.show();
        return page;
    }
    static std::vector<bool> ticks_Of(const ManualPurgeInk_Control& page)
    {
        std::vector<bool> ticks;
        for (const ManualPurgeInk_Control::SUnitItem& unit : page.Units_Get())
            ticks.push_back(unit.box->GetCheck());
        return ticks;
    }
};
} // namespace

TEST_F(CleaningPurgePages, APickRewritesTheWholeListInPageOrder)
{
    struct Row
    {
        const char* name;
        size_t item;
        int choice; // index among the drive choices: 0 the empty entry, 1 "Pump", 2 "Valve"
        PurgeList stored;
        std::vector<std::wstring> shown;
    };
    // The second "P1" shows the drive of the first pair, so a store writes that drive for it, and
    // after a store both show what the first pair now holds.
    const Row rows[] = {
        {"Valve for the first P1", 0, 2, {{"P1", "Valve"}, {"P2", ""}, {"P1", "Pump"}}, {L"Valve", L"", L"Valve"}},
        {"the empty entry for the first P1", 0, 0, {{"P1", ""}, {"P2", ""}, {"P1", "Pump"}}, {L"", L"", L""}},
        {"Valve for P2", 1, 2, {{"P1", "Pump"}, {"P2", "Valve"}, {"P1", "Pump"}}, {L"Pump", L"Valve", L"Pump"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        purgeList_Store(PurgeSeed);
        UiTestKit::HostWindow host;
        auto* page = config_In(host);
        ASSERT_EQ(page->Items_Get().size(), 3u);
        EXPECT_EQ(page->Items_Get()[0].name, L"P1");
        EXPECT_EQ(page->Items_Get()[2].name, L"P1");
        // Two units of one name: both show the drive of the first pair.
        EXPECT_EQ(purgeShown_Of(*page), (std::vector<std::wstring>{L"Pump", L"", L"Pump"}));
        const LogMark mark;
        ASSERT_TRUE(UiTestKit::pickItem(page->Items_Get()[row.item].driveCombo, row.choice));
        EXPECT_EQ(purgeShown_Of(*page), row.shown);
        EXPECT_FALSE(mark.Has("failure"));
        EXPECT_EQ(purgeList_Stored(), row.stored);
    }
}

TEST_F(CleaningPurgePages, ARenamedDriveIsKeptByItsSelectorAndWrittenAsItHolds)
{
    // Renamed while the page is open: the selector still offers and shows the old name, and the next
    // pick elsewhere writes it.
    {
        UiTestKit::HostWindow host;
        auto* page = config_In(host);
        outputs_Store({"Pump 2", "Valve"}, true);
        ASSERT_TRUE(UiTestKit::pickItem(page->Items_Get()[1].driveCombo, L"Valve"));
        EXPECT_EQ(purgeShown_Of(*page), (std::vector<std::wstring>{L"Pump", L"Valve", L"Pump"}));
        EXPECT_EQ(purgeList_Stored(), (PurgeList{{"P1", "Pump"}, {"P2", "Valve"}, {"P1", "Pump"}}));
    }
    // Renamed before the page is built: no choice matches, the selectors of P1 select nothing, and a
    // pick elsewhere writes what they hold: no drive.
    purgeList_Store(PurgeSeed);
    UiTestKit::HostWindow host;
    auto* page = config_In(host);
    EXPECT_EQ(purgeShown_Of(*page), (std::vector<std::wstring>{L"-", L"", L"-"}));
    ASSERT_TRUE(UiTestKit::pickItem(page->Items_Get()[1].driveCombo, L"Valve"));
    EXPECT_EQ(purgeList_Stored(), (PurgeList{{"P1", ""}, {"P2", "Valve"}, {"P1", ""}}));
}

TEST_F(CleaningPurgePages, WithoutPurgeUnitsAnEmptyGroupBoxThatStoresNothing)
{
    purgeList_Store({});
    UiTestKit::HostWindow host;
    // Any store would be refused and logged.
    wendlecot_test::RecordSet_Refuse("SPurgeInfo");
    const LogMark mark;
    auto* page = config_In(host);
    EXPECT_TRUE(page->Items_Get().empty());
    ASSERT_NE(page->GroupBox_Get(), nullptr);
    EXPECT_EQ(page->GroupBox_Get()->GetText().str(), L"S358 S208 S74");
    EXPECT_EQ(page->PairGrid_Get()->DataCount(), 0);
    EXPECT_EQ(page->Title_Get(), nullptr);
    ASSERT_TRUE(UiTestKit::click(page->GroupBox_Get()));
    EXPECT_TRUE(page->On_UIData_Changed(page->GroupBox_Get()));
    EXPECT_FALSE(mark.Has("failure"));
    UiTestKit::expectGeometryValid(host.root());
}

TEST_F(CleaningPurgePages, ARefusedStoreIsLoggedAndTheChoiceStays)
{
    UiTestKit::HostWindow host;
    auto* page = config_In(host);
    wendlecot_test::RecordSet_Refuse("SPurgeInfo");
    {
        const LogMark mark;
        ASSERT_TRUE(UiTestKit::pickItem(page->Items_Get()[1].driveCombo, L"Valve"));
        EXPECT_TRUE(mark.Has("failure: the purge list was not stored"));
    }
    EXPECT_EQ(purgeShown_Of(*page), (std::vector<std::wstring>{L"Pump", L"Valve", L"Pump"}));
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(purgeList_Stored(), PurgeSeed);
}

TEST_F(CleaningPurgePages, PairsPerRowSetTheColumnsOfThePairs)
{
    const struct
    {
        int pairs;
        int columns;
    } rows[] = {{0, 2}, {1, 2}, {2, 4}, {3, 6}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.pairs);
        UiTestKit::HostWindow host;
        auto* page = config_In(host, {.pairsPerRow = row.pairs, .titleShown = false, .groupBoxShown = false});
        EXPECT_NE(purgeDump_FirstLine(page->PairGrid_Get()).find(" columns=" + std::to_string(row.columns) + " "), std::string::npos)
            << purgeDump_FirstLine(page->PairGrid_Get());
        EXPECT_EQ(page->GroupBox_Get(), nullptr);
        UiTestKit::expectGeometryValid(host.root());
    }
}

TEST_F(CleaningPurgePages, PurgeConfigTreesGeometryAndShot)
{
    const struct
    {
        const char* state;
        PurgeInkConfig_Control::SInParam inParam;
    } forms[] = {
        {"Output", {}},
        {"Title", {.pairsPerRow = 1, .titleShown = true, .groupBoxShown = false}},
    };
    for (const auto& form : forms)
    {
        SCOPED_TRACE(form.state);
        const PurgeInkConfig_Control::SInParam inParam = form.inParam;
        EXPECT_UI_TREE_GOLDEN(std::string("PurgeInkConfig_Control_") + form.state,
                              [inParam](DuiLib::CPaintManagerUI& pm) { return new PurgeInkConfig_Control(&pm, inParam); });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host;
        auto* page = config_In(host, inParam);
        EXPECT_EQ(page->Title_Get() != nullptr, inParam.titleShown);
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "PurgeInkConfig_Control", form.state);
    }
}

TEST_F(CleaningPurgePages, ManualPurgeOffersTheUnitsWithANameAndADriveTree)
{
    purgeList_Store({{"P1", "Pump"}, {"P2", ""}, {"", "Valve"}, {"P1", "Valve"}});
    UiTestKit::HostWindow host;
    auto* page = manual_In(host);
    std::vector<std::wstring> texts;
    for (const ManualPurgeInk_Control::SUnitItem& unit : page->Units_Get())
        texts.push_back(unit.box->GetText().str());
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"P1", L"P1"}));
    EXPECT_EQ(page->Units_Get()[1].driveName, "Valve");
    EXPECT_EQ(ticks_Of(*page), (std::vector<bool>{false, false}));
    EXPECT_TRUE(page->Start_Get()->IsEnabled());
    EXPECT_FALSE(page->Stop_Get()->IsEnabled());
    EXPECT_EQ(page->SelectAll_Get()->GetText().str(), L"S391 S16");
    ASSERT_NE(UiTestKit::find<DuiLib::CLabelUI>(page, L"S358 S208"), nullptr);
    UiTestKit::expectGeometryValid(host.root());
    EXPECT_UI_TREE_GOLDEN("ManualPurgeInk_Control", [](DuiLib::CPaintManagerUI& pm) { return new ManualPurgeInk_Control(&pm); });
}

TEST_F(CleaningPurgePages, ARefusedStartChangesNoButton)
{
    const struct
    {
        const char* name;
        bool tick;
        EFallowmere status;
    } rows[] = {
        {"nothing ticked", false, EFallowmere::Ready},
        {"printing", true, EFallowmere::Printing},
        {"cleaning", true, EFallowmere::Clean},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        m_machine.status(row.status);
        PS_Helper::Transitions_Clear();
        UiTestKit::HostWindow host;
        auto* page = manual_In(host);
        if (row.tick)
        {
            ASSERT_TRUE(UiTestKit::toggle(page->Units_Get()[0].box));
        }
        const LogMark mark;
        ASSERT_TRUE(UiTestKit::click(page->Start_Get()));
        EXPECT_TRUE(mark.Has("failure: the load-ink procedure was not started"));
        EXPECT_TRUE(page->Start_Get()->IsEnabled());
        EXPECT_FALSE(page->Stop_Get()->IsEnabled());
        EXPECT_FALSE(PWC_Helper::loadInk_isRunning());
        EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), row.status);
        EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    }
}

TEST_F(CleaningPurgePages, SelectAllTwiceLeavesEveryBoxUnchecked)
{
    purgeList_Store({{"P1", "Pump"}, {"P3", "Valve"}, {"P4", "Pump"}});
    UiTestKit::HostWindow host;
    auto* page = manual_In(host);
    ASSERT_TRUE(UiTestKit::toggle(page->Units_Get()[1].box));
    ASSERT_TRUE(UiTestKit::click(page->SelectAll_Get()));
    EXPECT_EQ(ticks_Of(*page), (std::vector<bool>{true, true, true}));
    // What the operator ticks in between does not change what the second press does.
    ASSERT_TRUE(UiTestKit::toggle(page->Units_Get()[0].box));
    ASSERT_TRUE(UiTestKit::click(page->SelectAll_Get()));
    EXPECT_EQ(ticks_Of(*page), (std::vector<bool>{false, false, false}));
    ASSERT_TRUE(UiTestKit::toggle(page->Units_Get()[2].box));
    ASSERT_TRUE(UiTestKit::click(page->SelectAll_Get()));
    EXPECT_EQ(ticks_Of(*page), (std::vector<bool>{true, true, true}));
}
