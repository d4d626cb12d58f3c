#include "CPrintUnitDataMap_5.h"

#include "CCustomBoostLog.h"

bool CPrintUnitDataMap_5::Init(int bitCount, int dataFrameWidth)
{
    KLOG_SCOPE();
    if (!CPrintUnitDataMap_Base::Init(bitCount, bitCount, dataFrameWidth))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The 8 / b frames of one source byte must end on a byte boundary: with 2-bit pixels and an odd
    // W the patterns would be a byte short of the bits they place.
    if ((8 / bitCount) * static_cast<int64_t>(dataFrameWidth) % 8 != 0 || dataFrameWidth % m_widthMultiple != 0)
    {
        KLOG(Error) << "failure: data width " << dataFrameWidth << " for " << bitCount << "-bit sources";
        return false;
    }
    if (!Init_MapDataBuffer())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintUnitDataMap_5::Init_MapDataBuffer()
{
    const int64_t s = m_mapDataSizeOfByte;
    if (!MapData_Allocate(MapData_Length(256 * s, m_unitCount)))
        return false;
    m_mapDataSizeOfIndex = static_cast<int>(256 * s);
    const int b = m_srcBitCount;
    const int64_t W = m_dataFrameWidth;
    for (int64_t i = 0; i < m_unitCount; ++i)
        for (int v = 0; v < 256; ++v)
        {
            unsigned char* pattern = m_mapData + i * m_mapDataSizeOfIndex + v * s;
            for (int p = 0; p < 8 / b; ++p)
            {
                const int x = (v >> (8 - b - p * b)) & m_srcBitMask;
                if (x == 0)
                    continue;
                const int64_t f = i * b + p * W;
                pattern[f / 8] = static_cast<unsigned char>(pattern[f / 8] | (x << (8 - f % 8 - b)));
            }
        }
    return true;
}
