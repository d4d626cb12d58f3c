// The motion-test window: its pages follow the printer status from their construction on, status
// changes from the bus reach the motor move page, closing waits for a simulated print to end, and
// Ctrl+Shift+Alt with a key moves the focus to the motor move page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <filesystem>
#include <map>
#include <thread>

#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "GearRatio_Control.h"
#include "Info_SimulatePrint.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "MotionPacketBoard.h"
#include "MotionPagesTestSupport.h"
#include "MotorMove_Control.h"
#include "MotorVerify_Control.h"
#include "SimulatePrint_Control.h"
#include "PS_Helper.h"
#include "UiMachine.h"

namespace
{
void MotorVerifyWindowTest_PostStatus(EFallowmere status)
{
    PS_Helper::Fallowmere_Test_Set(status);
    std::thread poster([status] {
        const int32_t value = static_cast<int32_t>(status);
        CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &value, sizeof(value));
    });
    poster.join();
}

// Every file of the start folder's settings, as it lies on disk.
std::map<std::string, std::string> MotorVerifyWindowTest_SettingsFiles()
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(UiTestKit::UiMachine::settingsFolder(), error))
    {
        if (!entry.is_regular_file())
            continue;
        const std::string relative = std::filesystem::relative(entry.path(), UiTestKit::UiMachine::settingsFolder()).string();
        files[relative] = MotionPagesTest::SettingsFile(relative);
    }
    return files;
}

size_t MotorVerifyWindowTest_BoardWrites()
{
    size_t n = 0;
    for (const auto& access : CEmuPrinter::Instance().PacketRegAccess_Get())
        n += access.Write ? 1 : 0;
    return n;
}
} // namespace

// Opened mid-print or mid-run, no page waits for a status message to apply its rule: the direct board
// commands behind them have no other guard. Building the pages stores nothing and sends nothing, on a
// board that would take it.
TEST(MotorVerifyWindow, EachPageAppliesItsStatusRuleWhenBuiltAndStoresNothing)
{
    UiTestKit::UiMachine machine("packet-link");
    MotionTest::PacketBoard board;
    ASSERT_TRUE(board.up());
    // More decimals than the gear page shows: shown again with its signals on, it would be stored again.
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.gearRatio = 1.23456789;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
    Info_SimulatePrint::SDisplayData texts;
    ASSERT_TRUE(Info_SimulatePrint::DisplayData_get(texts));
    struct SRow
    {
        EFallowmere status;
        bool ready; // the motor move and gear pages; Start, the X maximum and the take-position button
        bool stop;  // the simulated print's Stop
    };
    const SRow rows[] = {
        {EFallowmere::Printing, false, false},
        {EFallowmere::Ready, true, false},
        {EFallowmere::Simulate_Print, false, true},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.status));
        machine.status(row.status);
        const auto files = MotorVerifyWindowTest_SettingsFiles();
        ASSERT_FALSE(files.empty());
        const size_t writes = MotorVerifyWindowTest_BoardWrites();
        MotorVerify_Control window;
        SimulatePrint_Control* simulate = window.SimulatePrint();
        const auto button = [&](const std::wstring& text) {
            return LumbrelTest::ChildByText<QPushButton>(simulate, QString::fromStdWString(text));
        };
        QPushButton* start = button(texts.start);
        QPushButton* stop = button(texts.stop);
        QPushButton* takePosition = button(texts.currentPos_2_MaxPos);
        ASSERT_TRUE(start && stop && takePosition);
        EXPECT_EQ(window.MotorMove()->isEnabled(), row.ready);
        EXPECT_EQ(window.MotorMove()->ConsecutiveMoveButton()->isEnabled(), row.ready);
        EXPECT_EQ(window.GearRatio()->isEnabled(), row.ready);
        EXPECT_EQ(window.GearRatio()->SetButton()->isEnabled(), row.ready);
        EXPECT_EQ(start->isEnabled(), row.ready);
        EXPECT_EQ(simulate->findChild<QDoubleSpinBox*>()->isEnabled(), row.ready);
        EXPECT_EQ(takePosition->isEnabled(), row.ready);
        EXPECT_EQ(stop->isEnabled(), row.stop);
        EXPECT_TRUE(simulate->findChild<QSpinBox*>()->isEnabled()) << "the step always";
        QApplication::processEvents();
        EXPECT_EQ(MotorVerifyWindowTest_SettingsFiles(), files);
        EXPECT_EQ(MotorVerifyWindowTest_BoardWrites(), writes);
    }
}

