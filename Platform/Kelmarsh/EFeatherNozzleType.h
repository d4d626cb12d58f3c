#pragma once
// Which nozzles the feathering applies to, numbered as the feather settings store it.
#include <cstdint>

enum class EFeatherNozzleType : int32_t
{
};
