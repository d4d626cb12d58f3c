#include "UiTreeCells.h"

#include <sstream>

#include "GridLayoutUI.h"
#include "RowLayoutUI.h"

std::string uitree_detail::Cell_Describe(DuiLib::CControlUI* parent, DuiLib::CControlUI* child)
{
    std::ostringstream out;
    if (auto* grid = dynamic_cast<GridLayoutUI*>(parent))
    {
        GridCell cell;
        if (!grid->Cell_get(child, cell))
            return "cell(none)";
        const GridData& d = cell.data;
        if (cell.row < 0)
            out << "cell(-)";
        else
            out << "cell(" << cell.column << "," << cell.row << ")";
        if (d.horizontalSpan != 1 || d.verticalSpan != 1)
            out << " span=" << d.horizontalSpan << "x" << d.verticalSpan;
        out << " align=" << d.horizontalAlignment << "," << d.verticalAlignment;
        if (d.grabExcessHorizontalSpace || d.grabExcessVerticalSpace)
            out << " grab=" << (d.grabExcessHorizontalSpace ? "x" : "") << (d.grabExcessVerticalSpace ? "y" : "");
        return out.str();
    }
    if (auto* rows = dynamic_cast<RowLayoutUI*>(parent))
    {
        RowCell cell;
        if (!rows->Cell_get(child, cell))
            return "cell(none)";
        if (cell.row < 0)
            return "cell(-)";
        out << "cell(" << cell.column << "," << cell.row << ")";
        return out.str();
    }
    return {};
}

std::vector<uitree_detail::SCellSize> uitree_detail::CellSizes_Describe(DuiLib::CControlUI* control)
{
    auto* grid = dynamic_cast<GridLayoutUI*>(control);
    if (!grid)
        return {};
    const GridLayout& layout = grid->gridLayout_get();
    const RECT margins = layout.Margins();
    return {
        {"columns", {layout.ColumnCount()}, ""},
        {"spacing", {layout.HorizontalSpacing(), layout.VerticalSpacing()}, ","},
        {"margins", {margins.left, margins.top, margins.right, margins.bottom}, ","},
        {"samesize", {layout.IsSameSize_ColumnWidth() ? 1 : 0, layout.IsSameSize_RowHeight() ? 1 : 0}, ","},
    };
}

bool uitree_detail::Cells_Tile(DuiLib::CControlUI* container)
{
    return dynamic_cast<GridLayoutUI*>(container) || dynamic_cast<RowLayoutUI*>(container);
}
