// The print task list with its rows and task menu in a host window, over the process's job list and a
// holding queue (nothing prints; the printer status is set by the test): loading and adding, the
// selection by click, Ctrl and Shift, deleting, removing by file, redrawing, the property dialog, the
// wheel and the scroll bar, the rows' status texts, close button and pass combo, DataChanged from
// other threads, and the menu's items per printer and job status (texts in the id-text mode).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_PassNum.h"
#include "ComboUI_Custom.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "JobInformation.h"
#include "JobPagesTestSupport.h"
#include "JobPropertyTestSupport.h"
#include "JobProperty_Control.h"
#include "JobSmallPreview_Control.h"
#include "Menu_PrintTask.h"
#include "Osmiral.h"
#include "Pemberlin.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintTaskItemUI.h"
#include "PrintTaskListUI.h"
#include "PrintTaskTestSupport.h"
#include "Fendrake.h"
#include "Serialize_UIConfig.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using printtasktest::CKeysHeld;
using printtasktest::File_Of;
using printtasktest::Rows_Names;
using printtasktest::Rows_Selected;
using settingstest::CErrorLogMark;
namespace fs = std::filesystem;

namespace
{
using Names = std::vector<std::wstring>;
using Indices = std::vector<int>;
using Jobs = std::vector<std::shared_ptr<PrintElement_Base>>;

// Clock time a wait may take (the kit's clock runs fast; a loaded machine is slow).
constexpr int64_t PrintTaskList_Wait_ms = 60000;

// The menu's texts in menu order, the fifth pause or resume.
const std::vector<std::wstring> PrintTaskMenu_Texts = {L"S339", L"S52", L"S368 S229", L"S368 S16", L"S316"};

class PrintTaskList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        Belcaster::UnInitialize();
        ASSERT_TRUE(Belcaster::Initialize());
        pagetest::HoldingQueue_Install();
        ASSERT_TRUE(Osmiral::Initialize());
        m_machine.status(EFallowmere::Ready);
        Pemberlin::Queue_Clear();
    }
    void TearDown() override
    {
        wendlecot_test::Serialize_Refuse(L"");
        m_host.reset();
        EXPECT_TRUE(Osmiral::UnInitialize());
        pagetest::HoldingQueue_Remove();
        Belcaster::UnInitialize();
        CSerialize_LocalString::IdText_Set(false);
    }

    // Jobs of these names in the job list, oldest first.
    Jobs jobs(const std::vector<std::string>& names)
    {
        Jobs out;
        for (const std::string& name : names)
            out.push_back(printtasktest::Job_Add(name));
        return out;
    }
    // The list over the job list as it is, shown in a host window of that size, the spy connected.
    PrintTaskListUI* show(int height = 768, int width = 700)
    {
        m_host = std::make_unique<UiTestKit::HostWindow>(width, height);
        auto* list = new PrintTaskListUI(m_host->pmp());
        m_owner.connect(list);
        m_host->add(list);
        m_host->show();
        return list;
    }
    PrintTaskItemUI* row(PrintTaskListUI* list, size_t index) { return list->rows_get().at(index); }
    static bool inJobList(const std::shared_ptr<PrintElement_Base>& job)
    {
        const Jobs& all = Osmiral::PrintElementManager_get().PrintElement_list();
        return std::find(all.begin(), all.end(), job) != all.end();
    }
    static std::string jobFile()
    {
        return settingstest::File_Read(fs::path(UiTestKit::UiMachine::settingsFolder()) / "JobInformation.xml");
    }
    // Opens the list's menu by a right press on `at` and runs `answer` in it.
    static void menu(DuiLib::CControlUI* at, const UiTestKit::ModalAnswer& answer)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::Menu, answer);
        ASSERT_TRUE(UiTestKit::rightClick(at));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }, PrintTaskList_Wait_ms));
        UiTestKit::pump();
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<UiTestKit::HostWindow> m_host;
    printtasktest::SOwnerSpy m_owner;
};
} // namespace

TEST_F(PrintTaskList, EmptyJobListShowsNoRowAndTellsNothing)
{
    const UiTestKit::WordsShown words;
    PrintTaskListUI* list = show();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->cur_task_get(), nullptr);
    Jobs selected{nullptr};
    EXPECT_TRUE(list->Selected_JobElements_get(selected));
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(m_owner.jobs.empty());
    UiTestKit::expectGeometryValid(m_host->root());
    UiTestKit::shot(m_host->hwnd(), "PrintTaskListUI", "empty");
}

TEST_F(PrintTaskList, LoadsNewestOnTopAndAddTaskSelectsTheNewJob)
{
    jobs({"a.prn", "b.prn", "c.prn"});
    PrintTaskListUI* list = show();
    EXPECT_EQ(Rows_Names(list), (Names{L"c.prn", L"b.prn", L"a.prn"}));
    EXPECT_TRUE(Rows_Selected(list).empty());
    EXPECT_TRUE(Pemberlin::Queued_Get().empty()) << "loading queues no preview";
    EXPECT_TRUE(m_owner.jobs.empty());

    const std::wstring d = printtasktest::RasterFile_Write("d.prn");
    ASSERT_TRUE(list->AddTask(d));
    EXPECT_EQ(Rows_Names(list), (Names{L"d.prn", L"c.prn", L"b.prn", L"a.prn"}));
    EXPECT_EQ(Rows_Selected(list), Indices{0});
    EXPECT_EQ(Pemberlin::Queued_Get(), Names{d});
    ASSERT_EQ(m_owner.jobs.size(), 1u);
    EXPECT_EQ(m_owner.jobs[0], Osmiral::PrintElementManager_get().PrintElement_back());
    EXPECT_EQ(File_Of(m_owner.jobs[0]), d);
    const uint32_t border = Fendrake::UIConfig().SUIData_get().printTaskItem.color_border;
    EXPECT_EQ(row(list, 0)->GetBorderColor(), border);
    EXPECT_EQ(row(list, 1)->GetBorderColor(), 0u);

    // A file the job list refuses: no row, the selection as it was.
    const CErrorLogMark mark;
    EXPECT_FALSE(list->AddTask(d.substr(0, d.size() - 4) + L"-missing.prn"));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(list->GetCount(), 4);
    EXPECT_EQ(Rows_Selected(list), Indices{0});
    EXPECT_EQ(m_owner.jobs.size(), 1u);
}

