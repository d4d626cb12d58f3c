// The layer's own layout: fixed sizes honoured, the rest shared, hidden controls take no space,
// insets, child padding and margins, placement across, floats, scroll bars kept in range, and
// preferred sizes taken before any window shows.
#include "UiTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace DuiLib;
using namespace UiTestKit;

namespace
{
CControlUI* layout_Fixed(int w, int h)
{
    auto* c = new CControlUI();
    c->SetFixedWidth(w);
    c->SetFixedHeight(h);
    return c;
}

RECT layout_Rect(CControlUI* c) { return c->GetPos(); }
} // namespace

// Found by argument lookup for RECT, which lives in the global namespace.
static bool operator==(const RECT& a, const RECT& b) { return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom; }
static std::ostream& operator<<(std::ostream& os, const RECT& r) { return os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")"; }

// Rows with literal numbers: a host of 400 x 300 whose root holds one box filling it.
TEST(Layout, RowsAndColumns)
{
    HostWindow host(400, 300);
    auto* box = new CVerticalLayoutUI();
    host.add(box);
    host.show();

    box->SetInset(RECT{5, 5, 5, 5});
    box->SetChildPadding(4);
    CControlUI* a = layout_Fixed(0, 30);
    CControlUI* b = layout_Fixed(100, 40);
    CControlUI* rest = layout_Fixed(0, 0);
    CControlUI* tail = layout_Fixed(0, 20);
    b->SetAttribute(L"align", L"center");
    box->Add(a);
    box->Add(b);
    box->Add(rest);
    box->Add(tail);
    pump();
    EXPECT_EQ(layout_Rect(a), (RECT{5, 5, 395, 35}));
    EXPECT_EQ(layout_Rect(b), (RECT{150, 39, 250, 79}));
    // The free control takes what the fixed ones leave: 290 - 30 - 40 - 20 - 3 * 4.
    EXPECT_EQ(layout_Rect(rest), (RECT{5, 83, 395, 271}));
    EXPECT_EQ(layout_Rect(tail), (RECT{5, 275, 395, 295}));

    // A hidden control takes no space after the next layout.
    b->SetVisible(false);
    pump();
    EXPECT_EQ(layout_Rect(rest), (RECT{5, 39, 395, 271}));

    // Margins of a child; min and max sizes of a free one.
    a->SetPadding(RECT{10, 2, 20, 3});
    rest->SetMaxHeight(100);
    pump();
    EXPECT_EQ(layout_Rect(a), (RECT{15, 7, 375, 37}));
    EXPECT_EQ(layout_Rect(rest), (RECT{5, 44, 395, 144}));
}

TEST(Layout, HorizontalPlacementFloatsAndTabs)
{
    HostWindow host(400, 300);
    auto* row = new CHorizontalLayoutUI();
    row->SetFixedHeight(100);
    host.add(row);
    auto* tabs = new CTabLayoutUI();
    tabs->SetFixedHeight(100);
    host.add(tabs);
    host.show();

    CControlUI* left = layout_Fixed(50, 20);
    CControlUI* mid = layout_Fixed(0, 40);
    CControlUI* right = layout_Fixed(60, 0);
    mid->SetAttribute(L"valign", L"vcenter");
    row->Add(left);
    row->Add(mid);
    row->Add(right);
    CControlUI* floating = layout_Fixed(30, 10);
    floating->SetFloat(true);
    floating->SetFixedXY(SIZE{7, 9});
    row->Add(floating);
    pump();
    EXPECT_EQ(layout_Rect(left), (RECT{0, 0, 50, 20}));
    EXPECT_EQ(layout_Rect(mid), (RECT{50, 30, 340, 70}));
    EXPECT_EQ(layout_Rect(right), (RECT{340, 0, 400, 100}));
    EXPECT_EQ(layout_Rect(floating), (RECT{7, 9, 37, 19}));

    // One tab page at a time, filling the tab layout.
    CControlUI* first = new CControlUI();
    CControlUI* second = new CControlUI();
    tabs->Add(first);
    tabs->Add(second);
    pump();
    EXPECT_EQ(tabs->GetCurSel(), 0);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_FALSE(second->IsVisible());
    EXPECT_TRUE(tabs->SelectItem(1));
    pump();
    EXPECT_FALSE(first->IsVisible());
    EXPECT_EQ(layout_Rect(second), (RECT{0, 100, 400, 200}));
}

