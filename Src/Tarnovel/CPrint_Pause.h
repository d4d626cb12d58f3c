#pragma once
// Bringing a running print to rest on the motion side. The job senders create these with new and
// Create(false), poll Wait_Exit(100) and delete them after the end; none changes the printer status.
// A wait for idle axes has no time limit of its own (the creator stops a procedure that waits too long)
// but ends on a board given up (CMotionThread), as does a lost link.
//  - CPrint_Pause (printer styles of the Ve family): sends the board's pause command (refused: sent
//    again on the next loop) and waits, in 500 ms steps, until X and Y stand still.
//    States: 1 start, 2 pause command, 3 pass, 4 wait for X and Y idle, 5 confirm, 6 end.
//  - CPrint_Pause_U (Lo family, tray and Z axis): waits until X and Y stand still, then starts X to the
//    spit position in the background (tray, wiper and Z parked first); the confirmation waits for that
//    run to end (the axes stand still while tray, wiper and Z park, so idle axes alone do not tell a
//    parked carriage from one not yet moving); an axis then found busy sends it back to waiting and
//    to a new start of that move.
//    States: 1 start, 2 wait for X and Y idle, 3 pass, 4 X to the spit position, 5 confirm, 6 end.
//  - CPrint_Cancel (both families): sends the board's cancel command (refused: "failure", sent again
//    after 100 ms) and waits, in 100 ms steps, until X and Y stand still; Y is never moved.
//    States: 1 start, 2 cancel command, 3 wait for X and Y idle, 4 confirm, 5 Y left as it is, 7 end.
// The board link is checked before every step of CPrint_Pause and CPrint_Cancel ("Network
// disconnect" ends them).
#include <cstdint>
#include <functional>
#include <memory>

#include "MotionThread.h"

class CPrint_Pause : public CMotionThread
{
public:
    CPrint_Pause() = default;
    ~CPrint_Pause() override;

    // The flag is kept but not used.
    bool Create(bool flag);

    bool Prepare() override;
    bool OneLoop() override;
    void Finally() override;

private:
    bool Process();
    bool PrepareParam();
    bool WaitMotorIdle_XY();
    bool ConfirmMotorIdle_XY();

    int32_t m_processState = 0;
    bool m_flag = false;
};

class Motor2CertainPos_X;

class CPrint_Pause_U : public CMotionThread
{
public:
    CPrint_Pause_U() = default;
    ~CPrint_Pause_U() override;

    // The flag is kept but not used.
    bool Create(bool flag);

    bool Prepare() override;
    bool OneLoop() override;
    void Finally() override;

    // Test hook: called on the procedure's thread after each step with the state that step ran; lets a
    // test act between the start of the move to the spit position and its confirmation. Empty: none.
    static void StepHook_Set(std::function<void(int32_t state)> hook);

private:
    bool WaitMotorIdle_XY();
    bool GetCurCarPosition();
    bool Mach_Home();
    bool ConfirmMotorIdle_XY();

    int32_t m_processState = 0;
    bool m_flag = false;
    // The background run that parks the carriage, held until it has ended.
    std::shared_ptr<Motor2CertainPos_X> m_park;
};

class CPrint_Cancel : public CMotionThread
{
public:
    CPrint_Cancel() = default;
    ~CPrint_Cancel() override;

    // The flag is kept but not used.
    bool Create(bool flag);

    bool Prepare() override;
    bool OneLoop() override;
    void Finally() override;

private:
    bool Send_Cmd_Cancel();
    bool WaitMotorIdle_AfterMove();
    bool ConfirmMotorIdle_AfterMove();
    bool Motor2Origin_Y_Start();
    static bool IsMotorBusy();

    int32_t m_processState = 0;
    bool m_flag = false;
};
