// The job dialog's copy page: counts limited by the region's size, spaces at least 0 and entered in
// the operator's unit, the edits mapped to the job's X and Y by the preview rotation, an edit left as
// shown, a queued job and an element that is no job (texts in the id-text mode).
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_PreviewFilePath.h"
#include "CopyConfig_Control.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "JobPropertyTestSupport.h"
#include "Kelmarsh.h"
#include "PrintElement_Job.h"
#include "PrintElement_Pattern.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using jobpropertytest::Job500_Make;
using jobpropertytest::StoredJob;
using settingstest::CErrorLogMark;

namespace
{
// Each test works on one job from the fixture, whose region, preview rotation and length unit are
// set before a CopyConfig_Control page is opened over it. Text then goes in through typeAndLeave,
// and the result is checked in four places: the job in memory, the copy read back by StoredJob,
// the texts the edits show and the count of DataChanged signals. Rotation and length unit live
// outside the fixture, so TearDown puts them back for whatever runs next. CountLimits needs no
// page and checks the static limit calculation directly.
class CopyConfig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        ASSERT_TRUE(Belcaster::Initialize());
        m_job = Job500_Make("copy.prt");
        ASSERT_TRUE(m_job);
        // With this region the limits are 10000 / 50 = 200 copies in X and 8000000 / 2000 = 4000
        // in Y.
        region(50.0f, 2000.0f);
        // Connected last, so that nothing the setup does to the job is counted.
        m_connection = m_job->connect_DataChanged([this] { ++m_dataChanged; });
    }
    void TearDown() override
    {
        // A plain signals2 connection does not disconnect when destroyed, and the slot holds this
        // fixture's pointer, so it has to be cut by hand.
        m_connection.disconnect();
        rotation(0);
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        Belcaster::UnInitialize();
        CSerialize_LocalString::IdText_Set(false);
    }

    JobInformation& info() { return *m_job->JobInformation_Get(); }
    // The job's copies count over a region of this size.
    void region(float width_mm, float height_mm) { ASSERT_TRUE(info().RegionConfig(SRegionConfig{true, 0, 0, width_mm, height_mm})); }
    // Changes previewRotation alone: the other common values are read first and written back as
    // they were.
    static void rotation(int degrees)
    {
        SPreviewFilePath_CommonData common = GC_Helper::PreviewFilePath().commonData();
        common.previewRotation = degrees;
        ASSERT_TRUE(GC_Helper::PreviewFilePath().commonData_Set(common, false));
    }

    // The page is initialized before it joins the window. The check is an EXPECT because gtest's
    // ASSERT macros cannot be used in a function that returns a value. Initialize is expected to
    // answer true for an element that is no job as well; NoJob relies on that.
    CopyConfig_Control* open(UiTestKit::HostWindow& host, const std::shared_ptr<PrintElement_Base>& element)
    {
        auto* page = new CopyConfig_Control(host.pmp());
        EXPECT_TRUE(page->Initialize(element));
        host.add(page);
        host.show();
        UiTestKit::pump();
        return page;
    }
    CopyConfig_Control* open(UiTestKit::HostWindow& host) { return open(host, m_job); }
    static std::wstring shown(CopyConfig_Control* page, int index) { return page->Edit_Get(index)->GetText().str(); }

    // Declared first, so it is constructed before the job and destroyed after it.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::shared_ptr<PrintElement_Job> m_job;
    boost::signals2::connection m_connection;
    int m_dataChanged = 0;
};
} // namespace

