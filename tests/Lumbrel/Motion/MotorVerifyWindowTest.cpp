// The motion-test window: status changes from the bus reach the motor move page, closing waits for a
// simulated print to end, and Ctrl+Shift+Alt with a key moves the focus to the motor move page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QDoubleSpinBox>
#include <QTest>

#include <thread>

#include "CM_Helper.h"
#include "EFallowmere.h"
#include "GearRatio_Control.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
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
} // namespace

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
    const UiTestKit::UiMachine machine("usb3-motion");
    MotorVerify_Control window;
    EXPECT_FALSE(LumbrelTest::Shot(&window, "MotorVerify").empty());
    std::unique_ptr<MotorVerify_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_MotorVerify", LumbrelTest::Maker(golden));
}
