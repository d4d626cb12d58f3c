// The configuration type editor: the store's names in a one-column list; Add (through the input
// dialog), Delete and the moves store at once and move the selection; a duplicate name and the set
// in use are refused with a text message (in the id-text mode, so texts name their string ids).
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_ConfigType.h"
#include "ConfigTypeEdit_Control.h"
#include "GC_Helper.h"
#include "Input_Control.h"
#include "SettingsDialogTest.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingsdialogtest::Notices_Of;
using settingstest::CErrorLogMark;
using ConfigTypeNames = std::vector<std::wstring>;

namespace
{
// Drives the editor against a real store and its file, and after an action compares what the rows
// show, what the store holds and what a reload reads from disk. A test hands its script to
// configType_run, which registers it as the answer to the next modal window and then stays in the
// modal loop until the script closes the editor. Scripts press buttons by string id, and a dialog
// opened from the editor needs its own answer registered before the click that opens it. SetUp
// refills the store for the fixture's tests, while the last test reads the sets its machines bring
// along.
class ConfigTypeEdit : public ::testing::Test
{
protected:
    // Runs after the members are built, so the machine is already up when the store is filled.
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        // The middle name is the one in use, so both ends can be deleted or moved while B stands
        // for the refused delete.
        Store_Set({L"A", L"B", L"C"}, L"B");
    }
    // Lifts both refusals even if a test stopped between setting and clearing one; they are set
    // through free functions, outlive the fixture, and would make a later test's store calls fail.
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        CSerialize_LocalString::IdText_Set(false);
    }

    // Fills the store through its own setters; an empty `current` skips the second call, so no
    // name is put in use here. A failed assertion ends only this helper, but when SetUp is the
    // caller the test body is still not run.
    static void Store_Set(const ConfigTypeNames& names, const std::wstring& current)
    {
        // The names go in first, so the name then put in use is one the list already has.
        ASSERT_TRUE(GC_Helper::ConfigType().items_Set(names, true));
        if (!current.empty())
        {
            ASSERT_TRUE(GC_Helper::ConfigType().Current_Name_Set(current));
        }
    }
    // What a fresh store reads from the file.
    static ConfigTypeNames Stored()
    {
        // Without the reload, items() would answer from memory and a change that never reached the
        // file would pass.
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::ConfigType().items();
    }

    // Declared before the recorder, so it is built first and destroyed last.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    // Collects over the whole test: notices are not reset between steps, so later checks count the
    // earlier ones too.
    UiTestKit::BusRecorder m_bus;
};

// The editor as the preference page runs it: over the owner, centred, modal, deleted after; `answer`
// runs while it is open. The modal loop's result.
UINT configType_run(HWND owner, const std::function<void(ConfigTypeEdit_Control&, UiTestKit::ModalContext&)>& answer)
{
    // Owned by this function; the script holds a reference to it, so it has to live until the
    // modal loop is over.
    auto* editor = new ConfigTypeEdit_Control();
    // Registered before the window exists, because ShowModal does not return until the editor is
    // closed and nothing could be registered from here meanwhile. The script is captured by value.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [editor, answer](UiTestKit::ModalContext& modal) {
        // If another window turns up, the script stops here before `answer` works on the wrong
        // one.
        ASSERT_EQ(modal.window(), editor);
        answer(*editor, modal);
    });
    if (!editor->Create(owner, L"ConfigTypeEdit_Control", 0x10CF0000, 0))
    {
        // A non-fatal failure with an explicit return, since the fatal assertions can only be used
        // in functions returning void.
        ADD_FAILURE() << "the editor's window was not created";
        delete editor;
        return 0;
    }
    editor->CenterWindow();
    // The value the window was closed with: scripts pass 1 to modal.close, and the title bar's
    // button is expected to give 1 as well.
    const UINT result = editor->ShowModal();
    delete editor;
    return result;
}

// The list's rows as the operator reads them.
ConfigTypeNames configType_rows(const ConfigTypeEdit_Control& editor)
{
    // Reads column 0 of the list control and not the store, so a list that was not refreshed after
    // a change shows up as a difference.
    ConfigTypeNames rows;
    DuiLib::CListUI* list = editor.List_Get();
    for (int i = 0; i < list->GetCount(); ++i)
        rows.emplace_back(dynamic_cast<DuiLib::CListTextElementUI*>(list->GetItemAt(i))->GetText(0));
    return rows;
}

