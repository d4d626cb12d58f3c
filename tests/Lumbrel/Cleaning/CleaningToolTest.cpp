// The cleaning-procedure tool and its procedure list without a board: what it opens on and how the
// step list follows, what each button stores and refuses, the runs it starts, the head protection it
// suspends, and its shots.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>
#include <QTableView>

#include "CleaningQtSupport.h"
#include "Enum_2_String.h"
#include "GCSerialize_Base.h"
#include "LumbrelText.h"
#include "PWCConfigTool_Control.h"
#include "PwcConfigEdit_Control.h"
#include "PwcOperationEdit_Control.h"

namespace
{
using namespace CleaningQt;

// Types a name into the name dialog and confirms it.
std::function<void(QDialog*)> CleaningToolTest_Name(const QString& name)
{
    // The name is copied into the lambda, which runs only when the dialog opens, after the
    // caller's temporary string is gone.
    return [name](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // On a rename the box may already hold a name; selecting it lets the typed text replace it
        // instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, name);
        Click(dialog, LumbrelText::Text(287));
    };
}

// Drives the whole tool, with the procedure list and the step list as its two panes. The pointers
// to the panes and their tables are borrowed from m_tool and are looked up again by each Open.
// Expected failure boxes are counted, so that a test can prove at its end that no other one
// appeared.
class CleaningTool : public Fixture
{
protected:
    void Open()
    {
        m_tool = std::make_unique<PWCConfigTool_Control>();
        m_tool->resize(900, 700);
        m_tool->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_tool.get()));
        m_list = m_tool->findChild<PwcConfigEdit_Control*>();
        m_steps = m_tool->findChild<PwcOperationEdit_Control*>();
        ASSERT_TRUE(m_list && m_steps);
        // Both panes contain a table, so each is searched for within its own pane; a search from
        // the tool could give either.
        m_procedures = m_list->findChild<QTableView*>();
        m_stepTable = m_steps->findChild<QTableView*>();
        m_type = m_list->findChild<QComboBox*>();
    }
    void TearDown() override
    {
        // Closing the tool also gives head protection its former state back, so this has to happen
        // before the fixture is taken down.
        m_tool.reset();
        Fixture::TearDown();
    }
    Names Procedures() const { return Column(m_procedures); }
    Names Steps() const { return Column(m_stepTable); }
    // The failure box of the string table, answered.
    void ExpectFailureBox()
    {
        // To be called before the click that fails, once for each box. The box is answered during
        // the click, and the count is what CheckBoxes compares with.
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        m_failureBoxes++;
    }
    void CheckBoxes()
    {
        // Every announced box must have appeared, and the failure text must have been shown
        // exactly as often as announced. Other boxes, such as the question before a delete, are
        // not counted. Both numbers run over the whole test, so one call at its end covers
        // everything before it.
        EXPECT_EQ(UiTestKit::modalsPending(), 0u);
        size_t seen = 0;
        for (const UiTestKit::ModalRecord& record : UiTestKit::modalsSeen())
            seen += record.text == LumbrelText::Text(148).toStdWString() ? 1 : 0;
        EXPECT_EQ(seen, m_failureBoxes);
    }

    std::unique_ptr<PWCConfigTool_Control> m_tool;
    PwcConfigEdit_Control* m_list = nullptr;
    PwcOperationEdit_Control* m_steps = nullptr;
    QTableView* m_procedures = nullptr;
    QTableView* m_stepTable = nullptr;
    QComboBox* m_type = nullptr;
    size_t m_failureBoxes = 0;
};

const std::wstring CleaningToolTest_Wait = Enum_2_String::from_EPWCOperationType(EPwcOperationType::Wait);
} // namespace

TEST_F(CleaningTool, OpensOnTheStoredTypeAndTheStepsFollowTheSelection)
{
    Open();
    EXPECT_EQ(m_type->currentText().toStdWString(), Enum_2_String::from_EPwcCleanType(EPwcCleanType::Operator_2));
    EXPECT_EQ(Procedures(), (Names{L"A", L"B"}));
    EXPECT_EQ(CurrentRow(m_procedures), 0);
    ASSERT_EQ(Steps().size(), 3u);
    EXPECT_EQ(Steps()[0], CleaningToolTest_Wait);
    EXPECT_EQ(CurrentRow(m_stepTable), 0);

    ClickRow(m_procedures, 1);
    EXPECT_TRUE(Steps().empty()) << "B has no steps";

    // Another type is stored at once and its first procedure shown.
    m_type->setFocus();
    // Down selects the next entry, which takes the selector from Operator_2 to Auto, whose only
    // procedure is C.
    QTest::keyClick(m_type, Qt::Key_Down);
    EXPECT_EQ(Procedures(), (Names{L"C"}));
    EXPECT_EQ(CurrentRow(m_procedures), 0);
    // No button was pressed since the selection, so finding the new type after the reload shows
    // that the selector itself saved it.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PWCConfigTool().PwcConfigToolCommon_Get().cleanType, EPwcCleanType::Auto);
}

