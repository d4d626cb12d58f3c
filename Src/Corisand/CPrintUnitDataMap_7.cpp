#include "CPrintUnitDataMap_7.h"

#include "CCustomBoostLog.h"

bool CPrintUnitDataMap_7::Init(EDotSizeMode dotSizeMode, int dataFrameWidth)
{
    KLOG_SCOPE();
    m_srcBitCount = 1;
    m_srcBitMask = 1;
    m_dstBitCount = 2;
    m_dataFrameWidth = dataFrameWidth;
    m_unitCount = dataFrameWidth;
    m_dotSizeMode = dotSizeMode;
    m_mapDataSizeOfByte = 2;
    m_mapDataSizeOfIndex = 512;
    if (dataFrameWidth < 1)
    {
        KLOG(Error) << "failure: data width " << dataFrameWidth;
        return false;
    }
    if (!MapData_Allocate(512))
    {
        KLOG(Error) << "failure";
        return false;
    }
    switch (dotSizeMode)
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
        KLOG(Error) << "failure: dot size mode " << static_cast<int>(dotSizeMode);
        return false;
    }
}

void CPrintUnitDataMap_7::MapData_Factor(int factor)
{
    unsigned char T[16];
    for (int nibble = 0; nibble < 16; ++nibble)
    {
        int value = 0;
        for (int p = 0; p < 4; ++p)
            if (nibble & (8 >> p))
                value |= factor << (6 - 2 * p);
        T[nibble] = static_cast<unsigned char>(value);
    }
    for (int v = 0; v < 256; ++v)
    {
        m_mapData[2 * v] = T[v >> 4];
        m_mapData[2 * v + 1] = T[v & 15];
    }
}

void CPrintUnitDataMap_7::MapData_Small()
{
    MapData_Factor(1);
}

void CPrintUnitDataMap_7::MapData_Middle()
{
    MapData_Factor(2);
}

void CPrintUnitDataMap_7::MapData_Big()
{
    MapData_Factor(3);
}

bool CPrintUnitDataMap_7::MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                                       int dstLen) const
{
    const int64_t W = m_dataFrameWidth;
    const int64_t C = (2 * static_cast<int64_t>(param.bitCount) + 7) / 8;
    if (!Line_Check(param, src, dst, dstLen, m_unitCount) || !m_mapData ||
        (C > 0 && param.mapId + (C - 1) * W >= dstLen))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << C << " rows of " << W << " bytes do not fit " << dstLen << " board bytes";
        return false;
    }
    unsigned char* out = dst + param.mapId;
    const unsigned char* E = m_mapData;
    int64_t k = 0;
    for (; 2 * k + 1 < C; ++k)
    {
        const unsigned char* e = E + 2 * src[k];
        out[2 * k * W] = e[0];
        out[(2 * k + 1) * W] = e[1];
    }
    if (2 * k < C)
        out[2 * k * W] = E[2 * src[k]];
    return true;
}

int CPrintUnitDataMap_7::SrcPixelCount_2_BoardBitCount(int n) const
{
    return BoardBitCount_Fit((2 * static_cast<int64_t>(n) + 7) / 8 * m_dataFrameWidth * 8);
}
