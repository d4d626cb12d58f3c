// The flatbed machine of the emulated printer's USB face, driven through the real device API as the
// flatbed senders drive it: the head board's pass (arming, pass done at the firing end, fired columns,
// jet-out total and their faults), the micro spit, the Toshiba print-head information, the carriage hit
// warning, the origin side, the UV outputs, the inputs script (lines, sensor, link and start-print
// signals), the motor-move records, the Y hardware control, the drive outputs, the head board's second
// register page and the link's faults.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "../Ferrand/DevApiFixture.h"
#include "EmuMotion.h"

using devtest::Emu;

namespace
{
constexpr int DefaultHeadBoard = 66;
constexpr int ToshibaHeadBoard = 209;

// Waits up to 20 s of real time for the condition.
bool Eventually(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class UsbFlatbedTest : public devtest::DevApiTest
{
protected:
    // USB3, default map, the motion model on with instant moves, the micro spit closed.
    void Begin(int headType = DefaultHeadBoard)
    {
        Start({EEmuController::Usb3, EEmuRegisterMap::Default}, headType);
        CEmuMotion::Instance().Enable(true);
        for (EEmuMotor motor : {EEmuMotor::X, EEmuMotor::Y0, EEmuMotor::Y1, EEmuMotor::Z})
            Emu().Motor_MoveTime_Set(motor, 0);
        ASSERT_TRUE(DLM_Helper::CloseMicroSpit());
    }

    static int32_t X() { return CEmuMotion::Instance().Position_Get(EEmuAxis::X); }

    // A timed X move of the pulses (negative: towards the origin), to its end.
    static void MoveX(int pulses)
    {
        ASSERT_TRUE(DLM_Helper::Cmd_Move_Start_X(pulses >= 0 ? 1 : 0, std::abs(pulses), 1000.0, 100.0));
        ASSERT_TRUE(Eventually([] { return !DLM_Helper::IsMotorBusy_X(); }));
    }

    // The pass geometry as the senders give it, then the fire start.
    static void Arm(bool positive, uint32_t step, uint32_t start, uint32_t count)
    {
        ASSERT_TRUE(DLM_Helper::DeviceSetPrintData(step - 1, positive, start, count));
        ASSERT_TRUE(DLM_Helper::Cmd_Print_fireStart(false, false));
    }

    static uint32_t Fired()
    {
        unsigned int n = 0;
        EXPECT_TRUE(DLM_Helper::DeviceGetFireColumnsCount(&n));
        return n;
    }

    static uint32_t JetOut()
    {
        unsigned int n = 0;
        EXPECT_TRUE(DLM_Helper::DeviceGetJetoutTotal(&n));
        return n;
    }
};

// The pass is done once X has gone from short of the firing end to it or beyond, in the pass's
// direction and with its pixels per fire column; a carriage already beyond the end never reports it.
TEST_F(UsbFlatbedTest, PassDoneWhenTheCarriageCrossesTheFiringEnd)
{
    struct SRow
    {
        const char* Name;
        bool Positive;
        uint32_t Step;
        uint32_t Start;
        uint32_t Count;
        int32_t From;
        int FirstMove;   // stops short of the end
        int SecondMove;  // crosses it (0: none)
        bool Done;
    };
    const SRow rows[] = {
        {"positive, step 1", true, 1, 1000, 500, 0, 1499, 1, true},
        {"negative, step 2", false, 2, 5000, 1000, 6000, -2999, -500, true},
        {"positive, step 3, overshoot", true, 3, 100, 10, 0, 100, 400, true},
        {"already beyond the end", true, 1, 1000, 500, 2000, 100, 100, false},
        {"moving away from the end", false, 1, 3000, 100, 3500, 200, 0, false},
    };
    Begin();
    Emu().HeadJetOut_WordsPerFire_Set(3);
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.Name);
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, row.From);
        const uint32_t jetOut = JetOut();
        Arm(row.Positive, row.Step, row.Start, row.Count);
        EXPECT_FALSE(DLM_Helper::DeviceGetPassDone());
        MoveX(row.FirstMove);
        EXPECT_FALSE(DLM_Helper::DeviceGetPassDone());
        if (row.SecondMove != 0)
            MoveX(row.SecondMove);
        EXPECT_EQ(DLM_Helper::DeviceGetPassDone(), row.Done);
        const SEmuPassRecord pass = Emu().HeadPasses_Get().back();
        EXPECT_EQ(pass.Positive, row.Positive);
        EXPECT_EQ(pass.Step, row.Step);
        EXPECT_EQ(pass.FireStart, row.Start);
        EXPECT_EQ(pass.FireCount, row.Count);
        EXPECT_EQ(pass.Done, row.Done);
        if (row.Done)
        {
            EXPECT_EQ(Fired(), row.Count - 1);
            EXPECT_EQ(JetOut(), jetOut + 3 * row.Count);
            EXPECT_EQ(pass.DoneX, X());
        }
        else
            EXPECT_EQ(JetOut(), jetOut);
    }
}

