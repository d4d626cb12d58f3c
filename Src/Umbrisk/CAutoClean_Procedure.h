#pragma once
// Automatic cleaning before and during a job, run on the caller's thread: before every jobInterval-th
// job, and during a job after every passInterval-th pass (on machines that print both ways, only after
// a pass that ended on the X origin side). A cleaning is a spit with the record's own spit step or the
// automatic cleaning programme (clean type 3) at the record's index. The job senders and the resume
// procedures reach the one instance through PWC_Helper::AutoClean_StartJob / AutoClean_CompleteOnePass.
#include <cstdint>
#include <mutex>

enum class EScanDirection_X : int32_t;
enum class EAutoCleanType : int32_t;
class PWCParam_Spit;

class CAutoClean_Procedure
{
public:
    CAutoClean_Procedure();
    ~CAutoClean_Procedure();
    CAutoClean_Procedure(const CAutoClean_Procedure&) = delete;
    CAutoClean_Procedure& operator=(const CAutoClean_Procedure&) = delete;

    // A job starts: the pass count restarts, and the before-print cleaning runs when it is due (job
    // index a multiple of the job interval; an interval of 0 or less runs none). False ("failure")
    // when a due cleaning failed.
    bool StartJob(int jobIndex);
    // One pass has been printed in that direction. False when a due cleaning failed while the tray is
    // not faulty (the next pass tries again), or when the tray homing after a cleaning failed.
    bool CompleteOnePass(EScanDirection_X direction);

    // Passes counted since the job started or since the last cleaning during the job.
    int32_t PassCount_Get() const;

private:
    // Runs the cleaning of that type: true when it ran (or the type runs nothing).
    static bool Clean_Run(EAutoCleanType type, const PWCParam_Spit& spit, int subItemIndex);

    mutable std::recursive_mutex m_mutex;
    int32_t m_passCount = 0;
};
