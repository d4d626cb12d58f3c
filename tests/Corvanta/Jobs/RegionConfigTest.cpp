// The job dialog's print region page on a 500 x 300 mm image: the region typed from the left and top
// stored from the right and bottom and kept inside the image, the check box greying the fields, the
// region handed over from the picture, an edit left as shown, and no job (texts in the id-text mode).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "CSerialize_OptionBasic.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "JobInformation.h"
#include "JobPropertyTestSupport.h"
#include "Kelmarsh.h"
#include "PrintElement_Job.h"
#include "PrintElement_Pattern.h"
#include "RegionConfig_Control.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using jobpropertytest::Job500_Make;
using jobpropertytest::SActionSpy;
using jobpropertytest::StoredJob;
using settingstest::CErrorLogMark;

namespace
{
// The values index the array in edit() and the expected texts of the tests, and the loops run from
// FieldX to FieldH, so they must stay consecutive and in this order.
enum ERegionField : int
{
    FieldX = 0,
    FieldY = 1,
    FieldW = 2,
    FieldH = 3,
};

// The job's image is 500 mm wide and 300 mm high, and the expected numbers are worked out from
// that. The record keeps X from the right edge and Y from the bottom, while the page shows them
// from the left and the top: shown X = 500 - stored X - width, shown Y = 300 - stored Y - height.
class RegionConfig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        ASSERT_TRUE(Belcaster::Initialize());
        m_job = Job500_Make("region.prt");
        ASSERT_TRUE(m_job);
        m_connection = m_job->connect_DataChanged([this] { ++m_dataChanged; });
    }
    void TearDown() override
    {
        // Cut first, so that nothing done while the list shuts down reaches the counter.
        m_connection.disconnect();
        // The length unit belongs to the shared options and one test switches it to inches; the
        // other tests expect millimetre texts.
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        Belcaster::UnInitialize();
        CSerialize_LocalString::IdText_Set(false);
    }

    JobInformation& info() { return *m_job->JobInformation_Get(); }

    // The spy is connected after Initialize, so m_spy.count starts at 0 for the tested action,
    // whatever the page raises while it fills its fields.
    RegionConfig_Control* open(UiTestKit::HostWindow& host, const std::shared_ptr<PrintElement_Base>& element)
    {
        auto* page = new RegionConfig_Control(host.pmp());
        EXPECT_TRUE(page->Initialize(element));
        page->connect_RunAction(m_spy.slot<EActionType_RegionConfig_Control, RegionConfig_Control*>());
        host.add(page);
        host.show();
        UiTestKit::pump();
        return page;
    }
    RegionConfig_Control* open(UiTestKit::HostWindow& host) { return open(host, m_job); }

    static EditUI_Custom* edit(RegionConfig_Control* page, int field)
    {
        // The order must match ERegionField.
        EditUI_Custom* edits[] = {page->X_Get(), page->Y_Get(), page->W_Get(), page->H_Get()};
        return edits[field];
    }
    static std::wstring shown(RegionConfig_Control* page, int field) { return edit(page, field)->GetText().str(); }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::shared_ptr<PrintElement_Job> m_job;
    boost::signals2::connection m_connection;
    int m_dataChanged = 0;
    SActionSpy m_spy;
};
} // namespace

// Each row types into the fields in turn from the previous row's state; every leave stores the
// region, fires DataChanged and raises the signal once.
TEST_F(RegionConfig, TypedRegionIsStoredFromTheRightAndBottomInsideTheImage)
{
    UiTestKit::HostWindow host;
    RegionConfig_Control* page = open(host);
    EXPECT_FALSE(DUI_Helper::checkBox_2_bool(page->Enable_Get()));
    // A new job has no region ticked, and its width field shows the whole image.
    EXPECT_EQ(shown(page, FieldW), L"500.00");
    ASSERT_TRUE(UiTestKit::toggle(page->Enable_Get()));
    EXPECT_TRUE(info().RegionConfig().Enable);
    EXPECT_EQ(m_spy.count, 1);

    struct SStep
    {
        int field;
        const wchar_t* typed;
    };
    // The rows build on each other, so their order matters. "As typed" stores X = 500 - 50 - 100 =
    // 350 and Y = 300 - 20 - 80 = 200. An X of 600 is cut to 500, which leaves no width. In the
    // next row X = 50 leaves 450, so a width of 480 becomes 450 and the stored X is 0. With all
    // fields at 0 the stored X and Y are the full 500 and 300.
    const struct
    {
        std::vector<SStep> steps;
        SRegionConfig stored;
        std::vector<const wchar_t*> shownAfter; // X, Y, W, H
        const char* what;
    } cases[] = {
        {{{FieldX, L"50"}, {FieldY, L"20"}, {FieldW, L"100"}, {FieldH, L"80"}},
         {true, 350, 200, 100, 80},
         {L"50.00", L"20.00", L"100.00", L"80.00"},
         "as typed"},
        {{{FieldX, L"600"}}, {true, 0, 200, 0, 80}, {L"500.00", L"20.00", L"0.00", L"80.00"}, "X past the width"},
        {{{FieldX, L"50"}, {FieldW, L"480"}}, {true, 0, 200, 450, 80}, {L"50.00", L"20.00", L"450.00", L"80.00"},
         "W cut to the rest"},
        {{{FieldX, L"-5"}, {FieldY, L"-5"}, {FieldW, L"-5"}, {FieldH, L"-5"}},
         {true, 500, 300, 0, 0},
         {L"0.00", L"0.00", L"0.00", L"0.00"},
         "negative counts as 0"},
        {{{FieldW, L"100"}, {FieldH, L"80"}, {FieldW, L"abc"}},
         {true, 500, 220, 0, 80},
         {L"0.00", L"0.00", L"0.00", L"80.00"},
         "no number counts as 0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (const SStep& step : c.steps)
        {
            // Taken anew for every field, because each leave has to add exactly one signal and one
            // DataChanged, even when the typed value is cut.
            const int signalsBefore = m_spy.count;
            const int changes = m_dataChanged;
            ASSERT_TRUE(UiTestKit::typeAndLeave(edit(page, step.field), step.typed));
            EXPECT_EQ(m_spy.count, signalsBefore + 1);
            EXPECT_EQ(m_spy.lastAction, 1);
            EXPECT_EQ(m_dataChanged, changes + 1);
        }
        EXPECT_EQ(info().RegionConfig(), c.stored);
        // The region must be the same in memory and in a job read back from the file; the fields
        // below show the corrected values, not the typed text.
        const auto stored = StoredJob();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->RegionConfig(), c.stored);
        for (int field = FieldX; field <= FieldH; ++field)
            EXPECT_EQ(shown(page, field), c.shownAfter[static_cast<size_t>(field)]) << field;
    }
}

