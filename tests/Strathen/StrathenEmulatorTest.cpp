// The direct device layer over the emulated boards of this process, and the raw link's framing rules.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include "AutoPacket_Parser.h"
#include "CCustomBoostLog.h"
#include "CAddRemove_MonitorFrame.h"
#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "CustomConditionVariable.h"
#include "DDL_Helper.h"
#include "LogAfter.h"
#include "MonitorP_Base.h"
#include "PacketMatchProcedure.h"
#include "Packet_Cmd_Request.h"
#include "Packet_UFWApp.h"
#include "StrathenFrame.h"
#include "StrathenRegLines.h"

namespace
{
CEmuPrinter& Emu()
{
    return CEmuPrinter::Instance();
}

class StrathenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Sped up, yet 2000 ms of clock time stay long enough for a reply to cross threads on a loaded machine.
        CTiberonClock::SpeedFactor_Set(10.0);
        SEmuPersonality personality;
        personality.Controller = EEmuController::PacketLink;
        personality.PacketChannels = 2;
        personality.PacketHeadBoards = 2;
        Emu().Reset(personality);
        ASSERT_TRUE(DDL_Helper::Backend_Select(EStrathenBackendKind::Emulator));
        ASSERT_TRUE(DDL_Helper::Initialize());
    }
    void TearDown() override
    {
        EXPECT_TRUE(DDL_Helper::UnInitialize());
        EXPECT_TRUE(Emu().ProtocolErrors_Get().empty());
        Emu().Reset();
        CTiberonClock::SpeedFactor_Set(1.0);
    }

    // The bound of a wait for a reply that must come: 6 s of real time, which a reply crossing threads
    // keeps on a loaded machine. Waits that must run out keep the link's own 2000 ms.
    static constexpr unsigned Reply_ms = 60000;

    static bool Command(int device, int sequence, EPc2Board_Cmd code, const std::vector<uint8_t>& payload = {},
                        unsigned timeoutMs = Reply_ms)
    {
        Packet_Cmd_Request request;
        MonitorP_Cmd_Reply reply;
        EXPECT_TRUE(request.Create(sequence, code, payload.data(), static_cast<int>(payload.size())));
        EXPECT_TRUE(reply.Create(sequence, code));
        return DDL_Helper::Packet_SendWaitReply(device, request, reply, timeoutMs);
    }

    static std::vector<uint8_t> BandStart(int32_t band, int32_t frames)
    {
        std::vector<uint8_t> p(8);
        std::memcpy(p.data(), &band, 4);
        std::memcpy(p.data() + 4, &frames, 4);
        return p;
    }

    // n print packets of band with packetSize bytes each, frame k filled with byte k + 1.
    static std::vector<uint8_t> Frames(int32_t band, int n, int packetSize)
    {
        std::vector<uint8_t> buffer(static_cast<size_t>(n) * packetSize, 0);
        for (int k = 0; k < n; ++k)
        {
            uint8_t* p = buffer.data() + static_cast<size_t>(k) * packetSize;
            p[0] = static_cast<uint8_t>((packetSize - 2) >> 8);
            p[1] = static_cast<uint8_t>(packetSize - 2);
            std::memcpy(p + 4, &k, 4);
            std::memcpy(p + 8, &band, 4);
            std::memset(p + 12, k + 1, packetSize - 12);
        }
        return buffer;
    }

    static SParam_PacketBufferSend Set(const std::vector<uint8_t>& buffer, int packetSize)
    {
        SParam_PacketBufferSend set;
        set.buffer = buffer.data();
        set.bufferSize = static_cast<int>(buffer.size());
        set.packetSize = packetSize;
        set.completeEvent = std::make_shared<CustomConditionVariable_Manual>();
        return set;
    }
};

// Writes a marker into the Error log; ErrorLog_After returns the text behind it.
std::string Log_Mark()
{
    static int serial = 0;
    const std::string marker = "strathen-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << marker;
    return marker;
}

std::string ErrorLog_After(const std::string& marker)
{
    return testlog::Log_After(marker, "Error");
}

// Late replies need a slower clock than the fixture's: a reply delayed 1500 ms against a 2000 ms
// time-out leaves 500 ms of clock time, here 400 ms of real time, for the receive thread to pass it on.
constexpr double LateReplyClockFactor = 1.25;
} // namespace

