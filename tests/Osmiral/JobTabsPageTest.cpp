// The job property tabs and the colour-group page: Y2 offered as a step motor only with both of its
// flags, the calibration-pattern and ink-stripe groups never offered, the used-nozzle fractions by
// their index, the tabs' titles left as passed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"
#include "Info_CopyConfig.h"
#include "Info_JobBasicConfig.h"
#include "Info_PrintColorGroup.h"
#include "Info_RegionConfig.h"
#include "SettingsTestSupport.h"

namespace
{
class JobTabsPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    void TearDown() override { GC_Helper::Store_Reload(); }

    static CColorGroupInfo Group(const std::wstring& key)
    {
        CColorGroupInfo group;
        group.Key = key;
        return group;
    }
};

TEST_F(JobTabsPage, Y2IsAStepMotorOnlyWithBothFlags)
{
    std::vector<SStepMotorInfo> motors(3);
    motors[0].MotorId = 6; // Y2 first: the others keep their order without it
    motors[1].MotorId = 2;
    motors[2].MotorId = 3;
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set(motors, false));
    const struct
    {
        bool motorExists;
        bool originSensor;
        Info_OptionList list;
    } rows[] = {
        {false, false, {{2, L"Y"}, {3, L"Tray"}}},
        {true, false, {{2, L"Y"}, {3, L"Tray"}}},
        {false, true, {{2, L"Y"}, {3, L"Tray"}}},
        {true, true, {{6, L"Y2"}, {2, L"Y"}, {3, L"Tray"}}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.motorExists) + std::to_string(row.originSensor));
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y2_Set({row.motorExists, row.originSensor}, false));
        Info_JobBasicConfig::SDisplayData data;
        data.stepMotorList = {{9, L"old"}};
        ASSERT_TRUE(Info_JobBasicConfig::DisplayData_get(data));
        EXPECT_EQ(data.stepMotorList, row.list);
    }
}

TEST_F(JobTabsPage, ColourGroupsOfferedWithoutTheTwoLayoutGroups)
{
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(
        {Group(CColorGroupInfo::Key_Pattern_Layout()), Group(L"KCMY"), Group(CColorGroupInfo::Key_InkStripe_Layout()),
         Group(L"White")},
        false));
    ASSERT_TRUE(GC_Helper::DPOption().Fraction_UsedNozzle_list_Set({CFraction(1, 2), CFraction(3, 4)}, false));
    Info_PrintColorGroup::SDisplayData data;
    ASSERT_TRUE(Info_PrintColorGroup::DisplayData_get(data));
    EXPECT_EQ(data.colorGroupList, (std::vector<std::wstring>{L"KCMY", L"White"}));
    EXPECT_EQ(data.usedNozzleFractions, (std::vector<CFraction>{CFraction(1, 2), CFraction(3, 4)}));
    EXPECT_EQ(data.usedNozzleList, (Info_OptionList{{0, L"1/2"}, {1, L"3/4"}}));

    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(
        {Group(CColorGroupInfo::Key_InkStripe_Layout()), Group(CColorGroupInfo::Key_Pattern_Layout())}, false));
    ASSERT_TRUE(GC_Helper::DPOption().Fraction_UsedNozzle_list_Set({}, false));
    ASSERT_TRUE(Info_PrintColorGroup::DisplayData_get(data));
    EXPECT_TRUE(data.colorGroupList.empty());
    EXPECT_TRUE(data.usedNozzleFractions.empty());
    EXPECT_TRUE(data.usedNozzleList.empty());
    EXPECT_FALSE(data.usedNozzleLabel.empty());
}

TEST_F(JobTabsPage, CopyAndRegionTabsLeaveTheirTitles)
{
    Info_CopyConfig::SDisplayData copy;
    copy.title = L"mine";
    ASSERT_TRUE(Info_CopyConfig::DisplayData_get(copy));
    EXPECT_EQ(copy.title, L"mine");
    EXPECT_FALSE(copy.xCopySpaceLabel.empty());
    Info_RegionConfig::SDisplayData region;
    region.title = L"mine";
    ASSERT_TRUE(Info_RegionConfig::DisplayData_get(region));
    EXPECT_EQ(region.title, L"mine");
    EXPECT_EQ(region.regionWidthLabel.substr(0, 1), L"W");
}
} // namespace
