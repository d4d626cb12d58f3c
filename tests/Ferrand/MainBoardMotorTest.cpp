// Motor sequences of the default main board against the emulated machine.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "MainBoardFixture.h"

using namespace mbtest;

// Checks the rate conversion without a board: the rate value is sqrt(acceleration) * 50e6 * 65536
// / speed / 255 with its fraction dropped. For speed 1000 and acceleration 100 that is 10 * 50e6 *
// 65536 / 1000 / 255 = 128501960.78, so 128501960; speed 8000 gives an eighth of it, 16062745. The
// motor sequences below expect these same two numbers in their register writes.
TEST(MotorRate, ValuesAndRefusals)
{
    struct SCase
    {
        double Speed;
        double Acceleration;
        bool Ok;
        uint32_t Rate;
        uint16_t Word;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The 70000.9 case separates the two uses of the acceleration: the rate takes the root of the
    // full value, while the word drops the fraction and keeps the low 16 bits, 70000 - 65536 =
    // 4464. Zero speed is refused, and so are negative, NaN or infinite inputs.
    const SCase cases[] = {
        {1000, 100, true, 128501960, 100},
        {8000, 100, true, 16062745, 100},
        {1000, 70000.9, true, static_cast<uint32_t>(int64_t(std::sqrt(70000.9) * 50e6 * 65536 / 1000 / 255)),
         static_cast<uint16_t>(70000)},
        {0, 100, false, 0, 0},
        {-5, 100, false, 0, 0},
        {nan, 100, false, 0, 0},
        {inf, 100, false, 0, 0},
        {1000, -1, false, 0, 0},
        {1000, nan, false, 0, 0},
        {1000, inf, false, 0, 0},
        {1e300, 1e19, false, 0, 0},   // integer part of the acceleration beyond int64
        {1e-300, 100, false, 0, 0},   // rate value beyond int64
    };
    for (const SCase& c : cases)
    {
        CMainBoardDefault::SMotorRate rate;
        EXPECT_EQ(CMainBoardDefault::MotorRate_Compute(c.Speed, c.Acceleration, rate), c.Ok)
            << c.Speed << " " << c.Acceleration;
        // The zeros in the refused cases are only placeholders; the output of a refused call is
        // not checked.
        if (c.Ok)
        {
            EXPECT_EQ(rate.RateValue, c.Rate);
            EXPECT_EQ(rate.AccelerationWord, c.Word);
        }
    }
}

// IsMotorBusy_X returns true when the carriage is at rest, the reverse of what its name suggests.
// Rest needs bit 0 of 0x400F together with at least one of bits 1 to 3: 0x03 and 0x0F qualify,
// 0x0E lacks bit 0, and 0x11 has only bit 4 beside it, which does not count.
TEST_F(MainBoardTest, XAtRestNeedsBitZeroAndAField)
{
    const std::pair<uint8_t, bool> cases[] = {{0x01, false}, {0x03, true}, {0x0E, false}, {0x0F, true}, {0x11, false}};
    for (const auto& [status, atRest] : cases)
    {
        Emu().Register_Set(0x400F, status);
        EXPECT_EQ(m_board.IsMotorBusy_X(), atRest) << int(status);
    }
}

TEST_F(MainBoardTest, XStartWritesItsBlockByteByByte)
{
    // All bits are set beforehand so the expected writes show which ones the start alters: 0xFF
    // becomes 0x7C (bits 7, 1 and 0 cleared, stop bit 0x04 kept), then 0x79 (stop down, start bit
    // 0x01 up), then 0x78 (start dropped). Bits 3 to 6 must survive.
    Emu().Register_Set(0x400B, 0xFF);
    ASSERT_TRUE(m_board.MotoXSetRunStart(0, 5000, 1000.0, 100.0));
    // The comparison is order-sensitive and per byte: the length goes out after the rate although
    // its address is lower, and 5000 (0x1388) appears as 0x88, 0x13, 0, 0 from 0x4054 on. The
    // parameters must all be in place before the start bit rises.
    Writes expected;
    Bytes_Append(expected, 0x4AE0, 0, 1);
    Bytes_Append(expected, 0x4050, 100, 2);
    Bytes_Append(expected, 0x4052, 255, 2);
    Bytes_Append(expected, 0x405C, 128501960, 4);
    Bytes_Append(expected, 0x4054, 5000, 4);
    expected.insert(expected.end(), {{0x400B, 0x7C}, {0x400B, 0x79}, {0x400B, 0x78}});
    EXPECT_EQ(Writes_Get(), expected);
    EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::X), 1u);
    // X and tray share the start bit of 0x400B, and bit 7 decides which of them it drives. A start
    // that left bit 7 set would move the tray instead.
    EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::Tray), 0u);
}

