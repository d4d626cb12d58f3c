// Wave-data RAM upload on the emulated head boards: DA conversion, register-11 words, the verifying
// read, channel-7 marks, the whole-set upload with its progress and costs, and refused sizes.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <boost/numeric/conversion/cast.hpp>

#include "BrisquetFixture.h"
#include "CM_Helper.h"
#include "DLL_Helper.h"
#include "EmuWaveRam.h"
#include "Serialize_Waveform_Epson.h"

using namespace brisquettest;

namespace wavedatatest
{
constexpr uint8_t Head = 3;

// Counts the writes since the packet records were last cleared. Reads do not add to it, so 0 after
// a refused call means that no register was changed.
size_t Writes_All()
{
    size_t n = 0;
    for (const auto& a : Emu().PacketRegAccess_Get())
        n += a.Write ? 1 : 0;
    return n;
}

// Picks the progress values out of everything the recorder caught, in the order they were posted.
// The payload is raw bytes, so each value is copied with memcpy instead of being read through a
// float pointer, which could be misaligned. The size check keeps that copy inside the payload.
std::vector<float> Progress_Recorded()
{
    std::vector<float> out;
    for (const auto& m : CM_Helper::Recorded_Get())
    {
        if (m.id != EBrannochId::Progress_Value || m.payload.size() != sizeof(float))
            continue;
        float value = 0;
        std::memcpy(&value, m.payload.data(), sizeof(value));
        out.push_back(value);
    }
    return out;
}

// Line percentages refer to the 30 V set here, so 100 percent means 30 V, DA value 786. A range is
// a first point and a number of points: {10, 5} marks points 10 to 14.
Serialize_Waveform_Epson Set_Of(std::vector<SWaveform_Segment> segments, std::vector<SCh7Param> ranges = {},
                                uint32_t command = 1)
{
    Serialize_Waveform_Epson set;
    SWaveformCommon_Epson common;
    common.standardVoltage = 30.0f;
    common.command = command;
    set.WaveformCommon_Set(common);
    set.VecWaveform_Segment_Set(segments);
    set.VecCh7Param_Set(ranges);
    return set;
}

class WaveDataTest : public PacketLinkTest
{
protected:
    // The two boards differ in both device and board index, (0, 0) and (1, 1), so a point sent to
    // the wrong device or the wrong board shows in the checks.
    void SetUp() override
    {
        Link_Open(2, 2);
        EmuWaveRam_Install();
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}, {1, 1}}, false));
        CM_Helper::Recorder_Start();
    }
    // The board list is a global option that outlives the fixture, so it is put back to the single
    // board (0, 0) here. The base class takes its link down last.
    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        EmuWaveRam_Uninstall();
        GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, false);
        PacketLinkTest::TearDown();
    }
};

TEST(WaveDataConversion, VoltagesAndLinesGiveTheGoldenDAValues)
{
    // 1.48 V and 1.52 V lie on either side of the step from 0 to 1. 40 V and -100 V show the clamp
    // to the 10-bit range 0 to 1023.
    const std::pair<float, int> volts[] = {{0.0f, 0}, {1.48f, 0}, {1.52f, 1}, {30.0f, 786}, {40.0f, 1023}, {-100.0f, 0}};
    for (const auto& [v, da] : volts)
        EXPECT_EQ(DLL_Helper::WaveData_Voltage_2_DAValue(v), da) << v;
    // The clamp does not cover this value: the checked conversion to an integer throws first, so
    // callers meet an exception here and not 1023.
    EXPECT_THROW(DLL_Helper::WaveData_Voltage_2_DAValue(1e12f), boost::numeric::positive_overflow);

    const Serialize_Waveform_Epson set = Set_Of({}, {{10, 5}});
    std::vector<unsigned> words;
    // The end percentage is not reached within a line: four points from 0 to 100 step by 25
    // percent, giving 0, 7.5, 15 and 22.5 V. The next line supplies the 100 percent point.
    ASSERT_TRUE(DLL_Helper::WaveData_DA_Read(0, SWaveform_Line{4, 0.0f, 100.0f}, set, words));
    EXPECT_EQ(words, (std::vector<unsigned>{0, 166, 372, 579}));
    words.clear();
    // A falling line works the same way: (20 - 100) / 3 is about -26.67 percent per point, so the
    // voltages are 30, 22 and 14 V.
    ASSERT_TRUE(DLL_Helper::WaveData_DA_Read(0, SWaveform_Line{3, 100.0f, 20.0f}, set, words));
    EXPECT_EQ(words, (std::vector<unsigned>{786, 566, 345}));
    words.clear();
    // The first argument is the address of the line's first point, and ranges are matched against
    // addresses. The points are 9 to 15, so the first and the last stay outside the range. A mark
    // is bit 10, worth 1024, on top of the DA value.
    ASSERT_TRUE(DLL_Helper::WaveData_DA_Read(9, SWaveform_Line{7, 0.0f, 0.0f}, set, words));
    EXPECT_EQ(words, (std::vector<unsigned>{0, 1024, 1024, 1024, 1024, 1024, 0}));  // points 10-14 marked
}

