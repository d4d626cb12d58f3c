// The peripheral check window and its drive-output buttons: the grid of buttons without a board, what a
// held and a let-go button write on the emulated packet board.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "AutoMediaPositionControl.h"
#include "CEmuPrinter.h"
#include "DriveCollection_Control.h"
#include "Drive_Control.h"
#include "EmuPacketWire.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "ManualPurgeInk_Control.h"
#include "MotionPacketBoard.h"
#include "MotionPagesTestSupport.h"
#include "PeripheralVerify_Control.h"
#include "SensorStatusCollection_Control.h"
#include "Serialize_DeviceDrive.h"
#include "UiMachine.h"

namespace
{
std::string PeripheralVerifyPageTest_Mark()
{
    static int serial = 0;
    const std::string mark = "peripheral-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

void PeripheralVerifyPageTest_Outputs(const std::vector<SDeviceDrive_Output>& outputs, int columns)
{
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set(outputs, false));
    SDD_CommonData common = GC_Helper::DeviceDrive().DD_CommonData();
    common.driveColumnCount = columns;
    common.InkBag = 1;
    ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(common, false));
}

std::vector<SDeviceDrive_Output> PeripheralVerifyPageTest_Named(int count)
{
    std::vector<SDeviceDrive_Output> outputs;
    for (int i = 0; i < count; ++i)
        outputs.push_back({"Out " + std::to_string(i), {0, 1u << i}});
    return outputs;
}

uint32_t PeripheralVerifyPageTest_Register(uint32_t reg)
{
    return CEmuPrinter::Instance().PacketReg_Get(0, 1, 0, reg);
}
} // namespace

TEST(PeripheralVerifyPage, TheDriveGridHasTheConfiguredColumnsInListOrder)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    struct SCase
    {
        int outputs;
        int columns;
        int rows;
        int lastRowButtons;
    };
    const SCase cases[] = {{7, 3, 3, 1}, {4, 0, 4, 1}, {2, 1, 2, 1}, {5, 5, 1, 5}, {0, 3, 0, 0}};
    for (const SCase& c : cases)
    {
        PeripheralVerifyPageTest_Outputs(PeripheralVerifyPageTest_Named(c.outputs), c.columns);
        DriveCollection_Control collection;
        ASSERT_EQ(collection.Group()->title(), QStringLiteral("Drive"));
        ASSERT_EQ(static_cast<int>(collection.Drives().size()), c.outputs);
        auto* grid = qobject_cast<QGridLayout*>(collection.Group()->layout());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->spacing(), 4);
        int rows = 0;
        int last = 0;
        for (int i = 0; i < c.outputs; ++i)
        {
            Drive_Control* drive = collection.Drives()[static_cast<size_t>(i)];
            EXPECT_EQ(drive->Button()->text(), QString::fromStdString("Out " + std::to_string(i)));
            EXPECT_EQ(drive->Bit(), i);
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(grid->indexOf(drive), &row, &column, &rowSpan, &columnSpan);
            const int perRow = c.columns > 1 ? c.columns : 1;
            EXPECT_EQ(row, i / perRow) << c.outputs << "/" << c.columns << " #" << i;
            EXPECT_EQ(column, i % perRow);
            rows = row + 1;
            last = column + 1;
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(last, c.lastRowButtons);
    }
}

TEST(PeripheralVerifyPage, TheWindowStacksItsPagesAndRefusedWritesAreLoggedOnly)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    const MotionPagesTest::IdTexts ids;
    PeripheralVerifyPageTest_Outputs(PeripheralVerifyPageTest_Named(2), 4);
    PeripheralVerify_Control window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("S312 S418"));
    auto* grid = qobject_cast<QGridLayout*>(window.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->spacing(), 0);
    const QWidget* order[] = {window.AutoMediaPosition(), window.Sensors(), window.Drives(),
                              window.ManualPurge()};
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_NE(order[i], nullptr);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(const_cast<QWidget*>(order[i])), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, i);
        EXPECT_EQ(column, 0);
    }
    // No board: a press and a release are refused, logged, and nothing is shown.
    window.show();
    QPushButton* button = window.Drives()->Drives()[0]->Button();
    const std::string mark = PeripheralVerifyPageTest_Mark();
    const size_t modals = UiTestKit::modalsSeen().size();
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    const std::string log = testlog::Log_After(mark);
    EXPECT_NE(log.find("drive_Control_pressed"), std::string::npos) << log;
    EXPECT_NE(log.find("drive_Control_released"), std::string::npos) << log;
    EXPECT_NE(log.find("failure"), std::string::npos);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), modals);
}

