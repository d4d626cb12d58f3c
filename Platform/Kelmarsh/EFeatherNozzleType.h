#pragma once
// Which nozzles the feathering applies to, numbered as the feather settings store it.
#include <cstdint>

#include "EnumHelper.h"

enum class EFeatherNozzleType : int32_t
{
};

// The feathering page's names; a value beyond them is named by the first ("failure" logged).
template <> struct EnumHelper::EnumNameTable<EFeatherNozzleType>
{
    static constexpr const char* Names[] = {"None", "Type_1", "Type_2", "Type_3"};
};
