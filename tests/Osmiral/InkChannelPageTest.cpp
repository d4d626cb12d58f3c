// The ink channel pages: keys as the cartridge units of each head's first unit, unit names four to a
// line over the pattern group, custom heads borrowing the keys of the first standard line holding
// their first unit, and the per-unit assignment of a key per head (every key taken, a wrong map
// refused before it reads outside the line or the key list).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "EColorCode.h"
#include "GC_Helper.h"
#include "Info_InkChannelConfig.h"
#include "Info_InkChannelConfig_Custom_Line.h"
#include "Info_InkChannelConfig_Line.h"
#include "PageTestSupport.h"
#include "Serialize_InkChannel.h"
#include "SettingsTestSupport.h"

using settingstest::CErrorLogMark;

namespace
{
using InkMap = std::vector<std::pair<int, int>>;
using InkPairs = std::vector<std::pair<int, SCartUnit>>;

// Units 1-3 and 5-6 (line 0), 9-17 (line 1), 20, 21, 30, 31 (lines 2 and 5, the custom line); unit 4
// is on the cart but not in the pattern group.
class InkChannelPage : public ::testing::Test
{
protected:
    // Builds the cart, the colour groups and both sets of lines in memory, all with false as the
    // setters' last argument; TearDown reloads the store to drop them.
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        std::vector<SCartUnit> cart;
        const auto add = [&cart](int id, EColorCode colour, int number) {
            SCartUnit unit;
            unit.unitId = id;
            unit.colorCode = colour;
            unit.colorNumber = number;
            cart.push_back(unit);
        };
        for (int id : {1, 2, 3, 4})
            add(id, EColorCode::C, 0);
        for (int id : {5, 6})
            add(id, EColorCode::M, 0);
        for (int id = 9; id <= 17; ++id)
            add(id, EColorCode::S6, 0);
        add(20, EColorCode::K, 0);
        add(21, EColorCode::K, 1); // same colour, another key
        add(30, EColorCode::Y, 0);
        add(31, EColorCode::Y, 0);
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, false));
        // S6 is the only discarded colour, and the only one whose key text is expected with a
        // suffix, "S6(S66)"; C, M and K stand alone.
        ASSERT_TRUE(GC_Helper::CartUnit().discardedColor_list_Set({EColorCode::S6}, false));

        CColorGroupInfo pattern;
        pattern.Key = GC_Helper::CaliConfig_Step().CaliConfig().Pattern_ColorGroupKey;
        std::vector<SColorGroupUnitInfo> items;
        for (int id : {1, 2, 3, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 30, 31})
        {
            SColorGroupUnitInfo item;
            item.unitId = id;
            // The index is the position in the group, not the unit id: as unit 4 is absent, unit 5
            // gets index 3 and unit 9 gets index 5.
            item.unitIndex = static_cast<int32_t>(items.size());
            items.push_back(item);
        }
        ASSERT_TRUE(pattern.ItemInfo_list_Set(items));
        CColorGroupInfo stripe;
        stripe.Key = CColorGroupInfo::Key_InkStripe_Layout();
        CColorGroupInfo job;
        job.Key = L"KCMY";
        // The pattern group stands second, so it has to be found by its key; taking the first
        // group would give the job's, which has no units.
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({job, pattern, stripe}, false));

        std::vector<SInkChannelConfig> lines(6);
        // The expected head flag is that of the head's last item: here unit 4's true after three
        // false ones, in the custom line unit 31's false after unit 20's true.
        lines[0] = {{{0, 0, 1, false}, {0, 0, 2, false}, {0, 0, 3, false}, {0, 0, 4, true}, {1, 0, 5, false}, {1, 0, 6, true}},
                    "Line A"};
        // Nine units on one head are enough to break the name list twice, after the fourth and the
        // eighth name.
        for (int id = 9; id <= 17; ++id)
            lines[1].Items.push_back({0, 0, id, false});
        lines[2] = {{{0, 0, 20, false}, {1, 0, 21, false}}, "Line C"};
        lines[5] = {{{0, 0, 30, false}, {1, 0, 20, false}}, "Line F"};
        ASSERT_TRUE(GC_Helper::InkChannel().InkChannelConfig_list_Set(lines, false));
        ASSERT_TRUE(GC_Helper::InkChannel().Custom_InkChannelConfig_list_Set(
            {{{{0, 0, 20, true}, {0, 0, 31, false}, {1, 0, 21, false}}, "Custom"}, {{{0, 0, 99, false}}, "Nowhere"}},
            false));
    }
    void TearDown() override { GC_Helper::Store_Reload(); }

    // A unit that is not on the cart records a failure and returns a default key, since ASSERT
    // cannot be used in a function with a return value.
    static SCartUnit Key(int unitId)
    {
        SCartUnit key;
        EXPECT_TRUE(GC_Helper::CartUnit().ItemInfo_by_UnitId(unitId, key));
        return key;
    }
    // Takes the name from the store's own lookup, so the tests check which names appear, their
    // order and their separators, not how a name is formed.
    static std::wstring Name(int unitId)
    {
        CColorGroupInfo pattern;
        std::wstring name;
        EXPECT_TRUE(GC_Helper::Pattern_ColorGroupInfo(pattern));
        EXPECT_TRUE(GC_Helper::UnitId_2_UnitName(pattern, unitId, name));
        return name;
    }
    // The second number names the unit whose cart record serves as the key: {5, 1} means that unit
    // 5 is printed with the key of unit 1.
    static InkPairs Pairs(const std::vector<std::pair<int, int>>& unitAndKeyUnit)
    {
        InkPairs pairs;
        for (const auto& [unit, keyUnit] : unitAndKeyUnit)
            pairs.emplace_back(unit, Key(keyUnit));
        return pairs;
    }
};

