// The emulated boards of the packet generation, driven with hand-built packets (EmuPacketWire.h), the
// way a link backend drives them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "EmuPacketWire.h"

namespace
{
namespace W = EmuPacketWire;
using Bytes = std::vector<uint8_t>;

// All bytes are zero except the head, so a field that a builder leaves out goes out as 0.
Bytes Packet(uint16_t flag, uint32_t size)
{
    Bytes p(size, 0);
    W::Head_Put(p.data(), size, flag);
    return p;
}

Bytes RegRead(uint8_t type, uint8_t index, uint32_t reg)
{
    Bytes p = Packet(W::Flag_RegRead, W::RegRead_Size);
    p[W::Reg_BoardType] = type;
    p[W::Reg_BoardIndex] = index;
    W::U32_Put(p.data() + W::Reg_Register, reg);
    return p;
}

Bytes RegWrite(uint8_t type, uint8_t index, uint32_t reg, uint32_t value)
{
    Bytes p = Packet(W::Flag_RegWrite, W::RegWrite_Size);
    p[W::Reg_BoardType] = type;
    p[W::Reg_BoardIndex] = index;
    W::U32_Put(p.data() + W::Reg_Register, reg);
    W::U32_Put(p.data() + W::Reg_Value, value);
    return p;
}

// An empty payload gives a packet that ends at Cmd_Payload. The size is fixed before the copy,
// which therefore always has room.
Bytes Command(int32_t sequence, uint32_t code, const Bytes& payload = {})
{
    Bytes p = Packet(W::Flag_Command, W::Cmd_Payload + static_cast<uint32_t>(payload.size()));
    W::U32_Put(p.data() + W::Cmd_Sequence, static_cast<uint32_t>(sequence));
    W::U32_Put(p.data() + W::Cmd_Code, code);
    std::copy(payload.begin(), payload.end(), p.begin() + W::Cmd_Payload);
    return p;
}

// Band number first, then the frame count, four bytes each. A count of 4 announces the frames 0 to
// 3.
Bytes BandStart(int32_t band, uint32_t frames)
{
    Bytes payload(8);
    W::U32_Put(payload.data(), static_cast<uint32_t>(band));
    W::U32_Put(payload.data() + 4, frames);
    return payload;
}

// Eight data bytes make a packet of 20 with its head, a size that the checks below rely on. The
// fill byte lets a test tell the frames apart.
Bytes Print(uint32_t frame, int32_t band, uint32_t dataBytes, uint8_t fill)
{
    Bytes p = Packet(W::Flag_Print, W::Print_HeadSize + dataBytes);
    W::U32_Put(p.data() + W::Print_Frame, frame);
    W::U32_Put(p.data() + W::Print_Band, static_cast<uint32_t>(band));
    std::fill(p.begin() + W::Print_HeadSize, p.end(), fill);
    return p;
}

// Each test gets two channels with two head boards, so the indexes 0 and 1 exist and 2 is the
// first one missing. Requests go out through Send and answers come back through Next, in the order
// the boards give them, so each acknowledgement has to be read before the next exchange.
class PacketFaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTiberonClock::SpeedFactor_Set(1000.0);
        SEmuPersonality personality;
        personality.Controller = EEmuController::PacketLink;
        personality.PacketChannels = 2;
        personality.PacketHeadBoards = 2;
        Emu().Reset(personality);
    }
    void TearDown() override
    {
        // Ends the packet personality as well as any fault, hook or count-only setting that a test
        // left in the shared printer.
        Emu().Reset();
        CTiberonClock::SpeedFactor_Set(1.0);
    }
    static CEmuPrinter& Emu() { return CEmuPrinter::Instance(); }

    static void Send(int channel, const Bytes& p) { Emu().Packet_Receive(channel, p.data(), static_cast<uint32_t>(p.size())); }

    // The next packet other than an automatic report, within ms of clock time.
    static std::optional<std::pair<int, Bytes>> Next(uint32_t ms = 20)
    {
        // Fixed once, so the reports skipped below do not lengthen the wait.
        const int64_t deadline = CTiberonClock::Now_ms() + ms;
        for (;;)
        {
            int channel = -1;
            Bytes p;
            const int64_t left = deadline - CTiberonClock::Now_ms();
            // Past the deadline the rest is held at 0, since a negative one would become a huge
            // unsigned wait. A reply queued behind reports is still found then, because the loop
            // ends only when nothing is ready.
            if (!Emu().Packet_Next(channel, p, static_cast<uint32_t>(std::max<int64_t>(left, 0))))
                return std::nullopt;
            // Reports come by themselves and would otherwise be taken for the reply; tests about
            // reports call Packet_Next directly.
            if (W::Flag_Get(p.data()) != W::Flag_Report)
                return std::make_pair(channel, p);
        }
    }

    static std::optional<uint32_t> Read(int channel, uint8_t type, uint8_t index, uint32_t reg)
    {
        Send(channel, RegRead(type, index, reg));
        // Takes the next packet as the answer, so an unread acknowledgement would be mistaken for
        // it and fail the checks below. No answer gives nullopt, which is how tests see a missing
        // board.
        auto reply = Next();
        if (!reply)
            return std::nullopt;
        EXPECT_EQ(reply->first, channel);
        EXPECT_EQ(W::Flag_Get(reply->second.data()), W::Flag_RegReadReply);
        EXPECT_EQ(W::U32_Get(reply->second.data() + W::Reg_Register), reg);
        return W::U32_Get(reply->second.data() + W::Reg_Value);
    }

    // Returns the sequence number of the reply instead of checking it, so that tests can see
    // renumbered replies. No reply gives nullopt, which equals no number; used as a truth value
    // the result means only that an answer came, even for sequence 0.
    static std::optional<int32_t> CommandSequenceAnswered(int channel, int32_t sequence, uint32_t code,
                                                          const Bytes& payload = {}, uint32_t ms = 20)
    {
        Send(channel, Command(sequence, code, payload));
        auto reply = Next(ms);
        if (!reply)
            return std::nullopt;
        EXPECT_EQ(reply->second.size(), W::CmdReply_Size);
        EXPECT_EQ(W::Flag_Get(reply->second.data()), W::Flag_CommandReply);
        EXPECT_EQ(W::U32_Get(reply->second.data() + W::Cmd_Code), code);
        return static_cast<int32_t>(W::U32_Get(reply->second.data() + W::Cmd_Sequence));
    }
};
} // namespace

