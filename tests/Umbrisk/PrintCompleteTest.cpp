// The end-of-job procedures against the emulated printer: the X and Y after-print rules of CPrint_Complete
// on both links (test patterns, the paper-cut index, the Ve06 setting, one or two step motors), its
// band-queue wait and after-print programmes, and the flatbed variant CPrint_Complete_Lo3 on the USB link:
// X to the spit position or by a jog, the table back to 0, the print-complete signal given once, and the
// waits that give up once X and Y have rested for a second.
#include <atomic>
#include <filesystem>
#include <mutex>
#include <vector>

#include "CPrint_Complete.h"
#include "CPrint_Complete_Lo3.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_UnitConvert.h"
#include "EAxisPosition.h"
#include "EmuMotion.h"
#include "Fendrake.h"
#include "PWCParam_Steps.h"
#include "UmbriskFixture.h"

using draviktest::Count_Of;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using umbrisktest::Eventually;

namespace printcompletetest
{
constexpr SMotorParam Profile_XOrigin{EMotorId::X, 400, 50, 0, 10};
constexpr SMotorParam Profile_XReturn{EMotorId::X, 600, 60, 0, 12};
constexpr SMotorParam Profile_XLimit{EMotorId::X, 800, 100, 0, 20};
constexpr SMotorParam Profile_YMove{EMotorId::Y, 500, 50, 0, 10};
constexpr SMotorParam Profile_YOrigin{EMotorId::Y, 700, 70, 0, 14};

constexpr int32_t SpitPosition_px = 500; // 50 mm at 10 pixels a millimetre
constexpr EPrintType Job1 = EPrintType::Job_Scanning;
using K = EAxisPosition;

// Relative and run moves of one axis as the emulator made them (+ Positive, - Negative; a run as its
// pulse count), homing left out.
struct Move
{
    int direction;
    int64_t pulses;
    bool operator==(const Move&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Move& m)
{
    return out << (m.direction > 0 ? "+" : "-") << m.pulses;
}

std::vector<Move> Moves(EEmuAxis axis)
{
    std::vector<Move> out;
    for (const auto& m : CEmuMotion::Instance().Moves_Get())
        if (m.Axis == axis && m.Kind != EEmuMoveKind::Home)
            out.push_back({m.Direction, m.Pulses});
    return out;
}

// Threads of this process: the moves the procedures start in the background run on detached threads
// of the motion API, whose end a test can only see this way.
size_t ThreadCount()
{
    size_t n = 0;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator("/proc/self/task", error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error))
        ++n;
    return n;
}

int32_t Pos(EEmuAxis axis)
{
    return CEmuMotion::Instance().Position_Get(axis);
}

// The states a procedure ran, in order, recorded by the procedures' step hook.
class StateRecorder
{
public:
    StateRecorder()
    {
        CPrint_Complete_Base::StepHook_Set([this](int32_t state) {
            std::function<void(int32_t)> extra;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_states.push_back(state);
                extra = m_extra;
            }
            if (extra)
                extra(state);
        });
    }
    ~StateRecorder() { CPrint_Complete_Base::StepHook_Set(nullptr); }

    // Runs on the procedure's thread after each step, behind the recording.
    void Extra_Set(std::function<void(int32_t)> extra)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_extra = std::move(extra);
    }
    // The states, each taken once where it repeated back to back (waits poll their state).
    std::vector<int32_t> Path() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<int32_t> out;
        for (int32_t s : m_states)
            if (out.empty() || out.back() != s)
                out.push_back(s);
        return out;
    }
    size_t Count(int32_t state) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return size_t(std::count(m_states.begin(), m_states.end(), state));
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<int32_t> m_states;
    std::function<void(int32_t)> m_extra;
};