// Without parameters no length or rate is written; the move uses what the registers already hold.
// The stop bit is pulsed twice, as MotoXSetRunStop does, before the single start pulse, and the
// stop pulses must not count as starts.
TEST_F(MainBoardTest, XLoadedStartStopsThenStarts)
{
    ASSERT_TRUE(m_board.MotoXSetRunStart());
    const Writes expected = {{0x400B, 0x00}, {0x400B, 0x04}, {0x400B, 0x00}, {0x400B, 0x04},
                             {0x400B, 0x00}, {0x400B, 0x01}, {0x400B, 0x00}};
    EXPECT_EQ(Writes_Get(), expected);
    EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::X), 1u);
}

// Y0 and Y1 share 0x40A4, with Y0's stop and start in the low half (0x04, 0x01) and Y1's in the
// high half (0x40, 0x10). Stop stays raised while the parameters load, and one write then lowers
// it and raises start, so the motor cannot run on half-loaded values.
TEST_F(MainBoardTest, YStartsWithParameters)
{
    struct SCase
    {
        bool Y1;
        uint16_t Control, Acceleration, Length, Rate;
        uint8_t Stop, Start;
        EEmuMotor Motor;
    };
    const SCase cases[] = {{false, 0x40A1, 0x4080, 0x4084, 0x408C, 0x04, 0x01, EEmuMotor::Y0},
                           {true, 0x40A3, 0x4090, 0x4094, 0x409C, 0x40, 0x10, EEmuMotor::Y1}};
    for (const SCase& c : cases)
    {
        Emu().Records_Clear();
        // Selector 2 starts Y1 like selector 1.
        ASSERT_TRUE(m_board.PB_MotoYSetRunStart(c.Y1 ? 2 : 0, 1, 800, 8000.0, 100.0, false));
        Writes expected = {{0x40A4, c.Stop}, {c.Control, 0x02}};
        Bytes_Append(expected, c.Acceleration, 100, 2);
        Bytes_Append(expected, c.Length, 800, 4);
        Bytes_Append(expected, c.Rate, 16062745, 4);
        expected.insert(expected.end(), {{0x40A4, c.Start}, {0x40A4, 0x00}});
        EXPECT_EQ(Writes_Get(), expected) << "Y1 " << c.Y1;
        EXPECT_EQ(Emu().Motor_StartCount(c.Motor), 1u);
    }
}

// With true as its last argument the start only loads the move and leaves the motor held by the
// stop bit. PB_MotoYSetRunStart(0) later lowers that bit and pulses start, without writing the
// parameters again.
TEST_F(MainBoardTest, YLoadedMoveWaitsForTheStartOfLoadedMoves)
{
    ASSERT_TRUE(m_board.PB_MotoY0SetRunStart(0, 100, 1000.0, 100.0, true));
    EXPECT_EQ(Emu().Register_Get(0x40A4), 0x04);  // loaded with the stop signal raised
    EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::Y0), 0u);
    Emu().Records_Clear();
    ASSERT_TRUE(m_board.PB_MotoYSetRunStart(0));
    const Writes expected = {{0x40A4, 0x04}, {0x40A4, 0x04}, {0x40A4, 0x00}, {0x40A4, 0x01}, {0x40A4, 0x00}};
    EXPECT_EQ(Writes_Get(), expected);
    EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::Y0), 1u);
    // Selector 2 is not a Y command: nothing touched.
    Emu().Records_Clear();
    // The overload without parameters differs here from the one with them, where 2 means Y1. The
    // access count includes reads, so the refusal has to come before the register is even looked
    // at.
    EXPECT_FALSE(m_board.PB_MotoYSetRunStart(2));
    EXPECT_EQ(Accesses_Count(), 0u);
}

