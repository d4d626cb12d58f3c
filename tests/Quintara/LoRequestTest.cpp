// Requests and emergency stop of the flatbed sender: an abort in each phase of a job, pause and resume
// refusals, the bus messages 32 and 73, the carriage hit warning before and during a pass.
#include "LoFixture.h"

#include <algorithm>
#include <atomic>

#include "CPrintParamGlobal.h"
#include "CSerialize_SensorConfig.h"
#include "PS_Helper.h"
#include "Serialize_DeviceDrive.h"

namespace
{
using namespace lotest;

// A Lo1 sender whose jet-out base a test can read and preset.
class Lo1JetOut : public SendPrintCmd_Lo1
{
public:
    unsigned JetOutPrev() const { return m_unJetOutPrev.load(); }
    void JetOutPrev_Set(unsigned value) { m_unJetOutPrev.store(value); }
};

class LoRequestTest : public LoTest
{
protected:
    void SetUp() override
    {
        LoTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Tessaline::PrintParam().PrintType(EPrintType::Job_Scanning));
        Emu().HeadJetOut_WordsPerFire_Set(2);
    }
    void TearDown() override
    {
        Tessaline::PrintParam().PrintType(EPrintType::None);
        LoTest::TearDown();
    }

    static std::vector<SRecordShape> TwoBands() { return {Band(0), Band(1, EScanDirection_X::Right2Left)}; }

    // The steps after the first entry of `from` (exclusive), as far as `count` of them.
    static std::vector<std::string> After(const std::vector<std::string>& steps, const std::string& from, size_t count)
    {
        auto it = std::find(steps.begin(), steps.end(), from);
        if (it == steps.end())
            return {};
        ++it;
        const auto end = steps.end() - it > static_cast<std::ptrdiff_t>(count) ? it + static_cast<std::ptrdiff_t>(count)
                                                                               : steps.end();
        return {it, end};
    }
};

