// The emulated packet boards' scripted behaviour for the job senders: band commands recorded and
// decoded per channel, a channel's queue full for a span of clock time, refused band commands, the X
// limit register before its first write, the emergency-stop status, the inputs script, drive-output
// writes with their clock time, and a board that goes silent from a clock time on.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "EmuMotion.h"
#include "EmuPacketWire.h"

namespace packetscripttest
{
namespace W = EmuPacketWire;
using Bytes = std::vector<uint8_t>;

// The helpers and tests all reach the one emulator instance through this, so state that one test
// leaves in it would be seen by the next; SetUp and TearDown both reset it for that reason.
CEmuPrinter& Emu()
{
    return CEmuPrinter::Instance();
}

// Each test plays the workstation's side: it puts packets in with Packet_Receive and takes the
// board's packets out with Packet_Next. The helpers are static so that they can also be called
// from a lambda without a captured fixture.
class PacketScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Times in these tests are clock milliseconds under this factor. It is set through a
        // static call and outlives the fixture, so TearDown puts 1.0 back.
        CTiberonClock::SpeedFactor_Set(10.0);
        SEmuPersonality personality;
        personality.Controller = EEmuController::PacketLink;
        personality.PacketChannels = 3;
        Emu().Reset(personality);
    }
    void TearDown() override
    {
        // The protocol errors are read before the reset, while the state built up by the test is
        // still in place. A malformed packet from a helper can thus fail a test whose own checks
        // passed.
        EXPECT_TRUE(Emu().ProtocolErrors_Get().empty());
        Emu().Reset();
        CTiberonClock::SpeedFactor_Set(1.0);
    }

    // The next packet of a kind within ms of clock time (reports and others are skipped).
    static std::optional<Bytes> Next(uint16_t flag, uint32_t ms = 50)
    {
        // The deadline is fixed before the loop, so skipped packets do not lengthen the wait: with
        // ms 50, a report taken after 20 ms leaves 30 ms for the packet that is wanted.
        const int64_t deadline = CTiberonClock::Now_ms() + ms;
        for (;;)
        {
            const int64_t left = deadline - CTiberonClock::Now_ms();
            int channel = 0;
            Bytes p;
            // With left at 0 one more poll is made; a negative value has to end the loop first,
            // because the cast to unsigned would turn it into a very long wait.
            if (left < 0 || !Emu().Packet_Next(channel, p, static_cast<uint32_t>(left)))
                return std::nullopt;
            // A packet of another kind is dropped here, not put back, so a later call cannot find
            // it. The channel is not compared either: a packet with the right flag counts
            // whichever channel sent it.
            if (W::Flag_Get(p.data()) == flag)
                return p;
        }
    }

    // A command on a channel; true when the board answered it.
    static bool Command(int channel, uint32_t code, const Bytes& payload = {})
    {
        // The size in the head covers the fixed part and the payload, so a command without a
        // payload is exactly Cmd_Payload bytes long.
        const uint32_t size = W::Cmd_Payload + static_cast<uint32_t>(payload.size());
        Bytes p(size, 0);
        W::Head_Put(p.data(), size, W::Flag_Command);
        W::U32_Put(p.data() + W::Cmd_Sequence, ++m_sequence);
        W::U32_Put(p.data() + W::Cmd_Code, code);
        std::copy(payload.begin(), payload.end(), p.begin() + W::Cmd_Payload);
        Emu().Packet_Receive(channel, p.data(), size);
        // The reply is matched by its flag alone, not by sequence or channel, so commands must be
        // sent one at a time. A refused command shows as no reply and costs the full default wait
        // of 50 ms.
        return Next(W::Flag_CommandReply).has_value();
    }

    // A main-board register read on a channel: the value, or nothing when the board did not answer.
    static std::optional<uint32_t> Read(int channel, uint32_t reg)
    {
        Bytes p(W::RegRead_Size, 0);
        W::Head_Put(p.data(), W::RegRead_Size, W::Flag_RegRead);
        p[W::Reg_BoardType] = W::Board_Main;
        W::U32_Put(p.data() + W::Reg_Register, reg);
        Emu().Packet_Receive(channel, p.data(), W::RegRead_Size);
        const auto reply = Next(W::Flag_RegReadReply);
        if (!reply)
            return std::nullopt;
        // The value is taken from the same offset at which Write puts it.
        return W::U32_Get(reply->data() + W::Reg_Value);
    }

    // Writes a main-board register; true when the board acknowledged it. The acknowledgement
    // carries the same flag as the request, unlike a read, which has a reply flag of its own.
    static bool Write(int channel, uint32_t reg, uint32_t value)
    {
        Bytes p(W::RegWrite_Size, 0);
        W::Head_Put(p.data(), W::RegWrite_Size, W::Flag_RegWrite);
        p[W::Reg_BoardType] = W::Board_Main;
        W::U32_Put(p.data() + W::Reg_Register, reg);
        W::U32_Put(p.data() + W::Reg_Value, value);
        Emu().Packet_Receive(channel, p.data(), W::RegWrite_Size);
        return Next(W::Flag_RegWrite).has_value();
    }

    // Builds the payload of a band command: six 32-bit words at byte offsets 0 to 20. The signed
    // values are cast to unsigned, which keeps their bits, so an xStart of -5 travels as
    // 0xFFFFFFFB and can be read back as -5.
    static Bytes Band(uint32_t word0, int32_t fires, int32_t xStart, uint32_t speedDiv, uint32_t yStep, int32_t index)
    {
        Bytes p(W::Band_PayloadSize, 0);
        W::U32_Put(p.data(), word0);
        W::U32_Put(p.data() + 4, static_cast<uint32_t>(fires));
        W::U32_Put(p.data() + 8, static_cast<uint32_t>(xStart));
        W::U32_Put(p.data() + 12, speedDiv);
        W::U32_Put(p.data() + 16, yStep);
        W::U32_Put(p.data() + 20, static_cast<uint32_t>(index));
        return p;
    }

    // Waits for an absolute clock time, so the time already spent on packets is not added to the
    // wait. A time that has passed returns at once, without a negative difference reaching the
    // unsigned cast.
    static void SleepUntil(int64_t clockMs)
    {
        const int64_t left = clockMs - CTiberonClock::Now_ms();
        if (left > 0)
            CTiberonClock::Sleep_ms(static_cast<uint32_t>(left));
    }

    // Reads the status register on the channel and tests its queue-full bit. An unanswered read
    // gives false as well, the same as a queue with room.
    static bool QueueFull(int channel)
    {
        const auto word = Read(channel, W::Reg_WorkStatus);
        return word && (*word & W::WorkStatus_BandQueueFull) != 0;
    }

    // Static because Command is; it runs on through the tests of one process and is not set back
    // by SetUp, so no test may count on a certain sequence number.
    static inline uint32_t m_sequence = 0;
};