// Z and wiper share the parameter block at 0x40B0 and the control register 0x40C2, with bit 6 of
// 0x400B choosing between them (0x40 is the wiper). The tray uses X's block at 0x4050 and starts
// through 0x400B with bit 7 set.
TEST_F(MainBoardTest, ZWiperAndTrayStartSequences)
{
    struct SCase
    {
        const char* Name;
        // For Z and wiper this is the opposite of the selection they need, so the selector write
        // must show up in the record. The tray begins with its bit already set, and its sequence
        // holds no selector write before the parameters.
        uint8_t Ctrl3Before;
        std::function<bool(CMainBoardDefault&)> Start;
        Writes Expected;
        EEmuMotor Motor;
    };
    // Builds the expected record as head, parameters, tail. The block at 0x4050 takes an extra
    // word of 255 after the acceleration, which the one at 0x40B0 does not have.
    auto block = [](std::initializer_list<Write> head, uint16_t acc, uint16_t rate, uint16_t length,
                    std::initializer_list<Write> tail) {
        Writes w(head);
        if (acc == 0x4050)
        {
            Bytes_Append(w, 0x4050, 100, 2);
            Bytes_Append(w, 0x4052, 255, 2);
            Bytes_Append(w, rate, 16062745, 4);
            Bytes_Append(w, length, 300, 4);
        }
        else
        {
            Bytes_Append(w, acc, 100, 2);
            Bytes_Append(w, rate, 16062745, 4);
            Bytes_Append(w, length, 300, 4);
        }
        w.insert(w.end(), tail);
        return w;
    };
    // Z's 0x02 sits in the same register as its start bit and so has to be kept through the pulse:
    // 0x02, 0x03, 0x02. The wiper's goes to 0x40C1, which leaves its start pulse as plain 0x01,
    // 0x00.
    const SCase cases[] = {
        {"Z", 0x40, [](CMainBoardDefault& b) { return b.PB_Olk_MotoZRunStart(1, 300, 8000.0, 100.0); },
         block({{0x400B, 0x00}, {0x40C2, 0x04}}, 0x40B0, 0x40BC, 0x40B4,
               {{0x40C2, 0x02}, {0x40C2, 0x03}, {0x40C2, 0x02}}),
         EEmuMotor::Z},
        {"wiper", 0x00, [](CMainBoardDefault& b) { return b.PB_Olk_Moto1RunStart(1, 300, 8000.0, 100.0); },
         block({{0x400B, 0x40}, {0x40C2, 0x04}}, 0x40B0, 0x40BC, 0x40B4,
               {{0x40C1, 0x02}, {0x40C2, 0x01}, {0x40C2, 0x00}}),
         EEmuMotor::Wiper},
        {"tray", 0x80, [](CMainBoardDefault& b) { return b.PB_Olk_Moto0RunStart(1, 300, 8000.0, 100.0); },
         block({}, 0x4050, 0x405C, 0x4054, {{0x40C0, 0x02}, {0x400B, 0x84}, {0x400B, 0x81}, {0x400B, 0x80}}),
         EEmuMotor::Tray},
    };
    for (const SCase& c : cases)
    {
        // Each case gets a fresh machine. The device has to be opened and linked again after the
        // reset, and the register preset has to follow it; the board keeps using the same device
        // object.
        Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
        ASSERT_TRUE(m_device->USB_OpenDevice(0));
        m_device->USB_SetLinkStatus(true);
        Emu().Register_Set(0x400B, c.Ctrl3Before);
        Emu().Records_Clear();
        ASSERT_TRUE(c.Start(m_board)) << c.Name;
        EXPECT_EQ(Writes_Get(), c.Expected) << c.Name;
        EXPECT_EQ(Emu().Motor_StartCount(c.Motor), 1u) << c.Name;
    }
}