// Settings both links share: 10 pixels a millimetre, 100 Y pulses a millimetre, gear ratio 1, the X
// origin at 0 and the spit position at 50 mm, the stored profiles, one step motor (Y).
void Settings_Common()
{
    SUnitFactor factor;
    factor.PulsePerMm_Y = 100.0f;
    ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.Origin_mm = 0.0f;
    x.gearRatio = 1.0;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = false;
    ready.m_spitOpen.m_spit.m_spitPosition_mm = 50.0f;
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
    auto& motors = GC_Helper::MotorParam();
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Origin, Profile_XOrigin, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_PrintReturn, Profile_XReturn, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Limit, Profile_XLimit, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Y_Move, Profile_YMove, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Y_Origin, Profile_YOrigin, false));
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({SStepMotorInfo{}}, false));
    SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(EEmuAxis::X);
    fixture.TravelMin = 0;
    CEmuMotion::Instance().Fixture_Set(EEmuAxis::X, fixture);
}

void X_AfterPrint_Set(EAxisPosition kind, float target_mm, EAxisPosition kindVe06 = EAxisPosition::None)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.positionAfterPrint = {kind, target_mm};
    x.positionAfterPrint_Ve06 = {kindVe06, 0.0f};
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
}

void Y_AfterPrint_Set(EAxisPosition kind, float distance_mm = 0.0f, float target_mm = 0.0f)
{
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    // The job space (333 mm) is no part of the end of a job.
    y.positionAfterPrint = {kind, 333.0f, distance_mm, target_mm};
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
}

void AfterPrintIndexes_Set(int32_t clean, int32_t cut)
{
    SBasicCommonParam common = GC_Helper::BasicConfig().BasicCommonParam();
    common.AfterPrint_CleanIndex = clean;
    common.AfterPrint_CutPaperIndex = cut;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(common, false));
}

void PrinterStyle_Set(int32_t style)
{
    SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
    common.PrinterStyle = style;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
}

SPrinterCompleteParam Job(EPrintType type = EPrintType::Job_Scanning,
                          EDirectionGeneral yDir = EDirectionGeneral::Positive)
{
    return {type, EMotorId::Y, yDir};
}

class PrintCompleteTest : public umbrisktest::UmbriskTest
{
protected:
    void SetUp() override
    {
        umbrisktest::UmbriskTest::SetUp();
        if (HasFatalFailure())
            return;
        Settings_Common();
        X_AfterPrint_Set(EAxisPosition::None, 0.0f);
        Y_AfterPrint_Set(EAxisPosition::None);
        AfterPrintIndexes_Set(-1, -1);
        Axis_At(EEmuAxis::X, 3000);
        Axis_At(EEmuAxis::Y, 5000);
    }

    // Runs the procedure to its end from X 3000 and Y 5000, with fresh records.
    void Run(const SPrinterCompleteParam& param)
    {
        Axis_At(EEmuAxis::X, 3000);
        Axis_At(EEmuAxis::Y, 5000);
        m_states.Clear();
        CPrint_Complete complete;
        ASSERT_TRUE(complete.Create(param));
        ASSERT_TRUE(Ends(complete));
        EXPECT_EQ(complete.ThreadName(), "CPrint_Complete");
    }

    StateRecorder m_states;
};

