#pragma once
// The colour-group thread of style Ve81: the Y origin move as a distance from the step motor's reported
// position, then Ve06's first move, print-start signal, band records and last band.
#include <span>

#include "RipFile_Data_ColorGroup_Machine.h"

class RipFile_Data_ColorGroup_Ve81 : public RipFile_Data_ColorGroup_Machine
{
public:
    RipFile_Data_ColorGroup_Ve81();

    static std::span<const SStateRow> Table_Get();
    static const SStyle& Style_Get();
};
