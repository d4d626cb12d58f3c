// The status bar's ink-bag indicator on the emulated USB printer: the board's ink-bag word turns a
// channel red on the next tick, and a click clears the board's alarm once.
#include <gtest/gtest.h>

#include <memory>

#include "BottomStatus_Control.h"
#include "BottomStatus_Control_Inkbag.h"
#include "CEmuPrinter.h"
#include "CSerialize_DPConfig.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "Serialize_DeviceDrive.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
// Unlike InkbagIndicatorTest.cpp, no device record is scripted here, so the indicator's queries
// and its clear run through to the emulated printer. The settings are written before the bar is
// built, because the indicator exists only if automatic ink supply is on by then.
class InkbagStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
        SDD_CommonData common = GC_Helper::DeviceDrive().DD_CommonData();
        common.autoOfferInk = true;
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(common, false));
        ASSERT_TRUE(GC_Helper::DPConfig().InkBagColVect_Set({"K", "C"}, false));
        // The emulator is one shared instance, so the word is set to all good instead of trusting
        // what it held before.
        CEmuPrinter::Instance().InkBag_Set(0xFFFF);
        m_bar = new BottomStatus_Control(m_host.pmp());
        m_host.add(m_bar);
        m_host.show();
        ASSERT_NE(m_bar->Inkbag_Get(), nullptr);
    }
    void TearDown() override
    {
        // The window is closed first so that the bar no longer runs when the machine beneath it
        // goes.
        m_host.close();
        m_machine.reset();
    }

    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    UiTestKit::HostWindow m_host{1400, 120};
    BottomStatus_Control* m_bar = nullptr;
};
} // namespace

TEST_F(InkbagStack, TheBoardsWordTurnsChannelZeroRedAndAClickClearsTheAlarmOnce)
{
    m_machine->status(EFallowmere::Ready);
    const auto& channels = m_bar->Inkbag_Get()->Channels_Get();
    m_bar->Tick();
    EXPECT_FALSE(channels[0].alarm);
    UiTestKit::BusRecorder bus;
    CEmuPrinter::Instance().InkBag_Set(0x7FFF);
    // One tick only: a second one with the same word would show the good face again.
    m_bar->Tick();
    EXPECT_TRUE(channels[0].alarm);
    EXPECT_FALSE(channels[1].alarm);
    EXPECT_EQ(channels[0].button->GetBkColor(), 0xFFFF0000u);
    EXPECT_EQ(bus.count(EBrannochId::InkBag_Alarm), 1u);

    CEmuPrinter& emu = CEmuPrinter::Instance();
    // The emulator's count keeps running, so the test compares against its value before the click.
    // The clicked channel is not the one in alarm.
    const uint32_t before = emu.InkBagAlarm_ClearCount();
    ASSERT_TRUE(UiTestKit::click(channels[1].button));
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return emu.InkBagAlarm_ClearCount() == before + 1; }));
    // The clear may arrive after the click returns, hence the wait. Pumping and comparing again
    // catches a second clear that comes late.
    UiTestKit::pump();
    EXPECT_EQ(emu.InkBagAlarm_ClearCount(), before + 1);
}
