// The colour group's counts and lookups over its items, the cart and the abandoned-nozzle settings.
#include <gtest/gtest.h>

#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"
#include "SettingsTestSupport.h"

namespace
{
class ColorGroupInfo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        // Colour 0: two heads of one unit each; colour 1: one head of two units.
        m_group.Key = L"G";
        m_group.Items = {{0, 0, 0, 10, 1}, {0, 1, 0, 11, 1}, {1, 0, 0, 12, 1}, {1, 0, 1, 13, 1}};
        ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set({360, 100}, false));
    }
    void TearDown() override { GC_Helper::Store_Reload(); }

    CColorGroupInfo m_group;
};
} // namespace

TEST_F(ColorGroupInfo, CountsAndLookups)
{
    EXPECT_EQ(m_group.ColorCount(), 2);
    EXPECT_EQ(m_group.HeadCountOfColor(0), 2);
    EXPECT_EQ(m_group.HeadCountOfColor(1), 1);
    EXPECT_EQ(m_group.UnitCountOfHead(1, 0), 2);
    EXPECT_EQ(m_group.UnitCountOfColor(0), 2);
    EXPECT_EQ(m_group.UnitCountOfColor(5), 0);
    SColorGroupUnitInfo item;
    ASSERT_TRUE(m_group.ItemInfo_by_UnitId(13, item));
    EXPECT_EQ(item, (SColorGroupUnitInfo{1, 0, 1, 13, 1}));
    EXPECT_FALSE(m_group.ItemInfo_by_UnitId(14, item));
    ASSERT_TRUE(m_group.ItemInfo_by_Index(0, 1, 0, item));
    EXPECT_EQ(item.unitId, 11);
    EXPECT_FALSE(m_group.ItemInfo_by_Index(1, 1, 0, item));
    EXPECT_EQ(CColorGroupInfo().ColorCount(), 0);
}

// (nozzles per unit x units - abandoned at the colour's two ends) x fraction, rounded down.
TEST_F(ColorGroupInfo, UsedNozzleLength)
{
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlap_list_Set(
        {{L"G", 0, 0, 0, 3, 9}, {L"G", 0, 1, 0, 7, 4}, {L"other", 1, 0, 0, 50, 50}}, false));
    EXPECT_EQ(m_group.AbandonNozzleCountOfColor_Front(0), 3);
    EXPECT_EQ(m_group.AbandonNozzleCountOfColor_Back(0), 4);
    EXPECT_EQ(m_group.AbandonNozzleCountOfColor(0), 7);
    EXPECT_EQ(m_group.AbandonNozzleCountOfColor(1), 0);
    EXPECT_EQ(m_group.AbandonNozzleCountOfHead(0, 0), 12);
    EXPECT_EQ(m_group.AbandonNozzleCountOfHead(0, 1), 11);
    EXPECT_EQ(m_group.AbandonNozzleCountOfHead(1, 0), 0);
    EXPECT_EQ(m_group.AbandonNozzleCountOfHead(0, -1), 0);
    EXPECT_EQ(m_group.UsedNozzleLenOfColor(0), 193);
    m_group.usedNozzleCount_fraction_set(CFraction(2, 3));
    EXPECT_EQ(m_group.UsedNozzleLenOfColor(0), 128); // 193 x 2 / 3 = 128.67
    EXPECT_EQ(m_group.UsedNozzleLenOfColor(1), 133); // 200 x 2 / 3 = 133.33
}

// The first entry that matches; 0 matches any value; none matching is false.
TEST_F(ColorGroupInfo, ResolutionSplitByMatch)
{
    SSplitResParam split;
    ASSERT_TRUE(m_group.MF_SplitResParam_Get(720, 600, 1440, 360, split));
    EXPECT_EQ(split, (SSplitResParam{1, 1}));
    m_group.SplitRes_list = {{720, 600, 0, 360, {2, 1}}, {720, 0, 0, 0, {1, 3}}};
    const struct
    {
        int x, y;
        bool found;
        SSplitResParam split;
    } cases[] = {{720, 600, true, {2, 1}}, {720, 300, true, {1, 3}}, {360, 600, false, {}}};
    for (const auto& c : cases)
    {
        SSplitResParam out;
        EXPECT_EQ(m_group.MF_SplitResParam_Get(c.x, c.y, 1440, 360, out), c.found) << c.x << " x " << c.y;
        if (c.found)
        {
            EXPECT_EQ(out, c.split);
        }
    }
}

// A cart file of the earlier layout (only the head resolution, under "SCartUnit") still gives it.
TEST_F(ColorGroupInfo, CartFileOfTheEarlierLayout)
{
    settingstest::File_Write(settingstest::SettingsFolder() / "CartUnit.xml",
                             settingstest::SettingsXml("<SCartUnit><HeadResolution_Y>600</HeadResolution_Y></SCartUnit>"));
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::CartUnit().HeadResolution_Y(), 600);
    EXPECT_EQ(GC_Helper::CartUnit().ItemInfo_list(), CSerialize_CartUnit().ItemInfo_list());
}