// With Ctrl or Shift held the new row joins the selection or a range is selected; the owner hears
// nothing of either.
TEST_F(PrintTaskList, AddTaskWithAKeyHeldExtendsTheSelection)
{
    const struct
    {
        bool control;
        bool shift;
        Indices selected;
    } cases[] = {
        {true, false, {0, 3}},
        {false, true, {0, 1, 2, 3}},
        {true, true, {0, 3}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "control " << c.control << " shift " << c.shift);
        Osmiral::PrintElementManager_get().PrintElement_RemoveAll();
        jobs({"a.prn", "b.prn", "c.prn"});
        PrintTaskListUI* list = show();
        ASSERT_TRUE(list->select_task_normal(row(list, 2)));
        m_owner.jobs.clear();
        {
            const CKeysHeld keys(c.control, c.shift);
            ASSERT_TRUE(list->AddTask(printtasktest::RasterFile_Write("d.prn")));
        }
        EXPECT_EQ(Rows_Names(list)[0], L"d.prn");
        EXPECT_EQ(Rows_Selected(list), c.selected);
        EXPECT_TRUE(m_owner.jobs.empty());
    }
}

TEST_F(PrintTaskList, ClicksWithCtrlAndShiftSelectWithoutTellingTheOwner)
{
    const struct
    {
        const char* name;
        Indices before;
        bool control;
        int clicked;
        Indices after;
    } cases[] = {
        {"ctrl on a selected row", {1}, true, 1, {1}},
        {"ctrl on another row", {1}, true, 3, {1, 3}},
        {"shift with nothing selected", {}, false, 2, {0, 1, 2}},
        {"shift from the current row 4", {4}, false, 1, {1, 2, 3, 4}},
        {"shift from rows 3 and 5", {3, 5}, false, 1, {1, 2, 3}},
    };
    jobs({"a.prn", "b.prn", "c.prn", "d.prn", "e.prn", "f.prn"});
    PrintTaskListUI* list = show(1000);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (PrintTaskItemUI* r : list->rows_get())
            r->selected(false);
        for (int index : c.before)
            row(list, static_cast<size_t>(index))->selected(true);
        m_owner.jobs.clear();
        {
            const CKeysHeld keys(c.control, !c.control);
            ASSERT_TRUE(UiTestKit::click(row(list, static_cast<size_t>(c.clicked))->Preview_Get()));
        }
        EXPECT_EQ(Rows_Selected(list), c.after);
        EXPECT_TRUE(m_owner.jobs.empty());
    }
    // A plain click selects the row alone and tells the owner.
    ASSERT_TRUE(UiTestKit::click(row(list, 5)->Preview_Get()));
    EXPECT_EQ(Rows_Selected(list), Indices{5});
    ASSERT_EQ(m_owner.jobs.size(), 1u);
    EXPECT_EQ(m_owner.jobs[0], row(list, 5)->JobElement_get());
}

// The close button of an idle row: the row goes once the click's dispatch returned, the job leaves the
// job list and its file; only a selected row tells the owner (then of no job).
TEST_F(PrintTaskList, CloseButtonDeletesTheIdleJob)
{
    for (const bool selected : {true, false})
    {
        SCOPED_TRACE(selected ? "selected" : "not selected");
        Osmiral::PrintElementManager_get().PrintElement_RemoveAll();
        const Jobs made = jobs({"a.prn", "b.prn"});
        PrintTaskListUI* list = show();
        PrintTaskItemUI* top = row(list, 0);
        if (selected)
        {
            ASSERT_TRUE(list->select_task_normal(top));
        }
        m_owner.jobs.clear();
        ASSERT_TRUE(UiTestKit::hover(top));
        ASSERT_TRUE(top->CloseButton_Get()->IsVisible());
        ASSERT_TRUE(UiTestKit::click(top->CloseButton_Get()));
        UiTestKit::pump();
        EXPECT_EQ(Rows_Names(list), Names{L"a.prn"});
        EXPECT_FALSE(inJobList(made[1]));
        EXPECT_EQ(jobFile().find("b.prn"), std::string::npos);
        EXPECT_NE(jobFile().find("a.prn"), std::string::npos);
        if (selected)
        {
            ASSERT_EQ(m_owner.jobs.size(), 1u);
            EXPECT_EQ(m_owner.jobs[0], nullptr);
        }
        else
            EXPECT_TRUE(m_owner.jobs.empty());
    }
}

