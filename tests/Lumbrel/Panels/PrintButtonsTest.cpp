// The calibration pages' button row and the add-to-queue dialog, clicked as an operator would.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <memory>

#include "Add_JobQueue_Control.h"
#include "ApplyPrintButtonControl.h"
#include "CC_LocalString.h"
#include "LumbrelTestSupport.h"

namespace
{
// Real clicks and key presses drive the widgets, and signal spies count what comes out. The guard
// object switches captions to text ids for its lifetime, so the expectations do not depend on a
// language; it is declared first in the tests that compare captions and so outlives their widgets.
// The caption helper reads the row through its layout, which gives the visible order. The button
// test walks a table of flag combinations, the dialog test checks the loop count that is sent, and
// the last test takes the pictures.
class PrintButtonsTest_IdTexts
{
public:
    PrintButtonsTest_IdTexts() { CSerialize_LocalString::IdText_Set(true); }
    // This also runs when a failed ASSERT leaves the test early. It switches ids off whatever the
    // earlier state was, so guards must not be nested.
    ~PrintButtonsTest_IdTexts() { CSerialize_LocalString::IdText_Set(false); }
};

// The row's buttons left to right, by caption.
QStringList PrintButtonsTest_Captions(ApplyPrintButtonControl& row)
{
    QStringList captions;
    auto* layout = qobject_cast<QHBoxLayout*>(row.layout());
    // The placeholder matches no expected caption, so a missing layout shows up as a readable
    // mismatch and not as a crash.
    if (layout == nullptr)
        return {QStringLiteral("<no row layout>")};
    for (int i = 0; i < layout->count(); ++i)
    {
        // Spacers have no widget and fail the cast, so they are skipped.
        if (auto* button = qobject_cast<QPushButton*>(layout->itemAt(i)->widget()))
            captions << button->text();
    }
    return captions;
}
} // namespace

TEST(ApplyPrintButtonControl, EachFlagMakesItsButtonAndEachClickItsOwnSignal)
{
    const PrintButtonsTest_IdTexts ids;
    struct SRow
    {
        bool apply, print, both;
        QStringList captions;
    };
    // Apply "S20", Print (earlier 329) "S339", Apply-and-Print "S21".
    const SRow rows[] = {
        {false, true, false, {"S339"}},
        {true, true, false, {"S20", "S339"}},
        {true, true, true, {"S20", "S339", "S21"}},
        {false, false, true, {"S21"}},
        {false, false, false, {}},
    };
    for (const SRow& r : rows)
    {
        SCOPED_TRACE(r.captions.join(',').toStdString());
        ApplyPrintButtonControl row;
        row.Initialize(r.apply, r.print, r.both);
        row.show();
        EXPECT_EQ(PrintButtonsTest_Captions(row), r.captions);
        // The search covers all descendants, so a button created but left out of the layout would
        // still be counted.
        EXPECT_EQ(row.findChildren<QPushButton*>().size(), r.captions.size());
        EXPECT_EQ(row.Apply_Button() != nullptr, r.apply);
        EXPECT_EQ(row.Print_Button() != nullptr, r.print);
        EXPECT_EQ(row.ApplyAndPrint_Button() != nullptr, r.both);
        QSignalSpy apply(&row, &ApplyPrintButtonControl::clicked_Apply);
        QSignalSpy print(&row, &ApplyPrintButtonControl::clicked_Print);
        QSignalSpy both(&row, &ApplyPrintButtonControl::clicked_Apply_and_Print);
        // With all three flags set, three clicks must give counts 1, 1 and 1; a button raising a
        // second signal would push one of them to 2.
        for (QPushButton* button : row.findChildren<QPushButton*>())
            QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(apply.count(), r.apply ? 1 : 0);
        EXPECT_EQ(print.count(), r.print ? 1 : 0);
        EXPECT_EQ(both.count(), r.both ? 1 : 0);
        // A second Initialize leaves the row as it was.
        row.Initialize(true, true, true);
        // Even the row made with no flags stays empty here, although all three are now true.
        EXPECT_EQ(PrintButtonsTest_Captions(row), r.captions);
    }
}