TEST_F(MainBoardTest, PlainStartsAndStopPulses)
{
    struct SCase
    {
        const char* Name;
        std::function<bool(CMainBoardDefault&)> Run;
        uint16_t Address;
        std::vector<uint8_t> Values;
    };
    // Each sequence touches one register only, so the unfiltered record must equal the listed
    // values. PB_MotoY0SetRunStop pulses 0x40, the stop bit that YStartsWithParameters shows for
    // Y1, hence the case name.
    const SCase cases[] = {
        {"X stop", [](CMainBoardDefault& b) { return b.MotoXSetRunStop(); }, 0x400B, {0x04, 0x00, 0x04, 0x00}},
        {"tray stop", [](CMainBoardDefault& b) { return b.PB_Olk_Moto0SetRunStop(); }, 0x400B, {0x00, 0x04, 0x00}},
        {"wiper stop", [](CMainBoardDefault& b) { return b.PB_Olk_Moto1SetRunStop(); }, 0x40C2, {0x00, 0x04, 0x00}},
        {"Z stop", [](CMainBoardDefault& b) { return b.PB_Olk_MotoZSetRunStop(); }, 0x40C2, {0x04, 0x00}},
        {"Y stop", [](CMainBoardDefault& b) { return b.PB_MotoYSetRunStop(); }, 0x40A4, {0x04, 0x00}},
        {"Y1 stop", [](CMainBoardDefault& b) { return b.PB_MotoY0SetRunStop(); }, 0x40A4, {0x40, 0x00}},
        {"Z plain start", [](CMainBoardDefault& b) { return b.PB_Olk_MotoZRunStart(); }, 0x40C2,
         {0x00, 0x04, 0x00, 0x01, 0x00}},
        {"tray plain start", [](CMainBoardDefault& b) { return b.PB_Olk_Moto0RunStart(); }, 0x400B,
         {0x80, 0x80, 0x84, 0x80, 0x81, 0x80}},
    };
    for (const SCase& c : cases)
    {
        Emu().Records_Clear();
        ASSERT_TRUE(c.Run(m_board)) << c.Name;
        Writes expected;
        for (uint8_t v : c.Values)
            expected.emplace_back(c.Address, v);
        EXPECT_EQ(Writes_Get(), expected) << c.Name;
        // Keeps a selector bit from carrying over into another case; the plain tray start, for
        // example, ends with 0x80 still in the register.
        Emu().Register_Set(0x400B, 0);
    }
}

TEST_F(MainBoardTest, RaisedStopEndsARunningMove)
{
    // The move time is long enough that only the stop can end the move within the test.
    Emu().Motor_MoveTime_Set(EEmuMotor::X, 1000000);
    ASSERT_TRUE(m_board.MotoXSetRunStart(1, 1000, 1000.0, 100.0));
    EXPECT_TRUE(Emu().Motor_IsMoving(EEmuMotor::X));
    EXPECT_FALSE(m_board.IsMotorBusy_X());
    ASSERT_TRUE(m_board.MotoXSetRunStop());
    EXPECT_FALSE(Emu().Motor_IsMoving(EEmuMotor::X));
    // The stop bit is raised once by the start and twice by MotoXSetRunStop, yet the count is 1:
    // only the raise that ended a running move counts.
    EXPECT_EQ(Emu().Motor_StopCount(EEmuMotor::X), 1u);
    EXPECT_TRUE(m_board.IsMotorBusy_X());
}

// A hit that stops the carriage before the start's first poll sees it leave rest: the start came (no
// time-out), the start command is dropped and the warning stays up for the caller.
TEST_F(MainBoardTest, AnXStartAHitEndsBeforeItIsSeenHasStarted)
{
    const std::pair<const char*, std::function<bool(CMainBoardDefault&)>> starts[] = {
        {"with parameters", [](CMainBoardDefault& b) { return b.MotoXSetRunStart(1, 1000, 1000.0, 100.0); }},
        {"loaded", [](CMainBoardDefault& b) { return b.MotoXSetRunStart(); }},
    };
    for (const auto& [name, start] : starts)
    {
        SCOPED_TRACE(name);
        Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
        ASSERT_TRUE(m_device->USB_OpenDevice(0));
        m_device->USB_SetLinkStatus(true);
        // With so long a move, nothing but the hit can bring the carriage to rest here.
        Emu().Motor_MoveTime_Set(EEmuMotor::X, 1000000);
        // The start command up (stop signal down): the move runs, and the hit comes at the next look.
        bool armed = false;
        // The mask 0x05 covers stop and start together, so the earlier writes with the stop bit up
        // do not arm the hit. The flag limits it to the first start command.
        Emu().Register_HookWrite_Set(0x400B, [&armed](uint16_t, uint8_t value) {
            if (!armed && (value & 0x05) == 0x01)
            {
                armed = true;
                Emu().HitWarning_Arm({EEmuWhen::ClockMs, 0});
            }
        });
        bool ok = false;
        EXPECT_NO_THROW(ok = start(m_board));
        EXPECT_TRUE(ok);
        EXPECT_TRUE(armed);
        EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::X), 1u);
        EXPECT_FALSE(Emu().Motor_IsMoving(EEmuMotor::X));
        EXPECT_EQ(Emu().Register_Get(0x400B) & 0x01, 0);
        EXPECT_TRUE(m_board.IsXMotoHitWaring());
    }
}

