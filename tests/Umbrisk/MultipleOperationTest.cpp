// The cleaning runner against the emulated printer: every step kind with its progress, the Y return,
// the tray-fault end, aborts, refusals, and the outputs a run that does not complete leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AutoReportValue_Help.h"
#include "CMultipleOperation.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_PurgeInk.h"
#include "DCC_Helper.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PWCParam_Steps.h"
#include "UmbriskFixture.h"

namespace umbrisktest
{
namespace
{
using Transition = std::pair<EFallowmere, EFallowmere>;
using tarnoveltest::Cmd_MoveStop;
using tarnoveltest::Commands_Of;
using tarnoveltest::Log_After;
using tarnoveltest::Log_Mark;
using tarnoveltest::Payload_Word;

// A step kind outside the table.
class CUnknownStep : public PWCParam_Base
{
public:
    // The number is kept raw and cast in type(), so a test can present kinds such as 0 or 21 for
    // which the enumeration need have no name.
    explicit CUnknownStep(int32_t type) : m_type(type) {}
    EPwcOperationType type() const override { return EPwcOperationType(m_type); }
    // The copy carries the number along, so a clone reports the same unknown kind as its source.
    PWCParam_Base* clone() const override { return new CUnknownStep(*this); }
    bool clone_from(const PWCParam_Base&) override { return false; }

private:
    int32_t m_type;
};

// Owns the steps of a list and hands out the runner's input.
struct StepList
{
    // Held by pointer so that a step stays at its address when the vector grows; the references
    // from Add and the raw pointers from Input depend on that.
    std::vector<std::unique_ptr<PWCParam_Base>> steps;

    // Returns the stored step, not the argument, so fields set through the result reach the list.
    // T is named when a default step will do and deduced when a prepared one is passed.
    template <class T> T& Add(T step = T())
    {
        steps.push_back(std::make_unique<T>(std::move(step)));
        // The cast holds because the last element was created as a T one line above.
        return static_cast<T&>(*steps.back());
    }

    CMultipleOperation::SInParam Input(bool switchStatus = true) const
    {
        CMultipleOperation::SInParam in;
        in.switchStatus = switchStatus;
        // The pointers are borrowed. The list keeps ownership and has to outlive any use of the
        // input; adding steps later does not change an input already taken.
        for (const auto& s : steps)
            in.vecPwcParam.push_back(s.get());
        in.runStatus = EFallowmere::Clean;
        return in;
    }
};

CPWCParam_Wait Wait_ms(int ms)
{
    CPWCParam_Wait wait;
    wait.m_duration_ms = ms;
    return wait;
}

class MultipleOperationTest : public UmbriskTest
{
protected:
    void SetUp() override
    {
        UmbriskTest::SetUp();
        // A fatal assertion in the base set-up returns from that function alone, so without this
        // check the lines below would run on a half-prepared printer.
        if (HasFatalFailure())
            return;
        Maintenance_Quiet();
        MotorParams_Set();
        // One bit for each output, so expected words can be added up: UnitA is 0x01 + 0x02 = 0x03,
        // and with the valve 0x07. The suction at 0x80 belongs to no purge unit and shows whether
        // foreign bits are left alone.
        Outputs_Define({{"PumpA", 0x01}, {"PumpB", 0x02}, {"Valve", 0x04}, {"Suction", 0x80}});
        PurgeUnits_Define({{"UnitA", {"PumpA", "PumpB"}}});
        Axis_At(EEmuAxis::Y, 5000);
        // Drops status changes made during set-up, because the tests compare the whole list of
        // transitions.
        PS_Helper::Transitions_Clear();
    }

    static void Tray_Set(bool fitted, bool fault)
    {
        // Starts from the current settings so that the other tray fields keep their values.
        SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.motor_exist = fitted;
        tray.trayFault = fault;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    }

    static void YReturn_Set(bool sensor, bool yReturn)
    {
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.originSensor_enable = sensor;
        y.yReturn = yReturn;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    }

