// The run-until-stopped moves of Y and of the tray on the packet link: the statuses Y starts in, an
// abort that comes while the Y prepare step runs, the pulse count of a Y move (limit, Lo03), and the
// tray's commands by direction.
#include "CMotorMoveStart_Y.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "DCC_Helper.h"
#include "MotorMoveStart_Tray.h"
#include "TarnovelFixture.h"

using namespace tarnoveltest;

namespace continuousytraytest
{
using Transition = std::pair<EFallowmere, EFallowmere>;
// The largest int32 value, 2147483647, as an unsigned register word. The tests expect it in the
// pulse count register whenever no limit or position bounds the move.
constexpr uint32_t UntilStopped = uint32_t(std::numeric_limits<int32_t>::max());
// The low byte is the motor number, 2 for Y, and 0x100 marks the positive direction. A negative Y
// move is therefore 0x002, and a positive tray move, motor 3, is 0x103.
constexpr uint32_t Cmd_MoveStart_Y_Positive = 0x102;

// The fourth value is the pulse count, given here as 0. The tests read other counts back from
// profile register 2, so the move under test has to replace it before it writes the profile.
SMotorParam Profile(EMotorId motor)
{
    return {motor, 1000, 100, 0, 10};
}

// Create starts a thread, so the tests first wait for the command to reach the emulator, then
// abort, and check the exact command words after the thread has ended.
class ContinuousYTrayTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
    }

    // Changes two fields in a copy of the current Y settings and stores the copy, so the other
    // fields keep their values. A failed ASSERT leaves only this helper; the calling test goes on.
    static void Y_Limit_Set(bool originSensor, float limit_mm)
    {
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.originSensor_enable = originSensor;
        y.yLimitPos_mm = limit_mm;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    }

    static void Style_Set(int32_t style)
    {
        SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
        common.PrinterStyle = style;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
    }
};

TEST_F(ContinuousYTrayTest, YStartsWhenReadyOrPausedInAPrintOnly)
{
    struct Case
    {
        const char* name;
        // The status at Create, and also the one the move must give back at its end.
        EFallowmere status;
        bool accepted;
    };
    const Case cases[] = {
        {"ready", EFallowmere::Ready, true},
        {"paused in a print", EFallowmere::Printing_Pause, true},
        {"busy", EFallowmere::Busy, false},
        {"printing", EFallowmere::Printing, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The status is forced before the transitions are cleared, so the list compared below
        // holds only the changes made by the move itself.
        PS_Helper::Fallowmere_Test_Set(c.status);
        PS_Helper::Transitions_Clear();
        // The cases share one emulator. A start command left over from the case before would
        // satisfy the wait below before this move has sent anything.
        Emu().PacketRecords_Clear();
        const std::string mark = Log_Mark();
        CMotorMoveStart_Y move;
        ASSERT_EQ(move.Create(Profile(EMotorId::Y), EDirectionGeneral::Positive, true), c.accepted);
        if (!c.accepted)
        {
            // A refusal must leave no trace but one log line: no thread, no packet command and no
            // status change.
            EXPECT_FALSE(move.joinable());
            EXPECT_EQ(Count_Of(Log_After(mark), "CMotorMoveStart_Y.cpp,Create,"), 1);
            EXPECT_TRUE(Emu().PacketCommands_Get().empty());
            EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
            continue;
        }
        ASSERT_TRUE(Eventually([] { return !Commands_Of(Cmd_MoveStart).empty(); }));
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Moving_Y);
        EXPECT_EQ(Words_Of(Cmd_MoveStart), std::vector<uint32_t>{Cmd_MoveStart_Y_Positive});
        // Wait_Exit returning false means the thread is still running when the wait ends, so the
        // move does not finish by itself.
        EXPECT_FALSE(move.Wait_Exit(300)) << "runs until stopped";
        move.Abort();
        ASSERT_TRUE(Ends(move));
        EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{2});
        // The move returns to the status it started from, not to a fixed one: a move begun in
        // Printing_Pause ends in Printing_Pause, so the paused print is not lost.
        EXPECT_EQ(PS_Helper::Transitions_Get(),
                  (std::vector<Transition>{{c.status, EFallowmere::Moving_Y}, {EFallowmere::Moving_Y, c.status}}));
    }
}

TEST_F(ContinuousYTrayTest, AbortDuringThePrepareStepIsTakenAfterItAndYNeverStarts)
{
    // The prepare step homes a fitted wiper; its homing lasts until the test stops the wiper.
    SMoveCondition_y condition;
    // Without this condition the prepare step would leave the wiper alone and give the abort
    // nothing to wait for.
    condition.wiper2Origin = true;
    ASSERT_TRUE(GC_Helper::AxisParam().MoveCondition_y_Set(condition, false));
    Wiper_Fit(400);
    Axis_Slow(EEmuAxis::Wiper, true);

    CMotorMoveStart_Y move;
    ASSERT_TRUE(move.Create(Profile(EMotorId::Y), EDirectionGeneral::Positive, false));
    // The wiper's homing command proves that the thread is inside the prepare step. An abort sent
    // before that could be taken earlier and would test another path.
    ASSERT_TRUE(Eventually([] { return !Commands_Of(Cmd_Motor2Origin).empty(); }));
    move.Abort();
    EXPECT_FALSE(move.Wait_Exit(500));
    EXPECT_TRUE(Words_Of(Cmd_MoveStop).empty()) << "the abort waits for the prepare step";
    // The test ends the wiper's homing itself. That lets the prepare step return, and only then
    // does the thread act on the abort requested above.
    ASSERT_TRUE(DCC_Helper::Cmd_Move_Stop(EMotorId::Wiper));
    ASSERT_TRUE(Ends(move));
    EXPECT_TRUE(Commands_Of(Cmd_MoveStart).empty());
    // The pulse count register is untouched too, so the abort is taken before the Y profile is
    // written, not just before the start command.
    EXPECT_TRUE(RegWrites_Of(ProfileReg(EMotorId::Y, 2)).empty());
    const auto stops = Words_Of(Cmd_MoveStop);
    // Only stops for motor 2 are counted, because the list also holds the wiper's stop sent above.
    // Y gets its one stop although it never started.
    EXPECT_EQ(std::count(stops.begin(), stops.end(), 2u), 1);
}

