// The ink channel page: per configuration each head starts with its own key, the unit names stand four
// to a line above the key choice, and Set writes the chosen key of every unit only when every key of
// each configuration is chosen; a configuration the page cannot read keeps the configuration tool from
// showing the page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "EColorCode.h"
#include "EFallowmere.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "InkChannelConfig_Control.h"
#include "LocalStringEarlierMap.h"
#include "LumbrelTestSupport.h"
#include "Serialize_InkChannel.h"
#include "SettingsSetClick.h"
#include "SettingsTestSupport.h"
#include "Tolvar_ConfigTool.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
// Units 0-1 black, 2-3 cyan, 4-5 magenta number 3, 6-11 yellow. Configuration "L1": heads of units
// 0-1, 2-3 and 4-5; configuration "L2": one head of units 6-11. The pattern colour group holds every
// unit but 3.
class InkChannelPage : public ::testing::Test
{
protected:
    // Settings are written in dependency order before a page exists: the cart, the pattern colour
    // group over its units, then the common data and the two configurations. Tests that need other
    // configurations overwrite them before open(), because the page reads them in Initialize.
    void SetUp() override
    {
        std::vector<SCartUnit> cart;
        const EColorCode colours[] = {EColorCode::K, EColorCode::K, EColorCode::C, EColorCode::C,
                                      EColorCode::M, EColorCode::M, EColorCode::Y, EColorCode::Y,
                                      EColorCode::Y, EColorCode::Y, EColorCode::Y, EColorCode::Y};
        for (int id = 0; id < 12; ++id)
        {
            SCartUnit unit;
            unit.unitId = id;
            unit.colorCode = colours[id];
            // Only units 4 and 5 carry a number, so their key is the pair M and 3, and one head is
            // enough to check that the number is shown and stored along with the colour.
            unit.colorNumber = (id == 4 || id == 5) ? 3 : 0;
            cart.push_back(unit);
        }
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, true));
        CColorGroupInfo pattern;
        // The group must carry the key that the calibration configuration names, as unitName()
        // finds its names through the pattern colour group.
        pattern.Key = GC_Helper::CaliConfig_Step().CaliConfig().Pattern_ColorGroupKey;
        std::vector<SColorGroupUnitInfo> items;
        for (int id = 0; id < 12; ++id)
        {
            // Unit 3 stays on the cart and in the second head of "L1" but is left out of the
            // group. That gives one head with a named and an unnamed unit, which separates what is
            // displayed from what is stored.
            if (id == 3)
                continue;
            SColorGroupUnitInfo item;
            item.unitId = id;
            // The index is the position in the list and not the unit id, so it has no gap: unit 2
            // gets 2, unit 4 gets 3 and unit 11 gets 10.
            item.unitIndex = static_cast<int32_t>(items.size());
            items.push_back(item);
        }
        ASSERT_TRUE(pattern.ItemInfo_list_Set(items));
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({pattern}, true));
        Serialize_InkChannel::SCommonData common;
        common.bShowColorNumber = true;
        ASSERT_TRUE(GC_Helper::InkChannel().CommonData_Set(common, true));
        std::vector<SInkChannelInfo> l1;
        // id / 2 puts two consecutive units on each head: 0 and 1 on head 0, 2 and 3 on head 1, 4
        // and 5 on head 2.
        for (int id = 0; id < 6; ++id)
            l1.push_back({id / 2, 0, id, true});
        std::vector<SInkChannelInfo> l2;
        // The head number is a constant 0 here, so all six units share one head and their names
        // need more than one line of text.
        for (int id = 6; id < 12; ++id)
            l2.push_back({0, 0, id, true});
        // The order of this list is the order of the page's lines: key(0, n) addresses "L1" and
        // key(1, n) addresses "L2".
        ASSERT_TRUE(GC_Helper::InkChannel().InkChannelConfig_list_Set({{l1, "L1"}, {l2, "L2"}}, true));
    }
    void TearDown() override
    {
        // The page goes first, while the machine it was built on still exists. The refusal is
        // lifted here as well because a failed ASSERT leaves a test before its own reset.
        m_page.reset();
        wendlecot_test::Serialize_Refuse(L"");
    }
    // Builds a fresh page from the current settings and replaces an earlier one, so pointers into
    // the earlier page end here. The fixture keeps ownership of the returned page.
    InkChannelConfig_Control* open()
    {
        m_page = std::make_unique<InkChannelConfig_Control>();
        EXPECT_TRUE(m_page->Initialize());
        m_page->show();
        return m_page.get();
    }
    // The line is the configuration's index and the head its position within that line. Element 2
    // of the tuple is the key box and element 1 the name label; neither index is checked, so tests
    // assert the sizes first where they are in question.
    QComboBox* key(size_t line, size_t head) const { return std::get<2>(m_page->lineList()[line]->headControlList()[head]); }
    QLabel* names(size_t line, size_t head) const { return std::get<1>(m_page->lineList()[line]->headControlList()[head]); }
    // Set, answering the one box it shows; the box's text.
    std::wstring set() { return SettingsSetClick(m_page->set_Button()); }
    // Reloads the settings before reading, so a test compares what was really stored and not what
    // a failed Set may have left in memory. SetUp lists the units by ascending id, so the position
    // in the result is the unit id.
    static std::vector<std::pair<EColorCode, int>> stored()
    {
        UiTestKit::UiMachine::reloadSettings();
        std::vector<std::pair<EColorCode, int>> keys;
        for (const SCartUnit& unit : GC_Helper::CartUnit().ItemInfo_list())
            keys.emplace_back(unit.colorCode, unit.colorNumber);
        return keys;
    }
    // Looks the name up in the same pattern group the page uses, so the expected texts do not
    // depend on how names are formed. It fails the test for a unit outside the group, such as 3.
    static QString unitName(int unitId)
    {
        CColorGroupInfo pattern;
        EXPECT_TRUE(GC_Helper::Pattern_ColorGroupInfo(pattern));
        std::wstring name;
        EXPECT_TRUE(GC_Helper::UnitId_2_UnitName(pattern, unitId, name));
        return QString::fromStdWString(name);
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<InkChannelConfig_Control> m_page;
};
} // namespace

