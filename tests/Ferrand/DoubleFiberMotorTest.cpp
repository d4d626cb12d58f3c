// Double-fibre main board motors: rate values, start and stop sequences byte by byte, time-outs.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "CDeviceException.h"
#include "DoubleFiberFixture.h"

using namespace dftest;

namespace
{
// The quotient is cut, not rounded: 10 * 50e6 * 65536 / 1000 / 255 is 128501960.78 and the
// expected value ends in 960. The second constant is the same sum at speed 8000, 16062745.098 cut
// to 16062745.
constexpr uint32_t Rate_1000_100 = 128501960;  // sqrt(100) * 50e6 * 65536 / 1000 / 255
constexpr uint32_t Rate_8000_100 = 16062745;
} // namespace

// ---- rate values --------------------------------------------------------------------------------------------

TEST_F(DoubleFiberTest, RateSettersWriteTheAccelerationWordThenTheRateValue)
{
    struct SCase
    {
        const char* Name;
        std::function<bool(CMainBoardDoubleFiber&)> Action;
        uint16_t Word;
        uint16_t Rate;
        // True for the X rows alone: their rate setter also writes 255 to 0x40A2 between the two
        // values. The tray setter uses the same 0x40A0 and 0x40AC but leaves 0x40A2 out, although
        // the tray start with parameters does write it.
        bool Extra;
        uint16_t AccelerationWord;
        uint32_t RateValue;
    };
    // At speed 1 the quotient is about 3.29e12, far above the 4294967295 that four bytes can hold,
    // so this row shows what the setter sends when the rate value overflows its register.
    const double slowest = std::trunc(std::sqrt(65535.0) * 50e6 * 65536.0 / 1.0 / 255.0);
    // The step through uint64_t matters: converting a double that is out of range straight to
    // uint32_t is undefined in C++, while narrowing one unsigned integer to another is defined and
    // keeps the low 32 bits.
    const uint32_t slowLow = static_cast<uint32_t>(static_cast<uint64_t>(slowest));
    // In the "word wraps" row an acceleration of 65536 leaves 0 in the 16-bit word, yet the rate
    // value is still worked out from the full 65536: sqrt is 256, which gives 3289650196 and fits
    // in 32 bits.
    const SCase cases[] = {
        {"X", [](auto& b) { return b.MotoXSetRunRate(1000, 100); }, 0x40A0, 0x40AC, true, 100, Rate_1000_100},
        {"X word wraps", [](auto& b) { return b.MotoXSetRunRate(1000, 65536); }, 0x40A0, 0x40AC, true, 0,
         static_cast<uint32_t>(std::sqrt(65536.0) * 50e6 * 65536.0 / 1000.0 / 255.0)},
        {"tray", [](auto& b) { return b.PB_Olk_Moto0SetRunRate(8000, 100); }, 0x40A0, 0x40AC, false, 100,
         Rate_8000_100},
        {"Y0", [](auto& b) { return b.PB_MotoY0SetRunRate(1000, 100); }, 0x40B0, 0x40BC, false, 100, Rate_1000_100},
        {"Y1", [](auto& b) { return b.PB_MotoY1SetRunRate(8000, 100); }, 0x40C0, 0x40CC, false, 100, Rate_8000_100},
        {"Z", [](auto& b) { return b.PB_Olk_MotoZSetRunRate(1000, 100); }, 0x40D0, 0x40DC, false, 100,
         Rate_1000_100},
        {"wiper low 32 bits", [](auto& b) { return b.PB_Olk_Moto1SetRunRate(1, 65535); }, 0x40D0, 0x40DC, false,
         65535, slowLow},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Emu().Records_Clear();
        ASSERT_TRUE(c.Action(*m_board));
        Writes expected;
        // The order is part of the check, since the two write lists are compared element by
        // element: acceleration word, then the extra word on X, then the rate value.
        Bytes_Append(expected, c.Word, c.AccelerationWord, 2);
        if (c.Extra)
            Bytes_Append(expected, 0x40A2, 255, 2);
        Bytes_Append(expected, c.Rate, c.RateValue, 4);
        EXPECT_EQ(Writes_Get(), expected);
    }
}

