#pragma once
// Trigger level of a sensor or input line, as the settings store it. The main board sets an input's
// polarity bit for High and clears it for every other value.
#include <cstdint>

#include "EnumHelper.h"

enum class ESensorTriggerType : int32_t
{
    None = 0,
    High = 1,
    Low = 2,
};

template <>
struct EnumHelper::EnumNameTable<ESensorTriggerType>
{
    static constexpr const char* Names[] = {"None", "High", "Low"};
};
