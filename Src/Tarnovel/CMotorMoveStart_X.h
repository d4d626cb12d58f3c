#pragma once
// The run-until-stopped move of the carriage. Starts only when the printer is Ready or paused in a
// print; readies the machine with the X prepare step first (switching the suction port on before when
// enabled); converts pixels to motor pulses with the X gear ratio; a negative move without a pulse
// count goes back to the park position. The owner pushes Abort onto m_commandQueue; while the prepare
// step runs, commands wait in the queue. The body is the axes' shared one (CMotorMoveStart_Axis).
//
// States: 3 start, 4/5 idle wait and confirmation, 6/7 prepare start and wait, 8 profile (retried every
// 100 ms), 9 move command (retried every 100 ms), 10 settle, 11/12 idle wait and confirmation, 13 end.
// Abort: 1 stop command (and the prepare step stopped), 2 its end awaited, then 10.
#include "CMotorMoveStart_Axis.h"

class CMotorMoveStart_X : public CMotorMoveStart_Axis
{
public:
    CMotorMoveStart_X();
    ~CMotorMoveStart_X() override;

    // True without starting while X is busy, or for a negative move while X is at its origin; false
    // with "failure" unless the printer is Ready or Printing_Pause.
    bool Create(const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);

protected:
    bool Run_Prepare_Param() override;
    std::unique_ptr<CPrepareMove_Base> PrepareStep_Make() override;

private:
    int32_t m_maxFreq = 2000;
};
