// The step list editor without a board: no programme, the type chooser and the step dialog that make
// a new step (a homing step without an editor, a wait step through a test editor), editing, copying,
// deleting and moving steps, a refused save, and the run of one step.
#include <gtest/gtest.h>

#include <typeinfo>

#include "ButtonUI_Custom.h"
#include "CleaningTestSupport.h"
#include "ComboUI_Custom.h"
#include "EditUI_Custom.h"
#include "IPwcBase_Control.h"
#include "PWCConfigTool_Control.h"
#include "PwcEdit_Common.h"
#include "PwcOperationEdit_Control.h"
#include "PwcOperationType_Control.h"

namespace
{
using namespace CleaningTest;
using B = PwcEdit_Common;

// A wait step's editor of one edit, as the editor pages are made.
class CleaningTestWaitEditor : public DuiLib::CContainerUI, public IPwcBase_Control
{
public:
    explicit CleaningTestWaitEditor(DuiLib::CPaintManagerUI* pm)
    {
        // The edit becomes a child of this container through Add, and m_edit stays as a plain
        // pointer for the tests to read and type into.
        m_edit = EditUI_Custom::create_instance(pm);
        m_edit->SetFixedWidth(120);
        m_edit->SetFixedHeight(28);
        Add(m_edit);
        SetFixedWidth(120);
        SetFixedHeight(28);
    }
    bool Param_Get(PWCParam_Base* param) override
    {
        auto* wait = dynamic_cast<CPWCParam_Wait*>(param);
        // The cast gives null for a record of another class and for a null pointer alike, and both
        // are refused without touching anything.
        if (!wait)
            return false;
        // std::stoi throws on a text that does not start with a number, so this editor must only
        // be given digits, as in the tests with 750 and 900.
        wait->duration_ms(std::stoi(EditUI_Custom::EditUI_2_str(m_edit)));
        return true;
    }
    bool Param_Set(const PWCParam_Base* param) override
    {
        const auto* wait = dynamic_cast<const CPWCParam_Wait*>(param);
        if (!wait)
            return false;
        m_edit->SetText(std::to_wstring(wait->duration_ms()).c_str());
        return true;
    }
    DuiLib::CControlUI* Widget_Get() override { return this; }
    EditUI_Custom* m_edit = nullptr;
};

void waitEditor_Install()
{
    // The row belongs to the dialog class and not to one dialog, so it has to be set before the
    // click that opens the dialog.
    PwcOperationSingle_Control::EditorRow_Test_Set(EPwcOperationType::Wait, [](DuiLib::CPaintManagerUI* pm) -> IPwcBase_Control* {
        return new CleaningTestWaitEditor(pm);
    });
}

// The chooser: the item at index picked (none for -1), then the button.
void chooser_Answer(int index, const std::wstring& button)
{
    // Only registers the answer; the lambda runs later, when a click opens the window. Tests
    // therefore call this before the click and in the order the windows appear. The index and the
    // button text are captured by value because this function has returned by then.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [index, button](UiTestKit::ModalContext& modal) {
        auto* chooser = dynamic_cast<PwcOperationType_Control*>(modal.window());
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(modal.record().windowClass, L"opTypeControl");
        if (index >= 0)
        {
            ASSERT_TRUE(UiTestKit::pickItem(chooser->Type_Combo(), index));
        }
        EXPECT_TRUE(modal.clickButton(button));
    });
}

// The step dialog: the test editor's edit read and typed into (when it has one), then the button.
void step_Answer(const wchar_t* typed, const std::wstring& button, std::wstring* shown = nullptr, bool* hasEditor = nullptr)
{
    // The pointers shown and hasEditor are copied, not what they point to, so the caller's
    // variables must live until the click has been handled.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [=](UiTestKit::ModalContext& modal) {
        auto* dialog = dynamic_cast<PwcOperationSingle_Control*>(modal.window());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(modal.record().windowClass, L"PwcOperationSingle_Control");
        // Null when the dialog has no editor or one of another class. Reading and typing are then
        // skipped, and only the button is pressed.
        auto* editor = dynamic_cast<CleaningTestWaitEditor*>(dialog->Editor_Get());
        if (hasEditor)
            *hasEditor = dialog->Editor_Get() != nullptr;
        // Read before anything is typed, so it holds the value the dialog opened with.
        if (editor && shown)
            *shown = editor->m_edit->GetText().str();
        if (editor && typed)
        {
            EXPECT_TRUE(UiTestKit::typeAndLeave(editor->m_edit, typed));
        }
        EXPECT_TRUE(modal.clickButton(button));
    });
}

