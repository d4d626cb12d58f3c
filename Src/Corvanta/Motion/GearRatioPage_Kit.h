#pragma once
// What the gear-ratio pages share: the pulses-per-millimetre caption of the Z and Y/Y2 ratios, and the
// double click on a ratio caption that unlocks its edit for direct entry.
#include <string>

namespace DuiLib
{
class CControlUI;
struct TEventUI;
} // namespace DuiLib

class GearRatioPage_Kit
{
public:
    GearRatioPage_Kit() = delete;

    // String 174, then "(" 356 "/" 268 ")".
    static std::wstring caption_pulsePerMm();
    // A double click (event 16) whose sender is the caption enables the edit; true when it did.
    static bool caption_doubleClick(const DuiLib::TEventUI& event, const DuiLib::CControlUI* caption, DuiLib::CControlUI* edit);
};
