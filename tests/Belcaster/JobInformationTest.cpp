/*
 * Checks how a job record gets its values from the machine settings, from a stored record and from
 * a raster file. Each test starts from the default store, changes the settings it needs through
 * GC_Helper, then builds or loads a JobInformation and reads it back. The sizes and pass number
 * tests fill the record through Deserialize, while the load tests write a raster file and call
 * Initialize. Failures are judged by the return value together with the error log and, where the
 * operator is told, the recorded messages.
 */
#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>

#include "BelcasterTestSupport.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_ColorDensity.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_PassNum.h"
#include "CSerialize_PrintWay.h"
#include "CSerialize_Resolution.h"
#include "JobInformation.h"
#include "StringUtils.h"

using namespace belcastertest;
using namespace settingstest;
namespace pt = boost::property_tree;

namespace
{
// A record read back with the given job record values.
void RipJobInfo_Set(JobInformation& job, int width, int height, int xRes, int yRes, int passNum = 4)
{
    pt::ptree entry;
    entry.put("SRipJobInfo.Width", width);
    entry.put("SRipJobInfo.Height", height);
    entry.put("SRipJobInfo.XResolution", xRes);
    entry.put("SRipJobInfo.YResolution", yRes);
    entry.put("SRipJobInfo.PassNum", passNum);
    // The pass number goes in twice: above as part of the raster's record, here as the job's own
    // value.
    entry.put("PassNum", passNum);
    // A failed ASSERT leaves only this helper, so the calling test would carry on with an unfilled
    // record.
    ASSERT_TRUE(job.Deserialize({"JobInformation", entry}));
}

class JobRecord : public CSettingsTest
{
};
} // namespace

TEST_F(JobRecord, DefaultsTakeTheAxisOrigins)
{
    // The origins must be set before the job is constructed, because its defaults are read
    // straight after construction.
    GC_Helper::AxisParam().AxisCommon_x_Set([] { SAxisCommon_X x{}; x.Origin_mm = 12.5f; return x; }(), false);
    GC_Helper::AxisParam().AxisCommon_y_Set([] { SAxisCommon_Y y{}; y.Origin_mm = -3.0f; return y; }(), false);
    JobInformation job;
    EXPECT_EQ(job.CommonJobInfo(), (SCommonJobInfo{12.5f, -3.0f, EMotorId::Y, false, false}));
    EXPECT_EQ(job.PrintTimes(), 1);
    EXPECT_EQ(job.ScanMode_X(), EScanMode_X::Bidirection);
    EXPECT_EQ(job.CopyConfig(), (SCopyConfig{1, 1, 0.0f, 0.0f}));
    EXPECT_FALSE(job.RegionConfig().Enable);
    EXPECT_TRUE(job.PrintWayKey_Get().empty());
    // One bool and four 4-byte floats make 17 bytes only without padding; aligned, the region
    // record would take 20.
    static_assert(sizeof(SRegionConfig) == 17 && sizeof(SCopyConfig) == 16, "packed records");
}

TEST_F(JobRecord, SizesInMillimetres)
{
    JobInformation job;
    RipJobInfo_Set(job, 7200, 3600, 720, 360);
    // 7200 dots at 720 dpi are 10 inches, so 254 mm; the height gets there with 3600 at 360.
    EXPECT_FLOAT_EQ(job.Width_mm_Get(), 254.0f);
    EXPECT_FLOAT_EQ(job.Height_mm_Get(), 254.0f);
    EXPECT_FLOAT_EQ(job.PrintWidth_mm(), 254.0f);

    job.RegionConfig({true, 50.0f, 60.0f, 100.0f, 40.0f});
    job.CopyConfig({3, 2, 10.0f, 5.0f});
    EXPECT_FLOAT_EQ(job.RegionWidth_mm(), 100.0f);
    // Gaps count only between copies: 3 x 100 + 2 x 10 = 320 across, and 2 x 40 + 1 x 5 = 85 down.
    EXPECT_FLOAT_EQ(job.PrintWidth_mm(), 320.0f);
    EXPECT_FLOAT_EQ(job.PrintHeight_mm(), 85.0f);
    // A single copy has no neighbour, so the 99 mm gaps must add nothing.
    job.CopyConfig({1, 1, 99.0f, 99.0f});
    EXPECT_FLOAT_EQ(job.PrintWidth_mm(), 100.0f);
}

TEST_F(JobRecord, PassNumberGetterFollowsTheMachine)
{
    GC_Helper::PassNum().PassNum_list_Set({{720, 360, {2, 4, 8}}}, false);
    JobInformation job;
    RipJobInfo_Set(job, 10, 10, 720, 360, 4);
    EXPECT_EQ(job.PassNum(), 4);
    job.PassNum(3);
    // 3 is not in the list for 720 x 360, so the getter answers with its first entry, 2.
    EXPECT_EQ(job.PassNum(), 2);
    GC_Helper::PassNum().PassNum_list_Set({}, false);
    CErrorLogMark log;
    // With no list to check against, the stored number comes back. That it is still 3 shows the
    // earlier answer of 2 was not written into the job.
    EXPECT_EQ(job.PassNum(), 3);
    EXPECT_TRUE(log.Has("failure"));
}

