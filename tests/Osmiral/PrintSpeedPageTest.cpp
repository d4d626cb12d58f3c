// The print-speed page's procedure: the three speeds shown as the stored integers divided by 1000 and
// stored back in one saved record; a speed outside the store's range refused with nothing stored.
#include <gtest/gtest.h>

#include <limits>

#include "CSerialize_PrintSpeed.h"
#include "GC_Helper.h"
#include "Info_PrintSpeedConfig.h"
#include "SettingsTestSupport.h"

namespace
{
class PrintSpeedPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    void TearDown() override
    {
        wendlecot_test::Serialize_Refuse(L"");
        GC_Helper::Store_Reload();
    }
};
} // namespace

TEST_F(PrintSpeedPage, SpeedsAreShownInThousandsAndStoredInOneSavedRecord)
{
    SPrintSpeed speeds;
    speeds.SpeedValue_Low = 7250;
    ASSERT_TRUE(GC_Helper::PrintSpeed().PrintSpeed_Set(speeds, false));
    Info_PrintSpeedConfig::SCommonData data;
    ASSERT_TRUE(Info_PrintSpeedConfig::CommonData_get(data));
    EXPECT_FLOAT_EQ(data.speedLow, 7.25f);
    EXPECT_FLOAT_EQ(data.speedMiddle, speeds.SpeedValue_Middle / 1000.0f);
    data.speedMiddle = 13.3333f;
    data.speedHigh = 20.0f;
    ASSERT_TRUE(Info_PrintSpeedConfig::CommonData_set(data));
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(1), 7250);
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(2), 13333) << "rounded to the nearest stored step";
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(3), 20000);
    Info_PrintSpeedConfig::SDisplayData texts;
    ASSERT_TRUE(Info_PrintSpeedConfig::DisplayData_get(texts));
    EXPECT_FALSE(texts.title.empty());
    EXPECT_NE(texts.lowLabel, texts.highLabel);
}

TEST_F(PrintSpeedPage, ASpeedOutsideTheRangeOrARefusedWriteStoresNothing)
{
    const CSerialize_PrintSpeed& store = GC_Helper::PrintSpeed();
    const SPrintSpeed before = store.PrintSpeed();
    Info_PrintSpeedConfig::SCommonData data;
    ASSERT_TRUE(Info_PrintSpeedConfig::CommonData_get(data));
    const float refused[] = {store.speed_value_min() / 1000.0f - 0.01f, store.speed_value_max() / 1000.0f + 0.01f,
                             -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (const float speed : refused)
    {
        Info_PrintSpeedConfig::SCommonData wrong = data;
        wrong.speedLow = 9.0f;
        wrong.speedHigh = speed;
        const settingstest::CErrorLogMark errors;
        EXPECT_FALSE(Info_PrintSpeedConfig::CommonData_set(wrong)) << speed;
        EXPECT_TRUE(errors.Has("failure")) << speed;
        EXPECT_EQ(store.PrintSpeed(), before) << "not even the low speed";
    }
    wendlecot_test::Serialize_Refuse(L"PrintSpeed.xml");
    data.speedLow = 9.0f;
    EXPECT_FALSE(Info_PrintSpeedConfig::CommonData_set(data));
}
