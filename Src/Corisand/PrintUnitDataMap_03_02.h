#pragma once
// Segmented map for 400-pixel units into byte columns: segment s (pixels 200s to 200s + 199) of the unit
// with map id m fills byte column 2m + s of 25 rows of W bytes. The two columns of a unit are adjacent,
// so each row is written as one 2-byte store.
#include "CPrintUnitDataMap_5.h"

class PrintUnitDataMap_03_02 : public CPrintUnitDataMap_5
{
    friend class CPrintUnitMap_Factory;

public:
    static constexpr int UnitPixels = 400;
    static constexpr int SegmentBytes = 25;

    bool Init(int bitCount, int dataFrameWidth) override;
    bool MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                      int dstLen) const override;
    int SrcPixelCount_2_BoardBitCount(int n) const override;

protected:
    PrintUnitDataMap_03_02() = default;
    ~PrintUnitDataMap_03_02() override = default;

private:
    bool MapData_Line_Bit_8(int mapId, const unsigned char* src, unsigned char* dst, int dstLen) const;
    // The bytes of one segment, read in place (both start on a byte).
    static const unsigned char* MapData_Segment(const unsigned char* src, int firstPixel);
};