    // A Y jog step of exactly the given pulse count.
    static CPWCParam_Move_Y Move_Y_pulses(int pulses)
    {
        CPWCParam_Move_Y move;
        // Measured over 1000 mm so that rounding to whole pulses hardly affects the factor. At 100
        // pulses a millimetre, for example, 300 pulses would give a distance of 3 mm.
        const float perMm = GC_Helper::mm_2_pulse_Y(1000.0f) / 1000.0f;
        move.m_distance_mm = pulses / perMm;
        // Converts back, because the ten-pulse limit test would mean nothing if rounding turned 11
        // into 10.
        EXPECT_EQ(GC_Helper::mm_2_pulse_Y(move.m_distance_mm), pulses);
        return move;
    }

    static std::vector<Transition> Ready_Clean_Ready()
    {
        return {{EFallowmere::Ready, EFallowmere::Clean}, {EFallowmere::Clean, EFallowmere::Ready}};
    }

    // The run is waiting in its step: the step's thread exists and the percent has been posted.
    bool InStep(size_t messages) const
    {
        // The runner posts a percent as it starts a step, so a count of n means step n has been
        // reached and the n - 1 steps before it are done. It does not prove that a motor is
        // already moving.
        return Eventually([&] { return m_percent.Values().size() >= messages; });
    }
};

TEST_F(MultipleOperationTest, EveryStepKindRunsInOrderWithItsProgress)
{
    // Both flags are needed for the Y return checked at the end.
    YReturn_Set(true, true);
    StepList list;
    list.Add(Wait_ms(50));
    list.Add<PWCParam_Spit>();
    list.Add<CPWCParam_Spit_Simple>();
    list.Add<CPWCParam_AbsorbInkOfHead>();
    list.Add<CPWCParam_AbsorbInkOfTray>();
    list.Add<CPWCParam_WipeInk>();
    list.Add<CPWCParam_PurgeInk>().m_purgeUnitNames = {"UnitA"};
    list.Add<CPWCParam_GoHome_X>();
    list.Add<CPWCParam_GoHome_Y>();
    list.Add<PWCParam_GoHome_Z>();
    list.Add<PWCParam_GoHome_Tray>();
    list.Add<PWCParam_GoHome_Wiper>();
    list.Add<CPWCParam_Move_X>().m_distance_mm = 2.0f;
    // Y stands at 0 after the homing step above, so this jog leaves it at 300, well away from its
    // starting point of 5000.
    list.Add(Move_Y_pulses(300));
    list.Add<PWCParam_Move_Z>().m_distance_mm = 1.0f;
    list.Add<PWCParam_Move_Tray>().m_distance_pulse = 40;
    list.Add<PWCParam_Move_Wiper>().m_distance_pulse = -30.5f;
    auto& cont = list.Add<CPWCParam_MoveContinue>();
    cont.m_motorId = EMotorId::Z;
    cont.m_direction = EDirectionGeneral::Positive;
    list.Add<PWCParam_DeviceDrive_Open>().m_displayNames = {"Valve"};
    // Closes one of the two pumps the purge step opened, so the final output word shows both an
    // open and a close.
    list.Add<PWCParam_DeviceDrive_Close>().m_displayNames = {"PumpB"};

    const std::string mark = Log_Mark();
    CMultipleOperation run;
    ASSERT_TRUE(run.Create(list.Input()));
    // The continuous move runs until someone stops its axis.
    ASSERT_TRUE(Eventually([] {
        // Earlier steps use Z as well; asking for an unfinished run singles out the continuous
        // move.
        for (const auto& m : CEmuMotion::Instance().Moves_Get())
            if (m.Axis == EEmuAxis::Z && m.Kind == EEmuMoveKind::Run && !m.Ended)
                return true;
        return false;
    })) << m_percent.Values().size() << Log_After(mark);
    // Sent once the run is seen on the emulator, since the list cannot get past this step until Z
    // stops.
    ASSERT_TRUE(DCC_Helper::Cmd_Move_Stop(EMotorId::Z));
    ASSERT_TRUE(Ends(run));
    EXPECT_TRUE(run.CustomSuccess_Get());

    std::vector<float> expected;
    // Twenty steps make 5 percent each: 0 as the first starts, 95 as the twentieth starts, and a
    // closing 100, which is 21 values.
    for (int i = 0; i <= 20; ++i)
        expected.push_back(i * 5.0f);
    EXPECT_EQ(m_percent.Values(), expected);
    EXPECT_EQ(Posted(EBrannochId::Fallowmere_Changed), 21u + 2u) << "the runner's, and the start and the end announced";
    EXPECT_EQ(PS_Helper::Transitions_Get(), Ready_Clean_Ready());
    // Purge and drive-open left on, the closed one off; a completed run switches nothing off itself.
    EXPECT_EQ(OutputWord() & 0x07u, 0x05u);

    // Y went home, then 300 forward, and the run brought it back to where it stood before the list.
    const auto yMoves = proceduretest::Moves_Of(EEmuAxis::Y);
    ASSERT_EQ(yMoves.size(), 3u);
    EXPECT_EQ(yMoves[0].Kind, EEmuMoveKind::Home);
    EXPECT_EQ(yMoves[1].Pulses, 300);
    // The way back is 5000 - 300 = 4700 pulses in the positive direction.
    EXPECT_EQ(yMoves[2].Pulses, 4700);
    EXPECT_EQ(yMoves[2].Direction, 1);
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Y), 5000);
}

