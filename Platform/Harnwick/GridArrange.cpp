/*
 * Computes where controls go, as plain rectangles, without moving a control itself. The grid first
 * gives each item its cells, then sizes columns and rows separately with the same axis code, and
 * last aligns each item inside the room its cells make up. The row layout instead breaks items
 * into lines by width and stacks the lines. Both return the rectangles together with the preferred
 * size, margins included. Two small helpers count and empty the cells of a container.
 */
#include "GridArrangeInternal.h"

#include <algorithm>
#include <numeric>

#include "CCustomBoostLog.h"
#include "UIContainer.h"

namespace Harnwick
{
namespace
{
// One cell along one axis (columns or rows).
struct SAxisCell
{
    int start = 0;
    int span = 1;
    int size = 0;
    bool grab = false;
};

// Sizes of the lines (columns or rows) of one axis.
struct SAxis
{
    std::vector<int> size;
    // A line that no cell covers stays unused: it gets no size, no share of extra room and no
    // spacing.
    std::vector<bool> used;
    std::vector<bool> grab;
    std::vector<int> offset;
    int spacing = 0;

    // Spacing is counted between used lines: sizes 10, unused, 20 with spacing 5 give 35.
    int total() const
    {
        int sum = 0;
        int count = 0;
        for (size_t line = 0; line < size.size(); ++line)
        {
            if (used[line])
            {
                sum += size[line];
                ++count;
            }
        }
        return sum + (count > 1 ? (count - 1) * spacing : 0);
    }

