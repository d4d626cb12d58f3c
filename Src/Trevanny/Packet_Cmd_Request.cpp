#include "Packet_Cmd_Request.h"

#include "CCustomBoostLog.h"
#include "PacketBytes.h"

#include <cstring>

using namespace trevanny_bytes;

bool Packet_Cmd_Request::Create(int sequence, EPc2Board_Cmd command, const unsigned char* payload, int payloadLength)
{
    KLOG_SCOPE();
    if (payloadLength < 0 || (payload == nullptr && payloadLength > 0))
    {
        KLOG(Error) << "failure: command " << static_cast<uint32_t>(command) << " with payload of " << payloadLength
                    << " bytes (payload " << (payload ? "set" : "null") << ")";
        return false;
    }
    if (!Packet_Sized(*this, int64_t{payloadLength} + 16, PacketFlag()))
    {
        KLOG(Error) << "failure: command request " << static_cast<uint32_t>(command) << " with " << payloadLength
                    << " payload bytes";
        return false;
    }
    Put32LE(m_buffer + 4, static_cast<uint32_t>(sequence));
    Put32LE(m_buffer + 12, static_cast<uint32_t>(command));
    if (payloadLength > 0)
        std::memcpy(m_buffer + 16, payload, static_cast<size_t>(payloadLength));
    return true;
}

bool Packet_Cmd_Request::Create(int sequence, EPc2Board_Cmd command, const ExpandBuffer* payload)
{
    if (payload == nullptr)
        return Create(sequence, command, nullptr, 0);
    return Create(sequence, command, payload->m_buffer, payload->m_validLen);
}
