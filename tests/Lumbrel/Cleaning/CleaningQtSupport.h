#pragma once
// What the Qt cleaning page tests share: the machine and the procedures they start from (clean type 2
// with "A" of three steps, a 500 ms wait, an X move and a Y homing, and "B" without steps; type 3 with
// "C"; the stored clean type 2), user-level clicks on table rows and buttons, and the answer to the
// pages' own dialogs (which the kit's modal answerer leaves alone).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CSerialize_PWCConfigTool.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "PS_Helper.h"
#include "PwcConfigToolSeed.h"
#include "PWCParam_Steps.h"
#include "PWC_Helper.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace CleaningQt
{
using Names = std::vector<std::wstring>;

using PwcConfigToolSeed::Store_Seed;
inline CPWCConfigCleanData_Sub Procedure(const wchar_t* name, std::vector<const PWCParam_Base*> steps = {})
{
    return PwcConfigToolSeed::Programme(name, std::move(steps));
}

// The procedure names of a type, in memory or as a fresh store reads them from the file.
inline Names Names_Of(EPwcCleanType type)
{
    Names names;
    if (const CPWCConfigCleanData* data = GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(type))
    {
        for (const auto& sub : data->ConfigCleanData_Sub_Array_Get())
            names.push_back(sub.NameKey_Get());
    }
    return names;
}
inline Names StoredNames(EPwcCleanType type)
{
    UiTestKit::UiMachine::reloadSettings();
    return Names_Of(type);
}
// The step types of a procedure, as the store holds them.
inline std::vector<EPwcOperationType> StepTypes(EPwcCleanType type, int index)
{
    std::vector<EPwcOperationType> types;
    for (const PWCParam_Base* step : GC_Helper::PWCConfigTool().CleanParam_Get(type, index))
        types.push_back(step->type());
    return types;
}

// The texts of a table column, row by row.
inline Names Column(QAbstractItemView* view, int column = 0)
{
    Names texts;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.push_back(model->index(row, column).data().toString().toStdWString());
    return texts;
}
inline int CurrentRow(QAbstractItemView* view)
{
    return view->currentIndex().isValid() ? view->currentIndex().row() : -1;
}
inline void ClickRow(QAbstractItemView* view, int row, bool twice = false)
{
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    ASSERT_TRUE(cell.isValid()) << "row " << row << " is not shown";
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}
// Clicks the button of the page with that caption.
inline void Click(QWidget* page, const QString& caption)
{
    QPushButton* button = LumbrelTest::ChildByText<QPushButton>(page, caption);
    ASSERT_NE(button, nullptr) << caption.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks a check box on its indicator: a box stretched by its layout takes clicks only on the
// indicator and its text, not at its centre.
inline void Toggle(QAbstractButton* box)
{
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->height() / 2, box->height() / 2));
}

// Answers the next dialog of the page's own (not a message box or a file dialog) that becomes
// modal: the answer runs once on it, and a dialog the answer left open is rejected, so a test never
// hangs. Counts the dialogs it answered.
class DialogAnswer
{
public:
    explicit DialogAnswer(std::function<void(QDialog*)> answer) : m_answer(std::move(answer))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    int answered() const { return m_answered; }

private:
    void Poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || qobject_cast<QMessageBox*>(dialog) != nullptr || !dialog->isVisible())
            return;
        if (dialog == m_last)
        {
            dialog->reject();
            return;
        }
        m_last = dialog;
        ++m_answered;
        if (m_answer)
            m_answer(dialog);
    }

    std::function<void(QDialog*)> m_answer;
    QTimer m_timer;
    QPointer<QDialog> m_last;
    int m_answered = 0;
};
// Clicks the dialog's button with that caption.
inline std::function<void(QDialog*)> Press(const QString& caption)
{
    return [caption](QDialog* dialog) { Click(dialog, caption); };
}

// A run's status changes: Ready to Clean at its start, back at its end.
inline bool RunEnded()
{
    const std::vector<std::pair<EFallowmere, EFallowmere>> run = {{EFallowmere::Ready, EFallowmere::Clean},
                                                                  {EFallowmere::Clean, EFallowmere::Ready}};
    return PS_Helper::Transitions_Get() == run;
}

// The machine without a board, the procedures seeded, the printer Ready.
class Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default");
        Store_Seed();
        m_machine->status(EFallowmere::Ready);
        PS_Helper::Transitions_Clear();
    }
    void TearDown() override
    {
        // A run a test started ends before the next test's settings come.
        UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() != EFallowmere::Clean; }, 20000);
        m_machine.reset();
    }
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
};
} // namespace CleaningQt
