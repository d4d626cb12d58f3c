// Network jobs and hot-folder jobs side by side on the emulated printer (the stack tier): the Qt main
// window, the queue thread, the print-data server on a port of the test's own and the hot folder all
// running. One table of interleavings, each made deterministic through the queue thread's state hook
// (a print running is the queue in its print wait; the element choice is held at its state): every
// job is printed exactly once (its history record), a network job whose client left is cancelled and
// recorded, nothing is left waiting, the printer ends Ready and no file reader waited for data. The
// tables run through both windows; the reduced one has no job list an operator sees, but it prints
// network jobs and hot-folder copies as the complete one does.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAction>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "PipelineGiveUp.h"
#include "PipelineNetwork.h"
#include "PipelineQueueHook.h"
#include "BoostXmlSerialize_Base.h"
#include "CCustomBoostLog.h"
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
#include "LogAfter.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PipelineSeed.h"
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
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
namespace MainWindowNetworkStack_fs = std::filesystem;
constexpr int64_t MainWindowNetworkStack_Wait_ms = 600000;
// The queue thread's states the rows hold on: its element choice, and its wait for a print's end.
constexpr int MainWindowNetworkStack_InputApply = 5;
constexpr int MainWindowNetworkStack_PrintWait = 13;
// Its step before the print of the element it took: the printer still reports Ready.
constexpr int MainWindowNetworkStack_BeforePrint = 10;

