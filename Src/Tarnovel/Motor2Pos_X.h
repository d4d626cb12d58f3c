#pragma once
// The carriage moved in steps computed from the reported X position:
//  - Motor2CertainPos_X brings X to a position of a kind (the X origin, the spit position, a given
//    millimetre position): when X stands beyond the approach point it first goes there with the given
//    profile, then to the destination with the stored X limit profile; at the spit position the
//    suction-port output is switched off afterwards.
//  - Motor2LimitPos_X finds the X limit: X to 10 mm, then negative until the board stops it, then back
//    by the rebound distance, optionally resetting the position counter.
// Both optionally ready the machine with the X prepare step first. On the packet path the profile is
// written and a bare move command follows (repeated every 100 ms until accepted), and every end of the
// run but one that gave the board up sends a move stop for X; on the USB path one move command carries
// the profile. Before the second
// step the reported and live X positions must agree: the packet boards report no live position, so the
// check is skipped there; on USB it is bounded to 2000 ms and fails the run at the bound.
#include <memory>
#include <vector>

#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "MotionThread.h"
#include "SMotorParam.h"

class PrepareMove_X;

// The input of both procedures (32 bytes, copied whole).
#pragma pack(push, 1)
struct SMotor2Pos_X_InParam
{
    int32_t positionKind = 0; // 1 X origin, 2 spit position, 3 position_mm
    float position_mm = 0.0f;
    SMotorParam motorParam{}; // first step's profile; maximum frequency in pixels per second
    bool switchStatus = false;
    bool prepareMove = false;
    bool resetGrating = false; // the limit search only
    uint8_t reserved = 0;
};
#pragma pack(pop)
static_assert(sizeof(SMotor2Pos_X_InParam) == 32);

// What both procedures share: the input, the status switch, the X prepare child and the step moves.
class Motor2Pos_X_Base : public CMotionThread
{
public:
    using SInParam = SMotor2Pos_X_InParam;

    Motor2Pos_X_Base();
    ~Motor2Pos_X_Base() override;

    void Stop() override;
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    static bool Usage() { return true; }

protected:
    virtual EFallowmere Target_Fallowmere();
    // One state's action; false ends the run.
    virtual bool Step() = 0;

    // Refused while Offline (nothing logged); otherwise copies the input and starts the thread.
    bool Create_Named(const SInParam& param, const char* threadName);

    bool WaitMotorIdle(int32_t next);
    // Busy: logs "failure" (before a move) or "Still busy." (after one) and goes back to `back`.
    bool ConfirmMotorIdle(int32_t next, int32_t back, bool beforeMove);
    bool PrepareMove_X_Start(int32_t next);
    // Ended child: deleted; then `next`, or false when checkTrayFault and the fitted tray is faulty.
    bool PrepareMove_X_Wait(int32_t next, bool checkTrayFault);
    // The step's profile and direction towards target_mm; packet path: writes the profile.
    bool StepToTarget_Prepare(float target_mm, SMotorParam profile, int32_t next);
    // The step's given profile and direction, unchanged.
    bool Step_Prepare(const SMotorParam& profile, EDirectionGeneral direction, int32_t next);
    // Packet path: the bare move command, repeated every 100 ms; USB: advances.
    bool Step_Process(int32_t next);
    // Waits (10 ms polls) until the reported and live X positions agree; see the class comment.
    bool CheckXPosValid(int32_t next);
    // The stored X limit profile (type 5) named for X; false with "failure" when none is stored.
    bool StoredProfile_Get(SMotorParam& profile);
    bool IsMotorBusy();
    static bool isMatch_Fallowmere();
    static bool IsPacketPath();

    int32_t m_processState = 0;
    SInParam m_inParam{};
    EDirectionGeneral m_stepDir = EDirectionGeneral::None;
    EFallowmere m_oldStatus = EFallowmere::Offline;
    std::unique_ptr<PrepareMove_X> m_subOperation_Thread;
    std::unique_ptr<std::vector<EMotorId>> m_motorList;

private:
    SMotorParam m_stepProfile{};
    int64_t m_settleDeadline_ms = -1;
};

class Motor2CertainPos_X : public Motor2Pos_X_Base
{
public:
    bool Create(const SInParam& param);

protected:
    bool Step() override;

private:
    bool init_destPos();

    float m_dest_mm = 0.0f;
    float m_approach_mm = 5.0f;
};

class Motor2LimitPos_X : public Motor2Pos_X_Base
{
public:
    bool Create(const SInParam& param);

protected:
    bool Step() override;

private:
    float m_startPos_mm = 10.0f;
};
