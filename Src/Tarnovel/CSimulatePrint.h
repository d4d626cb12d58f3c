#pragma once
// A dry run of the motion of printing: the carriage runs between the actual X origin and the end of the
// printable X travel (the X limit less the run-up distance), and Y steps by the configured simulated-
// print step after every pass, until stopped; then X goes home. Create requires the Ready status and
// does not start the thread: the starter calls Start with its own thread name. With the switch-status
// flag the printer status is Simulate_Print for the run and Ready again after it.
//
// Stop only sets the stop event: the current cycle (X to the end, Y step, X back, Y step) completes,
// the event is found at the next cycle's start and the run ends; Finally homes X. A board given up, by
// the run or by a move it runs (CMotionThread), ends the run at once, and X is not homed.
//
// X distances are X pixels; on a USB-linked machine they become motor pulses through the X gear ratio,
// as every USB carriage move does, while on the packet link the pixel count is the pulse count.
//
// States: 1 settings, 2 stop check, 3 X to the end, 4 Y step, 5 X to the start, 6 Y step, 7 next cycle,
// 8 end.
#include <cstdint>
#include <memory>

#include "CustomConditionVariable.h"
#include "MotionThread.h"
#include "SMotorParam.h"

class CSimulatePrint : public CMotionThread
{
public:
    CSimulatePrint();
    ~CSimulatePrint() override;

    // Sets the stop event only (any thread).
    void Stop() override;
    // False, and nothing else, unless the printer status is Ready. When the thread is not running the
    // stop event is reset, so a stopped run starts again on the same object.
    bool Create(bool switchStatus);

protected:
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool Initialize();
    bool OneLoop_Start();
    bool X_MoveTo_EndPosition();
    bool X_EndPosition_Y_Step();
    bool X_MoveTo_StartPosition();
    bool X_StartPosition_Y_Step();
    bool Run_X_MoveTo_EndPosition();
    bool Run_X_MoveTo_StartPosition();
    bool Run_X_MoveTo(int32_t target_pixel);
    bool Run_Y_Step();
    bool Run_Motor2Origin_X();

    int32_t m_processState = 0;
    std::unique_ptr<CustomConditionVariable_Manual> m_stopEvent;
    bool m_switchStatus = false;
    int32_t m_startPos_pixel = 0;
    int32_t m_endPos_pixel = 0;
    SMotorParam m_motorParam_X{};
    SMotorParam m_motorParam_Y{};
    int32_t m_yStep_pulse = 0;
    bool m_statusSwitched = false;
};