// The cases build on each other: the register goes 0x80, 0xC0, 0x40, 0x00, which shows that each
// setter changes its own bit and keeps the other's.
TEST_F(MainBoardTest, SelectorsShareControlRegisterThree)
{
    struct SCase
    {
        bool Tray;
        bool Value;
        uint8_t Expected;
    };
    const SCase cases[] = {{true, true, 0x80}, {false, true, 0xC0}, {true, false, 0x40}, {false, false, 0x00}};
    for (const SCase& c : cases)
    {
        ASSERT_TRUE(c.Tray ? m_board.Moto_Olk_SetSelXN0(c.Value) : m_board.Moto_Olk_SetSelZN1(c.Value));
        EXPECT_EQ(Emu().Register_Get(0x400B), c.Expected);
        // Preset to the wrong answer, so a getter that returns true without filling its output is
        // caught.
        bool read = !c.Value;
        ASSERT_TRUE(c.Tray ? m_board.Moto_Olk_GetSelXN0(&read) : m_board.Moto_Olk_GetSelZN1(&read));
        EXPECT_EQ(read, c.Value);
    }
}

// The counters must show the length of the finished move, 777 for Z and 400 for Y0, and
// MotoYTotalPlusClear must bring Y0's count back to 0. The 100 ms are short in real time because
// the fixture runs the clock at 1000 times speed.
TEST_F(MainBoardTest, RunCountersFollowTheMachine)
{
    ASSERT_TRUE(m_board.PB_Olk_MotoZRunStart(0, 777, 1000.0, 100.0));
    CTiberonClock::Sleep_ms(100);  // clock time: the move has ended
    unsigned int count = 0;
    ASSERT_TRUE(m_board.PB_Olk_MotoZGetRunCount(&count));
    EXPECT_EQ(count, 777u);
    ASSERT_TRUE(m_board.PB_MotoY0SetRunStart(0, 400, 1000.0, 100.0, false));
    CTiberonClock::Sleep_ms(100);
    ASSERT_TRUE(m_board.MotoY0GetRunPluseCount(&count));
    EXPECT_EQ(count, 400u);
    ASSERT_TRUE(m_board.MotoYTotalPlusClear());
    ASSERT_TRUE(m_board.MotoY0GetRunPluseCount(&count));
    EXPECT_EQ(count, 0u);
}

