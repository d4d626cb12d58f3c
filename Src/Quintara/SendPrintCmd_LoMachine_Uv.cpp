// The flatbed senders' UV lamps: their power (two breakers and the board's UV IO status) and their
// effective range, the window of X positions in which the main board lights each lamp. The range is
// written before every curing move; a lamp that is not to cure gets Uv_NoRange at both ends.
#include "SendPrintCmd_LoMachine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "DLM_Helper.h"
#include "GC_Helper.h"
#include "Serialize_UVParam.h"
#include "Tessaline.h"

namespace
{
// "No range" for a lamp end (not 0xFFFFFFFF: the board reads the registers as signed).
constexpr uint32_t Uv_NoRange = 0x7FFFFFFF;

// Left minimum, left maximum, right minimum, right maximum.
struct SUvRange
{
    uint32_t leftMin = Uv_NoRange;
    uint32_t leftMax = Uv_NoRange;
    uint32_t rightMin = Uv_NoRange;
    uint32_t rightMax = Uv_NoRange;
};

// One lamp's window over the span [lo, hi]: each offset widens the end on its side of the machine. X
// counts away from the origin, so with the origin on the right the machine's left is the high end.
// An end that falls before position 0 is written as 0: its unsigned form would be a minimum above the
// maximum. An end past the register range stops just short of Uv_NoRange.
void Lamp_Range(int lo, int hi, float leftOffset_mm, float rightOffset_mm, bool originAtRight, uint32_t& min,
                uint32_t& max)
{
    const int64_t lowSide = GC_Helper::mm_2_pixel_X(originAtRight ? rightOffset_mm : leftOffset_mm);
    const int64_t highSide = GC_Helper::mm_2_pixel_X(originAtRight ? leftOffset_mm : rightOffset_mm);
    const auto end = [](int64_t value) {
        return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, int64_t{Uv_NoRange} - 1));
    };
    min = end(int64_t{lo} - lowSide);
    max = end(int64_t{hi} + highSide);
}

// Whether a move in this direction goes to the machine's right (away from a left origin, towards a
// right one).
bool MovesRight(EDirectionGeneral direction, bool originAtRight)
{
    return (direction == EDirectionGeneral::Positive) != originAtRight;
}

// The register value of a range end: the pixel position times the scale, truncated, low 32 bits kept.
uint32_t Scaled(uint32_t value, float scale)
{
    if (value == Uv_NoRange)
        return Uv_NoRange;
    const float product = static_cast<float>(value) * scale;
    // Beyond what 64 bits hold (or not a number) the conversion has no value: keep the end unscaled.
    if (!std::isfinite(product) || std::fabs(product) >= 9.2e18f)
        return value;
    return static_cast<uint32_t>(static_cast<int64_t>(product));
}

bool Range_Write(const SUvRange& range, float scale)
{
    return DLM_Helper::UVEffectiveRange_Set(Scaled(range.leftMin, scale), Scaled(range.leftMax, scale),
                                            Scaled(range.rightMin, scale), Scaled(range.rightMax, scale));
}
} // namespace

bool SendPrintCmd_LoMachine::Uv_Device_Set(bool on)
{
    KLOG_SCOPE();
    // Off: both breakers open before the UV IO status is cleared, and once more after it.
    const bool done = (on || (DLM_Helper::DeviceBreaker4SW_Uv0(false) && DLM_Helper::DeviceBreaker5SW_Uv1(false))) &&
                      DLM_Helper::UVIOStatusSwitch(on) && DLM_Helper::DeviceBreaker4SW_Uv0(on) &&
                      DLM_Helper::DeviceBreaker5SW_Uv1(on);
    if (!done)
        KLOG(Error) << "failure: UV lamps not switched " << (on ? "on" : "off");
    return done;
}

bool SendPrintCmd_LoMachine::UV_Rang_Set_Mode2(EDirectionGeneral direction, int first, int second)
{
    KLOG_SCOPE();
    const SUVCommonParam uv = GC_Helper::UVParam().UVCommonParam();
    const bool originAtRight = m_diff.machine.originSideToXMoves ? m_isOriginAtRight : m_isUvOriginAtRight;
    const int lo = std::min(first, second);
    const int hi = std::max(first, second);
    const bool right = MovesRight(direction, originAtRight);
    SUvRange range;
    if (right ? uv.LeftUV_MoveRight_On : uv.LeftUV_MoveLeft_On)
        Lamp_Range(lo, hi, uv.LeftUV_LeftOffset_mm, uv.LeftUV_RightOffset_mm, originAtRight, range.leftMin,
                   range.leftMax);
    if (right ? uv.RightUV_MoveRight_On : uv.RightUV_MoveLeft_On)
        Lamp_Range(lo, hi, uv.RightUV_LeftOffset_mm, uv.RightUV_RightOffset_mm, originAtRight, range.rightMin,
                   range.rightMax);
    // A varnish-only colour group cures with the right lamp only.
    if (*m_pColorInfoString == L"V" && (uv.Varnish_LeftUV_Off || !m_diff.prepare.varnishRuleNeedsFlag))
    {
        range.leftMin = Uv_NoRange;
        range.leftMax = Uv_NoRange;
    }
    // Not judged: the range is written whether or not the power came on.
    Uv_Device_Set(true);
    char text[128];
    std::snprintf(text, sizeof(text), "UV灯范围:dwUvLMin=%x,dwUvLMax=%x,dwUvRMin=%x,dwUvRMax=%x,", range.leftMin,
                  range.leftMax, range.rightMin, range.rightMax);
    KLOG(Info) << text;
    return Range_Write(range, uv.UVRange_Scale);
}

bool SendPrintCmd_LoMachine::UV_Rang_Set(EDirectionGeneral direction, int first, int second)
{
    const SUVCommonParam uv = GC_Helper::UVParam().UVCommonParam();
    const bool originAtRight = m_diff.machine.originSideToXMoves ? m_isOriginAtRight : m_isUvOriginAtRight;
    // The ends are taken in the order of the move, not sorted.
    const int lo = direction == EDirectionGeneral::Positive ? first : second;
    const int hi = direction == EDirectionGeneral::Positive ? second : first;
    const bool right = MovesRight(direction, originAtRight);
    bool left = false;
    bool rightLamp = false;
    switch (uv.UvLampMode)
    {
    case 1:
        left = !right;
        rightLamp = right;
        break;
    case 2:
        left = right;
        rightLamp = !right;
        break;
    case 3:
        left = rightLamp = true;
        break;
    case 4:
        left = true;
        break;
    case 5:
        rightLamp = true;
        break;
    default:
        break;
    }
    SUvRange range;
    if (left)
        Lamp_Range(lo, hi, uv.LeftUV_LeftOffset_mm, uv.LeftUV_RightOffset_mm, originAtRight, range.leftMin,
                   range.leftMax);
    if (rightLamp)
        Lamp_Range(lo, hi, uv.RightUV_LeftOffset_mm, uv.RightUV_RightOffset_mm, originAtRight, range.rightMin,
                   range.rightMax);
    if (Tessaline::PrintParam().ColorGroupInfo_Get().ColorInfo == L"V")
    {
        range.leftMin = Uv_NoRange;
        range.leftMax = Uv_NoRange;
    }
    return Range_Write(range, uv.UVRange_Scale);
}
