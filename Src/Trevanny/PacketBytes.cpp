#include "PacketBytes.h"

#include "CCustomBoostLog.h"

#include <boost/numeric/conversion/cast.hpp>

#include <climits>
#include <cstring>

namespace trevanny_bytes
{
namespace
{
// Sizes the buffer to size bytes, all zero; false (logged) for a size outside 0..INT_MAX or when the
// memory cannot be had.
bool Buffer_Zeroed(ExpandBuffer& buffer, int64_t size)
{
    KLOG_SCOPE();
    if (size < 0 || size > INT_MAX)
    {
        KLOG(Error) << "failure: packet size " << size << " out of range";
        return false;
    }
    // From valid length 0, zeroNew clears every byte of the new length.
    buffer.buffer_clear();
    if (!buffer.buffer_valid_len(static_cast<int>(size), true, true))
    {
        KLOG(Error) << "failure: sizing packet buffer to " << size << " bytes";
        return false;
    }
    return true;
}

// The two reserved bytes of an address record are always sent as zero.
void RegInfo_Put(uint8_t* p, const SRegInfo_Read& info)
{
    p[0] = info.boardType;
    p[1] = info.boardIndex;
    p[2] = 0;
    p[3] = 0;
    Put32LE(p + 4, info.address);
}
} // namespace

bool Packet_Sized(ExpandBuffer& buffer, int64_t size, uint16_t flag)
{
    const auto lengthField = boost::numeric_cast<uint16_t>(size - 2);
    if (!Buffer_Zeroed(buffer, size))
        return false;
    Put16BE(buffer.m_buffer, lengthField);
    Put16LE(buffer.m_buffer + 2, flag);
    return true;
}

bool RegPacket_Write(ExpandBuffer& buffer, uint16_t flag, const SRegInfo_Read& info, const uint32_t* value)
{
    if (!Packet_Sized(buffer, value ? 24 : 20, flag))
        return false;
    RegInfo_Put(buffer.m_buffer + 12, info);
    if (value)
        Put32LE(buffer.m_buffer + 20, *value);
    return true;
}

bool Received_Is(const unsigned char* data, int length, int minSize, uint16_t flag, uint16_t flagMask)
{
    // Every received packet is offered to every waiter, so a mismatch is routine and never logged.
    if (data == nullptr || length < 4 || length < minSize)
        return false;
    return (Get16LE(data + 2) & flagMask) == (flag & flagMask);
}

bool Received_Take(ExpandBuffer& buffer, const unsigned char* data, int length)
{
    if (!buffer.buffer(data, length))
    {
        KLOG(Error) << "failure: keeping a received packet of " << length << " bytes";
        return false;
    }
    return true;
}
} // namespace trevanny_bytes
