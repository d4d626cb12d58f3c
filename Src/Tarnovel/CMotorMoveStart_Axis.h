#pragma once
// The one body of the run-until-stopped moves of X and Y (CMotorMoveStart_X, CMotorMoveStart_Y): their
// steps in the order and with the state numbers each axis gives as data, the abort taken from the
// command queue (commands wait there while the prepare step runs), the printer status switched to the
// axis's moving status for the run and given back, the loop's frame (the link, the board watch, a
// failed step logged with "m_processState = " and the run stopped). The axes give their thread name,
// prepare step and profile (Run_Prepare_Param); their Create checks what starts a move.
//
// Abort: 1 stop command (and the prepare step stopped), 2 its end awaited, then the settle step.
#include <atomic>
#include <memory>
#include <vector>

#include "CRyxQueue.h"
#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "MotionThread.h"
#include "SMotorParam.h"

class CPrepareMove_Base;

class CMotorMoveStart_Axis : public CMotionThread
{
public:
    enum class ETS : int32_t
    {
        Abort = 1,
    };

    // The steps of a move; each leads to the next of the axis's list, a confirmation back to the
    // wait before it.
    enum class EStep
    {
        Start,          // nothing to do
        SuctionPort,    // the suction port switched on when enabled
        PrepareStart,   // the axis's prepare step started (with the suction port first where asked)
        PrepareWait,    // its end awaited (a board it gave up ends the run)
        IdleWait,       // the axis looked at every 100 ms until it rests
        IdleConfirm,    // still busy before the move: "failure", back to the wait
        Profile,        // Run_Prepare_Param, retried every 100 ms
        Move,           // the move command
        Settle,         // 100 ms
        IdleConfirmAfter, // still busy after the move: "Still busy.", back to the wait
        End,
    };
    struct SStep
    {
        int32_t state;
        EStep step;
    };
    // What differs between the axes, as data.
    struct SAxis
    {
        EFallowmere moving = EFallowmere::Moving;
        std::vector<SStep> steps;
        // The prepare step's start also switches the suction port on (X; Y has a step of its own).
        bool suctionWithPrepareStart = false;
        // A prepare step that does not start ends the run (Y); else the run goes on (X).
        bool prepareStartChecked = false;
        // A tray fault found after the prepare step ends the run (X).
        bool trayFaultEnds = false;
        // A refused move command is sent again after 100 ms (X); else it ends the run (Y).
        bool moveRetried = false;
    };

    // Any thread: queues an abort ("failure" when the queue is full; the abort is then lost).
    void Abort();
    // The axis of the profile given to Create.
    EMotorId Motor_Get() const { return m_motorParam.motor; }

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    std::unique_ptr<CRyxQueue<ETS>> m_commandQueue;

protected:
    CMotorMoveStart_Axis(EMotorId motor, SAxis axis);
    // For the axes' destructors: ends the loop and joins it while the axis's own part still stands,
    // then the prepare step if one is left.
    void Run_End();
    // The shared part of Create, logging nothing (the axis's Create logs its "failure"): false unless
    // the printer is Ready or Printing_Pause or when the thread does not start.
    bool Run_Create(const SMotorParam& param, EDirectionGeneral direction, bool switchStatus, const char* threadName);

    virtual bool IsMotorBusy();
    // The profile of the move, written to the board; false is retried.
    virtual bool Run_Prepare_Param() = 0;
    // The axis's prepare step, not started yet.
    virtual std::unique_ptr<CPrepareMove_Base> PrepareStep_Make() = 0;

    SMotorParam m_motorParam{};
    EDirectionGeneral m_generalDir = EDirectionGeneral::None;
    std::unique_ptr<std::vector<EMotorId>> m_motorList;

private:
    bool PreprocessState();
    bool Step();
    bool Step_Run(EStep step, int32_t back, int32_t next);
    bool Abort_Stop();
    bool Abort_Wait();
    bool PrepareStep_Start();
    bool PrepareStep_Wait();
    int32_t State_Of(EStep step) const;

    SAxis m_axis;
    int32_t m_processState = 0;
    EFallowmere m_oldStatus = EFallowmere::Offline;
    bool m_switchStatus = false;
    std::unique_ptr<CPrepareMove_Base> m_subOperation_Thread;
    std::unique_ptr<std::atomic<bool>> m_subOperationRunning;
};