TEST_F(PrintTaskList, MenuDeleteAndRemoveAll)
{
    const Jobs made = jobs({"a.prn", "b.prn", "c.prn"});
    PrintTaskListUI* list = show();
    // Delete without a current row: nothing.
    menu(row(list, 0), [list](UiTestKit::ModalContext& modal) {
        for (PrintTaskItemUI* r : list->rows_get())
            r->selected(false);
        EXPECT_TRUE(modal.chooseMenuItem(2)) << "delete was enabled when the menu was built";
    });
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_TRUE(list->Menu_PrintTask_RunAction(7));
    EXPECT_EQ(list->GetCount(), 3);

    // Remove all with one job queued: nothing changes.
    ASSERT_TRUE(Osmiral::print_job(made[0]));
    m_owner.jobs.clear();
    EXPECT_TRUE(list->Menu_PrintTask_RunAction(11));
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_TRUE(m_owner.jobs.empty());
    ASSERT_TRUE(Osmiral::PrintQueueManager_get().CancelJob(made[0]));
    made[0]->Status_Set(EPrintElementStatus::Idle);

    // All idle, through the menu: every row goes and the owner hears of no job.
    menu(row(list, 1), UiTestKit::chooseMenuAnswer(3));
    EXPECT_EQ(list->GetCount(), 0);
    ASSERT_FALSE(m_owner.jobs.empty());
    EXPECT_EQ(m_owner.jobs.back(), nullptr);
    EXPECT_TRUE(Osmiral::PrintElementManager_get().PrintElement_list().empty());
}

// The same file written otherwise finds its idle jobs; queued and printing jobs and deleted files keep
// everything.
TEST_F(PrintTaskList, TaskRemoveFindsTheFileHoweverItIsWritten)
{
    const Jobs made = jobs({"dir/a.prn", "dir/b.prn"});
    const fs::path a = FileHelper::fs_path(File_Of(made[0]));
    const fs::path folder = a.parent_path();
    fs::create_symlink(a, folder / "link.prn");
    fs::create_hard_link(a, folder / "hard.prn");
    const struct
    {
        const char* name;
        fs::path path;
    } spellings[] = {
        {"dotted", folder / ".." / "dir" / "a.prn"},
        {"symbolic link", folder / "link.prn"},
        {"hard link", folder / "hard.prn"},
    };
    PrintTaskListUI* list = show();
    for (const auto& s : spellings)
    {
        SCOPED_TRACE(s.name);
        if (list->GetCount() < 2)
        {
            ASSERT_TRUE(list->AddTask(File_Of(made[0])));
        }
        ASSERT_EQ(list->GetCount(), 2);
        EXPECT_TRUE(list->Task_Remove(FileHelper::wide_path_get(s.path)));
        UiTestKit::pump();
        EXPECT_EQ(Rows_Names(list), Names{L"b.prn"});
    }

    // Queued or printing: nothing goes, true.
    for (const EPrintElementStatus status : {EPrintElementStatus::Queued, EPrintElementStatus::Printing})
    {
        made[1]->Status_Set(status);
        EXPECT_TRUE(list->Task_Remove(File_Of(made[1])));
        EXPECT_EQ(list->GetCount(), 1);
    }
    made[1]->Status_Set(EPrintElementStatus::Idle);
    // A deleted file names no job.
    fs::remove(FileHelper::fs_path(File_Of(made[1])));
    EXPECT_TRUE(list->Task_Remove(File_Of(made[1])));
    EXPECT_EQ(list->GetCount(), 1);
    EXPECT_TRUE(inJobList(made[1]));
}

TEST_F(PrintTaskList, RefreshRedrawsOnlyTheExactPath)
{
    const Jobs made = jobs({"dir/a.prn", "dir/b.prn"});
    PrintTaskListUI* list = show();
    UiTestKit::pump();
    const fs::path a = FileHelper::fs_path(File_Of(made[0]));
    ASSERT_FALSE(row(list, 1)->IsUpdateNeeded());
    EXPECT_TRUE(list->Refresh_TaskItem_by_File(FileHelper::wide_path_get(a.parent_path() / "." / "a.prn")));
    EXPECT_FALSE(row(list, 0)->IsUpdateNeeded());
    EXPECT_FALSE(row(list, 1)->IsUpdateNeeded());
    EXPECT_TRUE(list->Refresh_TaskItem_by_File(File_Of(made[0])));
    EXPECT_FALSE(row(list, 0)->IsUpdateNeeded());
    EXPECT_TRUE(row(list, 1)->IsUpdateNeeded());
}

// One property dialog at a time; RemoveTask of its job closes it first, then the job's rows go and
// the dialog's end clears the list's reference.
TEST_F(PrintTaskList, PropertyDialogIsOneAtATimeAndRemoveTaskClosesIt)
{
    const Jobs made = jobs({"a.prn", "b.prn"});
    PrintTaskListUI* list = show();
    PrintTaskItemUI* top = row(list, 0);
    bool answered = false;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        answered = true;
        EXPECT_EQ(modal.record().title, L"JobProperty_Control");
        ASSERT_NE(list->Dialog_Get(), nullptr);
        EXPECT_EQ(list->Dialog_Get()->JobElement_get(), made[1]);
        const CErrorLogMark mark;
        EXPECT_FALSE(list->TaskElementItemUI_job_property_edit(row(list, 1)));
        EXPECT_TRUE(mark.Has("failure"));
        EXPECT_TRUE(list->RemoveTask(made[1]));
        EXPECT_EQ(Rows_Names(list), Names{L"a.prn"});
    });
    ASSERT_TRUE(UiTestKit::doubleClick(top->Preview_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return answered && list->Dialog_Get() == nullptr; }, PrintTaskList_Wait_ms));
    UiTestKit::pump();
    EXPECT_FALSE(inJobList(made[1]));
    EXPECT_EQ(list->GetCount(), 1);

    // The reference cleared, the next double click opens a dialog again.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, UiTestKit::closeWith(1));
    ASSERT_TRUE(UiTestKit::doubleClick(row(list, 0)->Preview_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return UiTestKit::modalsPending() == 0 && list->Dialog_Get() == nullptr; }, PrintTaskList_Wait_ms));
}

