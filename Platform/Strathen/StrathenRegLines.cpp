/*
 * Matches register replies to the requests waiting for them. Open adds a place to the queue of its
 * key and returns a ticket, Reply takes one place out and names its ticket in the verdict, and
 * Close ends the exchange. A request that ends unanswered can leave its place behind as owed, with
 * ticket 0, so that a late reply is used up there and not by a newer request. Open, Close, Reply
 * and Owed_Clear lock m_mutex; Owed_Prune and Erase_IfEmpty expect it held.
 */
#include "StrathenRegLines.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <sstream>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

namespace
{
// Tickets are unique in the process, so a ticket of one device never answers on another.
std::atomic<uint64_t> g_lastTicket{0};

// Little-endian: bytes 78 56 34 12 give 0x12345678.
uint32_t U32_Get(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

void Register_Print(std::ostream& out, int device, const SStrathenRegKey& key)
{
    out << "register 0x" << std::hex << key.Address << std::dec << " (board type " << int(key.BoardType) << ", index "
        << int(key.BoardIndex) << ") on device " << device;
}

void Late_Log(int device, const SStrathenRegKey& key, uint32_t value, const char* why)
{
    KLOG_SCOPE();
    std::ostringstream text;
    Register_Print(text, device, key);
    KLOG(Error) << "late " << (key.Write ? "write acknowledgement" : "read reply") << " dropped: " << text.str()
                << ", value 0x" << std::hex << value << std::dec << ", " << why;
}
} // namespace

uint64_t CStrathenRegLines::Open(int device, const SStrathenRegKey& key, uint32_t value, uint32_t timeoutMs,
                                 int64_t& deadlineMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    bool told = false;
    // A read reply is matched by position alone, so a new read first waits until its key has no
    // owed place. Writes skip this, as Write_Pick can tell them apart by value. The line is looked
    // up anew on each pass because the wait releases the lock and the line may be erased
    // meanwhile.
    while (!key.Write)
    {
        auto line = m_lines.find(key);
        if (line == m_lines.end())
            break;
        std::deque<SPlace>& places = line->second;
        const int64_t now = CTiberonClock::Now_ms();
        const int64_t silentUntil = m_lastReceiveMs.load() + SilenceMs;
        const size_t before = places.size();
        if (now >= silentUntil) // a silent device lost the request: nothing more will come
            places.erase(std::remove_if(places.begin(), places.end(), [](const SPlace& p) { return p.Ticket == 0; }),
                         places.end());
        Owed_Prune(places, now);
        if (places.size() != before)
        {
            ++m_owedGoneCount;
            m_owedGone.notify_all();
        }
        // The earliest end among the owed places; the maximum stands for none left.
        int64_t until = std::numeric_limits<int64_t>::max();
        for (const SPlace& place : places)
            if (place.Ticket == 0)
                until = std::min(until, place.OwedUntilMs);
        if (until == std::numeric_limits<int64_t>::max())
            break;
        if (!told)
        {
            KLOG_SCOPE();
            std::ostringstream text;
            Register_Print(text, device, key);
            KLOG(Info) << "read of " << text.str() << " waits up to " << until - now
                       << " ms for the late reply of an earlier read";
            told = true;
        }
        // Woken by the late reply, else at the end of the owed span or when the device would count as
        // silent (a packet received meanwhile puts that off).
        const uint64_t seen = m_owedGoneCount;
        // Example: an owed span ending in 500 ms and a device that counts as silent in 120 ms give
        // a wait of 120 ms, after which both are judged again.
        const auto wait =
            static_cast<uint32_t>(std::clamp<int64_t>(std::min(until, silentUntil) - now, 1, OwedSpanMaxMs));
        CTiberonClock::Wait_ms(m_owedGone, lock, wait, [&] { return m_owedGoneCount != seen; });
    }
    // Counting starts at 1, which leaves 0 free to mark owed places.
    const uint64_t ticket = ++g_lastTicket;
    const bool unlimited = timeoutMs == CTiberonClock::Infinite;
    deadlineMs = unlimited ? std::numeric_limits<int64_t>::max() : CTiberonClock::Now_ms() + timeoutMs;
    SExchange exchange;
    exchange.Key = key;
    exchange.DeadlineMs = deadlineMs;
    // An unanswered request is owed a reply for as long again as its own time-out, up to
    // OwedSpanMaxMs.
    exchange.OwedSpanMs = unlimited ? OwedSpanMaxMs : std::min<int64_t>(timeoutMs, OwedSpanMaxMs);
    m_exchanges[ticket] = exchange;
    m_lines[key].push_back({ticket, value, 0});
    return ticket;
}

void CStrathenRegLines::Close(uint64_t ticket, bool answered)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_exchanges.find(ticket);
    if (it == m_exchanges.end())
        return;
    const SExchange exchange = it->second;
    m_exchanges.erase(it);
    auto line = m_lines.find(exchange.Key);
    if (line == m_lines.end())
        return;
    std::deque<SPlace>& places = line->second;
    auto place = std::find_if(places.begin(), places.end(), [ticket](const SPlace& p) { return p.Ticket == ticket; });
    // The place is already gone if Reply took it, in time or late; then nothing is owed.
    if (place != places.end())
    {
        // A write whose acknowledgement may have been used up by an owed place ahead of it leaves
        // no place, since nothing more may come for it.
        if (answered || (exchange.Key.Write && exchange.DroppedAhead))
            places.erase(place);
        else
        {
            place->Ticket = 0;
            place->OwedUntilMs = CTiberonClock::Now_ms() + exchange.OwedSpanMs;
        }
    }
    auto owed =
        static_cast<size_t>(std::count_if(places.begin(), places.end(), [](const SPlace& p) { return p.Ticket == 0; }));
    // Removes owed places from the front, the oldest first, until OwedPerLineMax remain. Places of
    // waiting requests are kept.
    for (auto p = places.begin(); owed > OwedPerLineMax && p != places.end();)
    {
        if (p->Ticket == 0)
        {
            p = places.erase(p);
            --owed;
            ++m_owedGoneCount;
            m_owedGone.notify_all();
        }
        else
            ++p;
    }
    Erase_IfEmpty(exchange.Key);
}

