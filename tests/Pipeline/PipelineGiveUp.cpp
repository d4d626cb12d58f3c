#include "PipelineGiveUp.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <utility>

#include "CCustomBoostLog.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "COnlinePortMonitor_Ve1.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_PrintHistory.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "EPrintElementStatus.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PipelineBusCount.h"
#include "PipelineNetwork.h"
#include "PipelineQueueHook.h"
#include "PrintElementManager.h"
#include "JobInformation.h"
#include "PrintElement_Base.h"
#include "PrintElement_Job.h"
#include "PrintQueueManager_Machine.h"
#include "SPrintHistoryRecord.h"
#include "StringUtils.h"

namespace pipeline
{
namespace
{
namespace fs = std::filesystem;
using GiveUp_Element = std::shared_ptr<PrintElement_Base>;

// The queue thread's states the rows hold at: its step before a print (the printer still Ready), and
// its step after a print's end (reached also when the print could not be begun).
constexpr int GiveUp_BeforePrint = 10;
constexpr int GiveUp_AfterPrint = 14;
// The print-data server's states while it takes a job's data (its steps 4 and 5 from 15): past its wait
// for the print, so the reader's stop ends its read.
constexpr int GiveUp_ServerChunk = 19;
constexpr int GiveUp_ServerReceive = 20;
// An X acceleration distance below the 2 mm every sender accepts.
constexpr float GiveUp_Refused_AccDistance_mm = 1.0F;
// The sender let go sees its connection closed within this (real time).
constexpr int GiveUp_LetGo_s = 5;
// A print's begin, as the print procedure logs it.
constexpr const char* GiveUp_PrintBegun = "PrintType = ";
constexpr const char* GiveUp_LetGoLine = "was cancelled before it printed: its sender was let go";

// Rows run so far in this process: each row's files have names of their own.
int g_giveUpRuns = 0;

// The X acceleration distance every sender refuses while it lives; the machine's own one after.
class CGiveUpFault
{
public:
    explicit CGiveUpFault(bool on) : m_saved(GC_Helper::AxisParam().AxisCommon_x())
    {
        if (!on)
            return;
        SAxisCommon_X x = m_saved;
        x.xAccDis_mm = GiveUp_Refused_AccDistance_mm;
        m_set = GC_Helper::AxisParam().AxisCommon_x_Set(x, false);
    }
    ~CGiveUpFault() { Off(); }
    CGiveUpFault(const CGiveUpFault&) = delete;
    CGiveUpFault& operator=(const CGiveUpFault&) = delete;
    void Off()
    {
        if (std::exchange(m_set, false))
            GC_Helper::AxisParam().AxisCommon_x_Set(m_saved, false);
    }

private:
    const SAxisCommon_X m_saved;
    bool m_set = false;
};

size_t GiveUp_Count(const std::string& text, const std::string& needle)
{
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

std::string GiveUp_Name(const std::wstring& path)
{
    return FileHelper::native_path_get(path);
}

GiveUp_Element GiveUp_Listed(const std::wstring& file)
{
    return Osmiral::PrintElementManager_get().PrintElement_Get(file);
}

class CGiveUpRun
{
public:
    CGiveUpRun(const SGiveUpRow& row, const SGiveUpStack& stack, const SGiveUpFront& front)
        : m_row(row), m_stack(stack), m_front(front), m_fault(row.fault)
    {
        ++g_giveUpRuns;
        m_mark = std::string("give-up row ") + row.name;
        KLOG(Info) << m_mark;
        m_historyFrom = GC_Helper::PrintHistory().printHistory_list().size();
    }

    std::string Run()
    {
        if (!m_texts.Added() || !m_aborts.Added())
            return "the operator texts are not counted";
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(m_stack.hot, error))
            fs::remove_all(entry.path(), error);
        if (!m_front.wait([&] { return Settled({}); }))
            return "the stack is not settled before the row";
        switch (m_row.meeting)
        {
        case EGiveUpMeeting::TwoInOneRequest: TwoInOneRequest(); break;
        case EGiveUpMeeting::NetworkBehindPrint: NetworkBehindPrint(); break;
        case EGiveUpMeeting::NetworkDataComing: NetworkDataComing(); break;
        case EGiveUpMeeting::HotFolderCopies: HotFolderCopies(); break;
        case EGiveUpMeeting::HotFolderBehindPrint: HotFolderBehindPrint(); break;
        case EGiveUpMeeting::MessageWhileIdle: MessageWhileIdle(); break;
        }
        m_stack.hook->Release();
        for (const GiveUp_Element& job : m_listed)
            if (GiveUp_Listed(Path(job)) == job && !m_front.unlist(job))
                m_faults << "not taken off the list: " << GiveUp_Name(Path(job)) << "\n";
        if (!m_faults.str().empty())
            m_faults << "the row's log:\n" << Log_Tail(m_front.infoAfter(m_mark));
        return m_faults.str();
    }

private:
    static std::wstring Path(const GiveUp_Element& job)
    {
        const auto* element = dynamic_cast<const PrintElement_Job*>(job.get());
        return element != nullptr && element->JobInformation_Get() ? element->JobInformation_Get()->JobFileFullPath()
                                                                     : std::wstring();
    }

    // The row's history records of a file: (printed, cancelled).
    std::pair<int, int> Records(const std::wstring& file) const
    {
        const std::vector<SPrintHistoryRecord> history = GC_Helper::PrintHistory().printHistory_list();
        int printed = 0, cancelled = 0;
        for (size_t i = std::min(m_historyFrom, history.size()); i < history.size(); ++i)
            if (FileHelper::fs_path(history[i].jobFullPath()) == FileHelper::fs_path(file))
                (history[i].jobCancel() ? cancelled : printed) += 1;
        return {printed, cancelled};
    }
    // A record for each file, nothing waiting or printing, the printer Ready, the server listening.
    bool Settled(const std::vector<std::wstring>& files) const
    {
        for (const std::wstring& file : files)
            if (Records(file).first + Records(file).second == 0)
                return false;
        for (const GiveUp_Element& element : Osmiral::PrintElementManager_get().PrintElement_list())
            if (element->Status_Get() != EPrintElementStatus::Idle)
                return false;
        return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && !PS_Helper::Fallowmere_IsPrinting() &&
               m_stack.server->ProcessState_Get() == 4 && !m_stack.server->IsRunningOfClient();
    }
    size_t Announced() const
    {
        const std::lock_guard lock(m_stack.announced->mutex);
        return m_stack.announced->announced.size();
    }
    std::wstring Announced(size_t i) const
    {
        const std::lock_guard lock(m_stack.announced->mutex);
        return i < m_stack.announced->announced.size() ? m_stack.announced->announced[i] : std::wstring();
    }
    int Texts() const { return m_texts.Get(); }
    size_t Begun() const { return GiveUp_Count(m_front.infoAfter(m_mark), GiveUp_PrintBegun); }

    void Expect(bool ok, const std::string& what)
    {
        if (!ok)
            m_faults << what << "\n";
    }
    void ExpectRecords(const std::wstring& file, std::pair<int, int> expected)
    {
        const std::pair<int, int> seen = Records(file);
        if (seen != expected)
            m_faults << GiveUp_Name(file) << ": " << seen.first << " printed and " << seen.second << " cancelled records, expected "
                     << expected.first << " and " << expected.second << "\n";
    }
    void ExpectCounts(size_t begun, int texts)
    {
        if (Begun() != begun)
            m_faults << Begun() << " prints begun, expected " << begun << "\n";
        if (Texts() != texts)
            m_faults << Texts() << " operator texts, expected " << texts << "\n";
        // Each given-up print is aborted once by the cancel of all its sender's message 18 brings: the
        // process's message 71 and its sender's (which declines, the printer never printing), and no
        // ask again while the sender ends.
        if (m_row.fault && m_aborts.Get() != 2 * int(begun))
            m_faults << m_aborts.Get() << " messages 71, expected " << 2 * begun << " (2 per given-up print)\n";
    }
    bool Wait(const std::function<bool()>& done, const std::string& what)
    {
        if (m_front.wait(done))
            return true;
        m_faults << "never came: " << what << " (printer " << int(PS_Helper::Fallowmere_Get()) << ", server state "
                 << m_stack.server->ProcessState_Get() << ", queue state " << m_stack.queue->ProcessState_Get() << "; the list:";
        for (const GiveUp_Element& element : Osmiral::PrintElementManager_get().PrintElement_list())
            m_faults << " " << GiveUp_Name(Path(element)) << " " << int(element->Status_Get());
        m_faults << "; the records:";
        const std::vector<SPrintHistoryRecord> history = GC_Helper::PrintHistory().printHistory_list();
        for (size_t i = std::min(m_historyFrom, history.size()); i < history.size(); ++i)
            m_faults << " " << GiveUp_Name(history[i].jobFullPath()) << (history[i].jobCancel() ? " cancelled" : " printed");
        m_faults << ")\n";
        return false;
    }

    // A job the operator adds by hand, beside the start folder's sample; its name the row's own.
    GiveUp_Element Add(const std::string& name)
    {
        const fs::path file = m_stack.folder / (std::to_string(g_giveUpRuns) + "_" + name);
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(m_stack.sample.data()), std::streamsize(m_stack.sample.size()));
        GiveUp_Element job = m_front.add(FileHelper::wide_path_get(file));
        if (!job)
            m_faults << "not listed: " << name << "\n";
        else
            m_listed.push_back(job);
        return job;
    }
    // The operator's print request, made again until the window takes it: the idle queue parks the
    // machine now and then, and the printer is not Ready meanwhile.
    void Print(const std::vector<GiveUp_Element>& jobs)
    {
        Wait([&] { return m_front.print(jobs); }, "the print request taken");
    }
    // The queue held after a print's end until the window has taken the message 18 that its sender
    // posted before the print ended; then it goes on (and is held again there).
    bool AfterPrint_Pass()
    {
        if (!Wait([&] { return m_stack.hook->HeldAt(GiveUp_AfterPrint); }, "the queue after the print"))
            return false;
        m_front.pump();
        m_stack.hook->Pass();
        return true;
    }

