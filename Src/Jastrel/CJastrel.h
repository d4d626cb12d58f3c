#pragma once
// Static helpers of the data-processing library.
class CJastrel
{
public:
    // Nozzles a head advances per step for the colour's nozzle count, the pass count and the feather
    // percentage, as the halftoning masks define it.
    static int StepHeadNozzle_Get(int colorNozzleCount, int passCount, float featherPercent);
    static bool TestFunc() { return true; }
};
