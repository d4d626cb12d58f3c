/*
 * Cuts one channel's slice out of every line of a band. Create keeps the parameters, and
 * Init_Buffer checks them, scales the widths to bytes and then either points the result at the
 * band itself or gathers the slices in the channel buffer. That buffer is reused, so a result has
 * to be consumed before the next Create.
 */
#include "Data_2_Channel_One.h"

#include <cstring>
#include <limits>

#include "CCustomBoostLog.h"

namespace
{
constexpr int64_t IntMax = std::numeric_limits<int>::max();
} // namespace

bool Data_2_Channel_One::Create(const SParam_Data_2_Channel_One& param)
{
    KLOG_SCOPE();
    m_param = param;
    if (!Init_Buffer())
    {
        KLOG(Error) << "failure: channel data of band " << param.bandIndex;
        return false;
    }
    return true;
}

bool Data_2_Channel_One::Init_Buffer()
{
    KLOG_SCOPE();
    const SParam_Data_2_Channel_One& p = m_param;
    if (p.lineStride <= 0 || p.dataWidth <= 0 || p.channelWidth <= 0 || p.channelOffset < 0 ||
        p.byteCountOfEachFire <= 0 || p.dataLength < 0 ||
        int64_t(p.channelOffset) + p.channelWidth > int64_t(p.dataWidth))
    {
        KLOG(Error) << "failure: lineStride = " << p.lineStride << ", dataWidth = " << p.dataWidth
                    << ", channelOffset = " << p.channelOffset << ", channelWidth = " << p.channelWidth
                    << ", byteCountOfEachFire = " << p.byteCountOfEachFire << ", dataLength = " << p.dataLength;
        return false;
    }
    const int64_t stride = p.lineStride;
    // Widths are scaled to bytes, rounding down. With stride 100, dataWidth 400, offset 200 and
    // width 200, start and part are both 50; a dataLength of 1050 gives 10 lines and 500 bytes,
    // and the incomplete last line is dropped.
    const int64_t start = stride * p.channelOffset / p.dataWidth;
    const int64_t part = stride * p.channelWidth / p.dataWidth;
    const int64_t lines = p.dataLength / stride;
    const int64_t size = lines * part;
    const int64_t fire = int64_t(p.byteCountOfEachFire) * p.channelWidth / p.dataWidth;
    if (size > IntMax || fire > IntMax)
    {
        KLOG(Error) << "failure: channel of " << size << " bytes, fire of " << fire << " bytes";
        return false;
    }
    if (size > 0 && p.data == nullptr)
    {
        KLOG(Error) << "failure: no data for " << lines << " lines";
        return false;
    }
    m_outParam.bandIndex = p.bandIndex;
    m_outParam.dataLength = static_cast<int32_t>(size);
    m_outParam.byteCountOfEachFire = static_cast<int32_t>(fire);
    // Equal only when the channel width is the full data width; the offset is then 0, so start
    // needs no adding.
    if (part == stride)
    {
        // Every line whole: the cut would be a copy of the band's first `lines` lines.
        m_outParam.data = p.data;
        return true;
    }
    if (!m_channelBuffer.buffer_valid_len(static_cast<int>(size), true))
    {
        KLOG(Error) << "failure: channel buffer of " << size << " bytes";
        return false;
    }
    // A narrow channel can round down to 0 bytes per line, and then there is nothing to copy.
    for (int64_t j = 0; j < lines && part > 0; ++j)
        std::memcpy(m_channelBuffer.m_buffer + j * part, p.data + start + j * stride, static_cast<size_t>(part));
    m_outParam.data = m_channelBuffer.m_buffer;
    return true;
}