class MainWindowNetworkStackTest : public ::testing::Test
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override
    {
        // The queue goes with the stack, before the window: the hook leaves it first.
        if (m_queue)
        {
            m_hook.Release();
            m_queue->StateHook_Set({});
        }
        m_stack.reset();
        m_window.reset();
        if (m_watching)
            CM_Helper::Callback_Remove(&m_watch, &pipeline::Announced_OnMessage);
        pipeline::Seeded_Remove(m_folder);
    }
    // A copy into the hot folder that ended a while ago (the search judges it at once).
    std::wstring Hot_Drop(const std::vector<uint8_t>& bytes, const std::string& name)
    {
        const MainWindowNetworkStack_fs::path file = m_hot / name;
        rastertest::File_Write(file, bytes);
        std::error_code error;
        MainWindowNetworkStack_fs::last_write_time(
            file, MainWindowNetworkStack_fs::file_time_type::clock::now() - std::chrono::seconds(10), error);
        EXPECT_FALSE(error) << error.message();
        return file.wstring();
    }
    size_t Announced()
    {
        const std::lock_guard lock(m_watch.mutex);
        return m_watch.announced.size();
    }
    std::wstring Announced(size_t i)
    {
        const std::lock_guard lock(m_watch.mutex);
        return i < m_watch.announced.size() ? m_watch.announced[i] : std::wstring();
    }
    // The history records of the row so far (a file name of an earlier row may come again).
    std::vector<SPrintHistoryRecord> RowRecords() const
    {
        const auto history = GC_Helper::PrintHistory().printHistory_list();
        return {history.begin() + std::min(m_historyFrom, history.size()), history.end()};
    }
    // The row's history records of a file: (printed, cancelled).
    std::pair<int, int> Records(const std::wstring& file) const
    {
        int printed = 0, cancelled = 0;
        for (const auto& record : RowRecords())
            if (MainWindowNetworkStack_fs::path(record.jobFullPath()) == MainWindowNetworkStack_fs::path(file))
                (record.jobCancel() ? cancelled : printed) += 1;
        return {printed, cancelled};
    }
    // The row's latest record of a file.
    SPrintHistoryRecord Record(const std::wstring& file) const
    {
        const auto history = RowRecords();
        for (auto it = history.rbegin(); it != history.rend(); ++it)
            if (MainWindowNetworkStack_fs::path(it->jobFullPath()) == MainWindowNetworkStack_fs::path(file))
                return *it;
        ADD_FAILURE() << "no record of " << StringUtils::wstring_2_string(file);
        return {};
    }
    // Every job recorded, the queue idle with nothing waiting, the printer Ready, the server listening.
    bool Settled(const std::vector<std::wstring>& files) const
    {
        // A record for each job, also where two jobs had one file name.
        for (const std::wstring& file : files)
        {
            const auto [printed, cancelled] = Records(file);
            if (printed + cancelled < std::count(files.begin(), files.end(), file))
                return false;
        }
        for (const auto& element : Osmiral::PrintElementManager_get().PrintElement_list())
            if (element->Status_Get() != EPrintElementStatus::Idle)
                return false;
        return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && !PS_Helper::Fallowmere_IsPrinting() &&
               m_server->ProcessState_Get() == 4 && !m_server->IsRunningOfClient();
    }

    // The machine the README seeds, its stack with the server on a port of the test's own, the queue's
    // hook, the hot folder and the window, settled.
    void Stack_Up()
    {
        std::string error;
        ASSERT_TRUE(pipeline::Seeded_Make(SEED_START_FOLDER, m_folder, error)) << error;
        m_sample = rastertest::File_Read(MainWindowNetworkStack_fs::path(m_folder) / pipeline::kSampleFile);
        ASSERT_GT(m_sample.size(), 84u);
        // The server on a port of the test's own, also where the stack starts it.
        const auto freePort = [] {
            SDPOption_Common common = GC_Helper::DPOption().Common();
            common.Words[SDPOption_Common::Word_PrintDataServerPort] = 0;
            EXPECT_TRUE(GC_Helper::DPOption().Common_Set(common, true));
        };
        m_stack = std::make_unique<UiTestKit::UiMachine>(m_folder, UiTestKit::UiMachine::ETier::Stack, freePort);
        ASSERT_TRUE(m_stack->stackUp());
        CEmuPrinter::Instance().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
        ASSERT_TRUE(Ravenholt::Initialize());
        m_server = dynamic_cast<COnlinePortMonitor_Ve1*>(Ravenholt_Global::OnlinePortMonitor());
        ASSERT_NE(m_server, nullptr);
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_server->BoundPort_Get() != 0; }, MainWindowNetworkStack_Wait_ms));
        m_port = m_server->BoundPort_Get();
        m_queue = dynamic_cast<PrintQueueManager_Machine*>(&Osmiral::PrintQueueManager_get());
        ASSERT_NE(m_queue, nullptr);
        m_queue->StateHook_Set([this](int state) { m_hook.Entered(state); });
        m_hot = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
        ASSERT_FALSE(m_hot.empty());
        MainWindowNetworkStack_fs::create_directories(m_hot);
        ASSERT_TRUE(CM_Helper::Callback_Add(&m_watch, &pipeline::Announced_OnMessage));
        m_watching = true;
        if (m_reduced)
            m_window = std::make_unique<Tolvar_MainWindow>();
        else
            m_window = std::make_unique<Tolvar_MainApp>();
        m_window->show();
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return Settled({}); }, MainWindowNetworkStack_Wait_ms));
    }

    std::string m_folder;
    std::vector<uint8_t> m_sample;
    std::unique_ptr<UiTestKit::UiMachine> m_stack;
    int m_port = 0;
    std::unique_ptr<MainWnd_Base> m_window;
    pipeline::SAnnounced m_watch;
    bool m_watching = false;
    pipeline::CQueueHook m_hook;
    PrintQueueManager_Machine* m_queue = nullptr;
    COnlinePortMonitor_Ve1* m_server = nullptr;
    MainWindowNetworkStack_fs::path m_hot;
    size_t m_historyFrom = 0;
    // The reduced window (Tolvar_MainWindow) in place of the complete one.
    bool m_reduced = false;
};

// The tables through both windows: false the complete one, true the reduced one.
class MainWindowNetworkStackWindowsTest : public MainWindowNetworkStackTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        m_reduced = GetParam();
        MainWindowNetworkStackTest::SetUp();
    }
};
} // namespace