// A speed profile without a defined rate value is refused before anything is written.
TEST_F(DoubleFiberTest, RefusedSpeedProfilesWriteNothing)
{
    // Every ordered comparison with NaN is false, so a test such as "speed <= 0" would let it
    // through. These rows make sure it is refused like the zero and negative inputs.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct SCase
    {
        const char* Name;
        std::function<bool(CMainBoardDoubleFiber&)> Action;
    };
    // The 1e-300 row has finite, positive inputs, so checking the arguments alone does not catch
    // it: 3.2768e13 / 1e-300 is beyond the largest double and becomes infinity. The result has to
    // be checked before it is converted to an integer. The start rows show that the starts with
    // parameters apply the same refusal as the plain rate setters.
    const SCase cases[] = {
        {"X speed 0", [](auto& b) { return b.MotoXSetRunRate(0, 100); }},
        {"X negative speed", [](auto& b) { return b.MotoXSetRunRate(-5, 100); }},
        {"X negative acceleration", [](auto& b) { return b.MotoXSetRunRate(1000, -1); }},
        {"X NaN acceleration", [nan](auto& b) { return b.MotoXSetRunRate(1000, nan); }},
        {"X infinite acceleration", [inf](auto& b) { return b.MotoXSetRunRate(1000, inf); }},
        {"X result beyond int64", [](auto& b) { return b.MotoXSetRunRate(1e-300, 100); }},
        {"Y0 speed 0", [](auto& b) { return b.PB_MotoY0SetRunRate(0, 100); }},
        {"tray speed 0", [](auto& b) { return b.PB_Olk_Moto0SetRunRate(0, 100); }},
        {"Z speed 0", [](auto& b) { return b.PB_Olk_MotoZSetRunRate(0, 5); }},
        {"X start speed 0", [](auto& b) { return b.MotoXSetRunStart(1, 100, 0, 100); }},
        {"Y0 start negative acceleration", [](auto& b) { return b.PB_MotoY0SetRunStart(1, 100, 1000, -1, false); }},
        {"Y1 start NaN speed", [nan](auto& b) { return b.PB_MotoYSetRunStart(1, 1, 100, nan, 100, true); }},
        {"Z start speed 0", [](auto& b) { return b.PB_Olk_MotoZRunStart(1, 100, 0, 100); }},
        {"wiper start negative acceleration", [](auto& b) { return b.PB_Olk_Moto1RunStart(1, 100, 1000, -2); }},
        {"tray start infinite speed", [inf](auto& b) { return b.PB_Olk_Moto0RunStart(1, 100, inf, 100); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Refused_Expect(c.Action);
    }
}

// ---- starts with parameters ----------------------------------------------------------------------------------

TEST_F(DoubleFiberTest, StartsWithParametersLoadStartAndRelease)
{
    struct SCase
    {
        const char* Name;
        // Register values put in place before the action. The starts build their control bytes
        // from what they read, so the expected bytes hold for these presets alone.
        std::vector<std::pair<uint16_t, uint8_t>> Preset;
        std::function<bool(CMainBoardDoubleFiber&)> Action;
        Writes Expected;
        EEmuMotor Motor;
    };
    // X: 0x4090 read as 0xFF, dir 0: load 0x6F, start 0xAF, release 0x2F.
    Writes x;
    // In the control bytes 0x80 is the start bit, 0x40 the stop signal and, for X, Y and Z, 0x10
    // the direction; other bits must survive. For X, 0xFF with those three cleared is 0x2F, so
    // loading gives 0x2F | 0x40 = 0x6F, starting 0x2F | 0x80 = 0xAF, and the release returns to
    // 0x2F.
    Bytes_Append(x, 0x40A0, 100, 2);
    Bytes_Append(x, 0x40A2, 255, 2);
    Bytes_Append(x, 0x40AC, Rate_1000_100, 4);
    Bytes_Append(x, 0x40A4, 5000, 4);
    x.insert(x.end(), {{0x4090, 0x6F}, {0x4090, 0xAF}, {0x4090, 0x2F}});
    // Tray: selector 0x20 kept with the direction, control 0x00: load 0x40, start 0x80, release 0x00.
    Writes tray;
    // The tray shares the parameter registers and control byte 0x4090 with X, but its direction
    // goes into the selector: 0x20 | 0x10 = 0x30 at 0x4091. The control bytes therefore carry no
    // 0x10 although the direction is 1.
    Bytes_Append(tray, 0x40A0, 100, 2);
    Bytes_Append(tray, 0x40A2, 255, 2);
    Bytes_Append(tray, 0x40AC, Rate_8000_100, 4);
    Bytes_Append(tray, 0x40A4, 300, 4);
    tray.insert(tray.end(), {{0x4091, 0x30}, {0x4090, 0x40}, {0x4090, 0x80}, {0x4090, 0x00}});
    // Y0: control 0x00, dir 1: stop first (0x40), then the direction (0x50), start 0x90, release 0x10.
    Writes y0{{0x4093, 0x40}, {0x4093, 0x50}};
    // Both Y motors send the pulse count before the rate value, while X, tray, Z and wiper send
    // the rate first. Sharing one parameter routine between them would change the order checked
    // here.
    Bytes_Append(y0, 0x40B0, 100, 2);
    Bytes_Append(y0, 0x40B4, 7, 4);
    Bytes_Append(y0, 0x40BC, Rate_1000_100, 4);
    y0.insert(y0.end(), {{0x4093, 0x90}, {0x4093, 0x10}});
    // Y1 through the dispatcher: control 0x13, dir 0: 0x53, 0x43, start 0x83, release 0x03.
    Writes y1{{0x4095, 0x53}, {0x4095, 0x43}};
    // The preset 0x13 has the direction bit set and the move wants direction 0. The first write,
    // 0x53, raises the stop signal with the old direction still standing, and the second, 0x43,
    // changes the direction under that signal. The low bits 0x03 stay throughout.
    Bytes_Append(y1, 0x40C0, 100, 2);
    Bytes_Append(y1, 0x40C4, 9, 4);
    Bytes_Append(y1, 0x40CC, Rate_8000_100, 4);
    y1.insert(y1.end(), {{0x4095, 0x83}, {0x4095, 0x03}});
    // Z: selector 0x21, control 0x02 (limit), dir 1: B' = 0x12; load 0x52, entry 6 B', start 0x92,
    // release 0x12 (direction kept, stop signal released).
    Writes z{{0x4098, 0x01}, {0x4097, 0x52}};
    // Z and wiper share control byte 0x4097 and the registers from 0x40D0, and bit 0x20 of the
    // selector 0x4098 tells them apart. Z clears it, 0x21 to 0x01, before it loads anything, so
    // the parameters reach the right motor.
    Bytes_Append(z, 0x40D0, 100, 2);
    Bytes_Append(z, 0x40DC, Rate_1000_100, 4);
    Bytes_Append(z, 0x40D4, 40, 4);
    z.insert(z.end(), {{0x4097, 0x12}, {0x4097, 0x92}, {0x4097, 0x12}});
    // Wiper: selector 0x01 -> 0x21 and the direction into it, control 0x02: load 0x42, start 0x82.
    Writes wiper{{0x4098, 0x21}, {0x4097, 0x42}};
    // Unlike Z, the wiper keeps its direction in the selector, 0x21 | 0x10 = 0x31, written after
    // the parameters and just before the start. Its stop signal is not lowered in a write of its
    // own: the start byte 0x82 drops it.
    Bytes_Append(wiper, 0x40D0, 100, 2);
    Bytes_Append(wiper, 0x40DC, Rate_1000_100, 4);
    Bytes_Append(wiper, 0x40D4, 12, 4);
    wiper.insert(wiper.end(), {{0x4098, 0x31}, {0x4097, 0x82}, {0x4097, 0x02}});

    const SCase cases[] = {
        {"X", {{0x4090, 0xFF}}, [](auto& b) { return b.MotoXSetRunStart(0, 5000, 1000, 100); }, x,
         EEmuMotor::X},
        {"tray", {{0x4091, 0x20}, {0x4090, 0x00}}, [](auto& b) { return b.PB_Olk_Moto0RunStart(1, 300, 8000, 100); },
         tray, EEmuMotor::Tray},
        {"Y0", {{0x4093, 0x00}}, [](auto& b) { return b.PB_MotoYSetRunStart(0, 1, 7, 1000, 100, false); }, y0,
         EEmuMotor::Y0},
        {"Y1", {{0x4095, 0x13}}, [](auto& b) { return b.PB_MotoYSetRunStart(1, 0, 9, 8000, 100, false); }, y1,
         EEmuMotor::Y1},
        {"Z", {{0x4098, 0x21}, {0x4097, 0x02}}, [](auto& b) { return b.PB_Olk_MotoZRunStart(1, 40, 1000, 100); }, z,
         EEmuMotor::Z},
        {"wiper", {{0x4098, 0x01}, {0x4097, 0x02}}, [](auto& b) { return b.PB_Olk_Moto1RunStart(1, 12, 1000, 100); },
         wiper, EEmuMotor::Wiper},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        for (const auto& [address, value] : c.Preset)
            Emu().Register_Set(address, value);
        // The count is compared as a difference, so starts made earlier by the same motor do not
        // matter. One more than before also shows that the start bit was pulsed once and not
        // twice.
        const uint32_t startsBefore = Emu().Motor_StartCount(c.Motor);
        // Cleared after the presets, so that the list compared holds the action's own writes. The
        // register contents must stay as preset, because the action reads them.
        Emu().Records_Clear();
        EXPECT_TRUE(c.Action(*m_board));
        EXPECT_EQ(Writes_Get(), c.Expected);
        EXPECT_EQ(Emu().Motor_StartCount(c.Motor), startsBefore + 1);
    }
}

TEST_F(DoubleFiberTest, YStartWithoutWaitLeavesTheStopSignalSet)
{
    // With the last argument true the move is loaded but not started: 0x4093 stays at 0x40 | 0x10
    // = 0x50, the start count stays 0 and the status register 0x4094 is not read once. With false
    // the same call goes on to 0x90 and 0x10, as the Y0 row above shows.
    ASSERT_TRUE(m_board->PB_MotoY0SetRunStart(1, 7, 1000, 100, true));
    EXPECT_EQ(Emu().Register_Get(0x4093), 0x50);
    EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::Y0), 0u);
    EXPECT_EQ(Reads(0x4094), 0u);
}