TEST_F(WaveDataTest, PointWordsAndTheVerifyingRead)
{
    ASSERT_TRUE(DLL_Helper::WaveData_Write(0, 0, 5, 372, false));
    ASSERT_TRUE(DLL_Helper::WaveData_Write(0, 0, 5, 372, true));
    std::vector<uint32_t> words;
    for (const auto& a : RegAccess_Of(Head, 11))
        words.push_back(a.Value);
    // Each write is followed by a read request for the same address. Bit 31 tells a write, the
    // address starts at bit 16, and 372 is 0x174. The mark turns 0x174 into 0x574.
    EXPECT_EQ(words, (std::vector<uint32_t>{0x80050174u, 0x00050000u, 0x80050574u, 0x00050000u}));
    unsigned value = 0;
    bool mark = false;
    ASSERT_TRUE(DLL_Helper::WaveData_Read(0, 5, value, mark));
    EXPECT_EQ(value, 372u);
    EXPECT_TRUE(mark);

    // The verifying read goes to the written device; the exported read stays on device 0.
    Emu().PacketRecords_Clear();
    ASSERT_TRUE(DLL_Helper::WaveData_Write(1, 1, 7, 9, false));
    const auto replies = RegAccess_Of(Head, 12);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].Channel, 1);
    EXPECT_EQ(EmuWaveRam_Point(1, 1, 7), 9u);
    Emu().PacketRecords_Clear();
    ASSERT_TRUE(DLL_Helper::WaveData_Read(1, 7, value, mark));
    EXPECT_EQ(RegAccess_Of(Head, 12).at(0).Channel, 0);

    // A reply lacking an address bit fails; one with extra address bits passes.
    EmuWaveRam_Fault_AddressBitMissing(1);
    EXPECT_FALSE(DLL_Helper::WaveData_Read(0, 5, value, mark));
    // The hook answers with all eleven address bits set. Address 5 is contained in them, so the
    // reply is accepted, and its low ten bits give 1023.
    Emu().PacketReg_HookRead_Set(Head, 12, [](int, uint8_t, uint32_t) { return 0x07FF0000u | 0x3FFu; });
    ASSERT_TRUE(DLL_Helper::WaveData_Read(0, 5, value, mark));
    EXPECT_EQ(value, 1023u);
    // Installing the wave RAM again replaces the fixed answer above; without it the writes below
    // would be compared with 1023.
    EmuWaveRam_Install();

    // A value beyond 10 bits is written cut and then fails the comparison.
    EXPECT_FALSE(DLL_Helper::WaveData_Write(std::vector<SCh7Param>{}, std::vector<int>{1, 1024 + 3}));
    EXPECT_EQ(EmuWaveRam_Point(0, 0, 1), 3u);

    // Addresses beyond the 11-bit field and sets beyond 2048 points: refused before any write.
    Emu().PacketRecords_Clear();
    EXPECT_FALSE(DLL_Helper::WaveData_Write(0, 0, 2048, 1, false));
    EXPECT_FALSE(DLL_Helper::WaveData_Write(4000u, 1, false));
    EXPECT_FALSE(DLL_Helper::WaveData_Read(0, 2048, value, mark));
    EXPECT_FALSE(DLL_Helper::WaveData_Write(std::vector<SCh7Param>{}, std::vector<int>(2049, 0)));
    // The line alone is short, but 2040 + 9 points reaches 2049, one more than the RAM's addresses
    // 0 to 2047 hold.
    EXPECT_FALSE(DLL_Helper::WaveData_Write(2040, SWaveform_Line{9, 0.0f, 0.0f}, Set_Of({}), 2049));
    std::wstring error;
    SWaveform_Segment big;
    // The points of all lines are added up, 2000 + 49 = 2049, and the error text names that total.
    big.lines = {SWaveform_Line{2000, 0, 0}, SWaveform_Line{49, 0, 0}, SWaveform_Line{}, SWaveform_Line{}};
    EXPECT_FALSE(DLL_Helper::WaveData_Write(Set_Of({big}), error));
    EXPECT_NE(error.find(L"2049"), std::wstring::npos);
    // The records were cleared before the first refused call, so this covers all of the refusals
    // above, reads included.
    EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());

    Emu().PacketRecords_Clear();
    // The count is converted to the unsigned register value before anything is sent, so a negative
    // one throws and leaves the register alone.
    EXPECT_THROW(DLL_Helper::WaveData_Count_Set(-1), boost::numeric::negative_overflow);
    EXPECT_EQ(Writes_All(), 0u);
    Emu().PacketReg_Set(0, Head, 1, 13, 77);
    int count = 0;
    ASSERT_TRUE(DLL_Helper::WaveData_Count_Get(1, count));
    EXPECT_EQ(count, 77);
}

