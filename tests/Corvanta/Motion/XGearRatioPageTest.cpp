// The X gear-ratio page without a board: the printer status it follows on the UI thread, the double
// click that unlocks the ratio, and what the set button hands the motion layer.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_OptionBasic.h"
#include "CustomThreadBase.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GearRatioTestSupport.h"
#include "GeneralUnitHelper.h"
#include "Info_GearRatio.h"
#include "Kelmarsh.h"
#include "MotionTestSupport.h"
#include "MotorParam_X_GearRatio_Control.h"
#include "PS_Helper.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// Drives the X gear-ratio page in a host window while the tests control the stored ratio, the
// printer status and the answers to message boxes. A test fills the store first and then calls
// open(), which also collects the edits and caption texts that later steps index or search by.
// Status changes go out through status_Post() from a second thread and reach the page when the UI
// thread runs its queued work, so a test waits or pumps before it looks. TearDown resets the unit
// and the registration switch, which outlive a page.
class XGearRatioPage : public ::testing::Test
{
protected:
    // 1.23456 has more decimals than the edit shows (1.2346), so the stored ratio and its shown
    // text differ.
    void SetUp() override { ratio_Set(1.23456); }
    void TearDown() override
    {
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        // Cleared here as well as in the test that sets it, so that leaving that test early cannot
        // leave registrations refused for the next one.
        CM_Helper::CallbackAddRefused_Set(false);
        // No worker thread may carry on into the next test. The fixture's members, m_machine among
        // them, are destroyed after TearDown, so they still exist during this wait.
        EXPECT_TRUE(UiTestKit::waitUntil([] { return CustomThreadBase::RunningCount() == 0; }, 60000));
    }
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    static void ratio_Set(double ratio)
    {
        // A copy is changed and set back whole, so the other X axis fields keep their values.
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.gearRatio = ratio;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
    }
    MotorParam_X_GearRatio_Control* open(UiTestKit::HostWindow& host)
    {
        auto* page = MotionTest::show(host, new MotorParam_X_GearRatio_Control(host.pmp()));
        EXPECT_TRUE(Info_GearRatio::DisplayData_get(m_texts));
        // Order of the edits found: 0 speed, 1 distance, 2 ratio. The tests index by it.
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        // EXPECT, because a fatal assertion cannot stand in a function that returns a value.
        EXPECT_EQ(m_edits.size(), 3u);
        return page;
    }
    // The status message as the motion layer posts it: from a thread of its own.
    static void status_Post(EFallowmere status)
    {
        // Set before the message goes out, so the state held by PS_Helper agrees with the one the
        // message carries.
        PS_Helper::Fallowmere_Test_Set(status);
        std::thread poster([status] { CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &status, sizeof(status)); });
        // After the join the message has been posted, but the page's reaction may still be waiting
        // for the UI thread.
        poster.join();
    }
    // at() throws when there are fewer than three edits instead of reading past the end.
    EditUI_Custom* ratioEdit() const { return m_edits.at(2); }
    UiTestKit::UiMachine m_machine{"usb3-motion"};
    Info_GearRatio::SDisplayData m_texts;
    std::vector<EditUI_Custom*> m_edits;
};
} // namespace

TEST_F(XGearRatioPage, ShowsTheSpeedTheDistanceInTheUnitAndTheRatioLocked)
{
    for (const EGeneralUnit unit : {EGeneralUnit::Millimeter, EGeneralUnit::Inch})
    {
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(unit));
        UiTestKit::HostWindow host;
        auto* page = open(host);
        EXPECT_EQ(MotionTest::text(m_edits[0]), L"15000");
        // 500 mm reads as 500.00, or in inches as 500 / 25.4, about 19.69.
        EXPECT_EQ(MotionTest::text(m_edits[1]), EditUI_Custom::float_2_text(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(500.0f), 2));
        EXPECT_EQ(MotionTest::text(ratioEdit()), L"1.2346");
        EXPECT_FALSE(ratioEdit()->IsEnabled());
        EXPECT_TRUE(page->IsEnabled());
    }
}

TEST_F(XGearRatioPage, FollowsThePrinterStatusOnTheUiThreadAndIgnoresOtherMessages)
{
    UiTestKit::HostWindow host;
    auto* page = open(host);
    status_Post(EFallowmere::Busy);
    // A direct check could come before the UI thread has handled the status, hence the wait.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !page->IsEnabled(); }));
    // Other messages change nothing.
    ratio_Set(2.5);
    // The store now holds 2.5 while the page shows 1.2346, so a refresh caused by either message
    // would be seen in the ratio text.
    std::thread other([] {
        CM_Helper::post_message_Text(L"x");
        CM_Helper::post_message(EBrannochId::PrintOrigin_Z_Changed, nullptr, 0);
    });
    other.join();
    UiTestKit::pump();
    EXPECT_FALSE(page->IsEnabled());
    EXPECT_EQ(MotionTest::text(ratioEdit()), L"1.2346");
    // Ready: enabled, the stored ratio shown again; the ratio edit stays locked.
    status_Post(EFallowmere::Ready);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return page->IsEnabled(); }));
    // The 2.5 stored earlier appears at Ready, which makes the page read the ratio again.
    EXPECT_EQ(MotionTest::text(ratioEdit()), L"2.5000");
    EXPECT_FALSE(ratioEdit()->IsEnabled());
}

