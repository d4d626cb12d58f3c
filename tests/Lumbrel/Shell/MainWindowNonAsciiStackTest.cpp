// Job paths with letters outside ASCII in the two Qt main windows on the emulated printer (the stack
// tier, the machine seed_start_folder seeds): one table of names, each dropped into the hot folder and
// added through Add Job, and a network job whose header file lands in the start folder's hot folder.
// The case of the second column runs again in a start folder below a folder named outside ASCII, on a
// machine seeded below one too. Each job: the window lives on, the job prints once (its history record
// names the path, and a fresh read of the history file gives it back unchanged), its row and the job
// information's file name show it, and a hot-folder file is gone after its print.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "PipelineNetwork.h"
#include "PipelineQueueHook.h"
#include "BLW_Helper.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "COnlinePortMonitor_Ve1.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_PrintHistory.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "EPrintElementStatus.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PipelineSeed.h"
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
#include "PrintElement_Job.h"
#include "PrintJobInfo_Control.h"
#include "PrintJobListControl.h"
#include "PrintQueueManager_Machine.h"
#include "Ravenholt.h"
#include "RasterTestFile.h"
#include "SPrintHistoryRecord.h"
#include "StringUtils.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
namespace MainWindowNonAsciiStack_fs = std::filesystem;
constexpr int64_t MainWindowNonAsciiStack_Wait_ms = 600000;
// Set in the run inside the start folder below the folder named outside ASCII.
constexpr const char* MainWindowNonAsciiStack_Inner = "MAIN_WINDOW_NON_ASCII_STACK_INNER";
constexpr const char* MainWindowNonAsciiStack_Folder = "J\u00fcrgen";
// The queue thread's wait for a print's end: the job is listed and printing while it is held there.
constexpr int MainWindowNonAsciiStack_PrintWait = 13;

// The names: the shop's own, Latin letters of two alphabets, CJK, and one of four UTF-8 bytes.
const char* const MainWindowNonAsciiStack_Names[] = {
    "Kunde M\u00fcller #1.prn",
    "caf\u00e9 S\u00f8ren.prn",
    "\u9867\u5ba2\u6ce8\u6587.prn",
    "clef \U0001D11E.prn",
};

struct SMainWindowNonAsciiStack_Case
{
    bool second;          // the reduced window
    bool nonAsciiStart;   // the start folder below a folder named outside ASCII
};

std::string MainWindowNonAsciiStack_Name(const ::testing::TestParamInfo<SMainWindowNonAsciiStack_Case>& info)
{
    return std::string(info.param.second ? "MainWindow" : "MainApp") + (info.param.nonAsciiStart ? "_NonAsciiStart" : "_AsciiStart");
}

class MainWindowNonAsciiStackTest : public ::testing::TestWithParam<SMainWindowNonAsciiStack_Case>
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override
    {
        m_window.reset();
        if (m_watching)
            CM_Helper::Callback_Remove(&m_watch, &pipeline::Announced_OnMessage);
        pipeline::Seeded_Remove(m_folder);
    }

    // Runs this case again in a fresh start folder <start>/Jürgen/run: the libraries take the start
    // folder when they load. Its exit status, 0 when every expectation there held.
    static int RunBelowNonAsciiFolder()
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return pipeline::RunAgain_Below(MainWindowNonAsciiStack_Folder, MainWindowNonAsciiStack_Inner,
                                        std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name());
    }

    // The records of the file in the history: those in memory and those a fresh read of the file gives.
    static std::pair<int, int> Records(const std::wstring& file)
    {
        CSerialize_PrintHistory stored;
        EXPECT_TRUE(stored.Deserialize());
        int inMemory = 0, read = 0;
        for (const SPrintHistoryRecord& record : GC_Helper::PrintHistory().printHistory_list())
            inMemory += record.jobFullPath() == file && !record.jobCancel();
        for (const SPrintHistoryRecord& record : stored.printHistory_list())
            read += record.jobFullPath() == file && !record.jobCancel();
        return {inMemory, read};
    }
    static bool Idle()
    {
        for (const auto& element : Osmiral::PrintElementManager_get().PrintElement_list())
            if (element->Status_Get() != EPrintElementStatus::Idle)
                return false;
        return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && !PS_Helper::Fallowmere_IsPrinting();
    }
    std::shared_ptr<PrintElement_Base> Listed(const std::wstring& file) const
    {
        for (const auto& element : Osmiral::PrintElementManager_get().PrintElement_list())
            if (const auto* job = dynamic_cast<const PrintElement_Job*>(element.get());
                job && job->JobInformation_Get() && job->JobInformation_Get()->JobFileFullPath() == file)
                return element;
        return nullptr;
    }
    // The job list has a row with the path.
    bool RowShown(const std::wstring& file) const
    {
        const QStandardItemModel* model = m_window->JobList_Get()->Model_Get();
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                if (const QStandardItem* item = model->item(row, column); item && item->text() == QString::fromStdWString(file))
                    return true;
        return false;
    }
    // Selects the job's row, as the operator does before Print.
    bool RowSelect(const std::wstring& file) const
    {
        const QStandardItemModel* model = m_window->JobList_Get()->Model_Get();
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                if (const QStandardItem* item = model->item(row, column); item && item->text() == QString::fromStdWString(file))
                {
                    m_window->JobList_Get()->TableView_Get()->selectRow(row);
                    return true;
                }
        return false;
    }
    // The job information panel at its timer's tick shows the job's file name.
    QString InfoName(const std::shared_ptr<PrintElement_Base>& job) const
    {
        PrintJobInfo_Control* info = m_window->JobInfo_Get();
        info->PrintElement_Set(job);
        info->timer_timeout();
        return info->Value_Get(9)->text();
    }
    // While the job prints (the queue held at its print wait): its row and its name in the panel.
    void ShownWhilePrinting(const std::wstring& file)
    {
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_hold.Held(); }, MainWindowNonAsciiStack_Wait_ms)) << "printing";
        const auto job = Listed(file);
        EXPECT_TRUE(job) << "listed";
        EXPECT_TRUE(RowShown(file)) << "its row";
        if (job)
        {
            EXPECT_EQ(InfoName(job), QString::fromStdWString(FileHelper::wide_path_get(FileHelper::fs_path(file).filename())));
        }
        m_hold.Release();
    }

    std::string m_folder;
    std::unique_ptr<MainWnd_Base> m_window;
    pipeline::SAnnounced m_watch;
    bool m_watching = false;
    pipeline::CQueueHook m_hold;
};
} // namespace

