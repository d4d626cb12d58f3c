#pragma once
// The step verify pattern's data as its pages read it.
class CPatternStepVerify_Data
{
public:
    // The step the pattern advances, in millimetres: the current step motor's stored step (its pulses)
    // over that motor's pulses per millimetre (stored pulses per inch / 25.4). False (logged, mm as
    // given) when the motor has no usable pulses per inch or the length is not finite.
    static bool Step_mm_Get(float& mm);
};
