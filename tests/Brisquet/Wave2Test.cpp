// Line-coded waveform upload on the emulated head boards: the golden line words, the order of the
// registers, the operate flag cleared on every way out, the error texts, and fields refused before any
// write.
#include <atomic>
#include <cstring>
#include <functional>

#include <boost/numeric/conversion/cast.hpp>

#include "BrisquetFixture.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "DLL_Helper.h"
#include "Serialize_Waveform_Epson.h"

using namespace brisquettest;

namespace wave2test
{
constexpr uint8_t Head = 3;

// Keeps only the writes to board (0,0), in the order sent. Uploads go to both boards, so without
// the filter each expected value would appear twice.
std::vector<uint32_t> Written(uint32_t reg)
{
    std::vector<uint32_t> out;
    for (const auto& a : RegAccess_Of(Head, reg))
        if (a.Write && a.Channel == 0 && a.BoardIndex == 0)
            out.push_back(a.Value);
    return out;
}

// Counts writes to both boards and all registers, unlike Written, so a refused upload cannot slip
// a word to the second board unnoticed.
size_t Writes_All()
{
    size_t n = 0;
    for (const auto& a : Emu().PacketRegAccess_Get())
        n += a.Write ? 1 : 0;
    return n;
}

// Packs the lines four to a segment. Five lines make two segments, and the three slots left over
// keep their default line, which the upload has to skip. An empty vector makes no segment at all.
Serialize_Waveform_Epson Set_Of(std::vector<SWaveform_Line> lines, std::vector<SCh7Param> ranges = {},
                                float voltage = 30.0f)
{
    std::vector<SWaveform_Segment> segments;
    for (size_t i = 0; i < lines.size(); i += 4)
    {
        SWaveform_Segment segment;
        for (size_t k = 0; k < 4 && i + k < lines.size(); ++k)
            segment.lines[k] = lines[i + k];
        segments.push_back(segment);
    }
    Serialize_Waveform_Epson set;
    SWaveformCommon_Epson common;
    common.standardVoltage = voltage;
    // The three numbers differ so that a swap between registers 64, 65 and 66 would show.
    common.voltageOffset = 11;
    common.scale = 22;
    common.smallLoop = 33;
    common.command = 1;
    set.WaveformCommon_Set(common);
    set.VecWaveform_Segment_Set(segments);
    set.VecCh7Param_Set(ranges);
    return set;
}

class Wave2Test : public PacketLinkTest
{
protected:
    // Two boards are listed, so the tests can tell whether an action reached the second one as
    // well. The recorder collects the progress and notice messages that an upload posts.
    void SetUp() override
    {
        Link_Open(1, 2);
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}, {0, 1}}, false));
        CM_Helper::Recorder_Start();
    }
    // The write hook is removed here too, because a test that ends early would leave it in place
    // for the next one.
    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        Emu().PacketReg_HookWrite_Set(Head, 69, nullptr);
        GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, false);
        PacketLinkTest::TearDown();
    }
    static uint32_t Operate(int board) { return Emu().PacketReg_Get(0, Head, board, 72); }
};