// Add clicked, the input dialog answered: typed text then OK, Cancel or its title bar's close.
void configType_addAnswered(UiTestKit::ModalContext& modal, const std::wstring& typed, const std::wstring& button)
{
    // Has to be in place before S9 is clicked below, as that click opens the input dialog. Both
    // strings are captured by copy.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [typed, button](UiTestKit::ModalContext& input) {
        auto* dialog = dynamic_cast<Input_Control*>(input.window());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(UiTestKit::typeAndLeave(dialog->edit, typed));
        // The id picks the way out: S297 is OK, S52 is Cancel and CommonDlgTitle_Close is the
        // title bar's button.
        EXPECT_TRUE(input.clickButton(button));
    });
    EXPECT_TRUE(modal.clickButton(L"S9"));
}

// Gives the readable C++ name of a type, the form in which RecordSet_Refuse is told which record
// to refuse. If demangling fails, the raw name is returned.
std::string configType_typeName(const std::type_info& type)
{
    int status = 0;
    // With no buffer passed in, the result is allocated with malloc, hence the free below; on
    // failure it is null, which free accepts.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : type.name();
    std::free(name);
    return text;
}
} // namespace

// The script ends through the editor's own close button, not modal.close, so the result checked at
// the end is the one the editor itself gives.
TEST_F(ConfigTypeEdit, OpensWithTheStoresNamesTheFirstSelectedAndItsCloseButtonEndsTheLoopWithOne)
{
    UiTestKit::HostWindow host;
    host.show();
    const UINT result = configType_run(host.hwnd(), [](ConfigTypeEdit_Control& editor, UiTestKit::ModalContext& modal) {
        EXPECT_EQ(configType_rows(editor), (ConfigTypeNames{L"A", L"B", L"C"}));
        // B is in use, yet row 0 is selected: the opening selection does not follow the set in
        // use.
        EXPECT_EQ(editor.List_Get()->GetCurSel(), 0);
        ASSERT_NE(editor.List_Get()->GetHeader(), nullptr);
        EXPECT_NE(UiTestKit::find<DuiLib::CListHeaderItemUI>(editor.List_Get()->GetHeader(), L"S285"), nullptr);
        EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(modal.root(), L"S74 S274"), nullptr);
        std::vector<std::wstring> buttons;
        for (ButtonUI_Custom* button : editor.Buttons_Get())
            buttons.emplace_back(button->GetText().str());
        // In order these are Add, Delete, move up and move down; the other tests press them by
        // these ids.
        EXPECT_EQ(buttons, (ConfigTypeNames{L"S9", L"S104", L"S283", L"S279"}));
        EXPECT_TRUE(UiTestKit::click(editor.CloseButton_Get()));
    });
    EXPECT_EQ(result, 1u);
    // The owner is disabled during the modal loop and must take input again afterwards.
    EXPECT_TRUE(host.window().IsWindowEnabled());
}

// One script makes four adds in a row, so each expectation builds on the list the previous add
// left: D lands in row 3, the second A changes nothing, "a" lands in row 4 and the empty name
// makes six rows.
TEST_F(ConfigTypeEdit, AddStoresTheNameLastAndSelectsItRefusingOnlyAnExactDuplicate)
{
    UiTestKit::HostWindow host;
    host.show();
    configType_run(host.hwnd(), [this](ConfigTypeEdit_Control& editor, UiTestKit::ModalContext& modal) {
        configType_addAnswered(modal, L"D", L"S297");
        EXPECT_EQ(Stored(), (ConfigTypeNames{L"A", L"B", L"C", L"D"}));
        EXPECT_EQ(configType_rows(editor), (ConfigTypeNames{L"A", L"B", L"C", L"D"}));
        EXPECT_EQ(editor.List_Get()->GetCurSel(), 3);

        // The input dialog itself accepts the text with OK; the refusal comes afterwards, as one
        // notice, with file and rows left as they were.
        configType_addAnswered(modal, L"A", L"S297");
        EXPECT_EQ(Notices_Of(m_bus), (std::vector<std::u16string>{u"S74 S459 S148"}));
        EXPECT_EQ(Stored(), (ConfigTypeNames{L"A", L"B", L"C", L"D"}));
        EXPECT_EQ(configType_rows(editor), (ConfigTypeNames{L"A", L"B", L"C", L"D"}));

        // Letter case makes another name.
        configType_addAnswered(modal, L"a", L"S297");
        EXPECT_EQ(Stored(), (ConfigTypeNames{L"A", L"B", L"C", L"D", L"a"}));
        EXPECT_EQ(editor.List_Get()->GetCurSel(), 4);

        // An empty name is not refused here (the store then cannot make it the one in use).
        configType_addAnswered(modal, L"", L"S297");
        EXPECT_EQ(Stored(), (ConfigTypeNames{L"A", L"B", L"C", L"D", L"a", L""}));
        EXPECT_EQ(editor.List_Get()->GetCount(), 6);
        // Still only the notice for the duplicate A: neither "a" nor the empty name added one.
        EXPECT_EQ(Notices_Of(m_bus).size(), 1u);
        modal.close(1);
    });
}

