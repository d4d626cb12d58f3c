#pragma once
// What the head pages of the USB generation share: the head label ("   H<n>   ", centred), the blocks
// a row of more than eight heads is laid out in, the base voltage of a head's waveform in volts and
// the voltage text of their edits.
#include <string>
#include <utility>
#include <vector>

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
    // Heads shown in one block; more are split.
    static constexpr int Block_HeadsMax = 8;

    // Head n (1-based).
    static DuiLib::CLabelUI* HeadLabel_create(DuiLib::CPaintManagerUI* pm, int head);
    // An empty cell.
    static DuiLib::CLabelUI* Blank_create();
    // The blocks of n heads as [first, end): one block up to eight heads, otherwise two of n / 2
    // rounded up, the second shorter for an odd n.
    static std::vector<std::pair<int, int>> Blocks_Get(int heads);
    // The base voltage of the waveform head (0-based) uses: its base value times 0.038, in double.
    static float BaseVoltage_Get(int head);
    // A voltage with two decimals.
    static bool Volts_Show(float volts, DuiLib::CEditUI* edit);
};
