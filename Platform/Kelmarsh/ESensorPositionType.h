#pragma once
// Which of a motor's sensors a settings entry describes.
#include <cstdint>

enum class ESensorPositionType : int32_t
{
    None = 0,
    Origin = 1,
    Limit = 2,
};
