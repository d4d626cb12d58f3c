// The calibration window's store additions: the head spacing of a head group (refused for a group
// of one head or a value not finite, read back), a head's name, the line-location record and its
// update of the calibrated unit, the ladder-line job width, the nozzle check's flag B and units.
#include <gtest/gtest.h>

#include <limits>

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_CheckNozzle.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"
#include "SettingsTestSupport.h"

using namespace settingstest;

namespace
{
// Exercises calibration settings through the objects GC_Helper hands out, which the tests share
// with the helper functions they call. A value goes in through a setter and the helper works on
// that same object; what must have reached the file is read by a separately constructed object
// after Load, since the shared one would show its memory either way. The folder is reset before
// the store is reloaded, so that the reload does not pick up an earlier test's files, and the
// reload in TearDown drops what a test left in memory.
class CaliSectionStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    void TearDown() override { GC_Helper::Store_Reload(); }
};
} // namespace

TEST_F(CaliSectionStore, HeadSpacingOfAGroup)
{
    // Group 0 of two heads, group 1 of one.
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set({{0, 0, 0, 1, L"A"}, {0, 1, 0, 2, L"B"}, {1, 0, 0, 3, L"C"}}, false));
    // Starts at a value the store would not give, so the 0.0 below proves that the getter wrote
    // its result for a spacing never set.
    double mm = -1.0;
    ASSERT_TRUE(GC_Helper::ActualHeadLayout_HeadSpace_mm_Get(0, mm));
    EXPECT_EQ(mm, 0.0);
    ASSERT_TRUE(GC_Helper::ActualHeadLayout_HeadSpace_mm_Set(0, 33.5));
    const struct
    {
        const char* name;
        int group;
        double mm;
    } refused[] = {
        {"one head", 1, 1.0},
        {"no such group", 4, 1.0},
        {"not a number", 0, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so a failure logged by an earlier refusal cannot satisfy this
        // one.
        CErrorLogMark log;
        EXPECT_FALSE(GC_Helper::ActualHeadLayout_HeadSpace_mm_Set(c.group, c.mm));
        EXPECT_TRUE(log.Has("failure"));
    }
    EXPECT_FALSE(GC_Helper::ActualHeadLayout_HeadSpace_mm_Get(1, mm));
    // The layout was set without saving, so finding 33.5 here shows that the spacing setter writes
    // the file itself, and that the three refusals after it did not disturb the value.
    CSerialize_ActualHeadLayout fresh;
    ASSERT_TRUE(fresh.Load());
    ASSERT_TRUE(fresh.HeadSpace_mm_Get(0, mm));
    EXPECT_EQ(mm, 33.5);
    // A head's name is the label of its first unit.
    std::wstring name = L"as given";
    ASSERT_TRUE(GC_Helper::AcutalHeadLayout_HeadName(0, 1, name));
    EXPECT_EQ(name, L"B");
    name = L"as given";
    EXPECT_FALSE(GC_Helper::AcutalHeadLayout_HeadName(1, 1, name));
    EXPECT_EQ(name, L"as given");
}

TEST_F(CaliSectionStore, LineLocationRecordAndUpdate)
{
    SCartUnit one;
    one.unitId = 1;
    SCartUnit two;
    two.unitId = 2;
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set({one, two}, false));
    SCartHeadBaseInfo base;
    // 254 dots per inch make a dot 25.4 / 254 = 0.1 mm, which keeps the expected offset a round
    // number.
    base.yResolution = 254;
    ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set(base, false));
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    // Unit 2 is the calibrated one here, so the update must leave unit 1 at 0.
    SLineLocationCommon common{0, 4, 5, 6, 1, 2, 18};
    ASSERT_TRUE(config.LineLocationCommon_Set(common, true));
    CSerialize_CaliConfig_LineLocation fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.LineLocationCommon(), common);
    // 5 dots of 254 dpi: the calibrated unit moves by 0.5 mm.
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation_Update(5.0f));
    EXPECT_NEAR(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(2), 0.5, 1e-6);
    EXPECT_EQ(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(1), 0.0);
    // The cart holds units 1 and 2 only, so an update aimed at unit 9 has nothing to move and must
    // be refused.
    common.unitId_Calibration = 9;
    ASSERT_TRUE(config.LineLocationCommon_Set(common, false));
    CErrorLogMark log;
    EXPECT_FALSE(GC_Helper::CaliConfig_LineLocation_Update(5.0f));
    EXPECT_TRUE(log.Has("failure"));
}

TEST_F(CaliSectionStore, LadderLineJobWidthFollowsTheWidth)
{
    SLadderLineImage image = GC_Helper::CaliConfig_LineLocation().LadderLineImage();
    // Only the line width changes between the two measurements; the rest of the image stays as
    // stored, so the ratio depends on nothing else.
    image.nozzleLineWidth_mm = 1.5f;
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().LadderLineImage_Set(image, false));
    const float first = GC_Helper::CaliConfig_LadderLine_JobWidth_mm();
    // Without this check a width of 0 would pass the doubling test below, as 2 x 0 is 0.
    EXPECT_GT(first, 0.0f);
    image.nozzleLineWidth_mm = 3.0f;
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().LadderLineImage_Set(image, false));
    EXPECT_FLOAT_EQ(GC_Helper::CaliConfig_LadderLine_JobWidth_mm(), 2.0f * first);
}

TEST_F(CaliSectionStore, CheckNozzleFlagAndUnits)
{
    CSerialize_CaliConfig_CheckNozzle& config = GC_Helper::CaliConfig_CheckNozzle();
    SCaliParam_CheckNozzle param = config.CheckNozzleParam();
    param.flagB = true;
    ASSERT_TRUE(config.CheckNozzleParam_Set(param, false));
    ASSERT_TRUE(config.itemInfo_list_Set({{3, 7, false}, {1, 2, true}}, false));
    CSerialize_CaliConfig_CheckNozzle::SItemInfo item;
    EXPECT_FALSE(config.itemInfo_get(5, item));
    // Unit 1 is already listed, so its entry is replaced in place and the 99 inside the item gives
    // way to the id passed in.
    ASSERT_TRUE(config.itemInfo_set(1, {99, 40, false}, false));
    // Unit 5 is new and goes to the end. This is the one call that saves, and it carries the
    // parameters and items set earlier in memory into the file.
    ASSERT_TRUE(config.itemInfo_set(5, {0, 1, true}, true));
    using Items = std::vector<CSerialize_CaliConfig_CheckNozzle::SItemInfo>;
    EXPECT_EQ(config.itemInfo_list(), (Items{{3, 7, false}, {1, 40, false}, {5, 1, true}})) << "the unit id is the one asked for";
    CSerialize_CaliConfig_CheckNozzle fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.itemInfo_list(), config.itemInfo_list());
    EXPECT_TRUE(fresh.CheckNozzleParam().flagB);
}
