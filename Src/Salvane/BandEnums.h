#pragma once
// Enums shared by the band pipeline; stored as 32-bit values in bands, records and settings.
#include <cstdint>

// X scan mode of a job.
enum class EScanMode_X : int32_t
{
    None = 0,
    Left2Right = 1,
    Right2Left = 2,
    Bidirection = 3,
};

// Carriage direction of one pass.
enum class EScanDirection_X : int32_t
{
    None = 0,
    Left2Right = 1,
    Right2Left = 2,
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
