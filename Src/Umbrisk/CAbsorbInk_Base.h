#pragma once
// What both absorb steps share: the cleaning station brought into place (X to its origin for the head
// step only, wiper homed, tray and Z to the step's heights with at most one corrective move each), then
// the step's purge outputs on for its duration. Finally switches exactly those outputs off again.
//
// The state machine is written once in the head step's numbering (1 to 20); the tray step, which has no
// X states, numbers its states 4 lower from the wiper check on (1, then 2 to 16), and m_processState
// always holds the step's own number.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CTiberonTimer.h"
#include "CustomThreadBase.h"
#include "EMotorId.h"
#include "PWCParam_Steps.h"

class CAbsorbInk_Base : public CustomThreadBase
{
public:
    ~CAbsorbInk_Base() override;

protected:
    // moveX: the head step (waits for X and homes it first).
    explicit CAbsorbInk_Base(bool moveX);

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // Starts the thread under the step's name; false with "failure" when it does not start.
    bool Create_Start(const char* threadName);
    // Derived classes call this first in their destructors: the loop reads their record.
    void Thread_End();
    virtual const SPWCParam_Absorb& Absorb_Param() const = 0;

    bool ConfirmMotorIdle_BeforeMove();
    bool Motor2Origin_X_Start();
    bool Motor2Origin_Wiper_Start();
    bool MoveByDir_Tray_Start();
    bool MoveByDir_Tray_Confirm();
    bool MoveByDir_Z_Start();
    bool MoveByDir_Z_Confirm();
    bool Process();

    int32_t m_processState = 0;
    bool m_switchStatus = false;
    CTiberonTimer m_timer;
    std::unique_ptr<CustomThreadBase> m_child;
    std::unique_ptr<std::vector<EMotorId>> m_motors; // the head step: X must be idle before it moves
    int32_t m_trayConfirmCount = 0;
    int32_t m_zConfirmCount = 0;

private:
    // The state in the head step's numbering, and the move to a state given in that numbering.
    int32_t Head_State() const;
    void Go(int32_t headState);
    // Waits for m_child; when it has ended, deletes it and goes to headNext.
    void Child_Wait(int32_t headNext);
    bool Tray_Target_Diff(int32_t& diff) const;
    bool Z_Target_Diff(int32_t& diff) const;

    const bool m_moveX;
    std::vector<std::string> m_openedOutputs; // purge outputs switched on and not yet off
};
