// The head plug page: one board widget per head board, plug controls following the board's box, each
// plug showing its stored head also among options of one name, Set storing the whole list only when
// every board chooses each head exactly once (then asking for a printer restart), and a board naming
// a head it does not offer failing the page, which the configuration tool then does not show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "EFallowmere.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "HeadPlugConfigControl.h"
#include "LocalStringEarlierMap.h"
#include "LumbrelTestSupport.h"
#include "LumbrelText.h"
#include "Serialize_HeadDataChannel.h"
#include "SettingsCheckBoxClick.h"
#include "SettingsSetClick.h"
#include "SettingsTestSupport.h"
#include "Tolvar_ConfigTool.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
// A board of count plug positions and count head options; plug i holds head i.
SHeadPlugSelect HeadPlugConfigTest_Board(const std::string& name, int count, bool enable)
{
    SHeadPlugSelect board;
    board.enable = enable;
    board.boardName = name;
    // The page shows neither of these two numbers. They are there so that a comparison after Set
    // reveals a field that was dropped.
    board.value1 = 7;
    board.value3 = 9;
    for (int i = 0; i < count; ++i)
    {
        // Keys count from 0 and shown names from 1. For i = 2 the option is H2, shown as Head 3,
        // and the plug is Plug 3 with number 42, holding H2 and enabled; plugs with an odd i start
        // disabled.
        board.headOptionList.push_back({"H" + std::to_string(i), i, 2 * i, "Head " + std::to_string(i + 1)});
        board.plugList.push_back({"P" + std::to_string(i), 40 + i, "Plug " + std::to_string(i + 1),
                                  "H" + std::to_string(i), i % 2 == 0});
    }
    return board;
}

// The same text is expected for a bad choice of heads and for a store that was refused, so tests
// also look at the log or the stored list.
std::wstring HeadPlugConfigTest_FailureText()
{
    return LocalStringEarlierMap::StringResource(148);
}

// Expected after a store that succeeded, also when nothing on the page was changed.
std::wstring HeadPlugConfigTest_RestartText()
{
    return LocalStringEarlierMap::StringConnect({315, 359, 337});
}

// A test seeds the boards, opens the page, edits through head or the boxes, presses Set and reads
// the list back with stored. m_page must be open before set is called, as that uses its button.
class HeadPlugConfig : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_page.reset();
        wendlecot_test::Serialize_Refuse(L"");
    }
    // Must come before open, since the page builds its widgets from the stored list.
    static void boards(const std::vector<SHeadPlugSelect>& list)
    {
        ASSERT_TRUE(GC_Helper::HeadDataChannel().HeadPlugSelect_List(list, true));
    }
    // Expects the page to initialize, so it does not suit a list that must fail; such a test
    // builds its own page.
    HeadPlugConfigControl* open()
    {
        m_page = std::make_unique<HeadPlugConfigControl>();
        EXPECT_TRUE(m_page->Initialize());
        m_page->show();
        return m_page.get();
    }
    // Reloads first, so the list is the saved one and not what the page may have left in memory.
    static std::vector<SHeadPlugSelect> stored()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::HeadDataChannel().HeadPlugSelect_List();
    }
    // Set, answering the one box it shows; the box's text.
    std::wstring set() { return SettingsSetClick(m_page->set_Button()); }
    // Boards and plugs are numbered from 0 in the order of the stored list. Each plug is a pair,
    // its check box first and its head box second.
    static QComboBox* head(HeadPlugConfigControl* page, size_t board, size_t plug)
    {
        return page->boardList()[board]->plugControlList()[plug].second;
    }

    // Declared before the page, so it is destroyed after it.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<HeadPlugConfigControl> m_page;
};
} // namespace

