// The peripheral check blocks on the emulated printer: a held drive button switches its own output
// only, on the packet board and on a USB machine; the emergency-stop and sensor indicators show
// what the board reports at their next tick.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "AutoReportValue_Help.h"
#include "ButtonUI_Custom.h"
#include "CEmuPrinter.h"
#include "DCC_Helper.h"
#include "DriveCollection_Control.h"
#include "EmergencyStop_Sensor_X_Control.h"
#include "EmuPacketWire.h"
#include "Fendrake.h"
#include "MotionPacketBoard.h"
#include "MotionTestSupport.h"
#include "PeripheralTestSupport.h"
#include "SensorStatusCollection_Control.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiShot.h"
#include "UiTestKit.h"

namespace
{
// Reads the register back from the emulated printer, so the checks see what arrived at the board
// and not what the page believes it sent.
uint32_t mainRegister(uint32_t reg)
{
    return CEmuPrinter::Instance().PacketReg_Get(0, 1, 0, reg);
}

// Fan_Bit is 3, so the mask is 0x8. A set bit means running here, the opposite sense to the pump
// below.
bool fanOn()
{
    return (mainRegister(EmuPacketWire::Reg_DriveOutput) & (1u << PeripheralTest::Fan_Bit)) != 0;
}

// The pumps are active low: a clear bit runs the pump.
bool pump1On()
{
    // Pump1_Bit counts in the drive-output word, while the pump register starts again at bit 0: 16
    // - 16 = 0, so the mask is 1. Shifting by the full 16 would test another bit.
    return (mainRegister(EmuPacketWire::Reg_InkPump) & (1u << (PeripheralTest::Pump1_Bit - 16))) == 0;
}

// Writes of the drive-output register from the wire so far.
size_t outputWrites()
{
    // Counts over the whole write log, including the writes SetUp caused, so a test has to take a
    // count first and compare the difference.
    size_t n = 0;
    for (const SEmuDriveOutputWrite& write : CEmuPrinter::Instance().DriveOutputWrites_Get())
        n += write.Register == EmuPacketWire::Reg_DriveOutput ? 1 : 0;
    return n;
}

DriveCollection_Control* drives_Show(UiTestKit::HostWindow& host)
{
    auto* page = new DriveCollection_Control(host.pmp());
    // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and does not
    // compile in a function that returns the page.
    EXPECT_TRUE(page->Initialize_Control());
    return MotionTest::show(host, page);
}

SensorStatusCollection_Control* sensors_Show(UiTestKit::HostWindow& host)
{
    auto* page = new SensorStatusCollection_Control(host.pmp());
    EXPECT_TRUE(page->Initialize());
    return MotionTest::show(host, page);
}

class PeripheralPacket : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings come first: "Fan" and "Pump1" have to be in the output list before the
        // calls below switch them by name.
        PeripheralTest::settings_Seed();
        m_board = std::make_unique<MotionTest::PacketBoard>();
        ASSERT_TRUE(m_board->up());
        // Pump1 runs before any button is touched.
        ASSERT_TRUE(DCC_Helper::DriveOutput_closeCertain({"Fan"}));
        // Opening an output means running it, whatever its polarity: for Pump1 this clears a bit,
        // where opening Fan would set one.
        ASSERT_TRUE(DCC_Helper::DriveOutput_openCertain({"Pump1"}));
        ASSERT_TRUE(pump1On());
        ASSERT_FALSE(fanOn());
    }
    void TearDown() override { m_board.reset(); }

    // Declared before the board, so it is constructed first and destroyed last; TearDown has
    // already released the board by then.
    UiTestKit::UiMachine m_machine{"packet-link"};
    std::unique_ptr<MotionTest::PacketBoard> m_board;
};
} // namespace

// Fan starts off and Pump1 starts running, so a button that switched everything on or everything
// off would fail at one of the two.
TEST_F(PeripheralPacket, AHeldButtonSwitchesItsOwnOutputAndLeavesTheOthersAsTheyAre)
{
    UiTestKit::HostWindow host;
    auto* page = drives_Show(host);
    auto* fan = UiTestKit::find<ButtonUI_Custom>(page, L"Fan");
    ASSERT_NE(fan, nullptr);
    // The second round proves that a release leaves the button ready to be pressed again.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(UiTestKit::press(fan));
        EXPECT_TRUE(fanOn());
        EXPECT_TRUE(pump1On());
        ASSERT_TRUE(UiTestKit::release(fan));
        EXPECT_FALSE(fanOn());
        EXPECT_TRUE(pump1On());
    }
    host.close();
    EXPECT_TRUE(pump1On());
}