// ---- starts of loaded moves and stops ----------------------------------------------------------------------

TEST_F(DoubleFiberTest, LoadedStartsAndStopsPulseTheirControlBits)
{
    struct SCase
    {
        const char* Name;
        std::vector<std::pair<uint16_t, uint8_t>> Preset;
        std::function<bool(CMainBoardDoubleFiber&)> Action;
        Writes Expected;
    };
    // The two Y stops differ in their target: PB_MotoYSetRunStop works on 0x4093 and
    // PB_MotoY0SetRunStop on 0x4095. The wiper row is the one preset with its start bit already
    // up, so its first write has to change the byte, 0x82 to 0x02. In the other rows that first
    // write repeats the value read and must be sent all the same.
    const SCase cases[] = {
        // Start bit down, the stop (set, clear, set, then clear at rest), start bit up, down once moving.
        {"X", {{0x4090, 0x10}}, [](auto& b) { return b.MotoXSetRunStart(); },
         {{0x4090, 0x10}, {0x4090, 0x50}, {0x4090, 0x10}, {0x4090, 0x50}, {0x4090, 0x10}, {0x4090, 0x90},
          {0x4090, 0x10}}},
        {"X stop", {{0x4090, 0x00}}, [](auto& b) { return b.MotoXSetRunStop(); },
         {{0x4090, 0x40}, {0x4090, 0x00}, {0x4090, 0x40}, {0x4090, 0x00}}},
        {"Y sel 0", {{0x4093, 0x00}}, [](auto& b) { return b.PB_MotoYSetRunStart(0); },
         {{0x4093, 0x00}, {0x4093, 0x40}, {0x4093, 0x00}, {0x4093, 0x80}, {0x4093, 0x00}}},
        {"Y sel 1 stops Y1 through the Y0 stop", {{0x4095, 0x01}}, [](auto& b) { return b.PB_MotoYSetRunStart(1); },
         {{0x4095, 0x01}, {0x4095, 0x41}, {0x4095, 0x01}, {0x4095, 0x81}, {0x4095, 0x01}}},
        {"Y stop", {{0x4093, 0x10}}, [](auto& b) { return b.PB_MotoYSetRunStop(); }, {{0x4093, 0x50}, {0x4093, 0x10}}},
        {"Y1 stop", {{0x4095, 0x10}}, [](auto& b) { return b.PB_MotoY0SetRunStop(); },
         {{0x4095, 0x50}, {0x4095, 0x10}}},
        // Z and wiper: start bit down, the Z stop pulse, start bit up and down with no wait.
        {"Z", {{0x4097, 0x10}}, [](auto& b) { return b.PB_Olk_MotoZRunStart(); },
         {{0x4097, 0x10}, {0x4097, 0x50}, {0x4097, 0x10}, {0x4097, 0x90}, {0x4097, 0x10}}},
        {"wiper", {{0x4097, 0x82}}, [](auto& b) { return b.PB_Olk_Moto1RunStart(); },
         {{0x4097, 0x02}, {0x4097, 0x42}, {0x4097, 0x02}, {0x4097, 0x82}, {0x4097, 0x02}}},
        // Tray: selects itself, then six writes each from the one before.
        {"tray", {{0x4091, 0x00}, {0x4090, 0x0F}}, [](auto& b) { return b.PB_Olk_Moto0RunStart(); },
         {{0x4091, 0x20}, {0x4090, 0x0F}, {0x4090, 0x0F}, {0x4090, 0x4F}, {0x4090, 0x0F}, {0x4090, 0x8F},
          {0x4090, 0x0F}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        for (const auto& [address, value] : c.Preset)
            Emu().Register_Set(address, value);
        Emu().Records_Clear();
        EXPECT_TRUE(c.Action(*m_board));
        EXPECT_EQ(Writes_Get(), c.Expected);
    }
    Emu().Records_Clear();
    // A selector other than 0 or 1 is answered with false and without touching the board; the
    // check covers reads as well as writes.
    EXPECT_FALSE(m_board->PB_MotoYSetRunStart(2));
    EXPECT_TRUE(Emu().RegisterAccess_Get().empty());
}

// ---- the machine's answers -------------------------------------------------------------------------------------

// Each channel's count register shows the pulses of the motor's last move; Y0's also add to the total.
TEST_F(DoubleFiberTest, RunCountersFollowTheMachine)
{
    struct SCase
    {
        EEmuMotor Motor;
        std::function<bool(CMainBoardDoubleFiber&)> Start;
        std::function<bool(CMainBoardDoubleFiber&, unsigned int*)> Count;
    };
    // The pulse counts 300 to 305 all differ, so a getter that reads another channel, or a count
    // left by the motor that shares the channel, gives a wrong number.
    const SCase cases[] = {
        {EEmuMotor::X, [](auto& b) { return b.MotoXSetRunStart(0, 300, 1000, 100); },
         [](auto& b, unsigned int* n) { return b.MotoXGetRunCount(n); }},
        {EEmuMotor::Tray, [](auto& b) { return b.PB_Olk_Moto0RunStart(0, 301, 1000, 100); },
         [](auto& b, unsigned int* n) { return b.PB_Olk_Moto0GetRunCount(n); }},
        {EEmuMotor::Y0, [](auto& b) { return b.PB_MotoY0SetRunStart(0, 302, 1000, 100, false); },
         [](auto& b, unsigned int* n) { return b.PB_MotoY0GetRunCount(n); }},
        {EEmuMotor::Y1, [](auto& b) { return b.PB_MotoY1SetRunStart(0, 303, 1000, 100, false); },
         [](auto& b, unsigned int* n) { return b.PB_MotoY1GetRunCount(n); }},
        {EEmuMotor::Z, [](auto& b) { return b.PB_Olk_MotoZRunStart(0, 304, 1000, 100); },
         [](auto& b, unsigned int* n) { return b.PB_Olk_MotoZGetRunCount(n); }},
        {EEmuMotor::Wiper, [](auto& b) { return b.PB_Olk_Moto1RunStart(0, 305, 1000, 100); },
         [](auto& b, unsigned int* n) { return b.PB_Olk_Moto1GetRunCount(n); }},
    };
    // Goes up by one per row, so the rows must stay in the order of the pulse counts they pass.
    unsigned int expected = 300;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.Motor));
        // X and tray share one channel, as do Z and wiper, and the X start writes no selector. The
        // motor therefore has to be chosen before its move starts.
        Motor_Select(c.Motor);
        ASSERT_TRUE(c.Start(*m_board));
        EXPECT_EQ(Emu().Motor_StartCount(c.Motor), 1u);
        CTiberonClock::Sleep_ms(100);  // clock time: the move has ended
        unsigned int count = 0;
        ASSERT_TRUE(c.Count(*m_board, &count));
        EXPECT_EQ(count, expected++);
    }
    unsigned int total = 0;
    // Read after all six moves: 302 is Y0's move alone, so neither Y1's 303 pulses nor those of
    // the other motors were added.
    ASSERT_TRUE(m_board->MotoY0GetRunPluseCount(&total));
    EXPECT_EQ(total, 302u);
    ASSERT_TRUE(m_board->MotoYTotalPlusClear());
    ASSERT_TRUE(m_board->MotoY0GetRunPluseCount(&total));
    EXPECT_EQ(total, 0u);
}

