#pragma once
// Enums shared by the band pipeline; stored as 32-bit values in bands, records and settings.
#include <cstdint>

#include "EnumHelper.h"

// X scan mode of a job.
enum class EScanMode_X : int32_t
{
    None = 0,
    Left2Right = 1,
    Right2Left = 2,
    Bidirection = 3,
};

template <> struct EnumHelper::EnumNameTable<EScanMode_X>
{
    static constexpr const char* Names[] = {"None", "Left2Right", "Right2Left", "Bidirection"};
};

// Carriage direction of one pass. Left2Right runs away from the X origin (X pixels rising), Right2Left
// back towards it; CMotorParamHelper (settings store) turns it into a move direction and a board code.
enum class EScanDirection_X : int32_t
{
    None = 0,
    Left2Right = 1,
    Right2Left = 2,
};

template <> struct EnumHelper::EnumNameTable<EScanDirection_X>
{
    static constexpr const char* Names[] = {"None", "Left2Right", "Right2Left"};
};

// Direction of a unit; the bands only carry it.
enum class EUnitDirection : int32_t
{
    None = 0,
    Forward = 1,
    Backward = 2,
};

// Dot size given to the set pixels of a 1-bit band when it becomes 2-bit.
enum class EDotSizeMode : int32_t
{
    None = 0,
    _1_Small = 1,
    _2_Middle = 2,
    _3_Big = 3,
};

template <> struct EnumHelper::EnumNameTable<EDotSizeMode>
{
    static constexpr const char* Names[] = {"None", "_1_Small", "_2_Middle", "_3_Big"};
};
