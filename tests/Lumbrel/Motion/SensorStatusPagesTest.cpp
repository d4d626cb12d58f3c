// The live sensor indicators and the X emergency-stop indicator: their captions and grid without a
// board, their readings on the emulated packet board.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPalette>
#include <QTest>
#include <QTimer>

#include "CEmuPrinter.h"
#include "CSerialize_SensorConfig.h"
#include "EMotorId.h"
#include "EmergencyStop_Sensor_X_Control.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "MotionPacketBoard.h"
#include "MotionPagesTestSupport.h"
#include "SensorStatusCollection_Control.h"
#include "SensorStatus_Control.h"
#include "UiMachine.h"

namespace
{
// The number makes each mark unique and the closing semicolon keeps one from being the start of
// another: "…mark-1;" does not occur within "…mark-10;". Searching the log after the mark
// therefore sees only what followed this call, not a failure logged by an earlier step.
std::string SensorStatusPagesTest_Mark()
{
    static int serial = 0;
    const std::string mark = "sensor-status-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

// The colour is read from the palette's WindowText role, so an indicator coloured by any other
// means, such as a style sheet, would not be seen here.
QColor SensorStatusPagesTest_Colour(QCheckBox* box)
{
    return box->palette().color(QPalette::WindowText);
}

std::vector<SSensorParam> SensorStatusPagesTest_Inputs(int wired)
{
    std::vector<SSensorParam> inputs;
    // The name and the key share the number i, so a caption such as "IN 2" tells which input an
    // indicator was built for.
    for (int i = 0; i < wired; ++i)
        inputs.push_back({L"IN " + std::to_wstring(i), SSensorParam_Key(EBoardType(1), 0, i), ESensorTriggerType::High});
    return inputs;
}
} // namespace

TEST(SensorStatusPages, CaptionsNameTheMotorAndItsPositionWhereTheInputServesOne)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    const MotionPagesTest::IdTexts ids;
    // The motor table has to be stored before an indicator takes its sensor. The keys decide the
    // match: (1, 0, 1) is X's origin and gives "(X S302)", (3, 0, 2) is Y2's limit and gives "(Y2
    // S136)", while Door's (1, 0, 7) is in neither entry and keeps its bare name.
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set(
        {{EMotorId::X, ESensorPositionType::Origin, ESensorTriggerType::Low, SSensorParam_Key(EBoardType(1), 0, 1)},
         {EMotorId::Y2, ESensorPositionType::Limit, ESensorTriggerType::Low, SSensorParam_Key(EBoardType(3), 0, 2)}},
        false));
    struct SRow
    {
        SSensorParam sensor;
        const char* caption;
    };
    const SRow rows[] = {
        {{L"Door", SSensorParam_Key(EBoardType(1), 0, 7), ESensorTriggerType::High}, "Door"},
        {{L"X home", SSensorParam_Key(EBoardType(1), 0, 1), ESensorTriggerType::Low}, "X home(X S302)"},
        {{L"Y2 end", SSensorParam_Key(EBoardType(3), 0, 2), ESensorTriggerType::Low}, "Y2 end(Y2 S136)"},
    };
    for (const SRow& row : rows)
    {
        SensorStatus_Control indicator;
        EXPECT_EQ(indicator.Indicator(), nullptr);
        // The check box exists only once a sensor has been set, so a refusal has to stop the test
        // before the pointer is used.
        ASSERT_TRUE(indicator.Param_Set(row.sensor));
        EXPECT_EQ(indicator.Indicator()->text(), QString::fromUtf8(row.caption));
        EXPECT_FALSE(indicator.Indicator()->isChecked()) << "no reading before the first tick";
        ASSERT_NE(indicator.Timer(), nullptr);
        EXPECT_TRUE(indicator.Timer()->isActive());
        EXPECT_EQ(indicator.Timer()->interval(), 1000);
    }
    // A board type that has no sensor word reads low, in red, logged.
    SensorStatus_Control motionBoard;
    motionBoard.Param_Set({L"M", SSensorParam_Key(EBoardType(4), 0, 1), ESensorTriggerType::High});
    // Ticked by hand first: a new box is unticked anyway, so only this shows that the tick itself
    // cleared it.
    motionBoard.Indicator()->setChecked(true);
    const std::string mark = SensorStatusPagesTest_Mark();
    // The tick is called directly instead of waiting out the timer's second. It reports true
    // although the read failed, unlike the emergency stop's tick without a board, which returns
    // false.
    EXPECT_TRUE(motionBoard.timer_timeout());
    EXPECT_FALSE(motionBoard.Indicator()->isChecked());
    EXPECT_EQ(SensorStatusPagesTest_Colour(motionBoard.Indicator()), QColor(Qt::red));
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
}