// The X count is followed through a move as it runs: the pass is done while the carriage still
// moves, at a count between the firing end and the move's target.
TEST_F(UsbFlatbedTest, PassDoneComesDuringTheMove)
{
    Begin();
    CTiberonClock::SpeedFactor_Set(10.0);
    Emu().Motor_MoveTime_Set(EEmuMotor::X, 60000);
    CEmuMotion::Instance().Position_Set(EEmuAxis::X, 0);
    Arm(true, 1, 100, 100);
    ASSERT_TRUE(DLM_Helper::Cmd_Move_Start_X(1, 1000, 1000.0, 100.0));
    ASSERT_TRUE(Eventually([] { return DLM_Helper::DeviceGetPassDone(); }));
    const SEmuPassRecord pass = Emu().HeadPasses_Get().back();
    EXPECT_TRUE(DLM_Helper::IsMotorBusy_X());
    EXPECT_GE(pass.DoneX, 200);
    EXPECT_LT(pass.DoneX, 1000);
    EXPECT_TRUE(DLM_Helper::Move_Stop_X());
}

// The jet-out total wraps at 2^32, a preset holds, and the head board's data clear zeroes it.
TEST_F(UsbFlatbedTest, JetOutTotalWrapsAndIsClearedByTheDataClear)
{
    Begin();
    Emu().HeadJetOut_WordsPerFire_Set(16);
    Emu().HeadJetOut_Preset(0xFFFFFF00u);
    EXPECT_EQ(JetOut(), 0xFFFFFF00u);
    CEmuMotion::Instance().Position_Set(EEmuAxis::X, 0);
    Arm(true, 1, 10, 100);
    MoveX(200);
    ASSERT_TRUE(DLM_Helper::DeviceGetPassDone());
    EXPECT_EQ(JetOut(), 0x00000540u);
    EXPECT_EQ(JetOut() - 0xFFFFFF00u, 1600u);  // the difference a sender takes stays right
    ASSERT_TRUE(DLM_Helper::Cmd_Print_fireStart(true, true));
    EXPECT_EQ(JetOut(), 0u);
}

// The pass faults, each for its count of passes: never done, fewer fired columns, a jet-out total off
// the fire count, the pass move ending short (the repeated move then crosses the end).
TEST_F(UsbFlatbedTest, PassFaults)
{
    struct SRow
    {
        const char* Name;
        SEmuPassFault Fault;
        bool DoneAfterOneMove;
        uint32_t Fired;
        uint32_t JetOutGrowth;
    };
    const SRow rows[] = {
        {"never done", {EEmuPassFaultKind::NeverDone, 1, 0}, false, 0, 0},
        {"fired short", {EEmuPassFaultKind::FiredShort, 1, 7}, true, 99 - 7, 200},
        {"jet-out more", {EEmuPassFaultKind::JetOutOff, 1, 5}, true, 99, 205},
        {"jet-out fewer", {EEmuPassFaultKind::JetOutOff, 1, -5}, true, 99, 195},
        {"move short", {EEmuPassFaultKind::MoveShort, 1, 150}, false, 0, 0},
    };
    Begin();
    Emu().HeadJetOut_WordsPerFire_Set(2);
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.Name);
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, 0);
        Emu().HeadPass_Fault_Inject(row.Fault);
        const uint32_t jetOut = JetOut();
        Arm(true, 1, 100, 100);
        MoveX(300);
        EXPECT_EQ(DLM_Helper::DeviceGetPassDone(), row.DoneAfterOneMove);
        if (row.DoneAfterOneMove)
        {
            EXPECT_EQ(Fired(), row.Fired);
            EXPECT_EQ(JetOut() - jetOut, row.JetOutGrowth);
        }
        if (row.Fault.Kind == EEmuPassFaultKind::MoveShort)
        {
            EXPECT_EQ(X(), 150);
            EXPECT_FALSE(Emu().MotorMoves_Get().back().Stopped);  // a normal end, short
            MoveX(100);
            EXPECT_TRUE(DLM_Helper::DeviceGetPassDone());
        }
        if (row.Fault.Kind == EEmuPassFaultKind::NeverDone)
        {
            MoveX(-300);
            MoveX(300);
            EXPECT_FALSE(DLM_Helper::DeviceGetPassDone());
        }
        // The fault is spent: the next pass is a normal one.
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, 0);
        Arm(true, 1, 100, 100);
        MoveX(300);
        EXPECT_TRUE(DLM_Helper::DeviceGetPassDone());
        EXPECT_EQ(Fired(), 99u);
    }
}

