#pragma once
// Step mode of the medium advance, numbered as the data-processing settings store it.
#include <cstdint>

enum class EStepMode : int32_t
{
};