TEST_F(StrathenTest, RegistersTravelAsReadAndWritePacketsInEveryForm)
{
    ASSERT_TRUE(DDL_Helper::Reg_Write(1, BoardType_Head, 1, RegHead_Spit_Count, 250u));
    unsigned value = 0;
    ASSERT_TRUE(DDL_Helper::Reg_Read(1, BoardType_Head, 1, RegHead_Spit_Count, value, Reply_ms));
    EXPECT_EQ(value, 250u);
    ASSERT_TRUE(DDL_Helper::Reg_Read(0, BoardType_Main, 0, RegMain_Version, value));
    EXPECT_EQ(value, Emu().PacketReg_Get(0, 1, 0, 0));
    ASSERT_TRUE(DDL_Helper::Reg_Read(0, BoardType_Main, 0, unsigned{RegMain_EEprom_EmulationMarker}, value, Reply_ms));
    EXPECT_EQ(value, 0x12345678u);
    SRegInfo_Read info;
    info.boardType = BoardType_Motion;
    info.address = 0x80000012u;
    ASSERT_TRUE(DDL_Helper::Reg_Write(0, info, 99u));
    ASSERT_TRUE(DDL_Helper::Reg_Read(0, info, value, Reply_ms));
    EXPECT_EQ(value, 99u);
    ASSERT_TRUE(DDL_Helper::Reg_Write(0, BoardType_Main, 0, RegMain_Language, 2u));
    EXPECT_EQ(Emu().PacketReg_Get(0, 1, 0, 5), 2u);

    const auto accesses = Emu().PacketRegAccess_Get();
    ASSERT_EQ(accesses.size(), 7u);
    EXPECT_TRUE(accesses[0].Write);
    EXPECT_EQ(accesses[0].Channel, 1);
    EXPECT_EQ(accesses[0].BoardType, 3);
    EXPECT_EQ(accesses[0].BoardIndex, 1);
    EXPECT_EQ(accesses[0].Register, 32u);
}

TEST_F(StrathenTest, RequestsThatCannotBeAddressedAreRefusedWithoutTraffic)
{
    unsigned value = 7;
    EXPECT_FALSE(DDL_Helper::Reg_Read(0, BoardType_Head, 256, RegHead_Version, value, 2000));
    EXPECT_FALSE(DDL_Helper::Reg_Write(0, BoardType_Head, -1, RegHead_Version, 1u));
    EXPECT_FALSE(DDL_Helper::Reg_Read(DDL_Helper::MaxDevices, BoardType_Main, 0, RegMain_Version, value));
    EXPECT_FALSE(DDL_Helper::Reg_Write(-1, BoardType_Main, 0, RegMain_Language, 1u));
    EXPECT_EQ(value, 7u);
    EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());
    // The matcher of a device out of range exists, and never receives.
    EXPECT_EQ(DDL_Helper::MatchFrame_Get(-3).Monitor_Count(), 0u);
}

TEST_F(StrathenTest, LostRepliesFailAfterTheirTimeOut)
{
    unsigned value = 7;
    const int64_t before = CTiberonClock::Now_ms();
    EXPECT_FALSE(DDL_Helper::Reg_Read(0, BoardType_Head, 5, RegHead_Version, value, 300));  // no such board
    EXPECT_GE(CTiberonClock::Now_ms() - before, 300);
    EXPECT_EQ(value, 7u);
    Emu().Fault_Inject({EEmuPacketFaultKind::ReplyDropped, 0, -1, 1});
    EXPECT_FALSE(DDL_Helper::Reg_Write(0, BoardType_Main, 0, RegMain_Language, 3u));  // waits the 2000 ms
    EXPECT_EQ(Emu().PacketReg_Get(0, 1, 0, 5), 3u);  // the board took it; only the answer was lost
    EXPECT_EQ(DDL_Helper::MatchFrame_Get(0).Monitor_Count(), 0u);
}

