#pragma once
// Frame-slot map of 1-bit sources onto 2-bit slots: every set pixel becomes the dot size.
#include "BandEnums.h"
#include "CPrintUnitDataMap_Base.h"

class CPrintUnitDataMap_2 : public CPrintUnitDataMap_Base
{
    friend class CPrintUnitMap_Factory;

public:
    using CPrintUnitDataMap_Base::Init;
    bool Init(EDotSizeMode dotSizeMode, int dataFrameWidth);
    EDotSizeMode DotSizeMode() const { return m_dotSizeMode; }

protected:
    CPrintUnitDataMap_2() = default;
    ~CPrintUnitDataMap_2() override = default;

private:
    bool MapData();
    // Set the given bits (1: second of the slot, 2: first, 3: both) for every set pixel.
    void MapData_Bits(int bits);
    void MapData_Small();
    void MapData_Middle();
    void MapData_Big();

    EDotSizeMode m_dotSizeMode = EDotSizeMode::None;
};
