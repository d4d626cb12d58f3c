#include "Packet_RReg_Request.h"

#include "CCustomBoostLog.h"
#include "PacketBytes.h"

#include <cstring>

using namespace trevanny_bytes;

namespace
{
constexpr int kSize = 20;
}

bool Packet_RReg_Request::Create(const SRegInfo_Read& info)
{
    KLOG_SCOPE();
    if (!Buffer_Zeroed(*this, kSize))
    {
        KLOG(Error) << "failure: register read request, address " << info.address;
        return false;
    }
    Head_Write(m_buffer, kSize - 2, PacketFlag());
    RegInfo_Put(m_buffer + 12, info);
    return true;
}

bool Packet_RReg_Request::Create(EBoardType boardType, unsigned char boardIndex, unsigned int address)
{
    SRegInfo_Read reg;
    reg.boardType = static_cast<uint8_t>(boardType);
    reg.boardIndex = boardIndex;
    reg.address = address;
    return Create(reg);
}

bool Packet_RReg_Request::Match(const unsigned char* data, int length)
{
    // An empty (never built) request must not recognise an empty input.
    if (m_validLen < kSize || data == nullptr || length != m_validLen)
        return false;
    return std::memcmp(data, m_buffer, static_cast<size_t>(length)) == 0;
}
