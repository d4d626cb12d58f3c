#include "CMaskData_Base.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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
