// The calibration pages built on the actual head layout: line location, group spacing and head
// spacing, over layouts of one to four groups; the classes of these pages without values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSerialize_ActualHeadLayout.h"
#include "GC_Helper.h"
#include "Info_Cali_LineLocation.h"
#include "Info_Cali_NozzleAbandon.h"
#include "Info_Cali_NozzleAbandon_Print.h"
#include "Info_Cali_Setting.h"
#include "Info_Cali_Setting_GroupSpace.h"
#include "Info_Cali_Setting_HeadSpace.h"
#include "PageTestSupport.h"
#include "SettingsTestSupport.h"

namespace
{
// Each test gets a fresh settings folder and stores loaded from it, then puts in its own layout,
// through Layout_Store or through a file followed by a reload. The pages read the layout from the
// global stores, so it has to be in place before a page is asked for its lists.
class CaliLayoutPage : public ::testing::Test
{
protected:
    // The folder is reset before the reload; the other way round the stores would still hold what
    // the previous test's folder contained.
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    void TearDown() override { GC_Helper::Store_Reload(); }
    // Heads per group, each head with two units.
    static void Layout_Store(const std::vector<int>& headsPerGroup)
    {
        // Unit ids start at 1 and run on across heads and groups, so no two units share one. {1,
        // 3, 1} gives ten units: 1 and 2 in group 0, 3 to 8 in the three heads of group 1, 9 and
        // 10 in group 2. An empty vector stores an empty layout.
        std::vector<SActualHeadUnit> units;
        int unitId = 1;
        for (int g = 0; g < static_cast<int>(headsPerGroup.size()); ++g)
            for (int h = 0; h < headsPerGroup[static_cast<size_t>(g)]; ++h)
                for (int u = 0; u < 2; ++u)
                    units.push_back({g, h, u, unitId++, L"U" + std::to_wstring(unitId)});
        // A failed ASSERT_TRUE returns from this helper only: the calling test is marked failed
        // but goes on with the layout it had before.
        ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, false));
    }
};