TEST_F(InkChannelPage, StandardLineKeysNamesAndFlags)
{
    const pagetest::IdTexts ids;
    Info_InkChannelConfig_Line::SDisplayData data;
    ASSERT_TRUE(Info_InkChannelConfig_Line::DisplayData_get(0, data));
    EXPECT_EQ(data.lineName, L"Line A");
    EXPECT_EQ(data.keys, (std::vector<SCartUnit>{Key(1), Key(5)}));
    EXPECT_EQ(data.keyTexts, (std::vector<std::pair<int, std::wstring>>{{0, L"C"}, {1, L"M"}}));
    ASSERT_EQ(data.heads.size(), 2u);
    // Unit 4 lies outside the pattern group: no name, yet its flag is the head's.
    EXPECT_EQ(data.heads[0].unitNames, Name(1) + L"," + Name(2) + L"," + Name(3));
    EXPECT_TRUE(data.heads[0].flag);
    EXPECT_EQ(data.heads[1].headIndex, 1);
    EXPECT_EQ(data.heads[1].unitNames, Name(5) + L"," + Name(6));

    ASSERT_TRUE(Info_InkChannelConfig_Line::DisplayData_get(1, data));
    std::wstring nine;
    // The comma stays at the end of the full line and the break follows it: units 9 to 12, then 13
    // to 16, then 17 alone.
    for (int id = 9; id <= 17; ++id)
        nine += (id == 9 ? L"" : (id == 13 || id == 17) ? L",\n" : L",") + Name(id);
    EXPECT_EQ(data.heads[0].unitNames, nine);
    EXPECT_EQ(data.keyTexts, (std::vector<std::pair<int, std::wstring>>{{0, L"S6(S66)"}}));

    const CErrorLogMark mark;
    Info_InkChannelConfig_Line::SDisplayData outside;
    outside.lineName = L"kept";
    // 6 is the first index past the six lines. The preset name shows that a refused call leaves
    // the output as it was.
    EXPECT_FALSE(Info_InkChannelConfig_Line::DisplayData_get(6, outside));
    EXPECT_EQ(outside.lineName, L"kept");
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
}

