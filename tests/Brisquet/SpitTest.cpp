// Spitting on the emulated head boards: conversions of frequency and interval, the packed head
// selection over the listed boards, parameter records, the Epson 5113 patterns and signal forms, and
// head register 2 under concurrent writers.
#include <functional>
#include <thread>

#include <boost/numeric/conversion/cast.hpp>

#include "BrisquetFixture.h"
#include "CPWCParam_SpitParam.h"
#include "CSerialize_SpitMode.h"
#include "DLL_Helper.h"
#include "Spit_Epson_5113.h"

using namespace brisquettest;

namespace spittest
{
// Passed as the head argument in each direct register access of these tests, so expectations and
// presets address the same registers as the code under test.
constexpr uint8_t Head = 3;

// Counts the log entries that name the source file DLL_Helper_Spit.cpp. Callers pass only the text
// logged since a marker, so failures of earlier steps do not add to the number.
int Own_Failures(const std::string& log)
{
    return Count_Of(log, "DLL_Helper_Spit.cpp,");
}

// Counts recorded writes over both channels, all boards and all registers, and skips reads. The
// records pile up, so a test clears them first when it wants to show that a refused call wrote
// nothing.
size_t Writes_All()
{
    size_t n = 0;
    for (const auto& a : Emu().PacketRegAccess_Get())
        n += a.Write ? 1 : 0;
    return n;
}

// Head boards (0,0), (0,1), (0,2), (0,3), (1,4) on two channels.
class SpitTest : public PacketLinkTest
{
protected:
    // Five boards per channel are opened because the list names board index 4 on channel 1. The
    // link has to be up before the tests send anything to the listed boards.
    void SetUp() override
    {
        Link_Open(2, 5);
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set(Boards(), false));
    }
    // The board list and the unit list are reached through GC_Helper and not held by the fixture,
    // so they are put back here. Otherwise a test that empties the board list would leave later
    // tests without boards.
    void TearDown() override
    {
        GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, false);
        GC_Helper::SpitMode().Unit_list_Set({}, false);
        PacketLinkTest::TearDown();
    }
    static std::vector<SHeadBoardLocation> Boards() { return {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 4}}; }
    // Reads the emulator's register directly, without a packet, so checking a value neither uses
    // up an injected fault nor goes through the getters under test.
    static uint32_t Reg(int channel, int board, uint32_t reg) { return Emu().PacketReg_Get(channel, Head, board, reg); }
    // The register on every listed board.
    static std::vector<uint32_t> All(uint32_t reg)
    {
        // Values come in the order of Boards(), not of the current option, so the result has five
        // entries even after a test has emptied the configured list.
        std::vector<uint32_t> out;
        for (const auto& b : Boards())
            out.push_back(Reg(b.DeviceIndex, b.HeadBoardIndex, reg));
        return out;
    }
};