TEST_F(CleaningTool, AStoredTypeTheSelectorLacksIsReplacedByItsFirst)
{
    // The type has to be stored before the tool is opened, because opening is what reads it. Auto
    // is a type the selector offers, so it is kept, as the contrast to the case below.
    ASSERT_TRUE(
        GC_Helper::PWCConfigTool().PwcConfigToolCommon_Set(SPwcConfigToolCommon{.cleanType = EPwcCleanType::Auto}));
    Open();
    EXPECT_EQ(Procedures(), (Names{L"C"}));
    m_tool.reset();
    // Type 1 is not offered: the list, the selector and the actions agree on type 2.
    SPwcConfigToolCommon common{.cleanType = EPwcCleanType::Operator_1, .flag = true};
    // The flag is set so that the last check can tell a replaced type from a rewritten record: the
    // type changes to Operator_2 while the flag must stay true.
    ASSERT_TRUE(GC_Helper::PWCConfigTool().PwcConfigToolCommon_Set(common));
    Open();
    EXPECT_EQ(Procedures(), (Names{L"A", L"B"}));
    EXPECT_EQ(m_type->currentText().toStdWString(), Enum_2_String::from_EPwcCleanType(EPwcCleanType::Operator_2));
    UiTestKit::UiMachine::reloadSettings();
    // Read after a reload, so the replacement was written to the file and is not merely what the
    // selector displays.
    EXPECT_EQ(GC_Helper::PWCConfigTool().PwcConfigToolCommon_Get(),
              (SPwcConfigToolCommon{.cleanType = EPwcCleanType::Operator_2, .flag = true}));
}

TEST_F(CleaningTool, AddAndRenameRefuseTakenNames)
{
    Open();
    {
        DialogAnswer answer(CleaningToolTest_Name(QStringLiteral("D")));
        Click(m_list, LumbrelText::Text(9));
        EXPECT_EQ(answer.answered(), 1);
    }
    EXPECT_EQ(Procedures(), (Names{L"A", L"B", L"D"}));
    EXPECT_EQ(CurrentRow(m_procedures), 2);
    EXPECT_TRUE(Steps().empty());
    // StoredNames reads the file again, while the table shows what the page holds; the new
    // procedure must be in both.
    EXPECT_EQ(StoredNames(EPwcCleanType::Operator_2), (Names{L"A", L"B", L"D"}));

    // A taken name, on add and on rename (its own name too), changes nothing.
    ExpectFailureBox();
    {
        DialogAnswer answer(CleaningToolTest_Name(QStringLiteral("A")));
        Click(m_list, LumbrelText::Text(9));
    }
    ClickRow(m_procedures, 1);
    ExpectFailureBox();
    {
        DialogAnswer answer(CleaningToolTest_Name(QStringLiteral("B")));
        // Row 1 is B, so B is renamed to B. The check for taken names does not leave out the
        // procedure being renamed, hence the second failure box.
        Click(m_list, LumbrelText::Text(123));
    }
    EXPECT_EQ(Procedures(), (Names{L"A", L"B", L"D"}));

    // A double click renames; the procedure keeps its place and stays selected.
    {
        DialogAnswer answer(CleaningToolTest_Name(QStringLiteral("E")));
        ClickRow(m_procedures, 1, true);
        EXPECT_EQ(answer.answered(), 1);
    }
    // E stands in B's old place between A and D, so a rename replaces the name and does not move
    // the procedure to the end.
    EXPECT_EQ(Procedures(), (Names{L"A", L"E", L"D"}));
    EXPECT_EQ(CurrentRow(m_procedures), 1);
    EXPECT_EQ(StoredNames(EPwcCleanType::Operator_2), (Names{L"A", L"E", L"D"}));

    // Cancel leaves the list as it is.
    {
        DialogAnswer answer(Press(LumbrelText::Text(50)));
        Click(m_list, LumbrelText::Text(9));
    }
    EXPECT_EQ(Procedures(), (Names{L"A", L"E", L"D"}));
    // Exactly the two refusals showed the box; the accepted names and the cancelled dialog showed
    // none.
    CheckBoxes();
}

