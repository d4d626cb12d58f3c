// The band-command queues of the emulated packet boards: capacity and full flag per channel, X sweeping
// each band's span and Y stepping after it, pause, resume, cancel and job start.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "EmuMotion.h"
#include "EmuPacketWire.h"

namespace bandqueuetest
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

struct SBand
{
    uint8_t xDir = 1;     // 1 Positive
    uint8_t freqDiv = 2;
    uint8_t yDir = 1;
    int32_t fireCount = 100;
    int32_t xStart = 1000;
    uint32_t yStep = 0;
    int32_t index = 0;
};

Bytes Band_Payload(const SBand& b)
{
    Bytes p(W::Band_PayloadSize, 0);
    W::U32_Put(p.data() + W::Band_Word0, 3u | (uint32_t(b.xDir) << 8) | (uint32_t(b.freqDiv) << 16) |
                                             (uint32_t(b.yDir) << 24));
    W::U32_Put(p.data() + W::Band_FireCount, static_cast<uint32_t>(b.fireCount));
    W::U32_Put(p.data() + W::Band_XStart, static_cast<uint32_t>(b.xStart));
    W::U32_Put(p.data() + 12, 500u * b.freqDiv);
    W::U32_Put(p.data() + W::Band_YStep, b.yStep);
    W::U32_Put(p.data() + W::Band_Index, static_cast<uint32_t>(b.index));
    return p;
}

class BandQueueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTiberonClock::SpeedFactor_Set(10.0);
        SEmuPersonality personality;
        personality.Controller = EEmuController::PacketLink;
        personality.PacketChannels = 2;
        Emu().Reset(personality);
        Motion().Enable(true);
        SEmuAxisFixture x;
        x.MoveTime_ms = 200;
        Motion().Fixture_Set(EEmuAxis::X, x);
    }
    void TearDown() override
    {
        EXPECT_TRUE(Emu().ProtocolErrors_Get().empty());
        Emu().Reset();
        CTiberonClock::SpeedFactor_Set(1.0);
    }

    // Sends a command on a channel; true when the board answered it.
    static bool Command(int channel, uint32_t code, const Bytes& payload = {})
    {
        const uint32_t size = W::Cmd_Payload + static_cast<uint32_t>(payload.size());
        Bytes p(size, 0);
        W::Head_Put(p.data(), size, W::Flag_Command);
        W::U32_Put(p.data() + W::Cmd_Sequence, ++m_sequence);
        W::U32_Put(p.data() + W::Cmd_Code, code);
        std::copy(payload.begin(), payload.end(), p.begin() + W::Cmd_Payload);
        Emu().Packet_Receive(channel, p.data(), size);
        return Next([](const Bytes& b) { return W::Flag_Get(b.data()) == W::Flag_CommandReply; }).has_value();
    }

    static std::optional<Bytes> Next(const std::function<bool(const Bytes&)>& test, uint32_t ms = 50)
    {
        const int64_t deadline = CTiberonClock::Now_ms() + ms;
        for (;;)
        {
            const int64_t left = deadline - CTiberonClock::Now_ms();
            int channel = 0;
            Bytes p;
            if (left < 0 || !Emu().Packet_Next(channel, p, static_cast<uint32_t>(left)))
                return std::nullopt;
            if (test(p))
                return p;
        }
    }

    // Main-board register 19 of a channel as the wire answers it (a read also lets the board go on).
    static uint32_t WorkStatus(int channel)
    {
        Bytes p(W::RegRead_Size, 0);
        W::Head_Put(p.data(), W::RegRead_Size, W::Flag_RegRead);
        p[W::Reg_BoardType] = W::Board_Main;
        W::U32_Put(p.data() + W::Reg_Register, W::Reg_WorkStatus);
        Emu().Packet_Receive(channel, p.data(), W::RegRead_Size);
        const auto reply = Next([](const Bytes& b) { return W::Flag_Get(b.data()) == W::Flag_RegReadReply; });
        return reply ? W::U32_Get(reply->data() + W::Reg_Value) : 0xDEADBEEF;
    }

    // Reads register 19 of the channel until the test holds (10 s of real time).
    static bool Until(int channel, const std::function<bool(uint32_t)>& test)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!test(WorkStatus(channel)))
        {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static std::vector<SEmuMoveRecord> Moves(EEmuAxis axis)
    {
        std::vector<SEmuMoveRecord> out;
        for (const auto& m : Motion().Moves_Get())
            if (m.Axis == axis)
                out.push_back(m);
        return out;
    }

    static inline uint32_t m_sequence = 0;
};

