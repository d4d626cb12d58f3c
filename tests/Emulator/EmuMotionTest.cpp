// The emulated printer's axes: moves commanded on the packet link show in its reports and registers,
// moves of the USB main board in its position counters; faults keep axes busy, refuse or go silent.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "EmuMotion.h"
#include "EmuPacketWire.h"

namespace
{
namespace W = EmuPacketWire;
using Bytes = std::vector<uint8_t>;

// Masks for the work status word of the report. The tray and wiper moves raise Busy_X as well, so
// a set bit does not tell which of the three axes is running.
constexpr uint32_t Busy_X = 1u << 5;
constexpr uint32_t Busy_Y = 1u << 6;
constexpr uint32_t Busy_Z = 1u << 10;
constexpr uint32_t Busy_Y2 = 1u << 11;

CEmuPrinter& Emu()
{
    return CEmuPrinter::Instance();
}

CEmuMotion& Motion()
{
    return CEmuMotion::Instance();
}

// ---- packet link ----
class EmuMotionPacket : public ::testing::Test
{
protected:
    // At factor 10 a clock millisecond lasts a tenth of a real one, so a Report_Until of 2000 ms
    // gives up after about 200 ms of real time.
    void SetUp() override
    {
        CTiberonClock::SpeedFactor_Set(10.0);
        SEmuPersonality personality;
        personality.Controller = EEmuController::PacketLink;
        Emu().Reset(personality);
        Motion().Enable(true);
    }
    // The printer and the clock are shared by the whole test program, so both go back to their
    // defaults; otherwise the packet personality and the fast clock would leak into later tests.
    void TearDown() override
    {
        Emu().Reset();
        CTiberonClock::SpeedFactor_Set(1.0);
    }

    static void Send(const Bytes& p) { Emu().Packet_Receive(0, p.data(), static_cast<uint32_t>(p.size())); }

    // Sends a command; true when the board answered it.
    static bool Command(uint32_t code, std::optional<uint32_t> word)
    {
        // Without a word the packet ends where the payload would begin. That is a different
        // request to the board, not a payload of zero: command 7 moves Y in the one case and sets
        // a temperature in the other.
        const uint32_t size = W::Cmd_Payload + (word ? 4 : 0);
        Bytes p(size, 0);
        W::Head_Put(p.data(), size, W::Flag_Command);
        // The number runs on from test to test, so no two commands of a run share one.
        W::U32_Put(p.data() + W::Cmd_Sequence, ++m_sequence);
        W::U32_Put(p.data() + W::Cmd_Code, code);
        if (word)
            W::U32_Put(p.data() + W::Cmd_Payload, *word);
        Send(p);
        // Takes the first command reply within 50 ms of clock time without comparing its sequence
        // or code, so no earlier reply may still be waiting. Reports read on the way still update
        // m_report.
        return Packet_Find([](const Bytes& b) { return W::Flag_Get(b.data()) == W::Flag_CommandReply; }, 50);
    }

    static void PulseCount_Set(uint32_t motor, uint32_t pulses)
    {
        // Motors count from 1 and have four registers each, the pulse count being the third: motor
        // 1 uses offset 2, motor 3 offset 10. The register is set directly, not by a packet, so
        // there is no acknowledgement to read off the link.
        Emu().PacketReg_Set(0, W::Board_Main, 0, W::Reg_MotorProfile + 4 * (motor - 1) + 2, pulses);
    }

    // Waits up to ms of clock time for a packet that satisfies the test; reports are kept in m_report.
    static bool Packet_Find(const std::function<bool(const Bytes&)>& test, uint32_t ms)
    {
        // The deadline is fixed once; the automatic reports that keep arriving would otherwise
        // extend the wait without end.
        const int64_t deadline = CTiberonClock::Now_ms() + ms;
        for (;;)
        {
            const int64_t left = deadline - CTiberonClock::Now_ms();
            int channel = 0;
            Bytes p;
            // The sign is tested before the cast, because a negative rest would turn into a huge
            // unsigned wait. A rest of 0 still polls once.
            if (left < 0 || !Emu().Packet_Next(channel, p, static_cast<uint32_t>(left)))
                return false;
            // The words are stored before the test runs, since the tests given to Report_Until
            // take no packet and read m_report through Word().
            if (W::Flag_Get(p.data()) == W::Flag_Report)
                for (size_t w = 0; w < EmuReportWord_Count; ++w)
                    m_report[w] = W::U32_Get(p.data() + W::Report_Words + 4 * w);
            // A packet that fails the test is gone: a reply that arrives while a report is awaited
            // cannot be found afterwards.
            if (test(p))
                return true;
        }
    }

