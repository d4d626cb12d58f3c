// The mapping pages of heads and inks: the head-to-channel page (a data channel per head, none given
// twice, written on Set), the ink channel page (a standard line's keys exchanged among its heads) and
// its custom form (custom heads choosing among the keys of the standard line they draw on, every
// standard line keeping its keys). Each Set writes whole or not at all and tells its outcome by a text
// message.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "ComboUI_Custom.h"
#include "EColorCode.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "HeadId_vs_hbChannelId_Control.h"
#include "Info_InkChannelConfig_Line.h"
#include "InkChannelConfig.h"
#include "InkChannelConfig_Control.h"
#include "InkChannelConfig_Custom_Control.h"
#include "Serialize_InkChannel.h"
#include "Serialize_MapId.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
using Lines = std::vector<SInkChannelConfig>;

// Units 0-11 on the cart: 0 and 1 black, 2 and 3 cyan number 2, 4 magenta, 5 and 6 yellow, 7 light
// cyan, 8 white (a discarded colour), 9-11 yellow. Standard lines "L1" (head A: units 0 and 1, head B:
// units 2 and 3; keys K and C2) and "L2" (one head: unit 4, its flag clear).
class InkPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<SCartUnit> cart;
        const EColorCode colours[] = {EColorCode::K, EColorCode::K, EColorCode::C,  EColorCode::C,
                                      EColorCode::M, EColorCode::Y, EColorCode::Y,  EColorCode::Lc,
                                      EColorCode::W, EColorCode::Y, EColorCode::Y,  EColorCode::Y};
        for (int id = 0; id < 12; ++id)
        {
            SCartUnit unit;
            unit.unitId = id;
            unit.colorCode = colours[id];
            unit.colorNumber = (id == 2 || id == 3) ? 2 : 0;
            unit.xPos_mm = 10.0 * id; // a field the pages never touch
            cart.push_back(unit);
        }
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, true));
        ASSERT_TRUE(GC_Helper::CartUnit().discardedColor_list_Set({EColorCode::W}, true));
        Pattern_Set({0, 1, 2, 3, 4, 5, 6, 7});
        NumberFlag_Set(true);
        ASSERT_TRUE(GC_Helper::InkChannel().InkChannelConfig_list_Set(Standard(), true));
        ASSERT_TRUE(GC_Helper::InkChannel().Custom_InkChannelConfig_list_Set({}, true));
        CM_Helper::Recorder_Start();
    }
    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        CM_Helper::PostRefused_Set(false);
        wendlecot_test::Serialize_Refuse(L"");
    }

    static Lines Standard()
    {
        return {{{{0, 0, 0, true}, {0, 0, 1, true}, {1, 0, 2, true}, {1, 0, 3, true}}, "L1"}, {{{0, 0, 4, false}}, "L2"}};
    }
    // The calibration patterns' colour group, which names the heads the pages show.
    static void Pattern_Set(const std::vector<int>& unitIds)
    {
        CColorGroupInfo pattern;
        pattern.Key = GC_Helper::CaliConfig_Step().CaliConfig().Pattern_ColorGroupKey;
        std::vector<SColorGroupUnitInfo> items;
        for (int id : unitIds)
        {
            SColorGroupUnitInfo item;
            item.unitId = id;
            item.unitIndex = static_cast<int32_t>(items.size());
            items.push_back(item);
        }
        ASSERT_TRUE(pattern.ItemInfo_list_Set(items));
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({pattern}, true));
    }
    static void NumberFlag_Set(bool on)
    {
        Serialize_InkChannel::SCommonData common;
        common.bShowColorNumber = on;
        ASSERT_TRUE(GC_Helper::InkChannel().CommonData_Set(common, true));
    }
    static SCartUnit Key(int unitId)
    {
        SCartUnit key;
        EXPECT_TRUE(GC_Helper::CartUnit().ItemInfo_by_UnitId(unitId, key)) << unitId;
        return key;
    }
    static std::wstring KeyText(int unitId) { return Info_InkChannelConfig_Line::InkChannelKey_2_WString(Key(unitId)); }
    // The cart's (colour, number) per unit, as its file holds it.
    static std::vector<std::pair<EColorCode, int>> StoredKeys()
    {
        UiTestKit::UiMachine::reloadSettings();
        std::vector<std::pair<EColorCode, int>> keys;
        for (const SCartUnit& unit : GC_Helper::CartUnit().ItemInfo_list())
            keys.emplace_back(unit.colorCode, unit.colorNumber);
        return keys;
    }
    // The texts of message 6 posted since the recorder started.
    static std::vector<std::u16string> Outcomes()
    {
        std::vector<std::u16string> texts;
        for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
            if (message.id == EBrannochId(6))
                texts.push_back(message.Text_Get());
        return texts;
    }
    static std::u16string Text(int id)
    {
        const std::wstring text = CC_LocalString().StringResource(id);
        return std::u16string(text.begin(), text.end());
    }
    template <class Page>
    static Page* Open(UiTestKit::HostWindow& host, bool expectInitialized = true)
    {
        auto* page = new Page(host.pmp());
        EXPECT_EQ(page->Initialize(), expectInitialized);
        host.add(page);
        host.show();
        return page;
    }
    static std::vector<ComboUI_Custom*> Combos(DuiLib::CControlUI* page) { return UiTestKit::findAll<ComboUI_Custom>(page); }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};