// The micro spit stays open through the close pulses it was opened for, the next one closes it; a spit start
// opens it again. Pass done needs it closed.
TEST_F(UsbFlatbedTest, MicroSpitOpenForSomeClosesAndPassDoneNeedsItClosed)
{
    Begin();
    EXPECT_FALSE(DLM_Helper::IsMicroSpitOpen());
    Emu().HeadMicroSpit_OpenFor(3);
    const uint32_t before = Emu().HeadMicroSpit_CloseCount();
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(DLM_Helper::CloseMicroSpit());
        EXPECT_TRUE(DLM_Helper::IsMicroSpitOpen()) << i;
    }
    ASSERT_TRUE(DLM_Helper::CloseMicroSpit());
    EXPECT_FALSE(DLM_Helper::IsMicroSpitOpen());
    EXPECT_EQ(Emu().HeadMicroSpit_CloseCount() - before, 4u);

    ASSERT_TRUE(DLM_Helper::SetMicroSpit(static_cast<unsigned short>(100)));
    EXPECT_TRUE(DLM_Helper::IsMicroSpitOpen());
    CEmuMotion::Instance().Position_Set(EEmuAxis::X, 0);
    Arm(true, 1, 10, 10);
    MoveX(100);
    EXPECT_TRUE(Emu().HeadPasses_Get().back().Done);
    EXPECT_FALSE(DLM_Helper::DeviceGetPassDone());
    ASSERT_TRUE(DLM_Helper::CloseMicroSpit());
    EXPECT_TRUE(DLM_Helper::DeviceGetPassDone());
}

TEST_F(UsbFlatbedTest, ToshibaPrintHeadInformationPresentOrAbsent)
{
    Begin(ToshibaHeadBoard);
    Emu().HeadToshiba_PrintHeadInfo_Set(true);
    EXPECT_TRUE(DLM_Helper::ToshibaCheckPrintheadInfo());
    Emu().HeadToshiba_PrintHeadInfo_Set(false);
    // Stored values do not bring it back.
    Emu().Register_Set(0x411A, 0xFF);
    Emu().Register_Set(0x411B, 0xFF);
    Emu().Register_Set(0x4174, 0x06);
    EXPECT_FALSE(DLM_Helper::ToshibaCheckPrintheadInfo());
}

// The hit warning rises at a clock time or at an X count (stopping the carriage there), reads raised
// until its clear, and a second trigger raises it again.
TEST_F(UsbFlatbedTest, HitWarningAtATimeOrAnXCountUntilItsClear)
{
    Begin();
    CTiberonClock::SpeedFactor_Set(10.0);
    EXPECT_FALSE(DLM_Helper::Triggered_Emergency_Get());

    Emu().HitWarning_Arm({EEmuWhen::ClockMs, CTiberonClock::Now_ms() + 300});
    EXPECT_FALSE(DLM_Helper::Triggered_Emergency_Get());
    ASSERT_TRUE(Eventually([] { return DLM_Helper::Triggered_Emergency_Get(); }));
    EXPECT_TRUE(DLM_Helper::Triggered_Emergency_Get());
    ASSERT_TRUE(DLM_Helper::Triggered_Emergency_clear());
    EXPECT_FALSE(DLM_Helper::Triggered_Emergency_Get());

    Emu().Motor_MoveTime_Set(EEmuMotor::X, 60000);
    CEmuMotion::Instance().Position_Set(EEmuAxis::X, 1000);
    Emu().HitWarning_Arm({EEmuWhen::XAtMost, 600});
    ASSERT_TRUE(DLM_Helper::Cmd_Move_Start_X(0, 1000, 1000.0, 100.0));
    ASSERT_TRUE(Eventually([] { return DLM_Helper::Triggered_Emergency_Get(); }));
    ASSERT_TRUE(Eventually([] { return !DLM_Helper::IsMotorBusy_X(); }));
    EXPECT_LE(X(), 600);
    EXPECT_GT(X(), 0);
    EXPECT_TRUE(Emu().MotorMoves_Get().back().Stopped);
    EXPECT_EQ(Emu().HitWarning_RaiseCount(), 2u);
    ASSERT_TRUE(DLM_Helper::Triggered_Emergency_clear());
    EXPECT_FALSE(DLM_Helper::Triggered_Emergency_Get());
    EXPECT_EQ(Emu().HitWarning_ClearCount(), 2u);
}

