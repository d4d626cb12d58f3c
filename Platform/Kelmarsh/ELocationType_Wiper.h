#pragma once
// Side of the wiper's origin along its travel.
#include <cstdint>

#include "EnumHelper.h"

enum class ELocationType_Wiper : int32_t
{
    None = 0,
    Front = 1,
    Back = 2,
};

template <>
struct EnumHelper::EnumNameTable<ELocationType_Wiper>
{
    static constexpr const char* Names[] = {"None", "Front", "Back"};
};