class CleaningStepList : public CleaningFixture
{
protected:
    // The window receives the page, so m_page and the helpers built on it are usable only while
    // the caller's host lives. Called without further arguments, it shows the programme "A" that
    // storedA reads.
    PwcOperationEdit_Control* open(UiTestKit::HostWindow& host, EPwcCleanType type = EPwcCleanType::Operator_2, int index = 0)
    {
        // On the tool page, as the operator meets it.
        auto* tool = new PWCConfigTool_Control(host.pmp());
        host.add(tool);
        host.show();
        m_page = tool->OperationEdit_Get();
        m_page->InputParam_Set(type, index);
        return m_page;
    }
    ButtonUI_Custom* button(int which) const { return m_page->Buttons_Get().at(static_cast<size_t>(which)); }
    DuiLib::CListUI* list() const { return m_page->List_Get(); }
    // The stored steps of "A", as a fresh store reads them.
    static std::vector<const PWCParam_Base*> storedA()
    {
        // Reloading first means that a change which never got saved is not seen. The returned
        // pointers are the store's own records, so read them before the next reload.
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::PWCConfigTool().CleanParam_Get(EPwcCleanType::Operator_2, 0);
    }
    PwcOperationEdit_Control* m_page = nullptr;
};
} // namespace

TEST_F(CleaningStepList, WithoutAProgrammeTheListIsEmptyAndAddOpensNothing)
{
    UiTestKit::HostWindow host;
    open(host);
    // The three rows of the default programme come first, so the zero in the loop shows that the
    // list was really cleared.
    EXPECT_EQ(list()->GetCount(), 3);
    // Three ways to have no programme: a negative index, a type without one and an index past the
    // last. Add must do nothing in each of them.
    for (const auto& [type, index] : {std::pair{EPwcCleanType::Operator_2, -1}, {EPwcCleanType::Operator_1, 0}, {EPwcCleanType::Operator_2, 2}})
    {
        m_page->InputParam_Set(type, index);
        EXPECT_EQ(list()->GetCount(), 0);
        ASSERT_TRUE(UiTestKit::click(button(B::Button_Add)));
    }
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(CleaningStepList, AddMakesTheChosenTypesStepInTheStepDialog)
{
    UiTestKit::HostWindow host;
    open(host);
    // OK without a pick, and with no types offered: the failure box, nothing added.
    std::wstring text;
    // The answers are queued in the order the windows open: the chooser, then the failure box that
    // its OK brings up.
    chooser_Answer(-1, Ok);
    box_Answer(Ok, &text);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Add)));
    EXPECT_EQ(text, L"S155");
    ASSERT_TRUE(GC_Helper::PWCConfigTool().AvailableOperationList_Set({}, false));
    chooser_Answer(-1, Ok);
    box_Answer(Ok);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Add)));
    // Puts types back after the empty list, and the order counts: from here index 0 in the chooser
    // is Wait and index 1 is GoHome_Y.
    ASSERT_TRUE(GC_Helper::PWCConfigTool().AvailableOperationList_Set({EPwcOperationType::Wait, EPwcOperationType::GoHome_Y}, false));
    // The chooser cancelled or closed, the step dialog cancelled: nothing.
    chooser_Answer(1, Cancel);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Add)));
    chooser_Answer(1, L"opTypeControl_Close");
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Add)));
    chooser_Answer(1, Ok);
    step_Answer(nullptr, TitleClose);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Add)));
    // One check for all the attempts above: none of them may have added a row.
    EXPECT_EQ(list()->GetCount(), 3);

    // A homing step: the dialog has no editor; OK gives a default record, appended and selected.
    bool hasEditor = true;
    // hasEditor starts as true, so the false expected below proves that the answer ran in the
    // dialog.
    chooser_Answer(1, Ok);
    step_Answer(nullptr, Ok, nullptr, &hasEditor);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Add)));
    EXPECT_FALSE(hasEditor);
    EXPECT_EQ(rows_Of(list()), (Rows{L"Wait", L"Move_X", L"GoHome_Y", L"GoHome_Y"}));
    EXPECT_EQ(list()->GetCurSel(), 3);
    ASSERT_EQ(storedA().size(), 4u);
    // typeid compares the exact class of the stored record, which a dynamic_cast to a base would
    // not.
    EXPECT_EQ(typeid(*storedA()[3]), typeid(CPWCParam_GoHome_Y));

    // A wait step through the test editor of the table.
    waitEditor_Install();
    chooser_Answer(0, Ok);
    step_Answer(L"750", Ok);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Add)));
    EXPECT_EQ(rows_Of(list(), 1).back(), L"duration 750 ms");
    EXPECT_EQ(list()->GetCurSel(), 4);
    const auto steps = storedA();
    ASSERT_EQ(steps.size(), 5u);
    // Must hold before the static_cast below, which does not check the class itself.
    ASSERT_EQ(steps[4]->type(), EPwcOperationType::Wait);
    EXPECT_EQ(static_cast<const CPWCParam_Wait*>(steps[4])->duration_ms(), 750);
}