    // Waits for a report whose words satisfy the test.
    static bool Report_Until(const std::function<bool()>& test, uint32_t ms = 2000)
    {
        // The flag is checked first, so a packet of another kind cannot pass on the words of an
        // older report.
        return Packet_Find([&](const Bytes& p) { return W::Flag_Get(p.data()) == W::Flag_Report && test(); }, ms);
    }

    // The enumerator's value is the word's index in the report.
    static uint32_t Word(EEmuReportWord word) { return m_report[static_cast<size_t>(word)]; }

    static uint32_t Register(uint32_t reg)
    {
        Bytes p(W::RegRead_Size, 0);
        W::Head_Put(p.data(), W::RegRead_Size, W::Flag_RegRead);
        p[W::Reg_BoardType] = W::Board_Main;
        W::U32_Put(p.data() + W::Reg_Register, reg);
        Send(p);
        // Returned when no reply comes within 50 ms, so that a silent board fails the comparison
        // even where 0 is expected.
        uint32_t value = 0xDEADBEEF;
        Packet_Find(
            [&](const Bytes& b) {
                if (W::Flag_Get(b.data()) != W::Flag_RegReadReply)
                    return false;
                value = W::U32_Get(b.data() + W::Reg_Value);
                return true;
            },
            50);
        return value;
    }

    static inline uint32_t m_sequence = 0;
    // Words of the latest report read, zero until the first one. They outlive a test, so they mean
    // something only after a successful Report_Until.
    static inline std::array<uint32_t, EmuReportWord_Count> m_report{};
};
} // namespace

TEST_F(EmuMotionPacket, RelativeMovesShowBusyThenTheirPositionWhereEachAxisIsRead)
{
    // Only X has a ratio set: 1000 pulses / 2.0 give 500 counts, while the other axes count one
    // per pulse.
    Motion().Ratio_X_Set(2.0);
    const struct
    {
        uint32_t motor;
        bool positive;
        uint32_t pulses;
        uint32_t busyBit;
        EEmuAxis axis;
        int32_t expected;  // counts after the move from 0
        uint32_t reg;      // where the packet link reads it
    } cases[] = {
        {1, true, 1000, Busy_X, EEmuAxis::X, 500, W::Reg_MotorPos_X},  // pulses / mechanical ratio
        {2, false, 300, Busy_Y, EEmuAxis::Y, -300, W::Reg_MotorPos_Y},
        {3, true, 77, Busy_X, EEmuAxis::Tray, 77, W::Reg_MotorPos_Tray},  // tray shares X's bit
        {4, true, 40, Busy_Z, EEmuAxis::Z, 40, W::Reg_MotorPos_Z},
        {5, true, 9, Busy_X, EEmuAxis::Wiper, 9, W::Reg_MotorPos_Wiper},
        {6, false, 12, Busy_Y2, EEmuAxis::Y2, -12, W::Reg_MotorPos_Y2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.motor);
        PulseCount_Set(c.motor, c.pulses);
        // The command word is the motor number, plus 0x100 for the positive direction: motor 1
        // forward is 0x101, motor 2 backward 0x002.
        ASSERT_TRUE(Command(W::Cmd_MoveStart, c.motor + (c.positive ? 0x100u : 0u)));
        // Busy has to be seen before rest is awaited; a report from before the start would
        // otherwise pass for the end of the move.
        EXPECT_TRUE(Report_Until([&] { return (Word(EEmuReportWord::WorkStatus) & c.busyBit) != 0; }))
            << "a move is always seen busy";
        EXPECT_TRUE(Report_Until([&] { return (Word(EEmuReportWord::WorkStatus) & c.busyBit) == 0; }));
        EXPECT_EQ(Motion().Position_Get(c.axis), c.expected);
        // The register holds the count in two's complement, so -300 is read as 0xFFFFFED4 and
        // needs the signed cast.
        EXPECT_EQ(static_cast<int32_t>(Register(c.reg)), c.expected);
    }
    EXPECT_TRUE(Report_Until([] { return static_cast<int32_t>(Word(EEmuReportWord::MotorPos_Y)) == -300; }));
    EXPECT_EQ(Word(EEmuReportWord::WorkStatus) & 0x3, 0x3u) << "other work-status bits stay";
    const auto moves = Motion().Moves_Get();
    // Moves are recorded in the order they were commanded, so the indexes below are those of the
    // cases.
    ASSERT_EQ(moves.size(), 6u);
    EXPECT_EQ(moves[0].Pulses, 1000);
    EXPECT_EQ(moves[1].Direction, -1);
    // Ended without Stopped means that the move ran out its pulses, in contrast to the run cut
    // short by Cmd_MoveStop in the next test.
    EXPECT_TRUE(moves[5].Ended && !moves[5].Stopped);
}