// Both ways out are tried with text already typed, so it is the button that decides and not an
// empty edit.
TEST_F(ConfigTypeEdit, AddCancelledOrClosedByTheTitleBarStoresNothing)
{
    UiTestKit::HostWindow host;
    host.show();
    // The raw content is compared too, which also catches a change in the file outside the list of
    // names.
    const std::string before = settingstest::File_Read(settingstest::SettingsFolder() / "ConfigType.xml");
    configType_run(host.hwnd(), [](ConfigTypeEdit_Control& editor, UiTestKit::ModalContext& modal) {
        configType_addAnswered(modal, L"D", L"S52");
        configType_addAnswered(modal, L"E", L"CommonDlgTitle_Close");
        EXPECT_EQ(configType_rows(editor), (ConfigTypeNames{L"A", L"B", L"C"}));
        modal.close(1);
    });
    EXPECT_EQ(settingstest::File_Read(settingstest::SettingsFolder() / "ConfigType.xml"), before);
    EXPECT_EQ(Stored(), (ConfigTypeNames{L"A", L"B", L"C"}));
    EXPECT_TRUE(Notices_Of(m_bus).empty());
}

// Traced from A, B, C with B in use: deleting row 2 leaves A, B with row 1 selected, deleting B is
// refused, and deleting row 0 leaves B alone in row 0.
TEST_F(ConfigTypeEdit, DeleteRemovesTheSelectedNameExceptTheOneInUse)
{
    UiTestKit::HostWindow host;
    host.show();
    configType_run(host.hwnd(), [this](ConfigTypeEdit_Control& editor, UiTestKit::ModalContext& modal) {
        DuiLib::CListUI* list = editor.List_Get();
        // The last row: the new last row is selected.
        EXPECT_TRUE(UiTestKit::pickRow(list, 2));
        EXPECT_TRUE(modal.clickButton(L"S104"));
        EXPECT_EQ(Stored(), (ConfigTypeNames{L"A", L"B"}));
        EXPECT_EQ(configType_rows(editor), (ConfigTypeNames{L"A", L"B"}));
        EXPECT_EQ(list->GetCurSel(), 1);

        // The one in use: refused with a notice, nothing changed.
        EXPECT_TRUE(modal.clickButton(L"S104"));
        EXPECT_EQ(Notices_Of(m_bus), (std::vector<std::u16string>{u"S155 : S88 S482"}));
        EXPECT_EQ(Stored(), (ConfigTypeNames{L"A", L"B"}));
        EXPECT_EQ(configType_rows(editor), (ConfigTypeNames{L"A", L"B"}));

        // The first row: the name that followed takes its place and the selection.
        EXPECT_TRUE(UiTestKit::pickRow(list, 0));
        EXPECT_TRUE(modal.clickButton(L"S104"));
        EXPECT_EQ(Stored(), (ConfigTypeNames{L"B"}));
        EXPECT_EQ(configType_rows(editor), (ConfigTypeNames{L"B"}));
        EXPECT_EQ(list->GetCurSel(), 0);
        modal.close(1);
    });
}

TEST_F(ConfigTypeEdit, DeletingTheOnlyNameNotInUseLeavesAnEmptyList)
{
    // Replaces the fixture's list; the empty second argument puts no name in use, so X can be
    // deleted although it is the only one.
    Store_Set({L"X"}, L"");
    UiTestKit::HostWindow host;
    host.show();
    configType_run(host.hwnd(), [](ConfigTypeEdit_Control& editor, UiTestKit::ModalContext& modal) {
        // Acts on row 0, which is selected from the opening on.
        EXPECT_TRUE(modal.clickButton(L"S104"));
        EXPECT_EQ(editor.List_Get()->GetCount(), 0);
        // -1 is the list control's value for no selection.
        EXPECT_EQ(editor.List_Get()->GetCurSel(), -1);
        modal.close(1);
    });
    EXPECT_TRUE(Stored().empty());
}

