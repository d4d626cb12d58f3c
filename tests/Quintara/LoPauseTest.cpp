// Pause and resume of the four flatbed senders against the emulated printer: where a pause is taken and
// where the job goes on after the resume (with the texts), the carriage read twice, head protection and
// the job timer only over the pause, the repeat-printing pause ended by taking the medium away, the
// micro spit found open at the resume, the hardware-controlled Y stopped by the second style, an abort
// while paused, and the pause start's waits ended by a stop or an unplugged board.
#include "LoFixture.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "CPrintParamGlobal.h"
#include "CPrint_Pause.h"
#include "CSerialize_BasicConfig.h"
#include "DCC_Helper.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "Quintara_Global.h"

namespace
{
using namespace lotest;

std::wstring Text(int lo, const wchar_t* text)
{
    return L"Lo" + std::to_wstring(lo) + L":" + text;
}

// A sender of class Cls whose job start goes straight to the resume, as if a pause had interrupted
// the job at `saved`.
template <typename Cls>
class LoResumeFrom : public Cls
{
public:
    explicit LoResumeFrom(ELoStep saved) : m_saved(saved) {}
    ~LoResumeFrom() override { this->StopAndWaitExit(CTiberonClock::Infinite); }

protected:
    bool Print_Job_Start() override
    {
        this->m_processState_Save = this->State_Of(m_saved);
        this->m_processState.store(this->State_Of(ELoStep::Print_Resume_Start));
        return true;
    }

private:
    ELoStep m_saved;
};

std::unique_ptr<SendPrintCmd_LoMachine> ResumeFrom_Make(int lo, ELoStep saved)
{
    switch (lo)
    {
    case 2:
        return std::make_unique<LoResumeFrom<SendPrintCmd_Lo2>>(saved);
    case 3:
        return std::make_unique<LoResumeFrom<SendPrintCmd_Lo3>>(saved);
    case 4:
        return std::make_unique<LoResumeFrom<SendPrintCmd_Lo4>>(saved);
    default:
        return std::make_unique<LoResumeFrom<SendPrintCmd_Lo1>>(saved);
    }
}

// The latched carriage position (0x417C-0x417F) as the pause reads it. The carriage is put `Shift` pixels
// aside in every gap of 90 ms or more between two reads, as if it had crept meanwhile: only a read after
// the gap sees where it stands. The pause's two reads 100 ms apart are the last two; the reads before
// them (the settling of the reported position) may have gaps of their own on a loaded machine. Records
// each read's value and clock time.
class CarriageReads
{
public:
    static constexpr int32_t Shift = -50;

    void Install()
    {
        for (uint16_t a = 0x417C; a <= 0x417F; ++a)
            Emu().Register_HookRead_Set(a, [this](uint16_t address, uint8_t stored) { return Read(address, stored); });
    }
    static void Remove()
    {
        for (uint16_t a = 0x417C; a <= 0x417F; ++a)
            Emu().Register_HookRead_Set(a, nullptr);
    }
    std::vector<int64_t> Times() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_times;
    }
    std::vector<int32_t> Values() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_values;
    }

private:
    uint8_t Read(uint16_t address, uint8_t stored)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (address == 0x417C)
        {
            uint32_t held = stored;
            for (int k = 1; k < 4; ++k)
                held |= uint32_t(Emu().Register_Get(static_cast<uint16_t>(0x417C + k))) << (8 * k);
            const int64_t now = CTiberonClock::Now_ms();
            if (!m_times.empty() && now - m_times.back() >= 90)
            {
                held = static_cast<uint32_t>(static_cast<int32_t>(held) + Shift);
                CEmuMotion::Instance().Position_Set(EEmuAxis::X, static_cast<int32_t>(held));
                // The live counter too, so the moves that follow start from there.
                for (int k = 0; k < 4; ++k)
                    Emu().Register_Set(static_cast<uint16_t>(0x413C + k), static_cast<uint8_t>(held >> (8 * k)));
            }
            m_answer = held;
            m_values.push_back(static_cast<int32_t>(held));
            m_times.push_back(now);
        }
        return static_cast<uint8_t>(m_answer >> (8 * (address - 0x417C)));
    }

    mutable std::mutex m_mutex;
    std::vector<int64_t> m_times;
    std::vector<int32_t> m_values;
    uint32_t m_answer = 0;
};

