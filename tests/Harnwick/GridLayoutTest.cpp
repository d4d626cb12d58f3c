// The grid's geometry with literal numbers: every control has a fixed size, so no font takes part.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GridLayoutUI.h"
#include "UiTestKit.h"

using DuiLib::CControlUI;

namespace
{
struct SGridCellCase
{
    int width;
    int height;
    int hAlign = 1;
    int vAlign = 1;
    bool grabH = false;
    bool grabV = false;
    int hSpan = 1;
    int vSpan = 1;
    bool visible = true;
};

struct SGridCase
{
    const char* name;
    int columns;
    std::vector<SGridCellCase> cells;
    // Setters, in this order, each only when given.
    int spacingH = -1;
    int spacingV = -1;
    RECT margins{};
    RECT inset{};
    int childPadding = -1;
    bool sameWidth = false;
    bool sameHeight = false;
    SIZE preferred;
    // The area the grid is laid out in (its preferred size when empty).
    SIZE area{};
    // Per cell, relative to the grid's top-left corner.
    std::vector<RECT> rects;
};

CControlUI* gridTest_box(int width, int height)
{
    auto* box = new CControlUI();
    box->SetFixedWidth(width);
    box->SetFixedHeight(height);
    return box;
}

std::string gridTest_rect(const RECT& rect)
{
    std::ostringstream out;
    out << '(' << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom << ')';
    return out.str();
}

const std::vector<SGridCase>& gridTest_cases()
{
    static const std::vector<SGridCase> cases = {
        {.name = "horizontal alignments 1 begin, 2 centre, 3 end, 4 fill",
         .columns = 1,
         .cells = {{100, 10}, {40, 10, 1}, {40, 10, 2}, {40, 10, 3}, {40, 10, 4}},
         .preferred = {100, 50},
         .rects = {{0, 0, 100, 10}, {0, 10, 40, 20}, {30, 20, 70, 30}, {60, 30, 100, 40}, {0, 40, 100, 50}}},
        {.name = "vertical alignments beside a tall cell",
         .columns = 5,
         .cells = {{10, 40}, {10, 10, 1, 1}, {10, 10, 1, 2}, {10, 10, 1, 3}, {10, 10, 1, 4}},
         .preferred = {50, 40},
         .rects = {{0, 0, 10, 40}, {10, 0, 20, 10}, {20, 15, 30, 25}, {30, 30, 40, 40}, {40, 0, 50, 40}}},
        {.name = "spacing, margins and inset add up",
         .columns = 2,
         .cells = {{20, 10}, {20, 10}, {20, 10}, {20, 10}},
         .spacingH = 4,
         .spacingV = 6,
         .margins = {1, 2, 3, 4},
         .inset = {10, 10, 10, 10},
         .preferred = {68, 52},
         .rects = {{11, 12, 31, 22}, {35, 12, 55, 22}, {11, 28, 31, 38}, {35, 28, 55, 38}}},
        {.name = "child padding sets both spacings (after Spacing)",
         .columns = 2,
         .cells = {{20, 10}, {20, 10}, {20, 10}, {20, 10}},
         .spacingH = 2,
         .spacingV = 2,
         .childPadding = 8,
         .preferred = {48, 28},
         .rects = {{0, 0, 20, 10}, {28, 0, 48, 10}, {0, 18, 20, 28}, {28, 18, 48, 28}}},
        {.name = "extra room goes to grabbing columns and rows only",
         .columns = 2,
         .cells = {{50, 20, 4, 4}, {60, 20, 4, 4, true, false}, {50, 30, 4, 4, false, true}, {60, 30, 1, 1}},
         .preferred = {110, 50},
         .area = {200, 100},
         .rects = {{0, 0, 50, 20}, {50, 0, 200, 20}, {0, 20, 50, 100}, {50, 20, 110, 50}}},
        {.name = "without a grabbing cell nothing stretches",
         .columns = 2,
         .cells = {{50, 20, 4, 4}, {60, 20, 4, 4}},
         .preferred = {110, 20},
         .area = {300, 90},
         .rects = {{0, 0, 50, 20}, {50, 0, 110, 20}}},
        {.name = "two grabbing columns share the extra equally, the odd pixel to the last",
         .columns = 3,
         .cells = {{10, 10, 4, 4, true}, {10, 10, 4, 4}, {10, 10, 4, 4, true}},
         .preferred = {30, 10},
         .area = {41, 10},
         .rects = {{0, 0, 15, 10}, {15, 0, 25, 10}, {25, 0, 41, 10}}},
        {.name = "a title spanning all columns widens the last one",
         .columns = 3,
         .cells = {{100, 10, 4, 4, true, false, 3}, {20, 10}, {30, 10}, {40, 10}},
         .spacingH = 2,
         .spacingV = 2,
         .preferred = {100, 22},
         .rects = {{0, 0, 100, 10}, {0, 12, 20, 22}, {22, 12, 52, 22}, {54, 12, 94, 22}}},
        {.name = "a spanning cell widens its grabbing columns, not the others",
         .columns = 2,
         .cells = {{10, 10, 4, 4, true}, {10, 10, 4, 4}, {40, 10, 4, 4, false, false, 2}},
         .preferred = {40, 20},
         .rects = {{0, 0, 30, 10}, {30, 0, 40, 10}, {0, 10, 40, 20}}},
        {.name = "a cell spanning rows keeps its column in the rows below",
         .columns = 2,
         .cells = {{20, 50, 4, 4, false, false, 1, 2}, {30, 10}, {30, 10}, {10, 10}},
         .preferred = {50, 60},
         .rects = {{0, 0, 20, 50}, {20, 0, 50, 10}, {20, 10, 50, 20}, {0, 50, 10, 60}}},
        {.name = "a span that does not fit the rest of the row starts the next; an unused column takes no room",
         .columns = 3,
         .cells = {{10, 10}, {10, 10}, {25, 10, 4, 4, false, false, 2}},
         .preferred = {25, 20},
         .rects = {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 10, 25, 20}}},
        {.name = "equal column widths",
         .columns = 3,
         .cells = {{10, 10}, {30, 10}, {20, 10, 4, 4}},
         .spacingH = 5,
         .spacingV = 0,
         .sameWidth = true,
         .preferred = {100, 10},
         .rects = {{0, 0, 10, 10}, {35, 0, 65, 10}, {70, 0, 100, 10}}},
        {.name = "equal widths hold for a spanning cell too",
         .columns = 2,
         .cells = {{10, 10}, {10, 10}, {50, 10, 4, 4, false, false, 2}},
         .sameWidth = true,
         .preferred = {50, 20},
         .rects = {{0, 0, 10, 10}, {25, 0, 35, 10}, {0, 10, 50, 20}}},
        {.name = "equal row heights",
         .columns = 1,
         .cells = {{10, 10, 4, 4}, {10, 30}},
         .spacingH = 0,
         .spacingV = 4,
         .sameHeight = true,
         .preferred = {10, 64},
         .rects = {{0, 0, 10, 30}, {0, 34, 10, 64}}},
        {.name = "a hidden control takes no cell and no space",
         .columns = 2,
         .cells = {{20, 10}, {50, 50, 1, 1, false, false, 1, 1, false}, {30, 10}, {20, 10}},
         .spacingH = 4,
         .spacingV = 4,
         .preferred = {54, 24},
         .rects = {{0, 0, 20, 10}, {}, {24, 0, 54, 10}, {0, 14, 20, 24}}},
        {.name = "a row of only hidden controls adds no spacing",
         .columns = 1,
         .cells = {{20, 10}, {20, 10, 1, 1, false, false, 1, 1, false}, {20, 10}},
         .spacingH = 0,
         .spacingV = 8,
         .preferred = {20, 28},
         .rects = {{0, 0, 20, 10}, {}, {0, 18, 20, 28}}},
    };
    return cases;
}

