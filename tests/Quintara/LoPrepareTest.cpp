// The flatbed sender's job start on the emulated printer: the chain from the repeat-printing check to
// the parameters with and without tray motor, X-limit search and height check; the height check's Z
// move; the tray fault; the repeat-printing pause; the Y re-homing of a first-position band; the step
// that opens the band loop.
#include "LoPrepareFixture.h"

#include <atomic>
#include <thread>

#include "CPrintParamGlobal.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "ProcedureTestSupport.h"
#include "Quintara_Global.h"

namespace
{
using namespace loprepare;

constexpr uint32_t None = 0x7FFFFFFF;

TEST_F(LoPrepareTest, TheChainWithAndWithoutTrayXLimitSearchAndHeightCheck)
{
    struct SCase
    {
        const char* name;
        bool tray;
        bool xLimit;
        bool heightCheck;
        std::string steps;
        std::vector<std::wstring> texts;
    };
    const std::string head = "Initialize,Print_Job_Start,Check_RepeatPrinting,AutoClean_BeforePrint,"
                             "AutoClean_BeforePrint_CloseSpit,Motor2PrintOrigin_Z_Start,Motor2PrintOrigin_Z_Wait,"
                             "Motor2Origin_Tray_Start,";
    const SCase cases[] = {
        {"nothing fitted", false, false, false,
         head + "Motor2Origin_Wiper_Start,Motor2Origin_Wiper_Wait,DualTubeSensorMode_Check,PrepareParam",
         {L"Lo1:Auto Clean Before Printing!", L"Lo1:MotorZ to PrintOrigin Start!", L"Lo1:MotorZ to PrintOrigin Wait!",
          L"Lo1:MotorTray to PrintOrigin Start!", L"Lo1:MotorWiper to Origin Start!",
          L"Lo1:MotorWiper to Origin Wait!", L"Lo1:DualTubeSensor Check!", L"Lo1:Prepare Param!"}},
        {"tray motor", true, false, false,
         head + "Motor2Origin_Tray_Wait,Motor2Origin_Wiper_Start,Motor2Origin_Wiper_Wait,DualTubeSensorMode_Check,"
                "PrepareParam",
         {L"Lo1:Auto Clean Before Printing!", L"Lo1:MotorZ to PrintOrigin Start!", L"Lo1:MotorZ to PrintOrigin Wait!",
          L"Lo1:MotorTray to PrintOrigin Start!", L"Lo1:MotorTray to Origin Wait!",
          L"Lo1:MotorWiper to Origin Start!", L"Lo1:MotorWiper to Origin Wait!", L"Lo1:DualTubeSensor Check!",
          L"Lo1:Prepare Param!"}},
        {"X-limit search", false, true, false,
         head + "Motor2Origin_Wiper_Start,Motor2Origin_Wiper_Wait,BeforePrinting_findLimit_x_Start,"
                "BeforePrinting_findLimit_x_Wait,DualTubeSensorMode_Check,PrepareParam",
         {L"Lo1:Auto Clean Before Printing!", L"Lo1:MotorZ to PrintOrigin Start!", L"Lo1:MotorZ to PrintOrigin Wait!",
          L"Lo1:MotorTray to PrintOrigin Start!", L"Lo1:MotorWiper to Origin Start!",
          L"Lo1:MotorWiper to Origin Wait!", L"Lo1:Find xLimit BeforePrinting Start!",
          L"Lo1:Find xLimit BeforePrinting Wait!", L"Lo1:DualTubeSensor Check!", L"Lo1:Prepare Param!"}},
        {"height check", false, false, true,
         head + "Motor2Origin_Wiper_Start,Motor2Origin_Wiper_Wait,DualTubeSensorMode_Check,"
                "DualTubeSensorMode_Check_Wait,PrepareParam",
         {L"Lo1:Auto Clean Before Printing!", L"Lo1:MotorZ to PrintOrigin Start!", L"Lo1:MotorZ to PrintOrigin Wait!",
          L"Lo1:MotorTray to PrintOrigin Start!", L"Lo1:MotorWiper to Origin Start!",
          L"Lo1:MotorWiper to Origin Wait!", L"Lo1:DualTubeSensor Check!", L"Lo1:DualTubeSensor Check Wait!",
          L"Lo1:Prepare Param!"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CEmuMotion::Instance().Moves_Clear();
        if (c.tray)
            Tray_Fit(false);
        else
            Tray_Unfit();
        SDPConfig_Common dp = GC_Helper::DPConfig().CommonData();
        dp.XLimitSearch_Enable = c.xLimit;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(dp, false));
        HeightCheck_Set(c.heightCheck ? 2 : 0, c.heightCheck);
        Z_At(0);
        LoPrepareProbe& sender = Sender_Make(ELoStep::None, ELoStep::PrepareParam);
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Join(Steps()), c.steps);
        EXPECT_EQ(ChainTexts(), c.texts);
        // Every procedure deleted, the flag cleared, before the parameters.
        EXPECT_FALSE(sender.AtomicFlag());
        EXPECT_EQ(proceduretest::Moves_Of(EEmuAxis::Tray).empty(), !c.tray);
        EXPECT_EQ(proceduretest::Moves_Of(EEmuAxis::X).empty(), !c.xLimit);
    }
}

TEST_F(LoPrepareTest, TheHeightCheckMovesZToTheCheckHeightOrToZeroAndStopsAtTheSensor)
{
    // 100 pulses per mm: a check height of 10 mm is 1000 pulses; Z starts at 120.
    struct SCase
    {
        const char* name;
        int mode;
        bool sensor;  // the height sensor comes on while Z rises
        int direction;
        int64_t pulses;
        int32_t endsAt;
    };
    const SCase cases[] = {
        {"mode 1: up to the check height", 1, false, +1, 880, 1000},
        {"mode 2: down to 0", 2, false, -1, 120, 0},
        {"mode 1: the sensor stops it early", 1, true, +1, 880, 500},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        HeightCheck_Set(c.mode, true, 10.0f);
        Z_At(120);
        CEmuMotion::Instance().Moves_Clear();
        // Slow enough (clock time on the USB link) for the step to find the sensor on while Z rises.
        draviktest::Emu().Motor_MoveTime_Set(EEmuMotor::Z, c.sensor ? 20000 : 30);
        Sender_Make(ELoStep::DualTubeSensorMode_Check, ELoStep::PrepareParam);
        // Once Z has started to rise the sensor finds the medium; the step's next call stops Z.
        if (c.sensor)
            At({{ELoStep::DualTubeSensorMode_Check_Wait, [] {
                     EXPECT_TRUE(Eventually([] { return !proceduretest::Moves_Of(EEmuAxis::Z).empty(); }));
                     draviktest::Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, 0}, EEmuUsbInput::HeightSensor, 0, true}});
                 }}});
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,DualTubeSensorMode_Check,DualTubeSensorMode_Check_Wait,"
                                 "PrepareParam");
        const auto moves = proceduretest::Moves_Of(EEmuAxis::Z);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].Direction, c.direction);
        EXPECT_EQ(moves[0].Pulses, c.pulses);
        EXPECT_EQ(moves[0].Stopped, c.sensor);
        if (c.sensor)
        {
            // Stopped where the sensor came on, short of the check height.
            EXPECT_GE(moves[0].To, 120);
            EXPECT_LT(moves[0].To, 1000);
        }
        else
        {
            EXPECT_EQ(moves[0].To, c.endsAt);
        }
        draviktest::Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, 0}, EEmuUsbInput::HeightSensor, 0, false}});
    }
}

