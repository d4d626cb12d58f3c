#include "Packet_Print_Request.h"

#include "CCustomBoostLog.h"
#include "PacketBytes.h"

#include <cstring>

using namespace trevanny_bytes;

bool Packet_Print_Request::Create(const SPacketHeader_Print& header, const unsigned char* data, int dataLength,
                                  int packetDataSize)
{
    KLOG_SCOPE();
    if (dataLength < 0 || packetDataSize < 0 || dataLength > packetDataSize || (data == nullptr && dataLength > 0))
    {
        KLOG(Error) << "failure: print data of " << dataLength << " bytes (data " << (data ? "set" : "null")
                    << ") for a data area of " << packetDataSize << " bytes";
        return false;
    }
    if (!Packet_Sized(*this, int64_t{packetDataSize} + 12, PacketFlag()))
    {
        KLOG(Error) << "failure: print request with a data area of " << packetDataSize << " bytes";
        return false;
    }
    Put32LE(m_buffer + 4, header.frameNumber);
    Put32LE(m_buffer + 8, header.bandIndex);
    if (dataLength > 0)
        std::memcpy(m_buffer + 12, data, static_cast<size_t>(dataLength));
    return true;
}

bool Packet_Print_Request::Match(const unsigned char* data, int length)
{
    if (!Received_Is(data, length, 12, PacketFlag()))
        return false;
    return Received_Take(*this, data, length);
}
