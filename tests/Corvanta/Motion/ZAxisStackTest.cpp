// The Z-axis pages on the emulated printer: jogs and inching steps, the stop of a held jog whatever
// ends the hold, the print height taken from the reported position and moved to, the panel keys,
// a real media-height measurement and the dual-tube sensor mode on the main board.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "AutoReportValue_Help.h"
#include "CEmuPrinter.h"
#include "CMeasureHeight.h"
#include "CSerialize_DPConfig.h"
#include "EFallowmere.h"
#include "EmuMotion.h"
#include "GCSerialize_Base.h"
#include "MotionTestSupport.h"
#include "PS_Helper.h"
#include "SToolbarButtonParam.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"
#include "ZAxisTestSupport.h"
#include "ZAxis_Measure_Control.h"
#include "ZAxis_Move_Control.h"
#include "ZAxis_Other_Control.h"

namespace
{
using namespace ZAxisTest;

// Clock time a wait for the printer may take: long, since a loaded machine runs the clock's
// threads late; a wait that is met ends at once.
constexpr int64_t ZAxisStack_Wait_ms = 600000;

// Filters the emulator's move log down to the Z motor and keeps its order, so back() is the latest
// Z move. Each call builds a new vector: the tests take a size before an action and call this
// again inside the wait, because a vector kept from earlier would not grow.
std::vector<SEmuMotorMove> zStack_moves()
{
    std::vector<SEmuMotorMove> moves;
    for (const SEmuMotorMove& move : CEmuPrinter::Instance().MotorMoves_Get())
        if (move.Motor == EEmuMotor::Z)
            moves.push_back(move);
    return moves;
}

// Filled by the recorder below, which is passed by its address and so cannot capture a local of
// the test.
std::optional<SMeasureHeightParam> zStack_measured;
// Takes the place of the measurement start: it keeps the parameters and moves nothing, so a test
// can look at the input alone.
bool zStack_measureRecord(const SMeasureHeightParam& input, bool)
{
    zStack_measured = input;
    return true;
}

// Each test calls machine_Up first, because profile and inching differ per test, and then opens a
// page on a HostWindow. The Z moves are judged from the emulator's log, not from the page.
// m_buttons holds plain pointers into the page opened last, so they are good while that page lives
// and openMove fills them anew.
class ZAxisStack : public ::testing::Test
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body before its own cleanup, so the refusal of records
        // and the measurement hooks are put back here for the next test.
        wendlecot_test::RecordSet_Refuse("");
        ZAxis_Measure_Control::MeasureStart_Test_Set(nullptr, nullptr);
    }
    // The machine up to Ready, with the fixture's Z settings and inching as given.
    bool machine_Up(const std::string& profile, bool inching)
    {
        m_machine = std::make_unique<UiTestKit::UiMachine>(profile, UiTestKit::UiMachine::ETier::Stack);
        if (!m_machine->stackUp())
            return false;
        // The seed comes after the stack is up and before the inching fields. z_Change reads the
        // record again and alters just what it is given, so the seeded print height of 3.0 mm and
        // offset of 0.5 mm stay in force.
        settings_Seed();
        z_Change([&](SAxisCommon_Z& z) {
            z.inching_enable = inching;
            z.inching_distance_mm = 2.0f;
        });
        return zIdle();
    }
    // Asks both sides: the emulated motor and the host's own busy state. The two need not change
    // at the same moment, and a test that went on after the first alone could act while the host
    // still takes Z as moving.
    static bool zIdle()
    {
        return UiTestKit::waitUntil([] { return !CEmuPrinter::Instance().Motor_IsMoving(EEmuMotor::Z) && !AutoReportValue_Help::IsMotorBusy_Z(); },
                                    ZAxisStack_Wait_ms);
    }
    ZAxis_Move_Control* openMove(UiTestKit::HostWindow& host)
    {
        auto* page = MotionTest::show(host, new ZAxis_Move_Control(host.pmp()));
        // The EMoveButton values index this list, so they hold just as long as the page has these
        // five buttons in this tree order. The count is an EXPECT because a fatal assertion cannot
        // be used in a function that returns a value.
        m_buttons = UiTestKit::findAll<ButtonUI_Custom>(page);
        EXPECT_EQ(m_buttons.size(), 5u);
        return page;
    }
    // Z to this count, as the board's Z position register (0x40E8) shows it.
    static bool z_At(int32_t pulses)
    {
        // The position is set in two places, the motion emulation and the board's registers, so
        // that both give the same Z.
        CEmuMotion::Instance().Position_Set(EEmuAxis::Z, pulses);
        // Lowest byte first: 5000 is 0x1388, so 0x40E8 gets 0x88, 0x40E9 gets 0x13 and the last
        // two get 0. The cast to unsigned before the shift gives a negative count its two's
        // complement bytes.
        for (uint16_t i = 0; i < 4; ++i)
            CEmuPrinter::Instance().Register_Set(static_cast<uint16_t>(0x40E8 + i), static_cast<uint8_t>(static_cast<uint32_t>(pulses) >> (8 * i)));
        const float mm = GC_Helper::pulse_2_mm_Z(pulses);
        // The floats are compared exactly, which works as long as the reported value comes from
        // the same conversion of the same count.
        return UiTestKit::waitUntil([mm] { return AutoReportValue_Help::MotorPos_z_mm() == mm; }, ZAxisStack_Wait_ms);
    }
    // A held jog button: the continuous move it started, once the board runs it.
    static bool hold_Started(DuiLib::CControlUI* button, size_t movesBefore)
    {
        // Returns with the mouse still down and the move in the log, so the caller has to end the
        // hold. movesBefore must be the size from before the press, or the new move would not
        // count as new.
        return UiTestKit::press(button) && UiTestKit::waitUntil([movesBefore] { return zStack_moves().size() > movesBefore; }, ZAxisStack_Wait_ms);
    }
    // The clock time of the main board's Z moves (a held jog must outlast its hold).
    static void zMoveTime_Set(uint32_t ms) { CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::Z, ms); }
    static bool lastMove_Stopped()
    {
        // Ended alone would also be true of a move that ran its full length; Stopped tells that it
        // was cut short. It is read after the end has been seen. The log must already hold a Z
        // move, which hold_Started makes sure of.
        return UiTestKit::waitUntil([] { return zStack_moves().back().Ended; }, ZAxisStack_Wait_ms) && zStack_moves().back().Stopped;
    }
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    std::vector<ButtonUI_Custom*> m_buttons;
};
} // namespace