TEST_F(LoPrepareTest, ATrayFaultAfterHomingCancelsTheJobUnlessInDebugMode)
{
    struct SCase
    {
        const char* name;
        bool debug;
        std::string after;
        bool cancel;
    };
    const SCase cases[] = {
        {"tray faulty: cancel request and abort", false, "Print_Abort_Start", true},
        {"debug mode: the homing is stopped and the job goes on", true, "Motor2Origin_Wiper_Start", false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const size_t cancelsBefore = Posted(EBrannochId::Print_Cancel);
        const size_t wiperTextsBefore = Count_Text(L"Lo1:MotorWiper to Origin Start!");
        Tray_Fit(true);
        // The tray's origin input never changes: the homing's check marks the tray faulty.
        CEmuMotion::Instance().Fault_Set(EEmuAxis::Tray, EEmuAxisFault::OriginStuckOn);
        DebugMode_Set(c.debug);
        Sender_Make(ELoStep::Motor2Origin_Tray_Start, c.debug ? ELoStep::PrepareParam : ELoStep::Print_Abort_Start);
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        const auto steps = Steps();
        ASSERT_GE(steps.size(), 5u) << Join(steps);
        EXPECT_EQ(steps[3], "Motor2Origin_Tray_Wait");
        EXPECT_EQ(steps[4], c.after);
        EXPECT_EQ(Posted(EBrannochId::Print_Cancel) - cancelsBefore, c.cancel ? 1u : 0u);
        EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_tray().trayFault, !c.debug);
        // No step text on the way to the abort.
        EXPECT_EQ(Count_Text(L"Lo1:MotorWiper to Origin Start!") - wiperTextsBefore, c.cancel ? 0u : 1u);
        CEmuMotion::Instance().Fault_Set(EEmuAxis::Tray, EEmuAxisFault::None);
        DebugMode_Set(false);
    }
}

