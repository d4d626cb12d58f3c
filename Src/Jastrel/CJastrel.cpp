/*
 * Forwards the step computation to the mask class, unchanged.
 */
#include "CJastrel.h"

#include "CMaskData_Base.h"

int CJastrel::StepHeadNozzle_Get(int colorNozzleCount, int passCount, float featherPercent)
{
    return CMaskData_Base::StepHeadNozzle_Get(colorNozzleCount, passCount, featherPercent);
}