// Where the last X move of the motion model goes.
int32_t LastXMove_Target()
{
    int32_t target = 0;
    for (const SEmuMoveRecord& m : CEmuMotion::Instance().Moves_Get())
        if (m.Axis == EEmuAxis::X)
            target = static_cast<int32_t>(m.From + m.Direction * m.Pulses);
    return target;
}

class LoPauseTest : public LoTest
{
protected:
    void SetUp() override
    {
        LoTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Tessaline::PrintParam().PrintType(EPrintType::Job_Scanning));
        Emu().HeadJetOut_WordsPerFire_Set(2);
        // Medium present; the third style's start-print check finds the line linked and asking (bits 6, 7).
        Emu().Register_Set(0x400E, static_cast<uint8_t>(Emu().Register_Get(0x400E) | 0xE0));
    }
    void TearDown() override
    {
        CPrint_Pause_U::StepHook_Set(nullptr);
        CarriageReads::Remove();
        Emu().Register_HookRead_Set(0x400E, nullptr);
        TrayFault_Set(false);
        Tessaline::PrintParam().JobIndex_Reset();
        Tessaline::PrintParam().PrintType(EPrintType::None);
        LoTest::TearDown();
    }

    // The medium sensor the repeat-printing pause reads (0x400E bit 5).
    static void Medium_Set(bool present)
    {
        const uint8_t v = Emu().Register_Get(0x400E);
        Emu().Register_Set(0x400E, present ? uint8_t(v | 0x20) : uint8_t(v & ~0x20));
    }
    static void TrayFault_Set(bool on)
    {
        SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.trayFault = on;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    }
    // A slot per record in the pool before the job starts: a record that comes back early could otherwise
    // race the pool's growth as the next one is pushed.
    bool Job_Start(const std::vector<SRecordShape>& records, bool complete = true)
    {
        Pool_Ready();
        for (const SRecordShape& r : records)
            if (!Pool().Get()->element_expand(Record_Make(r)))
                return false;
        return LoTest::Job_Start(records, complete);
    }
    static std::vector<SRecordShape> TwoBands() { return {Band(0), Band(1, EScanDirection_X::Right2Left)}; }

    // `count` steps of the trace from the one before the first entry of `step`.
    static std::vector<std::string> Around(const std::vector<std::string>& steps, const std::string& step, size_t count)
    {
        auto it = std::find(steps.begin(), steps.end(), step);
        if (it == steps.end() || it == steps.begin())
            return {};
        --it;
        const size_t left = static_cast<size_t>(steps.end() - it);
        return {it, it + static_cast<std::ptrdiff_t>(std::min(count, left))};
    }
    // The step texts after the last one equal to `text`.
    static std::vector<std::wstring> TextsAfter(const std::wstring& text)
    {
        const auto texts = StepTexts();
        auto it = std::find(texts.rbegin(), texts.rend(), text);
        if (it == texts.rend())
            return {};
        return {it.base(), texts.end()};
    }
    static bool HeadProtect() { return PWC_Helper::HeadProtect_IsRunning(); }
    // The pause procedure ends once the carriage's move to the spit position (here the X origin) has
    // been started in the background; a resume asked for at once would race that move.
    static void Parked_Wait()
    {
        const int32_t spit = GC_Helper::mm_2_pixel_X(GC_Helper::AxisParam().AxisCommon_x().Origin_mm);
        EXPECT_TRUE(Eventually([spit] {
            return CEmuMotion::Instance().Position_Get(EEmuAxis::X) == spit && !CEmuMotion::Instance().IsBusy(EEmuAxis::X);
        })) << "carriage at " << CEmuMotion::Instance().Position_Get(EEmuAxis::X) << ", spit position " << spit;
    }
};

