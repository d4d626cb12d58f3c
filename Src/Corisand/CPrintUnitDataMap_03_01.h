#pragma once
// Segmented map for 400-pixel units into byte columns: segment s (pixels 100s to 100s + 99) of the unit
// with map id m fills byte column 4m + s of 13 rows of W bytes. Segments that start inside a byte are
// first packed into the calling thread's 13-byte scratch.
#include "CPrintUnitDataMap_5.h"

class CPrintUnitDataMap_03_01 : public CPrintUnitDataMap_5
{
    friend class CPrintUnitMap_Factory;

public:
    static constexpr int UnitPixels = 400;
    static constexpr int SegmentPixels = 100;
    static constexpr int ScratchBytes = 13;

    bool Init(int bitCount, int dataFrameWidth) override;
    bool MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                      int dstLen) const override;
    int SrcPixelCount_2_BoardBitCount(int n) const override;
    // A new 13-byte scratch, freed by CustomParam_Release.
    void* CustomParam_Create() const override;
    void CustomParam_Release(void* customParam) const override;

protected:
    CPrintUnitDataMap_03_01() = default;
    ~CPrintUnitDataMap_03_01() override = default;

private:
    bool MapData_Line_Bit_8(int mapId, const unsigned char* src, unsigned char* dst, int dstLen,
                            unsigned char* scratch) const;
    bool MapData_Segment(int column, const unsigned char* src, int firstPixel, int pixelCount, unsigned char* dst,
                         int dstLen, unsigned char* scratch) const;
    bool MapData_Segment_Bit_8(int column, const unsigned char* src, int firstPixel, int pixelCount,
                               unsigned char* dst, int dstLen, unsigned char* scratch) const;
};
