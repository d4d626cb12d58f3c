// Network jobs at the main window on the emulated printer (the stack tier): the seeded machine, the
// queue thread, the print-data server on a port of the test's own and the hot folder all running. A
// network job whose header comes in while a print is about to start (the printer still Ready) waits
// behind it; cancelled from its row, or its row left Idle and then deleted, it goes with its row and
// file, its sender sees an orderly close, and the port and the hot folder serve the next jobs. A job
// sent while a print runs is held without a row and prints after it.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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
#include "EPrintTaskAction.h"
#include "FileHelper.h"
#include "FrameFixture.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "MainWnd_Toolbar.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PipelineSeed.h"
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
#include "PrintQueueManager_Machine.h"
#include "PrintTaskItemUI.h"
#include "PrintTaskListUI.h"
#include "RasterTestFile.h"
#include "Ravenholt.h"
#include "SPrintHistoryRecord.h"
#include "StringUtils.h"
#include "ToolbarButtonUI.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace networkstack_test
{
namespace fs = std::filesystem;
constexpr int64_t Wait_ms = 600000;
// The queue thread's states: its step before the print of the element it took (the printer still
// Ready), and its wait for a print's end.
constexpr int BeforePrint = 10;
constexpr int PrintWait = 13;

class NetworkStack : public corvantatest::FrameTest
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override
    {
        // The queue goes with the stack: the hook leaves it first.
        if (m_queue)
        {
            m_hook.Release();
            m_queue->StateHook_Set({});
        }
        FrameTest::TearDown();
        if (m_watching)
            CM_Helper::Callback_Remove(&m_watch, &pipeline::Announced_OnMessage);
        m_machine.reset();
        pipeline::Seeded_Remove(m_folder);
    }

    // The window on the seeded machine's stack, the server on a port of the test's own, the queue's
    // hook and the hot folder; settled.
    void Stack_Up()
    {
        std::string error;
        ASSERT_TRUE(pipeline::Seeded_Make(SEED_START_FOLDER, m_folder, error)) << error;
        m_sample = rastertest::File_Read(fs::path(m_folder) / pipeline::kSampleFile);
        ASSERT_GT(m_sample.size(), 84u);
        m_machineSetUp = [] {
            SDPOption_Common common = GC_Helper::DPOption().Common();
            common.Words[SDPOption_Common::Word_PrintDataServerPort] = 0;
            EXPECT_TRUE(GC_Helper::DPOption().Common_Set(common, true));
        };
        ASSERT_NE(Frame_Open(m_folder, nullptr, UiTestKit::UiMachine::ETier::Stack), nullptr);
        ASSERT_TRUE(m_machine->stackUp());
        CEmuPrinter::Instance().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
        ASSERT_TRUE(Ravenholt::Initialize());
        m_server = dynamic_cast<COnlinePortMonitor_Ve1*>(Ravenholt_Global::OnlinePortMonitor());
        ASSERT_NE(m_server, nullptr);
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_server->BoundPort_Get() != 0; }, Wait_ms));
        m_port = m_server->BoundPort_Get();
        m_queue = dynamic_cast<PrintQueueManager_Machine*>(&Osmiral::PrintQueueManager_get());
        ASSERT_NE(m_queue, nullptr);
        m_queue->StateHook_Set([this](int state) { m_hook.Entered(state); });
        m_hot = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
        ASSERT_FALSE(m_hot.empty());
        fs::create_directories(m_hot);
        ASSERT_TRUE(CM_Helper::Callback_Add(&m_watch, &pipeline::Announced_OnMessage));
        m_watching = true;
        ASSERT_TRUE(m_frame->PrintTaskListUI_get(m_list));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return Settled(); }, Wait_ms));
    }
    // A copy into the hot folder that ended a while ago (the search judges it at once).
    std::wstring Hot_Drop(const std::string& name)
    {
        const fs::path file = m_hot / name;
        rastertest::File_Write(file, m_sample);
        std::error_code error;
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(10), error);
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
    // The history records of a file since the row began: (printed, cancelled).
    std::pair<int, int> Records(const std::wstring& file) const
    {
        const auto history = GC_Helper::PrintHistory().printHistory_list();
        int printed = 0, cancelled = 0;
        for (size_t i = std::min(m_historyFrom, history.size()); i < history.size(); ++i)
            if (fs::path(history[i].jobFullPath()) == fs::path(file))
                (history[i].jobCancel() ? cancelled : printed) += 1;
        return {printed, cancelled};
    }
    static std::shared_ptr<PrintElement_Base> Element(const std::wstring& file)
    {
        return Osmiral::PrintElementManager_get().PrintElement_Get(file);
    }
    PrintTaskItemUI* Row(const std::shared_ptr<PrintElement_Base>& job)
    {
        std::vector<PrintTaskItemUI*> rows;
        return m_list->JobElement_2_TaskItemUI(job, rows) && rows.size() == 1 ? rows[0] : nullptr;
    }
    // Every job recorded, nothing waiting or printing, the printer Ready, the server listening.
    bool Settled(const std::vector<std::wstring>& files = {}) const
    {
        for (const std::wstring& file : files)
            if (Records(file).first + Records(file).second == 0)
                return false;
        for (const auto& element : Osmiral::PrintElementManager_get().PrintElement_list())
            if (element->Status_Get() != EPrintElementStatus::Idle)
                return false;
        return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && !PS_Helper::Fallowmere_IsPrinting() &&
               m_server->ProcessState_Get() == 4 && !m_server->IsRunningOfClient();
    }
    void Row_Begin(const std::string& what)
    {
        for (const auto& entry : fs::directory_iterator(m_hot))
            fs::remove_all(entry.path());
        m_mark = "network stack frame row " + what;
        KLOG(Error) << m_mark;
        KLOG(Info) << m_mark;
        m_historyFrom = GC_Helper::PrintHistory().printHistory_list().size();
    }
    std::string Infos() const { return pipeline::Log_Tail(testlog::Log_After(m_mark, "Info")); }

    std::string m_folder;
    std::vector<uint8_t> m_sample;
    int m_port = 0;
    pipeline::SAnnounced m_watch;
    bool m_watching = false;
    pipeline::CQueueHook m_hook;
    PrintQueueManager_Machine* m_queue = nullptr;
    COnlinePortMonitor_Ve1* m_server = nullptr;
    PrintTaskListUI* m_list = nullptr;
    fs::path m_hot;
    size_t m_historyFrom = 0;
    std::string m_mark;
};