// Each wait that runs out raises the text of its sequence after its clean-up; the Z and wiper motion
// waits go on instead, so a move too short to be seen still succeeds.
TEST_F(MainBoardTest, MotorFaultsEndInTheirTimeOuts)
{
    struct SCase
    {
        const char* Name;
        std::vector<std::pair<EEmuMotor, EEmuMotorFault>> Faults;
        std::function<bool(CMainBoardDefault&)> Run;
        const char* Thrown;  // nullptr: returns true
        // Zero means the case checks no register after the run.
        uint16_t CleanAddress;
        uint8_t CleanMask;  // must be clear afterwards
    };
    // The thrown text names the wait that ran out, not always the method called: an X start on a
    // motor that never rests fails in its stop phase and reports MotoXSetRunStop, and Z reports
    // the wiper's text, PB_Olk_Moto1RunStart. The loaded Y case gives both motors the fault, so
    // neither can end the wait by moving. Mask 0x05 asks for both the stop and the start bit to be
    // down.
    const SCase cases[] = {
        {"X never rests", {{EEmuMotor::X, EEmuMotorFault::NeverRests}},
         [](CMainBoardDefault& b) { return b.MotoXSetRunStart(0, 10, 1000.0, 100.0); }, "MotoXSetRunStop", 0, 0},
        {"X never leaves rest", {{EEmuMotor::X, EEmuMotorFault::NeverLeavesRest}},
         [](CMainBoardDefault& b) { return b.MotoXSetRunStart(0, 10, 1000.0, 100.0); }, "MotoXSetRunStart", 0, 0},
        {"X loaded, never leaves rest", {{EEmuMotor::X, EEmuMotorFault::NeverLeavesRest}},
         [](CMainBoardDefault& b) { return b.MotoXSetRunStart(); }, "MotoXSetRunStart", 0x400B, 0x01},
        {"X stop, never rests", {{EEmuMotor::X, EEmuMotorFault::NeverRests}},
         [](CMainBoardDefault& b) { return b.MotoXSetRunStop(); }, "MotoXSetRunStop", 0x400B, 0x04},
        {"Y0 never rests", {{EEmuMotor::Y0, EEmuMotorFault::NeverRests}},
         [](CMainBoardDefault& b) { return b.PB_MotoY0SetRunStart(0, 10, 1000.0, 100.0, false); },
         "PB_MotoY0SetRunStop", 0x40A4, 0x04},
        {"Y1 never leaves rest", {{EEmuMotor::Y1, EEmuMotorFault::NeverLeavesRest}},
         [](CMainBoardDefault& b) { return b.PB_MotoY1SetRunStart(0, 10, 1000.0, 100.0, false); },
         "PB_MotoY1SetRunStart", 0, 0},
        {"Y loaded, neither leaves rest",
         {{EEmuMotor::Y0, EEmuMotorFault::NeverLeavesRest}, {EEmuMotor::Y1, EEmuMotorFault::NeverLeavesRest}},
         [](CMainBoardDefault& b) { return b.PB_MotoYSetRunStart(0); }, "PB_MotoYSetRunStart", 0x40A4, 0x01},
        {"Z never rests", {{EEmuMotor::Z, EEmuMotorFault::NeverRests}},
         [](CMainBoardDefault& b) { return b.PB_Olk_MotoZRunStart(0, 10, 1000.0, 100.0); }, "PB_Olk_Moto1RunStart",
         0, 0},
        {"wiper never rests", {{EEmuMotor::Wiper, EEmuMotorFault::NeverRests}},
         [](CMainBoardDefault& b) { return b.PB_Olk_Moto1RunStart(0, 10, 1000.0, 100.0); }, "PB_Olk_Moto1RunStart",
         0, 0},
        {"tray never rests", {{EEmuMotor::Tray, EEmuMotorFault::NeverRests}},
         [](CMainBoardDefault& b) { return b.PB_Olk_Moto0RunStart(0, 10, 1000.0, 100.0); }, "Moto0SetRunStop", 0, 0},
        {"tray never leaves rest", {{EEmuMotor::Tray, EEmuMotorFault::NeverLeavesRest}},
         [](CMainBoardDefault& b) {
             // Selects the tray first, since the start bit in 0x400B acts on X while bit 7 is
             // clear and the fault is set on the tray.
             b.Moto_Olk_SetSelXN0(true);
             return b.PB_Olk_Moto0RunStart(0, 10, 1000.0, 100.0);
         },
         "Moto0SetRunStart", 0, 0},
        {"Z too brief", {{EEmuMotor::Z, EEmuMotorFault::TooBrief}},
         [](CMainBoardDefault& b) { return b.PB_Olk_MotoZRunStart(0, 10, 1000.0, 100.0); }, nullptr, 0x40C2, 0x05},
        {"wiper never leaves rest", {{EEmuMotor::Wiper, EEmuMotorFault::NeverLeavesRest}},
         [](CMainBoardDefault& b) { return b.PB_Olk_Moto1RunStart(0, 10, 1000.0, 100.0); }, nullptr, 0x40C2, 0x05},
    };
    for (const SCase& c : cases)
    {
        Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
        ASSERT_TRUE(m_device->USB_OpenDevice(0));
        m_device->USB_SetLinkStatus(true);
        for (const auto& [motor, fault] : c.Faults)
            Emu().Motor_Fault_Set(motor, fault);
        if (c.Thrown == nullptr)
            EXPECT_TRUE(c.Run(m_board)) << c.Name;
        else
        {
            try
            {
                c.Run(m_board);
                // Reached only when the call returns instead of throwing. The failure is recorded
                // without ending the test, so the remaining cases still run.
                ADD_FAILURE() << c.Name << ": no time-out";
            }
            catch (const CDeviceException& e)
            {
                EXPECT_STREQ(e.what(), c.Thrown) << c.Name;
            }
        }
        if (c.CleanAddress != 0)
        {
            EXPECT_EQ(Emu().Register_Get(c.CleanAddress) & c.CleanMask, 0) << c.Name;
        }
    }
}