TEST_F(XGearRatioPage, APageGoneBeforeItsStatusPostRunsIsLeftAlone)
{
    UiTestKit::HostWindow host;
    auto* page = open(host);
    status_Post(EFallowmere::Busy);
    // The post is queued for the UI thread; the page goes first.
    ASSERT_TRUE(host.root()->Remove(page, true));
    // Remove() has only detached the page, so the test deletes it, with the status work still
    // queued; the pump that follows runs that work without a page.
    delete page;
    UiTestKit::pump();
    // Its callback went with it: a later status message reaches no page.
    UiTestKit::BusRecorder bus;
    status_Post(EFallowmere::Ready);
    UiTestKit::pump();
    // One recorded message proves that the second status did go out, so the quiet outcome is not
    // for want of a post.
    EXPECT_EQ(bus.count(EBrannochId::Fallowmere_Changed), 1u);
}

TEST_F(XGearRatioPage, OnlyADoubleClickOnTheRatioCaptionUnlocksTheRatio)
{
    const struct
    {
        const char* name;
        int target; // 0 ratio caption, 1 speed caption, 2 the ratio edit's neighbour: the distance caption
        bool twice;
        bool unlocked;
    } cases[] = {
        {"double click on the caption", 0, true, true},
        {"double click elsewhere", 1, true, false},
        {"double click on another caption", 2, true, false},
        {"single click on the caption", 0, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new page for each case, so that a ratio unlocked by the first one cannot carry over to
        // the next.
        UiTestKit::HostWindow host;
        auto* page = open(host);
        // The order must match the target numbers in the table above.
        const std::wstring captions[] = {m_texts.gearRatio_X, m_texts.speedLabel, m_texts.distanceLabel};
        auto* target = UiTestKit::find<DuiLib::CLabelUI>(page, captions[c.target]);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(c.twice ? UiTestKit::doubleClick(target) : UiTestKit::click(target));
        EXPECT_EQ(ratioEdit()->IsEnabled(), c.unlocked);
    }
}

TEST_F(XGearRatioPage, SetHandsTheSpeedAndTheTargetPulsesAfterTheQuestion)
{
    ratio_Set(1.5);
    // The product is cut toward zero, not rounded: 151.5 pulses would become 151.
    const int target = static_cast<int>(std::trunc(GC_Helper::mm_2_pixel_X(100.0f) * 1.5));
    const std::wstring question = CC_LocalString().StringConnect({395, 174}) + L"?";
    const struct
    {
        const char* name;
        int answer;
        std::wstring distance;
        std::string logged; // empty: the run is not asked for
    } cases[] = {
        {"OK", 297, L"100", "GearRatio_Set: speed = 15000, target = " + std::to_string(target)},
        {"Cancel", 52, L"100", ""},
        {"closed", 0, L"100", ""},
        {"distance 0", 297, L"0", "GearRatio_Set: speed = 15000, target = 0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestKit::HostWindow host;
        auto* page = open(host);
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], c.distance));
        // Marked after the distance has been typed, so that the check is about what the click
        // logs.
        GearRatioTest::ChannelMark info("Info");
        UiTestKit::BusRecorder bus;
        // Scripted before the click, because the box opens as a result of it and must find its
        // answer waiting.
        GearRatioTest::answer(L"Tip", c.answer, question);
        ASSERT_TRUE(UiTestKit::click(UiTestKit::find<ButtonUI_Custom>(page, 442)));
        UiTestKit::pump();
        if (c.logged.empty())
            EXPECT_FALSE(info.has("GearRatio_Set"));
        else
            EXPECT_TRUE(info.has(c.logged)) << info.text();
        // Outside Ready the motion layer refuses the run: nothing moves and the page shows nothing.
        EXPECT_TRUE(GearRatioTest::texts(bus).empty());
        EXPECT_EQ(MotionTest::text(ratioEdit()), L"1.5000");
    }
}

TEST_F(XGearRatioPage, ARefusedBusRegistrationLeavesThePageWithoutItsNotifier)
{
    UiTestKit::HostWindow host;
    MotionTest::ErrorMark mark;
    // Refused just while this page is built and shown, then allowed again before anything is
    // checked.
    CM_Helper::CallbackAddRefused_Set(true);
    auto* page = MotionTest::show(host, new MotorParam_X_GearRatio_Control(host.pmp()));
    CM_Helper::CallbackAddRefused_Set(false);
    EXPECT_TRUE(mark.Has("failure: bus callback"));
    // The page hears none of its controls: the set button asks nothing (an unscripted box would fail).
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<ButtonUI_Custom>(page, 442)));
    UiTestKit::pump();
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(XGearRatioPage, TreeGeometryAndShots)
{
    EXPECT_UI_TREE_GOLDEN("MotorParam_X_GearRatio_Control",
                          [](DuiLib::CPaintManagerUI& pm) { return new MotorParam_X_GearRatio_Control(&pm); });
    UiTestKit::HostWindow host;
    auto* page = open(host);
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "MotorParam_X_GearRatio_Control");
    status_Post(EFallowmere::Busy);
    // Without the wait the second shot could still show the enabled page.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !page->IsEnabled(); }));
    UiTestKit::shot(page, "MotorParam_X_GearRatio_Control", "Disabled");
}
