// The queue machine's loop, its bus callback and event queue, and the steps of the idle cycle.
#include "PrintQueueManager_Machine.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CRyxQueue.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_HotFolder.h"
#include "CTiberonClock.h"
#include "EBrannochId.h"
#include "DCC_Helper.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Mirrowen.h"
#include "PWC_Helper.h"
#include "PrintElement_Job.h"
#include "PrintProgress_CopyCount.h"
#include "Ravenholt.h"
#include "SendPrintCmd_Ve82.h"
#include "Serialize_DeviceDrive.h"
#include "StaticHelper.h"
#include "StringUtils.h"
#include "Tessaline.h"

namespace
{
// The idle cycle's wait after a hot-folder notice and after the parking step.
constexpr uint32_t QueueIdle_Wait_ms = 1000;
// A hot-folder file written more recently than this may still be growing: it is not judged yet.
// The operator's answer to message 69 that lets the print go on.
constexpr int32_t QueueZAnswer_GoOn = 10;

// The files below the hot folder; none when no hot folder is set or its folder is not there (yet):
// nothing to log once a second. A file whose name does not convert exactly is left out (it would
// be taken for another file), named once while it stays.
std::vector<std::wstring> QueueHotFolder_Files(std::set<std::string>& namesPassedOver)
{
    std::vector<std::wstring> files;
    const std::wstring folder = GC_Helper::DPConfig().HotFolderPath();
    std::error_code error;
    if (!folder.empty() && std::filesystem::is_directory(FileHelper::fs_path(folder), error))
        StaticHelper::ScanFilesUseRecursive(folder, files, &namesPassedOver);
    return files;
}

// A file the start could not remove and that is unchanged since: the start has named it.
bool QueueHotFolder_LeftFromStart(const std::wstring& file)
{
    const std::string native = FileHelper::native_path_get(file);
    const std::map<std::string, SHotFolderStamp> leftovers = GC_Helper::HotFolder().Leftovers_Get();
    const auto left = leftovers.find(native);
    SHotFolderStamp now;
    return left != leftovers.end() && CSerialize_HotFolder::Stamp_Get(FileHelper::fs_path(file), now) && now == left->second;
}
} // namespace

PrintQueueManager_Machine::PrintQueueManager_Machine(std::span<const SStateRow> table, const SStyle& style)
    : m_rows(table), m_style(style), m_events(std::make_unique<CRyxQueue<int32_t>>(EventQueue_Capacity))
{
}

PrintQueueManager_Machine::~PrintQueueManager_Machine()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool PrintQueueManager_Machine::CancelAllJob()
{
    KLOG_SCOPE();
    if (!PrintQueueManager_Base::CancelAllJob())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The removal runs on the queue thread; a full event queue has logged its refusal.
    Event_Push(EEvent::RemoveAllRestPrintElement);
    return true;
}

bool PrintQueueManager_Machine::BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (context == nullptr)
        return true;
    return static_cast<PrintQueueManager_Machine*>(context)->Brannoch_Procedure(id, data, length);
}

bool PrintQueueManager_Machine::Brannoch_Procedure(EBrannochId id, const unsigned char* data, unsigned int length)
{
    switch (id)
    {
    case EBrannochId::Band_Complete:
    case EBrannochId::PrintProcess_End:
        if (!Event_Push(EEvent::PrintPercent_Update))
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: progress event of message " << int(id) << " refused";
            return false;
        }
        return true;
    case EBrannochId::Print_Cancel:
        // Posted by the thread that gives the print up, before the print ends.
        if (CurElement_Get())
            m_printAbandoned = true;
        return true;
    case EBrannochId::ColorGroup_Begin:
        if (m_style.carriageHeight)
        {
            const std::shared_ptr<PrintElement_Base> element = CurElement_Get();
            if (auto* job = dynamic_cast<PrintElement_Job*>(element.get()))
                job->print_progress_of_cart_height(
                    Tessaline::PrintParam().printProgress_CopyCount().print_progress_of_cart_height());
        }
        return true;
    case EBrannochId::PrintOrigin_Z_Answer:
        if (m_style.zOriginPrompt)
        {
            int32_t answer = 0;
            if (data == nullptr || length != sizeof answer)
            {
                KLOG_SCOPE();
                KLOG(Error) << "failure: Z print-origin answer of " << length << " bytes ignored";
                return true;
            }
            std::memcpy(&answer, data, sizeof answer);
            m_printConfirm = answer == QueueZAnswer_GoOn ? 2 : 1;
        }
        return true;
    default:
        return true;
    }
}

bool PrintQueueManager_Machine::Event_Push(EEvent event)
{
    return m_events->push(static_cast<int32_t>(event));
}

