#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "BLW_Helper.h"
#include "LogFiles.h"

namespace fs = std::filesystem;

namespace loadtest
{
// Runs the probe with the folder as its working directory; its exit code, or -1.
int Probe_Run(const fs::path& folder, const char* argument = nullptr)
{
    const pid_t child = ::fork();
    if (child == 0)
    {
        if (::chdir(folder.c_str()) == 0)
            ::execl(KESTRANE_PROBE, KESTRANE_PROBE, argument, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

fs::path Folder_Make(const char* name)
{
    const fs::path folder = fs::path(BLW_Helper::StartFolder_Get()) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string Folder_Read(const fs::path& folder)
{
    std::string text;
    for (const auto& entry : fs::directory_iterator(folder))
        text += logtest::File_Read(entry.path());
    return text;
}

TEST(LibraryLoad, MovesOldLogsThenLogsIntoTheChannelFolders)
{
    const fs::path start = Folder_Make("load-start");
    std::ofstream(start / "Info_old.log") << "old-content";
    fs::create_directories(start / "Info_x.log.d");
    std::ofstream(start / "Info_x.log.d" / "notes.txt") << "notes";

    ASSERT_EQ(0, Probe_Run(start));

    EXPECT_FALSE(fs::exists(start / "Info_old.log"));
    EXPECT_TRUE(fs::exists(start / "Log" / "Info" / "Info_old.log"));
    EXPECT_TRUE(fs::exists(start / "Info_x.log.d" / "notes.txt"));
    const std::string info = Folder_Read(start / "Log" / "Info");
    EXPECT_NE(std::string::npos, info.find("probe-record\n"));
    EXPECT_NE(std::string::npos, info.find("File Log : End ...\n")); // released at exit
}

void LoggingOff_Write(const fs::path& start)
{
    fs::create_directories(start / "AssemblyData" / "Variable");
    std::ofstream(start / "AssemblyData" / "Variable" / "BoostLog.xml")
        << "<CustomSerializeNode><SCommonData><enable_log_file>false</enable_log_file></SCommonData>"
           "</CustomSerializeNode>";
}

TEST(LibraryLoad, DisabledFileLoggingLeavesNoLogFolder)
{
    const fs::path start = Folder_Make("load-disabled");
    LoggingOff_Write(start);

    ASSERT_EQ(0, Probe_Run(start));
    EXPECT_FALSE(fs::exists(start / "Log"));
}

// Off at load, the logging core is first created after the exit-time release was registered; the
// release must still find it at exit.
TEST(LibraryLoad, SinksInstalledAfterTheLoadAreReleasedAtExit)
{
    const fs::path start = Folder_Make("load-late");
    LoggingOff_Write(start);

    ASSERT_EQ(0, Probe_Run(start, "late"));
    const std::string info = Folder_Read(start / "Log" / "Info");
    EXPECT_NE(std::string::npos, info.find("probe-record\n"));
    const std::string end = "File Log : End ...\n";
    EXPECT_TRUE(info.size() >= end.size() && info.compare(info.size() - end.size(), end.size(), end) == 0) << info;
}

} // namespace loadtest