TEST_F(PacketFaceTest, RegistersAreKeptPerChannelBoardTypeAndIndexAndMissingBoardsStaySilent)
{
    Send(1, RegWrite(W::Board_Head, 1, 32, 0xA5A5A5A5));
    // A write is acknowledged by a packet with the flag of the write itself and the value in it.
    auto ack = Next();
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->first, 1);
    EXPECT_EQ(W::Flag_Get(ack->second.data()), W::Flag_RegWrite);
    EXPECT_EQ(W::U32_Get(ack->second.data() + W::Reg_Value), 0xA5A5A5A5u);
    EXPECT_EQ(Read(1, W::Board_Head, 1, 32), 0xA5A5A5A5u);
    // The same register on the other head board and on the other channel still holds 0, so the
    // write reached exactly one board.
    EXPECT_EQ(Read(1, W::Board_Head, 0, 32), 0u);
    EXPECT_EQ(Read(0, W::Board_Head, 1, 32), 0u);
    EXPECT_EQ(Read(0, W::Board_Main, 0, W::Reg_Version), W::MainVersion);
    EXPECT_EQ(Read(0, W::Board_Head, 1, W::Reg_HeadBoardType), W::HeadBoardType);
    EXPECT_EQ(Read(1, W::Board_Main, 0, W::EepromBase + 1035), 0x12345678u);

    // A head board beyond the count, a motion board of index 1, a channel beyond the count: no answer.
    EXPECT_FALSE(Read(0, W::Board_Head, 2, 0));
    EXPECT_FALSE(Read(0, W::Board_Motion, 1, 0));
    EXPECT_FALSE(Read(2, W::Board_Main, 0, 0));

    const auto accesses = Emu().PacketRegAccess_Get();
    ASSERT_GE(accesses.size(), 2u);
    EXPECT_TRUE(accesses[0].Write);
    EXPECT_EQ(accesses[0].Channel, 1);
    EXPECT_EQ(accesses[0].BoardIndex, 1);
    EXPECT_EQ(accesses[0].Register, 32u);
    // A request to a missing board goes unanswered, but it does not count as a protocol error.
    EXPECT_TRUE(Emu().ProtocolErrors_Get().empty());
}