TEST_F(EmuMotionPacket, RunsStopAtATravelEndAStopOrTheMediumAndHomingEndsAtTheOrigin)
{
    SEmuAxisFixture y;
    y.TravelMin = -50;
    y.TravelMax = 2000;
    y.RunRate = 2;
    y.Origin = 25;
    // Bit 3 of the sensor word is the mask 0x8 tested below.
    y.OriginBit = 3;
    Motion().Fixture_Set(EEmuAxis::Y, y);
    ASSERT_TRUE(Report_Until([] { return (Word(EEmuReportWord::MainBoardSensor) & 0x8) != 0; }))
        << "Y stands at 0, below its origin count: origin sensor on";

    // With this count the move has no length of its own; a stop, the travel end or the medium has
    // to end it.
    PulseCount_Set(2, CEmuMotion::RunPulses);
    ASSERT_TRUE(Command(W::Cmd_MoveStart, 2 + 0x100));
    // The sensor goes off once Y has passed its origin at 25. Waiting for that before the stop is
    // what makes the lower bound on stoppedAt hold.
    ASSERT_TRUE(Report_Until([] { return (Word(EEmuReportWord::MainBoardSensor) & 0x8) == 0; }));
    EXPECT_TRUE(Motion().IsBusy(EEmuAxis::Y));
    ASSERT_TRUE(Command(W::Cmd_MoveStop, 2));
    ASSERT_TRUE(Report_Until([] { return (Word(EEmuReportWord::WorkStatus) & Busy_Y) == 0; }));
    const int32_t stoppedAt = Motion().Position_Get(EEmuAxis::Y);
    EXPECT_GT(stoppedAt, 25);
    EXPECT_LT(stoppedAt, 2000);
    EXPECT_TRUE(Motion().Moves_Get().back().Stopped);

    // The pulse count is not set again: the run count still stands in the motor's register, so
    // this start is another run.
    ASSERT_TRUE(Command(W::Cmd_MoveStart, 2 + 0x100));  // runs on to the travel end
    ASSERT_TRUE(Report_Until([] { return (Word(EEmuReportWord::WorkStatus) & Busy_Y) == 0; }, 5000));
    EXPECT_EQ(Motion().Position_Get(EEmuAxis::Y), 2000);
    EXPECT_TRUE(Motion().IsSensorOn(EEmuAxis::Y, true));

    // Homing starts from 2000 and goes down until the origin sensor switches on, at 25 and not at
    // 0.
    ASSERT_TRUE(Command(W::Cmd_Motor2Origin, 2));
    ASSERT_TRUE(Report_Until([] { return (Word(EEmuReportWord::WorkStatus) & Busy_Y) == 0; }));
    EXPECT_EQ(Motion().Position_Get(EEmuAxis::Y), 25);

    // Z runs down until the medium stops it, and latches the height.
    Motion().Position_Set(EEmuAxis::Z, 900);
    // The medium lies between Z's position of 900 and the lower end, so the descent halts at 340.
    Motion().MediaHeight_Set(340);
    PulseCount_Set(4, CEmuMotion::RunPulses);
    // The word carries no 0x100, which makes the run negative, that is downwards.
    ASSERT_TRUE(Command(W::Cmd_MoveStart, 4));
    ASSERT_TRUE(Report_Until([] { return (Word(EEmuReportWord::WorkStatus) & Busy_Z) == 0; }, 5000));
    EXPECT_EQ(Motion().Position_Get(EEmuAxis::Z), 340);
    EXPECT_EQ(Motion().ZLatch_Get(), 340);
    EXPECT_EQ(Register(W::Reg_MotorPos_Z), 340u);
}

