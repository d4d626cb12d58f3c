// The verify moves of the simple cleaning page and the white-ink board calls on the emulated printer:
// what each verify asks the motion layer for and what the printer ran, the printer status before,
// during and after, the Clean-status rule and the motion bound of the wiper and tray verifies, the
// page workers joined during an X verify, and the white-ink registers.
#include <gtest/gtest.h>

#include <mutex>

#include "CEmuPrinter.h"
#include "DravikFixture.h"
#include "CTiberonClock.h"
#include "CheckBoxUI_Custom.h"
#include "CleanSimpleConfig_Control.h"
#include "CleanSimpleConfig_tray_Control.h"
#include "CleanSimple_Kit.h"
#include "CleaningEditorSupport.h"
#include "CleaningSimpleTestSupport.h"
#include "EditUI_Custom.h"
#include "PageWorkers.h"
#include "SettingsTestSupport.h"
#include "TarnovelHelper.h"
#include "UiMachineStack.h"
#include "WhiteInkRoad_loop_Control.h"
#include "WhiteInkSetting_Control.h"
#include "WhiteInk_stir_Control.h"

namespace
{
using namespace CleaningSimpleTest;
using settingstest::CErrorLogMark;

// One motion call of a verify as the page made it, with the status then and the clock time.
struct SSimpleCall
{
    // The label the observer hands over, such as "the X homing"; the tests compare these texts
    // exactly, so a reworded label in the page breaks them.
    std::string what;
    int pulses = 0;
    // For the X verify, this flag has to be on the first jog after the homing and off on a second
    // one.
    bool prepare = false;
    EFallowmere status = EFallowmere(0);
    // Taken from CTiberonClock like the other times here, so the difference of two calls can be
    // held against the 2000 ms pause.
    int64_t at_ms = 0;
};

// Filters the printer's log by motor. The from index counts entries of the whole log, all motors
// together, so callers take it from MotorMoves_Get().size() before a click, not from an earlier
// filtered result.
std::vector<SEmuMotorMove> simpleStack_moves(EEmuMotor motor, size_t from = 0)
{
    std::vector<SEmuMotorMove> moves;
    // One copy is taken up front, so the loop's size and elements stay consistent while a worker
    // may still be adding moves.
    const std::vector<SEmuMotorMove> all = CEmuPrinter::Instance().MotorMoves_Get();
    for (size_t i = from; i < all.size(); ++i)
        if (all[i].Motor == motor)
            moves.push_back(all[i]);
    return moves;
}

// Fixture for the USB stack: SetUp brings the emulated machine to Ready and hooks an observer into
// the page's motion calls, the tests click and compare m_calls with the printer's own log, and
// TearDown undoes the process-wide switches so the next test starts from the same state.
class CleaningSimpleStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
        // The verifies are refused in any status but Ready, so no test may begin before the stack
        // has arrived there.
        ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }, 600000));
        CSerialize_LocalString::IdText_Set(true);
        simple_Seed();
        CleaningTest::axes_Set(true, true, true);
        // An X verify runs on a page worker while the test thread reads, hence the lock. The
        // status and time are sampled inside the call, so they show what held at that moment and
        // not after the verify.
        CleanSimple_Kit::MotionObserver_Test_Set([this](const std::string& what, int pulses, bool prepare) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.push_back({what, pulses, prepare, PS_Helper::Fallowmere_Get(), CTiberonClock::Now_ms()});
        });
        // Last step of the setup: the status changes of the start-up must not appear in the lists
        // that the tests compare in full.
        PS_Helper::Transitions_Clear();
    }
    void TearDown() override
    {
        // Faults go first, because a motor that does not come to rest would keep its worker
        // running and the wait below would use up its whole limit.
        for (EEmuMotor motor : {EEmuMotor::Wiper, EEmuMotor::Tray, EEmuMotor::X})
            CEmuPrinter::Instance().Motor_Fault_Set(motor, EEmuMotorFault::None);
        UiTestKit::waitUntil([] { return PageWorkers::Running() == 0; }, 600000);
        // The observer captures this fixture, so it is removed after the workers have ended and
        // before the fixture is destroyed.
        CleanSimple_Kit::MotionObserver_Test_Set(nullptr);
        wendlecot_test::RecordSet_Refuse("");
        CEmuPrinter::Instance().RegisterFaults_Clear();
        CSerialize_LocalString::IdText_Set(false);
    }
    std::vector<SSimpleCall> calls()
    {
        // Returns a copy made under the lock; a reference would let a worker's push_back move the
        // elements while a test reads them.
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    void calls_Clear()
    {
        // Separates the cases within one test: calls made before this point no longer count in the
        // next comparison.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.clear();
    }
    CleanSimpleConfig_Control* page_In(UiTestKit::HostWindow& host)
    {
        auto* page = new CleanSimpleConfig_Control(host.pmp());
        host.add(page);
        host.show();
        return page;
    }
    // The X verify of a row, clicked, to its end.
    static bool xVerify_Run(const CleanSimpleConfig_Control::SItemParam_X& row)
    {
        // The click merely starts the worker, so the end is seen by the worker count falling to 0.
        // True does not mean that anything moved: a refused verify gives true as well.
        return UiTestKit::click(row.verify) && UiTestKit::waitUntil([] { return PageWorkers::Running() == 0; }, 600000);
    }
    // The exact list of changes for one completed verify. A verify that entered Clean twice, or
    // did not give Ready back, differs from it.
    static std::vector<std::pair<EFallowmere, EFallowmere>> readyCleanReady()
    {
        return {{EFallowmere::Ready, EFallowmere::Clean}, {EFallowmere::Clean, EFallowmere::Ready}};
    }

    // Declared first and so destroyed last, after the call list and the mutex.
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    std::mutex m_mutex;
    std::vector<SSimpleCall> m_calls;
};