TEST(PeripheralVerifyPage, AHeldButtonWritesItsBitAloneAndALetGoButtonSwitchesTheDeviceOff)
{
    const UiTestKit::UiMachine machine("packet-link");
    const MotionTest::PacketBoard board;
    ASSERT_TRUE(board.up());
    PeripheralVerifyPageTest_Outputs({{"Fan", {0, 1u << 3}}, {"Lamp", {0, 1u << 5}}, {"Pump 2", {0, 1u << 17}}}, 3);
    DriveCollection_Control collection;
    collection.show();
    ASSERT_EQ(collection.Drives().size(), 3u);
    QPushButton* fan = collection.Drives()[0]->Button();
    QPushButton* lamp = collection.Drives()[1]->Button();
    QPushButton* pump = collection.Drives()[2]->Button();

    QTest::mousePress(fan, Qt::LeftButton, Qt::NoModifier, fan->rect().center());
    EXPECT_EQ(PeripheralVerifyPageTest_Register(EmuPacketWire::Reg_DriveOutput), 1u << 3);
    // A second button held with the first: only the second output stays on.
    QTest::mousePress(lamp, Qt::LeftButton, Qt::NoModifier, lamp->rect().center());
    EXPECT_EQ(PeripheralVerifyPageTest_Register(EmuPacketWire::Reg_DriveOutput), 1u << 5);
    // Letting either go switches the device's outputs off.
    QTest::mouseRelease(fan, Qt::LeftButton, Qt::NoModifier, fan->rect().center());
    EXPECT_EQ(PeripheralVerifyPageTest_Register(EmuPacketWire::Reg_DriveOutput), 0u);
    QTest::mouseRelease(lamp, Qt::LeftButton, Qt::NoModifier, lamp->rect().center());

    // Bit 17 is the second ink pump; the pumps run on a clear bit.
    QTest::mousePress(pump, Qt::LeftButton, Qt::NoModifier, pump->rect().center());
    EXPECT_EQ(PeripheralVerifyPageTest_Register(EmuPacketWire::Reg_InkPump) & 0xFFFFu, 0xFFFFu & ~(1u << 1));
    EXPECT_EQ(PeripheralVerifyPageTest_Register(EmuPacketWire::Reg_DriveOutput), 0u);
    QTest::mouseRelease(pump, Qt::LeftButton, Qt::NoModifier, pump->rect().center());
    EXPECT_EQ(PeripheralVerifyPageTest_Register(EmuPacketWire::Reg_InkPump) & 0xFFFFu, 0xFFFFu);
}

TEST(PeripheralVerifyPage, Shot)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    PeripheralVerifyPageTest_Outputs(PeripheralVerifyPageTest_Named(7), 3);
    PeripheralVerify_Control window;
    EXPECT_FALSE(LumbrelTest::Shot(&window, "PeripheralVerify").empty());
    std::unique_ptr<PeripheralVerify_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PeripheralVerify", LumbrelTest::Maker(golden));
    PeripheralVerifyPageTest_Outputs({}, 3);
    DriveCollection_Control empty;
    EXPECT_FALSE(LumbrelTest::Shot(&empty, "DriveCollection", "empty").empty());
    std::unique_ptr<DriveCollection_Control> emptyGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_DriveCollection_empty", LumbrelTest::Maker(emptyGolden));
}