TEST_F(EmuMotionPacket, CommandSevenWithoutPayloadRunsYToTheJobOriginOfRegister79sSide)
{
    Motion().JobOrigin_Y_Set(true, 700);
    Motion().JobOrigin_Y_Set(false, -40);
    const struct
    {
        uint32_t side;
        int32_t expected;
    } cases[] = {{1, 700}, {2, -40}, {0, -40}};
    // Only side 1 selects the first origin. Side 0 takes the same one as side 2, so the last case
    // ends where Y already stands.
    for (const auto& c : cases)
    {
        Emu().PacketReg_Set(0, W::Board_Main, 0, W::Reg_Y_Job_Origin_Location, c.side);
        ASSERT_TRUE(Command(W::Cmd_TemperatureSet, std::nullopt));
        ASSERT_TRUE(Report_Until([] { return (Word(EEmuReportWord::WorkStatus) & Busy_Y) == 0; }));
        EXPECT_EQ(Motion().Position_Get(EEmuAxis::Y), c.expected) << c.side;
    }
    // The count is taken before the command with a payload, to show that the same code then adds
    // no move.
    const size_t moves = Motion().Moves_Get().size();
    ASSERT_TRUE(Command(W::Cmd_TemperatureSet, 45u)) << "with a payload it sets a temperature";
    EXPECT_EQ(Motion().Moves_Get().size(), moves);
}

TEST_F(EmuMotionPacket, AxisFaultsAndADroppedLink)
{
    // Never idle: the busy bit stays after the move's time.
    Motion().Fault_Set(EEmuAxis::Z, EEmuAxisFault::NeverIdle);
    // The fault raises the busy bit by itself; no move was commanded.
    ASSERT_TRUE(Report_Until([] { return (Word(EEmuReportWord::WorkStatus) & Busy_Z) != 0; }));
    EXPECT_FALSE(Report_Until([] { return (Word(EEmuReportWord::WorkStatus) & Busy_Z) == 0; }, 500));
    Motion().Fault_Set(EEmuAxis::Z, EEmuAxisFault::None);

    // Refused: no reply, nothing moves.
    Motion().Fault_Set(EEmuAxis::Tray, EEmuAxisFault::Refused);
    PulseCount_Set(3, 100);
    EXPECT_FALSE(Command(W::Cmd_MoveStart, 3 + 0x100));
    EXPECT_TRUE(Motion().Moves_Get().empty());
    // The refused command is still recorded, and a RepliedAt of 0 marks it as unanswered.
    EXPECT_EQ(Emu().PacketCommands_Get().back().RepliedAt, 0u);

    // Origin sensor stuck off: homing runs on to the lower travel end; stuck on: it ends where it is.
    SEmuAxisFixture x;
    x.TravelMin = -80;
    Motion().Fixture_Set(EEmuAxis::X, x);
    Motion().Position_Set(EEmuAxis::X, 300);
    Motion().Fault_Set(EEmuAxis::X, EEmuAxisFault::OriginStuckOff);
    // From 300 the axis passes its origin unnoticed, since the sensor never switches on, and only
    // the travel end at -80 stops it.
    ASSERT_TRUE(Command(W::Cmd_Motor2Origin, 1));
    ASSERT_TRUE(Report_Until([] { return (Word(EEmuReportWord::WorkStatus) & Busy_X) == 0; }));
    EXPECT_EQ(Motion().Position_Get(EEmuAxis::X), -80);
    // The false asks for the origin sensor; the true used for Y asked for the one at the travel
    // end.
    EXPECT_FALSE(Motion().IsSensorOn(EEmuAxis::X, false));
    Motion().Fault_Set(EEmuAxis::X, EEmuAxisFault::OriginStuckOn);
    // The sensor already reads on, so homing is over at once and X stays at -80.
    ASSERT_TRUE(Command(W::Cmd_Motor2Origin, 1));
    ASSERT_TRUE(Report_Until([] { return (Word(EEmuReportWord::WorkStatus) & Busy_X) == 0; }));
    EXPECT_EQ(Motion().Position_Get(EEmuAxis::X), -80);

    // A dropped link answers nothing and reports nothing.
    Motion().Link_Drop(true);
    // The test accepts any packet, so a single automatic report within the 300 ms would fail it.
    EXPECT_FALSE(Packet_Find([](const Bytes&) { return true; }, 300));
    Motion().Link_Drop(false);
    EXPECT_TRUE(Report_Until([] { return true; }));
}