TEST_F(StrathenTest, ALateReadReplyIsDroppedAndNeverHandedToTheNextRead)
{
    CTiberonClock::SpeedFactor_Set(LateReplyClockFactor);
    struct SCase
    {
        const char* Name;
        int Device;
        std::function<bool(unsigned)> Write;
        std::function<bool(unsigned&)> Read;
        const char* Register;  // as the log names it
    };
    const SCase cases[] = {
        {"main register, the layer's own time-out", 0,
         [](unsigned v) { return DDL_Helper::Reg_Write(0, BoardType_Main, 0, ERegAddress_Main(210), v); },
         [](unsigned& v) { return DDL_Helper::Reg_Read(0, BoardType_Main, 0, ERegAddress_Main(210), v); },
         "register 0xd2 (board type 1, index 0) on device 0"},
        {"head register, the caller's time-out", 0,
         [](unsigned v) { return DDL_Helper::Reg_Write(0, BoardType_Head, 1, RegHead_Spit_Interval, v); },
         [](unsigned& v) { return DDL_Helper::Reg_Read(0, BoardType_Head, 1, RegHead_Spit_Interval, v, 2000); },
         "register 0x21 (board type 3, index 1) on device 0"},
    };
    for (const SCase& c : cases)
    {
        const std::string mark = Log_Mark();
        ASSERT_TRUE(c.Write(111)) << c.Name;
        Emu().Fault_Inject({EEmuPacketFaultKind::ReplyDelayed, c.Device, -1, 1, 2400});
        const int64_t start = CTiberonClock::Now_ms();
        unsigned value = 7;
        EXPECT_FALSE(c.Read(value)) << c.Name;
        EXPECT_GE(CTiberonClock::Now_ms() - start, 2000) << c.Name;
        EXPECT_EQ(value, 7u) << c.Name;

        ASSERT_TRUE(c.Write(222)) << c.Name;
        Emu().Fault_Inject({EEmuPacketFaultKind::ReplyDelayed, c.Device, -1, 1, 1500});
        ASSERT_TRUE(c.Read(value)) << c.Name;
        EXPECT_EQ(value, 222u) << c.Name;
        // Its own reply came 1500 ms after the read went out, behind the late one (2400 ms after start).
        EXPECT_GE(CTiberonClock::Now_ms() - start, 2400 + 1500) << c.Name;
        const std::string log = ErrorLog_After(mark);
        EXPECT_NE(log.find(std::string("late read reply dropped: ") + c.Register + ", value 0x6f"), std::string::npos)
            << c.Name << log;
    }
    EXPECT_EQ(DDL_Helper::MatchFrame_Get(0).Monitor_Count(), 0u);
}

TEST_F(StrathenTest, ALateWriteAcknowledgementNeverConfirmsTheNextWrite)
{
    CTiberonClock::SpeedFactor_Set(5.0);
    const unsigned flag = 74;  // the Y-origin sensor flag: the board can be made to refuse a write of it
    const std::string mark = Log_Mark();
    Emu().Fault_Inject({EEmuPacketFaultKind::ReplyDelayed, -1, -1, 1, 2400});
    const int64_t start = CTiberonClock::Now_ms();
    EXPECT_FALSE(DDL_Helper::Reg_Write(0, BoardType_Main, 0, flag, 0u));
    EXPECT_GE(CTiberonClock::Now_ms() - start, 2000);

    Emu().Fault_Inject({EEmuPacketFaultKind::YOriginFlagWriteRefused, -1, -1, 1});
    EXPECT_FALSE(DDL_Helper::Reg_Write(0, BoardType_Main, 0, flag, 5u));
    EXPECT_GE(CTiberonClock::Now_ms() - start, 2400);  // the old acknowledgement came during this write
    EXPECT_EQ(Emu().PacketReg_Get(0, 1, 0, flag), 0u);
    EXPECT_NE(ErrorLog_After(mark).find("late write acknowledgement dropped: register 0x4a (board type 1, index 0) "
                                        "on device 0, value 0x0"),
              std::string::npos);
    // The next write starts afresh.
    EXPECT_TRUE(DDL_Helper::Reg_Write(0, BoardType_Main, 0, flag, 5u));
    EXPECT_EQ(Emu().PacketReg_Get(0, 1, 0, flag), 5u);
}

