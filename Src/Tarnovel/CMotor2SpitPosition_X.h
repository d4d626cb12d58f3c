#pragma once
// The carriage (X) to the spit position of the ready settings (the X origin, or a position in mm) by
// one relative move: the pixel distance times the gear ratio, truncated, in pulses. On the packet link
// the profile is written first and the move started by direction; on USB one command carries both.
// Its own steps on the one-axis procedure base (its waits and confirmations, frame, status hold and
// motor list).
#include <memory>

#include "CMotorMoveBase.h"
#include "EDirectionGeneral.h"
#include "SMotorParam.h"

class PrepareMove_X;

class CMotor2SpitPosition_X : public CMotorMoveBase
{
public:
    CMotor2SpitPosition_X();
    ~CMotor2SpitPosition_X() override;

    // False while Offline; true without starting when X already stands at the spit position.
    bool Create(bool switchStatus, const SMotorParam& param, bool prepareMove);
    // Packet link: sends the X stop command (not to a board given up); then requests the end of the loop.
    void Stop() override;
    void Finally() override;

    // The move length in pulses: |pixels| times the gear ratio, truncated toward zero.
    static int PulseCount_Of(int pixels, double gearRatio);

protected:
    // States: 1 start, 2/3 idle wait and confirmation, 4 prepare step or not, 5/6 its start and end,
    // 7 profile (USB: the move too), 8 move, 9/10 idle wait and confirmation, 11 end.
    bool Step() override;
    bool Process() override;
    EFallowmere Target_Fallowmere() override;

private:
    bool PrepareMove_X_Judge();
    bool PrepareMove_X_Start();
    bool PrepareMove_X_Wait();
    bool Prepare_Param();

    bool m_prepareMove = false;
    SMotorParam m_motorParam;
    EDirectionGeneral m_direction = EDirectionGeneral::Negative;
    std::unique_ptr<PrepareMove_X> m_childProcedure;
};
