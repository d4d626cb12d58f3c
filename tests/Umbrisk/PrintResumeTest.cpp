// The resume procedures against the emulated printer: the steps a bare machine runs, the resume command
// sent again until the board takes it, the clean before print (its failure ends the resume; the Lo-style
// resume skips it while the tray blocks the carriage), Z back to its print height, and the Lo-style
// resume's cancel check and carriage move back to the pause position on both links.
#include <mutex>
#include <vector>

#include "CPrint_Resume.h"
#include "CPrint_Resume_U.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PWCAutoClean.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SensorConfig.h"
#include "CSerialize_UnitConvert.h"
#include "EmuMotion.h"
#include "UmbriskFixture.h"

using draviktest::Commands_Of;
using draviktest::Count_Of;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using tarnoveltest::Cmd_MoveStart;
using tarnoveltest::ProfileReg;
using tarnoveltest::RegWrites_Of;
using umbrisktest::Eventually;

namespace printresumetest
{
// The number picks out the recorded packets to count and, cast to int, the command whose replies
// the injected fault drops.
constexpr uint32_t Cmd_PrintResume = 37;
// The 400 is the value the gear ratio scales: at a ratio of 2 the X move test expects 800 in
// profile register 0.
constexpr SMotorParam Profile_XOrigin{EMotorId::X, 400, 50, 0, 10};
constexpr SMotorParam Profile_Z{EMotorId::Z, 3000, 100, 0, 2};

// The states a resume ran, in order (repeats of a polling state taken once), from the step hook.
class StateRecorder
{
public:
    // The hook belongs to CPrint_Resume_Base and not to one resume, so it catches the states of
    // whichever resume runs, and a second recorder would replace the first. It holds this, so the
    // recorder has to outlive the resumes it watches.
    StateRecorder()
    {
        CPrint_Resume_Base::StepHook_Set([this](int32_t state) {
            // Copied under the lock but called after it is released: the extra action may then
            // call Path, Clear or Extra_Set without locking a non-recursive mutex twice.
            std::function<void(int32_t)> extra;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Only neighbours are merged: 1, 2, 2, 3 is kept as 1, 2, 3, while a state entered
                // again after another one is recorded again.
                if (m_path.empty() || m_path.back() != state)
                    m_path.push_back(state);
                extra = m_extra;
            }
            if (extra)
                extra(state);
        });
    }
    // Takes the hook away before the members it uses are destroyed.
    ~StateRecorder() { CPrint_Resume_Base::StepHook_Set(nullptr); }

    // Replaces the earlier action. It runs after its state has been put in the path, so a state
    // that triggers something is itself part of the recorded path.
    void Extra_Set(std::function<void(int32_t)> extra)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_extra = std::move(extra);
    }
    // Returns a copy, so a test can compare it without holding the lock.
    std::vector<int32_t> Path() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_path;
    }
    // Drops the path but keeps the extra action. Tests that loop over cases call it before each
    // resume, or the states of the last case would lead the next path.
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_path.clear();
    }

private:
    // Mutable because the const Path() locks it too.
    mutable std::mutex m_mutex;
    std::vector<int32_t> m_path;
    std::function<void(int32_t)> m_extra;
};

// The numbers left out depend on the machine: 5, 6, 8 and 9 appear in the test that fits a tray
// and a wiper motor, 11 and 12 in the one that drives Z to its print height. The Lo-style carriage
// move adds no state of its own.
const std::vector<int32_t> BarePath{1, 2, 3, 4, 7, 10, 13, 14};

// A clean before every job that cannot run: programme 7 of the automatic list does not exist.
void CleanBeforePrint_Failing()
{
    // Starts from the current settings, so the fields not named here keep their values.
    PWCParam_Clean_BeforePrint before = GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint();
    before.m_enable = true;
    before.m_autoCleanType = EAutoCleanType::CleanList;
    before.m_clean_SubItemIndex = 7;
    before.m_jobInterval = 1;
    // A failing ASSERT leaves only this helper; the calling test is marked failed but runs on.
    ASSERT_TRUE(GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint_Set(before, false));
}

