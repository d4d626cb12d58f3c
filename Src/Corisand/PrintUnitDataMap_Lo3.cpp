/*
 * Interleaves two units word by word in a shared block, each line writing every second 16-bit word
 * and leaving its partner's words as they are.
 */
#include "PrintUnitDataMap_Lo3.h"

#include <cstring>

#include "CCustomBoostLog.h"
#include "PrintUnitDataMap_Lo1.h"

bool PrintUnitDataMap_Lo3::Init(int bitCount, int dataFrameWidth)
{
    KLOG_SCOPE();
    if (!CPrintUnitDataMap_Base::Init(bitCount, bitCount, dataFrameWidth))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Units pair up across the two halves of W.
    if (dataFrameWidth < 2 || dataFrameWidth % 2 != 0)
    {
        KLOG(Error) << "failure: data width " << dataFrameWidth;
        return false;
    }
    return true;
}

bool PrintUnitDataMap_Lo3::MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                                        int dstLen) const
{
    const int64_t B = param.bitCount / 8;
    const int64_t h = m_dataFrameWidth / 2;
    const int64_t words = B / 2;
    int64_t start = 0;
    // The start is worked out ahead of the checks, so the guard keeps h = 0 from dividing. With B
    // = 4 and W = 8, unit 1 starts at 8 and writes bytes 8, 9, 12 and 13; unit 5 starts at 10 and
    // writes 10, 11, 14 and 15.
    if (param.mapId >= 0 && h > 0)
        start = 2 * B * (param.mapId % h) + (param.mapId / h != 0 ? 2 : 0);
    // The bound is the second byte of the last word, 10 + 4 + 1 = 15 for that unit 5.
    if (!Line_Check(param, src, dst, dstLen, m_unitCount) || h <= 0 ||
        (words > 0 && start + 4 * (words - 1) + 1 >= dstLen))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: unit " << param.mapId << " of " << B << " bytes outside " << dstLen << " board bytes";
        return false;
    }
    unsigned char* out = dst + start;
    for (int64_t j = 0; j < words; ++j)
        std::memcpy(out + 4 * j, src + 2 * j, 2);
    return true;
}

int PrintUnitDataMap_Lo3::SrcPixelCount_2_BoardBitCount(int n) const
{
    return PrintUnitDataMap_Lo1::BoardBitCount_Block(n, m_dataFrameWidth);
}
