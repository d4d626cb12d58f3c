// The job dialog's basic page: the rows the machine's settings offer, each edit committed into the
// job record and the job list file (read back by a list of its own), the X origin check, the print
// times at least 1, the Y origin and print times stored together, the failure box of a refused save,
// the rule for an edit left as shown, and a page over an element that is no job (texts in the
// id-text mode).
#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_OptionBasic.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "JobBasicConfig_Control.h"
#include "JobInformation.h"
#include "JobPropertyTestSupport.h"
#include "Kelmarsh.h"
#include "MessageBoxUI.h"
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
// The settings that decide the page's rows.
struct SBasicSwitches
{
    // The defaults turn on all the rows, so a test names only what it takes away.
    bool originSearch = true;
    bool limitSearch = true;
    bool xOrigin = true;
    bool yOrigin = true;
    int stepMotors = 2;
    int printerStyle = 0;
};

// Each record is read, changed and written back, so fields the page's rows do not depend on keep
// their values. Call it before a page is opened, since the rows are laid out when the page is
// built.
void BasicSwitches_Set(const SBasicSwitches& s)
{
    SDPConfig_Common dp = GC_Helper::DPConfig().CommonData();
    dp.FindGlobalOriginY_Enable = s.originSearch;
    dp.FindGlobalLimitY_Enable = s.limitSearch;
    dp.PrinterStyle = s.printerStyle;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(dp, false));
    SAxisPrint_X x = GC_Helper::AxisPrint().AxisPrint_x();
    x.JobOrigin = s.xOrigin;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_x_Set(x, false));
    SAxisPrint_Y y = GC_Helper::AxisPrint().AxisPrint_y();
    y.JobOrigin = s.yOrigin;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_y_Set(y, false));
    std::vector<SStepMotorInfo> motors;
    // Two motors give the page its step-motor row, while one or none leaves it out.
    // SwitchesAndStepMotorAreStored relies on this order: the first entry is motor Y, the second
    // the tray motor.
    for (int i = 0; i < s.stepMotors; ++i)
    {
        SStepMotorInfo motor;
        motor.MotorId = 2 + i;
        motors.push_back(motor);
    }
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set(motors, false));
}

// Holds one job that the tests edit through a page. An edit is checked in three places: the record
// through info(), the file through StoredJob(), and the change signal through m_dataChanged.
class JobBasicConfig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        BasicSwitches_Set({});
        ASSERT_TRUE(Belcaster::Initialize());
        m_job = Job500_Make("basic.prt");
        ASSERT_TRUE(m_job);
        // Counts from here on, so changes made while the job is being built are not included. The
        // slot captures this fixture and is disconnected first in TearDown.
        m_connection = m_job->connect_DataChanged([this] { ++m_dataChanged; });
    }
    void TearDown() override
    {
        m_connection.disconnect();
        wendlecot_test::Serialize_Refuse(L"");
        // The unit is shared by the whole process, and the inch test would otherwise leave later
        // tests reading millimetres as inches.
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        Belcaster::UnInitialize();
        CSerialize_LocalString::IdText_Set(false);
    }

    JobInformation& info() { return *m_job->JobInformation_Get(); }

    // The page is initialized with its element before it joins the window. EXPECT is used because
    // ASSERT cannot appear in a function that returns a value. The caller owns the host and has to
    // keep it alive as long as it uses the page.
    JobBasicConfig_Control* open(UiTestKit::HostWindow& host, const std::shared_ptr<PrintElement_Base>& element)
    {
        auto* page = new JobBasicConfig_Control(host.pmp());
        EXPECT_TRUE(page->Initialize(element));
        host.add(page);
        host.show();
        UiTestKit::pump();
        return page;
    }
    JobBasicConfig_Control* open(UiTestKit::HostWindow& host) { return open(host, m_job); }

    static std::wstring text(DuiLib::CControlUI* control) { return control ? control->GetText().str() : L"<none>"; }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::shared_ptr<PrintElement_Job> m_job;
    boost::signals2::connection m_connection;
    int m_dataChanged = 0;
};
} // namespace

