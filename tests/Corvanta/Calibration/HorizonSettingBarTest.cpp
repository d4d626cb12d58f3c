// The horizontal settings bar: its cells, what a pick stores and when the signal goes out, the key
// aligned with the machine before the page below loads, and the refusals.
#include <gtest/gtest.h>

#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_Resolution.h"
#include "CaliPageTestHost.h"
#include "Cali_Horizon_Setting_Control.h"
#include "Cali_Horizon_Unidir_Control.h"
#include "ComboUI_Custom.h"
#include "ECaliHorizonSubType.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "SettingsTestSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace calipagetest;

namespace
{
// Drives a real Cali_Horizon_Setting_Control in a hosted window and checks it from both sides:
// what its combos show, and what a separately loaded settings object reads back. A test first puts
// the machine or the store into a state, then opens the bar, which aligns the stored speed and
// resolution with the machine as it opens, and then picks items or hands it messages. The order
// matters, because the bar is expected to reflect the state found at opening. Some tests wire the
// bar to a page below it to see whether the signal reached that page.
class SettingBar : public CaliPage
{
protected:
    // What a fresh store reads of the pattern settings.
    static SCaliParam_Horizontal StoredParam()
    {
        // A new object is loaded on each call, so a value that only reached the shared object in
        // memory would not pass. The check is EXPECT because ASSERT cannot be used in a function
        // that returns a value.
        CSerialize_CaliConfig_Horizon fresh;
        EXPECT_TRUE(fresh.Load());
        return fresh.CaliParam_Horizontal();
    }
    static std::vector<ComboUI_Custom*> Combos(Cali_Horizon_Setting_Control* bar) { return UiTestKit::findAll<ComboUI_Custom>(bar); }
    static int Cells(Cali_Horizon_Setting_Control* bar)
    {
        const auto grids = UiTestKit::findAll<GridLayoutUI>(bar);
        // -1 means no grid was found at all, which keeps that case apart from a grid that exists
        // with 0 cells.
        return grids.empty() ? -1 : grids[0]->DataCount();
    }
};
} // namespace

TEST_F(SettingBar, TwoWaveformsSixCellsEachPickStoresAllAndSignalsOnce)
{
    UiTestKit::HostWindow host;
    auto* bar = new Cali_Horizon_Setting_Control(host.pmp());
    int signals = 0;
    bar->connect_RunAction([&](ISignal_RunAction::EActionType action) {
        EXPECT_EQ(action, ISignal_RunAction::EActionType_DataChanged);
        ++signals;
        return true;
    });
    host.add(bar);
    host.show();
    // The bar has two cells per combo: three combos give 6 here, and the two combos left without
    // waveforms give 4.
    EXPECT_EQ(Cells(bar), 6);
    const auto combos = Combos(bar);
    ASSERT_EQ(combos.size(), 3u);
    EXPECT_EQ(ComboUI_Custom::selected_int(combos[0]), 2);
    EXPECT_EQ(ComboUI_Custom::selected_int(combos[1]), 720);
    EXPECT_EQ(ComboUI_Custom::selected_int(combos[2]), 1);

    const struct
    {
        // The rows build on each other, starting from 2, 720, 1. Each expected record is the
        // complete one after that pick, so the first gives 3, 720, 1 and the second 3, 360, 1;
        // reordering the rows means recomputing the records.
        size_t combo;
        int index;
        SCaliParam_Horizontal expected; // speed, resolution, waveform of the stored record
    } picks[] = {
        {0, 0, {.printSpeed = 3, .xResolution = 720, .waveformMode = 1}},   // speeds 3, 2, 1
        {1, 0, {.printSpeed = 3, .xResolution = 360, .waveformMode = 1}},   // resolutions 360, 720, 1440
        {2, 1, {.printSpeed = 3, .xResolution = 360, .waveformMode = 2}},   // waveforms 1, 2, then 0
    };
    for (const auto& pick : picks)
    {
        // The count is taken relative to the moment before the pick, so signals sent earlier do
        // not matter and a pick that signals twice fails.
        const int before = signals;
        ASSERT_TRUE(Pick(combos[pick.combo], pick.index));
        EXPECT_EQ(signals, before + 1);
        const SCaliParam_Horizontal stored = StoredParam();
        EXPECT_EQ(stored.printSpeed, pick.expected.printSpeed);
        EXPECT_EQ(stored.xResolution, pick.expected.xResolution);
        EXPECT_EQ(stored.waveformMode, pick.expected.waveformMode);
    }
}

