#pragma once
// Homing of the carriage (X): optionally readies the machine with the X prepare step, then sends X to
// its origin with the given profile. The packet boards take the profile first and a bare homing
// command; the USB boards one homing command carrying the profile. On the packet path every end of the
// run (and every Stop) also sends a move stop for X, but one that gave the board up. Every loop asks the
// board watch first (CMotionThread); after each step the device link is checked.
//
// States: 1 start, 2/3 idle wait and confirmation, 4 prepare judge, 5/6 prepare start and wait,
// 7 profile (USB: the homing command), 8 homing command (USB: nothing), 9/10 idle wait and
// confirmation, 11 end. A USB homing command whose profile the board layer refuses ends the run at
// once, as a refused profile does on the packet path; one refused otherwise is tried again 100 ms
// later, HomingStartRepeat_Max times at most, and then ends the run.
#include <memory>
#include <vector>

#include "EFallowmere.h"
#include "EMotorId.h"
#include "MotionStep.h"
#include "MotionThread.h"
#include "SMotorParam.h"

class PrepareMove_X;

class CMotor2Origin_X : public CMotionThread
{
public:
    // USB homing commands sent again after a refused first one (the tray homing's count of repeats).
    static constexpr int HomingStartRepeat_Max = 3;

    CMotor2Origin_X();
    ~CMotor2Origin_X() override;

    // False while the printer is Offline; true without starting while X reports its origin.
    bool Create(bool switchStatus, const SMotorParam& param, bool prepareMove);

    void Stop() override;
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

protected:
    virtual EFallowmere Target_Fallowmere();

private:
    bool Step();
    bool WaitMotorIdle_BeforeMove();
    bool ConfirmMotorIdle_BeforeMove();
    bool PrepareMove_X_Judge();
    bool PrepareMove_X_Start();
    bool PrepareMove_X_Wait();
    bool Prepare_Param();
    bool Process();
    bool WaitMotorIdle_AfterMove();
    bool ConfirmMotorIdle_AfterMove();
    bool IsMotorBusy();
    static bool isMatch_Fallowmere();

    int32_t m_processState = 0;
    int m_startRefusals = 0;
    bool m_prepareMove = false;
    SMotorParam m_motorParam{};
    bool m_switchStatus = false;
    motion_step::CStatusHold m_statusHold;
    std::unique_ptr<PrepareMove_X> m_childProcedure;
    std::unique_ptr<std::vector<EMotorId>> m_motorList;
};