// Channel 2 is used before and after channel 0, so the full list must keep arrival order (2, 0, 2)
// while the list for channel 2 leaves out the command in between.
TEST_F(PacketScriptTest, BandCommandsAreRecordedPerChannelInArrivalOrderAndDecodedIntoTheirWords)
{
    // yDirection 0, freqDiv 4, xDirection 1, 7 frames per fire; a negative start stays signed.
    ASSERT_TRUE(Command(2, W::Cmd_PrintBand, Band(0x00040107u, 10, -5, 2000, 300, 7)));
    ASSERT_TRUE(Command(0, W::Cmd_PrintBand, Band(0x01040002u, 11, 100, 1600, 0, 7)));
    // The first word holds four byte fields, lowest first: frames per fire, xDirection, freqDiv,
    // yDirection. 0x01FF0000 therefore gives freqDiv 255, the largest the byte can hold, and
    // yDirection 1.
    ASSERT_TRUE(Command(2, W::Cmd_PrintBand, Band(0x01FF0000u, 12, 200, 0, 1, 8)));

    const auto all = Emu().BandCommands_Get();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ((std::vector<int>{all[0].Channel, all[1].Channel, all[2].Channel}), (std::vector<int>{2, 0, 2}));
    EXPECT_LT(all[0].ReceivedAt, all[1].ReceivedAt);
    const auto two = Emu().BandCommands_Get(2);
    ASSERT_EQ(two.size(), 2u);
    // The reference points into the local list, not into the emulator, so it stays valid as long
    // as that list does.
    const SEmuBandCommand& c = two[0];
    EXPECT_TRUE(c.Accepted);
    EXPECT_EQ(c.FramesPerFire, 7u);
    EXPECT_EQ(c.XDirection, 1u);
    EXPECT_EQ(c.FreqDiv, 4u);
    EXPECT_EQ(c.YDirection, 0u);
    EXPECT_EQ(c.FireCount, 10);
    EXPECT_EQ(c.XStart, -5);
    EXPECT_EQ(c.SpeedTimesFreqDiv, 2000u);
    EXPECT_EQ(c.YStep, 300u);
    EXPECT_EQ(c.Index, 7);
    EXPECT_EQ(c.Words[0], 0x00040107u);
    EXPECT_EQ(two[1].FreqDiv, 255u);
    EXPECT_EQ(two[1].Index, 8);
    EXPECT_EQ(Emu().BandCommands_Get(1).size(), 0u);

    Emu().PacketRecords_Clear();
    EXPECT_TRUE(Emu().BandCommands_Get().empty());
}