TEST_F(DoubleFiberTest, RaisedStopEndsARunningMove)
{
    // The move time is long enough for the move to be still running at the status query and at the
    // stop below.
    Emu().Motor_MoveTime_Set(EEmuMotor::Y1, 1000000);
    ASSERT_TRUE(m_board->PB_MotoY1SetRunStart(1, 1000, 1000, 100, false));
    EXPECT_TRUE(Emu().Motor_IsMoving(EEmuMotor::Y1));
    // The status getters answer true for a motor at rest and false for one that is moving.
    EXPECT_FALSE(m_board->PB_MotoY1GetRunStatus());
    ASSERT_TRUE(m_board->PB_MotoY0SetRunStop());  // stops Y1
    EXPECT_FALSE(Emu().Motor_IsMoving(EEmuMotor::Y1));
    // The start itself also raises the stop signal before it loads the move, but with the motor at
    // rest. The count of 1 shows that only the stop that cut a running move short is counted.
    EXPECT_EQ(Emu().Motor_StopCount(EEmuMotor::Y1), 1u);
    EXPECT_TRUE(m_board->PB_MotoY1GetRunStatus());
}

// ---- time-outs and lost links ----------------------------------------------------------------------------------

TEST_F(DoubleFiberTest, WaitsThatRunOutRaiseTheirOperationsName)
{
    struct SCase
    {
        const char* Name;
        EEmuMotor Motor;
        EEmuMotorFault Fault;
        std::function<bool(CMainBoardDoubleFiber&)> Action;
        const char* Text;
        uint16_t Control;
        // The control byte the exception leaves behind, so callers know which signals are still up
        // after a time-out.
        uint8_t ControlAfter;
    };
    // The byte left behind depends on how far the sequence got. With direction 1, X fails while
    // loading at 0x40 | 0x10 = 0x50. Z ends its batch with the stop signal lowered and is left at
    // 0x10, while the wiper still holds it at 0x40. Y0 and Y1 that do not leave rest keep their
    // start bit, 0x90 and 0x80, whereas the loaded starts of X and Y drop it before they throw.
    const SCase cases[] = {
        {"X never rests", EEmuMotor::X, EEmuMotorFault::NeverRests,
         [](auto& b) { return b.MotoXSetRunStart(1, 10, 1000, 100); }, "MotoXSetRunStop", 0x4090, 0x50},
        {"X stop never rests", EEmuMotor::X, EEmuMotorFault::NeverRests,
         [](auto& b) { return b.MotoXSetRunStop(); }, "MotoXSetRunStop", 0x4090, 0x00},
        {"X loaded never leaves rest", EEmuMotor::X, EEmuMotorFault::NeverLeavesRest,
         [](auto& b) { return b.MotoXSetRunStart(); }, "MotoXSetRunStart", 0x4090, 0x00},
        {"tray never rests", EEmuMotor::Tray, EEmuMotorFault::NeverRests,
         [](auto& b) { return b.PB_Olk_Moto0RunStart(1, 10, 1000, 100); }, "Moto0SetRunStop", 0x4090, 0x40},
        {"tray never leaves rest", EEmuMotor::Tray, EEmuMotorFault::NeverLeavesRest,
         [](auto& b) { return b.PB_Olk_Moto0RunStart(1, 10, 1000, 100); }, "Moto0SetRunStart", 0x4090, 0x80},
        {"Z never rests", EEmuMotor::Z, EEmuMotorFault::NeverRests,
         [](auto& b) { return b.PB_Olk_MotoZRunStart(1, 10, 1000, 100); }, "PB_Olk_Moto1RunStart", 0x4097, 0x10},
        {"wiper never rests", EEmuMotor::Wiper, EEmuMotorFault::NeverRests,
         [](auto& b) { return b.PB_Olk_Moto1RunStart(1, 10, 1000, 100); }, "PB_Olk_Moto1RunStart", 0x4097, 0x40},
        {"Y0 never rests", EEmuMotor::Y0, EEmuMotorFault::NeverRests,
         [](auto& b) { return b.PB_MotoY0SetRunStart(1, 10, 1000, 100, false); }, "PB_MotoY0SetRunStop", 0x4093,
         0x10},
        {"Y0 never leaves rest", EEmuMotor::Y0, EEmuMotorFault::NeverLeavesRest,
         [](auto& b) { return b.PB_MotoY0SetRunStart(1, 10, 1000, 100, false); }, "PB_MotoY0SetRunStart", 0x4093,
         0x90},
        {"Y1 never leaves rest", EEmuMotor::Y1, EEmuMotorFault::NeverLeavesRest,
         [](auto& b) { return b.PB_MotoY1SetRunStart(0, 10, 1000, 100, false); }, "PB_MotoY1SetRunStart", 0x4095,
         0x80},
        {"Y1 stop never rests", EEmuMotor::Y1, EEmuMotorFault::NeverRests,
         [](auto& b) { return b.PB_MotoY0SetRunStop(); }, "PB_MotoY0SetRunStop", 0x4095, 0x00},
        // Loaded Y moves name their operation (not a bare integer) and drop the start bit first.
        {"Y loaded never leaves rest", EEmuMotor::Y0, EEmuMotorFault::NeverLeavesRest,
         [](auto& b) { return b.PB_MotoYSetRunStart(0); }, "PB_MotoYSetRunStart", 0x4093, 0x00},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The row before leaves signals standing, and X and tray share 0x4090. Without this reset
        // the old bits would be carried into the new sequence and the exact value compared below
        // would be wrong.
        Emu().Register_Set(c.Control, 0x00);
        Motor_Select(c.Motor);
        Emu().Motor_Fault_Set(c.Motor, c.Fault);
        try
        {
            c.Action(*m_board);
            // Reached only when the action returns instead of throwing. ADD_FAILURE does not end
            // the test, so the control byte is still checked and the remaining rows still run.
            ADD_FAILURE() << "no time-out";
        }
        catch (const CDeviceException& e)
        {
            EXPECT_STREQ(e.what(), c.Text);
        }
        EXPECT_EQ(Emu().Register_Get(c.Control), c.ControlAfter);
        // Each row sets the fault of its own motor only, so a fault left here would stay on while
        // later rows drive another motor.
        Emu().Motor_Fault_Set(c.Motor, EEmuMotorFault::None);
    }
}

