// The waveform curve views: the scale (highest level 5 pixels below the top, lowest 5 above the
// bottom), the time axis over all segments and control signals, and the wide selected piece.
#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>

#include <vector>

#include "LumbrelTestSupport.h"
#include "Serialize_Waveform_Epson.h"
#include "UiMachine.h"
#include "WaveCurveControl.h"

namespace
{
bool WaveCurveTest_IsBlue(uint32_t argb)
{
    const QColor color = QColor::fromRgba(argb);
    return color.blue() > 200 && color.red() < 60 && color.green() < 60;
}

int WaveCurveTest_BlueCount(const UiTestKit::RenderedImage& image)
{
    int n = 0;
    for (const uint32_t pixel : image.argb)
        n += WaveCurveTest_IsBlue(pixel) ? 1 : 0;
    return n;
}

// How many pixels of the column around row y are blue: the pen's width there.
int WaveCurveTest_Thickness(const UiTestKit::RenderedImage& image, int x, int y)
{
    int n = 0;
    for (int row = std::max(0, y - 6); row <= std::min(image.height - 1, y + 6); ++row)
        n += WaveCurveTest_IsBlue(image.pixel(x, row)) ? 1 : 0;
    return n;
}

class WaveCurve : public ::testing::Test
{
protected:
    UiTestKit::UiMachine m_machine{"packet-link"};
};
} // namespace

TEST_F(WaveCurve, CurveScalesOneDefaultSegment)
{
    Serialize_Waveform_Epson waveform;
    waveform.SegmentData_Add();
    WaveCurveControl view;
    ASSERT_TRUE(view.Initialize(waveform));
    view.resize(460, 110);
    const UiTestKit::RenderedImage image = LumbrelTest::Render(&view);
    EXPECT_EQ(view.TotalTime_Get(), 46);
    EXPECT_FLOAT_EQ(view.LevelHigh_Get(), 100.0f);
    // Hold (periods 12 to 22) at 70 %: x 120 to 220, y 35; Wait (34 to 46) at 100 %: y 5.
    EXPECT_TRUE(WaveCurveTest_IsBlue(image.pixel(170, 35)));
    EXPECT_TRUE(WaveCurveTest_IsBlue(image.pixel(400, 5)));
    EXPECT_FALSE(WaveCurveTest_IsBlue(image.pixel(170, 5)));

    // A control signal reaching period 60 stretches the axis: Hold now starts at x = 12 * 460 / 60.
    waveform.VecCh7Param() = {{40, 20}};
    const UiTestKit::RenderedImage wider = LumbrelTest::Render(&view);
    EXPECT_EQ(view.TotalTime_Get(), 60);
    EXPECT_TRUE(WaveCurveTest_IsBlue(wider.pixel(120, 35)));
    EXPECT_FALSE(WaveCurveTest_IsBlue(wider.pixel(400, 5)));
}

TEST_F(WaveCurve, CurveWithoutDataDrawsOnlyTheBorder)
{
    Serialize_Waveform_Epson waveform;
    WaveCurveControl view;
    ASSERT_TRUE(view.Initialize(waveform));
    view.resize(300, 80);
    const UiTestKit::RenderedImage image = LumbrelTest::Render(&view);
    EXPECT_EQ(WaveCurveTest_BlueCount(image), 0);
    EXPECT_EQ(view.TotalTime_Get(), 0);
    // The dashed border: black and background pixels along the top edge.
    int black = 0;
    for (int x = 0; x < image.width; ++x)
        black += QColor::fromRgba(image.pixel(x, 0)) == QColor(Qt::black) ? 1 : 0;
    EXPECT_GT(black, image.width / 4);
    EXPECT_LT(black, image.width);

    // Levels all below 1 % are scaled as if the highest were 1 %.
    SWaveform_Segment low;
    low.lines = {SWaveform_Line{5, 0.5f, 0.5f}, SWaveform_Line{5, 0.5f, 0.5f}, SWaveform_Line{5, 0.5f, 0.5f},
                 SWaveform_Line{5, 0.5f, 0.5f}};
    waveform.SegmentData_Add(low);
    LumbrelTest::Render(&view);
    EXPECT_FLOAT_EQ(view.LevelHigh_Get(), 1.0f);
}

TEST_F(WaveCurve, CurveDrawsTheSelectionWide)
{
    Serialize_Waveform_Epson waveform;
    for (int i = 0; i < 3; ++i)
        waveform.SegmentData_Add();
    waveform.VecCh7Param() = {{0, 1}};
    WaveCurveControl view;
    ASSERT_TRUE(view.Initialize(waveform));
    view.resize(460 * 3, 110);
    // Before any selection every piece is thin.
    UiTestKit::RenderedImage image = LumbrelTest::Render(&view);
    EXPECT_EQ(WaveCurveTest_Thickness(image, 170 + 2 * 460, 35), 1);
    view.update_wave(2, 0);
    EXPECT_EQ(view.SelectedSegment_Get(), 2);
    EXPECT_EQ(view.SelectedCh7_Get(), 0);
    image = LumbrelTest::Render(&view);
    EXPECT_EQ(WaveCurveTest_Thickness(image, 170 + 2 * 460, 35), 5);
    EXPECT_EQ(WaveCurveTest_Thickness(image, 170, 35), 1);
}

TEST_F(WaveCurve, DaCurveOfZerosRunsAlongTheTop)
{
    const std::vector<SCh7Param> ch7;
    const std::vector<int32_t> values(10, 0);
    WaveCurveControl_2 view;
    view.Initialize(ch7, values);
    view.resize(200, 60);
    const UiTestKit::RenderedImage image = LumbrelTest::Render(&view);
    EXPECT_EQ(view.TotalTime_Get(), 10);
    EXPECT_TRUE(WaveCurveTest_IsBlue(image.pixel(100, 0)));

    // A ramp: the largest value 5 pixels below the top, 0 5 above the bottom.
    const std::vector<int32_t> ramp{0, 100};
    WaveCurveControl_2 rampView;
    rampView.Initialize(ch7, ramp);
    rampView.resize(200, 60);
    const UiTestKit::RenderedImage rampImage = LumbrelTest::Render(&rampView);
    EXPECT_EQ(rampView.ValueHigh_Get(), 100);
    EXPECT_TRUE(WaveCurveTest_IsBlue(rampImage.pixel(150, 5)));
}

TEST_F(WaveCurve, Shot)
{
    Serialize_Waveform_Epson waveform;
    waveform.SegmentData_Add();
    SWaveform_Segment second = Serialize_Waveform_Epson::Segment_Default();
    second.lines[1] = {20, 40.0f, 40.0f};
    second.lines[0].endLevel = 40.0f;
    second.lines[2].startLevel = 40.0f;
    waveform.SegmentData_Add(second);
    waveform.VecCh7Param() = {{10, 20}, {60, 8}};
    WaveCurveControl view;
    view.Initialize(waveform);
    view.resize(460, 160);
    view.update_wave(1, 0);
    LumbrelTest::Shot(&view, "WaveCurveControl");
    std::unique_ptr<WaveCurveControl> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_WaveCurveControl", LumbrelTest::Maker(golden),
                             [&](QWidget* curve) { static_cast<WaveCurveControl*>(curve)->Initialize(waveform); });
}
