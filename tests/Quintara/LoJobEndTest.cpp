// The flatbed sender's job end and cancel: Lo1's order and texts, UV off and range cleared, the printing
// output off, the completion pulse, debug mode with the print-complete procedure still running, and the
// printing output that must go off at a cancel.
#include "LoFixture.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "AutoReportValue_Help.h"
#include "CPrint_Complete.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_BasicConfig.h"
#include "CPrintParamGlobal.h"
#include "JobInformation.h"
#include "PS_Helper.h"
#include "Serialize_DeviceDrive.h"

namespace
{
using namespace lotest;

// Main-board output register of outputs 1-8 (USB face) and the bits of the outputs the tests name.
constexpr uint16_t RegOutputs = 0x401E;
constexpr uint8_t Bit_Printing = 1u << 2;  // "M1_LC"
constexpr uint8_t Bit_Complete = 1u << 1;  // "M1_LM"
constexpr uint32_t NoRange = 0x7FFFFFFF;

struct SOutputWrite
{
    int64_t ms;
    uint8_t value;
};

class LoJobEndTest : public LoTest
{
protected:
    void SetUp() override
    {
        LoTest::SetUp();
        if (HasFatalFailure())
            return;
        Emu().Register_HookWrite_Set(RegOutputs, [this](uint16_t, uint8_t value) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_writes.push_back({CTiberonClock::Now_ms(), value});
            }
            // Armed: the call writing after this one is refused (every transfer the device layer tries).
            if (m_refuseNextWrite.exchange(false))
                Emu().RegisterFault_Inject({RegOutputs, true, 12});
        });
    }

    void TearDown() override
    {
        Emu().Register_HookWrite_Set(RegOutputs, nullptr);
        CPrint_Complete_Base::StepHook_Set(nullptr);
        Tessaline::PrintParam().PrintType(EPrintType::None);
        LoTest::TearDown();
    }

    static void Outputs_Set(const std::string& complete, int32_t onTime_ms)
    {
        SDD_CommonData drive = GC_Helper::DeviceDrive().DD_CommonData();
        drive.PrintStartSignal_OutputName = "M1_LC";
        drive.PrintCompleteSignal_OutputName = complete;
        drive.PrintCompleteSignal_OnTime_ms = onTime_ms;
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(drive, false));
    }

    static void Job_Set(EPrintType type, int copies, bool repeat)
    {
        ASSERT_TRUE(Tessaline::PrintParam().PrintType(type));
        auto job = std::make_shared<JobInformation>();
        job->PrintTimes(copies);
        ASSERT_TRUE(Tessaline::PrintParam().JobInformation(job));
        SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
        basic.RepeatPrint_Enable = repeat;
        ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
    }

    std::vector<SOutputWrite> Writes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_writes;
    }
    void Writes_Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_writes.clear();
    }

    // The spans (clock ms) during which the bit was on, from the output writes; -1 while still on.
    std::vector<int64_t> OnSpans(uint8_t bit)
    {
        std::vector<int64_t> spans;
        int64_t since = -1;
        for (const SOutputWrite& w : Writes())
        {
            const bool on = (w.value & bit) != 0;
            if (on && since < 0)
                since = w.ms;
            else if (!on && since >= 0)
            {
                spans.push_back(w.ms - since);
                since = -1;
            }
        }
        if (since >= 0)
            spans.push_back(-1);
        return spans;
    }

    std::mutex m_mutex;
    std::vector<SOutputWrite> m_writes;
    std::atomic<bool> m_refuseNextWrite{false};
};

TEST_F(LoJobEndTest, AJobEndsInLo1OrderWithUvOffRangeClearedAndThePrintingOutputOff)
{
    Outputs_Set("", 0);
    // The printing output is on when the job end begins, as the start signal leaves it.
    At({{ELoStep::AllBandSendCompleted, [] { EXPECT_TRUE(DCC_Helper::DriveOutput(std::vector<std::string>{"M1_LC"})); }}});
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    const auto steps = Steps();
    const std::vector<std::string> end = {"AllBandSendCompleted", "JobComplete_2_DeviceOutput", "PrintComplete_Start",
                                          "PrintComplete_Wait",   "RestoreParam_XXXX",          "Notify_Job_Complete",
                                          "Last_Procedure"};
    ASSERT_GE(steps.size(), end.size());
    EXPECT_EQ(std::vector<std::string>(steps.end() - static_cast<std::ptrdiff_t>(end.size()), steps.end()), end)
        << Join(steps);
    const auto texts = StepTexts();
    const std::vector<std::wstring> tail = {L"Lo1:JobComplete to DeviceOutput!", L"Lo1:Print Complete Start!",
                                            L"Lo1:Print Complete Wait!",         L"Lo1:Restore Param XXXX!",
                                            L"Lo1:Notify Job Complete!",         L"Lo1:Last Procedure!",
                                            L" ",                                L""};
    ASSERT_GE(texts.size(), tail.size());
    EXPECT_EQ(std::vector<std::wstring>(texts.end() - static_cast<std::ptrdiff_t>(tail.size()), texts.end()), tail);
    EXPECT_EQ(Posted(EBrannochId::Job_Complete), 1u);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    // The printing output went off; the lamps' breakers are open and the range is clear at the end.
    const auto printing = OnSpans(Bit_Printing);
    ASSERT_EQ(printing.size(), 1u);
    EXPECT_GE(printing[0], 0);
    bool breakersOff = false;
    bool rangeClear = false;
    for (const SEmuUvRecord& r : Emu().UvRecords_Get())
    {
        if (r.Kind == EEmuUvKind::Breakers)
            breakersOff = !r.Left && !r.Right;
        if (r.Kind == EEmuUvKind::Range)
            rangeClear = r.Range == std::array<uint32_t, 4>{NoRange, NoRange, NoRange, NoRange};
    }
    EXPECT_TRUE(breakersOff);
    EXPECT_TRUE(rangeClear);
}

