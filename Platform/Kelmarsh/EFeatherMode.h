#pragma once
// Feathering mode of the pass masks, numbered as the feather settings store it. The mask library hands
// the value on; no value is interpreted outside the settings pages.
#include <cstdint>

#include "EnumHelper.h"

enum class EFeatherMode : int32_t
{
    None = 0,
};

// The feathering page's names; a value beyond them is named by the first ("failure" logged).
template <> struct EnumHelper::EnumNameTable<EFeatherMode>
{
    static constexpr const char* Names[] = {"None", "Feather_1", "Feather_2", "Feather_3"};
};
