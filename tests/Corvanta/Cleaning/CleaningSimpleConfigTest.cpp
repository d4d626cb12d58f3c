// The simple cleaning settings page and its tray part on the settings tier: the rows the active
// clean lists give, what each edit's loss of focus stores (read back by a fresh store), an edit left
// as shown storing nothing, the refused and missing records, the X verify's pulse count and its
// worker's exception guard, with the trees and shots.
#include <gtest/gtest.h>

#include <cwchar>
#include <stdexcept>

#include "CSerialize_BasicConfig.h"
#include "CleanSimpleConfig_Control.h"
#include "CleanSimpleConfig_tray_Control.h"
#include "CleanSimple_Kit.h"
#include "CleaningEditorSupport.h"
#include "CleaningSimpleTestSupport.h"
#include "EAxisPosition.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GroupBoxUI_Custom.h"
#include "PageWorkers.h"
#include "SettingsTestSupport.h"
#include "UiShot.h"
#include "UiTree.h"

namespace
{
using namespace CleaningTest;
using namespace CleaningSimpleTest;
using settingstest::CErrorLogMark;

std::wstring simple_text(DuiLib::CControlUI* control)
{
    return control ? control->GetText().str() : L"<none>";
}

class CleaningSimpleConfig : public CleaningEditorFixture
{
protected:
    void SetUp() override
    {
        CleaningEditorFixture::SetUp();
        simple_Seed();
        axes_Set(true, true, true);
    }
    void TearDown() override
    {
        CleanSimple_Kit::MotionObserver_Test_Set(nullptr);
        CleaningEditorFixture::TearDown();
    }
    CleanSimpleConfig_Control* page_In(UiTestKit::HostWindow& host) { return editor_In<CleanSimpleConfig_Control>(host); }
    // What a fresh store reads; the axes (not saved) set again.
    void reread()
    {
        UiTestKit::UiMachine::reloadSettings();
        axes_Set(m_wiper, m_tray, true);
    }
    bool m_wiper = true;
    bool m_tray = true;
};

struct SLayoutCase
{
    const char* what;
    std::function<void()> lists;
    bool wiper;
    bool tray;
    std::vector<std::wstring> prepareLabels;
    std::vector<std::wstring> prepareTexts;
};
} // namespace

TEST_F(CleaningSimpleConfig, RowsFollowTheDistinctWipeStepsOfTheActiveType)
{
    const SLayoutCase cases[] = {
        // Three wipe steps, two titles.
        {"seeded", [] {}, true, true, {L"S336 S114-w1(mm)", L"S336 S114-w2(mm)"}, {L"10.00", L"3.00"}},
        {"unnamed step",
         [] {
             const CPWCParam_WipeInk wipe = wipe_Of(L"", 1.5f, 2.0f, 0, 0);
             lists_Store({list_Of(L"A", {&wipe})}, {});
         },
         true, true, {L"S336 S114(mm)"}, {L"1.50"}},
        {"type 1 without a wipe step", [] { lists_Store({}, listsOne_Seed()); }, true, true, {}, {}},
        {"type 2 without lists: type 1",
         [] {
             const CPWCParam_WipeInk wipe = wipe_Of(L"t1", 4.0f, 5.0f, 6, 7);
             lists_Store({}, {list_Of(L"X", {&wipe})});
         },
         true, true, {L"S336 S114-t1(mm)"}, {L"4.00"}},
        {"no wiper, no tray", [] {}, false, false, {L"S336 S114-w1(mm)", L"S336 S114-w2(mm)"}, {L"10.00", L"3.00"}},
    };
    for (const SLayoutCase& layout : cases)
    {
        SCOPED_TRACE(layout.what);
        simple_Seed();
        layout.lists();
        axes_Set(layout.wiper, layout.tray, true);
        UiTestKit::HostWindow host(1600, 1000);
        CleanSimpleConfig_Control* page = page_In(host);
        std::vector<std::wstring> labels;
        std::vector<std::wstring> texts;
        for (const auto& row : page->Rows_X())
        {
            labels.push_back(simple_text(row.headPrepare_label));
            texts.push_back(simple_text(row.headPrepare_edit));
        }
        EXPECT_EQ(labels, layout.prepareLabels);
        EXPECT_EQ(texts, layout.prepareTexts);
        EXPECT_EQ(page->Rows_Wiper().size(), layout.prepareLabels.size());
        EXPECT_EQ(simple_text(page->Speed_X_Edit()), L"6000");
        EXPECT_EQ(simple_text(page->Speed_Wiper_Edit()), L"2000");
        EXPECT_EQ(page->Group_Wiper()->IsVisible(), layout.wiper);
        EXPECT_EQ(page->Tray_Get() != nullptr, layout.tray);
    }
}

