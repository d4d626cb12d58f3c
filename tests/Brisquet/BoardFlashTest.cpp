// Board flash access on the emulated boards' flash: command words, the page ladder (flash reply before
// and after the command reply, its time-out, write attempts with their dumps, the updating bit), erase
// with blank check and retries, block and free-length transfers with their progress and costs, the
// flash image file, and one flash operation per device at a time.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "BrisquetFixture.h"
#include "CM_Helper.h"
#include "DLL_BoardFlash.h"
#include "EmuBoardFlash.h"

using namespace brisquettest;

namespace
{
constexpr uint8_t Main = 1;
constexpr uint8_t Head = 3;
constexpr uint8_t Motion = 4;

Bytes Pattern(size_t n, uint8_t seed)
{
    Bytes out(n);
    for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
    return out;
}

size_t Count_Op(EEmuFlashOp op)
{
    size_t n = 0;
    for (const auto& c : EmuBoardFlash_Commands())
        n += c.Op == op ? 1 : 0;
    return n;
}

std::vector<std::pair<int32_t, int32_t>> FlashProgress()
{
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& m : CM_Helper::Recorded_Get())
    {
        if (m.id != EBrannochId::Flash_Progress || m.payload.size() != 8)
            continue;
        int32_t v[2] = {};
        std::memcpy(v, m.payload.data(), sizeof(v));
        out.emplace_back(v[0], v[1]);
    }
    return out;
}

std::vector<float> BlockProgress()
{
    std::vector<float> out;
    for (const auto& m : CM_Helper::Recorded_Get())
    {
        if (m.id != EBrannochId::Progress_Value || m.payload.size() != sizeof(float))
            continue;
        float v = 0;
        std::memcpy(&v, m.payload.data(), sizeof(v));
        out.push_back(v);
    }
    return out;
}

class BoardFlashTest : public PacketLinkTest
{
protected:
    // The real clock: the 200 ms flash-reply wait must not run out on a loaded machine.
    static constexpr double FlashClockFactor = 1.0;

    void SetUp() override
    {
        Link_Open(2, 2);
        CTiberonClock::SpeedFactor_Set(FlashClockFactor);
        EmuBoardFlash_Install();
        CM_Helper::Recorder_Start();
    }
    void TearDown() override
    {
        CM_Helper::PostRefused_Set(false);
        CM_Helper::Recorder_Stop();
        EmuBoardFlash_Uninstall();
        PacketLinkTest::TearDown();
    }
};
} // namespace

