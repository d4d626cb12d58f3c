#pragma once
// The parameters of a grid's arrangement: columns, spacing between cells, margins inside the grid, and
// whether all columns (rows) take the width (height) of the widest (tallest).
#include "WinTypes.h"

class GridLayout
{
public:
    explicit GridLayout(int columns = 1);

    // At least 1; a smaller count is taken as 1.
    int ColumnCount() const { return m_columns; }
    void ColumnCount(int columns);

    // Between neighbouring cells; negative values are taken as 0.
    int HorizontalSpacing() const { return m_horizontalSpacing; }
    int VerticalSpacing() const { return m_verticalSpacing; }
    void Spacing(int horizontal, int vertical);

    // Inside the grid, around all cells (the container's inset adds to them).
    RECT Margins() const { return m_margins; }
    void Margins(int left, int top, int right, int bottom);

    bool IsSameSize_ColumnWidth() const { return m_sameColumnWidth; }
    void IsSameSize_ColumnWidth(bool same) { m_sameColumnWidth = same; }
    bool IsSameSize_RowHeight() const { return m_sameRowHeight; }
    void IsSameSize_RowHeight(bool same) { m_sameRowHeight = same; }

private:
    int m_columns = 1;
    int m_horizontalSpacing = 0;
    int m_verticalSpacing = 0;
    RECT m_margins{};
    bool m_sameColumnWidth = false;
    bool m_sameRowHeight = false;
};
