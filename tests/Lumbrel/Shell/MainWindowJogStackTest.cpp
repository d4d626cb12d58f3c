// The keyboard jogs and the operator panel's fixed X step of the two Qt main windows on the emulated
// printer (the stack tier): a held Ctrl+Right starts one X jog however often the key repeats, and its
// release stops it also when Ctrl went first; Right alone starts nothing; the panel's step moves away
// from the origin. A jog whose release never reaches the window (another window taken, a box opened,
// the window closed, the held button disabled) is stopped by the window once, through the release's
// own call; the operator panel's jogs are left to the panel's stop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "DLM_Helper.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "ELCDDataType.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "Morvayne.h"
#include "PS_Helper.h"
#include "QToolBar_Custom.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
constexpr int64_t MainWindowJogStackTest_Wait_ms = 600000;
constexpr uint32_t MainWindowJogStackTest_Jog_ms = 100000000;

// While it lives, a jog of the board runs until its stop (a move otherwise ends in 30 ms of clock time);
// it goes before the stack, whose release homes X.
struct MainWindowJogStackTest_LongJogs
{
    static constexpr EEmuMotor Motors[] = {EEmuMotor::X, EEmuMotor::Y0, EEmuMotor::Z};
    MainWindowJogStackTest_LongJogs()
    {
        for (const EEmuMotor motor : Motors)
            CEmuPrinter::Instance().Motor_MoveTime_Set(motor, MainWindowJogStackTest_Jog_ms);
    }
    ~MainWindowJogStackTest_LongJogs()
    {
        for (const EEmuMotor motor : Motors)
            CEmuPrinter::Instance().Motor_MoveTime_Set(motor, 30);
    }
};

class MainWindowJogStackTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override { m_window.reset(); }

    static bool ready()
    {
        return UiTestKit::waitUntil(
            [] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && DLM_Helper::MachReadyStatus_get() == 1; },
            MainWindowJogStackTest_Wait_ms);
    }
    static std::vector<SEmuMoveRecord> moves(EEmuAxis axis = EEmuAxis::X)
    {
        std::vector<SEmuMoveRecord> out;
        for (const SEmuMoveRecord& move : CEmuMotion::Instance().Moves_Get())
            if (move.Axis == axis)
                out.push_back(move);
        return out;
    }
    // The axis's moves ended by a stop command.
    static size_t stops(EEmuAxis axis)
    {
        size_t count = 0;
        for (const SEmuMoveRecord& move : moves(axis))
            count += move.Stopped ? 1 : 0;
        return count;
    }
    // The axis's last move runs (a jog until stopped).
    static bool running(EEmuAxis axis)
    {
        const std::vector<SEmuMoveRecord> all = moves(axis);
        return !all.empty() && !all.back().Ended;
    }
    static bool stopped(EEmuAxis axis)
    {
        const std::vector<SEmuMoveRecord> all = moves(axis);
        return !all.empty() && all.back().Ended && all.back().Stopped;
    }
    void key(QEvent::Type type, Qt::Key which, Qt::KeyboardModifiers held, bool repeat = false)
    {
        QKeyEvent event(type, which, held, QString(), repeat);
        QApplication::sendEvent(m_window.get(), &event);
    }
    void open(bool second)
    {
        if (second)
            m_window = std::make_unique<Tolvar_MainWindow>();
        else
            m_window = std::make_unique<Tolvar_MainApp>();
        m_window->show();
        activate();
    }
    bool activate()
    {
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window.get());
        return UiTestKit::waitUntil([this] { return m_window->isActiveWindow(); });
    }
    // Another program takes the activation.
    bool deactivate()
    {
        if (!m_other)
        {
            m_other = std::make_unique<QWidget>(nullptr, Qt::Window);
            m_other->resize(50, 50);
        }
        m_other->show();
        m_other->activateWindow();
        QApplication::setActiveWindow(m_other.get());
        return UiTestKit::waitUntil([this] { return !m_window->isActiveWindow(); });
    }
    // An operator-panel command as the panel sends it (bus message 39).
    static void panel(ELCDDataType code)
    {
        const int32_t raw = static_cast<int32_t>(code);
        CM_Helper::post_message(EBrannochId::LcdKey_Notify, &raw, sizeof(raw));
    }
    // A panel jog of X, left alone by a deactivation of the window, then the panel's stop.
    void panelJogOutlivesADeactivation()
    {
        ASSERT_TRUE(ready());
        ASSERT_TRUE(activate());
        const size_t before = stops(EEmuAxis::X);
        panel(ELCDDataType::Move_Right2Left_Start);
        ASSERT_TRUE(UiTestKit::waitUntil([] { return running(EEmuAxis::X); }, MainWindowJogStackTest_Wait_ms));
        ASSERT_TRUE(deactivate());
        UiTestKit::pump();
        EXPECT_TRUE(running(EEmuAxis::X)) << "the window stopped the panel's jog";
        EXPECT_EQ(stops(EEmuAxis::X), before);
        panel(ELCDDataType::Move_Right2Left_Stop);
        EXPECT_TRUE(UiTestKit::waitUntil([] { return stopped(EEmuAxis::X); }, MainWindowJogStackTest_Wait_ms));
        EXPECT_EQ(stops(EEmuAxis::X), before + 1);
    }

    std::unique_ptr<MainWnd_Base> m_window;
    std::unique_ptr<QWidget> m_other;
};

