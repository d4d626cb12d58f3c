// The overlay base of the main window: floating, hidden and without a size until shown; shown, it
// covers the layer's desktop work area, takes the mouse over it and centres its content; hidden
// again by its subclass, the controls below take clicks again.
#include <gtest/gtest.h>

#include "ButtonUI_Custom.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"
#include "WindowImplBase_layered.h"

constexpr int OverlayTest_ContentWidth = 400;
constexpr int OverlayTest_ContentHeight = 200;

// A subclass as the waveform-write overlay is one: a dialog of fixed size in the content container,
// a close button that hides the overlay.
class OverlayTest_Dialog : public WindowImplBase_layered
{
public:
    explicit OverlayTest_Dialog(DuiLib::CPaintManagerUI* pm) : WindowImplBase_layered(pm)
    {
        auto* grid = new GridLayoutUI(1);
        grid->SetInset(RECT{10, 10, 10, 10});
        DUI_Helper::SetBkImage(grid, L"Common/PopDlg/bk.png", false, false);
        m_close = ButtonUI_Custom::create_instance(pm, L"Hide");
        grid->AddData(m_close, GridLayoutHAlignment_Center, GridLayoutVAlignment_Center, true, true);
        DUI_Helper::set_fixed_size(grid, SIZE{OverlayTest_ContentWidth, OverlayTest_ContentHeight});
        Container_Content_get()->Add(grid);
        DUI_Helper::set_fixed_size(Container_Content_get(), SIZE{OverlayTest_ContentWidth, OverlayTest_ContentHeight});
    }
    void Notify(DuiLib::TNotifyUI& msg) override
    {
        if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_close)
            SetVisible(false);
    }
    DuiLib::CButtonUI* m_close = nullptr;
};

namespace
{
// The work area the layer reports, which the overlay is to cover.
RECT overlayTest_workArea()
{
    RECT work{0, 0, 0, 0};
    EXPECT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    return work;
}

// Counts the clicks one control reports.
class OverlayTest_Clicks : public DuiLib::INotifyUI
{
public:
    explicit OverlayTest_Clicks(DuiLib::CControlUI* target) : m_target(target) {}
    void Notify(DuiLib::TNotifyUI& msg) override
    {
        if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_target)
            ++count;
    }
    int count = 0;

private:
    DuiLib::CControlUI* m_target;
};
} // namespace

TEST(Overlay, CoversNothingUntilShownThenTheWorkAreaWithItsContentCentredShot)
{
    // A window as large as the work area (the main window's size), its root from its top-left corner.
    const RECT work = overlayTest_workArea();
    const int width = work.right - work.left;
    const int height = work.bottom - work.top;
    ASSERT_GT(width, OverlayTest_ContentWidth);
    ASSERT_GT(height, OverlayTest_ContentHeight);
    UiTestKit::HostWindow host(width, height);
    auto* below = ButtonUI_Custom::create_instance(host.pmp(), L"Below");
    host.add(below);
    auto* overlay = new OverlayTest_Dialog(host.pmp());
    host.add(overlay);
    OverlayTest_Clicks clicks(below);
    host.pm().AddNotifier(&clicks);
    host.show();

    // Before: floating, no size, hidden; the control below takes its click.
    EXPECT_TRUE(overlay->IsFloat());
    EXPECT_FALSE(overlay->IsVisible());
    EXPECT_EQ(overlay->GetFixedWidth(), 0);
    EXPECT_EQ(overlay->GetFixedHeight(), 0);
    ASSERT_TRUE(UiTestKit::click(below));
    EXPECT_EQ(clicks.count, 1);
    UiTestKit::expectGeometryValid(host.root());

    // Shown: the work area from the window's top-left corner, the content in its middle.
    ASSERT_TRUE(overlay->Show_FullWorkArea());
    UiTestKit::pump();
    EXPECT_TRUE(overlay->IsVisible());
    const RECT covered = overlay->GetPos();
    EXPECT_EQ(covered.left, 0);
    EXPECT_EQ(covered.top, 0);
    EXPECT_EQ(covered.right, width);
    EXPECT_EQ(covered.bottom, height);
    EXPECT_EQ(overlay->GetFixedWidth(), width);
    EXPECT_EQ(overlay->GetFixedHeight(), height);
    // Centred to the pixel where the room left is even, and within one where it is odd.
    const RECT content = overlay->Container_Content_get()->GetPos();
    EXPECT_NEAR(content.left, (width - OverlayTest_ContentWidth) / 2, 1);
    EXPECT_NEAR(content.top, (height - OverlayTest_ContentHeight) / 2, 1);
    EXPECT_EQ(content.right - content.left, OverlayTest_ContentWidth);
    EXPECT_EQ(content.bottom - content.top, OverlayTest_ContentHeight);
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(host.hwnd(), "WindowImplBase_layered", "shown");
    // The overlay takes the mouse over the control below.
    ASSERT_TRUE(UiTestKit::click(below));
    EXPECT_EQ(clicks.count, 1);

    // Hidden by the subclass: the control below is reachable again; shown again, covered again.
    ASSERT_TRUE(UiTestKit::click(overlay->m_close));
    EXPECT_FALSE(overlay->IsVisible());
    ASSERT_TRUE(UiTestKit::click(below));
    EXPECT_EQ(clicks.count, 2);
    ASSERT_TRUE(overlay->Show_FullWorkArea());
    ASSERT_TRUE(UiTestKit::click(below));
    EXPECT_EQ(clicks.count, 2);
    host.pm().RemoveNotifier(&clicks);
}

TEST(Overlay, TreeShown)
{
    EXPECT_UI_TREE_GOLDEN(
        "WindowImplBase_layered_shown", [](DuiLib::CPaintManagerUI& pm) { return new OverlayTest_Dialog(&pm); },
        [](DuiLib::CControlUI* page) { static_cast<OverlayTest_Dialog*>(page)->Show_FullWorkArea(); });
}