// The two search switches of the data-processing settings: absent in a file they are off, they
// survive a save and a reload, and a value that is no flag leaves the file unread.
TEST_F(JobBasicConfig, SearchSwitchesOfTheSettingsFile)
{
    const std::filesystem::path file = std::filesystem::path(UiTestKit::UiMachine::settingsFolder()) / "DPConfig.xml";
    // Replaces the whole file with PrinterStyle 6 and the given extra elements. The stream closes
    // when the lambda returns, so the file is complete before the reload.
    const auto write = [&](const std::string& common) {
        std::ofstream out(file, std::ios::trunc);
        out << settingstest::SettingsXml("<DPConfig><CommonData><PrinterStyle>6</PrinterStyle>" + common +
                                         "</CommonData></DPConfig>");
    };
    // SetUp left both switches on and the style at 0 in memory. Reading 6 and two false values
    // afterwards shows that the file was taken and that an absent switch is turned off, not left
    // as it was.
    write("");
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::DPConfig().CommonData().PrinterStyle, 6);
    EXPECT_FALSE(GC_Helper::DPConfig().CommonData().FindGlobalOriginY_Enable);
    EXPECT_FALSE(GC_Helper::DPConfig().CommonData().FindGlobalLimitY_Enable);

    const struct
    {
        bool origin, limit;
    } cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& c : cases)
    {
        SDPConfig_Common dp = GC_Helper::DPConfig().CommonData();
        dp.FindGlobalOriginY_Enable = c.origin;
        dp.FindGlobalLimitY_Enable = c.limit;
        // Passes true where the other tests pass false, since the values have to reach the file to
        // outlive the reload that follows.
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(dp, true));
        ASSERT_TRUE(GC_Helper::Store_Reload());
        EXPECT_EQ(GC_Helper::DPConfig().CommonData(), dp) << c.origin << c.limit;
    }

    write("<FindGlobalLimitY_Enable>abc</FindGlobalLimitY_Enable>");
    EXPECT_FALSE(GC_Helper::Store_Reload());
    // The whole record has to equal a default one, so nothing read before the bad value is kept.
    EXPECT_EQ(GC_Helper::DPConfig().CommonData(), SDPConfig_Common{});
}

