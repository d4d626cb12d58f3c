// The main program's window on the kit's stack tier beside a printer program on the same computer,
// which holds the print-data port 9100 on every address: the stack's print-data server listens on a
// port the system gives and writes no bind failure, on each machine the kit brings up (the USB and
// the packet-link profiles, the machine scripts/run seeds).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CCustomBoostLog.h"
#include "FrameFixture.h"
#include "LogAfter.h"
#include "PipelineSeed.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiPortHold.h"
#include "UiTestKit.h"

namespace PrintPortStackTest
{
class PrintPortStack : public corvantatest::FrameTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override
    {
        FrameTest::TearDown();
        m_machine.reset();
        pipeline::Seeded_Remove(m_folder);
    }
    std::string m_folder;
};

TEST_P(PrintPortStack, ThePrintDataServerListensBesideAPrinterProgramHolding9100)
{
    const UiTestKit::PortHold printer(9100);
    ASSERT_TRUE(printer.taken()) << "9100 is neither held by the test nor by another program: " << printer.why();
    std::string profile = GetParam();
    if (profile == "seeded")
    {
        std::string error;
        ASSERT_TRUE(pipeline::Seeded_Make(SEED_START_FOLDER, m_folder, error)) << error;
        profile = m_folder;
    }
    const std::string mark = std::string("print port stack ") + GetParam();
    KLOG(Error) << mark;
    ASSERT_NE(Frame_Open(profile, nullptr, UiTestKit::UiMachine::ETier::Stack), nullptr);
    ASSERT_TRUE(m_machine->stackUp());
    const int port = UiTestKit::printDataServer_listening();
    EXPECT_NE(port, 0);
    EXPECT_NE(port, 9100);
    EXPECT_EQ(testlog::Log_After(mark).find("Address already in use"), std::string::npos) << testlog::Log_After(mark);
}

INSTANTIATE_TEST_SUITE_P(Machines, PrintPortStack, ::testing::Values("usb3-default", "packet-link", "seeded"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "usb3-default" ? std::string("Usb3Default")
                                    : std::string(info.param) == "packet-link" ? std::string("PacketLink")
                                                                                : std::string("Seeded");
                         });
} // namespace PrintPortStackTest
