// Media height measuring and the media edge search on the packet link.
#include "CFindMedia.h"
#include "CM_Helper.h"
#include "CMeasureHeight.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_UnitConvert.h"
#include "EmuMotion.h"
#include "ProcedureTestSupport.h"
#include "TarnovelFixture.h"
#include "TarnovelHelper.h"

namespace
{
using namespace tarnoveltest;
using namespace proceduretest;

class MeasureHeightTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        SettingsFolder_Create();
        SUnitFactor factor;
        factor.PulsePerMm_Y = 100.0f;
        factor.PulsePerMm_Z = 100.0f;
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(2540, false)); // a hundred X pixels a millimetre
        auto& motors = GC_Helper::MotorParam();
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Z_Move, {EMotorId::Z, 3000, 100, 0, 2}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 8000, 100, 0, 2}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Y_Move, {EMotorId::Y, 5000, 100, 0, 2}, false));
        auto z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = true;
        z.printOrigin_mm = 7.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
        Axis_At(EEmuAxis::Z, 5000);
        CEmuMotion::Instance().MediaHeight_Set(1200);
        CM_Helper::Recorder_Start();
    }

    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        TarnovelTest::TearDown();
    }
};

TEST_F(MeasureHeightTest, WithoutPositioningZDescendsUntilStoppedAndTheOriginIsStoredNotBelowZero)
{
    // The packet boards report no measured height: the origin is the offset alone, and a negative
    // one is stored as 0.
    struct SRow
    {
        float offset;
        float stored;
    };
    for (const SRow row : {SRow{1.5f, 1.5f}, SRow{-2.0f, 0.0f}})
    {
        auto z = GC_Helper::AxisParam().AxisCommon_z();
        z.measureOffset_mm = row.offset;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
        Axis_At(EEmuAxis::Z, 5000);
        CEmuMotion::Instance().Moves_Clear();
        CM_Helper::Recorder_Start();
        SMeasureHeightParam input;
        input.switchStatus = true;
        input.driveOutput = L"Suction";
        CMeasureHeight_Ve1 procedure;
        ASSERT_TRUE(procedure.Create(input));
        ASSERT_TRUE(Ends(procedure));
        const auto z_moves = Moves_Of(EEmuAxis::Z);
        ASSERT_EQ(z_moves.size(), 1u);
        EXPECT_EQ(z_moves[0].Kind, EEmuMoveKind::Run);
        EXPECT_EQ(z_moves[0].Direction, -1);
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Z), 1200);
        EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm, row.stored);
        EXPECT_EQ(Posted(EBrannochId::PrintOrigin_Z_Changed), 1u);
        EXPECT_TRUE(Moves_Of(EEmuAxis::X).empty());
        using T = std::pair<EFallowmere, EFallowmere>;
        EXPECT_EQ(PS_Helper::Transitions_Get(), (std::vector<T>{{EFallowmere::Ready, EFallowmere::Measure_Height},
                                                                {EFallowmere::Measure_Height, EFallowmere::Ready}}));
        PS_Helper::Transitions_Clear();
    }
}

TEST_F(MeasureHeightTest, WithPositioningTheAxesGoToThePointAndZEnableIsKept)
{
    SMeasureHeightParam input;
    input.move2Dest = true;
    input.dest_z_mm = 30.0f;
    input.dest_x_mm = 10.0f;
    input.dest_y_mm = 5.0f;
    CMeasureHeight_Ve1 procedure;
    ASSERT_TRUE(procedure.Create(input));
    ASSERT_TRUE(Ends(procedure));
    const auto z = Moves_Of(EEmuAxis::Z);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].To, 3000); // to the measuring height
    EXPECT_EQ(z[1].Kind, EEmuMoveKind::Run);
    EXPECT_EQ(z[2].To, 3000); // back up
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Y), 500);
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 0); // homed at the end
    EXPECT_TRUE(GC_Helper::AxisParam().AxisCommon_z().zEnable);
}

TEST_F(MeasureHeightTest, CreateOnlyWhileReadyAndAStopStopsZXAndY)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Moving_X);
    CMeasureHeight_Ve2 refused;
    EXPECT_FALSE(refused.Create({}));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);

    CEmuMotion::Instance().Fault_Set(EEmuAxis::Z, EEmuAxisFault::NeverIdle);
    // The busy Z must have reached the report parser before the run looks at it: a Z move requested
    // while the parser still shows Z idle would wait for ever for a Z that never rests.
    ASSERT_TRUE(Eventually([] { return AutoReportValue_Help::IsMotorBusy_Z(); }));
    CMeasureHeight_Ve1 procedure;
    SMeasureHeightParam input;
    input.switchStatus = true;
    ASSERT_TRUE(procedure.Create(input));
    ASSERT_TRUE(Eventually([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Measure_Height; }));
    // The fault goes before the check, so a stop that outlasts the bound fails here instead of leaving
    // the destructor waiting on a Z that never rests.
    const bool ended = procedure.StopAndWaitExit(EndBound_ms);
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Z, EEmuAxisFault::None);
    ASSERT_TRUE(ended);
    EXPECT_EQ(Words_Of(Cmd_MoveStop),
              (std::vector<uint32_t>{uint32_t(EMotorId::Z), uint32_t(EMotorId::X), uint32_t(EMotorId::Y)}));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(MeasureHeightTest, MediaSearchHomesXOncePostsTwoAndGivesTheStatusBack)
{
    Axis_At(EEmuAxis::X, 4000);
    {
        CFindMedia search;
        ASSERT_TRUE(search.Create(true));
        ASSERT_TRUE(Ends(search));
    }
    const auto homes = Commands_Of(Cmd_Motor2Origin);
    EXPECT_EQ(Words_Of(Cmd_Motor2Origin), std::vector<uint32_t>{uint32_t(EMotorId::X)});
    std::vector<int32_t> values;
    for (const auto& m : CM_Helper::Recorded_Get())
        if (m.id == EBrannochId(27) && m.payload.size() == 4)
            values.push_back(int32_t(m.payload[0] | m.payload[1] << 8 | m.payload[2] << 16 | m.payload[3] << 24));
    EXPECT_EQ(values, std::vector<int32_t>{CFindMedia::Outcome_NotFound});
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_EQ(PS_Helper::Transitions_Get().front(), std::pair(EFallowmere::Ready, EFallowmere::Measure_Media));

    // Not Ready with the switch: no step runs and nothing is homed.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Moving_Y);
    Emu().PacketRecords_Clear();
    CFindMedia refused;
    ASSERT_TRUE(refused.Create(true));
    ASSERT_TRUE(Ends(refused));
    EXPECT_TRUE(Commands_Of(Cmd_Motor2Origin).empty());
}
} // namespace