// A hold can end without the button ever seeing the mouse released. Each of the three endings must
// still switch the output off, with exactly one write.
TEST_F(PeripheralPacket, AHeldButtonLosingItsReleaseSwitchesTheOutputOffOnce)
{
    const struct
    {
        const char* name;
        // The endings return void so that ASSERT can be used inside them; a failure there leaves
        // the lambda, and the checks after the call still run.
        std::function<void(UiTestKit::HostWindow&, DuiLib::CControlUI*)> end;
    } ends[] = {
        {"window deactivated", [](UiTestKit::HostWindow& host, DuiLib::CControlUI*) { ASSERT_TRUE(UiTestKit::deactivate(host.hwnd())); }},
        {"page destroyed", [](UiTestKit::HostWindow& host, DuiLib::CControlUI* page) { ASSERT_TRUE(host.root()->Remove(page)); }},
        {"window closed", [](UiTestKit::HostWindow& host, DuiLib::CControlUI*) { host.close(); }},
    };
    for (const auto& c : ends)
    {
        SCOPED_TRACE(c.name);
        UiTestKit::HostWindow host;
        auto* page = drives_Show(host);
        ASSERT_TRUE(UiTestKit::press(UiTestKit::find<ButtonUI_Custom>(page, L"Fan")));
        ASSERT_TRUE(fanOn());
        // Taken after the press, so the write that switched Fan on is not counted. If the log
        // holds n writes here, it must hold n + 1 after the ending.
        const size_t pressed = outputWrites();
        c.end(host, page);
        EXPECT_FALSE(fanOn());
        EXPECT_EQ(outputWrites() - pressed, 1u);
        // The mouse is still held down at this point. Letting it go late, and then closing a
        // window that is still open, must not write the register a second time.
        UiTestKit::releaseMouse();
        if (host.isOpen())
            host.close();
        EXPECT_EQ(outputWrites() - pressed, 1u);
        EXPECT_TRUE(pump1On());
    }
}

TEST_F(PeripheralPacket, TheEmergencyStopIndicatorFollowsTheBoardAtItsNextTickShot)
{
    UiTestKit::HostWindow host;
    // On the style's page ground, as the peripheral check page shows it.
    host.root()->SetBkColor(Fendrake::UIConfig().SUIData_get().common.color_bk);
    auto* page = new EmergencyStop_Sensor_X_Control(host.pmp());
    ASSERT_TRUE(page->Initialize_Control());
    MotionTest::show(host, page);
    auto* box = PeripheralTest::boxes(page).at(0);
    // The steps alternate between triggered and clear, starting from an unchecked box. The check
    // before the tick relies on this: it expects the opposite of the new state, so two triggered
    // steps in a row would fail. 0x80 has bit 0 clear and still counts as triggered.
    const struct
    {
        uint32_t status;
        bool checked;
        DWORD color;
    } steps[] = {
        {1, true, EmergencyStop_Sensor_X_Control::Triggered_TextColor},
        {0, false, EmergencyStop_Sensor_X_Control::Clear_TextColor()},
        {0x80, true, EmergencyStop_Sensor_X_Control::Triggered_TextColor},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.status);
        CEmuPrinter::Instance().EmergencyStop_Set(step.status);
        // Nothing changes before the tick.
        EXPECT_NE(box->GetCheck(), step.checked);
        UiTestKit::advance(1000);
        EXPECT_EQ(box->GetCheck(), step.checked);
        EXPECT_EQ(box->GetTextColor(), step.color);
        EXPECT_EQ(box->GetSelectedTextColor(), step.color);
        // The words read on the page's ground in either state (inside the padding, off the square).
        const RECT pos = box->GetPos();
        const RECT padding = box->GetTextPadding();
        const RECT words{pos.left + padding.left, pos.top + padding.top, pos.right - padding.right, pos.bottom - padding.bottom};
        EXPECT_GE(UiTestKit::inkContrast(UiTestKit::render(host.hwnd()), words), 4.5);
        UiTestKit::shot(page, "EmergencyStop_Sensor_X_Control", step.checked ? "Triggered" : "Clear");
    }
    // The emulator is one shared instance, so the stop is cleared again before the test ends.
    CEmuPrinter::Instance().EmergencyStop_Set(0);
    host.close();
}

