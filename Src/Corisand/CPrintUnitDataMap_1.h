#pragma once
// Frame-slot map of 16 one-bit slots in which, inside each byte, the lowest unit takes the least
// significant bit. Only W = 16.
#include "CPrintUnitDataMap_Base.h"

class CPrintUnitDataMap_1 : public CPrintUnitDataMap_Base
{
    friend class CPrintUnitMap_Factory;

public:
    using CPrintUnitDataMap_Base::Init;
    bool Init(int dataFrameWidth);

protected:
    CPrintUnitDataMap_1() = default;
    ~CPrintUnitDataMap_1() override = default;

private:
    bool Init_DataWidth_16();
};