// A label's preferred size comes from its fixed size or its font's metrics before any window shows,
// and is the size the layout gives it.
TEST(Layout, PreferredSizesBeforeTheShowEqualTheLaidOutSizes)
{
    HostWindow host(400, 300);
    auto* label = new CLabelUI();
    label->SetText(L"Preferred");
    auto* fixed = new CLabelUI();
    fixed->SetFixedWidth(80);
    fixed->SetFixedHeight(33);
    auto* multi = new CLabelUI();
    multi->SetMultiLine(true);
    multi->SetFixedWidth(60);
    multi->SetText(L"one two three four five six seven");
    const SIZE before = label->EstimateSize(SIZE{400, 300});
    const SIZE fixedBefore = fixed->EstimateSize(SIZE{400, 300});
    const SIZE oneLine = CRenderEngine::GetTextSize(nullptr, L"one", -1);
    const SIZE wrapped = CRenderEngine::GetTextSize(nullptr, multi->GetText(), -1, DT_WORDBREAK, 60);
    EXPECT_GT(before.cy, 4);
    EXPECT_EQ(fixedBefore.cx, 80);
    EXPECT_EQ(fixedBefore.cy, 33);
    EXPECT_GT(wrapped.cy, 2 * oneLine.cy);
    host.add(label);
    host.add(fixed);
    host.add(multi);
    host.show();
    EXPECT_EQ(label->GetHeight(), before.cy);
    EXPECT_EQ(fixed->GetWidth(), 80);
    EXPECT_EQ(fixed->GetHeight(), 33);
    EXPECT_EQ(multi->GetHeight(), wrapped.cy);
    EXPECT_EQ(multi->GetFont(), -1);
    EXPECT_EQ(label->GetTextStyle(), DT_VCENTER | DT_SINGLELINE);
}

// A multi-line label's preferred height is its text's lines in its fixed width, else in the width
// it is offered; offered none (a grid asks its cells so) it keeps its own lines rather than breaking
// at every space.
TEST(Layout, MultiLineLabelMeasuresItsLinesInItsWidth)
{
    const int narrow = std::max(CRenderEngine::GetTextSize(nullptr, L"Kunde", -1).cx, CRenderEngine::GetTextSize(nullptr, L"M\u00FCller", -1).cx) + 2;
    const int lineHeights[] = {CRenderEngine::GetTextSize(nullptr, L"Kunde", -1, DT_WORDBREAK, 1000).cy,
                               CRenderEngine::GetTextSize(nullptr, L"Kunde\nM\u00FCller", -1, DT_WORDBREAK, 1000).cy};
    ASSERT_GT(lineHeights[1], lineHeights[0]);
    const struct
    {
        const char* name;
        const wchar_t* text;
        int fixedWidth;
        int offered;
        int lines;
    } rows[] = {
        {"offered no width, spaces and letters outside ASCII", L"Kunde M\u00FCller #1.prn", 0, 0, 1},
        {"offered no width, a line break of its own", L"Kunde\nM\u00FCller", 0, 0, 2},
        {"offered a wide width", L"Kunde M\u00FCller #1.prn", 0, 1000, 1},
        {"offered a narrow width", L"Kunde M\u00FCller", 0, narrow, 2},
        {"a narrow fixed width, offered none", L"Kunde M\u00FCller", narrow, 0, 2},
        {"a narrow fixed width, offered a wide one", L"Kunde M\u00FCller", narrow, 1000, 2},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        CLabelUI label;
        label.SetMultiLine(true);
        label.SetText(row.text);
        if (row.fixedWidth > 0)
            label.SetFixedWidth(row.fixedWidth);
        EXPECT_EQ(label.EstimateSize(SIZE{row.offered, 0}).cy, lineHeights[row.lines - 1]);
    }
}

// The vertical scroll bar appears when the content is larger, takes the paint manager's default
// attributes, keeps the position in range, and the wheel towards the user scrolls down.
TEST(Layout, ScrollBarKeepsThePositionInRange)
{
    HostWindow host(300, 200);
    host.pm().AddDefaultAttributeList(L"VScrollBar", L"width=\"8\" showbutton1=\"false\" showbutton2=\"false\" ");
    auto* list = new CVerticalLayoutUI();
    list->SetFixedHeight(200);
    host.add(list);
    for (int i = 0; i < 10; ++i)
        list->Add(layout_Fixed(0, 50));
    list->SetAttribute(L"vscrollbar", L"true");
    host.show();
    CScrollBarUI* bar = list->GetVerticalScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_EQ(bar->GetFixedWidth(), 8);
    EXPECT_EQ(layout_Rect(bar), (RECT{292, 0, 300, 200}));
    EXPECT_EQ(list->GetScrollRange().cy, 300);
    EXPECT_EQ(layout_Rect(list->GetItemAt(0)).right, 292);
    list->SetScrollPos(SIZE{0, 1000});
    EXPECT_EQ(list->GetScrollPos().cy, 300);
    EXPECT_EQ(layout_Rect(list->GetItemAt(9)).bottom, 200);
    list->SetScrollPos(SIZE{0, -5});
    EXPECT_EQ(list->GetScrollPos().cy, 0);
    bar->SetScrollPos(999);
    EXPECT_EQ(bar->GetScrollPos(), 300);
    EXPECT_EQ(list->GetScrollPos().cy, 300);
    list->SetScrollPos(SIZE{0, 0});
    ASSERT_TRUE(wheel(list->GetItemAt(1), 1));
    EXPECT_GT(list->GetScrollPos().cy, 0);
    const int down = list->GetScrollPos().cy;
    ASSERT_TRUE(wheel(list->GetItemAt(1), -1));
    EXPECT_LT(list->GetScrollPos().cy, down);
    // Content that fits needs no bar.
    for (int i = 0; i < 7; ++i)
        list->RemoveAt(0);
    pump();
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(list->GetScrollPos().cy, 0);
}
