#pragma once
// Byte-column map: the board line is rows of W bytes and the unit with map id m owns byte m of every
// row; row k holds byte k of the unit line (stored, not ORed).
#include "CPrintUnitDataMap_Base.h"

class CPrintUnitDataMap_6 : public CPrintUnitDataMap_Base
{
    friend class CPrintUnitMap_Factory;

public:
    using CPrintUnitDataMap_Base::Init;
    bool Init(int bitCount, int dataFrameWidth);
    bool MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                      int dstLen) const override;
    int SrcPixelCount_2_BoardBitCount(int n) const override;

protected:
    CPrintUnitDataMap_6() = default;
    ~CPrintUnitDataMap_6() override = default;
    void Init_MapDataSizeOfByte() override;
};
