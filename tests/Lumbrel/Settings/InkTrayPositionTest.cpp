// The ink tray position window: distances from the boxes as shown, the mark green up to the tolerance
// and red beyond it, the Y rows only with a Y axis, an unreadable Y position as 0, and nothing edits.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

#include <memory>

#include "CSerialize_AxisParam.h"
#include "CSerialize_UmbriskParam.h"
#include "GC_Helper.h"
#include "InkTrayPositionControl.h"
#include "LumbrelTestSupport.h"
#include "UiMachine.h"

namespace
{
struct InkTrayPositionTest_Case
{
    float xInit_mm;
    float tolerance_mm;
    bool yAxis;
    float yOrigin_mm;
    bool xGreen;
    bool yGreen;
};

std::unique_ptr<InkTrayPositionControl> InkTrayPositionTest_Open(std::unique_ptr<UiTestKit::UiMachine>& machine,
                                                                 const InkTrayPositionTest_Case& c)
{
    machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Settings, [&] {
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.xInitPos_mm = c.xInit_mm;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.motor_exist = c.yAxis;
        y.Origin_mm = c.yOrigin_mm;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));
        SHeadProtectParam protect = GC_Helper::UmbriskParam().HeadProtectParam();
        protect.posTolerance_XY_mm = c.tolerance_mm;
        ASSERT_TRUE(GC_Helper::UmbriskParam().HeadProtectParam_Set(protect, true));
    });
    auto window = std::make_unique<InkTrayPositionControl>();
    window->show();
    return window;
}

bool InkTrayPositionTest_Green(QLabel* indicator)
{
    return indicator->styleSheet() == "QLabel{ background-color: green;}";
}
} // namespace

TEST(InkTrayPositionTest, TheMarksFollowTheDistancesAsShown)
{
    // The carriage reports 0 without a board: the X distance is the initial position.
    const InkTrayPositionTest_Case cases[] = {
        {0.30f, 0.50f, true, 0.4f, true, true},
        {0.30f, 0.20f, true, 0.1f, false, true},
        {0.30f, 0.30f, true, 0.31f, true, false},
        {100.0f, 0.5f, false, 0.0f, false, true},
    };
    for (const InkTrayPositionTest_Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.xInit_mm << " / " << c.tolerance_mm);
        std::unique_ptr<UiTestKit::UiMachine> machine;
        std::unique_ptr<InkTrayPositionControl> window = InkTrayPositionTest_Open(machine, c);
        EXPECT_NEAR(window->X_InitPos()->value(), c.xInit_mm, 1e-4);
        EXPECT_DOUBLE_EQ(window->X_CurPos()->value(), 0.0);
        EXPECT_NEAR(window->X_Distance()->value(), c.xInit_mm, 1e-4);
        EXPECT_NEAR(window->X_Tolerance()->value(), c.tolerance_mm, 1e-4);
        EXPECT_EQ(InkTrayPositionTest_Green(window->X_Flag()), c.xGreen);
        for (QDoubleSpinBox* box : window->findChildren<QDoubleSpinBox*>())
            EXPECT_FALSE(box->isEnabled());
        auto* grid = qobject_cast<QGridLayout*>(window->layout());
        ASSERT_NE(grid, nullptr);
        if (c.yAxis)
        {
            ASSERT_NE(window->Y_Distance(), nullptr);
            // No board to ask: the current Y shows 0.
            EXPECT_DOUBLE_EQ(window->Y_CurPos()->value(), 0.0);
            EXPECT_NEAR(window->Y_Distance()->value(), c.yOrigin_mm, 1e-4);
            EXPECT_EQ(InkTrayPositionTest_Green(window->Y_Flag()), c.yGreen);
            EXPECT_EQ(grid->rowCount(), 12);
        }
        else
        {
            EXPECT_EQ(window->Y_InitPos(), nullptr);
            EXPECT_EQ(window->Y_Flag(), nullptr);
            EXPECT_EQ(grid->rowCount(), 7);
        }
        // The detail log switch changes nothing.
        window->DetailLog()->toggle();
        EXPECT_NEAR(window->X_Distance()->value(), c.xInit_mm, 1e-4);
        // Why head protection would not act now: without its thread it never does.
        EXPECT_FALSE(window->OtherStatus()->text().isEmpty());
    }
}

TEST(InkTrayPositionTest, InkTrayPositionShot)
{
    std::unique_ptr<UiTestKit::UiMachine> machine;
    std::unique_ptr<InkTrayPositionControl> window =
        InkTrayPositionTest_Open(machine, {0.30f, 0.20f, true, 0.1f, false, true});
    LumbrelTest::Shot(window.get(), "InkTrayPositionControl");
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_InkTrayPositionControl", [&] {
        window.reset();
        window = InkTrayPositionTest_Open(machine, {0.30f, 0.20f, true, 0.1f, false, true});
        return window.get();
    });
}
