#pragma once
// Small pieces the cleaning steps share: the link family, stored profiles, the X cleaning profile, the
// purge outputs of a step record and the relative jog request. Internal to the library.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CMoveByDir_Base.h"
#include "MotionStep.h"
#include "EFallowmere.h"
#include "SMotorParam.h"

class CPWCParam_PurgeInk;

namespace pwc_step
{
// The link family, stored profiles and the busy test are the motion library's.
using motion_step::IsNetWork;
using motion_step::Motors_Busy;
using motion_step::Profile_Get;
// The X gear ratio of the X axis settings (motor pulses per pixel).
double GearRatio_X();
// The X profile of the cleaning moves (record 4) with its maximum frequency divided by the X gear ratio,
// truncated (the X positioning multiplies it again); false with "failure" when the record is absent or
// the gear ratio is 0.
bool Profile_X_PerPixel(SMotorParam& profile);
// The drive outputs of the record's purge units; false with "failure" when a unit is unknown.
bool PurgeOutputs_Get(const CPWCParam_PurgeInk& purge, std::vector<std::string>& outputs);
// Switches exactly the named outputs on (an empty list: nothing, true); false with "failure" when refused.
bool Outputs_Open(const std::vector<std::string>& outputs);
// Switches exactly the named outputs off (an empty list: nothing, true); false with "failure" when refused.
bool Outputs_Close(const std::vector<std::string>& outputs);
// A tray motor is fitted and the tray homing found it faulty: the carriage must not move.
bool Tray_Blocks_X();
// A relative jog of the profile's axis by |distance| pulses, Negative for a negative distance; the
// profile's own motor is the one watched, the status is not switched. False with "failure" when the
// distance does not fit a pulse count.
// Whether a white-ink or paper-cut thread may act now: its thread runs, it is switched on, the printer
// status is one it acts in, the board reports and its report values are in. False with the reason text
// of the first that fails.
bool ThreadCondition_Check(bool running, bool enabled, const std::function<bool(EFallowmere)>& statusMatched,
                           std::wstring& reason);
bool Jog_Request(const SMotorParam& profile, double distance, bool prepareMove, SParam_MoveByDir& request);
} // namespace pwc_step
