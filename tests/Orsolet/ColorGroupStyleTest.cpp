// Every style's colour-group thread on scripted board bands through the test seam: the records it
// emits (moves, markers, band records with their index, Y step and progress) and the states it went
// through, one table row per edge case of the styles; the step rounding on long random runs; and the
// values that do not fit a pulse count, which end the thread instead of converting out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_ColorGroup.h"
#include "ColorGroupSupport.h"
#include "GC_Helper.h"
#include "Tessaline.h"

using namespace orsolettest;

namespace
{
constexpr int kH = kVirtualJobHeight;

struct SRow
{
    SRow(const char* what_, EStyle style_, std::function<void()> setup_, std::vector<SBand> bands_,
         std::string records_, std::string trace_ = "", std::string signals_ = "", int yPos_ = kH)
        : what(what_), style(style_), setup(std::move(setup_)), bands(std::move(bands_)), records(std::move(records_)),
          trace(std::move(trace_)), signals(std::move(signals_)), yPos(yPos_)
    {
    }
    const char* what;
    EStyle style;
    // The row's settings over the defaults (every Y flag off, 2 pulses per pixel on Y and 3 on Y2, Y
    // the step motor, direction 1, no print-start signal, no last-white step, one colour group).
    std::function<void()> setup;
    std::vector<SBand> bands;
    // "{O}" is the Y origin in pulses, "{O+n}" that plus n.
    std::string records;
    // Empty: not compared.
    std::string trace;
    // The payloads of message 25, in order.
    std::string signals;
    // The Y position the group leaves in the job parameters.
    int yPos = kH;
};

int ColorGroupEnds()
{
    int n = 0;
    for (const SBrannochMessage& m : CM_Helper::Recorded_Get())
        if (m.id == EBrannochId::ColorGroup_End && m.payload.empty())
            ++n;
    return n;
}

// The Y position of a colour group that skips its last band: what the test left there.
constexpr int kUnchanged = -1;

// The origin tokens of a row's expectation replaced.
std::string Expected(std::string text)
{
    const int origin = GC_Helper::mm_2_pulse_Y(Tessaline::PrintParam().YOrigin_mm());
    for (size_t at = text.find("{O"); at != std::string::npos; at = text.find("{O"))
    {
        const size_t end = text.find('}', at);
        const int add = end > at + 2 ? std::stoi(text.substr(at + 2, end - at - 2)) : 0;
        text.replace(at, end - at + 1, std::to_string(origin + add));
    }
    return text;
}

class ColorGroupStyles : public ColorGroupTest
{
protected:
    void Defaults()
    {
        AxisFlags_Set({});
        PrintStartSignal_Set(0, 0);
        LastWhite_Set(false);
        StepAdjust_Set(0.0f);
        YDirection_Set(EDirectionGeneral::Positive);
        Step_Set(EMotorId::Y, 20.0, 10);
        Step_Set(EMotorId::Y2, 30.0, 10);
        StepMotor_Set(EMotorId::Y);
        YOrigin_Set(0.0f);
    }

    void Rows_Run(const std::vector<SRow>& rows)
    {
        ASSERT_EQ(H(), kH) << "the harness machine's virtual job height";
        for (const SRow& row : rows)
        {
            SCOPED_TRACE(std::string(Style_Name(row.style)) + ": " + row.what);
            Defaults();
            if (row.setup)
                row.setup();
            CM_Helper::Recorder_Stop();
            CM_Helper::Recorder_Start();
            Tessaline::PrintParam().YCurPos_Pixel_Set(-1);
            const SRun run = Seam_Run(row.style, row.bands);
            EXPECT_EQ(Join(run.records), Expected(row.records));
            EXPECT_TRUE(run.complete);
            EXPECT_TRUE(run.ended);
            if (!row.trace.empty())
            {
                EXPECT_EQ(Join(run.trace), row.trace);
            }
            EXPECT_EQ(PrintStartSignals(), row.signals);
            EXPECT_EQ(ColorGroupEnds(), 1);
            EXPECT_EQ(Tessaline::PrintParam().YCurPos_Pixel_Get(), row.yPos);
            EXPECT_EQ(Count_Of(run.errors, "failure"), 0) << run.errors;
        }
    }
};
} // namespace

