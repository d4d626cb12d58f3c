// The gear-ratio page rows that need the board: the Z jog on the emulated printer (its direction, and
// the bound on a jog whose end never comes), the typed X ratio on the packet board, the step-prepare
// print, and the Y2 hold buttons with every kind of release.
#include <gtest/gtest.h>

#include "ButtonUI_Custom.h"
#include "CEmuPrinter.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GearRatioTestSupport.h"
#include "Info_Cali_Step_Prepare.h"
#include "Info_GearRatio.h"
#include "MotionPacketBoard.h"
#include "MotionTestSupport.h"
#include "MotorParam_X_GearRatio_Control.h"
#include "MotorParam_Y_GearRatio_Control.h"
#include "MotorParam_Z_GearRatio_Control.h"
#include "PS_Helper.h"
#include "TarnovelHelper.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
// The result is a copy taken at the time of the call, so moves that start later do not show in it.
// The checks therefore call it again after each wait. The emulator is one shared instance and its
// list keeps the moves of earlier steps, which is why the tests compare sizes against a count
// taken beforehand instead of expecting fixed numbers.
std::vector<SEmuMotorMove> gearStack_moves(EEmuMotor motor)
{
    std::vector<SEmuMotorMove> moves;
    for (const SEmuMotorMove& move : CEmuPrinter::Instance().MotorMoves_Get())
        if (move.Motor == motor)
            moves.push_back(move);
    return moves;
}

// The X page's ratio caption, which a double click unlocks the ratio with.
DuiLib::CControlUI* gearStack_ratioCaption(DuiLib::CControlUI* page)
{
    // EXPECT is used here because a gtest ASSERT returns without a value and does not compile in a
    // function that returns a pointer. The caption is found by its displayed text, so the lookup
    // follows whatever string the page's own display data yields.
    Info_GearRatio::SDisplayData texts;
    EXPECT_TRUE(Info_GearRatio::DisplayData_get(texts));
    return UiTestKit::find<DuiLib::CLabelUI>(page, texts.gearRatio_X);
}

class GearRatioStack : public ::testing::Test
{
protected:
    // Runs before the test body, so the stack is installed by the time a test constructs its
    // UiMachine of the Stack tier.
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    // The caller picks minFreq because the give-up time of a jog depends on it; the other values
    // are the same for each profile. A failed ASSERT in here returns from this helper and not from
    // the calling test, which goes on with the failure recorded.
    static void profile_Set(EMotorParamType type, EMotorId motor, int32_t minFreq)
    {
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(
            type, SMotorParam{.motor = motor, .maxFreq = 2000, .minFreq = minFreq, .accTime_ms = 5}, false));
    }
};
} // namespace