// Which rows the settings give, and the grid's column count falling to its cell count.
TEST_F(JobBasicConfig, RowsFollowTheSettings)
{
    const struct
    {
        SBasicSwitches switches;
        bool origin, limit, x, y, motor;
        // The totals fit one cell for a search switch and two for any other row: 1 + 1 + 2 + 2 + 2
        // + 2 = 10 with all rows on. Columns are the smaller of 4 and the cell count, so 3 cells
        // give 3 columns.
        int cells, columns;
        const char* what;
    } cases[] = {
        {{}, true, true, true, true, true, 10, 4, "every switch on"},
        {{.stepMotors = 1}, true, true, true, true, false, 8, 4, "one step motor"},
        {{.printerStyle = 13}, true, true, true, true, false, 8, 4, "printer style 13"},
        {{.originSearch = false, .limitSearch = false, .xOrigin = false, .yOrigin = false, .stepMotors = 1}, false,
         false, false, false, false, 2, 2, "every switch off: print times alone"},
        {{.limitSearch = false, .xOrigin = false, .yOrigin = false, .stepMotors = 0}, true, false, false, false,
         false, 3, 3, "the origin search and print times"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Two things take the step-motor row away on their own: fewer than two motors, or printer
        // style 13 even with two motors.
        BasicSwitches_Set(c.switches);
        UiTestKit::HostWindow host;
        JobBasicConfig_Control* page = open(host);
        EXPECT_EQ(page->FindGlobalOriginY_Get() != nullptr, c.origin);
        EXPECT_EQ(page->FindGlobalLimitY_Get() != nullptr, c.limit);
        EXPECT_EQ(page->XOrigin_Get() != nullptr, c.x);
        EXPECT_EQ(page->YOrigin_Get() != nullptr, c.y);
        EXPECT_EQ(page->StepMotor_Get() != nullptr, c.motor);
        // Print times is offered in every case, even with all switches off.
        ASSERT_NE(page->PrintTimes_Get(), nullptr);
        EXPECT_EQ(page->Grid_Get()->DataCount(), c.cells);
        EXPECT_EQ(page->Grid_Get()->ColumnCount(), c.columns);
        EXPECT_EQ(static_cast<int>(page->PageControls_Get().size()), c.cells);
        UiTestKit::expectGeometryValid(host.root());
    }
}

TEST_F(JobBasicConfig, PrintTimesAreAtLeastOne)
{
    UiTestKit::HostWindow host;
    JobBasicConfig_Control* page = open(host);
    EXPECT_EQ(text(page->PrintTimes_Get()), L"1");
    // The cases run on one page in this order. Text that is no number gives 1 and not the 7 stored
    // just before it.
    const struct
    {
        const wchar_t* typed;
        int stored;
    } cases[] = {{L"0", 1}, {L"-3", 1}, {L"7", 7}, {L"abc", 1}};
    for (const auto& c : cases)
    {
        // The typed texts are plain ASCII, so copying wide characters into a narrow string one by
        // one loses nothing.
        SCOPED_TRACE(testing::Message() << std::string(c.typed, c.typed + std::wcslen(c.typed)));
        const int before = m_dataChanged;
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->PrintTimes_Get(), c.typed));
        EXPECT_EQ(info().PrintTimes(), c.stored);
        EXPECT_EQ(text(page->PrintTimes_Get()), std::to_wstring(c.stored));
        // One signal per edit, also when the stored number does not change, as with 0 typed over a
        // 1.
        EXPECT_EQ(m_dataChanged, before + 1);
        const auto stored = StoredJob();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->PrintTimes(), c.stored);
    }
}

// With an origin offset of 10 mm and a run-up of 30 mm the X origin must be at least 20 mm; a refused
// value stores nothing and keeps the typed text.
TEST_F(JobBasicConfig, XOriginLeavesTheCarriageItsRunUp)
{
    SAxisPrint_X x = GC_Helper::AxisPrint().AxisPrint_x();
    x.OriginOffset_mm = 10.0f;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_x_Set(x, false));
    SAxisCommon_X axis = GC_Helper::AxisParam().AxisCommon_x();
    axis.xAccDis_mm = 30.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(axis, false));
    UiTestKit::HostWindow host;
    JobBasicConfig_Control* page = open(host);
    // An origin below the 20 mm minimum is shown as it is: the check applies to an edit, not to
    // opening the page.
    EXPECT_EQ(text(page->XOrigin_Get()), L"0.00");

    // 10 + 19.99 = 29.99 mm falls just short of the 30 mm run-up, while 20 meets it exactly and is
    // accepted. The text tells the two apart: the refused one stays as typed, the accepted one is
    // rewritten as 20.00.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->XOrigin_Get(), L"19.99"));
    EXPECT_EQ(info().CommonJobInfo().X_Origin, 0.0f);
    EXPECT_EQ(text(page->XOrigin_Get()), L"19.99");
    ASSERT_TRUE(StoredJob());
    EXPECT_EQ(StoredJob()->CommonJobInfo().X_Origin, 0.0f);

    ASSERT_TRUE(UiTestKit::typeAndLeave(page->XOrigin_Get(), L"20"));
    EXPECT_EQ(info().CommonJobInfo().X_Origin, 20.0f);
    EXPECT_EQ(StoredJob()->CommonJobInfo().X_Origin, 20.0f);
    EXPECT_EQ(text(page->XOrigin_Get()), L"20.00");
    EXPECT_EQ(m_dataChanged, 0) << "the X origin is not in the task row";
}

