#pragma once
// Bringing the machine back into printing order before a paused print goes on, on a thread of its own:
// the automatic cleaning's chance to clean before print, idle spitting off, tray and wiper homed, Z back
// to its print height, and the last step of the class. The creator makes the procedure with new, calls
// Create, polls Wait_Exit and deletes it; nothing reports a result (a failed step is visible in the log
// only).
//  - CPrint_Resume (Ve styles): ends with the board's print-resume command, sent again every 100 ms
//    until the board accepts it or the procedure is stopped.
//  - CPrint_Resume_U (Lo styles, in CPrint_Resume_U.h): ends by starting the carriage back to the X
//    position of the pause.
// States of both: 1 start, 2 clean before print, 3 spitting off, 4-6 tray homing (fitted? start,
// wait), 7-9 wiper homing, 10-12 Z jog to the print height (fitted and used? start, wait), 13 the last
// step, 14 end.
#include <cstdint>
#include <functional>
#include <memory>

#include "CustomThreadBase.h"

// The states and steps both resume procedures share; the last step and the clean before print are the
// class's own.
class CPrint_Resume_Base : public CustomThreadBase
{
public:
    // Test hook: called on the procedure's thread after each step with the state that step ran.
    // Empty: none.
    static void StepHook_Set(std::function<void(int32_t state)> hook);

    // Stops and deletes a sub-procedure still held. Derived destructors end the thread first.
    ~CPrint_Resume_Base() override;

protected:
    CPrint_Resume_Base() = default;

    // Logs "Print_Resume : Enter", then the base's Prepare; state 1.
    bool Prepare() override;
    // The base's Finally, then "Print_Resume : Leave".
    void Finally() override;
    bool OneLoop() override;

    // Called before every step; true ends the procedure at once (no step runs, nothing is logged).
    virtual bool Cancelled() { return false; }
    virtual bool AutoClean_BeforePrint();
    virtual bool Process() = 0;

    // Asks the automatic cleaning whether to clean before this job (the global is created if needed).
    bool AutoClean_StartJob();
    bool Spit_Close();
    bool Motor2Origin_Tray_Judge();
    bool Motor2Origin_Tray_Start();
    bool Motor2Origin_Tray_Wait();
    bool Motor2Origin_Wiper_Judge();
    bool Motor2Origin_Wiper_Start();
    bool Motor2Origin_Wiper_Wait();
    bool Motor2PrintOrigin_Z_Judge();
    bool Motor2PrintOrigin_Z_Start();
    bool Motor2PrintOrigin_Z_Wait();
    // Wait_Exit(100) on the sub-procedure; once it has ended it is deleted and the state is next.
    bool SubProcedure_Wait(int32_t next);
    // Ends the thread and then a sub-procedure still held; leaf destructors call it first.
    void Thread_End();

    int32_t m_processState = 0;
    bool m_switchStatus = false;
    std::unique_ptr<CustomThreadBase> m_subProcedure;
    int32_t m_jobIndex = 0;
};

class CPrint_Resume : public CPrint_Resume_Base
{
public:
    CPrint_Resume() = default;
    ~CPrint_Resume() override;

    // Stores both and starts "CPrint_Resume"; false with "failure" when it cannot start.
    bool Create(int32_t jobIndex, bool switchStatus);

protected:
    // The print-resume command; refused: "failure", 100 ms and again.
    bool Process() override;
};