TEST_F(WaveDataTest, WholeSetUploadWritesEveryPointCountAndCommand)
{
    SWaveform_Segment segment;
    // The four lines give 4 + 3 + 0 + 1 = 8 points. The empty third line takes no address, so the
    // last point follows at address 7.
    segment.lines = {SWaveform_Line{4, 0.0f, 100.0f}, SWaveform_Line{3, 100.0f, 20.0f}, SWaveform_Line{0, 5, 5},
                     SWaveform_Line{1, 0.0f, 0.0f}};
    std::wstring error = L"unchanged";
    ASSERT_TRUE(DLL_Helper::WaveData_Write(Set_Of({segment}, {{2, 3}}, 0x00000003u), error));
    EXPECT_EQ(error, L"unchanged");
    // The range {2, 3} marks points 2 to 4 and so runs across the border between the first two
    // lines; point numbers go on through the whole set.
    const uint32_t expected[] = {0, 166, 372 | 1024, 579 | 1024, 786 | 1024, 566, 345, 0};
    for (const auto& [channel, board] : std::vector<std::pair<int, uint8_t>>{{0, 0}, {1, 1}})
    {
        for (uint32_t a = 0; a < 8; ++a)
            EXPECT_EQ(EmuWaveRam_Point(channel, board, a), expected[a]) << channel << " point " << a;
        EXPECT_EQ(Emu().PacketReg_Get(channel, Head, board, 13), 8u);
        // Command 3 sets the two lowest bits of the command and arrives in the two highest bits of
        // register 14.
        EXPECT_EQ(Emu().PacketReg_Get(channel, Head, board, 14), 0xC0000000u);
        // Bit 3 of register 3 switches the board to its RAM data. Only that bit is tested, as the
        // lower bits carry the ROM index.
        EXPECT_EQ(Emu().PacketReg_Get(channel, Head, board, 3) & 8u, 8u);
    }
    // Costs: three accesses per point and board.
    EXPECT_EQ(RegAccess_Of(Head, 11).size() + RegAccess_Of(Head, 12).size(), 3u * 8u * 2u);
    // The first 0 is posted at the start, then one value after each line: 4/8, 7/8, 7/8 again for
    // the empty line, and 8/8. The last 100 closes the upload.
    EXPECT_EQ(Progress_Recorded(), (std::vector<float>{0.0f, 50.0f, 87.5f, 87.5f, 100.0f, 100.0f}));

    // The ready-value form posts after every point.
    CM_Helper::Recorder_Stop();
    // The restart begins a new recording, so the six values above do not mix with the four
    // expected below.
    CM_Helper::Recorder_Start();
    ASSERT_TRUE(DLL_Helper::WaveData_Write(std::vector<SCh7Param>{{1, 1}}, std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(EmuWaveRam_Point(1, 1, 1), 20u | 1024u);
    EXPECT_EQ(Progress_Recorded(), (std::vector<float>{25.0f, 50.0f, 75.0f, 100.0f}));
}

TEST_F(WaveDataTest, EmptyListsAndEmptySets)
{
    // A set without points: 0 and 100 percent only.
    std::wstring error;
    // The total is 0 points here, so the upload must not derive a percentage from it.
    ASSERT_TRUE(DLL_Helper::WaveData_Write(Set_Of({SWaveform_Segment{}}), error));
    EXPECT_EQ(Progress_Recorded(), (std::vector<float>{0.0f, 100.0f}));

    // No head boards: the only access is the read of board 0 on device 0.
    ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({}, false));
    SWaveform_Segment segment;
    segment.lines = {SWaveform_Line{4, 0.0f, 100.0f}, SWaveform_Line{}, SWaveform_Line{}, SWaveform_Line{}};
    Emu().PacketRecords_Clear();
    // Switching to RAM data first reads board 0 to learn the ROM index to keep, even with an empty
    // list. The steps after it walk the list and so send nothing.
    ASSERT_TRUE(DLL_Helper::WaveData_Write(Set_Of({segment}), error));
    const auto accesses = Emu().PacketRegAccess_Get();
    ASSERT_EQ(accesses.size(), 1u);
    EXPECT_EQ(accesses[0].Register, 3u);
    EXPECT_FALSE(accesses[0].Write);

    // Board 0 unanswered: the first step's error text.
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
    EXPECT_FALSE(DLL_Helper::WaveData_Write(Set_Of({segment}), error));
    EXPECT_EQ(error, L"Epson_Waveform_UseRamData_Set(true) failure.");
}

TEST(WaveDataExport, MemoryInitialisationLines)
{
    // The process id keeps test runs at the same time from sharing a folder.
    const auto folder = std::filesystem::temp_directory_path() / ("brisquet-mif-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "wave.mif";
    // Binary mode keeps the line ends as stored, so the comparisons below see each \r\n.
    const auto read = [&file] {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    };
    SWaveform_Segment segment;
    // A negative point count adds no points, just like an empty line.
    segment.lines = {SWaveform_Line{4, 0.0f, 100.0f}, SWaveform_Line{}, SWaveform_Line{-3, 0, 0}, SWaveform_Line{}};
    ASSERT_TRUE(DLL_Helper::WaveData_2_Mif(Set_Of({segment}), file.wstring(), 0));
    EXPECT_EQ(read(), "0      : 0;\r\n1      : 166;\r\n2      : 372;\r\n3      : 579;\r\n");
    // Ranges count from the start of the set, not from the start address: {1, 2} marks the second
    // and third points, written as 101 and 102. Their values become 166 + 1024 and 372 + 1024.
    ASSERT_TRUE(DLL_Helper::WaveData_2_Mif(Set_Of({segment}, {{1, 2}}), file.wstring(), 100));
    EXPECT_EQ(read(), "100    : 0;\r\n101    : 1190;\r\n102    : 1396;\r\n103    : 579;\r\n");
    ASSERT_TRUE(DLL_Helper::WaveData_2_Mif(Set_Of({segment}), file.wstring(), 999999));
    // Addresses are padded to six characters and never cut, so the seventh digit of 1000000 only
    // moves the rest of its line to the right.
    EXPECT_EQ(read().substr(0, 29), "999999 : 0;\r\n1000000 : 166;\r\n");
    ASSERT_TRUE(DLL_Helper::WaveData_2_Mif(Set_Of({segment}), file.wstring(), -5));
    EXPECT_EQ(read().substr(0, 10), "-5     : 0");
    // The file of the call before is replaced, so a set without points leaves it empty instead of
    // keeping old lines.
    ASSERT_TRUE(DLL_Helper::WaveData_2_Mif(Set_Of({}), file.wstring(), 0));
    EXPECT_EQ(read(), "");

    // A folder where the file should be, and a device that takes no byte: both refused.
    EXPECT_FALSE(DLL_Helper::WaveData_2_Mif(Set_Of({segment}), folder.wstring(), 0));
    if (std::filesystem::exists("/dev/full"))
    {
        // On Linux this device can be opened, but writing to it reports a full disk. The export
        // must therefore check the stream after its data has gone out, not just the opening.
        EXPECT_FALSE(DLL_Helper::WaveData_2_Mif(Set_Of({segment}), L"/dev/full", 0));
    }
    std::filesystem::remove_all(folder);
}

} // namespace wavedatatest
