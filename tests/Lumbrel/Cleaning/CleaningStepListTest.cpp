// The step list of a cleaning procedure and its two dialogs without a board: what it shows for each
// procedure, what each button stores and refuses, the step dialogs of every type, the single-step
// runs, and its shots.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include "CleaningQtSupport.h"
#include "Enum_2_String.h"
#include "GCSerialize_Base.h"
#include "IPwcBase_Control.h"
#include "LumbrelText.h"
#include "PwcOperationEdit_Control.h"
#include "PwcOperationSingle_Control.h"
#include "PwcOperationType_Control.h"

namespace
{
using namespace CleaningQt;

// The table, the dialogs' titles and the type box show this same text, so the tests compare
// against the string table's entry instead of a literal.
QString CleaningStepListTest_Name(EPwcOperationType type)
{
    return QString::fromStdWString(Enum_2_String::from_EPWCOperationType(type));
}

// Chooses the step type in the type dialog by keyboard, then confirms; a step dialog that follows
// runs the given answer (OK when none is given).
std::function<void(QDialog*)> CleaningStepListTest_Add(EPwcOperationType type, std::function<void(QDialog*)> step = {})
{
    // Both arguments are captured by value, because the returned function runs after this call has
    // ended, and it runs once for each dialog that opens.
    return [type, step](QDialog* dialog) {
        // One callback meets both dialogs of an add: the type dialog first, then the step dialog.
        // The cast tells them apart, which is why a completed add counts two answers.
        if (dynamic_cast<PwcOperationType_Control*>(dialog) == nullptr)
        {
            // An empty std::function tests false here; calling it would throw
            // std::bad_function_call, so the plain OK stands in for it.
            if (step)
                step(dialog);
            else
                Click(dialog, LumbrelText::Text(287));
            return;
        }
        auto* box = dialog->findChild<QComboBox*>();
        // A failed ASSERT returns from this lambda only, not from the test, and needs the lambda
        // to return void.
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // Home gives the search a known start, whichever entry the dialog had preselected, so that
        // pressing Down can reach every entry.
        QTest::keyClick(box, Qt::Key_Home);
        // The guard ends the search after count() presses. For a type the box does not offer, the
        // selection stops at the last entry and the assertion below fails, instead of the loop
        // running for ever.
        for (int guard = 0; box->currentText() != CleaningStepListTest_Name(type) && guard < box->count(); ++guard)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentText(), CleaningStepListTest_Name(type));
        Click(dialog, LumbrelText::Text(287));
    };
}

// Holds one page at a time together with a borrowed pointer to its table. The tests act through
// the page's buttons and compare the table, the settings in memory and the settings in the file,
// which can differ after a refused save.
class CleaningStepList : public Fixture
{
protected:
    // Index counts from 0, and -1 stands for no procedure. A second call replaces the page and
    // looks up its table anew, so a table pointer kept from before must not be used. A failed
    // ASSERT in here leaves only Open, and the test goes on after it.
    void Open(EPwcCleanType type, int index)
    {
        m_page = std::make_unique<PwcOperationEdit_Control>();
        m_page->resize(760, 360);
        m_page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
        m_table = m_page->findChild<QTableView*>();
        m_page->InputParam_Set(type, index);
    }
    void TearDown() override
    {
        // Members are destroyed only after TearDown has run, so the page is closed by hand while
        // the fixture's set-up still stands.
        m_page.reset();
        Fixture::TearDown();
    }
    Names Types() const { return Column(m_table, 0); }
    Names Contents() const { return Column(m_table, 1); }
    // Reads the file, not the memory: the reload first replaces the settings in memory and so
    // drops any change that was not saved. A test that also checks the memory must do so before
    // calling this.
    std::vector<EPwcOperationType> Stored() const
    {
        UiTestKit::UiMachine::reloadSettings();
        return StepTypes(EPwcCleanType::Operator_2, 0);
    }
    // Clicks a button of the page by its string-table number. It is not the Press of CleaningQt,
    // which makes an answer for a DialogAnswer.
    void Press_(int caption) { Click(m_page.get(), LumbrelText::Text(caption)); }

    std::unique_ptr<PwcOperationEdit_Control> m_page;
    // Owned by the page; valid until the next Open or TearDown.
    QTableView* m_table = nullptr;
};

using CleaningStepListTest_T = EPwcOperationType;
} // namespace

