// Band sending on the emulated boards: the multi-channel sender end to end, compared byte for byte with
// the frames the boards recorded, under the link's faults; stops in every wait; the single-channel
// sender's reuse and completion flag; the developer routines' bounded waits.
#include <cstring>
#include <functional>

#include "BrisquetFixture.h"
#include "CSerialize_DPOption.h"
#include "DLL_Helper.h"
#include "Data_2_Channel_All.h"
#include "PacketSet_SendProcedure.h"
#include "SendPrintData.h"

using namespace brisquettest;

namespace sendtest
{
Bytes Pattern(size_t size, unsigned seed)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>((i * 13 + seed * 101 + i / 509) & 0xFF);
    return bytes;
}

// Frames a channel's bytes must arrive as, worked out here from the line layout: frame number ->
// data (zero-padded to the frame's capacity).
std::map<uint32_t, Bytes> Frames_Expected(const Bytes& band, int bytesPerLine, int start, int part, int fire)
{
    Bytes channel;
    for (size_t line = 0; (line + 1) * bytesPerLine <= band.size(); ++line)
        channel.insert(channel.end(), band.begin() + line * bytesPerLine + start,
                       band.begin() + line * bytesPerLine + start + part);
    std::map<uint32_t, Bytes> frames;
    if (fire <= 0)
        return frames;
    const int perFire = (fire + 1471) / 1472;
    const int data = (fire + perFire - 1) / perFire;
    const int capacity = (data + 7) / 8 * 8;
    uint32_t frame = 0;
    for (size_t f = 0; (f + 1) * fire <= channel.size(); ++f)
        for (int offset = 0; offset < fire; offset += capacity)
        {
            Bytes bytes(capacity, 0);
            const int piece = std::min(capacity, fire - offset);
            std::memcpy(bytes.data(), channel.data() + f * fire + offset, piece);
            frames[frame++] = bytes;
        }
    return frames;
}

const SEmuPrintBand* Band_Find(const std::vector<SEmuPrintBand>& bands, int32_t band)
{
    for (const auto& b : bands)
        if (b.Band == band)
            return &b;
    return nullptr;
}

// Polls cond until it holds or a real-time bound passes (a loaded machine gets ample room).
bool Until(const std::function<bool()>& cond, double seconds = 20.0)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!cond())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Seconds of real time op takes.
double Seconds_Of(const std::function<void()>& op)
{
    const auto start = std::chrono::steady_clock::now();
    op();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool Completed(Data_2_Channel_All& sender)
{
    return Until([&] { return sender.PacketSet_Send_WaitCompleted(100); });
}

SParam_Data_2_Channel_All Widths(int dataWidth, std::vector<int32_t> widths)
{
    return {dataWidth, std::move(widths)};
}

// Channels of widths 1, 1 and 2 over several bands, each band with one of the link's faults; the boards
// must hold exactly the bytes of each channel's slice.
TEST_F(ThreeChannelTest, BandsArriveByteForByteThroughTheFaults)
{
    Data_2_Channel_All sender(Widths(4, {1, 1, 2}));
    ASSERT_TRUE(sender.Thread_Start());
    const struct
    {
        const char* name;
        int lines, bytesPerLine, fire;
        std::function<void()> fault;
    } bands[] = {
        {"plain", 100, 400, 400, [] {}},
        {"stale register 16", 40, 800, 1600,
         [] { Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::BandIndexStale, 1, -1, 2, 0}); }},
        {"refused adds", 60, 13312, 13312,
         [] { Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::SetRefused, 2, -1, 3, 0}); }},
        {"short register 18 resends", 50, 13312, 13312,
         [] { Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::FramesDropped, 0, -1, 4, 0}); }},
        {"0 frames", 0, 400, 400, [] {}},
        {"remainder dropped", 30, 5888, 5888, [] {}},
    };
    for (int index = 0; index < static_cast<int>(std::size(bands)); ++index)
    {
        const auto& b = bands[index];
        SCOPED_TRACE(b.name);
        const Bytes band = Pattern(static_cast<size_t>(b.lines) * b.bytesPerLine + (index == 5 ? 77 : 0), index);
        b.fault();
        ASSERT_TRUE(sender.PacketSet_Send({index, band.data(), static_cast<int>(band.size()), b.fire, b.bytesPerLine}));
        ASSERT_TRUE(Completed(sender));
        const int starts[] = {0, b.bytesPerLine / 4, b.bytesPerLine / 2};
        const int parts[] = {b.bytesPerLine / 4, b.bytesPerLine / 4, b.bytesPerLine / 2};
        const int fires[] = {b.fire / 4, b.fire / 4, b.fire / 2};
        for (int c = 0; c < 3; ++c)
        {
            const auto expected = Frames_Expected(band, b.bytesPerLine, starts[c], parts[c], fires[c]);
            const auto records = Emu().PrintBands_Get(c);
            const SEmuPrintBand* record = Band_Find(records, index);
            ASSERT_NE(record, nullptr) << "channel " << c;
            EXPECT_EQ(record->FrameCount, expected.size()) << "channel " << c;
            EXPECT_TRUE(record->Frames == expected) << "channel " << c;
            EXPECT_EQ(sender.FrameCountOfEachFire_list()[c], (fires[c] + 1471) / 1472) << "channel " << c;
        }
    }
    // The dropped frames were sent again from the first one the board lacked.
    const auto channel0 = Emu().PrintBands_Get(0);
    const SEmuPrintBand* resent = Band_Find(channel0, 3);
    ASSERT_NE(resent, nullptr);
    EXPECT_GT(resent->PacketsReceived, resent->FrameCount);
    EXPECT_TRUE(sender.Thread_StopAndWaitExit());
}

