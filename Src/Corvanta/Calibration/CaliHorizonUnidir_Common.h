#pragma once
// What the unidirectional pages per unit and per head share: the one-row button groups, the
// direction text of the copy button, and the copy of the current key's values to the other speeds.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "SUnidir_CaliInfo.h"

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
GridLayoutUI* Group_create(const std::vector<DuiLib::CControlUI*>& controls);
// The action bar: a two-column grid (spacing 4, 4) of the left group at the left and the right
// group at the right, fixed to its size.
GridLayoutUI* ActionBar_create(const std::vector<DuiLib::CControlUI*>& left, const std::vector<DuiLib::CControlUI*>& right);
// Stores the new values of the key's units (save false each) and writes the file once, all or
// nothing: a refused unit or write puts back what the results object held.
bool Values_Store(const SCaliInfo_Horizon_Key& key, const std::map<int, SUnidir_CaliInfo>& values);
// The grid of a micro-adjust tab page: one column (spacing 4, 4, margins 8) over the common settings
// background holding the settings bar, the separator and the calibration page, fixed to its size.
GridLayoutUI* TabPage_Grid_create(DuiLib::CControlUI* bar, DuiLib::CControlUI* separator, DuiLib::CControlUI* page);
// Destroys the controls that never reached a parent (a page whose set-up stopped before its layout).
void Orphans_Delete(std::initializer_list<DuiLib::CControlUI*> controls);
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
