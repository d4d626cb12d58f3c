#pragma once
// The colour-group thread of style Ve02: the first move on the job's step motor (which may be Y2), the
// print-start signal, the band records with each step rounded on its own, the last band. No origin
// move, no combined move, no markers. Style Ve08 runs the same table.
#include <span>

#include "RipFile_Data_ColorGroup_Machine.h"

class RipFile_Data_ColorGroup_Ve2 : public RipFile_Data_ColorGroup_Machine
{
public:
    RipFile_Data_ColorGroup_Ve2();

    static std::span<const SStateRow> Table_Get();
    static const SStyle& Style_Get();
};
