#pragma once
// Segmented map for 400-pixel units: the four 100-pixel segments of a unit overlay frames 0 to 99,
// each in its own frame slot of the 1-bit frame-slot table. Unit m takes slots (m mod 8) + 32 (m div 8)
// + 0, 8, 16, 24; segment 0 takes the lowest of them for unit direction 2, the highest otherwise.
#include "CPrintUnitDataMap_5.h"

class CPrintUnitDataMap_03 : public CPrintUnitDataMap_5
{
    friend class CPrintUnitMap_Factory;

public:
    static constexpr int UnitPixels = 400;
    static constexpr int SegmentPixels = 100;

    bool MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                      int dstLen) const override;
    int SrcPixelCount_2_BoardBitCount(int n) const override;

protected:
    // Segments are placed at W / 8 bytes per pixel: W must be whole bytes.
    CPrintUnitDataMap_03() : CPrintUnitDataMap_5(8) {}
    ~CPrintUnitDataMap_03() override = default;

private:
    // All four segments in one pass where the processor allows; false when it does not (nothing written).
    bool MapData_Line_Slots4(int mapId, int unitDir, const unsigned char* src, unsigned char* dst) const;
    bool MapBandData_Buffer(int mapIndex, const unsigned char* src, int firstPixel, int pixelCount, unsigned char* dst,
                            int dstLen) const;
    bool MapBandData_Buffer_1Bit(int mapIndex, const unsigned char* src, int firstPixel, int pixelCount,
                                 unsigned char* dst, int dstLen) const;
};
