// The Y-pass thread on explicit masks: which window line goes where under which mask row, the Y
// positions and flags, the bands dropped past the job's end, the end windows and the refusals.
#include <gtest/gtest.h>

#include <thread>

#include "CFirstBandHold.h"
#include "CPrintParamGlobal.h"
#include "GC_Helper.h"
#include "QuorvelTestSupport.h"
#include "Tessaline.h"
#include "YPassProcess.h"

using namespace quorveltest;

namespace
{
constexpr int kN = 2, kW = 8, kB = 4, kBase = 6;
constexpr int kEmptyLines = 5, kSplitY = 2; // 5 / 2 = 2 lines of the job-start empty count

// Mask row i of position p, byte b: every byte of a row differs, and so does every position.
uint8_t MaskByte(int position, int row, int byte)
{
    return static_cast<uint8_t>(0x81 ^ (row << 4) ^ (byte << 1) ^ (position * 0x5A));
}

CMaskData_Base::SValues Values()
{
    CMaskData_Base::SValues v;
    v.xResPass = 1;
    v.yResPass = kN;
    v.bandHeight = kB;
    v.windowHeight = kW;
    v.splitRes_Y = kSplitY;
    v.maskBytesPerLine = 4;
    v.passOffset_Base = kBase;
    v.passOffset_X = {0};
    v.passOffset_Y = {0, 2};
    for (int p = 0; p < 2; ++p)
    {
        std::vector<uint8_t> rows;
        for (int i = 0; i < kW; ++i)
            for (int b = 0; b < 4; ++b)
                rows.push_back(MaskByte(p, i, b));
        v.positionRows.push_back(rows);
    }
    return v;
}

// Input line L: every byte distinct; 6 bytes a line (2-byte alignment), so bytes 4 and 5 take mask
// bytes 0 and 1.
std::vector<uint8_t> InputLine(int line)
{
    std::vector<uint8_t> bytes;
    for (int b = 0; b < 6; ++b)
        bytes.push_back(static_cast<uint8_t>(0xFF - line * 7 - b));
    return bytes;
}

std::unique_ptr<CBandData> InputBand(int firstLine, int lines, bool zero = false, int width = 48)
{
    std::vector<std::vector<uint8_t>> rows;
    for (int i = 0; i < lines; ++i)
        rows.push_back(zero ? std::vector<uint8_t>(6, 0) : InputLine(firstLine + i));
    return Band_Make(width, 1, 2, rows);
}

class YPassProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        ASSERT_TRUE(Tessaline::Initialize());
    }
    void TearDown() override
    {
        Tessaline::UnInitialize();
        GC_Helper::Store_Reload();
    }

    static void Count_Publish() { Tessaline::PrintParam().job_start_empty_line_count(kEmptyLines); }

    struct SRun
    {
        bool created = false;
        SDrained out;
    };
    SRun Run(std::vector<std::unique_ptr<CBandData>> bands, int virtualJobHeight = 100000, int stepMode = 0,
             int colorIndex = 2)
    {
        CMaskData_Base mask(m_values);
        auto input = Pool_Filled(std::move(bands), colorIndex, true);
        YPassProcess pass;
        SRun run;
        run.created = pass.Create({input.get(), &mask, virtualJobHeight, 0, stepMode, {{0, 1}}});
        if (run.created)
            run.out = Drain(*pass.OutputProcessor_Get(), pass);
        return run;
    }

    // Window line i (input line first + i) under mask row i of the position.
    static std::vector<uint8_t> Masked(int position, int first, int i)
    {
        std::vector<uint8_t> line = InputLine(first + i);
        for (size_t b = 0; b < line.size(); ++b)
            line[b] &= MaskByte(position, i, static_cast<int>(b % 4));
        return line;
    }

    CMaskData_Base::SValues m_values = Values();
};

