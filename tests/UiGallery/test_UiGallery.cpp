// The gallery window (every control kind in each state): its tree against the golden, its
// geometry, and its shots, one per state, for scripts/ui-shots.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "UiGallery.h"
#include "UiScreen.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace DuiLib;
using uigallery::GalleryHeight;
using uigallery::GalleryWidth;

namespace
{
// Copies the control's rectangle of `from` into `into` (both pictures of the same window).
void GalleryPicture_Paste(UiTestKit::RenderedImage& into, const UiTestKit::RenderedImage& from, CControlUI* control)
{
    const RECT& r = control->GetPos();
    for (int y = std::max<int>(0, r.top); y < std::min<int>(into.height, r.bottom); ++y)
        for (int x = std::max<int>(0, r.left); x < std::min<int>(into.width, r.right); ++x)
            into.argb[static_cast<size_t>(y) * static_cast<size_t>(into.width) + static_cast<size_t>(x)] = from.pixel(x, y);
}

// One picture of the whole gallery in which every control of the list shows the state `put` gives
// it (one control at a time, as a pointer or the focus has it), pasted over the still picture.
UiTestKit::RenderedImage GalleryPicture_Composed(HWND window, const std::vector<CControlUI*>& controls,
                                                 const std::function<void(CControlUI*)>& put, const std::function<void(CControlUI*)>& undo)
{
    UiTestKit::pump();
    UiTestKit::RenderedImage composed = UiTestKit::render(window);
    for (CControlUI* control : controls)
    {
        put(control);
        UiTestKit::pump();
        GalleryPicture_Paste(composed, UiTestKit::render(window), control);
        if (undo)
            undo(control);
    }
    return composed;
}

bool GalleryRegion_Differs(const UiTestKit::RenderedImage& a, const UiTestKit::RenderedImage& b, CControlUI* control)
{
    const RECT& r = control->GetPos();
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return true;
    return false;
}

void GalleryShot_Write(const UiTestKit::RenderedImage& image, const std::string& state)
{
    EXPECT_FALSE(UiTestKit::shot(image, "Controls", state).empty()) << state;
}
} // namespace

TEST(UiGallery, TreeMatchesTheGolden)
{
    EXPECT_UI_TREE_GOLDEN("UiGallery_Controls", [](CPaintManagerUI& pm) { return uigallery::Gallery_Make(pm); });
}

TEST(UiGallery, GeometryIsSound)
{
    UiTestKit::HostWindow host(GalleryWidth, GalleryHeight, L"UiGallery");
    host.add(uigallery::Gallery_Make(host.pm()));
    host.show();
    UiTestKit::expectGeometryValid(host.root());
}

// Shots of the gallery: still, every pointed control hot and pushed, every edit focused, and the
// second UI style. Each pointer state must change the pixels of the control it is put on.
TEST(UiGalleryShot, EveryControlInEachState)
{
    uigallery::SGalleryParts parts;
    UiTestKit::HostWindow host(GalleryWidth, GalleryHeight, L"UiGallery");
    host.add(uigallery::Gallery_Make(host.pm(), &parts));
    host.show();
    ASSERT_FALSE(parts.pointed.empty());
    ASSERT_FALSE(parts.focusable.empty());

    UiTestKit::pump();
    for (CControlUI* control : parts.focusable)
        EXPECT_FALSE(control->IsFocused()) << "focused when the window shows: " << UiTestKit::treeDump(control);
    const UiTestKit::RenderedImage still = UiTestKit::render(host.hwnd());
    ASSERT_EQ(still.width, GalleryWidth);
    ASSERT_EQ(still.height, GalleryHeight);
    EXPECT_FALSE(UiTestKit::shot(host.hwnd(), "Controls").empty());

    const UiTestKit::RenderedImage hot = GalleryPicture_Composed(host.hwnd(), parts.pointed, [](CControlUI* c) { UiTestKit::hover(c); }, {});
    GalleryShot_Write(hot, "Hot");
    UiTestKit::leaveWindow(host.hwnd());
    for (CControlUI* control : parts.hotLooks)
        EXPECT_TRUE(GalleryRegion_Differs(still, hot, control)) << "no hot look: " << UiTestKit::treeDump(control);

    const UiTestKit::RenderedImage focused = GalleryPicture_Composed(host.hwnd(), parts.focusable, [](CControlUI* c) { UiTestKit::click(c); }, {});
    GalleryShot_Write(focused, "Focus");

    const UiTestKit::RenderedImage pushed = GalleryPicture_Composed(
        host.hwnd(), parts.pointed, [](CControlUI* c) { UiTestKit::press(c); }, [](CControlUI* c) { UiTestKit::release(c); });
    GalleryShot_Write(pushed, "Pushed");
    for (CControlUI* control : parts.focusable)
        EXPECT_TRUE(GalleryRegion_Differs(still, focused, control)) << "no focus look: " << UiTestKit::treeDump(control);
    host.close();

    // The same window in the second style's skin.
    UiTestKit::skinStyle_use(2);
    {
        UiTestKit::HostWindow second(GalleryWidth, GalleryHeight, L"UiGallery");
        second.add(uigallery::Gallery_Make(second.pm(), nullptr, 2));
        second.show();
        UiTestKit::pump();
        const UiTestKit::RenderedImage styled = UiTestKit::render(second.hwnd());
        EXPECT_FALSE(UiTestKit::shot(second.hwnd(), "Controls", "Style2").empty());
        EXPECT_TRUE(GalleryRegion_Differs(still, styled, second.root())) << "the second style looks like the first";
        second.close();
    }
    UiTestKit::skinStyle_use(1);

    for (const char* state : {"", "_Hot", "_Focus", "_Pushed", "_Style2"})
        EXPECT_TRUE(std::filesystem::is_regular_file(UiTestKit::shotFolder() + "/Controls" + state + ".png")) << state;
}