// Where a pause is taken and where the resumed job goes on, over the four classes: a pause asked for
// outside a gate state waits for the next one (also while a homing procedure runs); the first style with
// the tray's origin fault takes it at once, and a pass interrupted that way is set up again or goes on
// at its check. Along the way: the texts of both sequences, head protection only from the end of the
// pause wait to the end of the resume wait, the job timer frozen across both procedures, the carriage
// read twice 100 ms apart with the second value the one the carriage is brought back to, and the
// "Pause action" / "Resume Print" lines of the first and fourth styles.
TEST_F(LoPauseTest, APauseIsTakenAtAGateAndTheResumeGoesBackToTheInterruptedStep)
{
    struct SCase
    {
        int lo;
        bool trayFault;
        ELoStep requestAt;    // Print_Pause is called as the machine enters this step
        const char* takenAt;  // the state the pause interrupted
        const char* resumesAt;
        const wchar_t* text;  // the resume's text (after the prefix); null: none
        bool recordHeld;      // a band record is in hand when the pause begins
    };
    const SCase cases[] = {
        {1, false, ELoStep::BandCmd_Process, "BandCmd_IsMotorBusy_X", "BandCmd_IsMotorBusy_X", nullptr, true},
        {2, false, ELoStep::BandCmd_Process, "BandCmd_IsMotorBusy_X", "BandCmd_IsMotorBusy_X", nullptr, true},
        {3, false, ELoStep::BandCmd_Process, "BandCmd_IsMotorBusy_X", "BandCmd_IsMotorBusy_X", nullptr, true},
        {4, false, ELoStep::BandCmd_Process, "BandCmd_IsMotorBusy_X", "BandCmd_IsMotorBusy_X", nullptr, true},
        // Asked for in a pass: the next band's gate.
        {1, false, ELoStep::BandCmd_Process_FireStart, "Band_Check_Relative", "Band_Check_Relative", nullptr, false},
        {3, false, ELoStep::BandCmd_Process_FireStart, "Band_Check_Relative", "Band_Check_Relative", nullptr, false},
        // Asked for while the wiper homes (a step procedure): the first gate; with the tray fault, the
        // step after the homing.
        {1, false, ELoStep::Motor2Origin_Wiper_Wait, "Band_Check_Relative", "Band_Check_Relative", nullptr, false},
        {2, false, ELoStep::Motor2Origin_Wiper_Wait, "Band_Check_Relative", "Band_Check_Relative", nullptr, false},
        {1, true, ELoStep::Motor2Origin_Wiper_Wait, "DualTubeSensorMode_Check", "DualTubeSensorMode_Check", nullptr,
         false},
        {1, true, ELoStep::BandCmd_Process_FireStart, "BandCmd_Process_FireStart", "BandCmd_Process_SetParam",
         L"Is Motor x Busy?", true},
        {1, true, ELoStep::BandCmd_Process_CheckPassDone, "BandCmd_Process_CheckPassDone",
         "BandCmd_Process_IsPrintOK", L"Is Printing OK?", true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo) + " at " + LoStep_Name(c.requestAt) +
                     (c.trayFault ? " with the tray fault" : ""));
        Job_Renew(Lo_Make(c.lo));
        CM_Helper::Recorder_Start();
        Emu().Flatbed_Records_Clear();
        const std::string mark = Log_Mark();
        CarriageReads reads;
        std::vector<bool> heads;
        int timerPaused = -1;
        int timerResuming = -2;
        int32_t xResumed = 0;
        At({{c.requestAt,
             [&] {
                 if (c.trayFault)
                     TrayFault_Set(true);
                 EXPECT_TRUE(m_sender->I_Print_Pause());
             }},
            {ELoStep::Print_Pause_Start,
             [&] {
                 // Cleared so the band's end does not pause again and the resume cleans as usual.
                 TrayFault_Set(false);
                 heads.push_back(HeadProtect());
                 reads.Install();
                 // Read by the pause procedure no more.
                 CPrint_Pause_U::StepHook_Set([](int32_t state) {
                     if (state == 1)
                         CarriageReads::Remove();
                 });
             }},
            {ELoStep::Print_Pause_Wait,
             [&] {
                 CarriageReads::Remove();
                 heads.push_back(HeadProtect());
                 timerPaused = JDC_Helper::PrintUsedTime_ms();
             }},
            {ELoStep::Print_Pause_After,
             [&] {
                 heads.push_back(HeadProtect());
                 EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing_Pause);
                 Parked_Wait();
                 EXPECT_TRUE(m_sender->I_Print_Resume());
             }},
            {ELoStep::Print_Resume_Wait,
             [&] {
                 heads.push_back(HeadProtect());
                 timerResuming = JDC_Helper::PrintUsedTime_ms();
             }},
            {ELoStep::Print_Resume_After, [&] {
                 heads.push_back(HeadProtect());
                 xResumed = LastXMove_Target();

             }}});
        ASSERT_TRUE(Job_Start(TwoBands()));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(m_schedule.Left(), 0u) << Join(Steps());
        const auto steps = Steps();
        EXPECT_EQ(Around(steps, "Print_Pause_Start", 8),
                  (std::vector<std::string>{c.takenAt, "Print_Pause_Start", "Print_Pause_Wait", "Print_Pause_After",
                                            "Print_Resume_Start", "Print_Resume_Wait", "Print_Resume_After",
                                            c.resumesAt}))
            << Join(steps);
        EXPECT_EQ(Count(steps, "Print_Pause_Start"), 1u);
        EXPECT_EQ(steps.back(), "Last_Procedure");
        EXPECT_EQ(Posted(EBrannochId::Job_Complete), 1u);
        EXPECT_EQ(Emu().HeadPasses_Get().size(), 2u);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);

        const std::vector<std::wstring> sequence = {
            Text(c.lo, L"print pause start"), Text(c.lo, L"print pause Wait"), Text(c.lo, L"print pause After"),
            Text(c.lo, L"print Resume Start"), Text(c.lo, L"print Resume Wait")};
        // The pause's and resume's own texts (the request texts are "Print ...").
        std::vector<std::wstring> texts;
        for (const auto& t : StepTexts())
            if (t.find(L":print ") != std::wstring::npos)
                texts.push_back(t);
        auto from = std::find(texts.begin(), texts.end(), sequence.front());
        ASSERT_NE(from, texts.end());
        EXPECT_EQ(std::vector<std::wstring>(from, from + std::min<std::ptrdiff_t>(5, texts.end() - from)), sequence);
        const auto after = TextsAfter(sequence.back());
        ASSERT_FALSE(after.empty());
        if (c.text != nullptr)
        {
            EXPECT_EQ(after.front(), Text(c.lo, c.text));
        }
        else
        {
            EXPECT_NE(after.front(), Text(c.lo, L"Is Motor x Busy?"));
            EXPECT_NE(after.front(), Text(c.lo, L"Is Printing OK?"));
        }

        // Protection at the entries of Print_Pause_Start, _Wait, _After, Print_Resume_Wait, _After.
        EXPECT_EQ(heads, (std::vector<bool>{false, false, true, true, false}));
        EXPECT_FALSE(HeadProtect());
        EXPECT_EQ(timerPaused, timerResuming);

        // The two reads 100 ms apart; the carriage goes back to where the second one found it.
        const auto values = reads.Values();
        const auto times = reads.Times();
        ASSERT_GE(values.size(), 2u);
        const size_t second = values.size() - 1;
        EXPECT_GE(times[second] - times[second - 1], 100);
        EXPECT_EQ(values[second], values[second - 1] + CarriageReads::Shift);
        EXPECT_EQ(xResumed, values[second]);
        const std::string info = Log_After(mark, "Info");
        const bool logs = (c.lo == 1 || c.lo == 4) && c.recordHeld;
        EXPECT_EQ(info.find("Pause action: m_processState = ") != std::string::npos, logs);
        EXPECT_EQ(info.find(",xCurPosition = " + std::to_string(values[second])) != std::string::npos, logs);
        EXPECT_EQ(info.find("Resume Print: m_processState = ") != std::string::npos, logs);
    }
}