TEST_F(Wave2Test, UploadWritesCommonWordsLinesAndRangesUnderTheOperateFlag)
{
    // A successful upload must leave the error text alone, so it starts with a value that would be
    // missed.
    std::wstring error = L"unchanged";
    // A line holds its number of points and the start and end level in percent of the standard
    // voltage. The lines with 0 and -1 points count as empty.
    const auto set = Set_Of({{4, 0.0f, 100.0f}, {0, 1, 1}, {3, 100.0f, 20.0f}, {-1, 0, 0}, {2, 50.0f, 50.0f}},
                            {{1, 2}, {300, 255}});
    ASSERT_TRUE(DLL_Helper::WaveData2_Write(set, true, error));
    EXPECT_EQ(error, L"unchanged");
    // The flag is raised once before the data and lowered once after it.
    EXPECT_EQ(Written(72), (std::vector<uint32_t>{1, 0}));
    EXPECT_EQ(Operate(0), 0u);
    EXPECT_EQ(Operate(1), 0u);
    EXPECT_EQ(Written(64), std::vector<uint32_t>{11});
    EXPECT_EQ(Written(65), std::vector<uint32_t>{22});
    EXPECT_EQ(Written(66), std::vector<uint32_t>{33});
    EXPECT_EQ(Written(67), std::vector<uint32_t>{0x80000000u});
    // The address word is count << 8 | index. Three of the five lines have points, so the words
    // run from 0x300 to 0x302 with no gap in the index.
    EXPECT_EQ(Written(68), (std::vector<uint32_t>{0x300, 0x301, 0x302}));  // empty lines neither written nor counted
    // 50 percent of 30 V is 15 V, whose DA value sits from bit 19 up. The low bits hold the 2
    // points, and bit 31 is set in every data word. Bit 29 is set for rising and flat lines and
    // clear for the falling one, as in 0x9891B803.
    const uint32_t flat = 2u | (uint32_t(DLL_Helper::WaveData_Voltage_2_DAValue(15.0f)) << 19) | (1u << 29) | 0x80000000u;
    EXPECT_EQ(Written(69), (std::vector<uint32_t>{0xA0018804u, 0x9891B803u, flat}));
    // Ranges are addressed like lines, count << 8 | index, with a count of 2.
    EXPECT_EQ(Written(70), (std::vector<uint32_t>{0x200, 0x201}));
    // A range word is bit 31, the start from bit 8 and the points in the low byte: 300 is 0x12C
    // and 255 is 0xFF, which gives 0x80012CFF.
    EXPECT_EQ(Written(71), (std::vector<uint32_t>{0x80000102u, 0x80012CFFu}));
    EXPECT_EQ(Emu().PacketReg_Get(0, Head, 1, 3) & 8u, 8u);
    unsigned word = 0;
    // Register 71 holds one word at a time, so reading it back returns the range written last,
    // here from the second board.
    ASSERT_TRUE(DLL_Helper::Wave2_Ch7_Data_Get(1, word));
    EXPECT_EQ(word, 0x80012CFFu);
    bool operate = true;
    ASSERT_TRUE(DLL_Helper::Wave2_Operate_Get(1, operate));
    EXPECT_FALSE(operate);

    // The completion notice: progress 0 and 100, then string 432 as text.
    const auto messages = CM_Helper::Recorded_Get();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].id, EBrannochId::Progress_Value);
    EXPECT_EQ(messages[1].id, EBrannochId::Progress_Value);
    float last = 0;
    // The progress value travels as the raw bytes of a float, so it is copied out and not cast.
    std::memcpy(&last, messages[1].payload.data(), sizeof(last));
    EXPECT_EQ(last, 100.0f);
    const std::wstring notice = CC_LocalString().StringResource(432);
    EXPECT_EQ(messages[2].Text_Get(), std::u16string(notice.begin(), notice.end()));
    EXPECT_EQ(notice.find(L"["), std::wstring::npos);

    // Without ranges nothing goes to 70 and 71; without the notice only progress 0 is posted.
    Emu().PacketRecords_Clear();
    // Restarting the recorder drops the three messages of the first upload. The count of 1 below
    // depends on it.
    CM_Helper::Recorder_Stop();
    CM_Helper::Recorder_Start();
    ASSERT_TRUE(DLL_Helper::WaveData2_Write(Set_Of({{4, 0.0f, 100.0f}}), false, error));
    EXPECT_TRUE(RegAccess_Of(Head, 70).empty());
    EXPECT_TRUE(RegAccess_Of(Head, 71).empty());
    EXPECT_EQ(CM_Helper::Recorded_Get().size(), 1u);
}

