#pragma once
// Lo-family map of two units interleaved by 16-bit words: blocks of 2B bytes, each shared by units m
// and m + W / 2; the second of them takes the second word of every 4 bytes.
#include "CPrintUnitDataMap_Base.h"

class PrintUnitDataMap_Lo3 : public CPrintUnitDataMap_Base
{
    friend class CPrintUnitMap_Factory;

public:
    using CPrintUnitDataMap_Base::Init;
    // W even and at least 2.
    virtual bool Init(int bitCount, int dataFrameWidth);
    bool MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                      int dstLen) const override;
    int SrcPixelCount_2_BoardBitCount(int n) const override;

protected:
    PrintUnitDataMap_Lo3() = default;
    ~PrintUnitDataMap_Lo3() override = default;
};
