#include "CPrintUnitDataMap_6.h"

#include "CCustomBoostLog.h"
#include "MapKernels.h"

bool CPrintUnitDataMap_6::Init(int bitCount, int dataFrameWidth)
{
    KLOG_SCOPE();
    m_srcBitCount = bitCount;
    if (!Init_SrcBitMask() || dataFrameWidth < 1)
    {
        KLOG(Error) << "failure: source bits " << bitCount << ", data width " << dataFrameWidth;
        return false;
    }
    m_dstBitCount = bitCount;
    m_dataFrameWidth = dataFrameWidth;
    m_unitCount = dataFrameWidth;
    Init_MapDataSizeOfByte();
    return true;
}

void CPrintUnitDataMap_6::Init_MapDataSizeOfByte()
{
    m_mapDataSizeOfByte = 1;
}

bool CPrintUnitDataMap_6::MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                                       int dstLen) const
{
    const int64_t W = m_dataFrameWidth;
    const int64_t B = (static_cast<int64_t>(param.bitCount) + 7) / 8;
    if (!Line_Check(param, src, dst, dstLen, m_unitCount) || (B > 0 && param.mapId + (B - 1) * W >= dstLen))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << B << " rows of " << W << " bytes do not fit " << dstLen << " board bytes";
        return false;
    }
    // Narrow rows take several source bytes per wide write where the processor allows.
    const int64_t done = MapKernels::Column_Store(src, B, W, param.mapId, dstLen / W, dst);
    unsigned char* out = dst + param.mapId;
    for (int64_t k = done; k < B; ++k)
        out[k * W] = src[k];
    return true;
}

int CPrintUnitDataMap_6::SrcPixelCount_2_BoardBitCount(int n) const
{
    return BoardBitCount_Fit((static_cast<int64_t>(n) * m_srcBitCount + 7) / 8 * m_dataFrameWidth * 8);
}
