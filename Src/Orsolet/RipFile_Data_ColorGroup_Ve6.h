#pragma once
// The colour-group thread of styles Ve06 and Ve82 (Ve80 runs the same): the first move on the Y motor,
// the print-start signal, the band records with each step rounded on its own, the last band.
#include <span>

#include "RipFile_Data_ColorGroup_Machine.h"

class RipFile_Data_ColorGroup_Ve6 : public RipFile_Data_ColorGroup_Machine
{
public:
    RipFile_Data_ColorGroup_Ve6();

    static std::span<const SStateRow> Table_Get();
    static const SStyle& Style_Get();
};
