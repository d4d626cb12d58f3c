/*
 * Setters for a grid's parameters: they raise a column count below 1 to 1 and negative spacings or
 * margins to 0.
 */
#include "GridLayout.h"

#include <algorithm>

GridLayout::GridLayout(int columns)
{
    // Goes through the setter, so the constructor's count is clamped too.
    ColumnCount(columns);
}

void GridLayout::ColumnCount(int columns)
{
    m_columns = std::max(1, columns);
}

void GridLayout::Spacing(int horizontal, int vertical)
{
    m_horizontalSpacing = std::max(0, horizontal);
    m_verticalSpacing = std::max(0, vertical);
}

void GridLayout::Margins(int left, int top, int right, int bottom)
{
    m_margins = RECT{std::max(0, left), std::max(0, top), std::max(0, right), std::max(0, bottom)};
}
