// The hot-folder table through the search of both Qt main windows on the seeded machine, its queue
// running on the emulated printer: a file the window cannot take holds no later file back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CEmuPrinter.h"
#include "MainWindowSeededFixture.h"
#include "Osmiral.h"
#include "PipelineHotFolder.h"
#include "PipelineSeed.h"
#include "PrintElementManager.h"
#include "PrintJobListControl.h"
#include "SettingsTestSupport.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace mainwindowhotfolderstack
{
// Upper limit for one wait, ten minutes; a wait ends sooner once its condition holds.
constexpr int64_t kWait_ms = 600000;

class MainWindowHotFolderStackTest : public MainWindowSeededFixture, public ::testing::WithParamInterface<bool>
{
};
} // namespace mainwindowhotfolderstack

using mainwindowhotfolderstack::MainWindowHotFolderStackTest;

TEST_P(MainWindowHotFolderStackTest, AFileTheSearchCannotTakeHoldsNoLaterFileBack)
{
    namespace self = mainwindowhotfolderstack;
    std::string error;
    ASSERT_TRUE(pipeline::Seeded_Make(SEED_START_FOLDER, m_folder, error)) << error;
    // Built on the folder seeded just above, and local to the test, whereas the window is held by
    // the fixture.
    const UiTestKit::UiMachine machine(m_folder, UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    CEmuPrinter::Instance().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    if (GetParam())
        m_window = std::make_unique<Tolvar_MainWindow>();
    else
        m_window = std::make_unique<Tolvar_MainApp>();
    m_window->show();
    ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, self::kWait_ms)) << "the printer never became ready";

    pipeline::SHotFolderFront front;
    front.wait = [](const std::function<bool()>& done) { return UiTestKit::waitUntil(done, self::kWait_ms); };
    // Lists a file through the window's own job list; the job handed back is dropped and only the
    // result is passed on.
    front.list = [this](const std::wstring& path) {
        std::shared_ptr<PrintElement_Base> job;
        return m_window->JobList_Get()->PrintElement_Add(path, job);
    };
    // Finds the job by its path first; with no such job it returns false and the job list is not
    // asked to remove anything.
    front.unlist = [this](const std::wstring& path) {
        const std::shared_ptr<PrintElement_Base> job = Osmiral::PrintElementManager_get().PrintElement_Get(path);
        return job && m_window->JobList_Get()->PrintElement_Remove(job);
    };
    front.errorLog = &settingstest::ErrorLog_Read;
    // Scripts one message box, answered with OK, for each call.
    front.refusalTold = [] { UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK)); };
    // All rows run on the same window, machine and front, so the stack comes up once per window
    // type.
    for (const pipeline::SHotFolderRow& row : pipeline::HotFolder_Rows())
    {
        SCOPED_TRACE(row.name);
        // An empty text means the row passed; any other text is printed as the mismatch, and the
        // loop goes on to the next row.
        EXPECT_EQ(pipeline::HotFolder_RowRun(row, pipeline::Seed_Machine(), front), "");
    }
    // Ends the window while the local machine's stack is still up; left to the fixture, it would
    // outlive the machine.
    m_window.reset();
}

// False runs as "MainApp" and true as "MainWindow", matching the branch on GetParam() in the test.
INSTANTIATE_TEST_SUITE_P(Windows, MainWindowHotFolderStackTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "MainWindow" : "MainApp");
                         });