TEST_F(CleaningStepList, EditReplacesTheStepByTheDialogsRecordAndCancelKeepsIt)
{
    waitEditor_Install();
    UiTestKit::HostWindow host;
    open(host);
    std::wstring shown;
    // 900 is typed and then cancelled. The dialog works on its own values, so both the 500 shown
    // at the start and the stored 500 must stand.
    step_Answer(L"900", Cancel, &shown);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Edit)));
    EXPECT_EQ(shown, L"500");
    EXPECT_EQ(static_cast<const CPWCParam_Wait*>(storedA()[0])->duration_ms(), 500);

    step_Answer(L"900", Ok);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Edit)));
    EXPECT_EQ(rows_Of(list(), 1)[0], L"duration 900 ms");
    EXPECT_EQ(static_cast<const CPWCParam_Wait*>(storedA()[0])->duration_ms(), 900);

    // Row 1 (the test editor is for waits only): replaced by the dialog's new record of its class.
    const PWCParam_Base* before = GC_Helper::PWCConfigTool().CleanParam_Get(EPwcCleanType::Operator_2, 0)[1];
    ASSERT_TRUE(UiTestKit::pickRow(list(), 1));
    step_Answer(nullptr, Ok);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Edit)));
    const PWCParam_Base* after = GC_Helper::PWCConfigTool().CleanParam_Get(EPwcCleanType::Operator_2, 0)[1];
    EXPECT_NE(after, before);
    EXPECT_EQ(typeid(*after), typeid(CPWCParam_Move_X));
    EXPECT_EQ(list()->GetCurSel(), 1);
}