// Reduces the calls to their labels, so order and number are checked in one comparison before any
// test indexes into the list.
std::vector<std::string> simpleStack_whats(const std::vector<SSimpleCall>& calls)
{
    std::vector<std::string> whats;
    for (const SSimpleCall& call : calls)
        whats.push_back(call.what);
    return whats;
}
} // namespace

// Runs the first X row twice, with a prepare distance and without one, and compares the page's
// calls with what the printer logged.
TEST_F(CleaningSimpleStack, TheXVerifyHomesMovesPausesMovesAndHomesInTheCleanStatus)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    // A ratio other than 1 makes a forgotten factor visible in the pulse counts.
    x.gearRatio = 1.37;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    // The machine's tray has no origin sensor: the X jog's preparation would give the jog up.
    CleaningTest::axes_Set(true, false, true);
    UiTestKit::HostWindow host(1600, 1000);
    CleanSimpleConfig_Control* page = page_In(host);
    // Millimetres become pixels first, then the ratio is applied and the fraction cut off, not
    // rounded: 101 pixels would give 138.37 and so 138 pulses. Another order of conversion could
    // differ by a pulse.
    const int prepare = static_cast<int>(GC_Helper::mm_2_pixel_X(10.0f) * 1.37);
    const int wipe = static_cast<int>(GC_Helper::mm_2_pixel_X(20.0f) * 1.37);

    // 10 / 20 mm on the USB link.
    size_t before = CEmuPrinter::Instance().MotorMoves_Get().size();
    ASSERT_TRUE(xVerify_Run(page->Rows_X()[0]));
    std::vector<SSimpleCall> made = calls();
    const std::vector<std::string> full{"the X homing", "the X move", "the X move", "the X homing"};
    // An ASSERT, since the lines below index made[1] and made[2] and need all four calls to be
    // there.
    ASSERT_EQ(simpleStack_whats(made), full);
    EXPECT_EQ(made[1].pulses, prepare);
    EXPECT_TRUE(made[1].prepare);
    EXPECT_EQ(made[2].pulses, wipe);
    EXPECT_FALSE(made[2].prepare);
    // Measured from call to call, so this is a lower bound for the gap between the two jogs, not
    // the exact length of the pause.
    EXPECT_GE(made[2].at_ms - made[1].at_ms, 2000);
    for (const SSimpleCall& call : made)
        EXPECT_EQ(call.status, EFallowmere::Clean) << call.what;
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_EQ(PS_Helper::Transitions_Get(), readyCleanReady());
    // The printer ran both jogs, positive, by those pulses.
    std::vector<uint32_t> jogs;
    // Only positive moves are collected, and the comparison below allows exactly two, so the
    // homings may not add a positive move of their own.
    for (const SEmuMotorMove& move : simpleStack_moves(EEmuMotor::X, before))
        if (move.Direction > 0)
            jogs.push_back(move.Length);
    EXPECT_EQ(jogs, (std::vector<uint32_t>{static_cast<uint32_t>(prepare), static_cast<uint32_t>(wipe)}));

    // 0 / 20 mm: the wipe move takes the prepare flag.
    calls_Clear();
    // With no prepare distance the first jog drops out. The sequence shrinks from four calls to
    // three, and the pause now lies between the homing and the wipe move.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Rows_X()[0].headPrepare_edit, L"0"));
    ASSERT_TRUE(xVerify_Run(page->Rows_X()[0]));
    made = calls();
    ASSERT_EQ(simpleStack_whats(made), (std::vector<std::string>{"the X homing", "the X move", "the X homing"}));
    EXPECT_EQ(made[1].pulses, wipe);
    EXPECT_TRUE(made[1].prepare);
    EXPECT_GE(made[1].at_ms - made[0].at_ms, 2000);
}