void PrintQueueManager_Machine::Event_Handle(int32_t event)
{
    switch (static_cast<EEvent>(event))
    {
    case EEvent::PrintPercent_Update: Report_PrintProgress(Tessaline::PrintParam().PrintPercent_Get()); break;
    case EEvent::RemoveAllRestPrintElement: RemoveAllRestPrintElement(); break;
    default: break;
    }
}

bool PrintQueueManager_Machine::RemoveAllRestPrintElement()
{
    KLOG_SCOPE();
    // Only what waited when the cancel came: work queued since (a print asked for, a network job's
    // header, a hot-folder copy) prints in its turn.
    const uint64_t mark = CancelAll_Mark_Get();
    std::vector<SQueued> taken;
    m_elementQueue.take_if([mark](const SQueued& entry) { return entry.number <= mark; }, taken);
    std::vector<std::shared_ptr<PrintElement_Base>> letGo;
    for (const SQueued& entry : taken)
    {
        const std::shared_ptr<PrintElement_Base>& element = entry.element;
        if (!element)
            continue;
        // A network job waiting here holds its sender (and the port): let go as its row's Cancel does;
        // a hot-folder copy leaves the list with its file kept. Once each, also where queued twice;
        // one queued again since the cancel stays queued.
        if (std::find(letGo.begin(), letGo.end(), element) != letGo.end())
            continue;
        letGo.push_back(element);
        if (m_elementQueue.holds(element))
            continue;
        if (ServerJob_IsHeld(element))
        {
            WaitingJob_Release(element, EJobTaskRemove::Remove_DeleteFile);
            continue;
        }
        if (HotFolderJob_Is(element))
        {
            WaitingJob_Release(element, EJobTaskRemove::Remove_KeepFile);
            continue;
        }
        element->Status_Set(EPrintElementStatus::Idle);
        element->invoke_DataChanged();
    }
    m_jobElementQueue.PrintElement_Clear_Upto(mark);
    return true;
}

bool PrintQueueManager_Machine::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!CM_Helper::Callback_Add(this, &PrintQueueManager_Machine::BrannochProc))
    {
        KLOG(Error) << "failure: bus callback not added";
        return false;
    }
    m_processState = State_First;
    m_trace.Enter(State_First);
    return true;
}

void PrintQueueManager_Machine::Finally()
{
    KLOG_SCOPE();
    if (!CM_Helper::Callback_Remove(this, &PrintQueueManager_Machine::BrannochProc))
        KLOG(Error) << "failure: bus callback not removed";
    // A step that failed while an element printed left the printing signal telling the periphery
    // that a print runs.
    if (m_printingSignalOn && !PrintingSignal_Switch(false))
        KLOG(Error) << "failure: the printing-signal output stays on";
    CustomThreadBase::Finally();
}

bool PrintQueueManager_Machine::OneLoop()
{
    int32_t event = 0;
    if (m_events->pop(event))
    {
        Event_Handle(event);
        return true;
    }
    const int32_t state = m_processState.load();
    m_row = m_rows.Find(state);
    m_moved = false;
    const bool result = m_row != nullptr && m_row->step != nullptr && (this->*(m_row->step))();
    if (m_moved)
        m_trace.Enter(m_processState.load());
    if (result)
        return true;
    KLOG_SCOPE();
    if (m_style.failureMessageSource != nullptr)
        Failure_Message_Post();
    KLOG(Error) << "m_processState = " << m_processState.load();
    Stop();
    return false;
}

int PrintQueueManager_Machine::Next(int k) const
{
    return StateRows<SStateRow>::Next(m_row, k, None);
}

void PrintQueueManager_Machine::State_Next(int k)
{
    const int next = Next(k);
    if (next == None)
    {
        // Left to OneLoop: a number outside the table stops the thread with the state logged.
        KLOG_SCOPE();
        KLOG(Error) << "failure: state " << m_processState.load() << " has no successor " << k;
    }
    m_processState = next;
    m_moved = true;
}

EPrintType PrintQueueManager_Machine::CurPrintType() const
{
    const std::shared_ptr<PrintElement_Base> element = CurElement_Get();
    return element ? element->PrintType_Get() : EPrintType::None;
}

void PrintQueueManager_Machine::Failure_Message_Post()
{
    const std::wstring text = CC_LocalString().StringConnect({325, 373, 19}) + L"(" +
                              StringUtils::string_2_wstring(m_style.failureMessageSource) + L")";
    if (!CM_Helper::post_message_Text(text))
        KLOG(Error) << "failure: operator message not posted";
}

