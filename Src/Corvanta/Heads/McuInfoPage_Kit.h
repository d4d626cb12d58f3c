#pragma once
// The pieces the four head MCU information pages build alike: the head labels and fields, the MCU
// version group, the head table laid out in blocks, the button bar, the page frame, the texts posted
// to the operator (message 6), the write of a button with its outcome text, and the temperature
// fields that an edit stores when it loses the focus.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EditShownValue.h"

namespace DuiLib
{
class CControlUI;
class CEditUI;
class CLabelUI;
class CPaintManagerUI;
class CVerticalLayoutUI;
} // namespace DuiLib
class EditUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;

namespace McuInfoPage_Kit
{
// "<prefix><number>" and three blanks, centred.
DuiLib::CLabelUI* HeadLabel_create(DuiLib::CPaintManagerUI* pm, const std::wstring& prefix, int number);
// A field of the head table: centred unless told, disabled (a reading) or editable.
EditUI_Custom* Field_create(DuiLib::CPaintManagerUI* pm, bool editable, bool centred = true);

// The MCU group ("MCU-" and string 487): the caption label and the read-only version field in a
// two-column grid.
GroupBoxUI_Custom* McuGroup_create(DuiLib::CPaintManagerUI* pm, DuiLib::CLabelUI*& caption, EditUI_Custom*& version);

// One row of the head table: its caption, then a cell per head (null: that head has no cell).
struct STableRow
{
    std::wstring caption;
    std::vector<DuiLib::CControlUI*> cells;
};
// The table of blocks ([first, end) heads each, McuInfo_Decode::Blocks_Get): every row of a block,
// caption first; a row shorter than the grid is closed by a filler so that the next caption starts
// a row of its own. Columns: the widest block and the caption, at least minColumns.
GridLayoutUI* Table_create(DuiLib::CPaintManagerUI* pm, const std::vector<STableRow>& rows,
                           const std::vector<std::pair<int, int>>& blocks, int margin, int minColumns = 0);
// A group box titled title holding the grid, sized to it.
GroupBoxUI_Custom* Group_create(DuiLib::CPaintManagerUI* pm, const std::wstring& title, GridLayoutUI* grid);
// A grid of that many columns holding the controls in order (null ones skipped), inset 5.
GridLayoutUI* ButtonBar_create(int columns, const std::vector<DuiLib::CControlUI*>& controls);
// The page frame: background, a one-column grid (child padding, inset) with the parts top to
// bottom, every size fixed to the preferred one.
bool Page_Layout(DuiLib::CVerticalLayoutUI* page, const std::vector<DuiLib::CControlUI*>& parts, int padding, int inset);

// A text told the operator (message 6); false ("failure") when the bus refused it.
bool Text_Post(const std::wstring& text);
// A write of a button: while the machine is not ready text 349 and nothing written; otherwise the
// caption of the ids followed by 432 or 155, by the write's result. The write's result.
bool Write_Run(const std::vector<int>& caption, const std::function<bool()>& write);

// One head of the pages with temperature targets: its label, its temperature (a reading), its
// target and its offset field (null where the page has no offsets).
struct SMcuInfoTempItem
{
    DuiLib::CLabelUI* name = nullptr;
    DuiLib::CEditUI* temperature = nullptr;
    DuiLib::CEditUI* target = nullptr;
    DuiLib::CEditUI* offset = nullptr;
};

// A temperature target or offset field: shown from its setting with three decimals, stored when it
// loses the focus, and only when its text changed (a text that is no number stores 0).
struct STemperatureField
{
    EditShownValue value;
    bool target = true; // false: the offset
    int head = 0;
};
// Shows the setting of the field.
bool TemperatureField_show(STemperatureField& field);
// The stored value when the edit changed; nothing (false) when it did not. The head settings are
// saved after a store.
bool TemperatureField_store(STemperatureField& field, float& stored);
// The rows of heads 1 to heads, with their target and offset fields (offsets false: none) added to
// fields; the temperature field centred when told.
std::vector<SMcuInfoTempItem> TempItems_create(DuiLib::CPaintManagerUI* pm, int heads, bool offsets, bool centredTemperature,
                                               std::vector<STemperatureField>& fields);
// The table rows of those heads: labels, temperatures (88, 440), targets (439, 440) and, with
// offsetRow, offsets (296, 440).
std::vector<STableRow> TempTable_rows(const std::vector<SMcuInfoTempItem>& items, bool offsetRow);
// The field whose edit sent a message; null when none.
STemperatureField* TemperatureField_find(std::vector<STemperatureField>& fields, const DuiLib::CControlUI* sender);
} // namespace McuInfoPage_Kit
