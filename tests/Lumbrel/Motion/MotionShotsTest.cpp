// Pictures of the motion pages in their main states, in the real words, for review.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTest>

#include "CEmuPrinter.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_SensorConfig.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "EmergencyStop_Sensor_X_Control.h"
#include "GC_Helper.h"
#include "GearRatio_Control.h"
#include "GeneralSensorConfig_Control.h"
#include "LumbrelTestSupport.h"
#include "MotionPacketBoard.h"
#include "MotorMove_Control.h"
#include "MotorOriginProperty_Control.h"
#include "MotorSensor_Control.h"
#include "MotorSettingControl.h"
#include "SensorStatusCollection_Control.h"
#include "SensorStatus_Control.h"
#include "UiMachine.h"

namespace
{
// The page at the size its layout asks for, painted as it would be shown.
void MotionShotsTest_Take(QWidget* page, const std::string& name, const std::string& state = "")
{
    // A widget that has not been shown yet still has Qt's default size, and several tests here
    // leave their page unshown, so the size hint is applied before the picture is taken.
    page->resize(page->sizeHint());
    // An empty result counts as a failed picture. EXPECT lets the test go on to its remaining
    // states and goldens.
    EXPECT_FALSE(LumbrelTest::Shot(page, name, state).empty());
}

// A machine with named inputs, two motor sensors and a step motor, so the sensor pages have rows.
void MotionShotsTest_Sensors()
{
    // The lists are set on the configuration that GC_Helper hands out, so the tests call this
    // before they build a page.
    CSerialize_SensorConfig& sensors = GC_Helper::SensorConfig();
    // An ASSERT that fails here leaves this helper and not the calling test. The order of the
    // entries matters: "Media" stands at index 2, which is the indicator the status test waits
    // for.
    ASSERT_TRUE(sensors.SensorParam_list_Set({{L"X origin", SSensorParam_Key(EBoardType(1), 0, 0), ESensorTriggerType::Low},
                                              {L"Y limit", SSensorParam_Key(EBoardType(1), 0, 1), ESensorTriggerType::Low},
                                              {L"Media", SSensorParam_Key(EBoardType(1), 0, 2), ESensorTriggerType::High},
                                              {L"Ink tank", SSensorParam_Key(EBoardType(3), 0, 3), ESensorTriggerType::High}},
                                             false));
    // Both entries reuse the keys of the first two inputs above. The Y limit has to stay at index
    // 1, because the sensor setting test fills its row from that entry.
    ASSERT_TRUE(sensors.MotorSensorParam_list_Set(
        {{EMotorId::X, ESensorPositionType::Origin, ESensorTriggerType::Low, SSensorParam_Key(EBoardType(1), 0, 0)},
         {EMotorId::Y, ESensorPositionType::Limit, ESensorTriggerType::Low, SSensorParam_Key(EBoardType(1), 0, 1)}},
        false));
    ASSERT_TRUE(sensors.SensorParam_ExistMedia_Set({ESensorTriggerType::High, SSensorParam_Key(EBoardType(1), 0, 2)}, false));
    // The step motor names the same key as the "Media" input, (1, 0, 2).
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({{2, 1, SSensorParam_Key(EBoardType(1), 0, 2), 0}}, false));
}
} // namespace

TEST(MotionShots, MotorSettingDialogAndItsPages)
{
    // Declared first, so it is destroyed last and outlives the widgets built on it.
    const UiTestKit::UiMachine machine("usb3-motion");
    MotorSettingControl dialog;
    MotionShotsTest_Take(&dialog, "MotorSetting");
    MotorOriginProperty_Control origin;
    MotionShotsTest_Take(&origin, "MotorOriginProperty");
    // The golden check gets an owner of its own, so it works on another dialog than the one
    // pictured above.
    std::unique_ptr<MotorSettingControl> dialogGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_MotorSetting", LumbrelTest::Maker(dialogGolden));
    std::unique_ptr<MotorOriginProperty_Control> originGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_MotorOriginProperty", LumbrelTest::Maker(originGolden));
}

