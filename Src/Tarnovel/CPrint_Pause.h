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

// What the three share, with their differences as data: the flag kept but not used, the thread started
// under the class's name, the thread base's Prepare (a failure logged) and state 1, the frame of every
// loop (the link check where asked, the board watch, the step of the state, a failed step logged with
// "m_processState = " and the run stopped) and the steps that wait for X and Y at rest.
class CPrint_Procedure : public CMotionThread
{
public:
    // The flag is kept but not used.
    bool Create(bool flag);
    bool Prepare() override;
    bool OneLoop() override;
    void Finally() override;

protected:
    // threadName: the thread's and the class's name; linkCheck: "Network disconnect" ends a loop whose
    // board link is down; passLog: "Print_Pause : Enter" and "Leave" logged around the run.
    CPrint_Procedure(const char* threadName, bool linkCheck, bool passLog);
    // For the destructors of the procedures: ends the loop and joins it while the procedure's own part
    // still stands (creators wait for the end first; one that did not must not leave the loop on
    // freed members).
    void Run_End();
    // The step of m_processState: true to go on, false to end the run.
    virtual bool Step() = 0;
    // Called on the procedure's thread after each step with the state that step ran.
    virtual void Step_Done(int32_t state);
    // X and Y looked at every pollMs until both stand still; then next.
    bool WaitMotorIdle_XY(int32_t next, uint32_t pollMs);
    // X or Y busy: busyText logged, back to back; both at rest: next.
    bool ConfirmMotorIdle_XY(int32_t back, int32_t next, const char* busyText);

    int32_t m_processState = 0;
    bool m_flag = false;

private:
    const char* m_threadName;
    bool m_linkCheck;
    bool m_passLog;
};

class CPrint_Pause : public CPrint_Procedure
{
public:
    CPrint_Pause();
    ~CPrint_Pause() override;

private:
    bool Step() override;
    bool Process();
};

class Motor2CertainPos_X;

class CPrint_Pause_U : public CPrint_Procedure
{
public:
    CPrint_Pause_U();
    ~CPrint_Pause_U() override;
    void Finally() override;

    // Test hook: called on the procedure's thread after each step with the state that step ran; lets a
    // test act between the start of the move to the spit position and its confirmation. Empty: none.
    static void StepHook_Set(std::function<void(int32_t state)> hook);

private:
    bool Step() override;
    void Step_Done(int32_t state) override;
    bool Mach_Home();
    bool ConfirmMotorIdle_Park();

    // The background run that parks the carriage, held until it has ended.
    std::shared_ptr<Motor2CertainPos_X> m_park;
};

class CPrint_Cancel : public CPrint_Procedure
{
public:
    CPrint_Cancel();
    ~CPrint_Cancel() override;

private:
    bool Step() override;
    bool Send_Cmd_Cancel();
};
