// The origins the two Qt main windows take on the emulated printer (the stack tier), as the real
// hot-parameter bar shows them (display unit inch): set as X origin shows what each window takes, the
// complete window the origin it stored (the carriage's distance beyond the X base position), the
// reduced window the position as read with nothing stored; both home X afterwards. Set as Y origin
// shows the Y position; set as Z origin asks the bar's question and takes the Z position only on Yes.
// None of the boxes writes what it was given.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>

#include <cmath>
#include <memory>
#include <tuple>

#include "AutoReportValue.h"
#include "CEmuPrinter.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_OptionBasic.h"
#include "DCC_Helper.h"
#include "DLL_Helper.h"
#include "EDirectionGeneral.h"
#include "EMotorId.h"
#include "EFallowmere.h"
#include "EGeneralUnit.h"
#include "ELCDDataType.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "LumbrelText.h"
#include "MainWnd_HotParamBar.h"
#include "PS_Helper.h"
#include "SMotorParam.h"
#include "SettingsTestSupport.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
constexpr int64_t MainWindowOriginStackTest_Wait_ms = 600000;
constexpr double MainWindowOriginStackTest_MmPerInch = 25.4;

class MainWindowOriginStackTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override { m_window.reset(); }
    static bool ready()
    {
        return UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; },
                                    MainWindowOriginStackTest_Wait_ms);
    }
    static size_t homings()
    {
        size_t count = 0;
        for (const SEmuMoveRecord& move : CEmuMotion::Instance().Moves_Get())
            count += move.Axis == EEmuAxis::X && move.Kind == EEmuMoveKind::Home ? 1 : 0;
        return count;
    }
    // The board's Z counter at this count, as the auto report gives it.
    static bool Z_At(uint32_t pulses)
    {
        CEmuMotion::Instance().Position_Set(EEmuAxis::Z, static_cast<int32_t>(pulses));
        CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MotorPos_Z, pulses);
        return UiTestKit::waitUntil([pulses] { return AutoReportValue::MotorPos_z() == pulses; },
                                    MainWindowOriginStackTest_Wait_ms);
    }

    std::unique_ptr<MainWnd_Base> m_window;
};

std::string MainWindowOriginStackTest_Name(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "MainWindow" : "MainApp";
}
} // namespace

TEST_P(MainWindowOriginStackTest, OriginsTakenShowInTheBar)
{
    // The packet link reports the carriage's position register.
    const UiTestKit::UiMachine machine("packet-link", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    ASSERT_TRUE(ready());
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    CEmuMotion::Instance().Position_Set(EEmuAxis::X, 40000);
    float x_mm = 0.0f;
    ASSERT_TRUE(DLL_Helper::MotorPos_X_Get_mm(x_mm));
    ASSERT_GT(x_mm, 5.0f);
    // The base position lies 5 mm before the carriage: the complete window stores 5.
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.xBasePos_mm = x_mm - 5.0f;
    x.Origin_mm = 7.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.originEditable = true;
    y.Origin_mm = 2.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = true;
    z.printOrigin_mm = 6.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    if (GetParam())
        m_window = std::make_unique<Tolvar_MainWindow>();
    else
        m_window = std::make_unique<Tolvar_MainApp>();
    MainWnd_HotParamBar* bar = m_window->HotParamBar_Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->Origin_Y_Positive(), nullptr);
    ASSERT_NE(bar->Origin_Z(), nullptr);
    const double step = std::pow(10.0, -bar->Origin_X_Positive()->decimals());
    const auto inch = [](double mm) { return mm / MainWindowOriginStackTest_MmPerInch; };
    ASSERT_NEAR(bar->Origin_X_Positive()->value(), inch(7.0), step);

    const size_t before = homings();
    EXPECT_TRUE(m_window->Process_LcdKeyNotify(ELCDDataType::SetAsOrigin_X));
    const double stored = GetParam() ? 7.0 : 5.0;
    EXPECT_NEAR(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, stored, 1e-3);
    EXPECT_NEAR(bar->Origin_X_Positive()->value(), inch(GetParam() ? x_mm : stored), step);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return homings() > before; }, MainWindowOriginStackTest_Wait_ms));
    ASSERT_TRUE(ready());

    CEmuMotion::Instance().Position_Set(EEmuAxis::Y, 30000);
    float y_mm = 0.0f;
    ASSERT_TRUE(DLL_Helper::MotorPos_Y_Get_mm(y_mm));
    ASSERT_GT(std::abs(y_mm - 2.0f), 1.0f);
    EXPECT_TRUE(m_window->action_SetAsOrigin_Y_triggered());
    EXPECT_NEAR(bar->Origin_Y_Positive()->value(), inch(y_mm), step);
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_y().Origin_mm, 2.0f);

    ASSERT_TRUE(Z_At(8000));
    const double z_mm = AutoReportValue::MotorPos_z_mm();
    ASSERT_GT(std::abs(z_mm - 6.0), 1.0);
    {
        const settingstest::CErrorLogMark mark;
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
        EXPECT_FALSE(m_window->action_SetAsOrigin_Z_triggered());
        EXPECT_TRUE(mark.Has("failure: the Z origin is not taken"));
        ASSERT_FALSE(UiTestKit::modalsSeen().empty());
        EXPECT_EQ(UiTestKit::modalsSeen().back().text,
                  (LumbrelText::Join({377, 292}) + QStringLiteral("(Z)?")).toStdWString());
        EXPECT_NEAR(bar->Origin_Z()->value(), inch(6.0), step);
    }
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    EXPECT_TRUE(m_window->action_SetAsOrigin_Z_triggered());
    EXPECT_NEAR(bar->Origin_Z()->value(), inch(z_mm), step);
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    // The window goes while the stack is still up.
    m_window.reset();
}