void TrayFault_Set(bool fault)
{
    SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
    tray.trayFault = fault;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
}

// Sets the ratio in the axis settings and in the emulator together. With 2, the 3000 pulses sent
// for 500 to 2000 count as 1500 positions; if the two differed, the carriage would end somewhere
// else.
void GearRatio_Set(double ratio)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.gearRatio = ratio;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    CEmuMotion::Instance().Ratio_X_Set(ratio);
}

class PrintResumeTest : public umbrisktest::UmbriskTest
{
protected:
    void SetUp() override
    {
        umbrisktest::UmbriskTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before going on.
        if (HasFatalFailure())
            return;
        SUnitFactor factor;
        // Makes the Z cases easy to count: 8 mm plus 2 mm is 100 pulses.
        factor.PulsePerMm_Z = 10.0f;
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, Profile_XOrigin, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Z_Move, Profile_Z, false));
    }

    // A fixture member, so the hook is in place before SetUp and goes only after the resumes local
    // to a test body are destroyed.
    StateRecorder m_states;
};

TEST_F(PrintResumeTest, ABareMachineGoesFromClosingTheSpittingStraightToTheResumeCommand)
{
    // Taken before Create, so that the Enter line falls inside the part of the log that is read.
    const std::string mark = Log_Mark();
    CPrint_Resume resume;
    ASSERT_TRUE(resume.Create(0, false));
    ASSERT_TRUE(Ends(resume));
    EXPECT_EQ(resume.ThreadName(), "CPrint_Resume");
    EXPECT_EQ(m_states.Path(), BarePath);
    EXPECT_EQ(Commands_Of(Cmd_PrintResume).size(), 1u);
    EXPECT_TRUE(Commands_Of(Cmd_MoveStart).empty());
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
    const std::string log = Log_After(mark, "Info");
    EXPECT_EQ(Count_Of(log, "Print_Resume : Enter"), 1);
    EXPECT_EQ(Count_Of(log, "Print_Resume : Leave"), 1);
    // This text is logged with the state at which a resume fails, as the failed clean shows with
    // state 2; none means it ran to its end.
    EXPECT_EQ(Count_Of(log, "m_processState = "), 0);
}

TEST_F(PrintResumeTest, ARefusedResumeCommandIsSentAgainUntilTheBoardTakesItOrTheResumeStops)
{
    // Two commands without an answer, then one taken.
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, int(Cmd_PrintResume), 2, 0});
    std::string mark = Log_Mark();
    {
        CPrint_Resume resume;
        ASSERT_TRUE(resume.Create(0, false));
        ASSERT_TRUE(Ends(resume));
    }
    // Two unanswered sends and the one that was taken.
    EXPECT_EQ(Commands_Of(Cmd_PrintResume).size(), 3u);
    std::string log = Log_After(mark);
    // One log line for each unanswered send, and none for a failed state: a refusal is retried and
    // does not end the resume.
    EXPECT_EQ(Count_Of(log, "[CPrint_Resume.cpp,Process,"), 2) << log;
    EXPECT_EQ(Count_Of(log, "m_processState = "), 0);

    // A board that never takes it: the resume goes on asking until it is stopped.
    Emu().PacketRecords_Clear();
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, int(Cmd_PrintResume), 1000000, 0});
    mark = Log_Mark();
    CPrint_Resume resume;
    ASSERT_TRUE(resume.Create(0, false));
    ASSERT_TRUE(Eventually([] { return Commands_Of(Cmd_PrintResume).size() >= 3; }));
    EXPECT_TRUE(resume.StopAndWaitExit(umbrisktest::EndBound_ms));
    log = Log_After(mark);
    // A lower bound, since the number of sends before the stop takes effect depends on timing.
    EXPECT_GE(Count_Of(log, "[CPrint_Resume.cpp,Process,"), 3);
    EXPECT_EQ(Count_Of(log, "m_processState = "), 0);
}