TEST_F(CleaningStepList, MovesStopAtTheEndsCopyAppendsAtTheEndAndDeleteAsksNothing)
{
    UiTestKit::HostWindow host;
    open(host);
    // Row 0 is selected at the start, so moving up has nowhere to go; the same holds below for
    // moving the last row down.
    ASSERT_TRUE(UiTestKit::click(button(B::Button_MoveUp)));
    ASSERT_TRUE(UiTestKit::pickRow(list(), 2));
    ASSERT_TRUE(UiTestKit::click(button(B::Button_MoveDown)));
    EXPECT_EQ(rows_Of(list()), (Rows{L"Wait", L"Move_X", L"GoHome_Y"}));
    ASSERT_TRUE(UiTestKit::pickRow(list(), 0));
    ASSERT_TRUE(UiTestKit::click(button(B::Button_MoveDown)));
    EXPECT_EQ(rows_Of(list()), (Rows{L"Move_X", L"Wait", L"GoHome_Y"}));
    // The selection follows the moved step, which is why the next move up brings the same step
    // back.
    EXPECT_EQ(list()->GetCurSel(), 1);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_MoveUp)));
    EXPECT_EQ(rows_Of(list()), (Rows{L"Wait", L"Move_X", L"GoHome_Y"}));
    EXPECT_EQ(list()->GetCurSel(), 0);

    ASSERT_TRUE(UiTestKit::click(button(B::Button_Copy)));
    EXPECT_EQ(rows_Of(list()), (Rows{L"Wait", L"Move_X", L"GoHome_Y", L"Wait"}));
    // The copy of row 0 goes to the end, not behind its original, and becomes the selected row.
    // The delete below therefore removes the copy, and the selection falls back to the new last
    // row, 2.
    EXPECT_EQ(list()->GetCurSel(), 3);
    EXPECT_EQ(storedA().size(), 4u);

    ASSERT_TRUE(UiTestKit::click(button(B::Button_Delete)));
    EXPECT_EQ(rows_Of(list()), (Rows{L"Wait", L"Move_X", L"GoHome_Y"}));
    EXPECT_EQ(list()->GetCurSel(), 2);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    const auto steps = storedA();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0]->type(), EPwcOperationType::Wait);
}

TEST_F(CleaningStepList, ARefusedSaveLeavesTheListOnTheStoresMemory)
{
    UiTestKit::HostWindow host;
    open(host);
    // From here saving this settings file fails. storedA would read the old file again, so the
    // test compares with the store's memory instead.
    wendlecot_test::Serialize_Refuse(L"PWCConfigTool.xml");
    // The order matters, as each button acts on the row the previous one left selected: the copy
    // lands on row 3, the move takes it to row 2, and the delete removes it there.
    for (const int which : {B::Button_Copy, B::Button_MoveUp, B::Button_Delete})
    {
        SCOPED_TRACE(which);
        // A new mark for each button, so every refused save has to log its own failure.
        const LogMark mark;
        ASSERT_TRUE(UiTestKit::click(button(which)));
        EXPECT_TRUE(mark.Has("failure"));
        std::vector<std::wstring> memory;
        for (const PWCParam_Base* step : GC_Helper::PWCConfigTool().CleanParam_Get(EPwcCleanType::Operator_2, 0))
            memory.push_back(step->to_string_Title());
        EXPECT_EQ(rows_Of(list()), memory);
    }
    // Copy appended Wait last, move up took it before GoHome_Y, delete removed it again.
    EXPECT_EQ(rows_Of(list()), (Rows{L"Wait", L"Move_X", L"GoHome_Y"}));
    EXPECT_EQ(list()->GetCurSel(), 2);
}

TEST_F(CleaningStepList, ExecuteRunsTheSelectedStepOnlyInReady)
{
    using T = std::pair<EFallowmere, EFallowmere>;
    UiTestKit::HostWindow host;
    open(host);
    // A status other than Ready: the click brings up a box, and no status change may be recorded.
    m_machine.status(EFallowmere(14));
    box_Answer(Ok);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Execute)));
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());

    m_machine.status(EFallowmere::Ready);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Execute)));
    // The run does not finish within the click, so the test waits until both changes, into Clean
    // and back, are recorded.
    EXPECT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Transitions_Get().size() >= 2; }, 20000));
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<T>{{EFallowmere::Ready, EFallowmere::Clean}, {EFallowmere::Clean, EFallowmere::Ready}}));

    // Without this, the two changes of the finished run would still be in the list and the last
    // check would fail.
    PS_Helper::Transitions_Clear();
    // The status is Ready again, yet this programme also ends in a box without a run, so being in
    // Ready is not enough by itself.
    m_page->InputParam_Set(EPwcCleanType::Operator_2, 1);
    box_Answer(Ok);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Execute)));
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}