TEST_F(ZAxisStack, InchingMovesByItsDistancePerClickAndOtherwiseTheHoldMovesUntilTheRelease)
{
    // Each mode gets a machine of its own, so no move or setting of the first pass reaches the
    // second.
    for (const bool inching : {true, false})
    {
        SCOPED_TRACE(inching);
        ASSERT_TRUE(machine_Up("usb3-motion", inching));
        {
            UiTestKit::HostWindow host;
            openMove(host);
            // The same 2.0 mm that machine_Up stores as the inching distance. Converting it with
            // the host's helper keeps the expected length right whatever Z factor the profile has.
            const uint32_t inchingPulses = static_cast<uint32_t>(GC_Helper::mm_2_pulse_Z(2.0f));
            // Up raises Z (Positive), down lowers it.
            for (const auto& [button, direction] : {std::pair{Move_Up, 1}, std::pair{Move_Down, -1}})
            {
                const size_t before = zStack_moves().size();
                if (inching)
                {
                    ASSERT_TRUE(UiTestKit::click(m_buttons[button]));
                    // Both halves are needed: without the size check, back() could be the ended
                    // move of the previous pass and the wait would be over before the new step
                    // began.
                    ASSERT_TRUE(UiTestKit::waitUntil([&] { return zStack_moves().size() > before && zStack_moves().back().Ended; }, ZAxisStack_Wait_ms));
                    // Exactly one more: the press and release inside the click must not add a jog
                    // of their own to the step.
                    EXPECT_EQ(zStack_moves().size(), before + 1);
                    EXPECT_EQ(zStack_moves().back().Length, inchingPulses);
                    EXPECT_EQ(zStack_moves().back().Direction, direction);
                    // Z has to be at rest before the next baseline is taken, so that the held
                    // press is judged by itself.
                    ASSERT_TRUE(zIdle());
                    // Held: no continuous move, only the click's step at the release.
                    const size_t held = zStack_moves().size();
                    ASSERT_TRUE(UiTestKit::press(m_buttons[button]));
                    // Gives a continuous move 200 ms of clock time to show up, had the press
                    // started one.
                    UiTestKit::advance(200);
                    EXPECT_EQ(zStack_moves().size(), held);
                    ASSERT_TRUE(UiTestKit::release(m_buttons[button]));
                    ASSERT_TRUE(UiTestKit::waitUntil([&] { return zStack_moves().size() > held && zStack_moves().back().Ended; }, ZAxisStack_Wait_ms));
                    EXPECT_EQ(zStack_moves().size(), held + 1);
                    EXPECT_EQ(zStack_moves().back().Length, inchingPulses);
                    // The release must start the step without also sending the stop that ends a
                    // hold, which would cut the step short.
                    EXPECT_FALSE(zStack_moves().back().Stopped);
                    ASSERT_TRUE(zIdle());
                }
                else
                {
                    // The hold runs Z until the release stops it (down is a homing: a slow one here).
                    zMoveTime_Set(3600000);
                    ASSERT_TRUE(hold_Started(m_buttons[button], before));
                    UiTestKit::advance(200);
                    // Still one move after 200 ms: the hold keeps a single move running and does
                    // not send it again.
                    EXPECT_EQ(zStack_moves().size(), before + 1);
                    EXPECT_EQ(zStack_moves().back().Direction, direction);
                    EXPECT_FALSE(zStack_moves().back().Ended);
                    // A length equal to the inching step would mean that the inching setting was
                    // ignored and a single step was sent for the hold.
                    EXPECT_NE(zStack_moves().back().Length, inchingPulses);
                    ASSERT_TRUE(UiTestKit::release(m_buttons[button]));
                    EXPECT_TRUE(lastMove_Stopped());
                    ASSERT_TRUE(zIdle());
                    // Back to a short move before the click; a move of an hour would outlast the
                    // wait in zIdle if its stop did not come.
                    zMoveTime_Set(30);
                    // The click itself (its press and release being a short hold) adds no inching step.
                    const size_t clicked = zStack_moves().size();
                    ASSERT_TRUE(UiTestKit::click(m_buttons[button]));
                    // The click may be over before a move gets into the log, so an unchanged count
                    // is accepted as well as an ended move. zIdle then lets anything still running
                    // finish.
                    ASSERT_TRUE(UiTestKit::waitUntil([&] { return zStack_moves().size() == clicked || zStack_moves().back().Ended; }, ZAxisStack_Wait_ms));
                    ASSERT_TRUE(zIdle());
                    // Runs zero times if the click logged nothing. Otherwise each new move must
                    // have been stopped and must not have the inching length.
                    for (size_t i = clicked; i < zStack_moves().size(); ++i)
                    {
                        EXPECT_TRUE(zStack_moves()[i].Stopped) << i;
                        EXPECT_NE(zStack_moves()[i].Length, inchingPulses) << i;
                    }
                }
            }
            host.close();
        }
        // The host window closed with the block above, so its page is gone before the machine it
        // works on.
        m_machine.reset();
    }
}