TEST_F(YPassProcessTest, WindowLinesGoToTheirYPassUnderTheirMaskRow)
{
    Count_Publish();
    const SRun run = Run(BandList(InputBand(0, 4), InputBand(4, 4), InputBand(8, 4), InputBand(12, 4)));
    ASSERT_TRUE(run.created);
    ASSERT_TRUE(run.out.complete);
    // Windows start at input bands 0, 1, 2 (whole) and 3 (the end window of 4 lines): two bands each.
    ASSERT_EQ(run.out.bands.size(), 8u);
    for (int w = 0; w < 4; ++w)
    {
        const int lines = w < 3 ? kW : kB;
        for (int r = 0; r < kN; ++r)
        {
            const CBandData& band = *run.out.bands[static_cast<size_t>(w * kN + r)];
            SCOPED_TRACE("window " + std::to_string(w) + " pass " + std::to_string(r));
            ASSERT_EQ(band.Height(), lines / kN);
            ASSERT_EQ(band.BytesPerLine(), 6);
            for (int l = 0; l < band.Height(); ++l)
                EXPECT_EQ(Line_Get(band, l), Masked(w % 2, w * kB, l * kN + r)) << "line " << l;
            // Index, Y position: (n / N) * B + PassOffset_Y[r] + empty / SplitRes_Y + W - Base.
            EXPECT_EQ(band.Index(), w * kN + r);
            EXPECT_EQ(band.YOffset(), w * kB + m_values.passOffset_Y[static_cast<size_t>(r)] + kEmptyLines / kSplitY +
                                          kW - kBase);
            EXPECT_EQ(band.Property_1().yPassIndex, r);
            EXPECT_EQ(band.XOffset(), 0);
            EXPECT_EQ(band.ColorIndex(), 2);
            EXPECT_FALSE(band.Property_1().stay_step_correction());
        }
    }
}

TEST_F(YPassProcessTest, SevenLineEndWindowLeavesItsLastLineOut)
{
    Count_Publish();
    const SRun run = Run(BandList(InputBand(0, 4), InputBand(4, 3)));
    ASSERT_TRUE(run.created);
    ASSERT_TRUE(run.out.complete);
    // A window of 7 lines, then one of the 3 lines left.
    ASSERT_EQ(run.out.bands.size(), 4u);
    EXPECT_EQ(run.out.bands[0]->Height(), 3);
    EXPECT_EQ(run.out.bands[1]->Height(), 3);
    for (int l = 0; l < 3; ++l)
    {
        EXPECT_EQ(Line_Get(*run.out.bands[0], l), Masked(0, 0, 2 * l));
        EXPECT_EQ(Line_Get(*run.out.bands[1], l), Masked(0, 0, 2 * l + 1));
    }
    EXPECT_EQ(run.out.bands[2]->Height(), 1);
    EXPECT_EQ(Line_Get(*run.out.bands[2], 0), Masked(1, 4, 0));
    EXPECT_EQ(Line_Get(*run.out.bands[3], 0), Masked(1, 4, 1));
}

TEST_F(YPassProcessTest, StepModeTwoMarksThePassZeroBandOfEveryWindow)
{
    Count_Publish();
    for (int mode : {2, 1})
    {
        const SRun run = Run(BandList(InputBand(0, 4), InputBand(4, 4), InputBand(8, 4)), 100000, mode);
        ASSERT_TRUE(run.out.complete);
        ASSERT_EQ(run.out.bands.size(), 6u);
        for (const auto& band : run.out.bands)
            EXPECT_EQ(band->Property_1().stay_step_correction(), mode == 2 && band->Property_1().yPassIndex == 0)
                << "mode " << mode << " band " << band->Index();
    }
}

TEST_F(YPassProcessTest, BandsAtOrPastTheJobEndAreDroppedAndLogged)
{
    Count_Publish();
    settingstest::CErrorLogMark mark;
    const size_t infoBefore = InfoLog_Read().size();
    // YOffsets: 4, 6 (window 0), 8, 10 (window 1); a virtual job height of 8 drops the second window.
    const SRun run = Run(BandList(InputBand(0, 4), InputBand(4, 4)), 8);
    ASSERT_TRUE(run.out.complete);
    ASSERT_EQ(run.out.bands.size(), 2u);
    EXPECT_EQ(run.out.bands[0]->YOffset(), 4);
    EXPECT_EQ(run.out.bands[1]->YOffset(), 6);
    EXPECT_TRUE(mark.Has("Binary_1_Count_Calculate = ")) << mark.Text();
    const std::string info = InfoLog_Read().substr(infoBefore);
    EXPECT_NE(info.find("Remove empty band. yOffset = 8, virtualJobHeight = 8"), std::string::npos) << info;
    EXPECT_NE(info.find("Remove empty band. yOffset = 10, virtualJobHeight = 8"), std::string::npos);
}

