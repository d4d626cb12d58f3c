// The main window's toolbar on settings machines: the buttons its records and the Z axis give, the
// enabling by printer status, the clicks, the jog buttons' press and release codes, the panel's spit
// keys, the button geometry, and the trees and shots of the bar; then the main window's jogs by
// toolbar action and by Ctrl with an arrow key, and the operator panel's keys (bus message 39).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CC_LocalString.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_InkStripe.h"
#include "GCSerialize_Base.h"
#include "Morvayne.h"
#include "PS_Helper.h"
#include "Serialize_DeviceDrive.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_PWCConfigTool.h"
#include "CentreTestSupport.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "ELCDDataType.h"
#include "PWCParam_Steps.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Kelmarsh.h"
#include "LogAfter.h"
#include "BottomStatus_Control.h"
#include "MainFrameWnd.h"
#include "MainWnd_HotParamBar.h"
#include "MainWnd_Toolbar.h"
#include "Notify_PrintQueueManager.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "MessageBoxUI.h"
#include "Mirrowen.h"
#include "MirrowenTestSupport.h"
#include "ToolbarButtonUI.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "PrintElement_Base.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace toolbartest
{
namespace
{
// Clock time for the waits on the UI thread's messages and modals (generous on a loaded machine).
constexpr int64_t Toolbar_Wait_ms = 60000;

// Writes a line unique to this call into the log at Error and at Info level and returns it.
// Log_After(mark), with or without "Info", then searches only what was logged later, so the output
// of earlier tests cannot satisfy or spoil a check.
std::string toolbar_mark()
{
    // The serial runs on over the tests of one process, so no two marks are equal. The closing
    // semicolon keeps mark 1 from being found inside mark 12: "toolbar-mark-1;" does not occur in
    // "toolbar-mark-12;".
    static int serial = 0;
    const std::string mark = "toolbar-mark-" + std::to_string(++serial) + ";";
    KLOG_SCOPE();
    KLOG(Error) << mark;
    KLOG(Info) << mark;
    return mark;
}

// Counts the places where one text occurs in the other without overlap, since each search goes on
// behind the last match: "aa" is found once in "aaa". The text searched for must not be empty, as
// the search would then stay at one place and never end.
size_t toolbar_count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The fixture of the toolbar tests. A test opens a window with open, drives it by clicks, by bus
// messages or by the machine's status, and reads the action codes the toolbar raised from
// m_raised.
class Toolbar : public centretest::CentreTest
{
protected:
    // The window of a profile; z fits the Z axis, edit changes the button records before it is built.
    MainWnd_Toolbar* open(const std::string& profile, bool z, const std::function<void(std::vector<SToolbarButtonParam>&)>& edit = {})
    {
        // The function is kept in a member and outlives this call, so it copies z and edit instead
        // of referring to them; edit may be a temporary, as its default is. The ASSERT lines
        // inside leave only this function: open itself goes on after such a failure.
        m_beforeCreate = [z, edit] {
            SAxisCommon_Z axis = GC_Helper::AxisParam().AxisCommon_z();
            axis.zEnable = z;
            ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(axis, false));
            if (edit)
            {
                // The records are edited in a copy and handed back as a whole; an edit of the copy
                // alone would not reach the settings the toolbar is built from.
                std::vector<SToolbarButtonParam> records = GC_Helper::DPConfig().ToolbarButtonParam_list();
                edit(records);
                ASSERT_TRUE(GC_Helper::DPConfig().ToolbarButtonParam_list_Set(records, false));
            }
        };
        if (!Open(profile))
            return nullptr;
        Frame_MachineSize();
        m_toolbar = m_frame->Toolbar_Get();
        // A frame without a toolbar makes open return null, and the test's ASSERT_NE reports it.
        // The recording slot is connected before the test gets the toolbar, so codes raised by the
        // test's own clicks are in m_raised.
        if (m_toolbar)
            m_codes = m_toolbar->connect_RunAction([this](int code, MainWnd_Toolbar*, void*) {
                m_raised.push_back(code);
                return true;
            });
        return m_toolbar;
    }
    // The printer status as the bus reports it.
    void status(EFallowmere s)
    {
        // The machine takes the status before the message goes out, so whoever handles the message
        // and asks for the status finds the same value the message carries. Tests that want a
        // change nobody announces call m_machine->status directly instead.
        m_machine->status(s);
        const int32_t value = static_cast<int32_t>(s);
        // The count is taken before the post. Taken afterwards, it could already include this
        // message, and the wait would run until its time is up.
        const size_t before = m_frame->HandledIds_Get().size();
        ASSERT_TRUE(CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &value, 4));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_frame->HandledIds_Get().size() > before; }, Toolbar_Wait_ms));
    }
    // A panel key through bus message 39 (length bytes of its value), once the window handled it.
    void panelKey(int32_t key, int length = 4)
    {
        // The wait ends when the window has listed another handled message, which also happens for
        // a key that is refused, so this works for failing keys too. The pump afterwards lets work
        // run that the handling posted to the UI thread.
        const size_t before = m_frame->HandledIds_Get().size();
        ASSERT_TRUE(CM_Helper::post_message(EBrannochId::LcdKey_Notify, &key, length));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_frame->HandledIds_Get().size() > before; }, Toolbar_Wait_ms));
        UiTestKit::pump();
    }
    // The slot refers to this fixture and its m_raised, so it is cut off before the base class
    // takes its things down. Disconnecting does nothing when no window was ever opened and m_codes
    // is still empty.
    void TearDown() override
    {
        m_codes.disconnect();
        centretest::CentreTest::TearDown();
    }

    // Set only once Open has succeeded. A failed open returns null and leaves the pointer of the
    // earlier window here, so tests check what open returns, not this member.
    MainWnd_Toolbar* m_toolbar = nullptr;
    // The codes in the order they were raised. Neither open nor status empties the list: a test
    // that counts in several steps clears it itself or compares with the whole sequence so far.
    std::vector<int> m_raised;
    // A plain connection, not a scoped one: it does not disconnect when it is overwritten or
    // destroyed, which is why TearDown does it explicitly.
    boost::signals2::connection m_codes;
};

// Takes out all records of the button, and changes nothing when there is none. The toolbar then
// meets a button without a record, which is another case than a record with visible set to false.
void toolbar_removeRecord(std::vector<SToolbarButtonParam>& records, EToolbarButton button)
{
    std::erase_if(records, [button](const SToolbarButtonParam& r) { return r.button == button; });
}

// Gives a pointer into the caller's vector, or null when the button has no record. The pointer
// holds only until the vector grows or loses an element, so callers use it at once.
SToolbarButtonParam* toolbar_record(std::vector<SToolbarButtonParam>& records, EToolbarButton button)
{
    for (SToolbarButtonParam& r : records)
        if (r.button == button)
            return &r;
    return nullptr;
}

// One cleaning list of type 1, "X", of one wait step.
CPWCConfigCleanData toolbar_cleanList()
{
    // The programme's name is the text the cleaning menu shows for the list, which the menu test
    // compares with its single item. The wait step lets the run end by itself without moving
    // anything.
    CPWCConfigCleanData_Sub programme;
    programme.NameKey_Set(L"X");
    programme.Step_Add(CPWCParam_Wait());
    CPWCConfigCleanData data;
    data.m_cleanType = EPwcCleanType::Operator_1;
    data.m_programmes = {programme};
    return data;
}

// The boxes of the main window showing this text.
size_t toolbar_boxes(const std::wstring& text)
{
    // Looks through the toolkit's list of live windows and not through the modals seen, so it also
    // finds a box that does not block the main window. The text must match as a whole.
    size_t n = 0;
    for (DuiLib::CWindowWnd* window : DuiLib::TestHooks::Windows_list())
    {
        // The cast gives null for a window of another kind, which is skipped before its parameters
        // are read.
        if (auto* box = dynamic_cast<MessageBoxUI*>(window); box && box->Param_Get().text == text)
            ++n;
    }
    return n;
}

// A separator is recognised by its background image alone. Buttons are labels too in DuiLib, where
// CButtonUI derives from CLabelUI, so they are sorted out first.
size_t toolbar_separators(MainWnd_Toolbar* bar)
{
    size_t n = 0;
    for (DuiLib::CLabelUI* label : UiTestKit::findAll<DuiLib::CLabelUI>(bar->RowGrid_Get()))
        if (!dynamic_cast<DuiLib::CButtonUI*>(label) && std::wstring(label->GetBkImage()) == L"ToolBar/Separator.png")
            ++n;
    return n;
}
} // namespace

