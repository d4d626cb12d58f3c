#pragma once
// The automatic X origin action: runs the X prepare step, waits while X is busy, then homes X and
// announces the outcome as message 27 with the value 2. The media start and end detection that would
// lead past the waiting step is not part of the machine's behaviour, so every run ends that way. On
// the way out X gets a stop and the printer status goes back; a run that gave the board up
// (CMotionThread) sends it nothing more.
#include <memory>

#include "CustomThreadBase.h"
#include "MotionStep.h"
#include "MotionThread.h"

class CFindMedia : public CMotionThread
{
public:
    // The value of message 27 that every run posts.
    static constexpr int Outcome_NotFound = 2;

    CFindMedia();
    ~CFindMedia() override;

    bool Create(bool switchStatus);
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool PrepareMove_Start();
    bool PrepareMove_Wait();
    bool Wait_MediaStartPos();
    bool Wait_MediaEndPos();
    bool WaitMotorIdle_XY();
    bool ConfirmMotorIdle_BeforeMove();
    bool GoHome_X();
    bool Failure_Procedure();
    bool Home_X();

    int m_processState = 0;
    bool m_switchStatus = false;
    std::unique_ptr<CustomThreadBase> m_childProcedure;
    motion_step::CStatusHold m_status;
};
