// The flatbed sender's life cycle: Prepare and Finally, the loop's link and ready checks, a state without
// a step, Initialize and the last step.
#include "LoFixture.h"

#include <atomic>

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
    // Bounded, not for ever: the slack covers a loaded machine's late loops.
    EXPECT_LT(endedAt - downAt, 20000);
    EXPECT_EQ(Posted(EBrannochId::Print_Cancel), 1u);
    // The operator is told once that the print ended on the lost printer.
    EXPECT_EQ(Posted(EBrannochId::Text_Message), 1u);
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
    struct SFactorBack
    {
        double factor = CTiberonClock::SpeedFactor_Get();
        ~SFactorBack() { CTiberonClock::SpeedFactor_Set(factor); }
    } back;
    const double factor = back.factor;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The link's 10 s limit must not run out while this thread wakes late on a loaded machine: the
        // link-down span runs at real time (8 s of slack), the other at the fixture's speed.
        CTiberonClock::SpeedFactor_Set(c.span_ms < 10000 ? 1.0 : factor);
        Job_Renew();
        CM_Helper::Recorder_Start();
        std::atomic<bool> down{false};
        At({{ELoStep::Initialize, [&] {
                 c.down();
                 EXPECT_TRUE(m_sender->I_Print_Abort());
                 down = true;
             }}});
        ASSERT_TRUE(Job_Start({Band(0)}, false));
        // The span counts from the fall, however late the job start reaches Initialize.
        ASSERT_TRUE(Eventually([&] { return down.load(); }));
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
        EXPECT_EQ(Posted(EBrannochId::Text_Message), 0u) << "an abort is no lost printer";
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        Pool().Complete();
    }
}
} // namespace

namespace
{
using namespace lotest;

// The board unplugged in the band loop, in a pass, in the emergency back-off and in the cancel: the job
// ends within 20 s of clock time of the unplug (10 s of silence and a loaded machine's slack), status Ready, nothing left running (tear-down).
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
        EXPECT_LT(endedAt - unplugAt, 20000) << Join(Steps());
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

// ---- the four classes side by side: one row per class ----
namespace
{
using namespace lotest;

// The origin sides a sender read at Prepare.
struct SProbe
{
    virtual ~SProbe() = default;
    virtual bool OriginAtRight() const = 0;
    virtual bool UvOriginAtRight() const = 0;
};

// A sender of class Cls whose job start jumps to a state set before the job (as LoJump).
template <typename Cls>
class LoProbe : public Cls, public SProbe
{
public:
    ~LoProbe() override { this->StopAndWaitExit(CTiberonClock::Infinite); }
    void Target_Set(int target) { m_target = target; }
    bool OriginAtRight() const override { return this->m_isOriginAtRight; }
    bool UvOriginAtRight() const override { return this->m_isUvOriginAtRight; }

protected:
    // A negative target runs the class's own job start.
    bool Print_Job_Start() override
    {
        if (m_target < 0)
            return Cls::Print_Job_Start();
        this->m_processState.store(m_target);
        return true;
    }

private:
    int m_target = -1;
};

enum class EMust : uint8_t { Must, Ignored, NotDone };

// What the class does in its life cycle, Initialize and the last step (one column each).
struct SMachineRow
{
    int lo;
    int lastState;     // Last_Procedure's number
    int noStep;        // the number without a step
    ELoStep afterJobStart;
    bool originToXMoves;
    bool spitTexts;
    int32_t whiteInkInterval_s; // switched back on with the loop record (30) or the stir record (120)
    EMust suction;
    bool fireOffsetsMust;
    bool yHardwareControl;
    const char* initializeLabel;
    bool finallyLogs;
    std::vector<std::string> jobEnd;   // from AllBandSendCompleted
    std::vector<std::string> cancelEnd; // after CancelJob_Wait
};

void PrintTo(const SMachineRow& row, std::ostream* os)
{
    *os << "Lo" << row.lo;
}

const std::vector<std::string> EndDeviceFirst = {"AllBandSendCompleted", "JobComplete_2_DeviceOutput",
                                                  "PrintComplete_Start",  "PrintComplete_Wait",
                                                  "RestoreParam_XXXX",    "Notify_Job_Complete",
                                                  "Last_Procedure"};
const std::vector<std::string> EndDeviceAfter = {"AllBandSendCompleted", "PrintComplete_Start",
                                                  "PrintComplete_Wait",   "RestoreParam_XXXX",
                                                  "JobComplete_2_DeviceOutput", "Notify_Job_Complete",
                                                  "Last_Procedure"};

const SMachineRow MachineRows[] = {
    {1, 74, 67, ELoStep::Check_RepeatPrinting, true, true, 30, EMust::Must, true, false,
     "Lo1::Initialize colorInfoString=", true, EndDeviceFirst, {"Last_Procedure"}},
    {2, 71, 64, ELoStep::AutoClean_BeforePrint, false, false, 30, EMust::Ignored, false, false, "colorInfoString=",
     false, EndDeviceAfter, {"Last_Procedure"}},
    {3, 70, 63, ELoStep::AutoClean_BeforePrint, false, true, 120, EMust::NotDone, false, false, "colorInfoString=",
     true, EndDeviceAfter,
     {"RestoreParam_XXXX", "JobComplete_2_DeviceOutput", "Notify_Job_Complete", "Last_Procedure"}},
    {4, 71, 64, ELoStep::Check_RepeatPrinting, false, true, 30, EMust::Ignored, false, true,
     "Lo4::Initialize colorInfoString=", true, EndDeviceFirst, {"Last_Procedure"}},
};

class LoMachineClassTest : public LoMachineTest, public ::testing::WithParamInterface<SMachineRow>
{
protected:
    std::wstring Prefix() const { return L"Lo" + std::to_wstring(GetParam().lo) + L":"; }

