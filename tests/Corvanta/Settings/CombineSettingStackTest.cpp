// The first combined settings page on the emulated USB printer: a save sends the automatic ink
// supply to the main board and clears or closes the carriage hit warning by the emergency box.
#include <gtest/gtest.h>

#include <memory>

#include "CEmuPrinter.h"
#include "CheckBoxUI_Custom.h"
#include "CombineSetting_1_Control.h"
#include "EFallowmere.h"
#include "Info_CombineSetting_1.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
class CombineSettingUsb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
        m_page = new CombineSetting_1_Control(m_host.pmp());
        ASSERT_TRUE(m_page->Initialize());
        m_host.add(m_page);
        m_host.show();
    }
    void TearDown() override
    {
        m_host.close();
        m_machine.reset();
    }

    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    UiTestKit::HostWindow m_host;
    CombineSetting_1_Control* m_page = nullptr;
};
} // namespace

// The device calls go through the board's operation queue: each check waits for the board's state.
// The close sets the hit warning's clear bit (0x40C0 bit 0) and holds it; the clear pulses it, so the
// bit ends low and a clear made while it was low counts as a clear of the warning.
TEST_F(CombineSettingUsb, EverySaveSendsTheInkSupplySwitchAndTheEmergencyCall)
{
    CEmuPrinter& emu = CEmuPrinter::Instance();
    const auto closed = [&emu] { return (emu.Register_Get(0x40C0) & 0x01) != 0; };
    // The emergency box off first: that save closes the hit warning.
    if (m_page->Emergency_Get()->GetCheck())
    {
        ASSERT_TRUE(UiTestKit::click(m_page->Emergency_Get()));
    }
    ASSERT_FALSE(m_page->AutoOfferInk_Get()->GetCheck());
    ASSERT_TRUE(UiTestKit::click(m_page->AutoOfferInk_Get()));
    EXPECT_TRUE(UiTestKit::waitUntil([&emu] { return emu.AutoInkSupply_Get(); }));
    EXPECT_TRUE(UiTestKit::waitUntil(closed));
    // Ticked: the clear goes out; a save of another box clears again.
    ASSERT_TRUE(UiTestKit::click(m_page->Emergency_Get()));
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return !closed(); }));
    const uint32_t clears = emu.HitWarning_ClearCount();
    ASSERT_TRUE(UiTestKit::click(m_page->StepJobLastWhite_Get()));
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return emu.HitWarning_ClearCount() == clears + 1; }));
    EXPECT_FALSE(closed());
    EXPECT_TRUE(emu.AutoInkSupply_Get());
    // Unticked: closed again.
    ASSERT_TRUE(UiTestKit::click(m_page->Emergency_Get()));
    EXPECT_TRUE(UiTestKit::waitUntil(closed));
    ASSERT_TRUE(UiTestKit::click(m_page->AutoOfferInk_Get()));
    EXPECT_TRUE(UiTestKit::waitUntil([&emu] { return !emu.AutoInkSupply_Get(); }));
    UiTestKit::UiMachine::reloadSettings();
    Info_CombineSetting_1::SCommonData data;
    ASSERT_TRUE(Info_CombineSetting_1::CommonData_get(data));
    EXPECT_TRUE(data.stepJobLastWhite);
    EXPECT_FALSE(data.isEmergencyTriggered);
    EXPECT_FALSE(data.autoOfferInk);
}
