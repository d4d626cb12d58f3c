// The flatbed sender's life cycle: Prepare and Finally, the loop's link and ready checks, a state without
// a step, Initialize and the last step.
#include "LoFixture.h"

#include "CPrintParamGlobal.h"
#include "PS_Helper.h"
#include "Serialize_DeviceDrive.h"

namespace
{
using namespace lotest;

class LoMachineTest : public LoTest
{
protected:
    // A Lo1 sender that stops right after its job start (the number without a step).
    void Stop_After_JobStart() { m_sender = std::make_unique<Lo1Jump>(SendPrintCmd_Lo1::Lo1_NoStep); }

    static void Suction_Output_Set(const std::string& name)
    {
        SDD_CommonData drive = GC_Helper::DeviceDrive().DD_CommonData();
        drive.SuctionPort_OutputName = name;
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(drive, false));
    }

    static void DataProcedureKind_Set(int kind)
    {
        SDPOption_Common option = GC_Helper::DPOption().Common();
        option.Words[SDPOption_Common::Word_DataProcedureKind] = kind;
        ASSERT_TRUE(GC_Helper::DPOption().Common_Set(option, false));
    }
};

TEST_F(LoMachineTest, PrepareWithThePrinterNotReadyStartsNoWriterAndLeavesTheStatus)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Pause);
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    // Finally ran (its empty text) but changed no status the job had not set.
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing_Pause);
    EXPECT_TRUE(Steps().empty()) << Join(Steps());
    const auto texts = StepTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], L"Lo1:Prepare");
    EXPECT_EQ(texts[1], L"");
    EXPECT_EQ(Emu().HeadMicroSpit_CloseCount(), 0u);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
}

TEST_F(LoMachineTest, TheNumberWithoutAStepEndsTheJobAndFinallyRestoresReady)
{
    Stop_After_JobStart();
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,#67");
    EXPECT_NE(Log_After(mark).find("m_processState = 67default:success = false"), std::string::npos);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    const auto texts = StepTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], L"Lo1:CPrint Job Start!");
    EXPECT_EQ(texts.back(), L"");
}

// The micro spit at the job's start: closed until it reads closed, at most 20 times, then the failure
// text; the job goes on either way. Debug mode leaves it alone.
TEST_F(LoMachineTest, MicroSpitClosesAtMostTwentyTimesThenTheJobGoesOn)
{
    struct SCase
    {
        uint32_t openFor;
        bool debug;
        uint32_t closes;
        bool failedText;
    };
    const SCase cases[] = {
        {0, false, 1, false},   // open through no close: the first closes it
        {3, false, 4, false},
        {19, false, 20, false}, // closed by the last attempt: no failure text
        {20, false, 20, true},
        {500, false, 20, true},
        {500, true, 0, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("open for " + std::to_string(c.openFor) + (c.debug ? ", debug" : ""));
        Job_Renew(std::make_unique<Lo1Jump>(SendPrintCmd_Lo1::Lo1_NoStep));
        DebugMode_Set(c.debug);
        CM_Helper::Recorder_Start();
        Emu().Flatbed_Records_Clear();
        Emu().HeadMicroSpit_OpenFor(c.openFor);
        const uint32_t before = Emu().HeadMicroSpit_CloseCount();
        ASSERT_TRUE(Job_Start({}));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Emu().HeadMicroSpit_CloseCount() - before, c.closes);
        EXPECT_EQ(Steps().front(), "Initialize");
        const auto texts = StepTexts();
        EXPECT_EQ(HasText(texts, L"Lo1:Prepare to close MicroSpit "), !c.debug);
        EXPECT_EQ(HasText(texts, L"Lo1:Prepare to close MicroSpit failed!"), c.failedText);
    }
}

// Initialize: the suction-port output and, for data-procedure kinds 11, 13 and 14, the fire offsets must
// go through on Lo1; a refusal ends the job there. One job per row: a refused register stays refused.
struct SInitCase
{
    int kind;
    uint16_t faultAddress; // 0: none
    bool write;
    bool passes;
};

class LoInitializeTest : public LoMachineTest, public ::testing::WithParamInterface<SInitCase>
{
};

TEST_P(LoInitializeTest, EndsTheJobWhenTheSuctionOutputOrTheFireOffsetsAreRefused)
{
    const SInitCase c = GetParam();
    Suction_Output_Set("M1_LK");
    Stop_After_JobStart();
    DataProcedureKind_Set(c.kind);
    if (c.faultAddress != 0)
        At({{ELoStep::Initialize,
             [&] { Emu().RegisterFault_Inject({c.faultAddress, c.write, SEmuRegisterFault::Forever}); }}});
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Join(Steps()), c.passes ? "Initialize,Print_Job_Start,#67" : "Initialize");
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

INSTANTIATE_TEST_SUITE_P(Rows, LoInitializeTest,
                         ::testing::Values(SInitCase{0, 0, false, true}, SInitCase{11, 0, false, true},
                                           // the drive-output word cannot be read: suction refused
                                           SInitCase{0, 0x401E, false, false},
                                           // channel 1's fire offset refused
                                           SInitCase{11, 0x4176, true, false}, SInitCase{13, 0x4176, true, false},
                                           SInitCase{14, 0x4176, true, false},
                                           // other kinds write no offsets
                                           SInitCase{12, 0x4176, true, true}));

