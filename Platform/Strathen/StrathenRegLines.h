#pragma once
// Which request a register reply answers. A board's register replies carry no request number: a read
// reply names its register and the value read, a write acknowledgement its register and the value the
// register holds after the write. Without more, a reply that comes after its request timed out would
// be taken by the next request of the same register.
//
// So every register request holds a place in its register's line (one line per device, direction,
// board and register) from before it goes out until it ends. A request whose time-out passed keeps
// its place, owed, for as long again as its time-out (at most OwedSpanMaxMs): the reply that reaches an
// owed place, or a waiting place after its wait's end, is late and is dropped with a log line.
// Lateness is judged on the clock when the reply arrives, not by how soon the waiting thread wakes.
//
// Which place a reply reaches:
// - A read reply tells nothing of its request, and replies do not always come back in the order of
//   their requests. So a read is not sent while its register owes a reply: it waits until the late
//   reply came and was dropped, or the owed span ended (the reply is then taken as lost), or the device
//   has sent nothing at all (no reply, no report) for SilenceMs: a silent board answers no owed request,
//   and must cost each read its own time-out only. A reply then reaches the oldest place of the line
//   (several reads of one register may be under way at once). A late reply that comes after the owed
//   request was taken as lost can still reach the next read; on a data channel without reports that
//   is any late reply more than SilenceMs after the channel's last packet.
// - A write acknowledgement echoes the value the register holds: it reaches the oldest waiting write of
//   that value, else the oldest owed write of that value (late), else, for a register that holds
//   something else than what was written, the oldest place. A write whose acknowledgement may have
//   been dropped in an owed write's name owes nothing when it times out, so one lost acknowledgement
//   never costs more than one write.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <mutex>

// One register as the lines key it.
struct SStrathenRegKey
{
    bool Write = false;
    uint8_t BoardType = 0;
    uint8_t BoardIndex = 0;
    uint32_t Address = 0;
    auto operator<=>(const SStrathenRegKey&) const = default;
};

// What a received register reply is to the lines.
struct SStrathenRegVerdict
{
    uint64_t Ticket = 0; // the exchange it answers; 0: none of the lines' (Late tells why)
    bool Late = false;   // it answers a request whose wait is over: dropped, logged
};

// The register lines of one device. Exchanges run on their callers' threads, replies arrive on the
// receive thread; one mutex guards everything.
class CStrathenRegLines
{
public:
    // The longest a timed-out request stays owed (clock time from its time-out).
    static constexpr int64_t OwedSpanMaxMs = 2000;
    // A device that sent nothing for this long (clock time) is silent: it answers no owed request. A
    // main board sends its report every 50 ms.
    static constexpr int64_t SilenceMs = 500;
    // Owed places kept per line at most; beyond, the oldest is taken as lost.
    static constexpr size_t OwedPerLineMax = 8;

    // An exchange begins, just before its request goes out: a read first waits while its register owes
    // a reply. Takes the place of the request (with the value of a write) and returns the exchange's
    // ticket (never 0); its wait ends timeoutMs after this (CTiberonClock::Infinite: never), at the
    // clock time put in deadlineMs.
    uint64_t Open(int device, const SStrathenRegKey& key, uint32_t value, uint32_t timeoutMs, int64_t& deadlineMs);
    // The exchange ends: answered, its place goes; timed out, it stays owed.
    void Close(uint64_t ticket, bool answered);

    // Any packet received on the device, at this clock time (before Reply for a register reply).
    void Received(int64_t nowMs) { m_lastReceiveMs.store(nowMs); }
    // A register reply received on the device (flag 8 or 11, at least 24 bytes).
    SStrathenRegVerdict Reply(int device, const uint8_t* packet, uint32_t length);
    // Forgets every owed place (a new link owes nothing).
    void Owed_Clear();

private:
    struct SPlace
    {
        uint64_t Ticket = 0; // 0: owed
        uint32_t Value = 0;  // writes: the value sent
        int64_t OwedUntilMs = 0;
    };
    struct SExchange
    {
        SStrathenRegKey Key;
        int64_t DeadlineMs = 0;
        int64_t OwedSpanMs = 0;
        bool DroppedAhead = false; // writes: an acknowledgement was dropped by position ahead of it
    };

    // Removes owed places whose span is over; true when one went.
    bool Owed_Prune(std::deque<SPlace>& line, int64_t now);
    // The place a write acknowledgement echoing value reaches.
    static size_t Write_Pick(const std::deque<SPlace>& line, uint32_t value);
    void Erase_IfEmpty(const SStrathenRegKey& key);

    std::atomic<int64_t> m_lastReceiveMs{std::numeric_limits<int64_t>::min() / 2};
    std::mutex m_mutex;
    std::condition_variable m_owedGone; // an owed place was answered or forgotten
    uint64_t m_owedGoneCount = 0;
    std::map<SStrathenRegKey, std::deque<SPlace>> m_lines;
    std::map<uint64_t, SExchange> m_exchanges;
};
