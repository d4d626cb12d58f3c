// The ground of the Ricoh waveform editor: the waveform settings record's current entries and
// conversions, the drawn curve (geometry at a literal size, painting probed in its rendered image,
// selection by click) and the M/N page (a check box per selectable segment and M/N index).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "Serialize_Waveform_Ricoh.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"
#include "Wave_Curve_Control.h"
#include "Wave_MN_Control.h"

using settingstest::CErrorLogMark;

namespace
{
using Ricoh = Serialize_Waveform_Ricoh;

// The colours differ from each other, so a pixel read from the image tells which layer was drawn
// there.
constexpr uint32_t WaveTest_Background = 0xFFF4F6FA;
constexpr uint32_t WaveTest_Grid = 0xFF7A8090;
constexpr uint32_t WaveTest_Text = 0xFF202840;
constexpr uint32_t WaveTest_Wave = 0xFF1565C0;
constexpr uint32_t WaveTest_MN = 0xFF2E7D32;
constexpr uint32_t WaveTest_Dot = 0xFFE53935;
// The numbers at the dots are outlined in the inverse of the text colour, made opaque: 0xFF202840
// inverted is 0x00DFD7BF, and with the alpha set 0xFFDFD7BF.
constexpr uint32_t WaveTest_Outline = ~WaveTest_Text | 0xFF000000u;
constexpr int WaveTest_Count = 20; // sample periods of every dot of the fixture

// Dots of the given factors, each WaveTest_Count periods long.
Ricoh::SParam_Segment WaveTest_Segment(std::vector<float> factors, uint32_t mn)
{
    Ricoh::SParam_Segment segment;
    // The word is stored as given, including bits above the four flags.
    segment.mn_word = mn;
    for (float factor : factors)
        segment.dot_list.push_back({factor, WaveTest_Count});
    return segment;
}

// Waveform "W1": head "H1" with "C1" (five segments of 3, 2, 1, 4 and 2 dots) and "C2" (two
// segments), head "H2" without channels; 50 ns a sample period, 20 V standard voltage. M/N flags of
// C1: MN3 on every segment, MN1 on segment 1, MN0 on segments 2 and 3 (one run), and bit 5 of
// segment 2's word, which is no flag.
Ricoh WaveTest_Fixture()
{
    Ricoh waveform;
    waveform.commonData() = {.sample_period_ns = 50, .waveform_index = 0, .head_index = 0, .channel_index = 0};
    Ricoh::SCurveParam& curve = waveform.curveParam();
    // The plot spans 0 to 40 V. DotPoint and the tests of the scale use 40 as a literal, so a
    // change here has to be made there too.
    curve.voltage_min = 0.0f;
    curve.voltage_max = 40.0f;
    curve.voltage_decimals = 0;
    // One step of the scale is 1 V, so the value of a labelled mark is also the number of steps
    // below it.
    curve.voltage_step = 1.0f;
    // The least distance between two labelled marks, in pixels.
    curve.tick_min_px = 30;
    curve.time_decimals = 1;
    curve.time_step_us = 1.0f;
    curve.reserved = 77;
    curve.color_background = WaveTest_Background;
    curve.color_grid = WaveTest_Grid;
    curve.frame_width = 2;
    curve.color_text = WaveTest_Text;
    curve.color_wave = WaveTest_Wave;
    curve.wave_width = 3;
    curve.color_mn = WaveTest_MN;
    curve.mn_width = 1;
    // The gap between two M/N rows; the geometry test steps up by this 4.
    curve.mn_row_spacing = 4;
    curve.color_dot = WaveTest_Dot;
    // The painting test probes 4 pixels from a dot's centre, which has to lie inside this radius.
    curve.dot_radius = 5;

    Ricoh::SParam_Channel c1;
    c1.name = L"C1";
    c1.standardVoltage = 20.0f;
    // Segment 3 has four dots, the most in the fixture, so it shows both numbered dots and the
    // last one that gets no number.
    c1.selected_segment = 3;
    // The flags are bits 0 to 3 of the word: 0x8 is MN3, 0xA is MN3 and MN1, 0x9 is MN3 and MN0.
    // Together the segments have 3 + 2 + 1 + 4 + 2 = 12 dots, which at 1 us each make a curve of
    // 12 us.
    c1.segment_list = {WaveTest_Segment({0.1f, 0.2f, 0.2f}, 0x8), WaveTest_Segment({0.3f, 0.3f}, 0xA),
                       WaveTest_Segment({0.6f}, 0x9 | 0x20), WaveTest_Segment({0.8f, 0.5f, 0.9f, 0.9f}, 0x9),
                       WaveTest_Segment({0.4f, 0.4f}, 0x8)};
    Ricoh::SParam_Channel c2;
    c2.name = L"C2";
    c2.standardVoltage = 20.0f;
    c2.selected_segment = 0;
    c2.segment_list = {WaveTest_Segment({0.5f, 0.5f}, 0), WaveTest_Segment({0.7f, 0.7f}, 1)};
    Ricoh::SParam_Head h1;
    h1.name = L"H1";
    h1.channel_list = {c1, c2};
    Ricoh::SParam_Head h2;
    h2.name = L"H2";
    Ricoh::SParam_Wave w1;
    w1.name = L"W1";
    w1.head_list = {h1, h2};
    waveform.wave_list() = {w1};
    return waveform;
}

// RECT has no comparison of its own; as an array the four edges can be compared in one step and
// are printed when they differ.
std::array<int, 4> WaveTest_Edges(const RECT& rect)
{
    return {static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.right), static_cast<int>(rect.bottom)};
}

// A curve that counts the repaints it asks for.
class WaveTest_Curve : public Wave_Curve_Control
{
public:
    using Wave_Curve_Control::Wave_Curve_Control;
    // The call is passed on after counting, so the geometry is still made anew and the control
    // still repainted.
    void NeedUpdate() override
    {
        ++needUpdates;
        Wave_Curve_Control::NeedUpdate();
    }
    int needUpdates = 0;
};

// The rendered control, probed in window coordinates.
struct WaveTest_Picture
{
    // Pixel (0, 0) of the image is the control's upper left corner.
    UiTestKit::RenderedImage image;
    // The control's place in the window, subtracted from each probed point.
    RECT pos{};
    // Makes no range check, so the point must lie inside the control. count() below cuts its area
    // to the control first.
    uint32_t at(int x, int y) const { return image.pixel(x - pos.left, y - pos.top); }
    // Pixels of the colour inside [left, right) x [top, bottom).
    int count(uint32_t color, int left, int top, int right, int bottom) const
    {
        // The area is cut to the control, so parts outside count as nothing, and an area that ends
        // before it starts gives 0.
        int n = 0;
        for (int y = std::max<int>(top, pos.top); y < std::min<int>(bottom, pos.bottom); ++y)
            for (int x = std::max<int>(left, pos.left); x < std::min<int>(right, pos.right); ++x)
                n += at(x, y) == color ? 1 : 0;
        return n;
    }
};

class WaveformPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The controls under test work on this object through a pointer, and the file starts equal
        // to it. A test can so change the object without saving and then compare the two.
        m_waveform = WaveTest_Fixture();
        ASSERT_TRUE(m_waveform.Serialize());
    }
    // A refusal outlives the test that set it, so it is ended here even when the test stopped
    // early.
    void TearDown() override { wendlecot_test::Serialize_Refuse(L""); }

    // Looked up at each call, so it is still right after a test has assigned a new fixture to
    // m_waveform.
    Ricoh::SParam_Channel& C1() { return m_waveform.wave_list()[0].head_list[0].channel_list[0]; }
    // The waveform file as a fresh object reads it.
    static Ricoh Stored()
    {
        Ricoh stored;
        EXPECT_TRUE(stored.Deserialize());
        return stored;
    }
    // The curve as the editor page makes it (geometry asked for before it has a place), laid out at
    // 600 x 400.
    template <class TCurve = Wave_Curve_Control>
    TCurve* Curve_Open(UiTestKit::HostWindow& host)
    {
        // UpdateParam_All runs while the curve still has no size and must cope with that. The
        // layout in the shown window then gives the geometry that the tests read.
        auto* curve = new TCurve(host.pmp());
        curve->m_waveform = &m_waveform;
        curve->UpdateParam_All();
        DUI_Helper::set_fixed_size(curve, SIZE{600, 400});
        host.add(curve);
        host.show();
        return curve;
    }
    Wave_MN_Control* MN_Open(UiTestKit::HostWindow& host, bool expectBuilt = true)
    {
        // inParam gives the page its waveform and builds the rows at once. It returns false when
        // there is no current channel, and the page is added to the window all the same.
        auto* page = new Wave_MN_Control(host.pmp());
        EXPECT_EQ(page->inParam({&m_waveform}), expectBuilt);
        host.add(page);
        host.show();
        return page;
    }
    // Values in braces are evaluated in order, so the position is read after the rendering and
    // belongs to the image.
    static WaveTest_Picture Picture(DuiLib::CControlUI* control) { return {UiTestKit::render(control), control->GetPos()}; }
    // Where the curve puts a dot: the start of its time and its level.
    POINT DotPoint(const Wave_Curve_Control& curve, double count, float factor)
    {
        const DuiLib::CDuiRect& plot = curve.curveRect_get();
        // Sample periods to microseconds: 20 periods of 50 ns are 1 us.
        const double t = count * m_waveform.commonData().sample_period_ns / 1000.0;
        // The time axis starts at 0, so with a range of 13.2 us a time of 1 us lies 1 / 13.2 of
        // the width from the left edge.
        const double x = t / m_waveform.curveParam().time_max_us * plot.GetWidth() + plot.left;
        // 20 is the standard voltage and 40 the range, both in volts. Factor 0.1 is 2 V and so a
        // twentieth of the height above the bottom edge.
        const double y = plot.bottom - factor * 20.0 / 40.0 * plot.GetHeight();
        // Cut to whole pixels and not rounded. The curve has to do the same, or the segment spans
        // would differ by one.
        return POINT{static_cast<int>(x), static_cast<int>(y)};
    }

    // Declared before the waveform and so destroyed after it.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    Ricoh m_waveform;
};
} // namespace

// ---- the waveform record -------------------------------------------------------------------------------------------

TEST_F(WaveformPages, RecordCurrentEntriesFollowTheIndicesInRange)
{
    // Two look-ups are checked for each set of indices. The waveform depends on its own index
    // alone, so a wrong head or channel still finds W1, while the channel needs all three to be in
    // range.
    const struct
    {
        int wave, head, channel;
        const wchar_t* waveName;    // null: no current waveform
        const wchar_t* channelName; // null: no current channel
    } cases[] = {
        {0, 0, 0, L"W1", L"C1"},
        {0, 0, 1, L"W1", L"C2"},
        {0, 0, 2, L"W1", nullptr},  // one past the channels
        {0, 0, -1, L"W1", nullptr},
        {0, 1, 0, L"W1", nullptr},  // a head without channels
        {0, 2, 0, L"W1", nullptr},  // one past the heads
        {0, -1, 0, L"W1", nullptr},
        {1, 0, 0, nullptr, nullptr}, // one past the waveforms
        {-1, 0, 0, nullptr, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.wave) + "/" + std::to_string(c.head) + "/" + std::to_string(c.channel));
        m_waveform.commonData().waveform_index = c.wave;
        m_waveform.commonData().head_index = c.head;
        m_waveform.commonData().channel_index = c.channel;
        Ricoh::SParam_Wave* wave = nullptr;
        EXPECT_EQ(m_waveform.cur_wave_get(wave), c.waveName != nullptr);
        if (c.waveName != nullptr)
        {
            ASSERT_NE(wave, nullptr);
            EXPECT_EQ(wave->name, c.waveName);
            EXPECT_EQ(wave, &m_waveform.wave_list()[0]) << "a pointer into the object";
        }
        Ricoh::SParam_Channel unset;
        Ricoh::SParam_Channel* channel = &unset; // a failed look-up leaves null
        EXPECT_EQ(m_waveform.cur_channel_get(channel), c.channelName != nullptr);
        if (c.channelName != nullptr)
        {
            ASSERT_NE(channel, nullptr);
            EXPECT_EQ(channel->name, c.channelName);
        }
        else
        {
            EXPECT_EQ(channel, nullptr);
        }
        const Ricoh& constant = m_waveform;
        // The const overload has to agree with the other one, down to the same address or null.
        const Ricoh::SParam_Channel* constChannel = nullptr;
        EXPECT_EQ(constant.cur_channel_get(constChannel), c.channelName != nullptr);
        EXPECT_EQ(constChannel, channel);
        Ricoh::SParam_Segment* segment = nullptr;
        EXPECT_EQ(m_waveform.cur_segment_get(segment), c.channelName != nullptr) << "C1 and C2 select a segment";
    }
}

