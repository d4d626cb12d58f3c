#pragma once
// Lo-family map of four units interleaved by bytes: blocks of 4B bytes, each shared by units m,
// m + W / 4, m + W / 2 and m + 3W / 4, which take bytes 0, 1, 2 and 3 of every 4.
#include "CPrintUnitDataMap_Base.h"

class PrintUnitDataMap_Lo4 : public CPrintUnitDataMap_Base
{
    friend class CPrintUnitMap_Factory;

public:
    using CPrintUnitDataMap_Base::Init;
    // W a positive multiple of 4.
    virtual bool Init(int bitCount, int dataFrameWidth);
    bool MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                      int dstLen) const override;
    int SrcPixelCount_2_BoardBitCount(int n) const override;

protected:
    PrintUnitDataMap_Lo4() = default;
    ~PrintUnitDataMap_Lo4() override = default;
};
