// The waveform-write overlay on the main window, fed by bus messages 53 and 54 from a thread of their
// own as the stack's write thread posts them: the bar, the end texts and their colours, the hide two
// seconds after a success (on the kit's clock) that a new write stops, the close button; the overlay
// over the work area with its content centred; its tree and shots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <thread>

#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CWriteWaveViewUI.h"
#include "FrameFixture.h"
#include "GridLayoutUI.h"
#include "ProgressUI_Custom.h"
#include "UIControls.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace corvantatest
{
namespace
{
constexpr DWORD Overlay_Green = 0xFF00FF00;
constexpr DWORD Overlay_Red = 0xFFFF0000;

class WriteWaveOverlay : public FrameTest
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        Overlay_Open();
    }
    void TearDown() override
    {
        FrameTest::TearDown();
        CSerialize_LocalString::IdText_Set(false);
    }

    // The main window and its overlay, as the program shows them.
    void Overlay_Open()
    {
        ASSERT_NE(Frame_Open(), nullptr);
        m_overlay = m_frame->WriteWaveViewUI_Get();
        ASSERT_NE(m_overlay, nullptr);
        m_bar = m_overlay->Progress_Get();
        ASSERT_NE(m_bar, nullptr);
        m_barColor = m_bar->GetTextColor();
        // The window as the program shows it: over the work area, which the overlay covers.
        RECT work{0, 0, 0, 0};
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
        m_frame->ResizeClient(work.right - work.left, work.bottom - work.top);
        UiTestKit::pump();
    }

    // Posted from another thread; returns once the main window handled it on the UI thread.
    void Post(EBrannochId id, const void* data, int length)
    {
        const size_t handled = m_frame->HandledIds_Get().size();
        std::thread poster([id, data, length] { EXPECT_TRUE(CM_Helper::post_message(id, data, length)); });
        poster.join();
        ASSERT_TRUE(UiTestKit::waitUntil([this, handled] { return m_frame->HandledIds_Get().size() > handled; }));
    }
    void Start() { Post(EBrannochId::Waveform_Write_Start, nullptr, 0); }
    void Progress(int32_t value) { Post(EBrannochId::Waveform_Write_Progress, &value, sizeof(value)); }

    std::wstring BarText() const { return m_bar->GetText().str(); }

    CWriteWaveViewUI* m_overlay = nullptr;
    ProgressUI_Custom* m_bar = nullptr;
    DWORD m_barColor = 0;
};
} // namespace

// Built hidden and without a size after the root grid (before any other overlay); 53 shows it at 0.
TEST_F(WriteWaveOverlay, ARunningWriteAdvancesTheBarWithoutEndText)
{
    auto* root = dynamic_cast<DuiLib::CContainerUI*>(m_frame->GetPaintManager().GetRoot());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetItemIndex(m_overlay), root->GetItemIndex(m_frame->RootGrid_Get()) + 1);
    EXPECT_FALSE(m_overlay->IsVisible());
    EXPECT_EQ(m_overlay->GetFixedWidth(), 0);

    Start();
    EXPECT_TRUE(m_overlay->IsVisible());
    EXPECT_EQ(m_bar->value(), 0.0f);
    for (const int32_t value : {10, 20, 30})
    {
        Progress(value);
        EXPECT_EQ(m_bar->value(), static_cast<float>(value));
        EXPECT_EQ(BarText(), std::to_wstring(value) + L"%") << "the value only";
        EXPECT_EQ(m_bar->GetTextColor(), m_barColor);
    }
    // A value above 100 other than the failure is a full bar and nothing else.
    Progress(150);
    EXPECT_EQ(m_bar->value(), 100.0f);
    EXPECT_EQ(BarText(), L"100%");
    UiTestKit::advance(5000);
    EXPECT_TRUE(m_overlay->IsVisible());
}

