#pragma once
// Homing of the second feed axis Y2 on the one-axis procedure base, built like the wiper's: link check
// on every loop, profile and homing command without retry, a stop command for Y2 at every end but a
// lost link or a board given up.
#include "CMotorMoveBase.h"

class Motor2Origin_Y2 : public CMotorMoveBase
{
public:
    bool Create(bool switchStatus);
    void Stop() override;
    bool OneLoop() override;

protected:
    bool Initialize() override;
    bool Process() override;
};
