#include "CPrintUnitDataMap_1.h"

#include "CCustomBoostLog.h"

bool CPrintUnitDataMap_1::Init(int dataFrameWidth)
{
    KLOG_SCOPE();
    m_srcBitCount = 1;
    m_srcBitMask = 1;
    m_dstBitCount = 1;
    m_dataFrameWidth = dataFrameWidth;
    m_unitCount = dataFrameWidth;
    if (dataFrameWidth != 16)
    {
        KLOG(Error) << "failure: data width " << dataFrameWidth;
        return false;
    }
    Init_MapDataSizeOfByte();
    if (!Init_DataWidth_16())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintUnitDataMap_1::Init_DataWidth_16()
{
    const int s = m_mapDataSizeOfByte;
    if (!MapData_Allocate(MapData_Length(256LL * s, m_unitCount)))
        return false;
    m_mapDataSizeOfIndex = 256 * s;
    const int W = m_dataFrameWidth;
    for (int i = 0; i < m_unitCount; ++i)
        for (int v = 0; v < 256; ++v)
        {
            unsigned char* pattern = m_mapData + i * m_mapDataSizeOfIndex + v * s;
            for (int k = 0; k < 8; ++k)
                if (v & (0x80 >> k))
                    pattern[(k * W + i) / 8] = static_cast<unsigned char>(pattern[(k * W + i) / 8] | (1 << (i % 8)));
        }
    return true;
}