TEST_F(PacketFaceTest, HooksSeeWireAccessesOfTheirRegister)
{
    std::vector<uint32_t> written;
    Emu().PacketReg_HookWrite_Set(W::Board_Head, 33, [&](int, uint8_t, uint32_t v) { written.push_back(v); });
    // The result depends on the channel, 0x70 + 1 = 0x71 on channel 1, which shows that the hook
    // is told the channel and that its result replaces the stored value.
    Emu().PacketReg_HookRead_Set(W::Board_Main, 7, [](int channel, uint8_t, uint32_t) { return 0x70u + channel; });
    Send(0, RegWrite(W::Board_Head, 0, 33, 12));
    // Takes the acknowledgement off the queue before the Read below looks for its own reply.
    ASSERT_TRUE(Next());
    EXPECT_EQ(written, std::vector<uint32_t>{12});
    EXPECT_EQ(Read(1, W::Board_Main, 0, 7), 0x71u);
}

TEST_F(PacketFaceTest, BandDataStartSetsTheCountersAndFramesAdvanceRegister18WithoutAGap)
{
    Emu().PacketReg_Set(0, W::Board_Main, 0, 0, 0);  // direct access does not reach the counters
    // The start puts the band number into register 16 and the frame count into 17, and sets 18
    // back to 0.
    ASSERT_EQ(CommandSequenceAnswered(0, 7, W::Cmd_BandDataStart, BandStart(5, 4)), 7);
    EXPECT_EQ(Read(0, W::Board_Main, 0, 16), 5u);
    EXPECT_EQ(Read(0, W::Board_Main, 0, 17), 4u);
    EXPECT_EQ(Read(0, W::Board_Main, 0, 18), 0u);
    Send(0, Print(0, 5, 8, 0x10));
    Send(0, Print(2, 5, 8, 0x12));
    EXPECT_EQ(Read(0, W::Board_Main, 0, 18), 1u);  // frame 1 missing
    // Frame 2 was held while 1 was missing, so filling the gap takes the count from 1 to 3 in one
    // step.
    Send(0, Print(1, 5, 8, 0x11));
    EXPECT_EQ(Read(0, W::Board_Main, 0, 18), 3u);
    Send(0, Print(3, 5, 8, 0x13));
    EXPECT_EQ(Read(0, W::Board_Main, 0, 18), 4u);
    EXPECT_EQ(Read(1, W::Board_Main, 0, 18), 0u);  // the other channel's board holds nothing

    const auto bands = Emu().PrintBands_Get(0);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].Band, 5);
    EXPECT_EQ(bands[0].FrameCount, 4u);
    ASSERT_EQ(bands[0].Frames.size(), 4u);
    // Frames are kept under their number and without the packet head, so only the eight data bytes
    // are compared.
    EXPECT_EQ(bands[0].Frames.at(2), Bytes(8, 0x12));
    EXPECT_TRUE(Emu().ProtocolErrors_Get().empty());

    // Count-only keeps the counts and no bytes.
    Emu().PrintFrames_CountOnly_Set(true);
    ASSERT_TRUE(CommandSequenceAnswered(0, 8, W::Cmd_BandDataStart, BandStart(6, 1)));
    Send(0, Print(0, 6, 8, 0x20));
    const auto after = Emu().PrintBands_Get(0);
    // A new start adds a band to the record and leaves the finished one in place.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(after[1].Frames.empty());
    EXPECT_EQ(after[1].PacketsReceived, 1u);
    // Counts whole packets: 8 data bytes and 12 of head.
    EXPECT_EQ(after[1].BytesReceived, 20u);
}

