// Idle head protection on the packet link: the protect pass after the second idle read and again every
// pass, the position rules, the spit pass with its parameters, the ready-state absorb kept to 30 s, the
// when-ready automatic cleaning at whole multiples of its interval, the condition texts and the parking
// at power-off.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <utility>
#include <vector>

#include "CHeadProtect_Ve1.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_Resolution.h"
#include "DCC_Helper.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PWCAutoClean.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_UmbriskParam.h"
#include "CSerialize_UnitConvert.h"
#include "CTiberonClock.h"
#include "DDL_Helper.h"
#include "EAxisPosition.h"
#include "EmuMotion.h"
#include "PWCParam_Steps.h"
#include "UmbriskFixture.h"

namespace headprotecttest
{
using namespace umbrisktest;
using draviktest::Log_After;
using draviktest::Log_Mark;
using draviktest::Report_Set;

constexpr uint32_t InitCompleted = 1u << 1; // work-status bit of the finished board start-up
constexpr uint32_t PumpA = 0x1;
constexpr uint32_t Suction = 0x100;
constexpr uint8_t HeadBoard = 3;
constexpr uint32_t RegHead_SpitCount = 32;
constexpr uint32_t RegHead_SpitInterval = 33;
constexpr uint32_t RegHead_SpitFrequency = 34;
constexpr int32_t ProtectZ = 300; // spit-close Z position (3 mm)
constexpr int32_t SpitZ = 200;    // spit-open Z position (2 mm)

std::vector<uint32_t> HeadWrites(uint32_t reg)
{
    std::vector<uint32_t> values;
    for (const auto& a : draviktest::RegAccess_Of(HeadBoard, reg))
        if (a.Write)
            values.push_back(a.Value);
    return values;
}

int32_t Position(EEmuAxis axis)
{
    return CEmuMotion::Instance().Position_Get(axis);
}

// The board link counts as alive for 100 ms of clock time after a packet (10 ms real at this clock), which
// a loaded machine can miss between reports: a register read right before a one-shot check gives it a
// fresh packet.
void Link_Fresh()
{
    unsigned value = 0;
    ASSERT_TRUE(DDL_Helper::Reg_Read(0, EBoardType(1), 0, RegMain_Version, value));
}

// Runs attempt right after a fresh packet. When more than the link's 100 ms of clock time passed before
// it returned (a loaded machine), the link may have lapsed before its check: an attempt that says it
// can be repeated then runs again.
void On_FreshLink(const std::function<bool()>& attempt)
{
    constexpr int64_t LinkWindow_ms = 100;
    for (int i = 0; i < 100; ++i)
    {
        const int64_t start = CTiberonClock::Now_ms();
        Link_Fresh();
        const bool repeatable = attempt();
        if (!repeatable || CTiberonClock::Now_ms() - start <= LinkWindow_ms)
            return;
    }
    ADD_FAILURE() << "the link lapsed in every attempt";
}

class HeadProtectTest : public UmbriskTest
{
protected:
    void SetUp() override
    {
        UmbriskTest::SetUp();
        if (HasFatalFailure())
            return;
        SUnitFactor factor;
        factor.PulsePerMm_Y = 100.0f;
        factor.PulsePerMm_Z = 100.0f;
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
        SHeadProtectParam tolerance;
        tolerance.posTolerance_XY_mm = 1.0f;
        ASSERT_TRUE(GC_Helper::UmbriskParam().HeadProtectParam_Set(tolerance, false));
        auto& motors = GC_Helper::MotorParam();
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 1500, 200, 0, 25}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Tray_Move, {EMotorId::Tray, 4000, 200, 0, 2}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Z_Move, {EMotorId::Z, 3000, 100, 0, 2}, false));
        // Z shows the passes (no tray: on the packet link a fitted tray never reports its origin, and the
        // carriage homing's move preparation would find it faulty).
        SAxisCommon_Z z;
        z.zEnable = true;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, false));
        Outputs_Define({{"PumpA", PumpA}, {"Suction", Suction}});
        PurgeUnits_Define({{"Unit1", {"PumpA"}}});
        CPWCParam_Ready ready;
        ready.m_spitClose.m_z = ZPos(3.0f);
        ready.m_spitOpen.m_z = ZPos(2.0f);
        ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = false;
        ready.m_spitOpen.m_spit.m_spitPosition_mm = 50.0f;
        Ready_Set(ready);
        Report_Set(EEmuReportWord::WorkStatus, InitCompleted);
        Axis_At(EEmuAxis::X, 0);
        Axis_At(EEmuAxis::Z, 0);
    }

    void TearDown() override
    {
        if (m_protect)
        {
            Thread_End(*m_protect);
            m_protect.reset();
        }
        StatusPosts_Stop();
        UmbriskTest::TearDown();
    }

    static PWCParam_Z_Pos ZPos(float mm)
    {
        PWCParam_Z_Pos position;
        position.m_moveStyle = EAxisPosition::TargetPosition;
        position.m_targetPos_mm = mm;
        return position;
    }

    static void Ready_Set(const CPWCParam_Ready& ready)
    {
        ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
    }

    static void Style_Set(int32_t style)
    {
        auto common = GC_Helper::DPConfig().CommonData();
        common.PrinterStyle = style;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
    }

    CHeadProtect_Ve1& Started()
    {
        m_protect = std::make_unique<CHeadProtect_Ve1>();
        EXPECT_TRUE(m_protect->Create());
        return *m_protect;
    }

    // Ends the thread through its abort command, within the bound.
    void Thread_End(CHeadProtect_Ve1& protect)
    {
        protect.Abort();
        EXPECT_TRUE(Ends(protect));
    }

    // Polls cond on the real clock; the clock time (ms) at which it first held, or -1 after 20 s.
    static int64_t When(const std::function<bool()>& cond)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!cond())
        {
            if (std::chrono::steady_clock::now() > end)
                return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return CTiberonClock::Now_ms();
    }

    // The clock time and the clean percent of every printer-status message (bus message 1) of the
    // runner, recorded on the thread that posts it.
    static void StatusPosts_Start()
    {
        {
            std::lock_guard<std::mutex> hold(s_postsMutex);
            s_posts.clear();
        }
        s_announcements.Reset();
        CM_Helper::Callback_Add(nullptr, &HeadProtectTest::StatusPost_Record);
    }
    static void StatusPosts_Stop() { CM_Helper::Callback_Remove(nullptr, &HeadProtectTest::StatusPost_Record); }
    static std::vector<std::pair<int64_t, float>> StatusPosts()
    {
        std::lock_guard<std::mutex> hold(s_postsMutex);
        return s_posts;
    }
    static bool StatusPost_Record(void*, EBrannochId id, const unsigned char*, unsigned int)
    {
        if (id == EBrannochId::Fallowmere_Changed && !s_announcements.IsAnnouncement())
        {
            const int64_t now = CTiberonClock::Now_ms();
            const float percent = PWC_Helper::clean_percent_get();
            std::lock_guard<std::mutex> hold(s_postsMutex);
            s_posts.emplace_back(now, percent);
        }
        return true;
    }

    std::unique_ptr<CHeadProtect_Ve1> m_protect;
    static inline std::mutex s_postsMutex;
    static inline std::vector<std::pair<int64_t, float>> s_posts;
    static inline umbrisktest::StatusAnnouncementFilter s_announcements;
};

