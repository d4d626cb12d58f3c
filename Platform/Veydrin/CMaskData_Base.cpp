#include "CMaskData_Base.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "CCustomBoostLog.h"
#include "SMaskParam.h"

CMaskData_Base::CMaskData_Base(const SValues& values) : m_values(values) {}

CMaskData_Base::~CMaskData_Base() = default;

std::unique_ptr<CMaskData_Base> CMaskData_Base::Create(const SMaskParam& param)
{
    KLOG_SCOPE();
    const auto refuse = [](const char* what, int64_t value) {
        KLOG(Error) << "failure: " << what << " = " << value;
        return std::unique_ptr<CMaskData_Base>();
    };
    if (param.xResPass < 1)
        return refuse("xResPass", param.xResPass);
    if (param.yResPass < 1)
        return refuse("yResPass", param.yResPass);
    if (param.passNum < 1)
        return refuse("passNum", param.passNum);
    if (param.splitRes.splitRes_X < 1)
        return refuse("splitRes_X", param.splitRes.splitRes_X);
    if (param.splitRes.splitRes_Y < 1)
        return refuse("splitRes_Y", param.splitRes.splitRes_Y);
    if (param.bitsPerPixel != 1 && param.bitsPerPixel != 2)
        return refuse("bitsPerPixel", param.bitsPerPixel);
    if (param.nozzleCount < param.passNum)
        return refuse("nozzleCount below passNum, nozzleCount", param.nozzleCount);

    const int64_t bandHeight = int64_t(param.nozzleCount / param.passNum) * param.yResPass;
    const int64_t windowHeight = int64_t(param.passNum) * bandHeight;
    const int64_t bandStep = bandHeight * param.splitRes.splitRes_Y;
    if (windowHeight > INT_MAX)
        return refuse("windowHeight", windowHeight);
    if (bandStep > INT_MAX)
        return refuse("bandStep", bandStep);

    SValues values;
    values.xResPass = param.xResPass;
    values.yResPass = param.yResPass;
    values.maskBitsPerPixel = param.bitsPerPixel;
    values.splitRes_X = param.splitRes.splitRes_X;
    values.splitRes_Y = param.splitRes.splitRes_Y;
    values.passNum = param.passNum;
    values.bandHeight = int(bandHeight);
    values.windowHeight = int(windowHeight);
    values.bandStep = int(bandStep);
    values.xPassDivisor = param.xResPass;
    return std::make_unique<CMaskData_Base>(values);
}

int CMaskData_Base::StepHeadNozzle_Get(int nozzleCount, int passCount, float featherPercent)
{
    if (nozzleCount < 1 || passCount < 1)
        return 0;
    // NaN and out-of-range percentages are read as the nearest meaningful value.
    const double feather = std::isnan(featherPercent) ? 0.0 : std::clamp(double(featherPercent), 0.0, 100.0);
    const int64_t plainStep = nozzleCount / passCount;
    // The overlap of a feathered step lies on the step's far side: the head's last nozzles print it
    // again on the next pass, so the head can advance only by the part that is not shared.
    const int64_t overlap = std::llround(double(plainStep) * feather / 200.0);
    return int(std::max<int64_t>(plainStep - overlap, plainStep > 0 ? 1 : 0));
}
