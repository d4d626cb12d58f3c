#pragma once
// Brings carriage and medium into position for the first band of a style-7 job while the sender fetches
// the first record and sends its data: waits until X and Y are idle, starts X towards its origin
// position, moves Y to the job's print origin, makes the first band's 10 mm Y move, and waits until X and
// Y are idle again. Every stop request, the procedure's own at its end included, stops X; a Y move under
// way is left to finish on the board.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "CustomThreadBase.h"
#include "EFallowmere.h"
#include "EMotorId.h"

class CMoveByDir_Base;

class CPrepareMotorForPrintJob_Ve7 : public CustomThreadBase
{
public:
    CPrepareMotorForPrintJob_Ve7();
    // Stops and joins the thread, then stops and awaits a Y move procedure still held.
    ~CPrepareMotorForPrintJob_Ve7() override;

    // Starts the thread "CPrepareMotorForPrintJob_Ve7"; switchStatus: the printer status reads Moving
    // while it runs. False with "failure" when it cannot start.
    bool Create(bool switchStatus);
    // X is commanded to stop, then the thread.
    void Stop() override;
    // The printer status the procedure runs under when it switches the status.
    virtual EFallowmere Target_Fallowmere() { return EFallowmere::Moving; }

    // True when X or Y reports busy.
    bool IsMotorBusy() const;

    int ProcessState_Get() const { return m_processState.load(); }
    // The states entered so far, oldest first (for tests).
    std::vector<int> StateTrace_Get() const;
    // Test hook: called on the procedure's thread with each state as it is entered; a hook that blocks
    // holds the procedure at that state.
    void StateHook_Set(std::function<void(int state)> hook);

protected:
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // ---- states 1 to 11 ----
    bool Initialize();
    bool WaitMotorIdle_BeforeMove();
    bool ConfirmMotorIdle_BeforeMove();
    bool X_2_InitPos();
    bool Y_2_PrintOrigin_Start();
    bool Y_2_PrintOrigin_Wait();
    bool Y_FirstMoveBand_Start();
    bool Y_FirstMoveBand_Wait();
    bool WaitMotorIdle_AfterMove();
    bool ConfirmMotorIdle_AfterMove();
    bool Last_Procedure();

private:
    void State_Set(int state);
    // Starts a Y jog of |difference| pulses with the print-step profile; true with the jog held as the
    // child (or nothing to move).
    bool Y_Move_Start(int64_t difference);
    // Waits 100 ms for the held Y jog; true once it has ended and was deleted.
    bool Child_Wait();

    std::atomic<int> m_processState{0};
    const std::vector<EMotorId> m_motorIds{EMotorId::X, EMotorId::Y};
    std::unique_ptr<CMoveByDir_Base> m_childProcedure;
    bool m_switchStatus = false;
    bool m_statusSwitched = false;
    EFallowmere m_statusSaved = EFallowmere::Offline;

    mutable std::mutex m_traceMutex;
    std::vector<int> m_trace;
    std::function<void(int)> m_stateHook;
};