TEST_F(CleaningSimpleConfig, SeededRowsShowEveryValueOfTheirFirstStep)
{
    UiTestKit::HostWindow host(1600, 1000);
    CleanSimpleConfig_Control* page = page_In(host);
    ASSERT_EQ(page->Rows_X().size(), 2u);
    EXPECT_EQ(simple_text(page->Rows_X()[0].headWipe_label), L"S500 S208 S114-w1(mm)");
    EXPECT_EQ(simple_text(page->Rows_X()[0].headWipe_edit), L"20.00");
    EXPECT_EQ(simple_text(page->Rows_X()[0].verify), L"S442");
    EXPECT_EQ(simple_text(page->Rows_Wiper()[0].brushPosition_label), L"S501 S278 S114-w1(pulse)");
    EXPECT_EQ(simple_text(page->Rows_Wiper()[0].brushPosition_edit), L"300");
    EXPECT_EQ(simple_text(page->Rows_Wiper()[1].brushPosition_edit), L"7");
}

namespace
{
struct SStoreCase
{
    const char* what;
    bool inch;
    bool wiper;
    std::function<void(CleanSimpleConfig_Control&)> act;
    std::function<void(std::vector<CPWCParam_WipeInk>&)> wipes;
    std::function<void(CleanSimpleConfig_Control&)> after = {};
};
} // namespace

TEST_F(CleaningSimpleConfig, ALeftEditStoresEveryRowIntoTheSameNamedStepsOfTheActiveLists)
{
    const SStoreCase cases[] = {
        {"-3 in head prepare", false, true,
         [](CleanSimpleConfig_Control& page) { ASSERT_TRUE(UiTestKit::typeAndLeave(page.Rows_X()[0].headPrepare_edit, L"-3")); },
         [](std::vector<CPWCParam_WipeInk>& w) { w[0].m_headPrepare_mm = w[1].m_headPrepare_mm = 0.0f; },
         [](CleanSimpleConfig_Control& page) { EXPECT_EQ(simple_text(page.Rows_X()[0].headPrepare_edit), L"0.00"); }},
        // 10 mm shows 0.39 in: left as shown it stays exactly 10 mm while the wipe distance changes.
        {"1 in head wipe", true, true,
         [](CleanSimpleConfig_Control& page) {
             EXPECT_EQ(simple_text(page.Rows_X()[0].headPrepare_edit), L"0.39");
             ASSERT_TRUE(UiTestKit::typeAndLeave(page.Rows_X()[0].headWipe_edit, L"1"));
         },
         [](std::vector<CPWCParam_WipeInk>& w) { w[0].m_headWipe_mm = w[1].m_headWipe_mm = 25.4f; }},
        {"brush 55 in the w1 row", false, true,
         [](CleanSimpleConfig_Control& page) { ASSERT_TRUE(UiTestKit::typeAndLeave(page.Rows_Wiper()[0].brushPosition_edit, L"55")); },
         [](std::vector<CPWCParam_WipeInk>& w) { w[0].m_brushPosition_pulse = w[1].m_brushPosition_pulse = 55; }},
        // The hidden wiper group's edits are stored with the others.
        {"wiper off, its edit set, an X edit left", false, false,
         [](CleanSimpleConfig_Control& page) {
             page.Rows_Wiper()[1].brushPosition_edit->SetText(L"-8");
             ASSERT_TRUE(UiTestKit::typeAndLeave(page.Rows_X()[1].headWipe_edit, L"6"));
         },
         [](std::vector<CPWCParam_WipeInk>& w) {
             w[2].m_brushPosition_pulse = 0;
             w[2].m_headWipe_mm = 6.0f;
         },
         [](CleanSimpleConfig_Control& page) { EXPECT_EQ(simple_text(page.Rows_Wiper()[1].brushPosition_edit), L"0"); }},
    };
    for (const SStoreCase& change : cases)
    {
        SCOPED_TRACE(change.what);
        simple_Seed();
        m_wiper = change.wiper;
        axes_Set(change.wiper, true, true);
        unit_Set(change.inch ? EGeneralUnit::Inch : EGeneralUnit::Millimeter);
        UiTestKit::HostWindow host(1600, 1000);
        CleanSimpleConfig_Control* page = page_In(host);
        const CErrorLogMark mark;
        change.act(*page);
        EXPECT_FALSE(mark.Has("failure")) << mark.Text();
        std::vector<CPWCParam_WipeInk> expected = wipes_Two();
        change.wipes(expected);
        reread();
        EXPECT_EQ(wipes_Two(), expected);
        if (change.after)
            change.after(*page);
    }
}

