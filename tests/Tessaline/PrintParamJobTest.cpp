// The job parameters' lifecycle, print and print-way preparation, progress values and the values
// other threads write while a job prints.
#include <atomic>
#include <climits>
#include <thread>

#include "CC_LocalString.h"
#include "CDPTool.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_InkStripe.h"
#include "TessalineFixture.h"

using namespace tessalinetest;
using settingstest::CErrorLogMark;

namespace
{
class PrintParamJob : public CTessalineTest
{
};

void OriginType_Set(ELocationType_X type)
{
    SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
    origin.X = type;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
}

void ScanMode_Set(int mode)
{
    SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
    basic.ScanModeFromJob = false;
    basic.ScanMode = mode;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
}
} // namespace

TEST_F(PrintParamJob, InitializeKeepsTheFirstObjectAndUnInitializeIsRepeatable)
{
    CPrintParamGlobal* first = &Param();
    EXPECT_TRUE(Tessaline::Initialize());
    EXPECT_EQ(&Param(), first);
    EXPECT_TRUE(Tessaline::UnInitialize());
    EXPECT_TRUE(Tessaline::UnInitialize());
    EXPECT_TRUE(Tessaline::Initialize());
    EXPECT_EQ(Param().PrintType(), EPrintType::None);
    EXPECT_EQ(Param().AlignByteCountPerLine(), 2);
    EXPECT_EQ(Param().passNum_multiple(), 1);
    EXPECT_TRUE(Param().job_start_empty_line_count_exist());
}

TEST_F(PrintParamJob, FirstScanDirectionByScanModeAndOriginType)
{
    const struct
    {
        int scanMode;
        ELocationType_X origin;
        bool ok;
        EScanDirection_X direction;
        const char* log;
    } cases[] = {
        {1, ELocationType_X::Right, true, EScanDirection_X::Left2Right, nullptr},
        {2, ELocationType_X::Left, true, EScanDirection_X::Right2Left, nullptr},
        {3, ELocationType_X::Left, true, EScanDirection_X::Left2Right, nullptr},
        {3, ELocationType_X::Right, true, EScanDirection_X::Right2Left, nullptr},
        // Unknown origin: the direction stays (Right2Left from the row before), the rule still succeeds.
        {3, ELocationType_X::None, true, EScanDirection_X::Right2Left, "xLocation = 0"},
        {0, ELocationType_X::Left, false, EScanDirection_X::Right2Left, ",Init_XFirstScanDir,"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "scan mode " << c.scanMode << ", origin " << int(c.origin));
        ScanMode_Set(c.scanMode);
        OriginType_Set(c.origin);
        Job_Store();
        CErrorLogMark log;
        EXPECT_EQ(Param().Print_Prepare(), c.ok);
        EXPECT_EQ(Param().XScanMode(), EScanMode_X(c.scanMode));
        EXPECT_EQ(Param().XFirstScanDirection(), c.direction);
        if (c.log)
        {
            EXPECT_TRUE(log.Has(c.log)) << log.Text();
        }
    }
}

TEST_F(PrintParamJob, PatternPrintPreparesOnlySpeedAndOrigin)
{
    ScanMode_Set(2);
    ASSERT_TRUE(Job_Prepare());
    const SRipJobInfo jobInfo = Param().JobInfo();
    ASSERT_EQ(jobInfo.Width, 1440);
    ASSERT_EQ(Param().XFirstScanDirection(), EScanDirection_X::Right2Left);

    ScanMode_Set(1);
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set([] { SAxisCommon_X x{}; x.Origin_mm = 12.5f; return x; }(), false));
    ASSERT_TRUE(GC_Helper::PrintSpeed().PrintSpeed_Set({3}, false));
    Param().PrintType(EPrintType::Pattern_CheckNozzle);
    ASSERT_TRUE(Param().Print_Prepare());
    EXPECT_EQ(Param().XSpeed(), EPrintSpeedMode::High);
    EXPECT_FLOAT_EQ(Param().XOrigin_mm(), 12.5f);
    EXPECT_EQ(Param().XScanMode(), EScanMode_X::Right2Left);
    EXPECT_EQ(Param().XFirstScanDirection(), EScanDirection_X::Right2Left);
    EXPECT_EQ(Param().JobInfo().Width, jobInfo.Width);
}

