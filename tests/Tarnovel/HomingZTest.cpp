// Homing of Z on the packet link: its pre-checks (carriage at its X origin, Z not at its origin by
// sensor or by position, automatic Z moves on), the stored profile and homing command, no stop
// command, and the homing command retried while the board refuses it.
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SensorConfig.h"
#include "CSerialize_UmbriskParam.h"
#include "CSerialize_UnitConvert.h"
#include "GC_Helper.h"
#include "Motor2Origin_Z.h"
#include "TarnovelFixture.h"

using namespace tarnoveltest;

namespace
{
using Transition = std::pair<EFallowmere, EFallowmere>;

// The register checks look for 1200 at index 0 and 6000 at index 2 of Z's profile.
const SMotorParam ZHome{EMotorId::Z, 1200, 150, 6000, 40};

class HomingZTest : public TarnovelTest
{
protected:
    // Sets up a state in which all the pre-checks let the homing start. A test that expects no
    // homing then has to spoil just one of them.
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        SUnitFactor factor;
        // Together with the tolerance below this sets the limit in pulses: 0.5 mm * 100 = 50. Z
        // starts at 500, well outside it, while a Z at 40 counts as being at its origin.
        factor.PulsePerMm_Z = 100.0f;
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
        SHeadProtectParam tolerance;
        // At ten pixels a millimetre this is 10 pixels, so a carriage at 300 is clearly away from
        // its X origin.
        tolerance.posTolerance_XY_mm = 1.0f;
        tolerance.posTolerance_Z_mm = 0.5f;
        ASSERT_TRUE(GC_Helper::UmbriskParam().HeadProtectParam_Set(tolerance, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Z_Origin, ZHome, false));
        Z_Set(true, 1);
        Axis_At(EEmuAxis::X, 0);
        Axis_At(EEmuAxis::Z, 500);
    }

    // Automatic Z moves, and the trigger type of the Z origin sensor (the emulated input reads low:
    // type 2 reports the origin, type 1 does not).
    static void Z_Set(bool autoHeight, int trigger)
    {
        // Starts from the stored settings, so the fields not set here keep their values.
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.zAutoHeight = autoHeight;
        // With the origin at 0 mm, Z's pulse count is also its distance from the origin.
        z.origin_mm = 0.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
        SMotorSensorParam sensor;
        sensor.MotorId = EMotorId::Z;
        sensor.PositionType = ESensorPositionType(1);
        sensor.TriggerType = ESensorTriggerType(trigger);
        ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({sensor}, false));
    }
};
} // namespace

TEST_F(HomingZTest, HomesWithItsProfileAndNoStopCommand)
{
    Motor2Origin_Z homing;
    ASSERT_TRUE(homing.Create(true));
    ASSERT_TRUE(Ends(homing));
    EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::Z, 0)), std::vector<uint32_t>{1200});
    EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::Z, 2)), std::vector<uint32_t>{6000});
    // 4 is Z's motor number, sent as the command's payload.
    EXPECT_EQ(Words_Of(Cmd_Motor2Origin), std::vector<uint32_t>{4});
    EXPECT_TRUE(Words_Of(Cmd_MoveStop).empty());
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Z), 0);
    // Homing Z shows Moving_Z, unlike the homing of Y2, which shows the general Moving.
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<Transition>{{EFallowmere::Ready, EFallowmere::Moving_Z}, {EFallowmere::Moving_Z, EFallowmere::Ready}}));
}

TEST_F(HomingZTest, NothingToHomeStartsNothing)
{
    struct Case
    {
        const char* name;
        int32_t x_px;
        int32_t z_pulses;
        bool autoHeight;
        int trigger;
    };
    // Each row departs from the state of SetUp (0, 500, true, 1) in one value, so the check it
    // names is the one that holds the homing back. In the third row 40 pulses are 0.4 mm, inside
    // the 0.5 mm tolerance.
    const Case cases[] = {
        {"carriage away from its X origin", 300, 500, true, 1},
        {"origin sensor reports the origin", 0, 500, true, 2},
        {"Z within its tolerance of the origin", 0, 40, true, 1},
        {"automatic Z moves off", 0, 500, false, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Sensor, setting and both positions are written anew in each round, so the deviation of
        // one row does not leak into the next.
        Z_Set(c.autoHeight, c.trigger);
        Axis_At(EEmuAxis::X, c.x_px);
        Axis_At(EEmuAxis::Z, c.z_pulses);
        Motor2Origin_Z homing;
        // Nothing to do counts as success: Create returns true, yet no thread has been started and
        // there is no run to wait for.
        EXPECT_TRUE(homing.Create(true));
        EXPECT_FALSE(homing.joinable());
        // The records are not cleared between rounds, so a command sent by an earlier row would
        // fail here as well.
        EXPECT_TRUE(Commands_Of(Cmd_Motor2Origin).empty());
        EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
    }
}

TEST_F(HomingZTest, RefusedHomingIsRetriedUntilAccepted)
{
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Z, EEmuAxisFault::Refused);
    const std::string mark = Log_Mark();
    Motor2Origin_Z homing;
    ASSERT_TRUE(homing.Create(false));
    // One command could be the first attempt alone; the second one, sent while the refusal still
    // holds, proves the retry.
    ASSERT_TRUE(Eventually([] { return Commands_Of(Cmd_Motor2Origin).size() >= 2; }));
    EXPECT_TRUE(homing.IsRunning());
    // Lifting the refusal is all it takes: the run that is already going homes Z on a later
    // attempt, without a new Create.
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Z, EEmuAxisFault::None);
    ASSERT_TRUE(Ends(homing));
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Z), 0);
    // A lower bound, since the number of refused attempts depends on when the fault is lifted.
    EXPECT_GE(Count_Of(Log_After(mark), ",Process,"), 2);
}
