/*
 * Measures on the steady clock from construction to destruction and writes one log line at the
 * end, so a speed-up of CTiberonClock does not change the figures.
 */
#include "CTimeCounter.h"

#include "CCustomBoostLog.h"

// A unit other than "us" or "s" becomes "ms"; Elapsed relies on this for its last branch.
CTimeCounter::CTimeCounter(const std::string& name, const std::string& unit, double limit)
    : m_name(name), m_unit(unit == "us" || unit == "s" ? unit : "ms"), m_limit(limit),
      m_start(std::chrono::steady_clock::now())
{
}

CTimeCounter::~CTimeCounter()
{
    try
    {
        const double elapsed = Elapsed();
        if (m_limit > 0 && elapsed > m_limit)
            KLOG(Error) << "failure: " << m_name << " took " << elapsed << " " << m_unit << ", limit " << m_limit
                        << " " << m_unit;
        else
            KLOG(Info) << m_name << " took " << elapsed << " " << m_unit;
    }
    catch (...)
    {
        // A destructor must not throw; losing one timing line is harmless.
    }
}

double CTimeCounter::Elapsed() const
{
    // Counted in fractional microseconds: 2500 gives 2.5 in ms and 0.0025 in s.
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - m_start;
    if (m_unit == "us")
        return elapsed.count();
    if (m_unit == "s")
        return elapsed.count() / 1e6;
    return elapsed.count() / 1e3;
}
