#pragma once
// Where a print starts in X: from the X origin, or from where the carriage stands (the first
// direction of a bidirectional print follows it).
#include <cstdint>

#include "EnumHelper.h"

enum class EXPrintStartPosition_Mode : int32_t
{
    None = 0,
    Origin = 1,
    CarPosition = 2,
};

template <> struct EnumHelper::EnumNameTable<EXPrintStartPosition_Mode>
{
    static constexpr const char* Names[] = {"None", "Origin", "CarPosition"};
};