struct SBuiltGrid
{
    GridLayoutUI* grid;
    std::vector<CControlUI*> controls;
};

SBuiltGrid gridTest_build(const SGridCase& test)
{
    SBuiltGrid built{new GridLayoutUI(test.columns), {}};
    if (test.spacingH >= 0)
        built.grid->Spacing(test.spacingH, test.spacingV);
    built.grid->Margins(test.margins.left, test.margins.top, test.margins.right, test.margins.bottom);
    built.grid->SetInset(test.inset);
    if (test.childPadding >= 0)
        built.grid->SetChildPadding(test.childPadding);
    built.grid->gridLayout_get().IsSameSize_ColumnWidth(test.sameWidth);
    built.grid->gridLayout_get().IsSameSize_RowHeight(test.sameHeight);
    for (const SGridCellCase& cell : test.cells)
    {
        CControlUI* box = gridTest_box(cell.width, cell.height);
        box->SetVisible(cell.visible);
        EXPECT_TRUE(built.grid->AddData(GridData(box, cell.hAlign, cell.vAlign, cell.grabH, cell.grabV, cell.hSpan, cell.vSpan)));
        built.controls.push_back(box);
    }
    return built;
}
} // namespace

TEST(GridLayout, GeometryTable)
{
    for (const SGridCase& test : gridTest_cases())
    {
        SCOPED_TRACE(test.name);
        SBuiltGrid built = gridTest_build(test);
        std::unique_ptr<GridLayoutUI> owner(built.grid);
        const SIZE preferred = built.grid->PreferredContainerSize();
        EXPECT_EQ(preferred.cx, test.preferred.cx);
        EXPECT_EQ(preferred.cy, test.preferred.cy);
        EXPECT_EQ(built.grid->PreferredContainerWidth(), test.preferred.cx);
        EXPECT_EQ(built.grid->PreferredContainerHeight(), test.preferred.cy);
        const SIZE area = test.area.cx > 0 ? test.area : test.preferred;
        // Placed away from the origin: the cells follow the grid's position.
        built.grid->SetPos(RECT{7, 5, 7 + area.cx, 5 + area.cy}, false);
        for (size_t index = 0; index < test.rects.size(); ++index)
        {
            if (!test.cells[index].visible)
                continue;
            RECT got = built.controls[index]->GetPos();
            got = RECT{got.left - 7, got.top - 5, got.right - 7, got.bottom - 5};
            EXPECT_EQ(gridTest_rect(got), gridTest_rect(test.rects[index])) << "cell " << index;
        }
    }
}

