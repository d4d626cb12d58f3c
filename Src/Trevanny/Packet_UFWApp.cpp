#include "Packet_UFWApp.h"

#include "CCustomBoostLog.h"
#include "PacketBytes.h"

#include <cstring>

using namespace trevanny_bytes;

bool Packet_UFWApp::Create(const SUFWAppPacketInfo& info, const unsigned char* data, int length)
{
    KLOG_SCOPE();
    if (length < 0 || (data == nullptr && length > 0))
    {
        KLOG(Error) << "failure: firmware packet with " << length << " data bytes (data " << (data ? "set" : "null")
                    << ")";
        return false;
    }
    // The packet is head and data only; nothing is written behind the data.
    if (!Packet_Sized(*this, int64_t{length} + 8, PacketFlag()))
    {
        KLOG(Error) << "failure: firmware packet with " << length << " data bytes";
        return false;
    }
    Put32LE(m_buffer + 4, info.info);
    if (length > 0)
        std::memcpy(m_buffer + 8, data, static_cast<size_t>(length));
    return true;
}

bool Packet_UFWApp::Match(const unsigned char* data, int length)
{
    if (!Received_Is(data, length, 8, PacketFlag(), 0x00FF))
        return false;
    return Received_Take(*this, data, length);
}
