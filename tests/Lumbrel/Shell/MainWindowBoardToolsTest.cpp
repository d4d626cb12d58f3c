// The main window's board-moving test on the emulated printer: the motion-board verification.
#include <gtest/gtest.h>

#include "CEmuPrinter.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_NoneImportProperty.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "SMotorParam.h"
#include "TarnovelHelper.h"

#include "SettingsTestSupport.h"
#include "Tolvar_MainApp.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"
#include <QAction>

// Each cycle moves the tray, then the wiper, 10000 pulses in the positive direction, one after the
// other; the window's event loop runs between the moves.
TEST(MainWindowBoardTools, TheMotionBoardVerificationMovesTrayThenWiper)
{
    UiTestKit::UiMachineStack_Install();
    // A machine with a tray and a wiper.
    const UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack, [] {
        CSerialize_AxisParam& axes = GC_Helper::AxisParam();
        SAxisCommon_Tray tray = axes.AxisCommon_tray();
        tray.motor_exist = true;
        SAxisCommon_Wiper wiper = axes.AxisCommon_wiper();
        wiper.motor_exist = true;
        ASSERT_TRUE(axes.AxisCommon_tray_Set(tray, false) && axes.AxisCommon_wiper_Set(wiper, true));
    });
    ASSERT_TRUE(machine.stackUp());
    CEmuPrinter& emulator = CEmuPrinter::Instance();
    // The start-up's own moves (the tray's homing) end first.
    ASSERT_TRUE(UiTestKit::waitUntil(
        [&emulator] {
            for (const SEmuMotorMove& move : emulator.MotorMoves_Get())
                if (!move.Ended)
                    return false;
            return true;
        },
        60000));
    const size_t before = emulator.MotorMoves_Get().size();
    const settingstest::CErrorLogMark errors;
    Tolvar_MainApp window;
    ASSERT_TRUE(window.m_action_Verify_MotionBoard_triggered());
    ASSERT_TRUE(
        UiTestKit::waitUntil([&window] { return !window.property("MainWnd_Base_VerifyRunning").toBool(); }, 60000));
    std::vector<SEmuMotorMove> moves;
    const std::vector<SEmuMotorMove> all = emulator.MotorMoves_Get();
    // A homing search of the start-up that came late is no move of the verification.
    for (size_t i = before; i < all.size(); ++i)
        if (all[i].Length != 2147483647u)
            moves.push_back(all[i]);
    std::string seen;
    for (const SEmuMotorMove& m : moves)
        seen += std::to_string(static_cast<int>(m.Motor)) + ":" + std::to_string(m.Length) + ":" +
                std::to_string(m.Direction) + " ";
    ASSERT_EQ(moves.size(), static_cast<size_t>(2 * MainWnd_Base::Verify_MotionBoard_Cycles)) << seen << errors.Text();
    for (size_t i = 0; i < moves.size(); ++i)
    {
        EXPECT_EQ(moves[i].Motor, i % 2 == 0 ? EEmuMotor::Tray : EEmuMotor::Wiper) << i;
        EXPECT_EQ(moves[i].Length, 10000u) << i;
        EXPECT_EQ(moves[i].Direction, 1) << i;
        EXPECT_TRUE(moves[i].Ended) << i;
        if (i > 0)
        {
            EXPECT_GE(moves[i].StartMs, moves[i - 1].StartMs) << i;
        }
    }
}

// A custom function that runs an axis by a motor profile runs it as far as it goes (to the end of its
// travel), whatever pulse count the profile holds, unless stopped.
TEST(MainWindowBoardTools, AnAxisFunctionRunsItsProfilesAxisUntilStopped)
{
    UiTestKit::UiMachineStack_Install();
    const UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack, [] {
        SMotorParam profile;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_CcdScan, profile));
        profile.pulseCount = 10;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_CcdScan, profile, true));
        SCustomFunctionInfo run;
        run.kind = 2;
        run.name.String_Set(Kelmarsh::NoneImportProperty().LanguageType_Get(), L"Run X");
        ASSERT_TRUE(GC_Helper::DPOption().CustomFunctionInfo_list_Set({run}, true));
    });
    ASSERT_TRUE(machine.stackUp());
    CEmuPrinter& emulator = CEmuPrinter::Instance();
    const size_t before = emulator.MotorMoves_Get().size();
    const settingstest::CErrorLogMark errors;
    Tolvar_MainApp window;
    window.show();
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu,
                           [](UiTestKit::ModalContext& menu) { EXPECT_TRUE(menu.chooseMenuItem(L"Run X")); });
    window.findChild<QAction*>(QStringLiteral("m_action_CustomFunction"))->trigger();
    const auto running = [&emulator, before] {
        const std::vector<SEmuMotorMove> all = emulator.MotorMoves_Get();
        for (size_t i = before; i < all.size(); ++i)
            // The motion library bounds the endless run by the carriage's travel.
            if (all[i].Motor == EEmuMotor::X && all[i].Length > 1000u && all[i].Direction == 1)
                return true;
        return false;
    };
    const bool ran = UiTestKit::waitUntil(running, 60000);
    std::string seen;
    const std::vector<SEmuMotorMove> all = emulator.MotorMoves_Get();
    for (size_t i = before; i < all.size(); ++i)
        seen += std::to_string(static_cast<int>(all[i].Motor)) + ":" + std::to_string(all[i].Length) + ":" +
                std::to_string(all[i].Direction) + " ";
    EXPECT_TRUE(ran) << seen << errors.Text();
    EXPECT_TRUE(TarnovelHelper::Move_Stop(EMotorId::X));
}