TEST_F(UsbFlatbedTest, OriginSideFollowsTheSetting)
{
    Begin();
    EXPECT_FALSE(DLM_Helper::IsMachOrigenAtRight());
    Emu().MachineOrigin_AtRight_Set(true);
    EXPECT_TRUE(DLM_Helper::IsMachOrigenAtRight());
    // The workstation's writes of the register keep the side.
    ASSERT_TRUE(DLM_Helper::DeviceSetAutoOfferInk(true));
    EXPECT_TRUE(DLM_Helper::IsMachOrigenAtRight());
    Emu().MachineOrigin_AtRight_Set(false);
    EXPECT_FALSE(DLM_Helper::IsMachOrigenAtRight());
}

// Breakers, UV IO and range come in the order written, with the clock time and X count of each.
TEST_F(UsbFlatbedTest, UvOutputsRecordedWithTimeAndPosition)
{
    Begin();
    CEmuMotion::Instance().Position_Set(EEmuAxis::X, 0);
    MoveX(1234);
    const int64_t before = CTiberonClock::Now_ms();
    ASSERT_TRUE(DLM_Helper::UVIOStatusSwitch(true));
    ASSERT_TRUE(DLM_Helper::DeviceBreaker4SW_Uv0(true));
    ASSERT_TRUE(DLM_Helper::DeviceBreaker5SW_Uv1(true));
    ASSERT_TRUE(DLM_Helper::UVEffectiveRange_Set(528, 3236, 0x7FFFFFFF, 0x7FFFFFFF));
    ASSERT_TRUE(DLM_Helper::DeviceBreaker4SW_Uv0(false));
    ASSERT_TRUE(DLM_Helper::UVIOStatusSwitch(false));
    const auto records = Emu().UvRecords_Get();
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0].Kind, EEmuUvKind::UvIo);
    EXPECT_TRUE(records[0].Left);
    EXPECT_EQ(records[1].Kind, EEmuUvKind::Breakers);
    EXPECT_TRUE(records[1].Left);
    EXPECT_FALSE(records[1].Right);
    EXPECT_TRUE(records[2].Left && records[2].Right);
    EXPECT_EQ(records[3].Kind, EEmuUvKind::Range);
    EXPECT_EQ(records[3].Range, (std::array<uint32_t, 4>{528, 3236, 0x7FFFFFFF, 0x7FFFFFFF}));
    EXPECT_FALSE(records[4].Left);
    EXPECT_TRUE(records[4].Right);
    EXPECT_EQ(records[5].Kind, EEmuUvKind::UvIo);
    EXPECT_FALSE(records[5].Left);
    for (const SEmuUvRecord& record : records)
    {
        EXPECT_EQ(record.X, 1234);
        EXPECT_GE(record.ClockMs, before);
    }
}

// The script drives the one-key-print line from a clock time and the media-height sensor from a Z
// count reached during a move, in order.
TEST_F(UsbFlatbedTest, InputsScriptOnClockTimeAndZCount)
{
    Begin();
    CTiberonClock::SpeedFactor_Set(10.0);
    Emu().Motor_MoveTime_Set(EEmuMotor::Z, 60000);
    CEmuMotion::Instance().Position_Set(EEmuAxis::Z, 120);
    const int64_t now = CTiberonClock::Now_ms();
    Emu().UsbInputs_Script_Set({
        {{EEmuWhen::ClockMs, now + 200}, EEmuUsbInput::Line, 5, true},
        {{EEmuWhen::ZAtLeast, 500}, EEmuUsbInput::HeightSensor, 0, true},
        {{EEmuWhen::ZAtMost, 300}, EEmuUsbInput::HeightSensor, 0, false},
    });
    const auto line = [] {
        unsigned char state = 0xFF;
        EXPECT_TRUE(DLM_Helper::InPutIO_status_get(5, state));
        return state;
    };
    EXPECT_EQ(line(), 0);
    EXPECT_FALSE(DLM_Helper::IsTheCheckHighSensorTriggerOn());
    ASSERT_TRUE(Eventually([&] { return line() == 1; }));

    // Z up 880 pulses; the sensor comes on on the way, where a check stops it.
    ASSERT_TRUE(DLM_Helper::Cmd_Move_Start_Z(1, 880, 1000.0, 100.0));
    ASSERT_TRUE(Eventually([] { return DLM_Helper::IsTheCheckHighSensorTriggerOn(); }));
    ASSERT_TRUE(DLM_Helper::Move_Stop_Z());
    const int32_t z = CEmuMotion::Instance().Position_Get(EEmuAxis::Z);
    EXPECT_GE(z, 500);
    EXPECT_LT(z, 1000);
    EXPECT_TRUE(DLM_Helper::IsTheCheckHighSensorTriggerOn());
    // Down again: off below 300.
    Emu().Motor_MoveTime_Set(EEmuMotor::Z, 0);
    ASSERT_TRUE(DLM_Helper::Cmd_Move_Start_Z(0, z - 250, 1000.0, 100.0));
    ASSERT_TRUE(Eventually([] { return !DLM_Helper::IsMotorBusy_Z(); }));
    EXPECT_FALSE(DLM_Helper::IsTheCheckHighSensorTriggerOn());
}