TEST_F(CleaningSimpleConfig, AnEditLeftAsShownOrOutsideThePageStoresNothing)
{
    unit_Set(EGeneralUnit::Inch);
    UiTestKit::HostWindow host(1600, 1000);
    CleanSimpleConfig_Control* page = page_In(host);
    auto* other = EditUI_Custom::create_instance(host.pmp());
    host.add(other);
    // A change in memory that only a store would write.
    GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(EPwcCleanType::Operator_2)->CleanData_Sub_Get(1)->PWCParam_Get(1)->name(L"memory");
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Rows_X()[0].headPrepare_edit, L"0.39"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Speed_X_Edit(), L"6000"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(other, L"12"));
    reread();
    EXPECT_EQ(wipes_Two()[2].name(), L"w2");
    EXPECT_EQ(wipes_Two()[0].headPrepare_mm(), 10.0f);
}

TEST_F(CleaningSimpleConfig, SpeedsChangeOnlyTheMaximumAndAMissingRecordSkipsItsSpeedAlone)
{
    UiTestKit::HostWindow host(1600, 1000);
    CleanSimpleConfig_Control* page = page_In(host);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Speed_X_Edit(), L"7000"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Speed_Wiper_Edit(), L"-5"));
    EXPECT_EQ(simple_text(page->Speed_Wiper_Edit()), L"0");
    reread();
    SMotorParam x = MotorX;
    x.maxFreq = 7000;
    EXPECT_EQ(motor_Of(EMotorParamType::X_Clean), x);
    SMotorParam wiper = MotorWiper;
    wiper.maxFreq = 0;
    EXPECT_EQ(motor_Of(EMotorParamType::Wiper_Origin), wiper);

    // Record 4 gone: the wiper speed and the lists are still stored.
    motor_Remove(EMotorParamType::X_Clean);
    const CErrorLogMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Speed_Wiper_Edit(), L"2500"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Rows_Wiper()[1].brushPosition_edit, L"9"));
    EXPECT_TRUE(mark.Has("failure: no motor record 4")) << mark.Text();
    EXPECT_FALSE(mark.Has("were not stored")) << mark.Text();
    reread();
    SMotorParam absent;
    EXPECT_FALSE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Clean, absent));
    EXPECT_EQ(motor_Of(EMotorParamType::Wiper_Origin).maxFreq, 2500);
    EXPECT_EQ(wipes_Two()[2].brushPosition_pulse(), 9);
}

