#pragma once
// Step mode of the medium advance, numbered as the data-processing settings store it; 2 marks the
// first Y-pass band of each window and carries the stay correction.
#include <cstdint>

#include "EnumHelper.h"

enum class EStepMode : int32_t
{
    Mode_0 = 0,
    Mode_1 = 1,
    Mode_2 = 2,
};

template <>
struct EnumHelper::EnumNameTable<EStepMode>
{
    static constexpr const char* Names[] = {"Mode_0", "Mode_1", "Mode_2"};
};