TEST_F(SpitTest, FrequencyIntervalAndCountConversions)
{
    // The period is 125000000 / hz, cut to a whole number: 3000 Hz gives 41666.67 and is stored as
    // 41666. Reading back divides again, 125000000 / 41666 = 3000.05, which is cut to 3000, so the
    // round trip still returns the value that was set.
    const struct
    {
        int hz;
        uint32_t period;
        int back;
    } frequencies[] = {{1000, 125000, 1000}, {3000, 41666, 3000}, {7, 17857142, 7}};
    for (const auto& f : frequencies)
    {
        ASSERT_TRUE(DLL_Helper::Spit_Frequency_Hz_Set(f.hz));
        EXPECT_EQ(All(34), std::vector<uint32_t>(5, f.period)) << f.hz;
        int hz = 0;
        ASSERT_TRUE(DLL_Helper::Spit_Frequency_Hz_Get(2, hz));
        EXPECT_EQ(hz, f.back);
    }
    // Zero and negative frequencies have no period. They are refused with a false result and one
    // log entry, not with an exception, and no board is touched.
    for (int refused : {0, -5})
    {
        Emu().PacketRecords_Clear();
        const std::string marker = Log_Mark();
        EXPECT_FALSE(DLL_Helper::Spit_Frequency_Hz_Set(refused));
        EXPECT_EQ(Writes_All(), 0u);
        EXPECT_EQ(Own_Failures(Log_After(marker)), 1);
    }
    // One above the tick rate still counts as a valid frequency: 125000000 / 125000001 cuts to 0
    // and is written. The getter cannot divide by that period, so it returns false and leaves the
    // caller's variable as it was.
    ASSERT_TRUE(DLL_Helper::Spit_Frequency_Hz_Set(125000001));  // period 0
    EXPECT_EQ(Reg(0, 0, 34), 0u);
    int hz = 55;
    EXPECT_FALSE(DLL_Helper::Spit_Frequency_Hz_Get(0, hz));
    EXPECT_EQ(hz, 55);

    // An interval is ms * 125000 ticks in 32 bits. 34359 ms gives 4294875000, just under the limit
    // of 4294967295, while 34360 ms would give 4295000000. Unlike a frequency, an interval of 0 is
    // accepted.
    const struct
    {
        int ms;
        uint32_t ticks;
    } intervals[] = {{1000, 125000000u}, {5000, 625000000u}, {34359, 4294875000u}, {0, 0}};
    for (const auto& i : intervals)
    {
        ASSERT_TRUE(DLL_Helper::Spit_Interval_ms_Set(i.ms));
        EXPECT_EQ(All(33), std::vector<uint32_t>(5, i.ticks)) << i.ms;
        int ms = -1;
        ASSERT_TRUE(DLL_Helper::Spit_Interval_ms_Get(4 % 4, ms));
        EXPECT_EQ(ms, i.ms);
    }
    // Out of range intervals throw instead of returning false, so callers have to expect both ways
    // of failing. The conversion happens before the first packet, hence no writes.
    Emu().PacketRecords_Clear();
    EXPECT_THROW(DLL_Helper::Spit_Interval_ms_Set(34360), boost::numeric::positive_overflow);
    EXPECT_THROW(DLL_Helper::Spit_Interval_ms_Set(-1), boost::numeric::negative_overflow);
    EXPECT_EQ(Writes_All(), 0u);

    // The count is signed and keeps its bit pattern: -2 is stored as 0xFFFFFFFE and comes back as
    // -2, where a negative interval throws.
    ASSERT_TRUE(DLL_Helper::Spit_Count_Set(-2));
    EXPECT_EQ(All(32), std::vector<uint32_t>(5, 0xFFFFFFFEu));
    int count = 0;
    ASSERT_TRUE(DLL_Helper::Spit_Count_Get(1, 4, count));
    EXPECT_EQ(count, -2);

    // A board that does not answer stops the walk: those before it keep the new count.
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, 1, -1, 1, 0});
    EXPECT_FALSE(DLL_Helper::Spit_Count_Set(9));
    EXPECT_EQ(All(32), (std::vector<uint32_t>{9, 9, 9, 9, 9}));  // the write reached board (1,4); its reply did not
    // Board (1,4) is set to 0 so that it differs from the 9 left by the previous call. With the
    // reply of the first board on channel 0 dropped, the 9 on (0,1) and the 0 on (1,4) show that
    // the walk went no further.
    Emu().PacketReg_Set(1, Head, 4, 32, 0);
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, 0, -1, 1, 0});
    EXPECT_FALSE(DLL_Helper::Spit_Count_Set(3));
    EXPECT_EQ(Reg(0, 1, 32), 9u);
    EXPECT_EQ(Reg(1, 4, 32), 0u);

    // No head boards: every all-boards setter is true and writes nothing.
    ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({}, false));
    Emu().PacketRecords_Clear();
    EXPECT_TRUE(DLL_Helper::Spit_Count_Set(1));
    EXPECT_TRUE(DLL_Helper::Spit_Frequency_Hz_Set(1000));
    EXPECT_TRUE(DLL_Helper::Spit_Interval_ms_Set(1));
    EXPECT_TRUE(DLL_Helper::Spit_Head_Select_Set(-1));
    EXPECT_TRUE(DLL_Helper::SpitParam_Set(SSpitParam{1, 2, 3}));
    EXPECT_EQ(Writes_All(), 0u);
}