TEST_P(MainWindowNetworkStackWindowsTest, NetworkAndHotFolderJobsInterleavedEachPrintOnce)
{
    // The machine the README seeds, printing its sample job from both sources.
    ASSERT_NO_FATAL_FAILURE(Stack_Up());
    const std::vector<uint8_t>& sample = m_sample;
    const int port = m_port;

    struct SRow
    {
        const char* what;
        int hot;      // hot-folder jobs
        int network;  // network jobs, each sent whole and its side closed
        // How they meet: 0 all at once; 1 the network jobs sent while the first hot-folder job prints;
        // 2 the network jobs announced while the queue holds at its choice with the hot-folder job
        // waiting in it; 3 as 1, but the client sends its header only and leaves; 4 no hot-folder
        // job: the first client leaves half way through its data, the next after its header; 5 the
        // first client leaves half way, and while its job prints the hot-folder job comes and the
        // second client sends whole (the server holds it until the first one ends).
        int meeting;
    };
    const std::vector<SRow> rows = {
        {"a network job accepted while a hot-folder job prints, sent whole and closed", 1, 1, 1},
        {"a network job accepted just before the queue takes a waiting hot-folder job", 1, 1, 2},
        {"two hot-folder jobs and three network jobs together", 2, 3, 0},
        {"a network job whose client leaves after its header while a hot-folder job prints", 2, 1, 3},
        {"a network job cut half way, then one cut before its first band", 0, 2, 4},
        // The jobs behind a cut one are not yet queued when its print is cancelled with all.
        {"a network job cut half way with a hot-folder job and a second network job behind it", 1, 2, 5},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // What the rows before left in the folder (their jobs are done) is not this row's.
        for (const auto& entry : MainWindowNetworkStack_fs::directory_iterator(m_hot))
            MainWindowNetworkStack_fs::remove_all(entry.path());
        const std::string mark = "network stack row " + std::string(row.what);
        KLOG(Error) << mark;
        KLOG(Info) << mark;
        m_historyFrom = GC_Helper::PrintHistory().printHistory_list().size();
        const size_t announcedBefore = Announced();
        std::vector<std::vector<uint8_t>> sends;
        for (int i = 0; i < row.network; ++i)
            sends.push_back(sample);
        std::vector<std::unique_ptr<pipeline::CLoopbackSender>> senders;
        std::mutex sendersMutex;
        auto send = [&] {
            const std::lock_guard lock(sendersMutex);
            for (size_t i = 0; i < sends.size(); ++i)
            {
                const size_t whole = sends[i].size();
                const size_t n = row.meeting == 3 || (row.meeting == 4 && i == 1) ? 84 : row.meeting == 4 ? whole / 2 : whole;
                senders.push_back(std::make_unique<pipeline::CLoopbackSender>(port));
                EXPECT_TRUE(senders.back()->Send(sends[i], n));
            }
        };
        std::vector<std::wstring> hotFiles;
        std::vector<std::vector<uint8_t>> hotJobs;
        for (int i = 0; i < row.hot; ++i)
            hotJobs.push_back(sample);
        switch (row.meeting)
        {
        case 4:
            send();
            break;
        case 5:
        {
            senders.push_back(std::make_unique<pipeline::CLoopbackSender>(port));
            EXPECT_TRUE(senders.back()->Send(sends[0], sends[0].size() / 2));
            // From the queue thread as the cut job's print runs: the second client connects and sends.
            m_hook.Act(MainWindowNetworkStack_PrintWait, [&] {
                const std::lock_guard lock(sendersMutex);
                senders.push_back(std::make_unique<pipeline::CLoopbackSender>(port));
                EXPECT_TRUE(senders.back()->Send(sends[1]));
            });
            ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_hook.Acted(); }, MainWindowNetworkStack_Wait_ms));
            hotFiles.push_back(Hot_Drop(hotJobs[0], "behindcut.prn"));
            break;
        }
        case 0:
            for (size_t i = 0; i < hotJobs.size(); ++i)
                hotFiles.push_back(Hot_Drop(hotJobs[i], "together" + std::to_string(i) + ".prn"));
            send();
            break;
        case 1:
        case 3:
            // Sent from the queue thread as it enters the first print's wait: that print runs.
            m_hook.Act(MainWindowNetworkStack_PrintWait, send);
            for (size_t i = 0; i < hotJobs.size(); ++i)
                hotFiles.push_back(Hot_Drop(hotJobs[i], "printing" + std::to_string(row.meeting) + "_" + std::to_string(i) + ".prn"));
            ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_hook.Acted(); }, MainWindowNetworkStack_Wait_ms));
            break;
        case 2:
        {
            m_hook.Hold(MainWindowNetworkStack_InputApply);
            ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_hook.Held(); }, MainWindowNetworkStack_Wait_ms));
            hotFiles.push_back(Hot_Drop(hotJobs[0], "waiting.prn"));
            // The window's search, as the queue's scan would ask for it: the job is queued, not taken.
            ASSERT_TRUE(CM_Helper::post_message(EBrannochId::HotFolderFile_Search, nullptr, 0));
            ASSERT_TRUE(UiTestKit::waitUntil(
                [&] { return Osmiral::PrintElementManager_get().Exist_File(hotFiles[0]); }, MainWindowNetworkStack_Wait_ms));
            send();
            ASSERT_TRUE(UiTestKit::waitUntil([&] { return Announced() == announcedBefore + sends.size(); },
                                             MainWindowNetworkStack_Wait_ms));
            ASSERT_TRUE(UiTestKit::waitUntil(
                [&] { return Osmiral::PrintElementManager_get().Exist_File(Announced(announcedBefore)); },
                MainWindowNetworkStack_Wait_ms));
            m_hook.Release();
            break;
        }
        }
        // Two cut jobs: the cancel of all that the first one's cut brings may be handled once the
        // second is queued (a loaded machine's window answers late), and then lets its sender go. Either
        // way nothing of it prints; a job let go leaves the line instead of a record.
        const auto letGo = [&](const std::wstring& file) {
            return row.meeting == 4 &&
                   testlog::Log_After(mark, "Info").find("the network job " + FileHelper::native_path_get(file) +
                                                         " was cancelled before it printed: its sender was let go") !=
                       std::string::npos;
        };
        // The server takes one client at a time: the later ones are announced as the earlier ones end.
        std::vector<std::wstring> networkFiles;
        ASSERT_TRUE(UiTestKit::waitUntil(
            [&] {
                if (Announced() < announcedBefore + sends.size())
                    return false;
                networkFiles.clear();
                for (size_t i = 0; i < sends.size(); ++i)
                    networkFiles.push_back(Announced(announcedBefore + i));
                std::vector<std::wstring> all = hotFiles;
                for (const std::wstring& file : networkFiles)
                    if (!letGo(file))
                        all.push_back(file);
                return Settled(all);
            },
            MainWindowNetworkStack_Wait_ms))
            << Announced() - announcedBefore << " of " << sends.size() << " announced\n"
            << pipeline::Log_Tail(testlog::Log_After(mark, "Info"));
        // A cancel of all a cut job posted is handled within its own row, not in the next one's.
        UiTestKit::pump();
        EXPECT_EQ(Announced(), announcedBefore + sends.size()) << "a client announced twice or one too many";
        for (const std::wstring& file : hotFiles)
            EXPECT_EQ(Records(file), std::make_pair(1, 0)) << StringUtils::wstring_2_string(file);
        for (size_t i = 0; i < networkFiles.size(); ++i)
        {
            // One record a job, also where two jobs of one second had the same file name.
            const int jobs = int(std::count(networkFiles.begin(), networkFiles.end(), networkFiles[i]));
            const bool cancelled = row.meeting == 5 ? i == 0 : row.meeting >= 3;
            if (letGo(networkFiles[i]))
            {
                EXPECT_EQ(Records(networkFiles[i]), std::make_pair(0, 0)) << StringUtils::wstring_2_string(networkFiles[i]);
                continue;
            }
            if (row.meeting != 4)
                EXPECT_EQ(Records(networkFiles[i]), cancelled ? std::make_pair(0, jobs) : std::make_pair(jobs, 0))
                    << StringUtils::wstring_2_string(networkFiles[i]);
            else
                EXPECT_EQ(Records(networkFiles[i]).second, jobs) << StringUtils::wstring_2_string(networkFiles[i]);
            // Ended before its first band, after a whole print or one cut part way: nothing printed.
            if (row.meeting == 3 || (row.meeting == 4 && i == 1))
            {
                const SPrintHistoryRecord record = Record(networkFiles[i]);
                EXPECT_EQ(record.copyCount_complete(), 0) << pipeline::Log_Tail(testlog::Log_After(mark, "Info"));
                EXPECT_FLOAT_EQ(record.printedLength_m(), 0.0F);
                EXPECT_FLOAT_EQ(record.printedArea_m2(), 0.0F);
            }
        }
        if (row.meeting == 5)
        {
            // The second client's job first: the hot folder is not looked at while a client sends.
            const auto history = RowRecords();
            const auto at = [&](const std::wstring& file) {
                return std::find_if(history.begin(), history.end(), [&](const SPrintHistoryRecord& record) {
                           return MainWindowNetworkStack_fs::path(record.jobFullPath()) == MainWindowNetworkStack_fs::path(file);
                       }) - history.begin();
            };
            EXPECT_LT(at(networkFiles[1]), at(hotFiles[0])) << pipeline::Log_Tail(testlog::Log_After(mark, "Info"));
        }
        const std::string errors = testlog::Log_After(mark);
        EXPECT_EQ(errors.find("Wait Rip File Data"), std::string::npos) << errors.substr(0, 3000);
    }
}