// Opens the window three times: without the axis and without Z records, with both, and with the
// axis but without the records. The third opening logs the failures that the first must not, which
// proves that the first did not look the records up.
TEST_F(Toolbar, WithoutZAxisNoZButtonsNoSeparatorsForThemAndNoZRecordsRead)
{
    // The Z records are gone: reading them would log "failure".
    const auto noZRecords = [](std::vector<SToolbarButtonParam>& records) {
        toolbar_removeRecord(records, EToolbarButton::Up_Z);
        toolbar_removeRecord(records, EToolbarButton::Down_Z);
    };
    // The mark is set before the window opens, because a missing record is reported while the
    // toolbar is built.
    std::string mark = toolbar_mark();
    ASSERT_NE(open("usb3-default", false, noZRecords), nullptr);
    EXPECT_EQ(m_toolbar->ZDownButton_Get(), nullptr);
    EXPECT_EQ(m_toolbar->ZUpButton_Get(), nullptr);
    EXPECT_EQ(m_toolbar->Cells_Get().size(), 12u);
    // The separators stand between the cells, so there is one fewer than cells: 11 for 12 here,
    // and 13 for 14 with the Z axis.
    EXPECT_EQ(toolbar_separators(m_toolbar), 11u);
    EXPECT_EQ(testlog::Log_After(mark).find("failure: no record of toolbar button"), std::string::npos);
    Frame_Close();

    // With the axis: two more cells and separators, Z down before Z up at the end.
    ASSERT_NE(open("usb3-default", true), nullptr);
    // An ASSERT, not an EXPECT: the indices 12 and 13 read below exist only when there are 14
    // cells.
    ASSERT_EQ(m_toolbar->Cells_Get().size(), 14u);
    EXPECT_EQ(toolbar_separators(m_toolbar), 13u);
    EXPECT_EQ(m_toolbar->Cells_Get()[12], m_toolbar->ZDownButton_Get());
    EXPECT_EQ(m_toolbar->Cells_Get()[13], m_toolbar->ZUpButton_Get());
    Frame_Close();

    mark = toolbar_mark();
    ASSERT_NE(open("usb3-default", true, noZRecords), nullptr);
    EXPECT_EQ(m_toolbar->ZDownButton_Get(), nullptr);
    // One failure for each of the two Z records, and neither leaves an empty cell's button behind.
    EXPECT_EQ(toolbar_count(testlog::Log_After(mark), "failure: no record of toolbar button"), 2u);
}

// Tells two ways of losing a button apart. A record that is not there is a fault in the settings
// and is logged; a record with visible set to false is a wish and stays silent. The right button
// is checked in both cases to show that its neighbour is unaffected.
TEST_F(Toolbar, AMissingRecordLeavesItsButtonOutWithOneFailureAHiddenOneSilently)
{
    std::string mark = toolbar_mark();
    ASSERT_NE(open("usb3-default", false, [](auto& records) { toolbar_removeRecord(records, EToolbarButton::Left); }), nullptr);
    EXPECT_EQ(m_toolbar->LeftButton_Get(), nullptr);
    ASSERT_NE(m_toolbar->RightButton_Get(), nullptr);
    EXPECT_EQ(m_toolbar->Cells_Get().size(), 11u);
    const std::string logged = testlog::Log_After(mark);
    // The two counts belong together. The first finds the failure of button 2, the second counts
    // the failures of whatever button; as both are 1, the Left button's failure is the only one.
    EXPECT_EQ(toolbar_count(logged, "failure: no record of toolbar button 2"), 1u);
    EXPECT_EQ(toolbar_count(logged, "failure: no record of toolbar button"), 1u);
    Frame_Close();

    mark = toolbar_mark();
    ASSERT_NE(open("usb3-default", false, [](auto& records) { toolbar_record(records, EToolbarButton::Left)->visible = false; }), nullptr);
    EXPECT_EQ(m_toolbar->LeftButton_Get(), nullptr);
    EXPECT_NE(m_toolbar->RightButton_Get(), nullptr);
    EXPECT_EQ(testlog::Log_After(mark).find("failure: no record of toolbar button"), std::string::npos);
}

TEST_F(Toolbar, LabelsFromTheRecordInTheCurrentLanguageElseTheLocalStringZFromItsStrings)
{
    // Three sources of a label are set up at once: a record label in the current language, which
    // wins; one in another language only, which is passed over for the local string; and one on a
    // Z button, which is ignored.
    ASSERT_NE(open("usb3-default", true, [](auto& records) {
        // The right button has a label in the current language, the left one only in another.
        const ELanguageType current = Kelmarsh::NoneImportProperty().LanguageType_Get();
        // Always a language other than the current one: for 1 it gives 2, for any other value it
        // gives 1.
        const ELanguageType other = static_cast<ELanguageType>(static_cast<int32_t>(current) == 1 ? 2 : 1);
        toolbar_record(records, EToolbarButton::Right)->label.String_Set(current, L"Carriage right");
        toolbar_record(records, EToolbarButton::Left)->label.String_Set(other, L"Elsewhere");
        toolbar_record(records, EToolbarButton::Up_Z)->label.String_Set(current, L"not for Z");
    }), nullptr);
    // Texts such as S280 are string ids shown in place of the words, so the expectations do not
    // depend on a translation. A Z button's tooltip carries "(Z)" behind its label; for the other
    // buttons tooltip and label are the same.
    const struct
    {
        ToolbarButtonUI* button;
        const wchar_t* label;
        const wchar_t* tooltip;
    } cases[] = {
        {m_toolbar->LeftButton_Get(), L"S280", L"S280"},
        {m_toolbar->RightButton_Get(), L"Carriage right", L"Carriage right"},
        {m_toolbar->UpButton_Get(), L"S283", L"S283"},
        {m_toolbar->DownButton_Get(), L"S279", L"S279"},
        {m_toolbar->ZDownButton_Get(), L"S178", L"S178(Z)"},
        {m_toolbar->ZUpButton_Get(), L"S179", L"S179(Z)"},
        {m_toolbar->AddJobButton_Get(), L"S9", L"S9"},
        {m_toolbar->HomeXButton_Get(), L"S452", L"S452"},
    };
    for (const auto& c : cases)
    {
        // Stops before a missing button would be dereferenced. The message copies the wide label
        // character by character into a narrow string, which is enough for the plain ASCII labels
        // of this table.
        ASSERT_NE(c.button, nullptr) << std::string(c.label, c.label + wcslen(c.label));
        EXPECT_EQ(c.button->GetText().str(), c.label);
        EXPECT_EQ(c.button->GetToolTip().str(), c.tooltip);
    }
}

