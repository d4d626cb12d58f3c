/*
 * Turns a raw status report into ten words that other threads can read without a lock, and tells
 * the listeners when the key word differs from the one before. Parse stores the words first and
 * calls back afterwards, so a listener that reads the parser finds the new report. The callback
 * mutex guards the list alone, not the words.
 */
#include "AutoPacket_Parser.h"

#include <algorithm>

#include "CCustomBoostLog.h"

namespace
{
constexpr int FlagReport = 4;

// Builds the word byte by byte, so p needs no alignment and the host's byte order does not matter:
// 01 02 00 00 gives 513.
uint32_t U32_Get(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
} // namespace

AutoPacket_Parser& AutoPacket_Parser::Instance()
{
    static AutoPacket_Parser parser;
    return parser;
}

AutoPacket_Parser::AutoPacket_Parser()
{
    Clear();
}

void AutoPacket_Parser::Clear()
{
    for (auto& word : m_words)
        word.store(0);
    // A zero bit means a pressed key, so the key word cannot stay at 0 like the others.
    m_words[Word_KeyStatus].store(SLcdKeyStatus{}.value);
    m_reports.store(0);
}

uint32_t AutoPacket_Parser::Word_Get(EWord word) const
{
    if (word < 0 || word >= Word_Count)
        return 0;
    return m_words[word].load();
}

bool AutoPacket_Parser::Parse(const unsigned char* data, int length)
{
    // The length test stands before the flag is read, which keeps a short packet from being read
    // past its end.
    if (data == nullptr || length < ReportSize || (data[2] | (data[3] << 8)) != FlagReport)
        return false;
    // Must be read before the loop overwrites the word, or no change would be seen.
    const uint32_t oldKeys = m_words[Word_KeyStatus].load();
    for (int w = 0; w < Word_Count; ++w)
        m_words[w].store(U32_Get(data + WordOffset(static_cast<EWord>(w))));
    m_reports.fetch_add(1);
    const uint32_t keys = m_words[Word_KeyStatus].load();
    if (keys != oldKeys)
    {
        std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
        const SLcdKeyStatus status{keys};
        for (const auto& [user, callback] : m_callbacks)
            callback(user, status);
    }
    return true;
}

bool AutoPacket_Parser::LCDKeyStatusChanged_Callback_Add(void* user, LCDKeyStatusChanged_Callback callback)
{
    KLOG_SCOPE();
    if (callback == nullptr)
    {
        KLOG(Error) << "failure: null key callback";
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    // Compares the function alone: with (A, f) listed, adding (B, f) returns true and f is still
    // called with A.
    if (std::any_of(m_callbacks.begin(), m_callbacks.end(), [&](const auto& entry) { return entry.second == callback; }))
    {
        KLOG(Error) << "duplicate hook sensor data";
        return true;
    }
    m_callbacks.emplace_back(user, callback);
    return true;
}

bool AutoPacket_Parser::LCDKeyStatusChanged_Callback_Remove(void* user, LCDKeyStatusChanged_Callback callback)
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    auto it = std::find(m_callbacks.begin(), m_callbacks.end(), std::make_pair(user, callback));
    if (it == m_callbacks.end())
        KLOG(Error) << "can not find the callback";
    else
        m_callbacks.erase(it);
    return true;
}

void AutoPacket_Parser::LCDKeyStatusChanged_Callback_Clear()
{
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    m_callbacks.clear();
}