TEST(GridLayout, NullControlsTakeNoCellAndBadAlignmentsFallBack)
{
    GridLayoutUI grid(2);
    EXPECT_TRUE(grid.AddData(nullptr, 4, 4, true, true));
    EXPECT_TRUE(grid.AddData(GridData(nullptr)));
    EXPECT_EQ(grid.DataCount(), 0);
    EXPECT_EQ(grid.PreferredContainerSize().cx, 0);

    CControlUI* first = gridTest_box(10, 10);
    CControlUI* odd = gridTest_box(10, 4);
    ASSERT_TRUE(grid.AddData(first));
    // An alignment that is none of 1..4 is refused in the result but the control still gets a cell
    // (begin, centre), so nothing is lost.
    EXPECT_FALSE(grid.AddData(odd, 7, 0));
    EXPECT_EQ(grid.DataCount(), 2);
    GridCell cell;
    ASSERT_TRUE(grid.Cell_get(odd, cell));
    EXPECT_EQ(cell.data.horizontalAlignment, GridLayoutHAlignment_Left);
    EXPECT_EQ(cell.data.verticalAlignment, GridLayoutVAlignment_Center);
    EXPECT_EQ(cell.row, 0);
    EXPECT_EQ(cell.column, 1);
    grid.SetPos(RECT{0, 0, 20, 10}, false);
    EXPECT_EQ(gridTest_rect(odd->GetPos()), gridTest_rect(RECT{10, 3, 20, 7}));
    // The same control twice is refused.
    EXPECT_FALSE(grid.AddData(first));
    EXPECT_EQ(grid.DataCount(), 2);
}

TEST(GridLayout, ColumnCountOfDataCountPutsAllCellsInOneRow)
{
    GridLayoutUI grid(1);
    grid.Spacing(4, 4);
    for (int width : {10, 20, 30})
        grid.AddData(gridTest_box(width, 10), 4, 4);
    EXPECT_EQ(grid.PreferredContainerSize().cx, 30);
    EXPECT_EQ(grid.PreferredContainerSize().cy, 38);
    grid.ColumnCount(grid.DataCount());
    EXPECT_EQ(grid.ColumnCount(), 3);
    EXPECT_EQ(grid.PreferredContainerSize().cx, 68);
    EXPECT_EQ(grid.PreferredContainerSize().cy, 10);
    // A count below 1 is taken as 1.
    grid.ColumnCount(0);
    EXPECT_EQ(grid.ColumnCount(), 1);
}

