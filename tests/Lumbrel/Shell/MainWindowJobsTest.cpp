// The job commands of the two Qt main windows over the settings tier and a holding queue (nothing
// prints; the tests set element and printer states): adding files through the file dialog, the job
// queue dialog, printing the selection, pause, cancel with its question, the bus's cancel request and
// the preview refresh. Captions are checked in the id-text mode (later ids).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <boost/filesystem/operations.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Add_JobQueue_Control.h"
#include "Belcaster.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_GeneralConfig.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "EPrintElementStatus.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "JobPagesTestSupport.h"
#include "LumbrelTestSupport.h"
#include "MainWindowTestQueue.h"
#include "MainWindowTestTier.h"
#include "Osmiral.h"
#include "Pemberlin.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintElement_Queue.h"
#include "PrintJobListControl.h"
#include "SettingsTestSupport.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "UiTestKit.h"

namespace
{
using Element = std::shared_ptr<PrintElement_Base>;

class MainWindowJobsTest : public mainwindowtest::CWindowTierTest<::testing::TestWithParam<bool>>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CWindowTierTest::SetUp());
        Window_Open(GetParam());
    }
    void Tier_Joined() override { Pemberlin::Queue_Clear(); }
    void Tier_Leaving() override { Pemberlin::Queue_Clear(); }

    bool second() const { return GetParam(); }
    PrintJobListControl* list() const { return m_window->JobList_Get(); }
    // The stack's queue, which both windows hand their jobs to.
    static PrintQueueManager_Base* queue() { return &Osmiral::PrintQueueManager_get(); }
    static std::wstring file(const std::string& name)
    {
        const auto made = jobpagestest::Job_Make(name);
        return made ? made->JobInformation_Get()->JobFileFullPath() : std::wstring();
    }
    // Jobs added through the window's list (the last one selected).
    std::vector<Element> jobs(const std::vector<std::string>& names)
    {
        std::vector<Element> out;
        for (const std::string& name : names)
        {
            Element job;
            EXPECT_TRUE(list()->PrintElement_Add(file(name), job)) << name;
            out.push_back(job);
        }
        return out;
    }
    // Selects these rows only, the first given becoming the current job.
    void select(const std::vector<int>& rows)
    {
        QTableView* view = list()->TableView_Get();
        view->clearSelection();
        for (const int row : rows)
            view->selectionModel()->select(list()->Model_Get()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Takes what the holding queue holds, in order.
    std::vector<Element> queued()
    {
        std::vector<Element> out;
        auto* holding = dynamic_cast<pagetest::CHoldingQueue*>(queue());
        while (holding != nullptr)
        {
            Element next = holding->Next();
            if (!next)
                break;
            out.push_back(next);
        }
        return out;
    }
};

// Three files where the second is no RIP file: the first is added and its preview queued, the third
// is not tried; the first file's path is remembered. A cancelled dialog changes nothing.
TEST_P(MainWindowJobsTest, AddingFilesStopsAtTheFirstRefusedFile)
{
    const std::wstring first = file("first.prn");
    const std::wstring third = file("third.prn");
    const std::filesystem::path bad = std::filesystem::path(first).parent_path() / "bad.prn";
    std::ofstream(bad) << "no raster here";

    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({first, bad.wstring(), third}));
    const settingstest::CErrorLogMark errors;
    EXPECT_FALSE(m_window->action_AddJob_triggered());
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].title, L"S304");
    EXPECT_TRUE(errors.Has("failure: the job list refuses")) << errors.Text();
    ASSERT_EQ(Osmiral::PrintElementManager_get().PrintElement_list().size(), 1u);
    EXPECT_EQ(Pemberlin::Queued_Get(), std::vector<std::wstring>{first});
    EXPECT_EQ(GC_Helper::GeneralConfig().PreviousFilePath(), first);

    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    EXPECT_FALSE(m_window->action_AddJob_triggered());
    EXPECT_EQ(GC_Helper::GeneralConfig().PreviousFilePath(), first);
    EXPECT_EQ(Osmiral::PrintElementManager_get().PrintElement_list().size(), 1u);
}