// The completion pulse: given when the output has a name, and with repeat printing only for a job of two
// copies or more (a pattern counts as one copy); on for its duration (0: on and at once off).
TEST_F(LoJobEndTest, TheCompletionPulseFollowsTheOutputRepeatPrintingAndCopies)
{
    struct SCase
    {
        const char* name;
        std::string output;
        int32_t onTime_ms;
        EPrintType type;
        int copies;
        bool repeat;
        bool pulse;
    };
    const SCase cases[] = {
        {"job, once", "M1_LM", 300, EPrintType::Job_Scanning, 1, false, true},
        {"repeat, one copy", "M1_LM", 300, EPrintType::Job_Scanning, 1, true, false},
        {"repeat, two copies", "M1_LM", 300, EPrintType::Job_Scanning, 2, true, true},
        {"repeat, pattern", "M1_LM", 300, EPrintType::Pattern_Test, 2, true, false},
        {"no output name", "", 300, EPrintType::Job_Scanning, 1, false, false},
        {"2000 ms", "M1_LM", 2000, EPrintType::Job_Scanning, 1, false, true},
        {"duration 0", "M1_LM", 0, EPrintType::Job_Scanning, 1, false, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Job_Renew();
        Outputs_Set(c.output, c.onTime_ms);
        Job_Set(c.type, c.copies, c.repeat);
        Writes_Clear();
        ASSERT_TRUE(Job_Start({}));
        ASSERT_TRUE(Job_Ends());
        const auto spans = OnSpans(Bit_Complete);
        if (!c.pulse)
        {
            EXPECT_TRUE(spans.empty());
            continue;
        }
        ASSERT_EQ(spans.size(), 1u);
        EXPECT_GE(spans[0], c.onTime_ms);
        // The output goes off when the completion thread wakes after its wait; on a loaded machine
        // the sped-up clock runs on meanwhile, so the bound only tells a pulse of its own length from
        // one left on for another whole period.
        EXPECT_LT(spans[0], 2 * c.onTime_ms + 500);
    }
}

// Debug mode: the job goes on to its end without waiting for the print-complete procedure, which stays
// held; deleting the sender stops it.
TEST_F(LoJobEndTest, DebugModeReachesTheEndWithThePrintCompleteProcedureRunning)
{
    DebugMode_Set(true);
    std::mutex mutex;
    std::condition_variable cv;
    bool release = false;
    bool held = false;
    CPrint_Complete_Base::StepHook_Set([&](int32_t) {
        std::unique_lock<std::mutex> lock(mutex);
        held = true;
        cv.notify_all();
        cv.wait_for(lock, std::chrono::seconds(60), [&] { return release; });
    });
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    {
        std::unique_lock<std::mutex> lock(mutex);
        EXPECT_TRUE(held);
    }
    EXPECT_EQ(Steps().back(), "Last_Procedure");
    EXPECT_EQ(Posted(EBrannochId::Job_Complete), 1u);
    EXPECT_GT(CustomThreadBase::RunningCount(), m_threadsBefore);
    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    cv.notify_all();
    CPrint_Complete_Base::StepHook_Set(nullptr);
    Sender_End();
    EXPECT_EQ(CustomThreadBase::RunningCount(), m_threadsBefore);
}

// A cancel ends with the printing output off, and with the job when it cannot be switched off.
TEST_F(LoJobEndTest, ACancelEndsWithThePrintingOutputOffOrFailsWhenItIsRefused)
{
    for (const bool refused : {false, true})
    {
        SCOPED_TRACE(refused ? "refused" : "switched off");
        Job_Renew();
        Outputs_Set("", 0);
        Writes_Clear();
        At({{ELoStep::Motor2PrintOrigin_Z_Start, [this] { EXPECT_TRUE(m_sender->I_Print_Abort()); }},
            {ELoStep::CancelJob_Wait, [refused] {
                 if (refused)
                     Emu().RegisterFault_Inject({RegOutputs, false, SEmuRegisterFault::Forever});
             }}});
        ASSERT_TRUE(Job_Start({}));
        ASSERT_TRUE(Job_Ends());
        const auto steps = Steps();
        EXPECT_TRUE(InOrder(steps, {"Print_Abort_Start", "Print_Abort_Wait", "Print_Abort_After", "CancelJob_Start",
                                    "CancelJob_Wait"}))
            << Join(steps);
        EXPECT_EQ(steps.back(), refused ? "CancelJob_Wait" : "Last_Procedure");
        EXPECT_EQ(Posted(EBrannochId::Job_Complete), 0u);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        if (!refused)
        {
            const auto texts = StepTexts();
            EXPECT_TRUE(HasText(texts, L"Lo1:CancelJob Start!"));
            EXPECT_TRUE(HasText(texts, L"Lo1:CancelJob Wait!"));
            EXPECT_FALSE(Writes().empty());
            EXPECT_EQ(Writes().back().value & Bit_Printing, 0);
        }
    }
}
} // namespace

