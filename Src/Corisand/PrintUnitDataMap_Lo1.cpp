/*
 * Copies the whole bytes of a unit line into its slot of the board line, through static helpers
 * that take the unit count and W as arguments so that classes not derived from this one can use
 * them too.
 */
#include "PrintUnitDataMap_Lo1.h"

#include <cstring>

#include "CCustomBoostLog.h"

bool PrintUnitDataMap_Lo1::Init(int bitCount, int dataFrameWidth)
{
    KLOG_SCOPE();
    if (!CPrintUnitDataMap_Base::Init(bitCount, bitCount, dataFrameWidth))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintUnitDataMap_Lo1::MapData_Line_Block(int unitCount, const SSrcBandDataParam& param, const unsigned char* src,
                                              unsigned char* dst, int dstLen)
{
    // Bits past the last whole byte are dropped: 20 bits give B = 2, so map id 3 fills board bytes
    // 6 and 7 and needs a board line of at least 8 bytes.
    const int64_t B = param.bitCount / 8;
    if (!Line_Check(param, src, dst, dstLen, unitCount) || (param.mapId + 1) * B > dstLen)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: block " << param.mapId << " of " << B << " bytes outside " << dstLen
                    << " board bytes";
        return false;
    }
    // A checked line of fewer than 8 bits copies nothing and still counts as mapped.
    if (B > 0)
        std::memcpy(dst + param.mapId * B, src, static_cast<size_t>(B));
    return true;
}

bool PrintUnitDataMap_Lo1::MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                                        int dstLen) const
{
    return MapData_Line_Block(m_unitCount, param, src, dst, dstLen);
}

int PrintUnitDataMap_Lo1::BoardBitCount_Block(int n, int dataFrameWidth)
{
    return BoardBitCount_Fit(8LL * n * dataFrameWidth);
}

int PrintUnitDataMap_Lo1::SrcPixelCount_2_BoardBitCount(int n) const
{
    return BoardBitCount_Block(n, m_dataFrameWidth);
}