TEST_F(PrintCompleteTest, TheXRuleFollowsThePrintTypeTheCutIndexAndTheSettingKind)
{
    struct Case
    {
        const char* name;
        EPrintType type;
        int32_t cutIndex;
        EAxisPosition kind;
        float target_mm;
        std::vector<Move> xMoves;
        int32_t x;
        std::vector<int32_t> path;
    };
    const std::vector<int32_t> stays{1, 2, 3, 4, 5, 10, 11, 15, 16, 17, 18};
    const std::vector<int32_t> home{1, 2, 3, 4, 5, 6, 7, 10, 11, 15, 16, 17, 18};
    const std::vector<int32_t> jog{1, 2, 3, 4, 5, 8, 9, 10, 11, 15, 16, 17, 18};
    const std::vector<int32_t> near{1, 2, 3, 4, 5, 8, 10, 11, 15, 16, 17, 18};
    // Home: to 5 mm with the homing profile, then on with the stored limit profile.
    const std::vector<Move> homing{{-1, 2950}, {-1, 50}};
    const Case cases[] = {
        // A pattern goes home whatever the setting says (packet link: to the X origin).
        {"test pattern", EPrintType::Pattern_Test, -1, K::None, 0.0f, homing, 0, home},
        {"None", Job1, -1, K::None, 0.0f, {}, 3000, stays},
        {"Origin", Job1, -1, K::Origin, 0.0f, homing, 0, home},
        {"TargetPosition", Job1, -1, K::TargetPosition, 100.0f, {{-1, 2000}}, 1000, jog},
        {"TargetPosition 9 px away", Job1, -1, K::TargetPosition, 300.9f, {}, 3000, near},
        {"Space goes home", Job1, -1, K::Space, 0.0f, homing, 0, home},
        // A paper cut to follow keeps X where the job ended.
        {"cut index 0", Job1, 0, K::Origin, 0.0f, {}, 3000, stays},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        X_AfterPrint_Set(c.kind, c.target_mm);
        AfterPrintIndexes_Set(-1, c.cutIndex);
        const std::string mark = Log_Mark();
        Run(Job(c.type));
        EXPECT_EQ(Moves(EEmuAxis::X), c.xMoves);
        EXPECT_EQ(Pos(EEmuAxis::X), c.x);
        EXPECT_EQ(m_states.Path(), c.path);
        EXPECT_TRUE(Moves(EEmuAxis::Y).empty());
        const std::string log = Log_After(mark);
        EXPECT_EQ(Count_Of(log, "positionAfterPrint = Space"), c.kind == EAxisPosition::Space ? 1 : 0);
        EXPECT_EQ(Count_Of(log, "m_processState = "), 0);
    }
}

TEST_F(PrintCompleteTest, OnlyVe06PrintingNegativeTakesTheSecondXSetting)
{
    struct Case
    {
        const char* name;
        int32_t style;
        EDirectionGeneral dir;
        int32_t x;
    };
    // First setting: Origin; second: None (X stays).
    const Case cases[] = {
        {"Ve06 negative", 6, EDirectionGeneral::Negative, 3000},
        {"Ve06 positive", 6, EDirectionGeneral::Positive, 0},
        {"Ve01 negative", 1, EDirectionGeneral::Negative, 0},
    };
    X_AfterPrint_Set(EAxisPosition::Origin, 0.0f, EAxisPosition::None);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PrinterStyle_Set(c.style);
        Run(Job(EPrintType::Job_Scanning, c.dir));
        EXPECT_EQ(Pos(EEmuAxis::X), c.x);
    }
}

TEST_F(PrintCompleteTest, TheYRuleMovesTheMediumByKindAndReversesForNegativePrinting)
{
    struct Case
    {
        const char* name;
        EPrintType type;
        EAxisPosition kind;
        float distance_mm;
        float target_mm;
        EDirectionGeneral dir;
        std::vector<Move> yMoves;
        int32_t y;
    };
    constexpr int64_t Runs = 2147483647;
    constexpr auto Pos_ = EDirectionGeneral::Positive;
    constexpr auto Neg_ = EDirectionGeneral::Negative;
    const Case cases[] = {
        {"End runs to the limit", Job1, K::End, 0, 0, Pos_, {{+1, Runs}}, 8000},
        {"Distance", Job1, K::Distance, 10, 0, Pos_, {{+1, 1000}}, 6000},
        {"Distance reversed", Job1, K::Distance, 10, 0, Neg_, {{-1, 1000}}, 4000},
        {"Distance of 10 pulses", Job1, K::Distance, 0.1f, 0, Pos_, {}, 5000},
        {"TargetPosition", Job1, K::TargetPosition, 0, 20, Pos_, {{-1, 3000}}, 2000},
        {"TargetPosition reversed", Job1, K::TargetPosition, 0, 20, Neg_, {{+1, 3000}}, 8000},
        {"Origin is no Y kind", Job1, K::Origin, 0, 0, Pos_, {}, 5000},
        {"a pattern leaves Y", EPrintType::Pattern_CheckNozzle, K::End, 0, 0, Pos_, {}, 5000},
    };
    SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(EEmuAxis::Y);
    fixture.TravelMax = 8000;
    CEmuMotion::Instance().Fixture_Set(EEmuAxis::Y, fixture);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Y_AfterPrint_Set(c.kind, c.distance_mm, c.target_mm);
        Run(Job(c.type, c.dir));
        EXPECT_EQ(Moves(EEmuAxis::Y), c.yMoves);
        EXPECT_EQ(Pos(EEmuAxis::Y), c.y);
        // Y jogs of the job's end wait for their end (one step motor).
        EXPECT_FALSE(CEmuMotion::Instance().IsBusy(EEmuAxis::Y));
    }
}

