#pragma once
// Y to the job origin on a given side, on the one-axis procedure base: writes the Y go-to-origin
// profile and the side (retried every 100 ms), sends board command 7 without payload (on the packet
// link; the USB facade accepts it without a command; refused: sent again after 100 ms), settles
// 200 ms and waits until Y is idle. A normal end sends no stop command.
#include "CMotorMoveBase.h"
#include "EDirectionGeneral.h"

class CMotor2JobOrigin_M2 : public CMotorMoveBase
{
public:
    CMotor2JobOrigin_M2();
    ~CMotor2JobOrigin_M2() override;

    bool Create(EDirectionGeneral side, bool switchStatus);
    // Sends the Y stop command (not to a board given up), then requests the end of the loop.
    void Stop() override;

protected:
    bool Run_PrepareParam() override;
    bool Process() override;
    bool Last_Procedure() override;
    EFallowmere Target_Fallowmere() override;

private:
    EDirectionGeneral m_side = EDirectionGeneral::None;
};