// A start that never sees its motor leave rest: Z and wiper take it as a move too short to be seen,
// the X start reports it.
TEST_F(DoubleFiberTest, StartsWhoseMotorNeverLeavesRestEndByTheirRule)
{
    Emu().Motor_Fault_Set(EEmuMotor::Z, EEmuMotorFault::TooBrief);
    Emu().Motor_Fault_Set(EEmuMotor::Wiper, EEmuMotorFault::TooBrief);
    EXPECT_TRUE(m_board->PB_Olk_MotoZRunStart(0, 10, 1000, 100));
    // 0xC0 covers the start bit and the stop signal together, so both must be down after a move
    // that was not seen.
    EXPECT_EQ(Emu().Register_Get(0x4097) & 0xC0, 0x00);
    EXPECT_TRUE(m_board->PB_Olk_Moto1RunStart(0, 10, 1000, 100));
    EXPECT_EQ(Emu().Register_Get(0x4097) & 0xC0, 0x00);

    // The start was given once to each motor: success here does not mean that the start was
    // skipped, nor that it was tried again.
    EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::Z), 1u);
    EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::Wiper), 1u);

    Emu().Motor_Fault_Set(EEmuMotor::X, EEmuMotorFault::NeverLeavesRest);
    const std::string mark = ErrorLog_Mark();
    // The same fault makes the loaded X start throw, as the time-out table shows. The start with
    // parameters answers false and writes a failure record instead, so callers have to handle
    // both.
    EXPECT_FALSE(m_board->MotoXSetRunStart(1, 10, 1000, 100));
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    EXPECT_EQ(Emu().Register_Get(0x4090), 0x10);  // start bit and stop signal released
}

