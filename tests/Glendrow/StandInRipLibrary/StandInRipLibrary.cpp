// The stand-in RIP library: the three entry points of the outside RIP library and the control of the
// tests (StandInRipControl.h). Built twice: "stvrip.so" with all three, and a build without
// "StelvarRipCancel" (STANDIN_RIP_NO_CANCEL), which the wrapper must refuse.
//
// A call of "StelvarRip" records its command, waits at the gate, then answers: Command_Answer is the
// one place that turns a command into its answer; a job through the output plug-in runs outside the
// lock (StandInRipRoad.h), since the plug-in posts on the bus meanwhile.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "StandInRipControl.h"
#include "StandInRipRoad.h"

#define STANDIN_RIP_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{
class CStandInRipLibrary final : public IStandInRipControl
{
    template <class F>
    auto Locked(F read) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return read();
    }

public:
    void Reset() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.clear();
        m_gateClosed = false;
        m_calls = m_releases = m_unknownReleases = m_cancels = 0;
        m_commands.clear();
        m_changed.notify_all();
    }
    void Answers_Add(const std::vector<SStandInRipAnswer>& answers) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.insert(m_answers.end(), answers.begin(), answers.end());
    }
    void Gate_Close() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_gateClosed = true;
    }
    void Gate_Open() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_gateClosed = false;
        m_changed.notify_all();
    }
    bool Inside_Wait(int count, int timeoutMs) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_inside >= count; });
    }
    int Calls() const override { return Locked([&] { return m_calls; }); }
    int Releases() const override { return Locked([&] { return m_releases; }); }
    int UnknownReleases() const override { return Locked([&] { return m_unknownReleases; }); }
    int Outstanding() const override { return Locked([&] { return static_cast<int>(m_handedOut.size()); }); }
    int Cancels() const override { return Locked([&] { return m_cancels; }); }
    std::vector<std::string> Commands() const override { return Locked([&] { return m_commands; }); }

    const char* Rip(const char* command, uint64_t* length)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_calls;
        const std::string received(command, static_cast<size_t>(*length));
        m_commands.push_back(received);
        ++m_inside;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return !m_gateClosed; });
        --m_inside;
        if (!m_answers.empty() && m_answers.front().kind == SStandInRipAnswer::EKind::Rip)
        {
            const SStandInRipAnswer script = m_answers.front();
            m_answers.pop_front();
            lock.unlock();
            const std::string outcome = Rip_Carry_Out(received, script);
            lock.lock();
            return Answer_Buffer({.kind = SStandInRipAnswer::EKind::Text,
                                  .text = script.text.empty() ? outcome : script.text,
                                  .lengthGiven = 0},
                                 *length);
        }
        return Command_Answer(received, *length);
    }
    void Release(const char* buffer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_releases;
        if (m_handedOut.erase(buffer) == 0)
        {
            ++m_unknownReleases;
            return;
        }
        delete[] buffer;
    }
    void Cancel()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_cancels;
    }

private:
    // The next scripted answer, in a buffer of exactly the text's bytes (a reader that trusts a
    // wrong length reads past it, which the sanitizer reports). Under the lock.
    const char* Command_Answer(const std::string&, uint64_t& length)
    {
        if (m_answers.empty())
            return nullptr;
        const SStandInRipAnswer answer = m_answers.front();
        m_answers.pop_front();
        return Answer_Buffer(answer, length);
    }
    // The answer in a buffer of its own, handed out. Under the lock.
    const char* Answer_Buffer(const SStandInRipAnswer& answer, uint64_t& length)
    {
        if (answer.kind == SStandInRipAnswer::EKind::Null)
            return nullptr;
        char* buffer = new char[std::max<size_t>(answer.text.size(), 1)];
        std::memcpy(buffer, answer.text.data(), answer.text.size());
        m_handedOut.insert(buffer);
        length = answer.kind == SStandInRipAnswer::EKind::Length ? answer.lengthGiven : answer.text.size();
        return buffer;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<SStandInRipAnswer> m_answers;
    bool m_gateClosed = false;
    int m_inside = 0;
    int m_calls = 0;
    int m_releases = 0;
    int m_unknownReleases = 0;
    int m_cancels = 0;
    std::set<const char*> m_handedOut;
    std::vector<std::string> m_commands;
};

CStandInRipLibrary& StandInRip()
{
    static CStandInRipLibrary library;
    return library;
}
} // namespace

STANDIN_RIP_EXPORT const char* StelvarRip(const char* command, uint64_t* length)
{
    return StandInRip().Rip(command, length);
}

STANDIN_RIP_EXPORT void StelvarRipReleaseBuffer(const char* buffer)
{
    StandInRip().Release(buffer);
}

#ifndef STANDIN_RIP_NO_CANCEL
STANDIN_RIP_EXPORT void StelvarRipCancel()
{
    StandInRip().Cancel();
}
#endif

STANDIN_RIP_EXPORT IStandInRipControl* StandInRip_Control()
{
    return &StandInRip();
}