TEST(MotorVerifyWindow, AStatusFromAnotherThreadReachesTheMotorMovePage)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    const MotionPagesTest::IdTexts ids;
    MotorVerify_Control window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("S268 S418"));
    ASSERT_NE(window.MotorMove(), nullptr);
    ASSERT_NE(window.GearRatio(), nullptr);
    EXPECT_EQ(window.MotorMove()->parentWidget(), &window);
    ASSERT_NE(window.SimulatePrint(), nullptr);
    EXPECT_EQ(window.SimulatePrint()->parentWidget(), &window);
    // The simulated print's X maximum is editable only while the printer is ready.
    auto* limit = window.SimulatePrint()->findChild<QDoubleSpinBox*>();
    ASSERT_NE(limit, nullptr);
    window.show();
    MotorVerifyWindowTest_PostStatus(EFallowmere::Moving_X);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.MotorMove()->isEnabled() && !limit->isEnabled(); }, 10000));
    MotorVerifyWindowTest_PostStatus(EFallowmere::Ready);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.MotorMove()->isEnabled() && limit->isEnabled(); }, 10000));
    // A null context is refused by the callback itself.
    EXPECT_FALSE(MotorVerify_Control::BrannochProc(nullptr, EBrannochId::Fallowmere_Changed, nullptr, 0));
}

TEST(MotorVerifyWindow, ClosingWaitsForTheSimulatedPrintAndTheGoneWindowHearsNothing)
{
    UiTestKit::UiMachine machine("usb3-motion");
    QPointer<MotorVerify_Control> window = new MotorVerify_Control;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    machine.status(EFallowmere::Simulate_Print);
    EXPECT_FALSE(window->close());
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    machine.status(EFallowmere::Ready);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
    // Its callback went with it: a status message now reaches no freed window.
    MotorVerifyWindowTest_PostStatus(EFallowmere::Moving_Y);
    QApplication::processEvents();
    MotorVerifyWindowTest_PostStatus(EFallowmere::Ready);
}

TEST(MotorVerifyWindow, OnlyAllThreeModifiersMoveTheFocusToTheMotorMovePage)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    MotorVerify_Control window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    struct SCase
    {
        Qt::KeyboardModifiers modifiers;
        bool focused;
    };
    const SCase cases[] = {
        {Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::ControlModifier | Qt::AltModifier, false},
        {Qt::ShiftModifier | Qt::AltModifier, false},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, true},
    };
    for (const SCase& c : cases)
    {
        window.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &window; }, 5000));
        QTest::keyClick(&window, Qt::Key_M, c.modifiers);
        EXPECT_EQ(QApplication::focusWidget() == window.MotorMove(), c.focused) << c.modifiers;
    }
}

TEST(MotorVerifyWindow, Shot)
{
    UiTestKit::UiMachine machine("usb3-motion");
    {
        MotorVerify_Control window;
        EXPECT_FALSE(LumbrelTest::Shot(&window, "MotorVerify").empty());
    }
    std::unique_ptr<MotorVerify_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_MotorVerify", LumbrelTest::Maker(golden));
    // Opened while a job prints.
    machine.status(EFallowmere::Printing);
    MotorVerify_Control window;
    EXPECT_FALSE(LumbrelTest::Shot(&window, "MotorVerify", "printing").empty());
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_MotorVerify_printing", LumbrelTest::Maker(golden));
}