// In inches the typed origin is converted before the check and the store; a new page shows it back.
// An origin edit the operator only passes through stores nothing, and the store made for the print
// times writes the Y origin's exact value, not its rounded text (a change from the original).
TEST_F(JobBasicConfig, OriginsInInchesAndEditsLeftAsShown)
{
    // Set before the page opens, so that its texts are made in inches from the start. The record
    // itself stays in millimetres.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    SCommonJobInfo common = info().CommonJobInfo();
    common.Y_Origin = 100.0f; // shown as 3.94 in
    info().CommonJobInfo(common);
    {
        UiTestKit::HostWindow host;
        JobBasicConfig_Control* page = open(host);
        EXPECT_EQ(text(page->YOrigin_Get()), L"3.94");
        // 1.00 in becomes 25.4 mm. Comparing the record with 25.4 shows that the conversion was
        // applied once, before the store.
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->XOrigin_Get(), L"1.00"));
        EXPECT_FLOAT_EQ(info().CommonJobInfo().X_Origin, 25.4f);
        EXPECT_FLOAT_EQ(StoredJob()->CommonJobInfo().X_Origin, 25.4f);

        // Passing through both origins and the print times as shown: nothing stored or fired.
        const std::filesystem::path file = settingstest::SettingsFolder() / "JobInformation.xml";
        const std::string before = settingstest::File_Read(file);
        // Types the text already on show into each edit, so the field is entered and left but ends
        // as it was. Were it stored, the Y origin would drift from 100 to 100.076 mm.
        for (EditUI_Custom* edit : {page->XOrigin_Get(), page->YOrigin_Get(), page->PrintTimes_Get()})
            ASSERT_TRUE(UiTestKit::typeAndLeave(edit, text(edit)));
        EXPECT_EQ(info().CommonJobInfo().Y_Origin, 100.0f);
        EXPECT_FLOAT_EQ(info().CommonJobInfo().X_Origin, 25.4f);
        EXPECT_EQ(m_dataChanged, 0);
        // Comparing the file's whole content catches a save that the record's values alone would
        // not show.
        EXPECT_EQ(settingstest::File_Read(file), before);

        ASSERT_TRUE(UiTestKit::typeAndLeave(page->PrintTimes_Get(), L"2"));
        EXPECT_EQ(info().PrintTimes(), 2);
        EXPECT_EQ(info().CommonJobInfo().Y_Origin, 100.0f) << "not 3.94 in = 100.076 mm";
        EXPECT_EQ(StoredJob()->CommonJobInfo().Y_Origin, 100.0f);
    }
    // Opened after the first page is gone, so its text comes from the stored 25.4 mm and not from
    // what was typed.
    UiTestKit::HostWindow again;
    JobBasicConfig_Control* page = open(again);
    EXPECT_EQ(text(page->XOrigin_Get()), L"1.00");
}

// Leaving either edit stores both values, as the edits stand for them.
TEST_F(JobBasicConfig, YOriginAndPrintTimesAreStoredTogether)
{
    UiTestKit::HostWindow host;
    JobBasicConfig_Control* page = open(host);
    info().PrintTimes(5); // behind the page's back: the page still shows 1
    // Leaving the Y origin also writes the print times as the page shows them, so the 5 set in the
    // record is overwritten with 1. Code that changes the job while a page is open has to refresh
    // the page or lose its change.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->YOrigin_Get(), L"12.5"));
    EXPECT_EQ(info().CommonJobInfo().Y_Origin, 12.5f);
    EXPECT_EQ(info().PrintTimes(), 1);
    // One signal for the pair, not one for each value.
    EXPECT_EQ(m_dataChanged, 1);

    SCommonJobInfo common = info().CommonJobInfo();
    common.Y_Origin = 40.0f;
    info().CommonJobInfo(common);
    // The same the other way round: the print times edit writes back the 12.5 mm the page holds,
    // over the 40 mm set in the record.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->PrintTimes_Get(), L"3"));
    EXPECT_EQ(info().PrintTimes(), 3);
    EXPECT_EQ(info().CommonJobInfo().Y_Origin, 12.5f);
    const auto stored = StoredJob();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->PrintTimes(), 3);
    EXPECT_EQ(stored->CommonJobInfo().Y_Origin, 12.5f);
    EXPECT_EQ(text(page->YOrigin_Get()), L"12.50");
}