TEST_F(WaveformPages, RecordCurrentSegmentIsTheSelectedOneInRange)
{
    // C1 has five segments, so 4 is the last valid index and 5 the first beyond. -1 stands for no
    // selection, and the largest int must be refused without being used as an index.
    const struct
    {
        int selected;
        bool found;
    } cases[] = {{0, true}, {3, true}, {4, true}, {5, false}, {-1, false}, {std::numeric_limits<int>::max(), false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.selected);
        C1().selected_segment = c.selected;
        Ricoh::SParam_Segment* segment = nullptr;
        ASSERT_EQ(m_waveform.cur_segment_get(segment), c.found);
        if (c.found)
        {
            // The address is compared and not the content, because the controls change the segment
            // through this pointer.
            EXPECT_EQ(segment, &C1().segment_list[static_cast<size_t>(c.selected)]);
        }
        else
        {
            EXPECT_EQ(segment, nullptr);
        }
    }
}

TEST_F(WaveformPages, RecordConversionsAndTheLastDot)
{
    EXPECT_FLOAT_EQ(Ricoh::factor_2_voltage(0.5f, 20.0f), 10.0f);
    const struct
    {
        float voltage, standard, factor;
    } factors[] = {{10.0f, 20.0f, 0.5f}, {10.0f, 0.0f, 0.0f}, {10.0f, -5.0f, 0.0f}, {50.0f, 20.0f, 2.5f}};
    // A standard voltage of 0 or less gives factor 0 instead of a division. A factor above 1 is
    // kept: 50 V at 20 V is 2.5.
    for (const auto& c : factors)
        EXPECT_FLOAT_EQ(Ricoh::voltage_2_factor(c.voltage, c.standard), c.factor) << c.voltage << " at " << c.standard;
    // 65535 stands for 40 V. 10 V gives 16383.75, rounded to 16384; values outside the range are
    // held to 0 or 65535, infinity to the upper end, and a value that is no number becomes 0.
    const struct
    {
        float voltage;
        uint32_t da;
    } das[] = {{10.0f, 16384},  {40.0f, 65535}, {0.0f, 0}, {-3.0f, 0}, {55.0f, 65535},
               {std::nanf(""), 0}, {std::numeric_limits<float>::infinity(), 65535}};
    for (const auto& c : das)
        EXPECT_EQ(Ricoh::voltage_2_DA(c.voltage), c.da) << c.voltage;
    EXPECT_FLOAT_EQ(Ricoh::DA_2_voltage(65535), 40.0f);
    EXPECT_FLOAT_EQ(Ricoh::DA_2_voltage(0), 0.0f);
    EXPECT_GT(Ricoh::DA_2_voltage(65536), 40.0f) << "the dot page's spin box goes one past full scale";
    // There and back gives the same DA value, so showing a voltage and converting it again does
    // not move the setting.
    EXPECT_EQ(Ricoh::voltage_2_DA(Ricoh::DA_2_voltage(12345)), 12345u);

    // An empty segment has no last dot and is refused. A single dot has none before it, so it
    // succeeds and stays as it is.
    Ricoh::SParam_Segment none;
    EXPECT_FALSE(Ricoh::arrange_last_dotParam(none));
    Ricoh::SParam_Segment one = WaveTest_Segment({0.7f}, 0);
    EXPECT_TRUE(Ricoh::arrange_last_dotParam(one));
    EXPECT_EQ(one, WaveTest_Segment({0.7f}, 0));
    // The last dot starts at 0.9 and has to take 0.6 from the dot before. Its differing count of
    // 33 shows that only the level is carried over.
    Ricoh::SParam_Segment three = WaveTest_Segment({0.1f, 0.6f, 0.9f}, 0);
    three.dot_list[2].sample_period_count = 33;
    EXPECT_TRUE(Ricoh::arrange_last_dotParam(three));
    EXPECT_EQ(three.dot_list[2], (Ricoh::SParam_Dot{0.6f, 33})) << "the level of the dot before, its own count";
    EXPECT_EQ(three.dot_list[1], (Ricoh::SParam_Dot{0.6f, WaveTest_Count}));
}

TEST_F(WaveformPages, RecordMNFlagsAreOneBitEachAndLeaveTheOthers)
{
    // The four flag bits are clear and bits 4 to 7 are set, so both a lost neighbour and a wrongly
    // set bit would show. Setting index 2 gives 0xF0F0F0F4.
    const uint32_t others = 0xF0F0F0F0u;
    for (int index = 0; index < 4; ++index)
    {
        SCOPED_TRACE(index);
        Ricoh::SParam_Segment segment;
        segment.mn_word = others;
        ASSERT_TRUE(segment.mn_set(index, true));
        EXPECT_EQ(segment.mn_word, others | (1u << index));
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(segment.mn_get(other), other == index);
        ASSERT_TRUE(segment.mn_set(index, false));
        EXPECT_EQ(segment.mn_word, others);
    }
    Ricoh::SParam_Segment segment;
    // All bits are set and the calls ask to clear, so a write outside the four flags could not go
    // unnoticed.
    segment.mn_word = 0xFFFFFFFFu;
    EXPECT_FALSE(segment.mn_set(-1, false));
    EXPECT_FALSE(segment.mn_set(4, false));
    EXPECT_EQ(segment.mn_word, 0xFFFFFFFFu);
    // Bit 4 is set in this word. The answer false therefore comes from the range check and not
    // from the bit.
    EXPECT_FALSE(segment.mn_get(4)) << "bit 4 is no flag";
    EXPECT_FALSE(segment.mn_get(-1));
}

// ---- the curve: geometry ---------------------------------------------------------------------------------------------