bool PrintQueueManager_Machine::PrintingSignal_Switch(bool on)
{
    KLOG_SCOPE();
    const std::string name = GC_Helper::DeviceDrive().DD_CommonData().PrintStartSignal_OutputName;
    // No output named: nothing to switch, as the senders treat it.
    if (name.empty())
        return true;
    const bool switched = on ? DCC_Helper::DriveOutput_openCertain({name}) : DCC_Helper::DriveOutput_closeCertain({name});
    if (!switched)
    {
        KLOG(Error) << "failure: printing-signal output " << name << (on ? " not switched on" : " not switched off");
        return false;
    }
    m_printingSignalOn = on;
    return true;
}

// ---- idle cycle ----

bool PrintQueueManager_Machine::Initialize()
{
    m_events->clear();
    State_Next(0);
    return true;
}

bool PrintQueueManager_Machine::PrepareParam_HotFolder()
{
    KLOG_SCOPE();
    // Files left from an earlier run are not printed. One that cannot be removed (the store has
    // named it) does not keep the queue from starting.
    if (!GC_Helper::HotFolder_RemoveAllFile())
        KLOG(Error) << "failure: the hot folder was not emptied; the queue goes on";
    State_Next(0);
    return true;
}

bool PrintQueueManager_Machine::Input_Apply()
{
    // A cancel from here on belongs to the element taken now (or to none): StartPrint sees it.
    m_cancelCurEvent.Reset();
    m_cancelAllEvent.Reset();
    uint64_t queued = 0;
    const std::shared_ptr<PrintElement_Base> element = PrintElement_Pop(&queued);
    if (!element)
    {
        State_Next(1);
        return true;
    }
    // A cancel of all made before the element was taken (its removal not yet run): this element's
    // when it waited by then, also though the reset above came after the cancel; not if it came after.
    CancelAll_Event_Fit(queued);
    Input_Set(element);
    m_scanUnanswered = false;
    m_printConfirm = 2;
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    if (m_style.zOriginPrompt && z.zOriginConfirm_1 && z.zOriginConfirm_2)
    {
        m_printConfirm = 0;
        CM_Helper::post_message(EBrannochId::PrintOrigin_Z_Question, nullptr, 0);
    }
    State_Next(0);
    return true;
}

bool PrintQueueManager_Machine::Judge_Complete_Flag()
{
    State_Next(complete_flag_get() ? 0 : 1);
    return true;
}

bool PrintQueueManager_Machine::HotFolder_Scan()
{
    if (m_style.scan == EHotFolderScan::ValidFilesOnly)
        return HotFolder_Scan_ValidFiles();
    const std::vector<std::wstring> files = QueueHotFolder_Files(m_scanNamesPassedOver);
    // While a print-data client delivers a job its file grows in the hot folder: it is not offered yet.
    const bool offer = !files.empty() && (m_style.scan == EHotFolderScan::Always || !Ravenholt::IsRunningOfClient());
    if (!offer)
    {
        m_scanUnanswered = false;
        State_Next(1);
        return true;
    }
    HotFolder_Request(0, 1);
    return true;
}

void PrintQueueManager_Machine::HotFolder_Request(int take, int park)
{
    // Files the search cannot take stay in the folder: once a request has led to no element, the
    // next one no longer holds the machine out of its parking. A request that leads to an element
    // goes straight on to take it, so hot-folder jobs in a row are not parked between.
    const bool unanswered = m_scanUnanswered;
    m_scanUnanswered = true;
    CM_Helper::post_message(EBrannochId::HotFolderFile_Search, nullptr, 0);
    const bool ended = IdleWait(QueueIdle_Wait_ms, "HotFolder_Scan");
    State_Next(unanswered && !ended && !PrintElement_Exist(0) ? park : take);
}

// One file per call: a RIP file is offered (message 40), any other deleted, the next call looking at
// the next file. A file whose deletion fails is passed over until the scan ends, so that the thread
// still reaches its idle parking; one that may still be written is not judged this round.
bool PrintQueueManager_Machine::HotFolder_Scan_ValidFiles()
{
    KLOG_SCOPE();
    const std::vector<std::wstring> files = QueueHotFolder_Files(m_scanNamesPassedOver);
    // A file that cannot be deleted is named once while it stays, not at every idle period.
    for (auto it = m_scanUndeletable.begin(); it != m_scanUndeletable.end();)
        it = std::find(files.begin(), files.end(), *it) == files.end() ? m_scanUndeletable.erase(it) : std::next(it);
    for (const std::wstring& file : files)
    {
        // A file still arriving (too short for a header, or changed within the last seconds) is never
        // judged, so never deleted while a copier still writes it.
        if (m_scanSkipped.count(file) != 0 || Mirrowen::HotFolderFile_IsArriving(file))
            continue;
        if (Mirrowen::IsValidRipFile(file))
        {
            m_scanSkipped.clear();
            HotFolder_Request(0, 1);
            return true;
        }
        std::error_code error;
        if (!std::filesystem::remove(FileHelper::fs_path(file), error) || error)
        {
            if (m_scanUndeletable.insert(file).second && !QueueHotFolder_LeftFromStart(file))
                KLOG(Error) << "failure: " << StringUtils::wstring_2_string(file)
                            << " is no RIP file and was not deleted: " << error.message();
            m_scanSkipped.insert(file);
        }
        else
        {
            m_scanUndeletable.erase(file);
        }
        State_Next(2);
        return true;
    }
    m_scanSkipped.clear();
    m_scanUnanswered = false;
    State_Next(1);
    return true;
}

