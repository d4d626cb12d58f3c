#pragma once
// The colour-group thread of style Ve07: band records only, whatever the Y axis flags and the
// print-start signal mode say (state numbers 2 to 10 are not used).
#include <span>

#include "RipFile_Data_ColorGroup_Machine.h"

class RipFile_Data_ColorGroup_Ve7 : public RipFile_Data_ColorGroup_Machine
{
public:
    RipFile_Data_ColorGroup_Ve7();

    static std::span<const SStateRow> Table_Get();
    static const SStyle& Style_Get();
};