TEST_F(LoPrepareTest, AFailedCleaningCancelsOnlyWithAFaultyTrayFitted)
{
    // A cleaning before every job whose programme does not exist: the cleaning fails (the first row
    // reaches the abort only through that failure).
    PWCParam_Clean_BeforePrint record;
    record.m_enable = true;
    record.m_jobInterval = 1;
    record.m_autoCleanType = EAutoCleanType::CleanList;
    record.m_clean_SubItemIndex = 99;
    ASSERT_TRUE(GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint_Set(record, false));
    struct SCase
    {
        const char* name;
        bool trayMotor;
        bool trayFault;
        const char* next;
    };
    const SCase cases[] = {
        {"faulty tray fitted: cancel request and abort", true, true, "Print_Abort_Start"},
        {"sound tray: the job goes on", true, false, "AutoClean_BeforePrint_CloseSpit"},
        {"fault marked without a tray motor: the job goes on", false, true, "AutoClean_BeforePrint_CloseSpit"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.motor_exist = c.trayMotor;
        tray.trayFault = c.trayFault;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
        const size_t cancelsBefore = Posted(EBrannochId::Print_Cancel);
        Sender_Make(ELoStep::AutoClean_BeforePrint, c.trayMotor && c.trayFault ? ELoStep::Print_Abort_Start
                                                                                 : ELoStep::AutoClean_BeforePrint_CloseSpit);
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Join(Steps()), std::string("Initialize,Print_Job_Start,AutoClean_BeforePrint,") + c.next);
        EXPECT_EQ(Posted(EBrannochId::Print_Cancel) - cancelsBefore, c.trayMotor && c.trayFault ? 1u : 0u);
    }
}

TEST_F(LoPrepareTest, ARepeatedCopyRaisesAPauseRequestAndTheFirstCopyDoesNot)
{
    SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
    basic.RepeatPrint_Enable = true;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
    // The classes with the check: Lo1 and Lo4.
    for (const auto& [lo, jobIndex] : std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {4, 0}, {4, 1}})
    {
        SCOPED_TRACE("Lo" + std::to_string(lo) + " job index " + std::to_string(jobIndex));
        PS_Helper::Transitions_Clear();
        // Lo4 stops at its Y move before printing, the end of its job start before the parameters.
        const ELoStep end = lo == 1 ? ELoStep::PrepareParam : ELoStep::BeforePrinting_Move_y_Start;
        LoPrepareProbe& sender = Sender_Make(ELoStep::Check_RepeatPrinting, end, lo);
        At({{ELoStep::Check_RepeatPrinting,
             [&] {
                 // Reset makes it -1; each job's start counts it up.
                 Tessaline::PrintParam().JobIndex_Reset();
                 for (int i = 0; i <= jobIndex; ++i)
                     EXPECT_TRUE(Tessaline::PrintParam().JobIndex_Increase());
             }}});
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        // The pause waits for the band loop's first gate; the job start runs to its end meanwhile.
        EXPECT_EQ(sender.RequestWord(), jobIndex > 0 ? 4 : 0);
        EXPECT_EQ(Count(Steps(), LoStep_Name(end)), 1u);
        EXPECT_EQ(sender.RepeatPrintPause(), jobIndex > 0);
        const auto transitions = PS_Helper::Transitions_Get();
        const bool paused = std::any_of(transitions.begin(), transitions.end(),
                                        [](const auto& t) { return t.second == EFallowmere::Printing_Pause; });
        EXPECT_EQ(paused, jobIndex > 0);
    }
    Tessaline::PrintParam().JobIndex_Reset();
}

