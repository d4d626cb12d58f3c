/*
 * Checks how log files lying loose in a folder are sorted by name into Log/Info, Log/Error and
 * Log/Board below it. The name alone picks the channel, and files without one stay where they are.
 * The move tests build a fresh folder, run the move on it and compare what lies where afterwards.
 * The failure test also reads the logger's own Error channel, which lies below the program's start
 * folder and not in the test's folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BLW_Helper.h"
#include "CKestrane_Global.h"
#include "KestranePath.h"
#include "LogFiles.h"

namespace fs = std::filesystem;

namespace
{
// Deletes whatever an earlier run left under this name, so each test needs a name of its own.
fs::path Folder_Make(const char* name)
{
    const fs::path folder = fs::path(BLW_Helper::StartFolder_Get()) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void File_Write(const fs::path& path, const std::string& text)
{
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // move starts.
    std::ofstream(path, std::ios::binary) << text;
}
} // namespace

TEST(OldLogMover, FileNamesChooseTheChannel)
{
    // A match needs the channel word with its underscore and, somewhere after it, ".log", both in
    // any letter case. "Info.log" lacks the underscore and ".log_Info_" has the order reversed,
    // while text before or after, as in "board_1.log.old", does no harm.
    const std::pair<const char*, ESeverityLevel> cases[] = {
        {"Info_20240101.log", ESeverityLevel::Info},
        {"xxERROR_abc.LOG", ESeverityLevel::Error},
        {"board_1.log.old", ESeverityLevel::Board},
        {"Error_Info_.log", ESeverityLevel::Error}, // first pattern wins
        {"Info_.log", ESeverityLevel::Info},
        {"Info.log", ESeverityLevel::None},
        {"Info_x.txt", ESeverityLevel::None},
        {".log_Info_", ESeverityLevel::None},
        {"notes.txt", ESeverityLevel::None},
    };
    for (const auto& [name, level] : cases)
        EXPECT_EQ(level, CKestrane_Global::FileName_Channel(name)) << name;
}

TEST(OldLogMover, MovesLogFilesIntoTheirChannelFolders)
{
    const fs::path start = Folder_Make("mover-start");
    File_Write(start / "aINFO_1.Log", "info-content");
    File_Write(start / "Error_2.log.bak", "error-content");
    File_Write(start / "Board_3.log", "board-content");
    File_Write(start / "keep.txt", "keep");
    // A folder whose name matches the Board pattern must stay, since only files are moved.
    fs::create_directory(start / "Board_dir.log");

    CKestrane_Global::OldLogFiles_Move(start.wstring());

    EXPECT_EQ(std::vector<std::string>({"Board_dir.log", "Log", "keep.txt"}), [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(start))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted; capitals come before small
        // letters, which puts "keep.txt" last.
        std::sort(names.begin(), names.end());
        return names;
    }());
    const std::pair<const char*, const char*> moved[] = {
        {"Log/Info/aINFO_1.Log", "info-content"},
        {"Log/Error/Error_2.log.bak", "error-content"},
        {"Log/Board/Board_3.log", "board-content"},
    };
    for (const auto& [path, content] : moved)
    {
        std::ifstream in(start / path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content, text) << path;
    }
}

// Log files and the folder they lie in may carry names in any script.
TEST(OldLogMover, NonAsciiNamesMove)
{
    const fs::path start = Folder_Make("mover-起点_Ä");
    const std::pair<const char*, const char*> cases[] = {
        {"Info_打印.log", "Log/Info/Info_打印.log"},
        {"作业_Error_ÄÖ.log", "Log/Error/作业_Error_ÄÖ.log"},
        {"打印.log", "打印.log"}, // no channel: stays
    };
    // Each file holds its own original name, so reading it at the target shows which source
    // arrived there.
    for (const auto& [name, after] : cases)
        File_Write(start / name, name);

    CKestrane_Global::OldLogFiles_Move(kestrane::WidePath_Get(start));

    for (const auto& [name, after] : cases)
    {
        std::ifstream in(start / after, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(name, text) << after;
    }
}

TEST(OldLogMover, FolderPartOfThePathIsNeverMatched)
{
    // The folder's own name fits the Info pattern, so matching against the full path would move
    // both files. With nothing to move, no Log folder may appear either.
    const fs::path start = Folder_Make("Info_x.log.d");
    File_Write(start / "notes.txt", "a");
    File_Write(start / "data.bin", "b");

    CKestrane_Global::OldLogFiles_Move(start.wstring());

    EXPECT_TRUE(fs::exists(start / "notes.txt"));
    EXPECT_TRUE(fs::exists(start / "data.bin"));
    EXPECT_FALSE(fs::exists(start / "Log"));
}

TEST(OldLogMover, MissingSourceIsNotMoved)
{
    const fs::path start = Folder_Make("mover-missing");
    EXPECT_FALSE(CKestrane_Global::move_file((start / "Info_gone.log").wstring(), (start / "Log" / "Info").wstring()));
}

// The folder cannot be made (a file named "Log" is in the way): the folder path is logged, then the
// reason the creation failed.
TEST(OldLogMover, FailedFolderCreationLogsItsReason)
{
    const fs::path start = Folder_Make("mover-blocked");
    File_Write(start / "Log", "in the way");
    File_Write(start / "Info_1.log", "info-content");
    const fs::path folder = start / "Log" / "Info";
    std::error_code expected;
    // Provokes the same failure first to get the system's own error text, so no wording is fixed
    // in the test.
    fs::create_directories(folder, expected);
    ASSERT_TRUE(expected);

    CKestrane_Global::OldLogFiles_Move(start.wstring());

    // A failed folder creation must leave the source file where it was.
    EXPECT_TRUE(fs::exists(start / "Info_1.log"));
    const auto lines = logtest::Lines_Split(logtest::Channel_Read("Error"));
    const auto found = std::find(lines.begin(), lines.end(), "create dir failure: " + folder.string());
    ASSERT_NE(lines.end(), found);
    // The next record: its header, then the error text.
    ASSERT_LT(std::distance(lines.begin(), found) + 2, static_cast<std::ptrdiff_t>(lines.size()));
    // From the folder message, one line on is the next record's header and two lines on its text.
    EXPECT_EQ(expected.message(), *(found + 2));
}