TEST_F(GearRatioStack, TheZJogRunsByTheAbsolutePulsesAndIsBoundedWhenItsEndNeverComes)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    // The 1000 Hz given here fixes the bound checked further down: 1000 pulses / 1000 Hz = 1 s,
    // plus 5 s, gives the 6000 ms in the expected log text. Another minFreq needs another text and
    // another lower limit for the wait.
    profile_Set(EMotorParamType::Z_Move, EMotorId::Z, 1000);
    UiTestKit::HostWindow host;
    auto* page = MotionTest::show(host, new MotorParam_Z_GearRatio_Control(host.pmp()));
    const auto edits = UiTestKit::findAll<EditUI_Custom>(page);
    ASSERT_EQ(edits.size(), 3u);
    auto* move = UiTestKit::find<ButtonUI_Custom>(page, 278);

    // A negative distance: the negative direction, the absolute pulses.
    ASSERT_TRUE(UiTestKit::typeAndLeave(edits[0], L"-2.5"));
    // Counted after the typing and before the click, so that before + 1 below proves two things:
    // leaving the edit started no move that is mistaken for the jog, and one click gives exactly
    // one move.
    const size_t before = gearStack_moves(EEmuMotor::Z).size();
    MotionTest::ErrorMark clean;
    ASSERT_TRUE(UiTestKit::click(move));
    auto moves = gearStack_moves(EEmuMotor::Z);
    ASSERT_EQ(moves.size(), before + 1);
    // Length is unsigned and cannot carry the sign of the typed -2.5. The expected pulses are
    // therefore converted from +2.5, and the sign is checked separately through Direction.
    EXPECT_EQ(moves.back().Length, static_cast<uint32_t>(GC_Helper::mm_2_pulse_Z(2.5f)));
    EXPECT_EQ(moves.back().Direction, -1);
    // The page returned after the jog's end.
    EXPECT_TRUE(moves.back().Ended);
    EXPECT_FALSE(clean.Has("failure"));

    // A jog that runs for an hour: the page gives up at its bound (1000 pulses at 1000 Hz and 5 s),
    // stops Z and reports the failure.
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::Z, 3600000);
    ASSERT_TRUE(UiTestKit::typeAndLeave(edits[0], L"10"));
    MotionTest::ErrorMark mark;
    // The click returns when the page has finished waiting for the jog, so the time around the
    // click is the page's own waiting time. Just the lower limit is checked; a slow machine may
    // take longer without failing the test.
    const int64_t start = CTiberonClock::Now_ms();
    ASSERT_TRUE(UiTestKit::click(move));
    const int64_t waited = CTiberonClock::Now_ms() - start;
    EXPECT_GE(waited, 6000);
    EXPECT_TRUE(mark.Has("did not end within 6000 ms"));
    moves = gearStack_moves(EEmuMotor::Z);
    ASSERT_GE(moves.size(), before + 2);
    // The stop may reach the emulator after the click has returned, so the end is polled. The move
    // is set to last an hour, so an end within these 60 s cannot come from the move running out.
    ASSERT_TRUE(UiTestKit::waitUntil([] { return gearStack_moves(EEmuMotor::Z).back().Ended; }, 60000));
    // Ended alone does not tell a move that reached its target from one that was cut off; Stopped
    // does.
    EXPECT_TRUE(gearStack_moves(EEmuMotor::Z).back().Stopped);
    // The move time belongs to the shared emulator and not to this test's page. Left at an hour,
    // it would stretch the Z moves of whatever runs next in the same process.
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::Z, 30);
    // The jog's worker ends with the jog, after the page is gone.
    host.close();
    // The counter is static, so it can still be read once the page is gone. Waiting for zero keeps
    // a worker from running on into the teardown of the machine.
    ASSERT_TRUE(UiTestKit::waitUntil([] { return MotorParam_Z_GearRatio_Control::JogWorkers_Running() == 0; }, 60000));
}

TEST_F(GearRatioStack, PrintQueuesTheStepPreparePatternForThePagesMotor)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    UiTestKit::HostWindow host;
    // Built for Y2 and not for Y, so that the motor check below shows that the page passes on the
    // motor it was constructed with.
    auto* page = MotionTest::show(host, new MotorParam_Y_GearRatio_Control(host.pmp(), EMotorId::Y2));
    Info_Cali_Step_Prepare::SDisplayData texts;
    ASSERT_TRUE(Info_Cali_Step_Prepare::DisplayData_get(texts));
    MotionTest::ErrorMark mark;
    // The button is looked up by the caption from the same display data the page uses, so a
    // changed wording does not break the lookup.
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<ButtonUI_Custom>(page, texts.printButtonText)));
    EXPECT_FALSE(mark.Has("failure: the pattern was not queued")) << mark.Text();
    EXPECT_EQ(Info_Cali_Step_Prepare::Current_StepMotor_get(), EMotorId::Y2);
    // The queue takes the pattern: the printer leaves Ready for it and comes back.
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }, 120000));
    host.close();
}