// An abort is taken at the next loop, never while a step procedure runs; before the job end it cancels,
// once the job end has begun the job finishes (message 10).
TEST_F(LoRequestTest, AnAbortCancelsBeforeTheJobEndAndLetsABegunJobEndFinish)
{
    struct SCase
    {
        ELoStep at;            // the abort is made when the machine enters this step
        const char* takenAt;   // the state it interrupted
        const char* continues; // the step after Print_Abort_After
        bool jobComplete;
    };
    const SCase cases[] = {
        // The Z move runs as a step procedure: the abort waits until it has ended.
        {ELoStep::Motor2PrintOrigin_Z_Wait, "Motor2Origin_Tray_Start", "CancelJob_Start", false},
        {ELoStep::BandCmd_Process_CarMove2Printing, "BandCmd_Process_CarMove2Printing", "CancelJob_Start", false},
        {ELoStep::AllBandSendCompleted, "AllBandSendCompleted", "AllBandSendCompleted", true},
        // The print-complete procedure runs: taken after it, in the step after its wait.
        {ELoStep::PrintComplete_Wait, "RestoreParam_XXXX", "RestoreParam_XXXX", true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(LoStep_Name(c.at));
        Job_Renew();
        CM_Helper::Recorder_Start();
        At({{c.at, [this] { EXPECT_TRUE(m_sender->I_Print_Abort()); }}});
        ASSERT_TRUE(Job_Start(TwoBands()));
        ASSERT_TRUE(Job_Ends());
        const auto steps = Steps();
        const auto abort = std::find(steps.begin(), steps.end(), "Print_Abort_Start");
        ASSERT_NE(abort, steps.end()) << Join(steps);
        ASSERT_NE(abort, steps.begin());
        EXPECT_EQ(*(abort - 1), c.takenAt) << Join(steps);
        EXPECT_EQ(After(steps, "Print_Abort_Start", 3),
                  (std::vector<std::string>{"Print_Abort_Wait", "Print_Abort_After", c.continues}));
        EXPECT_EQ(steps.back(), "Last_Procedure");
        if (!c.jobComplete)
        {
            EXPECT_EQ(After(steps, "CancelJob_Start", 2), (std::vector<std::string>{"CancelJob_Wait", "Last_Procedure"}));
        }
        EXPECT_EQ(Posted(EBrannochId::Job_Complete), c.jobComplete ? 1u : 0u);
        EXPECT_EQ(Posted(EBrannochId::Print_Abort), 1u);
        EXPECT_TRUE(HasText(StepTexts(), L"Print Abort Start"));
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

// Pause and resume at the entry points: a pause of a printer not printing is refused, a second pause is
// accepted without a new request; a resume that cannot be carried out is refused with its reason.
TEST_F(LoRequestTest, PauseAndResumeRefuseWhatTheyCannotDo)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    EXPECT_FALSE(m_sender->I_Print_Pause());
    EXPECT_EQ(m_sender->ProcessState_Wait_Get(), 0);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Pause);
    EXPECT_TRUE(m_sender->I_Print_Pause());
    EXPECT_EQ(m_sender->ProcessState_Wait_Get(), 0);

    // Paused status, but the machine has not reached its paused state.
    std::string mark = Log_Mark();
    EXPECT_FALSE(m_sender->I_Print_Resume());
    EXPECT_NE(Log_After(mark).find("the pause has not finished"), std::string::npos);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing_Pause);

    // A configured medium sensor that reports no medium (0x400E bit 5 clear).
    SCertainSensorParam media;
    media.TriggerType = ESensorTriggerType::High;
    media.Key.bitNumber = 5;
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistMedia_Set(media, false));
    Emu().Register_Set(0x400E, 0x00);
    mark = Log_Mark();
    EXPECT_FALSE(m_sender->I_Print_Resume());
    EXPECT_NE(Log_After(mark).find("no medium"), std::string::npos);
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistMedia_Set(SCertainSensorParam{}, false));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);

    // While a step procedure runs (the Z move).
    bool refused = false;
    At({{ELoStep::Motor2PrintOrigin_Z_Wait, [&] {
             mark = Log_Mark();
             refused = !m_sender->I_Print_Resume();
         }}});
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_TRUE(refused);
    EXPECT_NE(Log_After(mark).find("a step procedure runs"), std::string::npos);
    EXPECT_EQ(Steps().back(), "Last_Procedure");
}

// Message 32 moves on only from the emergency wait; message 73 resets the jet-out base.
TEST_F(LoRequestTest, BusMessages32And73)
{
    auto* sender = new Lo1JetOut();
    Job_Renew(std::unique_ptr<SendPrintCmd_LoMachine>(sender));
    sender->JetOutPrev_Set(1234);
    ASSERT_TRUE(CM_Helper::post_message(EBrannochId::PrintData_Cleared, nullptr, 0));
    EXPECT_EQ(sender->JetOutPrev(), 0u);

    At({{ELoStep::WaitBandInfo, [] { CM_Helper::post_message(EBrannochId::Emergency_Continue, nullptr, 0); }},
        {ELoStep::BandCmd_Process_CheckPassDone,
         [] { CM_Helper::post_message(EBrannochId::Emergency_Continue, nullptr, 0); }}});
    ASSERT_TRUE(Job_Start(TwoBands()));
    ASSERT_TRUE(Job_Ends());
    const auto steps = Steps();
    EXPECT_EQ(Count(steps, "Print_Emergency_After"), 0u) << Join(steps);
    EXPECT_EQ(Emu().HitWarning_ClearCount(), 0u);
    EXPECT_EQ(steps.back(), "Last_Procedure");
}

