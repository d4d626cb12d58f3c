#include "Packet_Flash_Reply.h"

#include "CCustomBoostLog.h"
#include "PacketBytes.h"

#include <cstring>

using namespace trevanny_bytes;

bool Packet_Flash_Reply::Create()
{
    return true;
}

bool Packet_Flash_Reply::Create(const unsigned char* data, int length)
{
    KLOG_SCOPE();
    if (data == nullptr || length != PageSize)
    {
        KLOG(Error) << "failure: flash reply needs " << PageSize << " bytes, got " << length
                    << (data ? "" : " (null data)");
        return false;
    }
    if (!Packet_Sized(*this, PacketSize, PacketFlag()))
    {
        KLOG(Error) << "failure: flash reply of " << PacketSize << " bytes";
        return false;
    }
    std::memcpy(m_buffer + 12, data, PageSize);
    return true;
}

bool Packet_Flash_Reply::Match(const unsigned char* data, int length)
{
    if (!Received_Is(data, length, 12, PacketFlag()) || length != PacketSize)
        return false;
    return Received_Take(*this, data, length);
}

bool Packet_Flash_Reply::FlashData_Get(ExpandBuffer& out) const
{
    KLOG_SCOPE();
    if (m_validLen != PacketSize)
    {
        KLOG(Error) << "failure: no flash page received (packet of " << m_validLen << " bytes)";
        return false;
    }
    if (!out.buffer(m_buffer + 12, PageSize))
    {
        KLOG(Error) << "failure: copying the flash page";
        return false;
    }
    return true;
}
