// The Y geometry of a colour group from the stored vertical calibration.
#include <gtest/gtest.h>

#include <functional>

#include "CCaliInfo_Vertical.h"
#include "CM_Helper.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"
#include "SettingsTestSupport.h"

namespace
{
// A cart of four units (head rows at 360 dpi, 100 nozzles per unit) at 0, 10, 5 and 0 mm, the last
// calibrated 1 mm further; at 720 dpi that is 0, 283, 142 and 28 lines.
class CaliInfoVertical : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        SCartHeadBaseInfo head;
        head.yResolution = 360;
        head.nozzleCount = 100;
        ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set(head, false));
        ASSERT_TRUE(GC_Helper::CartUnit().CartCommon_Set(SCartCommon{360}, false));
        std::vector<SCartUnit> units(4);
        const double yPos[] = {0.0, 10.0, 5.0, 0.0};
        for (int i = 0; i < 4; ++i)
        {
            units[i].unitId = i + 1;
            units[i].yPos_mm = yPos[i];
        }
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
        ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().UnitOffset_list_Set({{4, 1.0}}, false));
        // Colour 0 on unit 2, colour 1 on unit 3.
        m_group.Key = L"G";
        m_group.Items = {{0, 0, 0, 2, 1}, {1, 0, 0, 3, 1}};
    }
    void TearDown() override
    {
        CM_Helper::PostRefused_Set(false);
        CM_Helper::Recorder_Stop();
        GC_Helper::Store_Reload();
    }
    static void Overlaps_Set(std::vector<SCaliVertical_HeadOverlap> entries)
    {
        for (auto& entry : entries)
            entry.colorGroupKey = L"G";
        ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlap_list_Set(entries, false));
    }

    CColorGroupInfo m_group;
};

std::vector<int> Positions(const CCaliInfo_Vertical& v, bool positive)
{
    std::vector<int> out;
    for (const auto& c : v.VerticalCaliInfo_Color_Get())
        out.push_back(positive ? c.yPos_positive : c.yPos_negative);
    return out;
}
} // namespace

TEST_F(CaliInfoVertical, GeometryOfTheGroup)
{
    struct Row
    {
        const char* what;
        EDirectionGeneral dir;
        int resolutionY;
        std::vector<SColorGroupUnitInfo> items;
        std::vector<int> unitPositions; // cart units in table order, the direction's field
        int cartHeight, unitLength;
        std::vector<int> colors;
        int yShift, maxOffset, groupHeight;
    };
    const Row rows[] = {
        {"positive", EDirectionGeneral::Positive, 720, {{0, 0, 0, 2, 1}, {1, 0, 0, 3, 1}},
         {0, 283, 142, 28}, 483, 200, {141, 0}, 142, 141, 2 * 100 + 141},
        // The highest unit lies at 0 and the others count from it; the cart is as tall.
        {"negative", EDirectionGeneral::Negative, 720, {{0, 0, 0, 2, 1}, {1, 0, 0, 3, 1}},
         {283, 0, 141, 255}, 483, 200, {0, 141}, 0, 141, 2 * 100 + 141},
        {"same position", EDirectionGeneral::Positive, 720, {{0, 0, 0, 3, 1}, {1, 0, 0, 3, 1}},
         {0, 283, 142, 28}, 483, 200, {0, 0}, 142, 0, 2 * 100},
        // A job below the head resolution: nozzles add no lines.
        {"job below head resolution", EDirectionGeneral::Positive, 300, {{0, 0, 0, 2, 1}, {1, 0, 0, 3, 1}},
         {0, 118, 59, 12}, 118, 0, {59, 0}, 59, 59, 59},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        m_group.Attribute.YPrintDir = row.dir;
        m_group.Items = row.items;
        CCaliInfo_Vertical v;
        ASSERT_TRUE(v.Init(m_group, row.resolutionY));
        const bool positive = row.dir == EDirectionGeneral::Positive;
        std::vector<int> units;
        for (const auto& u : v.VerticalCaliInfo_Unit_Get())
            units.push_back(positive ? u.yPos_positive : u.yPos_negative);
        EXPECT_EQ(units, row.unitPositions);
        EXPECT_EQ(v.cart_height(), row.cartHeight);
        EXPECT_EQ(v.UnitLength_Get(), row.unitLength);
        EXPECT_EQ(Positions(v, positive), row.colors);
        EXPECT_EQ(v.yShift_AllColor(), row.yShift);
        EXPECT_EQ(v.MaxOffset_Color_Get(), row.maxOffset);
        EXPECT_EQ(v.ColorGroupHeight_Get(), row.groupHeight);
        // One head per colour: no overlap is read, every overlap is 0.
        for (const SColorOverlap& color : v.ColorGroup_Overlap().color_list)
        {
            EXPECT_EQ(color.overlapNozzles_total, 0);
            ASSERT_EQ(color.head_list.size(), 1u);
            EXPECT_EQ(color.head_list[0], SHeadOverlap());
        }
    }
}