    void TwoInOneRequest()
    {
        const GiveUp_Element first = Add("giveup_first.prn");
        const GiveUp_Element second = Add("giveup_second.prn");
        if (!first || !second)
            return;
        m_front.textsTold(1);
        m_stack.hook->Hold(GiveUp_AfterPrint);
        Print({first, second});
        if (!AfterPrint_Pass())
            return;
        m_stack.hook->Release();
        // The front end chooses the order of one request (the main program's newest row first).
        const auto recorded = [&](const GiveUp_Element& job) {
            const std::pair<int, int> records = Records(Path(job));
            return records.first + records.second > 0;
        };
        if (!Wait([&] { return Settled({}) && (recorded(first) || recorded(second)); }, "the row's end"))
            return;
        const GiveUp_Element& begun = recorded(first) ? first : second;
        const GiveUp_Element& behind = recorded(first) ? second : first;
        const std::wstring behindFile = Path(behind);
        ExpectCounts(1, 1);
        ExpectRecords(Path(begun), {0, 1});
        ExpectRecords(behindFile, {0, 0});
        Expect(GiveUp_Listed(behindFile) == behind, "the job behind left the list");
        Expect(behind->Status_Get() == EPrintElementStatus::Idle, "the job behind is not idle");
        Expect(fs::exists(FileHelper::fs_path(behindFile)), "the job behind lost its file");
    }

