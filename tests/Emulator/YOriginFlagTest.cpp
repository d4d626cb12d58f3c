// The Y-origin sensor trigger flag of the emulated main board (register 74): set by the Y job-origin
// run (command 7) when Y passes the sensor, kept as written otherwise; its refusal faults; and the Y2
// position a test sets.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "EmuMotion.h"
#include "EmuPacketWire.h"

namespace yoriginflagtest
{
namespace W = EmuPacketWire;
using Bytes = std::vector<uint8_t>;

CEmuPrinter& Emu()
{
    return CEmuPrinter::Instance();
}

CEmuMotion& Motion()
{
    return CEmuMotion::Instance();
}

constexpr uint32_t YBusy = 1u << 6;

class YOriginFlagTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTiberonClock::SpeedFactor_Set(10.0);
        SEmuPersonality personality;
        personality.Controller = EEmuController::PacketLink;
        Emu().Reset(personality);
        Motion().Enable(true);
    }
    void TearDown() override
    {
        EXPECT_TRUE(Emu().ProtocolErrors_Get().empty());
        Emu().Reset();
        CTiberonClock::SpeedFactor_Set(1.0);
    }

    static std::optional<Bytes> Next(uint16_t flag, uint32_t ms = 50)
    {
        const int64_t deadline = CTiberonClock::Now_ms() + ms;
        for (;;)
        {
            const int64_t left = deadline - CTiberonClock::Now_ms();
            int channel = 0;
            Bytes p;
            if (left < 0 || !Emu().Packet_Next(channel, p, static_cast<uint32_t>(left)))
                return std::nullopt;
            if (W::Flag_Get(p.data()) == flag)
                return p;
        }
    }

    // True when the board answered the command.
    static bool Command(uint32_t code, const Bytes& payload = {})
    {
        const uint32_t size = W::Cmd_Payload + static_cast<uint32_t>(payload.size());
        Bytes p(size, 0);
        W::Head_Put(p.data(), size, W::Flag_Command);
        W::U32_Put(p.data() + W::Cmd_Sequence, ++m_sequence);
        W::U32_Put(p.data() + W::Cmd_Code, code);
        std::copy(payload.begin(), payload.end(), p.begin() + W::Cmd_Payload);
        Emu().Packet_Receive(0, p.data(), size);
        return Next(W::Flag_CommandReply).has_value();
    }

    // A main-board register as the wire answers it; none when no reply came.
    static std::optional<uint32_t> Read(uint32_t reg)
    {
        Bytes p(W::RegRead_Size, 0);
        W::Head_Put(p.data(), W::RegRead_Size, W::Flag_RegRead);
        p[W::Reg_BoardType] = W::Board_Main;
        W::U32_Put(p.data() + W::Reg_Register, reg);
        Emu().Packet_Receive(0, p.data(), W::RegRead_Size);
        const auto reply = Next(W::Flag_RegReadReply);
        if (!reply)
            return std::nullopt;
        return W::U32_Get(reply->data() + W::Reg_Value);
    }

    // True when the board acknowledged the write.
    static bool Write(uint32_t reg, uint32_t value)
    {
        Bytes p(W::RegWrite_Size, 0);
        W::Head_Put(p.data(), W::RegWrite_Size, W::Flag_RegWrite);
        p[W::Reg_BoardType] = W::Board_Main;
        W::U32_Put(p.data() + W::Reg_Register, reg);
        W::U32_Put(p.data() + W::Reg_Value, value);
        Emu().Packet_Receive(0, p.data(), W::RegWrite_Size);
        return Next(W::Flag_RegWrite).has_value();
    }

    // Reads the work status until Y is idle (10 s of real time); each read lets a busy move end.
    static bool Y_Idle()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;)
        {
            const auto status = Read(W::Reg_WorkStatus);
            if (status && (*status & YBusy) == 0)
                return true;
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    static uint32_t Flag() { return Read(W::Reg_Y_Origin_Sensor_Flag).value_or(0xDEADBEEF); }

    static inline uint32_t m_sequence = 0;
};