TEST_F(YPassProcessTest, ZeroSourceBandStaysZeroUnderNonZeroMaskRows)
{
    Count_Publish();
    const SRun run = Run(BandList(InputBand(0, 4), InputBand(4, 4, true)));
    ASSERT_TRUE(run.out.complete);
    ASSERT_EQ(run.out.bands.size(), 4u);
    // Window 0: lines 4 ... 7 come from the zero band: Y-pass lines 2 and 3 of both passes.
    for (int r = 0; r < kN; ++r)
    {
        EXPECT_EQ(Line_Get(*run.out.bands[static_cast<size_t>(r)], 0), Masked(0, 0, r));
        EXPECT_EQ(Line_Get(*run.out.bands[static_cast<size_t>(r)], 2), std::vector<uint8_t>(6, 0));
        EXPECT_EQ(Line_Get(*run.out.bands[static_cast<size_t>(r)], 3), std::vector<uint8_t>(6, 0));
        EXPECT_EQ(Line_Get(*run.out.bands[2 + static_cast<size_t>(r)], 0), std::vector<uint8_t>(6, 0));
    }
}

// A source band marked empty is skipped, yet its lines come out zero even in Y pass bands that
// earlier windows filled with ink.
TEST_F(YPassProcessTest, EmptyMarkedSourceBandGivesZeroLinesInReusedBands)
{
    Count_Publish();
    auto blank = InputBand(8, 4, true);
    blank->empty(true);
    const SRun run = Run(BandList(InputBand(0, 4), InputBand(4, 4), std::move(blank)));
    ASSERT_TRUE(run.out.complete);
    ASSERT_EQ(run.out.bands.size(), 6u);
    const std::vector<uint8_t> zero(6, 0);
    for (int r = 0; r < kN; ++r)
    {
        SCOPED_TRACE("Y pass " + std::to_string(r));
        EXPECT_EQ(Line_Get(*run.out.bands[static_cast<size_t>(r)], 2), Masked(0, 0, 2 * 2 + r));
        // Window 1: lines 8 ... 11 of the empty band are Y-pass lines 2 and 3; window 2 holds only them.
        EXPECT_NE(Line_Get(*run.out.bands[2 + static_cast<size_t>(r)], 0), zero);
        EXPECT_EQ(Line_Get(*run.out.bands[2 + static_cast<size_t>(r)], 2), zero);
        EXPECT_EQ(Line_Get(*run.out.bands[2 + static_cast<size_t>(r)], 3), zero);
        EXPECT_EQ(Line_Get(*run.out.bands[4 + static_cast<size_t>(r)], 0), zero);
        EXPECT_EQ(Line_Get(*run.out.bands[4 + static_cast<size_t>(r)], 1), zero);
    }
}

TEST_F(YPassProcessTest, NoBandIsTakenBeforeTheEmptyLineCountIsPublished)
{
    // A new job: the count of the last one is gone (the preparation's other steps do not matter here).
    Tessaline::PrintParam().PrintWay_Prepare();
    ASSERT_FALSE(Tessaline::PrintParam().job_start_empty_line_count_exist());
    CMaskData_Base mask(m_values);
    auto input = Pool_Filled(BandList(InputBand(0, 4), InputBand(4, 4)), 2, true);
    YPassProcess pass;
    ASSERT_TRUE(pass.Create({input.get(), &mask, 100000, 0, 0, {{0, 1}}}));
    CTiberonClock::Sleep_ms(300);
    EXPECT_EQ(input->full_element_count(), 2);
    Count_Publish();
    const SDrained out = Drain(*pass.OutputProcessor_Get(), pass);
    EXPECT_TRUE(out.complete);
    EXPECT_EQ(out.bands.size(), 4u);
    EXPECT_EQ(out.bands[0]->YOffset(), kEmptyLines / kSplitY + kW - kBase);
}

