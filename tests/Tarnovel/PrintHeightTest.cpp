// Z to the print height and X to the spit position on the packet link.
#include "CMotor2SpitPosition_X.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_UmbriskParam.h"
#include "CSerialize_UnitConvert.h"
#include "EmuMotion.h"
#include "Motor2PrintOrigin_Z.h"
#include "ProcedureTestSupport.h"
#include "TarnovelFixture.h"

namespace
{
using namespace tarnoveltest;
using namespace proceduretest;

constexpr uint32_t Positive = 0x100;
constexpr uint32_t RegX_PulseCount = 106;

class PrintHeightTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        SUnitFactor factor;
        factor.PulsePerMm_Z = 100.0f;
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(2540, false)); // a hundred X pixels a millimetre
        ASSERT_TRUE(
            GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Z_Move, {EMotorId::Z, 3000, 100, 0, 2}, false));
        ASSERT_TRUE(
            GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 8000, 100, 0, 2}, false));
        Z_Set(true, true);
    }

    // Print height 20 mm (2000 pulses).
    static void Z_Set(bool zEnable, bool zAutoHeight)
    {
        auto z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = zEnable;
        z.zAutoHeight = zAutoHeight;
        z.printOrigin_mm = 20.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    }
};

TEST_F(PrintHeightTest, ZMovesOnlyWhenMoreThanTenPulsesFromThePrintHeight)
{
    struct SRow
    {
        int32_t start;
        int64_t pulses; // 0: no move
        int direction;
    };
    for (const SRow row : {SRow{1990, 0, 0}, SRow{2010, 0, 0}, SRow{1989, 11, +1}, SRow{2011, 11, -1}})
    {
        Axis_At(EEmuAxis::Z, row.start);
        CEmuMotion::Instance().Moves_Clear();
        Motor2PrintOrigin_Z procedure;
        ASSERT_TRUE(procedure.Create(false));
        ASSERT_TRUE(Ends(procedure));
        const auto moves = Moves_Of(EEmuAxis::Z);
        if (row.pulses == 0)
        {
            EXPECT_TRUE(moves.empty()) << row.start;
            continue;
        }
        ASSERT_EQ(moves.size(), 1u) << row.start;
        EXPECT_EQ(moves[0].Pulses, row.pulses);
        EXPECT_EQ(moves[0].Direction, row.direction);
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Z), 2000);
    }
}

TEST_F(PrintHeightTest, AZThatDoesNotArriveIsJoggedAgainUntilStoppedExceptInEmulation)
{
    Axis_At(EEmuAxis::Z, 1000);
    // The Z travel ends 100 pulses short of the print height.
    SEmuAxisFixture z = CEmuMotion::Instance().Fixture_Get(EEmuAxis::Z);
    z.TravelMax = 1900;
    CEmuMotion::Instance().Fixture_Set(EEmuAxis::Z, z);
    const std::string mark = Log_Mark();
    {
        Motor2PrintOrigin_Z procedure;
        ASSERT_TRUE(procedure.Create(true));
        ASSERT_TRUE(Eventually([] { return Moves_Of(EEmuAxis::Z).size() >= 3; }));
        EXPECT_FALSE(procedure.Wait_Exit(0));
        ASSERT_TRUE(procedure.StopAndWaitExit(EndBound_ms));
    }
    EXPECT_GE(Count_Of(Log_After(mark), "zMoveDis_pulse = 100"), 2);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);

    GC_Helper::Is_Emulate_Debug_Set(true);
    CEmuMotion::Instance().Moves_Clear();
    Motor2PrintOrigin_Z procedure;
    ASSERT_TRUE(procedure.Create(false));
    EXPECT_TRUE(Ends(procedure));
    GC_Helper::Is_Emulate_Debug_Set(false);
    EXPECT_EQ(Moves_Of(EEmuAxis::Z).size(), 1u);
}

TEST_F(PrintHeightTest, WithoutThePrintHeightFlagNothingRunsAndWithoutZNothingMoves)
{
    Axis_At(EEmuAxis::Z, 0);
    Z_Set(true, false);
    Motor2PrintOrigin_Z off;
    EXPECT_TRUE(off.Create(true));
    EXPECT_FALSE(off.joinable());
    Z_Set(false, true);
    Motor2PrintOrigin_Z noZ;
    ASSERT_TRUE(noZ.Create(false));
    EXPECT_TRUE(noZ.joinable());
    ASSERT_TRUE(Ends(noZ));
    EXPECT_TRUE(CEmuMotion::Instance().Moves_Get().empty());
}

TEST(SpitPositionPulses, PixelsTimesGearRatioTruncated)
{
    struct SRow
    {
        int pixels;
        double ratio;
        int pulses;
    };
    for (const SRow row : {SRow{1000, 2.5, 2500}, SRow{3, 0.7, 2}, SRow{-1000, 2.5, 2500}, SRow{0, 2.5, 0}})
        EXPECT_EQ(CMotor2SpitPosition_X::PulseCount_Of(row.pixels, row.ratio), row.pulses) << row.pixels;
}

TEST_F(PrintHeightTest, SpitPositionOnThePacketLinkWritesTheLengthThenStartsByDirectionAndEndsWithAStop)
{
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = false;
    ready.m_spitOpen.m_spit.m_spitPosition_mm = 30.0f; // 3000 pixels
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
    Axis_At(EEmuAxis::X, 2000);
    SMotorParam profile{EMotorId::X, 8000, 100, 0, 2};
    CMotor2SpitPosition_X procedure;
    ASSERT_TRUE(procedure.Create(true, profile, false));
    ASSERT_TRUE(Ends(procedure));
    std::vector<uint32_t> lengths;
    for (const auto& a : RegAccess_Of(1, RegX_PulseCount))
        if (a.Write)
            lengths.push_back(a.Value);
    EXPECT_EQ(lengths, std::vector<uint32_t>{1000});
    EXPECT_EQ(Words_Of(Cmd_MoveStart), std::vector<uint32_t>{uint32_t(EMotorId::X) + Positive});
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{uint32_t(EMotorId::X)});
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 3000);

    // Already there (within the tolerance): nothing starts.
    Axis_At(EEmuAxis::X, 3000);
    Emu().PacketRecords_Clear();
    CMotor2SpitPosition_X again;
    EXPECT_TRUE(again.Create(true, profile, false));
    EXPECT_FALSE(again.joinable());
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
}
} // namespace