TEST_F(MultipleOperationTest, YComesBackOnlyWhenMoreThanTenPulsesAwayAndBothFlagsAreSet)
{
    // Ten pulses is still close enough to stay, eleven is the first distance that brings Y back.
    // The last two rows keep that distance and drop one flag at a time.
    const struct
    {
        int pulses;
        bool sensor, yReturn;
        bool back;
    } cases[] = {
        {10, true, true, false}, {11, true, true, true}, {11, false, true, false}, {11, true, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.pulses << " pulses, flags " << c.sensor << c.yReturn);
        const std::string mark = Log_Mark();
        Axis_At(EEmuAxis::Y, 5000);
        YReturn_Set(c.sensor, c.yReturn);
        StepList list;
        list.Add(Move_Y_pulses(c.pulses));
        CMultipleOperation run;
        ASSERT_TRUE(run.Create(list.Input()));
        ASSERT_TRUE(Ends(run));
        EXPECT_TRUE(run.CustomSuccess_Get()) << Log_After(mark);
        const auto moves = proceduretest::Moves_Of(EEmuAxis::Y);
        // With 11 pulses and both flags there are two moves and Y ends at 5000; with either flag
        // missing there is one move and Y stays at 5011.
        ASSERT_EQ(moves.size(), c.back ? 2u : 1u);
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Y), c.back ? 5000 : 5000 + c.pulses);
    }
}

TEST_F(MultipleOperationTest, EmptyListCompletesAtOneHundredPercent)
{
    StepList list;
    CMultipleOperation run;
    ASSERT_TRUE(run.Create(list.Input()));
    ASSERT_TRUE(Ends(run));
    EXPECT_TRUE(run.CustomSuccess_Get());
    // No 0 comes first, because the values below 100 belong to steps and there are none.
    EXPECT_EQ(m_percent.Values(), std::vector<float>{100.0f});
    EXPECT_EQ(PS_Helper::Transitions_Get(), Ready_Clean_Ready());
}

TEST_F(MultipleOperationTest, AdmissionByPrinterStatus)
{
    const std::string mark = Log_Mark();
    StepList list;
    list.Add(Wait_ms(0));
    // Clean is among the refused states, which is also what keeps two switching runs apart.
    for (const EFallowmere status : {EFallowmere::Offline, EFallowmere::Moving, EFallowmere::Moving_Y, EFallowmere::Clean})
    {
        PS_Helper::Fallowmere_Test_Set(status);
        CMultipleOperation run;
        EXPECT_FALSE(run.Create(list.Input())) << int(status);
    }
    EXPECT_NE(Log_After(mark).find("m_oldFallowmere = 7"), std::string::npos);
    // Printing and paused are accepted; the status goes back to where it was.
    for (const EFallowmere status : {EFallowmere::Printing, EFallowmere::Printing_Pause})
    {
        PS_Helper::Fallowmere_Test_Set(status);
        PS_Helper::Transitions_Clear();
        CMultipleOperation run;
        ASSERT_TRUE(run.Create(list.Input()));
        ASSERT_TRUE(Ends(run));
        EXPECT_TRUE(run.CustomSuccess_Get());
        EXPECT_EQ(PS_Helper::Transitions_Get(),
                  (std::vector<Transition>{{status, EFallowmere::Clean}, {EFallowmere::Clean, status}}));
    }
}