std::string MainWindowJogStackTest_Name(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "MainWindow" : "MainApp";
}
} // namespace

TEST_P(MainWindowJogStackTest, HeldKeyJogsOnceAndItsReleaseStops)
{
    const UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    ASSERT_TRUE(ready());
    CEmuMotion::Instance().Position_Set(EEmuAxis::X, 50000);
    if (GetParam())
        m_window = std::make_unique<Tolvar_MainWindow>();
    else
        m_window = std::make_unique<Tolvar_MainApp>();
    m_window->show();

    const size_t before = moves().size();
    key(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return moves().size() == before + 1; }, MainWindowJogStackTest_Wait_ms));
    for (int repeat = 0; repeat < 5; ++repeat)
        key(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier, true);
    EXPECT_EQ(moves().size(), before + 1);
    // Ctrl let go first: the release of Right alone still stops X.
    key(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return moves().back().Ended; }, MainWindowJogStackTest_Wait_ms));
    ASSERT_TRUE(ready());

    key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    key(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(moves().size(), before + 1);

    // The panel's step: a relative move away from the origin on the left.
    ASSERT_TRUE(ready());
    CEmuMotion::Instance().Position_Set(EEmuAxis::X, 50000);
    ASSERT_TRUE(m_window->Process_LcdKeyNotify(ELCDDataType::Move_X_Left2Right_Distance));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return moves().size() == before + 2 && moves().back().Ended; },
                                     MainWindowJogStackTest_Wait_ms));
    EXPECT_EQ(moves().back().Kind, EEmuMoveKind::Relative);
    EXPECT_EQ(moves().back().Direction, moves()[before].Direction);
    m_window.reset();
}