TEST_F(ZAxisStack, AHeldJogStopsOnceWhenTheWindowDeactivatesOrThePageIsHiddenOrDestroyed)
{
    ASSERT_TRUE(machine_Up("usb3-motion", false));
    // Four ways to lose a hold without a release of the button. The trace shows the index of the
    // one that failed. After the last two the page is gone, so neither page nor m_buttons may be
    // used again in that pass.
    const std::function<void(UiTestKit::HostWindow&, ZAxis_Move_Control*)> ends[] = {
        [](UiTestKit::HostWindow& host, ZAxis_Move_Control*) { ASSERT_TRUE(UiTestKit::deactivate(host.hwnd())); },
        [](UiTestKit::HostWindow&, ZAxis_Move_Control* page) { page->SetVisible(false); },
        [](UiTestKit::HostWindow& host, ZAxis_Move_Control* page) { host.root()->Remove(page); },
        [](UiTestKit::HostWindow& host, ZAxis_Move_Control*) { host.close(); },
    };
    for (size_t i = 0; i < std::size(ends); ++i)
    {
        SCOPED_TRACE(i);
        UiTestKit::HostWindow host;
        auto* page = openMove(host);
        // All passes share one machine and its count of stops runs on, so each pass compares with
        // its own start.
        const uint32_t stops = CEmuPrinter::Instance().Motor_StopCount(EEmuMotor::Z);
        // An hour for the move against a wait of ten minutes: within the wait the jog can end
        // through a stop, but not by reaching its target.
        zMoveTime_Set(3600000);
        ASSERT_TRUE(hold_Started(m_buttons[Move_Up], zStack_moves().size()));
        ends[i](host, page);
        EXPECT_TRUE(lastMove_Stopped());
        ASSERT_TRUE(zIdle());
        zMoveTime_Set(30);
        // The mouse comes up after the hold has already ended. This late release, and the closing
        // of the window below, must not send another stop.
        UiTestKit::releaseMouse();
        // The last of the four ends has already closed the host.
        if (host.isOpen())
            host.close();
        // Checked at the very end, so that a second stop from the late release or from closing the
        // page would make the difference 2.
        EXPECT_EQ(CEmuPrinter::Instance().Motor_StopCount(EEmuMotor::Z) - stops, 1u);
    }
}