// Sends each status of the table through the bus twice, first with the Z mode flag clear and then
// with it set, and compares the buttons with the row. The window stays open throughout, so each
// row also shows that the status before it leaves nothing behind.
TEST_F(Toolbar, EnabledByPrinterStatusAndTheZModeFlagAddJobUntouched)
{
    // Before any status message: everything enabled, resume hidden.
    ASSERT_NE(open("usb3-default", true), nullptr);
    for (DuiLib::CControlUI* cell : m_toolbar->Cells_Get())
        EXPECT_TRUE(cell->IsEnabled());
    // The cells and the buttons are checked separately, since a button can be disabled while the
    // cell around it is not.
    for (ToolbarButtonUI* b : UiTestKit::findAll<ToolbarButtonUI>(m_toolbar))
        EXPECT_TRUE(b->IsEnabled());
    EXPECT_TRUE(m_toolbar->PauseButton_Get()->IsVisible());
    EXPECT_FALSE(m_toolbar->ResumeButton_Get()->IsVisible());

    // One row holds what a status gives. The column x stands for Left and Right, y for Up and
    // Down, and zModeSet for both Z buttons, but only while the Z mode flag is set. Pause and
    // Resume have a second column, as they are also shown and hidden.
    struct SRow
    {
        EFallowmere status;
        bool print, pauseEnabled, pauseShown, resumeEnabled, resumeShown, cancel, clean, spit, home, nozzle, x, y, zModeSet;
    };
    // Pause and Resume take turns: Resume is shown only in Printing_Pause, and Pause in the other
    // rows. A paused print still allows cleaning and the X jogs, but neither the Y jogs nor a new
    // print.
    const SRow rows[] = {
        // status               print  pause(en,shown) resume(en,shown) cancel clean  spit   home   nozzle x      y      Z (mode set)
        {EFallowmere::Ready,          true,  false, true,  false, false, false, true,  true,  true,  true,  true,  true,  true},
        {EFallowmere::Moving_X,       false, false, true,  false, false, false, false, false, false, false, true,  false, false},
        {EFallowmere::Moving_Y,       false, false, true,  false, false, false, false, false, false, false, false, true,  false},
        {EFallowmere::Moving_Z,       false, false, true,  false, false, false, false, false, false, false, false, false, true},
        {EFallowmere::Printing,       false, true,  true,  false, false, true,  false, false, false, false, false, false, false},
        {EFallowmere::Printing_Pause, false, false, false, true,  true,  true,  true,  false, false, false, true,  false, false},
        {EFallowmere::Clean,          false, false, true,  false, false, true,  false, false, false, false, false, false, false},
    };
    // Add Job is switched off by hand first. Were it left enabled, a status that enables it would
    // go unnoticed; like this, any touch by the status handling shows in one of the rows.
    m_toolbar->AddJobButton_Get()->SetEnabled(false);
    for (const bool zMode : {false, true})
    {
        // The flag is changed while the window is open. The toolbar has to read it anew when a
        // status arrives; a value kept from its construction would fail in the second pass.
        SAxisCommon_Z axis = GC_Helper::AxisParam().AxisCommon_z();
        axis.zAutoHeight = zMode;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(axis, false));
        for (const SRow& r : rows)
        {
            SCOPED_TRACE(testing::Message() << "status " << static_cast<int>(r.status) << " Z mode " << zMode);
            status(r.status);
            EXPECT_EQ(m_toolbar->PrintButton_Get()->IsEnabled(), r.print);
            EXPECT_EQ(m_toolbar->PauseButton_Get()->IsEnabled(), r.pauseEnabled);
            EXPECT_EQ(m_toolbar->PauseButton_Get()->IsVisible(), r.pauseShown);
            EXPECT_EQ(m_toolbar->ResumeButton_Get()->IsEnabled(), r.resumeEnabled);
            EXPECT_EQ(m_toolbar->ResumeButton_Get()->IsVisible(), r.resumeShown);
            EXPECT_EQ(m_toolbar->CancelButton_Get()->IsEnabled(), r.cancel);
            EXPECT_EQ(m_toolbar->CleanButton_Get()->IsEnabled(), r.clean);
            EXPECT_EQ(m_toolbar->SpitButton_Get()->IsEnabled(), r.spit);
            EXPECT_EQ(m_toolbar->HomeXButton_Get()->IsEnabled(), r.home);
            EXPECT_EQ(m_toolbar->CheckNozzleButton_Get()->IsEnabled(), r.nozzle);
            EXPECT_EQ(m_toolbar->LeftButton_Get()->IsEnabled(), r.x);
            EXPECT_EQ(m_toolbar->RightButton_Get()->IsEnabled(), r.x);
            EXPECT_EQ(m_toolbar->UpButton_Get()->IsEnabled(), r.y);
            EXPECT_EQ(m_toolbar->DownButton_Get()->IsEnabled(), r.y);
            // With the mode flag clear Z moves in every status.
            EXPECT_EQ(m_toolbar->ZDownButton_Get()->IsEnabled(), zMode ? r.zModeSet : true);
            EXPECT_EQ(m_toolbar->ZUpButton_Get()->IsEnabled(), zMode ? r.zModeSet : true);
            EXPECT_FALSE(m_toolbar->AddJobButton_Get()->IsEnabled());
        }
    }
}

// Nothing announces a print's start or end (or a cleaning run's status given back): the toolbar's
// one-second tick follows such a change, and sets the buttons for the status there is before the first
// message.
TEST_F(Toolbar, TheTickFollowsAStatusNobodyAnnounced)
{
    ASSERT_NE(open("usb3-default", false), nullptr);
    // Until the first tick the buttons still have the state they were built with, all enabled. One
    // period brings them to Ready, where Pause and Cancel are disabled.
    UiTestKit::advance(MainWnd_Toolbar::TimerPeriod_ms);
    EXPECT_TRUE(m_toolbar->PrintButton_Get()->IsEnabled());
    EXPECT_FALSE(m_toolbar->PauseButton_Get()->IsEnabled());
    EXPECT_FALSE(m_toolbar->CancelButton_Get()->IsEnabled());
    // Set on the machine only, without the bus message that the fixture's status would post, so
    // only the tick can bring the change to the buttons.
    m_machine->status(EFallowmere::Printing);
    UiTestKit::advance(MainWnd_Toolbar::TimerPeriod_ms);
    EXPECT_FALSE(m_toolbar->PrintButton_Get()->IsEnabled());
    EXPECT_FALSE(m_toolbar->CheckNozzleButton_Get()->IsEnabled());
    EXPECT_TRUE(m_toolbar->PauseButton_Get()->IsEnabled());
    EXPECT_TRUE(m_toolbar->CancelButton_Get()->IsEnabled());
    m_machine->status(EFallowmere::Ready);
    UiTestKit::advance(MainWnd_Toolbar::TimerPeriod_ms);
    EXPECT_TRUE(m_toolbar->PrintButton_Get()->IsEnabled());
    EXPECT_TRUE(m_toolbar->CleanButton_Get()->IsEnabled());
    EXPECT_FALSE(m_toolbar->CancelButton_Get()->IsEnabled());
    // Enabling and disabling by the tick is no action: no code may be raised for it.
    EXPECT_TRUE(m_raised.empty());
}

// A print's start, its reports and its end reach the status bar from the queue's thread, with no
// status message: the buttons follow the status the bar shows then, before any tick (Print stayed
// offered while a job printed).
TEST_F(Toolbar, TheButtonsFollowTheStatusThatTheStatusBarShows)
{
    ASSERT_NE(open("usb3-default", false), nullptr);
    UiTestKit::advance(MainWnd_Toolbar::TimerPeriod_ms);
    ASSERT_TRUE(m_toolbar->PrintButton_Get()->IsEnabled());
    // Remembered to rule out the tick as the cause: if the count is the same at the end, the
    // reports alone have changed the buttons.
    const int ticks = m_frame->BottomStatus_Get()->TickCount_Get();
    auto element = std::make_shared<PrintElement_Base>();
    // Runs the report on a thread of its own, as the queue does, and waits for that thread. This
    // thread stands still meanwhile, so a report that waited for the UI thread would hang here;
    // its effect has to arrive later, which is why each one is followed by waitUntil.
    const auto fromQueue = [](const std::function<void()>& report) { std::thread(report).join(); };
    // The status comes first and the report second: the report carries no status, so the buttons
    // take the one that is there when it arrives.
    m_machine->status(EFallowmere::Printing);
    fromQueue([&] { Osmiral::PrintQueueManager_get().Notify_Get().invoke_CurPrintElementChanged(element); });
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return !m_toolbar->PrintButton_Get()->IsEnabled(); }, Toolbar_Wait_ms)) << "print start";
    EXPECT_TRUE(m_toolbar->PauseButton_Get()->IsEnabled());
    m_machine->status(EFallowmere::Printing_Pause);
    // The progress is reported by the same element that was announced as current above. It is not
    // a start or an end, and still has to bring Resume up, because the status has changed to
    // paused in between.
    fromQueue([&] { element->print_progress(25.0f, true); });
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return m_toolbar->ResumeButton_Get()->IsVisible(); }, Toolbar_Wait_ms)) << "a report";
    EXPECT_TRUE(m_toolbar->ResumeButton_Get()->IsEnabled());
    m_machine->status(EFallowmere::Ready);
    // A null element means that nothing is being printed any more: this is how the end of a print
    // is reported.
    fromQueue([&] { Osmiral::PrintQueueManager_get().Notify_Get().invoke_CurPrintElementChanged(nullptr); });
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return m_toolbar->PrintButton_Get()->IsEnabled(); }, Toolbar_Wait_ms)) << "print end";
    EXPECT_FALSE(m_toolbar->CancelButton_Get()->IsEnabled());
    EXPECT_EQ(m_frame->BottomStatus_Get()->TickCount_Get(), ticks) << "no tick ran meanwhile";
    EXPECT_TRUE(m_raised.empty());
}

TEST_F(Toolbar, PauseAndResumeSwitchCancelBeforeTheirActionsCancelAbortsThePrint)
{
    ASSERT_NE(open("usb3-default", false), nullptr);
    status(EFallowmere::Printing);
    std::vector<bool> cancelAtAction;
    // This second slot notes whether Cancel is enabled at the very moment an action is raised. The
    // connection is scoped and declared after the vector, so it is cut before the vector it writes
    // to goes away.
    boost::signals2::scoped_connection watch = m_toolbar->connect_RunAction([&](int, MainWnd_Toolbar*, void*) {
        cancelAtAction.push_back(m_toolbar->CancelButton_Get()->IsEnabled());
        return true;
    });
    ASSERT_TRUE(UiTestKit::click(m_toolbar->PauseButton_Get()));
    EXPECT_EQ(m_raised, std::vector<int>{3});
    status(EFallowmere::Printing_Pause);
    ASSERT_TRUE(UiTestKit::click(m_toolbar->ResumeButton_Get()));
    EXPECT_EQ(m_raised, (std::vector<int>{3, 4}));
    // Pause has already disabled Cancel when its code 3 goes out, although the status still is
    // Printing, where Cancel is enabled. With Resume's code 4 Cancel is enabled.
    EXPECT_EQ(cancelAtAction, (std::vector<bool>{false, true}));

    // Cancel goes to the facade: the running print is aborted.
    mirrowentest::CScriptedPrint print(mirrowentest::EScriptForm::UntilAborted);
    // Cancel needs a print to abort, and the script keeps this one running until then. Should it
    // not begin, the test stops here rather than waiting for an abort that cannot come.
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_CheckNozzle, nullptr));
    status(EFallowmere::Printing);
    ASSERT_TRUE(UiTestKit::click(m_toolbar->CancelButton_Get()));
    EXPECT_TRUE(UiTestKit::waitUntil([] { return Mirrowen::Print_IsAbort_Get(); }, Toolbar_Wait_ms));
    // The exit is asked for with a wait of 0 again and again, so that the waiting is done by
    // waitUntil and not inside the print's own call.
    EXPECT_TRUE(UiTestKit::waitUntil([] { return Mirrowen::Print_WaitExit(0); }, Toolbar_Wait_ms));
    // Still the codes of Pause and Resume only: Cancel acts by itself and raises no code.
    EXPECT_EQ(m_raised.size(), 2u);
}