TEST_F(NetworkStack, AWaitingNetworkJobCancelledOrItsRowDeletedLetsItsSenderGo)
{
    ASSERT_NO_FATAL_FAILURE(Stack_Up());
    struct SRow
    {
        const char* what;
        bool refused; // the queue refuses the job (it holds 256 elements): its row waits for nothing, then is deleted
    };
    const std::vector<SRow> rows = {
        {"the job cancelled from its row", false},
        {"the job's row left without a queue entry by a full queue, then deleted", true},
    };
    for (size_t r = 0; r < rows.size(); ++r)
    {
        const SRow& row = rows[r];
        SCOPED_TRACE(row.what);
        Row_Begin(row.what);
        const size_t announcedBefore = Announced();
        m_hook.Hold(BeforePrint);
        const std::wstring first = Hot_Drop("first" + std::to_string(r) + ".prn");
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_hook.HeldAt(BeforePrint); }, Wait_ms));
        ASSERT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        // The queue full: one job the operator added, 256 times.
        std::shared_ptr<PrintElement_Base> filler;
        if (row.refused)
        {
            const fs::path file = fs::path(m_folder) / "filler.prn";
            rastertest::File_Write(file, m_sample);
            ASSERT_TRUE(m_list->AddTask(file.wstring()));
            filler = Element(file.wstring());
            ASSERT_TRUE(filler);
            for (int i = 0; i < PrintQueueManager_Base::ElementQueue_Capacity; ++i)
                ASSERT_TRUE(m_queue->PrintElement_Add(filler));
        }
        pipeline::CLoopbackSender sender(m_port);
        ASSERT_TRUE(sender.Send(m_sample));
        ASSERT_TRUE(UiTestKit::waitUntil(
            [&] { return Announced() > announcedBefore && Element(Announced(announcedBefore)); }, Wait_ms));
        const std::wstring network = Announced(announcedBefore);
        const std::shared_ptr<PrintElement_Base> job = Element(network);
        // Marked queued either way (a refused element keeps its status): not printing.
        EXPECT_EQ(job->Status_Get(), EPrintElementStatus::Queued);
        if (row.refused)
        {
            EXPECT_NE(testlog::Log_After(m_mark).find("the queue refused the hot-folder job"), std::string::npos);
        }
        PrintTaskItemUI* item = Row(job);
        ASSERT_NE(item, nullptr);
        if (row.refused)
        {
            // The queue emptied again; the filler's own row stays Idle.
            ASSERT_TRUE(m_queue->CancelJob(filler));
            ASSERT_TRUE(m_list->select_task(item));
            m_hook.Release();
            EXPECT_TRUE(m_list->TaskElementItemUI_RunAction_Select(EPrintTaskAction_Delete, item, nullptr));
        }
        else
        {
            // Cancelled from its row's menu while the print before it runs.
            m_hook.Hold(PrintWait);
            ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_hook.HeldAt(PrintWait); }, Wait_ms));
            ASSERT_TRUE(m_list->select_task(item));
            EXPECT_TRUE(m_list->Menu_PrintTask_RunAction(EPrintTaskAction_Cancel));
            m_hook.Release();
        }
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return Settled({first}) && !Element(network); }, Wait_ms)) << Infos();
        EXPECT_TRUE(sender.ClosedInOrder()) << Infos();
        // Ten seconds of clock: the repost of its announcement would have brought it back by then.
        UiTestKit::advance(10000);
        EXPECT_FALSE(Element(network)) << "its row came back";
        EXPECT_FALSE(fs::exists(FileHelper::fs_path(network)));
        EXPECT_EQ(Records(network), std::make_pair(0, 0));
        EXPECT_EQ(Records(first), std::make_pair(1, 0));
        const std::string infos = testlog::Log_After(m_mark, "Info");
        EXPECT_NE(infos.find("was cancelled before it printed: its sender was let go"), std::string::npos)
            << pipeline::Log_Tail(infos);
        EXPECT_NE(infos.find("Cancel Job"), std::string::npos) << pipeline::Log_Tail(infos);

        // The port and the hot folder serve again: a copy and a second network job print once each.
        const size_t announced = Announced();
        const std::wstring copy = Hot_Drop("copy" + std::to_string(r) + ".prn");
        pipeline::CLoopbackSender second(m_port);
        ASSERT_TRUE(second.Send(m_sample));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return Announced() > announced; }, Wait_ms)) << Infos();
        const std::wstring secondFile = Announced(announced);
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return Settled({copy, secondFile}); }, Wait_ms)) << Infos();
        EXPECT_TRUE(second.ClosedInOrder());
        EXPECT_EQ(Records(copy), std::make_pair(1, 0));
        EXPECT_EQ(Records(secondFile), std::make_pair(1, 0));
        EXPECT_EQ(Records(network), std::make_pair(0, 0));
        if (filler)
        {
            EXPECT_TRUE(m_list->RemoveTask(filler));
        }
    }
}