TEST_F(RegionConfig, UntickedKeepsTheValuesAndGreysTheFields)
{
    ASSERT_TRUE(info().RegionConfig(SRegionConfig{true, 350, 200, 100, 80}));
    UiTestKit::HostWindow host;
    RegionConfig_Control* page = open(host);
    const auto fields_enabled = [&](bool expected) {
        for (int field = FieldX; field <= FieldH; ++field)
            EXPECT_EQ(edit(page, field)->IsEnabled(), expected) << field;
        for (auto* label : UiTestKit::findAll<DuiLib::CLabelUI>(page))
        {
            // Check boxes and edits are labels by inheritance, so the search returns them as well.
            // The check box stays usable when unticked and the edits are checked above, which
            // leaves the plain captions.
            if (!dynamic_cast<CheckBoxUI_Custom*>(label) && !dynamic_cast<DuiLib::CEditUI*>(label))
            {
                EXPECT_EQ(label->IsEnabled(), expected);
            }
        }
    };
    fields_enabled(true);
    ASSERT_TRUE(UiTestKit::toggle(page->Enable_Get()));
    EXPECT_EQ(info().RegionConfig(), (SRegionConfig{false, 350, 200, 100, 80}));
    EXPECT_EQ(StoredJob()->RegionConfig(), (SRegionConfig{false, 350, 200, 100, 80}));
    EXPECT_EQ(m_spy.count, 1);
    fields_enabled(false);
    // The greyed field keeps its text: 500 - 350 - 100 = 50.
    EXPECT_EQ(shown(page, FieldX), L"50.00");
    ASSERT_TRUE(UiTestKit::toggle(page->Enable_Get()));
    EXPECT_TRUE(info().RegionConfig().Enable);
    fields_enabled(true);
}

// In inches a field the operator only passes through stores nothing and raises nothing; a change of
// another field writes the passed fields' exact values, not their rounded texts (a change from the
// original, which stored what the edits showed).
TEST_F(RegionConfig, FieldsLeftAsShownStoreNothing)
{
    // The unit is set before the page opens, so the fields are filled in inches. 80 mm / 25.4 =
    // 3.1496, shown as 3.15; that text read back would be 80.01 mm, which is why a passed field
    // must not be stored.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    const SRegionConfig region{true, 350, 200, 100, 80};
    ASSERT_TRUE(info().RegionConfig(region));
    UiTestKit::HostWindow host;
    RegionConfig_Control* page = open(host);
    EXPECT_EQ(shown(page, FieldH), L"3.15");
    const std::filesystem::path file = settingstest::SettingsFolder() / "JobInformation.xml";
    const std::string before = settingstest::File_Read(file);
    // Types into each field the very text it already shows, as a check that an unchanged text is
    // not taken for an edit.
    for (int field = FieldX; field <= FieldH; ++field)
        ASSERT_TRUE(UiTestKit::typeAndLeave(edit(page, field), shown(page, field)));
    EXPECT_EQ(info().RegionConfig(), region);
    EXPECT_EQ(m_spy.count, 0);
    EXPECT_EQ(m_dataChanged, 0);
    EXPECT_EQ(settingstest::File_Read(file), before);

    // 3.00 in are 76.2 mm. The left edge stays at exactly 50 mm and not at its shown 1.97 in,
    // about 50.04 mm, so the stored X becomes 500 - 50 - 76.2 = 373.8.
    ASSERT_TRUE(UiTestKit::typeAndLeave(edit(page, FieldW), L"3.00"));
    EXPECT_EQ(m_spy.count, 1);
    EXPECT_FLOAT_EQ(info().RegionConfig().Width_mm, 76.2f);
    EXPECT_FLOAT_EQ(info().RegionConfig().X_mm, 500.0f - 50.0f - 76.2f);
    EXPECT_EQ(info().RegionConfig().Y_mm, 200.0f);
    EXPECT_EQ(info().RegionConfig().Height_mm, 80.0f) << "not 3.15 in = 80.01 mm";
}