TEST_F(HeadProtectTest, TheProtectPassFollowsTheSecondIdleReadAndIsRepeated)
{
    const int64_t start = CTiberonClock::Now_ms();
    Started();
    const int64_t parked = When([] { return Position(EEmuAxis::Z) == ProtectZ; });
    ASSERT_GE(parked, 0);
    EXPECT_GE(parked - start, 1000); // idle at the first read and again a second later
    EXPECT_FALSE(HeadWrites(RegHead_SpitCount).empty());
    for (uint32_t count : HeadWrites(RegHead_SpitCount))
        EXPECT_EQ(count, 0u);

    // Moved away by hand: the next pass brings Z back.
    Axis_At(EEmuAxis::Z, 0);
    EXPECT_GE(When([] { return Position(EEmuAxis::Z) == ProtectZ; }), 0);
    EXPECT_EQ(Position(EEmuAxis::X), 0);
}

// The carriage at its origin is protected where it stands; at the spit position it goes home first;
// anywhere else nothing moves. Style 15 also asks for Y at its origin. A thread that did nothing acts
// as soon as the position matches, which shows it was polling all along.
TEST_F(HeadProtectTest, ThePositionRulesOfTheProtectPass)
{
    struct Row
    {
        const char* name;
        int32_t style;
        int32_t x_pixel;
        int32_t y_pulse;
        bool acts;
    };
    const Row rows[] = {
        {"X at its origin", 0, 0, 800, true},
        {"X at the spit position", 0, 500, 800, true},
        {"X elsewhere", 0, 800, 0, false},
        {"style 15 with Y away", 15, 0, 800, false},
        {"style 15 with Y at its origin", 15, 0, 0, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Style_Set(row.style);
        Axis_At(EEmuAxis::X, row.x_pixel);
        Axis_At(EEmuAxis::Y, row.y_pulse);
        Axis_At(EEmuAxis::Z, 0);
        CHeadProtect_Ve1& protect = Started();
        if (row.acts)
        {
            EXPECT_GE(When([] { return Position(EEmuAxis::Z) == ProtectZ; }), 0);
            EXPECT_EQ(Position(EEmuAxis::X), 0);
        }
        else
        {
            CTiberonClock::Sleep_ms(3000);
            EXPECT_EQ(Position(EEmuAxis::Z), 0);
            EXPECT_EQ(Position(EEmuAxis::X), row.x_pixel);
            EXPECT_TRUE(HeadWrites(RegHead_SpitCount).empty());
            Axis_At(row.x_pixel == 0 ? EEmuAxis::Y : EEmuAxis::X, 0);
            EXPECT_GE(When([] { return Position(EEmuAxis::Z) == ProtectZ; }), 0);
        }
        Thread_End(protect);
    }
}

TEST_F(HeadProtectTest, TheSpitPassMovesToTheSpitPositionAndGivesTheBoardItsParameters)
{
    struct Row
    {
        const char* name;
        int32_t count;
        std::vector<uint32_t> frequencies;
        std::vector<uint32_t> intervals;
    };
    const Row rows[] = {
        // The head board counts in ticks of 125 MHz: 1000 Hz is 125000 ticks a period, 2 ms 250000 ticks.
        {"spitting", 3, {125000}, {250000}},
        {"count 0 on the packet link: nothing more", 0, {}, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
        ready.m_enable_spit = true;
        ready.m_spitOpen.m_spit.m_spitParam.spitCount_Set(row.count);
        ready.m_spitOpen.m_spit.m_spitParam.frquency_Hz_Set(1000);
        ready.m_spitOpen.m_spit.m_spitParam.interval_ms_Set(2);
        Ready_Set(ready);
        Axis_At(EEmuAxis::X, 0);
        Axis_At(EEmuAxis::Z, 0);
        CHeadProtect_Ve1& protect = Started();
        ASSERT_GE(When([] { return Position(EEmuAxis::Z) == SpitZ; }), 0);
        // The carriage's move preparation switches spitting off (0); the pass then writes its count.
        ASSERT_GE(When([] { return HeadWrites(RegHead_SpitCount).size() >= 2; }), 0);
        Thread_End(protect);
        EXPECT_EQ(Position(EEmuAxis::X), 500); // 50 mm
        const std::vector<uint32_t> counts = HeadWrites(RegHead_SpitCount);
        EXPECT_EQ(counts.front(), 0u);
        EXPECT_EQ(counts[1], uint32_t(row.count));
        const auto firstPass = [](std::vector<uint32_t> values) {
            values.resize(std::min<size_t>(values.size(), 1));
            return values;
        };
        EXPECT_EQ(firstPass(HeadWrites(RegHead_SpitFrequency)), row.frequencies);
        EXPECT_EQ(firstPass(HeadWrites(RegHead_SpitInterval)), row.intervals);
    }
}

// Absorb every 1 s + 45 s of idle time; the outputs stay on 30 s, not 45, and only the purge output moves.
TEST_F(HeadProtectTest, TheReadyAbsorbSwitchesItsOutputByNameForAtMostThirtySeconds)
{
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    ready.m_enable_spit = true;
    ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = true;
    ready.m_absorbInk.m_enable = true;
    ready.m_absorbInk.m_interval_s = 1;
    ready.m_absorbInk.m_duration_ms = 45000;
    ready.m_absorbInk.m_purge.m_purgeUnitNames = {"Unit1"};
    Ready_Set(ready);
    OutputWord_Set(Suction);

    const int64_t start = CTiberonClock::Now_ms();
    Started();
    ASSERT_GE(When([] { return (OutputWord() & PumpA) != 0; }), 0);
    ASSERT_GE(When([] { return (OutputWord() & PumpA) == 0; }), 0);
    // The span is judged from the clock times the board recorded the two writes at: a polled moment is
    // late by up to a poll, which can make a polled span short.
    std::vector<SEmuDriveOutputWrite> writes;
    for (const auto& w : draviktest::Emu().DriveOutputWrites_Get())
        if (w.Channel == 0 && w.Register == RegMain_DriveOutputWord)
            writes.push_back(w);
    const auto on = std::find_if(writes.begin(), writes.end(), [](const auto& w) { return (w.Value & PumpA) != 0; });
    ASSERT_NE(on, writes.end());
    const auto off = std::find_if(on, writes.end(), [](const auto& w) { return (w.Value & PumpA) == 0; });
    ASSERT_NE(off, writes.end());
    EXPECT_GE(on->ClockMs - start, 46000);
    EXPECT_EQ(on->Value, Suction | PumpA);
    EXPECT_GE(off->ClockMs - on->ClockMs, 30000);
    EXPECT_LT(off->ClockMs - on->ClockMs, 45000);
    EXPECT_EQ(off->Value, Suction);
}

// The global's own thread runs the automatic cleaning (a programme of one 10 s wait, due every 8 s of
// idle time). A cleaning that outlasts the next multiple runs the next one right after it ends: the
// count goes by the idle time since the timer start, not since the end of the last cleaning.
TEST_F(HeadProtectTest, TheAutomaticCleaningFallsDueAtWholeMultiplesOfItsInterval)
{
    CPWCConfigCleanData automatic;
    automatic.m_cleanType = EPwcCleanType::Auto;
    CPWCConfigCleanData_Sub programme;
    CPWCParam_Wait wait;
    wait.m_duration_ms = 10000;
    programme.Step_Add(wait);
    automatic.m_programmes.push_back(programme);
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({automatic}, false));
    PWCParam_Clean_WhenReady whenReady;
    whenReady.m_enable = true;
    whenReady.m_interval_s = 8;
    whenReady.m_autoCleanType = EAutoCleanType::CleanList;
    whenReady.m_clean_SubItemIndex = 0;
    ASSERT_TRUE(GC_Helper::PWCAutoClean().pwcParam_Clean_WhenReady_Set(whenReady, false));

    // The moments come from the runner's own printer-status messages, stamped on its thread as it posts
    // them: a cleaning's first message (0 %) follows its start, its last (100 %) precedes its end, so the
    // span between two cleanings is never measured short, and a late poll here cannot lengthen it.
    StatusPosts_Start();
    const int64_t start = CTiberonClock::Now_ms();
    ASSERT_TRUE(PWC_Helper::Initialize());
    ASSERT_GE(When([] {
                  const auto posts = StatusPosts();
                  return std::count_if(posts.begin(), posts.end(), [](const auto& p) { return p.second < 100.0f; }) >= 2;
              }),
              0);
    EXPECT_TRUE(PWC_Helper::HeadProtect_Stop());
    StatusPosts_Stop();
    const auto posts = StatusPosts();
    const auto begun = [](const auto& p) { return p.second < 100.0f; };
    const auto ended = [](const auto& p) { return p.second >= 100.0f; };
    const auto first = std::find_if(posts.begin(), posts.end(), begun);
    ASSERT_NE(first, posts.end());
    const auto firstEnd = std::find_if(first, posts.end(), ended);
    ASSERT_NE(firstEnd, posts.end());
    const auto second = std::find_if(firstEnd, posts.end(), begun);
    ASSERT_NE(second, posts.end());
    EXPECT_GE(first->first - start, 8000);
    EXPECT_GE(second->first - start, 16000);
    // Counted from the end, the next one would wait the whole 8 s after it: any shorter gap tells the
    // two apart, whatever the load delays the runner by.
    EXPECT_LT(second->first - firstEnd->first, 8000);
}

// A ready-parameter update restarts the idle count: the cleaning due 8 s after the start comes 8 s after
// the update instead.
TEST_F(HeadProtectTest, AReadyParameterUpdateRestartsTheIdleCount)
{
    CPWCConfigCleanData automatic;
    automatic.m_cleanType = EPwcCleanType::Auto;
    CPWCConfigCleanData_Sub programme;
    programme.Step_Add(CPWCParam_Wait());
    automatic.m_programmes.push_back(programme);
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({automatic}, false));
    PWCParam_Clean_WhenReady whenReady;
    whenReady.m_enable = true;
    whenReady.m_interval_s = 8;
    whenReady.m_autoCleanType = EAutoCleanType::CleanList;
    ASSERT_TRUE(GC_Helper::PWCAutoClean().pwcParam_Clean_WhenReady_Set(whenReady, false));

    ASSERT_TRUE(PWC_Helper::Initialize());
    CTiberonClock::Sleep_ms(4000);
    const int64_t update = CTiberonClock::Now_ms();
    ASSERT_TRUE(PWC_Helper::HeadProtect_Get().ReadyParam_Update());
    const int64_t first = When([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Clean; });
    ASSERT_GE(first, 0);
    EXPECT_GE(first - update, 8000);
    EXPECT_TRUE(PWC_Helper::HeadProtect_Stop());
}