// The selection has to travel with the moved name, otherwise a second press would move its
// neighbour back.
TEST_F(ConfigTypeEdit, MovesSwapWithTheNeighbourAndFollowTheNameNotPastTheEnds)
{
    UiTestKit::HostWindow host;
    host.show();
    const std::string before = settingstest::File_Read(settingstest::SettingsFolder() / "ConfigType.xml");
    configType_run(host.hwnd(), [&before](ConfigTypeEdit_Control& editor, UiTestKit::ModalContext& modal) {
        DuiLib::CListUI* list = editor.List_Get();
        // Up from the first row, down from the last: nothing.
        EXPECT_TRUE(modal.clickButton(L"S283"));
        EXPECT_TRUE(UiTestKit::pickRow(list, 2));
        EXPECT_TRUE(modal.clickButton(L"S279"));
        EXPECT_EQ(settingstest::File_Read(settingstest::SettingsFolder() / "ConfigType.xml"), before);
        EXPECT_EQ(list->GetCurSel(), 2);

        // A goes from row 0 to row 1, giving B, A, C, and row 1 stays selected because that is
        // where A now is.
        EXPECT_TRUE(UiTestKit::pickRow(list, 0));
        EXPECT_TRUE(modal.clickButton(L"S279"));
        EXPECT_EQ(Stored(), (ConfigTypeNames{L"B", L"A", L"C"}));
        EXPECT_EQ(configType_rows(editor), (ConfigTypeNames{L"B", L"A", L"C"}));
        EXPECT_EQ(list->GetCurSel(), 1);

        // Row 2 is still C; moving it up past A gives B, C, A with C selected in row 1.
        EXPECT_TRUE(UiTestKit::pickRow(list, 2));
        EXPECT_TRUE(modal.clickButton(L"S283"));
        EXPECT_EQ(Stored(), (ConfigTypeNames{L"B", L"C", L"A"}));
        EXPECT_EQ(list->GetCurSel(), 1);
        modal.close(1);
    });
}

// Two refusals one after the other: first the store will not take the new list, then the list
// cannot be written to its file. In both cases the order A, B, C must survive in memory, on disk
// and on screen.
TEST_F(ConfigTypeEdit, AMoveTheStoreRefusesIsLoggedAndChangesNothing)
{
    UiTestKit::HostWindow host;
    host.show();
    configType_run(host.hwnd(), [](ConfigTypeEdit_Control& editor, UiTestKit::ModalContext& modal) {
        CErrorLogMark log;
        // The refusal is keyed by the type of the record, here the vector of names.
        wendlecot_test::RecordSet_Refuse(configType_typeName(typeid(ConfigTypeNames)));
        EXPECT_TRUE(modal.clickButton(L"S279"));
        // Lifted straight after the click, so that the steps that follow meet a working store.
        wendlecot_test::RecordSet_Refuse("");
        EXPECT_TRUE(log.Has("failure"));
        // Memory is checked before Stored(), whose reload would replace the list and hide a change
        // left in memory only.
        EXPECT_EQ(GC_Helper::ConfigType().items(), (ConfigTypeNames{L"A", L"B", L"C"}));
        EXPECT_EQ(Stored(), (ConfigTypeNames{L"A", L"B", L"C"}));
        EXPECT_EQ(configType_rows(editor), (ConfigTypeNames{L"A", L"B", L"C"}));
        EXPECT_EQ(editor.List_Get()->GetCurSel(), 0);

        // A write the store refuses leaves its list as it was, in memory too.
        CErrorLogMark writeLog;
        wendlecot_test::Serialize_Refuse(L"ConfigType.xml");
        EXPECT_TRUE(modal.clickButton(L"S279"));
        wendlecot_test::Serialize_Refuse(L"");
        EXPECT_TRUE(writeLog.Has("failure"));
        // Again read without a reload; the file itself is checked once the editor has closed.
        EXPECT_EQ(GC_Helper::ConfigType().items(), (ConfigTypeNames{L"A", L"B", L"C"}));
        EXPECT_EQ(configType_rows(editor), (ConfigTypeNames{L"A", L"B", L"C"}));
        modal.close(1);
    });
    EXPECT_EQ(Stored(), (ConfigTypeNames{L"A", L"B", L"C"}));
}

