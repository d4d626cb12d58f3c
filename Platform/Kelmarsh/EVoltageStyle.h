#pragma once
// How the heads' drive voltage is set on the waveform page: one voltage for all heads (Global) or one
// per entry of the voltage list (Unit).
#include <cstdint>

#include "EnumHelper.h"

enum class EVoltageStyle : int32_t
{
    None = 0,
    Global = 1,
    Unit = 2,
};

template <> struct EnumHelper::EnumNameTable<EVoltageStyle>
{
    static constexpr const char* Names[] = {"None", "Global", "Unit"};
};
