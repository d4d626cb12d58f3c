#pragma once
// The start parameter of the library stack: exactly two raw bytes, which the Qt front end's host hands
// over and the front end copies as they are, so the layout is part of the interface.
#include <cstddef>
#include <type_traits>

#include "SFallowmereParam.h"

struct SDLLP_Param
{
    bool startDataServer = true;  // byte 0: initialise the print-data server
    SFallowmereParam statusParam; // byte 1: handed unchanged to the printer-status library
};
static_assert(sizeof(bool) == 1 && sizeof(SDLLP_Param) == 2, "the start parameter is exactly two bytes");
static_assert(offsetof(SDLLP_Param, statusParam) == 1, "the status parameter is byte 1");
static_assert(std::is_trivially_copyable_v<SDLLP_Param>, "the start parameter is copied as raw bytes");
