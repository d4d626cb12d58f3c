#pragma once
// Which request a register reply answers. A board's register replies carry no request number: a read
// reply names its register and the value read, a write acknowledgement its register and the value the
// register holds after the write. Without more, a reply that comes after its request timed out would
// be taken by the next request of the same register.
//
// So every register request takes a place in its register's line (one line per device, direction,
// board and register) before it goes out, and a board answers the requests of one register in the
// order they came. A read reply answers the oldest place of its line; a write acknowledgement answers
// the oldest waiting write whose value it echoes, else the oldest owed write whose value it echoes,
// else the oldest place. A request whose time-out passed keeps its place, owed, for OwedSpanMs more:
// the reply that reaches an owed place, or a waiting place after its wait's end, is late and is
// dropped with a log line. Lateness is judged on the clock when the reply arrives, so it does not
// depend on how soon the waiting thread notices its time-out.
//
// An owed request may also never be answered (its reply was lost); then the reply dropped in its name
// was the next request's own. So the read waiting behind a dropped reply asks once more, and the
// reply to either of its requests answers it; a write has the echoed value to tell, and one whose
// acknowledgement may have been dropped in another's name leaves no owed place when it times out.
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>

class CustomConditionVariable_Manual;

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
    uint64_t Ticket = 0;  // the exchange it answers; 0: none of the lines' (Late tells why)
    bool Late = false;    // it answers an owed request: dropped, logged
};

// The register lines of one device. Exchanges run on their callers' threads, replies arrive on the
// receive thread; one mutex guards everything.
class CStrathenRegLines
{
public:
    // How long a timed-out request stays owed (clock time from its time-out).
    static constexpr int64_t OwedSpanMs = 2000;
    // Owed places kept per line at most; beyond, the oldest is taken as lost.
    static constexpr size_t OwedPerLineMax = 8;

    // An exchange begins: the first place of its request (with the value of a write), the clock time its
    // wait ends (a reply after it is late), and the event the lines set when the exchange should ask
    // again. Returns its ticket (never 0).
    uint64_t Open(const SStrathenRegKey& key, uint32_t value, int64_t deadlineMs, CustomConditionVariable_Manual* wake);
    // True (and a further place taken) when a reply was dropped ahead of the exchange since it last
    // asked, so it should send its request again.
    bool Resend_Due(uint64_t ticket);
    // The exchange ends: answered, its remaining places go; timed out, they stay owed.
    void Close(uint64_t ticket, bool answered);

    // A register reply received on the device (flag 8 or 11, at least 24 bytes).
    SStrathenRegVerdict Reply(int device, const uint8_t* packet, uint32_t length);
    // Forgets every owed place (a new link owes nothing).
    void Owed_Clear();

private:
    struct SPlace
    {
        uint64_t Ticket = 0;  // 0: owed
        uint32_t Value = 0;   // writes: the value sent
        int64_t OwedUntilMs = 0;
    };
    struct SExchange
    {
        SStrathenRegKey Key;
        CustomConditionVariable_Manual* Wake = nullptr;
        int64_t DeadlineMs = 0;
        bool ResendWanted = false;
        bool DroppedAhead = false;  // a reply was dropped in an owed request's name ahead of it
    };

    // Removes owed places whose span is over; the line may become empty.
    static void Owed_Prune(std::deque<SPlace>& line, int64_t now);
    // The place a write acknowledgement echoing value answers.
    static size_t Write_Pick(const std::deque<SPlace>& line, uint32_t value);
    void Erase_IfEmpty(const SStrathenRegKey& key);

    std::mutex m_mutex;
    uint64_t m_nextTicket = 0;
    std::map<SStrathenRegKey, std::deque<SPlace>> m_lines;
    std::map<uint64_t, SExchange> m_exchanges;
};