TEST_F(PrintTaskList, WheelMovesTenPixelsAndTheScrollBarWidensUnderTheMouse)
{
    jobs({"a.prn", "b.prn", "c.prn", "d.prn", "e.prn", "f.prn"});
    PrintTaskListUI* list = show(400);
    DuiLib::CScrollBarUI* bar = list->GetVerticalScrollBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsVisible());
    EXPECT_EQ(bar->GetFixedWidth(), PrintTaskListUI::ScrollBar_Width);
    ASSERT_GT(bar->GetScrollRange(), 20);
    EXPECT_EQ(bar->GetScrollPos(), 0);
    ASSERT_TRUE(UiTestKit::wheel(row(list, 0), -1));
    EXPECT_EQ(bar->GetScrollPos(), 0) << "clamped at the top";
    ASSERT_TRUE(UiTestKit::wheel(row(list, 0), 1));
    EXPECT_EQ(bar->GetScrollPos(), 10);
    ASSERT_TRUE(UiTestKit::wheel(row(list, 0), 2));
    EXPECT_EQ(bar->GetScrollPos(), 30);
    ASSERT_TRUE(UiTestKit::wheel(row(list, 0), -1));
    EXPECT_EQ(bar->GetScrollPos(), 20);
    bar->SetScrollPos(bar->GetScrollRange() - 5);
    ASSERT_TRUE(list->Mouse_Wheel_Process(1));
    EXPECT_EQ(bar->GetScrollPos(), bar->GetScrollRange()) << "clamped at the end";

    ASSERT_TRUE(UiTestKit::hover(bar));
    EXPECT_EQ(bar->GetFixedWidth(), PrintTaskListUI::ScrollBar_Width_Hot);
    ASSERT_TRUE(UiTestKit::hover(row(list, 5)->Preview_Get()));
    EXPECT_EQ(bar->GetFixedWidth(), PrintTaskListUI::ScrollBar_Width);
    EXPECT_FALSE(list->VScrollBar_OnEvent(nullptr));
}

// A right press on a row: action 1 selects it, then the menu opens for it; the preview is queued again.
TEST_F(PrintTaskList, RightPressSelectsThenOpensTheMenuForTheRow)
{
    const Jobs made = jobs({"a.prn", "b.prn"});
    PrintTaskListUI* list = show();
    menu(row(list, 1), [&](UiTestKit::ModalContext& modal) {
        EXPECT_EQ(modal.record().items, PrintTaskMenu_Texts);
        ASSERT_EQ(m_owner.jobs.size(), 1u);
        EXPECT_EQ(m_owner.jobs[0], made[0]);
        EXPECT_EQ(Rows_Selected(list), Indices{1});
        EXPECT_EQ(Pemberlin::Queued_Get(), Names{File_Of(made[0])});
        EXPECT_TRUE(modal.chooseMenuItem(0)) << "print is enabled for the idle job";
    });
    EXPECT_EQ(made[0]->Status_Get(), EPrintElementStatus::Queued) << "queued by the menu's print";
    EXPECT_EQ(made[1]->Status_Get(), EPrintElementStatus::Idle);
}

// A queued job through the queue: the menu's cancel takes it out of the waiting queue while the printer
// prints, and the delete of its row cancels it too before it leaves the job list.
TEST_F(PrintTaskList, QueuedJobIsCancelledByTheMenuAndByTheDeleteOfItsRow)
{
    const Jobs made = jobs({"a.prn"});
    PrintTaskListUI* list = show();
    ASSERT_TRUE(Osmiral::print_job(made[0]));
    ASSERT_EQ(made[0]->Status_Get(), EPrintElementStatus::Queued);
    m_machine.status(EFallowmere::Printing);
    menu(row(list, 0), UiTestKit::chooseMenuAnswer(1));
    EXPECT_FALSE(pagetest::HoldingQueue().Next()) << "out of the waiting queue";
    EXPECT_TRUE(inJobList(made[0]));

    made[0]->Status_Set(EPrintElementStatus::Idle);
    m_machine.status(EFallowmere::Ready);
    ASSERT_TRUE(Osmiral::print_job(made[0]));
    ASSERT_EQ(made[0]->Status_Get(), EPrintElementStatus::Queued);
    ASSERT_TRUE(list->delete_task(row(list, 0)));
    UiTestKit::pump();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_FALSE(inJobList(made[0]));
    EXPECT_FALSE(pagetest::HoldingQueue().Next()) << "out of the waiting queue";

    // A job the queue does not hold cannot be cancelled: its row stays.
    const Jobs other = jobs({"b.prn"});
    PrintTaskListUI* again = show();
    other[0]->Status_Set(EPrintElementStatus::Queued);
    const CErrorLogMark mark;
    EXPECT_FALSE(again->delete_task(row(again, 0)));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(again->GetCount(), 1);
    EXPECT_TRUE(inJobList(other[0]));
    other[0]->Status_Set(EPrintElementStatus::Idle);
}

