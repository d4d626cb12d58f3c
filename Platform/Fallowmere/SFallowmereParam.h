#pragma once
// The start parameter of the printer-status library: one byte that the stack start-up hands on
// unchanged. Its meaning is the library's own; the stand-in only keeps it.
#include <cstdint>

struct SFallowmereParam
{
    uint8_t value = 1;

    bool operator==(const SFallowmereParam&) const = default;
};
static_assert(sizeof(SFallowmereParam) == 1, "the start parameter travels as one raw byte");