void MapId_Set(int channelCount, const std::vector<std::pair<int32_t, int32_t>>& table)
{
    SMapId_CommonInfo common;
    common.hbChannelCount = channelCount;
    ASSERT_TRUE(GC_Helper::MapId().CommonInfo_Set(common, false));
    ASSERT_TRUE(GC_Helper::MapId().vecUnitId_vs_MapId_Set(table, true));
}
} // namespace

// ---- head-to-channel page ------------------------------------------------------------------------------------

TEST_F(InkPages, ChannelPageColumnsAndItemsFollowHeadsAndBoardChannels)
{
    const struct
    {
        std::vector<int> heads;
        int channelCount;
        int columns;
        std::wstring lastItem;
    } cases[] = {
        {{0, 1, 2, 3}, 8, 2, L"8"},                          // the boards' channels
        {{0, 1, 2, 3, 4, 5, 6, 7}, 8, 2, L"8"},               // eight heads: two columns
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, 8, 4, L"9"},            // nine: four, and as many channels as heads
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 8, 4, L"12"}, // the largest head id decides
    };
    for (const auto& c : cases)
    {
        Pattern_Set(c.heads);
        MapId_Set(c.channelCount, {});
        UiTestKit::HostWindow host;
        auto* page = Open<HeadId_vs_hbChannelId_Control>(host);
        const auto grids = UiTestKit::findAll<GridLayoutUI>(page);
        ASSERT_EQ(grids.size(), 1u);
        EXPECT_EQ(grids[0]->ColumnCount(), c.columns) << c.heads.size();
        const auto combos = Combos(page);
        ASSERT_EQ(combos.size(), c.heads.size());
        ASSERT_EQ(combos[0]->GetCount(), static_cast<int>(std::max<size_t>(c.heads.size(), 8)) + 1);
        EXPECT_EQ(combos[0]->GetItemText(0).str(), CC_LocalString().StringResource(66));
        EXPECT_EQ(combos[0]->GetItemText(1).str(), L"1");
        EXPECT_EQ(combos[0]->GetItemText(combos[0]->GetCount() - 1).str(), c.lastItem);
        EXPECT_EQ(combos[0]->GetCurSel(), 0) << "no stored channel shows \"no channel\"";
    }
}