// The default style: origin move, first move, the two combined, markers, even steps with the remainder
// carried and the stay correction added.
TEST_F(ColorGroupStyles, DefaultStyleRows)
{
    const std::string three = "start | band i=0 y=10 step=20 p=10 | band i=1 y=20 step=0 p=100 | end";
    Rows_Run({
        {"an empty colour group: only the end marker", EStyle::Ve1, nullptr, {}, "end", "1,2,5,6,20,21", "",
         kUnchanged},
        {"an empty colour group from the origin: the origin move, the end marker", EStyle::Ve1,
         [] { AxisFlags_Set(Flags_FromOrigin(false, false)); }, {}, "move Y to=0 | end", "1,2,3,4,5,6,20,21", "",
         kUnchanged},
        {"an empty colour group with the combine flag: the pending origin target is dropped", EStyle::Ve1,
         [] { AxisFlags_Set(Flags_FromOrigin(true, true)); }, {}, "end", "1,2,3,4,5,6,20,21", "", kUnchanged},
        {"a first band at Y offset 0: no first move", EStyle::Ve1, [] { AxisFlags_Set(Flags_FirstMove()); },
         {{0}, {10}, {20}},
         "start | band i=0 y=0 step=20 p=0 | band i=1 y=10 step=20 p=10 | band i=2 y=20 step=0 p=100 | end",
         "1,2,5,7,8,9,10,13,14,16,17,14,16,17,14,16,17,14,15,18,19,20,21"},
        {"the first move by the first band's offset (job space before the job)", EStyle::Ve1,
         [] { AxisFlags_Set(Flags_FirstMove()); }, {{10}, {20}}, "move Y dist=20 | " + three},
        {"the first-move flag alone (no origin, no job space): no first move", EStyle::Ve1,
         [] {
             SAxisFlags flags;
             flags.firstMove = true;
             AxisFlags_Set(flags);
         },
         {{10}, {20}}, three},
        {"both moves due, not combined: the origin target, then the first move", EStyle::Ve1,
         [] {
             AxisFlags_Set(Flags_FromOrigin(true, false));
             YOrigin_Set(5.0f);
         },
         {{10}, {20}}, "move Y to={O} | move Y dist=20 | " + three,
         "1,2,3,4,5,7,8,9,10,13,14,16,17,14,16,17,14,15,18,19,20,21"},
        {"both moves due, combined: one target move", EStyle::Ve1,
         [] {
             AxisFlags_Set(Flags_FromOrigin(true, true));
             YOrigin_Set(5.0f);
         },
         {{10}, {20}}, "move Y to={O+20} | " + three},
        {"the origin move alone, combined", EStyle::Ve1,
         [] {
             SAxisFlags flags = Flags_FromOrigin(false, true);
             AxisFlags_Set(flags);
             YOrigin_Set(5.0f);
         },
         {{10}, {20}}, "move Y to={O} | " + three},
        {"the first move alone, combined", EStyle::Ve1,
         [] {
             SAxisFlags flags = Flags_FirstMove();
             flags.combine = true;
             AxisFlags_Set(flags);
         },
         {{10}, {20}}, "move Y dist=20 | " + three},
        {"a single band: index 0, progress 100, no step", EStyle::Ve1, nullptr, {{10}},
         "start | band i=0 y=10 step=0 p=100 | end"},
        {"a single band with the last-white step: to the end of the job", EStyle::Ve1, [] { LastWhite_Set(true); },
         {{10}}, "start | band i=0 y=10 step=180 p=100 | end"},
        {"a band beyond H is dropped; the held band steps to the next that fits", EStyle::Ve1, nullptr,
         {{10}, {kH + 1}, {30}}, "start | band i=0 y=10 step=40 p=10 | band i=1 y=30 step=0 p=100 | end"},
        {"Y direction 2: the origin from the far end, every step negative, position 0 at the end", EStyle::Ve1,
         [] {
             YDirection_Set(EDirectionGeneral::Negative);
             AxisFlags_Set(Flags_FromOrigin(true, false));
             YOrigin_Set(5.0f);
             LastWhite_Set(true);
         },
         {{10}, {20}},
         "move Y to={O+200} | move Y dist=-20 | start | band i=0 y=10 step=-20 p=10 | band i=1 y=20 step=-160 p=100 | end",
         "", "", 0},
        {"print-start signal mode 2, present at once (a sensor mode that needs no sensor): no message 25, the output step", EStyle::Ve1,
         [] { PrintStartSignal_Set(2, 0); }, {{10}, {20}}, three,
         "1,2,5,7,8,9,10,12,13,14,16,17,14,16,17,14,15,18,19,20,21"},
        {"print-start signal mode 1 is the sender's: not awaited here", EStyle::Ve1, [] { PrintStartSignal_Set(1, 1); },
         {{10}, {20}}, three, "1,2,5,7,8,9,10,13,14,16,17,14,16,17,14,15,18,19,20,21"},
        {"5.3 pulses a step four times: 4, 6, 4, 7", EStyle::Ve1, [] { Step_Set(EMotorId::Y, 53.0, 10); },
         {{0}, {1}, {2}, {3}, {4}},
         "start | band i=0 y=0 step=4 p=0 | band i=1 y=1 step=6 p=1 | band i=2 y=2 step=4 p=2 | "
         "band i=3 y=3 step=7 p=3 | band i=4 y=4 step=0 p=100 | end"},
        {"the stay correction of the band stepped to, its remainder carried", EStyle::Ve1,
         [] { StepAdjust_Set(36.0f); }, {{0}, {10, true}, {20}},
         "start | band i=0 y=0 step=32 p=0 | band i=1 y=10 step=20 p=10 | band i=2 y=20 step=0 p=100 | end"},
    });
}