TEST_F(PrintParamJob, XOriginByJobOriginFlagAndStyle)
{
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set([] { SAxisCommon_X x{}; x.Origin_mm = 12.5f; return x; }(), false));
    Job_Store();
    m_job->CommonJobInfo({3.0f, 4.0f, EMotorId::Y, false, false});
    ASSERT_TRUE(Param().Print_Prepare());
    EXPECT_FLOAT_EQ(Param().XOrigin_mm(), 12.5f);

    SAxisPrint_X x;
    x.OriginReverse_mm = 99.0f;
    x.OriginOffset_mm = 1.5f;
    x.JobOrigin = true;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_x_Set(x, false));
    ASSERT_TRUE(Param().Print_Prepare());
    EXPECT_FLOAT_EQ(Param().XOrigin_mm(), 4.5f);

    // Style 6: the reverse origin when the first colour group prints in negative Y.
    x.JobOrigin = false;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_x_Set(x, false));
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set({6, false, false}, false));
    ASSERT_TRUE(Param().Print_Prepare());
    EXPECT_FLOAT_EQ(Param().XOrigin_mm(), m_job->FirstColorGroup_YPrintDir() == EDirectionGeneral::Positive ? 12.5f : 99.0f);

    Param().PrintType(EPrintType::Job_Scanning);
    Param().FreeMemoryAfterOneJob();
    Param().PrintType(EPrintType::Job_Scanning);
    CErrorLogMark log;
    EXPECT_FALSE(Param().Print_Prepare());
    EXPECT_TRUE(log.Has(",Init_Origin_X,")) << log.Text();
}

// Copies and region in job pixels (720 x 600 dpi job of 1440 x 40), the printed area they make, and
// the layouts refused before any stage sizes a band from them.
TEST_F(PrintParamJob, CopyRegionAndPrintedArea)
{
    const struct
    {
        const char* name;
        SCopyConfig copy;
        SRegionConfig region;
        bool ok;
        SCopyRegionConfig_Pixel pixels;
        int width, height;
    } cases[] = {
        {"one copy", {1, 1, 0.0f, 0.0f}, {}, true, {1, 1, 0, 0, 0, 0, 1440, 40}, 1440, 40},
        // 1.5 mm: 42.52 pixels at 720 dpi, 35.43 at 600 dpi; -1.5 mm rounds away from zero.
        {"copies with spaces", {3, 2, 1.5f, 1.5f}, {}, true, {3, 2, 43, 35, 0, 0, 1440, 40}, 3 * 1440 + 2 * 43, 115},
        {"negative space", {2, 1, -1.5f, 0.0f}, {}, true, {2, 1, -43, 0, 0, 0, 1440, 40}, 2 * 1440 - 43, 40},
        {"region", {1, 1, 0.0f, 0.0f}, {true, 10.0f, 5.0f, 25.4f, 2.0f}, true, {1, 1, 0, 0, 283, 118, 720, 47}, 720, 47},
        {"no copies", {0, 0, 0.0f, 0.0f}, {}, true, {0, 0, 0, 0, 0, 0, 1440, 40}, 0, 0},
        {"negative copy count", {-1, 1, 0.0f, 0.0f}, {}, false, {}, 0, 0},
        {"negative region start", {1, 1, 0.0f, 0.0f}, {true, -1.0f, 0.0f, 10.0f, 1.0f}, false, {}, 0, 0},
        {"no copies with a space", {0, 1, 1.5f, 0.0f}, {}, false, {}, 0, 0},
        {"width beyond int", {2000000, 1, 0.0f, 0.0f}, {}, false, {}, 0, 0},
        {"region beyond int", {1, 1, 0.0f, 0.0f}, {true, 0.0f, 0.0f, 1.0e9f, 1.0f}, false, {}, 0, 0},
    };
    SJobShape shape;
    shape.yResolution = 600;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Job_Store(shape);
        ASSERT_TRUE(m_job->CopyConfig(c.copy));
        ASSERT_TRUE(m_job->RegionConfig(c.region));
        ASSERT_TRUE(Param().Print_Prepare());
        const SRipJobInfo before = Param().JobInfo_CurPrint();
        CErrorLogMark log;
        ASSERT_EQ(Param().PrintWay_Prepare(), c.ok);
        if (!c.ok)
        {
            EXPECT_TRUE(log.Has(",Init_CopyRegion_Pixel,")) << log.Text();
            EXPECT_EQ(Param().JobInfo_CurPrint().Width, before.Width);
            continue;
        }
        EXPECT_EQ(Param().CopyRegionConfig_Pixel_Get(), c.pixels);
        EXPECT_EQ(Param().JobInfo_CurPrint().Width, c.width);
        EXPECT_EQ(Param().JobInfo_CurPrint().Height, c.height);
        EXPECT_EQ(Param().JobInfo_CurPrint().XResolution, 720);
    }
}

