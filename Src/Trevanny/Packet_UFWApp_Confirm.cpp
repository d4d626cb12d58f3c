#include "Packet_UFWApp_Confirm.h"

#include "CCustomBoostLog.h"
#include "PacketBytes.h"

using namespace trevanny_bytes;

bool Packet_UFWApp_Confirm::Create(const SUFWAppPacketInfo& info)
{
    KLOG_SCOPE();
    if (!Packet_Sized(*this, PacketSize, PacketFlag()) || !Tail_Pad())
    {
        KLOG(Error) << "failure: firmware confirmation";
        return false;
    }
    m_buffer[4] = static_cast<uint8_t>(info.info);
    m_buffer[5] = static_cast<uint8_t>(info.info >> 8);
    m_buffer[6] = static_cast<uint8_t>(info.info >> 16);
    return true;
}

bool Packet_UFWApp_Confirm::Match(const unsigned char* data, int length)
{
    if (!Received_Is(data, length, PacketSize, PacketFlag(), 0x00FF))
        return false;
    return Received_Take(*this, data, length) && Tail_Pad();
}

bool Packet_UFWApp_Confirm::Tail_Pad()
{
    if (m_validLen >= static_cast<int>(sizeof(SPacketHeader_UFWApp)))
        return true;
    // Grow to the full record with a zero tail, then step back to the packet's own length.
    const int length = m_validLen;
    if (!buffer_valid_len(sizeof(SPacketHeader_UFWApp), true, true) || !buffer_valid_len(length, false))
    {
        KLOG(Error) << "failure: padding the firmware confirmation";
        return false;
    }
    return true;
}
