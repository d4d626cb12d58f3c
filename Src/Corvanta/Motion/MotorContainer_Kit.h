#pragma once
// What the motor containers of the motor parameter tab share: the title of a motor, the access check
// of a page, and the grid that stacks the title and the motor's pages (a page not made takes no cell).
#include <cstdint>
#include <initializer_list>
#include <string>

namespace DuiLib
{
class CContainerUI;
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib
class GridLayoutUI;

class MotorContainer_Kit
{
public:
    MotorContainer_Kit() = delete;

    // Strings 276 and 311 joined, then the suffix ("(X)", "(Y2)" ...); null when it cannot be made.
    static DuiLib::CLabelUI* title_create(DuiLib::CPaintManagerUI* pm, const std::wstring& suffix);
    // "(" string ")" for the motors named by a localised string.
    static std::wstring suffix_of_string(int32_t stringId);
    // The operator's access level opens the function.
    static bool permitted(int32_t function);

    // One cell of a container's grid: the control (null: no cell) and whether it takes the whole row.
    struct SCell
    {
        DuiLib::CControlUI* control;
        bool fullRow = false;
    };
    // Scroll bars (16) on the container when asked; a grid of the columns (spacing 4, margins 8, the
    // settings background) with the cells in order, each aligned 4 and 4 without grab, fixed to its
    // preferred size and added as the container's only child.
    static GridLayoutUI* grid_build(DuiLib::CContainerUI* container, bool scrollBars, int columns,
                                    std::initializer_list<SCell> cells);
};