TEST(GridLayout, ClearDataDestroysOrHandsBackTheControls)
{
    GridLayoutUI grid(2);
    grid.Margins(3, 3, 3, 3);
    CControlUI* kept = gridTest_box(10, 10);
    grid.AddData(kept);
    grid.AddData(gridTest_box(10, 10));
    ASSERT_TRUE(grid.ClearData(false));
    EXPECT_EQ(grid.DataCount(), 0);
    EXPECT_EQ(grid.PreferredContainerSize().cx, 6);
    EXPECT_EQ(kept->GetParent(), nullptr);
    // Handed back: the caller owns it now, and may add it again.
    ASSERT_TRUE(grid.AddData(kept, 4, 4));
    grid.AddData(gridTest_box(20, 20));
    bool destroyed = false;
    kept->OnDestroy += DuiLib::CDelegate([&](void*) {
        destroyed = true;
        return true;
    });
    ASSERT_TRUE(grid.ClearData(true));
    EXPECT_EQ(grid.DataCount(), 0);
    EXPECT_EQ(grid.GetCount(), 0);
    UiTestKit::pump();
    EXPECT_TRUE(destroyed);
    // A cell added after the clear starts the grid anew.
    CControlUI* fresh = gridTest_box(15, 5);
    grid.AddData(fresh);
    GridCell cell;
    ASSERT_TRUE(grid.Cell_get(fresh, cell));
    EXPECT_EQ(cell.row, 0);
    EXPECT_EQ(cell.column, 0);
}

TEST(GridLayout, UpdateDataAndLayoutFollowAChildThatChanged)
{
    GridLayoutUI grid(2);
    CControlUI* label = gridTest_box(20, 10);
    CControlUI* field = gridTest_box(30, 10);
    grid.AddData(label, 4, 4);
    grid.AddData(field, 4, 4);
    grid.SetPos(RECT{0, 0, 50, 10}, false);
    CControlUI stranger;
    EXPECT_FALSE(grid.UpdateData(&stranger));
    EXPECT_FALSE(grid.UpdateData(nullptr));

    label->SetFixedWidth(40);
    ASSERT_TRUE(grid.UpdateData(label));
    EXPECT_EQ(grid.PreferredContainerSize().cx, 70);
    ASSERT_TRUE(grid.Layout());
    // Within the grid's unchanged position the field moved right.
    EXPECT_EQ(gridTest_rect(field->GetPos()), gridTest_rect(RECT{40, 0, 70, 10}));
}

TEST(GridLayout, ChildrenAddedAsPlainContainerChildrenGetDefaultCells)
{
    GridLayoutUI grid(2);
    CControlUI* a = gridTest_box(10, 10);
    CControlUI* b = gridTest_box(10, 20);
    ASSERT_TRUE(grid.Add(a));
    ASSERT_TRUE(grid.AddAt(b, 0));
    GridCell cell;
    ASSERT_TRUE(grid.Cell_get(a, cell));
    EXPECT_EQ(cell.column, 1);
    EXPECT_EQ(cell.data.horizontalAlignment, GridLayoutHAlignment_Left);
    EXPECT_EQ(cell.data.verticalAlignment, GridLayoutVAlignment_Center);
    grid.SetPos(RECT{0, 0, 20, 20}, false);
    EXPECT_EQ(gridTest_rect(a->GetPos()), gridTest_rect(RECT{10, 5, 20, 15}));
    // Removed children leave their cells.
    ASSERT_TRUE(grid.Remove(b, true));
    EXPECT_FALSE(grid.Cell_get(b, cell));
    delete b;
    ASSERT_TRUE(grid.Cell_get(a, cell));
    EXPECT_EQ(cell.column, 0);
}

namespace
{
DuiLib::CLabelUI* gridTest_label(const wchar_t* text)
{
    auto* label = new DuiLib::CLabelUI();
    label->SetText(text);
    return label;
}
} // namespace