// The dispatcher publishes the count before the job's first band goes on: the first input band must
// wake a thread that found no count, not a sleep of its own. Judged on the product's clock, slowed down
// so far that a sleep of the thread would be seconds of real time.
TEST_F(YPassProcessTest, TheFirstInputBandWakesAThreadThatFoundNoEmptyLineCount)
{
    Tessaline::PrintParam().PrintWay_Prepare();
    ASSERT_FALSE(Tessaline::PrintParam().job_start_empty_line_count_exist());
    CMaskData_Base mask(m_values);
    auto input = Pool_Filled({}, 2, false, 2);
    YPassProcess pass;
    CTiberonClock::SpeedFactor_Set(0.05);
    ASSERT_TRUE(pass.Create({input.get(), &mask, 100000, 0, 0, {{0, 1}}}));
    // Time for the thread to look for the count first (where it has not, this test cannot tell).
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const int64_t published = CTiberonClock::Now_ms();
    Count_Publish();
    for (const int first : {0, 4})
    {
        CBandData* band = nullptr;
        ASSERT_TRUE(input->empty_pop(band, 100));
        *band = *InputBand(first, 4);
        ASSERT_TRUE(input->full_push(band, 100));
    }
    // The window's two Y-pass bands, well before the thread's 100 ms sleep would have ended.
    CBandDataQueueBuffer& out = *pass.OutputProcessor_Get();
    for (int b = 0; b < kN; ++b)
    {
        CBandData* band = nullptr;
        ASSERT_TRUE(out.full_pop(band, 1000)) << "band " << b;
        EXPECT_LT(CTiberonClock::Now_ms() - published, 50) << "band " << b;
        ASSERT_TRUE(out.empty_push(band, 100));
    }
    CTiberonClock::SpeedFactor_Set(1);
    input->complete_flag_set();
    const SDrained rest = Drain(out, pass);
    EXPECT_TRUE(rest.complete);
    EXPECT_EQ(rest.bands.size(), 2u);
}

TEST_F(YPassProcessTest, AWindowThatNeedsTheSecondSourceBandEndsTheFirstBandsHold)
{
    // The window is two source bands high: the first band alone gives no Y-pass band, and the thread
    // that waits for the second must let the source reader read it.
    Count_Publish();
    CMaskData_Base mask(m_values);
    auto input = Pool_Filled({}, 2, false, 2);
    CFirstBandHold& hold = CFirstBandHold::Road();
    hold.Job_Begin();
    YPassProcess pass;
    ASSERT_TRUE(pass.Create({input.get(), &mask, 100000, 0, 0, {{0, 1}}}));
    CBandData* band = nullptr;
    ASSERT_TRUE(input->empty_pop(band, 100));
    *band = *InputBand(0, kB);
    ASSERT_TRUE(input->full_push(band, 100));
    // Nothing else ends the hold here (no reader waits, no board band, no net without a waiter).
    for (int i = 0; i < 30000 && hold.Holding(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(hold.Holding());
    EXPECT_EQ(hold.Reason(), "a stage waits for more input before its next output");
    EXPECT_EQ(pass.OutputProcessor_Get()->full_element_count(), 0);
    hold.Job_End();
    ASSERT_TRUE(input->empty_pop(band, 100));
    *band = *InputBand(kB, kB);
    ASSERT_TRUE(input->full_push(band, 100));
    input->complete_flag_set();
    const SDrained out = Drain(*pass.OutputProcessor_Get(), pass);
    EXPECT_TRUE(out.complete);
    EXPECT_EQ(out.bands.size(), size_t(2 * kN));
}

TEST_F(YPassProcessTest, RefusesNegativeColourAndMismatchedSourceBands)
{
    Count_Publish();
    settingstest::CErrorLogMark mark;
    EXPECT_FALSE(Run(BandList(InputBand(0, 4)), 100000, 0, -1).created);
    EXPECT_TRUE(mark.Has("failure"));

    // The window's second band is wider than its first: the step fails, the output is not complete.
    auto wide = Band_Make(64, 1, 2, std::vector<std::vector<uint8_t>>(4, std::vector<uint8_t>(8, 0xFF)));
    const SRun run = Run(BandList(InputBand(0, 4), std::move(wide)));
    ASSERT_TRUE(run.created);
    EXPECT_FALSE(run.out.complete);
    EXPECT_TRUE(run.out.bands.empty());
    EXPECT_TRUE(mark.Has("m_processState = 7")) << mark.Text();
}
} // namespace