TEST_F(PrintResumeTest, AFailedCleanBeforePrintEndsTheResumeUnlessTheLoStyleTrayBlocksX)
{
    struct Case
    {
        const char* name;
        bool lo;
        bool trayFault;
        // False only when both lo and trayFault are set; either one alone still runs the clean.
        bool cleanAsked;
    };
    const Case cases[] = {
        {"Ve style", false, false, true},
        {"Ve style, tray fault", false, true, true},
        {"Lo style", true, false, true},
        {"Lo style, tray fault: not asked", true, true, false},
    };
    CleanBeforePrint_Failing();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TrayFault_Set(c.trayFault);
        Emu().PacketRecords_Clear();
        m_states.Clear();
        const std::string mark = Log_Mark();
        // Held by the base type so that one call to Ends serves both styles. Create takes
        // different arguments in each, so it is called on the concrete type before the pointer is
        // moved.
        std::unique_ptr<CPrint_Resume_Base> resume;
        if (c.lo)
        {
            auto u = std::make_unique<CPrint_Resume_U>();
            ASSERT_TRUE(u->Create(0, 10, 0, false));
            resume = std::move(u);
        }
        else
        {
            auto ve = std::make_unique<CPrint_Resume>();
            ASSERT_TRUE(ve->Create(0, false));
            resume = std::move(ve);
        }
        ASSERT_TRUE(Ends(*resume));
        const std::string log = Log_After(mark);
        if (c.cleanAsked)
        {
            // Nothing after the clean: no spitting closed, no last step.
            EXPECT_EQ(m_states.Path(), (std::vector<int32_t>{1, 2}));
            // The logged state is the last one in the path, the step that failed.
            EXPECT_EQ(Count_Of(log, "m_processState = 2"), 1);
            EXPECT_TRUE(Commands_Of(Cmd_PrintResume).empty());
            EXPECT_TRUE(Commands_Of(Cmd_MoveStart).empty());
        }
        else
        {
            EXPECT_EQ(m_states.Path(), BarePath);
            EXPECT_EQ(Count_Of(log, "m_processState = "), 0);
            // The one start is the Lo-style carriage move; the bare Ve-style resume starts none.
            EXPECT_EQ(Commands_Of(Cmd_MoveStart).size(), 1u);
        }
    }
}

TEST_F(PrintResumeTest, ZGoesBackToItsPrintHeightWithItsOffset)
{
    struct Case
    {
        const char* name;
        bool fitted;
        bool printHeight;
        // Start position in pulses.
        int32_t z;
        // The motor id alone is a move towards lower positions; 0x100 is added for one towards
        // higher ones.
        std::vector<uint32_t> starts; // move-start words
        // The distance to 100 without its sign: 100 from 0, and 60 from 160.
        std::vector<uint32_t> pulses; // Z pulse counts written
        // State 11 is reached when Z is fitted and the flag is on, state 12 only when there is a
        // move to make. From 90 the distance is exactly 10, which still counts as near enough.
        std::vector<int32_t> path;
    };
    const uint32_t Z = uint32_t(EMotorId::Z);
    // The print height: 8 mm and 2 mm of offset, 100 pulses.
    const Case cases[] = {
        {"below", true, true, 0, {Z + 0x100}, {100}, {1, 2, 3, 4, 7, 10, 11, 12, 13, 14}},
        {"above", true, true, 160, {Z}, {60}, {1, 2, 3, 4, 7, 10, 11, 12, 13, 14}},
        {"within 10 pulses", true, true, 90, {}, {}, {1, 2, 3, 4, 7, 10, 11, 13, 14}},
        {"print-height flag off", true, false, 0, {}, {}, BarePath},
        {"no Z motor", false, true, 0, {}, {}, BarePath},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = c.fitted;
        z.zAutoHeight = c.printHeight;
        z.printOrigin_mm = 8.0f;
        z.printHeightOffset_mm = 2.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
        Axis_At(EEmuAxis::Z, c.z);
        m_states.Clear();
        CPrint_Resume resume;
        ASSERT_TRUE(resume.Create(0, false));
        ASSERT_TRUE(Ends(resume));
        EXPECT_EQ(Words_Of(Cmd_MoveStart), c.starts);
        EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::Z, 2)), c.pulses);
        EXPECT_EQ(m_states.Path(), c.path);
        if (!c.starts.empty())
        {
            // Read without polling: the resume waits for Z, unlike the X move, which it only
            // starts.
            EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Z), 100);
        }
    }
}