TEST_F(BoardFlashTest, CommandWordsAndRefusals)
{
    // Commands back to back: no updating time after an erase, so no write meets the bit still raised.
    EmuBoardFlash_BusyTime_Set(0);
    const Bytes page = Pattern(256, 1);
    ASSERT_TRUE(DLL_BoardFlash::Read_256Byte(0, BoardType_Main, 256, *std::make_unique<ExpandBuffer>()));
    ASSERT_TRUE(DLL_BoardFlash::Clear_64KByte_NoneCheck(0, BoardType_Head, 0));
    ASSERT_TRUE(DLL_BoardFlash::Write_256Byte_NoneCheck(0, BoardType_Motion, 0x200, page.data(), 256));
    ASSERT_TRUE(DLL_BoardFlash::Clear_64KByte_NoneCheck(0, BoardType_Main, 0xFFFFFF));  // erase needs no alignment
    ASSERT_TRUE(DLL_BoardFlash::Read_256Byte(1, BoardType_Head, 0xFFFF00, *std::make_unique<ExpandBuffer>()));
    ASSERT_TRUE(DLL_BoardFlash::Write_256Byte_NoneCheck(0, BoardType_Head, 0, page.data(), 256));
    std::vector<std::pair<int, uint32_t>> codes;
    for (const auto& c : Emu().PacketCommands_Get())
        codes.emplace_back(c.Channel, c.Code);
    EXPECT_EQ(codes, (std::vector<std::pair<int, uint32_t>>{{0, 0x03000100u},
                                                            {0, 0x08000000u},
                                                            {0, 0x04000200u},
                                                            {0, 0x02FFFFFFu},
                                                            {1, 0x09FFFF00u},
                                                            {0, 0x07000000u}}));
    const auto writes = Commands_Of(0x04000200u);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].Payload, page);  // the page is the payload, nothing else
    EXPECT_EQ(EmuBoardFlash_Get(0, Motion, 0x200, 256), page);
    EXPECT_EQ(EmuBoardFlash_Get(0, Head, 0, 256), page);  // a head-board command reaches head board 0

    // Refused before anything is sent.
    Emu().PacketRecords_Clear();
    const std::string mark = Log_Mark();
    ExpandBuffer out;
    EXPECT_FALSE(DLL_BoardFlash::Clear_64KByte_NoneCheck(0, BoardType_Main, 0x1000000));
    EXPECT_FALSE(DLL_BoardFlash::Clear_64KByte_NoneCheck(0, static_cast<EBoardType>(2), 0));
    EXPECT_FALSE(DLL_BoardFlash::Clear_64KByte_NoneCheck(0, BoardType_None, 0));
    EXPECT_FALSE(DLL_BoardFlash::Read_256Byte(0, BoardType_Main, 0x80, out));
    EXPECT_FALSE(DLL_BoardFlash::Write_256Byte_NoneCheck(0, BoardType_Main, 0, page.data(), 255));
    EXPECT_FALSE(DLL_BoardFlash::Write_256Byte_NoneCheck(0, BoardType_Main, 0x10, page.data(), 256));
    EXPECT_FALSE(DLL_BoardFlash::Write_256Byte_NoneCheck(0, BoardType_Main, 0, nullptr, 256));
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
    EXPECT_EQ(out.m_validLen, 0);
    const std::string errors = Log_After(mark);
    EXPECT_NE(errors.find("address24Bit = 1000000"), std::string::npos);
    EXPECT_NE(errors.find("failure"), std::string::npos);
}

TEST_F(BoardFlashTest, PageReadWithTheFlashReplyBeforeOrAfterTheCommandReply)
{
    const Bytes page = Pattern(256, 9);
    EmuBoardFlash_Set(0, Main, 0x300, page);
    for (const bool first : {false, true})
    {
        EmuBoardFlash_ReplyFirst_Set(first);
        ExpandBuffer out;
        ASSERT_TRUE(DLL_BoardFlash::Read_256Byte(0, BoardType_Main, 0x300, out)) << first;
        ASSERT_EQ(out.m_validLen, 256);
        EXPECT_EQ(Bytes(out.m_buffer, out.m_buffer + 256), page) << first;
    }
    // Each board type has a flash of its own; unwritten flash reads erased.
    ExpandBuffer other;
    ASSERT_TRUE(DLL_BoardFlash::Read_256Byte(0, BoardType_Motion, 0x300, other));
    EXPECT_EQ(Bytes(other.m_buffer, other.m_buffer + 256), Bytes(256, 0xFF));
}

TEST_F(BoardFlashTest, FlashReplyLateOrMissingFailsTheRead)
{
    const Bytes page = Pattern(256, 3);
    EmuBoardFlash_Set(0, Main, 0, page);
    EmuBoardFlash_Set(0, Main, 0x100, Pattern(256, 77));
    ExpandBuffer out;
    EmuBoardFlash_Fault_ReplyDropped(1);
    EXPECT_FALSE(DLL_BoardFlash::Read_256Byte(0, BoardType_Main, 0, out));
    EmuBoardFlash_Fault_ReplyLate(1, 400);  // 200 ms after the command reply is the limit
    EXPECT_FALSE(DLL_BoardFlash::Read_256Byte(0, BoardType_Main, 0x100, out));
    // The late reply arrives with nobody waiting: the next read gets its own page.
    CTiberonClock::Sleep_ms(600);
    ASSERT_TRUE(DLL_BoardFlash::Read_256Byte(0, BoardType_Main, 0, out));
    EXPECT_EQ(Bytes(out.m_buffer, out.m_buffer + 256), page);
    EmuBoardFlash_Fault_ReplyLate(1, 100);  // within the limit
    EXPECT_TRUE(DLL_BoardFlash::Read_256Byte(0, BoardType_Main, 0, out));
}

