// Board commands, EEPROM parameters, firmware packets and soft reset as the emulated boards receive
// them: golden payload bytes, sequence numbers, the command lock, verification and failure paths.
#include <climits>
#include <functional>
#include <thread>

#include <boost/numeric/conversion/cast.hpp>

#include "Brisquet_Global.h"
#include "BrisquetFixture.h"
#include "DLL_Helper.h"
#include "DLL_Internal.h"

using namespace brisquettest;

namespace
{
// Baseline band, every field within range. In the golden payload 5000 shots appear as 88 13, the
// start position 100 as 64, the y step 3000 as B8 0B, and 3C is 60, which equals speed 20 times
// freqDiv 3. Changing a number here changes the bytes expected in
// CommandPayloadsAreTheGoldenBytes.
SBandInfo_Board Band_Golden()
{
    SBandInfo_Board band;
    band.xDir = 1;
    band.yDir = 1;
    band.yStep = 3000;
    band.frameCountOfFire = 2;
    band.fireCount = 5000;
    band.xStartPos = 100;
    band.speed = 20;
    band.freqDiv = 3;
    band.index = 7;
    return band;
}
} // namespace

// Sends each command once over a single channel and compares code and payload byte for byte. Byte
// order is not uniform: band, band data start and the LCD word go out low byte first, while
// temperature, voltage and EEPROM addresses go out high byte first.
TEST_F(PacketLinkTest, CommandPayloadsAreTheGoldenBytes)
{
    // Static, because the lambdas below capture nothing. The 16-bit values travel in pairs with
    // the later one in front: 0x0450, 0x0455 become 04 55 04 50. An odd last value gets a zero
    // partner ahead of it, so 0x0460 becomes 00 00 04 60.
    static unsigned short temperatures[] = {0x0450, 0x0455, 0x0460};
    static unsigned short voltages[] = {0x1234, 0xABCD};
    static const unsigned char lcd[] = {0xAA, 0xBB, 0xCC};
    static const unsigned char raw[] = {9, 8, 7};
    // The EEPROM rows share one eight-byte layout: five zeros, the address 0x0567 as 05 67, then
    // the data byte, which stays 0 for a read. With a count of 0 the voltage command still sends
    // its leading word, so only four bytes remain.
    const struct
    {
        const char* name;
        std::function<bool()> send;
        uint32_t code;
        Bytes payload;
    } cases[] = {
        {"band", [] { return DLL_Helper::Cmd_Print_Band(0, Band_Golden()); }, 34,
         {0x02, 0x01, 0x03, 0x01, 0x88, 0x13, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00,
          0x3C, 0x00, 0x00, 0x00, 0xB8, 0x0B, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00}},
        {"band data start", [] { return DLL_Helper::Cmd_Print_Band_Data_Start(0, 5, 6); }, 33,
         {0x05, 0, 0, 0, 0x06, 0, 0, 0}},
        {"temperature", [] { return DLL_Helper::Cmd_TemperatureSet(0x01020304, temperatures, 3); }, 7,
         {0x01, 0x02, 0x03, 0x04, 0x04, 0x55, 0x04, 0x50, 0x00, 0x00, 0x04, 0x60}},
        {"voltage", [] { return DLL_Helper::Cmd_VoltageSet(0xA0B0C0D0, voltages, 2); }, 6,
         {0xA0, 0xB0, 0xC0, 0xD0, 0xAB, 0xCD, 0x12, 0x34}},
        {"voltage, no values", [] { return DLL_Helper::Cmd_VoltageSet(0x01020304, voltages, 0); }, 6,
         {0x01, 0x02, 0x03, 0x04}},
        {"EEPROM write", [] { return DLL_Helper::Cmd_EEprom_Write(0x0567, 0xAB); }, 13,
         {0, 0, 0, 0, 0, 0x05, 0x67, 0xAB}},
        {"EEPROM read", [] { return DLL_Helper::Cmd_EEprom_Read(0x0567); }, 15, {0, 0, 0, 0, 0, 0x05, 0x67, 0}},
        {"LCD", [] { return DLL_Helper::Cmd_LCDControl(0x11223344, lcd, 3); }, 2,
         {0x44, 0x33, 0x22, 0x11, 0xAA, 0xBB, 0xCC}},
        {"cancel", [] { return DLL_Helper::Cmd_Print_Cancel(); }, 35, {}},
        {"pause", [] { return DLL_Helper::Cmd_Print_Pause(); }, 36, {}},
        {"resume", [] { return DLL_Helper::Cmd_Print_Resume(); }, 37, {}},
        {"complete", [] { return DLL_Helper::Cmd_Print_Complete(); }, 38, {}},
        {"data clear", [] { return DLL_Helper::Cmd_Print_Data_Clear(); }, 1, {}},
        {"job start", [] { return DLL_Helper::Cmd_Print_Job_Start(); }, 32, {}},
        {"any, no payload", [] { return DLL_Helper::Cmd_Exec(0, EPc2Board_Cmd(0x07001000)); }, 0x07001000, {}},
        {"any, payload", [] { return DLL_Helper::Cmd_Exec(0, EPc2Board_Cmd(99), raw, 3); }, 99, {9, 8, 7}},
    };
    for (const auto& c : cases)
    {
        // Without this the records of earlier cases would add up and the count of exactly one
        // command would fail. That count also catches a command that is sent twice.
        Emu().PacketRecords_Clear();
        ASSERT_TRUE(c.send()) << c.name;
        const auto commands = Emu().PacketCommands_Get();
        ASSERT_EQ(commands.size(), 1u) << c.name;
        EXPECT_EQ(commands[0].Channel, 0) << c.name;
        EXPECT_EQ(commands[0].Code, c.code) << c.name;
        EXPECT_EQ(commands[0].Payload, c.payload) << c.name;
    }
}