// Where the resume goes for each interrupted step: a pass before its carriage move is set up again, a
// pass waiting for its done report goes on at its check, the second style's hardware-stop wait goes back
// to its move band, anything else to the step itself without a text.
TEST_F(LoPauseTest, TheResumeTargetFollowsTheSavedStep)
{
    struct SCase
    {
        int lo;
        ELoStep saved;
        ELoStep target;
        const wchar_t* text;
    };
    std::vector<SCase> cases;
    for (int lo = 1; lo <= 4; ++lo)
    {
        cases.push_back({lo, ELoStep::BandCmd_Process_FireStart, ELoStep::BandCmd_Process_SetParam,
                         L"Is Motor x Busy?"});
        cases.push_back({lo, ELoStep::BandCmd_Process_CheckPassDone, ELoStep::BandCmd_Process_IsPrintOK,
                         L"Is Printing OK?"});
        cases.push_back({lo, ELoStep::Band_Check_Relative, ELoStep::Band_Check_Relative, nullptr});
    }
    for (ELoStep pass : {ELoStep::BandCmd_Process_SetUVLight, ELoStep::BandCmd_Process_IsMotorBusy_X,
                         ELoStep::BandCmd_Process_IsMotorBusy_Y, ELoStep::BandCmd_Process_CarMove2Printing})
        cases.push_back({2, pass, ELoStep::BandCmd_Process_SetParam, L"Is Motor x Busy?"});
    cases.push_back({2, ELoStep::BandCmd_Process_WaitHardwareStop, ELoStep::BandCmd_Process_Move,
                     L"WaitHardwareStop?"});
    cases.push_back({1, ELoStep::BandCmd_Process_Move_WaitYStop, ELoStep::BandCmd_Process_Move_WaitYStop, nullptr});

    for (const SCase& c : cases)
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo) + " saved " + LoStep_Name(c.saved));
        Job_Renew(ResumeFrom_Make(c.lo, c.saved));
        CM_Helper::Recorder_Start();
        // The target is not run: there is no band in hand.
        At({{c.target, [this] { m_sender->Stop(); }}});
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(m_schedule.Left(), 0u) << Join(Steps());
        const auto steps = Steps();
        ASSERT_GE(steps.size(), 2u);
        EXPECT_EQ(steps[steps.size() - 2], "Print_Resume_After") << Join(steps);
        EXPECT_EQ(steps.back(), LoStep_Name(c.target));
        // After the resume wait's text: the target's text, then the empty one of the thread's end.
        std::vector<std::wstring> expected;
        if (c.text != nullptr)
            expected.push_back(Text(c.lo, c.text));
        expected.push_back(L"");
        EXPECT_EQ(TextsAfter(Text(c.lo, L"print Resume Wait")), expected);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    }
}

