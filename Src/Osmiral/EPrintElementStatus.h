#pragma once
// Where a print element stands in the queue. None is never set by this system.
#include <cstdint>
#include <iterator>

#include "EnumHelper.h"

enum class EPrintElementStatus : int32_t
{
    None = 0,
    Idle = 1,
    Queued = 2,   // waiting in the queue manager's element queue
    Printing = 3, // handed to the data-processing side
};

template <>
struct EnumHelper::EnumNameTable<EPrintElementStatus>
{
    static constexpr const char* Names[] = {"None", "Idle", "Queued", "Printing"};
};
static_assert(std::size(EnumHelper::EnumNameTable<EPrintElementStatus>::Names) == 4, "element states 0 to 3");
