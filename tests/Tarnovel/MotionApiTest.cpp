// The motion API's direct operations on the packet link: profile upload, position and sensor queries.
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SensorConfig.h"
#include "CSerialize_UmbriskParam.h"
#include "CSerialize_UnitConvert.h"
#include "TarnovelFixture.h"
#include "TarnovelHelper.h"

namespace
{
using namespace tarnoveltest;

// Main-board profile registers of Y (motor index 1): maximum, minimum frequency, pulse count, time.
constexpr uint32_t Api_RegY_MaxFreq = 108;
constexpr uint32_t RegY_MinFreq = 109;
constexpr uint32_t RegY_PulseCount = 110;
constexpr uint32_t RegY_AccTime = 111;

std::vector<uint32_t> Writes_Of(uint32_t reg)
{
    std::vector<uint32_t> out;
    for (const auto& a : RegAccess_Of(1, reg))
        if (a.Write)
            out.push_back(a.Value);
    return out;
}

class MotionApiTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        // Whole millimetres are whole hundreds of units, so the tolerance edges are exact.
        SUnitFactor factor;
        factor.PulsePerMm_Y = 100.0f;
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(2540, false)); // a hundred X pixels a millimetre
        SHeadProtectParam tolerance;
        tolerance.posTolerance_XY_mm = 1.0f;
        ASSERT_TRUE(GC_Helper::UmbriskParam().HeadProtectParam_Set(tolerance, false));
    }
};

TEST_F(MotionApiTest, ProfileUploadWritesTheFourValuesOfTheRecordsAxis)
{
    ASSERT_TRUE(
        GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Origin, {EMotorId::Y, 5000, 100, 777, 3}, false));
    EXPECT_TRUE(TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType::Y_Origin));
    EXPECT_EQ(Writes_Of(Api_RegY_MaxFreq), std::vector<uint32_t>{5000});
    EXPECT_EQ(Writes_Of(RegY_MinFreq), std::vector<uint32_t>{100});
    EXPECT_EQ(Writes_Of(RegY_PulseCount), std::vector<uint32_t>{777});
    EXPECT_EQ(Writes_Of(RegY_AccTime).size(), 1u);

    // The Lo03 style takes the Y pulse count from the reported Y position.
    PosY_Set(1234);
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set({15}, false));
    Emu().PacketRecords_Clear();
    EXPECT_TRUE(TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType::Y_Origin));
    EXPECT_EQ(Writes_Of(RegY_PulseCount), std::vector<uint32_t>{1234});
}

TEST_F(MotionApiTest, ProfileUploadStopsAtTheFirstRefusedWriteAndWithoutARecord)
{
    ASSERT_TRUE(
        GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Origin, {EMotorId::Y, 5000, 100, 777, 3}, false));
    // The board takes the minimum frequency but its answer never comes.
    Emu().PacketReg_HookWrite_Set(1, RegY_MinFreq, [](int, uint8_t, uint32_t) {
        Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
    });
    const std::string mark = Log_Mark();
    EXPECT_FALSE(TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType::Y_Origin));
    Emu().PacketReg_HookWrite_Set(1, RegY_MinFreq, nullptr);
    EXPECT_EQ(Writes_Of(Api_RegY_MaxFreq).size(), 1u);
    EXPECT_TRUE(Writes_Of(RegY_PulseCount).empty());
    EXPECT_TRUE(Writes_Of(RegY_AccTime).empty());
    EXPECT_NE(Log_After(mark).find(",MotorMoveParam_2_Board,"), std::string::npos);

    // No stored profile: nothing reaches the board.
    Emu().PacketRecords_Clear();
    EXPECT_FALSE(TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType::Z_Move));
    EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());
}

TEST_F(MotionApiTest, PositionQueriesCountTheToleranceItselfAsAtPosition)
{
    auto x = GC_Helper::AxisParam().AxisCommon_x();
    x.Origin_mm = 10.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    auto y = GC_Helper::AxisParam().AxisCommon_y();
    y.Origin_mm = 20.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));

    struct SRow
    {
        uint32_t x_pixel;
        bool atOrigin;
    };
    for (const SRow row : {SRow{1100, true}, SRow{900, true}, SRow{1000, true}, SRow{1101, false}, SRow{899, false}})
    {
        PosX_Set(row.x_pixel);
        EXPECT_EQ(TarnovelHelper::IsMotorAtOrigin_X(), row.atOrigin) << row.x_pixel;
    }
    for (const SRow row : {SRow{2100, true}, SRow{1900, true}, SRow{2101, false}})
    {
        PosY_Set(row.x_pixel);
        EXPECT_EQ(TarnovelHelper::IsMotorAtOrigin_Y(), row.atOrigin) << row.x_pixel;
    }

    // The spit position: the X origin when so set, else its own position.
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = false;
    ready.m_spitOpen.m_spit.m_spitPosition_mm = 50.0f;
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
    PosX_Set(5100);
    EXPECT_TRUE(TarnovelHelper::IsMotorAtSpitPosition_X());
    PosX_Set(1000);
    EXPECT_FALSE(TarnovelHelper::IsMotorAtSpitPosition_X());
    ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = true;
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
    EXPECT_TRUE(TarnovelHelper::IsMotorAtSpitPosition_X());
}

TEST_F(MotionApiTest, SensorQueriesFollowTheTriggerTypeAndFailWithoutASensor)
{
    const std::string mark = Log_Mark();
    EXPECT_FALSE(TarnovelHelper::IsMotorAtOrigin_Wiper());
    EXPECT_NE(Log_After(mark).find("failure"), std::string::npos);

    // An input that reads low: at the origin for a sensor that triggers low (2), not for one that
    // triggers high (1); any other trigger type is refused.
    for (const auto& [trigger, expected] : {std::pair{1, false}, std::pair{2, true}, std::pair{3, false}})
    {
        SMotorSensorParam sensor;
        sensor.MotorId = EMotorId::Y2;
        sensor.PositionType = ESensorPositionType(1);
        sensor.TriggerType = ESensorTriggerType(trigger);
        ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({sensor}, false));
        EXPECT_EQ(TarnovelHelper::IsMotorAtOrigin_Y2(), expected) << trigger;
    }
}

TEST_F(MotionApiTest, BusyQueryTakesTheListInOrderAndAnEmptyListAsIdle)
{
    EXPECT_FALSE(TarnovelHelper::IsMotorBusy({}));
    Busy_Set(Busy_Z);
    EXPECT_TRUE(TarnovelHelper::IsMotorBusy({EMotorId::X, EMotorId::Z}));
    EXPECT_FALSE(TarnovelHelper::IsMotorBusy({EMotorId::X, EMotorId::Y}));
    Busy_Set(0);
}
} // namespace