// The dialog hands over a region dragged on the picture: stored, DataChanged, saved, shown, and no
// signal back.
TEST_F(RegionConfig, RegionFromThePicture)
{
    UiTestKit::HostWindow host;
    RegionConfig_Control* page = open(host);
    // Given in the stored form, from the right and bottom. The fields therefore show X = 500 - 100
    // - 200 = 200 and Y = 300 - 50 - 150 = 100.
    const SRegionConfig dragged{true, 100, 50, 200, 150};
    ASSERT_TRUE(page->regionParam(dragged));
    EXPECT_EQ(info().RegionConfig(), dragged);
    EXPECT_EQ(m_dataChanged, 1);
    // The region came from the dialog, so a signal would send its own change back to it.
    EXPECT_EQ(m_spy.count, 0);
    EXPECT_EQ(StoredJob()->RegionConfig(), dragged);
    const std::vector<std::wstring> expected{L"200.00", L"100.00", L"200.00", L"150.00"};
    for (int field = FieldX; field <= FieldH; ++field)
        EXPECT_EQ(shown(page, field), expected[static_cast<size_t>(field)]);
    EXPECT_TRUE(DUI_Helper::checkBox_2_bool(page->Enable_Get()));
    EXPECT_TRUE(page->X_Get()->IsEnabled());

    // Filled with other values first, so the comparison proves that the getter overwrites every
    // field.
    SRegionConfig out{true, 1, 2, 3, 4};
    ASSERT_TRUE(page->regionParam_get(out));
    EXPECT_EQ(out, dragged);
}

TEST_F(RegionConfig, NoJob)
{
    UiTestKit::HostWindow host;
    // Taken before the page is built, because the first failure is logged during the build,
    // although Initialize itself returns true.
    const CErrorLogMark built;
    RegionConfig_Control* page = open(host, std::make_shared<PrintElement_Pattern>());
    EXPECT_TRUE(built.Has("failure"));
    // A second mark separates the failures of the calls below from that of the build: the setter,
    // the getter and the toggle make at least three.
    const CErrorLogMark mark;
    EXPECT_FALSE(page->regionParam(SRegionConfig{true, 1, 2, 3, 4}));
    SRegionConfig out{true, 1, 2, 3, 4};
    EXPECT_FALSE(page->regionParam_get(out));
    // The failing getter does not leave the caller's values in place but resets them to a default
    // region.
    EXPECT_EQ(out, SRegionConfig{});
    ASSERT_TRUE(UiTestKit::toggle(page->Enable_Get()));
    EXPECT_GE(mark.Count("failure"), 3u) << mark.Text();
    EXPECT_EQ(m_spy.count, 0);
    // The fixture's job was not given to this page, so the tick must not reach it.
    EXPECT_FALSE(info().RegionConfig().Enable);
}

// A printing job: the check box is disabled, the fields follow its tick.
TEST_F(RegionConfig, PrintingJobDisablesTheCheckBoxOnly)
{
    // Set before the pages open. Printing locks the check box alone, so a region that is already
    // ticked can still be edited in the fields.
    m_job->Status_Set(EPrintElementStatus::Printing);
    for (const bool ticked : {true, false})
    {
        SRegionConfig region = info().RegionConfig();
        region.Enable = ticked;
        ASSERT_TRUE(info().RegionConfig(region));
        UiTestKit::HostWindow host;
        RegionConfig_Control* page = open(host);
        EXPECT_FALSE(page->Enable_Get()->IsEnabled());
        for (int field = FieldX; field <= FieldH; ++field)
            EXPECT_EQ(edit(page, field)->IsEnabled(), ticked) << field;
    }
}

TEST_F(RegionConfig, TreesGeometryAndShots)
{
    const auto make = [this](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
        auto* page = new RegionConfig_Control(&pm);
        EXPECT_TRUE(page->Initialize(m_job));
        return page;
    };
    for (const bool ticked : {true, false})
    {
        ASSERT_TRUE(info().RegionConfig(SRegionConfig{ticked, 350, 200, 100, 80}));
        const std::string state = ticked ? "ticked" : "unticked";
        // The tree is compared before the words are switched on, so it holds the ids.
        EXPECT_UI_TREE_GOLDEN("RegionConfig_Control_" + state, make);
        // Lives until the end of the loop body; the next round's tree is built with ids again.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(600, 300);
        RegionConfig_Control* page = open(host);
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "RegionConfig_Control", state);
    }
}