namespace
{
using namespace lotest;

// A step procedure that runs until it is stopped.
class EndlessProcedure : public CustomThreadBase
{
public:
    ~EndlessProcedure() override { StopAndWaitExit(CTiberonClock::Infinite); }
    bool OneLoop() override
    {
        WaitStop(10);
        return true;
    }
};

// A Lo1 sender whose job start leaves a step procedure running without the atomic-operation flag and
// goes straight to the cancel.
class Lo1CancelWithProcedure : public SendPrintCmd_Lo1
{
public:
    ~Lo1CancelWithProcedure() override { StopAndWaitExit(CTiberonClock::Infinite); }

protected:
    bool Print_Job_Start() override
    {
        auto* procedure = new EndlessProcedure();
        procedure->Start("Endless");
        m_childProcedure = procedure;
        return State_Go(ELoStep::CancelJob_Start);
    }
};

// The cancel gives a step procedure still held 5000 ms, then stops it; the slot is never overwritten.
TEST_F(LoJobEndTest, TheCancelStopsAStepProcedureStillRunningAfterFiveSeconds)
{
    Job_Renew(std::make_unique<Lo1CancelWithProcedure>());
    int64_t cancelAt = -1;
    int64_t waitAt = -1;
    At({{ELoStep::CancelJob_Start, [&] { cancelAt = CTiberonClock::Now_ms(); }},
        {ELoStep::CancelJob_Wait, [&] { waitAt = CTiberonClock::Now_ms(); }}});
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,CancelJob_Start,CancelJob_Wait,Last_Procedure");
    EXPECT_GE(waitAt - cancelAt, 5000);
    EXPECT_LT(waitAt - cancelAt, 7000);
    EXPECT_NE(Log_After(mark).find("step procedure still running, stopped"), std::string::npos);
}
} // namespace

// ---- the four classes side by side ----
namespace
{
using namespace lotest;
using draviktest::Count_Of;

// A sender of class Cls whose job start goes straight to `target`, with the carriage's last start target as
// the band steps would have left it.
template <typename Cls>
class LoEnd : public Cls
{
public:
    LoEnd(ELoStep target, int32_t xStartTarget) : m_target(target), m_startTarget(xStartTarget) {}
    ~LoEnd() override { this->StopAndWaitExit(CTiberonClock::Infinite); }

protected:
    bool Print_Job_Start() override
    {
        this->m_xStartTarget = m_startTarget;
        return this->State_Go(m_target);
    }

private:
    ELoStep m_target;
    int32_t m_startTarget;
};

std::unique_ptr<SendPrintCmd_LoMachine> LoEnd_Make(int lo, ELoStep target, int32_t xStartTarget = 0)
{
    switch (lo)
    {
    case 2:
        return std::make_unique<LoEnd<SendPrintCmd_Lo2>>(target, xStartTarget);
    case 3:
        return std::make_unique<LoEnd<SendPrintCmd_Lo3>>(target, xStartTarget);
    case 4:
        return std::make_unique<LoEnd<SendPrintCmd_Lo4>>(target, xStartTarget);
    default:
        return std::make_unique<LoEnd<SendPrintCmd_Lo1>>(target, xStartTarget);
    }
}

std::wstring Prefixed(int lo, const std::wstring& text)
{
    return text.empty() || text == L" " ? text : L"Lo" + std::to_wstring(lo) + L":" + text;
}

constexpr int64_t PulseLength_ms = 300;

class LoJobEndClassTest : public LoJobEndTest
{
protected:
    void SetUp() override
    {
        LoJobEndTest::SetUp();
        if (HasFatalFailure())
            return;
        Outputs_Set("M1_LM", static_cast<int32_t>(PulseLength_ms));
        CColorGroupInfo positive;
        positive.Key = L"Positive";
        positive.Attribute.YPrintDir = EDirectionGeneral::Positive;
        CColorGroupInfo negative = positive;
        negative.Key = L"Negative";
        negative.Attribute.YPrintDir = EDirectionGeneral::Negative;
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({positive, negative}, false));
    }

    // A new job of class lo starting at `target`; the records of the emulator and the output writes cleared.
    void Class_Renew(int lo, ELoStep target, int32_t xStartTarget = 0)
    {
        Job_Renew(LoEnd_Make(lo, target, xStartTarget));
        Writes_Clear();
        Emu().Flatbed_Records_Clear();
        m_textsBefore = StepTexts().size();
        m_completesBefore = Posted(EBrannochId::Job_Complete);
    }

