// The cleaning tool page and its programme list editor without a board: what the page opens on and
// how the step list follows the programme list, what each button stores (and what it refuses), a
// refused save, the runs of a programme, the drag of the editor's bottom edge, and the trees and
// shots of the page.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "BLW_Helper.h"
#include "ButtonUI_Custom.h"
#include "CleaningTestSupport.h"
#include "ComboUI_Custom.h"
#include "PWCConfigTool_Control.h"
#include "PwcConfigEdit_Control.h"
#include "PwcCopyCleanParam_Control.h"
#include "PwcEdit_Common.h"
#include "PwcOperationEdit_Control.h"
#include "UiShot.h"
#include "UiTree.h"

namespace
{
using namespace CleaningTest;
using B = PwcEdit_Common;

// The settings file's text as it stands on disk, read in binary so that line ends are not
// converted. Comparing two reads shows a change that a list of names would miss, for instance in
// the steps. A file that does not open gives an empty string.
std::string toolFile_Read()
{
    std::ifstream in(UiTestKit::UiMachine::settingsFolder() + "/PWCConfigTool.xml", std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The fixture for a page in a host window. The pointers are null until open() has run, and a
// second open() points them at the new page, so a test that opens twice must not go back to the
// first. m_refreshes counts from the start of the test and is not reset by open().
class CleaningToolPage : public CleaningFixture
{
protected:
    PWCConfigTool_Control* open(UiTestKit::HostWindow& host)
    {
        // The page is built from what the store holds at this moment, so a test that wants another
        // clean type must store it before calling open().
        m_page = new PWCConfigTool_Control(host.pmp());
        host.add(m_page);
        host.show();
        m_config = m_page->ConfigEdit_Get();
        m_steps = m_page->OperationEdit_Get();
        // Connected only after the page is shown, so a refresh raised while it is being built or
        // shown is not counted: a test's first pick of another row brings m_refreshes to 1.
        m_config->connect_RunAction([this](EActionType_PwcConfigEdit_Control action, PwcConfigEdit_Control*, void*) {
            if (action == EActionType_PwcConfigEdit_Control_Refresh)
                ++m_refreshes;
            return true;
        });
        return m_page;
    }
    ButtonUI_Custom* button(int which) const { return m_config->Buttons_Get().at(static_cast<size_t>(which)); }
    DuiLib::CListUI* list() const { return m_config->List_Get(); }
    // The step list shows the programme the programme list selects, with its first step selected.
    void expectStepsFollow() const
    {
        // The step list holds the type as an enum and the programme list as a number, hence the
        // cast. Type and index are compared before the count, because two programmes may have the
        // same number of steps.
        EXPECT_EQ(static_cast<int>(m_steps->CleanType_Get()), m_config->CleanType_Get());
        EXPECT_EQ(m_steps->Index_Get(), m_config->CurSel_Get());
        const CPWCConfigCleanData* data = GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(m_steps->CleanType_Get());
        // A type without data or an index without a programme counts as zero steps, so the same
        // check also serves a programme list that has become empty.
        const CPWCConfigCleanData_Sub* sub = data ? data->CleanData_Sub_Get(m_steps->Index_Get()) : nullptr;
        EXPECT_EQ(m_steps->List_Get()->GetCount(), sub ? sub->Step_Count() : 0);
        if (m_steps->List_Get()->GetCount() > 0)
        {
            EXPECT_EQ(m_steps->List_Get()->GetCurSel(), 0);
        }
    }
    PWCConfigTool_Control* m_page = nullptr;
    PwcConfigEdit_Control* m_config = nullptr;
    PwcOperationEdit_Control* m_steps = nullptr;
    int m_refreshes = 0;
    UiTestKit::BusRecorder m_bus;
};
} // namespace

// The inner block closes the first window before type 2 is stored and the second page opened. Type
// 1 comes first because it has no programmes: the selection must then be -1, not row 0.
TEST_F(CleaningToolPage, OpensOnTheStoredTypeAndTheStepsFollowTheSelectedProgramme)
{
    {
        cleanType_Store(EPwcCleanType::Operator_1);
        UiTestKit::HostWindow host;
        open(host);
        EXPECT_EQ(m_config->CleanType_Get(), 1);
        EXPECT_EQ(list()->GetCount(), 0);
        EXPECT_EQ(m_steps->List_Get()->GetCount(), 0);
        EXPECT_EQ(m_config->CurSel_Get(), -1);
    }
    cleanType_Store(EPwcCleanType::Operator_2);
    UiTestKit::HostWindow host;
    open(host);
    EXPECT_EQ(rows_Of(list()), (Rows{L"A", L"B"}));
    EXPECT_EQ(m_config->CurSel_Get(), 0);
    EXPECT_EQ(rows_Of(m_steps->List_Get()), (Rows{L"Wait", L"Move_X", L"GoHome_Y"}));
    // Column 1 holds the step's content: the wait shows its 500 ms and the homing shows nothing.
    // The move's text is taken from a default-built step instead of being spelled out, so the
    // seeded move must keep the default values.
    EXPECT_EQ(rows_Of(m_steps->List_Get(), 1), (Rows{L"duration 500 ms", CPWCParam_Move_X().to_string_Content(), L""}));
    EXPECT_EQ(m_steps->List_Get()->GetCurSel(), 0);

    ASSERT_TRUE(UiTestKit::pickRow(list(), 1));
    // B has no steps, so the three rows of A must be gone; going back to A below must bring them
    // back with the first one selected.
    EXPECT_EQ(m_steps->List_Get()->GetCount(), 0);
    EXPECT_EQ(m_refreshes, 1);
    ASSERT_TRUE(UiTestKit::pickRow(list(), 0));
    EXPECT_EQ(m_steps->List_Get()->GetCount(), 3);
    EXPECT_EQ(m_steps->List_Get()->GetCurSel(), 0);
}

// The actions share one page and run in table order, each starting from the list the previous one
// left. Adding D gives A, B, D with D selected, so "move up" has a row to pass and gives A, D, B.
// Reordering the table can leave a move at an end of the list, where it changes nothing.
TEST_F(CleaningToolPage, EveryRefreshOfTheProgrammeListBringsTheStepsAlong)
{
    UiTestKit::HostWindow host;
    open(host);
    const struct
    {
        const char* action;
        std::function<void()> run;
    } actions[] = {
        {"add", [&] {
             input_Answer(L"D", Ok);
             ASSERT_TRUE(UiTestKit::click(button(B::Button_Add)));
         }},
        {"move up", [&] { ASSERT_TRUE(UiTestKit::click(button(B::Button_MoveUp))); }},
        {"copy", [&] {
             // The answer is registered before the click, because the click opens the dialog and
             // returns only once it has been answered. Ok is pressed without touching the combo,
             // which is preset to the type shown, so the copy goes into the list on the page.
             UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, UiTestKit::clickButtonAnswer(Ok));
             ASSERT_TRUE(UiTestKit::pickRow(list(), 0));
             ASSERT_TRUE(UiTestKit::click(button(B::Button_Copy)));
         }},
        {"rename", [&] {
             input_Answer(L"E", Ok);
             ASSERT_TRUE(UiTestKit::click(button(B::Button_Edit)));
         }},
        {"move down", [&] { ASSERT_TRUE(UiTestKit::click(button(B::Button_MoveDown))); }},
        {"delete", [&] {
             box_Answer(Ok);
             ASSERT_TRUE(UiTestKit::click(button(B::Button_Delete)));
         }},
        {"type", [&] { ASSERT_TRUE(UiTestKit::pickItem(m_config->CleanType_Combo(), 1)); }},
    };
    for (const auto& action : actions)
    {
        SCOPED_TRACE(action.action);
        const int before = m_refreshes;
        action.run();
        // More than one refresh is allowed: the copy action also picks a row, which raises a
        // refresh of its own.
        EXPECT_GT(m_refreshes, before);
        expectStepsFollow();
    }
}

// The same name may exist in two types: C belongs to type 3 and is still accepted in type 2, while
// A is refused there.
TEST_F(CleaningToolPage, AddStoresANewNameLastAndRefusesAnEmptyOrExistingOne)
{
    UiTestKit::HostWindow host;
    open(host);
    // Both refusals, the empty name and the existing one, post this same text, so the notice alone
    // does not tell them apart; the row's typed text does.
    const std::u16string refused = u"S285 S148";
    // The rows build on each other: `names` is the whole list expected after that row, not just
    // the change. A row inserted in the middle must therefore be carried into the names of the
    // rows after it.
    const struct
    {
        const char* row;
        const wchar_t* typed;
        std::wstring button;
        bool postRefused;
        Rows names;
        std::vector<std::u16string> notices;
        bool logged;
    } rows[] = {
        {"a new name", L"D", Ok, false, {L"A", L"B", L"D"}, {}, false},
        {"a name of the type", L"A", Ok, false, {L"A", L"B", L"D"}, {refused}, false},
        {"a name of another type", L"C", Ok, false, {L"A", L"B", L"D", L"C"}, {}, false},
        {"empty", L"", Ok, false, {L"A", L"B", L"D", L"C"}, {refused}, false},
        {"cancelled", L"F", Cancel, false, {L"A", L"B", L"D", L"C"}, {}, false},
        {"closed", L"F", TitleClose, false, {L"A", L"B", L"D", L"C"}, {}, false},
        {"empty, the text not posted", L"", Ok, true, {L"A", L"B", L"D", L"C"}, {}, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.row);
        // A recorder for each row, so that the notices compared below are this row's alone.
        UiTestKit::BusRecorder bus;
        CM_Helper::PostRefused_Set(row.postRefused);
        // Written before the click, so that a "failure" found after it belongs to this row and not
        // to an earlier one.
        const LogMark mark;
        const int before = m_refreshes;
        // Taken before the click: a difference from row.names means that this row is expected to
        // add a programme, and only then are the selection and the refresh count checked.
        const Rows shown = rows_Of(list());
        input_Answer(row.typed, row.button);
        ASSERT_TRUE(UiTestKit::click(button(B::Button_Add)));
        // Posting works again before the next row; TearDown also resets it should the assertion
        // above end the test early.
        CM_Helper::PostRefused_Set(false);
        EXPECT_EQ(notices_Of(bus), row.notices);
        if (row.logged)
        {
            EXPECT_TRUE(mark.Has("failure"));
        }
        EXPECT_EQ(rows_Of(list()), row.names);
        if (shown != row.names)
        {
            // The new programme goes last and is selected: with A, B, D that is index 2.
            EXPECT_EQ(m_config->CurSel_Get(), static_cast<int>(row.names.size()) - 1);
            EXPECT_EQ(m_refreshes, before + 1);
        }
        // This reloads the settings from the file, so the name must have been saved and not just
        // kept in memory. The open page carries on with the reloaded store in the next row.
        EXPECT_EQ(storedNames(EPwcCleanType::Operator_2), row.names);
    }
    // Adding C to type 2 must leave type 3 with its single C.
    EXPECT_EQ(names_Of(EPwcCleanType::Auto), (Rows{L"C"}));
}

// Unlike Add, which posts a notice, a refused rename answers with a message box. The row renamed
// here is A itself, so typing its own name again counts as an existing one. Two dialogs open from
// one click, so their answers are registered in the order in which they appear.
TEST_F(CleaningToolPage, RenameRefusesAnExistingNameAndKeepsTheRow)
{
    UiTestKit::HostWindow host;
    open(host);
    std::wstring text;
    input_Answer(L"A", Ok);
    box_Answer(Ok, &text);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Edit)));
    EXPECT_EQ(text, L"S155");
    EXPECT_EQ(storedNames(EPwcCleanType::Operator_2), (Rows{L"A", L"B"}));

    // A double click on a row opens the dialog with the row's name in it.
    std::wstring preset;
    input_Answer(L"Z", Ok, &preset);
    // The double click lands on row 0, which is already selected, and the renamed programme must
    // keep that place: Z, B and not B, Z.
    ASSERT_TRUE(UiTestKit::doubleClick(list()->GetItemAt(0)));
    EXPECT_EQ(preset, L"A");
    EXPECT_EQ(rows_Of(list()), (Rows{L"Z", L"B"}));
    EXPECT_EQ(m_config->CurSel_Get(), 0);
    EXPECT_EQ(storedNames(EPwcCleanType::Operator_2), (Rows{L"Z", L"B"}));

    // An empty name is taken, as the list editor has it.
    input_Answer(L"", Ok);
    // Add refuses the same input, so the two buttons cannot share one check of the name.
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Edit)));
    EXPECT_EQ(rows_Of(list()), (Rows{L"", L"B"}));
    EXPECT_EQ(m_config->CurSel_Get(), 0);
}