// Each row starts from a fresh job (1, 1, 0, 0) and types into the edits A-D in turn (null: left
// alone); every typed leave stores, fires DataChanged and writes the job list.
TEST_F(CopyConfig, TypedValuesAreLimitedAndStoredByRotation)
{
    const struct
    {
        float width_mm, height_mm;
        int rotation;
        // May hold fewer than four entries; the edits beyond its end are left alone, like those
        // with a null.
        std::vector<const wchar_t*> typed; // A, B, C, D
        SCopyConfig stored;
        const char* what;
    } cases[] = {
        {50, 2000, 0, {L"0", L"-2", L"5", L"5"}, {1, 1, 5, 5}, "counts at least 1"},
        {50, 2000, 0, {L"250", L"5000", L"0", L"0"}, {200, 4000, 0, 0}, "10000 / 50 and 8000000 / 2000"},
        {1000, 10000, 0, {L"150", L"1500"}, {100, 1000, 0, 0}, "the floors"},
        {0, 2000, 0, {L"150"}, {100, 1, 0, 0}, "a region of width 0: the floor"},
        {50, 0.0001f, 0, {nullptr, L"5000000"}, {1, 5000000, 0, 0}, "a quotient beyond int: INT_MAX"},
        {50, 2000, 0, {nullptr, nullptr, L"-3", L"-3"}, {1, 1, 0, 0}, "spaces at least 0"},
        {50, 2000, 90, {L"3", L"4", L"10", L"20"}, {4, 3, 20, 10}, "turned previews exchange X and Y"},
        {50, 2000, 0, {L"abc"}, {1, 1, 0, 0}, "no number reads 0, limited to 1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Job, region and rotation are all set again before the page opens, because the previous
        // row's values would otherwise carry over.
        ASSERT_TRUE(info().CopyConfig(SCopyConfig{}));
        region(c.width_mm, c.height_mm);
        rotation(c.rotation);
        UiTestKit::HostWindow host;
        CopyConfig_Control* page = open(host);
        for (size_t index = 0; index < c.typed.size(); ++index)
        {
            if (!c.typed[index])
                continue;
            // Exactly one signal is expected per typed leave, even when limiting brings back the
            // old value: the first row types 0 over a count of 1 and ends at 1 again.
            const int changes = m_dataChanged;
            ASSERT_TRUE(UiTestKit::typeAndLeave(page->Edit_Get(static_cast<int>(index)), c.typed[index]));
            EXPECT_EQ(m_dataChanged, changes + 1);
        }
        EXPECT_EQ(info().CopyConfig(), c.stored);
        // Compares the saved job as well, since a value could reach the job in memory without
        // being written.
        const auto stored = StoredJob();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->CopyConfig(), c.stored);
        // The edits show what was stored, in the rotation's order.
        const bool turned = c.rotation == 90;
        // In the turned row 3 typed into A is stored as the Y count, so A must show yCopyCount,
        // again 3.
        EXPECT_EQ(shown(page, 0), std::to_wstring(turned ? c.stored.yCopyCount : c.stored.xCopyCount));
        EXPECT_EQ(shown(page, 1), std::to_wstring(turned ? c.stored.xCopyCount : c.stored.yCopyCount));
    }
}

// The limit is the rounded quotient span / length, but never below the floor nor above INT_MAX.
// 10000 / 80 gives 125, while 10000 / 16000 = 0.625 gives the floor of 100. A length that is zero,
// negative or not a number has no usable quotient and gives the floor too; a tiny one such as
// 1e-30 overflows int and gives INT_MAX.
TEST_F(CopyConfig, CountLimits)
{
    const struct
    {
        double span;
        float length;
        int floor;
        int limit;
    } cases[] = {
        {10000, 50, 100, 200},          {10000, 1000, 100, 100},      {8000000, 2000, 1000, 4000},
        {10000, 0, 100, 100},           {10000, -5, 100, 100},        {8000000, 0.0001f, 1000, INT_MAX},
        {10000, 1e-30f, 100, INT_MAX},  {10000, 80, 100, 125},        {10000, 16000, 100, 100},
        {8000000, 1e30f, 1000, 1000},   {10000, std::numeric_limits<float>::infinity(), 100, 100},
        {10000, std::numeric_limits<float>::quiet_NaN(), 100, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CopyConfig_Control::CopyCount_Limit(c.span, c.length, c.floor), c.limit) << c.span << " / " << c.length;
    // Halves away from zero: 10000 / 64 = 156.25 -> 156, 10000 / 25.6 = 390.625 -> 391, 8000000 / 1600 exact.
    EXPECT_EQ(CopyConfig_Control::CopyCount_Limit(10000, 64, 1), 156);
    EXPECT_EQ(CopyConfig_Control::CopyCount_Limit(10000, 25.6f, 1), 391);
}

// In inches a space is entered and shown in inches, stored in millimetres; a space the operator only
// passes through stores nothing, so 10 mm shown as "0.39" stays 10 mm (a change from the original,
// which wrote 0.39 in = 9.906 mm back).
TEST_F(CopyConfig, SpacesInTheOperatorsUnit)
{
    // Set before the page opens, so that the edits are first filled in inches.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    ASSERT_TRUE(info().CopyConfig(SCopyConfig{2, 3, 0, 10}));
    // Writes the job list now, so that the file read below already holds this configuration and a
    // later write by the page would show as a difference.
    ASSERT_TRUE(Belcaster::Serialize_JobInformation().Serialize());
    UiTestKit::HostWindow host;
    CopyConfig_Control* page = open(host);
    // 10 / 25.4 = 0.3937, shown with two decimals.
    EXPECT_EQ(shown(page, 3), L"0.39");
    const std::filesystem::path file = settingstest::SettingsFolder() / "JobInformation.xml";
    const std::string before = settingstest::File_Read(file);
    // Types into each edit the very text it shows, which must count as no edit at all.
    for (int index = 0; index < 4; ++index)
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->Edit_Get(index), shown(page, index)));
    EXPECT_EQ(m_dataChanged, 0);
    EXPECT_EQ(settingstest::File_Read(file), before);
    EXPECT_EQ(info().CopyConfig(), (SCopyConfig{2, 3, 0, 10}));

    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Edit_Get(2), L"1.00"));
    // Compared with a tolerance because the value comes from a conversion, 1.00 x 25.4; the
    // untouched Y space below must match exactly.
    EXPECT_FLOAT_EQ(info().CopyConfig().xCopySpace_mm, 25.4f);
    EXPECT_EQ(info().CopyConfig().yCopySpace_mm, 10.0f) << "the space passed through keeps its exact value";
    EXPECT_EQ(shown(page, 2), L"1.00");
    EXPECT_FLOAT_EQ(StoredJob()->CopyConfig().xCopySpace_mm, 25.4f);
}