bool PrintQueueManager_Machine::Input_Empty()
{
    KLOG_SCOPE();
    // Head protection runs from the first parking on, so the machine parks once per idle period.
    if (!PWC_Helper::HeadProtect_IsRunning())
    {
        if (!DCC_Helper::DriveOutput(0, 0))
            KLOG(Error) << "failure: drive outputs not switched off";
        if (!Run_Motor_2_Origin_X())
            KLOG(Error) << "failure: carriage not parked";
        if (m_style.parking == EParking::SuctionOff)
        {
            const std::string suction = GC_Helper::DeviceDrive().DD_CommonData().SuctionPort_OutputName;
            if (!suction.empty() && !DCC_Helper::DriveOutput_closeCertain({suction}))
                KLOG(Error) << "failure: suction-port output not switched off";
        }
        if (!Run_Motor_2_Origin_Y())
            KLOG(Error) << "failure: feed axis not parked";
        if (!PWC_Helper::HeadProtect_Start())
            KLOG(Error) << "failure: head protection not started";
        if (m_style.parking == EParking::YOriginFlagClear && !CSendPrintCmd_Ve82::Clear_YOrigin_Sensor_Trigger_Flag())
            KLOG(Error) << "failure: Y-origin sensor flag not cleared";
    }
    Tessaline::PrintParam().JobIndex_Reset();
    IdleWait(QueueIdle_Wait_ms, "Input_Empty");
    State_Next(0);
    return true;
}

std::span<const PrintQueueManager_Machine::SStateRow> PrintQueueManager_Machine::Table_Common()
{
    using V = PrintQueueManager_Machine;
    constexpr int N = None;
    static constexpr SStateRow table[] = {
        {3, &V::Initialize, {4, N, N}, "Initialize"},
        {4, &V::PrepareParam_HotFolder, {5, N, N}, "PrepareParam_HotFolder"},
        {5, &V::Input_Apply, {9, 6, N}, "Input_Apply"},
        {6, &V::Judge_Complete_Flag, {23, 7, N}, "Judge_Complete_Flag"},
        {7, &V::HotFolder_Scan, {5, 8, N}, "HotFolder_Scan"},
        {8, &V::Input_Empty, {5, N, N}, "Input_Empty"},
        {9, &V::Judge_PrintElement_Type, {10, 14, N}, "Judge_PrintElement_Type"},
        {10, &V::PrepareBeforePrint, {11, N, N}, "PrepareBeforePrint"},
        {11, &V::FeedPaper_BeforePrint, {12, N, N}, "FeedPaper_BeforePrint"},
        {12, &V::StartPrint, {13, 14, N}, "StartPrint"},
        {13, &V::WaitOneJobPrintComplete, {15, N, N}, "WaitOneJobPrintComplete"},
        {15, &V::Job_PrintHistory, {14, N, N}, "Job_PrintHistory"},
        {14, &V::UpdatePrintElementFlag, {16, N, N}, "UpdatePrintElementFlag"},
        {16, &V::FeedPaper_AfterPrint, {17, N, N}, "FeedPaper_AfterPrint"},
        {17, &V::PrintTimes_Completed, {18, 11, N}, "PrintTimes_Completed"},
        {18, &V::Motor_2_Origin_X, {19, N, N}, "Motor_2_Origin_X"},
        {19, &V::PrintElement_Judge, {21, 20, N}, "PrintElement_Judge"},
        {20, &V::PrintElement_Pattern_Release, {22, N, N}, "PrintElement_Pattern_Release"},
        {21, &V::PrintElement_Job_DeleteFile, {22, N, N}, "PrintElement_Job_DeleteFile"},
        {22, &V::Input_Reset, {5, N, N}, "Input_Reset"},
        {23, &V::Last_Procedure, {N, N, N}, "Last_Procedure"},
    };
    return table;
}