    std::vector<std::wstring> TextsOfJob() const
    {
        const auto all = StepTexts();
        return std::vector<std::wstring>(all.begin() + static_cast<std::ptrdiff_t>(m_textsBefore), all.end());
    }
    size_t CompletesOfJob() const { return Posted(EBrannochId::Job_Complete) - m_completesBefore; }

    // Clearings of the UV range the board took since the records were cleared.
    static int RangeClears()
    {
        int n = 0;
        for (const SEmuUvRecord& r : Emu().UvRecords_Get())
            n += r.Kind == EEmuUvKind::Range && r.Range == std::array<uint32_t, 4>{NoRange, NoRange, NoRange, NoRange};
        return n;
    }

    // The job of this test with its colour group printing Y in `dir`, copy `index` (-1: none) of `copies`.
    static void Copy_Set(EPrintType type, EDirectionGeneral dir, int copies, int index)
    {
        CPrintParamGlobal& job = Tessaline::PrintParam();
        ASSERT_TRUE(job.PrintType(EPrintType::Pattern_Test));
        ASSERT_TRUE(job.Init_ColorGroupInfo(dir == EDirectionGeneral::Negative ? L"Negative" : L"Positive"));
        Job_Set(type, copies, false);
        ASSERT_TRUE(job.JobIndex_Reset());
        for (int i = 0; i < index + 1; ++i)
            ASSERT_TRUE(job.JobIndex_Increase());
        ASSERT_EQ(job.JobIndex(), index);
    }

    size_t m_textsBefore = 0;
    size_t m_completesBefore = 0;
};

// The job end of each class from the band loop's end: its order, its step texts, how often the UV range is
// cleared, the printing output (on when the end begins) and the completion pulse, which complete procedure
// runs, and the job-complete message.
TEST_F(LoJobEndClassTest, EachClassEndsAJobInItsOrderWithItsTextsOutputsAndProcedure)
{
    const char* const devOutFirst = "JobComplete_2_DeviceOutput,PrintComplete_Start,PrintComplete_Wait,"
                                    "RestoreParam_XXXX,Notify_Job_Complete,Last_Procedure";
    const char* const completeFirst = "PrintComplete_Start,PrintComplete_Wait,RestoreParam_XXXX,"
                                      "JobComplete_2_DeviceOutput,Notify_Job_Complete,Last_Procedure";
    const std::vector<std::wstring> devOutFirstTexts = {
        L"JobComplete to DeviceOutput!", L"Print Complete Start!", L"Print Complete Wait!", L"Restore Param XXXX!",
        L"Notify Job Complete!",         L"Last Procedure!",       L" ",                    L""};
    struct SCase
    {
        int lo;
        const char* order;
        std::vector<std::wstring> texts;
        int rangeClears;
        bool printingOff;
        int pulses;  // -1: the sender gives none, the procedure's own switching is not looked at
        bool lo3Procedure;
    };
    const SCase cases[] = {
        {1, devOutFirst, devOutFirstTexts, 3, true, 1, false},
        {2, completeFirst,
         {L"Print Complete Start!", L"Print Complete Wait!", L"Restore Param XXXX!", L"JobComplete to DeviceOutput!",
          L"Notify Job Complete!", L"Last Procedure!", L" ", L""},
         1, true, 1, false},
        {3, completeFirst, {L"Print Complete Wait!", L"Restore Param XXXX!", L"Last Procedure!", L" ", L""}, 1, false,
         -1, true},
        {4, devOutFirst, devOutFirstTexts, 1, true, 1, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo));
        Class_Renew(c.lo, ELoStep::AllBandSendCompleted);
        const auto mark = Log_Mark();
        std::atomic<int> completeSteps{0};
        CPrint_Complete_Base::StepHook_Set([&](int32_t) { ++completeSteps; });
        At({{ELoStep::AllBandSendCompleted, [this] {
                 Writes_Clear();
                 Emu().Flatbed_Records_Clear();
                 EXPECT_TRUE(DCC_Helper::DriveOutput(std::vector<std::string>{"M1_LC"}));
                 m_textsBefore = StepTexts().size();
             }}});
        ASSERT_TRUE(Job_Start({}));
        ASSERT_TRUE(Job_Ends());
        CPrint_Complete_Base::StepHook_Set(nullptr);
        EXPECT_EQ(Join(Steps()), std::string("Initialize,Print_Job_Start,AllBandSendCompleted,") + c.order);
        std::vector<std::wstring> texts;
        for (const auto& t : c.texts)
            texts.push_back(Prefixed(c.lo, t));
        EXPECT_EQ(TextsOfJob(), texts);
        EXPECT_EQ(RangeClears(), c.rangeClears);
        const auto printing = OnSpans(Bit_Printing);
        ASSERT_EQ(printing.size(), 1u);
        EXPECT_EQ(printing[0] >= 0, c.printingOff);
        if (c.pulses >= 0)
        {
            const auto pulses = OnSpans(Bit_Complete);
            ASSERT_EQ(pulses.size(), static_cast<size_t>(c.pulses));
            EXPECT_GE(pulses[0], PulseLength_ms);
        }
        EXPECT_GT(completeSteps.load(), 0);
        const std::string info = Log_After(mark, "Info");
        EXPECT_EQ(info.find("CPrint_Complete_Lo3 xPos_Target") != std::string::npos, c.lo3Procedure);
        EXPECT_EQ(CompletesOfJob(), 1u);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}
} // namespace