TEST_F(CleaningStepList, ShowsTheNamedProcedureOrNothing)
{
    Open(EPwcCleanType::Operator_2, 0);
    EXPECT_EQ(Types(), (Names{CleaningStepListTest_Name(CleaningStepListTest_T::Wait).toStdWString(),
                              CleaningStepListTest_Name(CleaningStepListTest_T::Move_X).toStdWString(),
                              CleaningStepListTest_Name(CleaningStepListTest_T::GoHome_Y).toStdWString()}));
    // The expected text comes from a record built here with the same 500 ms, so the test does not
    // repeat the wording of the content column.
    CPWCParam_Wait wait;
    wait.duration_ms(500);
    EXPECT_EQ(Contents()[0], wait.to_string_Content());
    EXPECT_EQ(CurrentRow(m_table), 0);

    // None, a procedure the type lacks, an empty one: the headers alone; Add opens nothing.
    for (const auto& [type, index] : {std::pair{EPwcCleanType::Operator_2, -1}, std::pair{EPwcCleanType::Operator_2, 2},
                                      std::pair{EPwcCleanType::Operator_1, 0}, std::pair{EPwcCleanType::Operator_2, 1}})
    {
        // The same page is used throughout, so the first pass also proves that the three rows
        // shown before are cleared. The empty procedure comes last on purpose: the button presses
        // after the loop need it to be the one shown.
        m_page->InputParam_Set(type, index);
        EXPECT_EQ(m_table->model()->rowCount(), 0) << index;
        EXPECT_EQ(m_table->model()->columnCount(), 2);
        EXPECT_EQ(m_table->model()->headerData(1, Qt::Horizontal).toString(), LumbrelText::Text(75));
        // The answer must be in place before the click, because the dialog opens and is answered
        // while the click runs; answered() is read right after it.
        DialogAnswer answer(Press(LumbrelText::Text(50)));
        Press_(9);
        // Only the last pair has index 1, the empty procedure that exists: there the type dialog
        // opens once and is cancelled. For -1, for 2 and for the type without procedures no dialog
        // opens, so the count stays 0.
        EXPECT_EQ(answer.answered(), index == 1 ? 1 : 0) << "only a procedure that exists gets a step";
    }
    // An empty procedure: Edit, Delete, Copy and the moves do nothing; Execute refuses.
    for (const int caption : {123, 98, 78, 274, 270})
        Press_(caption);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    Press_(140);
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, LumbrelText::Text(148).toStdWString());
    // Read without a reload, so it shows that the cancelled Add and the idle buttons changed
    // nothing in memory either.
    EXPECT_TRUE(StepTypes(EPwcCleanType::Operator_2, 1).empty());
}

TEST_F(CleaningStepList, AddAppendsAndSelectsTheNewStep)
{
    Open(EPwcCleanType::Operator_2, 0);
    // A homing step has no editor: its dialog holds only OK and Cancel, and OK adds the defaults.
    int spinBoxes = -1;
    {
        DialogAnswer answer(CleaningStepListTest_Add(CleaningStepListTest_T::GoHome_X, [&spinBoxes](QDialog* dialog) {
            // QAbstractSpinBox is the common base of the integer and the decimal spin boxes, so an
            // editor of either kind would be counted.
            spinBoxes = static_cast<int>(dialog->findChildren<QAbstractSpinBox*>().size() +
                                         dialog->findChildren<QComboBox*>().size());
            EXPECT_EQ(dialog->findChildren<QPushButton*>().size(), 2);
            EXPECT_EQ(dialog->windowTitle(), CleaningStepListTest_Name(CleaningStepListTest_T::GoHome_X));
            Click(dialog, LumbrelText::Text(287));
        }));
        Press_(9);
        EXPECT_EQ(answer.answered(), 2);
    }
    // The variable started at -1, so 0 proves both that the step dialog was reached and that it
    // held no editor.
    EXPECT_EQ(spinBoxes, 0);
    EXPECT_EQ(Stored(), (std::vector<CleaningStepListTest_T>{
                            CleaningStepListTest_T::Wait, CleaningStepListTest_T::Move_X,
                            CleaningStepListTest_T::GoHome_Y, CleaningStepListTest_T::GoHome_X}));
    EXPECT_EQ(CurrentRow(m_table), 3);

    // A cancelled type or step dialog adds nothing.
    {
        DialogAnswer answer(Press(LumbrelText::Text(50)));
        Press_(9);
    }
    {
        // Confirms the type and cancels the step dialog that follows, where the block before
        // cancelled the type dialog itself. The count of two shows that the second dialog was
        // really reached.
        DialogAnswer answer(CleaningStepListTest_Add(CleaningStepListTest_T::GoHome_Z, Press(LumbrelText::Text(50))));
        Press_(9);
        EXPECT_EQ(answer.answered(), 2);
    }
    EXPECT_EQ(Stored().size(), 4u);
}