// The pause's time is left out of the print time: the timer stands still however long the job stays
// paused, and runs again after the resume.
TEST_F(LoPauseTest, ThePausedTimeIsLeftOutOfThePrintTime)
{
    // Clock time the job is held paused (the clock runs 10x).
    constexpr uint32_t Hold_ms = 3000;
    int paused = -1;
    int held = -2;
    int64_t resumedAt = 0;
    At({{ELoStep::BandCmd_Process, [this] { EXPECT_TRUE(m_sender->I_Print_Pause()); }},
        {ELoStep::Print_Pause_After, [&] {
             paused = JDC_Helper::PrintUsedTime_ms();
             CTiberonClock::Sleep_ms(Hold_ms);
             held = JDC_Helper::PrintUsedTime_ms();
             resumedAt = CTiberonClock::Now_ms();
             EXPECT_TRUE(m_sender->I_Print_Resume());
         }}});
    ASSERT_TRUE(Job_Start(TwoBands()));
    ASSERT_TRUE(Job_Ends());
    const int total = JDC_Helper::PrintUsedTime_ms();
    const int64_t endedAt = CTiberonClock::Now_ms();
    EXPECT_EQ(m_schedule.Left(), 0u) << Join(Steps());
    EXPECT_EQ(held, paused);
    EXPECT_GT(total, paused);
    // Everything counted after the pause happened after the resume was asked for.
    EXPECT_LE(total - paused, endedAt - resumedAt);
}