TEST_F(GearRatioStack, TheY2HoldButtonsMoveWhileHeldInReadyAndEveryReleaseStops)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    profile_Set(EMotorParamType::Y2_Origin, EMotorId::Y2, 100);
    // A move of the Y2 page is observed on the emulator's Y1 motor, which is why the profile above
    // names Y2 and the checks below name Y1. With a move time of an hour, a move that ends within
    // the 60 s waits must have been stopped by the release.
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::Y1, 3600000);
    const std::wstring forward = UiTestKit::localString(279);
    const std::wstring back = UiTestKit::localString(283);
    enum class ERelease
    {
        Release,
        Deactivated,
        Hidden,
        Destroyed,
        NotReady,
    };
    const struct
    {
        const char* name;
        // A reference to one of the two strings declared above, which therefore have to outlive
        // the table.
        const std::wstring& button;
        ERelease release;
        // The sign the emulator records for the move: 1 for the forward button, -1 for the back
        // button.
        int direction;
    } cases[] = {
        {"forward, released", forward, ERelease::Release, 1},
        {"back, released", back, ERelease::Release, -1},
        {"window deactivated", forward, ERelease::Deactivated, 1},
        {"page hidden", back, ERelease::Hidden, -1},
        {"page destroyed", forward, ERelease::Destroyed, 1},
        {"released outside Ready", forward, ERelease::NotReady, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets its own window and page, since one case hides the page and another
        // destroys it.
        UiTestKit::HostWindow host;
        auto* page = MotionTest::show(host, new MotorParam_Y_GearRatio_Control(host.pmp(), EMotorId::Y2));
        const size_t before = gearStack_moves(EEmuMotor::Y1).size();
        ASSERT_TRUE(UiTestKit::press(UiTestKit::find<ButtonUI_Custom>(page, c.button)));
        // The move starts some time after the press. Without this wait the release could come
        // before there is a move to stop, and the case would prove nothing.
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return gearStack_moves(EEmuMotor::Y1).size() > before; }, 60000));
        EXPECT_EQ(gearStack_moves(EEmuMotor::Y1).back().Direction, c.direction);
        // Read after the move has started, so that stops + 1 below counts what the release causes
        // and nothing from the start of the move.
        const uint32_t stops = CEmuPrinter::Instance().Motor_StopCount(EEmuMotor::Y1);
        switch (c.release)
        {
        case ERelease::Release:
            ASSERT_TRUE(UiTestKit::release(UiTestKit::find<ButtonUI_Custom>(page, c.button)));
            break;
        case ERelease::Deactivated:
            ASSERT_TRUE(UiTestKit::deactivate(host.hwnd()));
            break;
        case ERelease::Hidden:
            page->SetVisible(false);
            break;
        case ERelease::Destroyed:
            // After this the page pointer must not be used again. The checks that follow ask the
            // emulator, so they hold for this case too.
            ASSERT_TRUE(host.root()->Remove(page));
            break;
        case ERelease::NotReady:
            // Busy is set between the press and the release: the move starts in Ready and its
            // release is handled outside it. The press is bound to Ready, the stop is not. Ready
            // is restored for the code that follows.
            PS_Helper::Fallowmere_Test_Set(EFallowmere::Busy);
            ASSERT_TRUE(UiTestKit::release(UiTestKit::find<ButtonUI_Custom>(page, c.button)));
            PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
            break;
        }
        ASSERT_TRUE(UiTestKit::waitUntil([] { return gearStack_moves(EEmuMotor::Y1).back().Ended; }, 60000));
        EXPECT_TRUE(gearStack_moves(EEmuMotor::Y1).back().Stopped);
        // Exactly one more stop: a release that sends two would fail here just like one that sends
        // none.
        EXPECT_EQ(CEmuPrinter::Instance().Motor_StopCount(EEmuMotor::Y1), stops + 1);
        // In the cases without a button release the mouse is still held at this point. It is let
        // go and the pending messages are handled before the moves are counted, so a second move
        // set off by this late release would show up as before + 2.
        UiTestKit::releaseMouse();
        UiTestKit::pump();
        EXPECT_EQ(gearStack_moves(EEmuMotor::Y1).size(), before + 1);
        host.close();
    }

    // Outside Ready a press starts nothing.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Busy);
    UiTestKit::HostWindow host;
    auto* page = MotionTest::show(host, new MotorParam_Y_GearRatio_Control(host.pmp(), EMotorId::Y2));
    const size_t before = gearStack_moves(EEmuMotor::Y1).size();
    ASSERT_TRUE(UiTestKit::press(UiTestKit::find<ButtonUI_Custom>(page, forward)));
    ASSERT_TRUE(UiTestKit::release(UiTestKit::find<ButtonUI_Custom>(page, forward)));
    // A start that was wrongly posted instead of executed at once would run here, before the count
    // is compared.
    UiTestKit::pump();
    EXPECT_EQ(gearStack_moves(EEmuMotor::Y1).size(), before);
    // The state and the move time are both shared beyond this test, so both are put back.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::Y1, 30);
    host.close();
}

