#pragma once
// The run-until-stopped move of the carriage. Starts only when the printer is Ready or paused in a
// print; readies the machine with the X prepare step first (switching the suction port on before when
// enabled); converts pixels to motor pulses with the X gear ratio; a negative move without a pulse
// count goes back to the park position. The owner pushes Abort onto m_commandQueue; while the prepare
// step runs, commands wait in the queue.
//
// States: 3 start, 4/5 idle wait and confirmation, 6/7 prepare start and wait, 8 profile (retried every
// 100 ms), 9 move command (retried every 100 ms), 10 settle, 11/12 idle wait and confirmation, 13 end.
// Abort: 1 stop command (and the prepare step stopped), 2 its end awaited, then 10.
#include <atomic>
#include <memory>
#include <vector>

#include "CRyxQueue.h"
#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "MotionThread.h"
#include "SMotorParam.h"

class PrepareMove_X;

class CMotorMoveStart_X : public CMotionThread
{
public:
    enum class ETS : int32_t
    {
        Abort = 1,
    };

    CMotorMoveStart_X();
    ~CMotorMoveStart_X() override;

    // True without starting while X is busy, or for a negative move while X is at its origin; false
    // with "failure" unless the printer is Ready or Printing_Pause.
    bool Create(const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);
    // Any thread: queues an abort ("failure" when the queue is full).
    void Abort();
    // The axis of the profile given to Create.
    EMotorId Motor_Get() const { return m_motorParam.motor; }

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    std::unique_ptr<CRyxQueue<ETS>> m_commandQueue;

protected:
    virtual bool IsMotorBusy();
    virtual bool Run_Prepare_Param();

private:
    bool PreprocessState();

    int32_t m_processState = 0;
    EFallowmere m_oldStatus = EFallowmere::Offline;
    bool m_switchStatus = false;
    SMotorParam m_motorParam{};
    int32_t m_maxFreq = 2000;
    EDirectionGeneral m_generalDir = EDirectionGeneral::None;
    std::unique_ptr<std::vector<EMotorId>> m_motorList;
    std::unique_ptr<PrepareMove_X> m_subOperation_Thread;
    std::unique_ptr<std::atomic<uint8_t>> m_subOperationRunning;
};