TEST_F(HeadProtectTest, IsMatchConditionNamesTheFirstConditionNotMet)
{
    std::wstring reason = L"untouched";
    CHeadProtect_Ve1 idle;
    EXPECT_FALSE(idle.IsMatchCondition(reason));
    EXPECT_EQ(reason, L"Thead_Running = false");

    auto z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    // The thread runs but is held between two passes, so that it does not move anything itself while
    // the conditions change.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    CHeadProtect_Ve1& protect = Started();
    protect.Pause();
    ASSERT_TRUE(protect.Wait_Paused(EndBound_ms));
    struct Row
    {
        const char* name;
        std::function<void()> arrange;
        const wchar_t* reason; // null: the conditions hold
    };
    const Row rows[] = {
        {"printing", [] {}, L"Printer_Status = Printing"},
        {"disabled", [&] { protect.Enable_Set(false); }, L"Thead_Enable = false"},
        {"start-up not finished", [&] {
             protect.Enable_Set(true);
             PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Pause);
             Report_Set(EEmuReportWord::WorkStatus, 0);
         }, L"IsInitCompleted() = false"},
        {"Z busy", [] { Report_Set(EEmuReportWord::WorkStatus, InitCompleted | tarnoveltest::Busy_Z); },
         L"IsMotorBusy_Z() = true"},
        {"X away", [] {
             Report_Set(EEmuReportWord::WorkStatus, InitCompleted);
             Axis_At(EEmuAxis::X, 300);
         }, L"IsMotorAtOrigin_X() = false"},
        {"X busy", [] {
             Axis_At(EEmuAxis::X, 0);
             Report_Set(EEmuReportWord::WorkStatus, InitCompleted | tarnoveltest::Busy_X);
         }, L"IsMotorBusy_X() = true"},
        {"Y away, not asked for", [] {
             Report_Set(EEmuReportWord::WorkStatus, InitCompleted);
             Axis_At(EEmuAxis::Y, 800);
         }, nullptr},
        {"Y away, tray parked before Y moves", [] {
             SMoveCondition_y condition;
             condition.tray2Origin = true;
             ASSERT_TRUE(GC_Helper::AxisParam().MoveCondition_y_Set(condition, false));
         }, L"IsMotorAtOrigin_Y = false"},
        {"Y busy", [] {
             Axis_At(EEmuAxis::Y, 0);
             Report_Set(EEmuReportWord::WorkStatus, InitCompleted | tarnoveltest::Busy_Y);
         }, L"IsMotorBusy_Y() = true"},
        {"all met", [] { Report_Set(EEmuReportWord::WorkStatus, InitCompleted); }, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        row.arrange();
        bool matched = false;
        On_FreshLink([&] {
            reason = L"untouched";
            matched = protect.IsMatchCondition(reason);
            return true;
        });
        EXPECT_EQ(matched, row.reason == nullptr);
        EXPECT_EQ(reason, row.reason == nullptr ? L"untouched" : row.reason);
    }
    protect.Resume();
}

