/*
 * Turns the raw bytes of a band into numbered packets ready for the link. Compute derives the
 * layout from the fire size and data length, and Packets_Build_Range writes any run of frames in
 * that layout; Packets_Build is the same call for the whole band. PrintDataPrepare joins both for
 * one band: Create stores the parameters, Init_Param keeps the figures, and
 * ActualData_2_PacketData packs from them. The figures must come from a successful Compute,
 * because the packing divides by them and takes its offsets from them.
 */
#include "PrintDataPrepare.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <boost/numeric/conversion/cast.hpp>

#include "CCustomBoostLog.h"
#include "ConstValue.h"
#include "Packet_Print_Request.h"

namespace
{
// Held as int64_t so that the size checks compare in 64 bits.
constexpr int64_t Prepare_IntMax = std::numeric_limits<int>::max();
// 2 bytes length, 2 flag, 4 frame number and 4 band index.
constexpr int PacketHeadSize = 12;
} // namespace

bool SFrameFigures::Compute(int32_t dataLength, int32_t byteCountOfEachFire, int32_t maxBufferSize, SFrameFigures& out)
{
    KLOG_SCOPE();
    const int64_t frameData = ConstValue::FrameActualPrintDataMaximizeSize();
    if (frameData <= 0)
    {
        KLOG(Error) << "failure: a frame carries " << frameData << " data bytes";
        return false;
    }
    const int64_t fire = byteCountOfEachFire;
    if (fire <= 0 || dataLength < 0)
    {
        KLOG(Error) << "failure: byteCountOfEachFire = " << byteCountOfEachFire << ", dataLength = " << dataLength;
        return false;
    }
    SFrameFigures figures;
    // Rounds up. If a frame carried 1000 bytes, a fire of 2500 would need 3 frames.
    const int64_t framesPerFire = (fire + frameData - 1) / frameData;
    // The division drops an incomplete last fire: 6000 bytes in fires of 2500 give 2 fires and 6
    // frames, and the last 1000 bytes are not sent.
    const int64_t allFrames = (dataLength / fire) * framesPerFire;
    // Spreads the fire evenly over its frames, rounded up: 2500 / 3 is 833, and as 3 x 833 = 2499
    // falls one short, the loop makes it 834. One step is enough, since the remainder is smaller
    // than the number of frames.
    int64_t perFrame = fire / framesPerFire;
    while (framesPerFire * perFrame < fire)
        ++perFrame;
    // The capacity is a multiple of 8, so 834 becomes 840 and the packet 852 bytes.
    const int64_t actual = ConstValue::GetActualPrintDataCapacity(static_cast<int>(perFrame));
    const int64_t packet = actual + PacketHeadSize;
    const int64_t bufferSize = allFrames * packet;
    // Checked before the casts below, which would otherwise cut off large values. Since out is
    // written only at the end, a refused band leaves the caller's figures unchanged.
    if (allFrames > Prepare_IntMax || bufferSize > Prepare_IntMax)
    {
        KLOG(Error) << "failure: " << allFrames << " frames of " << packet << " bytes exceed the largest band";
        return false;
    }
    figures.frameCountOfEachFire = static_cast<int32_t>(framesPerFire);
    figures.allFrameCount = static_cast<int32_t>(allFrames);
    figures.actualDataSize = static_cast<int32_t>(actual);
    figures.eachPacketSize = static_cast<int32_t>(packet);
    // Rounds down, so that a set stays within maxBufferSize: 10485760 / 852 gives 12307 packets.
    figures.maxStepPacketCount = static_cast<int32_t>(maxBufferSize / packet);
    figures.sendBufferSize = static_cast<int32_t>(bufferSize);
    out = figures;
    return true;
}

bool SFrameFigures::Packets_Build(const SFrameFigures& figures, int32_t bandIndex, const unsigned char* data,
                                  int32_t byteCountOfEachFire, ExpandBuffer& buffer)
{
    return Packets_Build_Range(figures, bandIndex, data, byteCountOfEachFire, 0, figures.allFrameCount, buffer);
}

