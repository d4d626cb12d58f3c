// The ready parameters page and its sub-pages on the settings tier: what each operator's change
// stores (the whole record, read back by a fresh store), an edit left as shown storing nothing, the
// hand-overs to the head protection thread, a refused store, the sub-pages' show and read, their
// registrations, with their trees and shots.
#include <gtest/gtest.h>

#include <functional>

#include "CheckBoxUI_Custom.h"
#include "CleaningReadyTestSupport.h"
#include "ComboUI_Custom.h"
#include "EditUI_Custom.h"
#include "GroupBoxUI_Custom.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"
#include "PwcPurgeInk_Control.h"
#include "ReadyParam_AbsorbInk_Control.h"
#include "ReadyParam_Control.h"
#include "ReadyParam_SpitClose_Control.h"
#include "ReadyParam_SpitOpen_Control.h"
#include "ReadyParam_SpitOpen_Pos_Control.h"
#include "ReadyParam_Spit_Control.h"
#include "SpitConfig_Control.h"
#include "UiShot.h"
#include "UiTree.h"

namespace
{
using namespace CleaningTest;
using settingstest::CErrorLogMark;

class CleaningReadyPages : public CleaningReadyFixture
{
protected:
    ReadyParam_Control* page_In(UiTestKit::HostWindow& host) { return editor_In<ReadyParam_Control>(host); }
};

// One operator's change on the page, what it makes of the seeded record, and the stores it makes.
struct SReadyChange
{
    const char* what;
    bool inch;
    std::function<void(ReadyParam_Control&)> act;
    std::function<void(CPWCParam_Ready&)> stored;
    size_t stores;
    std::function<void(ReadyParam_Control&)> after = {};
};

ReadyParam_Spit_Control& spit_Of(ReadyParam_Control& page)
{
    return *page.SpitOpen_Get()->Spit_Get();
}
ReadyParam_AbsorbInk_Control& absorb_Of(ReadyParam_Control& page)
{
    return *page.SpitOpen_Get()->AbsorbInk_Get();
}
} // namespace