TEST_F(CleaningStepList, DeleteCopyAndMovesKeepTheSelectionOnTheirStep)
{
    Open(EPwcCleanType::Operator_2, 0);
    ClickRow(m_table, 1);
    // Copies Move_X from row 1: Wait, Move_X, GoHome_Y becomes Wait, Move_X, GoHome_Y, Move_X, and
    // the selection goes to row 3.
    Press_(78);
    EXPECT_EQ(Stored(),
              (std::vector<CleaningStepListTest_T>{CleaningStepListTest_T::Wait, CleaningStepListTest_T::Move_X,
                                                   CleaningStepListTest_T::GoHome_Y, CleaningStepListTest_T::Move_X}));
    EXPECT_EQ(CurrentRow(m_table), 3) << "the copy, at the end";

    Press_(270);
    EXPECT_EQ(Stored().size(), 4u) << "the last does not move down";
    ClickRow(m_table, 0);
    Press_(274);
    EXPECT_EQ(Stored()[0], CleaningStepListTest_T::Wait) << "the first does not move up";
    // Wait goes from row 0 to row 1 and the selection goes with it, so the move up further on acts
    // on the same step and restores the former order without another click.
    Press_(270);
    EXPECT_EQ(Stored(),
              (std::vector<CleaningStepListTest_T>{CleaningStepListTest_T::Move_X, CleaningStepListTest_T::Wait,
                                                   CleaningStepListTest_T::GoHome_Y, CleaningStepListTest_T::Move_X}));
    EXPECT_EQ(CurrentRow(m_table), 1);
    Press_(274);
    EXPECT_EQ(Stored(),
              (std::vector<CleaningStepListTest_T>{CleaningStepListTest_T::Wait, CleaningStepListTest_T::Move_X,
                                                   CleaningStepListTest_T::GoHome_Y, CleaningStepListTest_T::Move_X}));
    EXPECT_EQ(CurrentRow(m_table), 0);

    // Delete asks nothing; the last row's delete selects the new last, the only step's empties it.
    ClickRow(m_table, 3);
    // Four rows become three, so the selected row 3 no longer exists and the selection falls back
    // to row 2.
    Press_(98);
    EXPECT_EQ(CurrentRow(m_table), 2);
    ClickRow(m_table, 1);
    Press_(98);
    EXPECT_EQ(Stored(),
              (std::vector<CleaningStepListTest_T>{CleaningStepListTest_T::Wait, CleaningStepListTest_T::GoHome_Y}));
    EXPECT_EQ(CurrentRow(m_table), 1) << "the step that moved up";
    Press_(98);
    // No row is clicked between these two deletes: the second one works only because the first, on
    // the last row, left row 0 selected.
    Press_(98);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(m_table->model()->rowCount(), 0);
}

TEST_F(CleaningStepList, ARefusedSaveLeavesTheTableAsItWas)
{
    Open(EPwcCleanType::Operator_2, 0);
    wendlecot_test::Serialize_Refuse(L"PWCConfigTool.xml");
    ClickRow(m_table, 1);
    Press_(98);
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(m_table->model()->rowCount(), 3) << "not rebuilt";
    // This must come before Stored(), whose reload would replace the two steps in memory with the
    // three in the file.
    EXPECT_EQ(StepTypes(EPwcCleanType::Operator_2, 0).size(), 2u) << "the change stays in memory";
    EXPECT_EQ(Stored().size(), 3u) << "and not in the file";
}