// The motor that never rests forces the start to poll 0x400F, and the hook cuts the link during
// that read while still handing back the stored value. The start must then return false, unlike
// the same fault with the link up, which ends in a time-out exception.
TEST_F(MainBoardTest, LinkLostDuringAWaitIsAFailure)
{
    Emu().Motor_Fault_Set(EEmuMotor::X, EEmuMotorFault::NeverRests);
    Emu().Register_HookRead_Set(0x400F, [this](uint16_t, uint8_t stored) {
        m_device->USB_SetLinkStatus(false);
        return stored;
    });
    EXPECT_FALSE(m_board.MotoXSetRunStart(0, 10, 1000.0, 100.0));
    // The start command was never raised.
    for (const auto& [address, value] : Writes_Get(0x400B))
        EXPECT_EQ(value & 0x01, 0);
}

// A bad speed or acceleration has to be caught before the stop pulse or any parameter goes out,
// otherwise a refused call could still disturb a motor. The record is not cleared between calls,
// so zero after each one covers all the calls before it, reads included.
TEST_F(MainBoardTest, BadRateProfilesAreRefusedBeforeAnyAccess)
{
    const std::function<bool(CMainBoardDefault&)> calls[] = {
        [](CMainBoardDefault& b) { return b.MotoXSetRunStart(0, 10, 0.0, 100.0); },
        [](CMainBoardDefault& b) { return b.MotoXSetRunRate(1000.0, -1.0); },
        [](CMainBoardDefault& b) { return b.PB_MotoY0SetRunRate(0, 100); },
        [](CMainBoardDefault& b) { return b.PB_MotoY1SetRunStart(0, 10, std::nan(""), 100.0, false); },
        [](CMainBoardDefault& b) { return b.PB_Olk_MotoZRunStart(0, 10, 1000.0, 1e30); },
        [](CMainBoardDefault& b) { return b.PB_Olk_Moto0RunStart(0, 10, -1.0, 100.0); },
        [](CMainBoardDefault& b) { return b.PB_Olk_Moto1SetRunRate(0, 5); },
    };
    for (size_t i = 0; i < std::size(calls); ++i)
    {
        EXPECT_FALSE(calls[i](m_board)) << i;
        EXPECT_EQ(Accesses_Count(), 0u) << i;
    }
}

TEST_F(MainBoardTest, YPositionClearReportsItsWrite)
{
    // Only this register refuses writes and the link stays up, so the false result can come from
    // nothing but the failed write itself.
    m_device->RefusedWrites.insert(0x40C0);
    EXPECT_FALSE(m_board.PB_MotoY0PosClear(true));
    m_device->RefusedWrites.clear();
    EXPECT_TRUE(m_board.PB_MotoY0PosClear(true));
    EXPECT_EQ(Emu().Register_Get(0x40C0), 0x80);
}

// The polarity is returned as the masked register bit, 0x10, and not as 1, so callers should test
// for non-zero. Both outputs start at 7 to show that each is really written, also when the result
// is 0.
TEST_F(MainBoardTest, DirectionPolaritiesAreMasks)
{
    Emu().Register_Set(0x40A1, 0x10);
    unsigned char y0 = 7;
    unsigned char y1 = 7;
    ASSERT_TRUE(m_board.Olk_GetY0AndY1DirPol(&y0, &y1));
    EXPECT_EQ(y0, 0x10);
    EXPECT_EQ(y1, 0x00);
}