TEST_F(LoPrepareTest, TheYReHomingOfAFirstPositionBand)
{
    struct SCase
    {
        const char* name;
        bool homing;
        int target;
        bool sensorOnce;  // the height sensor is on after the first homing only
        std::string steps;
        int64_t yMove;  // signed pulses of the move to the target; 0: none
    };
    const std::string start = "Initialize,Print_Job_Start,Motor2Origin_Y_Start,";
    const SCase cases[] = {
        {"Y-origin option clear", false, 500, false, start + "Input_Release", 0},
        {"target 0: homed, not moved", true, 0, false,
         start + "Motor2Origin_Y_Wait,Motor2PrintOrigin_Y_Start,Input_Release", 0},
        {"target 500", true, 500, false,
         start + "Motor2Origin_Y_Wait,Motor2PrintOrigin_Y_Start,Motor2PrintOrigin_Y_Wait,Input_Release", 500},
        {"target -300", true, -300, false,
         start + "Motor2Origin_Y_Wait,Motor2PrintOrigin_Y_Start,Motor2PrintOrigin_Y_Wait,Input_Release", -300},
        {"height sensor on after a homing: homed again", true, 500, true,
         start + "Motor2Origin_Y_Wait,Motor2Origin_Y_Start,Motor2Origin_Y_Wait,Motor2PrintOrigin_Y_Start,"
                 "Motor2PrintOrigin_Y_Wait,Input_Release",
         500},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.homing_enable = c.homing;
        y.originLocationMode = 1;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
        HeightCheck_Set(c.sensorOnce ? 1 : 0, false);
        CEmuMotion::Instance().Position_Set(EEmuAxis::Y, 2000);
        CEmuMotion::Instance().Moves_Clear();
        LoPrepareProbe& sender = Sender_Make(ELoStep::Motor2Origin_Y_Start, ELoStep::Input_Release);
        sender.YBand_Set(c.target);
        if (c.sensorOnce)
        {
            At({{ELoStep::Motor2Origin_Y_Wait,
                 [] { draviktest::Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, 0}, EEmuUsbInput::HeightSensor, 0, true}}); }},
                {ELoStep::Motor2Origin_Y_Start,
                 [] { draviktest::Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, 0}, EEmuUsbInput::HeightSensor, 0, false}}); },
                 2}});
        }
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Join(Steps()), c.steps);
        EXPECT_EQ(sender.HeightSensorStop(), c.sensorOnce);
        int64_t moved = 0;
        for (const auto& m : proceduretest::Moves_Of(EEmuAxis::Y))
            if (m.Kind == EEmuMoveKind::Relative)
                moved += m.Direction * m.Pulses;
        EXPECT_EQ(moved, c.yMove);
    }
}

