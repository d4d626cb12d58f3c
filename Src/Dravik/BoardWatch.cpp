#include "BoardWatch.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"

namespace
{
// The USB main board's link and print-start byte: every USB main board map has it.
constexpr unsigned short UsbProbe_Register = 0x400E;
} // namespace

BoardWatch::BoardWatch() : BoardWatch(0, BoardSilence_ms) {}

BoardWatch::BoardWatch(int channel, uint32_t silence_ms) : m_channel(channel), m_silence_ms(silence_ms) {}

void BoardWatch::Begin()
{
    m_open = true;
    m_gaveUp = false;
    m_lastHeard_ms = CTiberonClock::Now_ms();
    // The step's own first read comes first; the probe only fills a gap of ProbeInterval_ms.
    m_lastProbe_ms = m_lastHeard_ms;
    m_lastProbeEnd_ms = m_lastHeard_ms;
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
    // from when it started.
    const int64_t now = CTiberonClock::Now_ms();
    const int64_t deadline = m_lastHeard_ms + static_cast<int64_t>(m_silence_ms);
    // Past the limit the board has had its last chance once a failed probe's reply time reached beyond
    // the limit; otherwise it is asked once more.
    if (now >= deadline && m_lastProbeEnd_ms >= deadline)
    {
        m_gaveUp = true;
        return false;
    }
    const bool probeDue = now >= deadline ||
                          (now - m_lastHeard_ms >= ProbeInterval_ms && now - m_lastProbe_ms >= ProbeInterval_ms);
    if (!probeDue)
        return true;
    m_lastProbe_ms = now;
    const bool heard = Probe();
    m_lastProbeEnd_ms = CTiberonClock::Now_ms();
    if (heard)
    {
        m_lastHeard_ms = m_lastProbeEnd_ms;
        return true;
    }
    if (m_lastProbeEnd_ms >= deadline)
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
    // One read from the board of either family: the packet family reads the queue state and answers the
    // other two without device access, the USB family the link flag and the link byte and answers the
    // queue state without device access.
    bool full = false;
    unsigned char link = 0;
    if (!DCC_Helper::GetUsbLinkStatus() || !DCC_Helper::BandCmdQueue_FullStatus_Check(m_channel, full) ||
        !DCC_Helper::RegBytesRead(UsbProbe_Register, &link, 1))
    {
        KLOG(Info) << "communicate warning!";
        return false;
    }
    return true;
}