// A colour's share of the group's resolution split: the stored entry, or its rank among the group's
// colours of the same ink.
TEST_F(ColorGroupInfo, SplitShareByStoredListOrInkRank)
{
    const EColorCode K = EColorCode(1), C = EColorCode(4);
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set({{20, K}, {21, C}, {22, K}, {23, K}}, false));
    CColorGroupInfo group;
    group.Key = L"KCKK";
    group.Items = {{0, 0, 0, 20, 1}, {1, 0, 0, 21, 1}, {2, 0, 0, 22, 1}, {3, 0, 0, 23, 1}, {4, 0, 0, 99, 1}};
    struct SCase
    {
        std::vector<int32_t> stored;
        int colorIndex;
        bool ok;
        int share;
    };
    const std::vector<SCase> cases = {
        {{}, 0, true, 0}, {{}, 1, true, 0}, {{}, 2, true, 1}, {{}, 3, true, 2},
        {{}, 4, false, 0},  // no cart unit 99
        {{}, 5, false, 0},  // no such colour
        {{}, -1, false, 0},
        {{3, 2, 1, 0, 1}, 0, true, 3}, {{3, 2, 1, 0, 1}, 4, true, 1},
        {{3, 2}, 2, false, 0}, // the stored list has no entry for it
        {{0, -1}, 1, false, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "colour " << c.colorIndex << ", " << c.stored.size() << " stored");
        group.SplitIndex_list = c.stored;
        int share = -7;
        EXPECT_EQ(c.ok, GC_Helper::ColorGroup_SplitIndex_by_ColorIndex(group, c.colorIndex, share));
        EXPECT_EQ(c.ok ? c.share : -7, share);
    }
}

