/*
 * Interleaves four units byte by byte in a shared block, each line writing every fourth byte and
 * leaving the three between them as they are.
 */
#include "PrintUnitDataMap_Lo4.h"

#include "CCustomBoostLog.h"
#include "PrintUnitDataMap_Lo1.h"

bool PrintUnitDataMap_Lo4::Init(int bitCount, int dataFrameWidth)
{
    KLOG_SCOPE();
    if (!CPrintUnitDataMap_Base::Init(bitCount, bitCount, dataFrameWidth))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Units group in fours across the quarters of W.
    if (dataFrameWidth < 4 || dataFrameWidth % 4 != 0)
    {
        KLOG(Error) << "failure: data width " << dataFrameWidth;
        return false;
    }
    return true;
}

bool PrintUnitDataMap_Lo4::MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                                        int dstLen) const
{
    const int64_t B = param.bitCount / 8;
    const int64_t q = m_dataFrameWidth / 4;
    int64_t start = 0;
    // The remainder picks the block and the quotient the byte within each 4. With B = 2 and W = 8,
    // q is 2, so unit 5 starts at 8 x 1 + 2 = 10 and writes bytes 10 and 14.
    if (param.mapId >= 0 && q > 0)
        start = 4 * B * (param.mapId % q) + param.mapId / q;
    // A q of 0 left start at 0 above and is refused here; B = 0 has no last byte to bound.
    if (!Line_Check(param, src, dst, dstLen, m_unitCount) || q <= 0 || (B > 0 && start + 4 * (B - 1) >= dstLen))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: unit " << param.mapId << " of " << B << " bytes outside " << dstLen << " board bytes";
        return false;
    }
    unsigned char* out = dst + start;
    for (int64_t j = 0; j < B; ++j)
        out[4 * j] = src[j];
    return true;
}

int PrintUnitDataMap_Lo4::SrcPixelCount_2_BoardBitCount(int n) const
{
    return PrintUnitDataMap_Lo1::BoardBitCount_Block(n, m_dataFrameWidth);
}
