#pragma once
// What the Lo classes do differently in the band intake and commands, the per-pass board protocol, the
// move bands and the UV range; one field per row of those difference tables.
#include <cstdint>

struct SLoDiff_Band
{
    // Fields added with the band steps.
    int32_t reserved = 0;
};