TEST_F(PrintParamJob, FireResolutionDivisionAndDotSize)
{
    ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set({360, {360, 720}}, false));
    SDPOption_Common options = GC_Helper::DPOption().Common();
    options.Words[SDPOption_Common::Word_DotSizeMode] = 3;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(options, false));
    ASSERT_TRUE(Job_Prepare());
    EXPECT_EQ(Param().FireResolution(), 360);
    EXPECT_EQ(Param().frequencyDivision(), 4);
    EXPECT_EQ(Param().DotSizeMode(), EDotSizeMode::_3_Big);
    EXPECT_EQ(Param().UnitInfo_Horizon().Key(), (SCaliInfo_Horizon_Key{2, 360, 0, 4}));

    // A fire resolution below 1 would divide by zero: the step fails instead.
    ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set({0, {}}, false));
    CErrorLogMark log;
    EXPECT_FALSE(Param().PrintWay_Prepare());
    EXPECT_FALSE(Param().Init_FrequencyDivision());
    EXPECT_TRUE(log.Has(",Init_FrequencyDivision,")) << log.Text();
    EXPECT_EQ(Param().frequencyDivision(), 4);
}

TEST_F(PrintParamJob, ProgressValuesAndResets)
{
    Param().passNum_multiple(0);
    EXPECT_EQ(Param().passNum_multiple(), 1);
    Param().passNum_multiple(-3);
    EXPECT_EQ(Param().passNum_multiple(), 1);
    Param().passNum_multiple(3);
    EXPECT_EQ(Param().passNum_multiple(), 3);

    EXPECT_TRUE(Param().JobIndex_Reset());
    EXPECT_EQ(Param().JobIndex(), -1);
    EXPECT_TRUE(Param().JobIndex_Increase());
    EXPECT_EQ(Param().JobIndex(), 0);

    EXPECT_TRUE(Param().job_start_empty_line_count(7));
    EXPECT_TRUE(Param().job_start_empty_line_count_exist());
    EXPECT_EQ(Param().job_start_empty_line_count(), 7);
    ASSERT_TRUE(Job_Prepare());
    EXPECT_FALSE(Param().job_start_empty_line_count_exist());
    EXPECT_EQ(Param().job_start_empty_line_count(), 0);
    EXPECT_EQ(Param().YCurPos_Pixel_Get(), 0);

    // The end of a print: type, job and spit slot reset, pass multiple back to 1.
    EXPECT_FALSE(Param().JobInformation(nullptr));
    EXPECT_TRUE(Param().FreeMemoryAfterOneJob());
    EXPECT_EQ(Param().PrintType(), EPrintType::None);
    CErrorLogMark log;
    EXPECT_EQ(Param().JobInformation(), nullptr);
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    EXPECT_EQ(Param().SpitSlotParam(), SSpitSlotParam_Pixel{});
    EXPECT_EQ(Param().passNum_multiple(), 1);
    EXPECT_EQ(Param().JobIndex(), 0);
}

