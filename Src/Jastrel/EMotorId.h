#pragma once
// The motors of the machine, as move records and motion procedures name them.
#include <cstdint>

#include "EnumHelper.h"

enum class EMotorId : int32_t
{
    None = 0,
    X = 1,
    Y = 2,
    Tray = 3,
    Z = 4,
    Wiper = 5,
    Y2 = 6,
};

template <>
struct EnumHelper::EnumNameTable<EMotorId>
{
    static constexpr const char* Names[] = {"None", "X", "Y", "Tray", "Z", "Wiper", "Y2"};
};
