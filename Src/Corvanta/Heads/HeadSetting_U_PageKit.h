#pragma once
// What the voltage and waveform pages of the USB generation share: the head label "   H<n>   " (the
// MCU pages' label, sized to its text), the blank cell, the base voltage of a head's waveform in volts
// and the voltage text of their edits. Their blocks of heads are the MCU pages' ones.
#include <string>

namespace DuiLib
{
class CEditUI;
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib

class HeadSetting_U_PageKit
{
public:
    HeadSetting_U_PageKit() = delete;

    // Volts per step of a waveform's base value.
    static constexpr double BaseVoltage_Step = 0.038;

    // Head n (1-based).
    static DuiLib::CLabelUI* HeadLabel_create(DuiLib::CPaintManagerUI* pm, int head);
    // An empty cell.
    static DuiLib::CLabelUI* Blank_create();
    // The base voltage of the waveform head (0-based) uses: its base value times 0.038, in double.
    static float BaseVoltage_Get(int head);
    // A voltage with two decimals.
    static bool Volts_Show(float volts, DuiLib::CEditUI* edit);
};
