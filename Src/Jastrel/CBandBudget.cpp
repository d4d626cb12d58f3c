/*
 * Counts the bytes that pools and single holders have in use against one limit, the source band
 * size times a number of source bands, which applies only while a job runs. A pool's share
 * reserves an estimate before an element is made and corrects it to the real capacity once the
 * element is listed; a hold simply charges the change of its size. Giving bytes back wakes the
 * threads waiting for room. Locks are taken in the order share, budget, registry, and the reverse
 * order could deadlock.
 */
#include "CBandBudget.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "BufferKeep.h"
#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

CBandBudget& CBandBudget::Road()
{
    static CBandBudget budget;
    return budget;
}

bool CBandBudget::Job_Begin(int64_t sourceBandBytes, int sourceBands)
{
    KLOG_SCOPE();
    bool accepted = true;
    // Zero asks for the default and counts as accepted. A count that is too small also gets the
    // default, and the job still begins, but the result is false.
    if (sourceBands == 0)
    {
        sourceBands = kDefault_SourceBands;
    }
    else if (sourceBands < kLeast_SourceBands)
    {
        KLOG(Error) << "failure: a road budget of " << sourceBands << " source bands is below the "
                    << kLeast_SourceBands << " the stages need; the default " << kDefault_SourceBands << " is kept";
        sourceBands = kDefault_SourceBands;
        accepted = false;
    }
    bool sizesDiffer = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The first job sets the limit afresh; one that overlaps can only raise it. With 10 MB x 8
        // running, a job of 12 MB x 6 gives 12 MB x 8 = 96 MB, the larger of each factor.
        m_sourceBandBytes = m_jobs == 0 ? std::max<int64_t>(sourceBandBytes, 0)
                                        : std::max(m_sourceBandBytes, sourceBandBytes);
        m_sourceBands = m_jobs == 0 ? sourceBands : std::max(m_sourceBands, sourceBands);
        ++m_jobs;
        // The last job's bands fit this job's only when its source bands are of the same size.
        sizesDiffer = m_sourceBandBytes != m_keptSourceBandBytes;
        m_keptSourceBandBytes = m_sourceBandBytes;
        m_keepLimit = m_sourceBandBytes * m_sourceBands;
        KeepRoom_Locked();
    }
    if (sizesDiffer)
        BufferKeep::Release_To(0);
    m_room.notify_all();
    KLOG(Info) << "road budget " << sourceBands << " source bands of " << sourceBandBytes << " bytes";
    return accepted;
}

void CBandBudget::Job_End()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A surplus call changes nothing. Only the end of the last job drops the merged sizes,
        // while m_used goes on counting what is still held and m_keepLimit stays for the buffers
        // kept between jobs.
        if (m_jobs > 0 && --m_jobs == 0)
        {
            m_sourceBandBytes = 0;
            m_sourceBands = kDefault_SourceBands;
        }
    }
    // Once no job is left everything fits, so waiting threads must look again.
    m_room.notify_all();
}

int64_t CBandBudget::Limit_Bytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Zero here means that no limit applies, not that nothing may be taken.
    return m_jobs > 0 ? m_sourceBandBytes * m_sourceBands : 0;
}

int64_t CBandBudget::Used_Bytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_used;
}

int64_t CBandBudget::Peak_Bytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_peak;
}

int64_t CBandBudget::SourceBand_Bytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobs > 0 ? m_sourceBandBytes : 0;
}

void CBandBudget::KeepRoom_Locked()
{
    // The room is what the latest limit leaves beside the bytes in use: 96 MB with 80 MB used
    // gives 16 MB. It turns negative when Take_Anyway has gone past the limit.
    BufferKeep::Room_Set(m_keepLimit - m_used);
}

int64_t CBandBudget::Kept_Bytes() const
{
    return BufferKeep::Bytes();
}

void CBandBudget::Kept_Release()
{
    BufferKeep::Release_To(0);
}