// Every timed move of the main board's motors is recorded with its direction and pulses, Y and Y2
// among them.
TEST_F(UsbFlatbedTest, MotorMovesRecorded)
{
    Begin();
    Emu().Flatbed_Records_Clear();
    ASSERT_TRUE(DLM_Helper::Cmd_Move_Start_Y(0, 120, 1000.0, 100.0, false));
    ASSERT_TRUE(Eventually([] { return !DLM_Helper::IsMotorBusy_Y(); }));
    ASSERT_TRUE(DLM_Helper::Cmd_Move_Start_Y2(1, 300, 1000.0, 100.0, false));
    ASSERT_TRUE(Eventually([] { return !DLM_Helper::IsMotorBusy_Y2(); }));
    MoveX(50);
    const auto moves = Emu().MotorMoves_Get();
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].Motor, EEmuMotor::Y0);
    EXPECT_EQ(moves[0].Direction, -1);
    EXPECT_EQ(moves[0].Length, 120u);
    EXPECT_EQ(moves[0].Run, 120u);
    EXPECT_TRUE(moves[0].Ended);
    EXPECT_EQ(moves[1].Motor, EEmuMotor::Y1);
    EXPECT_EQ(moves[1].Direction, 1);
    EXPECT_EQ(moves[1].Length, 300u);
    EXPECT_EQ(moves[2].Motor, EEmuMotor::X);
    EXPECT_LE(moves[0].StartMs, moves[1].StartMs);
}

TEST_F(UsbFlatbedTest, BoardUnpluggedAtAClockTime)
{
    Begin();
    CTiberonClock::SpeedFactor_Set(10.0);
    const int64_t at = CTiberonClock::Now_ms() + 500;
    Emu().Device_Unplug_At(at);
    EXPECT_TRUE(Emu().Device_IsPresent());
    unsigned char state = 0;
    EXPECT_TRUE(DLM_Helper::InPutIO_status_get(1, state));
    ASSERT_TRUE(Eventually([] { return !Emu().Device_IsPresent(); }));
    EXPECT_GE(CTiberonClock::Now_ms(), at);
    EXPECT_FALSE(DLM_Helper::InPutIO_status_get(1, state));
    EXPECT_FALSE(DLM_Helper::GetUsbLinkStatus());
}

// During the span every access fails and the device layer takes its link down; at the span's end the
// hook runs once (here: the relink) and the board answers again.
TEST_F(UsbFlatbedTest, LinkDownForASpanThenBack)
{
    Begin();
    CTiberonClock::SpeedFactor_Set(10.0);
    std::atomic<int> backs{0};
    const int64_t from = CTiberonClock::Now_ms();
    Emu().Link_Down_Span(from, from + 2000, [&] {
        DLM_Helper::SetUsbLinkStatus(true);
        ++backs;
    });
    unsigned char state = 0;
    EXPECT_FALSE(DLM_Helper::InPutIO_status_get(1, state));
    EXPECT_FALSE(DLM_Helper::GetUsbLinkStatus());
    EXPECT_TRUE(Emu().Device_IsPresent());
    ASSERT_TRUE(Eventually([&] { return backs.load() == 1; }));
    EXPECT_GE(CTiberonClock::Now_ms(), from + 2000);
    EXPECT_TRUE(DLM_Helper::GetUsbLinkStatus());
    EXPECT_TRUE(DLM_Helper::InPutIO_status_get(1, state));

    // A reset drops a span that has not ended, without its hook.
    Emu().Link_Down_Span(CTiberonClock::Now_ms(), CTiberonClock::Now_ms() + 100000, [&] { ++backs; });
    Emu().Reset();
    EXPECT_EQ(backs.load(), 1);
}