// The carriage hit warning while the carriage waits before the pass: UV off, message 31, and after 32 the
// band starts again from its positioning move.
TEST_F(LoRequestTest, AHitBeforeThePassGoesBackToThePositioningMove)
{
    At({{ELoStep::BandCmd_Move2StartPos_X_Start, [] { Emu().HitWarning_Arm({EEmuWhen::ClockMs, 0}); }},
        {ELoStep::Print_Emergency_Wait, [] { CM_Helper::post_message(EBrannochId::Emergency_Continue, nullptr, 0); }}});
    ASSERT_TRUE(Job_Start({Band(0)}));
    ASSERT_TRUE(Job_Ends());
    const auto steps = Steps();
    EXPECT_EQ(After(steps, "BandCmd_Process_IsMotorBusy_X", 6),
              (std::vector<std::string>{"Print_Emergency_Start", "Print_Emergency_Wait", "Print_Emergency_After",
                                        "BandCmd_Move2StartPos_X_Start", "BandCmd_Process_IsMotorBusy_X",
                                        "BandCmd_Process_SetParam"}))
        << Join(steps);
    EXPECT_EQ(Posted(EBrannochId::Emergency_Stop), 1u);
    EXPECT_EQ(Emu().HitWarning_ClearCount(), 1u);
    const auto texts = StepTexts();
    EXPECT_TRUE(HasText(texts, L"Lo1:Print Emergency Start!"));
    EXPECT_TRUE(HasText(texts, L"Print Emergency Start"));
    EXPECT_TRUE(HasText(texts, L"Lo1:Emergency Wait"));
    EXPECT_EQ(Posted(EBrannochId::Band_Complete), 1u);
    EXPECT_EQ(steps.back(), "Last_Procedure");
}

// The hit during the pass: after 32 the carriage backs off against the scan direction by the acceleration
// distance + 50 pixels (in pulses) and prints the pass again.
TEST_F(LoRequestTest, AHitDuringThePassBacksOffAndPrintsThePassAgain)
{
    for (const EScanDirection_X dir : {EScanDirection_X::Left2Right, EScanDirection_X::Right2Left})
    {
        const bool positive = dir == EScanDirection_X::Left2Right;
        SCOPED_TRACE(positive ? "left to right" : "right to left");
        Job_Renew();
        CM_Helper::Recorder_Start();
        Emu().Flatbed_Records_Clear();
        // The band fires from X 1000 over 16 pixels, from 1016 down to 1000 right to left: the warning comes
        // inside the firing span, 4 pixels into it either way, so the pass cannot report done before it.
        const SEmuTrigger hit = positive ? SEmuTrigger{EEmuWhen::XAtLeast, 1004} : SEmuTrigger{EEmuWhen::XAtMost, 1012};
        At({{ELoStep::BandCmd_Process_CarMove2Printing, [hit] { Emu().HitWarning_Arm(hit); }},
            {ELoStep::Print_Emergency_Wait,
             [] { CM_Helper::post_message(EBrannochId::Emergency_Continue, nullptr, 0); }}});
        ASSERT_TRUE(Job_Start({Band(0, dir)}));
        ASSERT_TRUE(Job_Ends());
        const auto steps = Steps();
        // The pass-done step sees the warning, and the carriage the hit stopped is not driven on first.
        const auto emergency = std::find(steps.begin(), steps.end(), "Print_Emergency_Start");
        ASSERT_NE(emergency, steps.end()) << Join(steps);
        EXPECT_EQ(*(emergency - 1), "BandCmd_Process_CheckPassDone");
        const std::vector<std::string> beforeHit(steps.begin(), emergency);
        EXPECT_EQ(Count(beforeHit, "BandCmd_Process_CarMove2Printing"), 1u) << Join(steps);
        EXPECT_EQ(After(steps, "Print_Emergency_Start", 4),
                  (std::vector<std::string>{"Print_Emergency_Wait", "Print_Emergency_After",
                                            "BandCmd_Process_CarMove2Printing", "BandCmd_Process_CheckPassDone"}))
            << Join(steps);
        EXPECT_EQ(Posted(EBrannochId::Emergency_Stop), 1u);
        EXPECT_EQ(Posted(EBrannochId::Band_Complete), 1u);
        EXPECT_TRUE(HasText(StepTexts(), L"Lo1:CarMove2Printing"));
        // The back-off of the acceleration distance + 50 pixels (gear ratio 1).
        const int32_t backOff = GC_Helper::mm_2_pixel_X(10.0f) + 50;
        std::vector<SEmuMotorMove> x;
        for (const SEmuMotorMove& m : Emu().MotorMoves_Get())
            if (m.Motor == EEmuMotor::X)
                x.push_back(m);
        // The only move against the scan direction of that length, right after the pass the hit stopped,
        // then the pass again in the band's.
        const auto back = std::find_if(x.begin(), x.end(), [&](const SEmuMotorMove& m) {
            return m.Direction == (positive ? -1 : 1) && m.Length == static_cast<uint32_t>(backOff);
        });
        ASSERT_NE(back, x.end());
        ASSERT_NE(back, x.begin());
        EXPECT_TRUE((back - 1)->Stopped);
        EXPECT_EQ((back - 1)->Direction, positive ? 1 : -1);
        ASSERT_NE(back + 1, x.end());
        EXPECT_EQ((back + 1)->Direction, positive ? 1 : -1);
        EXPECT_EQ(steps.back(), "Last_Procedure");
    }
}