// Clean is tried as well as Printing, because it is the status a running verify holds; refusing it
// is what keeps two verifies apart.
TEST_F(CleaningSimpleStack, AVerifyOutsideReadyMovesNothingAndLogsFailure)
{
    UiTestKit::HostWindow host(1600, 1000);
    CleanSimpleConfig_Control* page = page_In(host);
    CleanSimpleConfig_tray_Control* tray = page->Tray_Get();
    ASSERT_NE(tray, nullptr);
    for (const EFallowmere status : {EFallowmere::Printing, EFallowmere::Clean})
    {
        SCOPED_TRACE(static_cast<int>(status));
        // Forces the status without a real print or cleaning, so nothing else moves the motors
        // during the check.
        PS_Helper::Fallowmere_Test_Set(status);
        const size_t before = CEmuPrinter::Instance().MotorMoves_Get().size();
        const CErrorLogMark mark;
        ASSERT_TRUE(xVerify_Run(page->Rows_X()[0]));
        ASSERT_TRUE(UiTestKit::click(page->Rows_Wiper()[0].verify));
        ASSERT_TRUE(UiTestKit::click(tray->Wipe_Get().verify));
        // One refusal for each of the three buttons; exactly 3 also rules out a button that logs
        // twice.
        EXPECT_EQ(mark.Count("needs the printer ready"), 3u) << mark.Text();
        EXPECT_TRUE(calls().empty());
        EXPECT_EQ(CEmuPrinter::Instance().MotorMoves_Get().size(), before);
        // A refused verify did not take the status, so it must not hand back Ready over somebody
        // else's Printing or Clean.
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), status);
    }
    // Undoes the forced status so that the teardown does not run in Clean.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
}

// Mutual exclusion of X verifies rests on the status: a second click while the first runs is refused.
TEST_F(CleaningSimpleStack, ASecondXVerifyWhileTheFirstRunsIsRefusedAndOtherClicksAreHandledAtOnce)
{
    CleaningTest::axes_Set(true, false, true);
    UiTestKit::HostWindow host(1600, 1000);
    CleanSimpleConfig_Control* page = page_In(host);
    // An hour per move keeps the first verify in its motion for as long as the test needs, without
    // depending on timing.
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, 3600000);
    const size_t before = CEmuPrinter::Instance().MotorMoves_Get().size();
    ASSERT_TRUE(UiTestKit::click(page->Rows_X()[0].verify));
    // Waits for a logged X move, not just for the click, so the second click surely meets a verify
    // under way.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !simpleStack_moves(EEmuMotor::X, before).empty(); }, 600000));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Clean);
    const CErrorLogMark mark;
    ASSERT_TRUE(UiTestKit::click(page->Rows_X()[1].verify));
    // Polled, because the refusal need not be in the log by the time the click returns.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return mark.Has("needs the printer ready"); }, 600000)) << mark.Text();
    // The page answers while the worker moves: an edit typed and left stores at once.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Speed_X_Edit(), L"6100"));
    // The seeded record holds 6000, so 6100 can only come from the edit just left.
    EXPECT_EQ(motor_Of(EMotorParamType::X_Clean).maxFreq, 6100);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Clean);
    // Set back before the stop: the stop lets the verify go on to its next moves, which would
    // otherwise start with the hour still in force.
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, 30);
    ASSERT_TRUE(TarnovelHelper::Move_Stop(EMotorId::X));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PageWorkers::Running() == 0; }, 600000));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