// The control: a job whose connection comes while a print runs is held without a row (the server waits
// for Ready before it writes its header) and prints once after that print.
TEST_F(NetworkStack, ANetworkJobSentWhileAPrintRunsIsHeldWithoutARowAndPrintsAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(Stack_Up());
    Row_Begin("held while printing");
    const size_t announcedBefore = Announced();
    m_hook.Hold(PrintWait);
    const std::wstring first = Hot_Drop("printing.prn");
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_hook.HeldAt(PrintWait); }, Wait_ms));
    // Until the print's end the queue thread holds, and with it the printer's status.
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() != EFallowmere::Ready; }, Wait_ms));
    pipeline::CLoopbackSender sender(m_port);
    ASSERT_TRUE(sender.Send(m_sample));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_server->ProcessState_Get() == 5; }, Wait_ms)) << Infos();
    EXPECT_EQ(Announced(), announcedBefore) << "announced while the print runs";
    EXPECT_EQ(Osmiral::PrintElementManager_get().PrintElement_list().size(), 1u) << "a row for the held job";
    m_hook.Release();
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return Announced() > announcedBefore; }, Wait_ms)) << Infos();
    const std::wstring network = Announced(announcedBefore);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return Settled({first, network}); }, Wait_ms)) << Infos();
    EXPECT_TRUE(sender.ClosedInOrder());
    EXPECT_EQ(Records(first), std::make_pair(1, 0));
    EXPECT_EQ(Records(network), std::make_pair(1, 0));
    EXPECT_EQ(Announced(), announcedBefore + 1);
}
// Prints that must stop (a sender refuses a machine setting) and the toolbar's Cancel, with jobs
// waiting behind them: the table the Qt windows run too.
TEST_F(NetworkStack, APrintThatMustStopCancelsWhatWaitsBehindIt)
{
    ASSERT_NO_FATAL_FAILURE(Stack_Up());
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
    front.wait = [](const std::function<bool()>& done) { return UiTestKit::waitUntil(done, Wait_ms); };
    front.pump = [] { UiTestKit::pump(); };
    front.add = [this](const std::wstring& file) { return m_list->AddTask(file) ? Element(file) : nullptr; };
    front.unlist = [this](const std::shared_ptr<PrintElement_Base>& job) { return m_list->RemoveTask(job); };
    front.print = [this](const std::vector<std::shared_ptr<PrintElement_Base>>& jobs) {
        for (PrintTaskItemUI* row : m_list->rows_get())
            row->selected(std::find(jobs.begin(), jobs.end(), row->JobElement_get()) != jobs.end());
        return m_frame->Print_Current_Job();
    };
    front.cancel = [this] {
        ToolbarButtonUI* cancel = m_frame->Toolbar_Get()->CancelButton_Get();
        return UiTestKit::waitUntil([cancel] { return cancel->IsEnabled(); }, Wait_ms) && UiTestKit::click(cancel);
    };
    front.cancelRow = [this](const std::shared_ptr<PrintElement_Base>& job) {
        PrintTaskItemUI* item = Row(job);
        return item != nullptr && m_list->select_task(item) && m_list->Menu_PrintTask_RunAction(EPrintTaskAction_Cancel);
    };
    // The main program's text box does not wait for an answer.
    front.textsTold = [](int) {};
    front.infoAfter = [](const std::string& mark) { return testlog::Log_After(mark, "Info"); };
    for (const pipeline::SGiveUpRow& row : pipeline::GiveUp_Rows())
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pipeline::GiveUp_RowRun(row, stack, front), "");
    }
}

