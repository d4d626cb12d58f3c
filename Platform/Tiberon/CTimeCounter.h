#pragma once
// Scoped timer: logs the duration of its scope at Info, and at Error when it exceeded the limit
// (limit 0: no limit). Unit is the unit the duration is written in: "ms", "us" or "s".
#include <chrono>
#include <string>

class CTimeCounter
{
public:
    CTimeCounter(const std::string& name, const std::string& unit = "ms", double limit = 0);
    CTimeCounter(const CTimeCounter&) = delete;
    CTimeCounter& operator=(const CTimeCounter&) = delete;
    ~CTimeCounter();
    // Elapsed time in the timer's unit.
    double Elapsed() const;

private:
    std::string m_name;
    std::string m_unit;
    double m_limit;
    std::chrono::steady_clock::time_point m_start;
};
