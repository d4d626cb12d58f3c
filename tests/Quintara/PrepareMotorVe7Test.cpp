// The style-7 motor preparation against the emulated printer: which axes it moves for which settings,
// how far and which way, its waits for idle motors, its failures, and the X stop of every stop request.
// 100 Y pulses per mm; X counts pixels with the emulator's ratio 1, so a move's pulses are pixels.
#include <gtest/gtest.h>

#include <future>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AutoReportValue_Help.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_UnitConvert.h"
#include "EPrintType.h"
#include "PrepareMotorForPrintJob_Ve7.h"
#include "RipFileFormats.h"
#include "VeJobSupport.h"

namespace
{
using draviktest::Count_Of;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using tarnoveltest::EndBound_ms;
using tarnoveltest::Eventually;
using vejobtest::Join;
using Transition = std::pair<EFallowmere, EFallowmere>;

// The print-step profile the Y moves must use (the Y move profile of the fixture runs at 6000).
constexpr int32_t Freq_YPrintStep = 5000;

struct SMove
{
    int direction = 0;
    int64_t pulses = 0;
    bool operator==(const SMove&) const = default;
};

std::string Text(const std::vector<SMove>& moves)
{
    std::string s;
    for (const SMove& m : moves)
        s += (s.empty() ? "" : " ") + std::string(m.direction > 0 ? "+" : "-") + std::to_string(m.pulses);
    return s;
}

// The relative moves of one axis, as commanded.
std::vector<SMove> Moves(EEmuAxis axis)
{
    std::vector<SMove> out;
    for (const SEmuMoveRecord& m : proceduretest::Moves_Of(axis))
        if (m.Kind == EEmuMoveKind::Relative)
            out.push_back({m.Direction, m.Pulses});
    return out;
}

// Stop commands the board received for one motor.
size_t Stops_Of(EMotorId motor)
{
    size_t n = 0;
    for (const SEmuPacketCommand& c : draviktest::Commands_Of(tarnoveltest::Cmd_MoveStop))
        if (tarnoveltest::Payload_Word(c) == static_cast<uint32_t>(motor))
            ++n;
    return n;
}

class PrepareMotorVe7Test : public vejobtest::VeJobTest
{
protected:
    void SetUp() override
    {
        vejobtest::VeJobTest::SetUp();
        if (HasFatalFailure())
            return;
        SUnitFactor factor = GC_Helper::UnitConvert().UnitFactor();
        factor.PulsePerMm_Y = 100.0f;
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
        CColorGroupInfo positive;
        positive.Key = L"Positive";
        positive.Attribute.YPrintDir = EDirectionGeneral::Positive;
        CColorGroupInfo negative = positive;
        negative.Key = L"Negative";
        negative.Attribute.YPrintDir = EDirectionGeneral::Negative;
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({positive, negative}, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Simulate,
                                                           {EMotorId::Y, Freq_YPrintStep, 500, 0, 10}, false));
    }

    void TearDown() override
    {
        Tessaline::PrintParam().PrintType(EPrintType::None);
        Tessaline::PrintParam().YOrigin_mm_Set(0.0f);
        vejobtest::VeJobTest::TearDown();
    }

    // A job whose colour group prints Y in the given direction, with its Y origin and its height in pixels.
    static void Job_Set(EDirectionGeneral yDir, float yOrigin_mm, int height)
    {
        CPrintParamGlobal& job = Tessaline::PrintParam();
        // The group is taken as a pattern's, which needs no job information.
        ASSERT_TRUE(job.PrintType(EPrintType::Pattern_Test));
        ASSERT_TRUE(job.Init_ColorGroupInfo(yDir == EDirectionGeneral::Negative ? L"Negative" : L"Positive"));
        ASSERT_TRUE(job.PrintType(EPrintType::Job_Scanning));
        job.YOrigin_mm_Set(yOrigin_mm);
        SRipJobInfo info;
        info.Height = height;
        ASSERT_TRUE(job.JobInfo_CurPrint(info));
    }

    static void YAxis_Set(bool originSensor, bool homing, int32_t moveMode)
    {
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.originSensor_enable = originSensor;
        y.homing_enable = homing;
        y.moveMode = moveMode;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    }

    // X's origin position in X pixels (the fixture's 50 mm).
    static int32_t XOrigin_pixel() { return GC_Helper::mm_2_pixel_X(GC_Helper::AxisParam().AxisCommon_x().Origin_mm); }

    // X and Y where the case wants them, the records afresh.
    static void Axes_At(int32_t x, int32_t y)
    {
        Axis_At(EEmuAxis::X, x);
        Axis_At(EEmuAxis::Y, y);
        CEmuMotion::Instance().Moves_Clear();
        Emu().PacketRecords_Clear();
        PS_Helper::Transitions_Clear();
    }

    static bool Ends(CPrepareMotorForPrintJob_Ve7& prepare) { return prepare.Wait_Exit(EndBound_ms); }
};

