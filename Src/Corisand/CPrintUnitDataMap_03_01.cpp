#include "CPrintUnitDataMap_03_01.h"

#include <cstring>

#include "CBitOperator.h"
#include "CCustomBoostLog.h"

bool CPrintUnitDataMap_03_01::Init(int bitCount, int dataFrameWidth)
{
    KLOG_SCOPE();
    if (!CPrintUnitDataMap_5::Init(bitCount, dataFrameWidth))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintUnitDataMap_03_01::MapData_Line(const SSrcBandDataParam& param, const unsigned char* src,
                                           unsigned char* dst, int dstLen) const
{
    KLOG_SCOPE();
    const int64_t W = m_dataFrameWidth;
    const int64_t lastColumn = 4LL * param.mapId + 3;
    // The four columns lie inside a row, the 13 rows inside the board line, the line has 400 pixels,
    // and the thread brought its scratch.
    if (!Line_Check(param, src, dst, dstLen, m_unitCount) || lastColumn >= W || lastColumn + 12 * W >= dstLen ||
        param.bitCount < UnitPixels || !param.customParam)
    {
        KLOG(Error) << "failure: map id " << param.mapId << " with W " << W << ", " << param.bitCount
                    << " source bits, board line of " << dstLen << " bytes, scratch " << param.customParam;
        return false;
    }
    if (!MapData_Line_Bit_8(param.mapId, src, dst, dstLen, static_cast<unsigned char*>(param.customParam)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintUnitDataMap_03_01::MapData_Line_Bit_8(int mapId, const unsigned char* src, unsigned char* dst, int dstLen,
                                                 unsigned char* scratch) const
{
    for (int s = 0; s < 4; ++s)
        if (!MapData_Segment(4 * mapId + s, src, SegmentPixels * s, SegmentPixels, dst, dstLen, scratch))
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure";
            return false;
        }
    return true;
}

bool CPrintUnitDataMap_03_01::MapData_Segment(int column, const unsigned char* src, int firstPixel, int pixelCount,
                                              unsigned char* dst, int dstLen, unsigned char* scratch) const
{
    if (!MapData_Segment_Bit_8(column, src, firstPixel, pixelCount, dst, dstLen, scratch))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintUnitDataMap_03_01::MapData_Segment_Bit_8(int column, const unsigned char* src, int firstPixel,
                                                    int pixelCount, unsigned char* dst, int dstLen,
                                                    unsigned char* scratch) const
{
    const unsigned char* bytes = src + firstPixel / 8;
    if (firstPixel % 8 != 0)
    {
        std::memset(scratch, 0, ScratchBytes);
        if (!CBitOperator::BitCopy(src, firstPixel, scratch, 0, pixelCount, ScratchBytes))
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure";
            return false;
        }
        bytes = scratch;
    }
    const int64_t W = m_dataFrameWidth;
    unsigned char* out = dst + column;
    for (int r = 0; r < ScratchBytes; ++r)
        out[r * W] = bytes[r];
    return true;
}

int CPrintUnitDataMap_03_01::SrcPixelCount_2_BoardBitCount(int) const
{
    return BoardBitCount_Fit(104LL * m_dataFrameWidth);
}

void* CPrintUnitDataMap_03_01::CustomParam_Create() const
{
    return new unsigned char[ScratchBytes]();
}

void CPrintUnitDataMap_03_01::CustomParam_Release(void* customParam) const
{
    delete[] static_cast<unsigned char*>(customParam);
}