TEST_F(Toolbar, NozzleCheckRefusedShowsTheFailureBoxAcceptedQueuesThePattern)
{
    ASSERT_NE(open("usb3-default", false), nullptr);
    // The button is disabled while printing; the facade refuses a status other than Ready anyway.
    status(EFallowmere::Printing);
    // Printing has just disabled the button, and a click on it would do nothing. Enabled by hand,
    // it lets the click through to the refusal that this test is about.
    m_toolbar->CheckNozzleButton_Get()->SetEnabled(true);
    bool boxSeen = false;
    // The expectation is set before the click, because the box runs its modal loop inside the
    // click. When the click returns, the box has been answered and boxSeen must be true.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        boxSeen = true;
        // The button is found by the text the box itself carries, so the answer works in whatever
        // language or id mode is on.
        EXPECT_TRUE(modal.clickButton(box->Param_Get().okText));
    });
    ASSERT_TRUE(UiTestKit::click(m_toolbar->CheckNozzleButton_Get()));
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);

    status(EFallowmere::Ready);
    ASSERT_TRUE(UiTestKit::click(m_toolbar->CheckNozzleButton_Get()));
    // Next takes the element out of the queue, or gives null when nothing is queued. The check
    // above has shown the queue empty, so this element comes from the accepted click.
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_CheckNozzle);
    EXPECT_TRUE(m_raised.empty());
}

TEST_F(Toolbar, SpitPostsItsQuestionCleanOpensTheMenuBelowTheButton)
{
    ASSERT_NE(open("usb3-default", false), nullptr);
    UiTestKit::BusRecorder bus;
    std::wstring asked;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        asked = box->Param_Get().text;
        EXPECT_TRUE(modal.clickButton(box->Param_Get().cancelText));
    });
    // The value from before the click. The question is answered with Cancel, after which the
    // setting must be as it was.
    const bool spitting = GC_Helper::BasicConfig().enable_spit();
    ASSERT_TRUE(UiTestKit::click(m_toolbar->SpitButton_Get()));
    // The answer runs after the box was seen: wait for what it records.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !asked.empty(); }, Toolbar_Wait_ms));
    EXPECT_EQ(bus.count(EBrannochId::Spit_Question), 1u);
    // Searched for and not compared, as the question may hold more than this one string.
    EXPECT_NE(asked.find(L"S413"), std::wstring::npos);
    EXPECT_EQ(GC_Helper::BasicConfig().enable_spit(), spitting);

    // The cleaning menu: the names of the cleaning lists, dismissed again.
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({toolbar_cleanList()}, true));
    UiTestKit::ModalRecord menu;
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [&](UiTestKit::ModalContext& modal) {
        menu = modal.record();
        // Closed with 0, so nothing is chosen: the test wants the menu's place only and no
        // cleaning run.
        modal.close(0);
    });
    ASSERT_TRUE(UiTestKit::click(m_toolbar->CleanButton_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return menu.kind == UiTestKit::EModalKind::Menu; }, Toolbar_Wait_ms));
    const RECT clean = m_toolbar->CleanButton_Get()->GetPos();
    // The menu hangs from the button's lower left corner: its point has the button's left edge as
    // x and its bottom edge as y.
    EXPECT_EQ(m_toolbar->CleanMenuPoint_Get().x, clean.left);
    EXPECT_EQ(m_toolbar->CleanMenuPoint_Get().y, clean.bottom);
    EXPECT_TRUE(m_raised.empty());
}

// Without a cleaning list of the active type (the lists removed) Clean opens no menu: the main
// window's box says so, and the next click on Spit asks its question at once, no popup having taken
// it. With one list the menu shows it, and choosing it starts list 0 of its type.
TEST_F(Toolbar, CleanWithoutAListSaysSoInABoxAndTakesNoClickWithOneListItsMenuRunsIt)
{
    ASSERT_NE(open("usb3-default", false), nullptr);
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({}, true));
    // The text is looked up through the same id the toolbar uses, so the comparison holds for ids
    // as well as for words.
    const std::wstring told = CC_LocalString().StringResource(MainWnd_Toolbar::NoCleaningList_Text);
    UiTestKit::BusRecorder bus;
    const std::string mark = toolbar_mark();
    // The number of modals so far. The box that reports the missing list does not block and is not
    // counted as a modal, so any increase would mean that a menu has opened.
    const size_t seen = UiTestKit::modalsSeen().size();
    ASSERT_TRUE(UiTestKit::click(m_toolbar->CleanButton_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return toolbar_boxes(told) == 1; }, Toolbar_Wait_ms));
    EXPECT_EQ(bus.count(EBrannochId::Text_Message), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), seen) << "no menu";
    EXPECT_NE(testlog::Log_After(mark, "Info").find("Clean: " + std::string(told.begin(), told.end())), std::string::npos);

    bool asked = false;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        asked = box->Param_Get().text.find(L"S413") != std::wstring::npos;
        EXPECT_TRUE(modal.clickButton(box->Param_Get().cancelText));
    });
    // The box from the Clean click is still open here. A menu left waiting would swallow this
    // click to close itself, and no question would come; exactly one question on the bus shows
    // that the first click got through.
    ASSERT_TRUE(UiTestKit::click(m_toolbar->SpitButton_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return asked; }, Toolbar_Wait_ms)) << "the first Spit click asks";
    EXPECT_EQ(bus.count(EBrannochId::Spit_Question), 1u);

    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({toolbar_cleanList()}, true));
    std::vector<std::wstring> items;
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [&](UiTestKit::ModalContext& modal) {
        items = modal.record().items;
        EXPECT_TRUE(modal.chooseMenuItem(0));
    });
    // Cleared before the click, so that the entry at index 0 is the first change made by this
    // cleaning run and not one from the opening of the window.
    PS_Helper::Transitions_Clear();
    ASSERT_TRUE(UiTestKit::click(m_toolbar->CleanButton_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !items.empty(); }, Toolbar_Wait_ms));
    EXPECT_EQ(items, std::vector<std::wstring>{L"X"});
    // The one list runs: the printer goes to Clean and back to Ready when its wait has passed.
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Transitions_Get().size() >= 2; }, Toolbar_Wait_ms));
    EXPECT_EQ(PS_Helper::Transitions_Get()[0].second, EFallowmere::Clean);
    EXPECT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }, Toolbar_Wait_ms));
    EXPECT_EQ(toolbar_boxes(told), 1u) << "no second box";
    EXPECT_TRUE(m_raised.empty());
}

// A Pause click hides Pause, which held the focus: the window itself takes it, so the X print origin
// of the hot-parameter bar is neither focused nor selected and a typed digit changes nothing.
TEST_F(Toolbar, APauseClickLeavesTheFocusWithTheWindowAndNoFieldSelected)
{
    CSerialize_LocalString::IdText_Set(false);
    ASSERT_NE(open("usb3-default", false), nullptr);
    // The edit field that would be the next to take the focus. Its text is remembered below, since
    // a digit typed into it would change a print setting unnoticed.
    DuiLib::CEditUI* origin = m_frame->HotParamBar_Get()->m_origin_x_Control_Positive;
    ASSERT_NE(origin, nullptr);
    ASSERT_TRUE(origin->IsVisible());
    const std::wstring shown = origin->GetText().str();
    status(EFallowmere::Printing);
    ASSERT_TRUE(UiTestKit::click(m_toolbar->PauseButton_Get()));
    EXPECT_EQ(m_raised, std::vector<int>{3});
    status(EFallowmere::Printing_Pause);
    UiTestKit::pump();
    // The rest of the test means something only when Pause, which was clicked, is really hidden;
    // hence an ASSERT.
    ASSERT_FALSE(m_toolbar->PauseButton_Get()->IsVisible());
    EXPECT_TRUE(m_toolbar->ResumeButton_Get()->IsVisible());
    EXPECT_TRUE(UiTestKit::windowHoldsFocus(m_frame->GetHWND()));
    EXPECT_FALSE(origin->IsFocused());
    EXPECT_EQ(UiTestKit::selectedText(origin), L"");
    // The key goes to the main window, as a digit typed by the operator would after the click.
    // With the focus still on the window, the field's text stays the same.
    ASSERT_TRUE(UiTestKit::key(m_frame->GetHWND(), '5'));
    EXPECT_EQ(origin->GetText().str(), shown);
    UiTestKit::shot(m_frame->GetHWND(), "MainFrameWnd_Toolbar", "paused");
    m_machine->status(EFallowmere::Ready);
}

