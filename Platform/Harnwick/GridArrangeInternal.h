#pragma once
// How the grid and row layouts place their cells; used by GridLayoutUI and RowLayoutUI only.
#include <vector>

#include "GridLayout.h"

namespace DuiLib
{
class CContainerUI;
}

namespace Harnwick
{
// One visible cell: the preferred size of its control, its alignments (1 begin, 2 centre, 3 end,
// 4 fill), whether it takes extra width or height, and its spans.
struct SGridItem
{
    SIZE preferred{};
    int hAlign = 1;
    int vAlign = 2;
    bool grabH = false;
    bool grabV = false;
    int hSpan = 1;
    int vSpan = 1;
};

struct SGridPlacement
{
    // Margins, columns (rows) and the spacing between them; hidden columns and rows take neither.
    SIZE preferred{};
    // Per item: its control's rectangle relative to the grid's top-left corner, and its cell.
    std::vector<RECT> rects;
    std::vector<int> column;
    std::vector<int> row;
};

// Cells fill the grid row by row, each after the previous one, skipping places that a cell spanning
// rows above already takes. Columns (rows) are as wide (tall) as their widest (tallest) single-span
// cell; a spanning cell that needs more widens its grabbing columns equally, else its last one.
// When 'area' is larger than the preferred size, the extra goes equally to grabbing columns (rows);
// without any, nothing stretches. 'margins' is everything around the cells.
SGridPlacement Grid_arrange(const GridLayout& layout, const RECT& margins, const std::vector<SGridItem>& items, const SIZE* area);

// Cells in order along a row, wrapping to a new row where the next cell would pass 'wrapWidth' (none
// when wrapWidth <= 0); each row as tall as its tallest cell, each cell at its preferred size.
SGridPlacement Row_arrange(int hSpacing, int vSpacing, const RECT& margins, const std::vector<SIZE>& items, int wrapWidth);

// What both layouts count and clear alike: the children that take a cell (all but floating ones);
// clearing destroys them, or detaches them for the caller to keep ("failure" when one will not go).
int Cells_count(const DuiLib::CContainerUI& layout);
bool Cells_clear(DuiLib::CContainerUI& layout, bool destroy);
} // namespace Harnwick
