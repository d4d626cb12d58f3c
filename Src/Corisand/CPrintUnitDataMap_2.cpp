#include "CPrintUnitDataMap_2.h"

#include "CCustomBoostLog.h"

bool CPrintUnitDataMap_2::Init(EDotSizeMode dotSizeMode, int dataFrameWidth)
{
    KLOG_SCOPE();
    m_srcBitCount = 1;
    m_srcBitMask = 1;
    m_dstBitCount = 2;
    m_dataFrameWidth = dataFrameWidth;
    m_unitCount = dataFrameWidth / 2;
    m_dotSizeMode = dotSizeMode;
    if (dataFrameWidth < 1)
    {
        KLOG(Error) << "failure: data width " << dataFrameWidth;
        return false;
    }
    Init_MapDataSizeOfByte();
    const int64_t s = m_mapDataSizeOfByte;
    if (!MapData_Allocate(MapData_Length(256 * s, m_unitCount)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_mapDataSizeOfIndex = static_cast<int>(256 * s);
    if (!MapData())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintUnitDataMap_2::MapData()
{
    switch (m_dotSizeMode)
    {
    case EDotSizeMode::_1_Small:
        MapData_Small();
        return true;
    case EDotSizeMode::_2_Middle:
        MapData_Middle();
        return true;
    case EDotSizeMode::_3_Big:
        MapData_Big();
        return true;
    default:
        KLOG_SCOPE();
        KLOG(Error) << "failure: dot size mode " << static_cast<int>(m_dotSizeMode);
        return false;
    }
}

void CPrintUnitDataMap_2::MapData_Bits(int bits)
{
    const int64_t s = m_mapDataSizeOfByte;
    const int64_t W = m_dataFrameWidth;
    for (int64_t j = 0; j < m_unitCount; ++j)
        for (int v = 0; v < 256; ++v)
        {
            unsigned char* pattern = m_mapData + j * m_mapDataSizeOfIndex + v * s;
            for (int k = 0; k < 8; ++k)
            {
                if (!(v & (0x80 >> k)))
                    continue;
                const int64_t f = k * W + 2 * j;
                if (bits & 2)
                    pattern[f / 8] = static_cast<unsigned char>(pattern[f / 8] | (0x80 >> (f % 8)));
                if (bits & 1)
                    pattern[(f + 1) / 8] = static_cast<unsigned char>(pattern[(f + 1) / 8] | (0x80 >> ((f + 1) % 8)));
            }
        }
}

void CPrintUnitDataMap_2::MapData_Small()
{
    MapData_Bits(1);
}

void CPrintUnitDataMap_2::MapData_Middle()
{
    MapData_Bits(2);
}

void CPrintUnitDataMap_2::MapData_Big()
{
    MapData_Bits(3);
}