TEST_F(CleaningSimpleConfig, ASpeedBeyondA32BitIntegerIsRefusedAndTheEditShowsTheStoredOne)
{
    UiTestKit::HostWindow host(1600, 1000);
    CleanSimpleConfig_Control* page = page_In(host);
    const struct
    {
        const wchar_t* typed;
        int32_t stored;
        const wchar_t* shown;
        bool refused;
    } cases[] = {
        {L"999999999", 999999999, L"999999999", false}, {L"1e308", 7, L"7", true},       {L"-1e308", 7, L"7", true},
        {L"inf", 7, L"7", true},                        {L"nan", 0, L"0", false},        {L"abc", 0, L"0", false},
        {L"1,5", 0, L"0", false},                       {L"2147483648", 7, L"7", true},  {L"-2147483649", 7, L"7", true},
        {L"-5", 0, L"0", false},                        {L"7000", 7000, L"7000", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::string(c.typed, c.typed + wcslen(c.typed)));
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->Speed_X_Edit(), L"7"));
        const CErrorLogMark mark;
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->Speed_X_Edit(), c.typed));
        EXPECT_EQ(simple_text(page->Speed_X_Edit()), c.shown);
        EXPECT_EQ(mark.Has("is not stored, beyond a 32-bit integer"), c.refused) << mark.Text();
        reread();
        EXPECT_EQ(motor_Of(EMotorParamType::X_Clean).maxFreq, c.stored);
    }
}

TEST_F(CleaningSimpleConfig, ARefusedListFileIsLoggedTwiceAndWritesNoMotorFile)
{
    UiTestKit::HostWindow host(1600, 1000);
    CleanSimpleConfig_Control* page = page_In(host);
    wendlecot_test::Serialize_Refuse(L"PWCConfigTool.xml");
    const CErrorLogMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Speed_X_Edit(), L"7100"));
    EXPECT_TRUE(mark.Has("failure: the clean-list file was not written")) << mark.Text();
    EXPECT_TRUE(mark.Has("failure: the simple cleaning settings were not stored")) << mark.Text();
    wendlecot_test::Serialize_Refuse(L"");
    reread();
    EXPECT_EQ(motor_Of(EMotorParamType::X_Clean), MotorX);
}

// The X verify's worker: an exception escaping the motion is logged with its text, and the status
// goes back to Ready.
TEST_F(CleaningSimpleConfig, AnExceptionInTheXVerifyIsLoggedAndTheStatusGivenBack)
{
    CleanSimple_Kit::MotionObserver_Test_Set([](const std::string&, int, bool) { throw std::runtime_error("motion double threw"); });
    UiTestKit::HostWindow host(1600, 1000);
    CleanSimpleConfig_Control* page = page_In(host);
    const CErrorLogMark mark;
    PS_Helper::Transitions_Clear();
    ASSERT_TRUE(UiTestKit::click(page->Rows_X()[0].verify));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PageWorkers::Running() == 0; }));
    EXPECT_TRUE(mark.Has("motion double threw")) << mark.Text();
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    const std::vector<std::pair<EFallowmere, EFallowmere>> transitions{{EFallowmere::Ready, EFallowmere::Clean}, {EFallowmere::Clean, EFallowmere::Ready}};
    EXPECT_EQ(PS_Helper::Transitions_Get(), transitions);
}

// Pixels on the packet link, pixels times the gear ratio (truncated) on a USB link.
TEST_F(CleaningSimpleConfig, TheXPulseCountFollowsTheLink)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.gearRatio = 1.37;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    const int pixels = GC_Helper::mm_2_pixel_X(10.0f);
    ASSERT_GT(pixels, 0);
    SCB_CommonData common = Fendrake::CommonBasic().CommonData();
    for (const auto& [link, expected] : {std::pair{ECommunicationType::NetWork, pixels}, std::pair{ECommunicationType::USB3, static_cast<int>(pixels * 1.37)},
                                         std::pair{ECommunicationType::USB2, static_cast<int>(pixels * 1.37)}})
    {
        SCOPED_TRACE(static_cast<int>(link));
        common.CommunicationType = link;
        ASSERT_TRUE(Fendrake::CommonBasic().CommonData(common, false));
        EXPECT_EQ(CleanSimpleConfig_Control::PulseCount_X(10.0f), expected);
        EXPECT_EQ(CleanSimpleConfig_Control::PulseCount_X(-10.0f), expected);
    }
}

