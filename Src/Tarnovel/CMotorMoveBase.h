#pragma once
// Skeleton of the simple one-axis procedures: wait until the watched motors are idle, run one move
// step, wait until they are idle again, end. Derived classes replace the numbered steps through the
// virtual operations below; with nothing replaced it is a plain wait-until-idle procedure. A procedure
// with steps of its own replaces Step and builds them from the shared ones (MotorIdle_*), keeping the
// loop's frame, the status hold and the motor list of this base.
//
// States: 1 Initialize, 2 PrepareParam (Run_PrepareParam, retried every 100 ms), 3/4 idle wait and
// confirmation before the move, 5 Process, 6/7 idle wait and confirmation after it, 8 Last_Procedure.
// A step returns true to keep running (having advanced m_processState or left it to be repeated) and
// false to end the procedure ("m_processState = " and the state are logged, then Stop). Every loop
// first asks the board watch (CMotionThread): a board given up ends the run the same way.
#include <memory>
#include <vector>

#include "EFallowmere.h"
#include "EMotorId.h"
#include "MotionStep.h"
#include "MotionThread.h"

class CMotorMoveBase : public CMotionThread
{
public:
    CMotorMoveBase();
    ~CMotorMoveBase() override;

    // Copies the motors and the switch flag, then starts the thread of that name.
    bool Create(const std::vector<EMotorId>& motors, bool switchStatus, const char* threadName = "CMotorMoveBase");

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

protected:
    virtual bool Initialize();
    virtual bool WaitMotorIdle_BeforeMove();
    virtual bool ConfirmMotorIdle_BeforeMove();
    virtual bool Process();
    virtual bool WaitMotorIdle_AfterMove();
    virtual bool ConfirmMotorIdle_AfterMove();
    virtual bool Last_Procedure();
    // The printer status shown while the procedure runs with the switch flag.
    virtual EFallowmere Target_Fallowmere();
    // The move's parameters; a failure is retried every 100 ms.
    virtual bool Run_PrepareParam();

    bool PrepareParam();
    // The step of m_processState (the skeleton's numbering above): true to go on, false to end the run.
    virtual bool Step();

    // The shared steps, with the states they lead to. Wait: the watched motors looked at every 100 ms
    // until all are idle, then next. Confirmation before a move: one found busy is a "failure" and goes
    // back; after a move "Still busy." and back; all idle: next. They log in their caller's scope.
    bool MotorIdle_Wait(int32_t next);
    bool MotorIdle_ConfirmBefore(int32_t back, int32_t next);
    bool MotorIdle_ConfirmAfter(int32_t back, int32_t next);

    int32_t m_processState = 0;
    bool m_switchStatus = false;
    motion_step::CStatusHold m_statusHold;
    std::unique_ptr<std::vector<EMotorId>> m_motorList;

private:
    // True when the first busy motor of the list is found; an empty list is idle.
    bool AnyMotorBusy() const;
    bool IsMotorBusy() const { return AnyMotorBusy(); }
};