TEST_F(JobBasicConfig, SwitchesAndStepMotorAreStored)
{
    UiTestKit::HostWindow host;
    JobBasicConfig_Control* page = open(host);
    EXPECT_EQ(page->StepMotor_Get()->GetCurSel(), 0) << "motor Y, the record's default";
    ASSERT_TRUE(UiTestKit::toggle(page->FindGlobalOriginY_Get()));
    EXPECT_TRUE(info().CommonJobInfo().find_global_origin_y);
    ASSERT_TRUE(UiTestKit::toggle(page->FindGlobalLimitY_Get()));
    EXPECT_TRUE(info().CommonJobInfo().find_global_limit_y);
    // Item 1 is the second motor BasicSwitches_Set wrote, so the row has to list the motors in
    // settings order.
    ASSERT_TRUE(UiTestKit::pickItem(page->StepMotor_Get(), 1));
    EXPECT_EQ(info().CommonJobInfo().StepMotor, EMotorId::Tray);
    const auto stored = StoredJob();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->CommonJobInfo().find_global_origin_y);
    EXPECT_TRUE(stored->CommonJobInfo().find_global_limit_y);
    EXPECT_EQ(stored->CommonJobInfo().StepMotor, EMotorId::Tray);

    // A stored motor the list does not hold leaves the selection as it was.
    SCommonJobInfo common = info().CommonJobInfo();
    common.StepMotor = EMotorId::Wiper;
    info().CommonJobInfo(common);
    // Fills the page from the record again. It still succeeds with a motor outside the list, and
    // the check box keeps showing the stored true.
    ASSERT_TRUE(page->JobElement_2_UI());
    EXPECT_EQ(page->StepMotor_Get()->GetCurSel(), 1);
    EXPECT_TRUE(DUI_Helper::checkBox_2_bool(page->FindGlobalOriginY_Get()));
}

TEST_F(JobBasicConfig, QueuedOrPrintingJobDisablesEveryControl)
{
    for (const EPrintElementStatus status : {EPrintElementStatus::Queued, EPrintElementStatus::Printing})
    {
        // Set before the page is built, and a new page is opened for each status.
        m_job->Status_Set(status);
        UiTestKit::HostWindow host;
        JobBasicConfig_Control* page = open(host);
        // With all switches on there are 10 controls. Checking the count first keeps the loop from
        // passing on a short or empty list.
        ASSERT_EQ(page->PageControls_Get().size(), 10u);
        for (DuiLib::CControlUI* control : page->PageControls_Get())
            EXPECT_FALSE(control->IsEnabled()) << static_cast<int>(status) << " " << text(control);
    }
}

// A job list that cannot be written: the print-times path shows the failure box and keeps the values
// in memory; the check-box path shows nothing.
TEST_F(JobBasicConfig, RefusedSaveShowsTheFailureBoxOnThePrintTimesPathOnly)
{
    UiTestKit::HostWindow host;
    JobBasicConfig_Control* page = open(host);
    // Refused only after the page is open, so building it is not affected. The refusal stays in
    // force for the check-box part below.
    wendlecot_test::Serialize_Refuse(L"JobInformation.xml");
    std::wstring boxText;
    // Registered before the edit, because the box opens as a result of leaving the field and the
    // handler has to be there to close it. The text is copied out since the box is gone
    // afterwards.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        boxText = box->Param_Get().text;
        modal.close(IDOK);
    });
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->PrintTimes_Get(), L"4"));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
    EXPECT_EQ(boxText, UiTestKit::localString(155));
    // The record keeps 4 while the file still has 1: a refused save does not roll the edit back.
    EXPECT_EQ(info().PrintTimes(), 4);
    EXPECT_EQ(StoredJob()->PrintTimes(), 1);

    // Earlier boxes are counted in this list, so the check is that the number does not grow.
    const size_t seen = UiTestKit::modalsSeen().size();
    ASSERT_TRUE(UiTestKit::toggle(page->FindGlobalOriginY_Get()));
    EXPECT_TRUE(info().CommonJobInfo().find_global_origin_y);
    EXPECT_FALSE(StoredJob()->CommonJobInfo().find_global_origin_y);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), seen);
}