// An abort in the emergency wait cancels; the warning is cleared by the cancel.
TEST_F(LoRequestTest, AnAbortInTheEmergencyWaitCancels)
{
    At({{ELoStep::BandCmd_Move2StartPos_X_Start, [] { Emu().HitWarning_Arm({EEmuWhen::ClockMs, 0}); }},
        {ELoStep::Print_Emergency_Wait, [this] { EXPECT_TRUE(m_sender->I_Print_Abort()); }}});
    ASSERT_TRUE(Job_Start({Band(0)}));
    ASSERT_TRUE(Job_Ends());
    const auto steps = Steps();
    EXPECT_EQ(After(steps, "Print_Emergency_Wait", 6),
              (std::vector<std::string>{"Print_Abort_Start", "Print_Abort_Wait", "Print_Abort_After", "CancelJob_Start",
                                        "CancelJob_Wait", "Last_Procedure"}))
        << Join(steps);
    EXPECT_EQ(Emu().HitWarning_ClearCount(), 1u);
    EXPECT_EQ(Posted(EBrannochId::Job_Complete), 0u);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}
} // namespace

// ---- the four classes side by side: one row per class ----
namespace
{
using namespace lotest;

// The height-sensor mark a test sets as a Y move would.
struct SMarks
{
    virtual ~SMarks() = default;
    virtual void HeightSensorStop_Set(bool on) = 0;
    virtual bool HeightSensorStop() const = 0;
};

template <typename Cls>
class LoMarks : public Cls, public SMarks
{
public:
    ~LoMarks() override { this->StopAndWaitExit(CTiberonClock::Infinite); }
    void HeightSensorStop_Set(bool on) override { this->m_isHeightSensorStop.store(on); }
    bool HeightSensorStop() const override { return this->m_isHeightSensorStop.load(); }
};

// What the class does with requests (one column each).
struct SRequestRow
{
    int lo;
    // The gate states and the first state of the job end.
    int bandCheck, isBusyX, move2StartX, allBandsDone;
    bool pauseShortcut;  // a second pause returns true without a word (Lo2: "pos", "failure", false)
    bool textsPrefixed;  // "Lo2:Print Pause Start"
    bool trayFaultAnywhere;
    bool heightSensorResumes;
    bool impactAlarm;
};

void PrintTo(const SRequestRow& row, std::ostream* os)
{
    *os << "Lo" << row.lo;
}

const SRequestRow RequestRows[] = {
    {1, 42, 44, 45, 68, true, false, true, false, false},
    {2, 39, 41, 42, 65, false, true, false, false, false},
    {3, 38, 40, 41, 64, true, false, false, true, true},
    {4, 39, 41, 42, 65, true, false, false, false, false},
};

class LoRequestClassTest : public LoRequestTest, public ::testing::WithParamInterface<SRequestRow>
{
protected:
    SMarks& Sender_Renew()
    {
        SMarks* marks = nullptr;
        auto make = [&](auto* s) {
            marks = s;
            Job_Renew(std::unique_ptr<SendPrintCmd_LoMachine>(s));
        };
        switch (GetParam().lo)
        {
        case 2:
            make(new LoMarks<SendPrintCmd_Lo2>());
            break;
        case 3:
            make(new LoMarks<SendPrintCmd_Lo3>());
            break;
        case 4:
            make(new LoMarks<SendPrintCmd_Lo4>());
            break;
        default:
            make(new LoMarks<SendPrintCmd_Lo1>());
            break;
        }
        CM_Helper::Recorder_Start();
        Emu().Flatbed_Records_Clear();
        // Lo3's start-print check waits for the feeding line's link and start signals.
        if (GetParam().lo == 3)
            Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, 0}, EEmuUsbInput::LinkSignal, 0, true},
                                        {{EEmuWhen::ClockMs, 0}, EEmuUsbInput::StartPrintSignal, 0, true}});
        return *marks;
    }

    // A request text as the class posts it.
    std::wstring RequestText(const std::wstring& text) const
    {
        return GetParam().textsPrefixed ? L"Lo" + std::to_wstring(GetParam().lo) + L":" + text : text;
    }

    static void TrayFault_Set(bool fault)
    {
        SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.trayFault = fault;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    }

    static void HeightCheck_On(bool on)
    {
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = on;
        z.dualTubeSensorMode = on ? 1 : 0;
        z.dualTubeCheck = false;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    }

    static void HeightSensor(bool on)
    {
        Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, 0}, EEmuUsbInput::HeightSensor, 0, on}});
    }

    // The step entered just before the first entry of `step`.
    static std::string Before(const std::vector<std::string>& steps, const std::string& step)
    {
        const auto it = std::find(steps.begin(), steps.end(), step);
        return it == steps.end() || it == steps.begin() ? "" : *(it - 1);
    }
};

