/*
 * Follows one RIP job by asking for its status, with a pause between queries, until the service
 * calls it complete or failed, and then reports the end by posted messages or in the log. Each
 * step sets the state OneLoop runs next, and the query step keeps its own while the job goes on.
 * The outcome is left in m_jobEnd, which Run hands to a waiting caller after the thread has ended.
 * Stops travel down a chain of links: from the calling procedure to the monitor, and from the
 * monitor to the query it waits for.
 */
#include "RipMonitor.h"

#include <memory>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CTiberonClock.h"
#include "StelvarLifetime.h"
#include "Stelvar_zolv.h"
#include "StringUtils.h"

RipMonitor::RipMonitor() = default;

RipMonitor::~RipMonitor()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool RipMonitor::Create(const SInParam& param)
{
    KLOG_SCOPE();
    m_param = param;
    // Checked before the thread starts: without an id there is no job to ask about, and without a
    // path no print file to report.
    if (m_param.ripId.empty() || m_param.prnPath.empty())
    {
        KLOG(Error) << "failure: a RIP job monitor needs the job's id and its print file (ripId "
                    << StringUtils::wstring_2_string(m_param.ripId, CCharSetName::GBK) << ", print file "
                    << StringUtils::wstring_2_string(m_param.prnPath, CCharSetName::GBK) << ")";
        return false;
    }
    if (!Start("RipMonitor"))
    {
        KLOG(Error) << "failure: start the RIP job monitor";
        return false;
    }
    return true;
}

bool RipMonitor::Run(const SInParam& param, bool detach, EJobEnd* jobEnd)
{
    KLOG_SCOPE();
    // Set first, so that each early return and a detached run leave the caller with None.
    if (jobEnd)
        *jobEnd = EJobEnd::None;
    const auto monitor = std::make_shared<RipMonitor>();
    if (detach)
    {
        if (!monitor->Create(param))
        {
            KLOG(Error) << "failure: run the RIP job monitor";
            return false;
        }
        // Shares ownership of the monitor, which would otherwise be destroyed, and so stopped,
        // when this function returns.
        stelvar_lifetime::Background_Hold(monitor);
        return true;
    }
    // A stop of the calling procedure reaches the monitor from its start.
    CStelvarStopLink* const caller = CStelvarStopLink::Current();
    if (caller && caller->IsStopped())
    {
        KLOG(Info) << "the RIP job monitor is not started: its caller is stopping";
        return false;
    }
    if (!monitor->Create(param))
    {
        KLOG(Error) << "failure: run the RIP job monitor";
        return false;
    }
    // The link gets a plain pointer, so the monitor is attached just for the wait and detached
    // while the shared pointer still keeps it alive.
    if (caller)
        caller->Attach(monitor.get());
    CustomThreadBaseHelper::ThreadProc(monitor);
    if (caller)
        caller->Detach(monitor.get());
    // Read after the wait, when the end is final. The return value true says that the monitor ran,
    // not that the job succeeded.
    if (jobEnd)
        *jobEnd = monitor->jobEnd();
    return true;
}

bool RipMonitor::Run(bool postMessage, const std::wstring& ripId, const std::wstring& prnPath, bool detach)
{
    KLOG_SCOPE();
    if (!Run(SInParam{.ripId = ripId, .prnPath = prnPath, .postMessage = postMessage}, detach))
    {
        KLOG(Error) << "failure: run the RIP job monitor";
        return false;
    }
    return true;
}

bool RipMonitor::Usage()
{
    return true;
}

void RipMonitor::Stop()
{
    CustomThreadBase::Stop();
    // Passes the stop on to whatever this thread is waiting for, so that a status query does not
    // hold up the end.
    m_link.Stop();
}

bool RipMonitor::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure: prepare the RIP job monitor";
        return false;
    }
    // Makes m_link the link that code called from this thread finds through Current(); Finally
    // takes it back before the monitor can be destroyed.
    CStelvarStopLink::Current_Set(&m_link);
    m_process_state = 1;
    return true;
}

