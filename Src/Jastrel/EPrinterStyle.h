#pragma once
// The machine family the data-processing settings name (their first common word): which sender and
// which origin rules a print uses.
#include <cstdint>

#include "EnumHelper.h"

enum class EPrinterStyle : int32_t
{
    None = 0,
    Ve01 = 1,
    Ve02 = 2,
    Ve03 = 3,
    Ve04 = 4,
    Ve05 = 5,
    Ve06 = 6,
    Ve07 = 7,
    Ve08 = 8,
    Ve80 = 9,
    Ve81 = 10,
    Ve82 = 11,
    Ve83 = 12,
    Lo01 = 13,
    Lo02 = 14,
    Lo03 = 15,
    Lo04 = 16,
    Lo05 = 17,
};

template <>
struct EnumHelper::EnumNameTable<EPrinterStyle>
{
    static constexpr const char* Names[] = {"None", "Ve01", "Ve02", "Ve03", "Ve04", "Ve05", "Ve06",
                                            "Ve07", "Ve08", "Ve80", "Ve81", "Ve82", "Ve83", "Lo01",
                                            "Lo02", "Lo03", "Lo04", "Lo05"};
};
static_assert(std::size(EnumHelper::EnumNameTable<EPrinterStyle>::Names) == 18, "styles 0 to 17");