bool CBandBudget::Fits_Locked(int64_t bytes) const
{
    // Reaching the limit exactly still fits: with 96 MB allowed and 90 MB used, 6 MB passes and 7
    // MB does not. Without a job or a known band size there is nothing to measure against, so any
    // request passes.
    return m_jobs == 0 || m_sourceBandBytes <= 0 || m_used + bytes <= m_sourceBandBytes * m_sourceBands;
}

bool CBandBudget::Fits(int64_t bytes) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Fits_Locked(bytes);
}

CBandBudget::SRegistry& CBandBudget::Registry()
{
    // Never destroyed: a hold of a static object may go after it.
    static SRegistry* registry = new SRegistry();
    return *registry;
}

// Runs under m_mutex after m_used has changed. The holders are listed anew only at a new peak, so
// the list always belongs to the highest value seen while the breakdown was on.
void CBandBudget::Peak_Locked()
{
    if (m_used <= m_peak)
        return;
    m_peak = m_used;
    if (!m_peakBreakdown)
        return;
    std::map<std::string, std::pair<int64_t, int>> byName; // bytes, holders
    int64_t named = 0;
    {
        SRegistry& registry = Registry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        for (const CPoolShare* share : registry.shares)
        {
            // The atomic copy is read because the share calling in here may already hold its own
            // mutex; calling Bytes() would lock it a second time.
            const int64_t bytes = share->m_seen.load();
            if (bytes != 0)
            {
                auto& entry = byName[share->m_name.empty() ? "pool" : share->m_name];
                entry.first += bytes;
                ++entry.second;
            }
            named += bytes;
        }
        for (const CHold* hold : registry.holds)
        {
            const int64_t bytes = hold->m_seen.load();
            if (bytes != 0)
            {
                auto& entry = byName[hold->m_name];
                entry.first += bytes;
                ++entry.second;
            }
            named += bytes;
        }
    }
    m_peakHolders.clear();
    for (const auto& [name, entry] : byName)
        m_peakHolders.emplace_back(name + " x" + std::to_string(entry.second), entry.first);
    // Covers bytes taken directly from the budget or by a share already off the registry. It can
    // be negative, since shares and holds raise m_seen before the budget has counted the bytes.
    if (m_used != named)
        m_peakHolders.emplace_back("other", m_used - named);
    std::sort(m_peakHolders.begin(), m_peakHolders.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
}

void CBandBudget::PeakBreakdown_Set(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_peakBreakdown = on;
}

std::vector<std::pair<std::string, int64_t>> CBandBudget::Peak_Holders() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_peakHolders;
}

// A refusal frees the kept buffers but still returns false and takes nothing, so the caller has to
// ask again.
bool CBandBudget::Take(int64_t bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (Fits_Locked(bytes))
        {
            m_used += bytes;
            Peak_Locked();
            KeepRoom_Locked();
            return true;
        }
    }
    // The road is at its budget: what is still kept from the last job has found no band of its size by
    // now and only adds to the process's memory.
    if (BufferKeep::Bytes() > 0)
        BufferKeep::Release_To(0);
    return false;
}

// For bytes that already exist and must be counted whatever the limit says. Listed also passes a
// negative change here when an element has shrunk.
void CBandBudget::Take_Anyway(int64_t bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_used += bytes;
    Peak_Locked();
    KeepRoom_Locked();
}

void CBandBudget::Give(int64_t bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_used -= bytes;
        KeepRoom_Locked();
    }
    m_room.notify_all();
}

// Only waits: a fit seen here reserves nothing, and another thread may use the room first, so the
// caller still has to take the bytes.
bool CBandBudget::Wait_Fit(int64_t bytes, uint32_t ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!Fits_Locked(bytes) && BufferKeep::Bytes() > 0)
    {
        // The mutex is dropped while the buffers are freed, so other threads can take and give
        // meanwhile; the wait below tests the fit anew.
        lock.unlock();
        BufferKeep::Release_To(0);
        lock.lock();
    }
    return CTiberonClock::Wait_ms(m_room, lock, ms, [&] { return Fits_Locked(bytes); });
}

