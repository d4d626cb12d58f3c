#pragma once
// The horizontal calibration sub-pages: unidirectional per unit (1 left to right, 2 right to left), per
// head (3 left to right, 4 right to left), bidirectional (5) and verify (6). The pages store the open
// one and reset the stored values of one.
#include <cstdint>

#include "EnumHelper.h"

enum class ECaliHorizonSubType : int32_t
{
    None = 0,
    Unidir_Unit_Left2Right = 1,
    Unidir_Unit_Right2Left = 2,
    Unidir_Head_Left2Right = 3,
    Unidir_Head_Right2Left = 4,
    Bidir = 5,
    Verify = 6,
};

template <> struct EnumHelper::EnumNameTable<ECaliHorizonSubType>
{
    static constexpr const char* Names[] = {"None",   "Unidir_Unit_Left2Right", "Unidir_Unit_Right2Left",
                                            "Unidir_Head_Left2Right", "Unidir_Head_Right2Left", "Bidir", "Verify"};
};
