// The peripheral check window and its drive-output buttons: the grid of buttons without a board, and on
// the emulated packet board and the emulated printer's USB face a held button that switches its own
// output alone.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AutoMediaPositionControl.h"
#include "CEmuPrinter.h"
#include "DCC_Helper.h"
#include "DLL_Helper.h"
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
#include "UiMachineStack.h"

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

namespace
{
// The four outputs of the packet board rows: two main-board outputs and two ink pumps (bits 16 and 17).
const std::vector<SDeviceDrive_Output>& PeripheralVerifyPageTest_Board()
{
    static const std::vector<SDeviceDrive_Output> outputs = {
        {"Fan", {0, 1u << 3}}, {"Lamp", {0, 1u << 5}}, {"Pump 1", {0, 1u << 16}}, {"Pump 2", {0, 1u << 17}}};
    return outputs;
}

const SDeviceDrive_Output& PeripheralVerifyPageTest_Output(const std::string& name)
{
    for (const SDeviceDrive_Output& output : PeripheralVerifyPageTest_Board())
        if (output.Name == name)
            return output;
    throw std::invalid_argument(name);
}

uint32_t PeripheralVerifyPageTest_RegisterOf(const std::string& name)
{
    return PeripheralVerifyPageTest_Output(name).Param.Output < (1u << 16) ? EmuPacketWire::Reg_DriveOutput
                                                                            : EmuPacketWire::Reg_InkPump;
}

// On the board: a main-board output by its set bit, a pump by its clear bit (the pumps run active low).
bool PeripheralVerifyPageTest_On(const std::string& name)
{
    const uint32_t word = PeripheralVerifyPageTest_Output(name).Param.Output;
    const uint32_t reg = PeripheralVerifyPageTest_RegisterOf(name);
    const uint32_t value = PeripheralVerifyPageTest_Register(reg);
    return reg == EmuPacketWire::Reg_DriveOutput ? (value & word) != 0 : (value & (word >> 16)) == 0;
}

// Writes of the output's register from the wire so far.
size_t PeripheralVerifyPageTest_Writes(const std::string& name)
{
    const uint32_t reg = PeripheralVerifyPageTest_RegisterOf(name);
    size_t n = 0;
    for (const SEmuDriveOutputWrite& write : CEmuPrinter::Instance().DriveOutputWrites_Get())
        n += write.Register == reg ? 1 : 0;
    return n;
}
} // namespace

TEST(PeripheralVerifyPage, AHeldButtonSwitchesOnlyItsOwnOutputAndEndsWithOneSwitchOff)
{
    const UiTestKit::UiMachine machine("packet-link");
    const MotionTest::PacketBoard board;
    ASSERT_TRUE(board.up());
    PeripheralVerifyPageTest_Outputs(PeripheralVerifyPageTest_Board(), 4);
    std::vector<std::string> names;
    for (const SDeviceDrive_Output& output : PeripheralVerifyPageTest_Board())
        names.push_back(output.Name);
    enum class EEnd
    {
        Released,
        Destroyed,
    };
    const struct
    {
        const char* held;
        const char* other;  // switched on by the test before the press
        EEnd end;
    } cases[] = {
        {"Fan", "Lamp", EEnd::Released},      {"Fan", "Pump 1", EEnd::Released},  {"Pump 2", "Lamp", EEnd::Released},
        {"Pump 2", "Pump 1", EEnd::Released}, {"Fan", "Lamp", EEnd::Destroyed},   {"Pump 2", "Pump 1", EEnd::Destroyed},
    };
    QWidget elsewhere;
    elsewhere.show();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.held) + " held beside " + c.other + (c.end == EEnd::Destroyed ? ", destroyed" : ""));
        ASSERT_TRUE(DLL_Helper::DriveOutput_closeCertain(names));
        ASSERT_TRUE(DLL_Helper::DriveOutput_openCertain({c.other}));
        auto collection = std::make_unique<DriveCollection_Control>();
        collection->show();
        Drive_Control* drive = nullptr;
        for (Drive_Control* candidate : collection->Drives())
            drive = candidate->Name() == c.held ? candidate : drive;
        ASSERT_NE(drive, nullptr);
        QPushButton* button = drive->Button();
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        EXPECT_TRUE(PeripheralVerifyPageTest_On(c.held));
        EXPECT_TRUE(PeripheralVerifyPageTest_On(c.other));
        const size_t pressed = PeripheralVerifyPageTest_Writes(c.held);
        if (c.end == EEnd::Released)
        {
            QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        }
        else
        {
            collection.reset();
            // The mouse goes up elsewhere: nothing of the gone button may answer it.
            QTest::mouseRelease(&elsewhere, Qt::LeftButton);
        }
        EXPECT_FALSE(PeripheralVerifyPageTest_On(c.held));
        EXPECT_TRUE(PeripheralVerifyPageTest_On(c.other));
        EXPECT_EQ(PeripheralVerifyPageTest_Writes(c.held) - pressed, 1u);
        collection.reset();
        EXPECT_EQ(PeripheralVerifyPageTest_Writes(c.held) - pressed, 1u);
        EXPECT_TRUE(PeripheralVerifyPageTest_On(c.other));
    }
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

// On the emulated printer's USB face (the link of the seeded machine): the held button switches the
// output of its name in the board's table (M1_K, output 1) on, and its release or the page's end
// switches it off, once; the other output (M1_C, output 2) keeps its state.
TEST(PeripheralVerifyPage, OnUsbAHeldButtonSwitchesItsOwnOutputAndEndsWithOneSwitchOff)
{
    UiTestKit::UiMachineStack_Install();
    const UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    PeripheralVerifyPageTest_Outputs({{"M1_K", {0, 1u << 20}}, {"M1_C", {0, 1u << 21}}}, 2);
    CEmuPrinter& board = CEmuPrinter::Instance();
    const auto changes = [&board] {
        size_t n = 0;
        for (const SEmuUsbOutputChange& change : board.UsbOutputChanges_Get())
            n += change.Output == 1 ? 1 : 0;
        return n;
    };
    QWidget elsewhere;
    elsewhere.show();
    for (const bool destroyed : {false, true})
    {
        SCOPED_TRACE(destroyed ? "destroyed while held" : "released");
        ASSERT_TRUE(DCC_Helper::DriveOutput_closeCertain({"M1_K"}));
        ASSERT_TRUE(DCC_Helper::DriveOutput_openCertain({"M1_C"}));
        auto collection = std::make_unique<DriveCollection_Control>();
        collection->show();
        ASSERT_EQ(collection->Drives().size(), 2u);
        Drive_Control* drive = collection->Drives()[0];
        ASSERT_EQ(drive->Name(), "M1_K");
        QPushButton* button = drive->Button();
        const size_t before = changes();
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        EXPECT_TRUE(board.UsbOutput_Get(1));
        if (destroyed)
        {
            collection.reset();
            QTest::mouseRelease(&elsewhere, Qt::LeftButton);
        }
        else
        {
            QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        }
        EXPECT_FALSE(board.UsbOutput_Get(1));
        collection.reset();
        EXPECT_EQ(changes() - before, 2u) << "on once, off once";
        EXPECT_TRUE(board.UsbOutput_Get(2));
    }
}
