#include "Server_ExternalCommunicate.h"

#include <cstring>

#include "CCustomBoostLog.h"
#include "CStationProtocol_Net.h"
#include "CTiberonClock.h"

Server_ExternalCommunicate::Server_ExternalCommunicate() : CStationServer_Base(Port_Fixed)
{
}

Server_ExternalCommunicate::~Server_ExternalCommunicate()
{
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool Server_ExternalCommunicate::SendResult(const uint8_t* reply, size_t n)
{
    return Packet_Send(reply, n, "a station reply");
}

bool Server_ExternalCommunicate::Step_Execute()
{
    const CStationProtocol_Net::SResult result = CStationProtocol_Net::Request_Handle(m_code);
    switch (result.outcome)
    {
    case CStationProtocol_Net::EOutcome::Send:
        return SendResult(result.reply.data(), result.reply.size());
    case CStationProtocol_Net::EOutcome::Silent:
        return true;
    case CStationProtocol_Net::EOutcome::Drop:
        break;
    }
    return false;
}

bool Server_ExternalCommunicate::OneLoop()
{
    if (IsStop())
        return false;
    switch (m_processState.load())
    {
    case 1:
        if (!SendBuffer_Prepare())
            return false;
        m_processState = 2;
        return true;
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
    case 4: {
        uint8_t bytes[4] = {};
        if (!Request_Read(bytes, sizeof bytes))
            return FailurePath();
        // Little-endian on the wire, as in memory here.
        std::memcpy(&m_code, bytes, sizeof m_code);
        m_processState = 5;
        return true;
    }
    case 5:
        if (!Step_Execute())
            return FailurePath();
        m_processState = 4;
        return true;
    default:
        return false;
    }
}
