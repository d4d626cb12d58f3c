// The spit status window without a board (the head protection's reason, unread counts shown as 0 and
// a red indicator, an empty board list green) and the 5113 nozzle-line window's choice and refused
// apply, with their shots.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "CCustomBoostLog.h"
#include "CSerialize_DPOption.h"
#include "CHeadProtect_Ve1.h"
#include "CleaningQtSupport.h"
#include "LogAfter.h"
#include "SpitStatusControl.h"
#include "Spit_Nozzle_Line_Control.h"

namespace
{
// Writes a line to the log that a test can search from. The counter makes each mark new within the
// run, and the closing semicolon keeps mark 1 from matching the start of mark 10.
std::string CleaningSpitPagesTest_Mark()
{
    static int serial = 0;
    const std::string mark = "cleaning-spit-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

class CleaningSpitPages : public ::testing::Test
{
protected:
    // The order is that of the child search, and the status test relies on it: 0 is the reason, 2
    // the counts and 4 the indicator.
    static QStringList Texts(QWidget& window)
    {
        QStringList texts;
        for (QLabel* label : window.findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }
    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

TEST_F(CleaningSpitPages, StatusShowsTheReasonAndEveryBoardsCount)
{
    const struct
    {
        // Two configured boards give one zero each, "0, 0"; an empty list gives an empty text.
        std::vector<SHeadBoardLocation> boards;
        QString counts;
        QString indicator;
    } cases[] = {
        {{{0, 0}, {0, 1}}, "0, 0", "red"}, // no board answers: each count reads 0
        {{}, "", "green"},
    };
    for (const auto& c : cases)
    {
        // Set before the window is made, so that it opens with this case's boards.
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set(c.boards, false));
        // On the heap, because the window deletes itself on closing; a local object would be
        // destroyed a second time at the end of its scope.
        auto* window = new SpitStatusControl();
        window->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<SpitStatusControl> alive(window);
        window->show();
        const QStringList texts = Texts(*window);
        ASSERT_EQ(texts.size(), 5);
        std::wstring reason;
        // The expected text comes from the same check the status reports on, which fills in the
        // reason when it does not match.
        ASSERT_FALSE(PWC_Helper::HeadProtect_Get().IsMatchCondition(reason)) << "no board, no protection";
        EXPECT_EQ(texts[0], QString::fromStdWString(reason));
        EXPECT_EQ(texts[2], c.counts);
        EXPECT_TRUE(window->findChildren<QLabel*>()[4]->styleSheet().contains(c.indicator));
        CleaningQt::Click(window, QString::fromStdWString(CC_LocalString().StringResource(63)));
        ASSERT_FALSE(alive.isNull());
        EXPECT_FALSE(window->isVisible()) << "Close closes the window";
        // Closing only posts the deletion, so the window is still there just after the click. No
        // event loop runs here to deliver it, hence the explicit send.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull()) << "and deletes it";
    }
}

TEST_F(CleaningSpitPages, NozzleLineApplyWithoutABoardIsLoggedWithTheChoiceAndShowsNoMessage)
{
    Spit_Nozzle_Line_Control window;
    window.show();
    auto radios = window.findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 11);
    // Lines and dot sizes share one list, with the sizes starting at index 8, so the indexes
    // depend on the creation order.
    EXPECT_TRUE(radios[0]->isChecked() && radios[8]->isChecked()) << "line 0 and Big at start";
    CleaningQt::Toggle(LumbrelTest::ChildByText<QRadioButton>(&window, "Nozzle_Line_5"));
    CleaningQt::Toggle(LumbrelTest::ChildByText<QRadioButton>(&window, "Middle"));
    EXPECT_FALSE(radios[0]->isChecked() || radios[8]->isChecked()) << "each group is exclusive";

    // Taken right before the click, so a matching line from earlier in the log can't satisfy the
    // check.
    const std::string mark = CleaningSpitPagesTest_Mark();
    CleaningQt::Click(&window, "Apply");
    EXPECT_NE(testlog::Log_After(mark).find("dot size 2, nozzle line 5"), std::string::npos);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(CleaningSpitPages, Shot)
{
    ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}, {0, 1}}, false));
    {
        // The block ends this window before the nozzle-line window is built.
        SpitStatusControl window;
        LumbrelTest::Shot(&window, "SpitStatusControl", "noBoard");
        std::unique_ptr<SpitStatusControl> golden;
        EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_SpitStatusControl_noBoard", LumbrelTest::Maker(golden));
    }
    Spit_Nozzle_Line_Control window;
    LumbrelTest::Shot(&window, "Spit_Nozzle_Line_Control");
    std::unique_ptr<Spit_Nozzle_Line_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Spit_Nozzle_Line_Control", LumbrelTest::Maker(golden));
}
