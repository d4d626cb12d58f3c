/*
 * Applies the block copy of PrintUnitDataMap_Lo1 with this object's own unit count, but derives
 * the board width from W alone.
 */
#include "PrintUnitDataMap_Lo2.h"

#include "CCustomBoostLog.h"
#include "PrintUnitDataMap_Lo1.h"

bool PrintUnitDataMap_Lo2::Init(int bitCount, int dataFrameWidth)
{
    KLOG_SCOPE();
    if (!CPrintUnitDataMap_Base::Init(bitCount, bitCount, dataFrameWidth))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintUnitDataMap_Lo2::MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                                        int dstLen) const
{
    return PrintUnitDataMap_Lo1::MapData_Line_Block(m_unitCount, param, src, dst, dstLen);
}

int PrintUnitDataMap_Lo2::SrcPixelCount_2_BoardBitCount(int) const
{
    // The pixel count has no influence: W = 8 asks for 128 bits whatever the caller passes.
    return BoardBitCount_Fit(16LL * m_dataFrameWidth);
}
