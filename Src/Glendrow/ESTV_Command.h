#pragma once
// The request kind of a RIP library command. The JSON carries the name ("command"), never the number.
#include <cstdint>

#include "EnumHelper.h"

enum class ESTV_Command : int32_t
{
    None = 0,
    queryMode = 1,
    queryFile = 2,
    rip = 3,
    query = 4,
};

template <>
struct EnumHelper::EnumNameTable<ESTV_Command>
{
    static constexpr const char* Names[] = {"None", "queryMode", "queryFile", "rip", "query"};
};