TEST_F(SettingBar, NoWaveformFourCellsAndWaveformZeroStored)
{
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().VecCaliWaveform_Set({}, true));
    UiTestKit::HostWindow host;
    auto* bar = new Cali_Horizon_Setting_Control(host.pmp());
    host.add(bar);
    host.show();
    EXPECT_EQ(Cells(bar), 4);
    const auto combos = Combos(bar);
    ASSERT_EQ(combos.size(), 2u);
    // The combo opens on speed 2 at index 1, so picking 2 and then 1 changes the selection both
    // times.
    for (const int index : {2, 1})
    {
        ASSERT_TRUE(Pick(combos[0], index));
        EXPECT_EQ(StoredParam().waveformMode, 0);
    }
}

// Opening after the machine changed stores its speed and fire maximum before the page below loads:
// the page shows the set of the machine's key.
TEST_F(SettingBar, MachineChangesAreStoredBeforeThePageLoads)
{
    // A copy of the current settings is changed and set back whole, so the other fields keep their
    // values.
    SPrintSpeed speed = GC_Helper::PrintSpeed().PrintSpeed();
    speed.SpeedModeCur = 3;
    ASSERT_TRUE(GC_Helper::PrintSpeed().PrintSpeed_Set(speed, true));
    UiTestKit::HostWindow host;
    HorizonHost wired(host.pmp(), ECaliHorizonSubType::Unidir_Unit_Left2Right);
    host.add(wired.root());
    host.show();
    // Nothing was picked: the 3 can only have been stored by opening the bar. With speed 2 the
    // first row would read 0 instead of 101.
    EXPECT_EQ(StoredParam().printSpeed, 3);
    EXPECT_EQ(CheckTexts(wired.page())[0], L"K_1,[ 101 ]");

    ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set({360, {360, 720}}, true));
    // The first bar is already open, so a second one is needed to see the new maximum of 360
    // picked up at opening. The speed 3 aligned by the first must survive this.
    UiTestKit::HostWindow second;
    auto* bar = new Cali_Horizon_Setting_Control(second.pmp());
    second.add(bar);
    second.show();
    EXPECT_EQ(StoredParam().xResolution, 360);
    EXPECT_EQ(StoredParam().printSpeed, 3);
    EXPECT_EQ(ComboUI_Custom::selected_int(Combos(bar)[1]), 360);
}

TEST_F(SettingBar, StoredValuesWithoutAnItem)
{
    // The waveform is not aligned: a stored 7 has no item.
    calipagetest::Key_Store(2, 720, 7);
    {
        UiTestKit::HostWindow host;
        auto* bar = new Cali_Horizon_Setting_Control(host.pmp());
        host.add(bar);
        host.show();
        EXPECT_EQ(Combos(bar)[2]->GetCurSel(), -1);
        // Speeds are listed as 3, 2, 1, so the stored 2 stands at index 1; a waveform without an
        // item leaves the other combos selected.
        EXPECT_EQ(Combos(bar)[0]->GetCurSel(), 1);
    }
    // A machine speed without an item: aligned to it, the speed combo without selection.
    {
        SPrintSpeed speed = GC_Helper::PrintSpeed().PrintSpeed();
        speed.SpeedModeCur = 0;
        ASSERT_TRUE(GC_Helper::PrintSpeed().PrintSpeed_Set(speed, true));
        UiTestKit::HostWindow host;
        auto* bar = new Cali_Horizon_Setting_Control(host.pmp());
        host.add(bar);
        host.show();
        EXPECT_EQ(Combos(bar)[0]->GetCurSel(), -1);
        EXPECT_EQ(StoredParam().printSpeed, 0);
        // The machine goes back to speed 2 so that the last case opens with a valid speed and
        // lacks only the resolution.
        speed.SpeedModeCur = 2;
        ASSERT_TRUE(GC_Helper::PrintSpeed().PrintSpeed_Set(speed, true));
    }
    // The fire maximum not among the job resolutions: no resolution selected, and the next pick
    // stores resolution 0.
    ASSERT_TRUE(GC_Helper::Resolution().JobResolution_Set(SJobResolution{{360, 1440}, {300}}, true));
    UiTestKit::HostWindow host;
    auto* bar = new Cali_Horizon_Setting_Control(host.pmp());
    host.add(bar);
    host.show();
    EXPECT_EQ(Combos(bar)[1]->GetCurSel(), -1);
    ASSERT_TRUE(Pick(Combos(bar)[0], 0));
    // A pick in the speed combo stores the values of the other combos too, so the resolution combo
    // without a selection overwrites the stored resolution with 0.
    EXPECT_EQ(StoredParam().xResolution, 0);
    EXPECT_EQ(StoredParam().printSpeed, 3);
}

