#pragma once
// Process-wide registry of busy worker threads, per kind: a kind is busy while some thread of it
// holds a busy mark. Marks are counted, so nested or parallel holders keep the kind busy until the
// last one releases it.
#include <cstdint>
#include <map>
#include <mutex>

enum class ECustomThreadId : int32_t
{
    None = 0,
    DataProcess = 1,
    DataSend = 2,
    BoardReceive = 3,
    MotorMove = 4,
    FileParse = 5,
    UserInterface = 6,
};

// Adds (busy true) or removes (busy false) one busy mark of the kind; false, with a "failure" log,
// when there is no mark to remove.
extern "C" bool TSM_ThreadStatus_Add(ECustomThreadId id, bool busy);
// True while the kind holds at least one busy mark.
extern "C" bool TSM_ThreadStatus_IsBusy_Get(ECustomThreadId id);

class CCustomThreadStatus
{
public:
    static CCustomThreadStatus& Instance_Get();

    bool ThreadStatus_Add(ECustomThreadId id, bool busy);
    bool ThreadStatus_IsBusy_Get(ECustomThreadId id);

private:
    std::recursive_mutex m_lock;
    std::map<ECustomThreadId, int32_t> m_busyCounts;
};

// Marks the kind busy for the life of the object.
class CAutoReleaseThreadBusy
{
public:
    explicit CAutoReleaseThreadBusy(ECustomThreadId id);
    ~CAutoReleaseThreadBusy();
    CAutoReleaseThreadBusy(const CAutoReleaseThreadBusy&) = delete;
    CAutoReleaseThreadBusy& operator=(const CAutoReleaseThreadBusy& other) = default;

private:
    ECustomThreadId m_id;
};
