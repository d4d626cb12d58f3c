#pragma once
// Small pieces shared by the motion procedures of this library: the printer-status hold of a run, the
// link family, stored profiles and the operator's text message. Internal to the library.
#include <string>
#include <vector>

#include "EFallowmere.h"
#include "EMotorId.h"
#include "SMotorParam.h"

namespace motion_step
{
// Holds the printer status at a procedure's working value for its run, and gives it back.
class CStatusHold
{
public:
    // With the flag: remembers the current status and switches it to target; false (with "failure")
    // when the status library refuses. Without the flag: true, nothing touched.
    bool Enter(bool switchStatus, EFallowmere target);
    // Like Enter, but the switch is asked from a fixed status (refused unless the printer is in it).
    bool Enter_From(bool switchStatus, EFallowmere from, EFallowmere target);
    // Switches back to the remembered status when Enter switched; "failure" when refused.
    void Leave();
    EFallowmere Old_Get() const { return m_old; }

private:
    EFallowmere m_old = EFallowmere::Offline;
    EFallowmere m_target = EFallowmere::Offline;
    bool m_switched = false;
};

// True when the boards are reached over the packet link (communication type NetWork).
bool IsNetWork();
// The stored profile of the record; false with "failure" when it is absent.
bool Profile_Get(EMotorParamType type, SMotorParam& profile);
// True as soon as one motor of the list reports busy (list order); false for an empty list.
bool Motors_Busy(const std::vector<EMotorId>& motors);
// Posts the operator text message (UTF-16, two bytes a character); false with "failure" when refused.
bool Text_Post(const std::wstring& text);
} // namespace motion_step
