#pragma once
// Lo-family map: the unit line with map id m is copied as one block to board byte m x B (B whole
// bytes of the unit line).
#include "CPrintUnitDataMap_Base.h"

class PrintUnitDataMap_Lo1 : public CPrintUnitDataMap_Base
{
    friend class CPrintUnitMap_Factory;

public:
    using CPrintUnitDataMap_Base::Init;
    virtual bool Init(int bitCount, int dataFrameWidth);
    bool MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                      int dstLen) const override;
    int SrcPixelCount_2_BoardBitCount(int n) const override;

    // The block rule, shared with PrintUnitDataMap_Lo2: unitCount slots; false with "failure" for a
    // block outside the board line.
    static bool MapData_Line_Block(int unitCount, const SSrcBandDataParam& param, const unsigned char* src,
                                   unsigned char* dst, int dstLen);
    // The board width of Lo1, Lo3 and Lo4: 8 x n x W.
    static int BoardBitCount_Block(int n, int dataFrameWidth);

protected:
    PrintUnitDataMap_Lo1() = default;
    ~PrintUnitDataMap_Lo1() override = default;
};