TEST_F(PacketScriptTest, AFullSpanHoldsOneChannelsQueueFullAndRefusesItsBandsUntilItEnds)
{
    const int64_t now = CTiberonClock::Now_ms();
    // The end time is outside the span: the queue is full from now on and has room again at now +
    // 2000, which is why the wait below needs no extra margin.
    Emu().BandQueue_FullSpan_Set(1, now, now + 2000);
    EXPECT_TRUE(QueueFull(1));
    EXPECT_FALSE(QueueFull(0)) << "other channels are not affected";
    EXPECT_FALSE(Command(1, W::Cmd_PrintBand, Band(0x01040101u, 1, 0, 0, 0, 0))) << "no reply while full";
    // A refused band is still recorded, with Accepted false, so a test can tell a command that was
    // turned away from one that did not arrive.
    ASSERT_EQ(Emu().BandCommands_Get(1).size(), 1u);
    EXPECT_FALSE(Emu().BandCommands_Get(1)[0].Accepted);

    SleepUntil(now + 2000);
    EXPECT_FALSE(QueueFull(1));
    EXPECT_TRUE(Command(1, W::Cmd_PrintBand, Band(0x01040101u, 1, 0, 0, 0, 1)));
    EXPECT_TRUE(Emu().BandCommands_Get(1).back().Accepted);

    // On channel 0 the span shows in the automatic report too, from its start to its end.
    const int64_t later = CTiberonClock::Now_ms() + 1000;
    // The start lies 1000 ms ahead so that the first report check, which waits 200 ms at most, is
    // over before the span begins.
    Emu().BandQueue_FullSpan_Set(0, later, later + 3000);
    // Looks at word 5 of the report, 20 bytes after its first word, for the same bit that
    // QueueFull reads from the register. No report within 200 ms also gives false.
    const auto reportFull = [] {
        const auto report = Next(W::Flag_Report, 200);
        return report && (W::U32_Get(report->data() + W::Report_Words + 4 * 5) & W::WorkStatus_BandQueueFull) != 0;
    };
    EXPECT_FALSE(reportFull());
    SleepUntil(later + 10);
    EXPECT_TRUE(reportFull());
    SleepUntil(later + 3010);
    // A report taken just after the end may have been made while the queue was still full, so up
    // to five are tried and the first one without the bit ends the loop.
    bool cleared = false;
    for (int i = 0; i < 5 && !cleared; ++i)
        cleared = !reportFull();
    EXPECT_TRUE(cleared);
}