// An element that is no job: every handler logs "failure" and nothing changes.
TEST_F(JobBasicConfig, ElementThatIsNoJob)
{
    auto pattern = std::make_shared<PrintElement_Pattern>();
    UiTestKit::HostWindow host;
    // Placed before open(), because filling the page from the element already fails and logs when
    // it is no job.
    CErrorLogMark built;
    JobBasicConfig_Control* page = open(host, pattern);
    EXPECT_TRUE(built.Has("failure")) << built.Text();
    const std::filesystem::path file = settingstest::SettingsFolder() / "JobInformation.xml";
    const std::string before = settingstest::File_Read(file);
    // All six rows are there since the settings decide them, not the element, so each handler can
    // be driven by a real edit.
    const struct
    {
        const char* what;
        std::function<bool()> act;
    } handlers[] = {
        {"print times", [&] { return UiTestKit::typeAndLeave(page->PrintTimes_Get(), L"3"); }},
        {"Y origin", [&] { return UiTestKit::typeAndLeave(page->YOrigin_Get(), L"3"); }},
        {"X origin", [&] { return UiTestKit::typeAndLeave(page->XOrigin_Get(), L"30"); }},
        {"origin search", [&] { return UiTestKit::toggle(page->FindGlobalOriginY_Get()); }},
        {"limit search", [&] { return UiTestKit::toggle(page->FindGlobalLimitY_Get()); }},
        {"step motor", [&] { return UiTestKit::pickItem(page->StepMotor_Get(), 1); }},
    };
    for (const auto& h : handlers)
    {
        // A new mark for each handler, so a failure logged by an earlier one cannot satisfy the
        // check.
        const CErrorLogMark mark;
        ASSERT_TRUE(h.act()) << h.what;
        EXPECT_TRUE(mark.Has("failure")) << h.what;
    }
    // These look at the fixture's own job, which the page never received, and at the job list
    // file, so a handler that wrote to the wrong job would show up.
    EXPECT_EQ(info().PrintTimes(), 1);
    EXPECT_EQ(info().CommonJobInfo(), SCommonJobInfo{});
    EXPECT_EQ(settingstest::File_Read(file), before);
    EXPECT_EQ(m_dataChanged, 0);
}

TEST_F(JobBasicConfig, TreesGeometryAndShots)
{
    // Builds a new page on each call and reads the job's status and the settings at that moment,
    // so one factory serves all three trees.
    const auto make = [this](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
        auto* page = new JobBasicConfig_Control(&pm);
        EXPECT_TRUE(page->Initialize(m_job));
        return page;
    };
    EXPECT_UI_TREE_GOLDEN("JobBasicConfig_Control", make);
    {
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(600, 300);
        JobBasicConfig_Control* page = open(host);
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "JobBasicConfig_Control", "all-rows");
    }
    m_job->Status_Set(EPrintElementStatus::Printing);
    EXPECT_UI_TREE_GOLDEN("JobBasicConfig_Control_disabled", make);
    {
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(600, 300);
        JobBasicConfig_Control* page = open(host);
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "JobBasicConfig_Control", "disabled");
    }
    // Back to Idle, so the last tree and shot differ by their rows alone and not by disabled
    // controls.
    m_job->Status_Set(EPrintElementStatus::Idle);
    BasicSwitches_Set({.originSearch = false, .limitSearch = false, .xOrigin = false, .yOrigin = false, .stepMotors = 1});
    EXPECT_UI_TREE_GOLDEN("JobBasicConfig_Control_print_times", make);
    // Declared after the last tree comparison, so all three trees are built in the id-text mode
    // and only the shots show words.
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow host(600, 300);
    JobBasicConfig_Control* page = open(host);
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(page, "JobBasicConfig_Control", "print-times");
}
