// The host's steps in this process: its options, a failing start (1, no window), a refused second
// instance (0, nothing started).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "DLLP_Helper.h"
#include "GavrossinChildSupport.h"
#include "LocalStringEarlierMap.h"
#include "LumbrelHost.h"
#include "UiTestKit.h"

namespace
{
// Counts the top-level QMainWindow widgets that exist in this process. topLevelWidgets() lists
// hidden ones too, so zero means none exists, not just that none is showing.
int HostTest_MainWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (qobject_cast<QMainWindow*>(widget) != nullptr)
            ++count;
    }
    return count;
}
} // namespace

TEST(LumbrelHostOptions, ValuesAndRefusals)
{
    struct SRow
    {
        std::vector<std::string> arguments;
        bool accepted;
        bool mainWindow;
        int server;
        int status;
    };
    // Columns follow SRow; a refused row's last three values are never compared. The empty row
    // pins the defaults: no main window, server 1, status 1. A status runs up to 255, so 256 and
    // -1 are refused, as are trailing characters ("1x") and an option without its value.
    const SRow rows[] = {
        {{}, true, false, 1, 1},
        {{"--window", "window", "--server", "0", "--status", "7"}, true, true, 0, 7},
        {{"--window", "app", "--status", "255"}, true, false, 1, 255},
        {{"--window", "other"}, false, false, 1, 1},
        {{"--server", "2"}, false, false, 1, 1},
        {{"--status", "256"}, false, false, 1, 1},
        {{"--status", "-1"}, false, false, 1, 1},
        {{"--status", "1x"}, false, false, 1, 1},
        {{"--status"}, false, false, 1, 1},
        {{"--colour", "1"}, false, false, 1, 1},
    };
    for (const SRow& row : rows)
    {
        SLumbrelHostOptions options;
        std::string error;
        EXPECT_EQ(LumbrelHost::Options_Parse(row.arguments, options, error), row.accepted) << error;
        // A refusal must come with a text, and an accepted row must leave it empty.
        EXPECT_EQ(error.empty(), row.accepted);
        if (row.accepted)
        {
            EXPECT_EQ(options.mainWindow, row.mainWindow);
            EXPECT_EQ(options.startDataServer, row.server);
            EXPECT_EQ(options.statusParam, row.status);
        }
    }
}

TEST(LumbrelHostSteps, FailingStartEndsWithOneAndNoWindow)
{
    bool released = false;
    // The observer's answer decides whether a step succeeds: number 2 gets false, which makes the
    // start fail after step 1 has passed. Release is answered first, whatever its number, so the
    // clean-up is recorded and not refused.
    DLLP_Helper::StepObserver_Test_Set([&](DLLP_Helper::EStepPhase phase, int number, const std::string&) {
        if (phase == DLLP_Helper::EStepPhase::Release)
        {
            released = true;
            return true;
        }
        return number != 2;
    });
    // The main window is asked for, so the zero count at the end comes from the failed start, not
    // from the default option.
    SLumbrelHostOptions options;
    options.mainWindow = true;
    EXPECT_EQ(LumbrelHost::Run(options), 1);
    // The observer refers to a local variable of this test, so it must be gone before the test
    // returns.
    DLLP_Helper::StepObserver_Test_Set(nullptr);
    EXPECT_TRUE(released) << "the procedure was destroyed, releasing what started";
    EXPECT_EQ(HostTest_MainWindows(), 0);
}

TEST(LumbrelHostSteps, SecondInstanceEndsWithZeroAndStartsNothing)
{
    // The process id in the name keeps test processes running at the same time from sharing a
    // lock.
    const std::filesystem::path runtime = std::filesystem::current_path() / ("runtime_host_" + std::to_string(::getpid()));
    std::filesystem::create_directories(runtime);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // Taken only after XDG_RUNTIME_DIR is set, so that the holder and Run look in the same folder.
    GavrossinChild first("lock", "Tolvar_Unique_Name_Mac_1");
    ASSERT_TRUE(first.held());
    bool anyStep = false;
    DLLP_Helper::StepObserver_Test_Set([&](DLLP_Helper::EStepPhase, int, const std::string&) {
        anyStep = true;
        return false;
    });
    // Registered before Run, because the box opens inside that call and has to be answered there.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    EXPECT_EQ(LumbrelHost::Run(SLumbrelHostOptions{}), 0);
    DLLP_Helper::StepObserver_Test_Set(nullptr);
    EXPECT_FALSE(anyStep);
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].text, LocalStringEarlierMap::StringConnect({315, 63, 328, 19}));
    EXPECT_EQ(HostTest_MainWindows(), 0);
    ::unsetenv("XDG_RUNTIME_DIR");
}