TEST_F(CleaningTool, DeleteAsksAndSelectsTheNextOrTheNewLast)
{
    Open();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDCANCEL));
    // Row 0 is selected from the opening on, so A is the procedure the question is about.
    Click(m_list, LumbrelText::Text(98));
    EXPECT_EQ(Procedures(), (Names{L"A", L"B"})) << "not confirmed";
    ASSERT_FALSE(UiTestKit::modalsSeen().empty());
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, LumbrelText::Text(98).toStdWString() + L"?");

    ClickRow(m_procedures, 1);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    Click(m_list, LumbrelText::Text(98));
    EXPECT_EQ(Procedures(), (Names{L"A"}));
    // B was the last row, so the selection falls back to row 0, and the step list follows it from
    // B's empty list to A's three steps.
    EXPECT_EQ(CurrentRow(m_procedures), 0);
    EXPECT_EQ(Steps().size(), 3u);

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    Click(m_list, LumbrelText::Text(98));
    EXPECT_TRUE(Procedures().empty());
    EXPECT_TRUE(Steps().empty()) << "an emptied list shows no steps";
    EXPECT_TRUE(StoredNames(EPwcCleanType::Operator_2).empty());

    // Nothing selected: the actions do nothing, Execute refuses.
    Click(m_list, LumbrelText::Text(98));
    Click(m_list, LumbrelText::Text(274));
    // Announced only here, just before Execute: a box opened by the delete or the move above would
    // not have been expected.
    ExpectFailureBox();
    Click(m_list, LumbrelText::Text(140));
    CheckBoxes();
}

TEST_F(CleaningTool, MovesAndCopiesKeepTheirProcedureSelected)
{
    Open();
    Click(m_list, LumbrelText::Text(274));
    EXPECT_EQ(Procedures(), (Names{L"A", L"B"})) << "the first does not move up";
    Click(m_list, LumbrelText::Text(270));
    // A goes from row 0 to row 1 and stays selected. The step counts tell the two apart: A has
    // three steps and B has none, so three steps mean that A is still the one shown.
    EXPECT_EQ(Procedures(), (Names{L"B", L"A"}));
    EXPECT_EQ(CurrentRow(m_procedures), 1);
    EXPECT_EQ(Steps().size(), 3u) << "A is still shown";
    Click(m_list, LumbrelText::Text(270));
    EXPECT_EQ(Procedures(), (Names{L"B", L"A"})) << "the last does not move down";
    Click(m_list, LumbrelText::Text(274));
    EXPECT_EQ(StoredNames(EPwcCleanType::Operator_2), (Names{L"A", L"B"}));

    // Into the shown type: appended, the source stays selected. Into type 3: appended there.
    {
        // Confirms the copy dialog unchanged, which leaves the shown type as the target. Unlike
        // add and rename, a copy may take a name that exists: the list then holds A twice.
        DialogAnswer answer(Press(LumbrelText::Text(287)));
        Click(m_list, LumbrelText::Text(78));
        EXPECT_EQ(answer.answered(), 1);
    }
    EXPECT_EQ(Procedures(), (Names{L"A", L"B", L"A"}));
    EXPECT_EQ(CurrentRow(m_procedures), 0);
    {
        DialogAnswer answer([](QDialog* dialog) {
            auto* box = dialog->findChild<QComboBox*>();
            box->setFocus();
            // Moves the target one entry on, from Operator_2 to Auto. The shown list must then
            // stay at its three rows while A is added behind C in the other type.
            QTest::keyClick(box, Qt::Key_Down);
            Click(dialog, LumbrelText::Text(287));
        });
        Click(m_list, LumbrelText::Text(78));
    }
    EXPECT_EQ(Procedures(), (Names{L"A", L"B", L"A"}));
    EXPECT_EQ(StoredNames(EPwcCleanType::Auto), (Names{L"C", L"A"}));
    // Index 1 is the copy, after C at 0. Its three steps show that the content was copied along
    // with the name.
    EXPECT_EQ(StepTypes(EPwcCleanType::Auto, 1).size(), 3u);
}

