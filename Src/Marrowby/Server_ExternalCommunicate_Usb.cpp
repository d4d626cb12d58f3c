#include "Server_ExternalCommunicate_Usb.h"

#include <vector>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CTiberonClock.h"

Server_ExternalCommunicate_Usb::Server_ExternalCommunicate_Usb() : CStationServer_Base(0), m_protocol(m_lock)
{
    CM_Helper::Callback_Add(this, &Server_ExternalCommunicate_Usb::MessageBus_Proc);
}

Server_ExternalCommunicate_Usb::~Server_ExternalCommunicate_Usb()
{
    CM_Helper::Callback_Remove(this, &Server_ExternalCommunicate_Usb::MessageBus_Proc);
    Server_ExternalCommunicate_Usb::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    Watch_Join();
}

void Server_ExternalCommunicate_Usb::Watch_Join()
{
    std::lock_guard<std::mutex> lock(m_watchMutex);
    Watch_End_Locked();
}

bool Server_ExternalCommunicate_Usb::WatchJoinable_Get() const
{
    std::lock_guard<std::mutex> lock(m_watchMutex);
    return m_watch.joinable();
}

void Server_ExternalCommunicate_Usb::Watch_End_Locked()
{
    {
        std::lock_guard<std::mutex> cycle(m_cycleMutex);
        m_waitDoneExit = true;
    }
    m_cycle.notify_all();
    if (m_watch.joinable() && m_watch.get_id() != std::this_thread::get_id())
        m_watch.join();
}

void Server_ExternalCommunicate_Usb::Finally()
{
    // A run that ends by itself (its port taken, a failed socket) takes its watch thread with it, so a
    // later start finds none left running.
    CStationServer_Base::Finally();
    Watch_Join();
}

void Server_ExternalCommunicate_Usb::Stop()
{
    CustomThreadBase::Stop();
    // The sockets first: a report the watch thread is sending to a peer that reads nothing ends at once.
    accepter_close();
    socket_close();
    Watch_Join();
}

bool Server_ExternalCommunicate_Usb::MessageBus_Proc(void* context, EBrannochId id, const unsigned char*, unsigned int)
{
    if (!context)
        return true;
    SSocketPacketData report;
    if (!CStationProtocol_Usb::BusReport_Get(id, report))
        return true;
    auto* self = static_cast<Server_ExternalCommunicate_Usb*>(context);
    // Only queued: the watch thread sends it, so a station that stops reading never holds the poster.
    bool queued = false;
    if (self->m_core.Client_Connected())
    {
        std::lock_guard<std::mutex> lock(self->m_cycleMutex);
        if (self->m_busReports.size() < BusReports_Max)
        {
            self->m_busReports.push_back(report);
            queued = true;
        }
    }
    if (!queued)
    {
        ++self->m_busDropped;
        KLOG_SCOPE();
        KLOG(Error) << "failure: report 20 of message " << int(id) << " dropped (no client, or "
                    << BusReports_Max << " waiting)";
    }
    return true;
}

bool Server_ExternalCommunicate_Usb::SendResult(const SSocketPacketData& packet)
{
    if (!Packet_Send(&packet, sizeof packet, "a station packet"))
        return false;
    KLOG_SCOPE();
    KLOG(Info) << "CCD: SendResult packData.cmd = " << char(packet.cmd) << ",packData.index = " << packet.Index_Get();
    return true;
}

void Server_ExternalCommunicate_Usb::Connection_End()
{
    // Reports meant for the station that has gone are not given to the next one.
    std::lock_guard<std::mutex> lock(m_cycleMutex);
    m_busReports.clear();
}

void Server_ExternalCommunicate_Usb::Process_WaitDone()
{
    std::vector<SSocketPacketData> reports;
    while (!m_waitDoneExit)
    {
        reports.clear();
        m_protocol.Watch_Poll(reports);
        {
            std::lock_guard<std::mutex> lock(m_cycleMutex);
            reports.insert(reports.end(), m_busReports.begin(), m_busReports.end());
            m_busReports.clear();
        }
        for (const SSocketPacketData& report : reports)
            if (!SendResult(report))
            {
                KLOG_SCOPE();
                KLOG(Error) << "failure: report " << int(report.cmd) << " with index " << report.Index_Get()
                            << " not sent";
            }
        std::unique_lock<std::mutex> lock(m_cycleMutex);
        CTiberonClock::Wait_ms(m_cycle, lock, Watch_Cycle_ms, [this] { return m_waitDoneExit.load(); });
    }
}

bool Server_ExternalCommunicate_Usb::Step_Prepared()
{
    KLOG_SCOPE();
    if (!SendBuffer_Prepare())
        return false;
    if (m_port == 0)
    {
        KLOG(Info) << "socket port 0: the station server is off";
        Stop();
        return false;
    }
    std::lock_guard<std::mutex> lock(m_watchMutex);
    if (IsStop())
        return false;
    // The watch thread of an earlier run was ended with it; a new run gets a new one.
    Watch_End_Locked();
    m_protocol.Watch_Clear();
    m_waitDoneExit = false;
    m_watch = std::thread([this] { Process_WaitDone(); });
    ++m_watchStarts;
    m_processState = 2;
    return true;
}

bool Server_ExternalCommunicate_Usb::Step_Execute()
{
    const CStationProtocol_Usb::SResult result = m_protocol.Request_Handle(m_request);
    switch (result.outcome)
    {
    case CStationProtocol_Usb::EOutcome::Send:
        return SendResult(result.packet);
    case CStationProtocol_Usb::EOutcome::SendKeep:
        SendResult(result.packet);
        return true;
    case CStationProtocol_Usb::EOutcome::Drop:
        break;
    }
    return false;
}

bool Server_ExternalCommunicate_Usb::OneLoop()
{
    if (IsStop())
        return false;
    SSocketPacketData report;
    if (m_processState >= 2 && m_protocol.Emergency_Poll(report))
        SendResult(report);
    switch (m_processState.load())
    {
    case 1:
        return Step_Prepared();
    case 2:
        if (!Step_CreateSockets())
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: the station server ends";
            return false;
        }
        return true;
    case 3:
        if (!Step_Listening(4))
            return !IsStop() && FailurePath();
        return true;
    case 4:
        if (!Request_Read(&m_request, sizeof m_request))
            return FailurePath();
        m_processState = 5;
        return true;
    case 5:
        if (!Step_Execute())
            return FailurePath();
        m_processState = 4;
        return true;
    default:
        return false;
    }
}
