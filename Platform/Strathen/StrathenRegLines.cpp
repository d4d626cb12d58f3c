#include "StrathenRegLines.h"

#include <algorithm>
#include <atomic>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "CustomConditionVariable.h"

namespace
{
// Tickets are unique in the process, so a ticket of one device never answers on another.
std::atomic<uint64_t> g_lastTicket{0};

uint32_t U32_Get(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

void Late_Log(int device, const SStrathenRegKey& key, uint32_t value, const char* why)
{
    KLOG_SCOPE();
    KLOG(Error) << "late " << (key.Write ? "write acknowledgement" : "read reply") << " dropped: register 0x"
                << std::hex << key.Address << std::dec << " (board type " << int(key.BoardType) << ", index "
                << int(key.BoardIndex) << ") on device " << device << ", value 0x" << std::hex << value << std::dec
                << ", " << why;
}
} // namespace

uint64_t CStrathenRegLines::Open(const SStrathenRegKey& key, uint32_t value, int64_t deadlineMs,
                                 CustomConditionVariable_Manual* wake)
{
    const uint64_t ticket = ++g_lastTicket;
    std::lock_guard<std::mutex> lock(m_mutex);
    SExchange exchange;
    exchange.Key = key;
    exchange.Wake = wake;
    exchange.DeadlineMs = deadlineMs;
    m_exchanges[ticket] = exchange;
    m_lines[key].push_back({ticket, value, 0});
    return ticket;
}

bool CStrathenRegLines::Resend_Due(uint64_t ticket)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_exchanges.find(ticket);
    if (it == m_exchanges.end() || !it->second.ResendWanted)
        return false;
    it->second.ResendWanted = false;
    m_lines[it->second.Key].push_back({ticket, 0, 0});
    return true;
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
    const int64_t now = CTiberonClock::Now_ms();
    // A write whose acknowledgement may have gone in an owed write's name owes nothing: else a lost
    // acknowledgement would make every following write of the register wait for one that never comes.
    const bool owes = !answered && !(exchange.Key.Write && exchange.DroppedAhead);
    for (auto place = places.begin(); place != places.end();)
    {
        if (place->Ticket != ticket)
        {
            ++place;
            continue;
        }
        if (!owes)
        {
            place = places.erase(place);
            continue;
        }
        place->Ticket = 0;
        place->OwedUntilMs = now + OwedSpanMs;
        ++place;
    }
    size_t owed = static_cast<size_t>(std::count_if(places.begin(), places.end(), [](const SPlace& p) { return p.Ticket == 0; }));
    for (auto place = places.begin(); owed > OwedPerLineMax && place != places.end();)
    {
        if (place->Ticket == 0)
        {
            place = places.erase(place);
            --owed;
        }
        else
            ++place;
    }
    Erase_IfEmpty(exchange.Key);
}

SStrathenRegVerdict CStrathenRegLines::Reply(int device, const uint8_t* packet, uint32_t length)
{
    SStrathenRegVerdict verdict;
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
    Owed_Prune(places, now);
    if (places.empty())
    {
        m_lines.erase(line);
        return verdict;
    }
    const size_t at = key.Write ? Write_Pick(places, value) : 0;
    const SPlace place = places[at];
    places.erase(places.begin() + static_cast<std::ptrdiff_t>(at));
    if (place.Ticket != 0)
    {
        auto owner = m_exchanges.find(place.Ticket);
        if (owner == m_exchanges.end() || now <= owner->second.DeadlineMs)
        {
            verdict.Ticket = place.Ticket;
            Erase_IfEmpty(key);
            return verdict;
        }
        // Its own reply, after its wait ended: the exchange fails as it would have a moment later.
        verdict.Late = true;
        Late_Log(device, key, value, "came after its request's time-out");
        Erase_IfEmpty(key);
        return verdict;
    }
    verdict.Late = true;
    Late_Log(device, key, value, "answers a request that timed out");
    // Taken by position alone, the reply may have been the first waiting request's own; a write that
    // the echo picked out was the owed one's.
    const bool byPosition = !key.Write || place.Value != value;
    auto waiting = std::find_if(places.begin(), places.end(), [](const SPlace& p) { return p.Ticket != 0; });
    auto exchange = waiting == places.end() ? m_exchanges.end() : m_exchanges.find(waiting->Ticket);
    if (byPosition && exchange != m_exchanges.end())
    {
        exchange->second.DroppedAhead = true;
        if (!key.Write)
        {
            exchange->second.ResendWanted = true;
            if (exchange->second.Wake != nullptr)
                exchange->second.Wake->Set();
        }
    }
    Erase_IfEmpty(key);
    return verdict;
}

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
}

void CStrathenRegLines::Owed_Prune(std::deque<SPlace>& line, int64_t now)
{
    line.erase(std::remove_if(line.begin(), line.end(),
                              [now](const SPlace& p) { return p.Ticket == 0 && p.OwedUntilMs <= now; }),
               line.end());
}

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