// A repeat-printing pause (a later copy) of the first and fourth styles ends by itself once the medium
// of the copy before is taken away: status back to Printing, resumed without a resume call.
TEST_F(LoPauseTest, ARepeatPrintingPauseEndsWhenTheMediumIsTakenAway)
{
    SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
    basic.RepeatPrint_Enable = true;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
    for (int lo : {1, 4})
    {
        SCOPED_TRACE("Lo" + std::to_string(lo));
        Job_Renew(Lo_Make(lo));
        CM_Helper::Recorder_Start();
        PS_Helper::Transitions_Clear();
        Medium_Set(true);
        // While paused, the medium goes after the sender has seen it there three times.
        std::atomic<int> looks{-1};
        std::atomic<int> stateAtRemoval{-1};
        Emu().Register_HookRead_Set(0x400E, [&](uint16_t, uint8_t stored) -> uint8_t {
            if (looks.load() < 0)
                return stored;
            if (looks.fetch_add(1) == 3)
            {
                stateAtRemoval = m_sender->ProcessState_Get();
                Medium_Set(false);
                return static_cast<uint8_t>(stored & ~0x20);
            }
            return stored;
        });
        At({{ELoStep::Check_RepeatPrinting,
             [] {
                 // The second copy.
                 Tessaline::PrintParam().JobIndex_Reset();
                 EXPECT_TRUE(Tessaline::PrintParam().JobIndex_Increase());
                 EXPECT_TRUE(Tessaline::PrintParam().JobIndex_Increase());
             }},
            {ELoStep::Print_Pause_After,
             [&] {
                 Parked_Wait();
                 looks = 0;
             }}});
        ASSERT_TRUE(Job_Start(TwoBands()));
        ASSERT_TRUE(Job_Ends());
        Emu().Register_HookRead_Set(0x400E, nullptr);
        EXPECT_EQ(m_schedule.Left(), 0u) << Join(Steps());
        const auto steps = Steps();
        EXPECT_EQ(Around(steps, "Print_Pause_Start", 6),
                  (std::vector<std::string>{"Band_Check_Relative", "Print_Pause_Start", "Print_Pause_Wait",
                                            "Print_Pause_After", "Print_Resume_Start", "Print_Resume_Wait"}))
            << Join(steps);
        EXPECT_EQ(stateAtRemoval.load(), StateOf(ELoStep::Print_Pause_After));
        EXPECT_EQ(steps.back(), "Last_Procedure");
        EXPECT_EQ(Posted(EBrannochId::Job_Complete), 1u);
        const auto t = PS_Helper::Transitions_Get();
        const auto pause = std::find_if(t.begin(), t.end(), [](const auto& x) { return x.second == EFallowmere::Printing_Pause; });
        ASSERT_NE(pause, t.end());
        EXPECT_NE(std::find_if(pause, t.end(),
                               [](const auto& x) {
                                   return x.first == EFallowmere::Printing_Pause && x.second == EFallowmere::Printing;
                               }),
                  t.end());
        Tessaline::PrintParam().JobIndex_Reset();
    }
}

// A micro spit found open at the resume: the first three styles post the text at every attempt and go
// on once it has closed; the fourth leaves it as it is.
TEST_F(LoPauseTest, AResumeWithTheMicroSpitOpen)
{
    // Stays open through any number of closes until the test lets the next one close it.
    constexpr uint32_t OpenForEver = 1000000;
    for (int lo = 1; lo <= 4; ++lo)
    {
        SCOPED_TRACE("Lo" + std::to_string(lo));
        const bool closes = lo != 4;
        const std::wstring text = Text(lo, L"Print_Resume_After! : MicroSpit is Open");
        auto texts = [&text] {
            const auto all = StepTexts();
            return static_cast<size_t>(std::count(all.begin(), all.end(), text));
        };
        Job_Renew(Lo_Make(lo));
        CM_Helper::Recorder_Start();
        uint32_t closesBefore = 0;
        uint32_t closesAfter = 0;
        bool openAfter = false;
        size_t textsAfter = 0;
        At({{ELoStep::BandCmd_Process, [this] { EXPECT_TRUE(m_sender->I_Print_Pause()); }},
            {ELoStep::Print_Pause_After, [this] { EXPECT_TRUE(m_sender->I_Print_Resume()); }},
            {ELoStep::Print_Resume_After,
             [&] {
                 Emu().HeadMicroSpit_OpenFor(OpenForEver);
                 closesBefore = Emu().HeadMicroSpit_CloseCount();
             }},
            {ELoStep::BandCmd_IsMotorBusy_X,
             [&] {
                 closesAfter = Emu().HeadMicroSpit_CloseCount();
                 openAfter = DLM_Helper::IsMicroSpitOpen();
                 textsAfter = texts();
                 // Closed here so the pass can report done.
                 if (openAfter)
                 {
                     Emu().HeadMicroSpit_OpenFor(0);
                     DLM_Helper::CloseMicroSpit();
                 }
             },
             2}});
        ASSERT_TRUE(Job_Start(TwoBands()));
        if (closes)
        {
            // Three attempts seen, then the next close closes it.
            ASSERT_TRUE(Eventually([&] { return texts() >= 3; }));
            Emu().HeadMicroSpit_OpenFor(0);
        }
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(m_schedule.Left(), 0u) << Join(Steps());
        if (closes)
        {
            EXPECT_GE(textsAfter, 3u);
            // Each attempt closes, finds it open, posts the text and closes once more.
            EXPECT_GE(closesAfter - closesBefore, 2 * textsAfter);
            EXPECT_FALSE(openAfter);
        }
        else
        {
            EXPECT_EQ(textsAfter, 0u);
            EXPECT_TRUE(openAfter);
        }
        EXPECT_EQ(Steps().back(), "Last_Procedure");
        EXPECT_EQ(Posted(EBrannochId::Job_Complete), 1u);
    }
}