namespace
{
using namespace lotest;

// An abort in the band loop of each class: the cancel's order, texts and procedure (the third style's
// complete procedure, without next-copy values even when another copy would follow), the sleep before
// the cancel procedure is polled, the printing output, and the job-complete message of the third style.
TEST_F(LoJobEndClassTest, EachClassCancelsWithItsProcedureSleepOutputAndEnd)
{
    const char* const toLast = "CancelJob_Wait,Last_Procedure";
    struct SCase
    {
        int lo;
        const char* end;
        size_t completes;
        int64_t minSleep_ms;
        bool printingOff;
        bool lo3Procedure;
        bool yControlOff;  // the Y hardware control switched off in the cancel
    };
    const SCase cases[] = {
        {1, toLast, 0, 500, true, false, false},
        {2, toLast, 0, 1000, true, false, false},
        {3, "CancelJob_Wait,RestoreParam_XXXX,JobComplete_2_DeviceOutput,Notify_Job_Complete,Last_Procedure", 1, 1000,
         false, true, false},
        {4, toLast, 0, 1000, true, false, true},
    };
    // Writes of the Y hardware-control switch while the cancel step runs.
    std::atomic<bool> inCancel{false};
    std::atomic<int> yControlWrites{0};
    Emu().Register_HookWrite_Set(0x400B, [&](uint16_t, uint8_t value) {
        if (inCancel && (value & 0x10) == 0)
            ++yControlWrites;
    });
    // A job whose next copy would have next-copy values.
    Copy_Set(EPrintType::Job_Scanning, EDirectionGeneral::Positive, 3, 1);
    SCurValueAndList<ELoopMode> loop = GC_Helper::DPConfig().LoopModeInfo();
    loop.CurValue = ELoopMode::Mode_1;
    ASSERT_TRUE(GC_Helper::DPConfig().LoopModeInfo_Set(loop, false));
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.loopPosY_A = 5000;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo));
        Class_Renew(c.lo, ELoStep::WaitBandInfo, 1234);
        const auto mark = Log_Mark();
        std::atomic<int64_t> waitAt{-1};
        std::atomic<int64_t> afterAt{-1};
        const ELoStep after = c.lo == 3 ? ELoStep::RestoreParam_XXXX : ELoStep::Last_Procedure;
        yControlWrites = 0;
        At({{ELoStep::WaitBandInfo, [this] {
                 EXPECT_TRUE(DCC_Helper::DriveOutput(std::vector<std::string>{"M1_LC"}));
                 EXPECT_TRUE(m_sender->I_Print_Abort());
             }},
            {ELoStep::CancelJob_Start, [&] { inCancel = true; }},
            {ELoStep::CancelJob_Wait, [&] {
                 inCancel = false;
                 waitAt = CTiberonClock::Now_ms();
             }},
            {after, [&] { afterAt = CTiberonClock::Now_ms(); }}});
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Join(Steps()), std::string("Initialize,Print_Job_Start,WaitBandInfo,Print_Abort_Start,"
                                             "Print_Abort_Wait,Print_Abort_After,CancelJob_Start,") +
                                     c.end);
        const auto texts = TextsOfJob();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), Prefixed(c.lo, L"CancelJob Start!")), 1);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), Prefixed(c.lo, L"CancelJob Wait!")), 1);
        EXPECT_GE(afterAt - waitAt, c.minSleep_ms);
        const auto printing = OnSpans(Bit_Printing);
        ASSERT_EQ(printing.size(), 1u);
        EXPECT_EQ(printing[0] >= 0, c.printingOff);
        const std::string info = Log_After(mark, "Info");
        EXPECT_EQ(info.find("CPrint_Complete_Lo3 xPos_Target = 0, yPos_Target = 0") != std::string::npos,
                  c.lo3Procedure);
        EXPECT_EQ(info.find("CPrint_Cancel") != std::string::npos, !c.lo3Procedure);
        EXPECT_EQ(CompletesOfJob(), c.completes);
        EXPECT_EQ(yControlWrites > 0, c.yControlOff);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
    Emu().Register_HookWrite_Set(0x400B, nullptr);
}