TEST_F(SpitTest, HeadSelectionPackedByNamesAndWhole)
{
    // Each board takes one byte, lowest first: 03, 05, 0A, 0F. The fifth listed board starts over
    // with the lowest byte and gets 3 again.
    ASSERT_TRUE(DLL_Helper::Spit_Head_Select_Set(0x0F0A0503));
    EXPECT_EQ(All(2), (std::vector<uint32_t>{0x3, 0x5, 0xA, 0xF, 0x3}));
    // All bytes of -1 are 0xFF, but only the low four bits of each reach the register.
    ASSERT_TRUE(DLL_Helper::Spit_Head_Select_Set(-1));
    EXPECT_EQ(All(2), std::vector<uint32_t>(5, 0xF));

    Emu().PacketRecords_Clear();
    EXPECT_THROW(DLL_Helper::Spit_Head_Select_Set(0, 1, -1), boost::numeric::negative_overflow);
    EXPECT_EQ(Writes_All(), 0u);
    // 0x80000000 does not fit a signed int, so the getter throws before it assigns and value keeps
    // its 3.
    Emu().PacketReg_Set(0, Head, 1, 2, 0x80000000u);
    int value = 3;
    EXPECT_THROW(DLL_Helper::Spit_Head_Select_Get(1, value), boost::numeric::positive_overflow);
    EXPECT_EQ(value, 3);

    // A unit ties a name to a channel, a board and a head mask. Selecting by name writes each
    // unit's mask to its own board, whatever the order of the names.
    ASSERT_TRUE(GC_Helper::SpitMode().Unit_list_Set({{"K", {0, 2, 0x1}}, {"W", {1, 4, 0x6}}}, false));
    ASSERT_TRUE(DLL_Helper::Spit_Head_Select_Set(std::vector<std::string>{"W", "K"}));
    EXPECT_EQ(Reg(0, 2, 2), 0x1u);
    EXPECT_EQ(Reg(1, 4, 2), 0x6u);
    ASSERT_TRUE(DLL_Helper::Spit_Head_Select_Get(2, value));
    EXPECT_EQ(value, 1);
    Emu().PacketRecords_Clear();
    const std::string marker = Log_Mark();
    // K is known and comes first, yet it is not written either: all names have to be found before
    // the first write.
    EXPECT_FALSE(DLL_Helper::Spit_Head_Select_Set(std::vector<std::string>{"K", "C"}));
    EXPECT_EQ(Writes_All(), 0u);
    EXPECT_EQ(Own_Failures(Log_After(marker)), 1);
    EXPECT_TRUE(DLL_Helper::Spit_Head_Select_Set(std::vector<std::string>{}));
}

TEST_F(SpitTest, ParameterRecordsWriteFrequencyAndIntervalBeforeAnyCount)
{
    CPWCParam_SpitParam step;
    step.frquency_Hz_Set(2000);
    step.interval_ms_Set(300);
    step.spitCount_Set(4);
    ASSERT_TRUE(DLL_Helper::SpitParam_Set(step));
    // The whole record of writes is compared, so this also shows that each register goes to all
    // five boards before the next one starts.
    std::vector<uint32_t> order;
    for (const auto& a : Emu().PacketRegAccess_Get())
        if (a.Write)
            order.push_back(a.Register);
    EXPECT_EQ(order, (std::vector<uint32_t>{34, 34, 34, 34, 34, 33, 33, 33, 33, 33, 32, 32, 32, 32, 32}));
    SSpitParam read;
    ASSERT_TRUE(DLL_Helper::SpitParam_Get(read));
    EXPECT_EQ(read.frequency_Hz, 2000);
    EXPECT_EQ(read.interval_ms, 300);
    EXPECT_EQ(read.spitCount, 4);

    // A refused frequency stops the record before anything is written.
    Emu().PacketRecords_Clear();
    const std::string marker = Log_Mark();
    // The fields are interval, count, frequency, in that order, so the 0 here is the frequency.
    // Its refusal logs one entry and the failing record adds another.
    EXPECT_FALSE(DLL_Helper::SpitParam_Set(SSpitParam{100, 1, 0}));
    EXPECT_EQ(Writes_All(), 0u);
    EXPECT_EQ(Own_Failures(Log_After(marker)), 2);
    // A conversion error in the middle passes through; the frequency stays written.
    EXPECT_THROW(DLL_Helper::SpitParam_Set(SSpitParam{40000, 1, 1000}), boost::numeric::positive_overflow);
    // 1000 Hz gave the period 125000 before the interval of 40000 ms overflowed at 5000000000
    // ticks. The count of 4 is left from the first record, since the count comes last.
    EXPECT_EQ(All(34), std::vector<uint32_t>(5, 125000));
    EXPECT_EQ(All(32), std::vector<uint32_t>(5, 4));
}