void RipMonitor::Finally()
{
    // A stop or a failed query ends the loop without naming an end. Turning None into Unknown here
    // lets a caller tell a job that was not followed to its end from one that failed.
    if (m_jobEnd.load() == EJobEnd::None)
        m_jobEnd = EJobEnd::Unknown;
    CStelvarStopLink::Current_Set(nullptr);
    CustomThreadBase::Finally();
}

// Returns true after a failed step as well; the stop request is what ends the loop.
bool RipMonitor::OneLoop()
{
    bool ok = false;
    switch (m_process_state)
    {
    case 1:
        ok = Initialize();
        break;
    case 2:
        ok = Process();
        break;
    case 3:
        ok = Process_Failure();
        break;
    case 4:
        ok = Process_Complete();
        break;
    case 5:
        ok = Last_Procedure();
        break;
    default:
        break;
    }
    if (!ok)
    {
        if (!IsStop())
        {
            KLOG_SCOPE();
            KLOG(Error) << "m_process_state = " << m_process_state;
        }
        Stop();
    }
    return true;
}

bool RipMonitor::Initialize()
{
    m_process_state = 2;
    return true;
}

bool RipMonitor::Process()
{
    KLOG_SCOPE();
    // One failed query ends the monitoring without a retry, and Finally then records Unknown.
    if (!Stelvar_zolv::cmd_query_status(m_param.ripId, m_result))
        return false;
    switch (m_result.status())
    {
    case Serialize_cmd_result::EStatus_Complete:
        m_process_state = 4;
        return true;
    case Serialize_cmd_result::EStatus_Failed:
        m_process_state = 3;
        return true;
    case Serialize_cmd_result::EStatus_Running:
    {
        const float progress = m_result.progress();
        if (m_param.postMessage)
        {
            if (!CM_Helper::post_message(EBrannochId::Progress_Value, &progress, sizeof progress))
            {
                KLOG(Error) << "failure: post the RIP progress " << progress;
                return false;
            }
        }
        else
            KLOG(Info) << "progress = " << progress;
        break;
    }
    default:
        // Waiting (0), or a status the service did not give or this side does not know: ask again
        // after the same pause, never at once.
        break;
    }
    WaitStop(QueryPause_ms);
    return true;
}

bool RipMonitor::Process_Failure()
{
    KLOG_SCOPE();
    m_jobEnd = EJobEnd::Failed;
    const std::wstring text = CC_LocalString().StringConnect({155}) + L'\n' + m_result.info();
    if (m_param.postMessage)
        CM_Helper::post_message_Text(text);
    else
        KLOG(Error) << StringUtils::wstring_2_string(text, CCharSetName::GBK);
    m_process_state = 5;
    return true;
}

bool RipMonitor::Process_Complete()
{
    KLOG_SCOPE();
    // Recorded before anything is posted: if a post fails, the monitor ends with an error but the
    // job still counts as complete, because Finally replaces None alone.
    m_jobEnd = EJobEnd::Complete;
    const float complete = 100.0f;
    if (m_param.postMessage)
    {
        if (!CM_Helper::post_message(EBrannochId::Progress_Value, &complete, sizeof complete))
        {
            KLOG(Error) << "failure: post the RIP progress " << complete;
            return false;
        }
        // Posted as UTF-16 because wchar_t is 4 bytes wide on Linux. The length is in bytes and
        // leaves out a terminator: "a.prn" has 5 units and is sent as 10 bytes.
        const std::u16string path = StringUtils::wstring_2_u16string(m_param.prnPath);
        CM_Helper::post_message(EBrannochId::RipFile_Add_2_TaskList, path.data(),
                                static_cast<int>(path.size() * sizeof(char16_t)));
    }
    else
    {
        KLOG(Info) << "progress = " << complete;
        KLOG(Info) << StringUtils::wstring_2_string(m_param.prnPath, CCharSetName::GBK);
    }
    m_process_state = 5;
    return true;
}

bool RipMonitor::Last_Procedure()
{
    // Ends the loop in the regular case; m_jobEnd is already set by then and stays.
    Stop();
    return true;
}