TEST_F(InkPages, ChannelPageSetStoresOnlyWithoutATwiceChosenChannel)
{
    Pattern_Set({0, 1, 2});
    MapId_Set(8, {{0, 5}, {1, 6}, {2, 7}});
    UiTestKit::HostWindow host;
    auto* page = Open<HeadId_vs_hbChannelId_Control>(host);
    const auto combos = Combos(page);
    ASSERT_EQ(combos.size(), 3u);
    EXPECT_EQ(combos[1]->GetText().str(), L"7") << "stored 0-based, shown 1-based";
    const auto button = UiTestKit::find<DuiLib::CButtonUI>(page, CC_LocalString().StringResource(395));
    ASSERT_NE(button, nullptr);

    // Two heads on channel 3 and one on none: refused, no log line, nothing stored.
    ASSERT_TRUE(UiTestKit::pickItem(combos[0], L"3"));
    ASSERT_TRUE(UiTestKit::pickItem(combos[1], L"3"));
    ASSERT_TRUE(UiTestKit::pickItem(combos[2], 0));
    {
        const CErrorLogMark errors;
        ASSERT_TRUE(UiTestKit::click(button));
        EXPECT_EQ(errors.Text(), "");
    }
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::MapId().vecUnitId_vs_MapId(), (std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {1, 6}, {2, 7}}));
    EXPECT_EQ(Outcomes(), std::vector<std::u16string>{Text(155)});

    // Two heads on none may be: stored.
    ASSERT_TRUE(UiTestKit::pickItem(combos[1], 0));
    ASSERT_TRUE(UiTestKit::click(button));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::MapId().vecUnitId_vs_MapId(), (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {1, -1}, {2, -1}}));
    EXPECT_EQ(Outcomes(), (std::vector<std::u16string>{Text(155), Text(432)}));
}

TEST_F(InkPages, ChannelPageKeepsAStoredChannelNoItemShows)
{
    Pattern_Set({0, 1});
    MapId_Set(2, {{0, 40}, {1, 0}}); // channel 41 is beyond the boards' two
    UiTestKit::HostWindow host;
    auto* page = Open<HeadId_vs_hbChannelId_Control>(host);
    const auto combos = Combos(page);
    ASSERT_EQ(combos.size(), 2u);
    EXPECT_EQ(combos[0]->GetCurSel(), -1);
    ASSERT_TRUE(UiTestKit::pickItem(combos[1], L"2"));
    EXPECT_TRUE(page->m_button_Set_clicked());
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::MapId().UnitId_2_MapId(0), 40) << "not moved to channel 1 by a Set that did not touch it";
    EXPECT_EQ(GC_Helper::MapId().UnitId_2_MapId(1), 1);
}

TEST_F(InkPages, ChannelPageRefusalsAndAMissingHeadList)
{
    Pattern_Set({0, 1});
    MapId_Set(8, {});
    {
        UiTestKit::HostWindow host;
        auto* page = Open<HeadId_vs_hbChannelId_Control>(host);
        const auto combos = Combos(page);
        ASSERT_TRUE(UiTestKit::pickItem(combos[0], L"4"));
        // A file the store cannot write: the failure text, the table changed in memory only.
        wendlecot_test::Serialize_Refuse(L"MapId.xml");
        const CErrorLogMark errors;
        EXPECT_TRUE(page->m_button_Set_clicked());
        EXPECT_TRUE(errors.Has("failure"));
        EXPECT_EQ(Outcomes(), std::vector<std::u16string>{Text(155)});
        EXPECT_EQ(GC_Helper::MapId().UnitId_2_MapId(0), 3);
        wendlecot_test::Serialize_Refuse(L"");
        // A post the bus refuses: "failure" and false.
        CM_Helper::PostRefused_Set(true);
        const CErrorLogMark postErrors;
        EXPECT_FALSE(page->m_button_Set_clicked());
        EXPECT_TRUE(postErrors.Has("failure"));
    }
    // Without heads the page stays empty.
    Pattern_Set({});
    const CErrorLogMark errors;
    UiTestKit::HostWindow host;
    auto* page = Open<HeadId_vs_hbChannelId_Control>(host, false);
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(page->GetCount(), 0);
}

// A page that finds no heads keeps none of the controls it made before it gave up: closing the
// window leaves as many controls alive as there were before the page (its title was left over once per
// page built, in the advanced host once per visit).
TEST_F(InkPages, ChannelPageWithoutHeadsLeavesNoControlBehind)
{
    Pattern_Set({});
    UiTestKit::HostWindow host;
    host.show();
    const size_t before = UiTestKit::liveCounts(host.pm()).controls;
    auto* page = new HeadId_vs_hbChannelId_Control(host.pmp());
    EXPECT_FALSE(page->Initialize());
    host.add(page);
    UiTestKit::pump();
    ASSERT_TRUE(host.root()->Remove(page));
    EXPECT_EQ(UiTestKit::liveCounts(host.pm()).controls, before);
}

// ---- key texts ------------------------------------------------------------------------------------------------

