#pragma once
// The registry of the motion library's background moves: at most one continuous move per kind
// (generic, X, Y, tray, Z, Y2) and one simulated print. A move started by a button press is found here
// again when the release comes, possibly on another thread. The registry owns what its slots hold and
// deletes it only after its thread has ended; it never empties a slot by itself.
//
// Locking: one recursive lock. Start and stop operations hold it for their whole run, across every
// wait: a synchronous start (async false) therefore holds it for the whole move, and every other
// registry call from another thread (the button release's stop included) blocks until the move has
// ended. Front ends start these moves asynchronously. The accessors lock only for their one read or
// write. No registered procedure calls back into the registry.
#include <mutex>

#include "EDirectionGeneral.h"
#include "SMotorParam.h"

class CMotorMoveStart;
class CMotorMoveStart_X;
class CMotorMoveStart_Y;
class MotorMoveStart_Tray;
class MotorMoveStart_Z;
class MotorMoveStart_Y2;
class CSimulatePrint;

class CTarnovel_Global
{
public:
    CTarnovel_Global() = default;
    // Release at shutdown (Tarnovel::UnInitialize): each occupied slot, in the order generic, X, Y,
    // tray, Z, Y2, simulated print, gets a stop command to its axis (the axis moves only), then its
    // procedure a stop request, an unbounded wait for its end and a delete. Does not lock.
    ~CTarnovel_Global();
    CTarnovel_Global(const CTarnovel_Global&) = delete;
    CTarnovel_Global& operator=(const CTarnovel_Global&) = delete;

    // ---- starts: true when the procedure's Create accepted (async: registered; sync: run to its end
    // and deleted, whatever the move did but give the board up); false with "failure" when Create
    // refused, nothing registered, or when a synchronous run gave the board up (CMotionThread). A running generic, X, Y, Z or Y2 move of the same kind is ended first (X: false
    // when its stop fails); the tray refuses while its slot is occupied, even by an ended move, until
    // MotorMoveStop_Tray.
    bool MotorMoveStart(bool async, const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);
    bool MotorMoveStart_X(bool async, const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);
    bool MotorMoveStart_Y(bool async, const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);
    bool MotorMoveStart_Tray(bool async, const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);
    bool MotorMoveStart_Z(bool async, const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);
    bool MotorMoveStart_Y2(bool async, const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);

    // ---- stops: true for an empty slot. The generic move gets a stop request (no motor stop
    // command); the others an Abort, whose motor stop comes from the procedure itself. Then an
    // unbounded wait for the end, delete, slot emptied. MotorMoveStop_X is false (X stays registered)
    // when the wait fails.
    bool MotorMoveStop();
    bool MotorMoveStop_X();
    bool MotorMoveStop_Y();
    bool MotorMoveStop_Tray();
    bool MotorMoveStop_Z();
    bool MotorMoveStop_Y2();

    // ---- slot accessors: a setter stores the pointer and nothing else (it neither stops nor deletes
    // what the slot held).
    CMotorMoveStart* MotorMoveStart_Get();
    void MotorMoveStart_Set(CMotorMoveStart* procedure);
    CMotorMoveStart_X* MotorMoveStart_X_Get();
    void MotorMoveStart_X_Set(CMotorMoveStart_X* procedure);
    CMotorMoveStart_Y* MotorMoveStart_Y_Get();
    void MotorMoveStart_Y_Set(CMotorMoveStart_Y* procedure);
    ::MotorMoveStart_Tray* MotorMoveStart_Tray_Get();
    void MotorMoveStart_Tray_Set(::MotorMoveStart_Tray* procedure);
    ::MotorMoveStart_Z* MotorMoveStart_Z_Get();
    void MotorMoveStart_Z_Set(::MotorMoveStart_Z* procedure);
    ::MotorMoveStart_Y2* MotorMoveStart_Y2_Get();
    void MotorMoveStart_Y2_Set(::MotorMoveStart_Y2* procedure);
    // The simulated print has no start or stop here: the motion API uses these two directly.
    CSimulatePrint* SimulatePrint_Get();
    void SimulatePrint_Set(CSimulatePrint* procedure);

private:
    std::recursive_mutex m_mutex;
    CMotorMoveStart* m_motorMoveStart = nullptr;
    CMotorMoveStart_X* m_motorMoveStart_X = nullptr;
    CMotorMoveStart_Y* m_motorMoveStart_Y = nullptr;
    ::MotorMoveStart_Tray* m_motorMoveStart_Tray = nullptr;
    ::MotorMoveStart_Z* m_motorMoveStart_Z = nullptr;
    ::MotorMoveStart_Y2* m_motorMoveStart_Y2 = nullptr;
    CSimulatePrint* m_simulatePrint = nullptr;
};
