#include "Frame_Ser_Write.h"

#include "CCustomBoostLog.h"
#include "PacketBytes.h"

#include <algorithm>
#include <cstring>

using namespace trevanny_bytes;

namespace
{
constexpr uint16_t kRequestFlag = 2;
constexpr int kHeadSize = 12;
constexpr int kAnswerMinSize = 24;
} // namespace

bool Frame_Ser_Write::Create(const SSerData_Write& request)
{
    KLOG_SCOPE();
    if (request.payload == nullptr && request.payloadLength > 0)
    {
        KLOG(Error) << "failure: serial frame with " << int{request.payloadLength} << " payload bytes and no payload";
        return false;
    }
    const int padded = (request.payloadLength + 3) & ~3;
    if (!Packet_Sized(*this, kHeadSize + padded, kRequestFlag))
    {
        KLOG(Error) << "failure: serial frame with " << int{request.payloadLength} << " payload bytes";
        return false;
    }
    m_request = request;
    m_reply.assign(request.replyLength, 0);

    Put32BE(m_buffer + 4, request.word);
    m_buffer[8] = request.headByte1;
    m_buffer[9] = request.headByte2;
    m_buffer[10] = request.payloadLength;
    m_buffer[11] = request.replyLength;
    if (request.payloadLength > 0)
        std::memcpy(m_buffer + kHeadSize, request.payload, request.payloadLength);
    return true;
}

bool Frame_Ser_Write::Match(const unsigned char* data, int length)
{
    if (m_validLen < kHeadSize || !Received_Is(data, length, kAnswerMinSize, PacketFlag()))
        return false;
    if (length < kHeadSize + m_request.replyLength)
        return false;
    if (std::memcmp(data + 8, m_buffer + 8, 4) != 0)
        return false;
    std::copy_n(data + kHeadSize, m_reply.size(), m_reply.begin());
    return true;
}

bool Frame_Ser_Write::GetSerValue(unsigned char* out) const
{
    if (m_reply.empty())
        return true;
    if (out == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no place for " << m_reply.size() << " serial reply bytes";
        return false;
    }
    std::memcpy(out, m_reply.data(), m_reply.size());
    return true;
}
