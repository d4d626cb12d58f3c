// The keyboard jogs and the operator panel's fixed X step of the two Qt main windows on the emulated
// printer (the stack tier): a held Ctrl+Right starts one X jog however often the key repeats, and its
// release stops it also when Ctrl went first; Right alone starts nothing; the panel's step moves away
// from the origin.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <memory>
#include <vector>

#include "DLM_Helper.h"
#include "EFallowmere.h"
#include "ELCDDataType.h"
#include "EmuMotion.h"
#include "PS_Helper.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
constexpr int64_t MainWindowJogStackTest_Wait_ms = 600000;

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
    static std::vector<SEmuMoveRecord> moves()
    {
        std::vector<SEmuMoveRecord> out;
        for (const SEmuMoveRecord& move : CEmuMotion::Instance().Moves_Get())
            if (move.Axis == EEmuAxis::X)
                out.push_back(move);
        return out;
    }
    void key(QEvent::Type type, Qt::Key which, Qt::KeyboardModifiers held, bool repeat = false)
    {
        QKeyEvent event(type, which, held, QString(), repeat);
        QApplication::sendEvent(m_window.get(), &event);
    }

    std::unique_ptr<MainWnd_Base> m_window;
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
    // The reduced window's own queue ends while the stack is still up.
    m_window.reset();
}

INSTANTIATE_TEST_SUITE_P(Windows, MainWindowJogStackTest, ::testing::Values(false, true), MainWindowJogStackTest_Name);
