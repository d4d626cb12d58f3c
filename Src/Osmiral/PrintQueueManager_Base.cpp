#include "PrintQueueManager_Base.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_Feather.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrintAreaStatistic.h"
#include "CSerialize_PrintHistory.h"
#include "CTiberonClock.h"
#include "EJobTaskRemove.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Mirrowen.h"
#include "PS_Helper.h"
#include "PrintElement_Job.h"
#include "PrintElement_Pattern.h"
#include "Ravenholt.h"
#include "SPrintHistoryRecord.h"
#include "TarnovelHelper.h"

namespace
{
// The element queue's wait for input per pop, so that an idle thread goes on to its other idle steps.
constexpr uint32_t QueuePop_Wait_ms = 100;
// The feathering nozzle type whose pass number the history halves.
constexpr int32_t HistoryHalvedPass_NozzleType = 4;

// A test seam's hook, set by a test while a thread of the queue may run it: each run takes its own
// reference, so that a hook set or cleared meanwhile does not end under a running one.
template <class Hook>
class CQueueTestHook
{
public:
    void Set(Hook hook)
    {
        auto set = hook ? std::make_shared<const Hook>(std::move(hook)) : nullptr;
        const std::lock_guard guard(m_lock);
        m_hook = std::move(set);
    }
    std::shared_ptr<const Hook> Get()
    {
        const std::lock_guard guard(m_lock);
        return m_hook;
    }

private:
    std::mutex m_lock;
    std::shared_ptr<const Hook> m_hook;
};

// Run by the queue thread at each idle wait.
CQueueTestHook<PrintQueueManager_Base::IdleWait_Hook>& PrintQueueManager_Base_IdleHook()
{
    static CQueueTestHook<PrintQueueManager_Base::IdleWait_Hook> hook;
    return hook;
}

// Run by the cancelling thread inside a cancel of all.
CQueueTestHook<PrintQueueManager_Base::CancelAllMarked_Hook>& PrintQueueManager_Base_CancelAllHook()
{
    static CQueueTestHook<PrintQueueManager_Base::CancelAllMarked_Hook> hook;
    return hook;
}

// Truncated toward zero; a progress far beyond 100 % must not make the conversion undefined.
int32_t PrintQueue_Int32_Clamped(double value)
{
    return static_cast<int32_t>(std::clamp(std::trunc(value), double(std::numeric_limits<int32_t>::min()),
                                           double(std::numeric_limits<int32_t>::max())));
}
} // namespace

PrintQueueManager_Base::PrintQueueManager_Base() = default;

PrintQueueManager_Base::PrintQueueManager_Base(SInert) : m_inert(true)
{
}

PrintQueueManager_Base::~PrintQueueManager_Base()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool PrintQueueManager_Base::Create()
{
    return true;
}

bool PrintQueueManager_Base::PrintElement_Add(const std::shared_ptr<PrintElement_Base>& element)
{
    KLOG_SCOPE();
    if (m_inert)
    {
        KLOG(Error) << "failure: the print queue is inert";
        return false;
    }
    if (!element)
    {
        KLOG(Error) << "failure: no element";
        return false;
    }
    element->Status_Set(EPrintElementStatus::Queued);
    element->invoke_DataChanged();
    const std::lock_guard lock(m_queuedLock);
    if (!m_elementQueue.push({element, m_queued + 1}))
    {
        KLOG(Error) << "failure";
        return false;
    }
    ++m_queued;
    return true;
}

bool PrintQueueManager_Base::PrintPattern(EPrintType type)
{
    KLOG_SCOPE();
    if (m_inert)
    {
        KLOG(Error) << "failure: the print queue is inert";
        return false;
    }
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        KLOG(Error) << "failure: the printer is not ready";
        return false;
    }
    if (m_elementQueue.item_event_wait(0))
    {
        KLOG(Error) << "failure: an element waits";
        return false;
    }
    const auto pattern = std::make_shared<PrintElement_Pattern>();
    pattern->PrintType_Set(type);
    if (!PrintElement_Add(pattern))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintQueueManager_Base::JobQueue_Add(const std::vector<std::shared_ptr<PrintElement_Base>>& list, int loopCount)
{
    KLOG_SCOPE();
    if (m_inert)
    {
        KLOG(Error) << "failure: the print queue is inert";
        return false;
    }
    const std::lock_guard lock(m_queuedLock);
    if (!m_jobElementQueue.Initialize(list, loopCount, m_queued + 1))
    {
        KLOG(Error) << "failure";
        return false;
    }
    ++m_queued;
    return true;
}

