// Rows that need the board: the whole stack on the emulated printer (the stack tier of UiMachine).
#include <gtest/gtest.h>

#include "BottomStatus_Control.h"
#include "CEmuPrinter.h"
#include "DLM_Helper.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

TEST(StackRows, TheStatusBarsTickSendsTheHeartbeatRequestToThePrinterWhileItIsReady)
{
    UiTestKit::UiMachineStack_Install();
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    ASSERT_TRUE(UiTestKit::waitUntil([] { return DLM_Helper::MachReadyStatus_get() == 1; }, 600000));
    UiTestKit::HostWindow host;
    auto* bar = new BottomStatus_Control(host.pmp());
    host.add(bar);
    host.show();
    const uint32_t before = CEmuPrinter::Instance().Heartbeat_Count();
    UiTestKit::advance(3000);
    EXPECT_GE(CEmuPrinter::Instance().Heartbeat_Count() - before, 3u);
    host.close();
}