TEST_F(ConfigTypeEdit, AnEmptyStoreShowsAnEmptyListOnWhichNothingActs)
{
    Store_Set({}, L"");
    UiTestKit::HostWindow host;
    host.show();
    const std::string before = settingstest::File_Read(settingstest::SettingsFolder() / "ConfigType.xml");
    configType_run(host.hwnd(), [](ConfigTypeEdit_Control& editor, UiTestKit::ModalContext& modal) {
        EXPECT_EQ(editor.List_Get()->GetCount(), 0);
        EXPECT_EQ(editor.List_Get()->GetCurSel(), -1);
        // Delete, up and down have no selected row to work on here; each click must go through
        // without a notice or a change to the file.
        for (const wchar_t* button : {L"S104", L"S283", L"S279"})
            EXPECT_TRUE(modal.clickButton(button)) << button;
        EXPECT_EQ(editor.List_Get()->GetCount(), 0);
        modal.close(1);
    });
    EXPECT_EQ(settingstest::File_Read(settingstest::SettingsFolder() / "ConfigType.xml"), before);
    EXPECT_TRUE(Notices_Of(m_bus).empty());
}

TEST_F(ConfigTypeEdit, TreeGeometryAndShot)
{
    UiTestKit::HostWindow host;
    host.show();
    configType_run(host.hwnd(), [](ConfigTypeEdit_Control& editor, UiTestKit::ModalContext& modal) {
        UiTestKit::expectGeometryValid(modal.root());
        // The title row: a square close button of 0.8 times the title's height, a one-pixel line.
        DuiLib::CButtonUI* close = editor.CloseButton_Get();
        DuiLib::CLabelUI* title = UiTestKit::find<DuiLib::CLabelUI>(modal.root(), L"S74 S274");
        ASSERT_NE(title, nullptr);
        // Rounded, not cut off: a title 17 high gives 13.6 and one 18 high gives 14.4, and both
        // make a side of 14, whereas truncating would turn the first into 13.
        const int side = static_cast<int>(std::lround(0.8 * title->GetFixedHeight()));
        EXPECT_EQ(close->GetFixedWidth(), side);
        EXPECT_EQ(close->GetFixedHeight(), side);
        // With the kit's font.
        EXPECT_EQ(side, 14);
        EXPECT_EQ(editor.List_Get()->GetFixedWidth(), 400);
        EXPECT_EQ(editor.List_Get()->GetFixedHeight(), 300);
        modal.close(1);
    });
    // The shot, of the editor opened again in the operator's words (the title above is found by its ids).
    {
        // Lives only for this block, so the tree dump further down is not taken under it.
        const UiTestKit::WordsShown words;
        configType_run(host.hwnd(), [](ConfigTypeEdit_Control& editor, UiTestKit::ModalContext& modal) {
            UiTestKit::expectGeometryValid(modal.root());
            UiTestKit::shot(editor.GetHWND(), "ConfigTypeEdit_Control");
            modal.close(1);
        });
    }
    const HWND owner = host.hwnd();
    // The builder opens an editor of its own and dumps it from inside the script, while the window
    // and its controls still exist.
    EXPECT_UI_WINDOW_TREE_GOLDEN("ConfigTypeEdit_Control", [owner](const auto& dump) {
        configType_run(owner, [dump](ConfigTypeEdit_Control&, UiTestKit::ModalContext& modal) {
            dump(modal.root());
            modal.close(1);
        });
    });
}

// The machines the program's tours run on carry their configuration sets: the editor opens on them
// without a store the test filled, and the set in use is the one their file names.
TEST(ConfigTypeEditMachines, TheMachinesSetsAreListedWithTheOneInUse)
{
    // A plain TEST without the fixture, so nothing overwrites the sets each profile comes with.
    // The machine is built inside the loop and is gone before the next profile starts.
    for (const char* profile : {"usb3-default", "packet-link"})
    {
        SCOPED_TRACE(profile);
        UiTestKit::UiMachine machine(profile);
        EXPECT_EQ(GC_Helper::ConfigType().Current_Name_Get(), L"Standard");
        UiTestKit::HostWindow host;
        host.show();
        configType_run(host.hwnd(), [](ConfigTypeEdit_Control& editor, UiTestKit::ModalContext& modal) {
            EXPECT_EQ(configType_rows(editor), (ConfigTypeNames{L"Standard", L"Textile"}));
            // Row 0 and the set in use are both Standard here, so this does not show that the
            // selection follows the set in use.
            EXPECT_EQ(editor.List_Get()->GetCurSel(), 0);
            modal.close(1);
        });
    }
}