// The gate and job-end numbers, and the pause entry point called twice on a printing printer.
TEST_P(LoRequestClassTest, GateNumbersAndASecondPause)
{
    const SRequestRow& row = GetParam();
    Sender_Renew();
    EXPECT_EQ(StateOf(ELoStep::Band_Check_Relative), row.bandCheck);
    EXPECT_EQ(StateOf(ELoStep::BandCmd_IsMotorBusy_X), row.isBusyX);
    EXPECT_EQ(StateOf(ELoStep::BandCmd_Move2StartPos_X_Start), row.move2StartX);
    EXPECT_EQ(StateOf(ELoStep::AllBandSendCompleted), row.allBandsDone);

    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    EXPECT_TRUE(m_sender->I_Print_Pause());
    EXPECT_EQ(m_sender->ProcessState_Wait_Get(), 4);
    m_sender->ProcessState_Wait_Set(0);
    const std::string mark = Log_Mark();
    EXPECT_EQ(m_sender->I_Print_Pause(), row.pauseShortcut);
    // The shortcut asks nothing again; Lo2's refused status change asks nothing either.
    EXPECT_EQ(m_sender->ProcessState_Wait_Get(), 0);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing_Pause);
    const std::string error = Log_After(mark);
    const std::string info = Log_After(mark, "Info");
    const size_t scope = error.find(",Print_Pause,");
    EXPECT_EQ(scope != std::string::npos && error.find("failure", scope) != std::string::npos, !row.pauseShortcut)
        << error;
    EXPECT_EQ(("\n" + info).find("\npos\n") != std::string::npos, !row.pauseShortcut) << info;
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
}