// Refusals in the cancel, per class (one refused call each; the device layer then takes its link flag down
// until the test relinks): a refused UV switch-off runs the cancel step again (not Lo2); a refused switch-off
// of the Y hardware control runs it again in Lo4, the one class that switches it there; a refused printing
// output ends Lo1 and Lo2 at the cancel's wait and is ignored by Lo4 (Lo3 switches none).
TEST_F(LoJobEndClassTest, RefusalsInTheCancelAreRetriedIgnoredOrEndTheJobPerClass)
{
    // The device layer tries a register write this often (transfers and their retries) before the call
    // fails, so a fault of this many writes refuses one call.
    constexpr uint32_t Refused = 12;
    struct SRow
    {
        const char* name;
        ELoStep at;
        uint16_t address;
        std::array<long, 4> startTexts;   // "CancelJob Start!" posted, Lo1..Lo4 (0: the class is not run)
        std::array<const char*, 4> last;  // the last step entered
    };
    const SRow rows[] = {
        {"UV breakers refused", ELoStep::CancelJob_Start, 0x40E0, {2, 1, 2, 2},
         {"Last_Procedure", "Last_Procedure", "Last_Procedure", "Last_Procedure"}},
        {"Y hardware control refused", ELoStep::CancelJob_Start, 0x400B, {0, 0, 0, 2},
         {nullptr, nullptr, nullptr, "Last_Procedure"}},
        {"printing output refused", ELoStep::CancelJob_Wait, RegOutputs, {1, 1, 0, 1},
         {"CancelJob_Wait", "CancelJob_Wait", nullptr, "Last_Procedure"}},
    };
    for (const SRow& row : rows)
    {
        for (int lo = 1; lo <= 4; ++lo)
        {
            const size_t col = static_cast<size_t>(lo - 1);
            if (row.startTexts[col] == 0)
                continue;
            SCOPED_TRACE(std::string(row.name) + ", Lo" + std::to_string(lo));
            Class_Renew(lo, ELoStep::CancelJob_Start);
            const SEmuRegisterFault fault{row.address, true, Refused};
            At({{row.at, [fault] { Emu().RegisterFault_Inject(fault); }}});
            ASSERT_TRUE(Job_Start({}));
            ASSERT_TRUE(Eventually([] { return !DLM_Helper::GetUsbLinkStatus(); }));
            DLM_Helper::SetUsbLinkStatus(true);
            ASSERT_TRUE(Job_Ends());
            const auto texts = TextsOfJob();
            EXPECT_EQ(std::count(texts.begin(), texts.end(), Prefixed(lo, L"CancelJob Start!")), row.startTexts[col]);
            EXPECT_EQ(Steps().back(), row.last[col]) << Join(Steps());
            EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        }
    }
}
} // namespace

namespace
{
using namespace lotest;

// The third style's next-copy values at the job end, by print type, copy, loop mode and Y print direction:
// the carriage's last start target and the stored Y target of the direction when another copy of a job
// follows (loop mode 3's first copy without a B position takes the current Y), zeros otherwise.
TEST_F(LoJobEndClassTest, Lo3PassesTheNextCopysStartTargets)
{
    constexpr int32_t XStart = 1234;
    constexpr int32_t PosA = 5000;
    constexpr int32_t YNow = 777;
    const auto P = EDirectionGeneral::Positive;
    const auto N = EDirectionGeneral::Negative;
    struct SCase
    {
        const char* name;
        EPrintType type;
        EDirectionGeneral dir;
        int copies;
        int index;
        ELoopMode mode;
        int32_t posB;
        int32_t x;
        int32_t y;
    };
    const SCase cases[] = {
        {"mode 1, second of three, positive", EPrintType::Job_Scanning, P, 3, 1, ELoopMode::Mode_1, 3000, XStart, PosA},
        {"mode 1, second of three, negative", EPrintType::Job_Scanning, N, 3, 1, ELoopMode::Mode_1, 3000, XStart, 3000},
        {"mode 1, last of three", EPrintType::Job_Scanning, P, 3, 2, ELoopMode::Mode_1, 3000, 0, 0},
        {"mode 3, first of two, no B, positive", EPrintType::Job_Scanning, P, 2, 0, ELoopMode::Mode_3, 0, XStart, YNow},
        {"mode 3, first of two, B, positive", EPrintType::Job_Scanning, P, 2, 0, ELoopMode::Mode_3, 3000, XStart, 3000},
        {"mode 3, first of two, negative", EPrintType::Job_Scanning, N, 2, 0, ELoopMode::Mode_3, 0, XStart, PosA},
        {"mode 0", EPrintType::Job_Scanning, P, 3, 1, ELoopMode::Mode_0, 3000, XStart, 0},
        {"pattern", EPrintType::Pattern_Test, P, 3, 1, ELoopMode::Mode_1, 3000, 0, 0},
        {"no copy index", EPrintType::Job_Scanning, P, 3, -1, ELoopMode::Mode_1, 3000, 0, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Copy_Set(c.type, c.dir, c.copies, c.index);
        SCurValueAndList<ELoopMode> loop = GC_Helper::DPConfig().LoopModeInfo();
        loop.CurValue = c.mode;
        ASSERT_TRUE(GC_Helper::DPConfig().LoopModeInfo_Set(loop, false));
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.loopPosY_A = PosA;
        y.loopPosY_B = c.posB;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
        Class_Renew(3, ELoStep::AllBandSendCompleted, XStart);
        const auto mark = Log_Mark();
        // Y stands here as the job ends: the motion model and the board's Y count.
        CEmuMotion::Instance().Position_Set(EEmuAxis::Y, YNow);
        for (uint16_t i = 0; i < 4; ++i)
            Emu().Register_Set(static_cast<uint16_t>(0x4A04 + i), static_cast<uint8_t>(YNow >> (8 * i)));
        ASSERT_TRUE(Job_Start({}));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Steps().back(), "Last_Procedure");
        const std::string expected = "CPrint_Complete_Lo3 xPos_Target = " + std::to_string(c.x) +
                                     ", yPos_Target = " + std::to_string(c.y);
        const std::string info = Log_After(mark, "Info");
        EXPECT_NE(info.find(expected), std::string::npos) << expected;
    }
}
} // namespace