TEST_F(CleaningSimpleConfig, TreesGeometryAndShots)
{
    const UiTestKit::PageMaker make = [](DuiLib::CPaintManagerUI& pm) { return new CleanSimpleConfig_Control(&pm); };
    for (const bool axes : {true, false})
    {
        const std::string state = axes ? "AllAxes" : "NoTrayNoWiper";
        SCOPED_TRACE(state);
        axes_Set(axes, axes, true);
        EXPECT_UI_TREE_GOLDEN("CleanSimpleConfig_Control_" + state, make);
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(1600, 1000);
        CleanSimpleConfig_Control* page = page_In(host);
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "CleanSimpleConfig_Control", state);
    }
}

namespace
{
class CleaningSimpleTray : public CleaningSimpleConfig
{
protected:
    CleanSimpleConfig_tray_Control* tray_In(UiTestKit::HostWindow& host) { return editor_In<CleanSimpleConfig_tray_Control>(host); }
    static void ready_Set(bool spit, int style, int target)
    {
        CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
        ready.m_enable_spit = spit;
        ready.m_spitClose.m_tray = {EAxisPosition(style), target};
        ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, true));
    }
};
} // namespace

TEST_F(CleaningSimpleTray, RowsExistForTheStepKindsOfTheActiveLists)
{
    ready_Set(false, 7, 40);
    {
        UiTestKit::HostWindow host(1200, 800);
        CleanSimpleConfig_tray_Control* tray = tray_In(host);
        EXPECT_EQ(simple_text(tray->HeadProtect_Get().edit), L"40");
        EXPECT_EQ(simple_text(tray->HeadProtect_Get().label), L"S217 S189 - S275(pulse)");
        EXPECT_EQ(simple_text(tray->Spit_Get().edit), L"150");
        // Tray heights 100 and 200: the first shown.
        EXPECT_EQ(simple_text(tray->Wipe_Get().edit), L"100");
        EXPECT_EQ(simple_text(tray->Wipe_Get().label), L"S217 S189 - S500 S208(pulse)");
        EXPECT_EQ(simple_text(tray->Absorb_Get().edit), L"250");
        EXPECT_EQ(simple_text(tray->Speed_Edit()), L"3000");
        EXPECT_TRUE(tray->HeadProtect_Get().edit->IsEnabled());
    }
    // No spit, wipe or absorb step: the head protection and the speed alone.
    lists_Store({list_Of(L"C", {})}, {});
    UiTestKit::HostWindow host(1200, 800);
    CleanSimpleConfig_tray_Control* tray = tray_In(host);
    EXPECT_EQ(tray->Spit_Get().edit, nullptr);
    EXPECT_EQ(tray->Wipe_Get().edit, nullptr);
    EXPECT_EQ(tray->Absorb_Get().verify, nullptr);
    ASSERT_NE(tray->HeadProtect_Get().edit, nullptr);
    // Both files are still written.
    GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(EPwcCleanType::Operator_2)->CleanData_Sub_Get(0)->NameKey_Set(L"memory");
    ASSERT_TRUE(UiTestKit::typeAndLeave(tray->Speed_Edit(), L"3100"));
    reread();
    EXPECT_EQ(motor_Of(EMotorParamType::Tray_Move).maxFreq, 3100);
    std::wstring name;
    ASSERT_TRUE(GC_Helper::PWCConfigTool().NameKey_Get(EPwcCleanType::Operator_2, 0, name));
    EXPECT_EQ(name, L"memory");
}