TEST_F(PacketScriptTest, RefusedBandCommandsTakeTheirCountThenTheBoardAcceptsAgain)
{
    SEmuPacketFault refuse;
    refuse.Kind = EEmuPacketFaultKind::BandCommandRefused;
    refuse.Channel = 1;
    // Count is the number of commands the fault uses up. The command on channel 0 takes none of
    // it, so the next two on channel 1 are refused and the third is accepted.
    refuse.Count = 2;
    Emu().Fault_Inject(refuse);
    EXPECT_TRUE(Command(0, W::Cmd_PrintBand, Band(0x01040101u, 1, 0, 0, 0, 0))) << "another channel";
    EXPECT_FALSE(Command(1, W::Cmd_PrintBand, Band(0x01040101u, 1, 0, 0, 0, 0)));
    EXPECT_FALSE(Command(1, W::Cmd_PrintBand, Band(0x01040101u, 1, 0, 0, 0, 0)));
    EXPECT_TRUE(Command(1, W::Cmd_PrintBand, Band(0x01040101u, 1, 0, 0, 0, 0)));
    const auto one = Emu().BandCommands_Get(1);
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ((std::vector<bool>{one[0].Accepted, one[1].Accepted, one[2].Accepted}),
              (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(Command(1, W::Cmd_PrintJobStart)) << "other commands are not refused";
}

TEST_F(PacketScriptTest, RegistersOfTheSendersXLimitUnsetEmergencyStopAndRecordedDriveOutputs)
{
    // A limit that has not been written reads as all ones, not as zero, so a sender must not take
    // the value for a real position.
    for (int channel : {0, 2})
        EXPECT_EQ(Read(channel, W::Reg_LimitPos_X), std::optional<uint32_t>(0xFFFFFFFFu)) << channel;
    ASSERT_TRUE(Write(0, W::Reg_LimitPos_X, 48000));
    EXPECT_EQ(Read(0, W::Reg_LimitPos_X), std::optional<uint32_t>(48000u));

    EXPECT_EQ(Read(0, W::Reg_EmergencyStop), std::optional<uint32_t>(0u));
    Emu().EmergencyStop_Set(0x12);
    EXPECT_EQ(Read(0, W::Reg_EmergencyStop), std::optional<uint32_t>(0x12u));

    // Taken before the write, so it is a lower bound for the recorded clock time; the sleep of 500
    // ms then sets the least distance between the two records.
    const int64_t before = CTiberonClock::Now_ms();
    ASSERT_TRUE(Write(0, W::Reg_DriveOutput, 0x5));
    CTiberonClock::Sleep_ms(500);
    ASSERT_TRUE(Write(1, W::Reg_InkPump, 0xFFFE));
    // Register 13 is acknowledged like the others but adds no record, so three writes leave a list
    // of two.
    ASSERT_TRUE(Write(0, 13, 1)) << "not an output register";
    const auto writes = Emu().DriveOutputWrites_Get();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].Channel, 0);
    EXPECT_EQ(writes[0].Register, W::Reg_DriveOutput);
    EXPECT_EQ(writes[0].Value, 0x5u);
    EXPECT_GE(writes[0].ClockMs, before);
    EXPECT_EQ(writes[1].Channel, 1);
    EXPECT_EQ(writes[1].Register, W::Reg_InkPump);
    EXPECT_GE(writes[1].ClockMs - writes[0].ClockMs, 500);
}

TEST_F(PacketScriptTest, TheInputsScriptChangesSensorBitsAtItsClockTimes)
{
    const int64_t now = CTiberonClock::Now_ms();
    // The steps are given out of time order on purpose: each must apply at its own clock time, not
    // at its place in the list. The one at now - 1 is already due when the script is set.
    Emu().Inputs_Script_Set({
        {now + 4000, EEmuReportWord::MainBoardSensor, 3, false},
        {now - 1, EEmuReportWord::MainBoardSensor, 3, true},
        {now + 1000, EEmuReportWord::HeadBoardSensor, 0, true},
    });
    EXPECT_EQ(Emu().Report_Word_Get(EEmuReportWord::MainBoardSensor), 1u << 3) << "a step already due applies";
    EXPECT_EQ(Read(0, W::Reg_MainSensor), std::optional<uint32_t>(1u << 3));
    SleepUntil(now + 1010);
    // At this time just the head board's step has come due, so bit 3 of the main board, value 8,
    // must still be set.
    EXPECT_EQ(Read(0, W::Reg_MainSensor), std::optional<uint32_t>(1u << 3));
    EXPECT_EQ(Emu().Report_Word_Get(EEmuReportWord::HeadBoardSensor), 1u);
    SleepUntil(now + 4010);
    EXPECT_EQ(Read(0, W::Reg_MainSensor), std::optional<uint32_t>(0u));
    // The report sent after the change carries it.
    const auto report = Next(W::Flag_Report, 300);
    ASSERT_TRUE(report.has_value());
    // Words 3 and 4 of the report are the main and head board sensors, at 12 and 16 bytes after
    // the first word. Bit 3 has been cleared by the last step, while the head board's bit 0 stays
    // set.
    EXPECT_EQ(W::U32_Get(report->data() + W::Report_Words + 4 * 3), 0u);
    EXPECT_EQ(W::U32_Get(report->data() + W::Report_Words + 4 * 4), 1u);
}