TEST_F(InkPages, KeyTextsCarryTheNumberWhereAskedAndMarkDiscardedColours)
{
    const std::wstring discarded = L"W(" + CC_LocalString().StringResource(66) + L")";
    const struct
    {
        bool numbers;
        int unitId;
        std::wstring text;
    } cases[] = {
        {true, 0, L"K"},      // number 0: the name alone
        {true, 2, L"C2"},     // numbered where the settings ask for numbers
        {false, 2, L"C"},     // and not where they do not
        {true, 8, discarded}, // a colour out of use is marked
    };
    for (const auto& c : cases)
    {
        NumberFlag_Set(c.numbers);
        EXPECT_EQ(KeyText(c.unitId), c.text) << c.unitId;
    }
    // The flag is stored: a fresh store reads it back.
    NumberFlag_Set(true);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_TRUE(GC_Helper::InkChannel().CommonData().bShowColorNumber);
}

// ---- standard ink channel page ---------------------------------------------------------------------------------

TEST_F(InkPages, StandardPageShowsEachHeadsOwnKeyAndExchangesKeysWithinALine)
{
    const auto before = StoredKeys();
    UiTestKit::HostWindow host;
    auto* page = Open<InkChannelConfig_Control>(host);
    const auto combos = Combos(page);
    ASSERT_EQ(combos.size(), 3u); // L1's heads A and B, L2's head
    EXPECT_EQ(combos[0]->GetText().str(), L"K");
    EXPECT_EQ(combos[1]->GetText().str(), L"C2");
    EXPECT_EQ(combos[2]->GetText().str(), L"M");
    EXPECT_TRUE(combos[0]->IsEnabled());
    EXPECT_FALSE(combos[2]->IsEnabled()) << "L2's last unit has its flag clear";

    // Unchanged: every unit keeps its key.
    EXPECT_TRUE(page->m_button_Set_clicked());
    EXPECT_EQ(StoredKeys(), before);

    // K and C2 exchanged between A and B: every unit of A now prints C2, every unit of B K.
    ASSERT_TRUE(UiTestKit::pickItem(combos[0], L"C2"));
    ASSERT_TRUE(UiTestKit::pickItem(combos[1], L"K"));
    EXPECT_TRUE(page->m_button_Set_clicked());
    auto expected = before;
    expected[0] = expected[1] = {EColorCode::C, 2};
    expected[2] = expected[3] = {EColorCode::K, 0};
    EXPECT_EQ(StoredKeys(), expected);
    EXPECT_EQ(Key(0).xPos_mm, 0.0);
    EXPECT_EQ(Key(3).xPos_mm, 30.0) << "the units' other fields are kept";
    EXPECT_EQ(Outcomes(), (std::vector<std::u16string>{Text(432), Text(432)}));
}

TEST_F(InkPages, StandardPageRefusesAKeyNoHeadTakesAndWritesNothing)
{
    const auto before = StoredKeys();
    UiTestKit::HostWindow host;
    auto* page = Open<InkChannelConfig_Control>(host);
    const auto combos = Combos(page);
    ASSERT_EQ(combos.size(), 3u);
    ASSERT_TRUE(UiTestKit::pickItem(combos[1], L"K")); // both heads of L1 on K: C2 has no head
    EXPECT_TRUE(page->m_button_Set_clicked());
    EXPECT_EQ(StoredKeys(), before) << "nothing written for any line";
    EXPECT_EQ(Outcomes(), std::vector<std::u16string>{Text(155)});
}

