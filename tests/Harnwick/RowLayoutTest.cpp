// The row layout: cells in order along a row, wrapping at the width.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "RowLayoutUI.h"
#include "UiTestKit.h"

using DuiLib::CControlUI;

namespace
{
CControlUI* rowTest_box(int width, int height)
{
    auto* box = new CControlUI();
    box->SetFixedWidth(width);
    box->SetFixedHeight(height);
    return box;
}

std::string rowTest_rect(const RECT& rect)
{
    std::ostringstream out;
    out << '(' << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom << ')';
    return out.str();
}
} // namespace

TEST(RowLayout, CellsWrapAtTheWidth)
{
    RowLayoutUI row(1);
    row.SetChildPadding(4);
    row.SetInset(RECT{8, 8, 8, 8});
    std::vector<CControlUI*> cells;
    for (int index = 0; index < 5; ++index)
    {
        cells.push_back(rowTest_box(40, index == 1 ? 30 : 20));
        ASSERT_TRUE(row.AddData(RowData(cells.back())));
    }
    EXPECT_TRUE(row.AddData(nullptr));
    EXPECT_EQ(row.DataCount(), 5);
    // Unwrapped: one row.
    EXPECT_EQ(row.PreferredContainerWidth(), 8 + 5 * 40 + 4 * 4 + 8);
    EXPECT_EQ(row.PreferredContainerHeight(), 8 + 30 + 8);

    // Three cells fit in 144 pixels: 8 + 40 + 4 + 40 + 4 + 40 + 8.
    row.SetPos(RECT{0, 0, 144, 200}, false);
    EXPECT_EQ(rowTest_rect(cells[0]->GetPos()), rowTest_rect(RECT{8, 8, 48, 28}));
    EXPECT_EQ(rowTest_rect(cells[2]->GetPos()), rowTest_rect(RECT{96, 8, 136, 28}));
    // The second row starts below the tallest cell of the first.
    EXPECT_EQ(rowTest_rect(cells[3]->GetPos()), rowTest_rect(RECT{8, 42, 48, 62}));
    EXPECT_EQ(rowTest_rect(cells[4]->GetPos()), rowTest_rect(RECT{52, 42, 92, 62}));
    RowCell cell;
    ASSERT_TRUE(row.Cell_get(cells[4], cell));
    EXPECT_EQ(cell.row, 1);
    EXPECT_EQ(cell.column, 1);

    // A fixed width wraps the preferred size too.
    row.SetFixedWidth(144);
    EXPECT_EQ(row.PreferredContainerHeight(), 8 + 30 + 4 + 20 + 8);
    // One cell wider than the width stands alone in its row.
    row.SetPos(RECT{0, 0, 40, 200}, false);
    EXPECT_EQ(rowTest_rect(cells[1]->GetPos()), rowTest_rect(RECT{8, 32, 48, 62}));
}

TEST(RowLayout, SpacingMarginsHiddenCellsAndClearData)
{
    RowLayoutUI row(1);
    row.Spacing(6, 2);
    row.Margins(1, 2, 3, 4);
    CControlUI* a = rowTest_box(10, 10);
    CControlUI* hidden = rowTest_box(50, 50);
    CControlUI* b = rowTest_box(10, 10);
    row.AddData(a);
    row.AddData(hidden);
    row.AddData(b);
    hidden->SetVisible(false);
    EXPECT_EQ(row.PreferredContainerWidth(), 1 + 10 + 6 + 10 + 3);
    EXPECT_EQ(row.PreferredContainerHeight(), 2 + 10 + 4);
    row.SetPos(RECT{0, 0, 30, 16}, false);
    EXPECT_EQ(rowTest_rect(b->GetPos()), rowTest_rect(RECT{17, 2, 27, 12}));

    bool destroyed = false;
    a->OnDestroy += DuiLib::CDelegate([&](void*) {
        destroyed = true;
        return true;
    });
    ASSERT_TRUE(row.ClearData());
    EXPECT_EQ(row.DataCount(), 0);
    UiTestKit::pump();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(row.PreferredContainerWidth(), 4);
    EXPECT_EQ(row.PreferredContainerHeight(), 6);
}

// Cells that wrap below the layout's height bring its vertical bar; the narrower width the bar leaves
// wraps them again, and the range is that of the cells as they then stand.
TEST(RowLayout, WrappedCellsTallerThanTheLayoutBringTheScrollBar)
{
    RowLayoutUI row(1);
    row.Spacing(0, 0);
    row.EnableScrollBar(true, false);
    DuiLib::CScrollBarUI* bar = row.GetVerticalScrollBar();
    ASSERT_NE(bar, nullptr);
    bar->SetFixedWidth(16);
    std::vector<CControlUI*> cells;
    for (int index = 0; index < 5; ++index)
    {
        cells.push_back(rowTest_box(40, 20));
        row.AddData(RowData(cells.back()));
    }
    // Two a row in 90 pixels make 60 > 50: with the bar 74 pixels are left, one cell a row.
    row.SetPos(RECT{0, 0, 90, 50}, false);
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_EQ(rowTest_rect(bar->GetPos()), rowTest_rect(RECT{74, 0, 90, 50}));
    EXPECT_EQ(row.GetScrollRange().cy, 50);
    EXPECT_EQ(rowTest_rect(cells[1]->GetPos()), rowTest_rect(RECT{0, 20, 40, 40}));
    row.SetScrollPos(SIZE{0, 30});
    EXPECT_EQ(bar->GetScrollPos(), 30);
    EXPECT_EQ(rowTest_rect(cells[1]->GetPos()), rowTest_rect(RECT{0, -10, 40, 10}));
    row.SetScrollPos(SIZE{0, 80});
    EXPECT_EQ(row.GetScrollPos().cy, 50);

    // Two cells fit: the bar goes, the offset with it, and they share a row again.
    for (size_t index = 2; index < cells.size(); ++index)
        cells[index]->SetVisible(false);
    row.SetPos(RECT{0, 0, 90, 50}, false);
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(row.GetScrollPos().cy, 0);
    EXPECT_EQ(rowTest_rect(cells[1]->GetPos()), rowTest_rect(RECT{40, 0, 80, 20}));
}