TEST_F(WaveformPages, CurveGeometryAtALiteralSize)
{
    UiTestKit::HostWindow host;
    auto* curve = Curve_Open(host);
    const RECT pos = curve->GetPos();
    ASSERT_EQ(pos.right - pos.left, 600);
    ASSERT_EQ(pos.bottom - pos.top, 400);
    // The layout takes its margins from the size of this text: the width for the sides and the
    // height for the rows. The expected edges follow the font in use in this way and are not fixed
    // numbers.
    const SIZE text = DUI_Helper::text_size(L"MN4-999", host.pmp(), -1, DT_SINGLELINE);
    const int w = text.cx;
    const int h = text.cy;
    // A fifth of the height is used as an inset below, which is at least one pixel from here on.
    ASSERT_GT(h, 5);

    // The M/N rows from the bottom up, MN3 first.
    const auto& rows = curve->MN_list_get();
    ASSERT_EQ(rows.size(), 4u);
    // Each row is one text height tall, and the next one ends 4 pixels above it, as mn_row_spacing
    // says.
    int bottom = pos.bottom;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].mn, 3 - static_cast<int>(i));
        EXPECT_EQ(rows[i].text, L"MN" + std::to_wstring(3 - i));
        EXPECT_EQ(WaveTest_Edges(rows[i].labelRect), WaveTest_Edges(DuiLib::CDuiRect(pos.left, bottom - h, pos.left + w, bottom)));
        bottom = rows[i].labelRect.top - 4;
    }
    const DuiLib::CDuiRect plot = curve->curveRect_get();
    // One text width is kept free on each side, two text heights above the plot and six below it,
    // where the M/N rows lie.
    EXPECT_EQ(WaveTest_Edges(plot), WaveTest_Edges(DuiLib::CDuiRect(pos.left + w, pos.top + 2 * h, pos.right - w, pos.bottom - 6 * h)));
    for (const auto& row : rows)
        EXPECT_EQ(WaveTest_Edges(row.barRect),
                  WaveTest_Edges(DuiLib::CDuiRect(plot.left, row.labelRect.top + h / 5, plot.right, row.labelRect.bottom - h / 5)));

    // Voltage marks: 1 V a step over 0-40 V, every k-th labelled, k the least reaching 30 pixels.
    const double step = plot.GetHeight() / 40.0;
    int k = 1;
    while (k * step < 30.0)
        ++k;
    ASSERT_GT(k, 1) << "the fixture's steps are shorter than tick_min_px";
    const auto& volts = curve->scale_voltage_get();
    ASSERT_FALSE(volts.empty());
    // Each position is cut to whole pixels before the next step is taken off, so the cuts add up
    // from mark to mark. Working out a position directly from i would give other pixels.
    double y = plot.bottom;
    for (size_t i = 0; i < volts.size(); ++i)
    {
        EXPECT_FLOAT_EQ(volts[i].value, static_cast<float>(i * k)) << i;
        EXPECT_EQ(volts[i].position, static_cast<int>(y)) << i;
        y = std::trunc(y - k * step);
    }
    // The next mark would lie on or above the top edge, so none is missing.
    EXPECT_LE(y, plot.top) << "marks up to the top";

    // Time: 12 dots of 20 periods of 50 ns, the range 1.1 times that.
    EXPECT_FLOAT_EQ(m_waveform.curveParam().time_min_us, 0.0f);
    // 12 us times 1.1 is 13.2 us, which leaves free space to the right of the curve.
    EXPECT_NEAR(m_waveform.curveParam().time_max_us, 12.0 * 1.1, 1e-4);
    const auto& times = curve->scale_time_get();
    // The marks from 0 to 12 us are 13; a further one at 13 us still fits into the range.
    ASSERT_GE(times.size(), 13u);
    EXPECT_EQ(times[0].position, plot.left);
    EXPECT_FLOAT_EQ(times[1].value, 1.0f) << "a microsecond is wider than tick_min_px here";
    EXPECT_LT(times.back().position, plot.right);

    // Segment spans from the dot counts: 3, 2, 1, 4 and 2 dots.
    const int dots[] = {3, 2, 1, 4, 2};
    const auto& spans = curve->segmentXPos_get();
    ASSERT_EQ(spans.size(), 5u);
    // Dots before the segment. The spans in dots are 0-3, 3-5, 5-6, 6-10 and 10-12, so each one
    // ends where the next begins.
    int before = 0;
    for (size_t i = 0; i < spans.size(); ++i)
    {
        EXPECT_EQ(spans[i].first, DotPoint(*curve, before * WaveTest_Count, 0).x) << i;
        before += dots[i];
        EXPECT_EQ(spans[i].second, DotPoint(*curve, before * WaveTest_Count, 0).x) << i;
    }
    // The curve takes 12 / 13.2 of the width, about 91 per cent, so it ends clearly before the
    // last twentieth.
    EXPECT_LT(spans.back().second, plot.right - plot.GetWidth() / 20) << "the curve ends before the plot's edge";

    // A layout after NeedUpdate makes the geometry anew from the object.
    C1().segment_list[0].dot_list[0].sample_period_count = 3 * WaveTest_Count;
    curve->NeedUpdate();
    // NeedUpdate asks for the new layout, which arrives with the window's messages, so the test
    // waits for the new range.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return std::fabs(m_waveform.curveParam().time_max_us - 14.0 * 1.1) < 1e-4; }));
    // Segment 0 now takes 3 + 1 + 1 us, so segment 1 begins after five dots' worth of periods.
    EXPECT_EQ(curve->segmentXPos_get()[1].first, DotPoint(*curve, 5 * WaveTest_Count, 0).x);
}

