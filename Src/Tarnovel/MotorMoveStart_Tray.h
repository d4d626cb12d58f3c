#pragma once
// The continuous move of the ink tray: the generic continuous move with its own move command. Positive
// runs the tray up until stopped; any other direction sends it to its origin. Thread "CMotorMoveStart".
#include "CMotorMoveStart.h"

class MotorMoveStart_Tray : public CMotorMoveStart
{
protected:
    // The profile (pulse count 2147483647) is on the board already: both commands go without one.
    bool Run_Process() override;
};