TEST_F(GearRatioStack, ATypedXRatioReachesThePacketBoardBeforeItIsStored)
{
    UiTestKit::UiMachine machine("packet-link");
    // Without a device first: refused, logged, the typed value kept and nothing stored.
    {
        UiTestKit::HostWindow host;
        auto* page = MotionTest::show(host, new MotorParam_X_GearRatio_Control(host.pmp()));
        const auto edits = UiTestKit::findAll<EditUI_Custom>(page);
        ASSERT_EQ(edits.size(), 3u);
        // Whatever ratio the settings hold at the start serves as the reference, so the test does
        // not depend on a particular default.
        const double stored = GC_Helper::AxisParam().AxisCommon_x().gearRatio;
        ASSERT_TRUE(UiTestKit::doubleClick(gearStack_ratioCaption(page)));
        MotionTest::ErrorMark mark;
        ASSERT_TRUE(UiTestKit::typeAndLeave(edits[2], L"1.75"));
        EXPECT_TRUE(mark.Has("failure: the ratio 1.75 was not taken"));
        EXPECT_EQ(MotionTest::text(edits[2]), L"1.75");
        // Reading the settings anew makes the next check compare what was stored, not a value that
        // merely stayed in memory.
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, stored);
        host.close();
    }
    // Brought up after the refused attempt, which needs the device to be absent. Being declared
    // after the machine, it is also destroyed before it.
    MotionTest::PacketBoard packetBoard;
    ASSERT_TRUE(packetBoard.up());
    UiTestKit::HostWindow host;
    auto* page = MotionTest::show(host, new MotorParam_X_GearRatio_Control(host.pmp()));
    const auto edits = UiTestKit::findAll<EditUI_Custom>(page);
    ASSERT_EQ(edits.size(), 3u);
    ASSERT_TRUE(UiTestKit::doubleClick(gearStack_ratioCaption(page)));
    // The double click on the caption has unlocked the third edit, the one that takes the ratio.
    ASSERT_TRUE(edits[2]->IsEnabled());
    ASSERT_TRUE(UiTestKit::typeAndLeave(edits[2], L"1.75"));
    double board = 0.0;
    ASSERT_TRUE(DCC_Helper::GearRatio_X_Get(board));
    EXPECT_NEAR(board, 1.75, 1e-6);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_DOUBLE_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, 1.75);
    // Left again as it now stands: nothing more reaches the board.
    ASSERT_TRUE(DCC_Helper::GearRatio_X_Set(2.0));
    // The board was just set to 2.0 behind the page, while the edit still shows 1.75. Entering and
    // leaving the edit without a change must send nothing; a page that sent its value again would
    // turn the board back to 1.75 and fail the last check.
    ASSERT_TRUE(UiTestKit::click(edits[2]));
    ASSERT_TRUE(UiTestKit::click(edits[0]));
    ASSERT_TRUE(DCC_Helper::GearRatio_X_Get(board));
    EXPECT_NEAR(board, 2.0, 1e-6);
    host.close();
}