TEST_F(InkPages, StandardPageEdges)
{
    // A unit the cart lacks refuses the whole map: the other units keep their keys too.
    {
        Lines lines = Standard();
        lines[0].Items.push_back({0, 0, 50, true}); // head A's third unit: no such cartridge unit
        ASSERT_TRUE(GC_Helper::InkChannel().InkChannelConfig_list_Set(lines, true));
        const auto before = StoredKeys();
        UiTestKit::HostWindow host;
        auto* page = Open<InkChannelConfig_Control>(host);
        const auto combos = Combos(page);
        ASSERT_TRUE(UiTestKit::pickItem(combos[0], L"C2"));
        ASSERT_TRUE(UiTestKit::pickItem(combos[1], L"K"));
        EXPECT_TRUE(page->m_button_Set_clicked());
        EXPECT_EQ(StoredKeys(), before);
        EXPECT_EQ(Outcomes().back(), Text(155));
    }
    // A head whose units all lie outside the pattern group: no names, still a chooser.
    {
        ASSERT_TRUE(GC_Helper::InkChannel().InkChannelConfig_list_Set(Standard(), true));
        Pattern_Set({0, 1, 4});
        UiTestKit::HostWindow host;
        auto* page = Open<InkChannelConfig_Control>(host);
        EXPECT_EQ(Combos(page).size(), 3u);
        const auto labels = UiTestKit::findAll<DuiLib::CLabelUI>(page);
        EXPECT_NE(std::find_if(labels.begin(), labels.end(),
                               [](DuiLib::CLabelUI* l) { return l->GetText().str().empty() && l->GetClass() == std::wstring(L"LabelUI"); }),
                  labels.end());
    }
    // No standard line: title and Set only; Set writes an empty map.
    {
        ASSERT_TRUE(GC_Helper::InkChannel().InkChannelConfig_list_Set({}, true));
        UiTestKit::HostWindow host;
        auto* page = Open<InkChannelConfig_Control>(host);
        EXPECT_TRUE(Combos(page).empty());
        EXPECT_TRUE(page->m_button_Set_clicked());
        EXPECT_EQ(Outcomes().back(), Text(432));
    }
}

// ---- custom ink channel page -----------------------------------------------------------------------------------

namespace
{
// Custom line "X1": two heads drawing on L1 (units 0 and 1; 2 and 3); "X2": one head on L2 (unit 4).
Lines Custom(bool withL2 = true)
{
    Lines lines = {{{{0, 0, 0, true}, {0, 0, 1, true}, {1, 0, 2, true}, {1, 0, 3, true}}, "X1"}};
    if (withL2)
        lines.push_back({{{0, 0, 4, true}}, "X2"});
    return lines;
}
} // namespace

TEST_F(InkPages, CustomPageExchangesKeysOfTheStandardLineItDrawsOn)
{
    ASSERT_TRUE(GC_Helper::InkChannel().Custom_InkChannelConfig_list_Set(Custom(), true));
    const auto before = StoredKeys();
    UiTestKit::HostWindow host;
    auto* page = Open<InkChannelConfig_Custom_Control>(host);
    const auto combos = Combos(page);
    ASSERT_EQ(combos.size(), 3u);
    EXPECT_EQ(combos[0]->GetText().str(), L"K") << "the key of the standard head holding unit 0";
    EXPECT_EQ(combos[1]->GetText().str(), L"C2");
    EXPECT_EQ(combos[0]->GetCount(), 2) << "L1's keys";

    // Both custom heads on K, the key only one of them printed: L1 would lose C2.
    ASSERT_TRUE(UiTestKit::pickItem(combos[1], L"K"));
    EXPECT_TRUE(page->m_button_Set_clicked());
    EXPECT_EQ(StoredKeys(), before);
    // Exchanged: written.
    ASSERT_TRUE(UiTestKit::pickItem(combos[0], L"C2"));
    EXPECT_TRUE(page->m_button_Set_clicked());
    auto expected = before;
    expected[0] = expected[1] = {EColorCode::C, 2};
    expected[2] = expected[3] = {EColorCode::K, 0};
    EXPECT_EQ(StoredKeys(), expected);
    EXPECT_EQ(Outcomes(), (std::vector<std::u16string>{Text(155), Text(432)}));
}

TEST_F(InkPages, CustomPageChecksEveryStandardLine)
{
    // L2's unit occurs in no custom line: Set fails.
    {
        ASSERT_TRUE(GC_Helper::InkChannel().Custom_InkChannelConfig_list_Set(Custom(false), true));
        const auto before = StoredKeys();
        UiTestKit::HostWindow host;
        auto* page = Open<InkChannelConfig_Custom_Control>(host);
        EXPECT_TRUE(page->m_button_Set_clicked());
        EXPECT_EQ(StoredKeys(), before);
        EXPECT_EQ(Outcomes().back(), Text(155));
    }
    // A custom head whose first unit lies in no standard line fails the set-up.
    {
        Lines lines = Custom();
        lines.push_back({{{0, 0, 9, true}}, "Nowhere"});
        ASSERT_TRUE(GC_Helper::InkChannel().Custom_InkChannelConfig_list_Set(lines, true));
        const CErrorLogMark errors;
        UiTestKit::HostWindow host;
        Open<InkChannelConfig_Custom_Control>(host, false);
        EXPECT_TRUE(errors.Has("failure"));
    }
    // No standard line: a custom line without heads is written without a check.
    {
        ASSERT_TRUE(GC_Helper::InkChannel().InkChannelConfig_list_Set({}, true));
        ASSERT_TRUE(GC_Helper::InkChannel().Custom_InkChannelConfig_list_Set({{{}, "Empty"}}, true));
        UiTestKit::HostWindow host;
        auto* page = Open<InkChannelConfig_Custom_Control>(host);
        EXPECT_TRUE(page->m_button_Set_clicked());
        EXPECT_EQ(Outcomes().back(), Text(432));
    }
}