// A refused input read fails the device call (the USB3 layer retries it 12 times, then gives up and
// takes its link down); a count of refusals is spent by that many wire reads; writes are refused alike.
TEST_F(UsbFlatbedTest, RegisterAccessesRefused)
{
    Begin();
    unsigned char state = 0;
    Emu().RegisterFault_Inject({0x4A0C, false, 11});
    EXPECT_TRUE(DLM_Helper::InPutIO_status_get(1, state));  // the twelfth attempt goes through
    EXPECT_TRUE(DLM_Helper::GetUsbLinkStatus());

    Emu().RegisterFault_Inject({0x4A0C, false, SEmuRegisterFault::Forever});
    EXPECT_TRUE(DLM_Helper::InPutIO_status_get(9, state));  // 0x4A0D is not refused
    EXPECT_FALSE(DLM_Helper::InPutIO_status_get(1, state));
    EXPECT_FALSE(DLM_Helper::GetUsbLinkStatus());
    DLM_Helper::SetUsbLinkStatus(true);

    Emu().RegisterFault_Inject({0x40E0, true, SEmuRegisterFault::Forever});
    EXPECT_FALSE(DLM_Helper::DeviceBreaker4SW_Uv0(false));
    EXPECT_TRUE(Emu().UvRecords_Get().empty());
}

// A Y move loaded without waiting stays held until the hardware control is switched on, which starts it:
// the flag is up from its start to its end, seen while only the flag is read, as the flatbed's Y move
// before printing polls it.
TEST_F(UsbFlatbedTest, TheSwitchStartsTheLoadedYMoveUnderItsFlag)
{
    Begin();
    CTiberonClock::SpeedFactor_Set(10.0);
    Emu().Motor_MoveTime_Set(EEmuMotor::Y0, 1000);
    CEmuMotion::Instance().Position_Set(EEmuAxis::Y, 0);
    ASSERT_TRUE(DLM_Helper::Cmd_Move_Start_Y(1, 400, 1000.0, 100.0, true));
    EXPECT_FALSE(DLM_Helper::IsMotorBusy_Y());
    EXPECT_TRUE(Emu().MotorMoves_Get().empty());
    EXPECT_FALSE(DLM_Helper::IsMotoYHardwareCtrlStop());
    ASSERT_TRUE(DLM_Helper::MotoYHadrwareCtrl(true));
    EXPECT_TRUE(DLM_Helper::IsMotoYHardwareCtrlStop());
    ASSERT_TRUE(Eventually([] { return !DLM_Helper::IsMotoYHardwareCtrlStop(); }));
    ASSERT_TRUE(DLM_Helper::MotoYHadrwareCtrl(false));
    const auto moves = Emu().MotorMoves_Get();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Motor, EEmuMotor::Y0);
    EXPECT_EQ(moves[0].Direction, 1);
    EXPECT_EQ(moves[0].Run, 400u);
    EXPECT_FALSE(moves[0].Stopped);
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Y), 400);
    const auto records = Emu().YControl_Get();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].Kind, EEmuYControlKind::Switch);
    EXPECT_EQ(records[1].Kind, EEmuYControlKind::Flag);
    EXPECT_TRUE(records[1].On);
    EXPECT_EQ(records[2].Kind, EEmuYControlKind::Flag);
    EXPECT_FALSE(records[2].On);
    EXPECT_GE(records[2].ClockMs, moves[0].StartMs + 1000);
    EXPECT_EQ(records[3].Kind, EEmuYControlKind::Switch);
    EXPECT_FALSE(records[3].On);
}

