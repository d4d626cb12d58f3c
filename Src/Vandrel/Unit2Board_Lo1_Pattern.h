#pragma once
// Pattern generator of the Lo1 procedures: maps through the data map like the normal one.
#include "UnitData2BoardData_Pattern.h"

class Unit2Board_Lo1_Pattern : public UnitData2BoardData_Pattern
{
public:
    explicit Unit2Board_Lo1_Pattern(EDotSizeMode dotSizeMode);
    ~Unit2Board_Lo1_Pattern() override;
};
