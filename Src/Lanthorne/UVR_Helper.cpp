/*
 * Translates lamp modes and millimetre offsets into the board's register value and pixel offsets,
 * and back. The origin side steers both: modes 4 and 5 swap their values, and each offset setting
 * picks one of two setter pairs from a constant table. The mode decoder searches the encoder's own
 * results, so the two directions stay in step. A macro stamps out the public offset methods over
 * two shared helpers.
 */
#include "UVR_Helper.h"

#include "CCustomBoostLog.h"
#include "CSerialize_MotorParam.h"
#include "DDL_Helper.h"
#include "DLL_Helper.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"

namespace
{
// Origin on the left (origin type 1): the left lamp is the one on the origin side.
bool Origin_IsLeft()
{
    return GC_Helper::MotorParam().MotorOriginType().X == ELocationType_X::Left;
}

using OffsetSet = bool (*)(int);
using OffsetGet = bool (*)(int&);

// The two pixel offsets of one millimetre offset; the first is also the one read back.
struct SOffsetPair
{
    OffsetSet first;
    OffsetSet second;
    OffsetGet read;
};

// The pair is picked at each call, so a changed origin type redirects later calls but moves no
// offset already stored.
struct SOffsetChoice
{
    SOffsetPair originLeft;
    SOffsetPair otherwise;
};

#define UVR_PAIR(a, b) SOffsetPair{&DLL_Helper::UVOffset_##a##_set, &DLL_Helper::UVOffset_##b##_set, &DLL_Helper::UVOffset_##a##_get}
// Turning the origin round mirrors the table: the otherwise pair of a setting is the originLeft
// pair of the opposite lamp and side, as with LeftUV_LeftOffset and RightUV_RightOffset. Change
// such pairs together.
const SOffsetChoice LeftUV_LeftOffset{UVR_PAIR(O2E_Origin_Open, E2O_Origin_Close), UVR_PAIR(O2E_End_Close, E2O_End_Open)};
const SOffsetChoice RightUV_LeftOffset{UVR_PAIR(O2E_End_Open, E2O_End_Close), UVR_PAIR(O2E_Origin_Close, E2O_Origin_Open)};
const SOffsetChoice LeftUV_RightOffset{UVR_PAIR(O2E_Origin_Close, E2O_Origin_Open), UVR_PAIR(O2E_End_Open, E2O_End_Close)};
const SOffsetChoice RightUV_RightOffset{UVR_PAIR(O2E_End_Close, E2O_End_Open), UVR_PAIR(O2E_Origin_Open, E2O_Origin_Close)};
#undef UVR_PAIR

bool Offset_Set(const SOffsetChoice& choice, float mm)
{
    const SOffsetPair& pair = Origin_IsLeft() ? choice.originLeft : choice.otherwise;
    const int pixels = GC_Helper::mm_2_pixel_X(mm);
    return pair.first(pixels) && pair.second(pixels);
}

// mm is assigned only after a successful read. It comes from whole pixels, so it can differ
// slightly from the value set.
bool Offset_Get(const SOffsetChoice& choice, float& mm)
{
    const SOffsetPair& pair = Origin_IsLeft() ? choice.originLeft : choice.otherwise;
    int pixels = 0;
    if (!pair.read(pixels))
        return false;
    mm = GC_Helper::pixel_2_mm_X(pixels);
    return true;
}
} // namespace

bool UVR_Helper::UvLampMode_2_Value(EUvLampMode mode, unsigned& value)
{
    KLOG_SCOPE();
    const bool left = Origin_IsLeft();
    switch (mode)
    {
    case EUvLampMode::Mode_0: value = 0; return true;
    case EUvLampMode::Mode_1: value = 6; return true;
    case EUvLampMode::Mode_2: value = 9; return true;
    case EUvLampMode::Mode_3: value = 15; return true;
    // With a left origin mode 4 is 3 (binary 0011) and mode 5 is 12 (1100); otherwise they swap.
    case EUvLampMode::Mode_4: value = left ? 3 : 12; return true;
    case EUvLampMode::Mode_5: value = left ? 12 : 3; return true;
    }
    KLOG(Error) << "failure: UV lamp mode " << static_cast<int>(mode);
    return false;
}

// The six encoded values are distinct for either origin, so the search order does not affect the
// result. Value 0x13 keeps nibble 3, giving Mode_4 with a left origin and Mode_5 otherwise; a
// nibble no mode yields, such as 5, gives Mode_0.
EUvLampMode UVR_Helper::Value_2_UvLampMode(unsigned value)
{
    const unsigned nibble = value & 0xF;
    for (EUvLampMode mode : {EUvLampMode::Mode_0, EUvLampMode::Mode_4, EUvLampMode::Mode_5, EUvLampMode::Mode_3,
                             EUvLampMode::Mode_1, EUvLampMode::Mode_2})
    {
        unsigned modeValue = 0;
        if (UvLampMode_2_Value(mode, modeValue) && modeValue == nibble)
            return mode;
    }
    return EUvLampMode::Mode_0;
}

bool UVR_Helper::UvLampMode_Get(EUvLampMode& mode)
{
    KLOG_SCOPE();
    unsigned value = 0;
    if (!DDL_Helper::Reg_Read(0, EBoardType(1), 0, RegMain_UvLampMode, value))
    {
        KLOG(Error) << "failure";
        return false;
    }
    mode = Value_2_UvLampMode(value);
    return true;
}

bool UVR_Helper::UvLampMode_Set(EUvLampMode mode)
{
    KLOG_SCOPE();
    unsigned value = 0;
    // The register is not read first, so the bits above the low nibble are sent as zero.
    if (!UvLampMode_2_Value(mode, value) || !DDL_Helper::Reg_Write(0, EBoardType(1), 0, RegMain_UvLampMode, value))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// The argument is pasted into the method names and also names the table constant, so the two
// spellings must match.
#define UVR_OFFSET_OPERATIONS(name)                 \
    bool UVR_Helper::name##_mm_set(float mm)        \
    {                                               \
        KLOG_SCOPE();                               \
        if (!Offset_Set(name, mm))                  \
        {                                           \
            KLOG(Error) << "failure";               \
            return false;                           \
        }                                           \
        return true;                                \
    }                                               \
    bool UVR_Helper::name##_mm_get(float& mm)       \
    {                                               \
        KLOG_SCOPE();                               \
        if (!Offset_Get(name, mm))                  \
        {                                           \
            KLOG(Error) << "failure";               \
            return false;                           \
        }                                           \
        return true;                                \
    }
UVR_OFFSET_OPERATIONS(LeftUV_LeftOffset)
UVR_OFFSET_OPERATIONS(RightUV_LeftOffset)
UVR_OFFSET_OPERATIONS(LeftUV_RightOffset)
UVR_OFFSET_OPERATIONS(RightUV_RightOffset)
#undef UVR_OFFSET_OPERATIONS
