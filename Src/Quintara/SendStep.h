#pragma once
// Band-record moves that the sender base and the background band-move thread carry out alike.
#include <cstdint>

#include "EMotorId.h"

class CustomThreadBase;
struct SParam_MoveByDir;

namespace send_step
{
// Moves X, Y or Y2 by distance pulses (sign = direction) with its band-move profile (X print return, or
// the Y print step), X riding along; started, not awaited. False with "failure" for another motor, a
// missing profile, a distance beyond int or a refused start.
bool Move_Relative(EMotorId motor, int64_t distance);
// The request Move_Relative starts, for a caller that runs the move procedure itself. False with
// "failure" as Move_Relative.
bool MoveRelative_Request(EMotorId motor, int64_t distance, SParam_MoveByDir& request);

// The wait before the end move: true once X and the job's step motor read idle twice, 100 ms of the
// waiter's clock apart (a stop cuts the wait short); the drive outputs are then switched off. False
// while either is busy: the caller asks again.
bool BeforeEndMove_Ready(CustomThreadBase& waiter);
} // namespace send_step
