#pragma once
// Y to the job origin on a given side: writes the Y go-to-origin profile and the side, sends board
// command 7 without payload (on the packet link; the USB facade accepts it without a command), and
// waits until Y is idle.
#include <vector>

#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "MotionStep.h"
#include "MotionThread.h"

class CMotor2JobOrigin_M2 : public CMotionThread
{
public:
    CMotor2JobOrigin_M2();
    ~CMotor2JobOrigin_M2() override;

    bool Create(EDirectionGeneral side, bool switchStatus);
    // Sends the Y stop command (not to a board given up), then requests the end of the loop.
    void Stop() override;
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool PrepareParam();
    bool Run_PrepareParam();
    bool WaitMotorIdle(int next);
    bool ConfirmMotorIdle_BeforeMove();
    bool Process();
    bool ConfirmMotorIdle_AfterMove();

    int m_processState = 0;
    EDirectionGeneral m_side = EDirectionGeneral::None;
    bool m_switchStatus = false;
    motion_step::CStatusHold m_status;
    std::vector<EMotorId> m_motorList;
};