// A pause asked during the job start is taken at the first gate state (Lo1 with the tray's origin fault:
// at once) and the resume comes back there; the request texts as the class posts them. The job's one
// record sends the carriage home, so nothing after the resume hangs on a pass.
TEST_P(LoRequestClassTest, APauseIsTakenAtTheFirstGateStateAndResumedThere)
{
    const SRequestRow& row = GetParam();
    Sender_Renew();
    At({{ELoStep::Motor2Origin_Wiper_Start,
         [this] {
             TrayFault_Set(true);
             EXPECT_TRUE(m_sender->I_Print_Pause());
         }},
        {ELoStep::Print_Pause_Start, [this] { TrayFault_Set(false); }}});
    ASSERT_TRUE(Job_Start({OfType(EBandInfoType::GotoOrigin_X)}));
    ASSERT_TRUE(Eventually([this] { return m_sender->ProcessState_Get() == StateOf(ELoStep::Print_Pause_After); }))
        << Join(Steps());
    EXPECT_TRUE(m_sender->I_Print_Resume());
    ASSERT_TRUE(Job_Ends());
    const auto steps = Steps();
    const std::string takenAt = row.trayFaultAnywhere ? "Motor2Origin_Wiper_Start" : "Band_Check_Relative";
    EXPECT_EQ(Before(steps, "Print_Pause_Start"), takenAt) << Join(steps);
    EXPECT_EQ(Count(steps, "Print_Pause_Start"), 1u);
    EXPECT_TRUE(InOrder(steps, {"Print_Pause_Start", "Print_Pause_Wait", "Print_Pause_After", "Print_Resume_Start",
                                "Print_Resume_Wait", "Print_Resume_After", takenAt}))
        << Join(steps);
    EXPECT_EQ(Count(steps, "BandCmd_Process_GotoOrigin_X"), 1u);
    EXPECT_EQ(steps.back(), "Last_Procedure");
    const auto texts = StepTexts();
    EXPECT_TRUE(HasText(texts, RequestText(L"Print Pause Start")));
    EXPECT_TRUE(HasText(texts, RequestText(L"Print Resume Start")));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

// An abort once the job end has begun lets it finish (message 10); the abort text as the class posts it.
TEST_P(LoRequestClassTest, AnAbortInTheJobEndLetsItFinish)
{
    Sender_Renew();
    At({{ELoStep::AllBandSendCompleted, [this] { EXPECT_TRUE(m_sender->I_Print_Abort()); }}});
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    const auto steps = Steps();
    EXPECT_TRUE(InOrder(steps, {"AllBandSendCompleted", "Print_Abort_Start", "Print_Abort_Wait", "Print_Abort_After",
                                "AllBandSendCompleted", "Last_Procedure"}))
        << Join(steps);
    EXPECT_EQ(Count(steps, "CancelJob_Start"), 0u);
    EXPECT_EQ(Posted(EBrannochId::Job_Complete), 1u);
    EXPECT_TRUE(HasText(StepTexts(), RequestText(L"Print Abort Start")));
}

// A pause asked while the sender waits for the operator after a hit survives the emergency's end (the
// emergency clears only its own request): after the hit before the pass the sender goes back to the
// positioning move, a gate state, and takes the pause there; an abort then ends the paused job.
TEST_P(LoRequestClassTest, APauseAskedInTheEmergencyWaitIsTakenAtTheNextGateState)
{
    Sender_Renew();
    At({{ELoStep::BandCmd_Move2StartPos_X_Start, [] { Emu().HitWarning_Arm({EEmuWhen::ClockMs, 0}); }},
        {ELoStep::Print_Emergency_Wait,
         [this] {
             EXPECT_TRUE(m_sender->I_Print_Pause());
             CM_Helper::post_message(EBrannochId::Emergency_Continue, nullptr, 0);
         }}});
    ASSERT_TRUE(Job_Start({Band(0)}));
    ASSERT_TRUE(Eventually([this] { return m_sender->ProcessState_Get() == StateOf(ELoStep::Print_Pause_After); }))
        << Join(Steps());
    // Paused as asked; the job is then aborted from the pause.
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing_Pause);
    EXPECT_TRUE(m_sender->I_Print_Abort());
    ASSERT_TRUE(Job_Ends());
    // The idle head protection the pause started outlives a job aborted from the pause.
    PWC_Helper::HeadProtect_Stop();
    const auto steps = Steps();
    EXPECT_TRUE(InOrder(steps, {"Print_Emergency_Start", "Print_Emergency_Wait", "Print_Emergency_After",
                                "BandCmd_Move2StartPos_X_Start", "Print_Pause_Start", "Print_Pause_After",
                                "Print_Abort_Start", "CancelJob_Start", "Last_Procedure"}))
        << Join(steps);
    EXPECT_EQ(Before(steps, "Print_Pause_Start"), "BandCmd_Move2StartPos_X_Start") << Join(steps);
    EXPECT_EQ(Count(steps, "Print_Pause_Start"), 1u);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

// The emergency stop switches the impact-alarm output on before message 31 (Lo3 only).
TEST_P(LoRequestClassTest, TheEmergencyStopSwitchesTheImpactAlarm)
{
    const SRequestRow& row = GetParam();
    SDD_CommonData drive = GC_Helper::DeviceDrive().DD_CommonData();
    drive.ImpactAlarm_OutputName = "M1_Y"; // output 4
    ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(drive, false));
    Sender_Renew();
    bool alarmAt31 = false;
    At({{ELoStep::BandCmd_Move2StartPos_X_Start, [] { Emu().HitWarning_Arm({EEmuWhen::ClockMs, 0}); }},
        {ELoStep::Print_Emergency_Wait, [&] {
             alarmAt31 = Emu().UsbOutput_Get(4) && Posted(EBrannochId::Emergency_Stop) == 1;
             CM_Helper::post_message(EBrannochId::Emergency_Continue, nullptr, 0);
         }}});
    ASSERT_TRUE(Job_Start({Band(0)}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(alarmAt31, row.impactAlarm) << Join(Steps());
    bool everOn = false;
    for (const SEmuUsbOutputChange& change : Emu().UsbOutputChanges_Get())
        everOn = everOn || (change.Output == 4 && change.On);
    EXPECT_EQ(everOn, row.impactAlarm);
    EXPECT_EQ(Posted(EBrannochId::Emergency_Stop), 1u);
    const auto texts = StepTexts();
    EXPECT_TRUE(HasText(texts, RequestText(L"Print Emergency Start")));
    EXPECT_TRUE(HasText(texts, L"Lo" + std::to_wstring(row.lo) + L":Emergency Wait"));
    EXPECT_EQ(Steps().back(), "Last_Procedure");
}

// While paused with the height-sensor mark set, the sensor coming on resumes Lo3 by itself (status
// Printing, the mark cleared); the other classes stay paused until the operator resumes.
TEST_P(LoRequestClassTest, TheHeightSensorEndsAMarkedPauseOnLo3Only)
{
    const SRequestRow& row = GetParam();
    HeightCheck_On(true);
    SMarks& marks = Sender_Renew();
    std::atomic<bool> marked{false};
    At({{ELoStep::WaitBandInfo, [this] { EXPECT_TRUE(m_sender->I_Print_Pause()); }},
        {ELoStep::Print_Pause_After, [&] {
             marks.HeightSensorStop_Set(true);
             HeightSensor(true);
             marked = true;
         }},
        {ELoStep::Print_Resume_Start, [] { HeightSensor(false); }}});
    ASSERT_TRUE(Job_Start({OfType(EBandInfoType::GotoOrigin_X)}));
    if (row.heightSensorResumes)
    {
        ASSERT_TRUE(Job_Ends());
        EXPECT_FALSE(marks.HeightSensorStop());
    }
    else
    {
        ASSERT_TRUE(Eventually([&] { return marked.load(); }));
        // Several paused loops (100 ms of clock time each) with the sensor on change nothing.
        CTiberonClock::Sleep_ms(1000);
        EXPECT_EQ(m_sender->ProcessState_Get(), StateOf(ELoStep::Print_Pause_After));
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing_Pause);
        EXPECT_TRUE(marks.HeightSensorStop());
        EXPECT_TRUE(m_sender->I_Print_Resume());
        ASSERT_TRUE(Job_Ends());
    }
    const auto steps = Steps();
    EXPECT_TRUE(InOrder(steps, {"Band_Check_Relative", "Print_Pause_Start", "Print_Pause_After", "Print_Resume_Start",
                                "Print_Resume_After", "Band_Check_Relative", "BandCmd_Process_GotoOrigin_X",
                                "Last_Procedure"}))
        << Join(steps);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

INSTANTIATE_TEST_SUITE_P(Classes, LoRequestClassTest, ::testing::ValuesIn(RequestRows),
                         [](const ::testing::TestParamInfo<SRequestRow>& info) {
                             return "Lo" + std::to_string(info.param.lo);
                         });
} // namespace

namespace
{
using namespace lotest;

// Lo3: the height sensor on after the Y re-homing pauses the job (the homing runs again meanwhile); the
// pause is taken at the next gate state, and the sensor on again while paused resumes it by itself. The
// sensor still on while the pause is pending (not yet taken) resumes nothing: the job prints on its own
// road into the pause.
TEST_F(LoRequestTest, Lo3HeightSensorPauseAfterTheYHomingAndItsAutomaticEnd)
{
    Job_Renew(std::make_unique<SendPrintCmd_Lo3>());
    CM_Helper::Recorder_Start();
    Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, 0}, EEmuUsbInput::LinkSignal, 0, true},
                                {{EEmuWhen::ClockMs, 0}, EEmuUsbInput::StartPrintSignal, 0, true}});
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.homing_enable = true;
    y.positioningMode = 1;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = true;
    z.dualTubeSensorMode = 1;
    z.dualTubeCheck = false;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    const auto sensor = [](bool on) {
        return [on] { Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, 0}, EEmuUsbInput::HeightSensor, 0, on}}); };
    };
    At({{ELoStep::Motor2Origin_Y_Wait, sensor(true)},
        // Still on as the homing starts again: off only once it runs.
        {ELoStep::Motor2Origin_Y_Wait, sensor(false), 2},
        {ELoStep::Print_Pause_After, sensor(true)},
        {ELoStep::Print_Resume_Start, sensor(false)}});
    ASSERT_TRUE(Job_Start({Move(EMotorId::Y, EAxisPosition::TargetPosition, 0, 500), OfType(EBandInfoType::GotoOrigin_X)}));
    ASSERT_TRUE(Job_Ends());
    const auto steps = Steps();
    EXPECT_TRUE(InOrder(steps, {"Motor2Origin_Y_Start", "Motor2Origin_Y_Wait", "Motor2Origin_Y_Start",
                                "Motor2Origin_Y_Wait", "Motor2PrintOrigin_Y_Start", "Input_Release", "WaitBandInfo",
                                "Band_Check_Relative", "Print_Pause_Start", "Print_Pause_Wait", "Print_Pause_After",
                                "Print_Resume_Start", "Print_Resume_Wait", "Print_Resume_After", "Band_Check_Relative",
                                "BandCmd_Process_GotoOrigin_X", "Last_Procedure"}))
        << Join(steps);
    EXPECT_EQ(Count(steps, "Print_Pause_Start"), 1u) << Join(steps);
    EXPECT_EQ(Count(steps, "Print_Resume_Start"), 1u) << Join(steps);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}
} // namespace
