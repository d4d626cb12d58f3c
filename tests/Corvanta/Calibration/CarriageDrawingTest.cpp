// The head positions (rectangles with their margins, nozzle lines, the move to the origin, a
// failing head) without a window, and the carriage drawing painted into an image: frame, heads
// scaled to the draw area, edge markers by exact name, line colours, the name's rectangle, a failed
// refresh keeping the heads drawn before, and the name font released after each paint.
#include <gtest/gtest.h>

#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CartUnitPos_Control.h"
#include "DUI_Helper.h"
#include "EColorCode.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "HeadPosHelper.h"
#include "HeadSpaceTestHost.h"
#include "Serialize_UIConfig.h"
#include "SettingsTestSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"

using namespace headspacetest;

namespace
{
// Units of one head each at (X, Y) with no offsets; nozzle lines 54 mm long (270 nozzles at 127 dpi).
struct SCarriageUnit
{
    int id;
    double x;
    double y;
    EColorCode colour = EColorCode::K;
};
void carriage_Store(const std::vector<SHead>& heads, const std::vector<SCarriageUnit>& units)
{
    Layout_Store(heads);
    std::vector<SCartUnit> cart;
    for (const SCarriageUnit& u : units)
    {
        SCartUnit unit;
        unit.unitId = u.id;
        unit.colorCode = u.colour;
        unit.xPos_mm = u.x;
        unit.yPos_mm = u.y;
        cart.push_back(unit);
    }
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, false));
    ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set(SCartHeadBaseInfo{127, 270}, false));
}

class HeadPositions : public HeadSpace
{
};

class CarriageDrawing : public HeadSpace
{
protected:
    CartUnitPos_Control* Open(int width = 300, int height = 200)
    {
        m_drawing = new CartUnitPos_Control(m_window.pmp());
        EXPECT_TRUE(m_drawing->Initialize());
        DUI_Helper::set_fixed_size(m_drawing, SIZE{width, height});
        m_window.add(m_drawing);
        m_window.show();
        Paint();
        return m_drawing;
    }
    // Paints the drawing; pixels in the drawing's own coordinates.
    void Paint() { m_image = UiTestKit::render(m_drawing); }
    uint32_t At(int x, int y) const { return m_image.pixel(x, y); }
    // A head's rectangle as drawn, in the drawing's coordinates.
    RECT Head(size_t index) const
    {
        RECT rect{};
        EXPECT_TRUE(m_drawing->HeadRect_get(index, rect));
        const RECT& pos = m_drawing->GetPos();
        return RECT{rect.left - pos.left, rect.top - pos.top, rect.right - pos.left, rect.bottom - pos.top};
    }
    uint32_t StyleColour() const { return m_drawing->GetAdjustColor(Fendrake::UIConfig().SUIData_get().common.color_text); }
    int Count(uint32_t colour, const RECT& area) const
    {
        int count = 0;
        for (int y = std::max<int>(0, area.top); y < std::min<int>(m_image.height, area.bottom); ++y)
            for (int x = std::max<int>(0, area.left); x < std::min<int>(m_image.width, area.right); ++x)
                count += At(x, y) == colour;
        return count;
    }

    UiTestKit::HostWindow m_window{700, 500};
    CartUnitPos_Control* m_drawing = nullptr;
    UiTestKit::RenderedImage m_image;
};
} // namespace

TEST_F(HeadPositions, OneUnitHeadAndItsMoveToTheOrigin)
{
    carriage_Store({{0, L"A", {1}}}, {{1, 100.0, 20.0}});
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().UnitOffset_list_Set({{1, 0.5}}, false));
    ASSERT_DOUBLE_EQ(GC_Helper::CartUnit().UnitLength_mm(), 54.0);
    SHeadPos head;
    ASSERT_TRUE(HeadPosHelper::HeadPos_get(0, 0, head));
    ASSERT_EQ(head.nozzleLines.size(), 1u);
    EXPECT_FLOAT_EQ(head.nozzleLines[0].y_start, 20.5f);
    EXPECT_FLOAT_EQ(head.nozzleLines[0].y_end, 74.5f);
    EXPECT_EQ(head.nozzleLines[0].colorCode, static_cast<int>(EColorCode::K));
    EXPECT_FLOAT_EQ(head.headWholeRect.X, 99.0f);
    EXPECT_FLOAT_EQ(head.headWholeRect.Width, 2.0f);
    EXPECT_FLOAT_EQ(head.headWholeRect.Y, 11.5f);
    EXPECT_FLOAT_EQ(head.headWholeRect.Height, 72.0f);

    std::vector<SHeadPos> list{SHeadPos{}};
    ASSERT_TRUE(HeadPosHelper::HeadPos_list(list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].headName, L"A");
    EXPECT_FLOAT_EQ(list[0].headWholeRect.X, 0.0f);
    EXPECT_FLOAT_EQ(list[0].headWholeRect.Y, 0.0f);
    EXPECT_FLOAT_EQ(list[0].headWholeRect.Width, 2.0f);
    EXPECT_FLOAT_EQ(list[0].nozzleLines[0].x, 1.0f);
    EXPECT_FLOAT_EQ(list[0].nozzleLines[0].y_start, 9.0f);
    EXPECT_FLOAT_EQ(list[0].nozzleLines[0].y_end, 63.0f);
}