TEST_P(MainWindowNonAsciiStackTest, EveryNamePrintsOnceFromEachSourceAndTheWindowLivesOn)
{
    const SMainWindowNonAsciiStack_Case& c = GetParam();
    const bool inner = std::getenv(MainWindowNonAsciiStack_Inner) != nullptr;
    if (c.nonAsciiStart && !inner)
    {
        EXPECT_EQ(RunBelowNonAsciiFolder(), 0) << "the run in the start folder below " << MainWindowNonAsciiStack_Folder;
        return;
    }
    if (c.nonAsciiStart)
    {
        ASSERT_NE(FileHelper::native_path_get(BLW_Helper::StartFolder_Get()).find(MainWindowNonAsciiStack_Folder), std::string::npos);
    }
    std::string error;
    ASSERT_TRUE(pipeline::Seeded_Make(SEED_START_FOLDER, m_folder, error, c.nonAsciiStart ? MainWindowNonAsciiStack_Folder : ""))
        << error;
    const std::vector<uint8_t> sample = rastertest::File_Read(MainWindowNonAsciiStack_fs::path(m_folder) / pipeline::kSampleFile);
    ASSERT_GT(sample.size(), 84u);
    const UiTestKit::UiMachine stack(m_folder, UiTestKit::UiMachine::ETier::Stack, [] {
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[SDPOption_Common::Word_PrintDataServerPort] = 0;
        EXPECT_TRUE(GC_Helper::DPOption().Common_Set(common, true));
    });
    ASSERT_TRUE(stack.stackUp());
    CEmuPrinter::Instance().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    ASSERT_TRUE(Ravenholt::Initialize());
    auto* server = dynamic_cast<COnlinePortMonitor_Ve1*>(Ravenholt_Global::OnlinePortMonitor());
    ASSERT_NE(server, nullptr);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return server->BoundPort_Get() != 0; }, MainWindowNonAsciiStack_Wait_ms));
    auto* queue = dynamic_cast<PrintQueueManager_Machine*>(&Osmiral::PrintQueueManager_get());
    ASSERT_NE(queue, nullptr);
    queue->StateHook_Set([this](int state) { m_hold.Entered(state); });
    struct SUnhook
    {
        pipeline::CQueueHook& hold;
        PrintQueueManager_Machine& queue;
        ~SUnhook()
        {
            hold.Release();
            queue.StateHook_Set({});
        }
    } unhook{m_hold, *queue};
    const MainWindowNonAsciiStack_fs::path hot = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
    ASSERT_FALSE(hot.empty());
    MainWindowNonAsciiStack_fs::create_directories(hot);
    const MainWindowNonAsciiStack_fs::path added = FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Jobs";
    MainWindowNonAsciiStack_fs::create_directories(added);
    ASSERT_TRUE(CM_Helper::Callback_Add(&m_watch, &pipeline::Announced_OnMessage));
    m_watching = true;
    if (c.second)
        m_window = std::make_unique<Tolvar_MainWindow>();
    else
        m_window = std::make_unique<Tolvar_MainApp>();
    m_window->show();
    ASSERT_TRUE(UiTestKit::waitUntil(&Idle, MainWindowNonAsciiStack_Wait_ms));

    for (const char* name : MainWindowNonAsciiStack_Names)
    {
        SCOPED_TRACE(name);
        // The hot folder: a copy that ended a while ago, printed by itself, deleted after its print.
        const MainWindowNonAsciiStack_fs::path dropped = hot / name;
        const std::wstring hotFile = FileHelper::wide_path_get(dropped);
        m_hold.Hold(MainWindowNonAsciiStack_PrintWait);
        rastertest::File_Write(dropped, sample);
        std::error_code error;
        MainWindowNonAsciiStack_fs::last_write_time(dropped, MainWindowNonAsciiStack_fs::file_time_type::clock::now() - std::chrono::seconds(10), error);
        ShownWhilePrinting(hotFile);
        EXPECT_TRUE(UiTestKit::waitUntil(
            [&] { return Records(hotFile).first == 1 && !MainWindowNonAsciiStack_fs::exists(dropped) && !Listed(hotFile) && Idle(); },
            MainWindowNonAsciiStack_Wait_ms))
            << "printed, deleted and off the list";
        EXPECT_EQ(Records(hotFile), std::make_pair(1, 1));

        // Add Job: the file stays where it is, and on the list.
        const MainWindowNonAsciiStack_fs::path chosen = added / name;
        const std::wstring addedFile = FileHelper::wide_path_get(chosen);
        rastertest::File_Write(chosen, sample);
        std::shared_ptr<PrintElement_Base> job;
        ASSERT_TRUE(m_window->JobList_Get()->PrintElement_Add(addedFile, job));
        ASSERT_TRUE(job);
        ASSERT_TRUE(UiTestKit::waitUntil(&pipeline::Printer_Idle, MainWindowNonAsciiStack_Wait_ms));
        ASSERT_TRUE(RowSelect(addedFile)) << "its row";
        m_hold.Hold(MainWindowNonAsciiStack_PrintWait);
        ASSERT_TRUE(m_window->action_PrintJob_triggered());
        ShownWhilePrinting(addedFile);
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return Records(addedFile).first == 1 && Idle(); }, MainWindowNonAsciiStack_Wait_ms));
        EXPECT_EQ(Records(addedFile), std::make_pair(1, 1));
        EXPECT_TRUE(MainWindowNonAsciiStack_fs::exists(chosen));
        EXPECT_TRUE(m_window->JobList_Get()->PrintElement_Remove(job));
    }

    // A network job: its header file lies in the hot folder of the start folder (below the folder
    // named outside ASCII in the second column).
    m_hold.Hold(MainWindowNonAsciiStack_PrintWait);
    ASSERT_TRUE(pipeline::Loopback_Send(server->BoundPort_Get(), sample));
    std::wstring networkFile;
    ASSERT_TRUE(UiTestKit::waitUntil(
        [&] {
            const std::lock_guard lock(m_watch.mutex);
            networkFile = m_watch.announced.empty() ? std::wstring() : m_watch.announced.front();
            return !networkFile.empty();
        },
        MainWindowNonAsciiStack_Wait_ms));
    EXPECT_EQ(FileHelper::fs_path(networkFile).parent_path(), hot);
    ShownWhilePrinting(networkFile);
    EXPECT_TRUE(UiTestKit::waitUntil(
        [&] { return Records(networkFile).first == 1 && !Listed(networkFile) && Idle() && !server->IsRunningOfClient(); },
        MainWindowNonAsciiStack_Wait_ms));
    EXPECT_EQ(Records(networkFile), std::make_pair(1, 1));
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return !MainWindowNonAsciiStack_fs::exists(FileHelper::fs_path(networkFile)); },
                                     MainWindowNonAsciiStack_Wait_ms))
        << "the header file is deleted after its print";
    const std::lock_guard lock(m_watch.mutex);
    EXPECT_EQ(m_watch.announced.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Windows, MainWindowNonAsciiStackTest,
                         ::testing::Values(SMainWindowNonAsciiStack_Case{false, false}, SMainWindowNonAsciiStack_Case{false, true},
                                           SMainWindowNonAsciiStack_Case{true, false}, SMainWindowNonAsciiStack_Case{true, true}),
                         MainWindowNonAsciiStack_Name);