// The counter holds the last number used: it is advanced before a command is sent, so 0 gives 1
// and then 2.
TEST_F(PacketLinkTest, SequenceNumbersCountFromOneAndWrapDefined)
{
    CBrisquet_Global::Sequence_Set(0);
    ASSERT_TRUE(DLL_Helper::Cmd_Print_Pause());
    ASSERT_TRUE(DLL_Helper::Cmd_Print_Resume());
    // INT_MAX plus one would be undefined in plain signed arithmetic; the test pins the result to
    // INT_MIN, so the advance has to wrap explicitly.
    CBrisquet_Global::Sequence_Set(INT_MAX);
    ASSERT_TRUE(DLL_Helper::Cmd_Print_Complete());
    const auto commands = Emu().PacketCommands_Get();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].Sequence, 1);
    EXPECT_EQ(commands[1].Sequence, 2);
    EXPECT_EQ(commands[2].Sequence, INT_MIN);
}

// The first word carries four values a byte each; a value beyond a byte would spill into its
// neighbour, so the band command is refused whole.
TEST_F(PacketLinkTest, BandCommandRefusesValuesBeyondAByte)
{
    // Covers both ends of the byte range, 256 and 300 above it and -1 below it. Each case changes
    // a single field of the valid band, so a refusal can only come from that field.
    const struct
    {
        const char* name;
        void (*change)(SBandInfo_Board&);
    } cases[] = {
        {"frames per fire 256", [](SBandInfo_Board& b) { b.frameCountOfFire = 256; }},
        {"frames per fire -1", [](SBandInfo_Board& b) { b.frameCountOfFire = -1; }},
        {"x direction 300", [](SBandInfo_Board& b) { b.xDir = 300; }},
        {"frequency division 256", [](SBandInfo_Board& b) { b.freqDiv = 256; }},
        {"y direction -1", [](SBandInfo_Board& b) { b.yDir = -1; }},
    };
    for (const auto& c : cases)
    {
        SBandInfo_Board band = Band_Golden();
        c.change(band);
        // A marker per case keeps a failure logged for an earlier case from satisfying the check
        // of this one.
        const std::string marker = Log_Mark();
        EXPECT_FALSE(DLL_Helper::Cmd_Print_Band(0, band)) << c.name;
        EXPECT_NE(Log_After(marker).find("failure"), std::string::npos) << c.name;
    }
    // One look after the loop is enough, as nothing clears the records in between: a band sent by
    // any of the five cases would still be there.
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
    // 255 is the largest value accepted. All four fields carry it, and the first payload byte,
    // which holds frameCountOfFire, arrives as 0xFF.
    SBandInfo_Board edge = Band_Golden();
    edge.frameCountOfFire = edge.xDir = edge.freqDiv = edge.yDir = 255;
    EXPECT_TRUE(DLL_Helper::Cmd_Print_Band(0, edge));
    EXPECT_EQ(Commands_Of(34).at(0).Payload.at(0), 0xFF);
}

