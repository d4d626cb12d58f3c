#pragma once
// Side of the Y (and Y2) origin: where along the medium's travel the axis homes.
#include <cstdint>

#include "EnumHelper.h"

enum class ELocationType_Y : int32_t
{
    None = 0,
    Front = 1,
    Back = 2,
};

template <>
struct EnumHelper::EnumNameTable<ELocationType_Y>
{
    static constexpr const char* Names[] = {"None", "Front", "Back"};
};