// A board reporting more frames than the band has ends that channel's thread; the channel never
// reports the band done, the others do.
TEST_F(ThreeChannelTest, ACountAboveTheBandEndsThatChannel)
{
    Data_2_Channel_All sender(Widths(4, {1, 1, 2}));
    ASSERT_TRUE(sender.Thread_Start());
    const Bytes band = Pattern(400 * 20, 9);
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::FrameCountHigh, 1, -1, 1, 0});
    const std::string marker = Log_Mark();
    ASSERT_TRUE(sender.PacketSet_Send({3, band.data(), static_cast<int>(band.size()), 400, 400}));
    // Channel 1 ends on its own once it has read the high count; the stop below must not be what ends
    // it, or it would never get to log why.
    ASSERT_TRUE(Until([&] { return !sender.Channel_IsRunning(1); }));
    ASSERT_TRUE(Until([] {
        const auto b0 = Emu().PrintBands_Get(0), b2 = Emu().PrintBands_Get(2);
        return !b0.empty() && b0[0].Frames.size() == 20 && !b2.empty() && b2[0].Frames.size() == 20;
    }));
    EXPECT_TRUE(sender.Channel_IsRunning(0));
    EXPECT_TRUE(sender.Channel_IsRunning(2));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(sender.PacketSet_Send_WaitCompleted(100));
    EXPECT_TRUE(sender.Thread_StopAndWaitExit());
    EXPECT_FALSE(sender.Channel_IsRunning(0));
    const std::string log = Log_After(marker);
    EXPECT_NE(log.find("m_frameCount_Cur =21, allFrameCount = 20, bandIndex = 3"), std::string::npos);
    EXPECT_NE(log.find("m_processState = 11"), std::string::npos);
}

// A range error from a frame-count read leaves OneLoop: the thread base logs it and the channel ends.
TEST_F(PacketLinkTest, AFrameCountBeyondIntEndsTheChannelThread)
{
    Data_2_Channel_All sender(Widths(1, {1}));
    ASSERT_TRUE(sender.Thread_Start());
    Emu().PacketReg_HookRead_Set(1, 18, [](int, uint8_t, uint32_t) { return 0x80000000u; });
    const Bytes band = Pattern(1024 * 4, 1);
    const std::string marker = Log_Mark();
    ASSERT_TRUE(sender.PacketSet_Send({0, band.data(), 4096, 1024, 1024}));
    // Once the board answered the read, the thread throws whatever else happens; a stop cannot undo it.
    ASSERT_TRUE(Until([] { return !RegAccess_Of(1, 18).empty(); }));
    EXPECT_TRUE(sender.Thread_StopAndWaitExit());
    EXPECT_FALSE(sender.PacketSet_Send_WaitCompleted(100));
    EXPECT_NE(Log_After(marker).find("positive overflow"), std::string::npos);
}

