#pragma once
// What the two combined settings pages share: their row labels, the cleaning-programme combos and
// the one-member store of the basic common record.
#include <functional>
#include <initializer_list>
#include <string>

namespace DuiLib
{
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib
class ComboUI_Custom;
class GridLayoutUI;
struct SBasicCommonParam;

namespace combineSetting
{
// A row label as wide as its text.
DuiLib::CLabelUI* label_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text);
// The "none" item (tag -1, local string 289), then the third programme list's names by index,
// the stored index selected. Null ("failure") when a name cannot be read.
ComboUI_Custom* programmeCombo_create(DuiLib::CPaintManagerUI* pm, int storedIndex);
// The current basic common record with one member changed by edit, stored with its file; false
// ("failure" with the row's name) when the store refuses it.
bool basicCommon_store(const char* row, const std::function<void(SBasicCommonParam&)>& edit);
// Frees the controls a page made before its build failed (they are in no tree) and nulls them.
template <class... TControls>
void controls_free(TControls*&... controls)
{
    ((delete controls, controls = nullptr), ...);
}
// The page's grid: two columns, spacing 4 and 4, margins 8, the title across both.
GridLayoutUI* grid_create(DuiLib::CLabelUI* title);
// A label and its value control as one row, or (null label) a control across both columns.
void grid_row(GridLayoutUI* grid, DuiLib::CControlUI* label, DuiLib::CControlUI* value);
} // namespace combineSetting