TEST_F(MultipleOperationTest, SecondSwitchingRunIsRefusedWhileTheFirstRuns)
{
    StepList list;
    // Ten minutes, far longer than the test needs, so the run ends through Abort and not by
    // itself.
    list.Add(Wait_ms(600000));
    CMultipleOperation first;
    ASSERT_TRUE(first.Create(list.Input()));
    // Makes sure the first run is under way before the second one asks.
    ASSERT_TRUE(InStep(1));
    CMultipleOperation second;
    EXPECT_FALSE(second.Create(list.Input()));
    first.Abort();
    ASSERT_TRUE(Ends(first));
    EXPECT_FALSE(first.CustomSuccess_Get());
    // The refused run must not disturb the status the first one gives back.
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(MultipleOperationTest, AbortInAStepStopsItSkipsTheRestAndRestoresTheStatus)
{
    // A long wait, a slow Y jog and a slow homing each stand for a step that is still running.
    const std::string mark = Log_Mark();
    // With both flags set, a Y return after the 400-pulse jog would show up as a second move if an
    // abort did not suppress it.
    YReturn_Set(true, true);
    for (int which = 0; which < 3; ++which)
    {
        SCOPED_TRACE(which);
        Axis_At(EEmuAxis::Y, 5000);
        // The wait case needs no slow axis; the two motor cases do, or the move could end before
        // the abort arrives.
        Axis_Slow(EEmuAxis::Y, which != 0);
        PS_Helper::Transitions_Clear();
        StepList list;
        if (which == 0)
            list.Add(Wait_ms(600000));
        else if (which == 1)
            list.Add(Move_Y_pulses(400));
        else
            list.Add<CPWCParam_GoHome_Y>();
        list.Add(Move_Y_pulses(50)); // never reached
        CMultipleOperation run;
        ASSERT_TRUE(run.Create(list.Input()));
        ASSERT_TRUE(InStep(1));
        if (which != 0)
        {
            // The percent is posted before the motor starts, so the move itself has to be awaited
            // too.
            ASSERT_TRUE(Eventually([] { return !proceduretest::Moves_Of(EEmuAxis::Y).empty(); }));
        }
        run.Abort();
        ASSERT_TRUE(Ends(run));
        EXPECT_FALSE(run.CustomSuccess_Get());
        EXPECT_EQ(PS_Helper::Transitions_Get(), Ready_Clean_Ready());
        // Neither the next step nor the Y return ran: one percent message, at most the one move.
        EXPECT_EQ(m_percent.Values().back(), 0.0f);
        EXPECT_LE(proceduretest::Moves_Of(EEmuAxis::Y).size(), 1u);
        // Starts a fresh record; otherwise InStep(1) in the next pass would be satisfied by old
        // values.
        m_percent.Start();
        Axis_Slow(EEmuAxis::Y, false);
        // Asked again until answered: the link's fixed reply time-out is 200 ms of real time at the
        // sped-up clock, which a loaded machine can miss.
        ASSERT_TRUE(Eventually([] { return DCC_Helper::Cmd_Move_Stop(EMotorId::Y); }));
        // Y must be at rest before the next pass places it at 5000 again.
        ASSERT_TRUE(Eventually([] { return !AutoReportValue_Help::IsMotorBusy_Y(); }));
    }
}

TEST_F(MultipleOperationTest, AbortDuringAContinuousMoveStopsItsAxisFirst)
{
    StepList list;
    auto& cont = list.Add<CPWCParam_MoveContinue>();
    cont.m_motorId = EMotorId::Y;
    cont.m_direction = EDirectionGeneral::Negative;
    CMultipleOperation run;
    ASSERT_TRUE(run.Create(list.Input()));
    ASSERT_TRUE(Eventually([] { return !proceduretest::Moves_Of(EEmuAxis::Y).empty(); }));
    run.Abort();
    ASSERT_TRUE(Ends(run));
    EXPECT_FALSE(run.CustomSuccess_Get());
    const auto stops = Commands_Of(Cmd_MoveStop);
    ASSERT_FALSE(stops.empty());
    // The first stop command on the link has to name Y, the axis the step was given.
    EXPECT_EQ(Payload_Word(stops.front()), uint32_t(EMotorId::Y));
    EXPECT_TRUE(proceduretest::Moves_Of(EEmuAxis::Y).back().Stopped);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(MultipleOperationTest, OutputsOfPurgeAndDriveStepsGoOffWhenTheRunDoesNotComplete)
{
    OutputWord_Set(0x80); // the suction is on and stays on
    StepList list;
    list.Add<CPWCParam_PurgeInk>().m_purgeUnitNames = {"UnitA"};
    list.Add<PWCParam_DeviceDrive_Open>().m_displayNames = {"Valve"};
    list.Add(Wait_ms(600000));
    CMultipleOperation run;
    ASSERT_TRUE(run.Create(list.Input()));
    // The third percent belongs to the wait, so the purge and the open are finished: 0x80 + 0x03 +
    // 0x04 = 0x87.
    ASSERT_TRUE(InStep(3));
    EXPECT_EQ(OutputWord(), 0x87u);
    run.Abort();
    ASSERT_TRUE(Ends(run));
    EXPECT_FALSE(run.CustomSuccess_Get());
    // The three outputs the steps opened are off again, while the suction that was on beforehand
    // keeps its bit.
    EXPECT_EQ(OutputWord(), 0x80u);
}

TEST_F(MultipleOperationTest, TrayFaultEndsTheRunAndTheNextRunClearsTheFlag)
{
    // The flag is cleared (and stored) when a run is created, so a run can home the tray again.
    Tray_Set(true, true);
    StepList list;
    list.Add(Wait_ms(600000));
    list.Add<PWCParam_GoHome_Tray>();
    CMultipleOperation run;
    ASSERT_TRUE(run.Create(list.Input()));
    // Checked straight after Create, before the run is awaited: the flag must be down by the time
    // Create returns.
    EXPECT_FALSE(GC_Helper::AxisParam().AxisCommon_tray().trayFault);
    ASSERT_TRUE(InStep(1));
    // A fault reported while the run waits ends it at its next loop, the step stopped, the status back.
    Tray_Set(true, true);
    ASSERT_TRUE(Ends(run));
    EXPECT_FALSE(run.CustomSuccess_Get());
    // One message means the tray homing behind the wait never began.
    EXPECT_EQ(m_percent.Values().size(), 1u);
    EXPECT_EQ(PS_Helper::Transitions_Get(), Ready_Clean_Ready());

    // A tray homing step that finds the tray faulty (on the packet link a fitted tray never reports its
    // origin) ends the run there: the wait behind it never starts.
    Tray_Set(true, false);
    m_percent.Start();
    PS_Helper::Transitions_Clear();
    StepList homing;
    homing.Add<PWCParam_GoHome_Tray>();
    homing.Add(Wait_ms(600000));
    CMultipleOperation third;
    ASSERT_TRUE(third.Create(homing.Input()));
    ASSERT_TRUE(Ends(third));
    EXPECT_FALSE(third.CustomSuccess_Get());
    EXPECT_TRUE(GC_Helper::AxisParam().AxisCommon_tray().trayFault);
    // The wait would have posted 50 as the second of two steps.
    EXPECT_EQ(m_percent.Values(), std::vector<float>{0.0f});
    EXPECT_EQ(PS_Helper::Transitions_Get(), Ready_Clean_Ready());

    // Without a tray motor the flag does not end a run.
    Tray_Set(false, false);
    StepList one;
    one.Add(Wait_ms(0));
    CMultipleOperation second;
    ASSERT_TRUE(second.Create(one.Input()));
    ASSERT_TRUE(Ends(second));
    EXPECT_TRUE(second.CustomSuccess_Get());
}

TEST_F(MultipleOperationTest, FailuresEndTheRunWithTheStatusBack)
{
    const struct
    {
        const char* name;
        int type;              // 0 and 21: an unknown step kind; -1: a bus that refuses
        const char* logged;
    } cases[] = {
        {"kind 0", 0, "type = 0"},
        {"kind 21", 21, "type = 21"},
        {"bus refused", -1, "m_processState = 6"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        PS_Helper::Transitions_Clear();
        const std::string mark = Log_Mark();
        StepList list;
        if (c.type >= 0)
            list.Add(CUnknownStep(c.type));
        list.Add(Wait_ms(0));
        // Set before Create, because the first percent is posted as soon as the run starts.
        CM_Helper::PostRefused_Set(c.type < 0);
        CMultipleOperation run;
        // Neither an unknown kind nor a refusing bus is rejected here; the failure appears in the
        // run's result and its log.
        ASSERT_TRUE(run.Create(list.Input()));
        ASSERT_TRUE(Ends(run));
        // The refusal is global, so it is lifted before the next case needs the bus.
        CM_Helper::PostRefused_Set(false);
        EXPECT_FALSE(run.CustomSuccess_Get());
        EXPECT_EQ(PS_Helper::Transitions_Get(), Ready_Clean_Ready());
        const std::string log = Log_After(mark);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        if (c.type >= 0)
        {
            // An unknown kind leaves two traces, its number and the state that failed, whereas the
            // refused bus is recognised by state 6 alone.
            EXPECT_NE(log.find("m_processState = 7"), std::string::npos);
        }
    }
}

TEST_F(MultipleOperationTest, WithoutTheSwitchFlagTheStatusIsLeftAlone)
{
    StepList list;
    list.Add(Wait_ms(0));
    CMultipleOperation run;
    ASSERT_TRUE(run.Create(list.Input(false)));
    ASSERT_TRUE(Ends(run));
    EXPECT_TRUE(run.CustomSuccess_Get());
    // The input still names Clean as its run status; with the flag off it is not applied, and
    // progress is posted all the same.
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
    EXPECT_EQ(m_percent.Values(), (std::vector<float>{0.0f, 100.0f}));
}
class MultipleOperationUsbTest : public UmbriskUsbTest
{
protected:
    void SetUp() override
    {
        UmbriskUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        Maintenance_Quiet();
        MotorParams_Set();
        PS_Helper::Transitions_Clear();
    }

    // USB output 1 ("M1_K") is bit 7 of the board's first output byte.
    static bool M1_K_On() { return (draviktest::Emu().Register_Get(0x401E) & 0x80u) != 0; }
};

TEST_F(MultipleOperationUsbTest, StepsRunAndAnAbortSwitchesOpenedOutputsOff)
{
    StepList list;
    list.Add<PWCParam_DeviceDrive_Open>().m_displayNames = {"M1_K"};
    list.Add<PWCParam_Move_Tray>().m_distance_pulse = 40;
    list.Add(Wait_ms(0));
    CMultipleOperation run;
    ASSERT_TRUE(run.Create(list.Input()));
    ASSERT_TRUE(Ends(run));
    EXPECT_TRUE(run.CustomSuccess_Get());
    EXPECT_TRUE(M1_K_On()) << "a completed run leaves its outputs as the list left them";
    // Three steps give thirds. The vectors are compared without tolerance, so the runner has to
    // arrive at the same float values.
    EXPECT_EQ(m_percent.Values(), (std::vector<float>{0.0f, 100.0f / 3, 200.0f / 3, 100.0f}));

    // The completed run left the output on. It is cleared on the board itself so that the bit seen
    // later can come from the second run alone.
    draviktest::Emu().Register_Set(0x401E, 0x00);
    m_percent.Start();
    PS_Helper::Transitions_Clear();
    StepList held;
    held.Add<PWCParam_DeviceDrive_Open>().m_displayNames = {"M1_K"};
    held.Add(Wait_ms(600000));
    CMultipleOperation aborted;
    ASSERT_TRUE(aborted.Create(held.Input()));
    // The second percent, 50, is posted when the wait starts, so the output step is done and there
    // is something for the abort to switch off.
    ASSERT_TRUE(Eventually([this] { return m_percent.Values().size() >= 2; }));
    EXPECT_TRUE(M1_K_On());
    aborted.Abort();
    ASSERT_TRUE(Ends(aborted));
    EXPECT_FALSE(aborted.CustomSuccess_Get());
    EXPECT_FALSE(M1_K_On());
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<Transition>{{EFallowmere::Ready, EFallowmere::Clean}, {EFallowmere::Clean, EFallowmere::Ready}}));
}
} // namespace
} // namespace umbrisktest