TEST(MotionShots, MotorMovePageReadyBusyAndARedAccelerationTime)
{
    UiTestKit::UiMachine machine("usb3-motion");
    MotorMove_Control page;
    page.show();
    MotionShotsTest_Take(&page, "MotorMove", "ready");
    std::unique_ptr<MotorMove_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_MotorMove_ready", LumbrelTest::Maker(golden));
    // 5 lies below the lower bound of 10 for this box, which turns it red for the next picture.
    page.AccelerateTime()->setValue(5);
    MotionShotsTest_Take(&page, "MotorMove", "redAcceleration");
    machine.status(EFallowmere::Moving_X);
    // The page is told of the new status by a direct call, here and in the golden's preparation
    // step below.
    page.On_Fallowmere_Changed();
    MotionShotsTest_Take(&page, "MotorMove", "notReady");
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_MotorMove_notReady", LumbrelTest::Maker(golden),
                             [](QWidget* move) { static_cast<MotorMove_Control*>(move)->On_Fallowmere_Changed(); });
}

TEST(MotionShots, GearRatioPageLockedUnlockedAndNotReady)
{
    UiTestKit::UiMachine machine("usb3-motion");
    GearRatio_Control page;
    page.show();
    MotionShotsTest_Take(&page, "GearRatio", "locked");
    std::unique_ptr<GearRatio_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_GearRatio_locked", LumbrelTest::Maker(golden));
    // The double click is part of the preparation step, so it unlocks the golden's page and leaves
    // the pictured one locked.
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_GearRatio_unlocked", LumbrelTest::Maker(golden),
                             [](QWidget* gear) { QTest::mouseDClick(gear, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); });
    // The pictured page needs its own double click, since the one above went to another widget.
    QTest::mouseDClick(&page, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    MotionShotsTest_Take(&page, "GearRatio", "unlocked");
    machine.status(EFallowmere::Moving_X);
    page.On_Fallowmere_Changed();
    MotionShotsTest_Take(&page, "GearRatio", "notReady");
    // This preparation sends no double click, so the golden holds a page that was not unlocked
    // first, while the picture above shows one that was.
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_GearRatio_notReady", LumbrelTest::Maker(golden),
                             [](QWidget* gear) { static_cast<GearRatio_Control*>(gear)->On_Fallowmere_Changed(); });
}

TEST(MotionShots, SensorSettingPages)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    MotionShotsTest_Sensors();
    GeneralSensorConfig_Control page;
    MotionShotsTest_Take(&page, "GeneralSensorConfig");
    MotorSensor_Control row;
    // Index 1 is the Y limit entry of MotionShotsTest_Sensors, hence the state name "limit".
    row.Param_Set(GC_Helper::SensorConfig().MotorSensorParam_list()[1]);
    MotionShotsTest_Take(&row, "MotorSensor", "limit");
    std::unique_ptr<GeneralSensorConfig_Control> pageGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_GeneralSensorConfig", LumbrelTest::Maker(pageGolden));
    std::unique_ptr<MotorSensor_Control> rowGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_MotorSensor_limit", LumbrelTest::Maker(rowGolden), [](QWidget* sensor) {
        static_cast<MotorSensor_Control*>(sensor)->Param_Set(GC_Helper::SensorConfig().MotorSensorParam_list()[1]);
    });
}

TEST(MotionShots, SensorStatusPagesHighAndLow)
{
    UiTestKit::UiMachine machine("packet-link");
    // The board comes after the machine, so it is torn down before it.
    MotionTest::PacketBoard board;
    ASSERT_TRUE(board.up());
    MotionShotsTest_Sensors();
    SensorStatusCollection_Control page;
    // Four indicators for the four named inputs. It is an ASSERT because index 2 is read below.
    ASSERT_EQ(page.Indicators().size(), 4u);
    auto* stop = page.findChild<EmergencyStop_Sensor_X_Control*>();
    ASSERT_NE(stop, nullptr);
    page.show();
    // 0x5 is 101 in binary, so bits 0 and 2 are set. The wait below watches indicator 2, the
    // "Media" input with index 2 in its key.
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MainBoardSensor, 0x5);
    CEmuPrinter::Instance().EmergencyStop_Set(1);
    // The indicators follow the board with a delay. The wait keeps the event loop running, and
    // both must be on before the picture is taken.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Indicators()[2]->Indicator()->isChecked() && stop->Indicator()->isChecked(); }, 20000));
    MotionShotsTest_Take(&page, "SensorStatusCollection", "high");
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MainBoardSensor, 0);
    CEmuPrinter::Instance().EmergencyStop_Set(0);
    // Both indicators must have gone off again, otherwise the "low" picture could still show the
    // state before.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.Indicators()[2]->Indicator()->isChecked() && !stop->Indicator()->isChecked(); }, 20000));
    MotionShotsTest_Take(&page, "SensorStatusCollection", "low");
    std::unique_ptr<SensorStatusCollection_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_SensorStatusCollection_low", LumbrelTest::Maker(golden));
}