    void NetworkBehindPrint()
    {
        const GiveUp_Element first = Add("giveup_printing.prn");
        if (!first)
            return;
        const std::wstring firstFile = Path(first);
        const size_t announcedBefore = Announced();
        if (m_row.fault)
            m_front.textsTold(1);
        // The first job taken and about to print: a network job's header that comes now waits behind it.
        m_stack.hook->Hold(GiveUp_BeforePrint);
        Print({first});
        if (!Wait([&] { return m_stack.hook->HeldAt(GiveUp_BeforePrint); }, "the first print's start"))
            return;
        CLoopbackSender sender(m_stack.port);
        Expect(sender.Send(m_stack.sample), "the network job was not sent");
        std::wstring network;
        if (!Wait(
                [&] {
                    network = Announced(announcedBefore);
                    const GiveUp_Element job = Announced() > announcedBefore ? GiveUp_Listed(network) : nullptr;
                    return job && job->Status_Get() == EPrintElementStatus::Queued;
                },
                "the network job queued"))
            return;
        if (m_row.operatorCancel)
        {
            // The feed axis never comes to rest: the print runs (the printer Printing) until the
            // Cancel stops it; the axis is well again once it has.
            struct SFeedStuck
            {
                SFeedStuck() { Set(EEmuMotorFault::NeverRests); }
                ~SFeedStuck() { Set(EEmuMotorFault::None); }
                static void Set(EEmuMotorFault fault)
                {
                    CEmuPrinter::Instance().Motor_Fault_Set(EEmuMotor::Y0, fault);
                    CEmuPrinter::Instance().Motor_Fault_Set(EEmuMotor::Y1, fault);
                }
            } stuck;
            m_stack.hook->Release();
            if (!Wait([&] { return PS_Helper::Fallowmere_Get() == EFallowmere::Printing; }, "the first print running"))
                return;
            Cancel_UntilAborted(m_front.cancel);
            m_stack.hook->Release();
        }
        else
        {
            m_stack.hook->Hold(GiveUp_AfterPrint);
            if (!AfterPrint_Pass())
                return;
            m_stack.hook->Release();
        }
        if (!Wait([&] { return Settled({firstFile}) && !GiveUp_Listed(network); }, "the first job's end and the network row gone"))
            return;
        Expect(sender.ClosedInOrder(GiveUp_LetGo_s), "the network job's connection was not closed in order within 5 s");
        ExpectCounts(1, m_row.fault ? 1 : 0);
        ExpectRecords(firstFile, {0, 1});
        ExpectRecords(network, {0, 0});
        Expect(!fs::exists(FileHelper::fs_path(network)), "the network job's header file stays");
        const std::string infos = m_front.infoAfter(m_mark);
        Expect(GiveUp_Count(infos, GiveUp_LetGoLine) == 1, "the let-go line logged " +
                                                              std::to_string(GiveUp_Count(infos, GiveUp_LetGoLine)) + " times");
        Expect(infos.find("Cancel Job") != std::string::npos, "no \"Cancel Job\" from the server");
        NextClient_PrintsOnce();
    }

