// The one-axis procedure base: idle waits around an empty or overridden move step, the printer-status
// switch, the retried preparation and the end on an unknown state.
#include <atomic>

#include "CMotorMoveBase.h"
#include "TarnovelFixture.h"
#include "EDirectionGeneral.h"
#include "EMotorId.h"

using namespace tarnoveltest;

namespace
{
// A procedure that counts its move steps and can be told to fail its preparation or jump to a state.
class CountingMove : public CMotorMoveBase
{
public:
    std::atomic<int> processCalls{0};
    std::atomic<int> prepareCalls{0};
    bool prepareFails = false;
    int32_t jumpTo = 0;

protected:
    bool Initialize() override
    {
        m_processState = jumpTo != 0 ? jumpTo : 2;
        return true;
    }
    bool Run_PrepareParam() override
    {
        ++prepareCalls;
        return !prepareFails;
    }
    bool Process() override
    {
        ++processCalls;
        m_processState = 6;
        return true;
    }
    EFallowmere Target_Fallowmere() override { return EFallowmere::Moving_Z; }
};

// X turns busy right after each idle wait has seen it idle, once before and once after the move.
class FlickerMove : public CMotorMoveBase
{
public:
    std::atomic<int> flickBefore{0};
    std::atomic<int> flickAfter{0};

protected:
    bool WaitMotorIdle_BeforeMove() override
    {
        const bool ok = CMotorMoveBase::WaitMotorIdle_BeforeMove();
        if (m_processState == 4 && flickBefore == 0)
        {
            TarnovelTest_Busy(Busy_X);
            ++flickBefore;
        }
        return ok;
    }
    bool WaitMotorIdle_AfterMove() override
    {
        const bool ok = CMotorMoveBase::WaitMotorIdle_AfterMove();
        if (m_processState == 7 && flickAfter == 0)
        {
            TarnovelTest_Busy(Busy_X);
            ++flickAfter;
        }
        return ok;
    }
    static void TarnovelTest_Busy(uint32_t bits) { Report_Set(EEmuReportWord::WorkStatus, bits); }
};

using Transition = std::pair<EFallowmere, EFallowmere>;
} // namespace

TEST_F(TarnovelTest, BaseWaitsForIdleMotorsAndHoldsMovingWhileItWaits)
{
    Busy_Set(Busy_X);
    CMotorMoveBase wait;
    ASSERT_TRUE(wait.Create({EMotorId::X, EMotorId::Y}, true));
    ASSERT_TRUE(Eventually([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Moving; }));
    EXPECT_FALSE(wait.Wait_Exit(500)) << "ended while X was busy";
    Busy_Set(Busy_Y);
    EXPECT_FALSE(wait.Wait_Exit(500)) << "ended while Y was busy";
    Busy_Set(0);
    ASSERT_TRUE(Ends(wait));
    EXPECT_EQ(wait.ThreadName(), "CMotorMoveBase");
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<Transition>{{EFallowmere::Ready, EFallowmere::Moving}, {EFallowmere::Moving, EFallowmere::Ready}}));
    EXPECT_TRUE(Emu().PacketCommands_Get().empty()) << "the bare base sends nothing";
}

TEST_F(TarnovelTest, BaseWithEmptyListAndNoSwitchPassesStraightThrough)
{
    CountingMove move;
    ASSERT_TRUE(move.Create({}, false));
    ASSERT_TRUE(Ends(move));
    EXPECT_EQ(move.processCalls, 1);
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}

TEST_F(TarnovelTest, BaseRefusedStatusSwitchRunsNoStep)
{
    PS_Helper::Refused_Set(EFallowmere::Moving_Z, true);
    CountingMove move;
    const std::string mark = Log_Mark();
    ASSERT_TRUE(move.Create({EMotorId::Z}, true));
    ASSERT_TRUE(Ends(move));
    EXPECT_EQ(move.prepareCalls, 0);
    EXPECT_EQ(move.processCalls, 0);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
    EXPECT_NE(Log_After(mark).find(",Prepare,"), std::string::npos);
}

TEST_F(TarnovelTest, BaseRetriesAFailingPreparationUntilStopped)
{
    CountingMove move;
    move.prepareFails = true;
    const std::string mark = Log_Mark();
    ASSERT_TRUE(move.Create({}, true));
    ASSERT_TRUE(Eventually([&] { return move.prepareCalls >= 3; }));
    EXPECT_TRUE(move.IsRunning());
    ASSERT_TRUE(move.StopAndWaitExit(EndBound_ms));
    EXPECT_EQ(move.processCalls, 0);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready) << "the status goes back after a stop";
    const std::string log = Log_After(mark);
    EXPECT_GE(Count_Of(log, ",PrepareParam,"), 3);
}

TEST_F(TarnovelTest, BaseEndsOnAStateOutsideItsTable)
{
    CountingMove move;
    move.jumpTo = 42;
    const std::string mark = Log_Mark();
    ASSERT_TRUE(move.Create({}, true));
    ASSERT_TRUE(Ends(move));
    EXPECT_EQ(move.processCalls, 0);
    EXPECT_NE(Log_After(mark).find("m_processState = 42"), std::string::npos);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(TarnovelTest, BaseGoesBackToWaitingWhenAMotorTurnsBusyBeforeItsConfirmation)
{
    FlickerMove move;
    const std::string mark = Log_Mark();
    ASSERT_TRUE(move.Create({EMotorId::X}, false));
    ASSERT_TRUE(Eventually([&] { return move.flickBefore == 1; }));
    EXPECT_FALSE(move.Wait_Exit(300)) << "waits again while X is busy";
    Busy_Set(0);
    ASSERT_TRUE(Eventually([&] { return move.flickAfter == 1; }));
    EXPECT_FALSE(move.Wait_Exit(300));
    Busy_Set(0);
    ASSERT_TRUE(Ends(move));
    EXPECT_EQ(Count_Of(Log_After(mark), ",ConfirmMotorIdle_BeforeMove,"), 1);
    EXPECT_EQ(Count_Of(Log_After(mark, "Info"), "Still busy."), 1);
}

TEST(TarnovelNames, DirectionAndMotorNames)
{
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EDirectionGeneral::Negative), "Negative");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EDirectionGeneral(3)), "None");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EDirectionGeneral(-1)), "None");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EMotorId::Y2), "Y2");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EMotorId(7)), "None");
}
