#pragma once
// Stand-alone wait until the listed motors are idle, without printer-status handling. Create only
// stores the list; the creator starts the thread itself (Start) and waits for it (Wait_Exit).
// States: 1 Initialize, 2 PrepareParam, 3 WaitMotorIdle (100 ms polls), 4 ConfirmMotorIdle, 5 end.
// A board given up (CMotionThread) ends the wait as a failure.
#include <memory>
#include <vector>

#include "EMotorId.h"
#include "MotionThread.h"

class MotorWaitIdle : public CMotionThread
{
public:
    MotorWaitIdle();
    ~MotorWaitIdle() override;

    bool Create(const std::vector<EMotorId>& motors);

    bool OneLoop() override;
    bool Prepare() override;

protected:
    bool Initialize();
    bool PrepareParam();
    bool WaitMotorIdle();
    bool ConfirmMotorIdle();
    bool Last_Procedure();

    int32_t m_processState = 0;

private:
    bool IsMotorBusy() const;

    std::unique_ptr<std::vector<EMotorId>> m_motorList;
};