TEST_F(PrepareMotorVe7Test, MovesBySettingsAndPrintDirection)
{
    struct Case
    {
        const char* name;
        int32_t xFromOrigin;  // X's position less its origin position, pixels
        bool originSensor;
        bool homing;
        int32_t moveMode;
        EDirectionGeneral yDir;
        int height;           // the job's height, pixels (128 Y pulses each)
        int32_t yAt;
        std::string x;        // X moves
        std::string y;        // Y moves: to the print origin (20 mm), then the first band's 10 mm
        std::string states;
        bool switchStatus = false;
    };
    const Case cases[] = {
        {"X 10 pixels right of its origin, Y flags off", 10, false, false, 0, EDirectionGeneral::Positive, 0, 0, "",
         "", "1,2,3,4,5,7,9,10,11"},
        {"X 10 pixels left of its origin", -10, false, false, 0, EDirectionGeneral::Positive, 0, 0, "", "",
         "1,2,3,4,5,7,9,10,11"},
        {"X 11 pixels left, both Y flags", -11, true, true, 0, EDirectionGeneral::Positive, 0, 0, "+11", "+2000 +1000",
         "1,2,3,4,5,6,7,8,9,10,11"},
        // The printer status reads Moving while it runs, and goes back.
        {"X right, Y beyond the print origin, status switched", 500, true, true, 0, EDirectionGeneral::Positive, 0,
         2500, "-500", "-500 +1000", "1,2,3,4,5,6,7,8,9,10,11", true},
        {"flags off, move mode 3: only the 10 mm", 10, false, false, 3, EDirectionGeneral::Positive, 0, 0, "",
         "+1000", "1,2,3,4,5,7,8,9,10,11"},
        {"flags off, move mode 4", 10, false, false, 4, EDirectionGeneral::Positive, 0, 0, "", "+1000",
         "1,2,3,4,5,7,8,9,10,11"},
        {"origin sensor without homing, move mode 2", 10, true, false, 2, EDirectionGeneral::Positive, 0, 0, "", "",
         "1,2,3,4,5,7,9,10,11"},
        // Printing towards the origin: the print origin lies the job's virtual height further, and the
        // first band steps back.
        {"Y print direction 2", 10, true, true, 0, EDirectionGeneral::Negative, 3, 0, "", "+2384 -1000",
         "1,2,3,4,5,6,7,8,9,10,11"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Job_Set(c.yDir, 20.0f, c.height);
        ASSERT_DOUBLE_EQ(Tessaline::PrintParam().PulsePerPixel_of_CurStepMotor(), 128.0);
        YAxis_Set(c.originSensor, c.homing, c.moveMode);
        Axes_At(XOrigin_pixel() + c.xFromOrigin, c.yAt);

        CPrepareMotorForPrintJob_Ve7 prepare;
        ASSERT_TRUE(prepare.Create(c.switchStatus));
        ASSERT_TRUE(Ends(prepare)) << "ends by itself";

        EXPECT_EQ(Join(prepare.StateTrace_Get()), c.states);
        EXPECT_EQ(Text(Moves(EEmuAxis::X)), c.x);
        EXPECT_EQ(Text(Moves(EEmuAxis::Y)), c.y);
        // Every Y move with the print-step profile.
        const std::vector<uint32_t> freqs = tarnoveltest::RegWrites_Of(tarnoveltest::ProfileReg(EMotorId::Y, 0));
        EXPECT_EQ(freqs, std::vector<uint32_t>(Moves(EEmuAxis::Y).size(), Freq_YPrintStep));
        // Its own end stops X, once.
        EXPECT_EQ(Stops_Of(EMotorId::X), 1u);
        EXPECT_EQ(Stops_Of(EMotorId::Y), 0u);
        if (c.switchStatus)
            EXPECT_EQ(PS_Helper::Transitions_Get(), (std::vector<Transition>{{EFallowmere::Ready, EFallowmere::Moving},
                                                                             {EFallowmere::Moving, EFallowmere::Ready}}));
        else
            EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
    }
}

TEST_F(PrepareMotorVe7Test, BusyMotorAtTheSecondLookWaitsAgain)
{
    // A motor busy at the second look sends the procedure back to wait; it goes on once both are idle.
    struct Case
    {
        const char* name;
        int busyAt;     // entering this state the first time, X reads busy
        int idleAt;     // entering this state the second time, idle again
        const char* states;
        const char* function;
        const char* channel;
        const char* logged;
    };
    const Case cases[] = {
        {"before the moves", 3, 2, "1,2,3,2,3,4,5,7,9,10,11", ",ConfirmMotorIdle_BeforeMove,", "Error", "failure"},
        {"after the moves", 10, 9, "1,2,3,4,5,7,9,10,9,10,11", ",ConfirmMotorIdle_AfterMove,", "Info", "Still busy."},
    };
    Job_Set(EDirectionGeneral::Positive, 20.0f, 0);
    YAxis_Set(false, false, 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Axes_At(XOrigin_pixel(), 0);
        CPrepareMotorForPrintJob_Ve7 prepare;
        int seenIdleAt = 0;
        bool busySet = false;
        prepare.StateHook_Set([&](int state) {
            if (state == c.busyAt && !busySet)
            {
                busySet = true;
                draviktest::Report_Set(EEmuReportWord::WorkStatus, tarnoveltest::Busy_X);
            }
            else if (state == c.idleAt && busySet && ++seenIdleAt == 1)
            {
                draviktest::Report_Set(EEmuReportWord::WorkStatus, 0);
            }
        });
        const std::string mark = Log_Mark();
        ASSERT_TRUE(prepare.Create(false));
        ASSERT_TRUE(Ends(prepare));
        EXPECT_EQ(Join(prepare.StateTrace_Get()), c.states);
        const std::string log = Log_After(mark, c.channel);
        // A scope line "[file,function,line]" and its message on the next line.
        size_t lines = 0;
        for (size_t at = log.find(c.function); at != std::string::npos; at = log.find(c.function, at + 1))
        {
            const size_t next = log.find('\n', at);
            if (next != std::string::npos && log.compare(next + 1, std::string(c.logged).size(), c.logged) == 0)
                ++lines;
        }
        EXPECT_EQ(lines, 1u) << log;
    }
}

TEST_F(PrepareMotorVe7Test, FailedStepsEndTheProcedureAndStopX)
{
    struct Case
    {
        const char* name;
        EMotorParamType removed;
        bool yFlags;
        int32_t moveMode;
        const char* logged;
    };
    const Case cases[] = {
        {"no X go-to-origin profile", EMotorParamType::X_Origin, false, 0, "m_processState = 4"},
        {"no print-step profile for the print origin", EMotorParamType::Y_Simulate, true, 0, "m_processState = 5"},
        {"no print-step profile for the 10 mm", EMotorParamType::Y_Simulate, false, 3, "m_processState = 7"},
    };
    Job_Set(EDirectionGeneral::Positive, 20.0f, 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::map<EMotorParamType, SMotorParam> profiles = GC_Helper::MotorParam().MotorParam_list();
        const std::map<EMotorParamType, SMotorParam> kept = profiles;
        profiles.erase(c.removed);
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(profiles, false));
        YAxis_Set(c.yFlags, c.yFlags, c.moveMode);
        Axes_At(XOrigin_pixel() - 100, 0);
        const std::string mark = Log_Mark();
        {
            CPrepareMotorForPrintJob_Ve7 prepare;
            ASSERT_TRUE(prepare.Create(false));
            ASSERT_TRUE(Ends(prepare)) << "ends by itself";
        }
        EXPECT_NE(Log_After(mark).find(c.logged), std::string::npos);
        EXPECT_TRUE(Moves(EEmuAxis::Y).empty());
        EXPECT_EQ(Stops_Of(EMotorId::X), 1u);
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(kept, false));
    }
}

