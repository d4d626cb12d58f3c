// The feathering page: the current mode and nozzle type over their stored lists, the float feather
// value, the records stored in memory one by one and the file written once at the end.
#include <gtest/gtest.h>

#include <string>

#include "CSerialize_Feather.h"
#include "GC_Helper.h"
#include "Info_FeatherConfig.h"
#include "SettingsTestSupport.h"
#include "PageTestSupport.h"

using settingstest::CErrorLogMark;

namespace
{
class FeatherPage : public pagetest::CStorePage
{
};

TEST_F(FeatherPage, ValuesReachTheStoreAndTheFile)
{
    SFeatherParam stored;
    stored.FeatherMode = {EFeatherMode(0), {EFeatherMode(2), EFeatherMode(0)}};
    stored.FeatherNozzleType = {EFeatherNozzleType(1), {EFeatherNozzleType(1), EFeatherNozzleType(3)}};
    ASSERT_TRUE(GC_Helper::Feather().FeatherParam_Set(stored, false));
    ASSERT_TRUE(Info_FeatherConfig::CommonData_set({2, 12.5f, 3}));
    GC_Helper::Store_Reload();
    const CSerialize_Feather& feather = GC_Helper::Feather();
    EXPECT_EQ(feather.FeatherModeInfo(), (SCurValueAndList<EFeatherMode>{EFeatherMode(2), stored.FeatherMode.List}));
    EXPECT_EQ(feather.FeatherNozzleTypeInfo(),
              (SCurValueAndList<EFeatherNozzleType>{EFeatherNozzleType(3), stored.FeatherNozzleType.List}));
    Info_FeatherConfig::SCommonData back;
    ASSERT_TRUE(Info_FeatherConfig::CommonData_get(back));
    EXPECT_EQ(back.featherMode, 2);
    EXPECT_EQ(back.featherValue, 12.5f);
    EXPECT_EQ(back.nozzleType, 3);
}

TEST_F(FeatherPage, RefusedNozzleTypeLeavesTheModeInMemoryOnly)
{
    ASSERT_TRUE(Info_FeatherConfig::CommonData_set({0, 5.0f, 0}));
    wendlecot_test::RecordSet_Refuse("SCurValueAndList<EFeatherNozzleType>");
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_FeatherConfig::CommonData_set({2, 40.0f, 1}));
    EXPECT_TRUE(mark.Has("failure: feathering nozzle type record")) << mark.Text();
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(GC_Helper::Feather().FeatherModeInfo().CurValue, EFeatherMode(2));
    EXPECT_EQ(GC_Helper::Feather().CommonData().featherValue, 5.0f); // the steps after it did not run
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::Feather().FeatherModeInfo().CurValue, EFeatherMode(0));
}

TEST_F(FeatherPage, OptionsAreTheStoredListsInTheirOrder)
{
    SFeatherParam stored;
    stored.FeatherMode = {EFeatherMode(0), {EFeatherMode(2), EFeatherMode(0)}};
    ASSERT_TRUE(GC_Helper::Feather().FeatherParam_Set(stored, false));
    Info_FeatherConfig::SDisplayData display;
    display.nozzleTypeList = {{7, L"stale"}};
    ASSERT_TRUE(Info_FeatherConfig::DisplayData_get(display));
    ASSERT_EQ(display.featherModeList.size(), 2u);
    EXPECT_EQ(display.featherModeList[0].first, 2);
    EXPECT_EQ(display.featherModeList[1], (std::pair<int32_t, std::wstring>{0, L"None"}));
    EXPECT_TRUE(display.nozzleTypeList.empty());
}
} // namespace
