#pragma once
// Waits until the listed motors have been seen idle twice in a row, before and after an empty move
// step (the one-axis base's plain run), optionally showing Moving meanwhile.
#include <vector>

#include "CMotorMoveBase.h"

class CWaitMotorIdle : public CMotorMoveBase
{
public:
    // Hands the motors and the switch flag to the base, which starts "CMotorMoveBase".
    bool Create(std::vector<EMotorId>& motors, bool switchStatus);
};