TEST_F(PrepareMotorVe7Test, StopDuringTheYMoveStopsXAndLeavesYToFinish)
{
    Job_Set(EDirectionGeneral::Positive, 20.0f, 0);
    YAxis_Set(true, true, 0);
    Axes_At(XOrigin_pixel(), 0);
    Axis_Slow(EEmuAxis::Y, true);
    std::promise<void> moving;
    {
        CPrepareMotorForPrintJob_Ve7 prepare;
        // Held at 6 until the board's Y move runs.
        prepare.StateHook_Set([&moving](int state) {
            if (state != 6)
                return;
            EXPECT_TRUE(Eventually([] { return CEmuMotion::Instance().IsBusy(EEmuAxis::Y); }));
            moving.set_value();
        });
        ASSERT_TRUE(prepare.Create(false));
        ASSERT_EQ(moving.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
        EXPECT_TRUE(prepare.StopAndWaitExit(EndBound_ms));
        EXPECT_EQ(Stops_Of(EMotorId::X), 1u);
    }
    // The object is gone: its Y move procedure was awaited, the board's Y move was left running.
    EXPECT_EQ(Stops_Of(EMotorId::X), 1u);
    EXPECT_EQ(Stops_Of(EMotorId::Y), 0u);
    const auto yMoves = proceduretest::Moves_Of(EEmuAxis::Y);
    ASSERT_EQ(yMoves.size(), 1u);
    EXPECT_FALSE(yMoves[0].Stopped);
    EXPECT_EQ(yMoves[0].Pulses, 2000);
    // Y idle again for the next test.
    Axis_Slow(EEmuAxis::Y, false);
    ASSERT_TRUE(DCC_Helper::Cmd_Move_Stop(EMotorId::Y));
    ASSERT_TRUE(Eventually([] { return !AutoReportValue_Help::IsMotorBusy_Y(); }));
}
} // namespace