TEST_F(CleaningToolPage, DeleteAsksAndSelectsTheFollowingOrTheNewLast)
{
    UiTestKit::HostWindow host;
    open(host);
    std::wstring question;
    // The string is wrapped because the elements of the braced list must all have one type, and
    // Cancel is a std::wstring. The box's close button has a different name from the one in the
    // text-input dialog's title.
    for (const std::wstring& answer : {Cancel, std::wstring(L"MessageBoxUI_Close")})
    {
        box_Answer(answer);
        ASSERT_TRUE(UiTestKit::click(button(B::Button_Delete)));
        EXPECT_EQ(rows_Of(list()), (Rows{L"A", L"B"}));
    }
    ASSERT_TRUE(UiTestKit::pickRow(list(), 1));
    box_Answer(Ok, &question);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Delete)));
    EXPECT_EQ(question, L"S104?");
    EXPECT_EQ(rows_Of(list()), (Rows{L"A"}));
    // Row 1 was the last of two, so the selection falls back to row 0. Deleting a row that has one
    // after it is covered by the refused-save test, where the following programme takes over the
    // index.
    EXPECT_EQ(m_config->CurSel_Get(), 0);
    EXPECT_EQ(storedNames(EPwcCleanType::Operator_2), (Rows{L"A"}));

    // The only programme of type 3: an empty list, still announced, and no steps.
    ASSERT_TRUE(UiTestKit::pickItem(m_config->CleanType_Combo(), 1));
    // Read after the type pick, which raises a refresh itself; otherwise the count below would
    // include it.
    const int before = m_refreshes;
    box_Answer(Ok);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Delete)));
    EXPECT_EQ(list()->GetCount(), 0);
    EXPECT_EQ(m_refreshes, before + 1);
    EXPECT_EQ(m_steps->List_Get()->GetCount(), 0);
    EXPECT_EQ(m_steps->Index_Get(), -1);
    EXPECT_TRUE(storedNames(EPwcCleanType::Auto).empty());
}