TEST_F(WaveformPages, CurveScalesBelowOnePixelOrOverEmptyRanges)
{
    const struct
    {
        const char* what;
        std::function<void(Ricoh&)> change;
        // False where the time scale cannot be made. A voltage scale that cannot be made just
        // stays empty, and the update still succeeds.
        bool ok;         // UpdateParam_All
        bool voltMarks;  // some voltage marks
        bool timeMarks;  // some time marks
        // Equal to tick_min_px of the case, in pixels.
        int tick;        // the least multiple of the voltage step (0: not checked)
    } cases[] = {
        {"sound", [](Ricoh&) {}, true, true, true, 0},
        {"voltage step below a pixel", [](Ricoh& w) { w.curveParam().voltage_step = 0.001f; }, true, false, true, 0},
        {"empty voltage range", [](Ricoh& w) { w.curveParam().voltage_max = w.curveParam().voltage_min; }, true, false, true, 0},
        {"time step below a pixel", [](Ricoh& w) { w.curveParam().time_step_us = 0.0001f; }, false, true, false, 0},
        {"all counts 0",
         [](Ricoh& w) {
             // Without periods the curve has no length, so the time range is empty. The segments
             // and dots themselves remain.
             for (auto& segment : w.wave_list()[0].head_list[0].channel_list[0].segment_list)
                 for (auto& dot : segment.dot_list)
                     dot.sample_period_count = 0;
         },
         false, true, false, 0},
        {"no sample period", [](Ricoh& w) { w.commonData().sample_period_ns = 0; }, false, true, false, 0},
        {"tick_min_px 60", [](Ricoh& w) { w.curveParam().tick_min_px = 60; }, true, true, true, 60},
        {"tick_min_px below a step", [](Ricoh& w) { w.curveParam().tick_min_px = 1; }, true, true, true, 1},
        {"tick_min_px beyond the plot", [](Ricoh& w) { w.curveParam().tick_min_px = std::numeric_limits<int32_t>::max(); },
         true, true, true, 0},
        {"voltage step no number", [](Ricoh& w) { w.curveParam().voltage_step = std::nanf(""); }, true, false, true, 0},
        {"time step no number", [](Ricoh& w) { w.curveParam().time_step_us = std::nanf(""); }, false, true, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Started afresh for each case, so the changes do not add up.
        m_waveform = WaveTest_Fixture();
        c.change(m_waveform);
        UiTestKit::HostWindow host;
        auto* curve = Curve_Open(host);
        // Taken after the curve was opened, which already ran the update once. The log is then
        // judged for the call below alone, made at the final size.
        const CErrorLogMark mark;
        EXPECT_EQ(curve->UpdateParam_All(), c.ok);
        EXPECT_EQ(mark.Has("failure"), !c.ok) << mark.Text();
        EXPECT_EQ(!curve->scale_voltage_get().empty(), c.voltMarks);
        EXPECT_EQ(!curve->scale_time_get().empty(), c.timeMarks);
        if (c.tick > 0)
        {
            const auto& volts = curve->scale_voltage_get();
            ASSERT_GE(volts.size(), 2u);
            const double step = curve->curveRect_get().GetHeight() / 40.0;
            // A step is 1 V, so the value of the second mark is the number of steps between two
            // marks.
            const int k = static_cast<int>(std::lround(volts[1].value));
            EXPECT_GE(k * step, c.tick);
            // With k at 1 there is no smaller number of steps to compare with.
            if (k > 1)
            {
                EXPECT_LT((k - 1) * step, c.tick) << "k is the least";
            }
        }
        // Painting over whatever the scales are ends, with or without marks.
        UiTestKit::render(curve);
    }
}

// Levels and counts no editor would make still draw inside the control, without an overflow.
TEST_F(WaveformPages, CurveHoldsOutlandishDotsToTheControl)
{
    // The counts pass the int range on the way: 2147483647 - 5 + 7 is 2 too many for 32 bits. The
    // levels are no number, far too high and infinite in both directions.
    C1().segment_list[0].dot_list = {{std::nanf(""), std::numeric_limits<int32_t>::max()},
                                     {1e30f, -5},
                                     {-std::numeric_limits<float>::infinity(), 7},
                                     {std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::min()}};
    // The dots of the selected segment are the ones marked and numbered, so these values go
    // through that drawing too.
    C1().selected_segment = 0;
    UiTestKit::HostWindow host;
    auto* curve = Curve_Open(host);
    EXPECT_TRUE(curve->UpdateParam_All());
    const RECT pos = curve->GetPos();
    // A negative count makes a span run backwards, hence the smaller and the larger end are
    // compared with the control's edges.
    for (const auto& [start, end] : curve->segmentXPos_get())
    {
        EXPECT_GE(std::min(start, end), pos.left);
        EXPECT_LE(std::max(start, end), pos.right);
    }
    const WaveTest_Picture picture = Picture(curve);
    EXPECT_GT(picture.count(WaveTest_Dot, pos.left, pos.top, pos.right, pos.bottom), 0) << "the numbered dots, held";
}

// ---- the curve: painting ---------------------------------------------------------------------------------------------

TEST_F(WaveformPages, CurvePaintsItsLayers)
{
    UiTestKit::HostWindow host;
    auto* curve = Curve_Open(host);
    const WaveTest_Picture picture = Picture(curve);
    const DuiLib::CDuiRect plot = curve->curveRect_get();
    const RECT pos = curve->GetPos();
    const auto& spans = curve->segmentXPos_get();
    ASSERT_EQ(spans.size(), 5u);

    EXPECT_EQ(picture.at(pos.left, pos.top), WaveTest_Background);
    EXPECT_EQ(picture.at(pos.right - 1, pos.top), WaveTest_Background);
    // The middle of the plot is the 20 V level, where a grid line can lie; three pixels lower the
    // probe is off it.
    const int midY = (plot.top + plot.bottom) / 2 + 3;
    // The middle of segment 0 is at 1.5 us, halfway between two time marks, so no vertical grid
    // line is hit.
    const int midX = (spans[0].first + spans[0].second) / 2;
    EXPECT_EQ(picture.at(plot.left, midY), WaveTest_Grid) << "left edge";
    // The right and bottom edges of a rectangle are exclusive, so the frame's last pixels are at
    // right - 1 and bottom - 1.
    EXPECT_EQ(picture.at(plot.right - 1, midY), WaveTest_Grid) << "right edge";
    EXPECT_EQ(picture.at(midX, plot.top), WaveTest_Grid) << "top edge";
    EXPECT_EQ(picture.at(midX, plot.bottom - 1), WaveTest_Grid) << "bottom edge";

    // A voltage grid line strictly inside is dotted; the first mark lies on the plot's bottom and
    // gets none. Looked at over the first segment, between the frame and the next time mark.
    const auto& volts = curve->scale_voltage_get();
    ASSERT_GE(volts.size(), 3u);
    EXPECT_EQ(volts[0].position, plot.bottom);
    const int gridY = volts[2].position;
    int dots = 0, gaps = 0, adjacent = 0;
    // The probe starts beyond the 2 pixel frame and ends before 30 pixels, the least distance at
    // which a time mark can follow. Each pixel in it must be a dot of the line or background.
    for (int x = plot.left + 4; x < plot.left + 28; ++x)
    {
        const uint32_t pixel = picture.at(x, gridY);
        ASSERT_TRUE(pixel == WaveTest_Grid || pixel == WaveTest_Background) << x;
        dots += pixel == WaveTest_Grid ? 1 : 0;
        gaps += pixel == WaveTest_Background ? 1 : 0;
        // Looks at the pixel to the left as well: two grid pixels side by side would mean dashes.
        adjacent += (pixel == WaveTest_Grid && picture.at(x - 1, gridY) == WaveTest_Grid) ? 1 : 0;
    }
    EXPECT_GE(dots, 6);
    EXPECT_GE(gaps, 6);
    EXPECT_EQ(adjacent, 0) << "single dots";
    EXPECT_EQ(picture.count(WaveTest_Grid, plot.left + 4, plot.bottom, plot.left + 28, plot.bottom + 1), 0)
        << "no grid line below the frame";

    // The wave between the first two dots.
    const POINT d0 = DotPoint(*curve, 0, 0.1f);
    const POINT d1 = DotPoint(*curve, WaveTest_Count, 0.2f);
    EXPECT_EQ(picture.at((d0.x + d1.x) / 2, (d0.y + d1.y) / 2), WaveTest_Wave);

    // Segment 3 is selected: its first three dots are numbered and marked, its last one is not.
    const int start3 = 6 * WaveTest_Count;
    const float factors3[] = {0.8f, 0.5f, 0.9f, 0.9f};
    const SIZE digit = DUI_Helper::text_size(L"1", host.pmp(), -1, DT_SINGLELINE);
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const POINT p = DotPoint(*curve, start3 + i * WaveTest_Count, factors3[i]);
        // The number stands on top of the circle, so its lower edge is one radius, 5 pixels, above
        // the dot's centre.
        const int numberBottom = p.y - 5;
        // The outline is searched for, since its colour occurs nowhere else here, while the text
        // colour also serves the labels. Two pixels are added above and below.
        const int outline = picture.count(WaveTest_Outline, p.x - digit.cx, numberBottom - digit.cy - 2, p.x + digit.cx,
                                          numberBottom + 2);
        if (i < 3)
        {
            // The first dot lies on the segment's boundary line, drawn later.
            if (i == 1)
            {
                EXPECT_EQ(picture.at(p.x, p.y), WaveTest_Dot);
            }
            // Probed to the right of the centre, clear of the boundary line that covers the centre
            // of the segment's first dot.
            EXPECT_EQ(picture.at(p.x + 2, p.y), WaveTest_Dot);
            EXPECT_EQ(picture.at(p.x + 4, p.y), WaveTest_Dot) << "a circle of radius 5";
            EXPECT_GT(outline, 0) << "an outlined number";
        }
        else
        {
            EXPECT_NE(picture.at(p.x, p.y), WaveTest_Dot);
            // A square of 11 by 11 pixels, enough to hold a whole circle of radius 5.
            EXPECT_EQ(picture.count(WaveTest_Dot, p.x - 5, p.y - 5, p.x + 6, p.y + 6), 0);
            EXPECT_EQ(outline, 0) << "the last dot carries no number";
        }
    }

    // Segment names over segments 2 and 3 only, in the wave's colour.
    const int labelHeight = DUI_Helper::text_size(L"S_99", host.pmp(), -1, DT_SINGLELINE).cy;
    for (size_t k = 0; k < spans.size(); ++k)
    {
        // The names stand in a band of one text height that ends 3 pixels above the plot. Each
        // segment is searched between its own ends, so a name reaching over a neighbour would
        // show.
        const int named = picture.count(WaveTest_Wave, spans[k].first + 1, plot.top - 3 - labelHeight,
                                        spans[k].second, plot.top - 3);
        EXPECT_EQ(named > 0, k == 2 || k == 3) << "segment " << k;
    }
    EXPECT_EQ(picture.at(spans[2].first, midY), WaveTest_Grid) << "a named segment's boundary";

    // MN0 (the top row) is set on segments 2 and 3: one low level from the start of 2 to the end of
    // 3, edges at those ends only; the high level elsewhere.
    const auto& row = curve->MN_list_get()[3];
    ASSERT_EQ(row.mn, 0);
    const DuiLib::CDuiRect bar = row.barRect;
    const int barMid = (bar.top + bar.bottom) / 2;
    EXPECT_EQ(picture.at(spans[2].first, barMid), WaveTest_MN) << "edge at the run's start";
    EXPECT_EQ(picture.at(spans[3].second, barMid), WaveTest_MN) << "edge at the run's end";
    // The rows at bar.top and bar.bottom are left out, because the level lines run there. What is
    // left between them could only be a vertical edge.
    EXPECT_EQ(picture.count(WaveTest_MN, spans[2].second - 1, bar.top + 1, spans[2].second + 2, bar.bottom), 0)
        << "no edge between the two set segments";
    // A set flag is drawn as the low level, at the bottom of the bar, and an unset one as the high
    // level at its top.
    EXPECT_EQ(picture.at((spans[2].first + spans[3].second) / 2, bar.bottom), WaveTest_MN) << "low level";
    EXPECT_NE(picture.at((spans[2].first + spans[3].second) / 2, bar.top), WaveTest_MN);
    EXPECT_EQ(picture.at(midX, bar.top), WaveTest_MN) << "high level of an unset segment";
    EXPECT_NE(picture.at(midX, bar.bottom), WaveTest_MN);
    // MN3, set everywhere: edges only at the very ends.
    const auto& all = curve->MN_list_get()[0];
    // MN3 is set in all five segments, which makes one run from the first start to the last end,
    // so nothing vertical may lie between.
    EXPECT_EQ(picture.count(WaveTest_MN, spans[0].first + 1, all.barRect.top + 1, spans[4].second, all.barRect.bottom), 0);
    EXPECT_EQ(picture.at(spans[4].second, (all.barRect.top + all.barRect.bottom) / 2), WaveTest_MN);
    EXPECT_GT(picture.count(WaveTest_Text, row.labelRect.left, row.labelRect.top, row.labelRect.right, row.labelRect.bottom), 0)
        << "the row's label";
}

