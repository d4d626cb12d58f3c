/*
 * Holds the printer status as a 4-byte value, the form in which the status helper posts it on the
 * bus, together with the text for each value. The values run from 0 to 25 without a gap, and the
 * table below follows the same order.
 */
#pragma once
// The printer status, as the printer-status library keeps it.
#include <cstdint>

#include "EnumHelper.h"

enum class EFallowmere : int32_t
{
    None = 0,
    Offline = 1,
    Initializing = 2,
    NoneHeadBoard = 3,
    Ready = 4,
    Error = 5,
    Busy = 6,
    Moving = 7,
    Moving_X = 8,
    Moving_Y = 9,
    Moving_Tray = 10,
    Moving_Z = 11,
    Moving_Wiper = 12,
    Moving_Y2 = 13,
    Printing = 14,
    Printing_Pause = 15,
    Printing_Cancel = 16,
    Measure_PlatformWidth = 17,
    Measure_Media = 18,
    Measure_Height = 19,
    Load_Ink = 20,
    Clean = 21,
    Cadwallow = 22,
    HeadProtect = 23,
    Simulate_Print = 24,
    ReadyAction = 25,
};

// Entry n is the name of value n, so Printing (14) is the fifteenth entry. A status put in or
// moved above needs its name at the same place here.
template <>
struct EnumHelper::EnumNameTable<EFallowmere>
{
    static constexpr const char* Names[] = {
        "None",          "Offline",         "Initializing",     "NoneHeadBoard",         "Ready",
        "Error",         "Busy",            "Moving",           "Moving_X",              "Moving_Y",
        "Moving_Tray",   "Moving_Z",        "Moving_Wiper",     "Moving_Y2",             "Printing",
        "Printing_Pause", "Printing_Cancel", "Measure_PlatformWidth", "Measure_Media",  "Measure_Height",
        "Load_Ink",      "Clean",           "Cadwallow",        "HeadProtect",           "Simulate_Print",
        "ReadyAction"};
};