TEST_F(PacketLinkTest, ALargeBandGoesOutInHalvingSets)
{
    Data_2_Channel_All sender(Widths(1, {1}));
    ASSERT_TRUE(sender.Thread_Start());
    Emu().PrintFrames_CountOnly_Set(true);
    const Bytes band = Pattern(3328 * 3200, 4); // 9600 frames of 1124 bytes
    ASSERT_TRUE(sender.PacketSet_Send({0, band.data(), static_cast<int>(band.size()), 3328, 3328}));
    ASSERT_TRUE(Completed(sender));
    const auto records = Emu().PrintBands_Get(0);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].FrameCount, 9600u);
    EXPECT_EQ(records[0].PacketsReceived, 9600u);
    EXPECT_EQ(records[0].BytesReceived, 9600u * 1124u);
    EXPECT_EQ(RegAccess_Of(1, 18).size(), 2u); // one read after each of the two sets of 4800
}

// A channel that cannot pack its share (here a fire of 0 bytes) fails the band but stays free for the
// next one; a channel reaching past the line is refused before anything is read.
TEST_F(ThreeChannelTest, AFailedBandLeavesEveryChannelFree)
{
    Data_2_Channel_All sender(Widths(4, {1, 1, 2}));
    ASSERT_TRUE(sender.Thread_Start());
    const Bytes band = Pattern(400 * 10, 2);
    EXPECT_FALSE(sender.PacketSet_Send({0, band.data(), 4000, 3, 400}));
    ASSERT_TRUE(sender.PacketSet_Send({1, band.data(), 4000, 400, 400}));
    EXPECT_TRUE(Completed(sender));

    Data_2_Channel_All wide(Widths(4, {2, 3}));
    ASSERT_TRUE(wide.Thread_Start());
    EXPECT_FALSE(wide.PacketSet_Send({2, band.data(), 4000, 400, 400}));
    EXPECT_TRUE(Completed(wide));
}

TEST_F(PacketLinkTest, ABusyChannelRefusesTheNextBandAndNoChannelsIsDoneAtOnce)
{
    Data_2_Channel_All sender(Widths(1, {1}));
    ASSERT_TRUE(sender.Thread_Start());
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::SetNeverCompletes, -1, -1, 1000, 0});
    const Bytes band = Pattern(1024, 3);
    ASSERT_TRUE(sender.PacketSet_Send({0, band.data(), 1024, 1024, 1024}));
    EXPECT_FALSE(sender.PacketSet_Send({1, band.data(), 1024, 1024, 1024}));
    EXPECT_FALSE(sender.PacketSet_Send_WaitCompleted(100));
    EXPECT_TRUE(sender.Thread_StopAndWaitExit());

    Data_2_Channel_All none(Widths(4, {}));
    EXPECT_TRUE(none.Thread_Start());
    EXPECT_TRUE(none.PacketSet_Send({0, band.data(), 1024, 1024, 1024}));
    EXPECT_TRUE(none.PacketSet_Send_WaitCompleted(100));
    EXPECT_TRUE(none.FrameCountOfEachFire_list().empty());
}