// Prints that must stop (a sender refuses a machine setting) and the operator's Cancel, with jobs
// waiting behind them: the shared table through both windows.
TEST_P(MainWindowNetworkStackWindowsTest, APrintThatMustStopCancelsWhatWaitsBehindIt)
{
    ASSERT_NO_FATAL_FAILURE(Stack_Up());
    PrintJobListControl* list = m_window->JobList_Get();
    ASSERT_NE(list, nullptr);
    pipeline::SGiveUpStack stack;
    stack.queue = m_queue;
    stack.server = m_server;
    stack.port = m_port;
    stack.hook = &m_hook;
    stack.announced = &m_watch;
    stack.folder = m_folder;
    stack.hot = m_hot;
    stack.sample = m_sample;
    pipeline::SGiveUpFront front;
    front.wait = [](const std::function<bool()>& done) { return UiTestKit::waitUntil(done, MainWindowNetworkStack_Wait_ms); };
    front.pump = [] { UiTestKit::pump(); };
    front.add = [list](const std::wstring& file) {
        std::shared_ptr<PrintElement_Base> job;
        return list->PrintElement_Add(file, job) ? job : nullptr;
    };
    front.unlist = [list](const std::shared_ptr<PrintElement_Base>& job) { return list->PrintElement_Remove(job); };
    front.print = [this, list](const std::vector<std::shared_ptr<PrintElement_Base>>& jobs) {
        QTableView* view = list->TableView_Get();
        view->clearSelection();
        const auto& all = Osmiral::PrintElementManager_get().PrintElement_list();
        for (const auto& job : jobs)
        {
            const int row = int(std::find(all.begin(), all.end(), job) - all.begin());
            view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        return m_window->action_PrintJob_triggered();
    };
    front.cancel = [this] {
        QAction* cancel = m_window->Action_Cancel();
        if (!UiTestKit::waitUntil([cancel] { return cancel->isEnabled(); }, MainWindowNetworkStack_Wait_ms))
            return false;
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
        cancel->trigger();
        return true;
    };
    front.cancelRow = [list](const std::shared_ptr<PrintElement_Base>& job) {
        const auto& all = Osmiral::PrintElementManager_get().PrintElement_list();
        const auto at = std::find(all.begin(), all.end(), job);
        if (at == all.end())
            return false;
        list->TableView_Get()->selectRow(int(at - all.begin()));
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
        list->Action_Cancel()->trigger();
        return true;
    };
    front.textsTold = [](int n) {
        for (int i = 0; i < n; ++i)
            UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    };
    front.infoAfter = [](const std::string& mark) { return testlog::Log_After(mark, "Info"); };
    for (const pipeline::SGiveUpRow& row : pipeline::GiveUp_Rows())
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pipeline::GiveUp_RowRun(row, stack, front), "");
    }
}