// Ve2 and Ve08: the first move on the step motor (Ve2) or on Y with Y's pulses (Ve08), no origin move,
// no markers, each step rounded on its own.
TEST_F(ColorGroupStyles, Ve2AndVe08Rows)
{
    const std::string two = "band i=0 y=10 step=20 p=10 | band i=1 y=20 step=0 p=100";
    Rows_Run({
        {"an empty colour group: no record", EStyle::Ve2, nullptr, {}, "", "1,2,3,4,5,17", "", kUnchanged},
        {"an empty colour group: no record", EStyle::Ve08, [] { AxisFlags_Set(Flags_FromOrigin(true, true)); }, {}, "",
         "1,2,3,4,5,17", "", kUnchanged},
        {"the origin flags give no origin move", EStyle::Ve2, [] { AxisFlags_Set(Flags_FromOrigin(false, true)); },
         {{10}, {20}}, two},
        {"the first move to a Y2 step motor, at its pulses per pixel", EStyle::Ve2,
         [] {
             StepMotor_Set(EMotorId::Y2);
             AxisFlags_Set(Flags_FirstMove());
         },
         {{10}, {20}}, "move Y2 dist=30 | band i=0 y=10 step=30 p=10 | band i=1 y=20 step=0 p=100",
         "1,2,3,4,6,7,8,11,13,14,11,13,14,11,12,15,16,17"},
        {"the first move from the origin flags, combine flag ignored", EStyle::Ve2,
         [] { AxisFlags_Set(Flags_FromOrigin(true, true)); }, {{10}, {20}}, "move Y dist=20 | " + two},
        {"Ve08's first move on Y at Y's pulses per pixel, the steps at the step motor's", EStyle::Ve08,
         [] {
             StepMotor_Set(EMotorId::Y2);
             AxisFlags_Set(Flags_FirstMove());
         },
         {{10}, {20}}, "move Y dist=20 | band i=0 y=10 step=30 p=10 | band i=1 y=20 step=0 p=100"},
        {"a first band at Y offset 0: no first move", EStyle::Ve2, [] { AxisFlags_Set(Flags_FirstMove()); }, {{0}, {10}},
         "band i=0 y=0 step=20 p=0 | band i=1 y=10 step=0 p=100"},
        {"5.5 pulses a step: 6 each", EStyle::Ve2, [] { Step_Set(EMotorId::Y, 55.0, 10); }, {{0}, {1}, {2}},
         "band i=0 y=0 step=6 p=0 | band i=1 y=1 step=6 p=1 | band i=2 y=2 step=0 p=100"},
        {"5.3 pulses a step: 5 each", EStyle::Ve08, [] { Step_Set(EMotorId::Y, 53.0, 10); }, {{0}, {1}, {2}},
         "band i=0 y=0 step=5 p=0 | band i=1 y=1 step=5 p=1 | band i=2 y=2 step=0 p=100"},
        {"the stay flag is not consulted", EStyle::Ve2, [] { StepAdjust_Set(36.0f); }, {{0}, {10, true}, {20}},
         "band i=0 y=0 step=20 p=0 | band i=1 y=10 step=20 p=10 | band i=2 y=20 step=0 p=100"},
        {"a single band", EStyle::Ve2, nullptr, {{10}}, "band i=0 y=10 step=0 p=100"},
        {"a band beyond H is dropped", EStyle::Ve2, nullptr, {{10}, {kH + 5}, {30}},
         "band i=0 y=10 step=40 p=10 | band i=1 y=30 step=0 p=100"},
        {"Y direction 2 with the first move and several colour groups' last step", EStyle::Ve2,
         [] {
             YDirection_Set(EDirectionGeneral::Negative);
             AxisFlags_Set(Flags_FirstMove());
             LastWhite_Set(true);
         },
         {{10}, {20}}, "move Y dist=-20 | band i=0 y=10 step=-20 p=10 | band i=1 y=20 step=-160 p=100", "", "", 0},
        {"print-start signal mode 2, present at once", EStyle::Ve08, [] { PrintStartSignal_Set(2, 0); }, {{10}, {20}},
         two, "1,2,3,4,6,7,8,10,11,13,14,11,13,14,11,12,15,16,17"},
    });
}