TEST_F(CleaningToolPage, CopyAppendsToTheChosenTypeOnlyOnOk)
{
    UiTestKit::HostWindow host;
    open(host);
    const struct
    {
        std::wstring button;
        int result;
    } closed[] = {{TitleClose, PwcCopyCleanParam_Control::Result_None}, {Cancel, PwcCopyCleanParam_Control::Result_Cancel}};
    for (const auto& row : closed)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&row](UiTestKit::ModalContext& modal) {
            auto* dialog = dynamic_cast<PwcCopyCleanParam_Control*>(modal.window());
            ASSERT_NE(dialog, nullptr);
            // Item 1 of the combo is clean type 3. It is picked before the dialog is closed so
            // that a copy made by mistake would show up in type 3, which is checked after the
            // click.
            ASSERT_TRUE(UiTestKit::pickItem(dialog->CleanType_Combo(), 1));
            EXPECT_TRUE(modal.clickButton(row.button));
            EXPECT_EQ(dialog->result, row.result);
        });
        ASSERT_TRUE(UiTestKit::click(button(B::Button_Copy)));
        EXPECT_EQ(names_Of(EPwcCleanType::Auto), (Rows{L"C"}));
    }
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
        auto* dialog = dynamic_cast<PwcCopyCleanParam_Control*>(modal.window());
        ASSERT_NE(dialog, nullptr);
        // Preset to the clean type shown.
        EXPECT_EQ(ComboUI_Custom::comboBox_2_value(dialog->CleanType_Combo(), 0), 2);
        ASSERT_TRUE(UiTestKit::pickItem(dialog->CleanType_Combo(), 1));
        EXPECT_TRUE(modal.clickButton(Ok));
    });
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Copy)));
    // Both lists are read back from the file, so the copy must have been saved and the source left
    // as it was.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(names_Of(EPwcCleanType::Auto), (Rows{L"C", L"A"}));
    EXPECT_EQ(names_Of(EPwcCleanType::Operator_2), (Rows{L"A", L"B"}));
    // Index 1 is the copy, behind C. Its three steps show that the content was copied and not just
    // the name.
    EXPECT_EQ(GC_Helper::PWCConfigTool().CleanParam_Get(EPwcCleanType::Auto, 1).size(), 3u);
    // Copying into another type leaves the list on the page at its own selection.
    EXPECT_EQ(m_config->CurSel_Get(), 0);
}