TEST_F(ZAxisStack, AToolbarMappingOfTheZButtonsSwapsUpAndDownForClicksAndHolds)
{
    for (const bool inching : {true, false})
    {
        SCOPED_TRACE(inching);
        ASSERT_TRUE(machine_Up("usb3-motion", inching));
        // Both entries are needed for a swap; with one alone, both buttons would lead to the same
        // direction. The mapping is stored before the page is opened.
        ASSERT_TRUE(GC_Helper::DPConfig().ToolbarButtonParam_list_Set(
            {{.button = EToolbarButton::Up_Z, .mappedButton = EToolbarButton::Down_Z},
             {.button = EToolbarButton::Down_Z, .mappedButton = EToolbarButton::Up_Z}},
            true));
        {
            UiTestKit::HostWindow host;
            openMove(host);
            // The directions are the reverse of those in the inching test: the button drawn as up
            // now lowers Z.
            for (const auto& [button, direction] : {std::pair{Move_Up, -1}, std::pair{Move_Down, 1}})
            {
                const size_t before = zStack_moves().size();
                if (inching)
                {
                    ASSERT_TRUE(UiTestKit::click(m_buttons[button]));
                }
                else
                {
                    ASSERT_TRUE(UiTestKit::press(m_buttons[button]));
                }
                // The start of the move is enough here, since its direction is known from then on.
                // How a hold ends is left to the other tests, so the move time is not lengthened.
                ASSERT_TRUE(UiTestKit::waitUntil([&] { return zStack_moves().size() > before; }, ZAxisStack_Wait_ms));
                EXPECT_EQ(zStack_moves().back().Direction, direction);
                if (!inching)
                {
                    ASSERT_TRUE(UiTestKit::release(m_buttons[button]));
                }
                ASSERT_TRUE(UiTestKit::waitUntil([] { return zStack_moves().back().Ended; }, ZAxisStack_Wait_ms));
                ASSERT_TRUE(zIdle());
            }
            host.close();
        }
        m_machine.reset();
    }
}

