#pragma once
// The run-until-stopped move of the medium or table axis Y. Starts only when the printer is Ready or
// paused in a print; readies the machine with the Y prepare step first (switching the suction port on
// before when enabled). A positive move on a machine with a Y origin sensor goes no further than the
// Y limit position; otherwise it runs until stopped (Lo03: the pulse count is the current Y position).
// The owner pushes Abort onto the command queue; while the prepare step runs, commands wait there.
// The body is the axes' shared one (CMotorMoveStart_Axis).
//
// States: 3 suction port, 4/5 prepare start and wait, 6/7 idle wait and confirmation, 11 profile
// (retried every 100 ms), 12 move command, 13 settle, 14/15 idle wait and confirmation, 16 end.
// Abort: 1 stop command (and the prepare step stopped), 2 its end awaited, then 13.
#include "CMotorMoveStart_Axis.h"

class CMotorMoveStart_Y : public CMotorMoveStart_Axis
{
public:
    CMotorMoveStart_Y();
    // Stops and joins a thread still running, then the prepare step if one is left.
    ~CMotorMoveStart_Y() override;

    // False with "failure" unless the printer is Ready or Printing_Pause; otherwise copies the
    // arguments, watches the profile's motor and starts the thread "CMotorMoveStart_Y".
    bool Create(const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);

protected:
    bool Run_Prepare_Param() override;
    std::unique_ptr<CPrepareMove_Base> PrepareStep_Make() override;
};