TEST_F(CleaningToolPage, MovesKeepTheMovedProgrammeSelectedAndTheEndsChangeNothing)
{
    UiTestKit::HostWindow host;
    open(host);
    // Taken once the page is open, so that anything the opening itself might write does not count
    // as a change made by the moves.
    const std::string file = toolFile_Read();
    // Row 0 is selected on opening, so this is the upper end; row 1 moved down is the lower end.
    ASSERT_TRUE(UiTestKit::click(button(B::Button_MoveUp)));
    ASSERT_TRUE(UiTestKit::pickRow(list(), 1));
    ASSERT_TRUE(UiTestKit::click(button(B::Button_MoveDown)));
    EXPECT_EQ(rows_Of(list()), (Rows{L"A", L"B"}));
    EXPECT_EQ(toolFile_Read(), file);

    ASSERT_TRUE(UiTestKit::pickRow(list(), 0));
    ASSERT_TRUE(UiTestKit::click(button(B::Button_MoveDown)));
    EXPECT_EQ(rows_Of(list()), (Rows{L"B", L"A"}));
    EXPECT_EQ(m_config->CurSel_Get(), 1);
    // Three steps at index 1 mean that the selection followed A; B, now at index 0, has none.
    EXPECT_EQ(m_steps->List_Get()->GetCount(), 3);
    EXPECT_EQ(storedNames(EPwcCleanType::Operator_2), (Rows{L"B", L"A"}));
}