TEST_F(PrintParamJob, SkipWhiteViews)
{
    SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
    basic.JumpWhite_X = true;
    basic.JumpWhite_Y = true;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
    EXPECT_TRUE(Param().jumpWhite_X());
    EXPECT_TRUE(Param().jumpWhite_Y());
    ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set([&] { SInkStripeParam p{}; p.mode = 1; return p; }(), false));
    EXPECT_FALSE(Param().jumpWhite_X());
    ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set([&] { SInkStripeParam p{}; p.mode = 0; return p; }(), false));
    ASSERT_TRUE(GC_Helper::InkStripe().SpitSlotParam_Set({true, 10.0f, 20.0f}, false));
    EXPECT_FALSE(Param().jumpWhite_X());
    EXPECT_TRUE(Param().jumpWhite_Y());
}

// The job-start empty-line record crosses threads: a reader that sees the flag must see the count of
// the same job, never the count of an earlier one. Also run under ThreadSanitizer, with the other
// values that front ends and senders write while the data processing reads them.
TEST_F(PrintParamJob, ValuesWrittenWhileOtherThreadsRead)
{
    ASSERT_TRUE(Job_Prepare());
    Param().XScanMode(EScanMode_X::Bidirection);
    for (int round = 1; round <= 50; ++round)
    {
        Param().PrintWay_Prepare();
        std::atomic<int> seen{-1};
        std::thread reader([&] {
            while (!Param().job_start_empty_line_count_exist())
                std::this_thread::yield();
            seen = Param().job_start_empty_line_count();
        });
        std::thread writer([&] { Param().job_start_empty_line_count(round * 3); });
        writer.join();
        reader.join();
        ASSERT_EQ(seen.load(), round * 3);
    }

    std::atomic<bool> stop{false};
    std::thread readers([&] {
        while (!stop)
        {
            (void)Param().PrintPercent_Get();
            (void)Param().YCurPos_Pixel_Get();
            (void)Param().JobIndex();
            (void)Param().StepCorrectDetailNozzle();
            (void)Param().UnitInfo_Horizon().Bidir_Left2Right();
            (void)Param().UnitInfo_Horizon().Bidir_PrinterResolution();
        }
    });
    for (int i = 0; i < 20; ++i)
    {
        Param().PrintPercent_Set(i * 5.0f);
        Param().YCurPos_Pixel_Set(i);
        Param().JobIndex_Increase();
        EXPECT_TRUE(Param().StepCorrectDetailNozzle(i));
        EXPECT_TRUE(Tessaline::Bidir_Left2Right_Set(0.5f * i));
    }
    stop = true;
    readers.join();
    EXPECT_FLOAT_EQ(Param().PrintPercent_Get(), 95.0f);
    EXPECT_EQ(Param().StepCorrectDetailNozzle(), 19);
    EXPECT_FLOAT_EQ(Param().UnitInfo_Horizon().Bidir_Left2Right(), 9.5f);
}

TEST_F(PrintParamJob, BidirectionalValueChangesOnlyDuringABidirectionalJob)
{
    ASSERT_TRUE(Job_Prepare());
    const SCaliInfo_Horizon_Key key = Param().UnitInfo_Horizon().Key();
    Param().XScanMode(EScanMode_X::Left2Right);
    EXPECT_TRUE(Tessaline::Bidir_Left2Right_Set(3.0f));
    EXPECT_FLOAT_EQ(GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(key), 0.0f);
    EXPECT_FLOAT_EQ(Param().UnitInfo_Horizon().Bidir_Left2Right(), 0.0f);

    Param().XScanMode(EScanMode_X::Bidirection);
    EXPECT_TRUE(Tessaline::Bidir_Left2Right_Set(3.0f));
    EXPECT_FLOAT_EQ(GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(key), 3.0f);
    EXPECT_FLOAT_EQ(Param().UnitInfo_Horizon().Bidir_Left2Right(), 3.0f);
    // Saved: the file holds it after a reload.
    GC_Helper::Store_Reload();
    EXPECT_FLOAT_EQ(GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(key), 3.0f);
}