TEST_F(PrintResumeTest, TheLoStyleResumeStopsAtOnceWhileThePrintIsBeingCancelled)
{
    // Its clean before print would fail: a resume that asked for it would log the failure.
    CleanBeforePrint_Failing();
    const std::string mark = Log_Mark();
    // Set before Create, so the check has to come before state 1 for the path to stay empty.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Cancel);
    {
        CPrint_Resume_U resume;
        ASSERT_TRUE(resume.Create(0, 10, 2000, false));
        ASSERT_TRUE(Ends(resume));
        EXPECT_EQ(resume.ThreadName(), "CPrint_Resume_U");
    }
    EXPECT_TRUE(m_states.Path().empty());

    // Cancelled while it runs: no step after the one under way.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    // With the tray blocking X the failing clean is skipped; otherwise this resume would end at
    // state 2 and never reach the cancel at 3.
    TrayFault_Set(true);
    // Cancels from inside the step hook, so the status changes at a known state and not after some
    // delay.
    m_states.Extra_Set([](int32_t state) {
        if (state == 3)
            PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Cancel);
    });
    {
        CPrint_Resume_U resume;
        ASSERT_TRUE(resume.Create(0, 10, 2000, false));
        ASSERT_TRUE(Ends(resume));
    }
    EXPECT_EQ(m_states.Path(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(Commands_Of(Cmd_MoveStart).empty());
    EXPECT_TRUE(Commands_Of(Cmd_PrintResume).empty());
    // The mark predates both resumes, so these counts cover the two of them.
    const std::string log = Log_After(mark);
    EXPECT_EQ(Count_Of(log, "m_processState = "), 0);
    EXPECT_EQ(Count_Of(log, "failure"), 0) << log;
}

TEST_F(PrintResumeTest, TheLoStyleResumeStartsXBackToThePausePositionScaledByTheGearRatio)
{
    struct Case
    {
        const char* name;
        int32_t from;
        int32_t to;
        uint32_t start;  // move-start word
        // From 500 to 2000 is 1500, times the ratio of 2 gives 3000; the way back gives the same
        // count, as the direction is in the start word.
        uint32_t pulses; // |to - from| x 2
    };
    const uint32_t X = uint32_t(EMotorId::X);
    const Case cases[] = {
        {"forward", 500, 2000, X + 0x100, 3000},
        {"back", 2000, 500, X, 3000},
        // Already there: still commanded, 0 pulses, Negative.
        {"there", 700, 700, X, 0},
    };
    GearRatio_Set(2.0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Axis_At(EEmuAxis::X, c.from);
        CPrint_Resume_U resume;
        // The 7 differs from the 10 in Profile_XOrigin, so register 3 shows that the time comes
        // from this argument.
        ASSERT_TRUE(resume.Create(0, 7, c.to, false));
        ASSERT_TRUE(Ends(resume));
        EXPECT_EQ(Words_Of(Cmd_MoveStart), std::vector<uint32_t>{c.start});
        EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::X, 2)), std::vector<uint32_t>{c.pulses});
        EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::X, 0)), std::vector<uint32_t>{800}); // 400 x 2
        // 7 x 2 ms, which the board holds in ticks of 10 ns.
        EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::X, 3)), std::vector<uint32_t>{14 * 100000});
        // Started, not awaited.
        ASSERT_TRUE(Eventually([] { return !CEmuMotion::Instance().IsBusy(EEmuAxis::X); }));
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), c.to);
    }
}

// ---- USB link ----

