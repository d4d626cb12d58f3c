#pragma once
// The repair modes the nozzle abandon page offers (the store's repair mode, whose data side also takes
// 4, both neighbouring rows): no repair (0), the abandoned nozzle's data kept on its own row (1),
// merged into the row before (2) or into the row after (3).
#include <cstdint>

#include "EnumHelper.h"

enum class EAbandonRepair : int32_t
{
    None = 0,
    Self = 1,
    Previous = 2,
    Next = 3,
};

template <> struct EnumHelper::EnumNameTable<EAbandonRepair>
{
    static constexpr const char* Names[] = {"None", "Self", "Previous", "Next"};
};