TEST_F(ZAxisStack, AnInchingStepWhilePrintingOrPausedLeavesThePrinterStatusAlone)
{
    ASSERT_TRUE(machine_Up("usb3-motion", true));
    UiTestKit::HostWindow host;
    openMove(host);
    for (const EFallowmere status : {EFallowmere::Printing, EFallowmere::Printing_Pause, EFallowmere::Ready})
    {
        SCOPED_TRACE(static_cast<int>(status));
        // The status is forced while the emulated printer itself stays idle, so the step can run
        // under each of them. The log of transitions is cleared after that, which leaves in it
        // what the step causes.
        PS_Helper::Fallowmere_Test_Set(status);
        PS_Helper::Transitions_Clear();
        const size_t before = zStack_moves().size();
        ASSERT_TRUE(UiTestKit::click(m_buttons[Move_Up]));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return zStack_moves().size() > before && zStack_moves().back().Ended; }, ZAxisStack_Wait_ms));
        ASSERT_TRUE(zIdle());
        // This is met at once if the status did not change at all, so it cannot show a short
        // change and return. The log of transitions below does.
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return PS_Helper::Fallowmere_Get() == status; }, ZAxisStack_Wait_ms));
        // Outside a print the step shows Z moving and gives the status back.
        EXPECT_EQ(PS_Helper::Transitions_Get().empty(), status != EFallowmere::Ready);
    }
    host.close();
}

TEST_F(ZAxisStack, ThePresentPositionTakenAsThePrintHeightNeedsNoMoveToIt)
{
    ASSERT_TRUE(machine_Up("usb3-motion", true));
    for (const bool includeOffset : {false, true})
    {
        SCOPED_TRACE(includeOffset);
        // The offset of 0.75 mm differs from the seeded 0.5 mm of the other offset field, so a
        // page that used the wrong one would store a different height.
        z_Change([&](SAxisCommon_Z& z) {
            z.printOrigin_includeOffset = includeOffset;
            z.printHeightOffset_mm = 0.75f;
        });
        ASSERT_TRUE(z_At(GC_Helper::mm_2_pulse_Z(5.0f)));
        // Read back rather than taken as 5.0, because the whole number of pulses may stand for a
        // slightly different height.
        const float present = AutoReportValue_Help::MotorPos_z_mm();
        UiTestKit::HostWindow host;
        openMove(host);
        // Away from it first: the move covers the difference.
        const float target = ZAxis_Move_Control::printHeight_position_mm(GC_Helper::AxisParam().AxisCommon_z());
        const size_t before = zStack_moves().size();
        ASSERT_TRUE(UiTestKit::click(m_buttons[Move_2PrintHeight]));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return zStack_moves().size() > before && zStack_moves().back().Ended; }, ZAxisStack_Wait_ms));
        EXPECT_EQ(zStack_moves().back().Length, static_cast<uint32_t>(GC_Helper::mm_2_pulse_Z(std::fabs(target - present))));
        EXPECT_EQ(zStack_moves().back().Direction, target > present ? 1 : -1);
        ASSERT_TRUE(zIdle());

        // The move has taken Z away, so it is put back to the same count, and present is again the
        // right height.
        ASSERT_TRUE(z_At(GC_Helper::mm_2_pulse_Z(5.0f)));
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::click(m_buttons[Move_Current2PrintHeight]));
        // Read again from the file, so the check covers what was written and not just the record
        // in memory.
        const SAxisCommon_Z stored = storedZ();
        // With Z at about 5.0 mm, the first pass stores 5.0 - 0.5 = 4.5 and the second 5.0 - 0.75
        // = 4.25.
        EXPECT_FLOAT_EQ(stored.printOrigin_mm, present - (includeOffset ? 0.75f : 0.5f));
        EXPECT_EQ(bus.count(EBrannochId::PrintOrigin_Z_Changed), 1u);
        // Z stands at its print height: no move. The next move seen is the inching step after it.
        const size_t taken = zStack_moves().size();
        ASSERT_TRUE(UiTestKit::click(m_buttons[Move_2PrintHeight]));
        ASSERT_TRUE(UiTestKit::click(m_buttons[Move_Up]));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return zStack_moves().size() > taken && zStack_moves().back().Ended; }, ZAxisStack_Wait_ms));
        // A move to the print height would show either as a second entry here or as a last entry
        // whose length is not the inching step.
        EXPECT_EQ(zStack_moves().size(), taken + 1);
        EXPECT_EQ(zStack_moves().back().Length, static_cast<uint32_t>(GC_Helper::mm_2_pulse_Z(2.0f)));
        ASSERT_TRUE(zIdle());
        host.close();
    }
}

