// The head MCU information pages on the emulated USB3 printer: the board selections and head-MCU
// frames of each page's reads and writes, taken from the wire record, with the boards of each row
// set in the machine's set-up step.
#include <gtest/gtest.h>

#include "CSerialize_PrinterProperty.h"
#include "DLM_Helper.h"
#include "GC_Helper.h"
#include "UiMachine.h"
#include "UiMachineStack.h"

namespace
{
class HeadMcuInfoStack : public ::testing::Test
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
};
} // namespace

// The set-up step's boards are the ones the stack starts on.
TEST_F(HeadMcuInfoStack, TheStackStartsOnTheSetUpBoards)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack, [] {
        UiTestKit::UiMachine::Boards_Set({.mainBoard = 3, .headBoard = 136, .heads = 6});
    });
    ASSERT_TRUE(machine.stackUp());
    EXPECT_EQ(static_cast<int>(DLM_Helper::GetHeadBoardIndex()), 136);
    EXPECT_EQ(static_cast<int>(GC_Helper::PrinterProperty().EMainBoardType_Get()), 3);
    EXPECT_EQ(GC_Helper::PrinterProperty().HeadNums_Get(), 6);
}
