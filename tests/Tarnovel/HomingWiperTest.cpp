// Homing of the wiper on the packet link: its pre-checks, the stored profile and homing command, the
// stop command at every end but a lost link.
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_SensorConfig.h"
#include "GC_Helper.h"
#include "Motor2Origin_Wiper.h"
#include "TarnovelFixture.h"

using namespace tarnoveltest;

namespace
{
using Transition = std::pair<EFallowmere, EFallowmere>;

const SMotorParam WiperHome{EMotorId::Wiper, 1800, 200, 3000, 30};
// Bit 6 of the version word says that the main board has a wiper. It is clear in 0x01020304, so
// setting it gives 0x01020344.
constexpr uint32_t MainVersion_WithWiper = 0x01020304u | (1u << 6);

// The setup makes every pre-check pass and puts the wiper at 500, away from its origin, so that
// homing really runs. Each test then changes the one condition it is about.
class HomingWiperTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Wiper_Origin, WiperHome, false));
        Wiper_Set(true, MainVersion_WithWiper, 1);
        Axis_At(EEmuAxis::Wiper, 500);
    }

    // The wiper in the settings, the main board's version word, and the trigger type of its origin
    // sensor (the emulated input reads low: type 2 reports the origin, type 1 does not).
    static void Wiper_Set(bool exists, uint32_t mainVersion, int trigger)
    {
        // Built from defaults, not from the current settings, so each call replaces all wiper
        // settings.
        SAxisCommon_Wiper wiper;
        wiper.motor_exist = exists;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_wiper_Set(wiper, false));
        Emu().PacketReg_Set(0, 1, 0, 0, mainVersion);
        SMotorSensorParam sensor;
        sensor.MotorId = EMotorId::Wiper;
        sensor.PositionType = ESensorPositionType(1);
        sensor.TriggerType = ESensorTriggerType(trigger);
        // The list is replaced as a whole: the wiper's sensor is the only one configured
        // afterwards.
        ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({sensor}, false));
    }
};
} // namespace

TEST_F(HomingWiperTest, HomesWithItsProfileAndEndsWithAStop)
{
    Motor2Origin_Wiper homing;
    ASSERT_TRUE(homing.Create(true));
    ASSERT_TRUE(Ends(homing));
    // The thread carries the name CMotorMoveBase, not that of the wiper class, which matters when
    // searching for it by name.
    EXPECT_EQ(homing.ThreadName(), "CMotorMoveBase");
    EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::Wiper, 0)), std::vector<uint32_t>{1800});
    EXPECT_EQ(Words_Of(Cmd_Motor2Origin), std::vector<uint32_t>{5});
    // The stop, with the wiper's motor number 5, is sent even though the homing finished normally.
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{5});
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Wiper), 0);
    // Wiper homing uses the general status Moving, where X and Y have statuses of their own.
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<Transition>{{EFallowmere::Ready, EFallowmere::Moving}, {EFallowmere::Moving, EFallowmere::Ready}}));
}

TEST_F(HomingWiperTest, NothingToHomeStartsNothing)
{
    struct Case
    {
        const char* name;
        bool exists;
        uint32_t version;
        int trigger;
    };
    // Each row fails exactly one of the three pre-checks and leaves the other two passing, so no
    // check can hide behind another.
    const Case cases[] = {
        {"switched off in the settings", false, MainVersion_WithWiper, 1},
        {"main board without a wiper", true, 0x01020304u, 1},
        {"origin sensor reports the origin", true, MainVersion_WithWiper, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Wiper_Set(c.exists, c.version, c.trigger);
        Emu().PacketRecords_Clear();
        Motor2Origin_Wiper homing;
        // Create returns true although no thread starts, since having nothing to home is no error.
        // A caller that needs to know whether a run began must look at joinable().
        EXPECT_TRUE(homing.Create(true));
        EXPECT_FALSE(homing.joinable());
        EXPECT_TRUE(Commands_Of(Cmd_Motor2Origin).empty());
        EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
    }
}

TEST_F(HomingWiperTest, RefusedHomingEndsAtOnceWithAStop)
{
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Wiper, EEmuAxisFault::Refused);
    const std::string mark = Log_Mark();
    Motor2Origin_Wiper homing;
    ASSERT_TRUE(homing.Create(true));
    ASSERT_TRUE(Ends(homing));
    const std::string log = Log_After(mark);
    // State 5 is the logged end of a homing command that was refused.
    EXPECT_NE(log.find("m_processState = 5"), std::string::npos);
    // One command only. The X homing differs: it repeats a homing command that got no reply.
    EXPECT_EQ(Words_Of(Cmd_Motor2Origin), std::vector<uint32_t>{5}) << "no retry";
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{5});
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(HomingWiperTest, LostLinkEndsTheRunWithoutAStop)
{
    // Slowed down so that the homing is still under way when the link drops; at normal speed it
    // could end first and send its stop.
    Axis_Slow(EEmuAxis::Wiper, true);
    const std::string mark = Log_Mark();
    Motor2Origin_Wiper homing;
    ASSERT_TRUE(homing.Create(false));
    ASSERT_TRUE(Eventually([] { return !Commands_Of(Cmd_Motor2Origin).empty(); }));
    EXPECT_FALSE(homing.Wait_Exit(300));
    CEmuMotion::Instance().Link_Drop(true);
    ASSERT_TRUE(Ends(homing));
    // The link comes back only after the thread has ended, so the run cannot recover and finish as
    // a normal one.
    CEmuMotion::Instance().Link_Drop(false);
    EXPECT_NE(Log_After(mark).find("Device disconnect"), std::string::npos);
    // This is the one end without a stop command: with the link gone it could not reach the board.
    EXPECT_TRUE(Words_Of(Cmd_MoveStop).empty());
}