TEST_F(CleaningToolPage, ATypePickIsStoredAndARefusedStoreLeavesTheList)
{
    UiTestKit::HostWindow host;
    open(host);
    ASSERT_TRUE(UiTestKit::pickItem(m_config->CleanType_Combo(), 1));
    EXPECT_EQ(rows_Of(list()), (Rows{L"C"}));
    // Without the reload the check would pass on a type held just in memory.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PWCConfigTool().PwcConfigToolCommon_Get().cleanType, EPwcCleanType::Auto);

    // From here the record with the clean type is refused, but programmes are still taken, which
    // is why the Add at the end of the test succeeds. TearDown lifts the refusal.
    wendlecot_test::RecordSet_Refuse("SPwcConfigToolCommon");
    const LogMark mark;
    // The pick is not taken: the combo goes back to the type shown.
    static ComboUI_Custom* s_combo = nullptr;
    // Static, because the statement given to EXPECT_NONFATAL_FAILURE cannot use local non-static
    // variables or members of the test object.
    s_combo = m_config->CleanType_Combo();
    // pickItem reports a failure itself when the combo does not keep the pick. Here that is the
    // expected result, so the macro takes it and passes only if its text matches.
    EXPECT_NONFATAL_FAILURE(UiTestKit::pickItem(s_combo, 0), "was not taken");
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(rows_Of(list()), (Rows{L"C"}));
    // The combo back on the type shown, so that the buttons act on the programmes listed.
    EXPECT_EQ(m_config->CleanType_Get(), 3);
    input_Answer(L"D", Ok);
    // D must land in type 3, whose list is on show. Had the combo stayed on the refused type, D
    // would have gone to a list the operator does not see.
    ASSERT_TRUE(UiTestKit::click(m_config->Buttons_Get()[B::Button_Add]));
    EXPECT_EQ(names_Of(EPwcCleanType::Auto), (Rows{L"C", L"D"}));
    EXPECT_EQ(names_Of(EPwcCleanType::Operator_2), (Rows{L"A", L"B"}));
}