TEST_F(PrintCompleteTest, WithTwoStepMotorsTheLimitMoveRunsOnWhileTheEndGoesOn)
{
    // A limit never reached: the run goes on until the test stops it.
    SStepMotorInfo y2;
    y2.MotorId = int32_t(EMotorId::Y2);
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({SStepMotorInfo{}, y2}, false));
    Y_AfterPrint_Set(EAxisPosition::End);
    const size_t threads = ThreadCount();
    std::atomic<bool> busyAfterStart{false};
    m_states.Extra_Set([&](int32_t state) {
        if (state != 12)
            return;
        // Had the procedure awaited the run, it would never have come here.
        busyAfterStart = Eventually([] { return CEmuMotion::Instance().IsBusy(EEmuAxis::Y); });
        CEmuMotion::Instance().Move_Stop(EEmuAxis::Y);
    });
    Run(Job());
    EXPECT_TRUE(busyAfterStart);
    EXPECT_EQ(m_states.Path(), (std::vector<int32_t>{1, 2, 3, 4, 5, 10, 11, 12, 15, 16, 17, 18}));
    // The jog's own thread ends once it sees Y at rest.
    EXPECT_TRUE(Eventually([threads] { return ThreadCount() <= threads; }));
}

TEST_F(PrintCompleteTest, WaitsWhileTheBandQueueIsFullAndThenForXAndTheMediumToRest)
{
    X_AfterPrint_Set(EAxisPosition::Origin, 0.0f);
    Busy_Set(1u << 7 | tarnoveltest::Busy_Y);
    CPrint_Complete complete;
    ASSERT_TRUE(complete.Create(Job()));
    ASSERT_TRUE(Eventually([&] { return m_states.Count(2) >= 3; }));
    EXPECT_EQ(m_states.Path(), (std::vector<int32_t>{1, 2}));
    // Room in the queue: the medium motor still moves.
    Busy_Set(tarnoveltest::Busy_Y);
    ASSERT_TRUE(Eventually([&] { return m_states.Count(3) >= 3; }));
    EXPECT_TRUE(Moves(EEmuAxis::X).empty());
    Busy_Set(0);
    ASSERT_TRUE(Ends(complete));
    EXPECT_EQ(m_states.Path(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 10, 11, 15, 16, 17, 18}));
    EXPECT_EQ(Pos(EEmuAxis::X), 0);
}