// What a page takes as its fixed size before the window shows is what the shown window lays out:
// sizes from text metrics, a nested grid, a span, a hidden control.
TEST(GridLayout, PreferredSizeBeforeTheShowIsTheLaidOutSize)
{
    UiTestKit::HostWindow host(800, 600);
    auto* inner = new GridLayoutUI(2);
    inner->SetChildPadding(4);
    DuiLib::CLabelUI* innerLabel = gridTest_label(L"Speed (mm/s)");
    inner->AddData(innerLabel, 4, 4);
    inner->AddData(gridTest_box(60, 24), 4, 4, true, false);
    const SIZE innerPreferred = inner->PreferredContainerSize();
    inner->SetFixedWidth(innerPreferred.cx);
    inner->SetFixedHeight(innerPreferred.cy);

    auto* page = new GridLayoutUI(2);
    page->SetInset(RECT{8, 8, 8, 8});
    page->Spacing(4, 4);
    DuiLib::CLabelUI* title = gridTest_label(L"Axis settings of the carriage");
    page->AddData(title, 4, 4, true, false, 2, 1);
    DuiLib::CLabelUI* label = gridTest_label(L"Origin");
    page->AddData(label, 4, 4);
    page->AddData(inner, 4, 4, true, true);
    CControlUI* hidden = gridTest_box(300, 300);
    hidden->SetVisible(false);
    page->AddData(hidden);
    const SIZE labelBefore = label->EstimateSize(SIZE{0, 0});
    const SIZE preferred = page->PreferredContainerSize();
    ASSERT_GT(preferred.cx, 0);
    ASSERT_GT(preferred.cy, 0);
    page->SetFixedWidth(preferred.cx);
    page->SetFixedHeight(preferred.cy);

    host.add(page);
    host.show();
    const RECT pagePos = page->GetPos();
    EXPECT_EQ(pagePos.right - pagePos.left, preferred.cx);
    EXPECT_EQ(pagePos.bottom - pagePos.top, preferred.cy);
    const RECT innerPos = inner->GetPos();
    EXPECT_EQ(innerPos.right - innerPos.left, innerPreferred.cx);
    EXPECT_EQ(innerPos.bottom - innerPos.top, innerPreferred.cy);
    const RECT labelPos = label->GetPos();
    EXPECT_EQ(labelPos.right - labelPos.left, labelBefore.cx);
    // The nested grid's cells lie inside it, and the page's inside the page.
    const RECT innerLabelPos = innerLabel->GetPos();
    EXPECT_GE(innerLabelPos.left, innerPos.left);
    EXPECT_LE(innerLabelPos.right, innerPos.right);
    EXPECT_GE(innerPos.left, pagePos.left + 8);
    EXPECT_LE(innerPos.right, pagePos.right - 8);
    const RECT titlePos = title->GetPos();
    EXPECT_EQ(titlePos.left, pagePos.left + 8);
    EXPECT_EQ(titlePos.right, pagePos.right - 8);
}

