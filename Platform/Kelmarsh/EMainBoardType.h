#pragma once
// Main-board kind of the printer property settings. Only 0 (the default board) and 3-5 (the
// double-fibre board) have a board class; the settings carry other numbers as they are, so the type
// is an open 32-bit number rather than a closed list.
#include <cstdint>

enum class EMainBoardType : int32_t
{
    Default = 0,
    DoubleFiber = 3,
    DoubleFiber_4 = 4,
    DoubleFiber_5 = 5,
};