TEST_F(Toolbar, XHomeGoesToTheSpitPositionOnUsbToTheOriginOnThePacketLinkThenHomesYWhenAsked)
{
    const struct
    {
        const char* profile;
        bool yToo;
        // The line expected in the log. The texts without Y end in a line break on purpose: "X
        // home: to the spit position" is also the start of the line for both axes, and without the
        // break the wrong line would match.
        const char* said;
    } cases[] = {{"usb3-default", true, "X home: to the spit position, then Y homes"},
                 {"packet-link", true, "X home: to the origin, then Y homes"},
                 {"usb3-default", false, "X home: to the spit position\n"},
                 {"packet-link", false, "X home: to the origin\n"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.profile << " " << c.yToo);
        ASSERT_NE(open(c.profile, false), nullptr);
        // Set after the window is open, so the button has to read it when it is clicked.
        ASSERT_TRUE(GC_Helper::PrinterProperty().IsYHomeWhenXHome_Set(c.yToo, false));
        const std::string mark = toolbar_mark();
        ASSERT_TRUE(UiTestKit::click(m_toolbar->HomeXButton_Get()));
        EXPECT_NE(testlog::Log_After(mark, "Info").find(c.said), std::string::npos) << testlog::Log_After(mark, "Info");
        EXPECT_TRUE(m_raised.empty());
        Frame_Close();
    }
}

// Checks for each jog button that a press gives one code and the release the next number, then
// takes the release away in three ways: by a modal box, by losing the activation and by disabling
// the held button. A missing release code would leave the axis running, a doubled one would stop
// it twice.
TEST_F(Toolbar, AJogHeldRaisesOnePressAndOneReleaseAlsoWhenItsReleaseIsLost)
{
    ASSERT_NE(open("usb3-default", true), nullptr);
    const struct
    {
        // The press code is odd and its release is one higher, for example 5 and 6 for Left. Down,
        // with 9, comes before Up, with 11, both here and for Z, where they are 13 and 15.
        ToolbarButtonUI* button;
        int press;
    } jogs[] = {{m_toolbar->LeftButton_Get(), 5},  {m_toolbar->RightButton_Get(), 7}, {m_toolbar->DownButton_Get(), 9},
                {m_toolbar->UpButton_Get(), 11},   {m_toolbar->ZDownButton_Get(), 13}, {m_toolbar->ZUpButton_Get(), 15}};
    for (const auto& jog : jogs)
    {
        SCOPED_TRACE(jog.press);
        m_raised.clear();
        ASSERT_TRUE(UiTestKit::press(jog.button));
        EXPECT_EQ(m_raised, std::vector<int>{jog.press});
        ASSERT_TRUE(UiTestKit::release(jog.button));
        EXPECT_EQ(m_raised, (std::vector<int>{jog.press, jog.press + 1}));
        // A click is a press and a release, nothing more.
        m_raised.clear();
        ASSERT_TRUE(UiTestKit::click(jog.button));
        UiTestKit::pump();
        EXPECT_EQ(m_raised, (std::vector<int>{jog.press, jog.press + 1}));
    }
    ToolbarButtonUI* left = m_toolbar->LeftButton_Get();
    // A modal box opens while the button is held: its release is lost to the box, raised once.
    m_raised.clear();
    ASSERT_TRUE(UiTestKit::press(left));
    // A copy of the codes made while the box is open. It must already hold the release: one raised
    // only after the box has closed would have let the jog run on for as long as the box stood
    // there.
    std::vector<int> atBox;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        atBox = m_raised;
        modal.close(0);
    });
    ASSERT_TRUE(CM_Helper::post_message(EBrannochId::Z_Homing_Question, nullptr, 0));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }, Toolbar_Wait_ms));
    // The mouse button really comes up only now. The release was raised already, so this must add
    // no second 6.
    UiTestKit::releaseMouse();
    UiTestKit::pump();
    EXPECT_EQ(atBox, (std::vector<int>{5, 6}));
    EXPECT_EQ(m_raised, (std::vector<int>{5, 6}));
    // The window loses the activation.
    m_raised.clear();
    ASSERT_TRUE(UiTestKit::press(left));
    ASSERT_TRUE(UiTestKit::deactivate(m_frame->GetHWND()));
    EXPECT_EQ(m_raised, (std::vector<int>{5, 6}));
    UiTestKit::releaseMouse();
    UiTestKit::pump();
    EXPECT_EQ(m_raised, (std::vector<int>{5, 6}));
    // A status message disables the held button.
    m_raised.clear();
    ASSERT_TRUE(UiTestKit::press(m_toolbar->UpButton_Get()));
    status(EFallowmere::Printing);
    EXPECT_FALSE(m_toolbar->UpButton_Get()->IsEnabled());
    // Up was pressed with 11; disabling it through the status has to raise 12 before the button
    // stops reacting, as no mouse release would be accepted from it later.
    EXPECT_EQ(m_raised, (std::vector<int>{11, 12}));
    UiTestKit::releaseMouse();
    UiTestKit::pump();
    EXPECT_EQ(m_raised, (std::vector<int>{11, 12}));
}

