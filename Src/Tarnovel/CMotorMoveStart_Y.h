#pragma once
// The run-until-stopped move of the medium or table axis Y. Starts only when the printer is Ready or
// paused in a print; readies the machine with the Y prepare step first (switching the suction port on
// before when enabled). A positive move on a machine with a Y origin sensor goes no further than the
// Y limit position; otherwise it runs until stopped (Lo03: the pulse count is the current Y position).
// The owner pushes Abort onto the command queue; while the prepare step runs, commands wait there.
//
// States: 3 suction port, 4/5 prepare start and wait, 6/7 idle wait and confirmation, 11 profile
// (retried every 100 ms), 12 move command, 13 settle, 14/15 idle wait and confirmation, 16 end.
// Abort: 1 stop command (and the prepare step stopped), 2 its end awaited, then 13.
#include <atomic>
#include <memory>
#include <vector>

#include "CRyxQueue.h"
#include "CustomThreadBase.h"
#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "MotionThread.h"
#include "SMotorParam.h"

class CMotorMoveStart_Y : public CMotionThread
{
public:
    enum class ETS : int32_t
    {
        Abort = 1,
    };

    CMotorMoveStart_Y();
    // Stops and joins a thread still running, then the prepare step if one is left.
    ~CMotorMoveStart_Y() override;

    // False with "failure" unless the printer is Ready or Printing_Pause; otherwise copies the
    // arguments, watches the profile's motor and starts the thread "CMotorMoveStart_Y".
    bool Create(const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);
    // Any thread: queues an abort ("failure" when the queue is full; the abort is then lost).
    void Abort();
    // The axis of the profile given to Create.
    EMotorId Motor_Get() const { return m_motorParam.motor; }

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

protected:
    virtual bool IsMotorBusy();
    virtual bool Run_Prepare_Param();

private:
    bool PreprocessState();
    bool RunAbort();
    bool PrepareMove_Y_Start();
    bool ConfirmMotorIdle_BeforeMove();
    bool Prepare_Param();
    bool Process();
    bool ConfirmMotorIdle_AfterMove();

    std::unique_ptr<CRyxQueue<ETS>> m_commandQueue;
    int32_t m_processState = 0;
    EFallowmere m_oldStatus = EFallowmere::Offline;
    bool m_switchStatus = false;
    SMotorParam m_motorParam{};
    EDirectionGeneral m_generalDir = EDirectionGeneral::None;
    std::unique_ptr<std::vector<EMotorId>> m_motorList;
    std::unique_ptr<CustomThreadBase> m_subOperation_Thread;
    std::unique_ptr<std::atomic<bool>> m_subOperationRunning;
};