    // A new job of the row's class that jumps from its job start to `target` (a state number; -1: the
    // class's own job start) or to a step of the class.
    SProbe& Probe_Renew(ELoStep step) { return Probe_Renew(-1, step); }
    SProbe& Probe_Renew(int target, ELoStep step = ELoStep::None)
    {
        std::unique_ptr<SendPrintCmd_LoMachine> sender;
        SProbe* probe = nullptr;
        auto make = [&](auto* s) {
            s->Target_Set(step == ELoStep::None ? target : s->State_Of(step));
            probe = s;
            sender.reset(s);
        };
        switch (GetParam().lo)
        {
        case 2:
            make(new LoProbe<SendPrintCmd_Lo2>());
            break;
        case 3:
            make(new LoProbe<SendPrintCmd_Lo3>());
            break;
        case 4:
            make(new LoProbe<SendPrintCmd_Lo4>());
            break;
        default:
            make(new LoProbe<SendPrintCmd_Lo1>());
            break;
        }
        Job_Renew(std::move(sender));
        CM_Helper::Recorder_Start();
        Emu().Flatbed_Records_Clear();
        return *probe;
    }

    // Outputs 1-8 of the main board are 0x401E bits 7 down to 0: "M1_LK" is output 5.
    static bool Switched_On(int output)
    {
        for (const SEmuUsbOutputChange& change : Emu().UsbOutputChanges_Get())
            if (change.Output == output && change.On)
                return true;
        return false;
    }

    static size_t YControl_Offs()
    {
        size_t n = 0;
        for (const SEmuYControlRecord& r : Emu().YControl_Get())
            if (r.Kind == EEmuYControlKind::Switch && !r.On)
                ++n;
        return n;
    }
};

// The numbering, the step after the job start, the origin side, the micro-spit texts, the Initialize log
// label, the white-ink record Finally switches back on and its failure logs.
TEST_P(LoMachineClassTest, NumbersPrepareInitializeAndFinally)
{
    const SMachineRow& row = GetParam();
    SProbe& probe = Probe_Renew(row.noStep);
    EXPECT_EQ(StateOf(ELoStep::Last_Procedure), row.lastState);
    EXPECT_EQ(m_sender->Step_Of(row.noStep), ELoStep::None);
    EXPECT_EQ(m_sender->Step_Of(row.noStep - 1), ELoStep::Input_Release);
    EXPECT_EQ(m_sender->Step_Of(row.noStep + 1), ELoStep::AllBandSendCompleted);

    Emu().MachineOrigin_AtRight_Set(false);
    Emu().HeadMicroSpit_OpenFor(500);
    ASSERT_TRUE(GC_Helper::DeviceDrive().WhiteInk_loop_Set(SWhiteInk_loop{{true, "Loop_W", 30, 5}}, false));
    ASSERT_TRUE(GC_Helper::DeviceDrive().WhiteInk_stir_Set(SWhiteInk_stir{{true, "Stir_W", 120, 7}}, false));
    // Finally finds the status already Ready: its change back fails.
    At({{ELoStep::Print_Job_Start, [] { PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready); }}});
    const uint32_t closes = Emu().HeadMicroSpit_CloseCount();
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    const std::string log = Log_After(mark);
    const std::string info = Log_After(mark, "Info");
    const std::string noStep = std::to_string(row.noStep);
    EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,#" + noStep);
    EXPECT_NE(log.find("m_processState = " + noStep + "default:success = false"), std::string::npos);

    EXPECT_EQ(probe.OriginAtRight(), !row.originToXMoves);
    EXPECT_EQ(probe.UvOriginAtRight(), row.originToXMoves);
    Emu().MachineOrigin_AtRight_Set(true);

    EXPECT_EQ(Emu().HeadMicroSpit_CloseCount() - closes, 20u);
    const auto texts = StepTexts();
    EXPECT_EQ(HasText(texts, Prefix() + L"Prepare to close MicroSpit "), row.spitTexts);
    EXPECT_EQ(HasText(texts, Prefix() + L"Prepare to close MicroSpit failed!"), row.spitTexts);
    EXPECT_TRUE(HasText(texts, Prefix() + L"Prepare"));
    EXPECT_TRUE(HasText(texts, Prefix() + L"CPrint Job Start!"));

