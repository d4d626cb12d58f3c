#include "Packet_AutoReport.h"

#include "CCustomBoostLog.h"
#include "PacketBytes.h"

#include <cstring>

using namespace trevanny_bytes;

bool Packet_AutoReport::Create(const SPacketHeader_AutoReport& report)
{
    KLOG_SCOPE();
    if (!Packet_Sized(*this, PacketSize, PacketFlag()))
    {
        KLOG(Error) << "failure: automatic report";
        return false;
    }
    // The record's own head is replaced by the packet's.
    std::memcpy(m_buffer + 4, reinterpret_cast<const uint8_t*>(&report) + 4, PacketSize - 4);
    return true;
}

bool Packet_AutoReport::Match(const unsigned char* data, int length)
{
    if (!Received_Is(data, length, PacketSize, PacketFlag()))
        return false;
    return Received_Take(*this, data, length);
}
