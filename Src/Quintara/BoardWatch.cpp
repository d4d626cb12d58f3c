#include "BoardWatch.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "SendPrintCmd_Base.h"

BoardWatch::BoardWatch() : BoardWatch(0, CSendPrintCmd_Base::BoardSilence_ms) {}

BoardWatch::BoardWatch(int channel, uint32_t silence_ms) : m_channel(channel), m_silence_ms(silence_ms) {}

void BoardWatch::Begin()
{
    m_open = true;
    m_gaveUp = false;
    m_lastHeard_ms = CTiberonClock::Now_ms();
    // The step's own first read comes first; the probe only fills a gap of ProbeInterval_ms.
    m_lastProbe_ms = m_lastHeard_ms;
}

void BoardWatch::End()
{
    m_open = false;
    m_gaveUp = false;
}

void BoardWatch::Read_Succeeded()
{
    if (!m_open)
        Begin();
    m_lastHeard_ms = CTiberonClock::Now_ms();
    m_gaveUp = false;
}

int64_t BoardWatch::SilentFor_ms() const
{
    return m_open ? CTiberonClock::Now_ms() - m_lastHeard_ms : 0;
}

bool BoardWatch::Answering()
{
    if (!m_open)
    {
        Begin();
        return true;
    }
    if (m_gaveUp)
        return false;
    // The time is taken before the probe, so a probe that used its whole reply time-out still counts
    // from when it started, and the board is asked once more after the limit before the watch gives up.
    const int64_t now = CTiberonClock::Now_ms();
    const int64_t deadline = m_lastHeard_ms + static_cast<int64_t>(m_silence_ms);
    bool probeDue = now - m_lastHeard_ms >= ProbeInterval_ms && now - m_lastProbe_ms >= ProbeInterval_ms;
    if (now >= deadline && m_lastProbe_ms < deadline)
        probeDue = true;
    if (probeDue)
    {
        m_lastProbe_ms = now;
        if (Probe())
        {
            m_lastHeard_ms = CTiberonClock::Now_ms();
            return true;
        }
    }
    if (now >= deadline)
    {
        m_gaveUp = true;
        return false;
    }
    return true;
}

bool BoardWatch::Probe()
{
    KLOG_SCOPE();
    ++m_probeCount;
    bool full = false;
    if (!DCC_Helper::BandCmdQueue_FullStatus_Check(m_channel, full))
    {
        KLOG(Info) << "communicate warning!";
        return false;
    }
    return true;
}