// The rows: the pass combo stores and saves at once, a refused save keeps the pass in memory, and a
// resolution without pass numbers gives an empty combo.
TEST_F(PrintTaskList, PassComboStoresAndSavesAtOnce)
{
    const Jobs made = jobs({"a.prn"});
    auto* job = dynamic_cast<PrintElement_Job*>(made[0].get());
    ASSERT_NE(job, nullptr);
    PrintTaskListUI* list = show();
    ComboUI_Custom* pass = row(list, 0)->PassNum_Get();
    std::vector<int> supported;
    ASSERT_TRUE(GC_Helper::SupportPassNum_Get(720, 600, supported));
    ASSERT_GE(supported.size(), 3u);
    ASSERT_EQ(pass->GetCount(), static_cast<int>(supported.size()));
    EXPECT_EQ(ComboUI_Custom::selected_int(pass), job->JobInformation_Get()->PassNum());

    ASSERT_TRUE(UiTestKit::pickItem(pass, 2));
    EXPECT_EQ(job->JobInformation_Get()->PassNum(), supported[2]);
    EXPECT_EQ(jobpropertytest::StoredJob()->PassNum(), supported[2]);

    wendlecot_test::Serialize_Refuse(L"JobInformation.xml");
    const CErrorLogMark mark;
    ASSERT_TRUE(UiTestKit::pickItem(pass, 1));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(job->JobInformation_Get()->PassNum(), supported[1]) << "kept in memory";
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(jobpropertytest::StoredJob()->PassNum(), supported[2]);

    // No pass numbers for the job's resolution: nothing to choose, the pass unchanged.
    ASSERT_TRUE(GC_Helper::PassNum().PassNum_list_Set({SPassNumEntry{.XResolution = 360, .YResolution = 360, .PassNums = {3}}}, false));
    const int before = job->JobInformation_Get()->PassNum();
    PrintTaskListUI* again = show();
    EXPECT_EQ(row(again, 0)->PassNum_Get()->GetCount(), 0);
    EXPECT_EQ(row(again, 0)->PassNum_Get()->GetCurSel(), -1);
    EXPECT_EQ(job->JobInformation_Get()->PassNum(), before);
}

TEST_F(PrintTaskList, StatusTextFollowsTheJobAndThePrinter)
{
    const UiTestKit::WordsShown words;
    const Jobs made = jobs({"a.prn"});
    PrintTaskListUI* list = show();
    PrintTaskItemUI* r = row(list, 0);
    const struct
    {
        EPrintElementStatus job;
        EFallowmere printer;
        const wchar_t* text;
    } cases[] = {
        {EPrintElementStatus::Printing, EFallowmere::Printing, L"Printing"},
        {EPrintElementStatus::Printing, EFallowmere::Printing_Pause, L"Paused"},
        {EPrintElementStatus::Queued, EFallowmere::Printing_Pause, L"Queued"},
        {EPrintElementStatus::Queued, EFallowmere::Ready, L"Queued"},
        {EPrintElementStatus::Idle, EFallowmere::Printing, L"Idle"},
    };
    // A new row shows the idle text until its first refresh, whatever the job's status.
    made[0]->Status_Set(EPrintElementStatus::Queued);
    EXPECT_EQ(r->Status_Get()->GetText().str(), L"Idle");
    for (const auto& c : cases)
    {
        made[0]->Status_Set(c.job);
        m_machine.status(c.printer);
        ASSERT_TRUE(r->Update_Status());
        EXPECT_EQ(r->Status_Get()->GetText().str(), c.text);
    }
    made[0]->Status_Set(EPrintElementStatus::Printing);
    m_machine.status(EFallowmere::Printing_Pause);
    ASSERT_TRUE(list->Update_TaskStatus_all());
    EXPECT_EQ(r->Status_Get()->GetText().str(), L"Paused");
    UiTestKit::shot(r, "PrintTaskItemUI", "printing_paused");
}

// The close button shows while the mouse is on an idle row; a status change under the mouse leaves it
// until the next enter or leave.
TEST_F(PrintTaskList, CloseButtonFollowsTheMouseOverIdleRows)
{
    const Jobs made = jobs({"a.prn", "b.prn"});
    PrintTaskListUI* list = show();
    PrintTaskItemUI* idle = row(list, 0);
    PrintTaskItemUI* queued = row(list, 1);
    made[0]->Status_Set(EPrintElementStatus::Queued);
    ASSERT_TRUE(UiTestKit::hover(idle->FileName_Get()));
    EXPECT_TRUE(idle->CloseButton_Get()->IsVisible());
    ASSERT_TRUE(UiTestKit::hover(idle->Status_Get()));
    EXPECT_TRUE(idle->CloseButton_Get()->IsVisible()) << "still on the row";
    made[1]->Status_Set(EPrintElementStatus::Queued);
    EXPECT_TRUE(idle->CloseButton_Get()->IsVisible()) << "unchanged until the next enter or leave";
    ASSERT_TRUE(UiTestKit::hover(queued->Preview_Get()));
    EXPECT_FALSE(idle->CloseButton_Get()->IsVisible());
    EXPECT_FALSE(queued->CloseButton_Get()->IsVisible());
    made[0]->Status_Set(EPrintElementStatus::Idle);
    EXPECT_FALSE(queued->CloseButton_Get()->IsVisible());
    ASSERT_TRUE(UiTestKit::leaveWindow(m_host->hwnd()));
    ASSERT_TRUE(UiTestKit::hover(queued->Preview_Get()));
    EXPECT_TRUE(queued->CloseButton_Get()->IsVisible());
    ASSERT_TRUE(UiTestKit::leaveWindow(m_host->hwnd()));
    EXPECT_FALSE(queued->CloseButton_Get()->IsVisible());
}

