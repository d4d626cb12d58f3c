#include "CPrintUnitDataMap_03_01.h"

#include <cstring>

#include "CBitOperator.h"
#include "CCustomBoostLog.h"

bool CPrintUnitDataMap_03_01::Init(int bitCount, int dataFrameWidth)
{
    KLOG_SCOPE();
    if (!CPrintUnitDataMap_5::Init(bitCount, dataFrameWidth))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintUnitDataMap_03_01::MapData_Line(const SSrcBandDataParam& param, const unsigned char* src,
                                           unsigned char* dst, int dstLen) const
{
        const int64_t W = m_dataFrameWidth;
    const int64_t lastColumn = 4LL * param.mapId + 3;
    // The four columns lie inside a row, the 13 rows inside the board line, the line has 400 pixels,
    // and the thread brought its scratch.
    if (!Line_Check(param, src, dst, dstLen, m_unitCount) || lastColumn >= W || lastColumn + 12 * W >= dstLen ||
        param.bitCount < UnitPixels || !param.customParam)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: map id " << param.mapId << " with W " << W << ", " << param.bitCount
                    << " source bits, board line of " << dstLen << " bytes, scratch " << param.customParam;
        return false;
    }
    if (!MapData_Line_Bit_8(param.mapId, src, dst, dstLen, static_cast<unsigned char*>(param.customParam)))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintUnitDataMap_03_01::MapData_Line_Bit_8(int mapId, const unsigned char* src, unsigned char* dst, int dstLen,
                                                 unsigned char* scratch) const
{
    const unsigned char* segments[4];
    for (int s = 0; s < 4; ++s)
    {
        segments[s] = MapData_Segment(src, SegmentPixels * s, SegmentPixels, scratch + (s / 2) * SegmentBytes);
        if (!segments[s])
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure";
            return false;
        }
    }
    // Row r of columns 4m to 4m + 3 holds byte r of segments 0 to 3.
    const int64_t W = m_dataFrameWidth;
    unsigned char* out = dst + 4LL * mapId;
    for (int r = 0; r < SegmentBytes; ++r)
    {
        const unsigned char row[4] = {segments[0][r], segments[1][r], segments[2][r], segments[3][r]};
        std::memcpy(out + r * W, row, 4);
    }
    return true;
}

const unsigned char* CPrintUnitDataMap_03_01::MapData_Segment(const unsigned char* src, int firstPixel, int pixelCount,
                                                              unsigned char* pack) const
{
    if (firstPixel % 8 == 0)
        return src + firstPixel / 8;
    if (!MapData_Segment_Bit_8(src, firstPixel, pixelCount, pack))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return nullptr;
    }
    return pack;
}

bool CPrintUnitDataMap_03_01::MapData_Segment_Bit_8(const unsigned char* src, int firstPixel, int pixelCount,
                                                    unsigned char* pack) const
{
    const unsigned char* from = src + firstPixel / 8;
    if (firstPixel % 8 == 4 && pixelCount == SegmentPixels)
    {
        // The segments of 100 pixels start half-way into a byte: each packed byte joins two nibbles,
        // the last one holds the segment's last four pixels and zeros.
        for (int r = 0; r < SegmentBytes - 1; ++r)
            pack[r] = static_cast<unsigned char>((from[r] << 4) | (from[r + 1] >> 4));
        pack[SegmentBytes - 1] = static_cast<unsigned char>(from[SegmentBytes - 1] << 4);
        return true;
    }
    // The bit copy fills only the segment's bits; the rest of the 13 bytes reads as zeros.
    std::memset(pack, 0, SegmentBytes);
    if (!CBitOperator::BitCopy(src, firstPixel, pack, 0, pixelCount, SegmentBytes))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

int CPrintUnitDataMap_03_01::SrcPixelCount_2_BoardBitCount(int) const
{
    return BoardBitCount_Fit(104LL * m_dataFrameWidth);
}

void* CPrintUnitDataMap_03_01::CustomParam_Create() const
{
    return new unsigned char[ScratchBytes]();
}

void CPrintUnitDataMap_03_01::CustomParam_Release(void* customParam) const
{
    delete[] static_cast<unsigned char*>(customParam);
}