namespace
{
using namespace lotest;

// Debug mode at the job end, per class: Lo1 and Lo4 reach the end with the print-complete procedure still
// running (held until the sender goes), Lo2 runs none (and leaves the UV range as it was), Lo3 waits for it.
TEST_F(LoJobEndClassTest, InDebugModeEachClassRunsAndAwaitsThePrintCompleteProcedureOrNot)
{
    struct SCase
    {
        int lo;
        bool runs;
        bool awaited;
        int rangeClears;
    };
    const SCase cases[] = {{1, true, false, 3}, {2, false, false, 0}, {3, true, true, 1}, {4, true, false, 1}};
    DebugMode_Set(true);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo));
        Class_Renew(c.lo, ELoStep::AllBandSendCompleted);
        std::mutex mutex;
        std::condition_variable cv;
        bool release = false;
        bool held = false;
        // The procedure stops at its first step until released.
        CPrint_Complete_Base::StepHook_Set([&](int32_t) {
            std::unique_lock<std::mutex> lock(mutex);
            held = true;
            cv.notify_all();
            cv.wait_for(lock, std::chrono::seconds(60), [&] { return release; });
        });
        const auto Held = [&] {
            std::lock_guard<std::mutex> lock(mutex);
            return held;
        };
        const auto Release = [&] {
            {
                std::lock_guard<std::mutex> lock(mutex);
                release = true;
            }
            cv.notify_all();
        };
        ASSERT_TRUE(Job_Start({}));
        if (c.awaited)
        {
            EXPECT_TRUE(Eventually([&] { return Held(); }));
            EXPECT_TRUE(Eventually([this] { return m_sender->ProcessState_Get() == StateOf(ELoStep::PrintComplete_Wait); }));
            // It cannot end while the procedure is held.
            EXPECT_FALSE(m_sender->I_Wait_Exit(300));
            Release();
        }
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Steps().back(), "Last_Procedure");
        EXPECT_TRUE(InOrder(Steps(), {"PrintComplete_Start", "PrintComplete_Wait", "RestoreParam_XXXX"}));
        EXPECT_EQ(CompletesOfJob(), 1u);
        EXPECT_EQ(RangeClears(), c.rangeClears);
        if (c.runs && !c.awaited)
        {
            EXPECT_TRUE(Eventually([&] { return Held(); }));
            EXPECT_GT(CustomThreadBase::RunningCount(), m_threadsBefore);
        }
        if (!c.runs)
        {
            EXPECT_FALSE(Held());
        }
        Release();
        CPrint_Complete_Base::StepHook_Set(nullptr);
        Sender_End();
        EXPECT_TRUE(Eventually([this] { return CustomThreadBase::RunningCount() <= m_threadsBefore; }));
    }
}
} // namespace

namespace
{
using namespace lotest;

std::vector<SEmuMotorMove> YMoves()
{
    std::vector<SEmuMotorMove> out;
    for (const SEmuMotorMove& m : Emu().MotorMoves_Get())
        if (m.Motor == EEmuMotor::Y0)
            out.push_back(m);
    return out;
}

// A Y move under the board's hardware control when the abort comes: Lo2 switches the control off, stops Y
// and lets the cancel go on only with Y at rest; the other classes leave the move to run out (Lo4 switches
// the control off without stopping the move).
TEST_F(LoJobEndClassTest, OnlyLo2StopsAHardwareControlledYMoveAtTheCancel)
{
    struct SCase
    {
        int lo;
        bool stopped;
        bool switchedOff;
    };
    const SCase cases[] = {{1, false, false}, {2, true, true}, {3, false, false}, {4, false, true}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo));
        Class_Renew(c.lo, ELoStep::WaitBandInfo);
        std::atomic<int64_t> waitAt{-1};
        At({{ELoStep::WaitBandInfo, [this] {
                 Emu().Motor_MoveTime_Set(EEmuMotor::Y0, 3000);
                 const SMotorParam profile{EMotorId::Y, 6000, 600, 10000, 10};
                 EXPECT_TRUE(DLM_Helper::MotoYHadrwareCtrl(true));
                 EXPECT_TRUE(DCC_Helper::MotorParam_Set(profile));
                 EXPECT_TRUE(DCC_Helper::Cmd_Move_Start(EMotorId::Y, EDirectionGeneral::Positive, profile, false));
                 EXPECT_TRUE(Eventually([] { return Emu().YHardwareFlag_Get(); }));
                 EXPECT_TRUE(m_sender->I_Print_Abort());
             }},
            {ELoStep::CancelJob_Wait, [&] { waitAt = CTiberonClock::Now_ms(); }}});
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        Emu().Motor_MoveTime_Set(EEmuMotor::Y0, 30);
        EXPECT_TRUE(InOrder(Steps(), {"CancelJob_Start", "CancelJob_Wait"})) << Join(Steps());
        bool switchedOff = false;
        int64_t flagFellAt = -1;
        for (const SEmuYControlRecord& r : Emu().YControl_Get())
        {
            switchedOff = switchedOff || (r.Kind == EEmuYControlKind::Switch && !r.On);
            if (r.Kind == EEmuYControlKind::Flag && !r.On && flagFellAt < 0)
                flagFellAt = r.ClockMs;
        }
        EXPECT_EQ(switchedOff, c.switchedOff);
        // The job's first Y move is the test's.
        const auto moves = YMoves();
        ASSERT_FALSE(moves.empty());
        EXPECT_EQ(moves.front().Stopped, c.stopped);
        if (c.stopped)
        {
            // The cancel went on only once Y was at rest.
            ASSERT_GE(flagFellAt, 0);
            EXPECT_LE(flagFellAt, waitAt.load());
        }
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}
} // namespace