TEST_F(CaliInfoVertical, HeadOverlapsAndAbandonedNozzles)
{
    // Colour 0: heads on units 1 and 2, overlapping by 10 nozzles; colour 1: one head on unit 3.
    m_group.Items = {{0, 0, 0, 1, 1}, {0, 1, 0, 2, 1}, {1, 0, 0, 3, 1}, {1, 1, 0, 4, 1}};
    Overlaps_Set({{L"", 0, 0, 10, 2, 3}, {L"", 0, 1, 0, 4, 5}, {L"", 1, 1, 0, 0, 6}});
    CCaliInfo_Vertical v;
    ASSERT_TRUE(v.Init(m_group, 720));

    const auto& colors = v.ColorGroup_Overlap().color_list;
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[0].overlapNozzles_total, 10);
    EXPECT_EQ(colors[1].overlapNozzles_total, 0);
    EXPECT_EQ(v.MaxOverlap_Get(), 10);
    SHeadOverlap h;
    ASSERT_TRUE(v.HeadOverlap_Get(0, 0, h));
    EXPECT_EQ(h, (SHeadOverlap{0, 0, 2, 10, 3}));
    ASSERT_TRUE(v.HeadOverlap_Get(0, 1, h));
    EXPECT_EQ(h, (SHeadOverlap{1, 10, 4, 0, 5}));

    // Positions: the last head's last unit, its tail-end abandoned nozzles and the overlap the colour
    // lacks against the largest, two lines per nozzle: 283 + 2 * 5 and 28 + 2 * 6 + 2 * 10.
    EXPECT_EQ(Positions(v, true), (std::vector<int>{293 - 60, 0}));
    EXPECT_EQ(v.yShift_AllColor(), 60);

    // Outside the table: the head index asked for, zero overlaps, abandoned counts as passed.
    for (const auto& [c, k] : {std::pair{0, 99}, std::pair{5, 0}, std::pair{-1, 0}, std::pair{0, -2}})
    {
        SHeadOverlap out{7, 7, 8, 7, 9};
        EXPECT_TRUE(v.HeadOverlap_Get(c, k, out));
        EXPECT_EQ(out, (SHeadOverlap{k, 0, 8, 0, 9}));
    }
}

TEST_F(CaliInfoVertical, NegativeOverlapCancelsThePrint)
{
    m_group.Items = {{0, 0, 0, 1, 1}, {0, 1, 0, 2, 1}};
    Overlaps_Set({{L"", 0, 0, -1, 0, 0}});
    for (const bool refused : {false, true})
    {
        SCOPED_TRACE(refused ? "bus refuses" : "bus takes");
        settingstest::CErrorLogMark log;
        CM_Helper::Recorder_Start();
        CM_Helper::PostRefused_Set(refused);
        CCaliInfo_Vertical v;
        EXPECT_FALSE(v.Init(m_group, 720));
        CM_Helper::PostRefused_Set(false);
        const auto messages = CM_Helper::Recorded_Get();
        CM_Helper::Recorder_Stop();
        EXPECT_TRUE(log.Has("overlap_nozzles = -1"));
        if (refused)
        {
            EXPECT_TRUE(messages.empty());
            EXPECT_TRUE(log.Has(",Init_ColorGroup_Overlap,"));
            continue;
        }
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].id, EBrannochId::Print_Cancel);
        EXPECT_TRUE(messages[0].payload.empty());
        EXPECT_EQ(messages[1].id, EBrannochId::Text_Message);
        EXPECT_FALSE(messages[1].Text_Get().empty());
        EXPECT_EQ(messages[1].payload.size() % 2, 0u);
    }
}

TEST_F(CaliInfoVertical, RefusedGroups)
{
    struct Row
    {
        const char* what;
        std::function<void(CColorGroupInfo&)> spoil;
        const char* logged;
    };
    const Row rows[] = {
        {"empty cart", [](CColorGroupInfo&) { GC_Helper::CartUnit().ItemInfo_list_Set({}, false); }, "no cart units"},
        {"unit not on the cart", [](CColorGroupInfo& g) { g.Items[1].unitId = 9; }, "unitId = 9"},
        {"no colours", [](CColorGroupInfo& g) { g.Items.clear(); }, "no colours"},
        {"head rows at 0 dpi",
         [](CColorGroupInfo&) { GC_Helper::CartUnit().CartCommon_Set(SCartCommon{0}, false); },
         "head Y resolution = 0"},
        {"head base at 0 dpi",
         [](CColorGroupInfo&) {
             SCartHeadBaseInfo head;
             head.yResolution = 0;
             GC_Helper::CartUnit().CartHeadBaseInfo_Set(head, false);
         },
         "head Y resolution = 0"},
        {"colour below the first line",
         [](CColorGroupInfo&) {
             GC_Helper::CaliInfo_Vertical().HeadOverlap_list_Set({{L"G", 1, 0, 0, 0, -200}}, false);
         },
         "yShift_AllColor = -"},
        {"colour position past int",
         [](CColorGroupInfo&) {
             GC_Helper::CaliInfo_Vertical().HeadOverlap_list_Set({{L"G", 1, 0, 0, 0, 2000000000}}, false);
         },
         "colour position = "},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        GC_Helper::Store_Reload();
        SetUp();
        row.spoil(m_group);
        settingstest::CErrorLogMark log;
        CCaliInfo_Vertical v;
        EXPECT_FALSE(v.Init(m_group, 720));
        EXPECT_TRUE(log.Has(row.logged)) << log.Text();
    }

    // The negative direction takes a negative smallest position.
    SetUp();
    GC_Helper::CaliInfo_Vertical().HeadOverlap_list_Set({{L"G", 1, 0, 0, -200, 0}}, false);
    m_group.Attribute.YPrintDir = EDirectionGeneral::Negative;
    CCaliInfo_Vertical negative;
    EXPECT_TRUE(negative.Init(m_group, 720));
    EXPECT_LT(negative.yShift_AllColor(), 0);

    // By key: the store's group, or a failure for a key it does not hold.
    CCaliInfo_Vertical byKey;
    EXPECT_FALSE(byKey.Init(std::wstring(L"no such group"), 720));
}