TEST_F(StrathenTest, AfterALostReplyTheNextCallOfTheRegisterStartsAfresh)
{
    ASSERT_TRUE(DDL_Helper::Reg_Write(0, BoardType_Main, 0, RegMain_Language, 4u));
    Emu().Fault_Inject({EEmuPacketFaultKind::ReplyDropped, 0, -1, 1});
    unsigned value = 0;
    EXPECT_FALSE(DDL_Helper::Reg_Read(0, BoardType_Main, 0, RegMain_Language, value));
    // The next read waits out the span in which the lost reply could still have come, then reads.
    const int64_t start = CTiberonClock::Now_ms();
    ASSERT_TRUE(DDL_Helper::Reg_Read(0, BoardType_Main, 0, RegMain_Language, value));
    EXPECT_EQ(value, 4u);
    EXPECT_LE(CTiberonClock::Now_ms() - start, CStrathenRegLines::OwedSpanMaxMs + 2000);

    // Writes go at once: the acknowledgement echoes the value, so an old one is told apart.
    Emu().Fault_Inject({EEmuPacketFaultKind::ReplyDropped, 0, -1, 1});
    EXPECT_FALSE(DDL_Helper::Reg_Write(0, BoardType_Main, 0, RegMain_Language, 6u));
    EXPECT_TRUE(DDL_Helper::Reg_Write(0, BoardType_Main, 0, RegMain_Language, 7u));
    Emu().Fault_Inject({EEmuPacketFaultKind::YOriginFlagWriteRefused, -1, -1, 2});
    EXPECT_FALSE(DDL_Helper::Reg_Write(0, BoardType_Main, 0, 74u, 0u));
    EXPECT_FALSE(DDL_Helper::Reg_Write(0, BoardType_Main, 0, 74u, 0u));
    EXPECT_TRUE(DDL_Helper::Reg_Write(0, BoardType_Main, 0, 74u, 0u));
    // A register that holds something else than what was written (the version word after a soft reset).
    ASSERT_TRUE(DDL_Helper::Reg_Write(0, BoardType_Main, 0, RegMain_Version, 0u));
    EXPECT_TRUE(DDL_Helper::Reg_Write(0, BoardType_Main, 0, RegMain_Version, 1u));
    EXPECT_EQ(DDL_Helper::MatchFrame_Get(0).Monitor_Count(), 0u);
}

TEST_F(StrathenTest, TheWaiterListensBeforeTheRequestLeaves)
{
    size_t listening = 0;
    Emu().PacketReg_HookWrite_Set(1, 12, [&](int, uint8_t, uint32_t) {
        listening = DDL_Helper::MatchFrame_Get(0).Monitor_Count();
    });
    ASSERT_TRUE(DDL_Helper::Reg_Write(0, BoardType_Main, 0, RegMain_DriveOutput, 0xFFu));
    EXPECT_EQ(listening, 1u);
    EXPECT_EQ(DDL_Helper::MatchFrame_Get(0).Monitor_Count(), 0u);
}

TEST_F(StrathenTest, RepliesReachOnlyTheMatcherOfTheirDevice)
{
    MonitorP_Cmd_Reply onDevice0;
    ASSERT_TRUE(onDevice0.Create(1, Pc2Board_Print_Job_Start));
    CAddRemove_MonitorFrame frame;
    ASSERT_TRUE(frame.Create(DDL_Helper::MatchFrame_Get(0), &onDevice0));
    EXPECT_TRUE(Command(1, 1, Pc2Board_Print_Job_Start));
    EXPECT_FALSE(onDevice0.ManualResetEvent().WaitOne(200));
    // A reply numbered for another command never confirms this one.
    Emu().Fault_Inject({EEmuPacketFaultKind::ReplyStaleSequence, -1, -1, 1});
    EXPECT_FALSE(Command(0, 2, Pc2Board_Print_Job_Start, {}, 2000));
    EXPECT_TRUE(Command(0, 3, Pc2Board_Print_Job_Start));
}

TEST_F(StrathenTest, FirmwarePacketsAreConfirmed)
{
    SUFWAppPacketInfo info{0x00ABCDEF};
    const uint8_t data[5] = {1, 2, 3, 4, 5};
    Packet_UFWApp packet;
    ASSERT_TRUE(packet.Create(info, data, 5));
    MonitorP_UFWApp_Confirm confirm;
    ASSERT_TRUE(confirm.Create(info));
    EXPECT_TRUE(DDL_Helper::Packet_SendWaitReply(0, packet, confirm, Reply_ms));
    EXPECT_EQ(Emu().FirmwarePackets_Count(), 1u);
}

TEST_F(StrathenTest, ASetGoesOutInOrderAndCompletesAfterItsLastPacket)
{
    ASSERT_TRUE(Command(1, 1, Pc2Board_Print_Band_Data_Start, BandStart(4, 5)));
    const std::vector<uint8_t> frames = Frames(4, 5, 36);
    SParam_PacketBufferSend set = Set(frames, 36);
    ASSERT_TRUE(DDL_Helper::PacketSet_Add(1, set, 100));
    ASSERT_TRUE(set.completeEvent->WaitOne(Reply_ms));
    unsigned held = 0;
    ASSERT_TRUE(DDL_Helper::Reg_Read(1, BoardType_Main, 0, RegMain_FrameCount_Cur, held));
    EXPECT_EQ(held, 5u);
    const auto bands = Emu().PrintBands_Get(1);
    ASSERT_EQ(bands.size(), 1u);
    ASSERT_EQ(bands[0].Frames.size(), 5u);
    EXPECT_EQ(bands[0].Frames.at(3), std::vector<uint8_t>(24, 4));
}