    // The print is aborted (message 71) before the queue goes on; a click the window did not take is
    // made again.
    void Cancel_UntilAborted(const std::function<bool()>& cancel)
    {
        const int aborts = m_aborts.Get();
        Wait(
            [&] {
                if (m_aborts.Get() == aborts)
                    Expect(cancel(), "the Cancel failed");
                m_front.pump();
                return m_aborts.Get() > aborts;
            },
            "the print aborted by the Cancel");
    }

    // A client sends the header and half of its job and keeps its connection open, so that the print
    // waits for data in the server's read. The operator's Cancel stops the print; the reader's stop
    // ends that read, and the server's message 18 cancels all once more. The operator's abort posts
    // the process's message 71 and its sender's; the second one posts them too, or only the process's
    // once the print has let its sender go, or none once the print is over; never one per pass of the
    // print's end, however long the carriage takes to stop.
    void NetworkDataComing()
    {
        const size_t announcedBefore = Announced();
        CLoopbackSender sender(m_stack.port);
        Expect(sender.Write(m_stack.sample, m_stack.sample.size() / 2), "the network job's first half was not sent");
        std::wstring network;
        GiveUp_Element job;
        if (!Wait(
                [&] {
                    network = Announced(announcedBefore);
                    job = Announced() > announcedBefore ? GiveUp_Listed(network) : nullptr;
                    const int server = m_stack.server->ProcessState_Get();
                    return job && PS_Helper::Fallowmere_Get() == EFallowmere::Printing &&
                           (server == GiveUp_ServerChunk || server == GiveUp_ServerReceive);
                },
                "the network job printing, its data read by the server"))
            return;
        const int aborts = m_aborts.Get();
        if (m_row.rowCancel)
            Cancel_UntilAborted([&] { return m_front.cancelRow(job); });
        else
            Cancel_UntilAborted(m_front.cancel);
        if (!Wait([&] { return Settled({network}) && !GiveUp_Listed(network); }, "the network job's end and its row gone"))
            return;
        const int counted = m_aborts.Get() - aborts;
        Expect(counted >= 2 && counted <= 4,
               std::to_string(counted) + " messages 71 from the cancel to the print's end, expected 2 to 4");
        Expect(sender.ClosedInOrder(), "the client's connection was not closed");
        ExpectCounts(1, 0);
        ExpectRecords(network, {0, 1});
        Expect(!fs::exists(FileHelper::fs_path(network)), "the network job's header file stays");
        NextClient_PrintsOnce();
    }

