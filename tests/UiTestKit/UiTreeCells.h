#pragma once
// The grid and row layouts' part of the tree dump and of the geometry checks (private to the kit).
#include <string>
#include <vector>

namespace DuiLib
{
class CControlUI;
}

namespace uitree_detail
{
struct SCellSize
{
    std::string name;
    std::vector<long> values;
    std::string separator;
};

// "cell(...)" for a child of a grid or row layout: its place and the codes the page gave it.
std::string Cell_Describe(DuiLib::CControlUI* parent, DuiLib::CControlUI* child);
// The layout's own sizes (columns, spacing, margins) for a grid or row layout.
std::vector<SCellSize> CellSizes_Describe(DuiLib::CControlUI* control);
// True for layouts whose cells never share pixels.
bool Cells_Tile(DuiLib::CControlUI* container);
} // namespace uitree_detail