// Here the calls are read right after each click without waiting, so the test also relies on the
// wiper and tray verifies finishing inside the click, unlike the X verify.
TEST_F(CleaningSimpleStack, TheWiperAndTrayVerifiesMoveAsTheirRowsSay)
{
    UiTestKit::HostWindow host(1600, 1000);
    CleanSimpleConfig_Control* page = page_In(host);
    CleanSimpleConfig_tray_Control* tray = page->Tray_Get();
    ASSERT_NE(tray, nullptr);

    // Wiper 0: home, 2 s, home.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Rows_Wiper()[0].brushPosition_edit, L"0"));
    ASSERT_TRUE(UiTestKit::click(page->Rows_Wiper()[0].verify));
    std::vector<SSimpleCall> made = calls();
    ASSERT_EQ(simpleStack_whats(made), (std::vector<std::string>{"the wiper homing", "the wiper homing"}));
    EXPECT_GE(made[1].at_ms - made[0].at_ms, 2000);
    for (const SSimpleCall& call : made)
        EXPECT_EQ(call.status, EFallowmere::Clean);
    EXPECT_EQ(PS_Helper::Transitions_Get(), readyCleanReady());

    // Wiper 300 (the row's stored brush position): the move between.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Rows_Wiper()[0].brushPosition_edit, L"300"));
    calls_Clear();
    size_t before = CEmuPrinter::Instance().MotorMoves_Get().size();
    ASSERT_TRUE(UiTestKit::click(page->Rows_Wiper()[0].verify));
    made = calls();
    ASSERT_EQ(simpleStack_whats(made), (std::vector<std::string>{"the wiper homing", "the wiper move", "the wiper homing"}));
    EXPECT_EQ(made[1].pulses, 300);
    // The log also holds the homings on either side, so the 300-pulse move is searched for and not
    // expected at a fixed place.
    bool ran = false;
    for (const SEmuMotorMove& move : simpleStack_moves(EEmuMotor::Wiper, before))
        ran = ran || (move.Direction > 0 && move.Length == 300u);
    EXPECT_TRUE(ran);

    // Tray 400: home and lift, no pause, no return; -5: home only.
    struct STrayCase
    {
        const wchar_t* typed;
        std::vector<std::string> whats;
    };
    for (const STrayCase& c : {STrayCase{L"400", {"the tray homing", "the tray move"}}, STrayCase{L"-5", {"the tray homing"}}})
    {
        SCOPED_TRACE(testing::Message() << c.typed);
        tray->Wipe_Get().edit->SetText(c.typed);
        calls_Clear();
        PS_Helper::Transitions_Clear();
        before = CEmuPrinter::Instance().MotorMoves_Get().size();
        ASSERT_TRUE(UiTestKit::click(tray->Wipe_Get().verify));
        made = calls();
        ASSERT_EQ(simpleStack_whats(made), c.whats);
        // True for the 400 case alone; -5 makes no move to look at.
        if (made.size() == 2)
        {
            EXPECT_EQ(made[1].pulses, 400);
            const std::vector<SEmuMotorMove> moves = simpleStack_moves(EEmuMotor::Tray, before);
            ASSERT_FALSE(moves.empty());
            // The lift is the verify's last motion, as no homing follows it, so the last tray
            // entry must be the 400-pulse move upward in the count.
            EXPECT_EQ(moves.back().Direction, 1);
            EXPECT_EQ(moves.back().Length, 400u);
        }
        EXPECT_EQ(PS_Helper::Transitions_Get(), readyCleanReady());
    }
}