// List values are indexes from 0 while the texts count from 1. A group spacing is measured from
// the first group, so n groups give n - 1 entries and a single group gives none. A head spacing is
// offered for a group with two heads or more: {1, 3, 1} lists just value 1, shown as group 2.
TEST_F(CaliLayoutPage, GroupAndHeadListsFollowTheLayout)
{
    const pagetest::IdTexts ids;
    const struct
    {
        const char* name;
        std::vector<int> heads;
        Info_OptionList groups;
        Info_OptionList groupSpaces;
        Info_OptionList headSpaces;
    } cases[] = {
        {"no layout", {}, {}, {}, {}},
        {"one group", {2}, {{0, L"1"}}, {}, {{0, L"S183_1(mm)"}}},
        {"one head a group", {1, 1}, {{0, L"1"}, {1, L"2"}}, {{1, L"S183_1 - S183_2(mm)"}}, {}},
        {"only group 2 with several heads",
         {1, 3, 1},
         {{0, L"1"}, {1, L"2"}, {2, L"3"}},
         {{1, L"S183_1 - S183_2(mm)"}, {2, L"S183_1 - S183_3(mm)"}},
         {{1, L"S183_2(mm)"}}},
        {"four groups",
         {1, 1, 1, 1},
         {{0, L"1"}, {1, L"2"}, {2, L"3"}, {3, L"4"}},
         {{1, L"S183_1 - S183_2(mm)"}, {2, L"S183_1 - S183_3(mm)"}, {3, L"S183_1 - S183_4(mm)"}},
         {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Layout_Store(c.heads);
        Info_Cali_LineLocation::SDisplayData line;
        // The stale entry shows that the page replaces the list it is given; a page that appended
        // would return value 9 as well.
        line.groupList = {{9, L"old"}};
        ASSERT_TRUE(Info_Cali_LineLocation::DisplayData_get(line));
        EXPECT_EQ(line.groupList, c.groups);
        Info_Cali_Setting_GroupSpace::SDisplayData group;
        group.groupSpaceList = {{9, L"old"}};
        ASSERT_TRUE(Info_Cali_Setting_GroupSpace::DisplayData_get(group));
        EXPECT_EQ(group.groupSpaceList, c.groupSpaces);
        Info_Cali_Setting_HeadSpace::SDisplayData head;
        head.headSpaceList = {{9, L"old"}};
        ASSERT_TRUE(Info_Cali_Setting_HeadSpace::DisplayData_get(head));
        EXPECT_EQ(head.headSpaceList, c.headSpaces);
    }
}

// The file has units in group index 1 alone. GroupCount is still 2, so loops over groups must
// expect one without heads, as HeadCount(0) = 0 shows. UnitCount(1, 0) is 1 although that unit's
// index is 1, so a count is no proof that unit index 0 exists.
TEST_F(CaliLayoutPage, ActualHeadLayoutFromItsFile)
{
    settingstest::File_Write(settingstest::SettingsFolder() / "ActualHeadLayout.xml",
                             settingstest::SettingsXml(
                                 "<Items><SActualHeadUnit><groupIndex>1</groupIndex><headIndex>0</headIndex>"
                                 "<unitIndex>1</unitIndex><unitId>13</unitId><label>H3</label></SActualHeadUnit>"
                                 "<SActualHeadUnit><groupIndex>1</groupIndex><headIndex>1</headIndex>"
                                 "<unitIndex>0</unitIndex><unitId>14</unitId></SActualHeadUnit></Items>"));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    const CSerialize_ActualHeadLayout& layout = GC_Helper::ActualHeadLayout();
    EXPECT_EQ(layout.GroupCount(), 2);
    EXPECT_EQ(layout.HeadCount(0), 0);
    EXPECT_EQ(layout.HeadCount(1), 2);
    EXPECT_EQ(layout.UnitCount(1, 0), 1);
    SActualHeadUnit unit;
    ASSERT_TRUE(layout.ItemInfo_by_UnitId(13, unit));
    EXPECT_EQ(unit, (SActualHeadUnit{1, 0, 1, 13, L"H3"}));
    ASSERT_TRUE(layout.ItemInfo(1, 1, 0, unit));
    // The second item has no label element and loads with an empty label.
    EXPECT_EQ(unit, (SActualHeadUnit{1, 1, 0, 14, L""}));
    EXPECT_FALSE(layout.ItemInfo_by_UnitId(15, unit));
    EXPECT_FALSE(layout.ItemInfo(0, 0, 0, unit));
    // Both failed lookups above leave the output as it was, here unit 14 from the last successful
    // one, so a caller must go by the return value.
    EXPECT_EQ(unit.unitId, 14);
}

// The getters and setters succeed on the freshly loaded stores, with no layout or setting prepared
// by the test.
TEST_F(CaliLayoutPage, SpacingClassesHaveNoValues)
{
    Info_Cali_Setting_GroupSpace::SCommonData group;
    EXPECT_TRUE(Info_Cali_Setting_GroupSpace::CommonData_get(group));
    EXPECT_TRUE(Info_Cali_Setting_GroupSpace::CommonData_set(group));
    Info_Cali_Setting_HeadSpace::SCommonData head;
    EXPECT_TRUE(Info_Cali_Setting_HeadSpace::CommonData_get(head));
    EXPECT_TRUE(Info_Cali_Setting_HeadSpace::CommonData_set(head));
    Info_Cali_NozzleAbandon::SCommonData abandon;
    EXPECT_TRUE(Info_Cali_NozzleAbandon::CommonData_get(abandon));
    EXPECT_TRUE(Info_Cali_NozzleAbandon::CommonData_set(abandon));
    Info_Cali_NozzleAbandon_Print::SCommonData abandonPrint;
    EXPECT_TRUE(Info_Cali_NozzleAbandon_Print::CommonData_get(abandonPrint));
    EXPECT_TRUE(Info_Cali_NozzleAbandon_Print::CommonData_set(abandonPrint));
    Info_Cali_Setting::SCommonData setting;
    Info_Cali_Setting::SDisplayData settingTexts;
    EXPECT_TRUE(Info_Cali_Setting::CommonData_get(setting));
    EXPECT_TRUE(Info_Cali_Setting::CommonData_set(setting));
    EXPECT_TRUE(Info_Cali_Setting::DisplayData_get(settingTexts));
}
} // namespace
