#include "Packet_AutoReport.h"

#include "CCustomBoostLog.h"
#include "PacketBytes.h"

#include <cstring>

using namespace trevanny_bytes;

bool Packet_AutoReport::Create(const SPacketHeader_AutoReport& report)
{
    KLOG_SCOPE();
    if (!Buffer_Zeroed(*this, PacketSize))
    {
        KLOG(Error) << "failure: automatic report";
        return false;
    }
    std::memcpy(m_buffer, &report, PacketSize);
    Head_Write(m_buffer, PacketSize - 2, PacketFlag());
    return true;
}

bool Packet_AutoReport::Match(const unsigned char* data, int length)
{
    if (!Received_Is(data, length, PacketSize, PacketFlag()))
        return false;
    return Received_Take(*this, data, length);
}