// A motor that never reports rest, or a move that lasts an hour: each verify gives its call up after
// 60 s of clock time, stops the axis and gives the status back.
TEST_F(CleaningSimpleStack, AWiperOrTrayThatNeverRestsEndsTheVerifyAfterTheBound)
{
    UiTestKit::HostWindow host(1600, 1000);
    CleanSimpleConfig_Control* page = page_In(host);
    CleanSimpleConfig_tray_Control* tray = page->Tray_Get();
    ASSERT_NE(tray, nullptr);
    struct SCase
    {
        EEmuMotor motor;
        DuiLib::CControlUI* button;
        // The motion expected to run out of time; it becomes part of the awaited log text, as in
        // "failure: the wiper homing did not end within 60000 ms".
        const char* what;
        bool neverRests; // else an hour's move
    };
    // The third case relies on the seeded brush position of 300, without which there is no wiper
    // move. Its homing has to get through although the hour is already set, since the failure must
    // name the move.
    for (const SCase& c : {SCase{EEmuMotor::Wiper, page->Rows_Wiper()[0].verify, "the wiper homing", true},
                           SCase{EEmuMotor::Tray, tray->Wipe_Get().verify, "the tray homing", true},
                           SCase{EEmuMotor::Wiper, page->Rows_Wiper()[0].verify, "the wiper move", false}})
    {
        SCOPED_TRACE(testing::Message() << c.what << (c.neverRests ? ", never at rest" : ", an hour's move"));
        if (c.neverRests)
            CEmuPrinter::Instance().Motor_Fault_Set(c.motor, EEmuMotorFault::NeverRests);
        else
            CEmuPrinter::Instance().Motor_MoveTime_Set(c.motor, 3600000);
        PS_Helper::Transitions_Clear();
        const size_t before = CEmuPrinter::Instance().MotorMoves_Get().size();
        const CErrorLogMark mark;
        const int64_t start = CTiberonClock::Now_ms();
        ASSERT_TRUE(UiTestKit::click(c.button));
        // The click itself spans the whole wait, so the time around it shows that the verify did
        // not give up early.
        EXPECT_GE(CTiberonClock::Now_ms() - start, 60000);
        EXPECT_TRUE(mark.Has(std::string("failure: ") + c.what + " did not end within 60000 ms")) << mark.Text();
        // Giving up includes stopping the axis, and that stop has to succeed even for a motor that
        // does not report rest.
        EXPECT_FALSE(mark.Has("failure: the axis was not stopped")) << mark.Text();
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        EXPECT_EQ(PS_Helper::Transitions_Get(), readyCleanReady());
        if (!c.neverRests)
        {
            // The running move was stopped.
            ASSERT_TRUE(UiTestKit::waitUntil([&] {
                const auto moves = simpleStack_moves(c.motor, before);
                return !moves.empty() && moves.back().Ended;
            }, 600000));
            // Ended alone would also be true of a move that ran its full hour; Stopped shows it
            // was cut short.
            EXPECT_TRUE(simpleStack_moves(c.motor, before).back().Stopped);
            CEmuPrinter::Instance().Motor_MoveTime_Set(c.motor, 30);
        }
        // The motion call ends once the motor rests again.
        CEmuPrinter::Instance().Motor_Fault_Set(c.motor, EEmuMotorFault::None);
        // A worker left over from this case would otherwise still be busy with the motor when the
        // next case starts.
        ASSERT_TRUE(UiTestKit::waitUntil([] { return PageWorkers::Running() == 0; }, 600000));
    }
}

// The program's end joins the page workers: Join during an X verify returns only after its last
// homing, and a verify started after it is refused.
TEST_F(CleaningSimpleStack, JoinDuringAnXVerifyWaitsForItsLastHomingAndRefusesLaterOnes)
{
    CleaningTest::axes_Set(true, false, true);
    UiTestKit::HostWindow host(1600, 1000);
    CleanSimpleConfig_Control* page = page_In(host);
    ASSERT_TRUE(UiTestKit::click(page->Rows_X()[0].verify));
    // Waits for the first motion call, so that Join falls in the middle of the verify and not
    // before it has begun.
    ASSERT_TRUE(UiTestKit::waitUntil([this] { return !calls().empty(); }, 600000));
    PageWorkers::Join();
    // All four calls are there, so Join let the verify run out instead of breaking it off after
    // the current motion.
    EXPECT_EQ(simpleStack_whats(calls()), (std::vector<std::string>{"the X homing", "the X move", "the X move", "the X homing"}));
    EXPECT_EQ(PS_Helper::Transitions_Get(), readyCleanReady());
    EXPECT_EQ(PageWorkers::Running(), 0);

    calls_Clear();
    const CErrorLogMark mark;
    ASSERT_TRUE(UiTestKit::click(page->Rows_X()[0].verify));
    EXPECT_TRUE(mark.Has("failure: the X verify did not start")) << mark.Text();
    // The wiper verify's motion calls are refused too, the status given back.
    ASSERT_TRUE(UiTestKit::click(page->Rows_Wiper()[0].verify));
    EXPECT_TRUE(mark.Has("failure: no worker for the wiper homing")) << mark.Text();
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    // The refusal after Join outlasts this test, so it is lifted here; later tests could not start
    // a verify otherwise.
    PageWorkers::Join_Test_Reset();
}