TEST_F(InkChannelPage, EachHeadStartsWithItsOwnKeyUnderItsUnitNames)
{
    open();
    ASSERT_EQ(m_page->lineList().size(), 2u);
    ASSERT_EQ(m_page->lineList()[0]->headControlList().size(), 3u);
    EXPECT_EQ(key(0, 0)->currentText(), QStringLiteral("K"));
    EXPECT_EQ(key(0, 1)->currentText(), QStringLiteral("C"));
    EXPECT_EQ(key(0, 2)->currentText(), QStringLiteral("M3")) << "a key's colour number follows its name";
    // The six units of "L1" yield three choices, K, C and M3: each key once, and none from the
    // yellow units of "L2".
    EXPECT_EQ(key(0, 2)->count(), 3);
    EXPECT_GE(key(0, 0)->minimumWidth(), 100);
    EXPECT_EQ(names(0, 0)->text(), unitName(0) + "," + unitName(1));
    EXPECT_EQ(names(0, 1)->text(), unitName(2)) << "a unit outside the pattern group has no name here";
    // The break comes after the comma that follows the fourth name, so six units give a row of
    // four and a row of two.
    EXPECT_EQ(names(1, 0)->text(), unitName(6) + "," + unitName(7) + "," + unitName(8) + "," + unitName(9) + ",\n" +
                                       unitName(10) + "," + unitName(11));
}

TEST_F(InkChannelPage, SwappedKeysAreStoredForEveryUnitOfTheirHeads)
{
    open();
    // The boxes list the keys in head order, K, C, M3, so index 1 gives the first head cyan and
    // index 0 gives the second head black. Between the two calls black is chosen twice, which does
    // no harm because the choice is judged on Set.
    key(0, 0)->setCurrentIndex(1);
    key(0, 1)->setCurrentIndex(0);
    EXPECT_EQ(set(), LocalStringEarlierMap::StringResource(412));
    const std::vector<std::pair<EColorCode, int>> keys = stored();
    ASSERT_EQ(keys.size(), 12u);
    EXPECT_EQ(keys[0], std::make_pair(EColorCode::C, 0));
    EXPECT_EQ(keys[1], std::make_pair(EColorCode::C, 0));
    EXPECT_EQ(keys[2], std::make_pair(EColorCode::K, 0));
    EXPECT_EQ(keys[3], std::make_pair(EColorCode::K, 0)) << "mapped although outside the pattern group";
    EXPECT_EQ(keys[4], std::make_pair(EColorCode::M, 3));
    EXPECT_EQ(keys[11], std::make_pair(EColorCode::Y, 0));
    EXPECT_TRUE(m_page->isVisible()) << "the window stays open";
}

TEST_F(InkChannelPage, AKeyChosenTwiceOrARefusedStoreStoresNothing)
{
    const std::vector<std::pair<EColorCode, int>> before = stored();
    open();
    // The heads of "L1" now read K, K, M3, so C is left without a head and the choice is
    // incomplete.
    key(0, 1)->setCurrentIndex(0); // black twice, magenta by no head
    const settingstest::CErrorLogMark errors;
    EXPECT_EQ(set(), LocalStringEarlierMap::StringResource(148));
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(stored(), before);

    // Restores the complete choice K, C, M3, so the second failure can only come from the refused
    // store.
    key(0, 1)->setCurrentIndex(1);
    wendlecot_test::Serialize_Refuse(L"CartUnit.xml");
    EXPECT_EQ(set(), LocalStringEarlierMap::StringResource(148));
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(stored(), before);
}

TEST_F(InkChannelPage, WithoutConfigurationsOnlySetRemainsAndStoresAnEmptyMapping)
{
    ASSERT_TRUE(GC_Helper::InkChannel().InkChannelConfig_list_Set({}, true));
    const std::vector<std::pair<EColorCode, int>> before = stored();
    open();
    EXPECT_TRUE(m_page->lineList().empty());
    EXPECT_EQ(set(), LocalStringEarlierMap::StringResource(412));
    EXPECT_EQ(stored(), before);
}

TEST_F(InkChannelPage, AHeadWhoseUnitIsNotOnTheCartFailsThePageAndTheToolShowsNone)
{
    // The cart holds units 0 to 11, so unit 40 has no key to start from.
    ASSERT_TRUE(GC_Helper::InkChannel().InkChannelConfig_list_Set({{{{0, 0, 40, true}}, "Lost"}}, true));
    {
        InkChannelConfig_Control page;
        EXPECT_FALSE(page.Initialize());
    }
    m_machine.status(EFallowmere::Offline);
    Tolvar_ConfigTool tool;
    tool.show();
    QPushButton* button = tool.pageButtons()[1];
    ASSERT_NE(button, nullptr);
    // The answer is registered before the click, because the message box is modal and the click
    // does not return until it is closed.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(tool.findChildren<InkChannelConfig_Control*>().isEmpty());
}

TEST_F(InkChannelPage, Shot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_InkChannelConfig_Control_two_configurations", [&] { return open(); });
    LumbrelTest::Shot(open(), "InkChannelConfig_Control", "two_configurations");
}