    // The port serves the next client: with the machine's own setting its job prints once.
    void NextClient_PrintsOnce()
    {
        m_fault.Off();
        const size_t announced = Announced();
        CLoopbackSender next(m_stack.port);
        Expect(next.Send(m_stack.sample), "the next network job was not sent");
        if (!Wait([&] { return Announced() > announced; }, "the next network job announced"))
            return;
        const std::wstring nextFile = Announced(announced);
        if (!Wait([&] { return Settled({nextFile}); }, "the next network job's print"))
            return;
        Expect(next.ClosedInOrder(), "the next network job's connection was not closed in order");
        ExpectRecords(nextFile, {1, 0});
        Expect(Announced() == announced + 1, "a client announced twice");
    }

    void HotFolderCopies()
    {
        constexpr int copies = 3;
        m_front.textsTold(copies);
        const auto empty = [&] {
            std::error_code error;
            return fs::is_empty(m_stack.hot, error) && !error;
        };
        // One copy in the folder at a time: the window's search takes only what the folder holds, so
        // no copy can wait behind another's print however the searches meet the prints.
        std::vector<std::wstring> files;
        for (int i = 0; i < copies; ++i)
        {
            const fs::path file = m_stack.hot / (std::to_string(g_giveUpRuns) + "_giveup_copy" + std::to_string(i) + ".prn");
            std::ofstream(file, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(m_stack.sample.data()), std::streamsize(m_stack.sample.size()));
            std::error_code error;
            // Ended a while ago: the search judges it at once.
            fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(10), error);
            Expect(!error, "not settled: " + file.string());
            files.push_back(FileHelper::wide_path_get(file));
            if (!Wait([&] { return Settled(files) && empty(); }, "copy " + std::to_string(i) + " taken and the folder empty"))
                return;
        }
        ExpectCounts(copies, copies);
        for (const std::wstring& file : files)
        {
            ExpectRecords(file, {0, 1});
            Expect(!GiveUp_Listed(file), "a copy stays on the list: " + GiveUp_Name(file));
        }
    }