TEST_F(LoPrepareTest, TheFirstBandStepWaitsForABandThenClosesTheSpitAndOpensTheBandLoop)
{
    LoPrepareProbe& sender = Sender_Make(ELoStep::Before_PrintFirstBand, ELoStep::WaitBandInfo);
    At({{ELoStep::Before_PrintFirstBand, [] {
             // Open through two close pulses: the step posts its text and tries again.
             draviktest::Emu().HeadMicroSpit_OpenFor(2);
             draviktest::Emu().Flatbed_Records_Clear();
             EXPECT_TRUE(Quintara_Global::JobTimer_Test_Set(5'000'000'000));
         }}});
    ASSERT_TRUE(Job_Start({}, false));
    // Without a band the step only waits: nothing is posted, the band loop not entered.
    ASSERT_TRUE(Eventually([&] { return Steps().size() == 3; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,Before_PrintFirstBand");
    EXPECT_FALSE(HasText(StepTexts(), L"Lo1:Wait Band Info!"));
    EXPECT_EQ(draviktest::Emu().HeadMicroSpit_CloseCount(), 0u);
    ASSERT_TRUE(m_pool.Push(Band(0)));
    m_pool.Complete();
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,Before_PrintFirstBand,WaitBandInfo");
    const auto texts = StepTexts();
    EXPECT_GE(std::count(texts.begin(), texts.end(), L"Lo1:Before Print First Band! : MicroSpit is Open"), 1);
    EXPECT_TRUE(HasText(texts, L"Lo1:Wait Band Info!"));
    EXPECT_TRUE(sender.FirstBand());
    // The job timer starts again from 0.
    int64_t ns = 0;
    ASSERT_TRUE(Quintara_Global::JobTimer_Elapsed_ns(ns));
    EXPECT_LT(ns, 5'000'000'000);
    // The range cleared, then the lamps powered.
    const auto uv = draviktest::Emu().UvRecords_Get();
    ASSERT_FALSE(uv.empty());
    EXPECT_EQ(uv.front().Kind, EEmuUvKind::Range);
    EXPECT_EQ(uv.front().Range, (std::array<uint32_t, 4>{None, None, None, None}));
    EXPECT_EQ(uv.back().Kind, EEmuUvKind::Breakers);
    EXPECT_TRUE(uv.back().Left && uv.back().Right);
}

TEST_F(LoPrepareTest, AJobCompleteWithoutBandsGoesOnToTheBandLoop)
{
    Sender_Make(ELoStep::Before_PrintFirstBand, ELoStep::WaitBandInfo);
    ASSERT_TRUE(Job_Start({}, true));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,Before_PrintFirstBand,WaitBandInfo");
}

TEST_F(LoPrepareTest, AnXLimitSearchThatNeverEndsDoesNotKeepTheSenderFromStopping)
{
    SDPConfig_Common dp = GC_Helper::DPConfig().CommonData();
    dp.XLimitSearch_Enable = true;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(dp, false));
    CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::NeverIdle);
    Sender_Make(ELoStep::BeforePrinting_findLimit_x_Start, ELoStep::PrepareParam);
    ASSERT_TRUE(Job_Start({}, false));
    ASSERT_TRUE(Eventually([&] { return Count(Steps(), "BeforePrinting_findLimit_x_Wait") == 1; }));
    // The step polls: deleting the sender stops it and the search.
    const auto start = std::chrono::steady_clock::now();
    Sender_End();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::None);
}
// ---- the four classes side by side ----

// What the job start of each class does differently: its chain from the job start to the parameters
// (repeat-printing check, who posts the cleaning and Z texts, what follows the wiper, the height check,
// Lo4's Y move before printing), the micro-spit step in debug mode, the Y re-homing of a first-position
// band and its height-sensor rule, the current Y the target move counts from, and the micro-spit text
// before the first band.
struct SPrepareColumn
{
    int lo;
    std::string chain;
    std::vector<std::wstring> texts;
    bool debugSkipsSpit;
    enum class ERehome : uint8_t { HomeAgainMarked, HomeAgain, Pause, None } rehome;
    bool targetFromReported;
    bool firstBandSpitText;
};

const std::string Chain_Head = "Initialize,Print_Job_Start,";
const std::string Chain_Moves = "AutoClean_BeforePrint,AutoClean_BeforePrint_CloseSpit,Motor2PrintOrigin_Z_Start,"
                                "Motor2PrintOrigin_Z_Wait,Motor2Origin_Tray_Start,Motor2Origin_Wiper_Start,"
                                "Motor2Origin_Wiper_Wait,";

std::vector<std::wstring> MoveTexts(const std::wstring& p)
{
    return {p + L"MotorZ to PrintOrigin Start!", p + L"MotorZ to PrintOrigin Wait!",
            p + L"MotorTray to PrintOrigin Start!", p + L"MotorWiper to Origin Start!",
            p + L"MotorWiper to Origin Wait!"};
}

std::vector<std::wstring> Texts(std::vector<std::wstring> head, const std::vector<std::wstring>& middle,
                                std::vector<std::wstring> tail)
{
    head.insert(head.end(), middle.begin(), middle.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

using ERehome = SPrepareColumn::ERehome;
const SPrepareColumn PrepareColumns[] = {
    {1, Chain_Head + "Check_RepeatPrinting," + Chain_Moves + "DualTubeSensorMode_Check,DualTubeSensorMode_Check_Wait,PrepareParam",
     Texts({L"Lo1:Auto Clean Before Printing!"}, MoveTexts(L"Lo1:"),
           {L"Lo1:DualTubeSensor Check!", L"Lo1:DualTubeSensor Check Wait!", L"Lo1:Prepare Param!"}),
     false, ERehome::HomeAgainMarked, false, true},
    {2, Chain_Head + Chain_Moves + "PrepareParam",
     Texts({L"Lo2:Auto Clean Before Printing!"}, MoveTexts(L"Lo2:"), {L"Lo2:Prepare Param!"}), true, ERehome::HomeAgain,
     false, false},
    {3, Chain_Head + Chain_Moves + "PrepareParam", MoveTexts(L"Lo3:"), true, ERehome::Pause, true, true},
    {4,
     Chain_Head + "Check_RepeatPrinting," + Chain_Moves +
         "BeforePrinting_Move_y_Start,BeforePrinting_Wait_y_Start,BeforePrinting_Wait_y_Finish,PrepareParam",
     Texts({L"Lo4:Auto Clean Before Printing!"}, MoveTexts(L"Lo4:"),
           {L"Lo4:Move y BeforePrinting Start!", L"Lo4:Wait y start before printing!",
            L"Lo4:Wait y finish before printing!", L"Lo4:Prepare Param!"}),
     false, ERehome::None, false, true},
};

class LoPrepareClassesTest : public LoPrepareTest
{
protected:
    void TearDown() override
    {
        draviktest::Emu().Motor_MoveTime_Set(EEmuMotor::Y0, 30);
        draviktest::Emu().Motor_Fault_Set(EEmuMotor::Y0, EEmuMotorFault::None);
        LoPrepareTest::TearDown();
    }

    // Y's count as the board reports it (0x4A04) and on the model.
    static void Y_At(int32_t count)
    {
        CEmuMotion::Instance().Position_Set(EEmuAxis::Y, count);
        for (uint16_t i = 0; i < 4; ++i)
            draviktest::Emu().Register_Set(static_cast<uint16_t>(0x4A04 + i),
                                           static_cast<uint8_t>(static_cast<uint32_t>(count) >> (8 * i)));
    }

    static std::vector<std::pair<EEmuYControlKind, bool>> YControl()
    {
        std::vector<std::pair<EEmuYControlKind, bool>> out;
        for (const SEmuYControlRecord& r : draviktest::Emu().YControl_Get())
            out.emplace_back(r.Kind, r.On);
        return out;
    }

    static std::vector<SEmuMotorMove> Y0Moves()
    {
        std::vector<SEmuMotorMove> out;
        for (const SEmuMotorMove& m : draviktest::Emu().MotorMoves_Get())
            if (m.Motor == EEmuMotor::Y0)
                out.push_back(m);
        return out;
    }
};

// The chain from the job start to the parameters, with a height check configured (only Lo1 has it) and
// a Y distance of -25.4 mm: Lo4 moves Y forward by 25.4 mm under the board's hardware control, waits for
// the control's flag to rise and to fall (the move is held until the test stops it at the third call of
// the finish wait) and switches the control off; no other class moves Y or touches the control.
TEST_F(LoPrepareClassesTest, TheChainPerClass)
{
    Tray_Unfit();
    HeightCheck_Set(2, true);
    Z_At(0);
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.yDistance_mm = -25.4f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    const int pulses = GC_Helper::mm_2_pulse_Y(25.4f);
    ASSERT_GT(pulses, 0);
    draviktest::Emu().Motor_MoveTime_Set(EEmuMotor::Y0, 600000);
    for (const SPrepareColumn& c : PrepareColumns)
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo));
        draviktest::Emu().Flatbed_Records_Clear();
        LoPrepareProbe& sender = Sender_Make(ELoStep::None, ELoStep::PrepareParam, c.lo);
        sender.OnCall(ELoStep::BeforePrinting_Wait_y_Finish, [](int call) {
            if (call != 3)
                return;
            // The move's stop signal still holds from its loading: lowered on the model, it rises again
            // with the stop command.
            draviktest::Emu().Register_Set(0x40A4, static_cast<uint8_t>(draviktest::Emu().Register_Get(0x40A4) & ~0x04));
            EXPECT_TRUE(DLM_Helper::Move_Stop_Y());
        });
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Join(Steps()), c.chain);
        EXPECT_EQ(ChainTexts(c.lo), c.texts);
        EXPECT_FALSE(sender.AtomicFlag());
        const auto moves = Y0Moves();
        if (c.lo != 4)
        {
            EXPECT_TRUE(moves.empty());
            EXPECT_TRUE(YControl().empty());
            continue;
        }
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].Direction, 1);
        EXPECT_EQ(moves[0].Length, static_cast<uint32_t>(pulses));
        using K = EEmuYControlKind;
        EXPECT_EQ(YControl(), (std::vector<std::pair<K, bool>>{{K::Switch, true}, {K::Flag, true}, {K::Flag, false},
                                                               {K::Switch, false}}));
        EXPECT_EQ(sender.Calls(ELoStep::BeforePrinting_Wait_y_Finish), 3);
        EXPECT_FALSE(draviktest::Emu().YHardwareFlag_Get());
    }
}