TEST(Add_JobQueue_Control, PrintSendsTheCountWithinItsRangeAndClosesTheDialog)
{
    const PrintButtonsTest_IdTexts ids;
    // As parent of the dialogs below it must outlive them: the later two live on the stack, and a
    // parent destroyed first would try to delete them.
    QWidget mainWindow;
    mainWindow.resize(800, 600);
    mainWindow.show();
    {
        // Untouched: one loop; the dialog is gone afterwards.
        QPointer<Add_JobQueue_Control> dialog = new Add_JobQueue_Control(&mainWindow, Qt::Dialog);
        // Deleting on close suits only this heap dialog; the two stack dialogs below leave the
        // attribute unset.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        EXPECT_NE(LumbrelTest::ChildByText<QLabel>(dialog, "S247 S86"), nullptr);
        EXPECT_EQ(dialog->Print_Button()->text(), "S339");
        EXPECT_EQ(dialog->LoopCount_SpinBox()->alignment(), Qt::AlignCenter);
        QSignalSpy sent(dialog.data(), &Add_JobQueue_Control::signal_Add_JobQueue);
        QTest::mouseClick(dialog->Print_Button(), Qt::LeftButton);
        ASSERT_EQ(sent.count(), 1);
        EXPECT_EQ(sent.at(0).at(0).toInt(), 1);
        // The deletion is deferred to the event loop, so the wait has to process events until the
        // guarded pointer turns null.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 20000));
    }
    {
        // The operator cannot go below 1 or above 10000.
        Add_JobQueue_Control dialog(&mainWindow, Qt::Dialog);
        dialog.show();
        QSpinBox* box = dialog.LoopCount_SpinBox();
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_EQ(box->value(), 1);
        // Selecting the old value makes the typed digits replace it and not extend it.
        box->selectAll();
        QTest::keyClicks(box, "20000");
        EXPECT_LE(box->value(), 10000);
        box->setValue(10000);
        QTest::keyClick(box, Qt::Key_Up);
        EXPECT_EQ(box->value(), 10000);
        box->selectAll();
        QTest::keyClicks(box, "37");
        // The spy starts after the typing, so its single entry belongs to the click.
        QSignalSpy sent(&dialog, &Add_JobQueue_Control::signal_Add_JobQueue);
        QTest::mouseClick(dialog.Print_Button(), Qt::LeftButton);
        ASSERT_EQ(sent.count(), 1);
        EXPECT_EQ(sent.at(0).at(0).toInt(), 37);
    }
    {
        // Closed any other way: nothing sent.
        Add_JobQueue_Control dialog(&mainWindow, Qt::Dialog);
        QSignalSpy sent(&dialog, &Add_JobQueue_Control::signal_Add_JobQueue);
        dialog.show();
        dialog.close();
        EXPECT_EQ(sent.count(), 0);
    }
}

TEST(PrintButtonsShot, RowAndDialog)
{
    ApplyPrintButtonControl row;
    row.Initialize(true, true, false);
    row.resize(360, 48);
    row.show();
    LumbrelTest::Shot(&row, "ApplyPrintButtonControl", "apply_print");
    ApplyPrintButtonControl all;
    all.Initialize(true, true, true);
    all.resize(420, 48);
    all.show();
    LumbrelTest::Shot(&all, "ApplyPrintButtonControl", "all");
    Add_JobQueue_Control dialog(nullptr, Qt::Dialog);
    dialog.show();
    LumbrelTest::Shot(&dialog, "Add_JobQueue_Control");
    std::unique_ptr<ApplyPrintButtonControl> rowGolden;
    // The loop variable hides the widget of the same name: false builds two buttons, true adds the
    // third.
    for (const bool all : {false, true})
        EXPECT_UI_QT_TREE_GOLDEN(all ? "Lumbrel_ApplyPrintButtonControl_all" : "Lumbrel_ApplyPrintButtonControl_apply_print", [&] {
            // The owner is declared outside the loop, so the raw pointer returned stays valid
            // after the lambda ends; the second pass replaces the first row.
            rowGolden = std::make_unique<ApplyPrintButtonControl>();
            rowGolden->Initialize(true, true, all);
            return rowGolden.get();
        });
    std::unique_ptr<Add_JobQueue_Control> dialogGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Add_JobQueue_Control", LumbrelTest::Maker(dialogGolden, nullptr, Qt::Dialog));
}