TEST_F(PrintCompleteTest, RunsThePaperCutAndThenTheCleaningProgrammeOfAJob)
{
    // Automatic programmes: 0 one wait step, 1 two wait steps, 2 empty.
    CPWCParam_Wait wait;
    wait.duration_ms(1);
    CPWCConfigCleanData automatic;
    automatic.m_cleanType = EPwcCleanType::Auto;
    automatic.m_programmes.resize(3);
    automatic.m_programmes[0].Step_Add(wait);
    automatic.m_programmes[1].Step_Add(wait);
    automatic.m_programmes[1].Step_Add(wait);
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({automatic}, false));
    // Step messages of the runs (bus message 1, one a step) counted when each programme step ends.
    std::mutex mutex;
    std::vector<std::pair<int32_t, size_t>> seen;
    m_states.Extra_Set([&](int32_t state) {
        if (state == 16 || state == 17)
        {
            std::lock_guard<std::mutex> lock(mutex);
            seen.emplace_back(state, umbrisktest::Posted(EBrannochId::Fallowmere_Changed));
        }
    });
    struct Case
    {
        const char* name;
        EPrintType type;
        int32_t clean;
        int32_t cut;
        bool cutRuns;
        bool cleanRuns;
        bool ends; // reaches its last state
    };
    const Case cases[] = {
        {"cut then clean", EPrintType::Job_Scanning, 1, 0, true, true, true},
        {"a pattern runs neither", EPrintType::Pattern_Test, 1, 0, false, false, true},
        {"cut index beyond the count: no cut", EPrintType::Job_Scanning, -1, 7, false, false, true},
        {"empty programmes", EPrintType::Job_Scanning, 2, 2, false, false, true},
        {"clean index beyond the count fails", EPrintType::Job_Scanning, 7, -1, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AfterPrintIndexes_Set(c.clean, c.cut);
        {
            std::lock_guard<std::mutex> lock(mutex);
            seen.clear();
        }
        CM_Helper::Recorder_Start();
        const std::string mark = Log_Mark();
        Run(Job(c.type));
        std::lock_guard<std::mutex> lock(mutex);
        ASSERT_EQ(seen.size(), 2u);
        const size_t cutMessages = seen[0].second;
        const size_t cleanMessages = seen[1].second - seen[0].second;
        EXPECT_EQ(cutMessages > 0, c.cutRuns);
        EXPECT_EQ(cleanMessages > 0, c.cleanRuns);
        // The cleaning programme has one step more than the cut.
        if (c.cutRuns && c.cleanRuns)
        {
            EXPECT_GT(cleanMessages, cutMessages);
        }
        EXPECT_EQ(m_states.Path().back(), c.ends ? 18 : 17);
        EXPECT_EQ(Count_Of(Log_After(mark), "m_processState = 17"), c.ends ? 0 : 1);
    }
}

TEST_F(PrintCompleteTest, ANetworkHomingThatCannotStartCountsAsEnded)
{
    // Offline: the X homing is refused, the procedure goes on as if it had ended.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    X_AfterPrint_Set(EAxisPosition::Origin, 0.0f);
    Run(Job());
    EXPECT_EQ(m_states.Path(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 10, 11, 15, 16, 17, 18}));
    EXPECT_TRUE(Moves(EEmuAxis::X).empty());
}

TEST_F(PrintCompleteTest, TheFlatbedSignalSwitchesOnlyItsOwnOutputOnThePacketLink)
{
    // Suction on beside the signal output in one output word: the pulse leaves it on.
    Outputs_Define({{"Signal", 0x0001}, {"Suction", 0x0020}});
    SDD_CommonData common = GC_Helper::DeviceDrive().DD_CommonData();
    common.PrintCompleteSignal_OutputName = "Signal";
    common.PrintCompleteSignal_Polarity = 1;
    common.PrintCompleteSignal_OnTime_ms = 100;
    ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(common, false));
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = true;
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
    Axis_At(EEmuAxis::X, 0);
    Axis_At(EEmuAxis::Y, 0);
    OutputWord_Set(0x0020);
    const size_t threads = ThreadCount();
    SPrinterCompleteParam_Lo3 param;
    param.printType = EPrintType::Job_Scanning;
    param.stepMotorId = EMotorId::Y;
    param.yPrintDir = EDirectionGeneral::Positive;
    CPrint_Complete_Lo3 complete;
    ASSERT_TRUE(complete.Create(param));
    ASSERT_TRUE(Ends(complete));
    EXPECT_EQ(tarnoveltest::RegWrites_Of(umbrisktest::RegMain_DriveOutputWord), (std::vector<uint32_t>{0x21, 0x20}));
    EXPECT_EQ(OutputWord(), 0x0020u);
    EXPECT_EQ(m_states.Path().back(), 23);
    // The X move to the spit position (nothing to do) ends on a thread of its own.
    EXPECT_TRUE(Eventually([threads] { return ThreadCount() <= threads; }));
}