TEST(SensorStatusPages, GridHoldsSixToARowThenTheEmergencyStop)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    const MotionPagesTest::IdTexts ids;
    std::vector<SSensorParam> inputs = SensorStatusPagesTest_Inputs(7);
    // Input number -1 marks an entry as unwired. Placed third of eight, it also shows that the
    // later ones close up: seven indicators remain and index 2 holds "IN 2".
    inputs.insert(inputs.begin() + 2, {L"unwired", SSensorParam_Key(EBoardType(1), 0, -1), ESensorTriggerType::High});
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_list_Set(inputs, false));
    SensorStatusCollection_Control page;
    ASSERT_EQ(page.Indicators().size(), 7u);
    EXPECT_EQ(page.Indicators()[2]->Indicator()->text(), QStringLiteral("IN 2")) << "the unwired entry has no indicator";
    auto* group = page.findChild<QGroupBox*>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QStringLiteral("S392 S424"));
    auto* grid = qobject_cast<QGridLayout*>(group->layout());
    ASSERT_NE(grid, nullptr);
    // Position is index / 6 and index % 6: indicator 5 ends row 0, indicator 6 opens row 1, and
    // the emergency stop takes the next cell, 7, at row 1, column 1.
    EXPECT_EQ(grid->itemAtPosition(0, 5)->widget(), page.Indicators()[5]);
    EXPECT_EQ(grid->itemAtPosition(1, 0)->widget(), page.Indicators()[6]);
    ASSERT_NE(grid->itemAtPosition(1, 1), nullptr);
    EXPECT_NE(qobject_cast<EmergencyStop_Sensor_X_Control*>(grid->itemAtPosition(1, 1)->widget()), nullptr);

    // No inputs: the emergency-stop indicator alone.
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_list_Set({}, false));
    // A second page is built because the stored list has changed; the first keeps the indicators
    // checked above.
    SensorStatusCollection_Control empty;
    EXPECT_TRUE(empty.Indicators().empty());
    auto* emptyGrid = qobject_cast<QGridLayout*>(empty.findChild<QGroupBox*>()->layout());
    ASSERT_EQ(emptyGrid->count(), 1);
    EXPECT_NE(qobject_cast<EmergencyStop_Sensor_X_Control*>(emptyGrid->itemAtPosition(0, 0)->widget()), nullptr);
}

TEST(SensorStatusPages, EmergencyStopWithoutABoardKeepsWhatItShowed)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    const MotionPagesTest::IdTexts ids;
    EmergencyStop_Sensor_X_Control indicator;
    EXPECT_EQ(indicator.Indicator()->text(), QStringLiteral("S133(X)"));
    EXPECT_TRUE(indicator.Timer()->isActive());
    EXPECT_EQ(indicator.Timer()->interval(), 1000);
    // Ticked beforehand so that "kept" can be told from "cleared": an unticked box would look the
    // same either way.
    indicator.Indicator()->setChecked(true);
    const QColor before = SensorStatusPagesTest_Colour(indicator.Indicator());
    const std::string mark = SensorStatusPagesTest_Mark();
    EXPECT_FALSE(indicator.timer_timeout());
    EXPECT_TRUE(indicator.Indicator()->isChecked());
    EXPECT_EQ(SensorStatusPagesTest_Colour(indicator.Indicator()), before);
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
}

TEST(SensorStatusPagesOnBoard, IndicatorsFollowTheBoardAtTheirTicks)
{
    UiTestKit::UiMachine machine("packet-link");
    // Declared after the machine, so the board is destroyed before it.
    MotionTest::PacketBoard board;
    ASSERT_TRUE(board.up());
    // Both inputs sit on bit 3 of their words, since 35 = 32 + 3. An indicator that read the other
    // board's word would pass the first half of the test and fail once only the main word is
    // cleared.
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_list_Set(
        {{L"main 3", SSensorParam_Key(EBoardType(1), 0, 3), ESensorTriggerType::High},
         {L"head 35", SSensorParam_Key(EBoardType(3), 0, 35), ESensorTriggerType::High}},
        false));
    SensorStatusCollection_Control page;
    ASSERT_EQ(page.Indicators().size(), 2u);
    auto* stop = page.findChild<EmergencyStop_Sensor_X_Control*>();
    ASSERT_NE(stop, nullptr);
    QCheckBox* main3 = page.Indicators()[0]->Indicator();
    QCheckBox* head35 = page.Indicators()[1]->Indicator();
    page.show();

    // High inputs (head bit 35 is bit 3 of its word) and a set emergency stop: ticked and blue.
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MainBoardSensor, 1u << 3);
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::HeadBoardSensor, 1u << 3);
    CEmuPrinter::Instance().EmergencyStop_Set(2);
    // The wait polls while events run and ends as soon as all three are ticked; 20 seconds is only
    // the upper limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main3->isChecked() && head35->isChecked() && stop->Indicator()->isChecked(); }, 20000));
    EXPECT_EQ(SensorStatusPagesTest_Colour(main3), QColor(Qt::blue));
    EXPECT_EQ(SensorStatusPagesTest_Colour(stop->Indicator()), QColor(Qt::blue));
    // A click lasts until the next tick.
    MotionPagesTest::Click(main3);
    EXPECT_FALSE(main3->isChecked());
    // The emulated word still has bit 3 set, so the next reading restores the tick without any
    // change on the board.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main3->isChecked(); }, 20000));

    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MainBoardSensor, 0);
    CEmuPrinter::Instance().EmergencyStop_Set(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main3->isChecked() && !stop->Indicator()->isChecked(); }, 20000));
    EXPECT_EQ(SensorStatusPagesTest_Colour(main3), QColor(Qt::red));
    EXPECT_EQ(SensorStatusPagesTest_Colour(stop->Indicator()), QColor(Qt::red));
    // The head board's word was never cleared, so its indicator has to stay ticked while the main
    // one drops.
    EXPECT_TRUE(head35->isChecked());
}