TEST_F(PacketScriptTest, ABoardSilentFromAClockTimeAnswersNothingFromThenOn)
{
    SEmuPacketFault silent;
    silent.Kind = EEmuPacketFaultKind::BoardSilent;
    // Channel -1 stands for all channels: channels 0 and 1 both fall silent below.
    silent.Channel = -1;
    // The checks made before the silence wait 400 ms at most in all, well inside these 5000 ms.
    silent.FromMs = CTiberonClock::Now_ms() + 5000;
    Emu().Fault_Inject(silent);
    EXPECT_TRUE(Read(0, W::Reg_Version).has_value());
    EXPECT_TRUE(Command(1, W::Cmd_PrintJobStart));
    EXPECT_TRUE(Next(W::Flag_Report, 300).has_value());
    EXPECT_EQ(Emu().PacketSet_Admit(0), EEmuSetAdmission::Taken);

    SleepUntil(silent.FromMs + 10);
    EXPECT_FALSE(Read(0, W::Reg_Version).has_value());
    EXPECT_FALSE(Command(1, W::Cmd_PrintJobStart));
    EXPECT_FALSE(Command(0, W::Cmd_PrintBand, Band(0x01040101u, 1, 0, 0, 0, 0)));
    // The failed calls above have already dropped waiting reports while looking for their replies.
    // The 500 ms are also longer than the 300 ms in which an answering board is expected to
    // report.
    EXPECT_FALSE(Next(W::Flag_Report, 500).has_value()) << "no automatic report either";
    // A set is still taken from the sender during the silence, but with the result that it will
    // not complete; before the silence the same call gave Taken.
    EXPECT_EQ(Emu().PacketSet_Admit(0), EEmuSetAdmission::TakenNeverCompleted);
    // A silent board does not record the band at all, unlike a refusal, which leaves a record with
    // Accepted false.
    EXPECT_TRUE(Emu().BandCommands_Get().empty());
}

TEST_F(PacketScriptTest, ASilenceWithAnEndAnswersAgainFromThen)
{
    SEmuPacketFault silent;
    silent.Kind = EEmuPacketFaultKind::BoardSilent;
    silent.FromMs = CTiberonClock::Now_ms();
    silent.UntilMs = silent.FromMs + 3000;
    Emu().Fault_Inject(silent);
    EXPECT_FALSE(Read(0, W::Reg_Version).has_value());
    EXPECT_FALSE(Next(W::Flag_Report, 500).has_value());
    // The end is outside the silence, as with a queue span: the board answers again at UntilMs
    // itself, so no margin is added.
    SleepUntil(silent.UntilMs);
    EXPECT_TRUE(Read(0, W::Reg_Version).has_value());
    EXPECT_TRUE(Next(W::Flag_Report, 300).has_value()) << "the reports resume";
}

TEST_F(PacketScriptTest, ASilentChannelLeavesTheOthersAnswering)
{
    SEmuPacketFault silent;
    silent.Kind = EEmuPacketFaultKind::BoardSilent;
    silent.Channel = 2;
    silent.FromMs = CTiberonClock::Now_ms();
    Emu().Fault_Inject(silent);
    EXPECT_FALSE(Read(2, W::Reg_Version).has_value());
    EXPECT_TRUE(Read(1, W::Reg_Version).has_value());
    EXPECT_TRUE(Next(W::Flag_Report, 300).has_value()) << "channel 0 still reports";
    // A reset ends the silence.
    SEmuPersonality personality;
    // The reset needs the same three channels as in SetUp, or channel 2 would not be there for the
    // last read.
    personality.Controller = EEmuController::PacketLink;
    personality.PacketChannels = 3;
    Emu().Reset(personality);
    EXPECT_TRUE(Read(2, W::Reg_Version).has_value());
}

} // namespace packetscripttest