CBandBudget::CHold::CHold(const char* name) : m_name(name)
{
    SRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.holds.push_back(this);
}

CBandBudget::CHold::~CHold()
{
    // Gives the bytes back while the hold is still registered, so that a breakdown never lacks its
    // name for bytes still counted.
    Set(0);
    SRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    std::erase(registry.holds, this);
}

// Takes the new total, not a change: going from 5 MB to 8 MB charges 3 MB, then going to 2 MB
// gives back 6 MB. m_bytes is compared and replaced without a lock, so calls on one hold must not
// overlap.
void CBandBudget::CHold::Set(int64_t bytes)
{
    // Stored first so that a peak reached by the charge below already shows the new size under
    // this name.
    m_seen.store(bytes);
    if (bytes > m_bytes)
        Road().Take_Anyway(bytes - m_bytes);
    else if (bytes < m_bytes)
        Road().Give(m_bytes - bytes);
    m_bytes = bytes;
}

CBandBudget::CPoolShare::CPoolShare()
{
    SRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.shares.push_back(this);
}

CBandBudget::CPoolShare::~CPoolShare()
{
    {
        // The registry lock ends before Bytes() and Give() take the share and budget locks, which
        // come earlier in the lock order.
        SRegistry& registry = Registry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        std::erase(registry.shares, this);
    }
    const int64_t bytes = Bytes();
    if (bytes != 0)
        Road().Give(bytes);
}

void CBandBudget::CPoolShare::Name_Set(const std::string& name)
{
    // The name is guarded by the registry mutex, not the share's own, because the breakdown and
    // the trace read it under that one.
    SRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    m_name = name;
}

void CBandBudget::CPoolShare::Seen_Locked()
{
    int64_t bytes = m_takenTotal + m_reserved;
    for (const int64_t granted : m_granted)
        bytes += granted;
    m_seen.store(bytes);
}

void CBandBudget::CPoolShare::Need_Set(int need)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // At least one, so a pool can make its first element even when the budget is full.
    m_need = std::max(need, 1);
}

void CBandBudget::CPoolShare::Most_Set(int most)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Zero, or a negative value turned into zero, means no upper count.
    m_most = std::max(most, 0);
}

int64_t CBandBudget::CPoolShare::Bytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Three states add up: listed elements, the reservation not yet used, and grants whose
    // elements are not listed yet.
    int64_t bytes = m_takenTotal + m_reserved;
    for (const int64_t granted : m_granted)
        bytes += granted;
    return bytes;
}

int64_t CBandBudget::CPoolShare::Estimate_Locked() const
{
    // The largest capacity listed so far, or one source band before the first listing. Without a
    // job that is zero, and nothing is reserved.
    return m_elementBytes > 0 ? m_elementBytes : Road().SourceBand_Bytes();
}

bool CBandBudget::CPoolShare::Reserve_Locked(int made)
{
    // Elements within the need pass before the upper count is looked at, so a need of 3 with a
    // most of 2 still allows 3. A reservation already held is used again, so repeated asking
    // charges the budget once.
    if (made < m_need || m_reserved > 0)
        return true;
    if (m_most > 0 && made >= m_most)
        return false;
    const int64_t bytes = Estimate_Locked();
    // Raised before the budget is asked, so a new peak can name these bytes, and lowered again on
    // refusal.
    m_seen.fetch_add(bytes);
    if (bytes > 0 && !Road().Take(bytes))
    {
        m_seen.fetch_sub(bytes);
        return false;
    }
    m_reserved = bytes;
    return true;
}

// A true answer beyond the need leaves the estimate charged until Admit uses it or the share is
// destroyed.
bool CBandBudget::CPoolShare::Admissible(int made)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Reserve_Locked(made);
}