TEST_F(HeadPlugConfig, EachBoardShowsItsPlugsFourToARowAndItsBoxEnablesThem)
{
    boards({HeadPlugConfigTest_Board("Board A", 8, true), HeadPlugConfigTest_Board("Board B", 2, false)});
    HeadPlugConfigControl* page = open();
    EXPECT_EQ(page->windowTitle(), LumbrelText::Join({179, 71}));
    ASSERT_EQ(page->boardList().size(), 2u);
    HeadPlugConfigControl_Board* a = page->boardList()[0];
    EXPECT_EQ(a->enable_CheckBox()->text(), QStringLiteral("Board A"));
    EXPECT_TRUE(a->enable_CheckBox()->isChecked());
    ASSERT_EQ(a->plugControlList().size(), 8u);
    EXPECT_EQ(a->plugControlList()[1].first->text(), QStringLiteral("Plug 2"));
    // Plug 2 has i = 1, and odd positions are seeded as disabled.
    EXPECT_FALSE(a->plugControlList()[1].first->isChecked());
    EXPECT_EQ(head(page, 0, 5)->currentText(), QStringLiteral("Head 6"));
    EXPECT_EQ(head(page, 0, 5)->count(), 8);
    // Four plug positions to a row: plug 5 starts the second row.
    EXPECT_EQ(a->plugControlList()[4].first->y(), a->plugControlList()[5].first->y());
    // The y positions are compared after open has shown the page, when the layout has placed the
    // widgets.
    EXPECT_GT(a->plugControlList()[4].first->y(), a->plugControlList()[3].first->y());

    HeadPlugConfigControl_Board* b = page->boardList()[1];
    EXPECT_FALSE(b->plug_Widget()->isEnabled());
    SettingsCheckBoxClick(b->enable_CheckBox());
    EXPECT_TRUE(b->plug_Widget()->isEnabled());
    SettingsCheckBoxClick(a->enable_CheckBox());
    // Qt disables the children of a disabled widget, so asking one head box tells that the whole
    // plug area is off.
    EXPECT_FALSE(a->plugControlList()[0].second->isEnabled());
    EXPECT_EQ(head(page, 0, 0)->currentText(), QStringLiteral("Head 1")) << "disabled, the values stay";
}

TEST_F(HeadPlugConfig, SetStoresEveryBoardWithItsFieldsAndAsksForARestart)
{
    boards({HeadPlugConfigTest_Board("Board A", 3, true), HeadPlugConfigTest_Board("Board B", 2, true)});
    HeadPlugConfigControl* page = open();
    // Swap heads 1 and 2 on board A, take board B out of use and switch its first plug.
    head(page, 0, 0)->setCurrentIndex(1);
    // Between the two steps both plugs hold H1. That is allowed, because duplicates are checked
    // when Set is pressed and not while choosing.
    head(page, 0, 1)->setCurrentIndex(0);
    // The plug's box is clicked before the board's: once the board is switched off its plugs are
    // disabled and would ignore the click.
    SettingsCheckBoxClick(page->boardList()[1]->plugControlList()[0].first);
    SettingsCheckBoxClick(page->boardList()[1]->enable_CheckBox());
    EXPECT_EQ(set(), HeadPlugConfigTest_RestartText());
    const std::vector<SHeadPlugSelect> list = stored();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].plugList[0].head, "H1");
    EXPECT_EQ(list[0].plugList[1].head, "H0");
    EXPECT_EQ(list[0].plugList[2].head, "H2");
    EXPECT_EQ(list[0].value1, 7) << "the fields the page does not show are carried through";
    // The seeded number of the third plug, 40 + 2.
    EXPECT_EQ(list[0].plugList[2].value1, 42);
    EXPECT_EQ(list[0].headOptionList, HeadPlugConfigTest_Board("Board A", 3, true).headOptionList);
    EXPECT_FALSE(list[1].enable);
    EXPECT_FALSE(list[1].plugList[0].enable);
    EXPECT_TRUE(page->isVisible()) << "the page stays open";
}

TEST_F(HeadPlugConfig, OptionsOfOneNameShowTheStoredOneAndAnUnchangedSetKeepsTheBoard)
{
    SHeadPlugSelect board = HeadPlugConfigTest_Board("Board A", 2, true);
    // Both options show the text H, so just the keys a and b tell them apart. Finding the stored
    // head by its text would select the first option for both plugs.
    board.headOptionList = {{"a", 0, 0, "H"}, {"b", 1, 2, "H"}};
    board.plugList[0].head = "b";
    board.plugList[1].head = "a";
    boards({board});
    HeadPlugConfigControl* page = open();
    EXPECT_EQ(head(page, 0, 0)->currentIndex(), 1) << "the second H, as stored";
    EXPECT_EQ(head(page, 0, 1)->currentIndex(), 0);
    EXPECT_EQ(set(), HeadPlugConfigTest_RestartText());
    // The whole board is compared. Had Set gone by the shown name, the two plugs could have come
    // back with one key.
    EXPECT_EQ(stored(), std::vector<SHeadPlugSelect>{board});
}

