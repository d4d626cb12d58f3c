#include "Packet_Cmd_Reply.h"

#include "CCustomBoostLog.h"
#include "PacketBytes.h"

#include <cstring>

using namespace trevanny_bytes;

namespace
{
constexpr int kSize = 16;
}

bool Packet_Cmd_Reply::Create(int sequence, EPc2Board_Cmd command)
{
    KLOG_SCOPE();
    if (!Packet_Sized(*this, kSize, PacketFlag()))
    {
        KLOG(Error) << "failure: command reply " << static_cast<uint32_t>(command) << ", sequence " << sequence;
        return false;
    }
    Put32LE(m_buffer + 4, static_cast<uint32_t>(sequence));
    Put32LE(m_buffer + 12, static_cast<uint32_t>(command));
    return true;
}

bool Packet_Cmd_Reply::Match(const unsigned char* data, int length)
{
    if (m_validLen < kSize || !Received_Is(data, length, m_validLen, PacketFlag()))
        return false;
    return std::memcmp(data + 12, m_buffer + 12, 4) == 0 && std::memcmp(data + 4, m_buffer + 4, 4) == 0;
}