namespace
{
// The packet link's boards, through the device stack's own fixture (the UI machine's stack tier does
// not reach Ready on this link).
class CleaningSimplePacket : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
        CSerialize_LocalString::IdText_Set(true);
        simple_Seed();
        CleaningTest::axes_Set(false, false, true);
        // Keeps label and pulses and drops the prepare flag, which the packet test does not look
        // at.
        CleanSimple_Kit::MotionObserver_Test_Set([this](const std::string& what, int pulses, bool) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_moves.emplace_back(what, pulses);
        });
    }
    void TearDown() override
    {
        // Same order as in the USB fixture: workers out, then the observer, and the device stack
        // last, as a running verify still needs it.
        UiTestKit::waitUntil([] { return PageWorkers::Running() == 0; }, 600000);
        CleanSimple_Kit::MotionObserver_Test_Set(nullptr);
        CSerialize_LocalString::IdText_Set(false);
        draviktest::DravikStackTest::TearDown();
    }
    // Built with the fixture object, so the machine's settings exist before SetUp starts the stack
    // and seeds the records.
    UiTestKit::UiMachine m_machine{"packet-link"};
    std::mutex m_mutex;
    std::vector<std::pair<std::string, int>> m_moves;
};
} // namespace

// On the packet link the X jogs count pixels, whatever the gear ratio.
TEST_F(CleaningSimplePacket, TheXVerifyJogsByThePixelCount)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    // The same ratio and the same 10 / 20 mm row as in the USB test, but the expected counts below
    // carry no factor; a ratio applied here would make them 1.37 times too large.
    x.gearRatio = 1.37;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    UiTestKit::HostWindow host(1600, 1000);
    auto* page = new CleanSimpleConfig_Control(host.pmp());
    host.add(page);
    host.show();
    ASSERT_TRUE(UiTestKit::click(page->Rows_X()[0].verify));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PageWorkers::Running() == 0; }, 600000));
    std::vector<int> jogs;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& [what, pulses] : m_moves)
            if (what == "the X move")
                jogs.push_back(pulses);
    }
    EXPECT_EQ(jogs, (std::vector<int>{GC_Helper::mm_2_pixel_X(10.0f), GC_Helper::mm_2_pixel_X(20.0f)}));
}

namespace
{
// Reuses the USB fixture for the white-ink page. Its page_In hides the inherited one, so these
// tests get the white-ink page from the same call.
class WhiteInkStack : public CleaningSimpleStack
{
protected:
    static uint32_t reg16(uint16_t address)
    {
        // Low byte at the address, high byte at the next one. For 345 the registers hold 89 and 1:
        // 89 + 1 * 256 = 345.
        return CEmuPrinter::Instance().Register_Get(address) | (static_cast<uint32_t>(CEmuPrinter::Instance().Register_Get(address + 1)) << 8);
    }
    WhiteInkSetting_Control* page_In(UiTestKit::HostWindow& host)
    {
        auto* page = new WhiteInkSetting_Control(host.pmp());
        host.add(page);
        host.show();
        return page;
    }
    // An ASSERT failing in here leaves this helper and marks the test as failed, but the calling
    // test carries on.
    static void group_Apply(WhiteInkGroup_Common* group, const wchar_t* interval, const wchar_t* runTime)
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(group->Interval_Get(), interval));
        ASSERT_TRUE(UiTestKit::typeAndLeave(group->RunTime_Get(), runTime));
        ASSERT_TRUE(UiTestKit::click(group->Apply_Get()));
    }
};
} // namespace