TEST_F(CleaningReadyPages, EachChangeStoresTheWholeRecord)
{
    const SReadyChange changes[] = {
        {"spit-on position 12.5 mm", false,
         [](ReadyParam_Control& page) { ASSERT_TRUE(UiTestKit::typeAndLeave(spit_Of(page).PositionEdit_Get(), L"12.5")); },
         [](CPWCParam_Ready& r) { r.m_spitOpen.m_spit.m_spitPosition_mm = 12.5f; }, 1},
        {"spit-on position left as shown", false,
         [](ReadyParam_Control& page) {
             EXPECT_EQ(readyText_Of(spit_Of(page).PositionEdit_Get()), L"12.35");
             ASSERT_TRUE(UiTestKit::typeAndLeave(spit_Of(page).PositionEdit_Get(), L"12.35"));
         },
         [](CPWCParam_Ready&) {}, 0},
        {"spit-on position 1 in", true,
         [](ReadyParam_Control& page) { ASSERT_TRUE(UiTestKit::typeAndLeave(spit_Of(page).PositionEdit_Get(), L"1")); },
         [](CPWCParam_Ready& r) { r.m_spitOpen.m_spit.m_spitPosition_mm = 25.4f; }, 1},
        {"absorb interval 0, duration -3", false,
         [](ReadyParam_Control& page) {
             ASSERT_TRUE(UiTestKit::typeAndLeave(absorb_Of(page).IntervalEdit_Get(), L"0"));
             ASSERT_TRUE(UiTestKit::typeAndLeave(absorb_Of(page).DurationEdit_Get(), L"-3"));
         },
         [](CPWCParam_Ready& r) {
             r.m_absorbInk.m_interval_s = 1;
             r.m_absorbInk.m_duration_ms = 1;
         },
         2,
         [](ReadyParam_Control& page) {
             EXPECT_EQ(readyText_Of(absorb_Of(page).IntervalEdit_Get()), L"1");
             EXPECT_EQ(readyText_Of(absorb_Of(page).DurationEdit_Get()), L"1");
         }},
        {"origin box checked", false, [](ReadyParam_Control& page) { ASSERT_TRUE(UiTestKit::toggle(spit_Of(page).OriginCheck_Get())); },
         [](CPWCParam_Ready& r) { r.m_spitOpen.m_spit.m_spitPos_IsOrigin = true; }, 1,
         [](ReadyParam_Control& page) { EXPECT_FALSE(spit_Of(page).PositionEdit_Get()->IsEnabled()); }},
        {"absorb enable unchecked", false, [](ReadyParam_Control& page) { ASSERT_TRUE(UiTestKit::toggle(absorb_Of(page).EnableCheck_Get())); },
         [](CPWCParam_Ready& r) { r.m_absorbInk.m_enable = false; }, 1,
         [](ReadyParam_Control& page) {
             ReadyParam_AbsorbInk_Control& absorb = absorb_Of(page);
             EXPECT_FALSE(absorb.DurationEdit_Get()->IsEnabled() || absorb.IntervalEdit_Get()->IsEnabled() ||
                          absorb.DurationLabel_Get()->IsEnabled() || absorb.IntervalLabel_Get()->IsEnabled());
             for (const auto& unit : absorb.PurgeInk_Get()->Units_Get())
                 EXPECT_FALSE(unit.second->IsEnabled());
         }},
        {"purge box P2 toggled", false,
         [](ReadyParam_Control& page) { ASSERT_TRUE(UiTestKit::toggle(absorb_Of(page).PurgeInk_Get()->Units_Get().at(1).second)); },
         [](CPWCParam_Ready& r) { r.m_absorbInk.m_purge.m_purgeUnitNames = {"P1", "P2"}; }, 1},
        {"spit-off tray style 7, target 300", false,
         [](ReadyParam_Control& page) {
             const PwcPos_Common::SWidgets& tray = page.SpitClose_Get()->Widgets_Get().trayPos->Widgets_Get();
             ASSERT_TRUE(UiTestKit::pickItem(tray.styleCombo, 2));
             ASSERT_TRUE(UiTestKit::typeAndLeave(tray.targetEdit, L"300"));
         },
         [](CPWCParam_Ready& r) { r.m_spitClose.m_tray = {EAxisPosition(7), 300}; }, 2},
        {"spit-on position page Z target left", false,
         [](ReadyParam_Control& page) {
             ASSERT_TRUE(UiTestKit::typeAndLeave(page.SpitOpenPos_Get()->Widgets_Get().zPos->Widgets_Get().targetEdit, L"5"));
         },
         [](CPWCParam_Ready& r) { r.m_spitOpen.m_z.m_targetPos_mm = 5.0f; }, 1},
    };
    for (const SReadyChange& change : changes)
    {
        SCOPED_TRACE(change.what);
        ready_Store(ready_Seed());
        unit_Set(change.inch ? EGeneralUnit::Inch : EGeneralUnit::Millimeter);
        UiTestKit::HostWindow host;
        ReadyParam_Control* page = page_In(host);
        const CErrorLogMark mark;
        change.act(*page);
        EXPECT_EQ(handOvers(mark), change.stores) << mark.Text();
        EXPECT_FALSE(mark.Has("failure: the ready parameters were not stored")) << mark.Text();
        // Every other field, rounded on screen or not, kept exactly; the idle spitting switch too.
        CPWCParam_Ready expected = ready_Seed();
        change.stored(expected);
        EXPECT_EQ(ready_Stored(), expected);
        if (change.after)
            change.after(*page);
    }
}