TEST_F(PeripheralPacket, ASensorIndicatorShowsTheReportedInputAtItsNextTickShot)
{
    UiTestKit::HostWindow host(1400, 400);
    auto* page = sensors_Show(host);
    const auto shown = PeripheralTest::boxes(page);
    // Fatal on purpose: the loop further down uses the box index to read a table of seven entries.
    ASSERT_EQ(shown.size(), 7u);
    // Cover: main-board bit 4; Head temp: head-board bit 1.
    const SSensorParam_Key cover = PeripheralTest::sensors_Seven()[3].key;
    // Picked by position in sensors_Seven(), as are the expected values below; reordering that
    // list means changing both.
    const SSensorParam_Key head = PeripheralTest::sensors_Seven()[5].key;
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MainBoardSensor, 1u << 4);
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::HeadBoardSensor, 1u << 1);
    CEmuPrinter::Instance().EmergencyStop_Set(1);
    // The reported words take time to reach the program. Without this wait the tick could still
    // read the old values; with it, the unchecked boxes that follow show that arrival alone does
    // not change the page.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return AutoReportValue_Help::Sensor_IsHigh(cover) && AutoReportValue_Help::Sensor_IsHigh(head); }, 60000));
    for (CheckBoxUI_Custom* box : shown)
        EXPECT_FALSE(box->GetCheck());
    UiTestKit::advance(1000);
    // In the order of sensors_Seven(): index 3 is Cover and 5 is Head temp. Index 6 is the sensor
    // with bit -1, which is expected checked while the emergency stop is set and unchecked once
    // the values are back at 0.
    const bool high[] = {false, false, false, true, false, true, true};
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i]->GetCheck(), high[i]) << i;
    UiTestKit::shot(page, "SensorStatusCollection_Control", "Reported");

    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MainBoardSensor, 0);
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::HeadBoardSensor, 0);
    CEmuPrinter::Instance().EmergencyStop_Set(0);
    // The same wait in the other direction, so that the next tick reads both inputs as low.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !AutoReportValue_Help::Sensor_IsHigh(cover) && !AutoReportValue_Help::Sensor_IsHigh(head); }, 60000));
    UiTestKit::advance(1000);
    for (CheckBoxUI_Custom* box : shown)
        EXPECT_FALSE(box->GetCheck());
    host.close();
}

TEST(PeripheralUsb, AHeldButtonSwitchesAnOutputOfTheUsbTableAndTheEmergencyStopStaysClear)
{
    // Installed before the machine is built, since that machine asks for the Stack tier.
    UiTestKit::UiMachineStack_Install();
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    // The word 1 << 20 arrives as the emulator's output 1, which is the number the checks below
    // use.
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({PeripheralTest::output("M1_K", 1u << 20)}, true));
    UiTestKit::HostWindow host;
    auto* drives = drives_Show(host);
    auto* stop = new EmergencyStop_Sensor_X_Control(host.pmp());
    ASSERT_TRUE(stop->Initialize_Control());
    MotionTest::show(host, stop);

    // The output of that name on the board, on while held.
    auto* button = UiTestKit::find<ButtonUI_Custom>(drives, L"M1_K");
    ASSERT_NE(button, nullptr);
    // Entries from this index on belong to the press and release below.
    const size_t changes = CEmuPrinter::Instance().UsbOutputChanges_Get().size();
    ASSERT_TRUE(UiTestKit::press(button));
    EXPECT_TRUE(CEmuPrinter::Instance().UsbOutput_Get(1));
    ASSERT_TRUE(UiTestKit::release(button));
    EXPECT_FALSE(CEmuPrinter::Instance().UsbOutput_Get(1));
    const auto after = CEmuPrinter::Instance().UsbOutputChanges_Get();
    // Exactly two changes, on and then off: a repeated switch while held would make it three.
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(after.size() - changes, 2u);
    EXPECT_EQ(after[changes].Output, 1);
    EXPECT_TRUE(after[changes].On);
    EXPECT_EQ(after[changes + 1].Output, 1);
    EXPECT_FALSE(after[changes + 1].On);

    // The USB family leaves the value at 0: clear, white; a click holds only until the next tick.
    auto* box = PeripheralTest::boxes(stop).at(0);
    // Set before the first tick, so errors naming the control during the ticks or the click are
    // caught at the end.
    MotionTest::ErrorMark mark;
    UiTestKit::advance(1000);
    EXPECT_FALSE(box->GetCheck());
    EXPECT_EQ(box->GetTextColor(), EmergencyStop_Sensor_X_Control::Clear_TextColor());
    // The click changes the box itself but not the value behind it, so the next tick puts the box
    // back to clear.
    ASSERT_TRUE(UiTestKit::toggle(box));
    EXPECT_TRUE(box->GetCheck());
    UiTestKit::advance(1000);
    EXPECT_FALSE(box->GetCheck());
    EXPECT_EQ(box->GetTextColor(), EmergencyStop_Sensor_X_Control::Clear_TextColor());
    EXPECT_FALSE(mark.Has("EmergencyStop_Sensor_X_Control"));
    host.close();
}
