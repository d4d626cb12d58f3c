// Head boards: pass start against the emulated board's acknowledgement, print data, micro-spit and its
// two closes, the position latch and the diagnostic reads.
#include <cstring>

#include "HeadBoardFixture.h"

using namespace hbtest;

namespace
{
uint8_t Ctrl3()
{
    return Emu().Register_Get(0x410B);
}
} // namespace

class HeadBoardPassTest : public HeadBoardTest
{
};

// Fire start rises, the poll reads 0x410E until the board clears it, then fire start drops.
TEST_F(HeadBoardPassTest, PassStartCompletesAfterTheBoardsAcknowledgement)
{
    // The deadline is real time here, so a slow machine never cuts the k reads short.
    CTiberonClock::SpeedFactor_Set(1.0);
    for (const SBoardRow& row : SingleLinkBoards())
        for (uint32_t k : {0u, 1u, 5u})
        {
            auto& b = Board_Make(row.Type);
            Emu().HeadPass_AckReads_Set(0, k);
            Emu().Register_Set(0x410B, 0x40);
            Emu().Records_Clear();
            EXPECT_TRUE(b.DeviceSetStart(false, false)) << row.Name << " k=" << k;
            EXPECT_EQ(Reads(0x410E), k + 1) << row.Name << " k=" << k;
            EXPECT_EQ(Writes_Get(0x410B), (Writes{{0x410B, 0x40}, {0x410B, 0x41}, {0x410B, 0x40}})) << row.Name;
        }
}

// A link that drops during the poll ends it with "failure"; fire start stays set.
TEST_F(HeadBoardPassTest, PassStartWithTheLinkDown)
{
    // Real time, so the deadline never ends the poll before the link drops.
    CTiberonClock::SpeedFactor_Set(1.0);
    for (const SBoardRow& row : SingleLinkBoards())
    {
        auto& b = Board_Make(row.Type);
        Emu().HeadPass_AckReads_Set(0, CEmuPrinter::HeadPass_Never);
        Emu().Register_Set(0x410B, 0x00);
        int polls = 0;
        m_device->BeforeRead = [&](uint16_t address) {
            if (address == 0x410E && ++polls == 3)
                m_device->USB_SetLinkStatus(false);
        };
        Emu().Records_Clear();
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(b.DeviceSetStart(false, false)) << row.Name;
        EXPECT_TRUE(ErrorLog_FailureAfter(mark)) << row.Name;
        EXPECT_EQ(Reads(0x410E), 2u) << row.Name;
        EXPECT_EQ(Writes_Get(), (Writes{{0x410B, 0x00}, {0x410B, 0x01}})) << row.Name;
        EXPECT_EQ(Ctrl3() & 0x01, 0x01) << row.Name;
        m_device->BeforeRead = nullptr;

        // Down before the start: nothing is written.
        Emu().Records_Clear();
        EXPECT_FALSE(b.DeviceSetStart(false, false)) << row.Name;
        EXPECT_TRUE(Writes_Get().empty()) << row.Name;
        m_device->USB_SetLinkStatus(true);
    }
}

// A board that never acknowledges: the poll ends at its deadline on the clock with "failure", and
// fire start stays set.
TEST_F(HeadBoardPassTest, PassStartGivesUpAtTheDeadline)
{
    for (const SBoardRow& row : SingleLinkBoards())
    {
        auto& b = Board_Make(row.Type);
        Emu().HeadPass_AckReads_Set(0, CEmuPrinter::HeadPass_Never);
        Emu().Register_Set(0x410B, 0x00);
        Emu().Records_Clear();
        const std::string mark = ErrorLog_Mark();
        const int64_t start = CTiberonClock::Now_ms();
        EXPECT_FALSE(b.DeviceSetStart(false, false)) << row.Name;
        EXPECT_GE(CTiberonClock::Now_ms() - start, static_cast<int64_t>(CHeadBoardDefault::PassStartDeadline_ms));
        EXPECT_TRUE(ErrorLog_FailureAfter(mark)) << row.Name;
        EXPECT_GE(Reads(0x410E), 1u) << row.Name;
        EXPECT_EQ(Writes_Get(), (Writes{{0x410B, 0x00}, {0x410B, 0x01}})) << row.Name;
    }
}

// The two other forms: arm without waiting, and stop with a data-clear pulse.
TEST_F(HeadBoardPassTest, PassStartArmAndStopForms)
{
    auto& b = Board_Make(66);
    Emu().Register_Set(0x410B, 0x21);
    Emu().Register_Set(0x4108, 0x01);
    EXPECT_TRUE(b.DeviceSetStart(true, false));
    EXPECT_EQ(Writes_Get(), (Writes{{0x410B, 0x20}, {0x410B, 0x21}}));
    EXPECT_EQ(Reads(0x410E), 0u);
    Emu().Records_Clear();
    EXPECT_TRUE(b.DeviceSetStart(true, true));
    EXPECT_EQ(Writes_Get(), (Writes{{0x410B, 0x20}, {0x4108, 0x81}, {0x4108, 0x01}}));
}

