// Run-until-stopped axis moves: the profile with the largest pulse count, the axis's move command, the
// wait for rest, aborts before and during the move, refused commands and the printer status held.
#include <limits>

#include "CMotorMoveStart.h"
#include "TarnovelFixture.h"

using namespace tarnoveltest;

namespace motormovestarttest
{
using Transition = std::pair<EFallowmere, EFallowmere>;

SMotorParam Profile(EMotorId motor)
{
    return SMotorParam{motor, 3000, 500, 1234, 40};
}


TEST_F(TarnovelTest, ContinuousMovesSendTheirAxisCommandWithAnUnboundedProfile)
{
    struct Case
    {
        const char* name;
        EMotorId motor;
        EDirectionGeneral direction;
        std::vector<uint32_t> moveStarts; // payload words of the move-start commands
        EFallowmere held;
    };
    const Case cases[] = {
        {"Z up", EMotorId::Z, EDirectionGeneral::Positive, {0x104}, EFallowmere::Moving_Z},
        // Down goes through the homing command with a profile, which the packet boards do not take.
        {"Z down", EMotorId::Z, EDirectionGeneral::Negative, {}, EFallowmere::Moving_Z},
        {"Z none", EMotorId::Z, EDirectionGeneral::None, {}, EFallowmere::Moving_Z},
        {"Y2 down", EMotorId::Y2, EDirectionGeneral::Negative, {0x6}, EFallowmere::Moving_Y2},
        {"Y2 up", EMotorId::Y2, EDirectionGeneral::Positive, {0x106}, EFallowmere::Moving_Y2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Emu().PacketRecords_Clear();
        PS_Helper::Transitions_Clear();
        std::unique_ptr<CMotorMoveStart> move;
        if (c.motor == EMotorId::Z)
            move = std::make_unique<MotorMoveStart_Z>();
        else
            move = std::make_unique<MotorMoveStart_Y2>();
        ASSERT_TRUE(move->Create(Profile(c.motor), c.direction, true));
        ASSERT_TRUE(Ends(*move));
        EXPECT_EQ(move->ThreadName(), "CMotorMoveStart");
        EXPECT_EQ(RegWrites_Of(ProfileReg(c.motor, 2)), std::vector<uint32_t>{uint32_t(std::numeric_limits<int32_t>::max())});
        EXPECT_EQ(RegWrites_Of(ProfileReg(c.motor, 0)), std::vector<uint32_t>{3000});
        EXPECT_EQ(Words_Of(Cmd_MoveStart), c.moveStarts);
        EXPECT_TRUE(Words_Of(Cmd_MoveStop).empty());
        EXPECT_EQ(PS_Helper::Transitions_Get(),
                  (std::vector<Transition>{{EFallowmere::Ready, c.held}, {c.held, EFallowmere::Ready}}));
    }
}

TEST_F(TarnovelTest, GenericContinuousMoveLoadsTheProfileAndMovesNothing)
{
    CMotorMoveStart move;
    ASSERT_TRUE(move.Create(Profile(EMotorId::Tray), EDirectionGeneral::Positive, false));
    ASSERT_TRUE(Ends(move));
    EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::Tray, 2)), std::vector<uint32_t>{uint32_t(std::numeric_limits<int32_t>::max())});
    EXPECT_TRUE(Words_Of(Cmd_MoveStart).empty());
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}

TEST_F(TarnovelTest, ContinuousMoveWaitsWhileTheAxisRunsAndStopsItOnAbort)
{
    // The board reports Z running from its start command on: the move gives a start only 100 ms of clock
    // time to show.
    Emu().PacketCommand_Hook_Set([](int, uint32_t code, const std::vector<uint8_t>&) {
        if (code == Cmd_MoveStart)
            Busy_Set(Busy_Z);
        return std::vector<SEmuSidePacket>{};
    });
    MotorMoveStart_Z move;
    ASSERT_TRUE(move.Create(Profile(EMotorId::Z), EDirectionGeneral::Positive, true));
    ASSERT_TRUE(Eventually([] { return !Commands_Of(Cmd_MoveStart).empty(); }));
    EXPECT_FALSE(move.Wait_Exit(1000));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Moving_Z);
    move.Abort();
    ASSERT_TRUE(Eventually([] { return !Commands_Of(Cmd_MoveStop).empty(); }));
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{4});
    EXPECT_FALSE(move.Wait_Exit(500)) << "ended before Z came to rest";
    Busy_Set(0);
    ASSERT_TRUE(Ends(move));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    Emu().PacketCommand_Hook_Set(nullptr);
}

TEST_F(TarnovelTest, ContinuousMoveAbortedBeforeTheStartStopsWithoutMoving)
{
    Busy_Set(Busy_Y2);
    MotorMoveStart_Y2 move;
    ASSERT_TRUE(move.Create(Profile(EMotorId::Y2), EDirectionGeneral::Positive, false));
    EXPECT_FALSE(move.Wait_Exit(500)) << "must wait for Y2 to rest first";
    move.Abort();
    ASSERT_TRUE(Eventually([] { return !Commands_Of(Cmd_MoveStop).empty(); }));
    Busy_Set(0);
    ASSERT_TRUE(Ends(move));
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{6});
    EXPECT_TRUE(Words_Of(Cmd_MoveStart).empty());
    EXPECT_TRUE(RegWrites_Of(ProfileReg(EMotorId::Y2, 2)).empty()) << "no profile after an abort";
}

TEST_F(TarnovelTest, ContinuousMoveWithARefusedStartEndsAndRestoresTheStatus)
{
    SEmuPacketFault fault;
    fault.Kind = EEmuPacketFaultKind::ReplyDropped;
    fault.Command = int(Cmd_MoveStart);
    fault.Count = 100;
    Emu().Fault_Inject(fault);
    MotorMoveStart_Z move;
    const std::string mark = Log_Mark();
    ASSERT_TRUE(move.Create(Profile(EMotorId::Z), EDirectionGeneral::Positive, true));
    ASSERT_TRUE(Ends(move));
    const std::string log = Log_After(mark);
    EXPECT_NE(log.find("m_processState = 7"), std::string::npos);
    EXPECT_NE(log.find(",Process,"), std::string::npos);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_TRUE(Words_Of(Cmd_MoveStop).empty());
}

TEST_F(TarnovelTest, ContinuousMoveWhoseStatusChangedBeforeItsStartDoesNotMove)
{
    MotorMoveStart_Z move;
    // The switch compares with the status read at Create; a change in between makes it fail.
    PS_Helper::Refused_Set(EFallowmere::Moving_Z, true);
    ASSERT_TRUE(move.Create(Profile(EMotorId::Z), EDirectionGeneral::Positive, true));
    ASSERT_TRUE(Ends(move));
    EXPECT_TRUE(Commands_Of(Cmd_MoveStart).empty());
    EXPECT_TRUE(RegWrites_Of(ProfileReg(EMotorId::Z, 2)).empty());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

} // namespace motormovestarttest
