/*
 * Pairs four speed codes with their texts, entry i of Names standing for value i.
 */
#pragma once
// Carriage speed of a pass.
#include <cstdint>

#include "EnumHelper.h"

enum class EPrintSpeedMode : int32_t
{
    None = 0,
    Low = 1,
    Middle = 2,
    High = 3,
};

template <>
struct EnumHelper::EnumNameTable<EPrintSpeedMode>
{
    static constexpr const char* Names[] = {"None", "Low", "Middle", "High"};
};