// ---- USB link ----

class PrintCompleteUsbTest : public umbrisktest::UmbriskUsbTest
{
protected:
    void SetUp() override
    {
        umbrisktest::UmbriskUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        Settings_Common();
        X_AfterPrint_Set(EAxisPosition::None, 0.0f);
        Y_AfterPrint_Set(EAxisPosition::None);
        AfterPrintIndexes_Set(-1, -1);
    }

    // An axis at count on the model and where the USB boards show it: X on the head board's live and
    // latched counters, Y in the main board's Y pulse total.
    static void Axis_At(EEmuAxis axis, int32_t count)
    {
        CEmuMotion::Instance().Position_Set(axis, count);
        const auto word = static_cast<uint32_t>(count);
        if (axis == EEmuAxis::X)
        {
            draviktest::HeadPosition_Set(word);
            Register_DWord_Set(0x417C, word);
        }
        if (axis == EEmuAxis::Y)
            Register_DWord_Set(0x4A04, word);
        CEmuMotion::Instance().Moves_Clear();
    }

    static void Register_DWord_Set(uint16_t address, uint32_t value)
    {
        for (uint16_t i = 0; i < 4; ++i)
            Emu().Register_Set(static_cast<uint16_t>(address + i), static_cast<uint8_t>(value >> (8 * i)));
    }

    StateRecorder m_states;
};

TEST_F(PrintCompleteUsbTest, APatternSendsXToTheSpitPositionAndWaitsForIt)
{
    Axis_At(EEmuAxis::X, 3000);
    Axis_At(EEmuAxis::Y, 5000);
    CPrint_Complete complete;
    ASSERT_TRUE(complete.Create(Job(EPrintType::Pattern_Test)));
    ASSERT_TRUE(Ends(complete));
    EXPECT_EQ(m_states.Path(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 10, 11, 15, 16, 17, 18}));
    EXPECT_EQ(Pos(EEmuAxis::X), SpitPosition_px);
    EXPECT_FALSE(CEmuMotion::Instance().IsBusy(EEmuAxis::X));
    EXPECT_EQ(Pos(EEmuAxis::Y), 5000);
}

// ---- the flatbed variant (USB link) ----

// The print-complete signal on output "M1_K": main-board register 0x401E, bit 7.
constexpr uint16_t Reg_Outputs = 0x401E;
constexpr uint8_t Bit_Signal = 0x80;

class PrintCompleteLo3Test : public PrintCompleteUsbTest
{
protected:
    void SetUp() override
    {
        PrintCompleteUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        Signal_Set(1, 100);
        // A flatbed with a tray spits at 0 mm.
        SpitPosition_Set(0.0f);
    }

    static void SpitPosition_Set(float mm)
    {
        CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
        ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = false;
        ready.m_spitOpen.m_spit.m_spitPosition_mm = mm;
        ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
    }

    void TearDown() override
    {
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.IsDebugMode = false;
        EXPECT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
        PrintCompleteUsbTest::TearDown();
    }

