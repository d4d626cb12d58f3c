#pragma once
// The print road's budget of band memory, in bytes, one for the process: a job's source stage opens it
// with the byte size of its source band and a count of such bands, and every band pool of the road and
// the dispatcher's annotation clones draw on it. What a holder takes beyond its first band must fit; the first band
// of each holder is always granted (and counted), so that every stage can make progress whatever the
// budget and no stage waits for a band that only a later stage could give back.
// Without an open job the budget is unbounded (a stage run on its own, a pattern print).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CBandBudget
{
public:
    // Source bands of the budget when the setting gives none, and the fewest a setting may give: the
    // band being read, which the colour readers then read in place (every later pool's need is granted
    // whatever the budget).
    static constexpr int kDefault_SourceBands = 8;
    static constexpr int kLeast_SourceBands = 1;

    static CBandBudget& Road();

    // Band memory a stage holds outside any pool (a ring buffer, lines carried to the next band), on
    // the road's budget at the size it has: always granted, as a stage's first band is, and given back
    // when set to 0 or when the hold goes.
    class CHold
    {
    public:
        // name: what the peak's breakdown calls it.
        explicit CHold(const char* name = "hold");
        ~CHold();
        CHold(const CHold&) = delete;
        CHold& operator=(const CHold&) = delete;
        void Set(int64_t bytes);
        int64_t Bytes() const { return m_bytes; }

    private:
        int64_t m_bytes = 0;
        std::atomic<int64_t> m_seen{0}; // what the peak's breakdown reads
        const char* m_name;
        friend class CBandBudget;
    };

    // Opens the budget for a job of source bands of sourceBandBytes; sourceBands 0 takes the default.
    // A count below kLeast_SourceBands is refused: "failure" logged, the default kept, false. Jobs open
    // at once (one per colour group) share the budget of the largest source band.
    bool Job_Begin(int64_t sourceBandBytes, int sourceBands);
    // Closes what Job_Begin opened; with no job left open the budget is unbounded again.
    void Job_End();

    // The budget's bytes (0: unbounded) and the bytes the road holds now.
    int64_t Limit_Bytes() const;
    int64_t Used_Bytes() const;
    // The most bytes the road held at once since the process began (what a benchmark reports).
    int64_t Peak_Bytes() const;
    // The bytes of one source band of the open jobs (0: none open).
    int64_t SourceBand_Bytes() const;
    // Who held what when the road held its most bytes (Peak_Bytes), by holder name, largest first:
    // the pools (by pool name) and the holds; "other" is what was taken outside them (or was being
    // taken at that moment).
    std::vector<std::pair<std::string, int64_t>> Peak_Holders() const;
    // Whether each new peak records that breakdown (off: a print pays nothing for it under the budget's
    // lock; a benchmark or a test turns it on before the job).
    void PeakBreakdown_Set(bool on);

    // Band memory kept for the next job: the large buffers that go while a job runs or after its end
    // keep their memory, faulted in, as long as it fits beside the road's bands within the last job's
    // budget, and the next job's buffers of those sizes take it back (ExpandBuffer, BufferKeep). A job
    // whose source bands differ in size gives it all back as it opens; so does a take that finds the
    // road at its budget (what is kept has found no band of its size by then). Between jobs the process
    // thus holds at most one budget of bands; the rest goes at the process's end.
    int64_t Kept_Bytes() const;
    // Gives what is kept back to the system now.
    static void Kept_Release();

    // When each pool first made a band and first gave one on, in ms from Trace_Start, by pool name (the
    // earliest of the pools of a name), for a benchmark that asks where a job's first band goes; off
    // until Trace_Start, so that a print pays nothing for it.
    struct STraceEntry
    {
        double made_ms = -1.0;
        double given_ms = -1.0;
        double allGiven_ms = -1.0; // when every pool of the name had given its first band on
        int pools = 0;             // pools of the name that gave a band on
        int64_t madeBytes = 0; // what its bands held on the budget when the trace was read
    };
    void Trace_Start();
    void Trace_Note(const std::string& name, const void* pool, bool given);
    std::vector<std::pair<std::string, STraceEntry>> Trace() const;
    bool Tracing() const { return m_tracing.load(std::memory_order_relaxed); }

    // Whether bytes more fit now.
    bool Fits(int64_t bytes) const;
    // Takes bytes when they fit; false (nothing taken) when not.
    bool Take(int64_t bytes);
    // Takes bytes whether they fit or not: a granted first band, or a band that grew in use.
    void Take_Anyway(int64_t bytes);
    // Gives bytes back and wakes those waiting for room.
    void Give(int64_t bytes);
    // Waits up to ms of the clock for bytes to fit; true when they do.
    bool Wait_Fit(int64_t bytes, uint32_t ms);

    // A pool's part of the budget, per element at the byte capacity it has when it is listed: the
    // elements of the need are always granted (so that the pool's stage makes progress), each further
    // one only when the budget has room for one of the largest size listed so far (a source band before
    // any). Room that Admissible finds is kept for the element that follows, so that a get told that
    // an element can be had gets one although other pools take room meanwhile. All goes back with it.
    class CPoolShare
    {
    public:
        CPoolShare();
        ~CPoolShare();
        CPoolShare(const CPoolShare&) = delete;
        CPoolShare& operator=(const CPoolShare&) = delete;
        void Need_Set(int need);
        // Elements made at most whatever the budget's room (0: the pool's limit alone), for a pool whose
        // consumer gains nothing from more; never below the need.
        void Most_Set(int most);
        // Whether the pool, having made `made` elements, may make one more now (and keeps the room).
        bool Admissible(int made);
        // The same look without keeping the room (a pool whose get takes the grant at once).
        bool Fits_Next(int made) const;
        // Takes the grant of the element being made; false: the pool waits for one to come back.
        bool Admit(int made);
        // An element about to be listed, at the capacity it has now.
        void Listed(const void* element, int64_t capacity);
        int64_t Bytes() const;
        // What the peak's breakdown calls the share (its pool's name).
        void Name_Set(const std::string& name);

    private:
        int64_t Estimate_Locked() const;
        bool Reserve_Locked(int made);

        mutable std::mutex m_mutex;
        std::unordered_map<const void*, int64_t> m_taken;
        int64_t m_takenTotal = 0;
        int64_t m_elementBytes = 0; // the largest capacity listed so far
        int64_t m_reserved = 0;     // room held for the next element made
        std::vector<int64_t> m_granted;
        int m_need = 1;
        int m_most = 0;
        std::atomic<int64_t> m_seen{0}; // Bytes(), for the peak's breakdown
        std::string m_name;              // written under the registry's lock
        void Seen_Locked();
        friend class CBandBudget;
    };

private:
    bool Fits_Locked(int64_t bytes) const;
    // Tells the keep how much it may hold beside the road's bands.
    void KeepRoom_Locked();
    void Peak_Locked();

    // Every share and hold alive, for the peak's breakdown; its lock is taken within m_mutex, never
    // the other way round.
    struct SRegistry
    {
        std::mutex mutex;
        std::vector<const CPoolShare*> shares;
        std::vector<const CHold*> holds;
    };
    static SRegistry& Registry();
    std::vector<std::pair<std::string, int64_t>> m_peakHolders;
    bool m_peakBreakdown = false;

    mutable std::mutex m_mutex;
    std::condition_variable m_room;
    int64_t m_used = 0;
    int64_t m_peak = 0;
    int m_jobs = 0;
    int64_t m_sourceBandBytes = 0;
    int m_sourceBands = kDefault_SourceBands;
    int64_t m_keptSourceBandBytes = 0; // the source band of the job whose memory is kept
    int64_t m_keepLimit = 0;           // the last job's budget, what may be kept

    std::atomic<bool> m_tracing{false};
    mutable std::mutex m_traceMutex;
    int64_t m_traceStart_ns = 0;
    std::unordered_map<std::string, STraceEntry> m_trace;
    std::unordered_map<const void*, bool> m_traceGiven; // pools that gave a band on
};
