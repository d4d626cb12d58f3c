// Homing of X and Y on the packet link: the profile and bare homing command of X, its move stop at
// every end, the refusals at Create, the tray fault after the X prepare step, the Y profile and command.
#include <algorithm>

#include "CMotor2Origin_X.h"
#include "CMotor2Origin_Y.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_UmbriskParam.h"
#include "CSerialize_UnitConvert.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "TarnovelFixture.h"

using namespace tarnoveltest;

namespace homingxytest
{
using Transition = std::pair<EFallowmere, EFallowmere>;

// X gets this profile as an argument of Create, while Y reads its own from the stored motor
// settings. The values differ in every field, so a mix-up would show in the registers.
const SMotorParam XHome{EMotorId::X, 1500, 200, 0, 25};
const SMotorParam YHome{EMotorId::Y, 2200, 300, 90000, 35};

// Both axes are scaled to ten units a millimetre with a tolerance of 1 mm, so a position up to
// about 10 counts as the origin. The start positions, 500 for X and 800 for Y, are 50 mm and 80 mm
// away.
class HomingXYTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        SUnitFactor factor;
        factor.PulsePerMm_Y = 10.0f;
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
        SHeadProtectParam tolerance;
        tolerance.posTolerance_XY_mm = 1.0f;
        ASSERT_TRUE(GC_Helper::UmbriskParam().HeadProtectParam_Set(tolerance, false));
        // The Y homing takes no profile in Create, so it has to be in the settings before a test
        // starts.
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Origin, YHome, false));
        Axis_At(EEmuAxis::X, 500);
        Axis_At(EEmuAxis::Y, 800);
    }

};

TEST_F(HomingXYTest, XWritesItsProfileSendsTheBareHomingAndEndsWithAStop)
{
    CMotor2Origin_X homing;
    ASSERT_TRUE(homing.Create(true, XHome, false));
    ASSERT_TRUE(Ends(homing));
    EXPECT_EQ(homing.ThreadName(), "CMotor2Origin_X");
    // CustomSuccess_Get tells whether the homing reached its goal; the end of the thread alone
    // does not, since failed and stopped runs end too.
    EXPECT_TRUE(homing.CustomSuccess_Get());
    EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::X, 0)), std::vector<uint32_t>{1500});
    // Bare means the motor number alone, 1 for X, with no further bits in the word.
    EXPECT_EQ(Words_Of(Cmd_Motor2Origin), std::vector<uint32_t>{1});
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{1});
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 0);
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<Transition>{{EFallowmere::Ready, EFallowmere::Moving_X}, {EFallowmere::Moving_X, EFallowmere::Ready}}));
}

TEST_F(HomingXYTest, XRunsItsPrepareStepFirstWhenAsked)
{
    Wiper_Fit(400); // the prepare step parks the wiper
    Axis_At(EEmuAxis::X, 500);
    CMotor2Origin_X homing;
    ASSERT_TRUE(homing.Create(false, XHome, true));
    ASSERT_TRUE(Ends(homing));
    EXPECT_TRUE(homing.CustomSuccess_Get());
    // Order matters here: the wiper, motor 5, is homed before X, motor 1, so X does not move until
    // the wiper is parked.
    EXPECT_EQ(Words_Of(Cmd_Motor2Origin), (std::vector<uint32_t>{5, 1}));
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Wiper), 0);
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 0);
}

TEST_F(HomingXYTest, XRefusedOfflineAndNotStartedAtItsOrigin)
{
    CMotor2Origin_X offline;
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    // Offline is a refusal and returns false. Being at the origin already returns true without a
    // thread, so the result alone does not say that a homing runs.
    EXPECT_FALSE(offline.Create(false, XHome, false));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    Axis_At(EEmuAxis::X, 9); // 0.9 mm: within the tolerance of the origin
    CMotor2Origin_X atOrigin;
    EXPECT_TRUE(atOrigin.Create(false, XHome, false));
    EXPECT_FALSE(atOrigin.joinable());
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
}