TEST_F(HeadProtectTest, ASecondCreateLeavesTheRunningThreadAlone)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    CHeadProtect_Ve1& protect = Started();
    protect.Enable_Set(false);
    const std::string mark = Log_Mark();
    EXPECT_TRUE(protect.Create());
    EXPECT_NE(Log_After(mark).find("run two times."), std::string::npos);
    EXPECT_FALSE(protect.Enable_Get());
    EXPECT_TRUE(protect.ReadyParam_Update());
    // Ended and waited for, it starts again with the flag set.
    Thread_End(protect);
    EXPECT_TRUE(protect.Create());
    EXPECT_TRUE(protect.Enable_Get());
}

// PowerOff ends the thread, then parks only an idle, enabled machine at rest: carriage home, Z to its
// origin position when it parks there. A homing that leaves X off its origin stops the parking there.
TEST_F(HeadProtectTest, PowerOffParksOnlyAnIdleMachine)
{
    struct Row
    {
        const char* name;
        bool enabled;
        EFallowmere status;
        bool parkZ;
        float xOrigin_mm;
        int32_t x, z; // afterwards
    };
    const Row rows[] = {
        {"disabled", false, EFallowmere::Ready, true, 0.0f, 500, 800},
        {"printing", true, EFallowmere::Printing, true, 0.0f, 500, 800},
        {"parked", true, EFallowmere::Ready, true, 0.0f, 0, 300},
        {"Z not parked", true, EFallowmere::Printing_Pause, false, 0.0f, 0, 800},
        {"X off its origin after the homing", true, EFallowmere::Ready, true, 30.0f, 0, 800},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto z = GC_Helper::AxisParam().AxisCommon_z();
        z.parkAtOrigin = row.parkZ;
        z.origin_mm = 3.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
        auto x = GC_Helper::AxisParam().AxisCommon_x();
        x.Origin_mm = row.xOrigin_mm;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        Axis_At(EEmuAxis::X, 500);
        Axis_At(EEmuAxis::Z, 800);
        // Started while printing, so the thread itself does nothing before the power-off; it has taken the
        // abort once the power-off returns.
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
        CHeadProtect_Ve1& protect = Started();
        protect.Enable_Set(row.enabled);
        PS_Helper::Fallowmere_Test_Set(row.status);
        if (row.x == 0)
        {
            // The parking rows end the thread first, so that the link check follows a fresh packet; a
            // power-off that moved nothing can be repeated.
            protect.Abort();
            ASSERT_TRUE(Ends(protect));
            On_FreshLink([&] {
                EXPECT_TRUE(protect.PowerOff());
                return Position(EEmuAxis::X) == 500 && Position(EEmuAxis::Z) == 800;
            });
        }
        else
        {
            EXPECT_TRUE(protect.PowerOff());
        }
        EXPECT_FALSE(protect.joinable());
        EXPECT_EQ(Position(EEmuAxis::X), row.x);
        EXPECT_EQ(Position(EEmuAxis::Z), row.z);
    }
}