    // Includes the spacing inside the span, which the cell covers too: lines of 30 and 50 with
    // spacing 5 give 85.
    int extent(int start, int span) const
    {
        int sum = 0;
        for (int line = start; line < start + span; ++line)
            sum += size[static_cast<size_t>(line)];
        return sum + (span - 1) * spacing;
    }
};

// Shares 'amount' equally among 'lines'; what does not divide goes one each to the last ones.
void gridArrange_share(std::vector<int>& size, const std::vector<int>& lines, int amount)
{
    if (lines.empty() || amount <= 0)
        return;
    const int count = static_cast<int>(lines.size());
    const int share = amount / count;
    const int rest = amount % count;
    // For example, 11 among three lines is a share of 3 with a rest of 2, so they get 3, 4 and 4.
    for (int index = 0; index < count; ++index)
        size[static_cast<size_t>(lines[static_cast<size_t>(index)])] += share + (index >= count - rest ? 1 : 0);
}

// Sizes the lines in three steps: single-line cells set the minimum, spanning cells widen what is
// still too narrow, and room left in area goes to the grabbing lines. An area of 0 leaves nothing
// to hand out and so yields the natural sizes. Each cell must lie within the given number of
// lines, because its start and span are used as indexes unchecked.
SAxis gridArrange_axis(int lines, int spacing, bool sameSize, const std::vector<SAxisCell>& cells, int area)
{
    SAxis axis;
    axis.spacing = spacing;
    axis.size.assign(static_cast<size_t>(lines), 0);
    axis.used.assign(static_cast<size_t>(lines), false);
    axis.grab.assign(static_cast<size_t>(lines), false);
    axis.offset.assign(static_cast<size_t>(lines), 0);

    std::vector<const SAxisCell*> spanning;
    for (const SAxisCell& cell : cells)
    {
        for (int line = cell.start; line < cell.start + cell.span; ++line)
            axis.used[static_cast<size_t>(line)] = true;
        if (cell.span == 1)
        {
            axis.size[static_cast<size_t>(cell.start)] = std::max(axis.size[static_cast<size_t>(cell.start)], cell.size);
            axis.grab[static_cast<size_t>(cell.start)] = axis.grab[static_cast<size_t>(cell.start)] || cell.grab;
        }
        else
        {
            spanning.push_back(&cell);
        }
    }
    // A spanning cell that grabs over lines none of which grabs makes its last line grab.
    for (const SAxisCell* cell : spanning)
    {
        if (!cell->grab)
            continue;
        bool anyGrabs = false;
        for (int line = cell->start; line < cell->start + cell->span; ++line)
            anyGrabs = anyGrabs || axis.grab[static_cast<size_t>(line)];
        if (!anyGrabs)
            axis.grab[static_cast<size_t>(cell->start + cell->span - 1)] = true;
    }

    if (sameSize)
    {
        int common = 0;
        for (int line = 0; line < lines; ++line)
        {
            if (axis.used[static_cast<size_t>(line)])
                common = std::max(common, axis.size[static_cast<size_t>(line)]);
        }
        for (const SAxisCell* cell : spanning)
        {
            const int need = cell->size - (cell->span - 1) * spacing;
            // Rounds up so that the equal lines together hold the cell: 101 over three lines with
            // spacing 5 needs 91, hence 31 each. Rounding down would leave it one short.
            common = std::max(common, (need + cell->span - 1) / cell->span);
        }
        for (int line = 0; line < lines; ++line)
        {
            if (axis.used[static_cast<size_t>(line)])
                axis.size[static_cast<size_t>(line)] = common;
        }
    }
    else
    {
        // Narrow spans go first, so a wider cell over the same lines asks just for what they still
        // lack. The stable sort keeps equal spans in item order.
        std::stable_sort(spanning.begin(), spanning.end(), [](const SAxisCell* a, const SAxisCell* b) { return a->span < b->span; });
        for (const SAxisCell* cell : spanning)
        {
            const int deficit = cell->size - axis.extent(cell->start, cell->span);
            if (deficit <= 0)
                continue;
            std::vector<int> targets;
            for (int line = cell->start; line < cell->start + cell->span; ++line)
            {
                if (axis.grab[static_cast<size_t>(line)])
                    targets.push_back(line);
            }
            // With no grabbing line the last one takes the whole deficit: a cell of 100 over lines
            // of 30 and 40 with spacing 5 lacks 25, and the second line becomes 65.
            if (targets.empty())
                targets.push_back(cell->start + cell->span - 1);
            gridArrange_share(axis.size, targets, deficit);
        }
    }

    // Extra room goes to the grabbing lines (all of them alike when the sizes are kept equal).
    const int extra = area - axis.total();
    // Lines are not shrunk when the area is too small; the content then runs past it.
    if (extra > 0)
    {
        bool anyGrabs = false;
        for (int line = 0; line < lines; ++line)
            anyGrabs = anyGrabs || (axis.used[static_cast<size_t>(line)] && axis.grab[static_cast<size_t>(line)]);
        std::vector<int> targets;
        for (int line = 0; line < lines; ++line)
        {
            if (axis.used[static_cast<size_t>(line)] && (sameSize ? anyGrabs : axis.grab[static_cast<size_t>(line)]))
                targets.push_back(line);
        }
        gridArrange_share(axis.size, targets, extra);
    }
    return axis;
}

// An unused line gets the position of the next used one and does not move it on, so empty columns
// or rows leave no gap.
void gridArrange_offsets(SAxis& axis, int start)
{
    int position = start;
    for (size_t line = 0; line < axis.size.size(); ++line)
    {
        axis.offset[line] = position;
        if (axis.used[line])
            position += axis.size[line] + axis.spacing;
    }
}

// Where a control of 'size' sits in a cell at 'start' of 'extent' under 'alignment'; returns its start
// and sets its size.
int gridArrange_align(int alignment, int start, int extent, int& size)
{
    if (alignment == 4)
    {
        size = extent;
        return start;
    }
    // A control larger than its cell is cut to the cell, while a smaller one keeps its size.
    // Centring rounds down: 30 in an extent of 75 starting at 10 begins at 32.
    size = std::min(size, extent);
    switch (alignment)
    {
    case 2:
        return start + (extent - size) / 2;
    case 3:
        return start + extent - size;
    default:
        return start;
    }
}
} // namespace

// Without an area the rectangles use the natural sizes. With one, both axes are sized again from
// the same cells, while the preferred size still comes from the natural pass.
SGridPlacement Grid_arrange(const GridLayout& layout, const RECT& margins, const std::vector<SGridItem>& items, const SIZE* area)
{
    const int columns = layout.ColumnCount();
    SGridPlacement placement;
    placement.rects.resize(items.size());
    placement.column.resize(items.size());
    placement.row.resize(items.size());

    // Places, row by row; a cell spanning rows keeps its places in the rows below.
    std::vector<std::vector<bool>> taken;
    const auto isFree = [&](int row, int column, int hSpan, int vSpan) {
        for (int r = row; r < row + vSpan; ++r)
        {
            // Rows not yet in the table hold nothing, so they count as free.
            if (r >= static_cast<int>(taken.size()))
                break;
            for (int c = column; c < column + hSpan; ++c)
            {
                if (taken[static_cast<size_t>(r)][static_cast<size_t>(c)])
                    return false;
            }
        }
        return true;
    };
    int row = 0;
    int column = 0;
    int rows = 0;
    for (size_t index = 0; index < items.size(); ++index)
    {
        // A span wider than the grid is cut to it; otherwise the search below would never find a
        // place. The column count must be at least 1, as std::clamp needs its bounds in order.
        const int hSpan = std::clamp(items[index].hSpan, 1, columns);
        const int vSpan = std::max(1, items[index].vSpan);
        // The width test comes first because isFree indexes the columns unchecked. With three
        // columns, a 2x2 item at row 0 and a single one beside it, a next item two wide fails in
        // row 1 and lands at row 2, column 0. The search only moves forward, so the free cell in
        // row 1 stays empty.
        while (column + hSpan > columns || !isFree(row, column, hSpan, vSpan))
        {
            if (column + hSpan > columns)
            {
                ++row;
                column = 0;
            }
            else
            {
                ++column;
            }
        }
        if (static_cast<int>(taken.size()) < row + vSpan)
            taken.resize(static_cast<size_t>(row + vSpan), std::vector<bool>(static_cast<size_t>(columns), false));
        for (int r = row; r < row + vSpan; ++r)
        {
            for (int c = column; c < column + hSpan; ++c)
                taken[static_cast<size_t>(r)][static_cast<size_t>(c)] = true;
        }
        placement.column[index] = column;
        placement.row[index] = row;
        rows = std::max(rows, row + vSpan);
        column += hSpan;
    }

    std::vector<SAxisCell> horizontal;
    std::vector<SAxisCell> vertical;
    for (size_t index = 0; index < items.size(); ++index)
    {
        const SGridItem& item = items[index];
        // The spans are limited exactly as during placement, so the cells stay inside the axis. A
        // negative preferred size counts as 0.
        horizontal.push_back({placement.column[index], std::clamp(item.hSpan, 1, columns), std::max(0, item.preferred.cx), item.grabH});
        vertical.push_back({placement.row[index], std::max(1, item.vSpan), std::max(0, item.preferred.cy), item.grabV});
    }
    const int marginsWidth = margins.left + margins.right;
    const int marginsHeight = margins.top + margins.bottom;
    const SAxis natural_h = gridArrange_axis(columns, layout.HorizontalSpacing(), layout.IsSameSize_ColumnWidth(), horizontal, 0);
    const SAxis natural_v = gridArrange_axis(rows, layout.VerticalSpacing(), layout.IsSameSize_RowHeight(), vertical, 0);
    placement.preferred = SIZE{natural_h.total() + marginsWidth, natural_v.total() + marginsHeight};

    // The lines share what is left of the area after the margins.
    SAxis axis_h = area ? gridArrange_axis(columns, layout.HorizontalSpacing(), layout.IsSameSize_ColumnWidth(), horizontal, area->cx - marginsWidth) : natural_h;
    SAxis axis_v = area ? gridArrange_axis(rows, layout.VerticalSpacing(), layout.IsSameSize_RowHeight(), vertical, area->cy - marginsHeight) : natural_v;
    gridArrange_offsets(axis_h, margins.left);
    gridArrange_offsets(axis_v, margins.top);

    for (size_t index = 0; index < items.size(); ++index)
    {
        const SGridItem& item = items[index];
        const SAxisCell& h = horizontal[index];
        const SAxisCell& v = vertical[index];
        int width = h.size;
        int height = v.size;
        const int x = gridArrange_align(item.hAlign, axis_h.offset[static_cast<size_t>(h.start)], axis_h.extent(h.start, h.span), width);
        const int y = gridArrange_align(item.vAlign, axis_v.offset[static_cast<size_t>(v.start)], axis_v.extent(v.start, v.span), height);
        placement.rects[index] = RECT{x, y, x + width, y + height};
    }
    return placement;
}

// Places items left to right and starts a new row when the next one no longer fits; a wrapWidth of
// 0 or less keeps them all in one row.
SGridPlacement Row_arrange(int hSpacing, int vSpacing, const RECT& margins, const std::vector<SIZE>& items, int wrapWidth)
{
    SGridPlacement placement;
    placement.rects.resize(items.size());
    placement.column.resize(items.size());
    placement.row.resize(items.size());
    const int contentWidth = wrapWidth - margins.left - margins.right;

    // First the rows (which items, how tall), then the rectangles.
    int x = 0;
    int row = 0;
    int column = 0;
    int widest = 0;
    std::vector<int> rowHeight;
    for (size_t index = 0; index < items.size(); ++index)
    {
        const int width = std::max(0, items[index].cx);
        const int height = std::max(0, items[index].cy);
        // With a content width of 100 and spacing 5, a 40 after a 60 needs 105 and wraps. The
        // first item of a row is exempt, so one that is too wide gets a row of its own and leaves
        // no empty row before it.
        if (column > 0 && wrapWidth > 0 && x + hSpacing + width > contentWidth)
        {
            ++row;
            column = 0;
            x = 0;
        }
        if (column > 0)
            x += hSpacing;
        if (static_cast<int>(rowHeight.size()) <= row)
            rowHeight.push_back(0);
        rowHeight[static_cast<size_t>(row)] = std::max(rowHeight[static_cast<size_t>(row)], height);
        // The top stays 0 for now, as the heights of the rows above are not final until all items
        // are seen.
        placement.rects[index] = RECT{x, 0, x + width, height};
        placement.row[index] = row;
        placement.column[index] = column;
        x += width;
        widest = std::max(widest, x);
        ++column;
    }
    std::vector<int> rowTop(rowHeight.size(), 0);
    int y = margins.top;
    for (size_t r = 0; r < rowHeight.size(); ++r)
    {
        rowTop[r] = y;
        y += rowHeight[r] + vSpacing;
    }
    // y has one spacing too many after the last row: heights 20 and 30, spacing 5 and top margin
    // 10 end at 70, which leaves 55.
    const int content = rowHeight.empty() ? 0 : y - vSpacing - margins.top;
    for (size_t index = 0; index < items.size(); ++index)
    {
        RECT& rect = placement.rects[index];
        const int top = rowTop[static_cast<size_t>(placement.row[index])];
        rect = RECT{rect.left + margins.left, top, rect.right + margins.left, top + (rect.bottom - rect.top)};
    }
    placement.preferred = SIZE{widest + margins.left + margins.right, content + margins.top + margins.bottom};
    return placement;
}

// Floating children take no cell, so they are not counted.
int Cells_count(const DuiLib::CContainerUI& layout)
{
    int count = 0;
    for (int index = 0; index < layout.GetCount(); ++index)
    {
        DuiLib::CControlUI* child = layout.GetItemAt(index);
        if (child && !child->IsFloat())
            ++count;
    }
    return count;
}

bool Cells_clear(DuiLib::CContainerUI& layout, bool destroy)
{
    if (destroy)
    {
        layout.RemoveAll();
        return true;
    }
    // Detaches from the end until the container is empty, floating children included. On a failure
    // it stops, and the controls already detached stay out.
    while (layout.GetCount() > 0)
    {
        if (!layout.RemoveAt(layout.GetCount() - 1, true))
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: detach a cell's control";
            return false;
        }
    }
    return true;
}
} // namespace Harnwick