TEST_F(InkPages, KeyUpdateIsAllOrNothing)
{
    const auto before = StoredKeys();
    SCartUnit magenta = Key(4);
    // A unit id the cart lacks refuses the whole map.
    EXPECT_FALSE(InkChannelConfig::InkChannelKey_update({{0, magenta}, {77, magenta}}));
    EXPECT_EQ(GC_Helper::CartUnit().ItemInfo_list()[0].colorCode, EColorCode::K);
    // A refused write puts every unit back.
    wendlecot_test::Serialize_Refuse(L"CartUnit.xml");
    EXPECT_FALSE(InkChannelConfig::InkChannelKey_update({{0, magenta}}));
    EXPECT_EQ(GC_Helper::CartUnit().ItemInfo_list()[0].colorCode, EColorCode::K);
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(StoredKeys(), before);
    // Accepted: colour and number taken, the rest of the unit kept.
    magenta.colorNumber = 3;
    EXPECT_TRUE(InkChannelConfig::InkChannelKey_update({{5, magenta}}));
    auto expected = before;
    expected[5] = {EColorCode::M, 3};
    EXPECT_EQ(StoredKeys(), expected);
    EXPECT_EQ(Key(5).xPos_mm, 50.0);
}

TEST_F(InkPages, HeadListIsThePatternGroupInStoredOrder)
{
    Pattern_Set({3, 0, 8});
    std::vector<std::pair<int, std::wstring>> list;
    ASSERT_TRUE(GC_Helper::HeadId_vs_HeadName_list(false, list));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].first, 3);
    EXPECT_EQ(list[0].second, L"C_1");
    EXPECT_EQ(list[1].second, L"K_2");
    EXPECT_EQ(list[2].second, L"W_3");
}

// ---- look --------------------------------------------------------------------------------------------------------

TEST_F(InkPages, TreesGeometryAndShots)
{
    ASSERT_TRUE(GC_Helper::InkChannel().Custom_InkChannelConfig_list_Set(Custom(), true));
    const struct
    {
        std::vector<int> heads;
        const char* name;
    } channelPages[] = {{{0, 1, 2, 3, 4, 5, 6, 7}, "HeadId_vs_hbChannelId_Control_8"},
                        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, "HeadId_vs_hbChannelId_Control_9"}};
    MapId_Set(8, {{0, 0}, {1, 1}});
    for (const auto& c : channelPages)
    {
        Pattern_Set(c.heads);
        EXPECT_UI_TREE_GOLDEN(c.name, [](DuiLib::CPaintManagerUI& pm) {
            auto* page = new HeadId_vs_hbChannelId_Control(&pm);
            page->Initialize();
            return page;
        });
        UiTestKit::HostWindow host;
        auto* page = Open<HeadId_vs_hbChannelId_Control>(host);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, c.name);
    }
    Pattern_Set({0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_UI_TREE_GOLDEN("InkChannelConfig_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new InkChannelConfig_Control(&pm);
        page->Initialize();
        return page;
    });
    EXPECT_UI_TREE_GOLDEN("InkChannelConfig_Custom_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new InkChannelConfig_Custom_Control(&pm);
        page->Initialize();
        return page;
    });
    {
        UiTestKit::HostWindow host;
        auto* page = Open<InkChannelConfig_Control>(host);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "InkChannelConfig_Control");
    }
    UiTestKit::HostWindow host;
    auto* page = Open<InkChannelConfig_Custom_Control>(host);
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "InkChannelConfig_Custom_Control");
}