TEST_F(ZAxisStack, PanelKey33FromAnotherThreadTakesThePrintHeightOnTheUiThread)
{
    ASSERT_TRUE(machine_Up("usb3-motion", true));
    ASSERT_TRUE(z_At(GC_Helper::mm_2_pulse_Z(4.0f)));
    const float present = AutoReportValue_Help::MotorPos_z_mm();
    UiTestKit::HostWindow host;
    openMove(host);
    UiTestKit::BusRecorder bus;
    // Other keys and a payload too short for a key: nothing.
    MotionTest::ErrorMark mark;
    panelKey_PostFromThread(key_Bytes(32));
    // The first byte is that of key 33, but a key takes four bytes, so this must be reported and
    // not acted on.
    panelKey_PostFromThread({33, 0});
    // Lets the UI thread work through both messages. Without it, the unchanged height below would
    // just mean that they were still waiting.
    UiTestKit::pump();
    EXPECT_TRUE(mark.Has("failure: a panel key of 2 bytes"));
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm, 3.0f);

    // The helper joins its thread, so the message is already posted when it returns. Nothing may
    // pump between here and the two checks below, or the height would already be taken.
    panelKey_PostFromThread(key_Bytes(33));
    // Queued for the UI thread: nothing stored or posted on the panel's thread.
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm, 3.0f);
    EXPECT_EQ(bus.count(EBrannochId::PrintOrigin_Z_Changed), 0u);
    // Polls the record in memory; storedZ would reload the settings on each poll.
    ASSERT_TRUE(UiTestKit::waitUntil([] { return GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm != 3.0f; }, ZAxisStack_Wait_ms));
    // With Z at about 4.0 mm and the seeded offset of 0.5 mm, this is about 3.5 mm.
    EXPECT_FLOAT_EQ(storedZ().printOrigin_mm, present - 0.5f);
    EXPECT_EQ(bus.count(EBrannochId::PrintOrigin_Z_Changed), 1u);
    host.close();
}

TEST_F(ZAxisStack, AMeasurementOnAReadyPrinterRefreshesThePrintHeightFromItsThread)
{
    ASSERT_TRUE(machine_Up("usb3-motion", true));
    // The Z of 30 mm is deliberately far from where Z will stand, so the recorded start shows
    // which of the two the page used.
    z_Change([](SAxisCommon_Z& z) {
        z.measureH_style = 0;
        z.measureH_moveToPoint = false;
        z.measureH_z_mm = 30.0f;
        z.measureOffset_mm = 0.5f;
    });
    ASSERT_TRUE(z_At(5000));
    // In pulses, like the 5000 Z starts from: the medium is found at 1200, below the start.
    CEmuMotion::Instance().MediaHeight_Set(1200);
    UiTestKit::HostWindow host;
    auto* page = new ZAxis_Measure_Control(host.pmp());
    ASSERT_TRUE(page->Initialize());
    MotionTest::show(host, page);
    auto* button = UiTestKit::findAll<ButtonUI_Custom>(page).at(0);
    auto* printHeight = UiTestKit::findAll<EditUI_Custom>(page).at(Measure_PrintHeight);

    // Without the move to the point the measurement starts where Z stands.
    ZAxis_Measure_Control::MeasureStart_Test_Set(&zStack_measureRecord, &zStack_measureRecord);
    ASSERT_TRUE(UiTestKit::click(button));
    ASSERT_TRUE(zStack_measured.has_value());
    EXPECT_FALSE(zStack_measured->move2Dest);
    EXPECT_EQ(zStack_measured->dest_z_mm, GC_Helper::pulse_2_mm_Z(5000));
    // With the hooks gone, the next click on the same button runs the real measurement.
    ZAxis_Measure_Control::MeasureStart_Test_Set(nullptr, nullptr);

    // Begins to listen after the recorded click, so the event counted below belongs to the real
    // measurement.
    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::click(button));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return bus.count(EBrannochId::PrintOrigin_Z_Changed) == 1; }, ZAxisStack_Wait_ms));
    const float stored = GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm;
    EXPECT_FLOAT_EQ(stored, GC_Helper::pulse_2_mm_Z(1200) + 0.5f);
    // The event can be seen before the edit is redrawn from it, so the text is waited for as well.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return MotionTest::text(printHeight) == EditUI_Custom::float_2_text(stored, 2); }, ZAxisStack_Wait_ms));
    // The new height arrives before the run is known to be over. Waiting for Ready and for an idle
    // Z keeps the window from closing in the middle of it.
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }, ZAxisStack_Wait_ms));
    ASSERT_TRUE(zIdle());
    host.close();
}