TEST_F(WaveformPages, CurveNamesNoSegmentOfThreeAndNoDotsOfOne)
{
    const struct
    {
        size_t segments;
        int selected;
    } cases[] = {{3, 2}, {4, 2}};
    // Names go to the segments from index 2 up to the last but one. Three segments leave none, and
    // four leave just segment 2.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.segments);
        m_waveform = WaveTest_Fixture();
        C1().segment_list.resize(c.segments);
        // The last dot of a segment gets no mark or number. A single dot is that last dot, so
        // nothing is marked.
        C1().selected_segment = c.selected; // segment 2 has a single dot
        UiTestKit::HostWindow host;
        auto* curve = Curve_Open(host);
        const WaveTest_Picture picture = Picture(curve);
        const DuiLib::CDuiRect plot = curve->curveRect_get();
        const int labelHeight = DUI_Helper::text_size(L"S_99", host.pmp(), -1, DT_SINGLELINE).cy;
        EXPECT_EQ(picture.count(WaveTest_Wave, plot.left, plot.top - 3 - labelHeight, plot.right, plot.top - 3) > 0,
                  c.segments == 4);
        EXPECT_EQ(picture.count(WaveTest_Dot, plot.left, plot.top, plot.right, plot.bottom), 0);
        EXPECT_EQ(picture.count(WaveTest_Outline, plot.left, plot.top, plot.right, plot.bottom), 0);
    }
}