TEST_F(BoardFlashTest, WriteAttemptsWithTheirDumps)
{
    const Bytes page = Pattern(256, 5);
    // Three wrong read-backs: the fourth attempt succeeds.
    EmuBoardFlash_Fault_ReadWrong(0x400, 3);
    ASSERT_TRUE(DLL_BoardFlash::Write_256Byte(0, BoardType_Head, 0x400, page.data(), 256));
    EXPECT_EQ(Count_Op(EEmuFlashOp::Write), 4u);
    EXPECT_EQ(Count_Op(EEmuFlashOp::Read), 4u);

    // Always wrong: 10 attempts, each with both dumps, then "failure"; no wait in between.
    EmuBoardFlash_Commands_Clear();
    EmuBoardFlash_Fault_ReadWrong(0x400, 1000);
    const std::string mark = Log_Mark();
    EXPECT_FALSE(DLL_BoardFlash::Write_256Byte(0, BoardType_Head, 0x400, page.data(), 256));
    EmuBoardFlash_Fault_ReadWrong(0x400, 0);
    EXPECT_EQ(Count_Op(EEmuFlashOp::Write), 10u);
    EXPECT_EQ(Count_Op(EEmuFlashOp::Read), 10u);
    const std::string info = Log_After(mark, "Info");
    EXPECT_EQ(Count_Of(info, "Write : "), 10);
    EXPECT_EQ(Count_Of(info, "Read : "), 10);
    EXPECT_NE(info.find("Write : 05 0c 13"), std::string::npos);  // the written bytes, dumped
    EXPECT_NE(info.find("Read : fa 0c 13"), std::string::npos);   // byte 0 read back inverted
    EXPECT_NE(Log_After(mark).find("failure"), std::string::npos);
}

TEST_F(BoardFlashTest, UpdatingBitAfterAPageWrite)
{
    const Bytes page = Pattern(256, 2);
    // Never raised: the write passes after the short first sleep.
    EmuBoardFlash_BusyTime_Set(0);
    EXPECT_TRUE(DLL_BoardFlash::Write_256Byte_NoneCheck(0, BoardType_Main, 0, page.data(), 256));
    // Raised for a while: polled until it falls.
    EmuBoardFlash_BusyTime_Set(300);
    const int64_t start = CTiberonClock::Now_ms();
    EXPECT_TRUE(DLL_BoardFlash::Write_256Byte_NoneCheck(0, BoardType_Main, 0x100, page.data(), 256));
    EXPECT_GE(CTiberonClock::Now_ms() - start, 300);
    // Held: the write fails after 5 s; the next one is refused without sending while it is held.
    EmuBoardFlash_BusyTime_Set(CTiberonClock::Infinite);
    EmuBoardFlash_Commands_Clear();
    const int64_t held = CTiberonClock::Now_ms();
    EXPECT_FALSE(DLL_BoardFlash::Write_256Byte_NoneCheck(0, BoardType_Main, 0x200, page.data(), 256));
    EXPECT_GE(CTiberonClock::Now_ms() - held, 5000);
    EXPECT_FALSE(DLL_BoardFlash::Write_256Byte_NoneCheck(0, BoardType_Main, 0x300, page.data(), 256));
    EXPECT_FALSE(DLL_BoardFlash::Clear_64KByte_NoneCheck(0, BoardType_Main, 0));
    EXPECT_EQ(EmuBoardFlash_Commands().size(), 1u);
    // Another device is not busy.
    EXPECT_TRUE(DLL_BoardFlash::Clear_64KByte_NoneCheck(1, BoardType_Main, 0));
}

