#pragma once
// Selects the stored horizontal calibration values of a print: X speed mode, X fire resolution (dpi,
// the resolution that turns millimetres into pixels), a value of the job information and the
// frequency division (maximum printer X resolution / fire resolution).
#include <cstdint>

struct SCaliInfo_Horizon_Key
{
    int32_t speedMode = 0;
    int32_t fireResolution = 0;
    int32_t jobValue = 0;
    int32_t frequencyDivision = 1;

    bool operator==(const SCaliInfo_Horizon_Key&) const = default;
    auto operator<=>(const SCaliInfo_Horizon_Key&) const = default;
};