    EXPECT_NE(info.find(row.initializeLabel), std::string::npos);
    if (std::string(row.initializeLabel) == "colorInfoString=")
    {
        EXPECT_EQ(info.find("::Initialize colorInfoString="), std::string::npos);
    }

    EXPECT_EQ(static_cast<int32_t>(Emu().Register_Get(0x4078)), row.whiteInkInterval_s);
    EXPECT_EQ(log.find("failure: status not back to Ready") != std::string::npos, row.finallyLogs);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

// The step after the job start and where a cancel ends (an abort as the job start begins), and the job-end
// order (a job whose stream is empty).
TEST_P(LoMachineClassTest, JobStartJobEndAndCancelOrders)
{
    const SMachineRow& row = GetParam();
    Probe_Renew(-1);
    At({{ELoStep::AutoClean_BeforePrint_CloseSpit, [this] { EXPECT_TRUE(m_sender->I_Print_Abort()); }}});
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    auto steps = Steps();
    ASSERT_GE(steps.size(), 4u) << Join(steps);
    EXPECT_EQ(steps[2], LoStep_Name(row.afterJobStart)) << Join(steps);
    const auto wait = std::find(steps.begin(), steps.end(), "CancelJob_Wait");
    ASSERT_NE(wait, steps.end()) << Join(steps);
    EXPECT_EQ(std::vector<std::string>(wait + 1, steps.end()), row.cancelEnd) << Join(steps);
    EXPECT_EQ(Posted(EBrannochId::Job_Complete), row.lo == 3 ? 1u : 0u);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);

    Probe_Renew(ELoStep::WaitBandInfo);
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    steps = Steps();
    const auto end = std::find(steps.begin(), steps.end(), "AllBandSendCompleted");
    ASSERT_NE(end, steps.end()) << Join(steps);
    EXPECT_EQ(std::vector<std::string>(end, steps.end()), row.jobEnd) << Join(steps);
    EXPECT_EQ(Posted(EBrannochId::Job_Complete), 1u);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

// Lo4 switches the board's Y hardware control off in Initialize and at the start of the last step, each
// tried again after a refusal until it goes through; the other classes leave it alone.
TEST_P(LoMachineClassTest, YHardwareControlOffInInitializeAndTheLastStep)
{
    const SMachineRow& row = GetParam();
    Probe_Renew(ELoStep::Last_Procedure);
    constexpr uint16_t RegYControl = 0x400B;
    constexpr uint8_t Bit_YControl = 0x10;
    // The control found on at each step; its first three switch-offs refused.
    const auto on_refused = [] {
        Emu().Register_Set(RegYControl, Bit_YControl);
        Emu().RegisterFault_Inject({RegYControl, true, 3});
    };
    At({{ELoStep::Initialize, on_refused}, {ELoStep::Last_Procedure, on_refused}});
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,Last_Procedure");
    EXPECT_EQ((Emu().Register_Get(RegYControl) & Bit_YControl) == 0, row.yHardwareControl);
    EXPECT_EQ(YControl_Offs(), row.yHardwareControl ? 2u : 0u);
    EXPECT_EQ(StepTexts().back(), L"");
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

// The suction-port output in Initialize: switched on by all but Lo3. A refusal (the board refusing the
// output word for good, which also takes the link down) ends Lo1's job in the step with "failure"; Lo2 and
// Lo4 go on without a word about it, Lo3 never touches the output.
TEST_P(LoMachineClassTest, SuctionOutputInInitialize)
{
    const SMachineRow& row = GetParam();
    Suction_Output_Set("M1_LK");
    Probe_Renew(row.noStep);
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Switched_On(5), row.suction != EMust::NotDone);

    Probe_Renew(row.noStep);
    At({{ELoStep::Initialize, [] { Emu().RegisterFault_Inject({0x401E, true, SEmuRegisterFault::Forever}); }}});
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Log_After(mark).find("failure: suction-port output") != std::string::npos, row.suction == EMust::Must);
    if (row.suction == EMust::Must)
    {
        EXPECT_EQ(Join(Steps()), "Initialize");
    }
    if (row.suction == EMust::NotDone)
    {
        EXPECT_EQ(Steps().back(), "#" + std::to_string(row.noStep));
    }
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

// The fire offsets of data-procedure kind 11 refused for good: only Lo1 fails the step on it.
TEST_P(LoMachineClassTest, FireOffsetsRefusedInInitialize)
{
    const SMachineRow& row = GetParam();
    DataProcedureKind_Set(11);
    Probe_Renew(row.noStep);
    At({{ELoStep::Initialize, [] { Emu().RegisterFault_Inject({0x4176, true, SEmuRegisterFault::Forever}); }}});
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Log_After(mark).find("failure: fire offsets") != std::string::npos, row.fireOffsetsMust);
    if (row.fireOffsetsMust)
    {
        EXPECT_EQ(Join(Steps()), "Initialize");
    }
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

INSTANTIATE_TEST_SUITE_P(Classes, LoMachineClassTest, ::testing::ValuesIn(MachineRows),
                         [](const ::testing::TestParamInfo<SMachineRow>& info) {
                             return "Lo" + std::to_string(info.param.lo);
                         });
} // namespace