bool CBandBudget::CPoolShare::Fits_Next(int made) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The same conditions as Reserve_Locked, but nothing is reserved, so the answer may be out of
    // date by the next call.
    return made < m_need || m_reserved > 0 || ((m_most == 0 || made < m_most) && Road().Fits(Estimate_Locked()));
}

bool CBandBudget::CPoolShare::Admit(int made)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!Reserve_Locked(made))
        return false;
    // An element of the need is counted once it is listed with its size.
    m_granted.push_back(made < m_need ? 0 : m_reserved);
    // The reservation has become a grant, so the share's total is unchanged. One held while an
    // element of the need is admitted stays for a later element.
    if (made >= m_need)
        m_reserved = 0;
    Seen_Locked();
    return true;
}

void CBandBudget::CPoolShare::Listed(const void* element, int64_t capacity)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_elementBytes = std::max(m_elementBytes, capacity);
    auto [entry, added] = m_taken.try_emplace(element, 0);
    // Only an element new to the share uses up a grant. Which grant it gets does not matter, since
    // the difference is settled below.
    if (added && !m_granted.empty())
    {
        entry->second = m_granted.back();
        m_takenTotal += m_granted.back();
        m_granted.pop_back();
    }
    // An element that grew or shrank in use (its bytes swapped with another pool's) counts as it is now.
    if (capacity != entry->second)
    {
        // An element granted 10 MB that turns out at 12 MB charges 2 MB more; one of the need,
        // granted 0, charges its full 12 MB here. Listed again at 9 MB, it changes the count by -3
        // MB.
        const int64_t change = capacity - entry->second;
        m_takenTotal += change;
        entry->second = capacity;
        Seen_Locked();
        Road().Take_Anyway(change);
    }
    else
    {
        Seen_Locked();
    }
}

namespace
{
int64_t Now_ns()
{
    // The steady clock never runs backwards, so the differences are unaffected by changes of the
    // system time.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

void CBandBudget::Trace_Start()
{
    std::lock_guard<std::mutex> lock(m_traceMutex);
    m_trace.clear();
    m_traceGiven.clear();
    m_traceStart_ns = Now_ns();
    m_tracing = true;
}

void CBandBudget::Trace_Note(const std::string& name, const void* pool, bool given)
{
    if (!Tracing())
        return;
    // Read before the lock, so waiting for other threads does not add to the noted time.
    const int64_t now = Now_ns();
    std::lock_guard<std::mutex> lock(m_traceMutex);
    STraceEntry& entry = m_trace[name];
    const double since = double(now - m_traceStart_ns) / 1e6;
    double& time = given ? entry.given_ms : entry.made_ms;
    // A negative time means not noted yet, so only the first event of each kind sets it.
    if (time < 0.0)
        time = since;
    // Each pool counts once, at its first give. If two pools of one name first give at 5 ms and 9
    // ms, given_ms is 5, allGiven_ms is 9 and pools is 2; a later give by either changes nothing.
    if (given && m_traceGiven.emplace(pool, true).second)
    {
        ++entry.pools;
        entry.allGiven_ms = since;
    }
}

std::vector<std::pair<std::string, CBandBudget::STraceEntry>> CBandBudget::Trace() const
{
    std::map<std::string, int64_t> bytes;
    {
        SRegistry& registry = Registry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        // Pools of the same name are added together, with their bytes at the time of this call,
        // not when they were made. A traced name with no registered pool left shows zero.
        for (const CPoolShare* share : registry.shares)
            bytes[share->m_name] += share->m_seen.load();
    }
    std::vector<std::pair<std::string, STraceEntry>> trace;
    {
        std::lock_guard<std::mutex> lock(m_traceMutex);
        trace.assign(m_trace.begin(), m_trace.end());
    }
    for (auto& [name, entry] : trace)
        entry.madeBytes = bytes[name];
    std::sort(trace.begin(), trace.end(), [](const auto& a, const auto& b) {
        return a.second.made_ms < b.second.made_ms;
    });
    return trace;
}