// Unit ids per colour, colour and unit names from the carriage colour codes, and the discarded colours
// through a reload.
TEST_F(ColorGroupInfo, UnitIdsNamesAndDiscardedColours)
{
    const EColorCode K = EColorCode(1), C = EColorCode(4);
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set({{10, K}, {11, K}, {12, C}, {13, C}}, false));
    std::vector<int> ids{7};
    ASSERT_TRUE(m_group.UnitId_list_by_colorIndex(1, ids));
    EXPECT_EQ(ids, (std::vector<int>{12, 13}));
    ASSERT_TRUE(m_group.UnitId_list_by_colorIndex(4, ids));
    EXPECT_TRUE(ids.empty());
    EXPECT_FALSE(m_group.UnitId_list_by_colorIndex(-1, ids));

    std::wstring name = L"kept";
    ASSERT_TRUE(GC_Helper::ColorIndex_2_ColorName(m_group, 1, name));
    EXPECT_EQ(name, L"C");
    ASSERT_TRUE(GC_Helper::UnitId_2_UnitName(m_group, 11, name));
    EXPECT_EQ(name, L"K_2");
    ASSERT_TRUE(GC_Helper::UnitId_2_UnitName(m_group, 12, name));
    EXPECT_EQ(name, L"C_1");
    name = L"kept";
    EXPECT_FALSE(GC_Helper::ColorIndex_2_ColorName(m_group, 2, name));
    EXPECT_FALSE(GC_Helper::UnitId_2_UnitName(m_group, 14, name)); // not in the group
    m_group.Items.push_back({2, 0, 0, 14, 1});
    EXPECT_FALSE(GC_Helper::UnitId_2_UnitName(m_group, 14, name)); // not on the carriage
    EXPECT_FALSE(GC_Helper::ColorIndex_2_ColorName(m_group, 2, name));
    EXPECT_EQ(name, L"kept");

    CSerialize_CartUnit& cart = GC_Helper::CartUnit();
    EXPECT_TRUE(cart.discardedColor_list().empty());
    EXPECT_FALSE(cart.is_discarded_color_by_unitId(12));
    ASSERT_TRUE(cart.discardedColor_list_Set({C}, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(cart.discardedColor_list(), (std::vector<EColorCode>{C}));
    EXPECT_TRUE(cart.is_discarded_color_by_unitId(13));
    EXPECT_FALSE(cart.is_discarded_color_by_unitId(10));
    EXPECT_FALSE(cart.is_discarded_color_by_unitId(99));
}

// The colour-group page's setters: unused nozzles written where the getters read (a record made when
// absent, the other end and the other fields kept), enable flags per colour, the Y print direction;
// each refuses a colour outside the group, a negative count or a direction that is neither way.
TEST_F(ColorGroupInfo, AbandonEnableAndDirectionSetters)
{
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlap_list_Set({{L"G", 0, 1, 6, 7, 4}}, false));
    ASSERT_TRUE(m_group.AbandonNozzleCountOfColor_Front_Set(0, 12));
    ASSERT_TRUE(m_group.AbandonNozzleCountOfColor_Back_Set(0, 9));
    ASSERT_TRUE(m_group.AbandonNozzleCountOfColor_Back_Set(1, 3));
    EXPECT_EQ(m_group.AbandonNozzleCountOfColor_Front(0), 12);
    EXPECT_EQ(m_group.AbandonNozzleCountOfColor_Back(0), 9);
    EXPECT_EQ(m_group.AbandonNozzleCountOfColor_Front(1), 0);
    EXPECT_EQ(m_group.AbandonNozzleCountOfColor_Back(1), 3);
    // The last head of colour 0 kept its overlap and its head-end count; the first head got a record.
    const SCaliVertical_HeadOverlap* last = GC_Helper::CaliInfo_Vertical().HeadOverlap_Find(L"G", 0, 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(*last, (SCaliVertical_HeadOverlap{L"G", 0, 1, 6, 7, 9}));
    ASSERT_NE(GC_Helper::CaliInfo_Vertical().HeadOverlap_Find(L"G", 0, 0), nullptr);
    EXPECT_EQ(GC_Helper::CaliInfo_Vertical().HeadOverlap_list().size(), 3u);

    const std::vector<SCaliVertical_HeadOverlap> before = GC_Helper::CaliInfo_Vertical().HeadOverlap_list();
    for (const auto& [colour, count] : std::vector<std::pair<int, int>>{{-1, 1}, {2, 1}, {0, -5}})
    {
        EXPECT_FALSE(m_group.AbandonNozzleCountOfColor_Front_Set(colour, count)) << colour << " " << count;
        EXPECT_FALSE(m_group.AbandonNozzleCountOfColor_Back_Set(colour, count)) << colour << " " << count;
    }
    EXPECT_EQ(GC_Helper::CaliInfo_Vertical().HeadOverlap_list(), before);

    ASSERT_TRUE(m_group.Enable_Set(1, false));
    EXPECT_TRUE(m_group.Items[0].unitEnable && m_group.Items[1].unitEnable);
    EXPECT_FALSE(m_group.Items[2].unitEnable || m_group.Items[3].unitEnable);
    EXPECT_FALSE(m_group.Enable_Set(2, false));
    EXPECT_FALSE(m_group.Enable_Set(-1, false));

    for (const EDirectionGeneral direction : {EDirectionGeneral::Negative, EDirectionGeneral::Positive})
    {
        ASSERT_TRUE(m_group.adjust_yPrintDir(direction));
        EXPECT_EQ(m_group.attribute().YPrintDir, direction);
    }
    EXPECT_FALSE(m_group.adjust_yPrintDir(EDirectionGeneral::None));
    EXPECT_EQ(m_group.attribute().YPrintDir, EDirectionGeneral::Positive);

    CColorGroupInfo::SAttribute attribute = m_group.attribute();
    attribute.IsMirrorY = true;
    ASSERT_TRUE(m_group.attribute(attribute));
    EXPECT_EQ(m_group.attribute(), attribute);
    EXPECT_EQ(m_group.DisplayName_Get(), L"G");
    m_group.DisplayName = L"Gruppe Ä";
    EXPECT_EQ(m_group.DisplayName_Get(), L"Gruppe Ä");
}

TEST_F(ColorGroupInfo, CartColourNamesAndHeadNozzles)
{
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set({{10, EColorCode(16)}}, false));
    std::string name = "kept";
    ASSERT_TRUE(GC_Helper::CartUnit().UnitId_2_ColorName(10, name));
    EXPECT_EQ(name, "Lc");
    name = "kept";
    EXPECT_FALSE(GC_Helper::CartUnit().UnitId_2_ColorName(12, name));
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(GC_Helper::CartUnit().Head_Nozzle_Length(), 100);
}

// Printable overlaps: no seam negative, and a head's two seams together below the nozzles one head of
// the colour uses (100 here); colours of one head are not looked at.
TEST_F(ColorGroupInfo, OverlapCheck)
{
    // Colour 0 on three heads of one unit each.
    m_group.Items.push_back({0, 2, 0, 14, 1});
    const struct
    {
        const char* name;
        int seam0, seam1;
        bool printable;
    } cases[] = {
        {"none", 0, 0, true},
        {"one head's seams just fit", 60, 39, true},
        {"one head's seams take all", 60, 40, false},
        {"a negative seam", 5, -1, false},
        {"a seam longer than a head", 100, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Colour 1 has one head: its stored seam is never a pair's.
        ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlap_list_Set(
            {{L"G", 0, 0, c.seam0, 0, 0, 0}, {L"G", 0, 1, c.seam1, 0, 0, 0}, {L"G", 1, 0, -9, 0, 0, 0}}, false));
        EXPECT_EQ(GC_Helper::OverlapNozzles_Check(m_group), c.printable);
    }
}