TEST_F(HeadPlugConfig, AHeadChosenTwiceAnywhereStoresNothing)
{
    const std::vector<SHeadPlugSelect> seeded{HeadPlugConfigTest_Board("Board A", 2, true),
                                              HeadPlugConfigTest_Board("Board B", 8, false),
                                              HeadPlugConfigTest_Board("Board C", 2, true)};
    boards(seeded);
    HeadPlugConfigControl* page = open();
    // A valid swap on board A, so that there is a change to lose when another board fails.
    head(page, 0, 0)->setCurrentIndex(1);
    head(page, 0, 1)->setCurrentIndex(0);
    // A board not in use is checked too: its second plug now holds head 1 twice.
    head(page, 1, 1)->setCurrentIndex(0);
    const settingstest::CErrorLogMark errors;
    EXPECT_EQ(set(), HeadPlugConfigTest_FailureText());
    EXPECT_TRUE(errors.Has("failure"));
    // The three boards are stored together or not at all.
    EXPECT_EQ(stored(), seeded) << "not even the first board's change is stored";
}

TEST_F(HeadPlugConfig, ABoardWithFewerPlugsThanHeadsNeverPassesAndARefusedStoreIsTold)
{
    SHeadPlugSelect shortBoard = HeadPlugConfigTest_Board("Board A", 3, true);
    // Three heads are left with two plugs. H0 and H1 are each chosen once, but H2 has no plug to
    // go to, and no other choice can help.
    shortBoard.plugList.pop_back();
    boards({shortBoard});
    open();
    EXPECT_EQ(set(), HeadPlugConfigTest_FailureText());
    m_page.reset();

    // This board passes the check on heads, so the failure below can only come from the store.
    boards({HeadPlugConfigTest_Board("Board A", 2, true)});
    open();
    // Comes after boards, because seeding stores the same list and must succeed.
    wendlecot_test::Serialize_Refuse(L"HeadDataChannel.xml");
    const settingstest::CErrorLogMark errors;
    EXPECT_EQ(set(), HeadPlugConfigTest_FailureText());
    EXPECT_TRUE(errors.Has("failure"));
}

TEST_F(HeadPlugConfig, APlugHoldingAHeadTheBoardDoesNotOfferFailsThePageAndTheToolShowsNone)
{
    SHeadPlugSelect bad = HeadPlugConfigTest_Board("Board B", 2, true);
    bad.plugList[1].head = "h1"; // keys compare case-sensitively
    // Board A is valid, which shows that one bad board is enough to fail the whole page.
    boards({HeadPlugConfigTest_Board("Board A", 2, true), bad});
    {
        // Built directly, as open expects Initialize to succeed. The block destroys this page
        // before the tool is asked for its own.
        HeadPlugConfigControl page;
        const settingstest::CErrorLogMark errors;
        EXPECT_FALSE(page.Initialize());
        EXPECT_TRUE(errors.Has("failure"));
    }
    m_machine.status(EFallowmere::Offline);
    Tolvar_ConfigTool tool;
    tool.show();
    QPushButton* button = tool.pageButtons()[8];
    ASSERT_NE(button, nullptr);
    // Records the windows that exist before the click, so that the loop at the end can tell which
    // ones are new.
    const QWidgetList before = QApplication::topLevelWidgets();
    // Has to be in place before the click, which would otherwise wait on the modal box.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(button, Qt::LeftButton);
    // Finds a page created as a child of the tool. One created without a parent would be missed
    // here, so the loop below looks at the top-level windows as well and accepts a new one only if
    // it is not visible.
    EXPECT_TRUE(tool.findChildren<HeadPlugConfigControl*>().isEmpty());
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_TRUE(before.contains(widget) || !widget->isVisible());
}

TEST_F(HeadPlugConfig, Shot)
{
    // Eight plugs fill two rows and four fill one. With the second board switched off, the picture
    // shows both the enabled and the disabled look.
    boards({HeadPlugConfigTest_Board("Board A", 8, true), HeadPlugConfigTest_Board("Board B", 4, false)});
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_HeadPlugConfigControl_two_boards", [&] { return open(); });
    LumbrelTest::Shot(open(), "HeadPlugConfigControl", "two_boards");
}