TEST_F(SettingBar, RefusedResolutionListGivesAnEmptyBarWithTheKeyAligned)
{
    SPrintSpeed speed = GC_Helper::PrintSpeed().PrintSpeed();
    // Speed 1 differs from the 2 stored so far, so reading 1 at the end proves that the key was
    // aligned although the cells could not be built.
    speed.SpeedModeCur = 1;
    ASSERT_TRUE(GC_Helper::PrintSpeed().PrintSpeed_Set(speed, true));
    wendlecot_test::XJobResolution_SupportList_Refuse(true);
    settingstest::CErrorLogMark log;
    UiTestKit::HostWindow host;
    auto* bar = new Cali_Horizon_Setting_Control(host.pmp());
    host.add(bar);
    host.show();
    EXPECT_TRUE(log.Has("failure"));
    EXPECT_TRUE(Combos(bar).empty());
    EXPECT_TRUE(UiTestKit::findAll<DuiLib::CLabelUI>(bar).empty());
    // 0 rather than -1: the grid itself is there, only without cells.
    EXPECT_EQ(Cells(bar), 0);
    EXPECT_EQ(StoredParam().printSpeed, 1);
}

// A refused store sends no signal: the page below keeps the previous key's values. "killfocus" on
// the bar stores nothing.
TEST_F(SettingBar, RefusedStoreAndKillFocus)
{
    UiTestKit::HostWindow host;
    HorizonHost wired(host.pmp(), ECaliHorizonSubType::Unidir_Unit_Left2Right);
    host.add(wired.root());
    host.show();
    const auto combos = Combos(wired.bar());
    ASSERT_EQ(combos.size(), 3u);
    const std::vector<std::wstring> shown = CheckTexts(wired.page());
    EXPECT_EQ(shown[1], L"K_2,[ 5 ]");

    wendlecot_test::RecordSet_Refuse("SCaliParam_Horizontal");
    settingstest::CErrorLogMark log;
    ASSERT_TRUE(Pick(combos[0], 0));
    EXPECT_TRUE(log.Has("failure"));
    EXPECT_EQ(CheckTexts(wired.page()), shown);
    EXPECT_EQ(StoredParam().printSpeed, 2);
    wendlecot_test::RecordSet_Refuse("");

    // The same pick stored: the page shows the speed-3 set.
    ASSERT_TRUE(Pick(combos[0], 1));
    // Index 1 was picked just before, so going to index 0 is a real change of selection. K_2 holds
    // 5 for speed 2 and 105 for speed 3.
    ASSERT_TRUE(Pick(combos[0], 0));
    EXPECT_EQ(CheckTexts(wired.page())[1], L"K_2,[ 105 ]");

    const std::string file = settingstest::File_Read(settingstest::SettingsFolder() / "CaliConfig_Horizon.xml");
    DuiLib::TNotifyUI msg;
    msg.sType = DUI_MSGTYPE_KILLFOCUS;
    // The sender is one of the bar's own combos, so the message cannot be ignored merely for
    // coming from a foreign control.
    msg.pSender = combos[1];
    wired.bar()->Notify(msg);
    EXPECT_EQ(settingstest::File_Read(settingstest::SettingsFolder() / "CaliConfig_Horizon.xml"), file);
}

// "itemselect" from a second bar of the same window changes nothing on the first.
TEST_F(SettingBar, ForeignComboChangesNothing)
{
    UiTestKit::HostWindow host;
    auto* first = new Cali_Horizon_Setting_Control(host.pmp());
    auto* second = new Cali_Horizon_Setting_Control(host.pmp());
    int firstSignals = 0;
    first->connect_RunAction([&](ISignal_RunAction::EActionType) { return ++firstSignals > 0; });
    host.add(first);
    host.add(second);
    host.show();
    DuiLib::TNotifyUI msg;
    msg.sType = DUI_MSGTYPE_ITEMSELECT;
    msg.pSender = Combos(second)[0];
    // The message is handed straight to the first bar, so only its own look at the sender can
    // reject it. The pick further down covers the same rule through the window.
    first->Notify(msg);
    EXPECT_EQ(firstSignals, 0);
    ASSERT_TRUE(Pick(Combos(second)[0], 0));
    EXPECT_EQ(firstSignals, 0);
}

TEST_F(SettingBar, TreeGeometryAndShot)
{
    for (const char* state : {"six", "four"})
    {
        SCOPED_TRACE(state);
        if (std::string(state) == "four")
        {
            // The waveform list is not put back afterwards, so "four" has to stay the last state.
            ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().VecCaliWaveform_Set({}, true));
        }
        EXPECT_UI_TREE_GOLDEN(std::string("Cali_Horizon_Setting_Control_") + state,
                              [](DuiLib::CPaintManagerUI& pm) { return new Cali_Horizon_Setting_Control(&pm); });
        // Created after the tree comparison, which is made without it, and before the window whose
        // picture is taken. It lasts until the end of the pass.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host;
        auto* bar = new Cali_Horizon_Setting_Control(host.pmp());
        host.add(bar);
        host.show();
        UiTestKit::expectGeometryValid(bar);
        UiTestKit::shot(bar, "Cali_Horizon_Setting_Control", state);
    }
}
