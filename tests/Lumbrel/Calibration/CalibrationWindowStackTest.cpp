// The calibration window on the emulated printer's packet board (the distance goes through the
// packet link): a configured X acceleration distance below 200 mm is raised to 200 mm on the board
// while the window is open and given back when it goes; one of 200 mm or more is left alone; a negative
// one the board cannot take back is logged on closing and the window still goes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QPointer>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "Calibration_Control.h"
#include "DLL_Helper.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "UiMachine.h"
#include "UiMachineStack.h"

namespace
{
class CalibrationWindowStack : public ::testing::Test
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    static std::function<void()> Configured(float mm)
    {
        return [mm] {
            CSerialize_AxisParam& axes = GC_Helper::AxisParam();
            SAxisCommon_X x = axes.AxisCommon_x();
            x.xAccDis_mm = mm;
            ASSERT_TRUE(axes.AxisCommon_x_Set(x, true));
        };
    }
    static float Board()
    {
        float mm = -1.0f;
        EXPECT_TRUE(DLL_Helper::AccDistance_X_mm_Get(mm));
        return mm;
    }
};
} // namespace

TEST_F(CalibrationWindowStack, AccelerationDistanceWhileOpen)
{
    const struct
    {
        float configured;
        bool raised;
    } cases[] = {{150.0f, true}, {200.0f, false}, {250.0f, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.configured);
        const UiTestKit::UiMachine machine("packet-link", UiTestKit::UiMachine::ETier::Stack, Configured(c.configured));
        ASSERT_TRUE(machine.stackUp());
        // A mark on the board shows whether the window writes at all.
        ASSERT_TRUE(DLL_Helper::AccDistance_X_mm_Set(77.0f));
        auto window = std::make_unique<Calibration_Control>();
        EXPECT_EQ(window->AccDistanceRaised(), c.raised);
        EXPECT_NEAR(Board(), c.raised ? 200.0f : 77.0f, 0.1f);
        window.reset();
        EXPECT_NEAR(Board(), c.raised ? c.configured : 77.0f, 0.1f);
    }
}

TEST_F(CalibrationWindowStack, ANegativeConfiguredDistanceIsNotGivenBack)
{
    const UiTestKit::UiMachine machine("packet-link", UiTestKit::UiMachine::ETier::Stack, Configured(-10.0f));
    ASSERT_TRUE(machine.stackUp());
    auto window = std::make_unique<Calibration_Control>();
    EXPECT_TRUE(window->AccDistanceRaised());
    EXPECT_NEAR(Board(), 200.0f, 0.1f);
    const QPointer<Calibration_Control> watch(window.get());
    static int serial = 0;
    const std::string mark = "calibration-window-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    EXPECT_NO_THROW(window.reset());
    EXPECT_TRUE(watch.isNull());
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
}