// Print data: slot 17 as single writes, slots 16 and 15 as one batch (three or four elements).
TEST_F(HeadBoardPassTest, PrintDataShapes)
{
    for (const SBoardRow& row : SingleLinkBoards())
    {
        auto& b = Board_Make(row.Type);
        Emu().Register_Set(0x410B, 0xE1);
        Emu().Register_Set(0x4175, 0x10);
        Emu().Records_Clear();
        m_device->Batches = 0;
        EXPECT_TRUE(b.DeviceSetData(8, true, 0x11223344, 0x55));  // index 8: resolution bits 0
        Writes expected = {{0x410B, 0xF1}};
        Bytes_Append(expected, 0x4130, 0x11223344, 4);
        Bytes_Append(expected, 0x4134, 0x55, 4);
        EXPECT_EQ(Writes_Get(), expected) << row.Name;
        EXPECT_EQ(m_device->Batches, 1) << row.Name;

        Emu().Records_Clear();
        EXPECT_TRUE(b.DeviceSetData(3, false, 1, 2, 2));
        EXPECT_EQ(Reads(0x4175), 0u) << row.Name;
        EXPECT_EQ(Writes_Get().front(), (Write{0x410B, 0xE7})) << row.Name;
        EXPECT_EQ(Writes_Get().size(), 9u) << row.Name;
        Emu().Records_Clear();
        EXPECT_TRUE(b.DeviceSetData(3, false, 1, 2, 1));
        EXPECT_EQ(Writes_Get().size(), 10u) << row.Name;
        EXPECT_EQ(Writes_Get().back(), (Write{0x4175, 0x11})) << row.Name;
        EXPECT_EQ(m_device->Batches, 3) << row.Name;

        Emu().Records_Clear();
        EXPECT_TRUE(b.DeviceSetData(false, 7, 8));
        expected = Bytes(0x4130, 7, 4);
        Bytes_Append(expected, 0x4134, 8, 4);
        expected.emplace_back(0x410B, 0xE7);
        EXPECT_EQ(Writes_Get(), expected) << row.Name;
    }
}

// Micro-spit: the frequency rule (0 as 1, above 0x6000 as 0xFFF), the registers it leaves, and the
// same end state after either close.
TEST_F(HeadBoardPassTest, MicroSpitFrequenciesAndCloses)
{
    struct SFrequency
    {
        unsigned short Hz;
        uint32_t Period;
    };
    const SFrequency frequencies[] = {{0, 50000000}, {1, 50000000}, {0x6000, 2034}, {0x6001, 12210}, {30000, 12210}};
    for (const SBoardRow& row : SingleLinkBoards())
        for (const SFrequency& f : frequencies)
            for (bool ex : {false, true})
            {
                SCOPED_TRACE(std::string(row.Name) + " " + std::to_string(f.Hz) + (ex ? " ex" : ""));
                auto& b = Board_Make(row.Type);
                Emu().Register_Set(0x410B, 0x01);
                Emu().Register_Set(0x4108, 0x21);
                EXPECT_TRUE(b.DeviceSetMicroSpit(f.Hz));
                EXPECT_EQ(Value_Get(0x4128, 4), f.Period);
                EXPECT_EQ(Value_Get(0x4130, 4), 0u);
                EXPECT_EQ(Value_Get(0x4134, 4), 1u);
                EXPECT_EQ(Ctrl3(), 0xDF);  // direction, resolution 7, bit 6, micro-spit on
                unsigned short back = 0;
                EXPECT_TRUE(b.DeviceGetMicroSpitFreq(&back));
                EXPECT_EQ(back, static_cast<unsigned short>(50000000u / f.Period));

                Emu().Records_Clear();
                m_device->Batches = 0;
                EXPECT_TRUE(ex ? b.CloseMicroSpitEx() : b.CloseMicroSpit());
                EXPECT_EQ(m_device->Batches, ex ? 1 : 3);
                EXPECT_EQ(Value_Get(0x4134, 4), 1u);
                EXPECT_EQ(Ctrl3(), 0x1E);
                EXPECT_EQ(Writes_Get(0x4108), (Writes{{0x4108, 0x25}, {0x4108, 0x21}}));
            }
}

