#pragma once
// The motion API: every other library moves the machine through these static operations. A procedure
// operation creates one procedure object, hands the arguments to its Create (which checks the
// preconditions and starts its thread) and runs it through CustomThreadBaseHelper::Run: joined
// (async false: the call returns after the procedure has ended) or detached (async true). Its result
// says only that the procedure was accepted and run, not how the move ended. The other operations
// answer from the reported positions, inputs and settings, or turn a target into one jog.
#include <vector>

#include "EDirectionGeneral.h"
#include "EMotorId.h"
#include "SMotorParam.h"

class TarnovelHelper
{
public:
    TarnovelHelper() = default;
    ~TarnovelHelper() = default;
    TarnovelHelper& operator=(const TarnovelHelper&) = default;

    // ---- homing and positioning procedures ----
    static bool Motor2JobOrigin_Y(bool async, EDirectionGeneral side, bool switchStatus);

    // ---- direct operations ----
    static bool Move_Stop(EMotorId motor);
    // Writes the stored profile of the record to the board (Lo03: a Y profile's pulse count is the
    // current Y position).
    static bool MotorMoveParam_2_Board(EMotorParamType type);

    // ---- queries ----
    static bool IsMotorBusy(const std::vector<EMotorId>& motors);
    static bool IsMotorAtOrigin_X();
    static bool IsMotorAtSpitPosition_X();
    static bool IsMotorAtOrigin_Y();
    static bool IsMotorAtOrigin_Z_BySensor(bool);
    static bool IsMotorAtOrigin_Wiper();
    static bool IsMotorAtOrigin_Y2();
};
