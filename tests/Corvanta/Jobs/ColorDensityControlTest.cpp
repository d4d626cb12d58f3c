// The colour-density editor on a list of its own: percentages and levels corrected into range on
// leaving an edit (and action 1 raised), the second percentage kept when it has no column, an empty
// list, an edit left as shown, and a colour the page has no record of (texts in the id-text mode).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "ColorDensity_Control.h"
#include "EColorCode.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
// Three records with differing values, in the order colour, first percentage, second percentage,
// level. All lie in range already (percentages 0 to 100, levels 1 to 8), so the page has nothing
// to correct until a test types something.
const std::vector<SColorDensity> Densities{
    {EColorCode::K, 80, 37, 2},
    {EColorCode::C, 100, 0, 1},
    {EColorCode::Lm, 55, 12, 8},
};

class ColorDensityPage : public ::testing::Test
{
protected:
    // The id-text mode is static, so it is set before a page is built and taken back in TearDown;
    // otherwise it would carry over into later tests.
    void SetUp() override { CSerialize_LocalString::IdText_Set(true); }
    void TearDown() override { CSerialize_LocalString::IdText_Set(false); }

    // The callback holds the fixture's address, so the page must not outlive the fixture. The
    // tests keep their host as a local variable, which goes first.
    ColorDensity_Control* open(UiTestKit::HostWindow& host, const std::vector<SColorDensity>& list, bool extra)
    {
        auto* page = new ColorDensity_Control(host.pmp(), ColorDensity_Control::SInParam{list, extra});
        page->connect_RunAction([this](ISignal_RunAction::EActionType action) {
            ++m_actions;
            m_lastAction = action;
            return true;
        });
        host.add(page);
        host.show();
        UiTestKit::pump();
        return page;
    }
    static std::vector<SColorDensity> listOf(const ColorDensity_Control* page)
    {
        // The list starts with a record no page here holds. A getter that left the list alone or
        // appended to it would leave W in front and fail the comparison.
        std::vector<SColorDensity> list{{EColorCode::W, 1, 1, 1}};
        EXPECT_TRUE(page->colorDensity_list_get(list));
        return list;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    int m_actions = 0;
    int m_lastAction = 0;
};

// The values are positions in two arrays, the edits in field() and the record values in the range
// test. A new order here needs the same order in both.
enum EDensityField : int
{
    FieldDensity = 0,
    FieldExtra = 1,
    FieldLevel = 2,
};
EditUI_Custom* field(const ColorDensity_Control* page, size_t row, int which)
{
    // at() throws on a row the page does not have. On a page without the second percentage column
    // the entry for FieldExtra is null.
    const ColorDensity_Control::SRow& r = page->Rows_Get().at(row);
    EditUI_Custom* edits[] = {r.density, r.densityExtra, r.level};
    return edits[which];
}
} // namespace

TEST_F(ColorDensityPage, LeftEditsAreCorrectedIntoRangeAndRaiseAction1)
{
    UiTestKit::HostWindow host;
    ColorDensity_Control* page = open(host, Densities, true);
    ASSERT_EQ(page->Rows_Get().size(), 3u);
    EXPECT_EQ(page->Grid_Get()->ColumnCount(), 4);
    EXPECT_EQ(page->Rows_Get()[2].name->GetText().str(), L"Lm");
    // The cases share one page and run in order, so each starts from what the one before left. Row
    // 0, for example, goes from 80 to 100, then 0, and at the end "abc" is read as 0 and replaces
    // the text although the number stays the same.
    const struct
    {
        size_t row;
        int field;
        const wchar_t* typed;
        const wchar_t* shown;
        int stored;
    } cases[] = {
        {0, FieldDensity, L"150", L"100", 100}, {0, FieldDensity, L"-5", L"0", 0},  {1, FieldExtra, L"101", L"100", 100},
        {1, FieldExtra, L"-1", L"0", 0},        {2, FieldLevel, L"0", L"1", 1},    {2, FieldLevel, L"-1", L"1", 1},
        {2, FieldLevel, L"12", L"8", 8},        {2, FieldLevel, L"5", L"5", 5},    {0, FieldDensity, L"abc", L"0", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.typed, c.typed + wcslen(c.typed)));
        const int actions = m_actions;
        ASSERT_TRUE(UiTestKit::typeAndLeave(field(page, c.row, c.field), c.typed));
        // Exactly one action for a leave: writing the corrected text back into the edit must not
        // raise a second one. The in-range "5" counts as well, because the text differs from what
        // was shown.
        EXPECT_EQ(m_actions, actions + 1);
        EXPECT_EQ(m_lastAction, 1);
        EXPECT_EQ(field(page, c.row, c.field)->GetText().str(), c.shown);
        const SColorDensity record = listOf(page).at(c.row);
        // Same order as EDensityField, so c.field picks the value that belongs to the edit typed
        // into.
        const int values[] = {record.Density, record.DensityExtra, record.InkMultiple};
        EXPECT_EQ(values[c.field], c.stored);
        SColorDensity kept;
        ASSERT_TRUE(page->colorDensity_original_get(record.ColorCode, kept));
        EXPECT_EQ(kept, record) << "the page's own list is the corrected one";
    }
}