// The loop idles while the link is down or the machine not ready. A link down for 10 s of clock time
// ends the job (bus message 18, writer joined, status Ready) instead of holding it for ever.
TEST_F(LoMachineTest, ALinkDownForTenSecondsEndsTheJob)
{
    int64_t downAt = 0;
    At({{ELoStep::Initialize, [&] {
             downAt = CTiberonClock::Now_ms();
             DLM_Helper::SetUsbLinkStatus(false);
         }}});
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start({Band(0)}, false));
    ASSERT_TRUE(Job_Ends());
    const int64_t endedAt = CTiberonClock::Now_ms();
    DLM_Helper::SetUsbLinkStatus(true);
    EXPECT_EQ(Join(Steps()), "Initialize");
    EXPECT_GE(endedAt - downAt, 10000);
    EXPECT_LT(endedAt - downAt, 12000);
    EXPECT_EQ(Posted(EBrannochId::Print_Cancel), 1u);
    EXPECT_NE(Log_After(mark).find("USB link down"), std::string::npos);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    m_pool.Complete();
}

// A link back within the limit, and a linked machine that is not ready for longer than it, keep the
// idle: no step runs meanwhile, a request stays pending and is taken once the machine is back.
TEST_F(LoMachineTest, ARelinkOrAMachineNotReadyKeepsTheIdleAndTheRequest)
{
    struct SCase
    {
        const char* name;
        std::function<void()> down;
        std::function<void()> up;
        uint32_t span_ms;
    };
    const SCase cases[] = {
        {"link down 2 s", [] { DLM_Helper::SetUsbLinkStatus(false); }, [] { DLM_Helper::SetUsbLinkStatus(true); }, 2000},
        {"not ready 15 s", [] { DLM_Helper::MachReadyStatus_set(0); }, [] { DLM_Helper::MachReadyStatus_set(1); },
         15000},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Job_Renew();
        CM_Helper::Recorder_Start();
        At({{ELoStep::Initialize, [&] {
                 c.down();
                 EXPECT_TRUE(m_sender->I_Print_Abort());
             }}});
        ASSERT_TRUE(Job_Start({Band(0)}, false));
        CTiberonClock::Sleep_ms(c.span_ms);
        EXPECT_EQ(Join(Steps()), "Initialize");
        EXPECT_EQ(m_sender->ProcessState_Wait_Get(), 10);
        EXPECT_FALSE(m_sender->I_Wait_Exit(0));
        c.up();
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Join(Steps()),
                  "Initialize,Print_Abort_Start,Print_Abort_Wait,Print_Abort_After,CancelJob_Start,CancelJob_Wait,"
                  "Last_Procedure");
        EXPECT_EQ(Posted(EBrannochId::Print_Cancel), 0u);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        Pool().Complete();
    }
}
} // namespace

namespace
{
using namespace lotest;

// The board unplugged in the band loop, in a pass, in the emergency back-off and in the cancel: the job
// ends within 12 s of clock time of the unplug, status Ready, nothing left running (tear-down).
TEST_F(LoMachineTest, AnUnpluggedBoardEndsTheJobWithinTwelveSeconds)
{
    ASSERT_TRUE(Tessaline::PrintParam().PrintType(EPrintType::Job_Scanning));
    Emu().HeadJetOut_WordsPerFire_Set(2);
    struct SCase
    {
        ELoStep at;
        bool abort;     // an abort made first, so the cancel runs
        bool hit;       // a hit warning raised first, so the emergency runs
        bool complete;  // the stream is complete (else the band loop waits for more)
    };
    const SCase cases[] = {
        {ELoStep::WaitBandInfo, false, false, false},
        {ELoStep::BandCmd_Process_CarMove2Printing, false, false, true},
        {ELoStep::Print_Emergency_After, false, true, true},
        {ELoStep::CancelJob_Wait, true, false, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(LoStep_Name(c.at));
        Job_Renew();
        int64_t unplugAt = -1;
        std::vector<SAt> actions;
        if (c.abort)
            actions.push_back({ELoStep::WaitBandInfo, [this] { EXPECT_TRUE(m_sender->I_Print_Abort()); }});
        if (c.hit)
        {
            // Inside the band's firing span (X 1000-1016), so the pass stops and the back-off follows.
            actions.push_back({ELoStep::BandCmd_Process_CarMove2Printing,
                               [] { Emu().HitWarning_Arm({EEmuWhen::XAtLeast, 1004}); }});
            actions.push_back({ELoStep::Print_Emergency_Wait,
                               [] { CM_Helper::post_message(EBrannochId::Emergency_Continue, nullptr, 0); }});
        }
        actions.push_back({c.at, [&] {
                               unplugAt = CTiberonClock::Now_ms();
                               Emu().Device_Unplug_At(unplugAt);
                           }});
        At(std::move(actions));
        ASSERT_TRUE(Job_Start({Band(0)}, c.complete));
        ASSERT_TRUE(Job_Ends());
        const int64_t endedAt = CTiberonClock::Now_ms();
        ASSERT_GE(unplugAt, 0) << Join(Steps());
        EXPECT_LT(endedAt - unplugAt, 12000) << Join(Steps());
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        Pool().Complete();
        Sender_End();
        // The board back for the next row.
        Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
        Motion_Fast();
        EXPECT_TRUE(DLM_Helper::OpenUsbDevice(0));
        DLM_Helper::SetUsbLinkStatus(true);
        DLM_Helper::MachReadyStatus_set(1);
    }
    Tessaline::PrintParam().PrintType(EPrintType::None);
}
} // namespace