bool PrintQueueManager_Base::PrintElement_Exist(unsigned ms)
{
    if (m_inert)
        return false;
    if (m_elementQueue.item_event_wait(ms))
        return true;
    return m_jobElementQueue.PrintElement_Exist();
}

bool PrintQueueManager_Base::CancelJob(const std::shared_ptr<PrintElement_Base>& element)
{
    KLOG_SCOPE();
    bool current = false;
    {
        const std::lock_guard lock(m_curLock);
        current = element && element == m_curElement;
    }
    if (current)
    {
        KLOG(Info) << "Cancel Cur Job!";
        // First, so that the thread sees it when the aborted print returns: set after the abort, the
        // print could end as a finished one (its after-print feed, a next copy).
        m_cancelCurEvent.Set();
        if (!Mirrowen::Print_Abort())
        {
            m_cancelCurEvent.Reset();
            KLOG(Error) << "failure";
            return false;
        }
        return true;
    }
    if (ServerJob_IsHeld(element))
    {
        int removed = 0;
        // False when no entry waits: an idle row, or one the full queue refused.
        m_elementQueue.remove_element(element, removed);
        WaitingJob_Release(element, EJobTaskRemove::Remove_DeleteFile);
        return true;
    }
    if (!PrintElement_Remove(element))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintQueueManager_Base::ServerJob_IsHeld(const std::shared_ptr<PrintElement_Base>& element) const
{
    const auto* job = dynamic_cast<const PrintElement_Job*>(element.get());
    if (job == nullptr || !job->JobInformation_Get() || element == CurElement_Get() || !Ravenholt::IsRunningOfClient())
        return false;
    std::wstring served;
    if (!Ravenholt::HotFolderFilePath_Get(served))
        return false;
    const std::wstring file = job->JobInformation_Get()->JobFileFullPath();
    return !file.empty() && (file == served || FileHelper::same_file(file, served));
}

bool PrintQueueManager_Base::HotFolderJob_Is(const std::shared_ptr<PrintElement_Base>& element)
{
    const auto* job = dynamic_cast<const PrintElement_Job*>(element.get());
    return job != nullptr && job->JobInformation_Get() && job->IsFromHotFolder();
}

void PrintQueueManager_Base::WaitingJob_Release(const std::shared_ptr<PrintElement_Base>& element,
                                              EJobTaskRemove remove)
{
    KLOG_SCOPE();
    // A held network job left in the list would hold the server (and with it the port and the hot
    // folder) for a print that can never come; its file's delete ends the server's wait. Nothing
    // printed: no record.
    element->Status_Set(EPrintElementStatus::Idle);
    element->invoke_DataChanged();
    const auto* job = dynamic_cast<const PrintElement_Job*>(element.get());
    const std::string path = FileHelper::native_path_get(job->JobInformation_Get()->JobFileFullPath());
    if (remove == EJobTaskRemove::Remove_DeleteFile)
        KLOG(Info) << "the network job " << path << " was cancelled before it printed: its sender was let go";
    else
        KLOG(Info) << "the hot-folder job " << path << " was cancelled before it printed: its file stays for the folder's next search";
    m_notify.invoke_HotFolderFilePrintCompleted(element, remove);
}

bool PrintQueueManager_Base::CancelAllJob()
{
    KLOG_SCOPE();
    {
        // What waits now is what this cancel takes; set first, so that the thread sees it when the
        // aborted print returns.
        const std::lock_guard lock(m_queuedLock);
        m_cancelMark = m_queued;
        m_cancelAllEvent.Set();
    }
    CancelAllMarked_Hook_Run();
    if (!Mirrowen::Print_Abort())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void PrintQueueManager_Base::complete_flag_set()
{
    {
        // Under the wait's lock, so that a wait about to start sees it.
        const std::lock_guard lock(m_idleLock);
        m_completeFlag.exchange(true);
    }
    m_idleWake.notify_all();
}

void PrintQueueManager_Base::Stop()
{
    {
        const std::lock_guard lock(m_idleLock);
        CustomThreadBase::Stop();
    }
    m_idleWake.notify_all();
}

void PrintQueueManager_Base::IdleWait_Test_Set(IdleWait_Hook hook)
{
    PrintQueueManager_Base_IdleHook().Set(std::move(hook));
}

void PrintQueueManager_Base::IdleWait_Hook_Run(const char* where)
{
    if (const auto hook = PrintQueueManager_Base_IdleHook().Get())
        (*hook)(*this, where);
}

void PrintQueueManager_Base::CancelAllMarked_Test_Set(CancelAllMarked_Hook hook)
{
    PrintQueueManager_Base_CancelAllHook().Set(std::move(hook));
}

void PrintQueueManager_Base::CancelAllMarked_Hook_Run()
{
    if (const auto hook = PrintQueueManager_Base_CancelAllHook().Get())
        (*hook)(*this);
}

bool PrintQueueManager_Base::IdleWait(uint32_t ms, const char* where)
{
    IdleWait_Hook_Run(where);
    std::unique_lock lock(m_idleLock);
    return CTiberonClock::Wait_ms(m_idleWake, lock, ms, [this] { return m_completeFlag.load() || IsStop(); });
}

bool PrintQueueManager_Base::complete_flag_get() const
{
    return m_completeFlag.load();
}

std::shared_ptr<PrintElement_Base> PrintQueueManager_Base::CurElement_Get() const
{
    const std::lock_guard lock(m_curLock);
    return m_curElement;
}

uint64_t PrintQueueManager_Base::CancelAll_Mark_Get() const
{
    const std::lock_guard lock(m_queuedLock);
    return m_cancelMark;
}

void PrintQueueManager_Base::CancelAll_Event_Fit(uint64_t number)
{
    const std::lock_guard lock(m_queuedLock);
    // Only an element the last cancel has not taken yet can be numbered up to its mark (its removal
    // not yet run, or refused): that cancel is its own, also where the thread reset the event since.
    if (number > m_cancelMark)
        m_cancelAllEvent.Reset();
    else
        m_cancelAllEvent.Set();
}

bool PrintQueueManager_Base::CElementQueue::remove_element(const std::shared_ptr<PrintElement_Base>& element, int& removed)
{
    std::vector<SQueued> taken;
    const bool waited = take_if([&element](const SQueued& entry) { return entry.element == element; }, taken);
    removed = static_cast<int>(taken.size());
    return waited;
}

bool PrintQueueManager_Base::CElementQueue::holds(const std::shared_ptr<PrintElement_Base>& element)
{
    bool held = false;
    list_edit([&](std::list<SQueued>& list) {
        held = std::any_of(list.begin(), list.end(), [&element](const SQueued& entry) { return entry.element == element; });
    });
    return held;
}

std::shared_ptr<PrintElement_Base> PrintQueueManager_Base::PrintElement_Pop(uint64_t* number)
{
    IdleWait_Hook_Run("Input_Apply");
    SQueued entry;
    if (m_elementQueue.pop(entry, QueuePop_Wait_ms))
    {
        if (number != nullptr)
            *number = entry.number;
        return entry.element;
    }
    std::shared_ptr<PrintElement_Base> element;
    JobQueue_Element_Get(element, number);
    return element;
}

bool PrintQueueManager_Base::JobQueue_Element_Get(std::shared_ptr<PrintElement_Base>& out, uint64_t* number)
{
    if (!m_jobElementQueue.PrintElement_Get(out, number))
        return false;
    m_jobElementQueue.PrintElement_Move2Next();
    return true;
}

bool PrintQueueManager_Base::JobQueue_Element_Exist()
{
    return m_jobElementQueue.PrintElement_Exist();
}

void PrintQueueManager_Base::Input_Set(const std::shared_ptr<PrintElement_Base>& element)
{
    // The caller's pointer may be the current one itself: keep a copy for the signal.
    const std::shared_ptr<PrintElement_Base> current = element;
    {
        const std::lock_guard lock(m_curLock);
        m_curElement = current;
        m_curJob = dynamic_cast<PrintElement_Job*>(current.get());
    }
    m_notify.invoke_CurPrintElementChanged(current);
}

bool PrintQueueManager_Base::PrintElement_Remove(const std::shared_ptr<PrintElement_Base>& element)
{
    KLOG_SCOPE();
    int removed = 0;
    if (!m_elementQueue.remove_element(element, removed))
    {
        KLOG(Error) << "failure: nothing waits";
        return false;
    }
    if (!element)
    {
        KLOG(Error) << "failure: no element";
        return false;
    }
    element->Status_Set(EPrintElementStatus::Idle);
    element->invoke_DataChanged();
    return true;
}

bool PrintQueueManager_Base::Report_PrintProgress(float percent)
{
    if (const std::shared_ptr<PrintElement_Base> element = CurElement_Get())
        element->print_progress(percent, true);
    return true;
}

bool PrintQueueManager_Base::UpdatePrintHistoryRelativeInfo()
{
    KLOG_SCOPE();
    const std::shared_ptr<PrintElement_Job> job = std::dynamic_pointer_cast<PrintElement_Job>(CurElement_Get());
    if (!job)
        return true;
    const std::shared_ptr<JobInformation>& info = job->JobInformation_Get();
    if (!info)
    {
        KLOG(Error) << "failure: a job element without its record";
        return false;
    }
    // A cancel of the current element counts as a cancel of all: the areas printed, not the job's.
    const bool cancelled = m_cancelAllEvent.IsSet() || m_cancelCurEvent.IsSet() || m_printAbandoned.exchange(false);
    const SCopyConfig& copy = info->CopyConfig();
    const SRegionConfig& region = info->RegionConfig();
    const double area = job->Area_m2_Get();
    float progress = job->print_progress();
    if (!std::isfinite(progress))
    {
        KLOG(Error) << "failure: progress " << progress << " is no number, counted as 0";
        progress = 0.0F;
    }
    const double percent = progress;

    double complete = area;
    double partial = 0.0;
    if (cancelled && copy.xCopyCount <= 1)
    {
        complete = 0.0;
        partial = percent * area / 100.0;
    }
    else if (cancelled)
    {
        const double share = 100.0 / copy.xCopyCount; // percent of one X copy
        const double copiesDone = std::trunc(percent / share);
        complete = copiesDone * area * share / 100.0;
        partial = (percent - copiesDone * share) * area / 100.0;
    }

    const SRipJobInfo& rip = info->RipJobInfo_Get();
    if (!GC_Helper::PrintAreaStatistic().PrintAreaParam_Add(rip.XResolution, rip.YResolution, complete, partial))
    {
        KLOG(Error) << "failure";
        return false;
    }

    SPrintHistoryRecord record;
    record.jobFullPath(info->JobFileFullPath());
    const int passNum = info->PassNum();
    const int32_t nozzleType = static_cast<int32_t>(GC_Helper::Feather().FeatherNozzleTypeInfo().CurValue);
    record.passNum(nozzleType == HistoryHalvedPass_NozzleType ? passNum / 2 : passNum);
    record.jobCancel(cancelled);
    record.printedArea_m2(static_cast<float>(complete + partial));
    const float height_mm = region.Enable ? region.Height_mm : info->Height_mm_Get();
    const float space_m = copy.yCopySpace_mm / 1000.0F;
    const float height_m = height_mm / 1000.0F;
    record.printedLength_m(static_cast<float>(percent * (double(space_m) + double(height_m)) * copy.yCopyCount / 100.0));
    record.copyCount_all(PrintQueue_Int32_Clamped(double(copy.xCopyCount) * double(copy.yCopyCount)));
    // Completed rows, halves away from zero.
    const float rows = std::round(static_cast<float>(copy.yCopyCount) * progress / 100.0F);
    record.copyCount_complete(PrintQueue_Int32_Clamped(static_cast<float>(copy.xCopyCount) * rows));
    if (!GC_Helper::PrintHistory().printHistoryRecord_add(record, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintQueueManager_Base::Do_DeleteJobFile()
{
    KLOG_SCOPE();
    const std::shared_ptr<PrintElement_Base> element = CurElement_Get();
    const auto* job = dynamic_cast<const PrintElement_Job*>(element.get());
    if (job == nullptr)
    {
        KLOG(Error) << "failure: no job element";
        return false;
    }
    // A hot-folder job leaves the folder whatever ended it: a file left there would be printed again.
    if (job->IsFromHotFolder())
    {
        m_notify.invoke_HotFolderFilePrintCompleted(element, EJobTaskRemove::Remove_DeleteFile);
        return true;
    }
    // A cancelled print did not end: its job and file stay for a new print.
    if (m_cancelAllEvent.IsSet() || m_cancelCurEvent.IsSet())
        return true;
    const EJobTaskRemove how = GC_Helper::DPConfig().CommonData_2().JobTaskRemove;
    if (how == EJobTaskRemove::Remove_DeleteFile || how == EJobTaskRemove::Remove_KeepFile)
        m_notify.invoke_HotFolderFilePrintCompleted(element, how);
    return true;
}

bool PrintQueueManager_Base::Run_Motor_2_Origin_X()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
    {
        KLOG(Error) << "failure: no X go-to-origin profile";
        return false;
    }
    Motor2CertainPos_X::SInParam input;
    input.positionKind = 2; // the carriage's spit position
    input.motorParam = profile;
    input.switchStatus = true;
    input.prepareMove = true;
    if (!TarnovelHelper::Motor2CertainPos_X(false, input))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintQueueManager_Base::Run_Motor_2_Origin_Y()
{
    KLOG_SCOPE();
    const SMoveCondition_y condition = GC_Helper::AxisParam().MoveCondition_y();
    const SAxisCommon_Y axis = GC_Helper::AxisParam().AxisCommon_y();
    if (!(condition.tray2Origin || condition.z2PrintOrigin) || !axis.originSensor_enable || !axis.homing_enable)
        return true;
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Origin, profile))
    {
        KLOG(Error) << "failure: no Y go-to-origin profile";
        return false;
    }
    // The report's word is the signed count; the difference may pass int's range only in theory.
    const int64_t distance = int64_t(static_cast<int32_t>(AutoReportValue_Help::MotorPos_y())) -
                             int64_t(GC_Helper::mm_2_pulse_Y(axis.Origin_mm));
    SParam_MoveByDir request;
    request.motorParam = profile;
    request.motorParam.pulseCount = static_cast<int32_t>(
        std::clamp<int64_t>(distance, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    request.motorIds = {EMotorId::Y};
    request.generalDir = EDirectionGeneral::Negative;
    request.switchStatus = true;
    request.prepareMove = true;
    // At or behind the initial position the count is zero or negative; the motion layer decides.
    if (!TarnovelHelper::Move_Dir_Y(request, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintQueueManager_Base::Move_Y(float distance_mm, bool switchStatus)
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Move, profile))
    {
        KLOG(Error) << "failure: no Y move profile";
        return false;
    }
    SParam_MoveByDir request;
    request.motorParam = profile;
    request.motorParam.pulseCount = GC_Helper::mm_2_pulse_Y(std::fabs(distance_mm));
    request.motorIds = {EMotorId::Y};
    request.generalDir = distance_mm >= 0.0F ? EDirectionGeneral::Positive : EDirectionGeneral::Negative;
    request.switchStatus = switchStatus;
    request.prepareMove = true;
    if (!TarnovelHelper::Move_Dir_Y(request, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintQueueManager_Base::FeedPaper(EPreStepMode mode, float forward_mm, float back_mm)
{
    KLOG_SCOPE();
    std::vector<float> moves;
    switch (mode)
    {
    case EPreStepMode::None: break;
    case EPreStepMode::BackThenForward: moves = {-back_mm, forward_mm}; break;
    case EPreStepMode::BackOnly: moves = {-back_mm}; break;
    case EPreStepMode::ForwardOnly: moves = {forward_mm}; break;
    case EPreStepMode::ForwardThenBack: moves = {forward_mm, -back_mm}; break;
    default:
        KLOG(Error) << "failure: feed mode " << static_cast<int32_t>(mode);
        return false;
    }
    for (const float distance_mm : moves)
    {
        if (!Move_Y(distance_mm, true))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    return true;
}