// A grid in a plain container fills it (its filling cell takes what the bar above leaves), also
// after the container changes size; a grid of a fixed size keeps it, and in a vertical box a grid
// still takes its preferred height, as the boxes line children up.
TEST(GridLayout, AGridInAPlainContainerFillsIt)
{
    UiTestKit::HostWindow host(800, 600);
    auto* column = new DuiLib::CVerticalLayoutUI();
    auto* page = new DuiLib::CContainerUI();
    page->SetFixedHeight(400);
    auto* grid = new GridLayoutUI(1);
    grid->Spacing(0, 4);
    grid->Margins(0, 0, 0, 0);
    CControlUI* bar = gridTest_box(120, 30);
    grid->AddData(bar, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top);
    auto* content = new DuiLib::CContainerUI();
    grid->AddData(content, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    page->Add(grid);
    column->Add(page);
    auto* fixedPage = new DuiLib::CContainerUI();
    fixedPage->SetFixedHeight(100);
    auto* fixedGrid = new GridLayoutUI(1);
    fixedGrid->SetFixedWidth(200);
    fixedGrid->SetFixedHeight(50);
    fixedGrid->AddData(gridTest_box(40, 20));
    fixedPage->Add(fixedGrid);
    column->Add(fixedPage);
    auto* boxed = new GridLayoutUI(1);
    boxed->AddData(gridTest_box(40, 20));
    column->Add(boxed);
    host.add(column);
    host.show();

    const auto expectFilled = [&](int width) {
        EXPECT_EQ(gridTest_rect(grid->GetPos()), gridTest_rect(page->GetPos()));
        const RECT pagePos = page->GetPos();
        EXPECT_EQ(pagePos.right - pagePos.left, width);
        EXPECT_EQ(gridTest_rect(content->GetPos()), gridTest_rect(RECT{pagePos.left, pagePos.top + 34, pagePos.right, pagePos.bottom}));
    };
    expectFilled(800);
    const RECT fixedPos = fixedGrid->GetPos();
    EXPECT_EQ(fixedPos.right - fixedPos.left, 200);
    EXPECT_EQ(fixedPos.bottom - fixedPos.top, 50);
    const RECT boxedPos = boxed->GetPos();
    EXPECT_EQ(boxedPos.bottom - boxedPos.top, boxed->PreferredContainerSize().cy);

    host.window().ResizeClient(600, 500);
    UiTestKit::pump();
    expectFilled(600);
}

// A grid taller than its container shows its vertical bar beside the cells; the wheel and the bar
// move the cells, within the range; once the content fits again the bar goes.
TEST(GridLayout, AGridTallerThanItsContainerScrolls)
{
    UiTestKit::HostWindow host(300, 200);
    auto* grid = new GridLayoutUI(1);
    grid->SetFixedWidth(200);
    grid->SetFixedHeight(100);
    grid->EnableScrollBar(true, false);
    std::vector<CControlUI*> cells;
    for (int index = 0; index < 10; ++index)
    {
        cells.push_back(gridTest_box(50, 30));
        grid->AddData(cells.back(), GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    host.add(grid);
    host.show();
    DuiLib::CScrollBarUI* bar = grid->GetVerticalScrollBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsVisible());
    const RECT pos = grid->GetPos();
    const int barWidth = bar->GetFixedWidth();
    EXPECT_EQ(gridTest_rect(bar->GetPos()), gridTest_rect(RECT{pos.right - barWidth, pos.top, pos.right, pos.bottom}));
    EXPECT_EQ(grid->GetScrollRange().cy, 200);
    EXPECT_EQ(bar->GetScrollRange(), 200);
    // The cells stop at the bar.
    const auto expectCellsAt = [&](int offset) {
        for (size_t index = 0; index < cells.size(); ++index)
        {
            const int top = pos.top + 30 * static_cast<int>(index) - offset;
            EXPECT_EQ(gridTest_rect(cells[index]->GetPos()), gridTest_rect(RECT{pos.left, top, pos.right - barWidth, top + 30})) << "cell " << index;
        }
    };
    expectCellsAt(0);

    ASSERT_TRUE(UiTestKit::wheel(grid, 1));
    const int line = grid->GetScrollPos().cy;
    EXPECT_GT(line, 0);
    EXPECT_EQ(bar->GetScrollPos(), line);
    expectCellsAt(line);
    // The bar's lower button moves one of its lines on.
    ASSERT_TRUE(UiTestKit::clickAt(bar, POINT{barWidth / 2, (pos.bottom - pos.top) - barWidth / 2}));
    EXPECT_EQ(grid->GetScrollPos().cy, line + bar->GetLineSize());
    expectCellsAt(line + bar->GetLineSize());
    // Never past the end: the last cell ends at the grid's bottom.
    ASSERT_TRUE(UiTestKit::wheel(grid, 20));
    EXPECT_EQ(grid->GetScrollPos().cy, 200);
    EXPECT_EQ(cells.back()->GetPos().bottom, pos.bottom);
    ASSERT_TRUE(UiTestKit::wheel(grid, -3));
    EXPECT_EQ(grid->GetScrollPos().cy, 200 - 3 * line);

    // Content that fits again: no bar, the cells back at the top and as wide as the grid.
    for (size_t index = 3; index < cells.size(); ++index)
        cells[index]->SetVisible(false);
    UiTestKit::pump();
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(grid->GetScrollPos().cy, 0);
    EXPECT_EQ(grid->GetScrollRange().cy, 0);
    EXPECT_EQ(gridTest_rect(cells[2]->GetPos()), gridTest_rect(RECT{pos.left, pos.top + 60, pos.right, pos.top + 90}));
}
