#pragma once
// The motion API: every other library moves the machine through these static operations. A procedure
// operation creates one procedure object, hands the arguments to its Create (which checks the
// preconditions and starts its thread) and runs it through CustomThreadBaseHelper::Run: joined
// (async false: the call returns after the procedure has ended) or detached (async true). Its result
// says only that the procedure was accepted and run, not how the move ended, with one exception: a
// synchronous call whose procedure gave the board up (silent for BoardWatch::BoardSilence_ms of clock
// time, or the link down: CMotionThread) is false, and returns within that limit and a reply time.
// The other operations answer from the reported positions, inputs and settings, or turn a target into
// one jog.
#include <vector>

#include "CMeasureHeight.h"
#include "CMoveByDir_Base.h"
#include "CPrint_Band.h"
#include "EDirectionGeneral.h"
#include "EMotorId.h"
#include "Motor2Pos_X.h"
#include "SMotorParam.h"

struct PWCParam_Tray_Pos;
struct PWCParam_Z_Pos;

class TarnovelHelper
{
public:
    TarnovelHelper() = default;
    ~TarnovelHelper() = default;
    TarnovelHelper& operator=(const TarnovelHelper&) = default;

    // ---- homing and positioning procedures ----
    static bool Motor2Origin_X(bool async, bool switchStatus, const SMotorParam& profile, bool prepareMove);
    // Always with the Y move preparation first.
    static bool Motor2Origin_Y(bool async, bool switchStatus);
    static bool Motor2Origin_Z(bool async, bool switchStatus);
    // A tray already at its origin is not homed.
    static bool Motor2Origin_Tray(bool async, bool switchStatus);
    static bool Motor2Origin_Tray_Confirm(bool async, bool switchStatus);
    static bool Motor2Origin_Wiper(bool async, bool switchStatus);
    static bool Motor2Origin_Y2(bool async, bool switchStatus);
    static bool Motor2CertainPos_X(bool async, const ::Motor2CertainPos_X::SInParam& input);
    static bool Motor2SpitPosition_X(bool async, bool switchStatus, SMotorParam& profile, bool prepareMove);
    static bool Motor2JobOrigin_Y(bool async, EDirectionGeneral side, bool switchStatus);
    static bool AutoSetOrigin_X(bool async, bool switchStatus);
    static bool AutoSetGearRatio(unsigned int speed, int pulseCount, bool async);
    // The unsigned argument is not used.
    static bool AutoCheckGearRatio(unsigned int, bool async, int permitPerTenThousand);
    static bool MeasureHeight_Ve1(const CMeasureHeight_Ve1::SInParam& input, bool async);
    static bool MeasureHeight_Ve2(const CMeasureHeight_Ve2::SInParam& input, bool async);
    static bool MotorContinueMove(EMotorId motor, EDirectionGeneral direction, bool switchStatus, bool async);
    static bool WaitMotorIdle(std::vector<EMotorId> motors, bool switchStatus, bool async);

    // ---- jogs ----
    static bool Move_Dir_X(const SParam_MoveByDir& request, bool async);
    static bool Move_Dir_Y(const SParam_MoveByDir& request, bool async);
    static bool Move_Dir_Tray(const SParam_MoveByDir& request, bool async);
    static bool Move_Dir_Z(const SParam_MoveByDir& request, bool async);
    static bool Move_Dir_Wiper(const SParam_MoveByDir& request, bool async);
    static bool Move_Dir_Y2(const SParam_MoveByDir& request, bool async);

    // ---- dispatchers by motor id (1 X ... 6 Y2; another id fails) ----
    // X homes with the stored X go-to-origin profile and the X prepare step.
    static bool Motor2Origin(EMotorId motor, bool async, bool switchStatus);
    // The axis of the request's profile.
    static bool Move_Dir(const SParam_MoveByDir& request, bool async);

    // ---- direct operations ----
    static bool Move_Stop(EMotorId motor);
    // None: nothing; Origin: tray homing; TargetPosition: one jog (on USB a tray still at its start-up
    // position is homed first); any other kind fails.
    static bool Move_Tray(const PWCParam_Tray_Pos& step, bool async, bool switchStatus);
    // None: nothing; Origin: Z homing; TargetPosition and Print_Height: one jog; others fail.
    static bool Move_Z(const PWCParam_Z_Pos& step, bool async, bool switchStatus);
    // Y to its origin position by one jog.
    static bool Motor2InitPos_Y(bool async, bool switchStatus);
    // Writes the stored profile of the record to the board (Lo03: a Y profile's pulse count is the
    // current Y position).
    static bool MotorMoveParam_2_Board(EMotorParamType type);

    // ---- printing and simulated print ----
    // One band to the board (synchronous for the job senders). True when the band is done with: sent,
    // refused for its X travel (bus message 20), or on the USB family, which takes no band command.
    // False when Create refused or the band was not sent (link lost, band-command queue still full after
    // its bound, stopped): the sender tries the band again.
    static bool PrintOneBand(bool async, const CPrint_Band::SInParam& input, const SBandInfo_PrintData& band);
    static bool Print_Pause(bool async, bool flag);
    static bool Print_Cancel(bool async, bool flag);
    // Starts the simulated print and registers it. A simulated print still registered is asked to stop
    // and removed once it has ended; while it still runs the call is false ("failure"), so a second
    // start press ends a running one. False too outside Ready or without the registry.
    static bool SimulatePrint_Start(bool switchStatus);
    // Stops the registered simulated print, waiting at most wait_ms (CTiberonClock::Infinite: no limit);
    // it stays registered, asked to stop, when it has not ended by then. Always true.
    static bool SimulatePrint_Stop(unsigned int wait_ms);
    // A simulated print is registered (running, or asked to stop and not ended yet).
    static bool SimulatePrint_Exist();

    // ---- continuous moves, kept in the registry of Tarnovel::Initialize (false with "failure"
    // without one). Each forwards to the CTarnovel_Global operation of the same name. A synchronous
    // start (async false) holds the registry lock for the whole move, so that the matching stop, and
    // every other start or stop, waits until the move has ended on its own: front ends start these
    // moves asynchronously and stop them on release.
    static bool MotorMoveStart(bool async, const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);
    static bool MotorMoveStart_X(bool async, const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);
    static bool MotorMoveStart_Y(bool async, const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);
    static bool MotorMoveStart_Tray(bool async, const SMotorParam& param, EDirectionGeneral direction,
                                    bool switchStatus);
    // True at once, nothing started, while the board reports Z busy.
    static bool MotorMoveStart_Z(bool async, const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);
    static bool MotorMoveStart_Y2(bool async, const SMotorParam& param, EDirectionGeneral direction, bool switchStatus);
    static bool MotorMoveStop();
    static bool MotorMoveStop_X();
    static bool MotorMoveStop_Y();
    static bool MotorMoveStop_Tray();
    static bool MotorMoveStop_Z();
    static bool MotorMoveStop_Y2();

    // ---- queries ----
    static bool IsMotorBusy(const std::vector<EMotorId>& motors);
    static bool IsMotorAtOrigin_X();
    static bool IsMotorAtSpitPosition_X();
    static bool IsMotorAtOrigin_Y();
    static bool IsMotorAtOrigin_Z(bool);
    static bool IsMotorAtOrigin_Z_BySensor(bool);
    static bool IsMotorAtOrigin_Z_ByPosition(bool);
    static bool IsMotorAtOrigin_Tray(bool);
    static bool IsMotorAtOrigin_Wiper();
    static bool IsMotorAtOrigin_Y2();
};