// Four threads send eight commands each, 32 in total. Exchanges count as serialized when every
// reply has left the board before the next command reaches it.
TEST_F(PacketLinkTest, CommandsFromManyThreadsNeverOverlap)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 8; ++i)
                EXPECT_TRUE(DLL_Helper::Cmd_Print_Pause());
        });
    for (auto& t : threads)
        t.join();
    auto commands = Emu().PacketCommands_Get();
    ASSERT_EQ(commands.size(), 32u);
    // Sorting by time of receipt makes neighbours in the list neighbours in time, which the
    // pairwise comparison below relies on.
    std::sort(commands.begin(), commands.end(),
              [](const SEmuPacketCommand& a, const SEmuPacketCommand& b) { return a.ReceivedAt < b.ReceivedAt; });
    for (size_t i = 0; i + 1 < commands.size(); ++i)
    {
        // A reply time of 0 would be smaller than any later receipt and pass the comparison
        // unnoticed, so it is ruled out first.
        ASSERT_NE(commands[i].RepliedAt, 0u);
        EXPECT_LT(commands[i].RepliedAt, commands[i + 1].ReceivedAt) << "command " << i << " overlaps the next";
    }
}

// A command succeeds only with a reply that carries its own sequence number. No reply, a foreign
// number and an older number all have to end in false, and none may disturb the command that
// follows.
TEST_F(PacketLinkTest, UnansweredAndMisnumberedRepliesFailTheCommand)
{
    const struct
    {
        const char* name;
        EEmuPacketFaultKind fault;
    } cases[] = {
        {"dropped", EEmuPacketFaultKind::ReplyDropped},
        {"wrong sequence", EEmuPacketFaultKind::ReplyWrongSequence},
        {"stale sequence", EEmuPacketFaultKind::ReplyStaleSequence},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(DLL_Helper::Cmd_Print_Pause()) << c.name; // gives the stale fault an older number
        // Code 36 is the pause command, and the fault strikes once. That is why the second pause
        // of each round fails and the third one succeeds without any clean-up.
        Emu().Fault_Inject(SEmuPacketFault{c.fault, -1, 36, 1, 0});
        const std::string marker = Log_Mark();
        EXPECT_FALSE(DLL_Helper::Cmd_Print_Pause()) << c.name;
        EXPECT_GE(Count_Of(Log_After(marker), "failure"), 2) << c.name;
        EXPECT_TRUE(DLL_Helper::Cmd_Print_Pause()) << c.name << ": the next command starts afresh";
    }
}

// A payload beyond the packet's 16-bit length field throws out of the exchange; the command lock is
// released on the way, so the next command goes through.
TEST_F(PacketLinkTest, APayloadTooLongThrowsAndReleasesTheLock)
{
    // 65521 bytes are accepted and 65522 are not. Against the 16-bit limit of 65535 this leaves 14
    // bytes that the length counts on top of the payload.
    const Bytes payload(65522, 0x5A);
    EXPECT_THROW(DLL_Helper::Cmd_Exec(0, EPc2Board_Cmd(99), payload.data(), 65522), boost::numeric::positive_overflow);
    EXPECT_TRUE(DLL_Helper::Cmd_Exec(0, EPc2Board_Cmd(99), payload.data(), 65521));
    // Only the shorter payload shows up in the record: the oversized one throws before anything
    // reaches the board.
    EXPECT_EQ(Commands_Of(99).size(), 1u);
}

