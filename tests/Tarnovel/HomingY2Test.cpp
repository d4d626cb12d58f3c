// Homing of Y2: the stored go-to-origin profile, the homing command, a stop command at every end but a
// lost link, and the printer status held meanwhile.
#include "CSerialize_MotorParam.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "Motor2Origin_Y2.h"
#include "TarnovelFixture.h"

using namespace tarnoveltest;

namespace
{
using Transition = std::pair<EFallowmere, EFallowmere>;

// The values differ from one another, so a field that lands in the wrong register shows: the tests
// expect 2500 in profile register 0 and 4000 in register 2.
const SMotorParam Y2Home{EMotorId::Y2, 2500, 300, 4000, 60};

class HomingY2Test : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y2_Origin, Y2Home, false));
        // Y2 starts away from its origin, so a later reading of 0 proves that the homing ran, and
        // 700 that the axis never moved.
        CEmuMotion::Instance().Position_Set(EEmuAxis::Y2, 700);
    }
};
} // namespace

TEST_F(HomingY2Test, HomesWithItsProfileAndEndsWithAStop)
{
    Motor2Origin_Y2 homing;
    ASSERT_TRUE(homing.Create(true));
    ASSERT_TRUE(Ends(homing));
    EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::Y2, 0)), std::vector<uint32_t>{2500});
    EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::Y2, 2)), std::vector<uint32_t>{4000});
    // The payload is the motor's number, 6 for Y2; the stop command below carries the same word.
    EXPECT_EQ(Words_Of(Cmd_Motor2Origin), std::vector<uint32_t>{6});
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{6});
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Y2), 0);
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<Transition>{{EFallowmere::Ready, EFallowmere::Moving}, {EFallowmere::Moving, EFallowmere::Ready}}));
}

TEST_F(HomingY2Test, RefusedHomingOrMissingProfileEndsTheRunWithAStop)
{
    struct Case
    {
        const char* name;
        bool refuseCommands;
        bool removeProfile;
        const char* endState;
    };
    // The order of the rows matters: the second one empties the stored motor profiles and nothing
    // puts them back, so a row added after it would run without a profile too.
    const Case cases[] = {
        {"homing refused", true, false, "m_processState = 5"},
        {"no stored profile", false, true, "m_processState = 1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared in each round, so the stop command expected below is this run's own and not one
        // left by the round before.
        Emu().PacketRecords_Clear();
        // The fault is set in both rounds: None in the second lifts the refusal of the first,
        // which leaves the missing profile as the one cause of failure.
        CEmuMotion::Instance().Fault_Set(EEmuAxis::Y2, c.refuseCommands ? EEmuAxisFault::Refused : EEmuAxisFault::None);
        if (c.removeProfile)
        {
            ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set({}, false));
        }
        const std::string mark = Log_Mark();
        Motor2Origin_Y2 homing;
        ASSERT_TRUE(homing.Create(true));
        ASSERT_TRUE(Ends(homing));
        const std::string log = Log_After(mark);
        EXPECT_NE(log.find(c.endState), std::string::npos);
        EXPECT_NE(log.find(",OneLoop,"), std::string::npos);
        EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{6});
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        // The position is not reset between the rounds, so this also shows that the refused homing
        // left the axis alone.
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Y2), 700);
    }
    // The records were last cleared at the start of the second round, so this looks at the run
    // without a profile alone.
    EXPECT_EQ(Words_Of(Cmd_Motor2Origin), std::vector<uint32_t>{}) << "no homing without a profile";
}

TEST_F(HomingY2Test, LostLinkEndsTheRunWithoutAStop)
{
    // A slow axis keeps the homing under way long enough for the link to drop in the middle of it.
    Axis_Slow(EEmuAxis::Y2, true);
    Motor2Origin_Y2 homing;
    const std::string mark = Log_Mark();
    ASSERT_TRUE(homing.Create(false));
    // The link may drop only once the homing command is out; dropped earlier, the run could end
    // before it had homed anything.
    ASSERT_TRUE(Eventually([] { return !Commands_Of(Cmd_Motor2Origin).empty(); }));
    EXPECT_FALSE(homing.Wait_Exit(300)) << "Y2 still reads busy";
    CEmuMotion::Instance().Link_Drop(true);
    ASSERT_TRUE(Ends(homing));
    CEmuMotion::Instance().Link_Drop(false);
    EXPECT_NE(Log_After(mark).find("Network disconnect"), std::string::npos);
    EXPECT_TRUE(Words_Of(Cmd_MoveStop).empty());
}