// Ctrl+Right held, then another window taken: X stops once, and neither a later deactivation nor the
// panel's own jog sees a second stop. Ctrl+Left held, then a bus text opens its box: one stop. A
// normal press and release stops once and leaves nothing for a deactivation.
TEST_P(MainWindowJogStackTest, AHeldKeyWhoseReleaseNeverComesStopsOnce)
{
    const UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    const MainWindowJogStackTest_LongJogs longJogs;
    ASSERT_TRUE(ready());
    CEmuMotion::Instance().Position_Set(EEmuAxis::X, 50000);
    open(GetParam());

    const size_t before = stops(EEmuAxis::X);
    key(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return running(EEmuAxis::X); }, MainWindowJogStackTest_Wait_ms));
    ASSERT_TRUE(deactivate());
    EXPECT_TRUE(UiTestKit::waitUntil([] { return stopped(EEmuAxis::X); }, MainWindowJogStackTest_Wait_ms));
    EXPECT_EQ(stops(EEmuAxis::X), before + 1);
    ASSERT_NO_FATAL_FAILURE(panelJogOutlivesADeactivation());

    ASSERT_TRUE(ready());
    ASSERT_TRUE(activate());
    const size_t beforeBox = stops(EEmuAxis::X);
    key(QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return running(EEmuAxis::X); }, MainWindowJogStackTest_Wait_ms));
    bool stoppedAtBox = false;
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [&](UiTestKit::ModalContext& box) {
        stoppedAtBox = UiTestKit::waitUntil([] { return stopped(EEmuAxis::X); }, MainWindowJogStackTest_Wait_ms);
        box.close(IDOK);
    });
    const std::u16string text = u"Ink low";
    CM_Helper::post_message(EBrannochId::Text_Message, text.data(), static_cast<int>(text.size() * 2));
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_TRUE(stoppedAtBox);
    EXPECT_EQ(stops(EEmuAxis::X), beforeBox + 1);

    ASSERT_TRUE(ready());
    ASSERT_TRUE(activate());
    const size_t beforeRelease = stops(EEmuAxis::X);
    key(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return running(EEmuAxis::X); }, MainWindowJogStackTest_Wait_ms));
    key(QEvent::KeyRelease, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(UiTestKit::waitUntil([] { return stopped(EEmuAxis::X); }, MainWindowJogStackTest_Wait_ms));
    EXPECT_EQ(stops(EEmuAxis::X), beforeRelease + 1);
    ASSERT_NO_FATAL_FAILURE(panelJogOutlivesADeactivation());
    m_window.reset();
}

// Ctrl+Up held and the window closed: Y stops once while the window still stands; a window that
// goes with a held jog stops it once.
TEST_P(MainWindowJogStackTest, AHeldKeyStopsWhenTheWindowCloses)
{
    const UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    const MainWindowJogStackTest_LongJogs longJogs;
    ASSERT_TRUE(ready());
    CEmuMotion::Instance().Position_Set(EEmuAxis::Y, 50000);
    open(GetParam());
    const size_t before = stops(EEmuAxis::Y);
    key(QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return running(EEmuAxis::Y); }, MainWindowJogStackTest_Wait_ms));
    EXPECT_TRUE(m_window->close());
    EXPECT_TRUE(stopped(EEmuAxis::Y));
    EXPECT_EQ(stops(EEmuAxis::Y), before + 1);
    m_window.reset();
    EXPECT_EQ(stops(EEmuAxis::Y), before + 1);

    // A window never shown (so never left) stops its held jog as it goes.
    ASSERT_TRUE(ready());
    if (GetParam())
        m_window = std::make_unique<Tolvar_MainWindow>();
    else
        m_window = std::make_unique<Tolvar_MainApp>();
    key(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return running(EEmuAxis::Y); }, MainWindowJogStackTest_Wait_ms));
    m_window.reset();
    EXPECT_TRUE(stopped(EEmuAxis::Y));
    EXPECT_EQ(stops(EEmuAxis::Y), before + 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, MainWindowJogStackTest, ::testing::Values(false, true), MainWindowJogStackTest_Name);

// The complete window's jog buttons: a held X-left button and the window left, a held Z-down button
// disabled by the printer status: the axis stops once through the button's own release (X clears the
// panel's move-key flag, Z leaves it as it was).
class MainWindowJogButtonStackTest : public MainWindowJogStackTest
{
};

