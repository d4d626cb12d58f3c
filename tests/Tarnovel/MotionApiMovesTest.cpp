// The motion API's jogs to a target and its dispatchers on the packet link.
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_UnitConvert.h"
#include "EAxisPosition.h"
#include "EmuMotion.h"
#include "ProcedureTestSupport.h"
#include "TarnovelFixture.h"
#include "TarnovelHelper.h"

namespace
{
using namespace tarnoveltest;
using namespace proceduretest;

class MotionApiMovesTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        SUnitFactor factor;
        factor.PulsePerMm_Y = 100.0f;
        factor.PulsePerMm_Z = 100.0f;
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
        auto& motors = GC_Helper::MotorParam();
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Tray_Move, {EMotorId::Tray, 4000, 200, 0, 2}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Z_Move, {EMotorId::Z, 3000, 100, 0, 2}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Y_Origin, {EMotorId::Y, 5000, 100, 0, 2}, false));
        auto tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.motor_exist = true;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
        auto z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = true;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    }

    static PWCParam_Tray_Pos TrayStep(EAxisPosition style, int32_t target)
    {
        PWCParam_Tray_Pos step;
        step.m_moveStyle = style;
        step.m_targetPos_pulse = target;
        return step;
    }
};

TEST_F(MotionApiMovesTest, TrayStepsByKind)
{
    // None: nothing, not even a log line; End: refused with its name.
    std::string mark = Log_Mark();
    EXPECT_TRUE(TarnovelHelper::Move_Tray(TrayStep(EAxisPosition::None, 500), false, false));
    const std::string none = Log_After(mark);
    EXPECT_EQ(none.find("failure"), std::string::npos);
    EXPECT_EQ(none.find("moveStyle"), std::string::npos);
    mark = Log_Mark();
    EXPECT_FALSE(TarnovelHelper::Move_Tray(TrayStep(EAxisPosition::End, 500), false, false));
    EXPECT_EQ(Count_Of(Log_After(mark), "moveStyle = End"), 1);
    EXPECT_TRUE(CEmuMotion::Instance().Moves_Get().empty());

    // A target 10 pulses away is not moved; 11 are, Positive; one below, Negative.
    Axis_At(EEmuAxis::Tray, 1000);
    EXPECT_TRUE(TarnovelHelper::Move_Tray(TrayStep(EAxisPosition::TargetPosition, 1010), false, false));
    EXPECT_TRUE(Moves_Of(EEmuAxis::Tray).empty());
    EXPECT_TRUE(TarnovelHelper::Move_Tray(TrayStep(EAxisPosition::TargetPosition, 1011), false, false));
    EXPECT_TRUE(TarnovelHelper::Move_Tray(TrayStep(EAxisPosition::TargetPosition, 900), false, false));
    const auto moves = Moves_Of(EEmuAxis::Tray);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].Pulses, 11);
    EXPECT_EQ(moves[0].Direction, +1);
    EXPECT_EQ(moves[1].Pulses, 111);
    EXPECT_EQ(moves[1].Direction, -1);
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Tray), 900);
}

TEST_F(MotionApiMovesTest, ZToThePrintHeightOnlyWithItsFlag)
{
    auto z = GC_Helper::AxisParam().AxisCommon_z();
    z.printOrigin_mm = 20.0f;
    z.zAutoHeight = false;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    Axis_At(EEmuAxis::Z, 0);
    PWCParam_Z_Pos step;
    step.m_moveStyle = EAxisPosition::Print_Height;
    EXPECT_TRUE(TarnovelHelper::Move_Z(step, false, false));
    EXPECT_TRUE(Moves_Of(EEmuAxis::Z).empty());

    z.zAutoHeight = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    EXPECT_TRUE(TarnovelHelper::Move_Z(step, false, false));
    const auto moves = Moves_Of(EEmuAxis::Z);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Pulses, 2000);
    EXPECT_EQ(moves[0].Direction, +1);
}

TEST_F(MotionApiMovesTest, YAboveItsOriginIsJoggedPositiveByTheDifference)
{
    auto y = GC_Helper::AxisParam().AxisCommon_y();
    y.Origin_mm = 10.0f; // 1000 pulses
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    Axis_At(EEmuAxis::Y, 1100);
    EXPECT_TRUE(TarnovelHelper::Motor2InitPos_Y(false, false));
    const auto moves = Moves_Of(EEmuAxis::Y);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Pulses, 100);
    EXPECT_EQ(moves[0].Direction, +1);
}

TEST_F(MotionApiMovesTest, DispatchersRefuseUnknownAxesAndXWithoutItsProfile)
{
    for (const EMotorId motor : {EMotorId::None, EMotorId(7), EMotorId::X})
    {
        const std::string mark = Log_Mark();
        EXPECT_FALSE(TarnovelHelper::Motor2Origin(motor, false, false)) << int(motor);
        EXPECT_NE(Log_After(mark).find(",Motor2Origin,"), std::string::npos) << int(motor);
    }
    SParam_MoveByDir request;
    request.motorParam.motor = EMotorId(7);
    EXPECT_FALSE(TarnovelHelper::Move_Dir(request, false));
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
}
} // namespace