// Register 18 counts the frames from 0 without a gap, whatever order and repeats they come in; count-only
// or not, the face holds only the frames past the gap.
TEST_F(PacketFaceTest, Register18FollowsFramesInAnyOrderAndRepeated)
{
    struct SCase
    {
        const char* what;
        std::vector<uint32_t> frames;
        // Must be as long as frames, because the loop uses one index for both.
        std::vector<uint32_t> counts; // register 18 after each frame
    };
    // In the third case frame 1 lifts the count from 1 to 3, because 2 is already held, and it
    // stops before the missing 3. Frame 3 then closes the last gap and 4 and 5 count at once,
    // which gives 6.
    const SCase cases[] = {
        {"in order", {0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}},
        {"backwards", {5, 4, 3, 2, 1, 0}, {0, 0, 0, 0, 0, 6}},
        {"two gaps filled", {0, 2, 4, 1, 5, 3}, {1, 1, 1, 3, 3, 6}},
        {"repeats before and past the gap", {0, 1, 0, 3, 3, 1, 2, 2, 4, 5}, {1, 2, 2, 2, 2, 2, 4, 4, 5, 6}},
    };
    // Each case gets a band number of its own, and its start sets register 18 back to 0.
    int32_t band = 20;
    for (bool countOnly : {false, true})
        for (const SCase& c : cases)
        {
            SCOPED_TRACE(std::string(c.what) + (countOnly ? ", count-only" : ""));
            Emu().PrintFrames_CountOnly_Set(countOnly);
            ++band;
            ASSERT_TRUE(CommandSequenceAnswered(0, band, W::Cmd_BandDataStart, BandStart(band, 6)));
            for (size_t i = 0; i < c.frames.size(); ++i)
            {
                Send(0, Print(c.frames[i], band, 8, uint8_t(c.frames[i])));
                // Print packets bring no reply, so the next packet is the answer to this read.
                EXPECT_EQ(Read(0, W::Board_Main, 0, 18), c.counts[i]) << "after frame " << i;
            }
            const auto bands = Emu().PrintBands_Get(0);
            ASSERT_FALSE(bands.empty());
            // Repeats count as received packets but not as frames: the last case has 10 packets
            // and 6 frames.
            EXPECT_EQ(bands.back().PacketsReceived, c.frames.size());
            EXPECT_EQ(bands.back().Frames.size(), countOnly ? 0u : 6u);
        }
    EXPECT_TRUE(Emu().ProtocolErrors_Get().empty());
}

TEST_F(PacketFaceTest, PrintPacketsOutsideTheAnnouncedBandAreProtocolErrors)
{
    struct SCase
    {
        const char* Name;
        Bytes Packet;
        const char* Expected;
    };
    Bytes badLength = Print(0, 3, 8, 0);
    badLength[1] += 1;  // length field says one byte more than arrived
    const SCase cases[] = {
        {"unannounced band", Print(0, 4, 8, 0), "not announced"},
        {"past the count", Print(2, 3, 8, 0), "past the count"},
        {"length field", badLength, "length field"},
        {"size differs within the band", Print(1, 3, 16, 0), "of 20-byte packets"},
        {"unknown flag", Packet(0x55, 8), "unknown flag"},
    };
    // Band 3 has the frames 0 and 1, so frame 2 is past the count and band 4 is unannounced.
    ASSERT_TRUE(CommandSequenceAnswered(0, 1, W::Cmd_BandDataStart, BandStart(3, 2)));
    // This first good packet sets the band's packet size to 20 bytes. The one with 16 data bytes
    // is wrong only because of it.
    Send(0, Print(0, 3, 8, 0));
    for (const SCase& c : cases)
    {
        // Leaves just the error of this case to be counted. The announced band stays open, as the
        // cases after the first need it.
        Emu().PacketRecords_Clear();
        Send(0, c.Packet);
        const auto errors = Emu().ProtocolErrors_Get();
        ASSERT_EQ(errors.size(), 1u) << c.Name;
        EXPECT_NE(errors[0].find(c.Expected), std::string::npos) << c.Name << ": " << errors[0];
    }
    // Frame 0 is still the only one counted; frame 1 came with the wrong size and was not
    // accepted.
    EXPECT_EQ(Read(0, W::Board_Main, 0, 18), 1u);
}

TEST_F(PacketFaceTest, CommandsAreRecordedWithTheOrderOfReceiptAndReply)
{
    // An exchange completed before the others start, to compare with the overlapping pair.
    ASSERT_TRUE(CommandSequenceAnswered(0, 1, 32));
    // A delay of 60 s of real time, so that the second command arrives while the first waits for its reply
    // however long this thread is held up between the two; the clock then runs fast for the wait.
    Emu().Fault_Inject({EEmuPacketFaultKind::ReplyDelayed, -1, -1, 1, 60000000});
    // The fault is good for one reply and is used up by this command; the one on channel 1 is
    // answered normally.
    Send(0, Command(2, 35));
    Send(1, Command(3, 36));
    // 1000000 ms are about 1 s of real time here, far below the delay, so only the undelayed reply
    // can arrive.
    auto first = Next(1000000);
    // Raised only after the first reply is in, otherwise the delay could run out before it was
    // read.
    CTiberonClock::SpeedFactor_Set(1000000.0);  // the delay is 60 ms of real time now
    auto second = Next(1000000000);
    CTiberonClock::SpeedFactor_Set(1000.0);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(W::U32_Get(first->second.data() + W::Cmd_Code), 36u);  // the undelayed reply leaves first
    // Commands are listed as received: 0 is the finished exchange, 1 the delayed command and 2 the
    // one that overtook it.
    const auto commands = Emu().PacketCommands_Get();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_LT(commands[0].RepliedAt, commands[1].ReceivedAt);
    EXPECT_LT(commands[2].ReceivedAt, commands[1].RepliedAt);  // overlapping exchanges show
    EXPECT_EQ(commands[2].Channel, 1);
}