// Each press queues the preview again, as the preview library drops a file once it has tried it
// (emptied here as it does); a press while the file still waits adds nothing.
TEST_F(PrintTaskList, LeftPressQueuesThePreviewEveryTime)
{
    const Jobs made = jobs({"a.prn"});
    PrintTaskListUI* list = show();
    for (int press = 1; press <= 3; ++press)
    {
        if (press == 2)
            Pemberlin::Queue_Clear();
        ASSERT_TRUE(UiTestKit::click(row(list, 0)->Preview_Get()));
        EXPECT_EQ(Pemberlin::Queued_Get(), Names{File_Of(made[0])}) << press;
        EXPECT_EQ(m_owner.jobs.size(), static_cast<size_t>(press));
    }
}

// DataChanged fired on another thread changes the status text on the UI thread only (the kit fails
// any layer call from elsewhere): nothing has changed until the UI thread runs again.
TEST_F(PrintTaskList, DataChangedFromAnotherThreadReachesTheRowOnTheUiThread)
{
    const Jobs made = jobs({"a.prn"});
    PrintTaskListUI* list = show();
    made[0]->Status_Set(EPrintElementStatus::Queued);
    std::thread([job = made[0]] { job->invoke_DataChanged(); }).join();
    EXPECT_EQ(row(list, 0)->Status_Get()->GetText().str(), L"Idle");
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return row(list, 0)->Status_Get()->GetText().str() == L"Queued"; }, PrintTaskList_Wait_ms));
}

// Rows deleted while another thread keeps firing their jobs' DataChanged, the jobs still in the job
// list (so only the rows' own connections stand between): nothing reaches a row once it is gone (the
// sanitizers watch).
TEST_F(PrintTaskList, RowDeletedWhileAnotherThreadFiresItsJob)
{
    const Jobs made = jobs({"a.prn", "b.prn"});
    show();
    std::atomic<bool> stop{false};
    std::atomic<int> fired{0};
    std::thread firing([&] {
        while (!stop.load())
        {
            for (const auto& job : made)
                job->invoke_DataChanged();
            ++fired;
        }
    });
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return fired.load() > 100; }, PrintTaskList_Wait_ms));
    m_host.reset();
    const int atDelete = fired.load();
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return fired.load() > atDelete + 100; }, PrintTaskList_Wait_ms));
    UiTestKit::pump();
    stop = true;
    firing.join();
    UiTestKit::pump();
    EXPECT_EQ(Osmiral::PrintElementManager_get().PrintElement_list().size(), 2u);
}

// The three-row list as the operator sees it: one row selected, the mouse over another; the row tree.
TEST_F(PrintTaskList, TreeGeometryAndShot)
{
    const Jobs made = jobs({"a.prn", "b.prn", "c.prn"});
    for (const auto& job : made)
        jobpagestest::Preview_Write(dynamic_cast<PrintElement_Job&>(*job), 400, 200);
    {
        const UiTestKit::WordsShown words;
        PrintTaskListUI* list = show();
        ASSERT_TRUE(list->select_task_normal(row(list, 0)));
        ASSERT_TRUE(UiTestKit::hover(row(list, 1)->FileName_Get()));
        EXPECT_TRUE(row(list, 1)->CloseButton_Get()->IsVisible());
        PrintTaskItemUI* r = row(list, 2);
        EXPECT_EQ(r->GetFixedHeight(), std::max(120, r->Details_Get()->GetFixedHeight()) + 16);
        EXPECT_EQ(r->Preview_Get()->GetFixedWidth(), 120);
        const int height = r->ColorCount_Get()->GetFixedHeight();
        for (DuiLib::CControlUI* value : {static_cast<DuiLib::CControlUI*>(r->BitsPerPixel_Get()), static_cast<DuiLib::CControlUI*>(r->PassNum_Get()),
                                          static_cast<DuiLib::CControlUI*>(r->Status_Get())})
            EXPECT_EQ(value->GetFixedHeight(), height);
        EXPECT_EQ(r->ColorCount_Get()->GetText().str(), L"4");
        EXPECT_EQ(r->BitsPerPixel_Get()->GetText().str(), L"2");
        UiTestKit::expectGeometryValid(m_host->root());
        UiTestKit::shot(m_host->hwnd(), "PrintTaskListUI", "three_rows");
    }

    EXPECT_UI_TREE_GOLDEN("PrintTaskListUI", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new PrintTaskListUI(&pm);
        page->select_task_normal(page->rows_get().at(1));
        return page;
    });
}

// In the print panel the list is as wide as the task column (its stored width): each row, with its
// preview, labels and values, keeps inside it.
TEST_F(PrintTaskList, RowsFitTheTaskColumnWidth)
{
    const UiTestKit::WordsShown words;
    const Jobs made = jobs({"a.prn", "a_longer_job_name.prn"});
    made[1]->Status_Set(EPrintElementStatus::Queued);
    PrintTaskListUI* list = show(768, GC_Helper::GeneralConfig().UIRestoreData().taskManagerUI_width);
    for (PrintTaskItemUI* r : list->rows_get())
    {
        EXPECT_LE(r->GetPos().right, list->GetPos().right);
        EXPECT_LE(r->Details_Get()->GetPos().right, r->GetPos().right);
        EXPECT_GT(r->Status_Get()->GetPos().right, r->Status_Get()->GetPos().left) << "the status keeps a width";
    }
    UiTestKit::expectGeometryValid(m_host->root());
    UiTestKit::shot(m_host->hwnd(), "PrintTaskListUI", "task_column");
}