TEST_F(CleaningReadyPages, WithoutTrayAndZEveryStoreWritesDefaultPositions)
{
    m_tray = false;
    m_z = false;
    stores_Set();
    UiTestKit::HostWindow host;
    ReadyParam_Control* page = page_In(host);
    EXPECT_EQ(page->SpitClose_Get()->Widgets_Get().zPos, nullptr);
    EXPECT_EQ(page->SpitOpenPos_Get()->Widgets_Get().trayPos, nullptr);
    const CErrorLogMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(absorb_Of(*page).IntervalEdit_Get(), L"50"));
    EXPECT_EQ(handOvers(mark), 1u) << mark.Text();
    CPWCParam_Ready expected = ready_Seed();
    expected.m_absorbInk.m_interval_s = 50;
    expected.m_spitOpen.m_z = {};
    expected.m_spitOpen.m_tray = {};
    expected.m_spitClose.m_z = {};
    expected.m_spitClose.m_tray = {};
    EXPECT_EQ(ready_Stored(), expected);
}

TEST_F(CleaningReadyPages, ARefusedStoreKeepsTheInputAndTheNextChangeStoresEverything)
{
    UiTestKit::HostWindow host;
    ReadyParam_Control* page = page_In(host);
    wendlecot_test::RecordSet_Refuse("CPWCParam_Ready");
    {
        const CErrorLogMark mark;
        ASSERT_TRUE(UiTestKit::typeAndLeave(spit_Of(*page).PositionEdit_Get(), L"20"));
        EXPECT_TRUE(mark.Has("failure: the ready parameters were not stored")) << mark.Text();
        EXPECT_EQ(handOvers(mark), 0u) << mark.Text();
    }
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(ready_Stored(), ready_Seed());
    EXPECT_EQ(readyText_Of(spit_Of(*page).PositionEdit_Get()), L"20");
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());

    // The next change stores both: the typed position and the new interval.
    const CErrorLogMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(absorb_Of(*page).IntervalEdit_Get(), L"7"));
    EXPECT_EQ(handOvers(mark), 1u) << mark.Text();
    CPWCParam_Ready expected = ready_Seed();
    expected.m_spitOpen.m_spit.m_spitPosition_mm = 20.0f;
    expected.m_absorbInk.m_interval_s = 7;
    EXPECT_EQ(ready_Stored(), expected);
    EXPECT_EQ(readyText_Of(spit_Of(*page).PositionEdit_Get()), L"20.00");
}

// A range typed on a USB machine is kept over a restart: a fresh store reads it and a new page shows it.
TEST_F(CleaningReadyPages, ATypedSpitRangeIsShownAgainAfterAFreshRead)
{
    {
        UiTestKit::HostWindow host;
        ReadyParam_Control* page = page_In(host);
        const SpitConfig_Control& config = *spit_Of(*page).SpitConfig_Get();
        ASSERT_NE(config.RangeMax_Get().edit, nullptr);
        ASSERT_TRUE(UiTestKit::typeAndLeave(config.RangeMax_Get().edit, L"900"));
        ASSERT_TRUE(UiTestKit::typeAndLeave(config.RangeMin_Get().edit, L"-40"));
    }
    CPWCParam_Ready expected = ready_Seed();
    expected.m_spitOpen.m_spit.m_spitParam.spitRang_Max_Set(900);
    expected.m_spitOpen.m_spit.m_spitParam.spitRang_Min_Set(-40);
    EXPECT_EQ(ready_Stored(), expected);

    UiTestKit::HostWindow host;
    ReadyParam_Control* page = page_In(host);
    const SpitConfig_Control& config = *spit_Of(*page).SpitConfig_Get();
    EXPECT_EQ(readyText_Of(config.RangeMax_Get().edit), L"900");
    EXPECT_EQ(readyText_Of(config.RangeMin_Get().edit), L"-40");
}

