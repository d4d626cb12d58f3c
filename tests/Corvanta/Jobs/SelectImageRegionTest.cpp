// The image region selector over a 1000 x 500 px preview of a 500 x 300 mm image: the fit upright and
// turned, the region rectangle and its handles at literal pixels, the hit test and its cursors, the
// drags of each edge, corner and the whole region with their limits, a drag over a picture drawn at
// no size, the lost release, unusable pictures and image sizes, the drawing probed in a render.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "Belcaster.h"
#include "CSerialize_PreviewFilePath.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "JobPagesTestSupport.h"
#include "JobPropertyTestSupport.h"
#include "PrintElement_Job.h"
#include "SelectImageRegion_Control.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using jobpagestest::MarkTopLeft;
using jobpagestest::Near;
using jobpagestest::PreviewBody;
using jobpropertytest::SActionSpy;
using settingstest::CErrorLogMark;

namespace
{
// The region of most cases: 100 x 80 mm, 50 mm from the left and 20 mm from the top of the image.
const SRegionConfig Region_Base{true, 350, 200, 100, 80};

std::string RectText(const RECT& r)
{
    std::ostringstream text;
    text << '{' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << '}';
    return text.str();
}

bool RectSame(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

POINT RectCentre(const RECT& r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The cursor the layer shows now (SetCursor hands back the one it replaces).
int CursorNow()
{
    const HCURSOR current = ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    ::SetCursor(current);
    return static_cast<int>(reinterpret_cast<uintptr_t>(current));
}

class SelectImageRegion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Rotation_Set(0);
        ASSERT_TRUE(Belcaster::Initialize());
        m_job = jobpropertytest::Job500_Make("selector.prt");
        ASSERT_TRUE(m_job);
        jobpagestest::Preview_Write(*m_job, 1000, 500);
    }
    void TearDown() override { Belcaster::UnInitialize(); }

    static void Rotation_Set(int degrees)
    {
        SPreviewFilePath_CommonData record = GC_Helper::PreviewFilePath().commonData();
        record.previewRotation = degrees;
        ASSERT_TRUE(GC_Helper::PreviewFilePath().commonData_Set(record, false));
    }

    std::wstring previewPath() const { return m_job->JobInformation_Get()->JobFileFullPath() + L".png"; }

    // A selector of the given size at the host's top-left corner, set up as the dialog does it.
    SelectImageRegion_Control* open(UiTestKit::HostWindow& host, int width, int height,
                                    const SRegionConfig& region = Region_Base)
    {
        auto* selector = new SelectImageRegion_Control(host.pmp());
        selector->SetFixedWidth(width);
        selector->SetFixedHeight(height);
        selector->connect_RunAction(m_spy.slot<EActionType_SelectImageRegion_Control, SelectImageRegion_Control*>());
        host.add(selector);
        host.show();
        UiTestKit::pump();
        selector->m_imageFilePath = previewPath();
        selector->m_region = region;
        selector->m_imageWidth_mm = jobpropertytest::ImageWidth_mm;
        selector->m_imageHeight_mm = jobpropertytest::ImageHeight_mm;
        EXPECT_TRUE(selector->Update_All_Param());
        EXPECT_TRUE(RectSame(selector->GetPos(), RECT{0, 0, width, height})) << RectText(selector->GetPos());
        return selector;
    }

    static void event(SelectImageRegion_Control* selector, int type, POINT point)
    {
        DuiLib::TEventUI e;
        e.Type = type;
        e.pSender = selector;
        e.ptMouse = point;
        selector->Event(e);
    }
    // What the mouse does in a drag from `from` to `to` in `moves` even steps: the set-cursor the
    // layer sends before the press, the press, the moves, the release.
    static void drag(SelectImageRegion_Control* selector, POINT from, POINT to, int moves = 1)
    {
        event(selector, DuiLib::UIEVENT_SETCURSOR, from);
        event(selector, DuiLib::UIEVENT_BUTTONDOWN, from);
        for (int i = 1; i <= moves; ++i)
        {
            const POINT at{from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves};
            event(selector, DuiLib::UIEVENT_SETCURSOR, at);
            event(selector, DuiLib::UIEVENT_MOUSEMOVE, at);
        }
        event(selector, DuiLib::UIEVENT_BUTTONUP, to);
    }
    static POINT handle(SelectImageRegion_Control* selector, int type)
    {
        for (const auto& h : selector->Handles_Get())
        {
            if (h.type == type)
                return RectCentre(h.rect);
        }
        ADD_FAILURE() << "no handle " << type;
        return POINT{};
    }
    static bool finite(const SRegionConfig& r)
    {
        return std::isfinite(r.X_mm) && std::isfinite(r.Y_mm) && std::isfinite(r.Width_mm) && std::isfinite(r.Height_mm);
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::shared_ptr<PrintElement_Job> m_job;
    SActionSpy m_spy;
};
} // namespace

TEST_F(SelectImageRegion, PictureFitUprightAndTurned)
{
    {
        UiTestKit::HostWindow host;
        SelectImageRegion_Control* selector = open(host, 400, 300);
        // Inner 384 x 284; the width limits: 384 x 192 at the inner top-left.
        EXPECT_TRUE(RectSame(selector->ImageRect_Get(), RECT{8, 8, 392, 200})) << RectText(selector->ImageRect_Get());
    }
    Rotation_Set(90);
    UiTestKit::HostWindow host;
    SelectImageRegion_Control* selector = open(host, 400, 300);
    // Fitted as 500 x 1000: the height limits, 142 x 284 centred across, at the inner top.
    EXPECT_TRUE(RectSame(selector->ImageRect_Get(), RECT{129, 8, 271, 292})) << RectText(selector->ImageRect_Get());

    // Resized: everything follows the control's new size.
    Rotation_Set(0);
    selector->SetFixedWidth(600);
    UiTestKit::waitUntil([&] { return selector->GetPos().right == 600; });
    EXPECT_TRUE(RectSame(selector->ImageRect_Get(), RECT{16, 8, 584, 292})) << RectText(selector->ImageRect_Get());
    EXPECT_TRUE(RectSame(selector->RegionRect_Get(), RECT{73, 27, 187, 103})) << RectText(selector->RegionRect_Get());
    EXPECT_TRUE(RectSame(selector->Handles_Get().front().rect, RECT{65, 19, 73, 27}));

    // The picture's pixel size was read once: a new picture of another shape changes no geometry.
    jobpagestest::Preview_Write(*m_job, 500, 500);
    ASSERT_TRUE(selector->Update_All_Param());
    EXPECT_TRUE(RectSame(selector->ImageRect_Get(), RECT{16, 8, 584, 292})) << RectText(selector->ImageRect_Get());
}

TEST_F(SelectImageRegion, RegionRectangleAndHandles)
{
    const struct
    {
        int rotation;
        RECT region;
        RECT handles[8];
    } cases[] = {
        // Upright: image 8, 8, 392, 200; region 50 mm in, 20 mm down, 100 x 80 mm.
        {0,
         {46, 21, 123, 72},
         {{38, 13, 46, 21},
          {80, 13, 88, 21},
          {123, 13, 131, 21},
          {123, 42, 131, 50},
          {123, 72, 131, 80},
          {80, 72, 88, 80},
          {38, 72, 46, 80},
          {38, 42, 46, 50}}},
        // Turned: image 129, 8, 271, 292; Y_mm from the left, X_mm from the bottom.
        {90,
         {224, 36, 262, 93},
         {{216, 28, 224, 36},
          {239, 28, 247, 36},
          {262, 28, 270, 36},
          {262, 60, 270, 68},
          {262, 93, 270, 101},
          {239, 93, 247, 101},
          {216, 93, 224, 101},
          {216, 60, 224, 68}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rotation);
        Rotation_Set(c.rotation);
        UiTestKit::HostWindow host;
        SelectImageRegion_Control* selector = open(host, 400, 300);
        EXPECT_TRUE(RectSame(selector->RegionRect_Get(), c.region)) << RectText(selector->RegionRect_Get());
        ASSERT_EQ(selector->Handles_Get().size(), 8u);
        for (int i = 0; i < 8; ++i)
        {
            EXPECT_EQ(selector->Handles_Get()[static_cast<size_t>(i)].type, i + 1);
            EXPECT_TRUE(RectSame(selector->Handles_Get()[static_cast<size_t>(i)].rect, c.handles[i]))
                << i + 1 << ": " << RectText(selector->Handles_Get()[static_cast<size_t>(i)].rect);
        }
    }
}

TEST_F(SelectImageRegion, HitTestAndCursors)
{
    UiTestKit::HostWindow host;
    SelectImageRegion_Control* selector = open(host, 400, 300);
    const struct
    {
        POINT at;
        int dragType;
        int cursor;
        const char* what;
    } cases[] = {
        {{39, 14}, 1, IDC_SIZENWSE, "top-left"},
        {{84, 14}, 2, IDC_SIZENS, "top"},
        {{130, 20}, 3, IDC_SIZENESW, "top-right"},
        {{124, 46}, 4, IDC_SIZEWE, "right"},
        {{124, 73}, 5, IDC_SIZENWSE, "bottom-right"},
        {{84, 79}, 6, IDC_SIZENS, "bottom"},
        {{38, 72}, 7, IDC_SIZENESW, "bottom-left"},
        {{45, 49}, 8, IDC_SIZEWE, "left"},
        {{80, 45}, 9, IDC_HAND, "inside"},
        {{46, 21}, 9, IDC_HAND, "the region's top-left pixel"},
        {{200, 150}, 0, IDC_ARROW, "outside"},
        {{46, 14}, 0, IDC_ARROW, "the top-left square's right edge"},
        {{40, 21}, 0, IDC_ARROW, "the top-left square's bottom edge"},
        {{123, 45}, 4, IDC_SIZEWE, "the region's right edge is the right square's left"},
    };
    for (const auto& c : cases)
    {
        event(selector, DuiLib::UIEVENT_SETCURSOR, c.at);
        EXPECT_EQ(selector->DragType_Get(), c.dragType) << c.what;
        EXPECT_EQ(CursorNow(), c.cursor) << c.what;
    }

    // While pressed nothing changes: the drag type stays, and so does the cursor.
    event(selector, DuiLib::UIEVENT_SETCURSOR, POINT{80, 45});
    event(selector, DuiLib::UIEVENT_BUTTONDOWN, POINT{80, 45});
    event(selector, DuiLib::UIEVENT_SETCURSOR, POINT{39, 14});
    EXPECT_EQ(selector->DragType_Get(), 9);
    EXPECT_EQ(CursorNow(), IDC_HAND);
    event(selector, DuiLib::UIEVENT_BUTTONUP, POINT{80, 45});
    EXPECT_FALSE(selector->Pressed_Get());
    EXPECT_FALSE(selector->OnCustomEvent(nullptr));
}

TEST_F(SelectImageRegion, EdgeAndMoveLimitsUpright)
{
    const struct
    {
        int type; // 9: inside
        POINT delta;
        SRegionConfig expected;
        const char* what;
    } cases[] = {
        {4, {-200, 0}, {true, 450, 200, 0, 80}, "right edge left past the width: width 0"},
        {8, {-300, 0}, {true, 350, 200, 150, 80}, "left edge past the picture: W_img - X_mm"},
        {9, {-1000, 0}, {true, 400, 200, 100, 80}, "moved past the left edge"},
        {9, {1000, 0}, {true, 0, 200, 100, 80}, "moved past the right edge"},
        {9, {0, -1000}, {true, 350, 220, 100, 80}, "moved past the top edge"},
        {9, {0, 1000}, {true, 350, 0, 100, 80}, "moved past the bottom edge"},
        {2, {0, -1000}, {true, 350, 200, 100, 100}, "top edge past the top"},
        {6, {0, 1000}, {true, 350, 0, 100, 280}, "bottom edge past the bottom"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        UiTestKit::HostWindow host;
        SelectImageRegion_Control* selector = open(host, 400, 300);
        const POINT from = c.type == 9 ? RectCentre(selector->RegionRect_Get()) : handle(selector, c.type);
        const int signalsBefore = m_spy.count;
        drag(selector, from, POINT{from.x + c.delta.x, from.y + c.delta.y});
        EXPECT_EQ(selector->DragType_Get(), c.type);
        EXPECT_EQ(m_spy.count, signalsBefore + 1);
        EXPECT_FLOAT_EQ(selector->m_region.X_mm, c.expected.X_mm);
        EXPECT_FLOAT_EQ(selector->m_region.Y_mm, c.expected.Y_mm);
        EXPECT_FLOAT_EQ(selector->m_region.Width_mm, c.expected.Width_mm);
        EXPECT_FLOAT_EQ(selector->m_region.Height_mm, c.expected.Height_mm);
    }
}

// Each handle of the turned picture moved 10 px outwards: the fields of its edges change and each
// opposite edge stays. On the turned picture Y_mm counts from the left and X_mm from the bottom; the
// image rectangle is 142 x 284, so 10 px are 21.1268 mm of Y and 17.6056 mm of X.
TEST_F(SelectImageRegion, EachEdgeOnTheTurnedPicture)
{
    Rotation_Set(90);
    const SRegionConfig start{true, 200, 100, 100, 80};
    const float grownH = 80.0f + 21.1268f;
    const float grownW = 100.0f + 17.6056f;
    const struct
    {
        int type;
        POINT delta;
        SRegionConfig expected;
    } cases[] = {
        {1, {-10, -10}, {true, 200, 100 - 21.1268f, grownW, grownH}},
        {2, {0, -10}, {true, 200, 100, grownW, 80}},
        {3, {10, -10}, {true, 200, 100, grownW, grownH}},
        {4, {10, 0}, {true, 200, 100, 100, grownH}},
        {5, {10, 10}, {true, 200 - 17.6056f, 100, grownW, grownH}},
        {6, {0, 10}, {true, 200 - 17.6056f, 100, grownW, 80}},
        {7, {-10, 10}, {true, 200 - 17.6056f, 100 - 21.1268f, grownW, grownH}},
        {8, {-10, 0}, {true, 200, 100 - 21.1268f, 100, grownH}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        UiTestKit::HostWindow host;
        SelectImageRegion_Control* selector = open(host, 400, 300, start);
        const POINT from = handle(selector, c.type);
        drag(selector, from, POINT{from.x + c.delta.x, from.y + c.delta.y});
        const SRegionConfig& r = selector->m_region;
        EXPECT_NEAR(r.X_mm, c.expected.X_mm, 1e-3);
        EXPECT_NEAR(r.Y_mm, c.expected.Y_mm, 1e-3);
        EXPECT_NEAR(r.Width_mm, c.expected.Width_mm, 1e-3);
        EXPECT_NEAR(r.Height_mm, c.expected.Height_mm, 1e-3);
    }
}

// Every step starts from the region at press: ten moves end where one move to the end point does.
TEST_F(SelectImageRegion, StepsStartFromTheRegionAtPress)
{
    UiTestKit::HostWindow host;
    SelectImageRegion_Control* selector = open(host, 400, 300);
    const POINT from = handle(selector, 5);
    const POINT to{from.x + 37, from.y + 23};
    drag(selector, from, to, 10);
    EXPECT_EQ(m_spy.count, 10);
    const SRegionConfig tenMoves = selector->m_region;
    EXPECT_NE(tenMoves, Region_Base);

    selector->m_region = Region_Base;
    ASSERT_TRUE(selector->Update_All_Param());
    drag(selector, from, to, 1);
    EXPECT_EQ(selector->m_region, tenMoves);

    // A press on nothing: the region stays, the signal is still raised.
    selector->m_region = Region_Base;
    ASSERT_TRUE(selector->Update_All_Param());
    drag(selector, POINT{300, 150}, POINT{340, 170}, 2);
    EXPECT_EQ(selector->DragType_Get(), 0);
    EXPECT_EQ(selector->m_region, Region_Base);
    EXPECT_EQ(m_spy.count, 13);
}

// A control smaller than its margins draws the picture at no size; a drag over it leaves the region
// as it was, with no infinite or NaN value (a change from the original, which divided by the
// picture's width of 0), and still raises the signal.
TEST_F(SelectImageRegion, DragOverAPictureOfNoSize)
{
    UiTestKit::HostWindow host;
    SelectImageRegion_Control* selector = open(host, 10, 10);
    const RECT& image = selector->ImageRect_Get();
    EXPECT_EQ(image.right - image.left, 0) << RectText(image);
    EXPECT_EQ(image.bottom - image.top, 0) << RectText(image);
    ASSERT_EQ(selector->Handles_Get().size(), 8u);
    for (const POINT delta : {POINT{5, 3}, POINT{0, 0}, POINT{-4, 0}})
    {
        for (int type = 1; type <= 8; ++type)
        {
            const int signalsBefore = m_spy.count;
            const POINT from = handle(selector, type);
            drag(selector, from, POINT{from.x + delta.x, from.y + delta.y});
            EXPECT_EQ(m_spy.count, signalsBefore + 1) << type;
            EXPECT_TRUE(finite(selector->m_region)) << type;
            EXPECT_EQ(selector->m_region, Region_Base) << type;
        }
    }
    UiTestKit::render(selector);
}

// The layer's lost release ends a drag when the window loses the activation mid-drag.
TEST_F(SelectImageRegion, LostReleaseEndsTheDrag)
{
    UiTestKit::HostWindow host;
    SelectImageRegion_Control* selector = open(host, 400, 300);
    ASSERT_TRUE(UiTestKit::pressAt(selector, POINT{80, 45}));
    EXPECT_TRUE(selector->Pressed_Get());
    EXPECT_EQ(selector->DragType_Get(), 9);
    event(selector, DuiLib::UIEVENT_MOUSEMOVE, POINT{90, 45});
    const SRegionConfig moved = selector->m_region;
    EXPECT_NE(moved, Region_Base);
    ASSERT_TRUE(UiTestKit::deactivate(host.hwnd()));
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return !selector->Pressed_Get(); }));
    const int signalsBefore = m_spy.count;
    event(selector, DuiLib::UIEVENT_MOUSEMOVE, POINT{150, 100});
    ASSERT_TRUE(UiTestKit::hover(selector));
    EXPECT_EQ(selector->m_region, moved);
    EXPECT_EQ(m_spy.count, signalsBefore);
    UiTestKit::releaseMouse();
}

// A missing or undecodable preview: no picture, Update_All_Param fails and the region and handles
// stay as they were (empty from the start). An image of 0 mm: no region and no handles.
TEST_F(SelectImageRegion, UnusablePicturesAndImageSizes)
{
    const struct
    {
        const char* what;
        bool broken;
    } pictures[] = {{"missing", false}, {"broken", true}};
    size_t missingLines = 0;
    for (const auto& p : pictures)
    {
        SCOPED_TRACE(p.what);
        std::filesystem::remove(previewPath());
        if (p.broken)
            jobpagestest::Preview_WriteBroken(*m_job);
        UiTestKit::HostWindow host;
        auto* selector = new SelectImageRegion_Control(host.pmp());
        selector->SetFixedWidth(400);
        selector->SetFixedHeight(300);
        host.add(selector);
        host.show();
        selector->m_imageFilePath = previewPath();
        selector->m_region = Region_Base;
        selector->m_imageWidth_mm = 500;
        selector->m_imageHeight_mm = 300;
        const CErrorLogMark mark;
        EXPECT_FALSE(selector->Update_All_Param());
        const size_t lines = mark.Count("failure");
        EXPECT_GE(lines, 1u);
        if (p.broken)
        {
            EXPECT_EQ(lines, missingLines + 1) << mark.Text();
        }
        else
            missingLines = lines;
        EXPECT_TRUE(RectSame(selector->RegionRect_Get(), RECT{}));
        EXPECT_TRUE(selector->Handles_Get().empty());
        const UiTestKit::RenderedImage image = UiTestKit::render(selector);
        EXPECT_FALSE(Near(image.pixel(200, 100), PreviewBody));
        drag(selector, POINT{200, 100}, POINT{250, 120});
        EXPECT_EQ(selector->m_region, Region_Base);
    }

    jobpagestest::Preview_Write(*m_job, 1000, 500);
    for (const auto& size : {std::pair{0.0f, 300.0f}, std::pair{500.0f, 0.0f}})
    {
        UiTestKit::HostWindow host;
        SelectImageRegion_Control* selector = open(host, 400, 300);
        selector->m_imageWidth_mm = size.first;
        selector->m_imageHeight_mm = size.second;
        EXPECT_TRUE(selector->Update_All_Param());
        EXPECT_TRUE(RectSame(selector->RegionRect_Get(), RECT{}));
        EXPECT_TRUE(selector->Handles_Get().empty());
        const UiTestKit::RenderedImage image = UiTestKit::render(selector);
        int red = 0;
        for (uint32_t pixel : image.argb)
            red += pixel == 0xFFFF0000 ? 1 : 0;
        EXPECT_EQ(red, 0);
        for (const POINT at : {POINT{0, 0}, POINT{200, 100}, POINT{46, 21}})
        {
            drag(selector, at, POINT{at.x + 30, at.y + 30});
            EXPECT_EQ(selector->DragType_Get(), 0);
            EXPECT_EQ(selector->m_region, Region_Base);
        }
    }
}

TEST_F(SelectImageRegion, DrawingProbedInARender)
{
    UiTestKit::HostWindow host;
    SelectImageRegion_Control* selector = open(host, 400, 300);
    UiTestKit::RenderedImage image = UiTestKit::render(selector);
    // Region 46, 21, 123, 72: red at its edges, white one pixel in, the picture further in.
    EXPECT_EQ(image.pixel(46, 40), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(122, 40), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(80, 21), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(80, 71), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(47, 40), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(80, 22), 0xFFFFFFFFu);
    EXPECT_TRUE(Near(image.pixel(80, 45), PreviewBody));
    // The top-left handle 38, 13, 46, 21: black outline, white one pixel right and down.
    EXPECT_EQ(image.pixel(38, 13), 0xFF000000u);
    EXPECT_EQ(image.pixel(46, 14), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(45, 13), 0xFF000000u);
    EXPECT_EQ(image.pixel(38, 20), 0xFF000000u);
    EXPECT_TRUE(Near(image.pixel(10, 10), MarkTopLeft));
    UiTestKit::shot(selector, "SelectImageRegion_Control", "upright");

    // Region off: no rectangle and no handle, while hit testing and dragging still work.
    selector->m_region.Enable = false;
    ASSERT_TRUE(selector->Update_All_Param());
    image = UiTestKit::render(selector);
    EXPECT_TRUE(Near(image.pixel(46, 40), PreviewBody));
    EXPECT_TRUE(Near(image.pixel(38, 13), MarkTopLeft));
    EXPECT_TRUE(Near(image.pixel(127, 46), PreviewBody));
    UiTestKit::shot(selector, "SelectImageRegion_Control", "region-off");
    const POINT right = handle(selector, 4);
    drag(selector, right, POINT{right.x + 40, right.y});
    EXPECT_EQ(selector->DragType_Get(), 4);
    EXPECT_GT(selector->m_region.Width_mm, 100.0f);

    // Turned: the picture's top-left marker at the image rectangle's top right.
    Rotation_Set(90);
    selector->m_region = Region_Base;
    ASSERT_TRUE(selector->Update_All_Param());
    image = UiTestKit::render(selector);
    EXPECT_TRUE(Near(image.pixel(268, 11), MarkTopLeft));
    EXPECT_FALSE(Near(image.pixel(132, 11), MarkTopLeft));
    EXPECT_EQ(image.pixel(224, 45), 0xFFFF0000u);
    UiTestKit::shot(selector, "SelectImageRegion_Control", "turned");
}

TEST_F(SelectImageRegion, TreesAndGeometry)
{
    const struct
    {
        const char* name;
        int rotation;
        bool enable;
    } cases[] = {
        {"SelectImageRegion_Control_upright", 0, true},
        {"SelectImageRegion_Control_turned", 90, true},
        {"SelectImageRegion_Control_region_off", 0, false},
    };
    for (const auto& c : cases)
    {
        Rotation_Set(c.rotation);
        const auto make = [&](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
            auto* selector = new SelectImageRegion_Control(&pm);
            selector->SetFixedWidth(400);
            selector->SetFixedHeight(300);
            selector->m_imageFilePath = previewPath();
            selector->m_region = Region_Base;
            selector->m_region.Enable = c.enable;
            selector->m_imageWidth_mm = 500;
            selector->m_imageHeight_mm = 300;
            return selector;
        };
        EXPECT_UI_TREE_GOLDEN(c.name, make);
        UiTestKit::HostWindow host;
        SelectImageRegion_Control* selector = open(host, 400, 300);
        UiTestKit::expectGeometryValid(host.root());
        EXPECT_TRUE(selector->Update_All_Param());
    }
}