TEST_F(HeadPositions, MarginIsASixthOfTheSpanAndAtLeastOneMillimetre)
{
    const struct
    {
        double apart;
        float x;
        float width;
    } cases[] = {{3.0, 9.0f, 5.0f}, {12.0, 8.0f, 16.0f}, {0.0, 9.0f, 2.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.apart);
        carriage_Store({{0, L"A", {1, 2}}}, {{1, 10.0, 0.0}, {2, 10.0 + c.apart, 0.0}});
        SHeadPos head;
        ASSERT_TRUE(HeadPosHelper::HeadPos_get(0, 0, head));
        EXPECT_FLOAT_EQ(head.headWholeRect.X, c.x);
        EXPECT_FLOAT_EQ(head.headWholeRect.Width, c.width);
        // 54 mm in Y: a margin of 9 mm.
        EXPECT_FLOAT_EQ(head.headWholeRect.Height, 72.0f);
    }
}

TEST_F(HeadPositions, LayoutOrderNamesAndAMissingUnit)
{
    // Two heads; the name is that of the head's last unit.
    carriage_Store({}, {{1, 10.0, 5.0}, {2, 14.0, 5.0}, {3, 30.0, 1.0}});
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set({{0, 0, 0, 1, L"first"}, {0, 0, 1, 2, L"last"}, {0, 1, 0, 3, L"B"}}, false));
    std::vector<SHeadPos> list;
    ASSERT_TRUE(HeadPosHelper::HeadPos_list(list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].headName, L"last");
    EXPECT_EQ(list[1].headName, L"B");
    // Head 0 is the leftmost (X 9), head 1 the topmost (Y 1 - 9).
    EXPECT_FLOAT_EQ(list[0].headWholeRect.X, 0.0f);
    EXPECT_FLOAT_EQ(list[1].headWholeRect.X, 20.0f);
    EXPECT_FLOAT_EQ(list[0].headWholeRect.Y, 4.0f);
    EXPECT_FLOAT_EQ(list[1].headWholeRect.Y, 0.0f);

    // Unit 3 missing: false, the heads before it kept as read.
    Unit_Remove(3);
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(HeadPosHelper::HeadPos_list(list));
    EXPECT_TRUE(log.Has("failure"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FLOAT_EQ(list[0].headWholeRect.X, 9.0f);

    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set({}, false));
    EXPECT_TRUE(HeadPosHelper::HeadPos_list(list));
    EXPECT_TRUE(list.empty());
    SRectF_mm rect;
    EXPECT_FALSE(HeadPosHelper::NozzleLinePos_2_HeadWholeRect({}, rect));
}

TEST_F(CarriageDrawing, EmptyLayoutDrawsOnlyTheFrame)
{
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set({}, false));
    Open();
    EXPECT_EQ(m_drawing->GetInset().left, 8);
    const uint32_t style = StyleColour();
    // The frame lies half the inset inside the control.
    EXPECT_EQ(At(4, 100), style);
    EXPECT_EQ(At(150, 4), style);
    EXPECT_EQ(At(295, 100), style);
    EXPECT_EQ(At(150, 195), style);
    EXPECT_EQ(Count(style, RECT{6, 6, 294, 194}), 0);
    EXPECT_EQ(Count(style, RECT{0, 0, 3, 200}), 0);
}

TEST_F(CarriageDrawing, OneHeadFillsTheDrawArea)
{
    for (const double x : {5.0, 500.0})
    {
        SCOPED_TRACE(x);
        carriage_Store({{0, L"A", {1, 2}}}, {{1, x, 0.0}, {2, x + 3.0 * x, 0.0}});
        UiTestKit::HostWindow window(600, 400);
        auto* drawing = new CartUnitPos_Control(window.pmp());
        ASSERT_TRUE(drawing->Initialize());
        DUI_Helper::set_fixed_size(drawing, SIZE{300, 200});
        window.add(drawing);
        window.show();
        const UiTestKit::RenderedImage image = UiTestKit::render(drawing);
        RECT rect{};
        ASSERT_TRUE(drawing->HeadRect_get(0, rect));
        const RECT& pos = drawing->GetPos();
        EXPECT_EQ(rect.left - pos.left, 8);
        EXPECT_EQ(rect.top - pos.top, 8);
        EXPECT_EQ(rect.right - pos.left, 292);
        EXPECT_EQ(rect.bottom - pos.top, 192);
        const uint32_t style = drawing->GetAdjustColor(Fendrake::UIConfig().SUIData_get().common.color_text);
        EXPECT_EQ(image.pixel(8, 30), style);
        EXPECT_EQ(image.pixel(60, 8), style);
    }
}

