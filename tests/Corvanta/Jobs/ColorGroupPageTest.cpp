// The colour-group page: the groups a job may print with, the mirrors and colour rows of the chosen
// group, the fraction fill by abandon placement, Apply's checks (all before anything is written) and
// its two files read back by a fresh store, and the Y-direction reverse of the emulated certain PC
// (texts in the id-text mode).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "PrintColorGroup_Control.h"
#include "PrintWayPagesTestSupport.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace printwaytest;
using ColorGroupRows = std::vector<std::pair<int, int>>; // (front, back) per colour row

namespace
{
class ColorGroupPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings are written first, then the nozzle counts are added to them; a page built
        // in a test finds both.
        CSerialize_LocalString::IdText_Set(true);
        Settings_Write();
        // Stored unused nozzles of group one: colour 0 front 10 back 5, colour 1 front 10 back 5.
        ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlap_list_Set({{Group1, 0, 0, 0, 10, 5}, {Group1, 1, 0, 0, 10, 5}}, true));
    }
    // These switches belong to the process and not to the fixture. TearDown also runs after a
    // failed assertion in a test, so they are put back in that case too.
    void TearDown() override
    {
        wendlecot_test::Serialize_Refuse(L"");
        GC_Helper::Is_Emulate_CertainPC_Set(false);
        CSerialize_LocalString::IdText_Set(false);
    }

    PrintColorGroup_Control* open(UiTestKit::HostWindow& host)
    {
        auto* page = new PrintColorGroup_Control(host.pmp());
        // Initialize comes before the page joins the host, so its controls exist when the window
        // is first shown. A test that expects it to fail has to build the page itself.
        EXPECT_TRUE(page->Initialize());
        host.add(page);
        host.show();
        UiTestKit::pump();
        return page;
    }
    // The shot, of a page built afresh in the operator's words (the checks read the ids).
    void shot_InWords(const std::string& state)
    {
        // Must come before the host and the page, as the page takes its texts when it is built.
        // Locals go in reverse order, so the page is gone before the words mode ends.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host;
        PrintColorGroup_Control* page = open(host);
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "PrintColorGroup_Control", state);
    }
    static ColorGroupRows shown(PrintColorGroup_Control* page)
    {
        ColorGroupRows out;
        for (const PrintColorGroup_Control::SColorRow& row : page->Rows_Get())
            out.emplace_back(EditUI_Custom_value(row.front), EditUI_Custom_value(row.back));
        return out;
    }
    // stoi throws on an empty or non-numeric box, which ends the test with an exception instead of
    // a wrong number.
    static int EditUI_Custom_value(DuiLib::CEditUI* edit) { return std::stoi(edit->GetText().str()); }
    static void type(PrintColorGroup_Control* page, const ColorGroupRows& values)
    {
        // Checked before the loop so that no row is indexed beyond either list. A failed ASSERT
        // only leaves this helper; the calling test goes on.
        ASSERT_EQ(page->Rows_Get().size(), values.size());
        for (size_t i = 0; i < values.size(); ++i)
        {
            page->Rows_Get()[i].front->SetText(std::to_wstring(values[i].first).c_str());
            page->Rows_Get()[i].back->SetText(std::to_wstring(values[i].second).c_str());
        }
    }
    // Clicks Apply and answers the box; its text (S432 success, S155 failure).
    static std::wstring apply(PrintColorGroup_Control* page)
    {
        std::wstring text;
        // The answer has to be registered before the click, because the box opens while the click
        // is being handled. The text is written through a reference to the local variable; with no
        // box it stays empty and matches neither S432 nor S155.
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&text](UiTestKit::ModalContext& modal) {
            auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
            ASSERT_NE(box, nullptr);
            text = box->Param_Get().text;
            ASSERT_TRUE(modal.clickButton(L"S297"));
        });
        EXPECT_TRUE(UiTestKit::click(page->ApplyButton_Get()));
        UiTestKit::pump();
        return text;
    }
    static std::string file(const char* name)
    {
        // Read as binary so that the comparisons see the bytes as stored, line ends included. A
        // file that cannot be opened gives an empty text.
        std::ifstream in(settingstest::SettingsFolder() / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Returns a reference into the store, so a test can also change the group through it. An
    // unknown key fails the expectation and yields a shared empty group, which avoids following a
    // null pointer.
    static CColorGroupInfo& group(const std::wstring& key)
    {
        CColorGroupInfo* found = nullptr;
        EXPECT_TRUE(GC_Helper::ColorGroup().ItemInfo_by_Key(key, found));
        static CColorGroupInfo none;
        return found ? *found : none;
    }
    // The unused nozzles of group one's colours as a fresh store reads them.
    static ColorGroupRows stored()
    {
        // The reload drops whatever was only in memory, so the counts returned were really saved.
        // Fetch group references after this call, not before it.
        UiTestKit::UiMachine::reloadSettings();
        ColorGroupRows out;
        const CColorGroupInfo& g = group(Group1);
        for (int i = 0; i < g.ColorCount(); ++i)
            out.emplace_back(g.AbandonNozzleCountOfColor_Front(i), g.AbandonNozzleCountOfColor_Back(i));
        return out;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};

// What SetUp leaves for group one: 10 and 5 for the first two colours, 0 and 0 for the other two,
// which have no entry in the list it sets.
const ColorGroupRows ColorGroup_Stored{{10, 5}, {10, 5}, {0, 0}, {0, 0}};
} // namespace

TEST_F(ColorGroupPage, GroupsRowsAndMirrorsShot)
{
    // Only Y is mirrored and only colour 2 is disabled, so swapped mirror boxes or a shifted row
    // would be noticed. Both are set before the page is opened, since the page loads them then.
    CColorGroupInfo::SAttribute attribute = group(Group1).attribute();
    attribute.IsMirrorY = true;
    ASSERT_TRUE(group(Group1).attribute(attribute));
    ASSERT_TRUE(group(Group1).Enable_Set(2, false));
    UiTestKit::HostWindow host;
    PrintColorGroup_Control* page = open(host);
    ComboUI_Custom* combo = page->ColorGroupCombo_Get();
    ASSERT_EQ(combo->GetCount(), 2);
    EXPECT_EQ(combo->GetItemText(0).str(), Group1);
    EXPECT_EQ(combo->GetItemUserData(1).str(), Group2);
    EXPECT_EQ(combo->GetCurSel(), 0);
    EXPECT_FALSE(page->XMirror_Get()->GetCheck());
    EXPECT_TRUE(page->YMirror_Get()->GetCheck());
    EXPECT_EQ(page->XMirror_Get()->GetText().str(), L"X S272");
    EXPECT_EQ(shown(page), ColorGroup_Stored);
    const std::vector<std::wstring> names{L"K", L"C", L"M", L"Y"};
    ASSERT_EQ(page->Rows_Get().size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
    {
        const PrintColorGroup_Control::SColorRow& row = page->Rows_Get()[i];
        EXPECT_EQ(row.enable->GetText().str(), names[i]);
        EXPECT_EQ(row.enable->GetCheck(), i != 2) << i;
        EXPECT_EQ(row.backLabel->GetText().str(), L"S0 S293(S29)");
        EXPECT_EQ(row.frontLabel->GetText().str(), L"S0 S293(S173)");
    }
    ASSERT_NE(page->FractionCombo_Get(), nullptr);
    EXPECT_EQ(page->FractionCombo_Get()->GetCount(), 3);
    EXPECT_EQ(page->ApplyButton_Get()->GetText().str(), L"S20");
    // The reverse button is made only while the certain PC is emulated, so callers must expect
    // null here.
    EXPECT_EQ(page->ReverseButton_Get(), nullptr);
    UiTestKit::expectGeometryValid(host.root());
    shot_InWords("without-reverse");
}

TEST_F(ColorGroupPage, FractionFillsTheBoxesByPlacement)
{
    ASSERT_TRUE(GC_Helper::DPOption().Fraction_UsedNozzle_list_Set(
        {CFraction(1, 4), CFraction(1, 2), CFraction(0, 4), CFraction(5, 4), CFraction(1, -4)}, false));
    UiTestKit::HostWindow host;
    PrintColorGroup_Control* page = open(host);
    // T = 320 (one head of 320 nozzles a colour); placements 3, 4, 1, 2 in colour order.
    const struct
    {
        // Position in the fraction combo. The unused total of a row is 320 less the used share:
        // 1/4 uses 80 and leaves 240, placed as 160 + 80, 80 + 160, 240 + 0 and 0 + 240. 1/2
        // leaves 160, which lies on one side in each of the four rows.
        int fraction;
        ColorGroupRows rows;
    } cases[] = {
        {0, {{160, 80}, {80, 160}, {240, 0}, {0, 240}}},
        {1, {{160, 0}, {0, 160}, {160, 0}, {0, 160}}},
    };
    for (const auto& c : cases)
    {
        // Back to the stored numbers first, so that the result comes from this pick and not from
        // the previous case.
        type(page, ColorGroup_Stored);
        ASSERT_TRUE(UiTestKit::pickItem(page->FractionCombo_Get(), c.fraction));
        UiTestKit::pump();
        EXPECT_EQ(shown(page), c.rows) << c.fraction;
    }
    // Nothing is stored by a fill.
    EXPECT_EQ(stored(), ColorGroup_Stored);

    const ColorGroupRows before = shown(page);
    // The positions of 0/4, 5/4 and 1/-4: zero, more than the whole and negative. Each must be
    // refused with a log entry while the boxes keep the rows of the last good fill.
    for (const int bad : {2, 3, 4})
    {
        settingstest::CErrorLogMark log;
        ASSERT_TRUE(UiTestKit::pickItem(page->FractionCombo_Get(), bad));
        UiTestKit::pump();
        EXPECT_EQ(shown(page), before) << bad;
        EXPECT_TRUE(log.Has("failure: fraction")) << bad;
    }

    // Placement 5 (group two): the boxes stay as they are.
    ASSERT_TRUE(UiTestKit::pickItem(page->ColorGroupCombo_Get(), 1));
    UiTestKit::pump();
    // Group two has a single colour row. 7 and 8 are numbers no fill above produces, and the
    // fraction picked next is the valid 1/4, so only the placement can be the reason that nothing
    // changes.
    type(page, {{7, 8}});
    ASSERT_TRUE(UiTestKit::pickItem(page->FractionCombo_Get(), 0));
    UiTestKit::pump();
    EXPECT_EQ(shown(page), (ColorGroupRows{{7, 8}}));
}

// Apply checks every row before it writes anything: a rejected Apply leaves the mirrors, the counts
// and both files as they were, also when another page saves the colour groups afterwards.
TEST_F(ColorGroupPage, RejectedApplyChangesNothing)
{
    // Each case breaks one rule and keeps the others. The last one has the total 5 in every row,
    // equal and within the limit, so only the negative front count can cause the refusal.
    const struct
    {
        const char* what;
        ColorGroupRows rows;
    } cases[] = {
        {"unequal totals 10 + 0 and 5 + 0", {{10, 0}, {5, 0}, {10, 0}, {10, 0}}},
        {"a total equal to the head's 320 nozzles", {{160, 160}, {160, 160}, {320, 0}, {0, 320}}},
        {"front -5, back 10 in every row", {{-5, 10}, {-5, 10}, {-5, 10}, {-5, 10}}},
    };
    for (const auto& c : cases)
    {
        const std::string groupFile = file("ColorGroup.xml");
        const std::string verticalFile = file("CaliInfo_Vertical.xml");
        UiTestKit::HostWindow host;
        PrintColorGroup_Control* page = open(host);
        // Both mirrors are changed as well, so an Apply that stored them before checking the rows
        // would be caught.
        ASSERT_TRUE(UiTestKit::toggle(page->XMirror_Get()));
        ASSERT_TRUE(UiTestKit::toggle(page->YMirror_Get()));
        type(page, c.rows);
        EXPECT_EQ(apply(page), L"S155") << c.what;
        // Looks at the store in memory, before any reload could hide a change made there.
        EXPECT_EQ(group(Group1).attribute(), CColorGroupInfo::SAttribute{}) << c.what;
        EXPECT_EQ(file("ColorGroup.xml"), groupFile) << c.what;
        EXPECT_EQ(file("CaliInfo_Vertical.xml"), verticalFile) << c.what;
        // Stands for the other page's save. Had the rejected Apply altered the colour groups in
        // memory, this would carry the change into the file, and the reload in stored() would
        // bring it back.
        ASSERT_TRUE(GC_Helper::ColorGroup().Serialize());
        EXPECT_EQ(stored(), ColorGroup_Stored) << c.what;
        EXPECT_FALSE(group(Group1).attribute().IsMirrorX) << c.what;
        host.close();
    }
}

TEST_F(ColorGroupPage, AcceptedApplyStoresBothFiles)
{
    UiTestKit::HostWindow host;
    PrintColorGroup_Control* page = open(host);
    ASSERT_TRUE(UiTestKit::toggle(page->XMirror_Get()));
    ASSERT_TRUE(UiTestKit::toggle(page->YMirror_Get()));
    ASSERT_TRUE(UiTestKit::toggle(page->Rows_Get()[1].enable));
    // One below the head's nozzle length.
    const ColorGroupRows rows{{200, 119}, {119, 200}, {319, 0}, {0, 319}};
    type(page, rows);
    EXPECT_EQ(apply(page), L"S432");
    EXPECT_EQ(stored(), rows);
    // Taken after stored() has reloaded the settings, so the mirrors and enable flags below are
    // those read from the file.
    const CColorGroupInfo& g = group(Group1);
    EXPECT_TRUE(g.attribute().IsMirrorX);
    EXPECT_TRUE(g.attribute().IsMirrorY);
    SColorGroupUnitInfo unit;
    // Colour 1 was switched off above; colour 0 is read afterwards to show that the other rows
    // kept their state.
    ASSERT_TRUE(g.ItemInfo_by_Index(1, 0, 0, unit));
    EXPECT_FALSE(unit.unitEnable);
    ASSERT_TRUE(g.ItemInfo_by_Index(0, 0, 0, unit));
    EXPECT_TRUE(unit.unitEnable);

    // Either file refused: the failure box.
    for (const wchar_t* refused : {L"ColorGroup.xml", L"CaliInfo_Vertical.xml"})
    {
        // The boxes still hold the rows accepted a moment ago, so the failure can only come from
        // the file that refuses to be written.
        wendlecot_test::Serialize_Refuse(refused);
        EXPECT_EQ(apply(page), L"S155");
    }
}

TEST_F(ColorGroupPage, ReverseYPrintDirectionShot)
{
    // Set before the page is opened, because the page decides while being built whether it has the
    // button.
    GC_Helper::Is_Emulate_CertainPC_Set(true);
    UiTestKit::HostWindow host;
    PrintColorGroup_Control* page = open(host);
    ASSERT_NE(page->ReverseButton_Get(), nullptr);
    EXPECT_EQ(page->ReverseButton_Get()->GetText().str(), L"yPrintDir_Reverse");
    const struct
    {
        EDirectionGeneral before;
        EDirectionGeneral after;
    } cases[] = {
        {EDirectionGeneral::Positive, EDirectionGeneral::Negative},
        {EDirectionGeneral::Negative, EDirectionGeneral::Positive},
        {EDirectionGeneral::None, EDirectionGeneral::Positive},
    };
    for (const auto& c : cases)
    {
        // Written straight into the store in memory to give the click its starting direction. A
        // group with no direction becomes Positive, as a negative one does.
        group(Group1).Attribute.YPrintDir = c.before;
        ASSERT_TRUE(UiTestKit::click(page->ReverseButton_Get()));
        UiTestKit::pump();
        EXPECT_EQ(group(Group1).attribute().YPrintDir, c.after);
        // The direction is checked in memory first and again after a reload, which shows that the
        // click saves at once, without Apply. group() is called anew because the reload comes in
        // between.
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_EQ(group(Group1).attribute().YPrintDir, c.after) << static_cast<int>(c.before);
    }
    // The reverse reports nothing: no message box was opened by any of the three clicks.
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    UiTestKit::expectGeometryValid(host.root());
    shot_InWords("with-reverse");
}

TEST_F(ColorGroupPage, EmptyFractionListGivesNoFractionControls)
{
    ASSERT_TRUE(GC_Helper::DPOption().Fraction_UsedNozzle_list_Set({}, false));
    UiTestKit::HostWindow host;
    PrintColorGroup_Control* page = open(host);
    // Label and combo are both left out, so code using either pointer must check for null. The
    // rest of the page still loads.
    EXPECT_EQ(page->FractionCombo_Get(), nullptr);
    EXPECT_EQ(page->FractionLabel_Get(), nullptr);
    EXPECT_EQ(page->ColorGroupCombo_Get()->GetCount(), 2);
    UiTestKit::expectGeometryValid(host.root());
}

TEST_F(ColorGroupPage, AnotherGroupDropsUnappliedEdits)
{
    UiTestKit::HostWindow host;
    PrintColorGroup_Control* page = open(host);
    type(page, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    // Makes an unapplied change besides the typed numbers, so both kinds of edit have to be
    // dropped when the group changes.
    ASSERT_TRUE(UiTestKit::toggle(page->XMirror_Get()));
    ASSERT_TRUE(UiTestKit::pickItem(page->ColorGroupCombo_Get(), 1));
    UiTestKit::pump();
    EXPECT_EQ(page->Rows_Get().size(), 1u);
    ASSERT_TRUE(UiTestKit::pickItem(page->ColorGroupCombo_Get(), 0));
    UiTestKit::pump();
    // Coming back to group one loads the rows from the store again; the typed 1 to 8 are gone.
    EXPECT_EQ(shown(page), ColorGroup_Stored);
    EXPECT_FALSE(page->XMirror_Get()->GetCheck());
    UiTestKit::expectGeometryValid(host.root());
}

// A unit the cart does not have: the rows before it are made but not laid out, the reload fails, and
// the page frees them with the next reload or itself (the sanitizer build finds a leak).
TEST_F(ColorGroupPage, UnitWithoutColourNameStopsTheRows)
{
    // A copy of the groups is changed and handed back. The third item gets a unit number the cart
    // lacks, so two rows can be made before the failure.
    std::vector<CColorGroupInfo> groups = GC_Helper::ColorGroup().ItemInfo_list();
    groups[0].Items[2].unitId = 99;
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, false));
    settingstest::CErrorLogMark log;
    UiTestKit::HostWindow host;
    // Built by hand because open() expects Initialize to succeed.
    auto* page = new PrintColorGroup_Control(host.pmp());
    EXPECT_FALSE(page->Initialize());
    host.add(page);
    host.show();
    UiTestKit::pump();
    EXPECT_EQ(page->Rows_Get().size(), 2u);
    // The rows are in the page's list but not in the grid, so at this point the grid cannot be
    // relied on to free them.
    EXPECT_EQ(page->RowGrid_Get()->DataCount(), 0);
    EXPECT_TRUE(log.Has("failure: no unit 99 on the cart")) << log.Text();
    EXPECT_FALSE(page->SubControl_Reload());
    // Still two and not four: the repeated reload first clears the rows the failed one left, then
    // stops at the same unit.
    EXPECT_EQ(page->Rows_Get().size(), 2u);
    // Group two loads; the failed rows go.
    page->ColorGroupCombo_Get()->SelectItem(1, false, false);
    EXPECT_TRUE(page->SubControl_Reload());
    EXPECT_EQ(page->Rows_Get().size(), 1u);
    // One row of five cells: the enable box, two labels and two edits.
    EXPECT_EQ(page->RowGrid_Get()->DataCount(), 5);
    // And a failing group left behind when the page goes.
    page->ColorGroupCombo_Get()->SelectItem(0, false, false);
    // Leaves two rows outside the grid once more, so that closing the host has to free them
    // through the page itself.
    EXPECT_FALSE(page->SubControl_Reload());
    host.close();
}

TEST_F(ColorGroupPage, TreesAndGeometry)
{
    // Builds a fresh page for each tree. It reads the emulation switch at that time, so the same
    // maker gives the page without the reverse button first and with it after the switch is set.
    const auto maker = [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new PrintColorGroup_Control(&pm);
        page->Initialize();
        return page;
    };
    EXPECT_UI_TREE_GOLDEN("PrintColorGroup_Control", maker);
    GC_Helper::Is_Emulate_CertainPC_Set(true);
    EXPECT_UI_TREE_GOLDEN("PrintColorGroup_Control_with-reverse", maker);
}