class PrintResumeUsbTest : public umbrisktest::UmbriskUsbTest
{
protected:
    // This fixture does not share the SetUp of PrintResumeTest, so each test here sets the
    // resolution and motor profiles it needs.
    StateRecorder m_states;
};

TEST_F(PrintResumeUsbTest, TheLoStyleResumeDrivesTheCarriageBackOverTheUsbLink)
{
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, Profile_XOrigin, false));
    GearRatio_Set(2.0);
    CEmuMotion::Instance().Position_Set(EEmuAxis::X, 500);
    draviktest::HeadPosition_Set(500);
    // Empties the move list, so that the single move expected below can only be the resume's.
    CEmuMotion::Instance().Moves_Clear();
    CPrint_Resume_U resume;
    ASSERT_TRUE(resume.Create(0, 10, 2000, false));
    ASSERT_TRUE(Ends(resume));
    EXPECT_EQ(m_states.Path(), BarePath);
    ASSERT_TRUE(Eventually([] { return !CEmuMotion::Instance().IsBusy(EEmuAxis::X); }));
    const auto moves = CEmuMotion::Instance().Moves_Get();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Direction, +1);
    // (2000 - 500) x 2, the same count as in the register test above.
    EXPECT_EQ(moves[0].Pulses, 3000);
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 2000);
}

TEST_F(PrintResumeUsbTest, TrayAndWiperAreHomedAndShowTheirMovingStatusOnlyWhenAsked)
{
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Tray_Origin,
                                                       {EMotorId::Tray, 3000, 100, 0, 2}, false));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Wiper_Origin,
                                                       {EMotorId::Wiper, 900, 90, 0, 9}, false));
    SMotorSensorParam sensor;
    sensor.MotorId = EMotorId::Tray;
    sensor.PositionType = ESensorPositionType(1);
    sensor.TriggerType = ESensorTriggerType(1);
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({sensor}, false));
    for (EEmuAxis axis : {EEmuAxis::Tray, EEmuAxis::Wiper})
    {
        SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(axis);
        // Makes 0 the lower end of travel for both axes, the position where homing is expected to
        // leave them.
        fixture.TravelMin = 0;
        CEmuMotion::Instance().Fixture_Set(axis, fixture);
    }
    SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
    tray.motor_exist = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    SAxisCommon_Wiper wiper;
    wiper.motor_exist = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_wiper_Set(wiper, false));

    using T = std::pair<EFallowmere, EFallowmere>;
    // The link keeps the wiper's position itself: once homed, a later resume finds it at 0 and leaves it.
    for (bool switchStatus : {true, false})
    {
        SCOPED_TRACE(switchStatus);
        CEmuMotion::Instance().Position_Set(EEmuAxis::Tray, 200);
        CEmuMotion::Instance().Position_Set(EEmuAxis::Wiper, 300);
        CEmuMotion::Instance().Moves_Clear();
        PS_Helper::Transitions_Clear();
        m_states.Clear();
        CPrint_Resume resume;
        ASSERT_TRUE(resume.Create(0, switchStatus));
        ASSERT_TRUE(Ends(resume));
        // The same path in both passes, even though the wiper stays at 300 in the second; 11 and
        // 12 are absent as no Z height is set up.
        EXPECT_EQ(m_states.Path(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14}));
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Tray), 0);
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Wiper), switchStatus ? 0 : 300);
        // Tray first, then wiper, each returning to Ready before the next begins. With
        // switchStatus false the tray still moves but no change is recorded.
        const std::vector<T> moving{{EFallowmere::Ready, EFallowmere::Moving_Tray},
                                    {EFallowmere::Moving_Tray, EFallowmere::Ready},
                                    // the wiper homing shows the general moving status
                                    {EFallowmere::Ready, EFallowmere::Moving},
                                    {EFallowmere::Moving, EFallowmere::Ready}};
        EXPECT_EQ(PS_Helper::Transitions_Get(), switchStatus ? moving : std::vector<T>{});
    }
}

} // namespace printresumetest