TEST_F(SpitTest, Epson5113PatternsAndSignalForms)
{
    // Lines pair up: 0 and 1 use 3C, 2 and 3 use C3 in the low byte, 4 and 5 use C3, 6 and 7 use
    // 3C in the next byte. Small dots fill the lower 16 bits, middle dots the upper 16, big dots
    // both. With fall set the signal bit is 0x10, otherwise 0x20.
    const struct
    {
        EDotSizeMode dot;
        int line;
        uint32_t pattern;
        bool fall;
    } cases[] = {
        {EDotSizeMode::_3_Big, 2, 0x00C300C3u, false},   {EDotSizeMode::_1_Small, 5, 0x0000C300u, false},
        {EDotSizeMode::_2_Middle, 6, 0x3C000000u, true}, {EDotSizeMode::_1_Small, 0, 0x0000003Cu, false},
        {EDotSizeMode::_1_Small, 1, 0x0000003Cu, true},  {EDotSizeMode::_1_Small, 3, 0x000000C3u, true},
        {EDotSizeMode::_1_Small, 4, 0x0000C300u, true},  {EDotSizeMode::_1_Small, 7, 0x00003C00u, false},
    };
    // All four heads are selected beforehand, so a signal write that dropped the selection would
    // show. The cases also switch between both signals: 0x2F has to become 0x1F, with the old
    // signal bit gone.
    Emu().PacketReg_Set(0, Head, 0, 2, 0x0F);
    for (const auto& c : cases)
    {
        ASSERT_TRUE(Spit_Epson_5113::Spit_Control(c.dot, c.line)) << c.line;
        EXPECT_EQ(Reg(0, 0, 15), c.pattern) << c.line;
        EXPECT_EQ(Reg(0, 0, 2), 0x0Fu | (c.fall ? 0x10u : 0x20u)) << c.line;  // selection kept
    }
    // Count 0: nothing but pattern and signal; count 5: written again to every board.
    Emu().PacketReg_Set(0, Head, 0, 32, 0);
    Emu().PacketRecords_Clear();
    ASSERT_TRUE(Spit_Epson_5113::Spit_Control(EDotSizeMode::_3_Big, 1));
    EXPECT_TRUE(RegAccess_Of(Head, 32).size() == 1 && !RegAccess_Of(Head, 32)[0].Write);
    // Only board (0,0) is preset to 5. The 5 found on the other boards therefore comes from
    // Spit_Control, which reads the count there and sends it to the whole list.
    Emu().PacketReg_Set(0, Head, 0, 32, 5);
    ASSERT_TRUE(Spit_Epson_5113::Spit_Control(EDotSizeMode::_3_Big, 1));
    EXPECT_EQ(All(32), std::vector<uint32_t>(5, 5));

    // Dot size None: the count is read, nothing written. Line 8: no access at all.
    Emu().PacketRecords_Clear();
    std::string marker = Log_Mark();
    EXPECT_FALSE(Spit_Epson_5113::Spit_Control(EDotSizeMode::None, 2));
    EXPECT_EQ(Writes_All(), 0u);
    // The one access is the read of the count, which comes before the dot size is judged.
    EXPECT_EQ(Emu().PacketRegAccess_Get().size(), 1u);
    EXPECT_GE(Own_Failures(Log_After(marker)), 2);
    Emu().PacketRecords_Clear();
    // Valid lines are 0 to 7. The line is checked ahead of everything else, so not even the count
    // is read.
    EXPECT_FALSE(Spit_Epson_5113::Spit_Control(EDotSizeMode::_1_Small, 8));
    EXPECT_FALSE(Spit_Epson_5113::Spit_Control(EDotSizeMode::_1_Small, -1));
    EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());
}

// The signal form's read-modify-write and whole writes of the head selection from another thread:
// each signal write carries the selection written just before it, none is written from a stale read.
TEST_F(SpitTest, SignalFormNeverWritesAStaleHeadSelection)
{
    // Starting from 0 matches the initial value of previous below, in case a signal write is
    // recorded before the first selection.
    Emu().PacketReg_Set(0, Head, 0, 2, 0);
    // The values run from 1 to 15 and stay clear of the signal bits 0x10 and 0x20, which is how
    // the two kinds of write are told apart afterwards.
    std::thread selector([] {
        for (int r = 0; r < 40; ++r)
            EXPECT_TRUE(DLL_Helper::Spit_Head_Select_Set(0, 0, 1 + r % 15));
    });
    for (int r = 0; r < 20; ++r)
        EXPECT_TRUE(Spit_Epson_5113::Spit_Control(EDotSizeMode::_1_Small, r % 8));
    // Both threads must be done before the records are walked, or the list would still be growing.
    selector.join();
    uint32_t previous = 0;
    int signals = 0;
    for (const auto& a : RegAccess_Of(Head, 2))
    {
        if (!a.Write || a.BoardIndex != 0 || a.Channel != 0)
            continue;
        // For example 0x05, 0x25, 0x06, 0x16 is a good sequence. 0x06 followed by 0x25 would mean
        // that a selection slipped in between the read and the write of the signal form and was
        // then overwritten.
        if (a.Value & 0x30u)
        {
            ++signals;
            EXPECT_EQ(a.Value & 0xFu, previous & 0xFu) << "signal write 0x" << std::hex << a.Value;
        }
        previous = a.Value;
    }
    // One signal write per Spit_Control call. Without this count the loop above would also pass if
    // no signal had been recorded.
    EXPECT_EQ(signals, 20);
}

} // namespace spittest
