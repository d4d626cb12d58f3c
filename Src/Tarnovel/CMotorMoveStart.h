#pragma once
// The run-until-stopped move of one axis: loads the axis's speed profile with the largest pulse count,
// starts the axis, waits until it rests again, ends. It has no length of its own: the axis runs until
// the board stops it at a limit or until the owner sends Abort, which stops the motor. The axis
// variants replace only the move command (Run_Process); the generic class issues none.
//
// States: 3 first after Prepare, 4/5 idle wait and confirmation, 6 profile (retried every 100 ms),
// 7 move command, 8 settle 100 ms, 9/10 idle wait and confirmation, 11 end. An Abort taken at the
// start of a loop jumps to 1 (stop command), 2, then the wait after the move.
#include <memory>
#include <vector>

#include "CRyxQueue.h"
#include "MotionThread.h"
#include "SMotorParam.h"
#include "EDirectionGeneral.h"
#include "EFallowmere.h"

class CMotorMoveStart : public CMotionThread
{
public:
    enum class ETS : int32_t
    {
        Abort = 1,
    };

    CMotorMoveStart();
    // The owner waits for the end (Wait_Exit) before deleting; an early delete stops and joins the
    // thread so that it cannot run on freed members.
    ~CMotorMoveStart() override;

    // Copies the profile, direction and switch flag, watches the profile's motor, remembers the printer
    // status and starts the thread "CMotorMoveStart".
    bool Create(const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);
    // Any thread: queues an abort; the running procedure takes it at its next loop.
    void Abort();
    // The axis of the profile given to Create.
    EMotorId Motor_Get() const { return m_motorParam.motor; }

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

protected:
    virtual bool IsMotorBusy();
    virtual EFallowmere Target_Fallowmere();
    virtual bool Run_Prepare_Param();
    virtual bool Run_Process();

    SMotorParam m_motorParam{};
    EDirectionGeneral m_generalDir = EDirectionGeneral::None;
    bool m_switchStatus = false;
    int32_t m_processState = 0;
    std::unique_ptr<CRyxQueue<ETS>> m_commandQueue;
    EFallowmere m_oldStatus = EFallowmere::Offline;
    std::unique_ptr<std::vector<EMotorId>> m_motorList;

private:
    bool PreprocessState();
    bool Process();
};

// Z: positive runs a plain move; negative (and None) send Z towards its origin with the homing command.
class MotorMoveStart_Z : public CMotorMoveStart
{
protected:
    bool Run_Process() override;
};

class MotorMoveStart_Y2 : public CMotorMoveStart
{
protected:
    bool Run_Process() override;
};
