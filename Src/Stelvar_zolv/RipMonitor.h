#pragma once
// Follows one RIP job of the service to its end on a thread of its own ("RipMonitor"): it queries the
// job's status, reports progress while the job waits or runs and waits 1000 ms after every reply that
// does not end the job; at the end it reports the finished print file or the failure. Reports go to
// the message bus (5 progress, 42 the finished print file, 6 the failure text) or, without
// postMessage, to the log.
//
// States: 1 initialise, 2 query, 3 the job failed, 4 the job finished, 5 stop. A monitor is used once.
#include <atomic>
#include <cstdint>
#include <string>

#include "CustomThreadBase.h"
#include "Serialize_cmd_result.h"
#include "StelvarStopLink.h"

class RipMonitor : public CustomThreadBase
{
public:
    static constexpr uint32_t QueryPause_ms = 1000;

    struct SInParam
    {
        std::wstring ripId;   // must not be empty
        std::wstring prnPath; // must not be empty
        bool postMessage = false;
    };

    // How the job ended as far as the monitor saw it.
    enum class EJobEnd : int32_t
    {
        None = 0,     // not followed (no monitor ran)
        Complete = 1, // status 2: the print file is complete
        Failed = 2,   // status 4
        Unknown = 3,  // the monitor ended first: a failed query or post, or a stop
    };

    RipMonitor();
    RipMonitor(const RipMonitor&) = delete;
    RipMonitor& operator=(const RipMonitor&) = delete;
    // Stops and joins the thread first.
    ~RipMonitor() override;

    // False with "failure" for an empty ripId or prnPath, or a thread that does not start.
    bool Create(const SInParam& param);
    // detach false: runs the monitor to its end on its own thread while the caller waits (a stop of
    // the caller's procedure stops it too), jobEnd receiving how the job ended. detach true: the
    // library holds the monitor until it has ended and returns at once; at the end of the process it
    // stops and joins those still running. True when the monitor ran (runs), whatever the job did.
    static bool Run(const SInParam& param, bool detach, EJobEnd* jobEnd = nullptr);
    static bool Run(bool postMessage, const std::wstring& ripId, const std::wstring& prnPath, bool detach);
    static bool Usage();

    EJobEnd jobEnd() const { return m_jobEnd.load(); }
    // Also stops the status query under way.
    void Stop() override;

protected:
    bool Prepare() override;
    bool OneLoop() override;
    void Finally() override;

private:
    bool Initialize();
    bool Process();
    bool Process_Failure();
    bool Process_Complete();
    bool Last_Procedure();

    int m_process_state = 0;
    SInParam m_param;
    Serialize_cmd_result m_result;
    std::atomic<EJobEnd> m_jobEnd{EJobEnd::None};
    CStelvarStopLink m_link;
};