// A stop ends each wait of a channel thread promptly; a set still on the link is cancelled before the
// channel's buffers can go.
TEST_F(PacketLinkTest, AStopInEveryWaitEndsTheChannelAndCancelsItsSet)
{
    const struct
    {
        const char* name;
        std::function<void()> fault;
        std::function<bool()> reached; // the thread is in the wait
        bool sendsBand;
        bool setOutstanding;
    } cases[] = {
        {"waiting for a band", [] {}, [] { return true; }, false, false},
        {"handshake after a failed command",
         [] { Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, 33, 1000, 0}); },
         [] { return !Commands_Of(33).empty(); }, true, false},
        {"set refused by the link",
         [] { Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::SetRefused, -1, -1, 1000000, 0}); },
         [] { return !RegAccess_Of(1, 17).empty(); }, true, false},
        {"set never completed",
         [] { Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::SetNeverCompletes, -1, -1, 1000, 0}); },
         [] {
             const auto bands = Emu().PrintBands_Get(0);
             return !bands.empty() && bands[0].PacketsReceived == 4;
         },
         true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Emu().PacketRecords_Clear();
        auto sender = std::make_unique<Data_2_Channel_All>(Widths(1, {1}));
        ASSERT_TRUE(sender->Thread_Start());
        c.fault();
        const Bytes band = Pattern(4096, 7);
        if (c.sendsBand)
        {
            ASSERT_TRUE(sender->PacketSet_Send({0, band.data(), 4096, 1024, 1024}));
        }
        ASSERT_TRUE(Until(c.reached));
        const std::string marker = Log_Mark();
        EXPECT_LT(Seconds_Of([&] { EXPECT_TRUE(sender->Thread_StopAndWaitExit()); }), 5.0);
        sender.reset();
        EXPECT_EQ(Log_After(marker, "Info").find("outstanding set of channel 0 cancelled") != std::string::npos,
                  c.setOutstanding);
        Link_Open(1); // faults and records back to power-on
    }
}

// A band of several sets, packed set by set from the band's bytes: the board holds every frame as the
// whole band's packets carry it, also when packets are lost and the sender goes on from the board's count.
TEST_F(PacketLinkTest, SinglePathSenderPacksSetBySetAndResumesFromTheBoardsCount)
{
    CSendPrintData sender;
    const int fire = 3328; // 3 frames of 1124-byte packets; a set holds 9328 of them
    const int length = fire * 6667;
    Bytes band = Pattern(static_cast<size_t>(length), 9);
    const struct
    {
        uint32_t dropped;
        const char* what;
    } cases[] = {{0, "every packet arrives"}, {5, "packets lost in the first set"}};
    int index = 10;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.dropped > 0)
            Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::FramesDropped, -1, -1, c.dropped, 0});
        int framesPerFire = 0;
        ASSERT_TRUE(sender.Create(index, band.data(), length, fire, framesPerFire));
        ASSERT_EQ(sender.allFrameCount(), 20001);
        ASSERT_TRUE(sender.Start("SendPrintData"));
        ASSERT_TRUE(sender.Wait_Exit(CTiberonClock::Infinite));
        EXPECT_TRUE(sender.IsNormalComplete());
        const auto records = Emu().PrintBands_Get(0);
        const SEmuPrintBand* record = Band_Find(records, index);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->FrameCount, 20001u);
        EXPECT_EQ(record->Frames, Frames_Expected(band, length, 0, length, fire));
        ++index;
    }
}

TEST_F(PacketLinkTest, SinglePathSenderIsReusableAndReportsHowItEnded)
{
    CSendPrintData sender;
    EXPECT_FALSE(sender.IsNormalComplete());
    Bytes band = Pattern(6656, 5);
    int framesPerFire = 0;
    ASSERT_TRUE(sender.Create(4, band.data(), 6656, 3328, framesPerFire));
    EXPECT_EQ(framesPerFire, 3);
    ASSERT_TRUE(sender.Start("SendPrintData"));
    ASSERT_TRUE(sender.Wait_Exit(CTiberonClock::Infinite));
    EXPECT_TRUE(sender.IsNormalComplete());
    auto records = Emu().PrintBands_Get(0);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].FrameCount, 6u);
    EXPECT_EQ(records[0].PacketsReceived, 6u);
    EXPECT_EQ(records[0].BytesReceived, 6744u);
    EXPECT_EQ(records[0].Frames, Frames_Expected(band, 6656, 0, 6656, 3328));
    EXPECT_EQ(Commands_Of(33).at(0).Payload, (Bytes{4, 0, 0, 0, 6, 0, 0, 0}));
    EXPECT_EQ(RegAccess_Of(1, 18).size(), 1u); // one set, one read of the current count

    // The same object sends the next band from its start.
    Bytes next = Pattern(3328 * 3, 6);
    ASSERT_TRUE(sender.Create(5, next.data(), 3328 * 3, 3328, framesPerFire));
    ASSERT_TRUE(sender.Start("SendPrintData"));
    ASSERT_TRUE(sender.Wait_Exit(CTiberonClock::Infinite));
    EXPECT_TRUE(sender.IsNormalComplete());
    records = Emu().PrintBands_Get(0);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Frames, Frames_Expected(next, 3328 * 3, 0, 3328 * 3, 3328));

    // More frames reported than sent: the run ends outside normal completion.
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::FrameCountHigh, -1, -1, 1, 0});
    ASSERT_TRUE(sender.Create(6, next.data(), 3328 * 3, 3328, framesPerFire));
    ASSERT_TRUE(sender.Start("SendPrintData"));
    ASSERT_TRUE(sender.Wait_Exit(CTiberonClock::Infinite));
    EXPECT_FALSE(sender.IsNormalComplete());

    // Stopped while its set never completes: not normal, and the set is cancelled.
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::SetNeverCompletes, -1, -1, 1000, 0});
    ASSERT_TRUE(sender.Create(7, next.data(), 3328 * 3, 3328, framesPerFire));
    ASSERT_TRUE(sender.Start("SendPrintData"));
    ASSERT_TRUE(Until([] {
        const auto bands = Emu().PrintBands_Get(0);
        return !bands.empty() && bands.back().Band == 7 && bands.back().PacketsReceived == 9;
    }));
    const std::string marker = Log_Mark();
    EXPECT_TRUE(sender.StopAndWaitExit(CTiberonClock::Infinite));
    EXPECT_FALSE(sender.IsNormalComplete());
    EXPECT_NE(Log_After(marker, "Info").find("outstanding set of band 7 cancelled"), std::string::npos);
}

