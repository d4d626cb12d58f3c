/*
 * Splits one 400-pixel unit line into two neighbouring byte columns of the board line.
 * MapData_Line does the bounds checks and then calls MapData_Line_Bit_8, which checks nothing
 * itself and must not be reached any other way. The checks, the row stride and the board width all
 * rest on m_dataFrameWidth.
 */
#include "PrintUnitDataMap_03_02.h"

#include <cstring>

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
        const int64_t W = m_dataFrameWidth;
    const int64_t lastColumn = 2LL * param.mapId + 1;
    // With W = 8 and map id 3 the columns are 6 and 7 and the last byte written is 7 + 24 x 8 =
    // 199, so a board line of 200 bytes just fits; map id 4 would need column 9 and is refused.
    if (!Line_Check(param, src, dst, dstLen, m_unitCount) || lastColumn >= W ||
        lastColumn + (SegmentBytes - 1) * W >= dstLen || param.bitCount < UnitPixels)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: map id " << param.mapId << " with W " << W << ", " << param.bitCount
                    << " source bits, board line of " << dstLen << " bytes";
        return false;
    }
    return MapData_Line_Bit_8(param.mapId, src, dst, dstLen);
}

bool PrintUnitDataMap_03_02::MapData_Line_Bit_8(int mapId, const unsigned char* src, unsigned char* dst, int) const
{
    const unsigned char* first = MapData_Segment(src, 0);
    const unsigned char* second = MapData_Segment(src, SegmentBytes * 8);
    const int64_t W = m_dataFrameWidth;
    unsigned char* out = dst + 2LL * mapId;
    for (int r = 0; r < SegmentBytes; ++r)
    {
        const unsigned char row[2] = {first[r], second[r]};
        std::memcpy(out + r * W, row, 2);
    }
    return true;
}

const unsigned char* PrintUnitDataMap_03_02::MapData_Segment(const unsigned char* src, int firstPixel)
{
    return src + firstPixel / 8;
}

int PrintUnitDataMap_03_02::SrcPixelCount_2_BoardBitCount(int) const
{
    return BoardBitCount_Fit(200LL * m_dataFrameWidth);
}