TEST_F(WaveformPages, CurveWithoutACurrentChannelDrawsFrameAndAxesOnly)
{
    // One past C2. The channel look-up fails, but the curve settings are still there for the frame
    // and the axes.
    m_waveform.commonData().channel_index = 2;
    UiTestKit::HostWindow host;
    auto* curve = Curve_Open(host);
    EXPECT_TRUE(curve->segmentXPos_get().empty());
    // Set after opening, so the failure it finds was logged while painting the picture.
    const CErrorLogMark mark;
    const WaveTest_Picture picture = Picture(curve);
    EXPECT_TRUE(mark.Has("failure: draw the wave")) << mark.Text();
    const DuiLib::CDuiRect plot = curve->curveRect_get();
    EXPECT_EQ(picture.at(plot.left, (plot.top + plot.bottom) / 2), WaveTest_Grid);
    EXPECT_GT(picture.count(WaveTest_Text, curve->GetPos().left, plot.top, plot.left, plot.bottom), 0)
        << "voltage labels";
    EXPECT_EQ(picture.count(WaveTest_Wave, plot.left, plot.top, plot.right, plot.bottom), 0);
    for (const auto& row : curve->MN_list_get())
        EXPECT_EQ(picture.count(WaveTest_Text, row.labelRect.left, row.labelRect.top, row.labelRect.right,
                                row.labelRect.bottom),
                  0)
            << "painting stopped before the M/N rows";
    // The curve's own access to the channel refuses both reading and writing when none is current.
    Ricoh::SParam_Channel channel;
    EXPECT_FALSE(curve->current_wave_get(channel));
    EXPECT_FALSE(curve->current_wave_set(channel));
}

// ---- the curve: clicks ---------------------------------------------------------------------------------------------------

TEST_F(WaveformPages, CurveClicksSelectTheSegmentStrictlyUnderThePointer)
{
    UiTestKit::HostWindow host;
    auto* curve = Curve_Open<WaveTest_Curve>(host);
    std::vector<int> actions;
    curve->connect_RunAction([&](int action, Wave_Curve_Control* sender, void* data) {
        actions.push_back(action);
        EXPECT_EQ(sender, curve);
        EXPECT_EQ(data, nullptr);
        return true;
    });
    const DuiLib::CDuiRect plot = curve->curveRect_get();
    // A copy, so the points of all the cases stay the same even if a click makes the geometry
    // anew.
    const auto spans = curve->segmentXPos_get();
    ASSERT_EQ(spans.size(), 5u);
    const int inside = (plot.top + plot.bottom) / 2;
    // Saved with segment 0 selected, so the first click has to change both the object and the
    // file.
    C1().selected_segment = 0;
    ASSERT_TRUE(m_waveform.Serialize());
    // The cases build on each other: the selection stays at 3 until the last one. A click on the
    // segment already selected is saved and reported again, and the plot's bottom row still counts
    // as inside.
    const struct
    {
        const char* what;
        POINT point;
        bool refuse;
        // The last case tells the two apart: a refused save leaves 3 in the file while the object
        // already has 1, and the click is not reported.
        int stored;   // selected_segment in the file afterwards
        int inMemory; // and in the object
        bool reported;
    } cases[] = {
        {"inside segment 3", {(spans[3].first + spans[3].second) / 2, inside}, false, 3, 3, true},
        {"segment 3 again", {spans[3].first + 1, plot.bottom}, false, 3, 3, true},
        {"a boundary pixel", {spans[3].first, inside}, false, 3, 3, false},
        {"right of the last segment", {spans[4].second + 3, inside}, false, 3, 3, false},
        {"above the plot", {(spans[1].first + spans[1].second) / 2, plot.top - 2}, false, 3, 3, false},
        {"on the M/N rows", {(spans[1].first + spans[1].second) / 2, curve->MN_list_get()[0].barRect.top}, false, 3, 3, false},
        {"the save refused", {(spans[1].first + spans[1].second) / 2, inside}, true, 3, 1, false},
    };
    const RECT pos = curve->GetPos();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        wendlecot_test::Serialize_Refuse(c.refuse ? L"Waveform_Ricoh.xml" : L"");
        actions.clear();
        curve->needUpdates = 0;
        const CErrorLogMark mark;
        // The points are window coordinates, and clickAt wants them relative to the control.
        ASSERT_TRUE(UiTestKit::clickAt(curve, POINT{c.point.x - pos.left, c.point.y - pos.top}));
        UiTestKit::pump();
        EXPECT_EQ(actions, c.reported ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(curve->needUpdates, c.reported ? 1 : 0) << "a repaint";
        EXPECT_EQ(C1().selected_segment, c.inMemory);
        // Lifted before the comparison. The file was left untouched by the refused save, so the
        // old value is read.
        wendlecot_test::Serialize_Refuse(L"");
        EXPECT_EQ(Stored().wave_list()[0].head_list[0].channel_list[0].selected_segment, c.stored);
        EXPECT_EQ(mark.Has("failure"), c.refuse) << mark.Text();
    }
}

// ---- the M/N page ----------------------------------------------------------------------------------------------------

TEST_F(WaveformPages, MNRowsOfferTheSelectableSegments)
{
    const struct
    {
        size_t segments;
        // Segments from index 2 up to the last but one get a box: with eight these are 2 to 6, and
        // with three or fewer there are none.
        std::vector<int> bound; // segment indices of the boxes, per row
    } cases[] = {{0, {}}, {3, {}}, {4, {2}}, {5, {2, 3}}, {8, {2, 3, 4, 5, 6}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.segments);
        m_waveform = WaveTest_Fixture();
        // Up to five segments this shortens the fixture. For eight it appends three with the word
        // 0x5, so MN0 and MN2 are set there.
        C1().segment_list.resize(c.segments, WaveTest_Segment({0.5f}, 0x5));
        UiTestKit::HostWindow host;
        auto* page = MN_Open(host);
        const auto& rows = page->row_list_get();
        ASSERT_EQ(rows.size(), 4u);
        // One column for the row's label and one per box. The labels stay when there is no box, so
        // the grid always holds four rows.
        EXPECT_EQ(page->grid_get()->ColumnCount(), static_cast<int>(c.bound.size()) + 1);
        EXPECT_EQ(page->grid_get()->DataCount(), static_cast<int>(4 * (c.bound.size() + 1)));
        EXPECT_EQ(UiTestKit::findAll<CheckBoxUI_Custom>(page).size(), 4 * c.bound.size());
        for (int mn = 0; mn < 4; ++mn)
        {
            const auto& row = rows[static_cast<size_t>(mn)];
            // This page lists MN0 first, the other way round from the rows of the curve.
            EXPECT_EQ(row.mn, mn);
            EXPECT_EQ(row.label->GetText().str(), L"MN" + std::to_wstring(mn));
            ASSERT_EQ(row.cells.size(), c.bound.size());
            for (size_t i = 0; i < c.bound.size(); ++i)
            {
                EXPECT_EQ(row.cells[i].segment_index, c.bound[i]);
                // The boxes are numbered from 1 in their own order, not by segment index: "S_1"
                // belongs to segment 2.
                EXPECT_EQ(row.cells[i].checkBox->GetText().str(), L"S_" + std::to_wstring(i + 1));
                EXPECT_EQ(row.cells[i].checkBox->GetCheck(), C1().segment_list[static_cast<size_t>(c.bound[i])].mn_get(mn));
            }
        }
        UiTestKit::expectGeometryValid(page);
    }
}

