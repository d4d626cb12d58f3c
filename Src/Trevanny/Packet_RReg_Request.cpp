#include "Packet_RReg_Request.h"

#include "CCustomBoostLog.h"
#include "PacketBytes.h"

#include <cstring>

using namespace trevanny_bytes;

namespace
{
constexpr int kRRegRequestSize = 20;
}

bool Packet_RReg_Request::Create(const SRegInfo_Read& info)
{
    KLOG_SCOPE();
    if (!RegPacket_Write(*this, PacketFlag(), info, nullptr))
    {
        KLOG(Error) << "failure: register read request, address " << info.address;
        return false;
    }
    return true;
}

bool Packet_RReg_Request::Create(EBoardType boardType, unsigned char boardIndex, unsigned int address)
{
    return Create(RegInfo_Make(boardType, boardIndex, address));
}

bool Packet_RReg_Request::Match(const unsigned char* data, int length)
{
    // An empty (never built) request must not recognise an empty input.
    if (m_validLen < kRRegRequestSize || data == nullptr || length != m_validLen)
        return false;
    return std::memcmp(data, m_buffer, static_cast<size_t>(length)) == 0;
}
