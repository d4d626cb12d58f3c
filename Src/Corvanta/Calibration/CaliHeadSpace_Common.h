#pragma once
// What the horizontal and the vertical head spacing pages share: one row per head after the
// reference head (a check box naming the pair, an edit with the head's distance from the reference
// head), their framed layout, the checked heads, the pairing of a head's units with the reference
// head's, and the host size of the tabs that show either page.
#include <string>
#include <vector>

#include "CSerialize_ActualHeadLayout.h"
#include "EditShownValue.h"
#include "WinTypes.h"

namespace DuiLib
{
class CCheckBoxUI;
class CContainerUI;
class CControlUI;
class CEditUI;
class CPaintManagerUI;
} // namespace DuiLib
class GridLayoutUI;

namespace CaliHeadSpace_Common
{
// One row: the head, its check box and its edit, and what the edit showed (a distance in mm shown
// in the operator's unit).
struct SItemParam
{
    CSerialize_ActualHeadLayout::SHeadParam headParam;
    DuiLib::CCheckBoxUI* checkBox = nullptr;
    DuiLib::CEditUI* edit = nullptr;
    EditShownValue shown;
};

// Decimals of a shown distance.
constexpr int Decimals = 4;

// The heads of the actual head layout; false ("failure") when the layout names none.
bool HeadParam_list_get(std::vector<CSerialize_ActualHeadLayout::SHeadParam>& heads);
// The row of a head: "reference - head" with the unit's abbreviation, unchecked, the edit disabled.
SItemParam Row_create(DuiLib::CPaintManagerUI* pm, const CSerialize_ActualHeadLayout::SHeadParam& reference,
                      const CSerialize_ActualHeadLayout::SHeadParam& head);
// The page's framed one-column grid: the rows' two-column grid when there are rows, then the extra
// control when given; the page is fixed to the grid's size and holds it. The grid.
GridLayoutUI* Layout_build(DuiLib::CContainerUI* page, const std::vector<SItemParam>& items, DuiLib::CControlUI* extra,
                           GridLayoutUI*& valueGrid);
// A row's check box changed: its edit follows the box. False when the sender is no row's box.
bool CheckBox_Changed(const std::vector<SItemParam>& items, DuiLib::CControlUI* sender);
// The row whose edit is the sender; null for any other control.
SItemParam* Row_of_Edit(std::vector<SItemParam>& items, DuiLib::CControlUI* sender);
// The checked heads in row order, then the reference head when any is checked; false ("failure")
// without heads.
bool headName_list_selected(const std::vector<CSerialize_ActualHeadLayout::SHeadParam>& heads, const std::vector<SItemParam>& items,
                            std::vector<std::wstring>& names);
// Unit j of the head goes with unit j of the reference head: false ("failure") for a head without
// units or with more units than the reference head.
bool Units_Pairable(const CSerialize_ActualHeadLayout::SHeadParam& reference, const CSerialize_ActualHeadLayout::SHeadParam& head);
// The larger width and the larger height of one horizontal and one vertical head spacing page,
// built and destroyed again: the host that shows either never changes its size.
SIZE HostSize_Measure(DuiLib::CPaintManagerUI* pm);
} // namespace CaliHeadSpace_Common