// The motor never shows rest and the link drops at the status read of the wait.
TEST_F(DoubleFiberTest, LinkLostDuringAWaitIsAFailure)
{
    struct SCase
    {
        const char* Name;
        EEmuMotor Motor;
        uint16_t Status;
        std::function<bool(CMainBoardDoubleFiber&)> Action;
        uint16_t Control;
        int ReadsBeforeDrop = 0;  // the Z start reads its status once before the batch
    };
    const SCase cases[] = {
        {"X start", EEmuMotor::X, 0x4092, [](auto& b) { return b.MotoXSetRunStart(1, 10, 1000, 100); }, 0x4090},
        {"X stop", EEmuMotor::X, 0x4092, [](auto& b) { return b.MotoXSetRunStop(); }, 0x4090},
        {"Y0 start", EEmuMotor::Y0, 0x4094, [](auto& b) { return b.PB_MotoY0SetRunStart(1, 10, 1000, 100, false); },
         0x4093},
        {"Z start", EEmuMotor::Z, 0x4099, [](auto& b) { return b.PB_Olk_MotoZRunStart(1, 10, 1000, 100); }, 0x4097,
         1},
        {"tray start", EEmuMotor::Tray, 0x4092, [](auto& b) { return b.PB_Olk_Moto0RunStart(1, 10, 1000, 100); },
         0x4090},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The row before ended with the link down, and this row needs it up until its own status
        // read drops it.
        m_device->USB_SetLinkStatus(true);
        Motor_Select(c.Motor);
        // With a motor that does not come to rest, the lost link is what ends the wait.
        Emu().Motor_Fault_Set(c.Motor, EEmuMotorFault::NeverRests);
        // The emulator runs a copy of the hook on every read, so the count lives outside it.
        auto left = std::make_shared<int>(c.ReadsBeforeDrop);
        Emu().Register_HookRead_Set(c.Status, [this, left](uint16_t, uint8_t value) {
            // The counter is tested before it is lowered. Starting at 0, the first status read
            // drops the link; starting at 1, as for Z, the first read passes and the second drops
            // it. The read itself still returns its value, so the wait has to notice the flag.
            if ((*left)-- <= 0)
                m_device->USB_SetLinkStatus(false);
            return value;
        });
        const std::string mark = ErrorLog_Mark();
        // Starts as true so that an action that throws, and so assigns nothing, also fails the
        // check for false.
        bool result = true;
        // A lost link is reported by the result and the log, while a wait that runs out throws.
        EXPECT_NO_THROW(result = c.Action(*m_board));
        EXPECT_FALSE(result);
        EXPECT_TRUE(ErrorLog_FailureAfter(mark));
        // Not taken for "at rest": no start bit was written.
        EXPECT_EQ(Emu().Register_Get(c.Control) & 0x80, 0x00);
        // X start, X stop and tray start share status register 0x4092, so a hook left in place
        // would go on dropping the link at reads that belong to other rows.
        Emu().Register_HookRead_Set(c.Status, nullptr);
        Emu().Motor_Fault_Set(c.Motor, EEmuMotorFault::None);
    }
}