TEST_F(CleaningTool, ARefusedSaveKeepsTheChangeInMemoryAndTheTableAsItWas)
{
    Open();
    wendlecot_test::Serialize_Refuse(L"PWCConfigTool.xml");
    ClickRow(m_procedures, 1);
    {
        DialogAnswer answer(CleaningToolTest_Name(QStringLiteral("E")));
        Click(m_list, LumbrelText::Text(123));
    }
    EXPECT_EQ(Procedures(), (Names{L"A", L"B"})) << "not rebuilt";
    // Names_Of reads the memory, where the rename took effect. It has to come before StoredNames,
    // whose reload brings the old names back.
    EXPECT_EQ(Names_Of(EPwcCleanType::Operator_2), (Names{L"A", L"E"}));
    wendlecot_test::Serialize_Refuse(L"");

    // A refused clean type leaves the list on the type it showed.
    wendlecot_test::RecordSet_Refuse("SPwcConfigToolCommon");
    m_type->setFocus();
    // The type change is refused at its own record this time, not at the file. Had the list
    // followed the selector anyway, it would now show C.
    QTest::keyClick(m_type, Qt::Key_Down);
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(Procedures(), (Names{L"A", L"B"}));
    EXPECT_EQ(StoredNames(EPwcCleanType::Operator_2), (Names{L"A", L"B"})) << "the file kept the old name";
}

TEST_F(CleaningTool, ExecuteRunsOnlyWhenReady)
{
    Open();
    for (const EFallowmere status : {EFallowmere::Printing, EFallowmere::Printing_Pause, EFallowmere::Clean})
    {
        m_machine->status(status);
        ExpectFailureBox();
        Click(m_list, LumbrelText::Text(140));
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), status) << "nothing started";
    }
    m_machine->status(EFallowmere::Ready);
    // B has no steps: nothing runs and nothing is said.
    ClickRow(m_procedures, 1);
    Click(m_list, LumbrelText::Text(140));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    // Three failure boxes are expected, one for each busy status; a fourth would mean that the
    // empty procedure B had been reported as a failure.
    CheckBoxes();

    EXPECT_TRUE(PS_Helper::Transitions_Get().empty()) << "nothing ran";

    // A runs in the background under the Clean status, which goes back to Ready at its end.
    ClickRow(m_procedures, 0);
    Click(m_list, LumbrelText::Text(140));
    // The run goes on after the click has returned, so its end is waited for. This also keeps
    // TearDown from closing the tool during the run.
    EXPECT_TRUE(UiTestKit::waitUntil(RunEnded, 60000));
}

TEST_F(CleaningTool, HeadProtectionIsSuspendedWhileOpen)
{
    // Both states are tried because closing must restore the former one: with true alone, a tool
    // that always switched protection on at its end would pass too.
    for (const bool enabled : {true, false})
    {
        PWC_Helper::HeadProtect_Enable_Set(enabled);
        Open();
        EXPECT_FALSE(PWC_Helper::HeadProtect_Enable_Get()) << enabled;
        m_tool.reset();
        EXPECT_EQ(PWC_Helper::HeadProtect_Enable_Get(), enabled);
    }
}

TEST_F(CleaningTool, Shot)
{
    Open();
    LumbrelTest::Shot(m_tool.get(), "PWCConfigTool_Control", "procedures");
    ClickRow(m_procedures, 1);
    LumbrelTest::Shot(m_tool.get(), "PWCConfigTool_Control", "empty-procedure");
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PWCConfigTool_Control_procedures", [&] {
        Open();
        return m_tool.get();
    });
    // The last function runs on the finished tool and selects B. It can use m_procedures because
    // the Open before it has pointed that at the new tool's table.
    EXPECT_UI_QT_TREE_GOLDEN(
        "Lumbrel_PWCConfigTool_Control_empty-procedure",
        [&] {
            Open();
            return m_tool.get();
        },
        [&](QWidget*) { ClickRow(m_procedures, 1); });
    std::string copyShot;
    {
        DialogAnswer answer([&copyShot](QDialog* dialog) {
            // The dialog exists only while the click on Copy runs, so the shot is taken inside the
            // answer. Cancel then leaves the lists as they are, and a result that is still empty
            // would show that the dialog never opened.
            copyShot = LumbrelTest::Shot(dialog, "PwcCopyCleanParam_Control");
            Click(dialog, LumbrelText::Text(50));
        });
        Click(m_list, LumbrelText::Text(78));
    }
    EXPECT_FALSE(copyShot.empty());
}
