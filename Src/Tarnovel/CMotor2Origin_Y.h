#pragma once
// Homing of the feed or table axis (Y): optionally readies the machine with the Y prepare step,
// writes the Y go-to-origin profile and sends Y to its origin. While Y travels the height-check sensor
// is watched every 50 ms (with Z enabled and the height stop on): a triggered sensor stops Y short of
// its origin, which is logged as an error and reported through the success flag. Every loop asks the
// board watch first (CMotionThread); after each step the device link is checked.
//
// States: 1 start, 2/3 prepare start and wait, 4 profile (retried every 100 ms), 5/6 idle wait and
// confirmation, 7 homing command (retried every 100 ms), 8/9 idle wait (with the height check) and
// confirmation, 10 end.
#include <memory>
#include <vector>

#include "EFallowmere.h"
#include "EMotorId.h"
#include "MotionStep.h"
#include "MotionThread.h"

class CPrepareMove_Y;

class CMotor2Origin_Y : public CMotionThread
{
public:
    CMotor2Origin_Y();
    ~CMotor2Origin_Y() override;

    // True without starting while Y reports its origin (unless the Y origin location mode is 1).
    bool Create(bool switchStatus, bool prepareMove);

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool Step();
    bool PrepareMove_Y_Start();
    bool PrepareMove_Y_Wait();
    bool PrepareParam();
    bool Run_PrepareParam();
    bool WaitMotorIdle_BeforeMove();
    bool ConfirmMotorIdle_BeforeMove();
    bool Process();
    bool WaitMotorIdle_AfterMove();
    bool ConfirmMotorIdle_AfterMove();
    EFallowmere Target_Fallowmere() const { return EFallowmere::Moving_Y; }
    bool IsMotorBusy();

    int32_t m_processState = 0;
    bool m_switchStatus = false;
    motion_step::CStatusHold m_statusHold;
    std::unique_ptr<std::vector<EMotorId>> m_motorList;
    std::unique_ptr<CPrepareMove_Y> m_childProcedure;
    bool m_prepareMove = false;
    // Set when the height check stopped Y during this run.
    bool m_heightStopped = false;
};