// Job start and data clear walk the configured channels in list order, one exchange after the
// other, whereas cancel goes to the first device alone.
TEST_F(TwoChannelTest, JobCommandsGoToEveryChannelInOrderAndStopAtTheFirstFailure)
{
    ASSERT_TRUE(DLL_Helper::Cmd_Print_Job_Start());
    auto starts = Commands_Of(32);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].Channel, 0);
    EXPECT_EQ(starts[1].Channel, 1);

    ASSERT_TRUE(DLL_Helper::Cmd_Print_Cancel());
    EXPECT_EQ(Commands_Of(35).at(0).Channel, 0); // the print-control commands use device 0 only

    Emu().PacketRecords_Clear();
    // Loses the reply of channel 0 to command code 1, the data clear. The board has still received
    // the command, so one record remains, and channel 1 must see nothing because the walk ends
    // there.
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, 0, 1, 1, 0});
    EXPECT_FALSE(DLL_Helper::Cmd_Print_Data_Clear());
    const auto clears = Commands_Of(1);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].Channel, 0);
}

// The fixture has opened the link with one channel, and the list is emptied afterwards. Walking no
// channels counts as success, so true from these two commands does not prove that a board was
// reached.
TEST_F(PacketLinkTest, NoChannelsConfiguredSendsNothing)
{
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set({}, false));
    EXPECT_TRUE(DLL_Helper::Cmd_Print_Job_Start());
    EXPECT_TRUE(DLL_Helper::Cmd_Print_Data_Clear());
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
}

// EEprom_Set reads the parameter first, writes only when the value differs, and reads back after
// every write. The access record of the board shows which of these steps took place.
TEST_F(PacketLinkTest, EepromWriteIsVerified)
{
    const uint32_t param = 0x80000009u;
    const unsigned motionParam = 0x80000012u;
    // Already stored: one read, nothing written.
    Emu().PacketReg_Set(0, 1, 0, param, 77);
    ASSERT_TRUE(DLL_Helper::EEprom_Set(0, ERegAddress_Main(param), 77));
    auto accesses = RegAccess_Of(1, param);
    ASSERT_EQ(accesses.size(), 1u);
    EXPECT_FALSE(accesses[0].Write);

    // A new value: written once, read back.
    Emu().PacketRecords_Clear();
    ASSERT_TRUE(DLL_Helper::EEprom_Set(0, ERegAddress_Main(param), 78));
    EXPECT_EQ(Emu().PacketReg_Get(0, 1, 0, param), 78u);
    unsigned value = 0;
    ASSERT_TRUE(DLL_Helper::EEprom_Get(0, ERegAddress_Main(param), value));
    EXPECT_EQ(value, 78u);

    // Ignored by the board every time: three writes, each read back, then failure.
    Emu().PacketRecords_Clear();
    // The count of 3 matches the number of write attempts. With fewer ignored writes a later
    // attempt would be stored and the call would succeed.
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::EepromWriteIgnored, -1, -1, 3, 0});
    const std::string marker = Log_Mark();
    EXPECT_FALSE(DLL_Helper::EEprom_Set(0, ERegAddress_Motion(motionParam), 5));
    accesses = RegAccess_Of(4, motionParam);
    const auto writes = std::count_if(accesses.begin(), accesses.end(), [](const auto& a) { return a.Write; });
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(accesses.size(), 7u); // the first read, then a read-back after each write
    // The single failure line belongs to the whole operation; the attempts that are followed by
    // another try must not log one of their own.
    EXPECT_EQ(Count_Of(Log_After(marker), "failure"), 1);

    // Head form: the caller's board index; the head read always uses device 0.
    Emu().PacketReg_Set(0, 3, 0, 0x80000001u, 42);
    ASSERT_TRUE(DLL_Helper::EEprom_Get(0, ERegAddress_Head(0x80000001u), value));
    EXPECT_EQ(value, 42u);
    unsigned type = 0;
    // The board type comes from plain register 1, which is a different register from the parameter
    // 0x80000001 set to 42 above. It is compared with the emulator's own content, so no fixed type
    // is assumed.
    ASSERT_TRUE(DLL_Helper::HeadBoardType_Get(0, 0, type, 2000));
    EXPECT_EQ(type, Emu().PacketReg_Get(0, 3, 0, 1));
}

