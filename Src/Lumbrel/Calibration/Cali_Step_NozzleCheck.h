#pragma once
// The check the basic step and step verify pages make before they act: the step stored for the motor
// must have been calibrated for the nozzles the pattern colour group's base step head is built with
// (abandoned nozzles and the used-nozzle fraction do not count: the step takes them in itself).
#include <cstdint>

class QWidget;

enum class EMotorId : int32_t;

namespace Cali_Step_NozzleCheck
{
// False when the colour group or the base step head's nozzle count cannot be had (the store's text
// shown) or when the count differs from the stored step's (the text naming the preparation tab
// shown); the boxes have the page as parent.
bool NozzleCount_Matches(EMotorId motor, QWidget* page);
} // namespace Cali_Step_NozzleCheck
