#pragma once
// The camera station's command server of network-board machines: the "ReportStatus" thread, one client
// at a time on the fixed port 21005, 4-byte command codes answered with 8 bytes, no unsolicited reports.
#include <cstdint>

#include "CStationServer_Base.h"

class Server_ExternalCommunicate : public CStationServer_Base
{
public:
    static constexpr uint16_t Port_Fixed = 21005;

    Server_ExternalCommunicate();
    ~Server_ExternalCommunicate() override;

    bool OneLoop() override;

private:
    bool Step_Execute();
    bool SendResult(const uint8_t* reply, size_t n);

    uint32_t m_code = 0;
};