// A save refused after the store took a change in memory: the list shows the store's memory, so that
// the next action meets the programme it shows.
TEST_F(CleaningToolPage, ARefusedSaveLeavesTheListOnTheStoresMemory)
{
    // Added straight to the store before the page opens, giving A, B, D: enough programmes for a
    // delete, a move and another delete.
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanParam_Add(EPwcCleanType::Operator_2, L"D"));
    UiTestKit::HostWindow host;
    open(host);
    // Every save of this file fails from here to the end of the test, so each action below changes
    // memory only.
    wendlecot_test::Serialize_Refuse(L"PWCConfigTool.xml");
    {
        const LogMark mark;
        box_Answer(Ok);
        ASSERT_TRUE(UiTestKit::click(button(B::Button_Delete)));
        EXPECT_TRUE(mark.Has("failure"));
    }
    EXPECT_EQ(rows_Of(list()), (Rows{L"B", L"D"}));
    // A is gone and B, which followed it, has taken index 0.
    EXPECT_EQ(m_config->CurSel_Get(), 0);
    {
        const LogMark mark;
        ASSERT_TRUE(UiTestKit::click(button(B::Button_MoveDown)));
        EXPECT_TRUE(mark.Has("failure"));
    }
    EXPECT_EQ(rows_Of(list()), (Rows{L"D", L"B"}));
    EXPECT_EQ(m_config->CurSel_Get(), 1);
    // Read from memory on purpose: storedNames() would reload the file and bring back the state
    // before the refused saves.
    EXPECT_EQ(names_Of(EPwcCleanType::Operator_2), (Rows{L"D", L"B"}));

    // Row 1 is B in the list and in memory alike, so this delete must leave D. A list still
    // showing the file's order would have removed another programme than the one selected.
    box_Answer(Ok);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Delete)));
    EXPECT_EQ(names_Of(EPwcCleanType::Operator_2), (Rows{L"D"}));
    EXPECT_EQ(rows_Of(list()), (Rows{L"D"}));
}

TEST_F(CleaningToolPage, ExecuteRunsTheSelectedProgrammeOnlyInReady)
{
    using T = std::pair<EFallowmere, EFallowmere>;
    UiTestKit::HostWindow host;
    open(host);
    for (const EFallowmere status : {EFallowmere(14), EFallowmere(5), EFallowmere(0)})
    {
        SCOPED_TRACE(static_cast<int>(status));
        // Setting the status through the machine is not recorded as a transition, so an empty list
        // below means that no run was started.
        m_machine.status(status);
        std::wstring text;
        box_Answer(Ok, &text);
        ASSERT_TRUE(UiTestKit::click(button(B::Button_Execute)));
        EXPECT_EQ(text, L"S155");
        EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
    }
    m_machine.status(EFallowmere::Ready);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Execute)));
    // The run may still be going when the click returns, so the test waits for both changes, into
    // Clean and back to Ready, before comparing the exact sequence.
    EXPECT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Transitions_Get().size() >= 2; }, 20000));
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<T>{{EFallowmere::Ready, EFallowmere::Clean}, {EFallowmere::Clean, EFallowmere::Ready}}));

    // Without a selection: type 1 has no programme.
    PS_Helper::Transitions_Clear();
    ASSERT_TRUE(UiTestKit::pickItem(m_config->CleanType_Combo(), 2));
    // The machine is Ready here, so it is the missing programme alone that brings up the box
    // instead of a run.
    box_Answer(Ok);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Execute)));
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}