// Without the second column the second percentages come from the page's own list after every
// correction.
TEST_F(ColorDensityPage, ThreeColumnsKeepTheSecondPercentage)
{
    UiTestKit::HostWindow host;
    ColorDensity_Control* page = open(host, Densities, false);
    EXPECT_EQ(page->Grid_Get()->ColumnCount(), 3);
    for (const auto& row : page->Rows_Get())
        EXPECT_EQ(row.densityExtra, nullptr);
    // Two rounds, so that a second percentage lost in the first correction would show in the next.
    // 150 becomes density 100 and level 8; 20 stays as a density but becomes level 8 again.
    for (const wchar_t* typed : {L"150", L"20"})
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(field(page, 0, FieldDensity), typed));
        ASSERT_TRUE(UiTestKit::typeAndLeave(field(page, 1, FieldLevel), typed));
        const auto list = listOf(page);
        ASSERT_EQ(list.size(), 3u);
        // Row 0's 37 is the telling value: a page that filled the absent column with 0 would still
        // pass on row 1.
        EXPECT_EQ(list[0].DensityExtra, 37);
        EXPECT_EQ(list[1].DensityExtra, 0);
        EXPECT_EQ(list[2], Densities[2]);
    }
    EXPECT_EQ(listOf(page)[0], (SColorDensity{EColorCode::K, 20, 37, 2}));
    EXPECT_EQ(listOf(page)[1], (SColorDensity{EColorCode::C, 100, 0, 8}));
}

TEST_F(ColorDensityPage, EmptyList)
{
    UiTestKit::HostWindow host;
    ColorDensity_Control* page = open(host, {}, true);
    EXPECT_TRUE(page->Rows_Get().empty());
    // Empty only if the getter replaced the W record that listOf puts in.
    EXPECT_TRUE(listOf(page).empty());
    EXPECT_EQ(UiTestKit::findAll<EditUI_Custom>(page).size(), 0u);
    // The four column headings are there even without rows, matching the four columns asked for.
    EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(page, L"S67 S106"), nullptr);
    EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(page, L"S319(%)"), nullptr);
    EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(page, L"S158(%)"), nullptr);
    EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(page, L"S212"), nullptr);
}

// An edit left with the text the page showed corrects nothing and raises nothing (a change from the
// original, which raised action 1 on every leave and so had its owner store and save each time).
TEST_F(ColorDensityPage, EditLeftAsShownRaisesNothing)
{
    UiTestKit::HostWindow host;
    ColorDensity_Control* page = open(host, Densities, true);
    for (size_t row = 0; row < Densities.size(); ++row)
    {
        for (const int which : {FieldDensity, FieldExtra, FieldLevel})
        {
            EditUI_Custom* edit = field(page, row, which);
            // The edit's own text is typed back, so it is left with what it showed. Nine edits are
            // visited, and the count stays 0 only if none of them raises an action.
            ASSERT_TRUE(UiTestKit::typeAndLeave(edit, edit->GetText().str()));
        }
    }
    EXPECT_EQ(m_actions, 0);
    EXPECT_EQ(listOf(page), Densities);
}

TEST_F(ColorDensityPage, ColourWithoutARecord)
{
    UiTestKit::HostWindow host;
    ColorDensity_Control* page = open(host, Densities, true);
    const CErrorLogMark mark;
    // Filled with recognisable values to show that a failed lookup leaves the caller's record
    // untouched.
    SColorDensity out{EColorCode::W, 1, 2, 3};
    EXPECT_FALSE(page->colorDensity_original_get(EColorCode::Y, out));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(out, (SColorDensity{EColorCode::W, 1, 2, 3}));
}

TEST_F(ColorDensityPage, TreesGeometryAndShots)
{
    for (const bool extra : {false, true})
    {
        const std::string state = extra ? "four_columns" : "three_columns";
        EXPECT_UI_TREE_GOLDEN("ColorDensity_Control_" + state, [extra](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
            return new ColorDensity_Control(&pm, ColorDensity_Control::SInParam{Densities, extra});
        });
        // Declared after the tree check, which reads id texts, and before the page, whose texts
        // are to be the operator's words. It ends with each pass, so the second tree is built with
        // ids again.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(600, 300);
        ColorDensity_Control* page = open(host, Densities, extra);
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "ColorDensity_Control", state);
    }
}