bool SFrameFigures::Packets_Build_Range(const SFrameFigures& figures, int32_t bandIndex, const unsigned char* data,
                                        int32_t byteCountOfEachFire, int32_t firstFrame, int32_t count,
                                        ExpandBuffer& buffer)
{
    KLOG_SCOPE();
    // The sum is formed in 64 bits so that a large firstFrame cannot wrap past the check. The size
    // conditions apply only when there are frames to pack, and they keep the divisor below above
    // zero.
    if (firstFrame < 0 || count < 0 || int64_t{firstFrame} + count > figures.allFrameCount ||
        (count > 0 && (figures.actualDataSize <= 0 || figures.eachPacketSize < PacketHeadSize + figures.actualDataSize)))
    {
        KLOG(Error) << "failure: frames " << firstFrame << " + " << count << " of " << figures.allFrameCount
                    << " in packets of " << figures.eachPacketSize << " bytes";
        return false;
    }
    const int64_t size = int64_t{count} * figures.eachPacketSize;
    if (size > Prepare_IntMax || !buffer.buffer_valid_len(static_cast<int>(size), true))
    {
        KLOG(Error) << "failure: send buffer of " << size << " bytes";
        return false;
    }
    if (size == 0)
        return true;
    // The copies below write only heads and real data, so the padding after a short piece comes
    // from this, also when the buffer held another band before.
    std::memset(buffer.m_buffer, 0, static_cast<size_t>(size));
    // The length field has 16 bits; numeric_cast throws instead of cutting off a packet size that
    // does not fit.
    const uint16_t length = boost::numeric_cast<uint16_t>(figures.eachPacketSize - 2);
    const uint16_t flag = Packet_Print_Request::PacketFlag();
    const int64_t fires = figures.frameCountOfEachFire > 0 ? figures.allFrameCount / figures.frameCountOfEachFire : 0;
    // Each fire is cut into packets of actualDataSize bytes, numbered on through the band; the frames
    // beyond the last fire's packets stay zero.
    const int64_t piecesPerFire = (int64_t{byteCountOfEachFire} + figures.actualDataSize - 1) / figures.actualDataSize;
    const int64_t written = std::min<int64_t>(fires * piecesPerFire, figures.allFrameCount);
    unsigned char* packet = buffer.m_buffer;
    // k counts through the whole band while packet starts at the front of buffer, so a partial
    // range carries the same frame numbers as the full band. With fires of 2500 and 840 bytes per
    // packet, frame 4 is piece 1 of fire 1: it copies 840 bytes from offset 840, and frame 5 the
    // last 820.
    for (int64_t k = firstFrame; k < firstFrame + int64_t{count} && k < written; ++k)
    {
        const int64_t offset = (k % piecesPerFire) * figures.actualDataSize;
        const unsigned char* fireData = data + static_cast<size_t>(k / piecesPerFire) * static_cast<size_t>(byteCountOfEachFire);
        const int32_t piece = static_cast<int32_t>(std::min<int64_t>(figures.actualDataSize, byteCountOfEachFire - offset));
        const uint32_t frame = static_cast<uint32_t>(k);
        // Shifts give the high byte first whatever the machine: 852 - 2 = 850 is sent as 03 52.
        // The memcpy fields below take the machine's own byte order, so the little-endian layout
        // relies on a little-endian host.
        packet[0] = static_cast<unsigned char>(length >> 8);
        packet[1] = static_cast<unsigned char>(length);
        std::memcpy(packet + 2, &flag, 2);
        std::memcpy(packet + 4, &frame, 4);
        std::memcpy(packet + 8, &bandIndex, 4);
        std::memcpy(packet + PacketHeadSize, fireData + offset, static_cast<size_t>(piece));
        packet += figures.eachPacketSize;
    }
    return true;
}

PrintDataPrepare::PrintDataPrepare() = default;

// After a false, m_param already describes the new band while the figures or packets may still be
// those of an earlier one, so the item must not be queued.
bool PrintDataPrepare::Create(const SParam_PrintDataPrepare& param)
{
    KLOG_SCOPE();
    m_param = param;
    if (!Init_Param() || !ActualData_2_PacketData())
    {
        KLOG(Error) << "failure: packets of band " << param.bandIndex;
        return false;
    }
    return true;
}

bool PrintDataPrepare::Init_Param()
{
    KLOG_SCOPE();
    SFrameFigures figures;
    if (!SFrameFigures::Compute(m_param.dataLength, m_param.byteCountOfEachFire, m_maxBufferSize, figures))
    {
        KLOG(Error) << "failure: frame figures of band " << m_param.bandIndex;
        return false;
    }
    m_frameCountOfEachFire = figures.frameCountOfEachFire;
    m_allFrameCount = figures.allFrameCount;
    m_actualDataSize = figures.actualDataSize;
    m_eachPacketSize = figures.eachPacketSize;
    m_maxStepPacketCount = figures.maxStepPacketCount;
    return true;
}

bool PrintDataPrepare::ActualData_2_PacketData()
{
    KLOG_SCOPE();
    SFrameFigures figures;
    figures.frameCountOfEachFire = m_frameCountOfEachFire;
    figures.allFrameCount = m_allFrameCount;
    figures.actualDataSize = m_actualDataSize;
    figures.eachPacketSize = m_eachPacketSize;
    figures.maxStepPacketCount = m_maxStepPacketCount;
    figures.sendBufferSize = m_allFrameCount * m_eachPacketSize; // checked in 64 bits by Init_Param
    // Null data is accepted when there are no frames, as with a band shorter than one fire.
    if (m_allFrameCount > 0 && m_param.data == nullptr)
    {
        KLOG(Error) << "failure: no data for " << m_allFrameCount << " frames";
        return false;
    }
    return SFrameFigures::Packets_Build(figures, m_param.bandIndex, m_param.data, m_param.byteCountOfEachFire,
                                        m_sendBuffer);
}