// A status word that cannot be read is no "not busy": the busy check refuses to send, and the wait
// after a command fails.
TEST_F(BoardFlashTest, LostStatusReadFailsTheBusyCheckAndTheWait)
{
    const Bytes page = Pattern(256, 4);
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, 0, -1, 1, 0});
    EXPECT_FALSE(DLL_BoardFlash::Write_256Byte_NoneCheck(0, BoardType_Main, 0, page.data(), 256));
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, 0, -1, 1, 0});
    EXPECT_FALSE(DLL_BoardFlash::Clear_64KByte_NoneCheck(0, BoardType_Main, 0));
    EXPECT_TRUE(EmuBoardFlash_Commands().empty());

    EmuBoardFlash_Fault_StatusLost(1);
    EXPECT_FALSE(DLL_BoardFlash::Write_256Byte_NoneCheck(0, BoardType_Main, 0, page.data(), 256));
    EmuBoardFlash_Fault_StatusLost(1);
    EXPECT_FALSE(DLL_BoardFlash::Clear_64KByte_OneTime(0, BoardType_Main, 0));
    EXPECT_EQ(Count_Op(EEmuFlashOp::Write), 1u);
    EXPECT_EQ(Count_Op(EEmuFlashOp::Erase), 1u);
    EXPECT_EQ(Count_Op(EEmuFlashOp::Read), 0u);  // no blank check after a failed wait
}

TEST_F(BoardFlashTest, EraseBlankCheckAndRetries)
{
    EmuBoardFlash_Set(0, Main, 0x10000, Pattern(65536, 1));
    ASSERT_TRUE(DLL_BoardFlash::Clear_64KByte_OneTime(0, BoardType_Main, 0x10000));
    EXPECT_EQ(EmuBoardFlash_Get(0, Main, 0x10000, 65536), Bytes(65536, 0xFF));
    EXPECT_EQ(Count_Op(EEmuFlashOp::Read), 2u);

    // Only the first and the last page are read back.
    struct SCase
    {
        uint32_t offset;
        bool passes;
    };
    for (const SCase c : {SCase{0x0, false}, SCase{0xFF, false}, SCase{0xFF00, false}, SCase{0xFFFF, false},
                          SCase{0x100, true}, SCase{0x8000, true}, SCase{0xFEFF, true}})
    {
        EmuBoardFlash_Fault_EraseLeaves(c.offset, 1);
        EXPECT_EQ(DLL_BoardFlash::Clear_64KByte_OneTime(0, BoardType_Main, 0x10000), c.passes) << c.offset;
    }

    struct SRetry
    {
        int retries;
        uint32_t faults;
        bool passes;
        size_t erases;
    };
    for (const SRetry r : {SRetry{0, 100, false, 1}, SRetry{-3, 100, false, 1}, SRetry{10, 100, false, 11},
                           SRetry{2, 100, false, 3}, SRetry{10, 2, true, 3}, SRetry{0, 0, true, 1}})
    {
        EmuBoardFlash_Fault_EraseLeaves(0, r.faults);
        EmuBoardFlash_Commands_Clear();
        EXPECT_EQ(DLL_BoardFlash::Clear_64KByte(0, BoardType_Main, 0x10000, r.retries), r.passes) << r.retries;
        EXPECT_EQ(Count_Op(EEmuFlashOp::Erase), r.erases) << r.retries;
    }
    EmuBoardFlash_Fault_EraseLeaves(0, 0);
}