TEST_F(CopyConfig, QueuedJobDisablesEveryControl)
{
    // The status is set before the page is opened.
    m_job->Status_Set(EPrintElementStatus::Printing);
    UiTestKit::HostWindow host;
    CopyConfig_Control* page = open(host);
    // Without the size check the loop would pass on an empty list.
    ASSERT_EQ(page->PageControls_Get().size(), 8u);
    for (DuiLib::CControlUI* control : page->PageControls_Get())
        EXPECT_FALSE(control->IsEnabled());
}

TEST_F(CopyConfig, NoJob)
{
    UiTestKit::HostWindow host;
    const CErrorLogMark built;
    // Opened over an element that is no job: the page is still built and usable, but logs a
    // failure and leaves its edits empty.
    CopyConfig_Control* page = open(host, std::make_shared<PrintElement_Pattern>());
    EXPECT_TRUE(built.Has("failure"));
    const std::wstring before = shown(page, 0);
    // A second mark, so that the failure found next comes from leaving the edit and not from
    // opening the page.
    const CErrorLogMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Edit_Get(0), L"7"));
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
    EXPECT_EQ(shown(page, 0), L"7") << "the edit keeps what it shows";
    EXPECT_EQ(before, L"");
    EXPECT_EQ(m_dataChanged, 0);
    // The fixture's own job was never given to this page and must keep its defaults.
    EXPECT_EQ(info().CopyConfig(), SCopyConfig{});
}

TEST_F(CopyConfig, TreesGeometryAndShots)
{
    // Four different values, so that any exchange of X and Y shows in the edits.
    ASSERT_TRUE(info().CopyConfig(SCopyConfig{2, 3, 5.5f, 12}));
    const auto make = [this](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
        auto* page = new CopyConfig_Control(&pm);
        EXPECT_TRUE(page->Initialize(m_job));
        return page;
    };
    for (const int degrees : {0, 90})
    {
        // Set before the golden tree is made, because the page's contents depend on the rotation.
        rotation(degrees);
        const std::string state = "rotation" + std::to_string(degrees);
        EXPECT_UI_TREE_GOLDEN("CopyConfig_Control_" + state, make);
        // Created after the golden comparison and local to the loop body, so it is gone again
        // before the next rotation's golden.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(600, 200);
        CopyConfig_Control* page = open(host);
        // At 90 degrees the first edit shows the Y count 3 and the last the X space 5.50; at 0
        // they show the X count 2 and the Y space 12.00.
        EXPECT_EQ(shown(page, 0), degrees == 90 ? L"3" : L"2");
        EXPECT_EQ(shown(page, 3), degrees == 90 ? L"5.50" : L"12.00");
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "CopyConfig_Control", state);
    }
}