TEST_F(HomingXYTest, XEndsWithTheStopWhenTheProfileIsRefusedOrItIsStopped)
{
    struct Case
    {
        const char* name;
        bool refuseProfile;
        // Null where no particular log line is expected.
        const char* endLine;
    };
    const Case cases[] = {
        {"profile refused", true, "m_processState = 7"},
        {"stopped by its owner", false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Emu().PacketRecords_Clear();
        // The fault is injected from inside the write of the first profile register, so the lost
        // reply belongs to the profile. Injected before Create, it could be used up by earlier
        // traffic.
        if (c.refuseProfile)
            Emu().PacketReg_HookWrite_Set(1, ProfileReg(EMotorId::X, 0), [](int, uint8_t, uint32_t) {
                Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
            });
        else
            Axis_Slow(EEmuAxis::X, true);
        const std::string mark = Log_Mark();
        CMotor2Origin_X homing;
        ASSERT_TRUE(homing.Create(true, XHome, false));
        if (c.refuseProfile)
        {
            ASSERT_TRUE(Ends(homing));
            // A profile that was not confirmed must never be followed by the homing command, or X
            // would move with unknown values.
            EXPECT_TRUE(Commands_Of(Cmd_Motor2Origin).empty());
        }
        else
        {
            // Stopping only after the command has gone out makes sure that a moving axis is
            // interrupted, not a run that has yet to begin.
            ASSERT_TRUE(Eventually([] { return !Commands_Of(Cmd_Motor2Origin).empty(); }));
            EXPECT_FALSE(homing.Wait_Exit(300));
            ASSERT_TRUE(homing.StopAndWaitExit(EndBound_ms));
        }
        // Hook and slow motion live in the shared emulator, so both are undone here for the next
        // case, whichever of them was set.
        Emu().PacketReg_HookWrite_Set(1, ProfileReg(EMotorId::X, 0), nullptr);
        Axis_Slow(EEmuAxis::X, false);
        if (c.endLine != nullptr)
        {
            EXPECT_NE(Log_After(mark).find(c.endLine), std::string::npos);
        }
        EXPECT_FALSE(homing.CustomSuccess_Get());
        // Both ways of ending send exactly one stop, even when the homing command was never sent.
        EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{1});
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TEST_F(HomingXYTest, XRetriesARefusedHomingCommand)
{
    SEmuPacketFault fault;
    fault.Kind = EEmuPacketFaultKind::ReplyDropped;
    // Limits the fault to homing commands, so the profile written before them is still answered.
    fault.Command = int(Cmd_Motor2Origin);
    fault.Count = 2;
    Emu().Fault_Inject(fault);
    CMotor2Origin_X homing;
    ASSERT_TRUE(homing.Create(false, XHome, false));
    ASSERT_TRUE(Ends(homing));
    // Two replies are dropped and the third command is answered: three commands in all, and X
    // arrives at 0.
    EXPECT_EQ(Words_Of(Cmd_Motor2Origin), (std::vector<uint32_t>{1, 1, 1}));
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 0);
}

TEST_F(HomingXYTest, XWithTheTrayFaultAfterItsPrepareStepDoesNotMove)
{
    SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
    tray.trayFault = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    const std::string mark = Log_Mark();
    CMotor2Origin_X homing;
    // The last argument asks for the prepare step; the tray fault is looked at once that step is
    // over.
    ASSERT_TRUE(homing.Create(true, XHome, true));
    ASSERT_TRUE(Ends(homing));
    EXPECT_NE(Log_After(mark).find("m_processState = 6"), std::string::npos);
    const auto homings = Words_Of(Cmd_Motor2Origin);
    // Only commands for motor 1 are counted, because the prepare step may home other motors.
    EXPECT_EQ(std::count(homings.begin(), homings.end(), 1u), 0) << "X is never homed";
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 500);
    // The last stop is the one for X: it is sent at the end of the run although X never moved.
    EXPECT_EQ(Words_Of(Cmd_MoveStop).back(), 1u);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(HomingXYTest, YWritesItsProfileAndHomesWithTheBareCommand)
{
    CMotor2Origin_Y homing;
    ASSERT_TRUE(homing.Create(true, false));
    ASSERT_TRUE(Ends(homing));
    EXPECT_EQ(homing.ThreadName(), "CMotor2Origin_Y");
    EXPECT_TRUE(homing.CustomSuccess_Get());
    // Register 2 holds the pulse count, the fourth profile value, which shows that the stored Y
    // profile was used.
    EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::Y, 2)), std::vector<uint32_t>{90000});
    EXPECT_EQ(Words_Of(Cmd_Motor2Origin), std::vector<uint32_t>{2});
    EXPECT_TRUE(Words_Of(Cmd_MoveStop).empty()) << "the Y homing sends no stop";
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Y), 0);
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<Transition>{{EFallowmere::Ready, EFallowmere::Moving_Y}, {EFallowmere::Moving_Y, EFallowmere::Ready}}));
}

TEST_F(HomingXYTest, YAtItsOriginIsHomedOnlyInOriginLocationMode1)
{
    // 5 pulses at ten a millimetre are 0.5 mm, within the tolerance of 1 mm, so Y counts as being
    // at its origin.
    Axis_At(EEmuAxis::Y, 5);
    for (const int32_t mode : {0, 1})
    {
        SCOPED_TRACE(mode);
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.originLocationMode = mode;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
        // Commands are counted per mode, so those of the mode before must not remain.
        Emu().PacketRecords_Clear();
        CMotor2Origin_Y homing;
        ASSERT_TRUE(homing.Create(false, false));
        ASSERT_TRUE(Ends(homing));
        // In mode 0 a Y at its origin is left where it is and no command is sent; mode 1 homes it
        // all the same, with one command.
        EXPECT_EQ(Words_Of(Cmd_Motor2Origin).size(), mode == 1 ? 1u : 0u);
    }
}

} // namespace homingxytest
