#pragma once
// The colour-group thread of style Ve08: Ve02's table, with the first move always on the Y motor and
// measured in the Y motor's pulses per pixel (the band steps keep the step motor's).
#include <span>

#include "RipFile_Data_ColorGroup_Machine.h"

class RipFile_Data_ColorGroup_Ve08 : public RipFile_Data_ColorGroup_Machine
{
public:
    RipFile_Data_ColorGroup_Ve08();

    static std::span<const SStateRow> Table_Get();
    static const SStyle& Style_Get();
};