// The bidirectional pattern without its calibration flag prints without the stored unidirectional
// values; every other print needs them.
TEST_F(PrintParamJob, UnidirectionalValuesByPrintType)
{
    ASSERT_TRUE(Job_Prepare());
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Entry_list_Set({}, false));
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliConfig_Set({.ConfigParam_Bidir = {.Enable = false}, .BaseDrawUnitId = 0}, false));
    Param().PrintType(EPrintType::Pattern_Bidirection);
    EXPECT_TRUE(Param().PrintWay_Prepare());
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliConfig_Set({.ConfigParam_Bidir = {.Enable = true}, .BaseDrawUnitId = 0}, false));
    CErrorLogMark log;
    EXPECT_FALSE(Param().PrintWay_Prepare());
    EXPECT_TRUE(log.Has(",Init_UnitInfo_Horizon,")) << log.Text();
    Param().PrintType(EPrintType::Job_Scanning);
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliConfig_Set({.ConfigParam_Bidir = {.Enable = false}, .BaseDrawUnitId = 0}, false));
    EXPECT_FALSE(Param().PrintWay_Prepare());
}

TEST_F(PrintParamJob, PrintDataCacheOnlyWhenEnabled)
{
    EXPECT_EQ(Param().PrintDataCache(), nullptr);
    EXPECT_TRUE(Tessaline::PrintDataCache_Clear());
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_2_Set({1, true}, false));
    Tessaline::UnInitialize();
    ASSERT_TRUE(Tessaline::Initialize());
    EXPECT_NE(Param().PrintDataCache(), nullptr);
    EXPECT_TRUE(Tessaline::PrintDataCache_Clear());
}

// Message 6: the UTF-16 text without terminator, 2 bytes per character; a refused post is a failure.
TEST_F(PrintParamJob, RowPositionMismatchReport)
{
    ASSERT_TRUE(CDPTool::Report_Mismatch_RowPosition());
    const auto messages = CM_Helper::Recorded_Get();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].id, EBrannochId::Text_Message);
    const std::wstring text =
        CC_LocalString().StringResource(1) + L" : " + CC_LocalString().StringConnect({186, 488, 410});
    EXPECT_EQ(messages[0].payload.size(), 2 * text.size());
    EXPECT_EQ(messages[0].Text_Get(), std::u16string(text.begin(), text.end()));

    CM_Helper::PostRefused_Set(true);
    CErrorLogMark log;
    EXPECT_FALSE(CDPTool::Report_Mismatch_RowPosition());
    EXPECT_TRUE(log.Has(",Report_Mismatch_RowPosition,")) << log.Text();
}

// The job's file is opened for its header values and colour list; a file that is gone fails the print.
TEST_F(PrintParamJob, JobInfoFromTheRasterFile)
{
    SJobShape shape;
    shape.width = 100;
    ASSERT_TRUE(Job_Prepare(shape));
    EXPECT_EQ(Param().JobInfo().Width, 100);
    EXPECT_EQ(Param().JobInfo().ColorCount, 4);
    EXPECT_EQ(Param().JobInfo().BytesPerLine, 25);
    EXPECT_EQ(Param().ColorCode_list().size(), 4u);

    std::filesystem::remove(m_job->JobFileFullPath());
    CErrorLogMark log;
    EXPECT_FALSE(Param().Print_Prepare());
    EXPECT_TRUE(log.Has(",Init_JobInfo,")) << log.Text();
    EXPECT_EQ(Param().JobInfo().Width, 100);
}