TEST_F(StrathenTest, AnEmptySetCompletesAtOnceAndMalformedSetsAreRefused)
{
    SParam_PacketBufferSend empty;
    empty.completeEvent = std::make_shared<CustomConditionVariable_Manual>();
    ASSERT_TRUE(DDL_Helper::PacketSet_Add(0, empty, 100));
    EXPECT_TRUE(empty.completeEvent->IsSet());

    const std::vector<uint8_t> frames = Frames(0, 2, 20);
    struct SCase
    {
        const char* Name;
        SParam_PacketBufferSend Set;
    };
    SParam_PacketBufferSend noEvent = Set(frames, 20);
    noEvent.completeEvent.reset();
    SParam_PacketBufferSend partial = Set(frames, 20);
    partial.bufferSize = 30;
    SParam_PacketBufferSend noPacketSize = Set(frames, 0);
    SParam_PacketBufferSend noBuffer = Set(frames, 20);
    noBuffer.buffer = nullptr;
    SParam_PacketBufferSend negative = Set(frames, 20);
    negative.bufferSize = -40;
    for (const SCase& c : {SCase{"no event", noEvent}, SCase{"partial packet", partial},
                           SCase{"no packet size", noPacketSize}, SCase{"no buffer", noBuffer},
                           SCase{"negative size", negative}})
        EXPECT_FALSE(DDL_Helper::PacketSet_Add(0, c.Set, 100)) << c.Name;
}

TEST_F(StrathenTest, RefusedAddsAreReportedUntilTheLinkTakesTheSet)
{
    ASSERT_TRUE(Command(0, 1, Pc2Board_Print_Band_Data_Start, BandStart(0, 2)));
    Emu().Fault_Inject({EEmuPacketFaultKind::SetRefused, 0, -1, 2});
    const std::vector<uint8_t> frames = Frames(0, 2, 20);
    SParam_PacketBufferSend set = Set(frames, 20);
    EXPECT_FALSE(DDL_Helper::PacketSet_Add(0, set, 100));
    EXPECT_FALSE(DDL_Helper::PacketSet_Add(0, set, 100));
    ASSERT_TRUE(DDL_Helper::PacketSet_Add(0, set, 100));
    EXPECT_TRUE(set.completeEvent->WaitOne(Reply_ms));
}

TEST_F(StrathenTest, CancelLeavesASetUncompletedAndTheLinkUsable)
{
    ASSERT_TRUE(Command(0, 1, Pc2Board_Print_Band_Data_Start, BandStart(0, 3)));
    Emu().Fault_Inject({EEmuPacketFaultKind::SetNeverCompletes, 0, -1, 1});
    const std::vector<uint8_t> frames = Frames(0, 3, 20);
    SParam_PacketBufferSend held = Set(frames, 20);
    ASSERT_TRUE(DDL_Helper::PacketSet_Add(0, held, 100));
    EXPECT_FALSE(held.completeEvent->WaitOne(300));
    EXPECT_TRUE(DDL_Helper::PacketSet_Cancel(0));
    EXPECT_FALSE(held.completeEvent->IsSet());
    SParam_PacketBufferSend again = Set(frames, 20);
    ASSERT_TRUE(DDL_Helper::PacketSet_Add(0, again, 100));
    EXPECT_TRUE(again.completeEvent->WaitOne(Reply_ms));
    EXPECT_TRUE(DDL_Helper::PacketSet_Cancel(1));  // nothing queued there
}

