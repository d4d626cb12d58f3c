#pragma once
// The bulk operations of the head overlap print page on the abandoned nozzles: none (1), clear all (2),
// clear the current colour's (3), half of every overlap abandoned on each side for all colours (4) or
// for the current colour (5). Value 0 is no operation of the list.
#include <cstdint>

#include "EnumHelper.h"

enum class EAbandonOperation : int32_t
{
    Invalid = 0,
    None = 1,
    Reset = 2,
    Reset_Current = 3,
    Set_1_of_2 = 4,
    Set_1_of_2_Current = 5,
};

template <> struct EnumHelper::EnumNameTable<EAbandonOperation>
{
    static constexpr const char* Names[] = {"Invalid", "None", "Reset", "Reset_Current", "Set_1_of_2", "Set_1_of_2_Current"};
};
