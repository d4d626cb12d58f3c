#pragma once
// The X geometry of a flatbed pass (a print band or a UV-lamp pass), shared by the band steps and the
// UV-lamp pass: the span of the record, the lamp distance that leads the carriage and the pixel-to-pulse
// conversion. Internal to the sender library.
#include <cstdint>

#include "BandInfo_Base.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "GC_Helper.h"
#include "Serialize_UVParam.h"

namespace lopass
{
inline double GearRatio_X()
{
    return GC_Helper::AxisParam().AxisCommon_x().gearRatio;
}

// (int)(pixels x gear ratio), toward zero.
inline int32_t Pulses(int64_t pixels, double ratio)
{
    return static_cast<int32_t>(static_cast<double>(pixels) * ratio);
}

struct SPassGeometry
{
    bool positive = true;
    int64_t xStart = 0;
    int64_t length = 0; // FireCount x x step
    int64_t end = 0;    // xStart + length + extra X travel
    // The span as the UV range takes it: in the pass's direction.
    int32_t first = 0;
    int32_t second = 0;
};

inline SPassGeometry Geometry_Of(const BandInfo_Base& band, int32_t xStep)
{
    SPassGeometry g;
    g.positive = CMotorParamHelper::DirIsPositive(band.bandData_Property_1().ScanDir_X);
    g.xStart = band.XStartPrintPos_Get();
    g.length = int64_t(band.FireCount_Get()) * xStep;
    g.end = g.xStart + g.length + band.x_increaseDistance();
    g.first = static_cast<int32_t>(g.positive ? g.xStart : g.end);
    g.second = static_cast<int32_t>(g.positive ? g.end : g.xStart);
    return g;
}

// The lamp distances lead the carriage: the start offset of a positive pass is A with the origin on the
// left, B with it on the right; a negative pass and the end overruns take the other one.
inline int32_t LampDistance_pixel(bool positive, bool originAtRight, bool atStart)
{
    const SUVCommonParam& uv = GC_Helper::UVParam().UVCommonParam();
    const bool useA = (positive == atStart) != originAtRight;
    return GC_Helper::mm_2_pixel_X(useA ? uv.motionCompensationA_mm : uv.motionCompensationB_mm);
}
// The profile of the carriage's move from pos to target before a pass: the pass-move record for the
// first move of a job, the return record otherwise, in pulses by the gear ratio, never below position 0.
// False when the record is missing (kind says which).
inline bool StartMove_Profile(bool firstBand, int64_t target, int64_t pos, SMotorParam& profile,
                              EDirectionGeneral& direction, EMotorParamType& kind)
{
    kind = firstBand ? EMotorParamType::X_PrintPass : EMotorParamType::X_PrintReturn;
    if (!GC_Helper::MotorParam().MotorParam_Get(kind, profile))
        return false;
    const double ratio = GearRatio_X();
    const int32_t pulses = Pulses(target - pos, ratio);
    direction = pulses >= 0 ? EDirectionGeneral::Positive : EDirectionGeneral::Negative;
    profile.pulseCount = pulses < 0 ? -pulses : pulses;
    profile.accTime_ms = Pulses(profile.accTime_ms, ratio);
    if (direction == EDirectionGeneral::Negative && pos - target > pos)
        profile.pulseCount = Pulses(pos, ratio);
    profile.maxFreq = Pulses(profile.maxFreq, ratio);
    return true;
}
} // namespace lopass
