// The hot-parameter bar on the stack: the test button's USB restart reaches the emulated printer.
#include <gtest/gtest.h>

#include <functional>

#include "CEmuPrinter.h"
#include "DLM_Helper.h"
#include "EFallowmere.h"
#include "FrameFixture.h"
#include "GC_Helper.h"
#include "MainWnd_HotParamBar.h"
#include "PS_Helper.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace corvantatest
{
namespace
{
class HotParamBarStack : public FrameTest
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override
    {
        FrameTest::TearDown();
        GC_Helper::Is_Emulate_CertainPC_Set(false);
    }

    MainWnd_HotParamBar* stack_bar(const std::function<void()>& before = {})
    {
        m_beforeCreate = before;
        if (!Frame_Open("usb3-default", nullptr, UiTestKit::UiMachine::ETier::Stack) || !m_machine->stackUp())
            return nullptr;
        if (!UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && DLM_Helper::MachReadyStatus_get() == 1; },
                                  600000))
            return nullptr;
        // Wide enough for the whole bar (the offscreen screen is narrower than the machine's).
        if (!UiTestKit::waitUntil([this] { return m_frame->IsZoomed(); }))
            return nullptr;
        Frame_MachineSize();
        return m_frame->HotParamBar_Get();
    }
};
} // namespace

TEST_F(HotParamBarStack, TheTestButtonSendsTheUsbRestartToThePrinter)
{
    MainWnd_HotParamBar* bar = stack_bar([] { GC_Helper::Is_Emulate_CertainPC_Set(true); });
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->m_test_Button, nullptr);
    EXPECT_EQ(bar->m_test_Button->GetText().str(), L"Test");
    // The restart of the USB3 board is its vendor request 0xE0 with the reset index, which the
    // emulated printer counts as a reset.
    const uint32_t before = CEmuPrinter::Instance().Reset_Count();
    ASSERT_TRUE(UiTestKit::click(bar->m_test_Button));
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return CEmuPrinter::Instance().Reset_Count() > before; }, 60000));
}
} // namespace corvantatest
