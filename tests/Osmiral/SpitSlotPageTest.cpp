// The spit slot page: the slot in the operator's length unit over the millimetres of the ink stripe
// settings, what the page does not carry kept, a refusal changing nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "CSerialize_InkStripe.h"
#include "CSerialize_OptionBasic.h"
#include "GC_Helper.h"
#include "Info_SpitSlotConfig.h"
#include "Kelmarsh.h"
#include "SettingsTestSupport.h"

using settingstest::CErrorLogMark;

namespace
{
class SpitSlotPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        ASSERT_TRUE(GC_Helper::InkStripe().SpitSlotParam_Set(SSpitSlotParam{true, 100.0f, 20.0f}, false));
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
        GC_Helper::Store_Reload();
    }
};

TEST_F(SpitSlotPage, MillimetresAndAnotherUnitReadAndWriteTheSameSlot)
{
    const struct
    {
        EGeneralUnit unit;
        float position;
        float width;
    } cases[] = {{EGeneralUnit::Millimeter, 100.0f, 20.0f}, {EGeneralUnit::Centimeter, 10.0f, 2.0f}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(c.unit));
        Info_SpitSlotConfig::SCommonData data;
        ASSERT_TRUE(Info_SpitSlotConfig::CommonData_get(data));
        EXPECT_TRUE(data.enable);
        EXPECT_NEAR(data.slotPosition, c.position, 1e-4f);
        EXPECT_NEAR(data.slotWidth, c.width, 1e-5f);
        ASSERT_TRUE(Info_SpitSlotConfig::CommonData_set(data));
        GC_Helper::Store_Reload();
        EXPECT_NEAR(GC_Helper::InkStripe().SpitSlotParam().position_mm, 100.0f, 1e-3f);
        EXPECT_NEAR(GC_Helper::InkStripe().SpitSlotParam().width_mm, 20.0f, 1e-4f);
    }
}

TEST_F(SpitSlotPage, RefusedRecordChangesNothing)
{
    SInkStripeParam stripe;
    stripe.mode = 2;
    ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set(stripe, false));
    ASSERT_TRUE(Info_SpitSlotConfig::CommonData_set({false, 50.0f, 5.0f}));
    EXPECT_EQ(GC_Helper::InkStripe().InkStripeParam(), stripe); // what the page does not carry

    wendlecot_test::RecordSet_Refuse("SSpitSlotParam");
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_SpitSlotConfig::CommonData_set({true, 1.0f, 1.0f}));
    EXPECT_TRUE(mark.Has("failure: spit slot record")) << mark.Text();
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(GC_Helper::InkStripe().SpitSlotParam(), (SSpitSlotParam{false, 50.0f, 5.0f}));
}
} // namespace