TEST_F(PacketLinkTest, TestPrintProcedureSendsTwoBandsAndFailsOnAnAbnormalEnd)
{
    ASSERT_TRUE(DLL_Helper::Test_PrintProcedure());
    const auto records = Emu().PrintBands_Get(0);
    ASSERT_EQ(records.size(), 2u);
    for (int b = 0; b < 2; ++b)
    {
        EXPECT_EQ(records[b].Band, b);
        EXPECT_EQ(records[b].Frames.size(), 6u);
    }

    // A band that never completes is given up after its bounded wait.
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::SetNeverCompletes, -1, -1, 100000, 0});
    std::string marker = Log_Mark();
    EXPECT_FALSE(DLL_Helper::Test_PrintProcedure());
    EXPECT_NE(Log_After(marker).find("failure"), std::string::npos);

    // A band that ends outside normal completion fails it too (the first read is the routine's own).
    Link_Open(1);
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::FrameCountHigh, -1, -1, 2, 0});
    marker = Log_Mark();
    EXPECT_FALSE(DLL_Helper::Test_PrintProcedure());
    EXPECT_NE(Log_After(marker).find("ended before the board held every frame"), std::string::npos);
}

// The developer example queues no band; it gives up after its bounded wait instead of never returning.
TEST_F(PacketLinkTest, UsageOfTheChannelProcedureEndsAfterItsBoundedWait)
{
    EXPECT_FALSE(PacketSet_SendProcedure::Usage());
    EXPECT_TRUE(Commands_Of(33).empty());
    EXPECT_EQ(Commands_Of(32).size(), 1u);
}

// With the data-procedure kind of style 03_01 the lines are dataWidth bytes apart, whatever the band's
// own line length says.
TEST_F(ThreeChannelTest, Style0301CutsLinesOfTheDataWidth)
{
    struct SRestore
    {
        ~SRestore() { GC_Helper::Store_Reload(); }
    } restore;
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_DataProcedureKind] = SDPOption_Common::DataProcedureKind_Style03_01;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
    Data_2_Channel_All sender(Widths(400, {100, 100, 200}));
    ASSERT_TRUE(sender.Thread_Start());
    const Bytes band = Pattern(400 * 30, 8);
    ASSERT_TRUE(sender.PacketSet_Send({0, band.data(), static_cast<int>(band.size()), 400, 123}));
    ASSERT_TRUE(Completed(sender));
    const int starts[] = {0, 100, 200}, parts[] = {100, 100, 200};
    for (int c = 0; c < 3; ++c)
    {
        const auto records = Emu().PrintBands_Get(c);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_TRUE(records[0].Frames == Frames_Expected(band, 400, starts[c], parts[c], parts[c])) << "channel " << c;
    }
}

} // namespace sendtest