// USB main-board outputs: M1_K is bit 7 and M1_C bit 6 of 0x401E.
constexpr uint8_t UsbBit_K = 0x80;
constexpr uint8_t UsbBit_C = 0x40;
constexpr int UsbOutput_K = 1;  // the board numbers 0x401E bit 7 as drive output 1

class UsbHeadProtectTest : public umbrisktest::UmbriskUsbTest
{
protected:
    void SetUp() override
    {
        // Waveforms selected head by head, so that opening the micro-spit finds a waveform for its head.
        SPrinterProperty_Board board;
        board.DividWaveMode = true;
        ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
        umbrisktest::UmbriskUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(GC_Helper::HeadSetting().WaveformUsb_list_Set({3, 2, 1, 1}, false));
        PurgeUnits_Define({{"Unit1", {"M1_K"}}});
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 1500, 200, 0, 25},
                                                           false));
    }

    void TearDown() override
    {
        if (m_protect)
        {
            m_protect->Abort();
            EXPECT_TRUE(Ends(*m_protect));
        }
        umbrisktest::UmbriskUsbTest::TearDown();
    }

    static uint8_t Outputs() { return draviktest::Emu().Register_Get(0x401E); }

    std::unique_ptr<CHeadProtect_Ve1> m_protect;
};

// On USB too the ready absorb switches its purge output on and off by name, beside another output.
TEST_F(UsbHeadProtectTest, TheReadyAbsorbSwitchesOnlyItsOutput)
{
    CPWCParam_Ready ready;
    ready.m_enable_spit = true;
    ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = true;
    ready.m_absorbInk.m_enable = true;
    ready.m_absorbInk.m_interval_s = 1;
    ready.m_absorbInk.m_duration_ms = 2000;
    ready.m_absorbInk.m_purge.m_purgeUnitNames = {"Unit1"};
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
    ASSERT_TRUE(DCC_Helper::DriveOutput_openCertain({"M1_C"}));

    // Judged from the board's record of output changes since here: a poll of the register can miss a
    // 2 s absorb (200 ms of real time) on a loaded machine.
    const size_t before = draviktest::Emu().UsbOutputChanges_Get().size();
    m_protect = std::make_unique<CHeadProtect_Ve1>();
    ASSERT_TRUE(m_protect->Create());
    const auto changes = [before] {
        const auto all = draviktest::Emu().UsbOutputChanges_Get();
        return std::vector<SEmuUsbOutputChange>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    };
    ASSERT_TRUE(Eventually([&] { return changes().size() >= 2; }));
    const auto seen = changes();
    EXPECT_EQ(std::make_pair(seen[0].Output, seen[0].On), std::make_pair(UsbOutput_K, true));
    EXPECT_EQ(std::make_pair(seen[1].Output, seen[1].On), std::make_pair(UsbOutput_K, false));
    EXPECT_EQ(Outputs() & UsbBit_C, UsbBit_C);
}

} // namespace headprotecttest
