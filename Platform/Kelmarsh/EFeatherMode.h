#pragma once
// Feathering mode of the pass masks, numbered as the feather settings store it. The mask library hands
// the value on; no value is interpreted outside the settings pages.
#include <cstdint>

enum class EFeatherMode : int32_t
{
    None = 0,
};