    // The copy leaves the list with its file when the print before it is given up, and the folder's
    // next search takes it: it is given up in its turn and leaves the folder.
    void HotFolderBehindPrint()
    {
        const GiveUp_Element first = Add("giveup_before_copy.prn");
        if (!first)
            return;
        m_front.textsTold(2);
        m_stack.hook->Hold(GiveUp_BeforePrint);
        Print({first});
        if (!Wait([&] { return m_stack.hook->HeldAt(GiveUp_BeforePrint); }, "the first print's start"))
            return;
        const fs::path file = m_stack.hot / (std::to_string(g_giveUpRuns) + "_giveup_behind.prn");
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(m_stack.sample.data()), std::streamsize(m_stack.sample.size()));
        std::error_code error;
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(10), error);
        const std::wstring copy = FileHelper::wide_path_get(file);
        // The window's search, as the queue's scan would ask for it: the copy is queued behind.
        Expect(CM_Helper::post_message(EBrannochId::HotFolderFile_Search, nullptr, 0), "the search not asked for");
        if (!Wait([&] { return GiveUp_Listed(copy) && GiveUp_Listed(copy)->Status_Get() == EPrintElementStatus::Queued; },
                  "the copy queued behind the print"))
            return;
        m_stack.hook->Hold(GiveUp_AfterPrint);
        if (!AfterPrint_Pass())
            return;
        m_stack.hook->Release();
        const auto empty = [&] {
            std::error_code ec;
            return fs::is_empty(m_stack.hot, ec) && !ec;
        };
        if (!Wait([&] { return Settled({Path(first), copy}) && empty(); }, "the copy taken again and the folder empty"))
            return;
        ExpectCounts(2, 2);
        ExpectRecords(Path(first), {0, 1});
        ExpectRecords(copy, {0, 1});
        Expect(!GiveUp_Listed(copy), "the copy stays on the list");
        const std::string infos = m_front.infoAfter(m_mark);
        Expect(GiveUp_Count(infos, "its file stays for the folder's next search") == 1, "the set-aside line not logged once");
    }

    // Message 18 and the print request both while the queue thread waits idle: the window's cancel
    // of all comes first, the print before the queue's next step.
    void MessageWhileIdle()
    {
        const GiveUp_Element job = Add("giveup_idle.prn");
        if (!job)
            return;
        CIdleWaitHold idle;
        idle.Hold("Input_Empty");
        if (!Wait([&] { return idle.Held(); }, "the queue in its idle wait"))
            return;
        Expect(CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0), "message 18 not posted");
        m_front.pump();
        Print({job});
        Expect(idle.Held(), "the idle wait ended before the print was asked for");
        idle.Release();
        if (!Wait([&] { return Settled({Path(job)}); }, "the job's print"))
            return;
        ExpectCounts(1, 0);
        ExpectRecords(Path(job), {1, 0});
    }

    const SGiveUpRow& m_row;
    const SGiveUpStack& m_stack;
    const SGiveUpFront& m_front;
    // The operator's texts, and the print process's aborts with each sender's as it is asked.
    const CBusCount m_texts{EBrannochId::Text_Message};
    const CBusCount m_aborts{EBrannochId::Print_Abort};
    CGiveUpFault m_fault;
    std::string m_mark;
    size_t m_historyFrom = 0;
    std::vector<GiveUp_Element> m_listed;
    std::ostringstream m_faults;
};
} // namespace

const std::vector<SGiveUpRow>& GiveUp_Rows()
{
    using M = EGiveUpMeeting;
    static const std::vector<SGiveUpRow> rows = {
        {"two jobs in one print request, the first given up", M::TwoInOneRequest, true},
        {"a job given up with a network job queued behind it", M::NetworkBehindPrint, true},
        {"the operator's Cancel with a network job queued behind the print", M::NetworkBehindPrint, false, true},
        {"a network job cancelled from the tool bar while its data comes", M::NetworkDataComing, false, true},
        {"a network job cancelled from its row while its data comes", M::NetworkDataComing, false, true, true},
        {"three hot-folder copies, each given up", M::HotFolderCopies, true},
        {"a hot-folder copy queued behind a job given up", M::HotFolderBehindPrint, true},
        {"message 18 while nothing prints, then a job", M::MessageWhileIdle, false},
    };
    return rows;
}

std::string GiveUp_RowRun(const SGiveUpRow& row, const SGiveUpStack& stack, const SGiveUpFront& front)
{
    if (stack.queue == nullptr || stack.server == nullptr || stack.hook == nullptr || stack.announced == nullptr)
        return "the stack is not set up";
    return CGiveUpRun(row, stack, front).Run();
}
} // namespace pipeline