INSTANTIATE_TEST_SUITE_P(Windows, MainWindowOriginStackTest, ::testing::Values(false, true),
                         MainWindowOriginStackTest_Name);

// On the USB face (the seeded machine's link) the complete window takes both positions from the USB
// main board's counters: the facade's USB body, not the packet link's device API.
TEST(MainWindowOriginUsbStackTest, OriginsTakenFromTheUsbBoardShowInTheBar)
{
    UiTestKit::UiMachineStack_Install();
    const UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    const auto ready = [] {
        return UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; },
                                    MainWindowOriginStackTest_Wait_ms);
    };
    ASSERT_TRUE(ready());
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    SAxisCommon_X x = axes.AxisCommon_x();
    x.Origin_mm = 0.0f;
    SAxisCommon_Y y = axes.AxisCommon_y();
    y.originEditable = true;
    y.Origin_mm = 0.0f;
    SAxisCommon_Z z = axes.AxisCommon_z();
    z.zMoveBeforeXY = false;
    ASSERT_TRUE(axes.AxisCommon_x_Set(x, false) && axes.AxisCommon_y_Set(y, false) && axes.AxisCommon_z_Set(z, false));
    const auto idle = [] {
        return !CEmuPrinter::Instance().Motor_IsMoving(EEmuMotor::X) &&
               !CEmuPrinter::Instance().Motor_IsMoving(EEmuMotor::Y0);
    };
    // Both carriages away from 0 by a move of the board, so that a position not read would show.
    for (const auto& [motor, type, pulses] : {std::tuple{EMotorId::X, EMotorParamType::X_Origin, 320},
                                              std::tuple{EMotorId::Y, EMotorParamType::Y_Move, 700}})
    {
        SMotorParam profile;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(type, profile));
        profile.pulseCount = pulses;
        ASSERT_TRUE(DCC_Helper::Cmd_Move_Start(motor, EDirectionGeneral::Positive, profile, false));
        ASSERT_TRUE(UiTestKit::waitUntil(idle, MainWindowOriginStackTest_Wait_ms));
    }
    ASSERT_TRUE(ready());
    float x_mm = 0.0f;
    float y_mm = 0.0f;
    ASSERT_TRUE(DCC_Helper::MotorPos_X_Get_mm(x_mm));
    ASSERT_TRUE(DCC_Helper::MotorPos_Y_Get_mm(y_mm));
    ASSERT_GT(x_mm, 1.0f);
    ASSERT_GT(y_mm, 1.0f);

    Tolvar_MainWindow window;
    MainWnd_HotParamBar* bar = window.HotParamBar_Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->Origin_Y_Positive(), nullptr);
    const double step = std::pow(10.0, -bar->Origin_X_Positive()->decimals());
    const auto inch = [](double mm) { return mm / MainWindowOriginStackTest_MmPerInch; };
    const settingstest::CErrorLogMark mark;
    const uint32_t xStarts = CEmuPrinter::Instance().Motor_StartCount(EEmuMotor::X);
    EXPECT_TRUE(window.Process_LcdKeyNotify(ELCDDataType::SetAsOrigin_X));
    EXPECT_NEAR(bar->Origin_X_Positive()->value(), inch(x_mm), step);
    // Homing X is a move of the X motor.
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return CEmuPrinter::Instance().Motor_StartCount(EEmuMotor::X) > xStarts; },
                                     MainWindowOriginStackTest_Wait_ms));
    ASSERT_TRUE(UiTestKit::waitUntil(idle, MainWindowOriginStackTest_Wait_ms));
    ASSERT_TRUE(ready());

    EXPECT_TRUE(window.action_SetAsOrigin_Y_triggered());
    EXPECT_NEAR(bar->Origin_Y_Positive()->value(), inch(y_mm), step);
    EXPECT_FALSE(mark.Has("failure")) << mark.Text();
}
