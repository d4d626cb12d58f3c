#pragma once
// The carriage (X) to the spit position of the ready settings (the X origin, or a position in mm) by
// one relative move: the pixel distance times the gear ratio, truncated, in pulses. On the packet link
// the profile is written first and the move started by direction; on USB one command carries both.
#include <memory>
#include <vector>

#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "MotionStep.h"
#include "MotionThread.h"
#include "SMotorParam.h"

class PrepareMove_X;

class CMotor2SpitPosition_X : public CMotionThread
{
public:
    CMotor2SpitPosition_X();
    ~CMotor2SpitPosition_X() override;

    // False while Offline; true without starting when X already stands at the spit position.
    bool Create(bool switchStatus, const SMotorParam& param, bool prepareMove);
    // Packet link: sends the X stop command (not to a board given up); then requests the end of the loop.
    void Stop() override;
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // The move length in pulses: |pixels| times the gear ratio, truncated toward zero.
    static int PulseCount_Of(int pixels, double gearRatio);

private:
    bool WaitMotorIdle(int next);
    bool ConfirmMotorIdle_BeforeMove();
    bool PrepareMove_X_Judge();
    bool PrepareMove_X_Start();
    bool PrepareMove_X_Wait();
    bool Prepare_Param();
    bool Process();
    bool ConfirmMotorIdle_AfterMove();

    int m_processState = 0;
    bool m_prepareMove = false;
    SMotorParam m_motorParam;
    bool m_switchStatus = false;
    EDirectionGeneral m_direction = EDirectionGeneral::Negative;
    motion_step::CStatusHold m_status;
    std::unique_ptr<PrepareMove_X> m_childProcedure;
    std::vector<EMotorId> m_motorList{EMotorId::X};
};