TEST_F(BandQueueTest, BandsFillTheQueueToItsCapacityThenSweepXOverTheirSpanStepYAndDrain)
{
    Emu().BandQueue_Capacity_Set(2);
    SBand forward;  // 1000 up to 1200
    forward.yStep = 40;
    SBand backward;  // 1200 down to 1000
    backward.xDir = 0;
    backward.yDir = 0;
    backward.yStep = 15;
    backward.index = 1;
    ASSERT_TRUE(Command(0, W::Cmd_PrintBand, Band_Payload(forward)));
    ASSERT_TRUE(Command(0, W::Cmd_PrintBand, Band_Payload(backward)));
    EXPECT_EQ(Emu().BandQueue_Size(0), 2u);
    EXPECT_NE(WorkStatus(0) & W::WorkStatus_BandQueueFull, 0u);
    EXPECT_EQ(WorkStatus(1) & W::WorkStatus_BandQueueFull, 0u) << "channel 1's queue is empty";
    EXPECT_FALSE(Command(0, W::Cmd_PrintBand, Band_Payload(forward))) << "a full queue refuses the band";
    // The front band sweeps X (judged from the move record: both sweeps may be over already when this
    // thread gets here late).
    EXPECT_FALSE(Moves(EEmuAxis::X).empty());

    ASSERT_TRUE(Until(0, [](uint32_t w) { return (w & W::WorkStatus_BandQueueFull) == 0; }));
    ASSERT_TRUE(Until(0, [](uint32_t) { return Emu().BandQueue_Size(0) == 0; }));
    ASSERT_TRUE(Until(0, [](uint32_t w) { return (w & ((1u << 5) | (1u << 6))) == 0; }));

    const auto x = Moves(EEmuAxis::X);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_EQ(x[0].Kind, EEmuMoveKind::Band);
    EXPECT_EQ(std::make_pair(x[0].From, x[0].To), std::make_pair(1000, 1200));
    EXPECT_EQ(std::make_pair(x[1].From, x[1].To), std::make_pair(1200, 1000));
    const auto y = Moves(EEmuAxis::Y);
    ASSERT_EQ(y.size(), 2u);
    EXPECT_EQ(std::make_pair(y[0].Direction, y[0].Pulses), std::make_pair(1, int64_t(40)));
    EXPECT_EQ(std::make_pair(y[1].Direction, y[1].Pulses), std::make_pair(-1, int64_t(15)));
    EXPECT_EQ(Motion().Position_Get(EEmuAxis::Y), 25);
}

TEST_F(BandQueueTest, PauseHoldsTheNextBandCancelFlushesAndStopsJobStartEmptiesItsChannel)
{
    SEmuAxisFixture x;
    x.MoveTime_ms = 10000000;  // a band that outlasts the test unless stopped
    Motion().Fixture_Set(EEmuAxis::X, x);
    SBand band;
    ASSERT_TRUE(Command(0, W::Cmd_PrintBand, Band_Payload(band)));
    ASSERT_TRUE(Command(0, W::Cmd_PrintBand, Band_Payload(band)));
    ASSERT_TRUE(Command(0, W::Cmd_PrintPause));
    EXPECT_TRUE(Emu().BandQueue_IsPaused());
    ASSERT_TRUE(Command(0, W::Cmd_PrintCancel));
    EXPECT_FALSE(Emu().BandQueue_IsPaused());
    EXPECT_EQ(Emu().BandQueue_Size(0), 0u);
    ASSERT_TRUE(Until(0, [](uint32_t w) { return (w & (1u << 5)) == 0; })) << "the band's sweep was stopped";
    ASSERT_EQ(Moves(EEmuAxis::X).size(), 1u);
    EXPECT_TRUE(Moves(EEmuAxis::X)[0].Stopped);

    // Paused: the band in progress ends (here by a stop), the next one waits for the resume.
    ASSERT_TRUE(Command(0, W::Cmd_PrintBand, Band_Payload(band)));
    ASSERT_TRUE(Command(0, W::Cmd_PrintBand, Band_Payload(band)));
    ASSERT_TRUE(Command(0, W::Cmd_PrintPause));
    Motion().Fixture_Set(EEmuAxis::X, SEmuAxisFixture{});
    Motion().Move_Stop(EEmuAxis::X);
    ASSERT_TRUE(Until(0, [](uint32_t) { return Emu().BandQueue_Size(0) == 1; }));
    ASSERT_TRUE(Until(0, [](uint32_t w) { return (w & (1u << 5)) == 0; }));
    EXPECT_EQ(Moves(EEmuAxis::X).size(), 2u);
    EXPECT_EQ(Emu().BandQueue_Size(0), 1u);
    ASSERT_TRUE(Command(0, W::Cmd_PrintResume));
    ASSERT_TRUE(Until(0, [](uint32_t) { return Emu().BandQueue_Size(0) == 0; }));
    EXPECT_EQ(Moves(EEmuAxis::X).size(), 3u);

    // Channel 1 keeps its own queue and full flag; its job start empties it.
    Emu().BandQueue_Capacity_Set(1);
    Motion().Fixture_Set(EEmuAxis::X, x);
    ASSERT_TRUE(Command(1, W::Cmd_PrintBand, Band_Payload(band)));
    EXPECT_NE(WorkStatus(1) & W::WorkStatus_BandQueueFull, 0u);
    EXPECT_EQ(WorkStatus(0) & W::WorkStatus_BandQueueFull, 0u);
    ASSERT_TRUE(Command(1, W::Cmd_PrintJobStart));
    EXPECT_EQ(Emu().BandQueue_Size(1), 0u);
    EXPECT_EQ(WorkStatus(1) & W::WorkStatus_BandQueueFull, 0u);
    EXPECT_TRUE(Command(0, W::Cmd_PrintComplete));
}

TEST_F(BandQueueTest, WithTheMotionModelOffABandIsDoneAtOnceAndAShortPayloadIsAProtocolError)
{
    Motion().Enable(false);
    Emu().BandQueue_Capacity_Set(1);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Command(0, W::Cmd_PrintBand, Band_Payload(SBand{})));
    EXPECT_EQ(Emu().BandQueue_Size(0), 0u);
    EXPECT_EQ(WorkStatus(0) & W::WorkStatus_BandQueueFull, 0u);

    EXPECT_TRUE(Command(0, W::Cmd_PrintBand, Bytes(20, 0)));
    ASSERT_EQ(Emu().ProtocolErrors_Get().size(), 1u);
    Emu().PacketRecords_Clear();
}

} // namespace bandqueuetest