TEST_F(YOriginFlagTest, TheJobOriginRunSetsTheFlagOnlyWhenYPassesTheSensor)
{
    struct SCase
    {
        const char* name;
        bool positiveSide;
        int32_t from;
        int32_t origin;
        std::optional<int32_t> sensor;
        bool relativeMove;  // a plain Y move over the same span in place of the run
        uint32_t flag;
    };
    const SCase cases[] = {
        {"sensor between start and origin", false, 5000, -200, 0, false, 1},
        {"sensor at the origin itself", false, 5000, -200, -200, false, 1},
        {"sensor at the start", false, 5000, -200, 5000, false, 1},
        {"sensor beyond the origin", false, 5000, 100, 0, false, 0},
        {"no sensor", false, 5000, -200, std::nullopt, false, 0},
        {"positive side over the sensor", true, -3000, 800, 0, false, 1},
        {"a plain Y move over the sensor", false, 5000, -200, 0, true, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        Emu().YOriginSensor_Set(c.sensor);
        Emu().Report_Word_Set(EEmuReportWord::MotorPos_Y, static_cast<uint32_t>(c.from));
        Motion().JobOrigin_Y_Set(c.positiveSide, c.origin);
        Emu().PacketReg_Set(0, W::Board_Main, 0, W::Reg_Y_Job_Origin_Location, c.positiveSide ? 1 : 0);
        ASSERT_EQ(Flag(), 0u);
        if (c.relativeMove)
        {
            Emu().PacketReg_Set(0, W::Board_Main, 0, W::Reg_MotorProfile + 4 + 2,
                                static_cast<uint32_t>(c.from - c.origin));
            Bytes motor(4, 0);
            W::U32_Put(motor.data(), 2);  // Y, Negative
            ASSERT_TRUE(Command(W::Cmd_MoveStart, motor));
        }
        else
            ASSERT_TRUE(Command(W::Cmd_TemperatureSet));
        EXPECT_NE(*Read(W::Reg_WorkStatus) & YBusy, 0u) << "Y reads busy before it is idle";
        ASSERT_TRUE(Y_Idle());
        EXPECT_EQ(Motion().Position_Get(EEmuAxis::Y), c.origin);
        EXPECT_EQ(Flag(), c.flag);
        TearDown();
    }
}

TEST_F(YOriginFlagTest, TheFlagReadsAsStoredAWriteOfZeroClearsItAndRefusedWritesKeepIt)
{
    Emu().YOriginSensor_Set(0);
    Emu().Report_Word_Set(EEmuReportWord::MotorPos_Y, 400);
    ASSERT_TRUE(Command(W::Cmd_TemperatureSet));
    ASSERT_TRUE(Y_Idle());
    ASSERT_EQ(Flag(), 1u);
    EXPECT_EQ(Flag(), 1u) << "a read does not clear it";

    Emu().Fault_Inject({EEmuPacketFaultKind::YOriginFlagWriteRefused, -1, -1, 2});
    EXPECT_FALSE(Write(W::Reg_Y_Origin_Sensor_Flag, 0));
    EXPECT_FALSE(Write(W::Reg_Y_Origin_Sensor_Flag, 0));
    EXPECT_EQ(Flag(), 1u) << "refused writes leave the flag set";
    EXPECT_TRUE(Write(W::Reg_Y_Origin_Sensor_Flag, 0));
    EXPECT_EQ(Flag(), 0u);

    // With Y already at the origin the next run passes the sensor where it stands.
    ASSERT_TRUE(Command(W::Cmd_TemperatureSet));
    ASSERT_TRUE(Y_Idle());
    EXPECT_EQ(Flag(), 1u);
    EXPECT_TRUE(Write(W::Reg_Y_Origin_Sensor_Flag, 7));
    EXPECT_EQ(Flag(), 7u) << "other values are kept as written";
}

TEST_F(YOriginFlagTest, ARefusedJobOriginRunGetsNoReplyAndMovesNothing)
{
    Emu().YOriginSensor_Set(0);
    Emu().Report_Word_Set(EEmuReportWord::MotorPos_Y, 400);
    Emu().Fault_Inject({EEmuPacketFaultKind::JobOriginRefused, -1, -1, 1});
    EXPECT_FALSE(Command(W::Cmd_TemperatureSet));
    EXPECT_TRUE(Motion().Moves_Get().empty());
    EXPECT_EQ(*Read(W::Reg_WorkStatus) & YBusy, 0u);
    EXPECT_EQ(Flag(), 0u);

    EXPECT_TRUE(Command(W::Cmd_TemperatureSet)) << "the fault counts one refusal";
    ASSERT_TRUE(Y_Idle());
    EXPECT_EQ(Flag(), 1u);
}

TEST_F(YOriginFlagTest, AY2PositionSetByATestIsWhatRegister14Answers)
{
    for (const bool motion : {true, false})
    {
        SCOPED_TRACE(motion ? "motion model on" : "motion model off");
        Motion().Enable(motion);
        Emu().PacketReg_Set(0, W::Board_Main, 0, W::Reg_MotorPos_Y2, static_cast<uint32_t>(-1234));
        EXPECT_EQ(Read(W::Reg_MotorPos_Y2), static_cast<uint32_t>(-1234));
        Emu().PacketReg_Set(0, W::Board_Main, 0, W::Reg_MotorPos_Y2, 56789);
        EXPECT_EQ(Read(W::Reg_MotorPos_Y2), 56789u);
    }
}

TEST_F(YOriginFlagTest, ARunStoppedBeforeTheSensorLeavesTheFlagClear)
{
    SEmuAxisFixture y;
    y.MoveTime_ms = 10000000;  // a run that outlasts the test unless stopped
    Motion().Fixture_Set(EEmuAxis::Y, y);
    Emu().YOriginSensor_Set(0);
    Emu().Report_Word_Set(EEmuReportWord::MotorPos_Y, 5000);
    ASSERT_TRUE(Command(W::Cmd_TemperatureSet));
    ASSERT_NE(*Read(W::Reg_WorkStatus) & YBusy, 0u);
    Bytes motor(4, 0);
    W::U32_Put(motor.data(), 2);  // Y
    ASSERT_TRUE(Command(W::Cmd_MoveStop, motor));
    ASSERT_TRUE(Y_Idle());
    EXPECT_GT(Motion().Position_Get(EEmuAxis::Y), 0);
    EXPECT_EQ(Flag(), 0u);

    // Y moved back over the sensor by another move does not count either.
    Motion().Fixture_Set(EEmuAxis::Y, SEmuAxisFixture{});
    Emu().PacketReg_Set(0, W::Board_Main, 0, W::Reg_MotorProfile + 4 + 2, 10000);
    ASSERT_TRUE(Command(W::Cmd_MoveStart, motor));
    ASSERT_TRUE(Y_Idle());
    EXPECT_LT(Motion().Position_Get(EEmuAxis::Y), 0);
    EXPECT_EQ(Flag(), 0u);
}

} // namespace yoriginflagtest
