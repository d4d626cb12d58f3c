// Y to the job origin on the packet link: profile and side first, then command 7 without payload.
#include "CMotor2JobOrigin_M2.h"
#include "CSerialize_MotorParam.h"
#include "TarnovelFixture.h"
#include "TarnovelHelper.h"

namespace
{
using namespace tarnoveltest;

constexpr uint32_t Cmd_JobOrigin = 7;
// Follows the register layout used in JogTest, four registers a motor from 104 on: 104 + 4 * (2 -
// 1) = 108 for motor 2.
constexpr uint32_t RegY_MaxFreq = 108;
// Holds the direction as a number: the tests expect 1 for Positive and 0 for Negative.
constexpr uint32_t Reg_JobOriginSide = 79;

class JobOriginTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        ASSERT_TRUE(
            GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Origin, {EMotorId::Y, 5000, 100, 777, 3}, false));
    }
};

TEST_F(JobOriginTest, ProfileAndSideGoFirstThenCommand7WithoutPayloadAndNoStopAtTheEnd)
{
    // The checks follow without any wait, so they rely on this call returning only after the whole
    // run has ended.
    EXPECT_TRUE(TarnovelHelper::Motor2JobOrigin_Y(false, EDirectionGeneral::Positive, true));
    ASSERT_EQ(RegAccess_Of(1, RegY_MaxFreq).size(), 1u);
    EXPECT_EQ(RegAccess_Of(1, RegY_MaxFreq)[0].Value, 5000u);
    const auto side = RegAccess_Of(1, Reg_JobOriginSide);
    ASSERT_EQ(side.size(), 1u);
    EXPECT_EQ(side[0].Value, 1u);
    const auto commands = Commands_Of(Cmd_JobOrigin);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_TRUE(commands[0].Payload.empty());
    EXPECT_TRUE(Commands_Of(Cmd_MoveStop).empty());
    using T = std::pair<EFallowmere, EFallowmere>;
    EXPECT_EQ(PS_Helper::Transitions_Get(), (std::vector<T>{{EFallowmere::Ready, EFallowmere::Moving_Y},
                                                            {EFallowmere::Moving_Y, EFallowmere::Ready}}));
}

TEST_F(JobOriginTest, WaitsForYAtRestAndRetriesARefusedCommand)
{
    // Set before Create, so the run meets a busy Y from its start.
    Busy_Set(Busy_Y);
    // The first command 7 gets no answer: it is sent again.
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, int(Cmd_JobOrigin), 1, 0});
    CMotor2JobOrigin_M2 procedure;
    ASSERT_TRUE(procedure.Create(EDirectionGeneral::Negative, false));
    // The side register is written while Y is still busy, and no command 7 has gone out by then.
    // The wait for Y therefore lies between the two.
    ASSERT_TRUE(Eventually([] { return RegAccess_Of(1, Reg_JobOriginSide).size() == 1; }));
    EXPECT_FALSE(procedure.Wait_Exit(500));
    EXPECT_TRUE(Commands_Of(Cmd_JobOrigin).empty());
    Busy_Set(0);
    ASSERT_TRUE(Ends(procedure));
    // The unanswered command and its repeat.
    EXPECT_EQ(Commands_Of(Cmd_JobOrigin).size(), 2u);
    EXPECT_EQ(RegAccess_Of(1, Reg_JobOriginSide)[0].Value, 0u);
    // Created with false as its second argument, the run leaves the printer status alone.
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}

TEST_F(JobOriginTest, AStopWhileYStaysBusySendsTheYStop)
{
    Busy_Set(Busy_Y);
    CMotor2JobOrigin_M2 procedure;
    ASSERT_TRUE(procedure.Create(EDirectionGeneral::Positive, true));
    // The status shows that the run has begun; a stop sent before that might find nothing to end.
    ASSERT_TRUE(Eventually([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Moving_Y; }));
    ASSERT_TRUE(procedure.StopAndWaitExit(EndBound_ms));
    // The stop goes out even though command 7 was never sent.
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{uint32_t(EMotorId::Y)});
    EXPECT_TRUE(Commands_Of(Cmd_JobOrigin).empty());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    // Y is released only after the checks, so it was the stop that ended the run and not Y coming
    // to rest.
    Busy_Set(0);
}
} // namespace
