#pragma once
// The colour-group thread of style Ve80: the same as Ve06's, table and all.
#include <span>

#include "RipFile_Data_ColorGroup_Machine.h"

class RipFile_Data_ColorGroup_Ve80 : public RipFile_Data_ColorGroup_Machine
{
public:
    RipFile_Data_ColorGroup_Ve80();

    static std::span<const SStateRow> Table_Get();
    static const SStyle& Style_Get();
};