TEST_F(Toolbar, PanelKeys29And30SetSpittingAndSaveOtherKeysLeaveIt)
{
    ASSERT_NE(open("usb3-default", false), nullptr);
    const struct
    {
        int32_t key;
        bool before;
        bool after;
    } cases[] = {{29, false, true}, {30, true, false}, {31, true, true}, {31, false, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        // Starts from the value opposite to the one expected for keys 29 and 30, so a key that
        // does nothing fails. Key 31 is run from both values, since from one alone a key that
        // always sets that value would pass.
        ASSERT_TRUE(GC_Helper::BasicConfig().enable_spit(c.before, true));
        panelKey(c.key);
        EXPECT_EQ(GC_Helper::BasicConfig().enable_spit(), c.after);
        // What the file holds.
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_EQ(GC_Helper::BasicConfig().enable_spit(), c.after);
    }
}

// Calculates the size of a button anew from the measured reference text and compares it with what
// the button reports, for three pairs of factors, with and without its text, then for a label
// wider than the reference and for the shift of the hot image.
TEST_F(Toolbar, ButtonGeometryFollowsTheReferenceTextAndTheTwoFactors)
{
    UiTestKit::HostWindow host;
    host.show();
    // Measured with the font and text style a button uses, in the host's paint manager. Another
    // font or style would give another size, and every number calculated from it below would be
    // off.
    const SIZE text = DUI_Helper::text_size(CC_LocalString().StringResource(ToolbarButtonUI::ReferenceStringId), host.pmp(),
                                            ToolbarButtonUI::FontIndex, DuiLib::CButtonUI().GetTextStyle());
    ASSERT_GT(text.cx, 0);
    ASSERT_GT(text.cy, 0);
    const struct
    {
        float gap;
        float inset;
    } factors[] = {{0.5f, 0.5f}, {0.25f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& f : factors)
    {
        SCOPED_TRACE(testing::Message() << f.gap << " " << f.inset);
        ASSERT_TRUE(GC_Helper::GeneralConfig().uiToolBar_Set(SUIToolBar{f.gap, f.inset}, false));
        // Both distances come from the text height, rounded to whole pixels with halves away from
        // zero. Example: a text of 60 by 16 with 0.5 and 0.5 gives g = 8, p = 8 and an icon of 30;
        // the button is 76 wide and 70 high with text, 46 high without.
        const int g = static_cast<int>(std::lround(text.cy * f.gap));
        const int p = static_cast<int>(std::lround(text.cy * f.inset));
        const int icon = text.cx / 2;
        for (const bool showText : {true, false})
        {
            auto* button = new ToolbarButtonUI(host.pmp());
            ToolbarButtonUI::SParam param;
            param.showText = showText;
            param.text = L"label";
            param.normalImage = L"ToolBar/Print_Normal.png";
            param.hotImage = L"ToolBar/Print_Hot.png";
            ASSERT_TRUE(button->Param_Set(param));
            host.add(button);
            EXPECT_EQ(button->ButtonSize_Get().cx, text.cx + 2 * p);
            EXPECT_EQ(button->ButtonSize_Get().cy, icon + 2 * p + (showText ? text.cy + g : 0));
            EXPECT_EQ(button->GetFixedWidth(), button->ButtonSize_Get().cx);
            EXPECT_EQ(button->GetFixedHeight(), button->ButtonSize_Get().cy);
            const RECT r = button->IconRect_Get();
            // The icon rectangle is relative to the button and centred in its width: with a text
            // of 60 and p = 8 the left edge is (76 - 30) / 2 = 23.
            EXPECT_EQ(r.left, (text.cx + 2 * p - icon) / 2);
            EXPECT_EQ(r.top, p);
            EXPECT_EQ(r.right - r.left, icon);
            EXPECT_EQ(r.bottom - r.top, icon);
            if (showText)
            {
                // The text begins below the icon: top inset, icon and gap together, 8 + 30 + 8 =
                // 46 in the example.
                EXPECT_EQ(button->GetTextPadding().top, icon + g + p);
            }
        }
    }
    // A label wider than the reference text widens its button to the label; the icon keeps the
    // reference size, centred.
    {
        ASSERT_TRUE(GC_Helper::GeneralConfig().uiToolBar_Set(SUIToolBar{0.5f, 0.5f}, false));
        const std::wstring wide = CC_LocalString().StringResource(ToolbarButtonUI::ReferenceStringId) + L" and more";
        const SIZE wideText = DUI_Helper::text_size(wide, host.pmp(), ToolbarButtonUI::FontIndex, DuiLib::CButtonUI().GetTextStyle());
        const int p = static_cast<int>(std::lround(text.cy * 0.5f));
        const int icon = text.cx / 2;
        for (const bool showText : {true, false})
        {
            SCOPED_TRACE(showText);
            auto* button = new ToolbarButtonUI(host.pmp());
            ToolbarButtonUI::SParam param;
            param.showText = showText;
            param.text = wide;
            param.normalImage = L"ToolBar/Print_Normal.png";
            ASSERT_TRUE(button->Param_Set(param));
            host.add(button);
            // The wide label counts only while it is shown. With 100 for the label, 60 for the
            // reference and p = 8 the width is 116 with text and 76 without; the icon stays 30
            // wide and starts at 43 or 23.
            const int width = (showText ? wideText.cx : text.cx) + 2 * p;
            EXPECT_EQ(button->ButtonSize_Get().cx, width);
            EXPECT_EQ(button->IconRect_Get().right - button->IconRect_Get().left, icon);
            EXPECT_EQ(button->IconRect_Get().left, (width - icon) / 2);
        }
    }
    // The hot image's shift: a tenth of the icon, 1 below 20.
    const struct
    {
        int icon;
        int shift;
    } shifts[] = {{0, 1}, {12, 1}, {19, 1}, {20, 2}, {29, 2}, {48, 4}};
    // Whole-number division by ten with 1 as the least value: 19 gives 1, 20 and 29 give 2, 48
    // gives 4, and even an icon of 0 is shifted by 1.
    for (const auto& s : shifts)
        EXPECT_EQ(ToolbarButtonUI::HotShift_For(s.icon), s.shift) << s.icon;
    host.close();
}

TEST_F(Toolbar, TreesGeometryAndShotsByStatusAndLink)
{
    // Words instead of string ids, so that the shots and trees hold labels of real length.
    CSerialize_LocalString::IdText_Set(false);
    const struct
    {
        const char* profile;
        bool z;
    } machines[] = {{"usb3-default", true}, {"packet-link", false}};
    for (const auto& m : machines)
    {
        ASSERT_NE(open(m.profile, m.z), nullptr);
        UiTestKit::advance(500);
        UiTestKit::expectGeometryValid(m_frame->GetPaintManager().GetRoot());
        for (const EFallowmere s : {EFallowmere::Ready, EFallowmere::Printing, EFallowmere::Printing_Pause, EFallowmere::Clean})
        {
            status(s);
            UiTestKit::advance(100);
            UiTestKit::expectGeometryValid(m_toolbar);
            UiTestKit::shot(m_toolbar, "MainWnd_Toolbar", std::string(m.profile) + "_" + std::to_string(static_cast<int>(s)));
        }
        status(EFallowmere::Ready);
        // The button is held only for the shot and released right after it; otherwise the jog
        // would still be on when the window is shot and closed.
        ASSERT_TRUE(UiTestKit::press(m_toolbar->LeftButton_Get()));
        UiTestKit::shot(m_toolbar, "MainWnd_Toolbar", std::string(m.profile) + "_jogPressed");
        ASSERT_TRUE(UiTestKit::release(m_toolbar->LeftButton_Get()));
        UiTestKit::shot(m_frame->GetHWND(), "MainFrameWnd_Toolbar", m.profile);
        // The tree is not taken from this window: the function below builds a toolbar of its own,
        // and the frame is closed before that.
        Frame_Close();
        EXPECT_UI_TREE_GOLDEN(std::string("MainWnd_Toolbar_") + m.profile, [m](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
            SAxisCommon_Z axis = GC_Helper::AxisParam().AxisCommon_z();
            axis.zEnable = m.z;
            // The axis is set before the toolbar is made, as the constructor decides on the Z
            // buttons. This is an EXPECT because the function returns a pointer, and a failing
            // ASSERT can only leave a function that returns nothing.
            EXPECT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(axis, false));
            return new MainWnd_Toolbar(&pm);
        });
    }
}
} // namespace toolbartest

// ---- the main window's jogs, keys and panel keys, seen through the panel's move flag, the queue and
// the settings ---------------------------------------------------------------------------------------

namespace toolbartest
{
namespace
{
// The panel's flag stands for motion in these tests. A jog's start sets it and its stop clears it,
// which can be seen although the motion library is not up.
bool toolbar_moving()
{
    return Morvayne::LcdCurrentData_Get().is_move_pressed();
}

// The toolbar fixture for tests that call the main window's handling of an action, key or panel
// key and look at the move flag, the queue and the settings afterwards.
class Jogs : public Toolbar
{
protected:
    // Both the refusal to store a file and the move flag live outside the window and would reach
    // the next test. They are put back here as well as in the tests, since a failing ASSERT leaves
    // a test before its own clean-up.
    void TearDown() override
    {
        wendlecot_test::Serialize_Refuse(L"");
        Morvayne::LcdCurrentData_Get().is_move_pressed_set(false);
        Toolbar::TearDown();
    }
    // Calls the main window's handler directly, past the button, so a code can be run whose button
    // is disabled, and its return value can be checked. Nothing is added to m_raised.
    bool action(int code) { return m_frame->MainWnd_Toolbar_RunAction(code, m_toolbar, nullptr); }
};
} // namespace

TEST_F(Jogs, TheToolbarsActionsStartAndStopTheirJogsOthersAreTrueAtOnce)
{
    ASSERT_NE(open("usb3-default", true), nullptr);
    // Each press is followed by its release, so the flag changes with every row; a code that did
    // nothing would leave the value of the row before and fail.
    const struct
    {
        int code;
        bool moving;
    } rows[] = {{5, true}, {6, false}, {7, true}, {8, false}, {9, true}, {10, false}, {11, true}, {12, false}};
    for (const auto& r : rows)
    {
        EXPECT_TRUE(action(r.code)) << r.code;
        EXPECT_EQ(toolbar_moving(), r.moving) << r.code;
    }
    // Codes outside 1-16 do nothing; Z and print give true.
    for (const int code : {0, 17, -1, 13, 14, 15, 16, 2})
    {
        EXPECT_TRUE(action(code)) << code;
        EXPECT_FALSE(toolbar_moving()) << code;
    }
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 0u);
    // Pause and resume refresh the task list.
    EXPECT_TRUE(action(3));
    EXPECT_TRUE(action(4));
}

TEST_F(Jogs, WhilePrintingAnXReleaseStopsNothingAYReleaseStopsY)
{
    ASSERT_NE(open("usb3-default", false), nullptr);
    EXPECT_TRUE(action(7));
    ASSERT_TRUE(toolbar_moving());
    // Set without a message: the handler asks for the status when the release comes, and not for
    // the one at the press.
    m_machine->status(EFallowmere::Printing);
    // The print moves X itself: the release leaves it (no stop, the move flag stays).
    EXPECT_TRUE(action(8));
    EXPECT_TRUE(toolbar_moving());
    // The same release again, now in Ready: it stops the jog, so the status alone made the
    // difference above.
    m_machine->status(EFallowmere::Ready);
    EXPECT_TRUE(action(8));
    EXPECT_FALSE(toolbar_moving());
    EXPECT_TRUE(action(9));
    ASSERT_TRUE(toolbar_moving());
    m_machine->status(EFallowmere::Printing);
    EXPECT_TRUE(action(10));
    EXPECT_FALSE(toolbar_moving());
    // A Left button mapped to a Y motion is a Y release: stopped while printing too.
    std::vector<SToolbarButtonParam> records = GC_Helper::DPConfig().ToolbarButtonParam_list();
    toolbar_record(records, EToolbarButton::Left)->mappedButton = EToolbarButton::Down;
    ASSERT_TRUE(GC_Helper::DPConfig().ToolbarButtonParam_list_Set(records, false));
    // The flag is set by hand, as if a jog were on, because no press is made for it here. Code 6
    // is the release of Left, which by the record now counts as a Y release.
    Morvayne::LcdCurrentData_Get().is_move_pressed_set(true);
    EXPECT_TRUE(action(6));
    EXPECT_FALSE(toolbar_moving());
}