SStrathenRegVerdict CStrathenRegLines::Reply(int device, const uint8_t* packet, uint32_t length)
{
    SStrathenRegVerdict verdict;
    // The last field read, the value, ends at byte 23.
    if (packet == nullptr || length < 24)
        return verdict;
    SStrathenRegKey key;
    key.Write = (packet[2] | (packet[3] << 8)) == 11;
    key.BoardType = packet[12];
    key.BoardIndex = packet[13];
    key.Address = U32_Get(packet + 16);
    const uint32_t value = U32_Get(packet + 20);

    std::lock_guard<std::mutex> lock(m_mutex);
    auto line = m_lines.find(key);
    if (line == m_lines.end())
        return verdict;
    std::deque<SPlace>& places = line->second;
    const int64_t now = CTiberonClock::Now_ms();
    if (Owed_Prune(places, now))
        m_owedGone.notify_all();
    // The owed places had run out and nobody waits, so the verdict keeps its defaults.
    if (places.empty())
    {
        m_lines.erase(line);
        return verdict;
    }
    // Reads are answered in the order they were asked, so the front place is the one.
    const size_t at = key.Write ? Write_Pick(places, value) : 0;
    const SPlace place = places[at];
    places.erase(places.begin() + static_cast<std::ptrdiff_t>(at));
    if (place.Ticket != 0)
    {
        auto owner = m_exchanges.find(place.Ticket);
        // A reply exactly on the deadline still counts.
        if (owner == m_exchanges.end() || now <= owner->second.DeadlineMs)
            verdict.Ticket = place.Ticket;
        else
        {
            // Its own reply, after its wait ended: the exchange fails, as it does a moment later.
            verdict.Late = true;
            Late_Log(device, key, value, "came after its request's time-out");
        }
        Erase_IfEmpty(key);
        return verdict;
    }
    verdict.Late = true;
    Late_Log(device, key, value, "answers a request that timed out");
    ++m_owedGoneCount;
    m_owedGone.notify_all();
    // An acknowledgement taken by position alone may have been the first waiting write's own.
    if (key.Write && place.Value != value)
    {
        // Example: owed value 5, then a waiting write of 7, and an acknowledgement with 9. It
        // matches neither and takes the front place, yet it may have been meant for the write of
        // 7, which is marked so that Close does not leave it owed.
        auto waiting = std::find_if(places.begin(), places.end(), [](const SPlace& p) { return p.Ticket != 0; });
        auto exchange = waiting == places.end() ? m_exchanges.end() : m_exchanges.find(waiting->Ticket);
        if (exchange != m_exchanges.end())
            exchange->second.DroppedAhead = true;
    }
    Erase_IfEmpty(key);
    return verdict;
}

// Forgets the owed places of all keys and wakes reads held back in Open; requests still waiting
// keep their places.
void CStrathenRegLines::Owed_Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto line = m_lines.begin(); line != m_lines.end();)
    {
        std::deque<SPlace>& places = line->second;
        places.erase(std::remove_if(places.begin(), places.end(), [](const SPlace& p) { return p.Ticket == 0; }),
                     places.end());
        line = places.empty() ? m_lines.erase(line) : std::next(line);
    }
    ++m_owedGoneCount;
    m_owedGone.notify_all();
}

// Drops owed places whose span has ended. It raises the count but wakes nobody; that is left to
// the caller.
bool CStrathenRegLines::Owed_Prune(std::deque<SPlace>& line, int64_t now)
{
    const size_t before = line.size();
    line.erase(std::remove_if(line.begin(), line.end(),
                              [now](const SPlace& p) { return p.Ticket == 0 && p.OwedUntilMs <= now; }),
               line.end());
    if (line.size() == before)
        return false;
    ++m_owedGoneCount;
    return true;
}

// A waiting write with the same value goes before an owed one, even if it stands further back:
// with owed 7 and waiting 7, the first acknowledgement of 7 answers the waiting write and the owed
// place stays for the second. With no match the front is taken, so the line must not be empty.
size_t CStrathenRegLines::Write_Pick(const std::deque<SPlace>& line, uint32_t value)
{
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i].Ticket != 0 && line[i].Value == value)
            return i;
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i].Ticket == 0 && line[i].Value == value)
            return i;
    return 0;
}

void CStrathenRegLines::Erase_IfEmpty(const SStrathenRegKey& key)
{
    auto line = m_lines.find(key);
    if (line != m_lines.end() && line->second.empty())
        m_lines.erase(line);
}
