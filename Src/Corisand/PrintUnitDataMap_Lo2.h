#pragma once
// Lo-family map with the block rule of PrintUnitDataMap_Lo1 and a board line of 16 x W bits.
#include "CPrintUnitDataMap_Base.h"

class PrintUnitDataMap_Lo2 : public CPrintUnitDataMap_Base
{
    friend class CPrintUnitMap_Factory;

public:
    using CPrintUnitDataMap_Base::Init;
    virtual bool Init(int bitCount, int dataFrameWidth);
    bool MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                      int dstLen) const override;
    int SrcPixelCount_2_BoardBitCount(int n) const override;

protected:
    PrintUnitDataMap_Lo2() = default;
    ~PrintUnitDataMap_Lo2() override = default;
};
