#include "PS_Helper.h"

#include <initializer_list>
#include <mutex>
#include <set>

namespace
{
struct SPrinterStatus
{
    std::mutex mutex;
    EFallowmere status = EFallowmere::Ready;
    std::set<EFallowmere> refused;
    std::vector<std::pair<EFallowmere, EFallowmere>> transitions;
    bool disconnected = false;
    bool linkAnswered = false; // the board's link answered since the start
    bool linkLost = false;     // ... and does not now
    int initializeCount = 0;
    int unInitializeCount = 0;
    int tryOpenCount = 0;
    SFallowmereParam param;
};

// Never destroyed: a motion procedure runs on a detached thread and reports its end here, which may
// come after the process has begun its exit.
SPrinterStatus& Status()
{
    static SPrinterStatus* const status = new SPrinterStatus();
    return *status;
}
} // namespace

bool PS_Helper::Initialize(const SFallowmereParam& param)
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    ++Status().initializeCount;
    Status().param = param;
    Status().linkAnswered = false;
    Status().linkLost = false;
    return true;
}

bool PS_Helper::UnInitialize()
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    ++Status().unInitializeCount;
    Status().linkAnswered = false;
    Status().linkLost = false;
    return true;
}

int PS_Helper::InitializeCount_Get()
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    return Status().initializeCount;
}

bool PS_Helper::SetEvent_TryOpen()
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    ++Status().tryOpenCount;
    return true;
}

int PS_Helper::TryOpenCount_Get()
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    return Status().tryOpenCount;
}

int PS_Helper::UnInitializeCount_Get()
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    return Status().unInitializeCount;
}

SFallowmereParam PS_Helper::InitializeParam_Get()
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    return Status().param;
}

EFallowmere PS_Helper::Fallowmere_Get()
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    return Status().linkLost ? EFallowmere::Offline : Status().status;
}

bool PS_Helper::Fallowmere_IsPrinting()
{
    const EFallowmere status = Fallowmere_Get();
    return status == EFallowmere::Printing || status == EFallowmere::Printing_Pause ||
           status == EFallowmere::Printing_Cancel;
}

bool PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere from, EFallowmere to)
{
    auto& state = Status();
    std::lock_guard<std::mutex> lock(state.mutex);
    const bool matches = state.status == from || (state.linkLost && from == EFallowmere::Offline);
    if (!matches || state.refused.count(to) != 0)
        return false;
    state.transitions.emplace_back(state.status, to);
    state.status = to;
    return true;
}

namespace
{
// One transition from whichever of `from` the status is now; false when it is none of them.
bool Status_AnyOf_2(std::initializer_list<EFallowmere> from, EFallowmere to)
{
    auto& state = Status();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.refused.count(to) != 0)
        return false;
    for (const EFallowmere status : from)
    {
        if (state.status != status)
            continue;
        state.status = to;
        state.transitions.emplace_back(status, to);
        return true;
    }
    return false;
}
} // namespace

bool PS_Helper::Fallowmere_2_PrintingCancel()
{
    return Status_AnyOf_2({EFallowmere::Printing, EFallowmere::Printing_Pause}, EFallowmere::Printing_Cancel);
}

bool PS_Helper::Fallowmere_PrintingAll_2_Ready()
{
    return Status_AnyOf_2({EFallowmere::Printing, EFallowmere::Printing_Pause, EFallowmere::Printing_Cancel},
                          EFallowmere::Ready);
}

bool PS_Helper::DisconnectFlag_Get()
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    return Status().disconnected;
}

void PS_Helper::DisconnectFlag_Set(bool disconnected)
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    Status().disconnected = disconnected;
}

void PS_Helper::DisconnectFlag_Clear()
{
    DisconnectFlag_Set(false);
}

bool PS_Helper::BoardLink_Set(bool answering)
{
    auto& state = Status();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (answering)
    {
        const bool back = state.linkLost;
        state.linkAnswered = true;
        state.linkLost = false;
        return back;
    }
    if (!state.linkAnswered || state.linkLost)
        return false;
    state.linkLost = true;
    state.disconnected = true;
    return true;
}

bool PS_Helper::BoardLink_Lost()
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    return Status().linkLost;
}

void PS_Helper::Fallowmere_Test_Set(EFallowmere status)
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    Status().status = status;
}

void PS_Helper::Refused_Set(EFallowmere to, bool refused)
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    if (refused)
        Status().refused.insert(to);
    else
        Status().refused.erase(to);
}

std::vector<std::pair<EFallowmere, EFallowmere>> PS_Helper::Transitions_Get()
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    return Status().transitions;
}

void PS_Helper::Transitions_Clear()
{
    std::lock_guard<std::mutex> lock(Status().mutex);
    Status().transitions.clear();
    Status().refused.clear();
}