TEST_F(CleaningToolPage, TheBottomEdgeDragsTheEditorsHeightDownToTen)
{
    UiTestKit::HostWindow host;
    auto* editor = new PwcConfigEdit_Control(host.pmp());
    host.add(editor);
    host.show();
    const int height = editor->GetFixedHeight();
    const int width = editor->GetPos().right - editor->GetPos().left;
    // The points below are derived from the height; this keeps the middle of the editor well above
    // the band at its bottom edge.
    ASSERT_GT(height, 40);

    // The cursor: the resize cursor inside the band, the arrow beside it (the grid's left margin).
    ASSERT_TRUE(UiTestKit::hoverAt(editor, POINT{width / 2, height - 3}));
    EXPECT_EQ(UiTestKit::cursorLastSet(), IDC_SIZENS);
    ASSERT_TRUE(UiTestKit::hoverAt(editor, POINT{3, height / 2}));
    EXPECT_EQ(UiTestKit::cursorLastSet(), IDC_ARROW);

    // Above the band: no drag.
    ASSERT_TRUE(UiTestKit::pressAt(editor, POINT{3, height - 11}));
    ASSERT_TRUE(UiTestKit::hoverAt(editor, POINT{3, height + 30}));
    EXPECT_EQ(editor->GetFixedHeight(), height);
    ASSERT_TRUE(UiTestKit::releaseMouse());

    // Pressed and moved in the grid's left margin, where the pointer is over the editor itself; the
    // heights are read before the release (the kit lets the button go where it was pressed).
    ASSERT_TRUE(UiTestKit::pressAt(editor, POINT{3, height - 5}));
    // The height follows the pointer's travel since the press, not its position: the pointer ends
    // 15 pixels below the old edge, yet the height grows by 20.
    ASSERT_TRUE(UiTestKit::hoverAt(editor, POINT{3, height - 5 + 20}));
    EXPECT_EQ(editor->GetFixedHeight(), height + 20);
    // 1000 pixels above the press: the height stops at 10.
    ASSERT_TRUE(UiTestKit::hoverAt(editor, POINT{3, height - 5 - 1000}));
    EXPECT_EQ(editor->GetFixedHeight(), PwcConfigEdit_Control::MinHeight);
    ASSERT_TRUE(UiTestKit::releaseMouse());
}

TEST_F(CleaningToolPage, TreesGeometryAndShots)
{
    const auto make = [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new PWCConfigTool_Control(&pm); };
    for (const EPwcCleanType type : {EPwcCleanType::Operator_1, EPwcCleanType::Operator_2})
    {
        // Stored before either page of this round is built, since a page takes its type from the
        // store when it opens.
        cleanType_Store(type);
        const std::string state = type == EPwcCleanType::Operator_1 ? "Type1Empty" : "Type2A";
        SCOPED_TRACE(state);
        // The tree is recorded before WordsShown is declared, so it holds the string ids; the shot
        // after it shows the operator's words.
        EXPECT_UI_TREE_GOLDEN("PWCConfigTool_Control_" + state, make);
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(1024, 768);
        open(host);
        UiTestKit::expectGeometryValid(m_page);
        UiTestKit::shot(host.hwnd(), "PWCConfigTool_Control", state);
    }
    // The delete question, in the operator's words: its cancel button is found by the word its id reads as.
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow host;
    // The loop ended with type 2 stored, so A is selected and Delete has something to ask about.
    // The answer is cancel, so nothing is removed.
    open(host);
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
        UiTestKit::expectGeometryValid(modal.root());
        UiTestKit::shot(modal.window()->GetHWND(), "PwcConfigEdit_Control", "DeleteQuestion");
        EXPECT_TRUE(modal.clickButton(UiTestKit::localString(52)));
    });
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Delete)));
}
