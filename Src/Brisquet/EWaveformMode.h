#pragma once
// The waveform the head boards fire: one of the eight ROM waveforms, or the one uploaded into the
// boards' wave-data RAM (Custom).
#include <cstdint>

#include "EnumHelper.h"

enum class EWaveformMode : int32_t
{
    _None = 0,  // leave the boards as they are
    _01 = 1,
    _02 = 2,
    _03 = 3,
    _04 = 4,
    _05 = 5,
    _06 = 6,
    _07 = 7,
    _08 = 8,
    Custom = 9,
};

template <>
struct EnumHelper::EnumNameTable<EWaveformMode>
{
    static constexpr const char* Names[] = {"_None", "_01", "_02", "_03", "_04", "_05", "_06", "_07", "_08", "Custom"};
};