TEST_F(HeadBoardPassTest, MicroSpitFrequencyReadBack)
{
    auto& b = Board_Make(66);
    unsigned short hz = 0;
    Value_Set(0x4128, 0, 4);
    EXPECT_TRUE(b.DeviceGetMicroSpitFreq(&hz));
    EXPECT_EQ(hz, 0xFFFF);
    Value_Set(0x4128, 1, 4);
    EXPECT_TRUE(b.DeviceGetMicroSpitFreq(&hz));
    EXPECT_EQ(hz, 61568);  // 50,000,000 kept to 16 bits
    Emu().Records_Clear();
    EXPECT_TRUE(b.DeviceGetMicroSpitFreq(nullptr));
    EXPECT_EQ(Reads(0x4128), 1u);
}

// The batched micro-spit range only appends, behind what the list holds.
TEST_F(HeadBoardPassTest, MicroRangeIntoACallersBatch)
{
    auto& b = Board_Make(66);
    std::vector<SAddrInfo> batch = {{0x4000, 1, 1}};
    EXPECT_TRUE(b.AddMicroRangeRegs(5, 6, batch));
    ASSERT_EQ(batch.size(), 3u);
    // Copies: the packed fields cannot bind to references.
    EXPECT_EQ(static_cast<uint16_t>(batch[1].wAddr), 0x412C);
    EXPECT_EQ(static_cast<uint32_t>(batch[1].dwValue), 5u);
    EXPECT_EQ(static_cast<uint16_t>(batch[2].wAddr), 0x412E);
    EXPECT_EQ(static_cast<int32_t>(batch[2].nLen), 2);
    EXPECT_EQ(Accesses_Count(), 0u);
}

// The latch takes the current position on a rising bit 3; a missing first position is refused.
TEST_F(HeadBoardPassTest, JetCarPositions)
{
    for (const SBoardRow& row : SingleLinkBoards())
    {
        auto& b = Board_Make(row.Type);
        Value_Set(0x413C, 123456, 4);
        Emu().Register_Set(0x4108, 0x08);
        int p0 = 0;
        int p1 = -7;
        EXPECT_TRUE(b.MotoXGetJetcarPosi(&p0, &p1, nullptr, nullptr)) << row.Name;
        EXPECT_EQ(p0, 123456) << row.Name;
        EXPECT_EQ(p1, -7) << row.Name;
        EXPECT_EQ(Writes_Get(), (Writes{{0x4108, 0x00}, {0x4108, 0x08}})) << row.Name;
        Value_Set(0x413C, 42, 4);
        EXPECT_TRUE(b.MotoXGetJetcarPosi_Cur(&p0, nullptr, nullptr, nullptr)) << row.Name;
        EXPECT_EQ(p0, 42) << row.Name;

        Refused_Expect([](auto& x) { return x.MotoXGetJetcarPosi(nullptr, nullptr, nullptr, nullptr); }, row.Name);
        Refused_Expect([](auto& x) { return x.MotoXGetJetcarPosi_Cur(nullptr, nullptr, nullptr, nullptr); }, row.Name);
        EXPECT_EQ(Accesses_Count(), 0u) << row.Name;
    }
}

// Diagnostics: the monitor text fills exactly 260 bytes; the dump reads at most 256 registers.
TEST_F(HeadBoardPassTest, MonitorTextAndRegisterDump)
{
    auto& b = Board_Make(66);
    for (int i = 0; i < 16; ++i)
        Emu().Register_Set(static_cast<uint16_t>(0x4180 + i), static_cast<uint8_t>(0xA0 + i));
    char text[300];
    std::memset(text, 'x', sizeof(text));
    EXPECT_TRUE(b.DeviceGetRegRWMonitorInfo(text));
    EXPECT_STREQ(text, "RegRWMonitor:0x4180-0x418f:A0 A1 A2 A3   A4 A5 A6 A7   A8 A9 AA AB   AC AD AE AF");
    EXPECT_EQ(text[259], 0);
    EXPECT_EQ(text[260], 'x');
    Emu().Records_Clear();
    EXPECT_FALSE(b.DeviceGetRegRWMonitorInfo(nullptr));
    EXPECT_EQ(Accesses_Count(), 0u);

    std::vector<unsigned char> dump(300, 0);
    Emu().Records_Clear();
    EXPECT_TRUE(b.DeviceGetHBRegGroupInfo(dump.data(), 300));
    EXPECT_EQ(Accesses_Count(), 256u);
    EXPECT_EQ(dump[0x80], 0xA0);
    Emu().Records_Clear();
    EXPECT_TRUE(b.DeviceGetHBRegGroupInfo(dump.data(), 0));
    EXPECT_EQ(Accesses_Count(), 0u);
    for (int count : {5, 0})  // a null buffer is refused whatever the count
    {
        Refused_Expect([count](auto& x) { return x.DeviceGetHBRegGroupInfo(nullptr, count); }, "null dump buffer");
        EXPECT_EQ(Accesses_Count(), 0u);
    }
}