// ---- USB main board ----
namespace
{
class EmuMotionUsb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTiberonClock::SpeedFactor_Set(10.0);
        // The reset comes before the open, because the handle has to belong to the device of this
        // personality.
        Emu().Reset({EEmuController::Usb2, EEmuRegisterMap::Default});
        Motion().Enable(true);
        SEmuUsbIdentity identity;
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with an invalid
        // handle.
        ASSERT_TRUE(Emu().Usb_Open(0, identity, m_handle));
    }
    void TearDown() override
    {
        Emu().Reset();
        CTiberonClock::SpeedFactor_Set(1.0);
    }

    void Write(uint16_t address, uint8_t value)
    {
        uint8_t data[4] = {};
        uint32_t moved = 0;
        // The value travels in the setup packet, not in the four data bytes, and the index is the
        // register address plus 0x1000: 0x4054 goes out as 0x5054.
        const SEmuSetup setup{0x40, 0xE9, value, static_cast<uint16_t>(address + 0x1000), 4};
        ASSERT_EQ(Emu().Usb_Control(m_handle, setup, data, moved, 1000), EEmuUsbStatus::Success);
    }
    uint8_t Read(uint16_t address)
    {
        uint8_t data[4] = {};
        uint32_t moved = 0;
        const SEmuSetup setup{0xC0, 0xE8, 0, static_cast<uint16_t>(address + 0x1000), 4};
        // EXPECT and not ASSERT, because gtest's fatal checks need a function returning void.
        EXPECT_EQ(Emu().Usb_Control(m_handle, setup, data, moved, 1000), EEmuUsbStatus::Success);
        return data[0];
    }
    void DWord_Write(uint16_t address, uint32_t value)
    {
        // Lowest byte at the lowest address: 1000 is 0x3E8, so 0xE8 goes to the address itself and
        // 0x03 to the next one.
        for (int i = 0; i < 4; ++i)
            Write(static_cast<uint16_t>(address + i), static_cast<uint8_t>(value >> (8 * i)));
    }
    uint32_t DWord_Read(uint16_t address)
    {
        uint32_t value = 0;
        // Reads from the highest byte down, so that each shift makes room for the next lower one.
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | Read(static_cast<uint16_t>(address + i));
        return value;
    }
    // A move of one channel: length, direction bit, then a rising start bit; waits for rest.
    void Move(uint16_t length, uint32_t pulses, uint16_t dirReg, bool positive, uint16_t control, uint16_t status,
              uint8_t restMask)
    {
        DWord_Write(length, pulses);
        // The direction register is read and rewritten because it carries other bits too: 0x400B
        // also holds X's start bit and the switch to the tray.
        const uint8_t dir = Read(dirReg);
        Write(dirReg, positive ? (dir | 0x02) : (dir & ~0x02));
        // The start bit is lowered first, since only its rise starts a move.
        Write(control, Read(control) & ~0x01);
        Write(control, Read(control) | 0x01);
        // The rest bit must be seen at 0 first, or the loop below would end at once on the rest
        // before the move.
        ASSERT_EQ(Read(status) & restMask, 0) << "the move is seen";
        // At most 1000 polls of 5 ms of clock time, about half a second of real time.
        for (int i = 0; i < 1000 && (Read(status) & restMask) == 0; ++i)
            CTiberonClock::Sleep_ms(5);
        ASSERT_NE(Read(status) & restMask, 0);
        Write(control, Read(control) & ~0x01);
    }

    uint64_t m_handle = 0;
};
} // namespace