// A read that has timed out leaves its reply on the way. If the next read took that reply as its
// own, it would return the old 111 instead of 222; the late reply must be dropped and logged.
TEST_F(PacketLinkTest, ALateEepromReplyIsNeverTakenByTheNextRead)
{
    // A reply delayed 1500 ms against a 2000 ms time-out: 500 ms of clock time, 400 ms of real time here,
    // for the receive thread to pass it on.
    CTiberonClock::SpeedFactor_Set(1.25);
    const struct
    {
        const char* name;
        std::function<bool(unsigned)> set;
        std::function<bool(unsigned&)> get;
        const char* logged;
    } cases[] = {
        {"main form", [](unsigned v) { return DLL_Helper::EEprom_Set(0, ERegAddress_Main(0x80000020u), v); },
         [](unsigned& v) { return DLL_Helper::EEprom_Get(0, ERegAddress_Main(0x80000020u), v); },
         "late read reply dropped: register 0x80000020 (board type 1, index 0) on device 0, value 0x6f"},
        {"motion form", [](unsigned v) { return DLL_Helper::EEprom_Set(0, ERegAddress_Motion(0x80000030u), v); },
         [](unsigned& v) { return DLL_Helper::EEprom_Get(ERegAddress_Motion(0x80000030u), v); },
         "late read reply dropped: register 0x80000030 (board type 4, index 0) on device 0, value 0x6f"},
    };
    for (const auto& c : cases)
    {
        const std::string marker = Log_Mark();
        ASSERT_TRUE(c.set(111)) << c.name;
        // 2400 ms is past the 2000 ms time-out, so the read below gives up at 2000 and its reply
        // with 111 turns up 400 ms later, during the write that follows.
        Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDelayed, -1, -1, 1, 2400});
        const int64_t start = CTiberonClock::Now_ms();
        unsigned value = 0;
        EXPECT_FALSE(c.get(value)) << c.name;
        // Guards against a read that fails early for some other reason: it has to wait out the
        // full time-out.
        EXPECT_GE(CTiberonClock::Now_ms() - start, 2000) << c.name;
        // The verified write reads the parameter first: that read is not fooled either.
        ASSERT_TRUE(c.set(222)) << c.name;
        // This delay stays within the time-out, so the read is slow but valid and must deliver the
        // new value.
        Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDelayed, -1, -1, 1, 1500});
        ASSERT_TRUE(c.get(value)) << c.name;
        EXPECT_EQ(value, 222u) << c.name;
        // Expects the write of 222 to end no sooner than the late reply at 2400 ms; the delayed
        // read then adds 1500, which makes 3900 ms at least.
        EXPECT_GE(CTiberonClock::Now_ms() - start, 2400 + 1500) << c.name;
        // The logged value 0x6f is 111, the content before the second write. Exactly one line
        // means that the reply was dropped once and no valid reply was taken for a late one.
        EXPECT_EQ(Count_Of(Log_After(marker), c.logged), 1) << c.name;
    }
}

// The reset is a sequence on register 0: write 0, read it back, and write 1 only if the 0 has
// held.
TEST_F(PacketLinkTest, SoftResetChecksRegisterZero)
{
    ASSERT_TRUE(DLL_Helper::SoftReset(BoardType_Head, 0));
    auto accesses = RegAccess_Of(3, 0);
    ASSERT_EQ(accesses.size(), 3u);
    EXPECT_TRUE(accesses[0].Write && accesses[0].Value == 0);
    EXPECT_TRUE(!accesses[1].Write && accesses[1].Value == 0);
    EXPECT_TRUE(accesses[2].Write && accesses[2].Value == 1);

    // Register 0 stays at 5: failure, and 1 is not written.
    Emu().PacketRecords_Clear();
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::Reg0Stuck, -1, -1, 1, 0});
    EXPECT_FALSE(DLL_Helper::SoftReset(BoardType_Main, 0));
    accesses = RegAccess_Of(1, 0);
    // Two accesses, the write of 0 and the read that returns 5. A third one would be the write of
    // 1, which must not follow a failed check.
    ASSERT_EQ(accesses.size(), 2u);
    EXPECT_EQ(accesses[1].Value, 5u);

    Emu().PacketRecords_Clear();
    // The board index has to fit an unsigned byte. 256 and -1 throw from the checked conversion
    // before any register is touched, which the empty record confirms.
    EXPECT_THROW(DLL_Helper::SoftReset(BoardType_Head, 256), boost::numeric::positive_overflow);
    EXPECT_THROW(DLL_Helper::SoftReset(BoardType_Head, -1), boost::numeric::negative_overflow);
    EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());
}

