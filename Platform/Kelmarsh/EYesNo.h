#pragma once
// A yes or no choice of the settings pages (0 is no choice).
#include <cstdint>

#include "EnumHelper.h"

enum class EYesNo : int32_t
{
    None = 0,
    Yes = 1,
    No = 2,
};

template <>
struct EnumHelper::EnumNameTable<EYesNo>
{
    static constexpr const char* Names[] = {"None", "Yes", "No"};
};