// A fault is given as its kind, a channel, a command code, the number of times it strikes and, for
// a delay, the milliseconds. For channel and code -1 matches any. It stays pending until a
// matching exchange comes along.
TEST_F(PacketFaceTest, ReplyFaults)
{
    using K = EEmuPacketFaultKind;
    // Dropped: nothing comes; the next exchange is answered again.
    Emu().Fault_Inject({K::ReplyDropped, -1, 32, 1});
    EXPECT_FALSE(CommandSequenceAnswered(0, 10, 32));
    EXPECT_EQ(CommandSequenceAnswered(0, 11, 32), 11);
    // A command filter leaves register replies alone.
    Emu().Fault_Inject({K::ReplyDropped, -1, 33, 1});
    EXPECT_TRUE(Read(0, W::Board_Main, 0, 0));
    // The register read in between did not use up the fault, which waits for command 33. That
    // command starts a band, hence the payload.
    EXPECT_FALSE(CommandSequenceAnswered(0, 12, 33, BandStart(0, 0)));
    // Renumbered replies.
    Emu().Fault_Inject({K::ReplyWrongSequence, -1, -1, 1});
    // The wrong number is the right one plus 1000.
    EXPECT_EQ(CommandSequenceAnswered(0, 20, 32), 1020);
    Emu().Fault_Inject({K::ReplyStaleSequence, -1, -1, 1});
    // The stale number is that of the command before, 20 in place of 21.
    EXPECT_EQ(CommandSequenceAnswered(0, 21, 32), 20);
    // Delayed: it leaves no earlier than the delay after the request, judged from a moment taken before
    // the request and one after the reply, so that a hold-up of this thread can only lengthen the span.
    CTiberonClock::SpeedFactor_Set(1.0);
    Emu().Fault_Inject({K::ReplyDelayed, 1, -1, 1, 300});
    const int64_t sent = CTiberonClock::Now_ms();
    Send(1, RegRead(W::Board_Main, 0, 0));
    EXPECT_TRUE(Next(3000));
    EXPECT_GE(CTiberonClock::Now_ms() - sent, 300);
    // Back to the fast clock for the waits that follow.
    CTiberonClock::SpeedFactor_Set(1000.0);
    // A fault of another channel waits for its channel.
    Emu().Fault_Inject({K::ReplyDropped, 1, -1, 1});
    // Channel 0 is answered and leaves the fault pending; the next read on channel 1 meets it.
    EXPECT_TRUE(Read(0, W::Board_Main, 0, 0));
    EXPECT_FALSE(Read(1, W::Board_Main, 0, 0));
}

