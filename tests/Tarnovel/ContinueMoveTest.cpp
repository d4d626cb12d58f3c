// The stored-profile continuous move: the profile with the unbounded pulse count, the start, the end
// when the axis is stopped by someone else; X held back by a tray fault and a refused start, each
// retried every 100 ms and logged once.
#include "CMotorContinueMove.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "DCC_Helper.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "TarnovelFixture.h"

using namespace tarnoveltest;

namespace continuemovetest
{
using Transition = std::pair<EFallowmere, EFallowmere>;
// The largest signed 32-bit value, 2147483647, held as uint32_t so it compares directly with the
// register words the emulator records.
constexpr uint32_t UntilStopped = uint32_t(std::numeric_limits<int32_t>::max());

class ContinueMoveTest : public TarnovelTest
{
protected:
    // The base fixture is set up first, then motion and the profiles. The fourth profile value, 5,
    // is the pulse count; it is kept small so that a move still running after 300 ms can't be one
    // that used the stored count.
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Z_Move, {EMotorId::Z, 900, 90, 5, 15}, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 700, 70, 5, 15}, false));
    }
};

TEST_F(ContinueMoveTest, RunsTheAxisUntilItIsStoppedAndHoldsMoving)
{
    CMotorContinueMove move;
    // The last argument is true in the tests that check the status afterwards; here it makes the
    // move hold Moving while it runs.
    ASSERT_TRUE(move.Create(EMotorParamType::Z_Move, EDirectionGeneral::Positive, true));
    // The start is sent by the move's own thread after Create returns, so it is polled for.
    ASSERT_TRUE(Eventually([] { return !Commands_Of(Cmd_MoveStart).empty(); }));
    EXPECT_EQ(move.ThreadName(), "CMotorMoveBase");
    // The stored count of 5 is replaced by the unbounded one before the start.
    EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::Z, 2)), (std::vector<uint32_t>{5, UntilStopped}));
    // 0x100 marks the positive direction and the low part, 4, is Z. The X moves in
    // ContinuousXTest.cpp show the same split: 0x101 positive, 0x001 negative.
    EXPECT_EQ(Words_Of(Cmd_MoveStart), std::vector<uint32_t>{0x104});
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Moving);
    EXPECT_FALSE(move.Wait_Exit(300));
    // The stop goes straight to the axis, not through the move object, so the move has to notice
    // by itself that the axis has halted.
    ASSERT_TRUE(DCC_Helper::Cmd_Move_Stop(EMotorId::Z));
    ASSERT_TRUE(Ends(move));
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<Transition>{{EFallowmere::Ready, EFallowmere::Moving}, {EFallowmere::Moving, EFallowmere::Ready}}));
}

TEST_F(ContinueMoveTest, XWithTheTrayFaultWaitsUntilStoppedAndLogsOnce)
{
    SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
    tray.motor_exist = true;
    tray.trayFault = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    const std::string mark = Log_Mark();
    CMotorContinueMove move;
    ASSERT_TRUE(move.Create(EMotorParamType::X_Origin, EDirectionGeneral::Positive, false));
    // Ten tries' worth of clock time: still waiting, X never started.
    EXPECT_FALSE(move.Wait_Exit(1000));
    // X was never started, so no axis stop could end this wait; the request has to reach the
    // waiting procedure itself.
    ASSERT_TRUE(move.StopAndWaitExit(EndBound_ms));
    EXPECT_TRUE(Commands_Of(Cmd_MoveStart).empty());
    EXPECT_EQ(Count_Of(Log_After(mark), "tray fault: X is not started"), 1);
}

TEST_F(ContinueMoveTest, RefusedStartIsRetriedEvery100msAndLoggedOnce)
{
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Z, EEmuAxisFault::Refused);
    const std::string mark = Log_Mark();
    CMotorContinueMove move;
    ASSERT_TRUE(move.Create(EMotorParamType::Z_Move, EDirectionGeneral::Positive, false));
    // Refused commands are recorded too, so three of them prove at least two retries. The 100 ms
    // spacing itself is not measured.
    ASSERT_TRUE(Eventually([] { return Commands_Of(Cmd_MoveStart).size() >= 3; }));
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Z, EEmuAxisFault::None);
    // Z must be busy before the stop is sent. A stop that came earlier would halt nothing, and the
    // next retry would start an axis that nobody stops.
    ASSERT_TRUE(Eventually([] { return CEmuMotion::Instance().IsBusy(EEmuAxis::Z); }));
    ASSERT_TRUE(DCC_Helper::Cmd_Move_Stop(EMotorId::Z));
    ASSERT_TRUE(Ends(move));
    const std::string log = Log_After(mark);
    EXPECT_EQ(Count_Of(log, "move start refused"), 1);
}

TEST_F(ContinueMoveTest, MissingProfileEndsWithoutMoving)
{
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set({}, false));
    const std::string mark = Log_Mark();
    CMotorContinueMove move;
    ASSERT_TRUE(move.Create(EMotorParamType::Z_Move, EDirectionGeneral::Positive, true));
    ASSERT_TRUE(Ends(move));
    EXPECT_NE(Log_After(mark).find("m_processState = 1"), std::string::npos);
    EXPECT_TRUE(Commands_Of(Cmd_MoveStart).empty());
    // Create was given true, yet the status stays Ready, because the procedure ends before it gets
    // as far as a move.
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

} // namespace continuemovetest
