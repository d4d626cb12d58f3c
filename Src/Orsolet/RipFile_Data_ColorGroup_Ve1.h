#pragma once
// The colour-group thread of the default style and of every style without one of its own: the Y
// origin move (a target with the colours' Y shift), the first move, the two combined into one record
// when the Y axis asks for it, the print-start signal, the colour-group start marker, the band records
// with even steps whose remainder is carried, the last band and the end marker.
#include <span>

#include "RipFile_Data_ColorGroup_Machine.h"

class RipFile_Data_ColorGroup_Ve1 : public RipFile_Data_ColorGroup_Machine
{
public:
    RipFile_Data_ColorGroup_Ve1();

    static std::span<const SStateRow> Table_Get();
    static const SStyle& Style_Get();
};
