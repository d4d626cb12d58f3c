// Each Qt main window on the kit's stack tier, on the machine scripts/run seeds, beside a printer
// program on the same computer, which holds the print-data port 9100 on every address: the stack's
// print-data server listens on a port the system gives and writes no bind failure.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CCustomBoostLog.h"
#include "LogAfter.h"
#include "MainWindowSeededFixture.h"
#include "PipelineSeed.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiPortHold.h"
#include "UiTestKit.h"

namespace MainWindowPrintPortStackTest
{
// false the complete window (Tolvar_MainApp), true the reduced one (Tolvar_MainWindow).
class MainWindowPrintPortStack : public MainWindowSeededFixture, public ::testing::WithParamInterface<bool>
{
protected:
    void TearDown() override
    {
        m_window.reset();
        m_machine.reset();
        MainWindowSeededFixture::TearDown();
    }
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
};

TEST_P(MainWindowPrintPortStack, ThePrintDataServerListensBesideAPrinterProgramHolding9100)
{
    const UiTestKit::PortHold printer(9100);
    ASSERT_TRUE(printer.taken()) << "9100 is neither held by the test nor by another program: " << printer.why();
    std::string error;
    ASSERT_TRUE(pipeline::Seeded_Make(SEED_START_FOLDER, m_folder, error)) << error;
    const std::string mark = std::string("print port stack ") + (GetParam() ? "reduced" : "complete");
    KLOG(Error) << mark;
    m_machine = std::make_unique<UiTestKit::UiMachine>(m_folder, UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(m_machine->stackUp());
    if (GetParam())
        m_window = std::make_unique<Tolvar_MainWindow>();
    else
        m_window = std::make_unique<Tolvar_MainApp>();
    m_window->show();
    const int port = UiTestKit::printDataServer_listening();
    EXPECT_NE(port, 0);
    EXPECT_NE(port, 9100);
    EXPECT_EQ(testlog::Log_After(mark).find("Address already in use"), std::string::npos) << testlog::Log_After(mark);
}

INSTANTIATE_TEST_SUITE_P(Windows, MainWindowPrintPortStack, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return std::string(info.param ? "Reduced" : "Complete"); });
} // namespace MainWindowPrintPortStackTest
