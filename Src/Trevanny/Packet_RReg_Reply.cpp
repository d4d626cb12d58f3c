#include "Packet_RReg_Reply.h"

#include "CCustomBoostLog.h"
#include "PacketBytes.h"

#include <cstring>

using namespace trevanny_bytes;

namespace
{
constexpr int kRRegReplySize = 24;
}

bool Packet_RReg_Reply::Create(const SRegInfo_Read& info, unsigned int value)
{
    KLOG_SCOPE();
    if (!RegPacket_Write(*this, PacketFlag(), info, &value))
    {
        KLOG(Error) << "failure: register read reply, address " << info.address;
        return false;
    }
    return true;
}

bool Packet_RReg_Reply::Create(EBoardType boardType, unsigned char boardIndex, unsigned int address,
                               unsigned int value)
{
    return Create(RegInfo_Make(boardType, boardIndex, address), value);
}

bool Packet_RReg_Reply::Match(const unsigned char* data, int length)
{
    if (m_validLen < kRRegReplySize || !Received_Is(data, length, kRRegReplySize, PacketFlag()))
        return false;
    // Bytes 14-15 are reserved and not compared.
    if (data[12] != m_buffer[12] || data[13] != m_buffer[13] || std::memcmp(data + 16, m_buffer + 16, 4) != 0)
        return false;
    return Received_Take(*this, data, length);
}