// Ve6 and Ve80 share one table: the first move on Y at the step motor's pulses per pixel.
TEST_F(ColorGroupStyles, Ve6AndVe80Rows)
{
    const std::string two = "band i=0 y=10 step=20 p=10 | band i=1 y=20 step=0 p=100";
    for (EStyle style : {EStyle::Ve6, EStyle::Ve80})
        Rows_Run({
            {"an empty colour group: no record", style, [] { AxisFlags_Set(Flags_FromOrigin(true, true)); }, {}, "",
             "1,2,3,15", "", kUnchanged},
            {"the first move on Y at the step motor's pulses per pixel", style,
             [] {
                 StepMotor_Set(EMotorId::Y2);
                 AxisFlags_Set(Flags_FirstMove());
             },
             {{10}, {20}}, "move Y dist=30 | band i=0 y=10 step=30 p=10 | band i=1 y=20 step=0 p=100",
             "1,2,4,5,6,9,11,12,9,11,12,9,10,13,14,15"},
            {"a first band at Y offset 0: no first move", style, [] { AxisFlags_Set(Flags_FirstMove()); }, {{0}, {10}},
             "band i=0 y=0 step=20 p=0 | band i=1 y=10 step=0 p=100"},
            {"5.5 pulses a step: 6 each", style, [] { Step_Set(EMotorId::Y, 55.0, 10); }, {{0}, {1}, {2}},
             "band i=0 y=0 step=6 p=0 | band i=1 y=1 step=6 p=1 | band i=2 y=2 step=0 p=100"},
            {"a single band", style, nullptr, {{10}}, "band i=0 y=10 step=0 p=100"},
            {"a band beyond H is dropped", style, nullptr, {{10}, {kH + 1}, {30}},
             "band i=0 y=10 step=40 p=10 | band i=1 y=30 step=0 p=100"},
            {"Y direction 2", style,
             [] {
                 YDirection_Set(EDirectionGeneral::Negative);
                 AxisFlags_Set(Flags_FirstMove());
             },
             {{10}, {20}}, "move Y dist=-20 | band i=0 y=10 step=-20 p=10 | band i=1 y=20 step=0 p=100", "", "", 0},
            {"print-start signal mode 2, present at once", style, [] { PrintStartSignal_Set(2, 0); }, {{10}, {20}},
             two, "1,2,4,5,6,8,9,11,12,9,11,12,9,10,13,14,15"},
        });
}

// Ve7: band records only, whatever the flags and the signal mode say.
TEST_F(ColorGroupStyles, Ve7Rows)
{
    const auto everything = [] {
        SAxisFlags flags = Flags_FromOrigin(true, true);
        flags.afterPrint = EAxisPosition::Space;
        AxisFlags_Set(flags);
        // Absent: a high-active sensor that reads low.
        PrintStartSignal_Set(2, 1);
    };
    Rows_Run({
        {"an empty colour group: no record (the last-band step still leaves the position)", EStyle::Ve7, everything,
         {}, "", "1,11,12,15,16,17"},
        {"every flag set, the signal absent: band records only", EStyle::Ve7, everything, {{10}, {20}},
         "band i=0 y=10 step=20 p=10 | band i=1 y=20 step=0 p=100", "1,11,13,14,11,13,14,11,12,15,16,17"},
        {"5.5 pulses a step: 6 each", EStyle::Ve7, [] { Step_Set(EMotorId::Y, 55.0, 10); }, {{0}, {1}, {2}},
         "band i=0 y=0 step=6 p=0 | band i=1 y=1 step=6 p=1 | band i=2 y=2 step=0 p=100"},
        {"a band beyond H is dropped", EStyle::Ve7, nullptr, {{10}, {kH + 1}, {30}},
         "band i=0 y=10 step=40 p=10 | band i=1 y=30 step=0 p=100"},
    });
}