TEST_F(CleaningReadyPages, SubPagesShowAndReadTheirRecordsWithoutRaisingActions)
{
    const CPWCParam_Ready seed = ready_Seed();
    UiTestKit::HostWindow host;
    auto* spitOpen = editor_In<ReadyParam_SpitOpen_Control>(host);
    auto* spitClose = new ReadyParam_SpitClose_Control(host.pmp());
    host.add(spitClose);
    int actions = 0;
    for (ISignal_RunAction* page : {static_cast<ISignal_RunAction*>(spitOpen), static_cast<ISignal_RunAction*>(spitClose)})
        page->connect_RunAction([&actions](ISignal_RunAction::EActionType) { return ++actions, true; });

    ASSERT_TRUE(spitOpen->DataParam_Set(seed.m_spitOpen, seed.m_absorbInk));
    ASSERT_TRUE(spitClose->DataParam_Set(seed.m_spitClose));
    EXPECT_EQ(actions, 0);
    // The spit-on page leaves tray and Z as passed in.
    PWCParam_Ready_SpitOpen open;
    open.m_z = {EAxisPosition(1), 9.0f};
    open.m_tray = {EAxisPosition(7), 99};
    PWCParam_Ready_AbsorbInk absorb;
    ASSERT_TRUE(spitOpen->DataParam_Get(open, absorb));
    PWCParam_Ready_SpitOpen expectedOpen = seed.m_spitOpen;
    expectedOpen.m_z = {EAxisPosition(1), 9.0f};
    expectedOpen.m_tray = {EAxisPosition(7), 99};
    EXPECT_EQ(open, expectedOpen);
    EXPECT_EQ(absorb, seed.m_absorbInk);
    PWCParam_Ready_SpitClose close;
    ASSERT_TRUE(spitClose->DataParam_Get(close));
    EXPECT_EQ(close, seed.m_spitClose);

    // Each sub-page's own change and each embedded editor's reaches the owner as one action 1,
    // raised inside the notification.
    ASSERT_TRUE(UiTestKit::toggle(spitOpen->Spit_Get()->OriginCheck_Get()));
    EXPECT_EQ(actions, 1);
    ASSERT_TRUE(UiTestKit::typeAndLeave(spitOpen->Spit_Get()->SpitConfig_Get()->Frequency_Get().edit, L"1000"));
    EXPECT_EQ(actions, 2);
    ASSERT_TRUE(UiTestKit::toggle(spitOpen->AbsorbInk_Get()->PurgeInk_Get()->Units_Get().at(0).second));
    EXPECT_EQ(actions, 3);
    ASSERT_TRUE(UiTestKit::pickItem(spitClose->Widgets_Get().zPos->Widgets_Get().styleCombo, 2));
    EXPECT_EQ(actions, 4);
    // Shown again: nothing raised.
    ASSERT_TRUE(spitOpen->DataParam_Set(seed.m_spitOpen, seed.m_absorbInk));
    EXPECT_EQ(actions, 4);
}

TEST_F(CleaningReadyPages, SpitFieldsNotShownTakeTheRecordDefaults)
{
    const UiTestKit::UiMachine machine{"packet-link"};
    stores_Set();
    UiTestKit::HostWindow host;
    auto* spit = editor_In<ReadyParam_Spit_Control>(host);
    PWCParam_Ready_Spit shown = ready_Seed().m_spitOpen.m_spit;
    ASSERT_TRUE(spit->DataParam_Set(shown));
    PWCParam_Ready_Spit back;
    back.m_spitParam.spitRang_Max_Set(77);
    ASSERT_TRUE(spit->DataParam_Get(back));
    const CPWCParam_SpitParam defaults;
    EXPECT_EQ(back.m_spitParam.spitRang_Max(), defaults.spitRang_Max());
    EXPECT_EQ(back.m_spitParam.spitRang_Min(), defaults.spitRang_Min());
    EXPECT_EQ(back.m_spitParam.frquency_Hz(), 2000);
    EXPECT_EQ(back.m_spitPosition_mm, 12.345f);
    EXPECT_FALSE(back.m_spitPos_IsOrigin);
}