// The dialog opens in the folder of the file chosen last time (in the start folder when none was),
// and its first name filter lists the print files there and nothing else; the second lists every file.
TEST_P(MainWindowJobsTest, TheAddJobDialogListsThePrintFiles)
{
    const std::filesystem::path folder = std::filesystem::absolute("listing");
    std::filesystem::create_directories(folder);
    for (const char* name : {"a.prn", "b.prt", "c.txt"})
        std::ofstream(folder / name) << "x";
    ASSERT_TRUE(GC_Helper::GeneralConfig().PreviousFilePath((folder / "a.prn").wstring(), false));
    QStringList filters;
    QStringList printFiles;
    QStringList anyFiles;
    QString opened;
    const auto look = [&](UiTestKit::ModalContext& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr)
        {
            opened = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            printFiles = LumbrelTest::FileDialog_Listing(dialog);
            dialog->selectNameFilter(filters.value(1));
            anyFiles = LumbrelTest::FileDialog_Listing(dialog);
        }
        modal.cancel();
    };
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, look);
    EXPECT_FALSE(m_window->action_AddJob_triggered());
    EXPECT_EQ(opened.toStdString(), folder.string());
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Rip File(*.prt *.prn)"), QStringLiteral("Any File(*)")}));
    EXPECT_EQ(printFiles, (QStringList{QStringLiteral("a.prn"), QStringLiteral("b.prt")}));
    EXPECT_EQ(anyFiles, (QStringList{QStringLiteral("a.prn"), QStringLiteral("b.prt"), QStringLiteral("c.txt")}));
    EXPECT_TRUE(Osmiral::PrintElementManager_get().PrintElement_list().empty());

    ASSERT_TRUE(GC_Helper::GeneralConfig().PreviousFilePath(L"", false));
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, look);
    EXPECT_FALSE(m_window->action_AddJob_triggered());
    EXPECT_EQ(opened.toStdString(), boost::filesystem::initial_path().string());
}

// The operator's close while printing asks, and No keeps the window and the print; the end the process
// is asked for (a signal) asks nothing and cancels the print before the window closes.
TEST_P(MainWindowJobsTest, ACloseWhilePrintingAsksUnlessTheEndIsConfirmed)
{
    m_machine.status(EFallowmere::Printing);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
    EXPECT_FALSE(m_window->close());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_FALSE(m_window->Close_Accepted());
    EXPECT_EQ(mainwindowtest::CancelAll_Count(queue()), 0);

    m_window->Close_Confirmed();
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_TRUE(m_window->Close_Accepted());
    EXPECT_EQ(mainwindowtest::CancelAll_Count(queue()), 1);
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].text, L"S52 ?");
}

// The job queue: refused with the failure box while the list is empty; otherwise the loop-count
// dialog hands the whole list, in order, with its loop count to the stack's queue; refused again
// while that waits.
TEST_P(MainWindowJobsTest, TheJobQueueGoesToTheStacksQueue)
{
    EXPECT_EQ(m_window->QueueManager_Get(), queue());
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    m_window->Action_Add_JobQueue()->trigger();
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_TRUE(m_window->findChildren<Add_JobQueue_Control*>().isEmpty());

    const std::vector<Element> all = jobs({"a.prn", "b.prn"});
    m_window->Action_Add_JobQueue()->trigger();
    const auto dialogs = m_window->findChildren<Add_JobQueue_Control*>();
    ASSERT_EQ(dialogs.size(), 1);
    dialogs[0]->LoopCount_SpinBox()->setValue(3);
    QTest::mouseClick(dialogs[0]->Print_Button(), Qt::LeftButton);
    EXPECT_TRUE(queue()->PrintElement_Exist(0));
    EXPECT_EQ(queue()->JobElement_Queue_Get().LoopCount_Get(), 3);

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    m_window->Action_Add_JobQueue()->trigger();
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 2u);
    EXPECT_EQ(queued(), (std::vector<Element>{all[0], all[1], all[0], all[1], all[0], all[1]}));
}