TEST_F(JobRecord, InitializeAcceptsAFileTheMachinePrints)
{
    auto shape = Shape_Default();
    shape.passNum = 3; // not supported: the first supported one is taken
    const std::wstring path = rastertest::Raster_Write("ok.prt", shape);
    JobInformation job;
    ASSERT_TRUE(job.Initialize(path));
    EXPECT_EQ(job.JobFileFullPath(), path);
    EXPECT_EQ(job.RipJobInfo_Get().Width, 72);
    EXPECT_EQ(job.PassNum(), 2);
    EXPECT_EQ(job.RipColorInfoList_Get(), (std::vector<EColorCode>{EColorCode::C, EColorCode::M, EColorCode::Y, EColorCode::K}));
    EXPECT_EQ(job.colorDensityParamArray().ColorDensity_list().size(), 4u);
    EXPECT_EQ(job.PrintWayKey_Get(), L"PrintWay_1");
    ASSERT_EQ(job.ColorGroupCount_Get(), 1);
    // The region is switched off but already spans the whole image: 72 dots at 720 dpi are 2.54
    // mm.
    EXPECT_EQ(job.RegionConfig(), (SRegionConfig{false, 0.0f, 0.0f, job.Width_mm_Get(), job.Height_mm_Get()}));
    EXPECT_FLOAT_EQ(float(job.RegionConfig().Width_mm), 2.54f);
    // The options of the kept print way survive a second load.
    ASSERT_TRUE(job.IsMirror_X_Set(L"ColorGroup_1", true));
    ASSERT_TRUE(job.Initialize(path));
    bool mirror = false;
    ASSERT_TRUE(job.IsMirror_X_Get(L"ColorGroup_1", mirror));
    EXPECT_TRUE(mirror);
}

// Each check in turn: the failing step, its log line, and the text the operator got as message 6 (none
// when empty).
TEST_F(JobRecord, InitializeChecksStopAtTheFirstFailingStep)
{
    struct SCase
    {
        const char* step;
        std::function<void()> settings;
        std::string logLine;
        std::u16string message6;
    };
    // The cases follow the order of the checks, and each spoils one setting for the same 720 x 600
    // dpi, 2-bit file, so the steps before it still pass.
    const SCase cases[] = {
        {"x resolution", [] { GC_Helper::Resolution().JobResolution_Set({{360}, {600}}, false); },
         "X Job Resolution is not supported : xRes = 720", u"X job resolution 720 is not supported by this machine"},
        {"y list unavailable", [] { GC_Helper::Resolution().JobResolution_Set({{720}, {}}, false); }, "failure", u""},
        {"y resolution", [] { GC_Helper::Resolution().JobResolution_Set({{720}, {300, 360}}, false); },
         "Y Job Resolution is not supported : yRes = 600", u"Y job resolution 600 is not supported by this machine"},
        {"pass numbers", [] { GC_Helper::PassNum().PassNum_list_Set({{360, 360, {1}}}, false); }, "failure", u""},
        {"bits per pixel", [] { GC_Helper::DPOption().JobBits_list_Set({1}, false); },
         "bitsPerPixel is not supported : bitsPerPixel = 2", u"bits per pixel 2 is not supported by this machine"},
        {"colour densities", [] { GC_Helper::ColorDensityParam().Settings_Set({-1, {}}, false); }, "failure", u""},
        {"first print way cannot be selected",
         [] {
             // The colours match the file, so this print way is found; selecting it then fails on
             // the group it names.
             GC_Helper::PrintWay().PrintWayType_list_Set(
                 {{{EColorCode::C, EColorCode::M, EColorCode::Y, EColorCode::K}, {{L"Bad", L"Bad", true, {L"Missing"}, {}, {}}}}},
                 false);
         },
         "failure: no colour group Missing", u""},
        {"no print way", [] { GC_Helper::PrintWay().PrintWayType_list_Set({}, false); }, "failure",
         u"Print mode Parameter(Color Count)"},
    };
    const std::wstring path = rastertest::Raster_Write("job.prt", Shape_Default());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.step);
        // Drops the previous case's change; otherwise the pass number case would still stop at the
        // Y resolution.
        GC_Helper::Store_Reload();
        c.settings();
        CM_Helper::Recorder_Start();
        CErrorLogMark log;
        JobInformation job;
        EXPECT_FALSE(job.Initialize(path));
        EXPECT_TRUE(log.Has(c.logLine));
        // The path and the raster's record are filled in before the checks, so they stay after a
        // refusal.
        EXPECT_EQ(job.JobFileFullPath(), path);
        EXPECT_EQ(job.RipJobInfo_Get().XResolution, 720);
        const auto messages = CM_Helper::Recorded_Get();
        // Stopped before the ASSERT below, which would leave the test with the recorder still
        // running.
        CM_Helper::Recorder_Stop();
        ASSERT_EQ(messages.size(), c.message6.empty() ? 0u : 1u);
        if (!c.message6.empty())
        {
            EXPECT_EQ(messages[0].id, EBrannochId::Text_Message);
            const std::u16string text = messages[0].Text_Get();
            // The payload is counted in bytes, two for each UTF-16 unit with no terminator: the 33
            // characters of the last case take 66.
            EXPECT_EQ(messages[0].payload.size(), text.size() * 2);
            EXPECT_EQ(text, c.message6);
        }
    }
}

TEST_F(JobRecord, InitializeOfAMissingFileOnlyReplacesThePath)
{
    JobInformation job;
    CErrorLogMark log;
    EXPECT_FALSE(job.Initialize(L"no_such_file.prt"));
    EXPECT_EQ(job.JobFileFullPath(), L"no_such_file.prt");
    EXPECT_EQ(job.RipJobInfo_Get().Width, 0);
    EXPECT_TRUE(log.Has("failure"));
}