TEST_F(InkChannelPage, CustomHeadsBorrowTheFirstStandardLineHoldingTheirUnit)
{
    Info_InkChannelConfig_Custom_Line::SDisplayData data;
    ASSERT_TRUE(Info_InkChannelConfig_Custom_Line::DisplayData_get(0, data));
    EXPECT_EQ(data.lineName, L"Custom");
    ASSERT_EQ(data.heads.size(), 2u);
    // Unit 20 stands in lines 2 (head 0) and 5 (head 1): line 2 wins.
    EXPECT_EQ(data.heads[0].srcHeadIndex, 0);
    // A head is offered all the keys of the borrowed line, not just its own. Its first unit alone
    // decides the line: unit 31 is in no standard line, and the head is still accepted.
    EXPECT_EQ(data.heads[0].keys, (std::vector<SCartUnit>{Key(20), Key(21)}));
    EXPECT_EQ(data.heads[0].keyTexts, (std::vector<std::pair<int, std::wstring>>{{0, L"K"}, {1, L"K"}}));
    EXPECT_EQ(data.heads[0].unitNames, Name(20) + L"," + Name(31));
    EXPECT_FALSE(data.heads[0].flag);
    EXPECT_EQ(data.heads[1].srcHeadIndex, 1);
    EXPECT_EQ(data.heads[1].keys, data.heads[0].keys);

    const CErrorLogMark mark;
    EXPECT_FALSE(Info_InkChannelConfig_Custom_Line::DisplayData_get(1, data)); // unit 99 in no standard line
    EXPECT_TRUE(mark.Has("failure: unit 99 lies in no standard line")) << mark.Text();
    EXPECT_FALSE(Info_InkChannelConfig_Custom_Line::DisplayData_get(2, data));
}

TEST_F(InkChannelPage, MapsAssignEveryUnitItsHeadsKey)
{
    const std::vector<SCartUnit> keys{Key(1), Key(5)};
    // Each map entry pairs a head index with an index into keys. Heads before a faulty entry keep
    // their pairs: {0, 0} followed by {2, 1} yields units 1 to 4 and then fails. A key that no
    // head takes also gives false, but with all the pairs filled in.
    const struct
    {
        const char* what;
        int line;
        InkMap map;
        std::vector<SCartUnit> keys;
        bool result;
        InkPairs pairs;
    } rows[] = {
        {"heads of unequal unit counts", 0, {{0, 0}, {1, 1}}, keys, true,
         Pairs({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 5}, {6, 5}})},
        {"swapped keys", 0, {{0, 1}, {1, 0}}, keys, true, Pairs({{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 1}, {6, 1}})},
        {"a shared key leaves the other untaken", 0, {{0, 0}, {1, 0}}, keys, false,
         Pairs({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}})},
        {"same colour, another number", 2, {{0, 0}, {1, 0}}, {Key(20), Key(21)}, false, Pairs({{20, 20}, {21, 20}})},
        {"empty map with keys", 0, {}, keys, false, {}},
        {"empty map without keys", 0, {}, {}, true, {}},
        // Once unchecked: these read outside the line or the key list.
        {"line outside the standard lines", 6, {{0, 0}}, keys, false, {}},
        {"head outside the line", 0, {{0, 0}, {2, 1}}, keys, false, Pairs({{1, 1}, {2, 1}, {3, 1}, {4, 1}})},
        {"key index outside the key list", 0, {{0, 0}, {1, 2}}, keys, false, Pairs({{1, 1}, {2, 1}, {3, 1}, {4, 1}})},
        {"negative key index", 0, {{0, -1}}, keys, false, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        // The leftover pair for unit 77 must be gone afterwards, also in the rows that fail with
        // no pairs at all.
        InkPairs out{{77, Key(1)}};
        const CErrorLogMark mark;
        EXPECT_EQ(Info_InkChannelConfig_Line::LineInkMapInfo_Generate(row.line, row.map, row.keys, out), row.result);
        EXPECT_EQ(out, row.pairs);
        EXPECT_EQ(mark.Has("failure"), !row.result) << mark.Text();
        // The custom page gets the same arguments and must give the same answer, so its line index
        // refers to the standard lines as well: index 0 yields units 1 to 6, not those of the
        // custom line.
        InkPairs custom;
        EXPECT_EQ(Info_InkChannelConfig_Custom_Line::LineInkMapInfo_Generate(row.line, row.map, row.keys, custom),
                  row.result);
        EXPECT_EQ(custom, row.pairs);
    }
}

TEST_F(InkChannelPage, ContainerTexts)
{
    const pagetest::IdTexts ids;
    Info_InkChannelConfig::SDisplayData data;
    // Title and button are compared as text ids, so the test does not depend on a language.
    ASSERT_TRUE(Info_InkChannelConfig::DisplayData_get(data));
    EXPECT_EQ(data.title, L"S209");
    EXPECT_EQ(data.buttonText, L"S395");
    Info_InkChannelConfig::SCommonData none;
    EXPECT_TRUE(Info_InkChannelConfig::CommonData_get(none));
    EXPECT_TRUE(Info_InkChannelConfig::CommonData_set(none));
}
} // namespace