TEST_F(ZAxisStack, TheSensorModeReachesTheMainBoardUnlessThePrintOnlySwitchIsSet)
{
    ASSERT_TRUE(machine_Up("usb3-default", false));
    BI_Helper::SoftPassword_get().Permit_Test_Set({6});
    UiTestKit::HostWindow host;
    auto* page = MotionTest::show(host, new ZAxis_Other_Control(host.pmp()));
    std::vector<int> actions;
    page->connect_RunAction([&actions](int action, ZAxis_Other_Control*, void*) {
        actions.push_back(action);
        return true;
    });
    const auto combos = UiTestKit::findAll<ComboUI_Custom>(page);
    const auto checks = UiTestKit::findAll<CheckBoxUI_Custom>(page);
    ASSERT_EQ(combos.size(), 2u);
    ASSERT_EQ(checks.size(), 2u);
    CheckBoxUI_Custom* off = checks[1];
    // Each row below checks the same rule: the switch can be used with any mode but 0.
    EXPECT_FALSE(off->IsEnabled());
    // The main board's 0x40C1: bit 7 the height sensor on, bit 6 sensor type 0.
    // Mode 0 switches the sensor off and leaves the type as it was.
    const auto sensor = [] { return CEmuPrinter::Instance().Register_Get(0x40C1) & 0xC0; };
    // The order of the rows matters. Mode 2 sets both bits, so mode 0 after it may leave bit 6
    // set, and its mask of 0x80 looks at bit 7 alone. The last row goes back to mode 1 and shows
    // that bit 6 is cleared again: 0x80 under the full mask.
    const struct
    {
        int mode;
        int board;
        int mask;
    } rows[] = {{1, 0x80, 0xC0}, {2, 0xC0, 0xC0}, {0, 0x00, 0x80}, {1, 0x80, 0xC0}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.mode);
        ASSERT_TRUE(UiTestKit::pickItem(combos[1], row.mode));
        EXPECT_EQ(sensor() & row.mask, row.board);
        EXPECT_EQ(off->IsEnabled(), row.mode != 0);
        EXPECT_EQ(actions.back(), row.mode);
        EXPECT_EQ(storedZ().dualTubeSensorMode, row.mode);
    }
    // The print-only switch: the board gets 0 at once, and the stored mode again when it is cleared.
    ASSERT_TRUE(UiTestKit::toggle(off));
    EXPECT_EQ(sensor() & 0x80, 0);
    EXPECT_TRUE(storedZ().dualTube_PrintOnly);
    // A mode picked while the switch is set is stored but must not turn the sensor on.
    ASSERT_TRUE(UiTestKit::pickItem(combos[1], 2));
    EXPECT_EQ(sensor() & 0x80, 0);
    ASSERT_TRUE(UiTestKit::toggle(off));
    // Clearing the switch sends mode 2, picked in the meantime, and not the mode 1 that ran
    // before: 0xC0 instead of 0x80.
    EXPECT_EQ(sensor(), 0xC0);
    EXPECT_FALSE(storedZ().dualTube_PrintOnly);

    // A refused store: the board runs the new mode, the store keeps the old, no action.
    const size_t actionCount = actions.size();
    wendlecot_test::RecordSet_Refuse("SAxisCommon_Z");
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::pickItem(combos[1], 1));
    // Lifted before the checks, so that the refusal covers the one pick and nothing after it.
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_TRUE(mark.Has("failure: the sensor mode was not stored"));
    EXPECT_EQ(sensor(), 0x80);
    EXPECT_EQ(actions.size(), actionCount);
    EXPECT_EQ(storedZ().dualTubeSensorMode, 2);
    host.close();
    BI_Helper::SoftPassword_get().Level_Test_Reset();
}