TEST_F(WaveformPages, MNToggleStoresThatFlagOnlyAndReportsOnce)
{
    UiTestKit::HostWindow host;
    auto* page = MN_Open(host);
    int reports = 0;
    page->connect_RunAction([&](int action, Wave_MN_Control* sender, void* data) {
        EXPECT_EQ(action, 1);
        EXPECT_EQ(sender, page);
        EXPECT_EQ(data, nullptr);
        ++reports;
        return true;
    });
    // Row MN2, box "S_2" (segment 3, whose word is 0x9).
    CheckBoxUI_Custom* box = page->row_list_get()[2].cells[1].checkBox;
    ASSERT_EQ(page->row_list_get()[2].cells[1].segment_index, 3);
    ASSERT_FALSE(box->GetCheck());
    std::vector<uint32_t> words;
    // The words of all segments before the click, to show that the other four stay as they were.
    for (const auto& segment : C1().segment_list)
        words.push_back(segment.mn_word);
    ASSERT_TRUE(UiTestKit::toggle(box));
    EXPECT_EQ(reports, 1);
    // MN2 is bit 2: 0x9 becomes 0xD.
    words[3] |= 0x4;
    // Kept as an object of its own, because the list below is a reference into it.
    const Ricoh file = Stored();
    const auto& stored = file.wave_list()[0].head_list[0].channel_list[0].segment_list;
    ASSERT_EQ(stored.size(), words.size());
    for (size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(stored[i].mn_word, words[i]) << "segment " << i;

    // A refused save keeps the flag in memory and still tells the curve.
    wendlecot_test::Serialize_Refuse(L"Waveform_Ricoh.xml");
    const CErrorLogMark mark;
    // The second click clears MN2 again, so memory goes back to 0x9 while the file keeps 0xD.
    // Unlike a refused selection on the curve, this one is still reported, so the curve draws what
    // the object holds.
    ASSERT_TRUE(UiTestKit::toggle(box));
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(C1().segment_list[3].mn_word, 0x9u);
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(Stored().wave_list()[0].head_list[0].channel_list[0].segment_list[3].mn_word, 0xDu);
}

TEST_F(WaveformPages, MNWithoutACurrentChannelIsEmpty)
{
    m_waveform.commonData().head_index = 1; // "H2" has no channels
    UiTestKit::HostWindow host;
    const CErrorLogMark mark;
    // The page must report the failure and return false, but it stays a valid empty page that can
    // be filled later.
    auto* page = MN_Open(host, false);
    EXPECT_TRUE(mark.Has("failure: no current channel")) << mark.Text();
    EXPECT_TRUE(page->row_list_get().empty());
    EXPECT_EQ(page->grid_get()->DataCount(), 0);
    // A channel chosen later shows on the next rebuild.
    m_waveform.commonData().head_index = 0;
    // The page kept its pointer to the waveform, so it finds C1 through the changed head index
    // without another inParam.
    EXPECT_TRUE(page->wave_changed());
    EXPECT_EQ(page->row_list_get().size(), 4u);
}

// ---- look --------------------------------------------------------------------------------------------------------

TEST_F(WaveformPages, TreesGeometryAndShots)
{
    const struct
    {
        const char* state;
        std::function<void(Ricoh&)> change;
    } curves[] = {
        {"C1_segment2", [](Ricoh& w) { w.wave_list()[0].head_list[0].channel_list[0].selected_segment = 2; }},
        {"C1_segment3", [](Ricoh&) {}},
        {"no_channel", [](Ricoh& w) { w.commonData().channel_index = 2; }},
        {"tick_60", [](Ricoh& w) { w.curveParam().tick_min_px = 60; }},
    };
    for (const auto& c : curves)
    {
        SCOPED_TRACE(c.state);
        m_waveform = WaveTest_Fixture();
        c.change(m_waveform);
        // The tree is compared for one state; the pictures below cover the others.
        if (std::string(c.state) == "C1_segment2")
        {
            EXPECT_UI_TREE_GOLDEN("Wave_Curve_Control", [this](DuiLib::CPaintManagerUI& pm) {
                auto* curve = new Wave_Curve_Control(&pm);
                curve->m_waveform = &m_waveform;
                // The same steps as in Curve_Open, but on the paint manager that the tree check
                // provides.
                curve->UpdateParam_All();
                DUI_Helper::set_fixed_size(curve, SIZE{600, 400});
                return curve;
            });
        }
        UiTestKit::HostWindow host;
        auto* curve = Curve_Open(host);
        UiTestKit::expectGeometryValid(curve);
        UiTestKit::shot(curve, "Wave_Curve_Control", c.state);
    }
    // Five segments give two columns of boxes and eight give five.
    const size_t pages[] = {5, 8};
    for (size_t segments : pages)
    {
        SCOPED_TRACE(segments);
        m_waveform = WaveTest_Fixture();
        // The appended segments have the word 0x6, so their boxes for MN1 and MN2 are checked.
        C1().segment_list.resize(segments, WaveTest_Segment({0.5f}, 0x6));
        const std::string name = "Wave_MN_Control_" + std::to_string(segments);
        EXPECT_UI_TREE_GOLDEN(name, [this](DuiLib::CPaintManagerUI& pm) {
            auto* page = new Wave_MN_Control(&pm);
            // The page takes the fixture's object as it is in memory; it was not saved for this
            // state.
            page->inParam({&m_waveform});
            return page;
        });
        UiTestKit::HostWindow host;
        auto* page = MN_Open(host);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "Wave_MN_Control", std::to_string(segments));
    }
}