TEST_F(Jogs, WithTheSuctionFlagAYReleaseAndAnXReleaseAtTheSpitPositionSwitchThePortOff)
{
    // No board here: the switch-off is refused, and its "failure" shows that it was asked for. The
    // carriage reads the origin, which is the spit position; while printing an X release asks nothing.
    ASSERT_NE(open("usb3-default", false), nullptr);
    // A row is a release code under a flag and a status, which is Ready unless given. Codes 6 and
    // 8 are X releases, 10 and 12 are Y releases. The last two rows differ only in the axis: while
    // printing, only the Y release asks for the switch-off.
    const struct
    {
        bool flag;
        int release;
        bool switchedOff;
        EFallowmere status = EFallowmere::Ready;
    } rows[] = {{true, 10, true}, {true, 12, true}, {true, 6, true}, {true, 8, true}, {false, 10, false}, {false, 6, false},
                {true, 8, false, EFallowmere::Printing}, {true, 10, true, EFallowmere::Printing}};
    for (const auto& r : rows)
    {
        SCOPED_TRACE(testing::Message() << r.flag << " " << r.release);
        SDD_CommonData drive = GC_Helper::DeviceDrive().DD_CommonData();
        drive.SuctionPort_Enable = r.flag;
        drive.SuctionPort_OutputName = "Suction";
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(drive, false));
        m_machine->status(r.status);
        // A new mark for each row: a failure logged by an earlier row would otherwise count for a
        // row that expects none.
        const std::string mark = toolbar_mark();
        EXPECT_TRUE(action(r.release));
        EXPECT_EQ(testlog::Log_After(mark).find("failure: the suction port was not switched off") != std::string::npos, r.switchedOff);
    }
}

TEST_F(Jogs, AMissingRecordMovesNothingAndFails)
{
    ASSERT_NE(open("usb3-default", false, [](auto& records) { toolbar_removeRecord(records, EToolbarButton::Up); }), nullptr);
    // Marked after the window is open, as building the toolbar has already logged a failure for
    // the same missing record. The two counted below come from the press and the release, which
    // each look the record up.
    const std::string mark = toolbar_mark();
    EXPECT_FALSE(m_frame->On_Move_Up_ButtonDown());
    EXPECT_FALSE(toolbar_moving());
    EXPECT_FALSE(m_frame->On_Move_Up_ButtonUp());
    EXPECT_EQ(toolbar_count(testlog::Log_After(mark), "failure: no record of toolbar button 6"), 2u);
    // The action still reports itself handled.
    EXPECT_TRUE(action(11));
}

TEST_F(Jogs, PauseWithoutATaskListFails)
{
    // A window never created has no centre, so no task list.
    MainFrameWnd bare(false);
    const std::string mark = toolbar_mark();
    // Code 3 has to refresh the task list and gives false without one. Code 0 below is outside the
    // known codes, needs no list and gives true even in a window that was never created.
    EXPECT_FALSE(bare.MainWnd_Toolbar_RunAction(3, nullptr, nullptr));
    EXPECT_NE(testlog::Log_After(mark).find("failure: no task list"), std::string::npos);
    EXPECT_TRUE(bare.MainWnd_Toolbar_RunAction(0, nullptr, nullptr));
}

TEST_F(Jogs, AddJobIsDisabledWhileItsDialogIsOpenAndEnabledAfterAcceptedOrCancelled)
{
    ASSERT_NE(open("usb3-default", false), nullptr);
    const std::wstring job = centretest::RipFile_Write(centretest::JobsFolder() / "job.prn");
    for (const bool accept : {false, true})
    {
        // Starts as false and is set only from inside the dialog, so a dialog that never opens
        // fails the check below.
        bool disabledMeanwhile = false;
        UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, [&](UiTestKit::ModalContext& modal) {
            disabledMeanwhile = !m_toolbar->AddJobButton_Get()->IsEnabled();
            if (accept)
                EXPECT_TRUE(modal.acceptFiles({job}));
            else
                modal.cancel();
        });
        ASSERT_TRUE(UiTestKit::click(m_toolbar->AddJobButton_Get()));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }, Toolbar_Wait_ms));
        // The dialog is gone at this point, but enabling the button again may still be waiting in
        // the message queue.
        UiTestKit::pump();
        EXPECT_TRUE(disabledMeanwhile) << accept;
        EXPECT_TRUE(m_toolbar->AddJobButton_Get()->IsEnabled()) << accept;
    }
    // One code 1 for each click, whether the dialog was cancelled or accepted.
    EXPECT_EQ(m_raised, (std::vector<int>{1, 1}));
}

TEST_F(Jogs, CtrlArrowJogsUntilTheArrowIsReleasedAndALostReleaseStopsItOnce)
{
    ASSERT_NE(open("usb3-default", false), nullptr);
    const HWND window = m_frame->GetHWND();
    // Without Ctrl nothing moves.
    ASSERT_TRUE(UiTestKit::keyDown(window, VK_LEFT));
    EXPECT_FALSE(toolbar_moving());
    EXPECT_TRUE(m_frame->JogKeys_Held().empty());
    ASSERT_TRUE(UiTestKit::keyUp(window, VK_LEFT));

    // Held a while: the key repeats; Ctrl let go first; the arrow's release ends the jog.
    ASSERT_TRUE(UiTestKit::keyDown(window, VK_CONTROL, UiTestKit::Control));
    // Ten key-down messages over one second without a release, as a held key sends them. The jog
    // has to stay on through all of them, and the key must be listed as held once, not ten times.
    for (int repeat = 0; repeat < 10; ++repeat)
    {
        ASSERT_TRUE(UiTestKit::keyDown(window, VK_LEFT, UiTestKit::Control));
        UiTestKit::advance(100);
        EXPECT_TRUE(toolbar_moving()) << repeat;
    }
    EXPECT_EQ(m_frame->JogKeys_Held(), std::vector<int>{VK_LEFT});
    // Ctrl is needed to start a jog but not to keep it: only the arrow's release ends it.
    ASSERT_TRUE(UiTestKit::keyUp(window, VK_CONTROL));
    EXPECT_TRUE(toolbar_moving());
    ASSERT_TRUE(UiTestKit::keyUp(window, VK_LEFT));
    EXPECT_FALSE(toolbar_moving());
    EXPECT_TRUE(m_frame->JogKeys_Held().empty());

    // A box opens over the window while the key is held: its release would go to the box, so the
    // window ends the jog once when it loses the activation; the real release later stops nothing new.
    for (const int key : {VK_DOWN, VK_RIGHT})
    {
        SCOPED_TRACE(key);
        ASSERT_TRUE(UiTestKit::keyDown(window, VK_CONTROL, UiTestKit::Control));
        ASSERT_TRUE(UiTestKit::keyDown(window, key, UiTestKit::Control));
        EXPECT_TRUE(toolbar_moving());
        const std::string mark = toolbar_mark();
        // Starts as true, the failing value, so the check fails also when the box is never seen.
        bool movingAtBox = true;
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
            movingAtBox = toolbar_moving();
            modal.close(0);
        });
        ASSERT_TRUE(CM_Helper::post_message(EBrannochId::Z_Homing_Question, nullptr, 0));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }, Toolbar_Wait_ms));
        UiTestKit::pump();
        EXPECT_FALSE(movingAtBox);
        EXPECT_TRUE(m_frame->JogKeys_Held().empty());
        // One line for the whole loss of activation: the jog was stopped once and not again when
        // the box closed.
        EXPECT_EQ(toolbar_count(testlog::Log_After(mark, "Info"), "jog keys held; their jogs stop"), 1u);
        ASSERT_TRUE(UiTestKit::keyUp(window, key));
        ASSERT_TRUE(UiTestKit::keyUp(window, VK_CONTROL));
        EXPECT_FALSE(toolbar_moving());
    }
    // The same when another program takes the activation.
    ASSERT_TRUE(UiTestKit::keyDown(window, VK_CONTROL, UiTestKit::Control));
    ASSERT_TRUE(UiTestKit::keyDown(window, VK_UP, UiTestKit::Control));
    EXPECT_TRUE(toolbar_moving());
    ASSERT_TRUE(UiTestKit::deactivate(window));
    EXPECT_FALSE(toolbar_moving());
    EXPECT_TRUE(m_frame->JogKeys_Held().empty());
}