    static void Signal_Set(int32_t polarity, int32_t onTime_ms)
    {
        SDD_CommonData common = GC_Helper::DeviceDrive().DD_CommonData();
        common.PrintCompleteSignal_OutputName = "M1_K";
        common.PrintCompleteSignal_Polarity = polarity;
        common.PrintCompleteSignal_OnTime_ms = onTime_ms;
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(common, false));
    }

    // The signal bit as each write of the output register left it.
    static std::vector<bool> SignalWrites()
    {
        std::vector<bool> out;
        for (const auto& a : Emu().RegisterAccess_Get())
            if (a.Write && a.Address == Reg_Outputs)
                out.push_back((a.Value & Bit_Signal) != 0);
        return out;
    }

    static SPrinterCompleteParam_Lo3 Lo3(EPrintType type = EPrintType::Job_Scanning, int32_t xTarget = 0,
                                         int32_t yTarget = 0)
    {
        SPrinterCompleteParam_Lo3 param;
        param.printType = type;
        param.stepMotorId = EMotorId::Y;
        param.yPrintDir = EDirectionGeneral::Positive;
        param.xPos_Target = xTarget;
        param.yPos_Target = yTarget;
        return param;
    }

    // Runs the variant to its end from (x, y); the log behind the run (every severity) in log.
    void Run(const SPrinterCompleteParam_Lo3& param, int32_t x, int32_t y, std::string* log = nullptr)
    {
        Axis_At(EEmuAxis::X, x);
        Axis_At(EEmuAxis::Y, y);
        Emu().Records_Clear();
        m_states.Clear();
        const std::string mark = Log_Mark();
        const size_t threads = ThreadCount();
        CPrint_Complete_Lo3 complete;
        ASSERT_TRUE(complete.Create(param));
        ASSERT_TRUE(Ends(complete));
        EXPECT_EQ(complete.ThreadName(), "CPrint_Complete_Lo3");
        // The moves started in the background end on threads of their own.
        ASSERT_TRUE(Eventually([threads] { return ThreadCount() <= threads; }));
        if (log)
            *log = Log_After(mark, "Info");
    }
};

TEST_F(PrintCompleteLo3Test, ACancelledJobParksXTakesTheTableBackToZeroAndSignalsOnce)
{
    std::string log;
    Run(Lo3(), 3000, 5000, &log);
    EXPECT_EQ(Pos(EEmuAxis::X), 0);
    EXPECT_EQ(Pos(EEmuAxis::Y), 0);
    EXPECT_EQ(Moves(EEmuAxis::Y), (std::vector<Move>{{-1, 5000}}));
    // One pulse, at the first check that finds X near 0 or the destination (both 0 here).
    EXPECT_EQ(SignalWrites(), (std::vector<bool>{true, false}));
    EXPECT_EQ(Count_Of(log, "Complete_Lo3-CheckOutputIO:x="), 1);
    EXPECT_EQ(Count_Of(log, "m_processState = "), 0);
    EXPECT_EQ(m_states.Path().back(), 23);

    // A table within 10 pulses of 0 stays.
    Run(Lo3(), 3000, 8);
    EXPECT_TRUE(Moves(EEmuAxis::Y).empty());
    EXPECT_EQ(Pos(EEmuAxis::Y), 8);
}

TEST_F(PrintCompleteLo3Test, ThePolarityDecidesHowTheSignalIsSwitched)
{
    struct Case
    {
        int32_t polarity;
        int32_t onTime_ms;
        std::vector<bool> writes;
    };
    const Case cases[] = {
        {1, 100, {true, false}},
        {1, 0, {true, false}},
        {2, 100, {false}},
        {3, 100, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.polarity);
        Signal_Set(c.polarity, c.onTime_ms);
        Run(Lo3(), 3000, 0);
        EXPECT_EQ(SignalWrites(), c.writes);
        // Handled either way: the signal wait ends.
        EXPECT_EQ(m_states.Path().back(), 23);
    }
}