// Printing the selection: the second window tests the current job only, the first every selected
// job; while printing, idle jobs may still be queued behind the running one.
TEST_P(MainWindowJobsTest, PrintingTheSelectionChecksTheJobsIdle)
{
    const std::vector<Element> all = jobs({"p1.prn", "p2.prn", "p3.prn"});
    all[1]->Status_Set(EPrintElementStatus::Printing);
    select({1, 2});
    EXPECT_FALSE(m_window->action_PrintJob_triggered());
    EXPECT_TRUE(queued().empty());

    // The current job idle, another selected one not.
    select({0, 1});
    EXPECT_EQ(m_window->action_PrintJob_triggered(), second());
    EXPECT_EQ(queued().size(), second() ? 2u : 0u);

    // As if the queue had let the first job go again.
    all[0]->Status_Set(EPrintElementStatus::Idle);
    m_machine.status(EFallowmere::Printing);
    select({0, 2});
    EXPECT_TRUE(m_window->action_PrintJob_triggered());
    EXPECT_EQ(queued(), (std::vector<Element>{all[0], all[2]}));

    m_machine.status(EFallowmere::Clean);
    EXPECT_FALSE(m_window->action_PrintJob_triggered());
}

// Cancel asks first (No changes nothing, Yes cancels the stack queue's jobs); in a cleaning run it
// aborts the clean and keeps the queue. The bus's cancel request asks nothing and cancels all, also
// with an element of the queue running (not that print alone).
TEST_P(MainWindowJobsTest, CancelAsksAndTheBusRequestDoesNot)
{
    const std::vector<Element> all = jobs({"c1.prn"});
    ASSERT_TRUE(queue()->PrintElement_Add(all[0]));
    m_machine.status(EFallowmere::Printing);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
    m_window->Action_Cancel()->trigger();
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].text, L"S52 ?");
    EXPECT_EQ(mainwindowtest::CancelAll_Count(queue()), 0);

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    m_window->Action_Cancel()->trigger();
    EXPECT_EQ(mainwindowtest::CancelAll_Count(queue()), 1);

    m_machine.status(EFallowmere::Clean);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    m_window->Action_Cancel()->trigger();
    EXPECT_EQ(mainwindowtest::CancelAll_Count(queue()), 1);

    // In a cleaning run the bus's request aborts the clean as the Cancel does: the queue keeps its job.
    CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0);
    EXPECT_EQ(mainwindowtest::CancelAll_Count(queue()), 1);
    EXPECT_TRUE(queue()->PrintElement_Exist(0));

    m_machine.status(EFallowmere::Printing);
    CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0);
    EXPECT_EQ(mainwindowtest::CancelAll_Count(queue()), 2);
    auto* counting = dynamic_cast<mainwindowtest::CCountingQueue*>(queue());
    ASSERT_NE(counting, nullptr);
    counting->Running_Set(all[0]);
    CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0);
    counting->Running_Set({});
    EXPECT_EQ(mainwindowtest::CancelAll_Count(queue()), 3);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 3u);
}

// A finished preview of the current job's file reloads the panel; one whose path differs only in
// letter case, or that comes with no path, does not.
TEST_P(MainWindowJobsTest, APreviewOfTheCurrentJobsFileRefreshesThePanel)
{
    const auto toBytes = [](const std::wstring& path) {
        const std::u16string text = QString::fromStdWString(path).toStdU16String();
        return QByteArray(reinterpret_cast<const char*>(text.data()), static_cast<int>(text.size() * 2));
    };
    EXPECT_FALSE(m_window->On_GenerateRipPreviewCompleted(toBytes(L"/none.prt")));
    const std::vector<Element> all = jobs({"Preview.prn"});
    const std::wstring path = file("Preview.prn");
    EXPECT_TRUE(m_window->On_GenerateRipPreviewCompleted(toBytes(path)));
    std::wstring upper = path;
    upper.replace(upper.rfind(L"Preview"), 7, L"PREVIEW");
    EXPECT_FALSE(m_window->On_GenerateRipPreviewCompleted(toBytes(upper)));
    const settingstest::CErrorLogMark errors;
    EXPECT_FALSE(m_window->On_GenerateRipPreviewCompleted(QByteArray()));
    EXPECT_TRUE(errors.Has("failure: a preview message without a path")) << errors.Text();
}

INSTANTIATE_TEST_SUITE_P(Variants, MainWindowJobsTest, ::testing::Values(false, true), mainwindowtest::Second_Name);
} // namespace