TEST_F(CleaningReadyPages, RegistrationsListTheEmbeddedPagesInOrder)
{
    UiTestKit::HostWindow host;
    ReadyParam_Control* page = page_In(host);
    std::vector<ICustomNotifier*> list;
    ASSERT_TRUE(page->Notifier_Control_list(list));
    EXPECT_EQ(list, (std::vector<ICustomNotifier*>{page->SpitOpen_Get(), page->SpitClose_Get()}));
    ReadyParam_SpitOpen_Control* open = page->SpitOpen_Get();
    ASSERT_TRUE(open->Notifier_Control_list(list));
    EXPECT_EQ(list, (std::vector<ICustomNotifier*>{open->Spit_Get(), open->AbsorbInk_Get()}));
    ASSERT_TRUE(open->Spit_Get()->Notifier_Control_list(list));
    EXPECT_EQ(list, (std::vector<ICustomNotifier*>{open->Spit_Get()->SpitConfig_Get()}));
    ASSERT_TRUE(open->AbsorbInk_Get()->Notifier_Control_list(list));
    EXPECT_EQ(list, (std::vector<ICustomNotifier*>{open->AbsorbInk_Get()->PurgeInk_Get()}));
    for (ICustomNotifier* positions : {static_cast<ICustomNotifier*>(page->SpitClose_Get()), static_cast<ICustomNotifier*>(page->SpitOpenPos_Get())})
    {
        const ReadyParamPos_Common::SWidgets& w = positions == page->SpitClose_Get() ? page->SpitClose_Get()->Widgets_Get()
                                                                                    : page->SpitOpenPos_Get()->Widgets_Get();
        ASSERT_TRUE(positions->Notifier_Control_list(list));
        EXPECT_EQ(list, (std::vector<ICustomNotifier*>{w.zPos, w.trayPos}));
    }
}

TEST_F(CleaningReadyPages, PositionPagesWithoutBothAxes)
{
    m_tray = false;
    m_z = false;
    stores_Set();
    UiTestKit::HostWindow host;
    auto* open = editor_In<ReadyParam_SpitOpen_Pos_Control>(host);
    EXPECT_EQ(open->GetFixedWidth(), 0);
    EXPECT_EQ(open->GetFixedHeight(), 0);
    EXPECT_TRUE(open->PWCParam_Ready_Tray_set({}));
    EXPECT_TRUE(open->PWCParam_Ready_Z_set({}));
    auto* close = new ReadyParam_SpitClose_Control(host.pmp());
    host.add(close);
    EXPECT_EQ(close->Widgets_Get().groupBox->GetCount(), 1);
    EXPECT_EQ(static_cast<DuiLib::CContainerUI*>(close->Widgets_Get().groupBox->GetItemAt(0))->GetCount(), 0);
    // The positions stay as the owner passes them.
    const PWCParam_Ready_SpitClose passed = ready_Seed().m_spitClose;
    PWCParam_Ready_SpitClose back = passed;
    ASSERT_TRUE(close->DataParam_Get(back));
    EXPECT_EQ(back, passed);
}

TEST_F(CleaningReadyPages, TreesGeometryAndShots)
{
    const UiTestKit::PageMaker make = [](DuiLib::CPaintManagerUI& pm) { return new ReadyParam_Control(&pm); };
    for (const bool axes : {true, false})
    {
        const std::string state = axes ? "Axes" : "NoAxes";
        SCOPED_TRACE(state);
        m_tray = axes;
        m_z = axes;
        stores_Set();
        EXPECT_UI_TREE_GOLDEN("ReadyParam_Control_" + state, make);
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(1400, 900);
        ReadyParam_Control* page = page_In(host);
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "ReadyParam_Control", state);
    }
    CPWCParam_Ready ready = ready_Seed();
    ready.m_absorbInk.m_enable = false;
    ready_Store(ready);
    EXPECT_UI_TREE_GOLDEN("ReadyParam_AbsorbInk_Control_Disabled", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new ReadyParam_AbsorbInk_Control(&pm);
        CPWCParam_Ready stored = GC_Helper::BasicConfig().pwcParam_Ready();
        page->DataParam_Set(stored.m_absorbInk);
        return page;
    });
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow host;
    auto* absorb = editor_In<ReadyParam_AbsorbInk_Control>(host);
    ASSERT_TRUE(absorb->DataParam_Set(ready.m_absorbInk));
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(absorb, "ReadyParam_AbsorbInk_Control", "Disabled");
}
