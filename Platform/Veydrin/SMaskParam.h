#pragma once
// The pass-mask request of a colour group, as the print parameters fill it and each colour reader
// copies it with that colour's densities. All words are 32-bit; word 14 is the step mode.
#include <cstddef>
#include <cstdint>

#include "EFeatherMode.h"
#include "EFeatherNozzleType.h"
#include "EStepMode.h"
#include "SSplitResParam.h"

struct SMaskParam
{
    int32_t nozzleCount = 0;  // usable nozzles of one colour
    int32_t passNum = 0;      // Y passes P
    int32_t xResPass = 0;     // X-resolution passes M
    int32_t yResPass = 0;     // Y-resolution sub-passes N
    int32_t colorIndex = 0;
    int32_t bitsPerPixel = 0; // 1 or 2
    EFeatherMode featherMode = EFeatherMode::None;
    int32_t featherValue = 0;
    EFeatherNozzleType featherNozzleType{};
    int32_t inkMultiple = 0;
    int32_t density = 0;
    int32_t densityExtra = 0;
    SSplitResParam splitRes;  // words 12 and 13
    EStepMode stepMode{};     // word 14
    int32_t stayOffset_pixel = 0;
    uint8_t maskOptionFlag = 0; // handed to the mask builder unchanged

    bool operator==(const SMaskParam&) const = default;
};
static_assert(sizeof(SMaskParam) == 17 * 4, "the request is sixteen words and a flag byte");
static_assert(offsetof(SMaskParam, stepMode) == 14 * 4);