TEST_F(CleaningSimpleTray, TheHeadProtectionRowNeedsSpittingOffAndATargetPosition)
{
    struct SCase
    {
        bool spit;
        int style;
        bool enabled;
    };
    for (const SCase c : {SCase{false, 7, true}, SCase{true, 7, false}, SCase{false, 1, false}})
    {
        SCOPED_TRACE(testing::Message() << c.spit << " " << c.style);
        ready_Set(c.spit, c.style, 40);
        UiTestKit::HostWindow host(1200, 800);
        const CleanSimpleConfig_tray_Control::SRow& row = tray_In(host)->HeadProtect_Get();
        EXPECT_EQ(row.label->IsEnabled(), c.enabled);
        EXPECT_EQ(row.edit->IsEnabled(), c.enabled);
        EXPECT_EQ(row.verify->IsEnabled(), c.enabled);
    }
}

TEST_F(CleaningSimpleTray, StoringWritesEveryStepOfAKindAndTheReadyRecord)
{
    ready_Set(false, 7, 40);
    UiTestKit::HostWindow host(1200, 800);
    CleanSimpleConfig_tray_Control* tray = tray_In(host);
    ASSERT_TRUE(UiTestKit::typeAndLeave(tray->Wipe_Get().edit, L"120"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(tray->HeadProtect_Get().edit, L"-10"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(tray->Absorb_Get().edit, L"-3"));
    // Every edit shows what it stored.
    EXPECT_EQ(simple_text(tray->HeadProtect_Get().edit), L"0");
    EXPECT_EQ(simple_text(tray->Absorb_Get().edit), L"0");
    reread();
    for (const CPWCParam_WipeInk& wipe : wipes_Two())
        EXPECT_EQ(wipe.inkTrayHeight_pulse(), 120);
    EXPECT_EQ(steps_Two<CPWCParam_AbsorbInkOfHead>().at(0).inkTrayHeight_pulse(), 0);
    EXPECT_EQ(steps_Two<PWCParam_Spit>().at(0).m_tray.m_targetPos_pulse, 150);
    const PWCParam_Tray_Pos stored = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitClose().pwcParam_Tray_Pos();
    EXPECT_EQ(stored.targetPos_pulse(), 0);
    EXPECT_EQ(stored.moveStyle(), EAxisPosition::TargetPosition);
}

TEST_F(CleaningSimpleTray, AMissingTrayRecordEndsTheTrayStepWhileBothFilesAreWritten)
{
    UiTestKit::HostWindow host(1200, 800);
    CleanSimpleConfig_tray_Control* tray = tray_In(host);
    motor_Remove(EMotorParamType::Tray_Move);
    SMotorParam x = MotorX;
    x.maxFreq = 6100;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Clean, x, false));
    GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(EPwcCleanType::Operator_2)->CleanData_Sub_Get(0)->NameKey_Set(L"memory");
    const CErrorLogMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(tray->Wipe_Get().edit, L"130"));
    EXPECT_TRUE(mark.Has("failure: the tray values")) << mark.Text();
    reread();
    EXPECT_EQ(motor_Of(EMotorParamType::X_Clean).maxFreq, 6100);
    std::wstring name;
    ASSERT_TRUE(GC_Helper::PWCConfigTool().NameKey_Get(EPwcCleanType::Operator_2, 0, name));
    EXPECT_EQ(name, L"memory");
    // The step ended before the wipe row.
    EXPECT_EQ(wipes_Two()[0].inkTrayHeight_pulse(), 100);
}

TEST_F(CleaningSimpleTray, TreesGeometryAndShots)
{
    for (const bool all : {true, false})
    {
        const std::string state = all ? "AllRows" : "TwoRows";
        SCOPED_TRACE(state);
        if (!all)
            lists_Store({list_Of(L"C", {})}, {});
        EXPECT_UI_TREE_GOLDEN("CleanSimpleConfig_tray_Control_" + state,
                              [](DuiLib::CPaintManagerUI& pm) { return new CleanSimpleConfig_tray_Control(&pm); });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(1200, 800);
        CleanSimpleConfig_tray_Control* tray = tray_In(host);
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(tray, "CleanSimpleConfig_tray_Control", state);
    }
}
