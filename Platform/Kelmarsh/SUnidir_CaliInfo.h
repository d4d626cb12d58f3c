#pragma once
// Horizontal (X) calibration records. SUnidir_CaliInfo is the stored unidirectional correction of one
// unit for one calibration key; SUnidir_CaliInfo_Unit is a unit's X offset per pass direction in
// pixels, as the print parameters compute it for a job.
#include <cstdint>

struct SUnidir_CaliInfo
{
    int32_t value_Left2Right = 0;
    int32_t value_Right2Left = 0;

    bool operator==(const SUnidir_CaliInfo&) const = default;
};

struct SUnidir_CaliInfo_Unit
{
    int32_t unitId = 0;
    int32_t xOffset_Left2Right = 0;
    int32_t xOffset_Right2Left = 0;

    bool operator==(const SUnidir_CaliInfo_Unit&) const = default;
};
