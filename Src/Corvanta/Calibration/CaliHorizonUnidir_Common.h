#pragma once
// What the unidirectional pages per unit and per head share: the one-row button groups, the
// direction text of the copy button, and the copy of the current key's values to the other speeds.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace DuiLib
{
class CControlUI;
class CPaintManagerUI;
} // namespace DuiLib
class GridLayoutUI;
struct SCaliInfo_Horizon_Key;

namespace CaliHorizonUnidir_Common
{
// A grid with spacing 4, 4, margins 0, its cells in one row, fixed to its size.
GridLayoutUI* Group_create(std::initializer_list<DuiLib::CControlUI*> controls);
// Local string 377 (left to right) or 236 (right to left).
std::wstring DirectionText(bool leftToRight);
// Copies the key's values of the sub-type to the same sub-type under the other speeds, High, Middle,
// Low in that order without the key's own; the first failure ends the loop (earlier copies stay).
bool CopyToOtherSpeeds(const SCaliInfo_Horizon_Key& key, int subType);

// The page's current calibration key (each page's procedure has its own reading of it).
using KeyGet = bool (*)(SCaliInfo_Horizon_Key& key);
// The ticked units kept for the pattern; none ticked: the text for the operator and false.
bool SelectedUnits_Store(const std::vector<int32_t>& unitIds, const std::wstring& noneText);
// The unidirectional pattern (12) queued.
bool Pattern_Queue();
// After the operator's yes, the key's values of the sub-type copied to the other direction's sub-type.
bool CopyToOtherDirection_Ask(DuiLib::CPaintManagerUI* pm, KeyGet key_get, int subType, bool leftToRight);
// After the operator's yes, the key's values of the sub-type copied to the other speeds.
bool CopyToOtherSpeeds_Ask(DuiLib::CPaintManagerUI* pm, KeyGet key_get, int subType);
} // namespace CaliHorizonUnidir_Common
