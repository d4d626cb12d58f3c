// The toolbar's cleaning menu without the procedures facade: its items per active clean type, the id
// a chosen item answers with, a choice that cannot start logged, and the menu freed after a choice
// and after a dismissal; its shot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CleaningMenuTestSupport.h"
#include "CleaningTestSupport.h"
#include "UiShot.h"

namespace
{
using namespace CleaningMenuTest;

std::vector<std::wstring> menuTexts_Of(const CleanMenu_Control& menu)
{
    std::vector<std::wstring> texts;
    for (const DuiLib::SPopupMenuItem& item : menu.popupItems_get())
        texts.push_back(item.text);
    return texts;
}

class CleaningMenu : public CleaningTest::CleaningFixture
{
};
} // namespace

TEST_F(CleaningMenu, ItemsAreTheListsOfTheActiveCleanType)
{
    const struct
    {
        const char* name;
        std::vector<CPWCConfigCleanData> lists;
        std::vector<std::wstring> texts;
    } rows[] = {
        {"type 2 first", {typeOne_Lists(), typeTwo_Lists()}, {L"A", L""}},
        {"type 1 when type 2 has none", {typeOne_Lists(), lists_Of(EPwcCleanType::Operator_2, {})}, {L"X"}},
        {"neither", {lists_Of(EPwcCleanType::Operator_1, {})}, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        lists_Store(row.lists);
        ToolbarHost toolbar;
        CountedMenu* menu = toolbar.menu_Create();
        EXPECT_EQ(menuTexts_Of(*menu), row.texts);
        // Without items no popup opens (it would take the next click); the menu ends all the same.
        const size_t seen = UiTestKit::modalsSeen().size();
        ASSERT_TRUE(toolbar.menu_Run(menu, row.texts.empty() ? UiTestKit::ModalAnswer() : UiTestKit::closeWith(0)));
        EXPECT_EQ(UiTestKit::modalsSeen().size(), seen + (row.texts.empty() ? 0u : 1u));
        EXPECT_TRUE(toolbar.chosen().empty());
    }
}

// Each item answers with its list's index, the one without a name too; without the procedures facade
// the run cannot start, which is logged, and the menu is freed all the same.
TEST_F(CleaningMenu, AChosenItemAnswersWithItsIndexAndTheMenuIsFreedShot)
{
    lists_Store({typeOne_Lists(), typeTwo_Lists()});
    const UiTestKit::WordsShown words;
    ToolbarHost toolbar;
    for (const int id : {0, 1})
    {
        SCOPED_TRACE(id);
        CountedMenu* menu = toolbar.menu_Create();
        const CleaningTest::LogMark mark;
        ASSERT_TRUE(toolbar.menu_Run(menu, [id](UiTestKit::ModalContext& modal) {
            if (id == 0)
            {
                EXPECT_EQ(modal.record().items, (std::vector<std::wstring>{L"A", L""}));
                UiTestKit::shotPopup("CleanMenu_Control", "Open");
            }
            EXPECT_TRUE(modal.chooseMenuItem(id));
        }));
        EXPECT_EQ(toolbar.chosen().back(), id);
        EXPECT_TRUE(mark.Has("failure: cleaning list " + std::to_string(id) + " of type 2 not started"));
    }
    EXPECT_EQ(toolbar.ended(), 2);
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}
