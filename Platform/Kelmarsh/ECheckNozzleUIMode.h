#pragma once
// The modes of the nozzle-check print page: the standard check of every colour (1) and the check of the
// one-pass lines (2).
#include <cstdint>

#include "EnumHelper.h"

enum class ECheckNozzleUIMode : int32_t
{
    None = 0,
    Standard = 1,
    OnePassLine = 2,
};

template <> struct EnumHelper::EnumNameTable<ECheckNozzleUIMode>
{
    static constexpr const char* Names[] = {"None", "Standard", "OnePassLine"};
};