TEST_F(PacketFaceTest, BoardFaults)
{
    using K = EEmuPacketFaultKind;
    // Register 16 stale for one band data start.
    ASSERT_TRUE(CommandSequenceAnswered(0, 1, 33, BandStart(1, 2)));
    Emu().Fault_Inject({K::BandIndexStale, 0, -1, 1});
    ASSERT_TRUE(CommandSequenceAnswered(0, 2, 33, BandStart(2, 3)));
    // Only the band number stays old. The frame count next to it already belongs to the new band.
    EXPECT_EQ(Read(0, W::Board_Main, 0, 16), 1u);
    EXPECT_EQ(Read(0, W::Board_Main, 0, 17), 3u);
    // Starting the same band again brings register 16 up to date, because the fault was good for
    // one start.
    ASSERT_TRUE(CommandSequenceAnswered(0, 3, 33, BandStart(2, 3)));
    EXPECT_EQ(Read(0, W::Board_Main, 0, 16), 2u);

    // Frames dropped and register 18 one too high.
    Emu().Fault_Inject({K::FramesDropped, 0, -1, 1});
    Send(0, Print(0, 2, 8, 0));
    Send(0, Print(1, 2, 8, 0));
    // Frame 0 was dropped and frame 1 is held past the gap, so nothing counts yet. Sending 0 again
    // then gives 2, and frame 2 makes it 3.
    EXPECT_EQ(Read(0, W::Board_Main, 0, 18), 0u);
    Send(0, Print(0, 2, 8, 0));
    Send(0, Print(2, 2, 8, 0));
    // Injected after the frames are in, so it strikes the first read: 4 for a true count of 3,
    // then 3 again.
    Emu().Fault_Inject({K::FrameCountHigh, 0, -1, 1});
    EXPECT_EQ(Read(0, W::Board_Main, 0, 18), 4u);
    EXPECT_EQ(Read(0, W::Board_Main, 0, 18), 3u);

    // EEPROM writes ignored, once.
    Emu().Fault_Inject({K::EepromWriteIgnored, -1, -1, 1});
    Send(0, RegWrite(W::Board_Motion, 0, W::EepromBase + 0x12, 77));
    // The ignored write is acknowledged like any other; only reading the register back shows that
    // nothing was stored.
    ASSERT_TRUE(Next());
    EXPECT_EQ(Read(0, W::Board_Motion, 0, W::EepromBase + 0x12), 0u);
    Send(0, RegWrite(W::Board_Motion, 0, W::EepromBase + 0x12, 77));
    ASSERT_TRUE(Next());
    EXPECT_EQ(Read(0, W::Board_Motion, 0, W::EepromBase + 0x12), 77u);

    // Set admission and completion.
    Emu().Fault_Inject({K::SetRefused, 1, -1, 2});
    // Faults of one channel are used up in the order they were injected: two refusals, then one
    // set that is taken but never completes, then normal service. Channel 0 is not touched.
    Emu().Fault_Inject({K::SetNeverCompletes, 1, -1, 1});
    EXPECT_EQ(Emu().PacketSet_Admit(0), EEmuSetAdmission::Taken);
    EXPECT_EQ(Emu().PacketSet_Admit(1), EEmuSetAdmission::Refused);
    EXPECT_EQ(Emu().PacketSet_Admit(1), EEmuSetAdmission::Refused);
    EXPECT_EQ(Emu().PacketSet_Admit(1), EEmuSetAdmission::TakenNeverCompleted);
    EXPECT_EQ(Emu().PacketSet_Admit(1), EEmuSetAdmission::Taken);
    // Injected faults are not mistakes of the sender and leave no protocol error.
    EXPECT_TRUE(Emu().ProtocolErrors_Get().empty());
}

TEST_F(PacketFaceTest, SoftResetHoldsRegister0AtZeroUntilOneIsWritten)
{
    // Writes register 0 of head board 1 and takes the acknowledgement, so that the following Read
    // gets its own reply.
    const auto reset = [](uint32_t value) {
        Send(0, RegWrite(W::Board_Head, 1, 0, value));
        ASSERT_TRUE(Next());
    };
    reset(0);
    EXPECT_EQ(Read(0, W::Board_Head, 1, 0), 0u);
    EXPECT_EQ(Read(0, W::Board_Head, 0, 0), W::HeadVersion);  // only the addressed board
    reset(1);
    // Writing 1 ends the reset, and the register shows the firmware version again, not the 1.
    EXPECT_EQ(Read(0, W::Board_Head, 1, 0), W::HeadVersion);
    Emu().Fault_Inject({EEmuPacketFaultKind::Reg0Stuck, -1, -1, 1});
    reset(0);
    // With the fault the register does not go to 0 during the reset but shows a fixed other value;
    // writing 1 still ends it.
    EXPECT_EQ(Read(0, W::Board_Head, 1, 0), W::SoftResetStuckValue);
    reset(1);
    EXPECT_EQ(Read(0, W::Board_Head, 1, 0), W::HeadVersion);
}