TEST_F(WriteWaveOverlay, SuccessHidesAfterTwoSecondsFailureWaitsForTheCloseButton)
{
    Start();
    Progress(40);
    Progress(100);
    EXPECT_EQ(BarText(), L"S502 S432");
    EXPECT_EQ(m_bar->GetTextColor(), Overlay_Green);
    UiTestKit::advance(1999);
    EXPECT_TRUE(m_overlay->IsVisible());
    UiTestKit::advance(1);
    EXPECT_FALSE(m_overlay->IsVisible());

    Start();
    EXPECT_EQ(m_bar->value(), 0.0f);
    EXPECT_EQ(m_bar->GetTextColor(), m_barColor) << "a new write's values in the bar's own colour";
    Progress(220);
    EXPECT_EQ(m_bar->value(), 100.0f);
    EXPECT_EQ(BarText(), L"S502 S155");
    EXPECT_EQ(m_bar->GetTextColor(), Overlay_Red);
    UiTestKit::advance(10000);
    EXPECT_TRUE(m_overlay->IsVisible());
    ASSERT_TRUE(UiTestKit::click(m_overlay->CloseButton_Get()));
    EXPECT_FALSE(m_overlay->IsVisible());

    // Closed by hand, a later write shows it again at 0.
    Start();
    EXPECT_TRUE(m_overlay->IsVisible());
    EXPECT_EQ(m_bar->value(), 0.0f);
}

// A write started within the two seconds after a success keeps its overlay: the pending hide is off.
TEST_F(WriteWaveOverlay, ANewWriteWithinTheHideDelayStaysVisible)
{
    Start();
    Progress(100);
    UiTestKit::advance(1500);
    Start();
    UiTestKit::advance(2500);
    EXPECT_TRUE(m_overlay->IsVisible());
    Progress(60);
    EXPECT_EQ(m_bar->value(), 60.0f);
    UiTestKit::advance(2500);
    EXPECT_TRUE(m_overlay->IsVisible());
}

// Over the whole work area, its content box centred both ways; the title row's close button a square
// of 0.7 times the title's height; the tree, and shots at 40 %, at the success and at the failure.
TEST_F(WriteWaveOverlay, GeometryTreeAndShots)
{
    EXPECT_UI_TREE_GOLDEN("CWriteWaveViewUI", [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
        auto* overlay = new CWriteWaveViewUI(&pm);
        overlay->SetPersentValue(40);
        overlay->Show_FullWorkArea();
        return overlay;
    });
    // The sizes and the shots on a window and overlay in the operator's words; the sizes do not depend on them.
    const UiTestKit::WordsShown words;
    Frame_Close();
    ASSERT_NO_FATAL_FAILURE(Overlay_Open());
    Start();
    Progress(40);
    UiTestKit::advance(100);
    RECT work{0, 0, 0, 0};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(m_overlay->GetFixedWidth(), work.right - work.left);
    EXPECT_EQ(m_overlay->GetFixedHeight(), work.bottom - work.top);
    const RECT area = m_overlay->GetPos();
    const RECT box = m_overlay->Container_Content_get()->GetPos();
    EXPECT_LE(std::abs((box.left - area.left) - (area.right - box.right)), 1);
    EXPECT_LE(std::abs((box.top - area.top) - (area.bottom - box.bottom)), 1);
    EXPECT_GE(box.right - box.left, 400);
    const RECT grid = m_overlay->Grid_Get()->GetPos();
    EXPECT_EQ(grid.left, box.left);
    EXPECT_EQ(grid.top, box.top);
    const int side = static_cast<int>(std::lround(0.7 * m_overlay->Title_Get()->GetFixedHeight()));
    EXPECT_EQ(m_overlay->CloseButton_Get()->GetFixedWidth(), side);
    EXPECT_EQ(m_overlay->CloseButton_Get()->GetFixedHeight(), side);
    UiTestKit::expectGeometryValid(m_overlay);
    UiTestKit::shot(m_frame->GetHWND(), "CWriteWaveViewUI", "40_percent");
    Progress(100);
    UiTestKit::shot(m_frame->GetHWND(), "CWriteWaveViewUI", "success");
    Start();
    Progress(220);
    UiTestKit::shot(m_frame->GetHWND(), "CWriteWaveViewUI", "failure");
}
} // namespace corvantatest