TEST_F(MainWindowJogButtonStackTest, AHeldXButtonAndTheWindowLeftStopsOnce)
{
    const UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    const MainWindowJogStackTest_LongJogs longJogs;
    ASSERT_TRUE(ready());
    // Away from the origin, as the board's live X counter shows it too: a jog towards the origin runs
    // no further than there.
    CEmuMotion::Instance().Position_Set(EEmuAxis::X, 50000);
    for (uint16_t byte = 0; byte < 4; ++byte)
        CEmuPrinter::Instance().Register_Set(static_cast<uint16_t>(0x413C + byte), static_cast<uint8_t>(50000 >> (8 * byte)));
    open(false);
    auto* app = static_cast<Tolvar_MainApp*>(m_window.get());
    ASSERT_NE(app->Button_Move_X_Left(), nullptr);

    const size_t before = stops(EEmuAxis::X);
    QTest::mousePress(app->Button_Move_X_Left(), Qt::LeftButton);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return running(EEmuAxis::X); }, MainWindowJogStackTest_Wait_ms));
    EXPECT_TRUE(Morvayne::LcdCurrentData_Get().is_move_pressed());
    ASSERT_TRUE(deactivate());
    EXPECT_TRUE(UiTestKit::waitUntil([] { return stopped(EEmuAxis::X); }, MainWindowJogStackTest_Wait_ms));
    EXPECT_EQ(stops(EEmuAxis::X), before + 1);
    // Info_Toolbar::Move_X_Stop, the button's release, clears the flag.
    EXPECT_FALSE(Morvayne::LcdCurrentData_Get().is_move_pressed());
    QTest::mouseRelease(app->Button_Move_X_Left(), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(panelJogOutlivesADeactivation());

    // A held X-right button whose tool bar is hidden: one stop, and its late release sends no other.
    ASSERT_TRUE(ready());
    ASSERT_TRUE(activate());
    ASSERT_NE(app->Button_Move_X_Right(), nullptr);
    const size_t beforeHide = stops(EEmuAxis::X);
    QTest::mousePress(app->Button_Move_X_Right(), Qt::LeftButton);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return running(EEmuAxis::X); }, MainWindowJogStackTest_Wait_ms));
    ASSERT_NE(app->ToolBar_Get(), nullptr);
    app->ToolBar_Get()->hide();
    EXPECT_TRUE(UiTestKit::waitUntil([] { return stopped(EEmuAxis::X); }, MainWindowJogStackTest_Wait_ms));
    EXPECT_EQ(stops(EEmuAxis::X), beforeHide + 1);
    app->ToolBar_Get()->show();
    QTest::mouseRelease(app->Button_Move_X_Right(), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(panelJogOutlivesADeactivation());
    m_window.reset();
}

TEST_F(MainWindowJogButtonStackTest, AHeldZButtonThatTheStatusDisablesStopsOnce)
{
    const UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack, [] {
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = true;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, true));
    });
    ASSERT_TRUE(machine.stackUp());
    const MainWindowJogStackTest_LongJogs longJogs;
    ASSERT_TRUE(ready());
    CEmuMotion::Instance().Position_Set(EEmuAxis::Z, 50000);
    open(false);
    auto* app = static_cast<Tolvar_MainApp*>(m_window.get());
    ASSERT_NE(app->Button_Move_Z_Down(), nullptr);

    // The Z buttons leave the panel's move-key flag alone.
    Morvayne::LcdCurrentData_Get().is_move_pressed_set(true);
    const size_t before = stops(EEmuAxis::Z);
    QTest::mousePress(app->Button_Move_Z_Down(), Qt::LeftButton);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return running(EEmuAxis::Z); }, MainWindowJogStackTest_Wait_ms));
    // A status that disables the Z buttons.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Pause);
    m_window->On_Fallowmere_Changed();
    EXPECT_FALSE(app->Button_Move_Z_Down()->isEnabled());
    EXPECT_TRUE(UiTestKit::waitUntil([] { return stopped(EEmuAxis::Z); }, MainWindowJogStackTest_Wait_ms));
    EXPECT_EQ(stops(EEmuAxis::Z), before + 1);
    EXPECT_TRUE(Morvayne::LcdCurrentData_Get().is_move_pressed());
    QTest::mouseRelease(app->Button_Move_Z_Down(), Qt::LeftButton);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    m_window->On_Fallowmere_Changed();
    ASSERT_TRUE(deactivate());
    EXPECT_EQ(stops(EEmuAxis::Z), before + 1);
    Morvayne::LcdCurrentData_Get().is_move_pressed_set(false);
    m_window.reset();
}