// The packet counts as delivered only with the board's reply. The second call passes a time-out of
// 500 ms, 100 ms of real time here, to keep the wait for the lost reply short.
TEST_F(PacketLinkTest, FirmwarePacketIsConfirmed)
{
    const unsigned char data[] = {1, 2, 3, 4, 5};
    ASSERT_TRUE(DLL_Helper::UpdateFW_App(SUFWAppPacketInfo{0x01020304}, data, 5, 2000));
    EXPECT_EQ(Emu().FirmwarePackets_Count(), 1u);
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
    EXPECT_FALSE(DLL_Helper::UpdateFW_App(SUFWAppPacketInfo{1}, data, 5, 500));
}

TEST_F(PacketLinkTest, FrameCountersAndTheirRangeChecks)
{
    // The hooks replace what registers 16, 17 and 18 of the main board return. The values sit at
    // the edges of a signed int: all bits set, INT_MAX plus one, and INT_MAX.
    Emu().PacketReg_HookRead_Set(1, 16, [](int, uint8_t, uint32_t) { return 0xFFFFFFFFu; });
    Emu().PacketReg_HookRead_Set(1, 17, [](int, uint8_t, uint32_t) { return 0x80000000u; });
    Emu().PacketReg_HookRead_Set(1, 18, [](int, uint8_t, uint32_t) { return 0x7FFFFFFFu; });
    int value = 0;
    // The band index accepts 0xFFFFFFFF and returns it as -1. The frame counts do not reinterpret:
    // 0x80000000 throws, and 0x7FFFFFFF is the largest value that passes.
    ASSERT_TRUE(DLL_Helper::BandIndex_Data_Get(0, value));
    EXPECT_EQ(value, -1);
    EXPECT_THROW(DLL_Helper::FrameCount_Dst_Get(0, value), boost::numeric::positive_overflow);
    ASSERT_TRUE(DLL_Helper::FrameCount_Cur_Get(0, value));
    EXPECT_EQ(value, INT_MAX);
    // A board that does not answer leaves the value as it was.
    value = 12;
    EXPECT_FALSE(DLL_Helper::FrameCount_Cur_Get(5, value));
    EXPECT_EQ(value, 12);
}

TEST_F(PacketLinkTest, WalkOverAllHeadBoardsStopsAtTheFirstFailure)
{
    // Reopens the link with two head boards, since SetUp provides one. Indexes 0 and 1 exist
    // afterwards and index 5 does not.
    Link_Open(1, 2);
    // Reloads the settings store on every way out. A failed ASSERT returns from the test body at
    // once, so a plain call at the end would be skipped.
    struct SRestore
    {
        ~SRestore() { GC_Helper::Store_Reload(); }
    } restore;
    const auto write = [](int device, int index) {
        return DDL_Helper::Reg_Write(device, BoardType_Head, index, RegHead_Spit_Count, 9u);
    };
    // With no head boards listed the walk succeeds without calling the callback.
    ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({}, false));
    EXPECT_TRUE(brisquet_detail::HeadBoards_ForEach(write));
    EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());

    // The second board does not exist: the first keeps its value, the third is not touched.
    ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}, {0, 5}, {0, 1}}, false));
    const std::string marker = Log_Mark();
    EXPECT_FALSE(brisquet_detail::HeadBoards_ForEach(write));
    EXPECT_EQ(Emu().PacketReg_Get(0, 3, 0, RegHead_Spit_Count), 9u);
    // Board 1 exists and would take the write; its 0 shows that the walk ended at the missing
    // board listed ahead of it.
    EXPECT_EQ(Emu().PacketReg_Get(0, 3, 1, RegHead_Spit_Count), 0u);
    EXPECT_NE(Log_After(marker).find("failure: head board 5 on device 0"), std::string::npos);
}
