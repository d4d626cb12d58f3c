#pragma once
// Pattern generator that maps unit bands through the data map on line threads.
#include "UnitData2BoardData_Pattern.h"

class Unit2Board_Normal_Pattern : public UnitData2BoardData_Pattern
{
public:
    explicit Unit2Board_Normal_Pattern(EDotSizeMode dotSizeMode);
    ~Unit2Board_Normal_Pattern() override;
};