// The second style stops a Y move under the board's hardware control before it parks the carriage (the
// switch off, the stop, Y at rest); the other styles leave it running.
TEST_F(LoPauseTest, OnlyTheSecondStyleStopsAHardwareControlledYAtThePauseStart)
{
    SMotorParam y{EMotorId::Y, 6000, 600, 1000, 10};
    for (int lo = 1; lo <= 4; ++lo)
    {
        SCOPED_TRACE("Lo" + std::to_string(lo));
        const bool stops = lo == 2;
        Job_Renew(Lo_Make(lo));
        Emu().Flatbed_Records_Clear();
        // The second style's move lasts until a stop; the others' end by themselves (the pause procedure
        // waits for Y at rest).
        Emu().Motor_MoveTime_Set(EEmuMotor::Y0, stops ? 600000 : 2000);
        std::vector<SEmuYControlRecord> atPark;
        At({{ELoStep::BandCmd_Process, [this] { EXPECT_TRUE(m_sender->I_Print_Pause()); }},
            {ELoStep::Print_Pause_Start,
             [&] {
                 Emu().Flatbed_Records_Clear();
                 EXPECT_TRUE(DLM_Helper::MotoYHadrwareCtrl(true));
                 // A Y move the board holds loaded starts as the control comes on; else one is started.
                 if (!Emu().Motor_IsMoving(EEmuMotor::Y0))
                 {
                     EXPECT_TRUE(DCC_Helper::Cmd_Move_Start(EMotorId::Y, EDirectionGeneral::Positive, y, false));
                 }
                 EXPECT_TRUE(Emu().YHardwareFlag_Get());
             }},
            {ELoStep::Print_Pause_Wait, [&] { atPark = Emu().YControl_Get(); }},
            {ELoStep::Print_Pause_After, [this] { EXPECT_TRUE(m_sender->I_Print_Abort()); }}});
        ASSERT_TRUE(Job_Start(TwoBands()));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(m_schedule.Left(), 0u) << Join(Steps());
        // Up to the parking: the switch as the test left it (on), or switched off once by the sender with
        // the flag down.
        std::vector<bool> switches;
        bool flagDown = false;
        for (const SEmuYControlRecord& r : atPark)
        {
            if (r.Kind == EEmuYControlKind::Switch)
                switches.push_back(r.On);
            if (r.Kind == EEmuYControlKind::Flag && !r.On)
                flagDown = true;
        }
        // (A switch already on records no change.)
        EXPECT_EQ(std::count(switches.begin(), switches.end(), false), stops ? 1 : 0);
        if (stops)
        {
            EXPECT_TRUE(flagDown);
        }
        std::vector<SEmuMotorMove> moves;
        for (const SEmuMotorMove& m : Emu().MotorMoves_Get())
            if (m.Motor == EEmuMotor::Y0)
                moves.push_back(m);
        ASSERT_FALSE(moves.empty());
        EXPECT_TRUE(moves.front().Ended);
        EXPECT_EQ(moves.front().Stopped, stops);
        Emu().Motor_MoveTime_Set(EEmuMotor::Y0, 30);
        PWC_Helper::HeadProtect_Stop();
    }
}