// The flag is also up for a Y0 move the host starts under the switch, or one running when it comes on,
// and falls at that move's end, normal or stopped; a move without the switch, or one over before the
// switch, raises nothing and starts nothing.
TEST_F(UsbFlatbedTest, YHardwareFlagFollowsTheMoveUnderTheSwitch)
{
    Begin();
    CTiberonClock::SpeedFactor_Set(10.0);
    using K = EEmuYControlKind;
    const auto kinds = [] {
        std::vector<std::pair<K, bool>> out;
        for (const SEmuYControlRecord& r : Emu().YControl_Get())
            out.emplace_back(r.Kind, r.On);
        return out;
    };
    const auto flagDown = [] { return Eventually([] { return !DLM_Helper::IsMotoYHardwareCtrlStop(); }); };

    // No switch: a move raises nothing.
    Emu().Motor_MoveTime_Set(EEmuMotor::Y0, 0);
    ASSERT_TRUE(DLM_Helper::Cmd_Move_Start_Y(1, 100, 1000.0, 100.0, false));
    ASSERT_TRUE(Eventually([] { return !DLM_Helper::IsMotorBusy_Y(); }));
    EXPECT_FALSE(DLM_Helper::IsMotoYHardwareCtrlStop());
    // A move over before the switch comes on raises nothing either.
    ASSERT_TRUE(DLM_Helper::MotoYHadrwareCtrl(true));
    EXPECT_FALSE(DLM_Helper::IsMotoYHardwareCtrlStop());
    ASSERT_TRUE(DLM_Helper::MotoYHadrwareCtrl(true));  // again: no change, no record
    EXPECT_EQ(kinds(), (std::vector<std::pair<K, bool>>{{K::Switch, true}}));
    EXPECT_EQ(Emu().MotorMoves_Get().size(), 1u);

    // Switch first, then a move of 1 s of clock time that ends by itself while only the flag is read.
    Emu().Flatbed_Records_Clear();
    Emu().Motor_MoveTime_Set(EEmuMotor::Y0, 1000);
    ASSERT_TRUE(DLM_Helper::Cmd_Move_Start_Y(1, 100, 1000.0, 100.0, false));
    EXPECT_TRUE(DLM_Helper::IsMotoYHardwareCtrlStop());
    EXPECT_TRUE(Emu().YHardwareFlag_Get());
    ASSERT_TRUE(flagDown());
    EXPECT_FALSE(DLM_Helper::IsMotorBusy_Y());
    ASSERT_TRUE(DLM_Helper::MotoYHadrwareCtrl(false));
    EXPECT_EQ(kinds(), (std::vector<std::pair<K, bool>>{{K::Flag, true}, {K::Flag, false}, {K::Switch, false}}));
    const auto moves = Emu().MotorMoves_Get();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FALSE(moves[0].Stopped);
    EXPECT_GE(Emu().YControl_Get()[1].ClockMs, moves[0].StartMs + 1000);

    // The move first, then the switch (the order of the flatbed's Y move before printing); the switch
    // going off leaves the flag up, the stop of the move takes it down.
    Emu().Flatbed_Records_Clear();
    Emu().Motor_MoveTime_Set(EEmuMotor::Y0, 600000);
    ASSERT_TRUE(DLM_Helper::Cmd_Move_Start_Y(0, 5000, 1000.0, 100.0, false));
    EXPECT_FALSE(DLM_Helper::IsMotoYHardwareCtrlStop());
    ASSERT_TRUE(DLM_Helper::MotoYHadrwareCtrl(true));
    EXPECT_TRUE(DLM_Helper::IsMotoYHardwareCtrlStop());
    ASSERT_TRUE(DLM_Helper::MotoYHadrwareCtrl(false));
    EXPECT_TRUE(DLM_Helper::IsMotoYHardwareCtrlStop());
    ASSERT_TRUE(DLM_Helper::Move_Stop_Y());
    EXPECT_FALSE(DLM_Helper::IsMotoYHardwareCtrlStop());
    EXPECT_FALSE(Emu().YHardwareFlag_Get());
    EXPECT_EQ(kinds(), (std::vector<std::pair<K, bool>>{
                           {K::Switch, true}, {K::Flag, true}, {K::Switch, false}, {K::Flag, false}}));
    EXPECT_TRUE(Emu().MotorMoves_Get().back().Stopped);
}

// The Y0 counter's clear bit is recorded as it changes, the rising edge clearing the Y pulse total.
TEST_F(UsbFlatbedTest, Y0CounterClearRecorded)
{
    Begin();
    ASSERT_TRUE(DLM_Helper::Cmd_Move_Start_Y(1, 250, 1000.0, 100.0, false));
    ASSERT_TRUE(Eventually([] { return !DLM_Helper::IsMotorBusy_Y(); }));
    ASSERT_NE(Emu().Register_Get(0x4A04), 0);
    ASSERT_TRUE(DLM_Helper::MotoY0PosClear(true));
    EXPECT_EQ(Emu().Register_Get(0x4A04), 0);
    ASSERT_TRUE(DLM_Helper::MotoY0PosClear(false));
    ASSERT_TRUE(DLM_Helper::MotoY0PosClear(false));  // no change, no record
    ASSERT_TRUE(DLM_Helper::Triggered_Emergency_clear());  // another bit of the same register
    const auto records = Emu().YControl_Get();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Kind, EEmuYControlKind::Y0Clear);
    EXPECT_TRUE(records[0].On);
    EXPECT_EQ(records[1].Kind, EEmuYControlKind::Y0Clear);
    EXPECT_FALSE(records[1].On);
}