// Ve81 without its origin move (which reads the device, ColorGroupPrinterTest.cpp): Ve6's first move and
// steps.
TEST_F(ColorGroupStyles, Ve81Rows)
{
    const std::string two = "band i=0 y=10 step=20 p=10 | band i=1 y=20 step=0 p=100";
    Rows_Run({
        {"an empty colour group: no record", EStyle::Ve81, nullptr, {}, "", "1,2,5,6,18", "", kUnchanged},
        {"the first move as Ve6's: on Y at the step motor's pulses per pixel", EStyle::Ve81,
         [] {
             StepMotor_Set(EMotorId::Y2);
             AxisFlags_Set(Flags_FirstMove());
         },
         {{10}, {20}}, "move Y dist=30 | band i=0 y=10 step=30 p=10 | band i=1 y=20 step=0 p=100"},
        {"5.5 pulses a step: 6 each", EStyle::Ve81, [] { Step_Set(EMotorId::Y, 55.0, 10); }, {{0}, {1}, {2}},
         "band i=0 y=0 step=6 p=0 | band i=1 y=1 step=6 p=1 | band i=2 y=2 step=0 p=100"},
        {"a band beyond H is dropped", EStyle::Ve81, nullptr, {{10}, {kH + 1}, {30}},
         "band i=0 y=10 step=40 p=10 | band i=1 y=30 step=0 p=100"},
        {"print-start signal mode 2, present at once", EStyle::Ve81, [] { PrintStartSignal_Set(2, 0); },
         {{10}, {20}}, two, "1,2,5,7,8,9,11,12,14,15,12,14,15,12,13,16,17,18"},
    });
}

// Ve1's steps on long random runs: for steps that are not negative the emitted sum never exceeds the
// exact sum and stays at most 2 pulses below it, at every band.
TEST_F(ColorGroupStyles, DefaultStepStaysWithinTwoPulsesOfTheExactSum)
{
    pipeline::SMachine machine = m_machine;
    ASSERT_TRUE(Job_Prepare(machine, 16, 1500, false));
    const int h = H();
    std::mt19937 random(11);
    for (const double p : {5.37, 2.9, 7.123, 3.5})
    {
        SCOPED_TRACE(testing::Message() << p << " pulses per pixel");
        Step_Set(EMotorId::Y, p * 1000.0, 1000);
        std::vector<SBand> bands;
        for (int y = 0; y <= h; y += 1 + int(random() % 9))
            bands.push_back({y, false});
        const SRun run = Seam_Run(EStyle::Ve1, bands);
        ASSERT_TRUE(run.complete);
        ASSERT_EQ(run.records.size(), bands.size() + 2);
        int64_t emitted = 0;
        for (size_t i = 0; i + 1 < bands.size(); ++i)
        {
            const int step = std::stoi(run.records[i + 1].substr(run.records[i + 1].find("step=") + 5));
            emitted += step;
            const double exact = Tessaline::PrintParam().PulsePerPixel_of_CurStepMotor() * (bands[i + 1].yOffset);
            ASSERT_LE(double(emitted), exact + 1e-9) << "band " << i;
            ASSERT_GE(double(emitted), exact - 2.0 - 1e-9) << "band " << i;
        }
    }
}

