#pragma once
// A direction along an axis, as colour groups and motors store it.
#include <cstdint>

#include "EnumHelper.h"

enum class EDirectionGeneral : int32_t
{
    None = 0,
    Positive = 1,
    Negative = 2,
};

template <>
struct EnumHelper::EnumNameTable<EDirectionGeneral>
{
    static constexpr const char* Names[] = {"None", "Positive", "Negative"};
};
