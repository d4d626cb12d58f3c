#pragma once
// What the mechanical calibration pages share: the base head row of a head line, the page grid of
// label and field rows above the Print button, and the edits read as the page showed them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GridLayoutUI.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
class CPaintManagerUI;
struct TNotifyUI;
} // namespace DuiLib
class ComboUI_Custom;
class CSerialize_CaliConfig_Mechanical;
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

// A value row's label, fitted to its text, and its edit (fixed size).
void EditRow_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, DuiLib::CLabelUI*& label,
                    DuiLib::CEditUI*& edit);

// A row of the page grid: the label's cell (4, 4, grabbing vertically) and the field's cell.
struct SGridRow
{
    DuiLib::CControlUI* label;
    GridData field;
};
// A field's cell: 4, 4, grabbing both ways.
GridData Field_cell(DuiLib::CControlUI* field);
// The cells of the base head rows, in line order.
std::vector<SGridRow> BaseHeadRows_cells(const std::vector<SBaseHeadRow>& rows);
// The page grid: two columns, spacing 4 and 4, 8 on every side (margins or inset), the settings
// ground, the rows, then the button across both columns (3, 4, grabbing horizontally); null controls
// take no cell. The page is fixed to the grid's preferred size (the grid too when asked) and given it.
GridLayoutUI* Page_Layout(DuiLib::CContainerUI* page, bool margins, const std::vector<SGridRow>& rows,
                          DuiLib::CControlUI* button, bool gridFixed);

// Stores the head the sender's row shows with the alignment's setter (no save flag: written at
// once). True for a sender that is no row's combo; false ("failure") without a head or when refused.
bool BaseHead_Store(const std::vector<SBaseHeadRow>& rows, const DuiLib::CControlUI* sender,
                    bool (CSerialize_CaliConfig_Mechanical::*set)(int, int));

// The pages' notifications in the frame's order: "killfocus" and "itemselect" to the page's handlers,
// a click of the Print button to its handler; only the page's own controls are heard.
void Notify_Dispatch(const DuiLib::CControlUI* page, const DuiLib::TNotifyUI& msg,
                     const std::function<void(DuiLib::CControlUI*)>& killFocus,
                     const std::function<void(DuiLib::CControlUI*)>& itemSelect, const DuiLib::CControlUI* printButton,
                     const std::function<void()>& print);

// An edit's number as the page reads it: the value shown while the text is the one the page showed,
// else the number at the start of the text (_wtoi: 0 without one); 0 without an edit. A number
// beyond a 32-bit integer is refused (EditShownValue::refuse): Int_read gives nothing, Int_get the
// value shown before.
std::optional<int32_t> Int_read(const EditShownValue& shown);
int32_t Int_get(const EditShownValue& shown);
} // namespace CaliMechanical_Common