TEST_F(PrintCompleteLo3Test, TheNextCopysStartComesFromTheTargetsWithTheGearRatio)
{
    // X jogs to the next copy's start (motor pulses = pixels x gear ratio), the table to its Y start;
    // the Y target is never reversed.
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.gearRatio = 2.0;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    CEmuMotion::Instance().Ratio_X_Set(2.0);
    X_AfterPrint_Set(EAxisPosition::None, 0.0f);
    auto param = Lo3(EPrintType::Job_Scanning, 2000, 3000);
    param.yPrintDir = EDirectionGeneral::Negative;
    std::string log;
    Run(param, 500, 5000, &log);
    EXPECT_EQ(Moves(EEmuAxis::X), (std::vector<Move>{{+1, 3000}}));
    EXPECT_EQ(Pos(EEmuAxis::X), 2000);
    EXPECT_EQ(Moves(EEmuAxis::Y), (std::vector<Move>{{-1, 2000}}));
    EXPECT_EQ(Pos(EEmuAxis::Y), 3000);
    EXPECT_EQ(SignalWrites(), (std::vector<bool>{true, false}));
    EXPECT_EQ(Count_Of(log, "m_processState = "), 0);
}

TEST_F(PrintCompleteLo3Test, KindOriginParksXEvenWithATargetButMeasuresAgainstTheTarget)
{
    // X goes to the spit position (0), not to the target; the signal is given as X nears 0 (2000 pixels
    // from the target).
    X_AfterPrint_Set(EAxisPosition::Origin, 0.0f);
    std::string log;
    Run(Lo3(EPrintType::Job_Scanning, 2000, 0), 3000, 0, &log);
    EXPECT_EQ(Pos(EEmuAxis::X), 0);
    for (const Move& m : Moves(EEmuAxis::X))
        EXPECT_EQ(m.direction, -1) << "no jog towards the target";
    EXPECT_EQ(SignalWrites(), (std::vector<bool>{true, false}));
    EXPECT_EQ(Count_Of(log, "Complete_Lo3-CheckOutputIO:x="), 1) << log;
}

TEST_F(PrintCompleteLo3Test, AnXAlreadyParkedAtTheSpitPosition)
{
    struct Case
    {
        const char* name;
        float spit_mm;       // where X stands
        float afterPrint_mm; // the destination D
        int arrivalGaveUp;   // lines of the arrival wait that gave up
        int signalGaveUp;    // lines of the signal wait that gave up
        std::vector<bool> writes;
    };
    const Case cases[] = {
        // Parked at 0, the destination: nothing to wait for.
        {"at the destination", 0.0f, 0.0f, 0, 0, {true, false}},
        // Parked at 0, 500 pixels from the destination: the arrival wait gives up, the signal is given
        // near 0.
        {"near 0", 0.0f, 50.0f, 1, 0, {true, false}},
        // Parked 500 pixels from both the destination and 0: both waits give up, no signal.
        {"away from both", 50.0f, 0.0f, 1, 1, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SpitPosition_Set(c.spit_mm);
        X_AfterPrint_Set(EAxisPosition::None, c.afterPrint_mm);
        std::string log;
        Run(Lo3(), int32_t(c.spit_mm * 10), 0, &log);
        EXPECT_TRUE(Moves(EEmuAxis::X).empty());
        EXPECT_EQ(SignalWrites(), c.writes);
        EXPECT_EQ(Count_Of(log, "pixels from the destination: going on"), c.arrivalGaveUp) << log;
        EXPECT_EQ(Count_Of(log, "the print-complete signal is not given"), c.signalGaveUp) << log;
        EXPECT_EQ(Count_Of(log, "m_processState = "), 0);
        EXPECT_EQ(m_states.Path().back(), 23);
    }
}

TEST_F(PrintCompleteLo3Test, DebugModeSkipsTheArrivalWait)
{
    SCB_CommonData data = Fendrake::CommonBasic().CommonData();
    data.IsDebugMode = true;
    ASSERT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
    SpitPosition_Set(50.0f);
    std::string log;
    Run(Lo3(), SpitPosition_px, 0, &log);
    // X rests 500 pixels from D (0 mm) and from 0: only the signal wait gives up.
    EXPECT_EQ(Count_Of(log, "pixels from the destination: going on"), 0) << log;
    EXPECT_EQ(Count_Of(log, "the print-complete signal is not given"), 1) << log;
}

} // namespace printcompletetest