// A cancel of all takes what waits when it comes; what is queued after it prints in its turn. In the
// idle rows the queue thread is held in its idle wait (or its wait for an element) while the row
// makes its cancel and its jobs; in the last one a print runs. One idle row holds the cancel between
// its mark and the post of its removal (the queue's seam) while the queue thread takes the job that
// waited: the cancel is still that job's.
TEST_F(NetworkStack, ACancelOfAllTakesOnlyWhatWaitsWhenItComes)
{
    ASSERT_NO_FATAL_FAILURE(Stack_Up());
    enum class EStep
    {
        Cancel,     // the cancel of all (the windows' Osmiral::cancel)
        CancelHeld, // the same, held once marked while the queue thread, let go, takes the row's job
        Print,      // the operator prints the row's job
        QueueAgain, // the row's job queued once more
        Loop,       // the row's job loaded as two loop copies
        Send,       // a network job sent
    };
    struct SRow
    {
        const char* what;
        const char* held; // the wait the queue thread is held in; null: a print runs
        std::vector<EStep> steps;
        int prints;       // records of the row's job (or the network job), none cancelled
    };
    using S = EStep;
    const std::vector<SRow> rows = {
        {"a cancel of all, then a job", "Input_Empty", {S::Cancel, S::Print}, 1},
        {"a cancel of all while the queue waits for an element, then a job", "Input_Apply", {S::Cancel, S::Print}, 1},
        {"a job, then a cancel of all", "Input_Empty", {S::Print, S::Cancel}, 0},
        {"a job, then a cancel of all whose removal is posted after the queue took the job", "Input_Empty",
         {S::Print, S::CancelHeld}, 0},
        {"a job, a cancel of all, the job queued again", "Input_Empty", {S::Print, S::Cancel, S::QueueAgain}, 1},
        {"a cancel of all, then loop copies", "Input_Empty", {S::Cancel, S::Loop}, 2},
        {"loop copies, then a cancel of all", "Input_Empty", {S::Loop, S::Cancel}, 0},
        {"a cancel of all, then a network job", "Input_Empty", {S::Cancel, S::Send}, 1},
        {"a cancel of all with a job waiting behind a print", nullptr, {S::Print, S::Cancel}, 0},
    };
    for (size_t r = 0; r < rows.size(); ++r)
    {
        const SRow& row = rows[r];
        SCOPED_TRACE(row.what);
        Row_Begin(row.what);
        const fs::path file = fs::path(m_folder) / ("cancel_all" + std::to_string(r) + ".prn");
        rastertest::File_Write(file, m_sample);
        ASSERT_TRUE(m_list->AddTask(file.wstring()));
        const std::shared_ptr<PrintElement_Base> job = Element(file.wstring());
        ASSERT_TRUE(job);
        pipeline::CIdleWaitHold idle;
        std::wstring printing;
        if (row.held != nullptr)
        {
            idle.Hold(row.held);
            ASSERT_TRUE(UiTestKit::waitUntil([&] { return idle.Held(); }, Wait_ms));
        }
        else
        {
            // A copy about to print (the printer still Ready): the row's job is queued behind it, and
            // the cancel comes while it prints.
            m_hook.Hold(BeforePrint);
            printing = Hot_Drop("printing" + std::to_string(r) + ".prn");
            ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_hook.HeldAt(BeforePrint); }, Wait_ms));
        }
        const size_t announced = Announced();
        std::unique_ptr<pipeline::CLoopbackSender> sender;
        bool idleLetGo = false;
        for (const EStep step : row.steps)
            switch (step)
            {
            case S::Cancel:
                if (row.held == nullptr)
                {
                    m_hook.Hold(PrintWait);
                    ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_hook.HeldAt(PrintWait); }, Wait_ms));
                }
                ASSERT_TRUE(Osmiral::cancel());
                break;
            case S::CancelHeld:
            {
                // Marked, not yet posted: the thread goes from its idle wait to its next element and is
                // held at its step before the print once it took one.
                bool taken = false;
                PrintQueueManager_Base::CancelAllMarked_Test_Set([&](PrintQueueManager_Base&) {
                    m_hook.Hold(BeforePrint);
                    idle.Release();
                    taken = UiTestKit::waitUntil([&] { return m_hook.HeldAt(BeforePrint); }, Wait_ms);
                });
                const bool cancelled = Osmiral::cancel();
                PrintQueueManager_Base::CancelAllMarked_Test_Set(nullptr);
                idleLetGo = true;
                ASSERT_TRUE(cancelled);
                ASSERT_TRUE(taken) << "the queue thread took no element" << Infos();
                EXPECT_EQ(m_queue->CurElement_Get(), job);
                break;
            }
            case S::Print:
                ASSERT_TRUE(UiTestKit::waitUntil([&] { return Osmiral::print_job(job); }, Wait_ms));
                break;
            case S::QueueAgain: ASSERT_TRUE(m_queue->PrintElement_Add(job)); break;
            case S::Loop: ASSERT_TRUE(m_queue->JobQueue_Add({job}, 2)); break;
            case S::Send:
                sender = std::make_unique<pipeline::CLoopbackSender>(m_port);
                ASSERT_TRUE(sender->Send(m_sample));
                ASSERT_TRUE(UiTestKit::waitUntil(
                    [&] {
                        const auto network = Announced() > announced ? Element(Announced(announced)) : nullptr;
                        return network && network->Status_Get() == EPrintElementStatus::Queued;
                    },
                    Wait_ms))
                    << Infos();
                break;
            }
        if (row.held != nullptr && !idleLetGo)
        {
            EXPECT_TRUE(idle.Held()) << "the wait ended before the row's steps were made";
        }
        idle.Release();
        m_hook.Release();
        const std::wstring printed = sender ? Announced(announced) : file.wstring();
        std::vector<std::wstring> recorded = printing.empty() ? std::vector<std::wstring>{} : std::vector{printing};
        if (row.prints > 0)
            recorded.push_back(printed);
        // A row that fails goes on to its checks, so that each row tells what became of its jobs.
        EXPECT_TRUE(UiTestKit::waitUntil(
            [&] {
                return Settled(recorded) && !m_queue->JobElement_Queue_Get().PrintElement_Exist() &&
                       Records(printed).first >= row.prints;
            },
            Wait_ms));
        EXPECT_EQ(Records(printed), std::make_pair(row.prints, 0)) << Infos();
        if (!printing.empty())
        {
            EXPECT_EQ(Records(printing), std::make_pair(0, 1));
        }
        if (sender)
        {
            EXPECT_TRUE(sender->ClosedInOrder()) << Infos();
            EXPECT_EQ(Infos().find("was cancelled before it printed"), std::string::npos) << Infos();
        }
        else
        {
            EXPECT_EQ(job->Status_Get(), EPrintElementStatus::Idle);
            EXPECT_TRUE(fs::exists(file));
        }
        if (idleLetGo)
        {
            EXPECT_NE(Infos().find("cancelled before its print began: no print"), std::string::npos) << Infos();
        }
        if (Element(file.wstring()))
        {
            EXPECT_TRUE(m_list->RemoveTask(job));
        }
    }
}
} // namespace networkstack_test
