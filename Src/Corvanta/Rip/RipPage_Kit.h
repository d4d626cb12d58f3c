#pragma once
// What the RIP pages share: a label sized to its text, at least as wide as asked (an empty label
// takes the height of a line, so that a value shown later has its room); the file dialog of their
// "..." and select buttons, whose chosen path becomes the remembered previous path; and the way a
// page holds a control it made but has not placed yet.
#include <string>
#include <vector>

namespace DuiLib
{
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib
struct HWND__;

namespace RipPage_Kit
{
DuiLib::CLabelUI* label_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, int minWidth = 0);

// How a file dialog ended.
enum class EPick
{
    Cancelled, // nothing chosen; nothing changed
    Chosen,    // path holds the choice, stored as the previous file path
    Failed,    // an empty path confirmed, or the previous path not stored ("failure" logged)
};
struct SPickParam
{
    std::wstring filterName;
    std::vector<std::wstring> patterns;
    bool save = false;
    std::wstring proposedName;
};
// One filter of the patterns, then all files; started in the previous file path's folder.
EPick file_pick(HWND__* owner, const SPickParam& param, std::wstring& path);

// Deletes the controls that no container took (made before a later step failed); the placed ones
// belong to their containers.
void unplaced_discard(const std::vector<DuiLib::CControlUI*>& controls);
} // namespace RipPage_Kit

class GridLayoutUI;
class GroupBoxUI_Custom;
namespace DuiLib
{
class CContainerUI;
} // namespace DuiLib

namespace RipPage_Kit
{
// The width of a driver page's value control.
constexpr int GroupRow_ValueWidth = 400;
// The controls of a driver page's group: a row of label, value (400 wide), small button, and the
// action button below them across the row.
struct SGroupRow
{
    DuiLib::CControlUI* title = nullptr;
    DuiLib::CControlUI* label = nullptr;
    DuiLib::CControlUI* value = nullptr;
    DuiLib::CControlUI* small = nullptr;
    DuiLib::CControlUI* action = nullptr;
    GroupBoxUI_Custom* group = nullptr;
};
// Lays the row out in the group box, the group box below the title in the page's own grid, which
// is added to the page at its preferred size.
bool groupRow_layout(DuiLib::CContainerUI* page, const SGroupRow& row, GridLayoutUI*& inner, GridLayoutUI*& outer);
} // namespace RipPage_Kit