// The third style's height-sensor pause: the sensor on after a Y re-homing pauses the job (taken at the
// next gate), and the sensor on again while paused resumes it without a resume call.
TEST_F(LoPauseTest, TheThirdStylesHeightSensorPauseResumesByItself)
{
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.positioningMode = 1;
    y.homing_enable = true;
    y.originLocationMode = 1;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = true;
    z.dualTubeSensorMode = 1;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    auto sensor = [](bool on) { Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, 0}, EEmuUsbInput::HeightSensor, 0, on}}); };
    Job_Renew(Lo_Make(3));
    CM_Helper::Recorder_Start();
    PS_Helper::Transitions_Clear();
    At({{ELoStep::Motor2Origin_Y_Wait, [&] { sensor(true); }},
        {ELoStep::Motor2Origin_Y_Start, [&] { sensor(false); }, 2},
        {ELoStep::Print_Pause_After, [&] {
             EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing_Pause);
             Parked_Wait();
             sensor(true);
         }}});
    ASSERT_TRUE(Job_Start({Move(EMotorId::Y, EAxisPosition::TargetPosition, 0, 500), Band(0)}));
    ASSERT_TRUE(Job_Ends());
    sensor(false);
    EXPECT_EQ(m_schedule.Left(), 0u) << Join(Steps());
    const auto steps = Steps();
    EXPECT_TRUE(InOrder(steps, {"Motor2Origin_Y_Wait", "Motor2Origin_Y_Start", "Input_Release", "Band_Check_Relative",
                                "Print_Pause_Start", "Print_Pause_After", "Print_Resume_Start", "Print_Resume_After",
                                "Band_Check_Relative", "BandCmd_Process_CarMove2Printing", "Last_Procedure"}))
        << Join(steps);
    EXPECT_EQ(Count(steps, "Print_Pause_Start"), 1u);
    EXPECT_EQ(Posted(EBrannochId::Job_Complete), 1u);
    const auto t = PS_Helper::Transitions_Get();
    EXPECT_NE(std::find_if(t.begin(), t.end(),
                           [](const auto& x) {
                               return x.first == EFallowmere::Printing_Pause && x.second == EFallowmere::Printing;
                           }),
              t.end());
}

// An abort while paused cancels the job from the paused state, in every class.
TEST_F(LoPauseTest, AnAbortWhilePausedCancels)
{
    for (int lo = 1; lo <= 4; ++lo)
    {
        SCOPED_TRACE("Lo" + std::to_string(lo));
        Job_Renew(Lo_Make(lo));
        CM_Helper::Recorder_Start();
        At({{ELoStep::BandCmd_Process, [this] { EXPECT_TRUE(m_sender->I_Print_Pause()); }},
            {ELoStep::Print_Pause_After, [this] { EXPECT_TRUE(m_sender->I_Print_Abort()); }}});
        ASSERT_TRUE(Job_Start(TwoBands()));
        ASSERT_TRUE(Job_Ends());
        const auto steps = Steps();
        EXPECT_EQ(Around(steps, "Print_Abort_Start", 5),
                  (std::vector<std::string>{"Print_Pause_After", "Print_Abort_Start", "Print_Abort_Wait",
                                            "Print_Abort_After", "CancelJob_Start"}))
            << Join(steps);
        EXPECT_EQ(Count(steps, "Print_Resume_Start"), 0u);
        EXPECT_EQ(steps.back(), "Last_Procedure");
        EXPECT_EQ(Emu().HeadPasses_Get().size(), 0u);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        // The head protection the pause started is left running by the cancel; ended here so the next
        // job of the test starts as a job does.
        PWC_Helper::HeadProtect_Stop();
    }
}

// The pause start's waits for the carriage: a stop of the sender ends them at once, and a board
// unplugged meanwhile ends the job after the link's silence limit ("USB link down", bus message 18).
TEST_F(LoPauseTest, ThePauseStartsWaitsEndWithAStopOrAnUnpluggedBoard)
{
    for (bool unplug : {false, true})
    {
        SCOPED_TRACE(unplug ? "unplugged" : "stopped");
        Job_Renew();
        CM_Helper::Recorder_Start();
        const std::string mark = Log_Mark();
        At({{ELoStep::BandCmd_Process, [this] { EXPECT_TRUE(m_sender->I_Print_Pause()); }},
            {ELoStep::Print_Pause_Start, [unplug] {
                 Emu().Motor_Fault_Set(EEmuMotor::X, EEmuMotorFault::NeverRests);
                 if (unplug)
                     Emu().Device_Unplug();
             }}});
        ASSERT_TRUE(Job_Start(TwoBands()));
        if (unplug)
        {
            ASSERT_TRUE(Job_Ends());
            EXPECT_NE(Log_After(mark).find("USB link down"), std::string::npos);
            EXPECT_EQ(Posted(EBrannochId::Print_Cancel), 1u);
        }
        else
        {
            ASSERT_TRUE(Eventually([this] { return m_schedule.Left() == 0; }));
            EXPECT_TRUE(m_sender->StopAndWaitExit(10000));
        }
        EXPECT_EQ(Steps().back(), "Print_Pause_Start") << Join(Steps());
        EXPECT_EQ(Count(Steps(), "Print_Pause_Wait"), 0u);
        Emu().Motor_Fault_Set(EEmuMotor::X, EEmuMotorFault::None);
        if (unplug)
            Emu().Device_Plug();
    }
}
} // namespace