// A value that does not fit a 32-bit pulse count (or is not a number at all) fails its step with
// "failure" naming it, and the thread ends through "m_processState = " without completing its output.
TEST_F(ColorGroupStyles, ValuesBeyondAPulseCountEndTheThread)
{
    struct SFailRow
    {
        const char* what;
        EStyle style;
        std::function<void()> setup;
        std::vector<SBand> bands;
        int state;
        const char* named;
        std::string records;
    };
    const std::vector<SFailRow> rows = {
        {"a first move beyond int", EStyle::Ve1,
         [] {
             Step_Set(EMotorId::Y, 1e10, 10);
             AxisFlags_Set(Flags_FirstMove());
         },
         {{10}}, 8, "the first-move distance", ""},
        {"a band step beyond int", EStyle::Ve1, [] { Step_Set(EMotorId::Y, 3e9, 10); }, {{0}, {10}}, 17,
         "the band step", "start"},
        {"a plain band step beyond int", EStyle::Ve2, [] { Step_Set(EMotorId::Y, 3e9, 10); }, {{0}, {10}}, 14,
         "the band step", ""},
        {"a last step beyond int", EStyle::Ve6,
         [] {
             Step_Set(EMotorId::Y, 3e8, 10);
             LastWhite_Set(true);
         },
         {{0}}, 14, "the last step", ""},
        {"the combined target beyond int", EStyle::Ve1,
         [] {
             // The first move (1.5e9 pulses) fits, the origin (1e9 pulses) too, their sum does not.
             Step_Set(EMotorId::Y, 1.5e9, 10);
             AxisFlags_Set(Flags_FromOrigin(true, true));
             YOrigin_Set(float(1e9 / (GC_Helper::mm_2_pulse_Y(1000.0f) / 1000.0)));
         },
         {{10}}, 9, "the combined target", ""},
        {"a Y resolution of 0 makes the stay-corrected step no number", EStyle::Ve1,
         [] {
             StepAdjust_Set(36.0f);
             SRipJobInfo info = Tessaline::PrintParam().JobInfo_CurPrint();
             info.YResolution = 0;
             Tessaline::PrintParam().JobInfo_CurPrint(info);
         },
         {{0}, {10, true}}, 17, "the band step", "start"},
        {"Ve81's far-end origin beyond int", EStyle::Ve81,
         [] {
             Step_Set(EMotorId::Y, 3e8, 10);
             YDirection_Set(EDirectionGeneral::Negative);
             AxisFlags_Set(Flags_FromOrigin(false, false));
         },
         {{10}}, 4, "the origin target beyond the job", ""},
        {"Ve81 on a Y2 step motor whose position cannot be read (no device stack)", EStyle::Ve81,
         [] {
             StepMotor_Set(EMotorId::Y2);
             AxisFlags_Set(Flags_FromOrigin(false, false));
         },
         {{10}}, 4, "the Y2 position cannot be read", ""},
    };
    for (const SFailRow& row : rows)
    {
        SCOPED_TRACE(std::string(Style_Name(row.style)) + ": " + row.what);
        Defaults();
        row.setup();
        const SRun run = Seam_Run(row.style, row.bands);
        EXPECT_EQ(Join(run.records), row.records);
        EXPECT_FALSE(run.complete);
        EXPECT_TRUE(run.ended);
        ASSERT_FALSE(run.trace.empty());
        EXPECT_EQ(run.trace.back(), row.state);
        EXPECT_NE(run.errors.find(row.named), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find("m_processState = " + std::to_string(row.state)), std::string::npos)
            << run.errors;
        EXPECT_EQ(run.errors.find("threw"), std::string::npos) << run.errors;
    }
}

// A Y split factor below 1, which no mask passes, is still refused by the origin move rather than
// divided by: the mask parameters are left holding it by a preparation that failed.
TEST_F(ColorGroupStyles, YSplitFactorBelowOneFailsTheOriginMove)
{
    Defaults();
    AxisFlags_Set(Flags_FromOrigin(false, false));
    std::vector<CColorGroupInfo> groups = GC_Helper::ColorGroup().ItemInfo_list();
    for (CColorGroupInfo& group : groups)
        for (SSplitResEntry& entry : group.SplitRes_list)
            entry.splitRes.splitRes_Y = 0;
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, false));
    ASSERT_TRUE(Tessaline::PrintParam().Init_ColorGroupInfo(pipeline::GroupKey(0)));
    EXPECT_FALSE(Tessaline::PrintParam().Init_MaskData());
    ASSERT_EQ(Tessaline::PrintParam().MaskParam_Get().splitRes.splitRes_Y, 0);
    ASSERT_NE(Tessaline::PrintParam().MaskData(), nullptr);

    const SRun run = Seam_Run(EStyle::Ve1, {{10}});
    EXPECT_EQ(Join(run.records), "");
    EXPECT_FALSE(run.complete);
    EXPECT_EQ(Join(run.trace), "1,2,3,4");
    EXPECT_NE(run.errors.find("the Y split factor = 0"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("m_processState = 4"), std::string::npos) << run.errors;
}