// Debug mode with the micro spit held open through three close pulses: Lo2 and Lo3 go on at once (each
// class posts the Z start text once, Lo2 from the micro-spit step), Lo1 and Lo4 close it; Lo4's wait for
// the Y move to start goes on although the move was over before the flag could be seen.
TEST_F(LoPrepareClassesTest, DebugModePerClass)
{
    Tray_Unfit();
    HeightCheck_Set(0, false);
    DebugMode_Set(true);
    draviktest::Emu().Motor_Fault_Set(EEmuMotor::Y0, EEmuMotorFault::TooBrief);
    for (const SPrepareColumn& c : PrepareColumns)
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo));
        const std::wstring zText = L"Lo" + std::to_wstring(c.lo) + L":MotorZ to PrintOrigin Start!";
        const size_t zTextsBefore = Count_Text(zText);
        LoPrepareProbe& sender = Sender_Make(ELoStep::None, ELoStep::PrepareParam, c.lo);
        sender.OnCall(ELoStep::AutoClean_BeforePrint_CloseSpit, [](int call) {
            if (call == 1)
            {
                draviktest::Emu().Flatbed_Records_Clear();
                draviktest::Emu().HeadMicroSpit_OpenFor(3);
            }
        });
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Steps().back(), "PrepareParam");
        EXPECT_EQ(draviktest::Emu().HeadMicroSpit_CloseCount(), c.debugSkipsSpit ? 0u : 4u);
        EXPECT_EQ(sender.Calls(ELoStep::AutoClean_BeforePrint_CloseSpit), c.debugSkipsSpit ? 1 : 5);
        EXPECT_EQ(Count_Text(zText) - zTextsBefore, 1u);
        if (c.lo == 4)
        {
            EXPECT_EQ(sender.Calls(ELoStep::BeforePrinting_Wait_y_Start), 1);
            EXPECT_EQ(Y0Moves().size(), 1u);
        }
    }
}

