// The ink stripe page: its values through the ink stripe record (lengths in the operator's unit,
// what the page does not carry kept, saved at once, a refusal changing nothing) and its option lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CSerialize_InkStripe.h"
#include "CSerialize_OptionBasic.h"
#include "GC_Helper.h"
#include "Info_InkStripe.h"
#include "Kelmarsh.h"
#include "SettingsTestSupport.h"

using settingstest::CErrorLogMark;

namespace
{
class InkStripePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        SInkStripeParam stored;
        stored.colorGroupKey = L"Stripes";
        ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set(stored, false));
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
        GC_Helper::Store_Reload();
    }
};

TEST_F(InkStripePage, ValuesReachTheRecordAndTheFile)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
    const Info_InkStripe::SCommonData page{2, 3, 12.5f, 2.25f, true, false, 4};
    ASSERT_TRUE(Info_InkStripe::CommonData_set(page));
    GC_Helper::Store_Reload();
    const SInkStripeParam& stored = GC_Helper::InkStripe().InkStripeParam();
    EXPECT_EQ(stored, (SInkStripeParam{2, L"Stripes", 3, 4, 12.5f, 2.25f, true, false}));

    Info_InkStripe::SCommonData back;
    ASSERT_TRUE(Info_InkStripe::CommonData_get(back));
    EXPECT_EQ(back.showMode, 2);
    EXPECT_EQ(back.density, 3);
    EXPECT_EQ(back.lengthA, 12.5f); // millimetres pass unchanged
    EXPECT_EQ(back.width, 2.25f);
    EXPECT_TRUE(back.flagA);
    EXPECT_FALSE(back.flagB);
    EXPECT_EQ(back.countA, 4);
}

TEST_F(InkStripePage, LengthsInTheOperatorsUnitAreStoredInMillimetres)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    ASSERT_TRUE(Info_InkStripe::CommonData_set({1, 1, 2.0f, 0.5f, false, true, 0}));
    const SInkStripeParam& stored = GC_Helper::InkStripe().InkStripeParam();
    EXPECT_NEAR(stored.lengthA, 50.8f, 1e-3f);
    EXPECT_NEAR(stored.width, 12.7f, 1e-3f);
    Info_InkStripe::SCommonData back;
    ASSERT_TRUE(Info_InkStripe::CommonData_get(back));
    EXPECT_NEAR(back.lengthA, 2.0f, 1e-5f);
    EXPECT_NEAR(back.width, 0.5f, 1e-5f);
}

TEST_F(InkStripePage, RefusedRecordChangesNothing)
{
    const SInkStripeParam before = GC_Helper::InkStripe().InkStripeParam();
    wendlecot_test::RecordSet_Refuse("SInkStripeParam");
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_InkStripe::CommonData_set({3, 5, 1.0f, 1.0f, true, true, 9}));
    EXPECT_TRUE(mark.Has("failure: ink stripe record")) << mark.Text();
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(GC_Helper::InkStripe().InkStripeParam(), before);
    EXPECT_FALSE(std::filesystem::exists(settingstest::SettingsFolder() / "InkStripe.xml"));
}

TEST_F(InkStripePage, DensitiesOneToFiveWithTheirNames)
{
    Info_InkStripe::SDisplayData display;
    display.densityList = {{0, L"stale"}};
    display.showModeList = {{9, L"stale"}};
    ASSERT_TRUE(Info_InkStripe::DisplayData_get(display));
    EXPECT_EQ(display.densityList, (Info_OptionList{{1, L"12"}, {2, L"25"}, {3, L"50"}, {4, L"75"}, {5, L"100"}}));
    ASSERT_EQ(display.showModeList.size(), 4u);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(display.showModeList[static_cast<size_t>(i)].first, i);
}
} // namespace