// The pulse count written before the move: up to the Y limit with an origin sensor (nothing at or past
// it), the current Y position on Lo03, otherwise until stopped. 100 pulses a millimetre.
TEST_F(ContinuousYTrayTest, PulseCountOfAYMoveByLimitAndPrinterStyle)
{
    struct Case
    {
        const char* name;
        bool originSensor;
        int32_t y_pulse;
        EDirectionGeneral direction;
        int32_t style;
        // Expected content of profile register 2.
        uint32_t pulses;
    };
    // The limit is 10 mm, or 1000 pulses. From 400 that leaves 1000 - 400 = 600; from 1000 or 1500
    // the count is 0, never negative. Style 15 uses the position, 400, in either direction, but
    // the last row shows that the limit goes first when the sensor is on and the move is positive.
    const Case cases[] = {
        {"limited, below the limit", true, 400, EDirectionGeneral::Positive, 0, 600},
        {"limited, at the limit", true, 1000, EDirectionGeneral::Positive, 0, 0},
        {"limited, past the limit", true, 1500, EDirectionGeneral::Positive, 0, 0},
        {"limited, negative", true, 400, EDirectionGeneral::Negative, 0, UntilStopped},
        {"no sensor, positive", false, 400, EDirectionGeneral::Positive, 0, UntilStopped},
        {"Lo03, negative", true, 400, EDirectionGeneral::Negative, 15, 400},
        {"Lo03, no sensor, positive", false, 400, EDirectionGeneral::Positive, 15, 400},
        {"Lo03, limited", true, 400, EDirectionGeneral::Positive, 15, 600},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Y_Limit_Set(c.originSensor, 10.0f);
        Style_Set(c.style);
        // The position must stand before Create, since the move works out its pulse count from it.
        Axis_At(EEmuAxis::Y, c.y_pulse);
        CMotorMoveStart_Y move;
        ASSERT_TRUE(move.Create(Profile(EMotorId::Y), c.direction, false));
        // The profile is written before the start command, so once the command is seen the
        // register write can be checked. The rows with 0 pulses send the command as well.
        ASSERT_TRUE(Eventually([] { return !Commands_Of(Cmd_MoveStart).empty(); }));
        move.Abort();
        ASSERT_TRUE(Ends(move));
        EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::Y, 2)), std::vector<uint32_t>{c.pulses});
        // Direction travels in the command word alone; the pulse count carries no sign.
        EXPECT_EQ(Words_Of(Cmd_MoveStart),
                  std::vector<uint32_t>{c.direction == EDirectionGeneral::Positive ? Cmd_MoveStart_Y_Positive : 0x002u});
    }
}

// Positive runs the tray until stopped with the profile already on the board; None and Negative send it
// home. The status is Moving_Tray while it runs.
TEST_F(ContinuousYTrayTest, TrayRunsUpOrGoesHomeByDirection)
{
    struct Case
    {
        const char* name;
        EDirectionGeneral direction;
        bool home;
    };
    const Case cases[] = {
        {"none", EDirectionGeneral::None, true},
        {"negative", EDirectionGeneral::Negative, true},
        {"positive", EDirectionGeneral::Positive, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starting at 500 makes both outcomes visible: homing must bring the tray to 0, and an
        // upward run must take it past 500.
        Axis_At(EEmuAxis::Tray, 500);
        PS_Helper::Transitions_Clear();
        MotorMoveStart_Tray move;
        ASSERT_TRUE(move.Create(Profile(EMotorId::Tray), c.direction, true));
        if (c.home)
        {
            // Homing ends by itself, so this branch needs no abort.
            ASSERT_TRUE(Ends(move));
            EXPECT_EQ(Words_Of(Cmd_Motor2Origin), std::vector<uint32_t>{3});
            EXPECT_TRUE(Commands_Of(Cmd_MoveStart).empty());
            EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Tray), 0);
        }
        else
        {
            ASSERT_TRUE(Eventually([] { return !Commands_Of(Cmd_MoveStart).empty(); }));
            EXPECT_FALSE(move.Wait_Exit(300)) << "runs until stopped";
            move.Abort();
            ASSERT_TRUE(Ends(move));
            EXPECT_EQ(Words_Of(Cmd_MoveStart), std::vector<uint32_t>{0x103});
            EXPECT_TRUE(Commands_Of(Cmd_Motor2Origin).empty());
            EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{3});
            // Where the tray halts depends on when the abort arrives, so only the direction of
            // travel is checked.
            EXPECT_GT(CEmuMotion::Instance().Position_Get(EEmuAxis::Tray), 500);
        }
        // One profile write, the run-until-stopped one before the command.
        EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::Tray, 2)), std::vector<uint32_t>{UntilStopped});
        // The status path is the same for homing and for running up; it does not tell the two
        // apart.
        EXPECT_EQ(PS_Helper::Transitions_Get(),
                  (std::vector<Transition>{{EFallowmere::Ready, EFallowmere::Moving_Tray},
                                           {EFallowmere::Moving_Tray, EFallowmere::Ready}}));
    }
}

} // namespace continuousytraytest
