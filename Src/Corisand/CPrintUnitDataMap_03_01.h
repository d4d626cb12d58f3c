#pragma once
// Segmented map for 400-pixel units into byte columns: segment s (pixels 100s to 100s + 99) of the unit
// with map id m fills byte column 4m + s of 13 rows of W bytes. Segments 0 and 2 are read in place (13
// bytes from pixel 100s); segments 1 and 3 start inside a byte and are first packed into the calling
// thread's scratch (13 bytes each: their 100 pixels, then zeros). The four columns of a unit are
// adjacent, so each row is written as one 4-byte store.
#include "CPrintUnitDataMap_5.h"

class CPrintUnitDataMap_03_01 : public CPrintUnitDataMap_5
{
    friend class CPrintUnitMap_Factory;

public:
    static constexpr int UnitPixels = 400;
    static constexpr int SegmentPixels = 100;
    static constexpr int SegmentBytes = 13;
    static constexpr int ScratchBytes = 2 * SegmentBytes;

    bool Init(int bitCount, int dataFrameWidth) override;
    bool MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                      int dstLen) const override;
    int SrcPixelCount_2_BoardBitCount(int n) const override;
    // A new scratch for the two packed segments, freed by CustomParam_Release.
    void* CustomParam_Create() const override;
    void CustomParam_Release(void* customParam) const override;

protected:
    CPrintUnitDataMap_03_01() = default;
    ~CPrintUnitDataMap_03_01() override = default;

private:
    bool MapData_Line_Bit_8(int mapId, const unsigned char* src, unsigned char* dst, int dstLen,
                            unsigned char* scratch) const;
    // The 13 bytes of one segment: in place when it starts on a byte, else packed into pack.
    const unsigned char* MapData_Segment(const unsigned char* src, int firstPixel, int pixelCount,
                                         unsigned char* pack) const;
    bool MapData_Segment_Bit_8(const unsigned char* src, int firstPixel, int pixelCount, unsigned char* pack) const;
};
