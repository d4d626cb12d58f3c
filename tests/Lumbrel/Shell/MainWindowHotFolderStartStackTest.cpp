// The start table through the Qt main window on the seeded machine, its queue running on the emulated
// printer: each row laid out in the hot folder before the window and its stack start again. What a
// start removes is named with its path below the folder; what it cannot remove is named once, not
// printed until it changes, and the machine parks; a printed file that cannot be deleted prints once
// over three starts; a subfolder that cannot be read is named once by each listing while it stays so.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CEmuPrinter.h"
#include "MainWindowSeededFixture.h"
#include "PipelineHotFolder.h"
#include "PipelineSeed.h"
#include "SettingsTestSupport.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace mainwindowhotfolderstart
{
constexpr int64_t kWait_ms = 600000;

class MainWindowHotFolderStartStackTest : public MainWindowSeededFixture
{
protected:
    void SetUp() override
    {
        MainWindowSeededFixture::SetUp();
        std::string error;
        ASSERT_TRUE(pipeline::Seeded_Make(SEED_START_FOLDER, m_folder, error)) << error;
        ASSERT_TRUE(Start({}));
    }
    void TearDown() override
    {
        m_window.reset();
        m_machine.reset();
        MainWindowSeededFixture::TearDown();
    }
    // The window closed and its stack released, then both made again on the same start folder.
    bool Start(const std::function<void()>& layOut)
    {
        m_window.reset();
        m_machine.reset();
        m_machine = std::make_unique<UiTestKit::UiMachine>(m_folder, UiTestKit::UiMachine::ETier::Stack, layOut);
        if (!m_machine->stackUp())
            return false;
        CEmuPrinter::Instance().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
        m_window = std::make_unique<Tolvar_MainWindow>();
        m_window->show();
        return UiTestKit::waitUntil(pipeline::Printer_Idle, kWait_ms);
    }
    pipeline::SHotFolderStartFront Front()
    {
        pipeline::SHotFolderStartFront front;
        front.restart = [this](const std::function<void()>& layOut) { return Start(layOut); };
        front.wait = [](const std::function<bool()>& done) { return UiTestKit::waitUntil(done, kWait_ms); };
        front.errorLog = &settingstest::ErrorLog_Read;
        front.infoLog = &settingstest::InfoLog_Read;
        return front;
    }

    std::unique_ptr<UiTestKit::UiMachine> m_machine;
};
} // namespace mainwindowhotfolderstart

using mainwindowhotfolderstart::MainWindowHotFolderStartStackTest;

TEST_F(MainWindowHotFolderStartStackTest, AStartPrintsNothingLeftFromBeforeIt)
{
    const pipeline::SHotFolderStartFront front = Front();
    for (const pipeline::SHotFolderStartRow& row : pipeline::HotFolderStart_Rows())
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pipeline::HotFolderStart_RowRun(row, pipeline::Seed_Machine(), front), "");
    }
}

TEST_F(MainWindowHotFolderStartStackTest, APrintedFileThatCannotBeDeletedPrintsOnceOverThreeStarts)
{
    EXPECT_EQ(pipeline::HotFolderStart_ThreeStarts(pipeline::Seed_Machine(), Front()), "");
}

TEST_F(MainWindowHotFolderStartStackTest, ASubfolderThatCannotBeReadIsNamedOnce)
{
    EXPECT_EQ(pipeline::HotFolderStart_Unreadable(pipeline::Seed_Machine(), Front()), "");
}
