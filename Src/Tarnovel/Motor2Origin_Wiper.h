#pragma once
// Homing of the wiper on the one-axis procedure base: the board link is checked on every loop (no
// packet: the run ends at once, without a stop command); the wiper go-to-origin profile and the homing
// command end the run when refused; every other end of the run sends a stop command for the wiper, but
// one that gave the board up (CMotionThread).
#include "CMotorMoveBase.h"

class Motor2Origin_Wiper : public CMotorMoveBase
{
public:
    // True without starting when the wiper is absent (settings or main board) or already at its origin
    // (USB: position 0, whose failed read makes Create false; packet: the origin sensor).
    bool Create(bool switchStatus);
    void Stop() override;
    bool OneLoop() override;

protected:
    bool Initialize() override;
    bool Process() override;
};
