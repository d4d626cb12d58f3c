#include "Packet_WReg_Request.h"

#include "CCustomBoostLog.h"
#include "PacketBytes.h"

#include <cstring>

using namespace trevanny_bytes;

namespace
{
constexpr int kWRegRequestSize = 24;
}

bool Packet_WReg_Request::Create(const SRegInfo_Write& info)
{
    KLOG_SCOPE();
    if (!RegPacket_Write(*this, PacketFlag(), info.regInfo, &info.value))
    {
        KLOG(Error) << "failure: register write request, address " << info.regInfo.address;
        return false;
    }
    return true;
}

bool Packet_WReg_Request::Create(EBoardType boardType, unsigned char boardIndex, unsigned int address,
                                 unsigned int value)
{
    return Create(RegInfo_Make(boardType, boardIndex, address), value);
}

bool Packet_WReg_Request::Create(const SRegInfo_Read& info, unsigned int value)
{
    SRegInfo_Write write;
    write.regInfo = info;
    write.value = value;
    return Create(write);
}

bool Packet_WReg_Request::Match(const unsigned char* data, int length)
{
    if (m_validLen < kWRegRequestSize || !Received_Is(data, length, kWRegRequestSize, PacketFlag()))
        return false;
    if (std::memcmp(data + 12, m_buffer + 12, 8) != 0)
        return false;
    return Received_Take(*this, data, length);
}

const SRegInfo_Write* Packet_WReg_Request::RegInfo_Write() const
{
    if (m_validLen < kWRegRequestSize)
        return nullptr;
    return reinterpret_cast<const SRegInfo_Write*>(m_buffer + 12);
}
