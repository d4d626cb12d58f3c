#include "PS_Helper.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <set>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"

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
    uint64_t changeTicket = 0; // the next change's place in the order of announcements

    // The announcements go out in the order of the changes, one at a time, without the status lock.
    std::mutex announceMutex;
    std::condition_variable announceTurn;
    uint64_t announceServing = 0;
};

// Set once the process has begun its exit: the bus may be gone, so changes are no longer announced.
std::atomic<bool> g_exiting{false};

// Never destroyed: a motion procedure runs on a detached thread and reports its end here, which may
// come after the process has begun its exit.
SPrinterStatus& Status()
{
    static SPrinterStatus* const status = new SPrinterStatus();
    return *status;
}

// A change made inside a listener's callback of this thread is announced at once: the change whose
// announcement is running waits for nothing else.
thread_local int t_announcing = 0;

struct SChange
{
    EFallowmere seen;
    uint64_t ticket;
    bool nested;
};

// What readers see; the caller holds the lock.
EFallowmere Status_Seen(const SPrinterStatus& state)
{
    return state.linkLost ? EFallowmere::Offline : state.status;
}

// The change just made, to be announced; the caller holds the lock.
SChange Status_Changed(SPrinterStatus& state)
{
    const bool nested = t_announcing > 0;
    return SChange{.seen = Status_Seen(state), .ticket = nested ? 0 : state.changeTicket++, .nested = nested};
}

// Announces a change (message 1, the status readers saw right after it), after the status lock is
// released, on the thread that made the change: a listener may read the status inside its callback.
// Changes of two threads are announced in the order they were made, so the last message carries the
// status that stays. A refused post leaves the change as it is.
void Status_Announce(const std::optional<SChange>& change)
{
    if (!change)
        return;
    auto& state = Status();
    if (!change->nested)
    {
        std::unique_lock<std::mutex> turn(state.announceMutex);
        state.announceTurn.wait(turn, [&] { return state.announceServing == change->ticket; });
    }
    // The turn passes on however the post ends (a listener or the log may throw): a turn kept would
    // hold every later change of the status for ever.
    struct STurnPass
    {
        SPrinterStatus& state;
        bool nested;
        ~STurnPass()
        {
            --t_announcing;
            if (nested)
                return;
            {
                const std::lock_guard<std::mutex> turn(state.announceMutex);
                ++state.announceServing;
            }
            state.announceTurn.notify_all();
        }
    } pass{state, change->nested};
    ++t_announcing;
    const EFallowmere now = change->seen;
    if (!g_exiting.load())
    {
        if (!CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &now, sizeof(now)))
            KLOG(Error) << "failure: printer status " << EnumHelper::Enum2String_Eng(now) << " not announced";
        // Registered once the bus exists, so at the exit it runs before the bus goes.
        static const bool exitWatched = std::atexit([] { g_exiting = true; }) == 0;
        (void)exitWatched;
    }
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
    return Status_Seen(Status());
}

bool PS_Helper::Fallowmere_IsPrinting()
{
    const EFallowmere status = Fallowmere_Get();
    return status == EFallowmere::Printing || status == EFallowmere::Printing_Pause ||
           status == EFallowmere::Printing_Cancel;
}

bool PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere from, EFallowmere to)
{
    std::optional<SChange> changed;
    {
        auto& state = Status();
        std::lock_guard<std::mutex> lock(state.mutex);
        const bool matches = state.status == from || (state.linkLost && from == EFallowmere::Offline);
        if (!matches || state.refused.count(to) != 0)
            return false;
        const EFallowmere before = Status_Seen(state);
        state.transitions.emplace_back(state.status, to);
        state.status = to;
        if (Status_Seen(state) != before)
            changed = Status_Changed(state);
    }
    Status_Announce(changed);
    return true;
}

namespace
{
// One transition from whichever of `from` the status is now; false when it is none of them.
bool Status_AnyOf_2(std::initializer_list<EFallowmere> from, EFallowmere to)
{
    std::optional<SChange> changed;
    bool granted = false;
    {
        auto& state = Status();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.refused.count(to) != 0)
            return false;
        for (const EFallowmere status : from)
        {
            if (state.status != status)
                continue;
            const EFallowmere before = Status_Seen(state);
            state.status = to;
            state.transitions.emplace_back(status, to);
            if (Status_Seen(state) != before)
                changed = Status_Changed(state);
            granted = true;
            break;
        }
    }
    Status_Announce(changed);
    return granted;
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
    std::optional<SChange> changed;
    {
        auto& state = Status();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (answering)
        {
            const bool back = state.linkLost;
            state.linkAnswered = true;
            state.linkLost = false;
            if (back)
                changed = Status_Changed(state);
        }
        else if (state.linkAnswered && !state.linkLost)
        {
            state.linkLost = true;
            state.disconnected = true;
            changed = Status_Changed(state);
        }
    }
    Status_Announce(changed);
    return changed.has_value();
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