TEST_F(CleaningStepList, EditReplacesTheStepInPlaceOnlyOnOk)
{
    Open(EPwcCleanType::Operator_2, 0);
    // Names the first step in memory only. Nothing here saves it, so the name can be found after
    // the reload only if the confirmed edit kept it and wrote it with the step.
    GC_Helper::PWCConfigTool()
        .PWCConfigCleanData_Get(EPwcCleanType::Operator_2)
        ->CleanData_Sub_Get(0)
        ->PWCParam_Get(0)
        ->name(L"soak");
    const auto edit = [](int value) {
        return [value](QDialog* dialog) {
            auto* box = dialog->findChild<QSpinBox*>();
            ASSERT_NE(box, nullptr);
            // Checked in both dialogs: the second one still starting at 500 shows that the
            // cancelled 900 left no trace.
            EXPECT_EQ(box->value(), 500) << "the stored duration";
            // With the old text selected the typed digits replace it; otherwise they would be
            // added to the 500.
            box->selectAll();
            QTest::keyClicks(box, QString::number(value));
            // The value also picks the button: 750 is confirmed with OK, any other value is
            // cancelled.
            Click(dialog, LumbrelText::Text(value == 750 ? 287 : 50));
        };
    };
    {
        DialogAnswer answer(edit(900));
        // The last argument makes it a double click, which opens the same editor as the Edit
        // button.
        ClickRow(m_table, 0, true);
        EXPECT_EQ(answer.answered(), 1);
    }
    {
        DialogAnswer answer(edit(750));
        Press_(123);
    }
    // From here on the values are those of the file, so the checks cover the save as well as the
    // edit.
    UiTestKit::UiMachine::reloadSettings();
    const std::vector<const PWCParam_Base*> steps =
        GC_Helper::PWCConfigTool().CleanParam_Get(EPwcCleanType::Operator_2, 0);
    ASSERT_EQ(steps.size(), 3u);
    const auto* wait = dynamic_cast<const CPWCParam_Wait*>(steps[0]);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->duration_ms(), 750);
    EXPECT_EQ(wait->name(), L"soak") << "the step keeps its name";
    EXPECT_EQ(CurrentRow(m_table), 0);
}

TEST_F(CleaningStepList, ExecuteRunsTheSelectedStepOnlyWhenReady)
{
    Open(EPwcCleanType::Operator_2, 0);
    m_machine->status(EFallowmere::Printing);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    Press_(140);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing);
    // The announced box has been used up, so the refusal was shown and did not just pass silently.
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);

    m_machine->status(EFallowmere::Ready);
    // Setting the status through the machine adds no transition, so a single entry here would mean
    // that the refused click had started a run.
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty()) << "nothing ran";
    Press_(140);
    // The wait runs under the Clean status and gives Ready back at its end.
    EXPECT_TRUE(UiTestKit::waitUntil(RunEnded, 60000));
}

TEST(CleaningStepDialog, KnowsARecordClassForEveryTypeUpToNineteen)
{
    UiTestKit::UiMachine machine("usb3-default");
    // Goes past both ends of the known range: 0 below it, 20 and 21 above it.
    for (int value = 0; value <= 21; ++value)
    {
        const auto type = static_cast<EPwcOperationType>(value);
        PwcOperationSingle_Control dialog;
        dialog.Initialize(type);
        PWCParam_Base* out = nullptr;
        const bool got = dialog.PWCParam_Get(out);
        // PWCParam_Get hands the record over to the caller, so it is owned here at once. Where it
        // fails, the pointer is still the null it started as, and there is nothing to delete.
        const std::unique_ptr<PWCParam_Base> record(out);
        const bool known = value >= 1 && value <= 19;
        EXPECT_EQ(got, known) << value;
        EXPECT_EQ(record != nullptr, known) << value;
        if (record)
        {
            EXPECT_EQ(record->type(), type);
        }
        // Null is refused for every value, whether the type is known or not.
        EXPECT_FALSE(dialog.PWCParam_Set(nullptr));
    }
}

TEST_F(CleaningStepList, Shot)
{
    Open(EPwcCleanType::Operator_2, 0);
    LumbrelTest::Shot(m_page.get(), "PwcOperationEdit_Control", "steps");
    m_page->InputParam_Set(EPwcCleanType::Operator_2, -1);
    LumbrelTest::Shot(m_page.get(), "PwcOperationEdit_Control", "none");
    PwcOperationType_Control types;
    LumbrelTest::Shot(&types, "PwcOperationType_Control");
    PwcOperationSingle_Control homing;
    homing.Initialize(EPwcOperationType::GoHome_X);
    LumbrelTest::Shot(&homing, "PwcOperationSingle_Control", "no-editor");
    for (const int index : {0, -1})
        EXPECT_UI_QT_TREE_GOLDEN(index == 0 ? "Lumbrel_PwcOperationEdit_Control_steps" : "Lumbrel_PwcOperationEdit_Control_none", [&] {
            // Builds a new page for the comparison and drops the one before; m_page stays the
            // owner of the pointer that is returned.
            Open(EPwcCleanType::Operator_2, index);
            return m_page.get();
        });
    std::unique_ptr<PwcOperationType_Control> typesGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PwcOperationType_Control", LumbrelTest::Maker(typesGolden));
    std::unique_ptr<PwcOperationSingle_Control> homingGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PwcOperationSingle_Control_no-editor", LumbrelTest::Maker(homingGolden),
                             [](QWidget* page) { static_cast<PwcOperationSingle_Control*>(page)->Initialize(EPwcOperationType::GoHome_X); });
}