TEST_F(Wave2Test, OperateFlagIsClearedOnEveryWayOut)
{
    // The third line's data write fails: four-line error text, flag cleared.
    static std::atomic<int> dataWrites{0};
    // The counter is static so that the hook can use it without a capture. It therefore outlives
    // the test and has to be reset for a repeated run.
    dataWrites = 0;
    // Each line causes one data write per board, so the third write on board 0 belongs to line
    // index 2. The hook arms the fault during that write, and the word arrives while its reply is
    // lost.
    Emu().PacketReg_HookWrite_Set(Head, 69, [](int, uint8_t board, uint32_t) {
        if (board == 0 && ++dataWrites == 3)
            Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
    });
    std::wstring error;
    EXPECT_FALSE(DLL_Helper::WaveData2_Write(Set_Of({{4, 0, 100}, {3, 100, 20}, {2, 0, 10}}), false, error));
    // rfind with position 0 matches only at the start, so this is a prefix test. The size check
    // below then allows exactly eight more characters for the data word.
    EXPECT_EQ(error.rfind(L"Wave2_Data_Set(...) failure.\nline_index = 2\nline_count = 3\ndata = ", 0), 0u) << std::string(error.begin(), error.end());
    EXPECT_EQ(error.size(), std::wstring(L"Wave2_Data_Set(...) failure.\nline_index = 2\nline_count = 3\ndata = ").size() + 8);
    EXPECT_EQ(Operate(0), 0u);
    EXPECT_EQ(Operate(1), 0u);
    Emu().PacketReg_HookWrite_Set(Head, 69, nullptr);

    // Setting the flag fails: only its clearing is written afterwards.
    Emu().PacketRecords_Clear();
    // Armed just before the upload, the fault hits its first packet, which is the flag going to
    // board 0.
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
    EXPECT_FALSE(DLL_Helper::WaveData2_Write(Set_Of({{4, 0, 100}}), false, error));
    EXPECT_EQ(error, L"Wave2_Operate_Set(...) failure.");
    std::vector<uint32_t> regs;
    for (const auto& a : Emu().PacketRegAccess_Get())
        if (a.Write)
            regs.push_back(a.Register);
    EXPECT_EQ(regs, (std::vector<uint32_t>{72, 72, 72}));  // set on board 0 (unanswered), clear on both
    EXPECT_EQ(Operate(0), 0u);

    // An exception out of the line coding: the flag is cleared on the way.
    EXPECT_THROW(DLL_Helper::WaveData2_Write(Set_Of({{4, 0, 100}}, {}, 1e12f), false, error),
                 boost::numeric::bad_numeric_cast);
    // An exception bypasses the normal returns, so the clearing must not depend on a result being
    // returned. At 1e12 V the level is far too large for the numeric cast of the line coding.
    EXPECT_EQ(Operate(0), 0u);
    EXPECT_EQ(Operate(1), 0u);
}

// Fields put into the words without a mask: refused with a text naming the value, before any write.
TEST_F(Wave2Test, FieldsBeyondTheirBitsAreRefusedBeforeAnyWrite)
{
    std::vector<SWaveform_Line> many(257, SWaveform_Line{1, 0, 0});
    // Most entries lie just past a limit: 256 lines or ranges, 255 points in a range, a start of
    // 2047. A larger value would spill into the neighbouring bits of its word, as 512 points would
    // leave the nine bits below bit 9.
    const struct
    {
        const char* name;
        Serialize_Waveform_Epson set;
        const wchar_t* named;
    } sets[] = {
        {"257 lines", Set_Of(many), L"257"},
        {"line of 512 points", Set_Of({{512, 0, 0}}), L"512"},
        {"range of 256 points", Set_Of({{4, 0, 0}}, {{0, 256}}), L"256"},
        {"range of -1 points", Set_Of({{4, 0, 0}}, {{0, -1}}), L"-1"},
        {"range from 2048", Set_Of({{4, 0, 0}}, {{2048, 1}}), L"2048"},
        {"257 ranges", Set_Of({{4, 0, 0}}, std::vector<SCh7Param>(257, SCh7Param{0, 1})), L"257"},
    };
    for (const auto& s : sets)
    {
        Emu().PacketRecords_Clear();
        std::wstring error;
        EXPECT_FALSE(DLL_Helper::WaveData2_Write(s.set, false, error)) << s.name;
        EXPECT_NE(error.find(s.named), std::wstring::npos) << s.name;
        EXPECT_EQ(Writes_All(), 0u) << s.name;
    }
    // The counterpart on the accepted side: 256 lines and a range from 2047 with 255 points all go
    // through. The last address word is 256 << 8 | 255 = 0x100FF.
    std::vector<SWaveform_Line> most(256, SWaveform_Line{1, 0, 0});
    std::wstring error;
    EXPECT_TRUE(DLL_Helper::WaveData2_Write(Set_Of(most, {{2047, 255}}), false, error));
    EXPECT_EQ(Written(68).back(), 0x100FFu);  // index 255 of 256 lines

    Emu().PacketRecords_Clear();
    const auto set = Set_Of({});
    // The functions for a single line or range check their own arguments, since they can be called
    // without the whole upload. The index must be below 256 and the count at most 256. A line with
    // 0 points, which the upload skips, is an error here.
    EXPECT_FALSE(DLL_Helper::WaveData2_Data_Write(256, SWaveform_Line{4, 0, 0}, set, 3, error));
    EXPECT_FALSE(DLL_Helper::WaveData2_Data_Write(0, SWaveform_Line{0, 0, 0}, set, 3, error));
    EXPECT_FALSE(DLL_Helper::WaveData2_Ch7_Write(300, SCh7Param{0, 1}, 2, error));
    EXPECT_FALSE(DLL_Helper::WaveData2_Ch7_Write(0, SCh7Param{0, 1}, 257, error));
    EXPECT_EQ(Writes_All(), 0u);
}

} // namespace wave2test