TEST_F(EmuMotionUsb, MovesShowInThePositionRegistersAndTheTrayOriginInput)
{
    Motion().Ratio_X_Set(2.5);
    Move(0x4054, 1000, 0x400B, true, 0x400B, 0x400F, 0x01);  // X: 1000 pulses / 2.5
    EXPECT_EQ(DWord_Read(0x413C), 400u);
    Write(0x40AC, 0x5A); // the camera-trigger side of 0x40AC: reads keep showing the position
    Move(0x4084, 250, 0x40A1, false, 0x40A4, 0x40A0, 0x01);  // Y0 Negative
    // The counter is offset so that 0x80000000 stands for 0. For -250 it reads 0x7FFFFF06, and
    // flipping the top bit gives 0xFFFFFF06, which is -250 as a signed number.
    EXPECT_EQ(static_cast<int32_t>(DWord_Read(0x40AC) ^ 0x80000000u), -250);
    Move(0x4084, 100, 0x40A1, true, 0x40A4, 0x40A0, 0x01);
    EXPECT_EQ(static_cast<int32_t>(DWord_Read(0x40AC) ^ 0x80000000u), -150);
    // The total adds lengths without their sign, 250 + 100, while the position went from -250 to
    // -150.
    EXPECT_EQ(DWord_Read(0x4A04), 350u) << "the pulse total adds both moves";
    Write(0x40C0, Read(0x40C0) | 0x80);  // the Y total clear
    EXPECT_EQ(DWord_Read(0x4A04), 0u);
    // The clear also puts the position back to its zero, 0x80000000.
    EXPECT_EQ(DWord_Read(0x40AC), 0x80000000u);
    EXPECT_EQ(Motion().Position_Get(EEmuAxis::Y), 0);

    // A Z descent run until stopped halts at the medium and the latch shows the height.
    Motion().Position_Set(EEmuAxis::Z, 5000);
    Motion().MediaHeight_Set(1234);
    // The run count serves as length; Z starts at 5000 and only the medium at 1234 ends the move.
    Move(0x40B4, static_cast<uint32_t>(CEmuMotion::RunPulses), 0x40C2, false, 0x40C2, 0x40B3, 0x01);
    EXPECT_EQ(DWord_Read(0x40E8), 1234u);
    EXPECT_EQ(Motion().ZLatch_Get(), 1234);

    // The tray origin input (line 6: 0x4A0C bit 1 at polarity 0) goes off when the tray lifts.
    EXPECT_NE(Read(0x4A0C) & 0x02, 0);
    Write(0x400B, Read(0x400B) | 0x80); // XN0: the X registers drive the tray
    // For the tray the direction bit is in 0x40C0, while length, start and rest stay with the X
    // registers.
    Move(0x4054, 100, 0x40C0, true, 0x400B, 0x400F, 0x01);
    EXPECT_EQ(Motion().Position_Get(EEmuAxis::Tray), 100);
    EXPECT_EQ(Read(0x4A0C) & 0x02, 0);
    Move(0x4054, 100, 0x40C0, false, 0x400B, 0x400F, 0x01);
    EXPECT_NE(Read(0x4A0C) & 0x02, 0);
    // Hands the X registers back to the X axis.
    Write(0x400B, Read(0x400B) & ~0x80);

    // Refused: the start is ignored.
    Motion().Fault_Set(EEmuAxis::Z, EEmuAxisFault::Refused);
    const uint32_t starts = Emu().Motor_StartCount(EEmuMotor::Z);
    // Falling, then rising: a complete start as Move makes it, so only the fault can keep the
    // count from going up.
    Write(0x40C2, Read(0x40C2) & ~0x01);
    Write(0x40C2, Read(0x40C2) | 0x01);
    EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::Z), starts);
}

TEST_F(EmuMotionPacket, OffTheBoardsMoveNothingAndKeepWhatTestsSet)
{
    // Takes back the Enable(true) of SetUp.
    Motion().Enable(false);
    Emu().PacketReg_Set(0, W::Board_Main, 0, W::Reg_MotorPos_Tray, 33);
    PulseCount_Set(3, 500);
    // The command is still answered; only the motion behind it is off, so the 33 set above stays.
    ASSERT_TRUE(Command(W::Cmd_MoveStart, 3 + 0x100));
    EXPECT_TRUE(Motion().Moves_Get().empty());
    EXPECT_EQ(Register(W::Reg_MotorPos_Tray), 33u);
    // With the motion off nothing clears the bit, so a status set by a test stays in the reports.
    Emu().Report_Word_Set(EEmuReportWord::WorkStatus, 0x3 | Busy_X);
    EXPECT_FALSE(Report_Until([] { return (Word(EEmuReportWord::WorkStatus) & Busy_X) == 0; }, 300));
}