TEST_F(BoardFlashTest, BlockWriteCostsAndProgress)
{
    ExpandBuffer data;
    const Bytes block = Pattern(65536, 11);
    ASSERT_TRUE(data.buffer(block.data(), 65536));
    EmuBoardFlash_Set(0, Head, 0x20000, Pattern(65536, 200));  // old content, erased first

    const std::pair<float, float> range{0.0f, 1.0f};
    ASSERT_TRUE(DLL_BoardFlash::Write_64KByte(0, BoardType_Head, 0x20000, data, &range));
    EXPECT_EQ(EmuBoardFlash_Get(0, Head, 0x20000, 65536), block);
    // Per block: one erase, two blank-check reads, 256 page writes and 256 read-backs.
    EXPECT_EQ(Count_Op(EEmuFlashOp::Erase), 1u);
    EXPECT_EQ(Count_Op(EEmuFlashOp::Write), 256u);
    EXPECT_EQ(Count_Op(EEmuFlashOp::Read), 258u);
    const std::vector<float> progress = BlockProgress();
    ASSERT_EQ(progress.size(), 256u);
    EXPECT_EQ(progress.front(), 0.00390625f);
    EXPECT_EQ(progress[127], 0.5f);
    EXPECT_EQ(progress.back(), 1.0f);

    // Read back as a block.
    ExpandBuffer back;
    ASSERT_TRUE(DLL_BoardFlash::Read_64KByte(0, BoardType_Head, 0x20000, back));
    ASSERT_EQ(back.m_validLen, 65536);
    EXPECT_EQ(Bytes(back.m_buffer, back.m_buffer + 65536), block);
    EXPECT_FALSE(DLL_BoardFlash::Read_64KByte(0, BoardType_Head, 0x20100, back));

    // Without a range nothing is posted; refusals before the erase.
    CM_Helper::Recorder_Stop();
    CM_Helper::Recorder_Start();
    EmuBoardFlash_Commands_Clear();
    ASSERT_TRUE(DLL_BoardFlash::Write_64KByte(0, BoardType_Head, 0x30000, data, nullptr));
    EXPECT_TRUE(BlockProgress().empty());
    EmuBoardFlash_Commands_Clear();
    ExpandBuffer shortData;
    ASSERT_TRUE(shortData.buffer(block.data(), 65535));
    EXPECT_FALSE(DLL_BoardFlash::Write_64KByte(0, BoardType_Head, 0x30000, shortData, &range));
    EXPECT_FALSE(DLL_BoardFlash::Write_64KByte(0, BoardType_Head, 0x8000, data, &range));
    EXPECT_TRUE(EmuBoardFlash_Commands().empty());

    // A refused post ends the block after its first page.
    CM_Helper::PostRefused_Set(true);
    EmuBoardFlash_Set(0, Head, 0x40000, Pattern(65536, 50));
    EXPECT_FALSE(DLL_BoardFlash::Write_64KByte(0, BoardType_Head, 0x40000, data, &range));
    EXPECT_EQ(Count_Op(EEmuFlashOp::Write), 1u);
    EXPECT_EQ(EmuBoardFlash_Get(0, Head, 0x40100, 256), Bytes(256, 0xFF));
}

TEST_F(BoardFlashTest, FreeLengthReadAndWrite)
{
    const Bytes flash = Pattern(512, 21);
    EmuBoardFlash_Set(0, Motion, 0x50000, flash);
    ExpandBuffer out;
    ASSERT_TRUE(DLL_BoardFlash::Read_Any(0, BoardType_Motion, 0x50000, out, 300));
    ASSERT_EQ(out.m_validLen, 300);
    EXPECT_EQ(Bytes(out.m_buffer, out.m_buffer + 300), Bytes(flash.begin(), flash.begin() + 300));
    EXPECT_EQ(Count_Op(EEmuFlashOp::Read), 2u);
    EXPECT_EQ(FlashProgress(), (std::vector<std::pair<int32_t, int32_t>>{{6, 85}, {6, 100}}));
    EXPECT_FALSE(DLL_BoardFlash::Read_Any(0, BoardType_Motion, 0x100, out, 300));
    EXPECT_TRUE(DLL_BoardFlash::Read_Any(0, BoardType_Motion, 0x50000, out, 0));

    // Write: the first page directly, the second by read-modify-write; flash bytes 44-255 of the second
    // page keep their content, and nothing is erased.
    CM_Helper::Recorder_Stop();
    CM_Helper::Recorder_Start();
    EmuBoardFlash_Commands_Clear();
    const Bytes data = Pattern(300, 99);
    ASSERT_TRUE(DLL_BoardFlash::Write_Any(0, BoardType_Motion, 0x50000, data.data(), 300));
    Bytes expected = flash;
    std::copy(data.begin(), data.end(), expected.begin());
    EXPECT_EQ(EmuBoardFlash_Get(0, Motion, 0x50000, 512), expected);
    std::vector<std::pair<EEmuFlashOp, uint32_t>> ops;
    for (const auto& c : EmuBoardFlash_Commands())
        ops.emplace_back(c.Op, c.Address);
    using O = EEmuFlashOp;
    EXPECT_EQ(ops, (std::vector<std::pair<O, uint32_t>>{{O::Write, 0x50000},
                                                          {O::Read, 0x50000},
                                                          {O::Read, 0x50100},
                                                          {O::Write, 0x50100},
                                                          {O::Read, 0x50100}}));
    EXPECT_EQ(FlashProgress(), (std::vector<std::pair<int32_t, int32_t>>{{6, 85}, {6, 100}}));
    EXPECT_FALSE(DLL_BoardFlash::Write_Any(0, BoardType_Motion, 0x8000, data.data(), 300));
    EXPECT_FALSE(DLL_BoardFlash::Write_Any(0, BoardType_Motion, 0x50000, nullptr, 300));

    // A refused post ends the transfer after its first page.
    CM_Helper::PostRefused_Set(true);
    EmuBoardFlash_Commands_Clear();
    EXPECT_FALSE(DLL_BoardFlash::Read_Any(0, BoardType_Motion, 0x50000, out, 300));
    EXPECT_FALSE(DLL_BoardFlash::Write_Any(0, BoardType_Motion, 0x50000, data.data(), 300));
    EXPECT_EQ(Count_Op(EEmuFlashOp::Write), 1u);
}