TEST_F(PacketFaceTest, FirmwarePacketsAreConfirmed)
{
    Bytes firmware = Packet(W::Flag_Firmware, 8 + 5);
    W::U32_Put(firmware.data() + W::Firmware_Info, 0x44332211);
    Send(0, firmware);
    auto confirm = Next();
    ASSERT_TRUE(confirm);
    // The confirmation repeats the three low bytes of the info word, lowest first: 0x44332211
    // comes back as 11, 22, 33, without the 44.
    EXPECT_EQ(confirm->second, (Bytes{0x00, 0x05, 0x03, 0x00, 0x11, 0x22, 0x33}));
    EXPECT_EQ(Emu().FirmwarePackets_Count(), 1u);
}

TEST_F(PacketFaceTest, ReportsGoOutEvery100msAndAtOnceOnAChange)
{
    int channel = -1;
    Bytes report;
    // Packet_Next is called directly, because Next skips reports.
    ASSERT_TRUE(Emu().Packet_Next(channel, report, 10));  // the first report is due at once
    ASSERT_EQ(report.size(), W::Report_Size);
    EXPECT_EQ(W::Flag_Get(report.data()), W::Flag_Report);
    EXPECT_EQ(channel, 0);
    // The report words begin at byte 4, so word 5 is at byte 24 and word 8 at 36.
    EXPECT_EQ(W::U32_Get(report.data() + 4 + 4 * 5), 0x3u);  // work status
    EXPECT_EQ(W::U32_Get(report.data() + 4 + 4 * 8), 0x000FFFFFu);  // keys released

    // The period is judged from the times the face sent the two reports at: a moment taken here may be
    // late by however long this thread was held up.
    const int64_t first = Emu().Report_LastMs();
    ASSERT_GE(first, 0);
    // The limit is only an upper bound, about 100 ms of real time; the call returns with the first
    // packet.
    ASSERT_TRUE(Emu().Packet_Next(channel, report, 100000));
    EXPECT_EQ(W::Flag_Get(report.data()), W::Flag_Report);
    EXPECT_GE(Emu().Report_LastMs() - first, static_cast<int64_t>(W::Report_PeriodMs));

    Emu().Report_Word_Set(EEmuReportWord::MotorPos_Y, 1234);
    // With a wait of 0 this passes only if the changed word made a report due at once.
    ASSERT_TRUE(Emu().Packet_Next(channel, report, 0));  // no wait for the period
    // Byte 8 is word 1, the position of Y.
    EXPECT_EQ(W::U32_Get(report.data() + 8), 1234u);
    EXPECT_GE(Emu().Report_Count(), 3u);

    // The main board's registers show the same words.
    Emu().Report_Word_Set(EEmuReportWord::WorkStatus, 0x80);
    Emu().Report_Word_Set(EEmuReportWord::MotorPos_Z, 33);
    Emu().Report_Word_Set(EEmuReportWord::KeyStatus, 0x1EFFE);
    EXPECT_EQ(Read(0, W::Board_Main, 0, W::Reg_WorkStatus), 0x80u);
    EXPECT_EQ(Read(0, W::Board_Main, 0, W::Reg_MotorPos_Y), 1234u);
    // Read on channel 1, although the word was set without naming a channel: both main boards show
    // the same report words.
    EXPECT_EQ(Read(1, W::Board_Main, 0, W::Reg_MotorPos_Z), 33u);
    EXPECT_EQ(Read(0, W::Board_Main, 0, W::Reg_KeyStatus), 0x1EFFEu);
    Send(0, RegWrite(W::Board_Main, 0, W::Reg_MotorPos_X, 9));  // read-only: acknowledged, not kept
    // The acknowledgement alone does not tell whether a write was kept; the read below still finds
    // 0 and not 9.
    ASSERT_TRUE(Next());
    EXPECT_EQ(Read(0, W::Board_Main, 0, W::Reg_MotorPos_X), 0u);
}

TEST_F(PacketFaceTest, AnotherPersonalityLeavesThePacketFaceSilent)
{
    // Replaces the packet personality that SetUp chose.
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    Send(0, RegRead(W::Board_Main, 0, 0));
    int channel = -1;
    Bytes p;
    // The wait covers two report periods, so the automatic reports have to be silent too, not just
    // the answer to the read.
    EXPECT_FALSE(Emu().Packet_Next(channel, p, 200));
    EXPECT_EQ(Emu().Usb_DeviceCount(), 1);
    SEmuPersonality packet;
    packet.Controller = EEmuController::PacketLink;
    Emu().Reset(packet);
    // With the packet personality the printer no longer appears as a USB device.
    EXPECT_EQ(Emu().Usb_DeviceCount(), 0);
}