// A network job whose header comes in while a print is about to start (the printer still Ready) waits
// in the queue behind it. Cancelled from its row menu, it goes with its row and file, its sender sees an
// orderly close, and the server and the hot folder serve the next jobs; a job the operator added by
// hand keeps its row (Idle) and its file when cancelled so.
TEST_F(MainWindowNetworkStackTest, AWaitingNetworkJobCancelledFromItsRowLetsItsSenderGo)
{
    ASSERT_NO_FATAL_FAILURE(Stack_Up());
    PrintJobListControl* list = m_window->JobList_Get();
    ASSERT_NE(list, nullptr);
    const auto element = [](const std::wstring& file) { return Osmiral::PrintElementManager_get().PrintElement_Get(file); };
    const auto rowOf = [](const std::shared_ptr<PrintElement_Base>& job) {
        const auto& all = Osmiral::PrintElementManager_get().PrintElement_list();
        return int(std::find(all.begin(), all.end(), job) - all.begin());
    };
    struct SRow
    {
        const char* what;
        bool network; // the cancelled job came over the network; else it was added by hand
    };
    const std::vector<SRow> rows = {
        {"the network job cancelled from its row menu", true},
        {"a job added by hand cancelled from its row menu", false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        for (const auto& entry : MainWindowNetworkStack_fs::directory_iterator(m_hot))
            MainWindowNetworkStack_fs::remove_all(entry.path());
        const std::string mark = "network stack cancel " + std::string(row.what);
        KLOG(Error) << mark;
        KLOG(Info) << mark;
        m_historyFrom = GC_Helper::PrintHistory().printHistory_list().size();
        const size_t announcedBefore = Announced();

        // The print taken and about to start.
        m_hook.Hold(MainWindowNetworkStack_BeforePrint);
        const std::wstring first = Hot_Drop(m_sample, std::string("first") + (row.network ? "N" : "H") + ".prn");
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_hook.Held(); }, MainWindowNetworkStack_Wait_ms));
        ASSERT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        std::unique_ptr<pipeline::CLoopbackSender> sender;
        std::wstring cancelled;
        if (row.network)
        {
            sender = std::make_unique<pipeline::CLoopbackSender>(m_port);
            ASSERT_TRUE(sender->Send(m_sample, m_sample.size()));
            ASSERT_TRUE(UiTestKit::waitUntil([&] { return Announced() > announcedBefore; }, MainWindowNetworkStack_Wait_ms));
            cancelled = Announced(announcedBefore);
        }
        else
        {
            const MainWindowNetworkStack_fs::path file = MainWindowNetworkStack_fs::path(m_folder) / "byhand.prn";
            rastertest::File_Write(file, m_sample);
            cancelled = file.wstring();
            std::shared_ptr<PrintElement_Base> added;
            ASSERT_TRUE(list->PrintElement_Add(cancelled, added));
            ASSERT_TRUE(m_queue->PrintElement_Add(added));
        }
        ASSERT_TRUE(UiTestKit::waitUntil(
            [&] { return element(cancelled) && element(cancelled)->Status_Get() == EPrintElementStatus::Queued; },
            MainWindowNetworkStack_Wait_ms));
        const std::shared_ptr<PrintElement_Base> job = element(cancelled);
        list->TableView_Get()->selectRow(rowOf(job));
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
        list->Action_Cancel()->trigger();
        m_hook.Release();

        if (!row.network)
        {
            ASSERT_TRUE(UiTestKit::waitUntil([&] { return Settled({first}); }, MainWindowNetworkStack_Wait_ms))
                << pipeline::Log_Tail(testlog::Log_After(mark, "Info"));
            EXPECT_EQ(element(cancelled), job) << "its row stays";
            EXPECT_EQ(job->Status_Get(), EPrintElementStatus::Idle);
            EXPECT_TRUE(MainWindowNetworkStack_fs::exists(FileHelper::fs_path(cancelled)));
            EXPECT_EQ(Records(cancelled), std::make_pair(0, 0));
            EXPECT_EQ(Records(first), std::make_pair(1, 0));
            ASSERT_TRUE(list->PrintElement_Remove(job));
            continue;
        }
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return Settled({first}) && !element(cancelled); }, MainWindowNetworkStack_Wait_ms))
            << pipeline::Log_Tail(testlog::Log_After(mark, "Info"));
        EXPECT_TRUE(sender->ClosedInOrder()) << pipeline::Log_Tail(testlog::Log_After(mark, "Info"));
        // Ten seconds of clock: the repost of its announcement would have brought it back by then.
        EXPECT_FALSE(UiTestKit::waitUntil([] { return false; }, 10000));
        EXPECT_EQ(element(cancelled), nullptr) << "its row came back";
        EXPECT_FALSE(MainWindowNetworkStack_fs::exists(FileHelper::fs_path(cancelled)));
        EXPECT_EQ(Records(cancelled), std::make_pair(0, 0));
        EXPECT_EQ(Records(first), std::make_pair(1, 0));
        const std::string infos = testlog::Log_After(mark, "Info");
        EXPECT_NE(infos.find("its sender was let go"), std::string::npos) << pipeline::Log_Tail(infos);
        EXPECT_NE(infos.find("Cancel Job"), std::string::npos) << pipeline::Log_Tail(infos);

        // The port and the hot folder serve again: a copy and a second network job print once each.
        const size_t announced = Announced();
        const std::wstring copy = Hot_Drop(m_sample, "copy.prn");
        pipeline::CLoopbackSender second(m_port);
        ASSERT_TRUE(second.Send(m_sample, m_sample.size()));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return Announced() > announced; }, MainWindowNetworkStack_Wait_ms));
        const std::wstring secondFile = Announced(announced);
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return Settled({first, copy, secondFile}); }, MainWindowNetworkStack_Wait_ms))
            << pipeline::Log_Tail(testlog::Log_After(mark, "Info"));
        EXPECT_TRUE(second.ClosedInOrder());
        EXPECT_EQ(Records(copy), std::make_pair(1, 0));
        EXPECT_EQ(Records(secondFile), std::make_pair(1, 0));
        EXPECT_EQ(Records(cancelled), std::make_pair(0, 0));
        EXPECT_EQ(Announced(), announced + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MainWindowNetworkStackWindowsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "MainWindow" : "MainApp");
                         });