// The script drives the link and start-print signals the board reads in 0x400E, beside the medium bit.
TEST_F(UsbFlatbedTest, LinkAndStartPrintSignalsOnTheScript)
{
    Begin();
    CTiberonClock::SpeedFactor_Set(10.0);
    const auto signals = [] {
        unsigned char link = 7;
        unsigned char start = 7;
        EXPECT_TRUE(DLM_Helper::GetLinkAndStartPrintSignle(link, start));
        return std::pair<int, int>(link, start);
    };
    EXPECT_EQ(signals(), std::make_pair(0, 0));
    Emu().Register_Set(0x400E, 0x20);  // medium present
    const int64_t now = CTiberonClock::Now_ms();
    Emu().UsbInputs_Script_Set({
        {{EEmuWhen::ClockMs, now}, EEmuUsbInput::LinkSignal, 0, true},
        {{EEmuWhen::ClockMs, now + 500}, EEmuUsbInput::StartPrintSignal, 0, true},
    });
    EXPECT_EQ(signals(), std::make_pair(1, 0));
    ASSERT_TRUE(Eventually([&] { return signals() == std::make_pair(1, 1); }));
    EXPECT_GE(CTiberonClock::Now_ms(), now + 500);
    EXPECT_TRUE(DLM_Helper::IsMediaExist());
    Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, 0}, EEmuUsbInput::LinkSignal, 0, false}});
    EXPECT_EQ(signals(), std::make_pair(0, 1));
    EXPECT_EQ(Emu().Register_Get(0x400E), 0xA0);
}

// Drive outputs 1-14 are recorded as the board numbers them when a write changes them; a write that
// leaves an output as it was, and numbers the board does not have, record nothing.
TEST_F(UsbFlatbedTest, DriveOutputsRecordedAsTheyChange)
{
    Begin();
    const int outputs[] = {1, 7, 8, 9, 11, 12, 14};
    for (int n : outputs)
    {
        SCOPED_TRACE(n);
        Emu().Flatbed_Records_Clear();
        ASSERT_TRUE(DLM_Helper::MB_DeviceIOControl(static_cast<unsigned short>(n), 1));
        ASSERT_TRUE(DLM_Helper::MB_DeviceIOControl(static_cast<unsigned short>(n), 1));
        for (int other = 1; other <= EmuUsbOutput_Count; ++other)
            EXPECT_EQ(Emu().UsbOutput_Get(other), other == n) << other;
        ASSERT_TRUE(DLM_Helper::MB_DeviceIOControl(static_cast<unsigned short>(n), 0));
        const auto changes = Emu().UsbOutputChanges_Get();
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(changes[0].Output, n);
        EXPECT_TRUE(changes[0].On);
        EXPECT_EQ(changes[1].Output, n);
        EXPECT_FALSE(changes[1].On);
        EXPECT_LE(changes[0].ClockMs, changes[1].ClockMs);
    }
    Emu().Flatbed_Records_Clear();
    ASSERT_TRUE(DLM_Helper::MB_DeviceIOControl(15, 1));
    ASSERT_TRUE(DLM_Helper::MB_DeviceIOControl(0, 1));
    EXPECT_TRUE(Emu().UsbOutputChanges_Get().empty());
    EXPECT_FALSE(Emu().UsbOutput_Get(0));
    EXPECT_FALSE(Emu().UsbOutput_Get(15));
}

// With its second page set, 0x4200-0x42FF reads back whole as stored, even where fibre 1's head board
// would answer (pass done, waveform data); the first page keeps its head-board behaviour. On both
// controllers.
TEST_F(UsbFlatbedTest, HeadBoardSecondPageReadsAsSet)
{
    for (EEmuController controller : {EEmuController::Usb2, EEmuController::Usb3})
    {
        SCOPED_TRACE(controller == EEmuController::Usb2 ? "Usb2" : "Usb3");
        Start({controller, EEmuRegisterMap::Default});
        std::array<uint8_t, 256> page{};
        for (size_t i = 0; i < page.size(); ++i)
            page[i] = static_cast<uint8_t>(0xFF - i);
        Emu().HeadPage2_Set(page);
        std::array<uint8_t, 256> read{};
        ASSERT_TRUE(DLM_Helper::RegBytesRead(0x4200, read.data(), 256));
        EXPECT_EQ(read, page);
        EXPECT_EQ(read[0xC2], 0x3D);
        // Page 0x41 is still the head board: its waveform data register answers the bank, not storage.
        Emu().Register_Set(0x41C2, 0x77);
        ASSERT_TRUE(DLM_Helper::RegBytesRead(0x4100, read.data(), 256));
        EXPECT_EQ(read[0xC2], 0);
        EXPECT_EQ(read[0x0C], 0x01);  // linked
    }
}
} // namespace