TEST_F(WhiteInkStack, ApplySendsTheValuesWhenEnabledAndZerosWhenDisabled)
{
    SWhiteInk_stir stir;
    // Enabled beforehand, as Apply sends the typed values only for an enabled group and
    // group_Apply does not touch the switch.
    stir.Enable = true;
    ASSERT_TRUE(GC_Helper::DeviceDrive().WhiteInk_stir_Set(stir, true));
    SWhiteInk_loop loop;
    loop.Enable = true;
    ASSERT_TRUE(GC_Helper::DeviceDrive().WhiteInk_loop_Set(loop, true));
    UiTestKit::HostWindow host;
    WhiteInkSetting_Control* page = page_In(host);
    const CErrorLogMark mark;
    // 345, like 543 below, does not fit in one byte, so a lost or swapped high byte would show.
    group_Apply(page->Stir_Get(), L"12", L"345");
    EXPECT_EQ(CEmuPrinter::Instance().Register_Get(0x40C3), 12);
    EXPECT_EQ(reg16(0x40C4), 345u);
    group_Apply(page->Loop_Get(), L"21", L"543");
    EXPECT_EQ(CEmuPrinter::Instance().Register_Get(0x4078), 21);
    EXPECT_EQ(reg16(0x4079), 543u);
    EXPECT_NE(CEmuPrinter::Instance().Register_Get(0x4A0F) & 0x20, 0);
    EXPECT_FALSE(mark.Has("failure")) << mark.Text();

    // Disabled: the typed values stored with enable off, zeros sent.
    for (WhiteInkGroup_Common* group : {static_cast<WhiteInkGroup_Common*>(page->Stir_Get()), static_cast<WhiteInkGroup_Common*>(page->Loop_Get())})
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(group->Interval_Get(), L"7"));
        ASSERT_TRUE(UiTestKit::typeAndLeave(group->RunTime_Get(), L"8"));
        // A toggle flips the state; it switches off here because both groups were stored as
        // enabled at the top.
        ASSERT_TRUE(UiTestKit::toggle(group->Enable_Get()));
        ASSERT_TRUE(UiTestKit::click(group->Apply_Get()));
    }
    // 7 and 8 were typed, so the zeros can come from the disabled switch alone and not from the
    // edits.
    EXPECT_EQ(CEmuPrinter::Instance().Register_Get(0x40C3), 0);
    EXPECT_EQ(reg16(0x40C4), 0u);
    EXPECT_EQ(CEmuPrinter::Instance().Register_Get(0x4078), 0);
    EXPECT_EQ(reg16(0x4079), 0u);
    EXPECT_EQ(CEmuPrinter::Instance().Register_Get(0x4A0F) & 0x20, 0);
    // Reads the records again from the store, so the checks below do not pass on values held
    // merely in memory.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FALSE(GC_Helper::DeviceDrive().WhiteInk_stir().Enable);
    EXPECT_EQ(GC_Helper::DeviceDrive().WhiteInk_stir().Interval_s, 7);
    EXPECT_EQ(GC_Helper::DeviceDrive().WhiteInk_loop().RunTime_s, 8);
}

TEST_F(WhiteInkStack, ARefusedBoardOrStoreIsLoggedAndTheOtherStillDone)
{
    SWhiteInk_stir stir;
    stir.Enable = true;
    ASSERT_TRUE(GC_Helper::DeviceDrive().WhiteInk_stir_Set(stir, true));
    UiTestKit::HostWindow host;
    WhiteInkSetting_Control* page = page_In(host);

    // The board refuses: logged, the record stored.
    CEmuPrinter::Instance().RegisterFault_Inject(SEmuRegisterFault{.Address = 0x40C3, .Write = true, .Count = SEmuRegisterFault::Forever});
    {
        const CErrorLogMark mark;
        group_Apply(page->Stir_Get(), L"13", L"14");
        EXPECT_TRUE(mark.Has("failure: the main board did not take the white-ink values")) << mark.Text();
    }
    // The board must accept values again, as the second half expects its write to arrive while the
    // store refuses.
    CEmuPrinter::Instance().RegisterFaults_Clear();
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::DeviceDrive().WhiteInk_stir().Interval_s, 13);

    // The store refuses: logged, the board still written.
    wendlecot_test::RecordSet_Refuse("SWhiteInk_stir");
    // A new mark, because the board failure logged in the first half would otherwise trip the "did
    // not take" check.
    const CErrorLogMark mark;
    group_Apply(page->Stir_Get(), L"15", L"16");
    EXPECT_TRUE(mark.Has("failure: the white-ink record was not stored")) << mark.Text();
    EXPECT_FALSE(mark.Has("did not take")) << mark.Text();
    // 15 differs from the refused 13, so the register shows this Apply's write, made although the
    // record was not stored.
    EXPECT_EQ(CEmuPrinter::Instance().Register_Get(0x40C3), 15);
    EXPECT_EQ(reg16(0x40C4), 16u);
}
