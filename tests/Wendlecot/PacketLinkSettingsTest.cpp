// Settings the packet link and its device API read: the data channels, the head boards, the channel
// widths, the sensors and the axis unit factors. Saved values come back after a reload; the unit
// converters round half away from zero and refuse factors and results they cannot use.
#include <gtest/gtest.h>

#include <filesystem>

#include "BoostXmlSerialize_Base.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_NetworkCommon.h"
#include "CSerialize_SensorConfig.h"
#include "CSerialize_UnitConvert.h"
#include "FileHelper.h"
#include "GC_Helper.h"

namespace fs = std::filesystem;

namespace
{
class PacketLinkSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::remove_all(Variable_Get());
        ASSERT_TRUE(GC_Helper::Store_Reload());
    }
    void TearDown() override
    {
        fs::remove_all(Variable_Get());
        GC_Helper::Store_Reload();
    }
    static fs::path Variable_Get()
    {
        return FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable";
    }
};

SMotorSensorParam MotorSensor(int motor, ESensorPositionType position, ESensorTriggerType trigger, int bit)
{
    SMotorSensorParam param;
    param.MotorId = EMotorId(motor);
    param.PositionType = position;
    param.TriggerType = trigger;
    param.Key = SSensorParam_Key(EBoardType(3), 1, bit);
    return param;
}
} // namespace

TEST_F(PacketLinkSettings, SavedRecordsSurviveAReload)
{
    const std::vector<SMacChannel> channels{{EMacAddress::Mac_2, "veth-ch0"}, {EMacAddress::Mac_9, "enp3s0"}};
    const std::vector<SHeadBoardLocation> boards{{0, 0}, {1, 2}};
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_DataWidth] = 4;
    common.Words[SDPOption_Common::Word_DataProcedureKind] = SDPOption_Common::DataProcedureKind_Style03_01;
    const SCertainSensorParam ink{ESensorTriggerType::Low, SSensorParam_Key(EBoardType(1), 0, 12)};
    const SCertainSensorParam emergency{ESensorTriggerType(7), SSensorParam_Key(EBoardType(3), 2, -1)};
    const std::vector<SMotorSensorParam> motors{MotorSensor(2, ESensorPositionType::Origin, ESensorTriggerType::High, 3),
                                                MotorSensor(2, ESensorPositionType::Limit, ESensorTriggerType::Low, 33)};
    const SUnitFactor factor{40.0f, 80.5f, 12.25f};

    fs::create_directories(Variable_Get());
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(channels, true));
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, true));
    ASSERT_TRUE(GC_Helper::DPOption().DataWidth_Channel_list_Set({1, 1, 2}, true));
    ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set(boards, true));
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistInk_Set(ink, true));
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_Emergency_Set(emergency, true));
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set(motors, true));
    ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());

    EXPECT_EQ(GC_Helper::NetworkCommon().MacChannel_list(), channels);
    EXPECT_EQ(GC_Helper::DPOption().Common().DataWidth(), 4);
    EXPECT_EQ(GC_Helper::DPOption().Common().DataProcedureKind(), 4);
    EXPECT_EQ(GC_Helper::DPOption().DataWidth_Channel_list(), (std::vector<int32_t>{1, 1, 2}));
    EXPECT_EQ(GC_Helper::DPOption().HeadBoardLocation_list(), boards);
    EXPECT_EQ(GC_Helper::SensorConfig().SensorParam_ExistInk(), ink);
    EXPECT_EQ(GC_Helper::SensorConfig().SensorParam_Emergency_Get(), emergency);
    EXPECT_EQ(GC_Helper::SensorConfig().SensorParam_ExistMedia(), SCertainSensorParam{});
    EXPECT_EQ(GC_Helper::SensorConfig().MotorSensorParam_list(), motors);
    EXPECT_EQ(GC_Helper::UnitConvert().UnitFactor(), factor);

    fs::remove_all(Variable_Get());
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::NetworkCommon().MacChannel_list(), (std::vector<SMacChannel>{{EMacAddress::Mac_1, "eth0"}}));
    EXPECT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list().empty());
    EXPECT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list().empty());
}

TEST_F(PacketLinkSettings, MotorSensorEntryIsFoundByMotorAndPosition)
{
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set(
        {MotorSensor(4, ESensorPositionType::Limit, ESensorTriggerType::High, 5),
         MotorSensor(2, ESensorPositionType::Limit, ESensorTriggerType::Low, 6)},
        false));
    SMotorSensorParam found = MotorSensor(0, ESensorPositionType::None, ESensorTriggerType::None, 99);
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_Get(EMotorId(2), ESensorPositionType::Limit, found));
    EXPECT_EQ(found.Key.bitNumber, 6);
    EXPECT_EQ(found.TriggerType, ESensorTriggerType::Low);

    const SMotorSensorParam before = found;
    EXPECT_FALSE(GC_Helper::SensorConfig().MotorSensorParam_Get(EMotorId(2), ESensorPositionType::Origin, found));
    EXPECT_EQ(found, before);
}

TEST_F(PacketLinkSettings, UnitConvertersUseTheStoredFactors)
{
    ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set({10.0f, 4.0f, 0.5f}, false));
    EXPECT_FLOAT_EQ(GC_Helper::pixel_2_mm_X(25), 2.5f);
    EXPECT_EQ(GC_Helper::mm_2_pixel_X(2.45f), 25); // 24.5 rounds away from zero
    EXPECT_EQ(GC_Helper::mm_2_pixel_X(-2.45f), -25);
    EXPECT_FLOAT_EQ(GC_Helper::pulse_2_mm_Y(-1), -0.25f);
    EXPECT_EQ(GC_Helper::mm_2_pulse_Y(1.5f), 6);
    EXPECT_FLOAT_EQ(GC_Helper::pulse_2_mm_Z(3), 6.0f);
    EXPECT_EQ(GC_Helper::mm_2_pulse_Z(3.0f), 2); // 1.5 rounds away from zero
    // At a resolution in dots per inch, independent of the stored factors.
    EXPECT_EQ(GC_Helper::mm_2_pixel(25.4f, 720), 720);
    EXPECT_EQ(GC_Helper::mm_2_pixel(600.0f, 360), 8504); // 8503.94
    EXPECT_EQ(GC_Helper::mm_2_pixel(-1.27f, 100), -5);

    // A factor of 0 would divide by zero, and a result beyond int has no value: both give 0.
    ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set({0.0f, 4.0f, 0.5f}, false));
    EXPECT_EQ(GC_Helper::pixel_2_mm_X(100), 0.0f);
    EXPECT_EQ(GC_Helper::mm_2_pixel_X(1.0f), 0);
    EXPECT_EQ(GC_Helper::mm_2_pulse_Y(1.0e9f), 0);
    EXPECT_EQ(GC_Helper::mm_2_pixel(1.0f, 0), 0);
    EXPECT_EQ(GC_Helper::mm_2_pixel(1.0e9f, 2400), 0);
}
