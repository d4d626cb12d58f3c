// The Y move-condition page: a box per fitted motor, every change stores all three conditions with save.
#include <gtest/gtest.h>

#include "CSerialize_AxisParam.h"
#include "CheckBoxUI_Custom.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "GroupBoxUI_Custom.h"
#include "MotionTestSupport.h"
#include "MotorParam_Y_MoveCondition_Control.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// Reloads the settings before reading, so the result is what was saved to the file and not merely
// what the record in memory holds. A store made without saving would fail the comparisons below.
SMoveCondition_y moveCondition_stored()
{
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::AxisParam().MoveCondition_y();
}
} // namespace

TEST(MoveConditionPage, WithoutTrayZOrWiperTheGroupBoxIsEmpty)
{
    // The test depends on these settings having neither tray nor Z nor wiper.
    UiTestKit::UiMachine machine("usb3-default");
    EXPECT_UI_TREE_GOLDEN("MotorParam_Y_MoveCondition_Control_NoMotor",
                          [](DuiLib::CPaintManagerUI& pm) { return new MotorParam_Y_MoveCondition_Control(&pm); });
    UiTestKit::HostWindow host;
    auto* page = MotionTest::show(host, new MotorParam_Y_MoveCondition_Control(host.pmp()));
    EXPECT_TRUE(UiTestKit::findAll<CheckBoxUI_Custom>(page).empty());
    // The group box is still created when it has nothing to hold; it only shrinks to 0 by 0.
    ASSERT_EQ(UiTestKit::findAll<GroupBoxUI_Custom>(page).size(), 1u);
    auto* box = UiTestKit::findAll<GroupBoxUI_Custom>(page).front();
    EXPECT_EQ(box->GetFixedWidth(), 0);
    EXPECT_EQ(box->GetFixedHeight(), 0);
    // Nothing to change: the page takes no room where it is embedded.
    EXPECT_FALSE(page->IsVisible());
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(host.hwnd(), "MotorParam_Y_MoveCondition_Control", "NoMotor");
}

TEST(MoveConditionPage, TickingABoxStoresAllThreeConditionsAndKeepsTheFirstField)
{
    UiTestKit::UiMachine machine("usb3-motion");
    // The wiper is not fitted here: its stored condition must survive a store of the others.
    SAxisCommon_Wiper wiper = GC_Helper::AxisParam().AxisCommon_wiper();
    wiper.motor_exist = false;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_wiper_Set(wiper, true));
    // The wiper condition is true although the wiper will have no box. A store built only from the
    // visible boxes would lose it, and the reserve field likewise.
    SMoveCondition_y stored{.reserve = true, .tray2Origin = false, .z2PrintOrigin = true, .wiper2Origin = true};
    ASSERT_TRUE(GC_Helper::AxisParam().MoveCondition_y_Set(stored, true));

    UiTestKit::HostWindow host;
    auto* page = MotionTest::show(host, new MotorParam_Y_MoveCondition_Control(host.pmp()));
    const auto boxes = UiTestKit::findAll<CheckBoxUI_Custom>(page);
    // The boxes follow the order tray, Z, wiper, and a motor that is not fitted leaves no gap:
    // index 0 is the tray here and index 1 is Z.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FALSE(boxes[0]->IsSelected());
    EXPECT_TRUE(boxes[1]->IsSelected());
    ASSERT_TRUE(UiTestKit::toggle(boxes[0]));
    // Only tray2Origin differs from the start values. The parentheses protect the commas of the
    // initializer from the macro.
    EXPECT_EQ(moveCondition_stored(), (SMoveCondition_y{.reserve = true, .tray2Origin = true, .z2PrintOrigin = true, .wiper2Origin = true}));
    ASSERT_TRUE(UiTestKit::toggle(boxes[1]));
    EXPECT_EQ(moveCondition_stored(), (SMoveCondition_y{.reserve = true, .tray2Origin = true, .z2PrintOrigin = false, .wiper2Origin = true}));

    // A refused store: the box keeps what the user made of it, the store the old state.
    MotionTest::ErrorMark mark;
    // The tray condition is true in the box and in the store by now. The refused toggle must leave
    // the box at false and the store, reloaded from the file, at true.
    wendlecot_test::RecordSet_Refuse("SMoveCondition_y");
    ASSERT_TRUE(UiTestKit::toggle(boxes[0]));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_FALSE(boxes[0]->IsSelected());
    EXPECT_TRUE(moveCondition_stored().tray2Origin);
    EXPECT_TRUE(mark.Has("failure"));
}

TEST(MoveConditionPage, TreeGeometryAndShot)
{
    UiTestKit::UiMachine machine("usb3-motion");
    EXPECT_UI_TREE_GOLDEN("MotorParam_Y_MoveCondition_Control",
                          [](DuiLib::CPaintManagerUI& pm) { return new MotorParam_Y_MoveCondition_Control(&pm); });
    UiTestKit::HostWindow host;
    auto* page = MotionTest::show(host, new MotorParam_Y_MoveCondition_Control(host.pmp()));
    // With the wiper left fitted, the same settings give three boxes, against two in the test
    // above.
    EXPECT_EQ(UiTestKit::findAll<CheckBoxUI_Custom>(page).size(), 3u);
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "MotorParam_Y_MoveCondition_Control");
}