// A first-position band to Y 500 with the height sensor on after the first homing: Lo1 homes again and
// marks the stop, Lo2 homes again without the mark, Lo3 marks it, pauses the printer and raises a pause
// request instead (the homing starts again once the pause has been taken; here the sender stops at
// that second start); Lo4 has no re-homing step.
TEST_F(LoPrepareClassesTest, TheYReHomingPerClass)
{
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.homing_enable = true;
    y.originLocationMode = 1;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    HeightCheck_Set(1, false);
    const std::string homedTwice =
        "Initialize,Print_Job_Start,Motor2Origin_Y_Start,Motor2Origin_Y_Wait,Motor2Origin_Y_Start,Motor2Origin_Y_Wait,"
        "Motor2PrintOrigin_Y_Start,Motor2PrintOrigin_Y_Wait,Input_Release";
    for (const SPrepareColumn& c : PrepareColumns)
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo));
        if (c.rehome == ERehome::None)
        {
            m_sender = Lo_Make(c.lo);
            EXPECT_EQ(StateOf(ELoStep::Motor2Origin_Y_Start), -1);
            EXPECT_EQ(StateOf(ELoStep::Motor2PrintOrigin_Y_Start), -1);
            continue;
        }
        const bool pause = c.rehome == ERehome::Pause;
        Y_At(2000);
        CEmuMotion::Instance().Moves_Clear();
        PS_Helper::Transitions_Clear();
        const std::wstring homeText = L"Lo" + std::to_wstring(c.lo) + L":MotorY to Origin Start!";
        const size_t homeTextsBefore = Count_Text(homeText);
        LoPrepareProbe& sender = Sender_Make(ELoStep::Motor2Origin_Y_Start,
                                             pause ? ELoStep::Motor2Origin_Y_Start : ELoStep::Input_Release, c.lo,
                                             pause ? 2 : 1);
        sender.YBand_Set(500);
        const auto sensor = [](bool on) {
            draviktest::Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, 0}, EEmuUsbInput::HeightSensor, 0, on}});
        };
        sender.OnCall(ELoStep::Motor2Origin_Y_Start, [&](int call) {
            if (call == 2)
                sensor(false);
        });
        At({{ELoStep::Motor2Origin_Y_Wait, [&] { sensor(true); }}});
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        sensor(false);
        const auto transitions = PS_Helper::Transitions_Get();
        const bool paused = std::any_of(transitions.begin(), transitions.end(),
                                        [](const auto& t) { return t.second == EFallowmere::Printing_Pause; });
        EXPECT_EQ(paused, pause);
        EXPECT_EQ(sender.RequestWord(), pause ? StateOf(ELoStep::Print_Pause_Start) : 0);
        EXPECT_EQ(sender.HeightSensorStop(), c.rehome != ERehome::HomeAgain);
        if (pause)
        {
            EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,Motor2Origin_Y_Start,Motor2Origin_Y_Wait,"
                                     "Motor2Origin_Y_Start");
            // The pause is raised without a text.
            EXPECT_EQ(Count_Text(homeText) - homeTextsBefore, 1u);
            continue;
        }
        EXPECT_EQ(Join(Steps()), homedTwice);
        EXPECT_EQ(Count_Text(homeText) - homeTextsBefore, 3u);
    }
}

