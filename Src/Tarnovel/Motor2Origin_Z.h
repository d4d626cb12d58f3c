#pragma once
// Homing of the height axis Z on the one-axis procedure base: only while the carriage stands at its X
// origin, Z is not already at its origin and automatic Z moves are on. The Z go-to-origin profile is
// written (retried every 100 ms), then the homing command (retried every 100 ms); no stop command.
#include "CMotorMoveBase.h"

class Motor2Origin_Z : public CMotorMoveBase
{
public:
    // True without starting when there is nothing to home (see above).
    bool Create(bool switchStatus);

protected:
    bool Process() override;
    EFallowmere Target_Fallowmere() override;
    bool Run_PrepareParam() override;
};
