// Requests and emergency stop of the flatbed sender: an abort in each phase of a job, pause and resume
// refusals, the bus messages 32 and 73, the carriage hit warning before and during a pass.
#include "LoFixture.h"

#include <algorithm>

#include "CPrintParamGlobal.h"
#include "CSerialize_SensorConfig.h"
#include "PS_Helper.h"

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
            EXPECT_EQ(After(steps, "CancelJob_Start", 2), (std::vector<std::string>{"CancelJob_Wait", "Last_Procedure"}));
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
        // The band fires from X 1000 over 16 pixels: the warning comes inside the firing span.
        const SEmuTrigger hit = positive ? SEmuTrigger{EEmuWhen::XAtLeast, 1004} : SEmuTrigger{EEmuWhen::XAtMost, 996};
        At({{ELoStep::BandCmd_Process_CarMove2Printing, [hit] { Emu().HitWarning_Arm(hit); }},
            {ELoStep::Print_Emergency_Wait,
             [] { CM_Helper::post_message(EBrannochId::Emergency_Continue, nullptr, 0); }}});
        ASSERT_TRUE(Job_Start({Band(0, dir)}));
        ASSERT_TRUE(Job_Ends());
        const auto steps = Steps();
        // The pass-done step sees the warning (the stopped move may have been repeated first).
        const auto emergency = std::find(steps.begin(), steps.end(), "Print_Emergency_Start");
        ASSERT_NE(emergency, steps.end()) << Join(steps);
        EXPECT_EQ(*(emergency - 1), "BandCmd_Process_CheckPassDone");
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
        // The only move against the scan direction of that length, then the pass again in the band's.
        const auto back = std::find_if(x.begin(), x.end(), [&](const SEmuMotorMove& m) {
            return m.Direction == (positive ? -1 : 1) && m.Length == static_cast<uint32_t>(backOff);
        });
        ASSERT_NE(back, x.end());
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