// The target move of a first-position band with Y reported at 500 and a target of 500: Lo1 and Lo2 count
// from 0 (Y was just homed) and move 500; Lo3 counts from the reported position and does not move.
TEST_F(LoPrepareClassesTest, TheTargetMoveCountsFromZeroOrTheReportedY)
{
    for (const SPrepareColumn& c : PrepareColumns)
    {
        if (c.rehome == ERehome::None)
            continue;
        SCOPED_TRACE("Lo" + std::to_string(c.lo));
        Y_At(500);
        CEmuMotion::Instance().Moves_Clear();
        LoPrepareProbe& sender = Sender_Make(ELoStep::Motor2PrintOrigin_Y_Start, ELoStep::Input_Release, c.lo);
        sender.YBand_Set(500);
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        const auto moves = proceduretest::Moves_Of(EEmuAxis::Y);
        if (c.targetFromReported)
        {
            EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,Motor2PrintOrigin_Y_Start,Input_Release");
            EXPECT_TRUE(moves.empty());
            continue;
        }
        EXPECT_EQ(Join(Steps()),
                  "Initialize,Print_Job_Start,Motor2PrintOrigin_Y_Start,Motor2PrintOrigin_Y_Wait,Input_Release");
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].Direction * moves[0].Pulses, 500);
    }
}

// The micro spit open through two close pulses before the first band: every class closes it again, and
// all but Lo2 post the text at each attempt.
TEST_F(LoPrepareClassesTest, TheFirstBandMicroSpitTextPerClass)
{
    for (const SPrepareColumn& c : PrepareColumns)
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo));
        Job_Renew(nullptr);
        const std::wstring p = L"Lo" + std::to_wstring(c.lo) + L":";
        const size_t spitTextsBefore = Count_Text(p + L"Before Print First Band! : MicroSpit is Open");
        const size_t waitTextsBefore = Count_Text(p + L"Wait Band Info!");
        LoPrepareProbe& sender = Sender_Make(ELoStep::Before_PrintFirstBand, ELoStep::WaitBandInfo, c.lo);
        sender.OnCall(ELoStep::Before_PrintFirstBand, [](int call) {
            if (call == 1)
                draviktest::Emu().HeadMicroSpit_OpenFor(2);
        });
        ASSERT_TRUE(Job_Start({Band(0)}, true));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,Before_PrintFirstBand,WaitBandInfo");
        EXPECT_EQ(Count_Text(p + L"Before Print First Band! : MicroSpit is Open") - spitTextsBefore,
                  c.firstBandSpitText ? 1u : 0u);
        EXPECT_EQ(Count_Text(p + L"Wait Band Info!") - waitTextsBefore, 1u);
        EXPECT_TRUE(sender.FirstBand());
    }
}

// Lo4's Y move before printing whose hardware-control switch the board refuses (every transfer of one
// call, so the device layer also takes its link flag down until the test relinks): the whole step runs
// again, move command included, and the one move the board then starts is the one Y makes.
TEST_F(LoPrepareClassesTest, Lo4RunsTheYMoveAgainWhenTheSwitchIsRefused)
{
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.yDistance_mm = 10.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    draviktest::Emu().Motor_MoveTime_Set(EEmuMotor::Y0, 100);
    draviktest::Emu().Flatbed_Records_Clear();
    LoPrepareProbe& sender = Sender_Make(ELoStep::BeforePrinting_Move_y_Start, ELoStep::BeforePrinting_Wait_y_Start, 4);
    sender.OnCall(ELoStep::BeforePrinting_Move_y_Start, [](int call) {
        if (call == 1)
            draviktest::Emu().RegisterFault_Inject({0x400B, true, 12});
    });
    ASSERT_TRUE(Job_Start({}, false));
    ASSERT_TRUE(Eventually([] { return !DLM_Helper::GetUsbLinkStatus(); }));
    DLM_Helper::SetUsbLinkStatus(true);
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,BeforePrinting_Move_y_Start,BeforePrinting_Wait_y_Start");
    EXPECT_EQ(sender.Calls(ELoStep::BeforePrinting_Move_y_Start), 2);
    const auto moves = Y0Moves();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Direction, 1);
    EXPECT_EQ(moves[0].Length, static_cast<uint32_t>(GC_Helper::mm_2_pulse_Y(10.0f)));
    EXPECT_EQ(Count_Text(L"Lo4:Wait y start before printing!"), 1u);
}

} // namespace