// With the words the operator reads (longer than the test's ids), at the column's first width: every
// value box lies inside its row, and the pass box takes the operator's click and pick.
TEST_F(PrintTaskList, ThePassBoxFitsAndTakesAPickAtTheColumnsFirstWidth)
{
    CSerialize_LocalString::IdText_Set(false);
    const Jobs made = jobs({"a_longer_job_name.prn"});
    auto* job = dynamic_cast<PrintElement_Job*>(made[0].get());
    ASSERT_NE(job, nullptr);
    PrintTaskListUI* list = show(768, GC_Helper::GeneralConfig().UIRestoreData().taskManagerUI_width);
    UiTestKit::pump();
    PrintTaskItemUI* r = row(list, 0);
    const RECT rowPos = r->GetPos();
    for (DuiLib::CControlUI* value : {static_cast<DuiLib::CControlUI*>(r->ColorCount_Get()), static_cast<DuiLib::CControlUI*>(r->BitsPerPixel_Get()),
                                      static_cast<DuiLib::CControlUI*>(r->PassNum_Get()), static_cast<DuiLib::CControlUI*>(r->Status_Get())})
    {
        const RECT pos = value->GetPos();
        EXPECT_GE(pos.left, rowPos.left);
        EXPECT_LE(pos.right, rowPos.right - 8) << "inside the row's inset";
        EXPECT_LE(pos.right, list->GetPos().right);
    }
    ComboUI_Custom* pass = r->PassNum_Get();
    const RECT passPos = pass->GetPos();
    EXPECT_GE(passPos.right - passPos.left, 2 * pass->GetFixedHeight()) << "room for the number and the arrow";
    UiTestKit::shot(m_host->hwnd(), "PrintTaskListUI", "task_column_words");
    std::vector<int> supported;
    ASSERT_TRUE(GC_Helper::SupportPassNum_Get(720, 600, supported));
    ASSERT_GE(supported.size(), 3u);
    ASSERT_TRUE(UiTestKit::pickItem(pass, 2));
    EXPECT_EQ(job->JobInformation_Get()->PassNum(), supported[2]);
}

// At the column's first width every status the row shows reads whole in its box: measured in the
// font the box draws with, each text with the line edit's margins fits the box's width (the paused
// printer's "Printing_Pause" showed only "_Pause"), and the box stays inside the row.
TEST_F(PrintTaskList, TheStatusBoxShowsEveryStatusWholeAtTheColumnsFirstWidth)
{
    CSerialize_LocalString::IdText_Set(false);
    const Jobs made = jobs({"a_longer_job_name.prn"});
    PrintTaskListUI* list = show(768, GC_Helper::GeneralConfig().UIRestoreData().taskManagerUI_width);
    UiTestKit::pump();
    PrintTaskItemUI* r = row(list, 0);
    auto* edit = qobject_cast<QLineEdit*>(UiTestKit::widgetOf(r->Status_Get()));
    ASSERT_NE(edit, nullptr);
    const struct
    {
        EPrintElementStatus job;
        EFallowmere printer;
    } cases[] = {
        {EPrintElementStatus::Idle, EFallowmere::Ready},
        {EPrintElementStatus::Queued, EFallowmere::Printing},
        {EPrintElementStatus::Printing, EFallowmere::Printing},
        {EPrintElementStatus::Printing, EFallowmere::Printing_Pause},
    };
    // The space a frameless line edit keeps beside its text, on each side.
    constexpr int lineEditMargin = 2;
    for (const auto& c : cases)
    {
        made[0]->Status_Set(c.job);
        m_machine.status(c.printer);
        ASSERT_TRUE(r->Update_Status());
        UiTestKit::pump();
        const QString text = edit->text();
        SCOPED_TRACE(text.toStdString());
        EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(text) + 2 * lineEditMargin, edit->width());
        EXPECT_LE(r->Status_Get()->GetPos().right, r->GetPos().right - 8) << "inside the row's inset";
    }
    EXPECT_EQ(edit->text(), QString("Paused"));
    UiTestKit::shot(m_host->hwnd(), "PrintTaskListUI", "task_column_paused");
}