TEST_F(BoardFlashTest, ReadFromAddressZeroAndTheImageFile)
{
    const Bytes flash = Pattern(600, 33);
    EmuBoardFlash_Set(0, Head, 0, flash);
    ExpandBuffer out;
    EXPECT_FALSE(DLL_BoardFlash::Read(0, BoardType_Head, 0, out));
    EXPECT_FALSE(DLL_BoardFlash::Read(0, BoardType_Head, -1, out));
    ASSERT_TRUE(DLL_BoardFlash::Read(0, BoardType_Head, 513, out));
    ASSERT_EQ(out.m_validLen, 513);
    EXPECT_EQ(Bytes(out.m_buffer, out.m_buffer + 513), Bytes(flash.begin(), flash.begin() + 513));
    EXPECT_EQ(Count_Op(EEmuFlashOp::Read), 3u);
    EXPECT_TRUE(CM_Helper::Recorded_Get().empty());

    const auto folder = std::filesystem::temp_directory_path() / ("brisquet-flash-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "head.bin";
    EXPECT_FALSE(DLL_BoardFlash::Read(0, BoardType_Head, 64, file.wstring()));
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_TRUE(DLL_BoardFlash::Read(0, BoardType_Head, 320, file.wstring()));
    std::ifstream in(file, std::ios::binary);
    const Bytes written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Bytes expected(64, 0);
    expected[0] = Head;
    expected.insert(expected.end(), flash.begin(), flash.begin() + 256);
    EXPECT_EQ(written, expected);
    // A folder where the file should be: refused.
    EXPECT_FALSE(DLL_BoardFlash::Read(0, BoardType_Head, 320, folder.wstring()));
    std::filesystem::remove_all(folder);
}

// Two callers on one device: each operation runs whole, so neither takes the other's flash replies.
TEST_F(BoardFlashTest, OneFlashOperationPerDeviceAtATime)
{
    const Bytes mainFlash = Pattern(4096, 1);
    const Bytes motionFlash = Pattern(4096, 128);
    EmuBoardFlash_Set(0, Main, 0, mainFlash);
    EmuBoardFlash_Set(0, Motion, 0, motionFlash);
    EmuBoardFlash_ReplyFirst_Set(true);
    ExpandBuffer a;
    ExpandBuffer b;
    bool okA = false;
    bool okB = false;
    std::thread first([&] { okA = DLL_BoardFlash::Read(0, BoardType_Main, 4096, a); });
    std::thread second([&] { okB = DLL_BoardFlash::Read(0, BoardType_Motion, 4096, b); });
    first.join();
    second.join();
    ASSERT_TRUE(okA);
    ASSERT_TRUE(okB);
    EXPECT_EQ(Bytes(a.m_buffer, a.m_buffer + 4096), mainFlash);
    EXPECT_EQ(Bytes(b.m_buffer, b.m_buffer + 4096), motionFlash);
    // The record holds one whole run, then the other.
    const auto commands = EmuBoardFlash_Commands();
    ASSERT_EQ(commands.size(), 32u);
    for (size_t i = 1; i < commands.size(); ++i)
        if (i != 16)
        {
            EXPECT_EQ(commands[i].BoardType, commands[i - 1].BoardType) << i;
        }
}