TEST_F(Jogs, PanelKeysByValueInReadyAndTheNotPrintingKeysWhilePrinting)
{
    ASSERT_NE(open("usb3-default", false), nullptr);
    // What a key should lead to: no change, the move flag set, the move flag cleared, or a pattern
    // in the queue.
    enum EExpect
    {
        Nothing,
        Moving,
        Stopped,
        Pattern,
    };
    struct SRow
    {
        int32_t key;
        EExpect expect;
        EPrintType pattern = EPrintType::None;
    };
    const SRow rows[] = {
        {1, Moving},  {2, Stopped}, {4, Moving},  {5, Stopped}, {7, Moving},  {8, Stopped}, {9, Moving},  {10, Stopped},
        {0, Nothing}, {17, Nothing}, {18, Nothing}, {19, Nothing}, {20, Nothing}, {27, Nothing}, {28, Nothing},
        {31, Nothing}, {32, Nothing}, {33, Nothing}, {34, Nothing}, {35, Nothing}, {48, Nothing},
        {36, Pattern, EPrintType::Pattern_CheckNozzle},
        {37, Pattern, EPrintType::Pattern_SurfaceParallel},
        {38, Pattern, EPrintType::Pattern_HeadVertical_HLine},
        {39, Pattern, EPrintType::Pattern_HeadAlignmentH},
        {40, Pattern, EPrintType::Pattern_HeadAlignmentV},
        {41, Pattern, EPrintType::Pattern_Step_Prepare},
        {42, Pattern, EPrintType::Pattern_Step_Basic},
        {45, Pattern, EPrintType::Pattern_Bidirection},
    };
    for (const SRow& r : rows)
    {
        SCOPED_TRACE(r.key);
        // A stop can be seen only when the flag was set before, and a start only when it was not.
        // So the flag is set first just for the rows that expect a stop.
        const bool movingBefore = r.expect == Stopped;
        Morvayne::LcdCurrentData_Get().is_move_pressed_set(movingBefore);
        const std::string mark = toolbar_mark();
        panelKey(r.key);
        EXPECT_NE(testlog::Log_After(mark, "Info").find("lcdDataType = "), std::string::npos);
        // Traced: key 1 starts from false and must give true; key 2 starts from true and must give
        // false; key 0 and the pattern keys start from false and must leave it so.
        EXPECT_EQ(toolbar_moving(), r.expect == Moving || (r.expect != Stopped && movingBefore));
        // Fetched after each key, also when none is expected, so an element queued by the wrong
        // key is reported in its own row and does not turn up in the next.
        const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
        if (r.expect == Pattern)
        {
            ASSERT_NE(queued, nullptr);
            EXPECT_EQ(queued->PrintType_Get(), r.pattern);
        }
        else
            EXPECT_EQ(queued, nullptr);
    }
    // While printing the moves of keys 1 to 10 do nothing; patterns are refused by the queue.
    m_machine->status(EFallowmere::Printing);
    for (const int32_t key : {1, 4, 7, 9, 3, 6, 15, 16})
    {
        SCOPED_TRACE(key);
        panelKey(key);
        EXPECT_FALSE(toolbar_moving());
    }
    // The counterpart of the loop above: with the flag set, the panel's stop keys must leave it
    // set while printing. The toolbar's Y release differs here, as it stops its axis also during a
    // print.
    Morvayne::LcdCurrentData_Get().is_move_pressed_set(true);
    for (const int32_t key : {2, 5, 8, 10})
    {
        panelKey(key);
        EXPECT_TRUE(toolbar_moving()) << key;
    }
    // 46 outside Ready starts no simulated print (the motion library is not up here: a start would
    // log its refusal).
    const std::string mark = toolbar_mark();
    panelKey(46);
    EXPECT_EQ(testlog::Log_After(mark).find("motion library not initialised"), std::string::npos);
    m_machine->status(EFallowmere::Ready);
    // A second mark, so that only the key sent in Ready counts. The refusal found here also shows
    // that the check before it, which expects none, would have noticed a start.
    const std::string ready = toolbar_mark();
    panelKey(46);
    EXPECT_NE(testlog::Log_After(ready).find("motion library not initialised"), std::string::npos);
}

TEST_F(Jogs, PanelKeysThatStoreSettingsSaveThemOrFailAndEndTheChain)
{
    ASSERT_NE(open("usb3-default", false), nullptr);
    // 25: the panel's colour-bar choice into the ink stripe, saved.
    Morvayne::LcdCurrentData_Get().ColorBarData_Set(SLcdColorBarData{.mode = 3});
    SInkStripeParam stripe = GC_Helper::InkStripe().InkStripeParam();
    // Stored as 0 first, so that the 3 read back from the file can only come from the key.
    stripe.mode = 0;
    ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set(stripe, true));
    panelKey(25);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::InkStripe().InkStripeParam().mode, 3);
    // 43 and 44: the scan direction stored, then the horizontal pattern.
    for (const auto& [key, direction] : {std::pair{43, 1}, std::pair{44, 2}})
    {
        SCOPED_TRACE(key);
        panelKey(key);
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_EQ(GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal().subType, direction);
        const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
        ASSERT_NE(queued, nullptr);
        EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_Horizontal);
    }
    // A store that refuses: "failure", nothing queued, and the chain ends at the main window.
    const struct
    {
        int32_t key;
        const wchar_t* file;
    } refused[] = {{25, L"InkStripe.xml"}, {43, L"CaliConfig_Horizon.xml"}, {44, L"CaliConfig_Horizon.xml"}};
    for (const auto& r : refused)
    {
        SCOPED_TRACE(r.key);
        // From here on a store to this one file fails. The key must then stop before it queues its
        // pattern, since a print made with a direction that was not stored would not match the
        // settings.
        wendlecot_test::Serialize_Refuse(r.file);
        const std::string mark = toolbar_mark();
        panelKey(r.key);
        const std::string logged = testlog::Log_After(mark);
        EXPECT_NE(logged.find("failure: inline bus message 39"), std::string::npos);
        EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
        // Lifted at the end of each row, so that the next row refuses only its own file and the
        // cleaning key below fails for its own reason.
        wendlecot_test::Serialize_Refuse(L"");
    }
    // 26: a clean list the settings do not hold fails the same way.
    Morvayne::LcdCurrentData_Get().CleanData_Set(SLcdCleanData{.cleanType = 2, .index = 999});
    std::string mark = toolbar_mark();
    panelKey(26);
    EXPECT_NE(testlog::Log_After(mark).find("failure: the panel's cleaning did not start"), std::string::npos);
    EXPECT_NE(testlog::Log_After(mark).find("failure: inline bus message 39"), std::string::npos);
    // The printer must be Ready afterwards: a status left at Clean by a run that never started
    // would keep the buttons disabled.
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

// Two keys that are wrong in different ways. A value without a name still passes through the chain
// as None and does nothing; a payload that is too short is turned away before the value is looked
// at, and the chain reports a failure.
TEST_F(Jogs, AnUnknownKeyLogsNoneAndAShortPayloadIsRefusedBeforeTheToolbar)
{
    ASSERT_NE(open("usb3-default", false), nullptr);
    std::string mark = toolbar_mark();
    panelKey(60);
    EXPECT_NE(testlog::Log_After(mark).find("failure: no name for the enum value 60"), std::string::npos);
    EXPECT_NE(testlog::Log_After(mark, "Info").find("lcdDataType = None"), std::string::npos);
    // An unknown key is no failure of the message: only its name is missing, so the chain ends
    // without an error of its own.
    EXPECT_EQ(testlog::Log_After(mark).find("failure: inline bus message 39"), std::string::npos);

    // 29 in 2 bytes: read as 4 it would take 2 bytes from beyond the payload; refused, the toolbar
    // never sees it, spitting stays off.
    ASSERT_TRUE(GC_Helper::BasicConfig().enable_spit(false, true));
    mark = toolbar_mark();
    panelKey(29, 2);
    EXPECT_FALSE(GC_Helper::BasicConfig().enable_spit());
    const std::string logged = testlog::Log_After(mark);
    EXPECT_NE(logged.find("failure: an operator panel key of 2 bytes"), std::string::npos);
    EXPECT_NE(logged.find("failure: inline bus message 39"), std::string::npos);
    // The toolbar logs this line for each key that reaches it, so its absence shows that the
    // refusal came earlier.
    EXPECT_EQ(testlog::Log_After(mark, "Info").find("lcdDataType = "), std::string::npos);
    // The same key in 4 bytes goes through to the toolbar.
    panelKey(29);
    EXPECT_TRUE(GC_Helper::BasicConfig().enable_spit());
}
} // namespace toolbartest
