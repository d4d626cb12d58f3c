#include "PrintUnitDataMap_03_02.h"

#include "CCustomBoostLog.h"

bool PrintUnitDataMap_03_02::Init(int bitCount, int dataFrameWidth)
{
    KLOG_SCOPE();
    if (!CPrintUnitDataMap_5::Init(bitCount, dataFrameWidth))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintUnitDataMap_03_02::MapData_Line(const SSrcBandDataParam& param, const unsigned char* src,
                                          unsigned char* dst, int dstLen) const
{
    KLOG_SCOPE();
    const int64_t W = m_dataFrameWidth;
    const int64_t lastColumn = 2LL * param.mapId + 1;
    if (!Line_Check(param, src, dst, dstLen, m_unitCount) || lastColumn >= W ||
        lastColumn + (SegmentBytes - 1) * W >= dstLen || param.bitCount < UnitPixels)
    {
        KLOG(Error) << "failure: map id " << param.mapId << " with W " << W << ", " << param.bitCount
                    << " source bits, board line of " << dstLen << " bytes";
        return false;
    }
    return MapData_Line_Bit_8(param.mapId, src, dst, dstLen);
}

bool PrintUnitDataMap_03_02::MapData_Line_Bit_8(int mapId, const unsigned char* src, unsigned char* dst,
                                                int dstLen) const
{
    for (int s = 0; s < 2; ++s)
        if (!MapData_Segment(2 * mapId + s, src, SegmentBytes * 8 * s, SegmentBytes * 8, dst, dstLen))
            return false;
    return true;
}

bool PrintUnitDataMap_03_02::MapData_Segment(int column, const unsigned char* src, int firstPixel, int pixelCount,
                                             unsigned char* dst, int dstLen) const
{
    return MapData_Segment_Bit_8(column, src, firstPixel, pixelCount, dst, dstLen);
}

bool PrintUnitDataMap_03_02::MapData_Segment_Bit_8(int column, const unsigned char* src, int firstPixel,
                                                   int pixelCount, unsigned char* dst, int dstLen) const
{
    // Both segments start on a byte boundary: their bytes are stored in place.
    const unsigned char* bytes = src + firstPixel / 8;
    const int64_t W = m_dataFrameWidth;
    unsigned char* out = dst + column;
    for (int r = 0; r < pixelCount / 8; ++r)
        out[r * W] = bytes[r];
    return true;
}

int PrintUnitDataMap_03_02::SrcPixelCount_2_BoardBitCount(int) const
{
    return BoardBitCount_Fit(200LL * m_dataFrameWidth);
}