TEST_F(CarriageDrawing, MarkersLineColoursAndShot)
{
    // A (K at 10, C at 20) on the left, B (M) on the right.
    carriage_Store({{0, L"A", {1, 2}}, {1, L"B", {3}}}, {{1, 10.0, 0.0, EColorCode::K}, {2, 20.0, 0.0, EColorCode::C}, {3, 40.0, 0.0, EColorCode::M}});
    const UiTestKit::WordsShown words;
    Open();
    const uint32_t style = StyleColour();
    const RECT a = Head(0);
    const RECT b = Head(1);
    const auto leftMarked = [&](const RECT& r) { return At(r.left + 2, r.top + (r.bottom - r.top) / 5) == style; };
    const auto topMarked = [&](const RECT& r) { return At(r.left + (r.right - r.left) / 5, r.top + 2) == style; };
    EXPECT_FALSE(leftMarked(a));
    EXPECT_FALSE(topMarked(a));

    m_drawing->heads_markLeftEdge = {L"A"};
    m_drawing->heads_markTopEdge = {L"A", L"b"};
    Paint();
    EXPECT_TRUE(leftMarked(a));
    EXPECT_TRUE(topMarked(a));
    EXPECT_FALSE(leftMarked(b));
    EXPECT_FALSE(topMarked(b)) << "a name that differs in case marks nothing";
    EXPECT_NE(At(a.left + 3, a.top + (a.bottom - a.top) / 5), style) << "5 pixels wide";

    for (const auto& [unit, code] : {std::pair{0, EColorCode::K}, std::pair{1, EColorCode::C}})
    {
        const SNozzleLinePos& line = m_drawing->headPositions_get()[0].nozzleLines[unit];
        const float share = line.x / (m_drawing->headPositions_get()[1].headWholeRect.X + m_drawing->headPositions_get()[1].headWholeRect.Width);
        const int x = static_cast<int>(share * 284.0f + 8.0f);
        EXPECT_EQ(At(x, a.top + (a.bottom - a.top) / 4), m_drawing->GetAdjustColor(DUI_Helper::ColorCode_2_ColorValue(static_cast<int>(code)))) << unit;
    }
    UiTestKit::shot(m_image, "CartUnitPos_Control", "marked");
}

TEST_F(CarriageDrawing, NameWiderThanItsHeadStartsAtTheHeadsLeftEdge)
{
    ASSERT_TRUE(GC_Helper::CartUnit().drawCartUnitParam_Set(SDrawCartUnitParam{300, 200, 12, 0xFF00A000}, false));
    carriage_Store({{0, L"WWWWWWWWWW", {1}}}, {{1, 10.0, 0.0}});
    Open(60, 200);
    const SIZE text = DUI_Helper::text_size(L"WWWWWWWWWW", m_window.pmp(), -1, DT_SINGLELINE);
    ASSERT_GT(text.cx, 60);
    // Centred in a rectangle as wide as the text, from the head's left edge: nothing left of it.
    EXPECT_EQ(Count(0xFF00A000, RECT{0, 0, 8, 200}), 0);
    EXPECT_GT(Count(0xFF00A000, RECT{8, 0, 60, 200}), 10);
}

TEST_F(CarriageDrawing, FailedRefreshKeepsTheHeadsDrawnBefore)
{
    Open();
    ASSERT_EQ(m_drawing->headPositions_get().size(), 3u);
    const RECT before = Head(2);
    UiTestKit::pump();
    ASSERT_FALSE(m_drawing->IsUpdateNeeded());
    Unit_Remove(7);
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(m_drawing->custom_refresh());
    EXPECT_TRUE(log.Has("failure"));
    EXPECT_FALSE(m_drawing->IsUpdateNeeded());
    ASSERT_EQ(m_drawing->headPositions_get().size(), 3u);
    Paint();
    const RECT after = Head(2);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.right, before.right);

    // A good refresh takes the new positions and asks for a paint.
    Unit_Change(6, [](SCartUnit& unit) { unit.xPos_mm = 300.0; });
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set({{0, 0, 0, 1, L"A"}, {0, 1, 0, 6, L"B"}}, false));
    EXPECT_TRUE(m_drawing->custom_refresh());
    EXPECT_TRUE(m_drawing->IsUpdateNeeded());
    EXPECT_EQ(m_drawing->headPositions_get().size(), 2u);
}

TEST_F(CarriageDrawing, UnreadableHeadsLeaveTheDrawingEmpty)
{
    Unit_Remove(4);
    settingstest::CErrorLogMark log;
    CartUnitPos_Control drawing(m_window.pmp());
    EXPECT_FALSE(drawing.Initialize());
    EXPECT_TRUE(log.Has("failure"));
    EXPECT_TRUE(drawing.headPositions_get().empty());
    EXPECT_EQ(drawing.GetInset().left, 0);
}

TEST_F(CarriageDrawing, NameFontIsReleasedAfterEachPaint)
{
    Open();
    Paint();
    EXPECT_FALSE(m_window.pm().RemoveFont(CartUnitPos_Control::NameFont));
}