// The menu built for each printer status, current job and other jobs: its items and enabled flags,
// then the first enabled item chosen and the action it sends.
TEST_F(PrintTaskList, MenuItemsFollowThePrinterAndTheJobsShot)
{
    const struct
    {
        const char* name;
        EFallowmere printer;
        int current; // -1: none; else the status of job 0
        int other;   // -1: no other job; else the status of job 1
        std::vector<bool> enabled;
        int chosen;
        int action;
    } cases[] = {
        {"ready_none", EFallowmere::Ready, -1, -1, {false, false, false, true, false}, 3, 11},
        {"ready_idle", EFallowmere::Ready, 1, 1, {true, false, true, true, false}, 0, 6},
        {"printing_idle", EFallowmere::Printing, 1, 3, {true, false, true, false, false}, 2, 7},
        {"printing_queued", EFallowmere::Printing, 2, 3, {false, true, false, false, false}, 1, 8},
        {"printing_printing", EFallowmere::Printing, 3, -1, {false, true, false, false, true}, 4, 9},
        {"paused_printing", EFallowmere::Printing_Pause, 3, -1, {false, true, false, false, true}, 4, 10},
    };
    const Jobs made = jobs({"a.prn", "b.prn"});
    m_host = std::make_unique<UiTestKit::HostWindow>(400, 300);
    m_host->show();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_machine.status(c.printer);
        Jobs snapshot;
        std::shared_ptr<PrintElement_Base> current;
        if (c.current > 0)
        {
            made[0]->Status_Set(static_cast<EPrintElementStatus>(c.current));
            current = made[0];
            snapshot.push_back(made[0]);
        }
        if (c.other > 0)
        {
            made[1]->Status_Set(static_cast<EPrintElementStatus>(c.other));
            snapshot.push_back(made[1]);
        }
        auto* menu = new Menu_PrintTask(current, snapshot);
        std::vector<int> sent;
        menu->connect_RunAction([&sent](int action, WindowImplBase_Custom*, void*) {
            if (action != 1)
                sent.push_back(action);
            return true;
        });
        ASSERT_TRUE(menu->CreateMenu(m_host->hwnd(), POINT{20, 20}));
        const std::vector<DuiLib::SPopupMenuItem>& items = menu->popupItems_get();
        ASSERT_EQ(items.size(), 5u);
        std::vector<std::wstring> texts = PrintTaskMenu_Texts;
        if (c.printer == EFallowmere::Printing_Pause)
            texts[4] = L"S374";
        for (size_t i = 0; i < items.size(); ++i)
        {
            EXPECT_EQ(items[i].text, texts[i]) << i;
            EXPECT_EQ(items[i].enabled, c.enabled[i]) << i;
        }
        const std::string state = c.name;
        UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [&](UiTestKit::ModalContext& modal) { EXPECT_TRUE(modal.chooseMenuItem(c.chosen)); });
        menu->ShowWindow(true, true);
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }, PrintTaskList_Wait_ms));
        UiTestKit::pump();
        EXPECT_EQ(sent, std::vector<int>{c.action});

        // The shot: the same menu built again in the operator's words, closed without a choice.
        const UiTestKit::WordsShown words;
        auto* worded = new Menu_PrintTask(current, snapshot);
        ASSERT_TRUE(worded->CreateMenu(m_host->hwnd(), POINT{20, 20}));
        UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [&](UiTestKit::ModalContext& modal) {
            if (QWidget* popup = QApplication::activePopupWidget())
            {
                const QImage image = popup->grab().toImage().convertToFormat(QImage::Format_ARGB32);
                UiTestKit::RenderedImage picture;
                picture.width = image.width();
                picture.height = image.height();
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        picture.argb.push_back(image.pixel(x, y));
                UiTestKit::shot(picture, "Menu_PrintTask", state);
            }
            modal.close(0);
        });
        worded->ShowWindow(true, true);
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }, PrintTaskList_Wait_ms));
        UiTestKit::pump();
    }
}

// A condition is evaluated again at the choice: print chosen after the job was queued meanwhile sends
// nothing.
TEST_F(PrintTaskList, MenuChoiceCheckedAgainWhenChosen)
{
    const Jobs made = jobs({"a.prn"});
    m_host = std::make_unique<UiTestKit::HostWindow>(400, 300);
    m_host->show();
    auto* menu = new Menu_PrintTask(made[0], made);
    std::vector<int> sent;
    menu->connect_RunAction([&sent](int action, WindowImplBase_Custom*, void*) {
        if (action != 1)
            sent.push_back(action);
        return true;
    });
    ASSERT_TRUE(menu->CreateMenu(m_host->hwnd(), POINT{20, 20}));
    ASSERT_TRUE(menu->popupItems_get().at(0).enabled);
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [&](UiTestKit::ModalContext& modal) {
        made[0]->Status_Set(EPrintElementStatus::Queued);
        EXPECT_TRUE(modal.chooseMenuItem(0));
    });
    menu->ShowWindow(true, true);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }, PrintTaskList_Wait_ms));
    UiTestKit::pump();
    EXPECT_TRUE(sent.empty());
}

// A long list builds the rows in its view at once and the others when the view reaches them: each
// row keeps the height of the built ones meanwhile, and a row built late shows its job as it is then.
TEST_F(PrintTaskList, RowsBeyondTheViewAreBuiltWhenScrolledTo)
{
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i)
        names.push_back("job" + std::to_string(i) + ".prn");
    const Jobs made = jobs(names);
    PrintTaskListUI* list = show(400);
    const std::vector<PrintTaskItemUI*> rows = list->rows_get();
    ASSERT_EQ(rows.size(), names.size());
    EXPECT_TRUE(rows.front()->Content_Built()) << "the newest row is in view";
    // The oldest row is built at once (it gives the others their height); the next one waits.
    PrintTaskItemUI* last = rows[rows.size() - 2];
    ASSERT_FALSE(last->Content_Built()) << "the second oldest row is below the view";
    EXPECT_EQ(last->Status_Get(), nullptr);
    for (PrintTaskItemUI* r : rows)
        EXPECT_EQ(r->GetFixedHeight(), rows.front()->GetFixedHeight());
    // The status changes while the row has no box for it.
    made[1]->Status_Set(EPrintElementStatus::Queued);
    UiTestKit::pump();

    list->EndDown();
    UiTestKit::pump();
    ASSERT_TRUE(last->Content_Built());
    EXPECT_EQ(last->FileName_Get()->GetText().str(), L"job1.prn");
    EXPECT_EQ(last->Status_Get()->GetText().str(), Enum_2_String::from_EPrintElementStatus(EPrintElementStatus::Queued));
    EXPECT_EQ(last->ColorCount_Get()->GetText().str(), rows.front()->ColorCount_Get()->GetText().str());
    EXPECT_EQ(last->GetFixedHeight(), rows.front()->GetFixedHeight());
    EXPECT_GT(last->Status_Get()->GetPos().right, last->Status_Get()->GetPos().left) << "the late row is laid out";
    UiTestKit::expectGeometryValid(m_host->root());
}
