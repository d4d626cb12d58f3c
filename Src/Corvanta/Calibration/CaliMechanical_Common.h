#pragma once
// What the mechanical calibration pages share: the base head row of a head line, the page grid of
// label and field rows above the Print button, and the edits read as the page showed them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "GridLayoutUI.h"

namespace DuiLib
{
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib
class ComboUI_Custom;
class EditShownValue;
struct SLineItem;

namespace CaliMechanical_Common
{
// One head line's row: its label and combo, the line, its base head as read at build and its heads
// (head index, colour name) in the combo's order.
struct SBaseHeadRow
{
    DuiLib::CLabelUI* label = nullptr;
    ComboUI_Custom* combo = nullptr;
    int lineIndex = 0;
    int baseHeadIndex = 0;
    std::vector<std::pair<int, std::wstring>> heads;
};

// The rows of the lines, each combo on its stored base head, selected with its event before the page
// registers (nobody hears it, nothing is stored). A base head that no head of the line offers passes
// the position after the last entry, which the combo refuses: it stays without a selection.
std::vector<SBaseHeadRow> BaseHeadRows_create(DuiLib::CPaintManagerUI* pm, const std::vector<SLineItem>& lines);
// The row whose combo is the sender; null for any other control.
const SBaseHeadRow* BaseHeadRow_find(const std::vector<SBaseHeadRow>& rows, const DuiLib::CControlUI* sender);
// The head at the row's selection; false ("failure") without one.
bool BaseHeadRow_head(const SBaseHeadRow& row, int& head);

// The page grid: two columns, spacing 4 and 4, 8 on every side (margins or inset), the settings ground.
GridLayoutUI* Grid_create(bool margins);
// The label's cell (4, 4, grabbing vertically) and the field's cell; null controls take no cell.
void Row_add(GridLayoutUI* grid, DuiLib::CControlUI* label, const GridData& field);
// A field's cell: 4, 4, grabbing both ways.
GridData Field_cell(DuiLib::CControlUI* edit);
// The button across both columns (3, 4, grabbing horizontally).
void Button_add(GridLayoutUI* grid, DuiLib::CControlUI* button);
// The page fixed to the grid's preferred size (the grid too when asked) and the grid added to it.
void Page_finish(DuiLib::CContainerUI* page, GridLayoutUI* grid, bool gridFixed);

// An edit's number as the page reads it: the value shown while the text is the one the page showed,
// else the number at the start of the text (_wtoi: 0 without one); 0 without an edit.
int32_t Int_get(const EditShownValue& shown);
} // namespace CaliMechanical_Common
