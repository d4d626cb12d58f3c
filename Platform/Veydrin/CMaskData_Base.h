#pragma once
// Pass and overlap masks of the halftoning library. Only the step computation is provided so far.
class CMaskData_Base
{
public:
    // Nozzles the head advances per step when a band is printed in passCount passes with feathering
    // of featherPercent percent of the step (0 … 100): the feathered overlap is shared between two
    // neighbouring steps, so it is taken off the nozzles that print once. 0 for nozzleCount < 1 or
    // passCount < 1.
    static int StepHeadNozzle_Get(int nozzleCount, int passCount, float featherPercent);
};