// The Y1 stop (PB_MotoY0SetRunStop) is the one wait that does not look at the link flag: only rest or its
// poll budget ends it. Here the flag drops after every Y1 status read and is back by the next transfer,
// as while the link is being re-established between two polls.
TEST(DoubleFiberLinkFlag, Y1StopWaitIsNotEndedByTheLinkFlag)
{
    class CUsb3FlagDropsAfterStatus : public CUSBDevice3
    {
    public:
        bool USB_RegByteRead(uint16_t address, uint8_t* value) override
        {
            // Raised before the read is passed on, so the transfer itself finds the link up; the
            // flag is then down from the end of the status read until the next byte read.
            USB_SetLinkStatus(true);
            const bool ok = CUSBDevice3::USB_RegByteRead(address, value);
            if (address == 0x4096)
                USB_SetLinkStatus(false);
            return ok;
        }
    };
    // This test has no fixture, so it sets the clock factor, the backend and the emulator itself
    // and puts the clock and emulator back at the end.
    CTiberonClock::SpeedFactor_Set(1000.0);
    CyBackend_Select(ECyBackendKind::Emulator);
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::DoubleFiber});
    // Declared before the board, which is given its address, so it is destroyed after the board.
    CUsb3FlagDropsAfterStatus device;
    ASSERT_TRUE(device.USB_OpenDevice(0));
    device.USB_SetLinkStatus(true);
    CMainBoardDoubleFiber board;
    ASSERT_TRUE(board.SetUsbDriver(&device));
    Emu().Register_Set(0x4095, 0x00);
    // The raised stop signal alone does not bring Y1 to rest; its status shows rest from the third read.
    Emu().Motor_Fault_Set(EEmuMotor::Y1, EEmuMotorFault::NeverRests);
    int statusReads = 0;
    // Bit 0x01 of the status means at rest. Reads 1 and 2 pass unchanged and read 3 sets the bit,
    // so the wait has to outlast two polls with the flag down.
    Emu().Register_HookRead_Set(0x4096, [&statusReads](uint16_t, uint8_t value) {
        return static_cast<uint8_t>(++statusReads >= 3 ? (value | 0x01) : value);
    });
    Emu().Records_Clear();
    EXPECT_TRUE(board.PB_MotoY0SetRunStop());
    // A wait that obeyed the flag would end after the first read, and one that overlooked the rest
    // bit would read more than three times.
    EXPECT_EQ(statusReads, 3);
    std::vector<std::pair<uint16_t, uint8_t>> writes;
    for (const auto& access : Emu().RegisterAccess_Get())
        if (access.Write)
            writes.emplace_back(access.Address, access.Value);
    EXPECT_EQ(writes, (Writes{{0x4095, 0x40}, {0x4095, 0x00}}));
    Emu().Reset();
    CTiberonClock::SpeedFactor_Set(1.0);
}

// A USB2 board has no batched writes: parameterised starts fail before any start bit.
TEST(DoubleFiberUsb2, StartsWithParametersFailAtTheBatch)
{
    CTiberonClock::SpeedFactor_Set(1000.0);
    CyBackend_Select(ECyBackendKind::Emulator);
    Emu().Reset({EEmuController::Usb2, EEmuRegisterMap::DoubleFiber});
    CUSBDevice2 device;
    ASSERT_TRUE(device.USB_OpenDevice(0));
    CMainBoardDoubleFiber board;
    ASSERT_TRUE(board.SetUsbDriver(&device));
    // Starts at zero so that a loaded Z move would show: with direction 1 it would leave at least
    // 0x10 here.
    Emu().Register_Set(0x4097, 0x00);
    EXPECT_FALSE(board.PB_Olk_MotoZRunStart(1, 10, 1000, 100));
    EXPECT_EQ(Emu().Register_Get(0x4097), 0x00);
    // The stop still works on this link because it writes single bytes, so the failure above comes
    // from the batch and not from the connection.
    EXPECT_TRUE(board.PB_Olk_MotoZSetRunStop());
    Emu().Reset();
    CTiberonClock::SpeedFactor_Set(1.0);
}