namespace
{
using namespace lotest;

// The completion pulse's switch-on refused once (after the printing output went off): Lo2 runs its whole
// output sequence again and gives the pulse; Lo1 and Lo4 do not use the result and give none. (Lo3 switches
// no output there.)
TEST_F(LoJobEndClassTest, ARefusedOutputCallRunsLo2sWholeOutputSequenceAgain)
{
    struct SCase
    {
        int lo;
        size_t pulses;
    };
    for (const SCase& c : {SCase{1, 0}, SCase{2, 1}, SCase{4, 0}})
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo));
        Class_Renew(c.lo, ELoStep::AllBandSendCompleted);
        At({{ELoStep::JobComplete_2_DeviceOutput, [this] {
                 Writes_Clear();
                 m_refuseNextWrite = true;
             }}});
        ASSERT_TRUE(Job_Start({}));
        ASSERT_TRUE(Eventually([] { return !DLM_Helper::GetUsbLinkStatus(); }));
        DLM_Helper::SetUsbLinkStatus(true);
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Steps().back(), "Last_Procedure");
        const auto pulses = OnSpans(Bit_Complete);
        ASSERT_EQ(pulses.size(), c.pulses);
        if (c.pulses > 0)
        {
            EXPECT_GE(pulses[0], PulseLength_ms);
        }
        if (c.lo == 2)
        {
            // The sequence ran again from its first call: the printing output was switched off twice
            // before the pulse.
            size_t beforePulse = 0;
            for (const SOutputWrite& w : Writes())
            {
                if ((w.value & Bit_Complete) != 0)
                    break;
                ++beforePulse;
            }
            EXPECT_EQ(beforePulse, 2u);
        }
        const auto texts = TextsOfJob();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), Prefixed(c.lo, L"Notify Job Complete!")), 1);
        EXPECT_EQ(CompletesOfJob(), 1u);
    }
}
} // namespace

namespace
{
using namespace lotest;

// A step procedure that runs until released (or stopped).
class HeldProcedure : public CustomThreadBase
{
public:
    ~HeldProcedure() override { StopAndWaitExit(CTiberonClock::Infinite); }
    std::atomic<bool> release{false};
    bool OneLoop() override
    {
        WaitStop(10);
        return !release.load();
    }
};

// A Lo3 sender whose job start leaves a step procedure holding the sender and goes to the cancel.
class Lo3CancelWhileHeld : public SendPrintCmd_Lo3
{
public:
    ~Lo3CancelWhileHeld() override { StopAndWaitExit(CTiberonClock::Infinite); }
    HeldProcedure* held = nullptr;

protected:
    bool Print_Job_Start() override
    {
        held = new HeldProcedure();
        held->Start("Held");
        return ChildProcedure_Start(held, true) && State_Go(ELoStep::CancelJob_Start);
    }
};

// Lo3's cancel does nothing while another procedure holds the sender, and goes on once it has ended.
TEST_F(LoJobEndClassTest, Lo3sCancelWaitsForAProcedureHoldingTheSender)
{
    auto sender = std::make_unique<Lo3CancelWhileHeld>();
    Lo3CancelWhileHeld* lo3 = sender.get();
    Job_Renew(std::move(sender));
    m_textsBefore = StepTexts().size();
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Eventually([this] { return m_sender->ProcessState_Get() == StateOf(ELoStep::CancelJob_Start); }));
    // Held: the step does nothing however often it runs.
    EXPECT_FALSE(m_sender->I_Wait_Exit(300));
    EXPECT_FALSE(HasText(TextsOfJob(), L"Lo3:CancelJob Start!"));
    lo3->held->release = true;
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,CancelJob_Start,CancelJob_Wait,RestoreParam_XXXX,"
                             "JobComplete_2_DeviceOutput,Notify_Job_Complete,Last_Procedure");
    EXPECT_TRUE(HasText(TextsOfJob(), L"Lo3:CancelJob Start!"));
}
} // namespace
