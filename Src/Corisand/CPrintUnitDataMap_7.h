#pragma once
// Byte-column map of 1-bit sources widened to 2-bit dot sizes: unit m owns byte m of every row of W
// bytes; rows 2k and 2k + 1 hold the two expanded bytes of source byte k.
#include "BandEnums.h"
#include "CPrintUnitDataMap_Base.h"

class CPrintUnitDataMap_7 : public CPrintUnitDataMap_Base
{
    friend class CPrintUnitMap_Factory;

public:
    using CPrintUnitDataMap_Base::Init;
    virtual bool Init(EDotSizeMode dotSizeMode, int dataFrameWidth);
    bool MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                      int dstLen) const override;
    int SrcPixelCount_2_BoardBitCount(int n) const override;
    EDotSizeMode DotSizeMode() const { return m_dotSizeMode; }

protected:
    CPrintUnitDataMap_7() = default;
    ~CPrintUnitDataMap_7() override = default;

private:
    // E[v] = (T[v >> 4], T[v & 15]) with T the nibble expansion times factor (1, 2 or 3).
    void MapData_Factor(int factor);
    void MapData_Small();
    void MapData_Middle();
    void MapData_Big();

    EDotSizeMode m_dotSizeMode = EDotSizeMode::None;
};