TEST_F(StrathenTest, CancelDropsQueuedSetsAndStopsTheSetInFlight)
{
    // A long set, and one queued behind it. The board holds the first set at one of its frames until the
    // cancel has dropped the queued one (the link then no longer holds that set's event), so the first is
    // still going out at the cancel however the threads are scheduled.
    constexpr int Long = 100000;
    constexpr uint32_t HeldAt = 10;
    Emu().PrintFrames_CountOnly_Set(true);
    ASSERT_TRUE(Command(0, 1, Pc2Board_Print_Band_Data_Start, BandStart(0, Long)));
    const std::vector<uint8_t> frames = Frames(0, Long, 16);
    SParam_PacketBufferSend first = Set(frames, 16);
    SParam_PacketBufferSend second = Set(frames, 16);
    const auto secondQueued = std::make_shared<std::atomic<bool>>(false);
    const std::weak_ptr<CustomConditionVariable_Manual> secondEvent = second.completeEvent;
    Emu().PrintPacket_Hook_Set([secondQueued, secondEvent](int, int32_t, uint32_t frame) {
        if (frame != HeldAt)
            return;
        // Dropped: the test's own reference is the only one left.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(secondQueued->load() && secondEvent.use_count() == 1) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ASSERT_TRUE(DDL_Helper::PacketSet_Add(0, first, 100));
    ASSERT_TRUE(DDL_Helper::PacketSet_Add(0, second, 100));
    secondQueued->store(true);
    EXPECT_TRUE(DDL_Helper::PacketSet_Cancel(0));
    const auto received = [] {
        const auto bands = Emu().PrintBands_Get(0);
        return bands.empty() ? 0u : bands.back().PacketsReceived;
    };
    const uint64_t atCancel = received();
    EXPECT_LT(atCancel, static_cast<uint64_t>(Long));  // the first set was cut short, the second never began
    CTiberonClock::Sleep_ms(200);
    EXPECT_EQ(received(), atCancel);  // nothing reads the buffers any more
    EXPECT_FALSE(first.completeEvent->IsSet());
    EXPECT_FALSE(second.completeEvent->IsSet());
    Emu().PrintPacket_Hook_Set(nullptr);
}

TEST_F(StrathenTest, ReportsReachTheParserAndShowTheLinkIsUp)
{
    Emu().Report_Word_Set(EEmuReportWord::MotorPos_X, 777);
    Emu().Report_Word_Set(EEmuReportWord::WorkStatus, 0x81);
    AutoPacket_Parser& parser = DDL_Helper::AutoPacket_Parser_Get();
    EXPECT_EQ(&parser, &AutoPacket_Parser::Instance());
    // A report may leave between the two changes and carry the first word only: wait for both words, on
    // a real-time bound (500 waits of 10 ms of the sped-up clock were only half a second of real time).
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((parser.MotorPos_x() != 777 || parser.work_status_get() != 0x81u) &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(parser.MotorPos_x(), 777u);
    EXPECT_EQ(parser.work_status_get(), 0x81u);
    EXPECT_TRUE(DDL_Helper::ExistBoardPacket(2000));
}

TEST_F(StrathenTest, TheBackendIsNeverReplacedWhileTheLinkRuns)
{
    EXPECT_FALSE(DDL_Helper::Backend_Select(EStrathenBackendKind::RawEthernet));
    EXPECT_TRUE(DDL_Helper::Backend_Select(EStrathenBackendKind::Emulator));
    EXPECT_EQ(DDL_Helper::Backend_Kind(), EStrathenBackendKind::Emulator);
    EXPECT_TRUE(DDL_Helper::Initialize());  // already up
    ASSERT_TRUE(DDL_Helper::UnInitialize());
    unsigned value = 0;
    EXPECT_FALSE(DDL_Helper::Reg_Read(0, BoardType_Main, 0, RegMain_Version, value));
    EXPECT_TRUE(DDL_Helper::Backend_Select(EStrathenBackendKind::RawEthernet));
    EXPECT_TRUE(DDL_Helper::Backend_Select(EStrathenBackendKind::Emulator));
    ASSERT_TRUE(DDL_Helper::Initialize());
}

// ---- register lines ------------------------------------------------------------------------------------

namespace
{
// A register reply as a board sends it: flag 8 (read) or 11 (write acknowledgement), 24 bytes.
std::vector<uint8_t> RegReply(bool write, uint32_t address, uint32_t value)
{
    std::vector<uint8_t> p(24, 0);
    p[1] = 22;
    p[2] = write ? 11 : 8;
    p[12] = 1;
    std::memcpy(p.data() + 16, &address, 4);
    std::memcpy(p.data() + 20, &value, 4);
    return p;
}

SStrathenRegKey RegKey(bool write, uint32_t address)
{
    SStrathenRegKey key;
    key.Write = write;
    key.BoardType = 1;
    key.Address = address;
    return key;
}
} // namespace

TEST(StrathenRegLinesTest, AWriteAcknowledgementReachesTheWriteWhoseValueItEchoes)
{
    // Each case: earlier writes that timed out (owed), then one waiting write, then acknowledgements in
    // order of arrival, each with the exchange it should reach (-1: late, dropped; 0: none).
    struct SCase
    {
        const char* Name;
        std::vector<uint32_t> Owed;
        uint32_t Waiting;
        std::vector<std::pair<uint32_t, int>> Acks;
    };
    constexpr int Late = -1;
    constexpr int Waiter = 1;
    const SCase cases[] = {
        {"an old acknowledgement of another value is late", {0}, 5, {{0, Late}, {5, Waiter}}},
        {"whichever comes first, each reaches its own", {0}, 5, {{5, Waiter}, {0, Late}}},
        {"the same value: the board holds what the waiting write sent", {3}, 3, {{3, Waiter}, {3, Late}}},
        {"a register that holds another value: by position", {}, 1, {{0x01020304, Waiter}}},
        {"by position behind an owed write", {1}, 1, {{0x01020304, Late}, {0x01020304, Waiter}}},
        {"nothing outstanding", {}, 9, {{9, Waiter}, {9, 0}}},
    };
    for (const SCase& c : cases)
    {
        CStrathenRegLines lines;
        int64_t deadline = 0;
        for (uint32_t value : c.Owed)
            lines.Close(lines.Open(0, RegKey(true, 74), value, 2000, deadline), false);
        const uint64_t waiter = lines.Open(0, RegKey(true, 74), c.Waiting, 2000, deadline);
        for (const auto& [value, expected] : c.Acks)
        {
            const std::vector<uint8_t> ack = RegReply(true, 74, value);
            const SStrathenRegVerdict verdict = lines.Reply(0, ack.data(), 24);
            EXPECT_EQ(verdict.Late, expected == Late) << c.Name << ", value " << value;
            EXPECT_EQ(verdict.Ticket, expected == Waiter ? waiter : 0u) << c.Name << ", value " << value;
        }
        lines.Close(waiter, true);
    }
}

TEST(StrathenRegLinesTest, OwedPlacesEndWithTheirSpanAndALostAcknowledgementCostsOneWrite)
{
    CTiberonClock::SpeedFactor_Set(10.0);
    CStrathenRegLines lines;
    int64_t deadline = 0;
    // A read that timed out owes its reply for as long again as its time-out; after that a reply is
    // nobody's (taken as lost), and a new read goes out at once.
    lines.Close(lines.Open(0, RegKey(false, 2), 0, 300, deadline), false);
    const std::vector<uint8_t> read = RegReply(false, 2, 8);
    EXPECT_TRUE(lines.Reply(0, read.data(), 24).Late);
    lines.Close(lines.Open(0, RegKey(false, 2), 0, 300, deadline), false);
    CTiberonClock::Sleep_ms(301);
    const SStrathenRegVerdict lapsed = lines.Reply(0, read.data(), 24);
    EXPECT_FALSE(lapsed.Late);
    EXPECT_EQ(lapsed.Ticket, 0u);
    // A silent device (nothing received for SilenceMs) lost that read: the next one goes out at once and
    // takes the next reply; a device that talks makes it wait for the late reply first (the emulated
    // sequences).
    lines.Close(lines.Open(0, RegKey(false, 2), 0, 300, deadline), false);
    const int64_t opened = CTiberonClock::Now_ms();
    const uint64_t fresh = lines.Open(0, RegKey(false, 2), 0, 300, deadline);
    EXPECT_LT(CTiberonClock::Now_ms() - opened, 300);
    EXPECT_EQ(lines.Reply(0, read.data(), 24).Ticket, fresh);
    lines.Close(fresh, true);
    // A waiting read whose reply comes after its wait ended: late, its own or not.
    const uint64_t slow = lines.Open(0, RegKey(false, 2), 0, 0, deadline);
    CTiberonClock::Sleep_ms(2);
    EXPECT_TRUE(lines.Reply(0, read.data(), 24).Late);
    lines.Close(slow, false);

    // A write whose acknowledgement went by position in an owed write's name owes nothing itself: the
    // write after it is answered by its own acknowledgement.
    const std::vector<uint8_t> version = RegReply(true, 0, 0x01020304);
    lines.Close(lines.Open(0, RegKey(true, 0), 1, 2000, deadline), false);  // its acknowledgement was lost
    const uint64_t second = lines.Open(0, RegKey(true, 0), 1, 2000, deadline);
    EXPECT_TRUE(lines.Reply(0, version.data(), 24).Late);
    lines.Close(second, false);
    const uint64_t third = lines.Open(0, RegKey(true, 0), 1, 2000, deadline);
    EXPECT_EQ(lines.Reply(0, version.data(), 24).Ticket, third);
    lines.Close(third, true);
    CTiberonClock::SpeedFactor_Set(1.0);
}

// ---- raw Ethernet framing ----------------------------------------------------------------------------

namespace
{
const uint8_t Pc[6] = {0xA1, 0xB1, 0xC1, 0xD1, 0xE1, 0x11};
const uint8_t Board[6] = {0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0x02};

std::vector<uint8_t> PacketOf(size_t size)
{
    std::vector<uint8_t> p(size, 0x5A);
    p[0] = static_cast<uint8_t>((size - 2) >> 8);
    p[1] = static_cast<uint8_t>(size - 2);
    return p;
}
} // namespace

TEST(StrathenFrameTest, AFrameIsTheAddressesThenThePacketUnchangedPaddedToTheMinimum)
{
    const std::vector<uint8_t> packet = PacketOf(20);
    std::vector<uint8_t> frame;
    ASSERT_TRUE(StrathenFrame::Build(Board, Pc, packet.data(), packet.size(), 1496, frame));
    ASSERT_EQ(frame.size(), 60u);
    EXPECT_TRUE(std::equal(Board, Board + 6, frame.begin()));
    EXPECT_TRUE(std::equal(Pc, Pc + 6, frame.begin() + 6));
    EXPECT_TRUE(std::equal(packet.begin(), packet.end(), frame.begin() + 12));
    EXPECT_EQ(frame[12], 0x00);
    EXPECT_EQ(frame[13], 18);  // the packet's length where 802.3 puts the frame's

    const std::vector<uint8_t> largest = PacketOf(1484);
    ASSERT_TRUE(StrathenFrame::Build(Board, Pc, largest.data(), largest.size(), 1496, frame));
    EXPECT_EQ(frame.size(), 1496u);
    const std::vector<uint8_t> tooLarge = PacketOf(1485);
    frame.assign(3, 7);
    EXPECT_FALSE(StrathenFrame::Build(Board, Pc, tooLarge.data(), tooLarge.size(), 1496, frame));
    EXPECT_EQ(frame, std::vector<uint8_t>(3, 7));
    EXPECT_FALSE(StrathenFrame::Build(Board, Pc, packet.data(), 3, 1496, frame));  // no whole head
}

TEST(StrathenFrameTest, ReceivedFramesAreCutToTheirPacketOrDropped)
{
    const std::vector<uint8_t> packet = PacketOf(20);
    std::vector<uint8_t> padded;
    ASSERT_TRUE(StrathenFrame::Build(Pc, Board, packet.data(), packet.size(), 1496, padded));
    std::vector<uint8_t> otherBoard = padded;
    otherBoard[11] = 0x03;
    std::vector<uint8_t> ownCopy;
    ASSERT_TRUE(StrathenFrame::Build(Board, Pc, packet.data(), packet.size(), 1496, ownCopy));
    std::vector<uint8_t> otherGroup = padded;
    otherGroup[0] = 0x33;
    std::vector<uint8_t> longer = padded;
    longer[13] = 60;  // says 62 bytes of packet in a 60-byte frame
    std::vector<uint8_t> ethertype = padded;
    ethertype[12] = 0x86;
    ethertype[13] = 0xDD;
    std::vector<uint8_t> noHead = padded;
    noHead[13] = 1;  // a 3-byte packet

    struct SCase
    {
        const char* Name;
        std::vector<uint8_t> Frame;
        size_t Size;
        bool Accepted;
    };
    const SCase cases[] = {
        {"padded frame from the board", padded, padded.size(), true},
        {"unpadded frame", padded, 32, true},
        {"cut inside the packet", padded, 31, false},
        {"another board", otherBoard, otherBoard.size(), false},
        {"our own copy", ownCopy, ownCopy.size(), false},
        {"another destination", otherGroup, otherGroup.size(), false},
        {"shorter than its length field", longer, longer.size(), false},
        {"an Ethernet II frame", ethertype, ethertype.size(), false},
        {"less than a packet head", noHead, noHead.size(), false},
        {"too short for addresses and length", padded, 13, false},
    };
    for (const SCase& c : cases)
    {
        const uint8_t* cut = nullptr;
        uint32_t length = 0;
        const bool accepted = StrathenFrame::Cut(c.Frame.data(), c.Size, Pc, Board, cut, length);
        EXPECT_EQ(accepted, c.Accepted) << c.Name;
        if (accepted)
        {
            EXPECT_EQ(length, 20u) << c.Name;
            EXPECT_EQ(std::vector<uint8_t>(cut, cut + length), packet) << c.Name;
        }
    }
}
