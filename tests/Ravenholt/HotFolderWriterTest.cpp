// Hot-folder files: named from the local time, never replacing an entry nor following a link.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "CHotFolderWriter.h"
#include "FileHelper.h"

namespace
{
namespace fs = std::filesystem;

std::tm Time_Make()
{
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 9;
    t.tm_hour = 2;
    t.tm_min = 6;
    t.tm_sec = 5;
    return t;
}

std::string File_Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> Entries(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class HotFolderWriter : public testing::Test
{
protected:
    fs::path folder = fs::absolute("hot/sub");
    std::wstring wideFolder = FileHelper::wide_path_get(folder);
};
} // namespace

TEST_F(HotFolderWriter, WritesTheBytesUnderTheTimeNameCreatingTheFolder)
{
    EXPECT_EQ(L"20240609T020605", CHotFolderWriter::FileStem_Get(Time_Make()));
    std::wstring path;
    ASSERT_TRUE(CHotFolderWriter::File_Write(wideFolder, Time_Make(), "header-84", 9, path));
    EXPECT_EQ(folder / "20240609T020605.prt", FileHelper::fs_path(path));
    EXPECT_EQ("header-84", File_Read(folder / "20240609T020605.prt"));
    EXPECT_EQ(std::set<std::string>{"20240609T020605.prt"}, Entries(folder)) << "no temporary file left";
}

TEST_F(HotFolderWriter, JobsOfOneSecondKeepEveryFile)
{
    std::wstring first, second, third;
    ASSERT_TRUE(CHotFolderWriter::File_Write(wideFolder, Time_Make(), "first", 5, first));
    ASSERT_TRUE(CHotFolderWriter::File_Write(wideFolder, Time_Make(), "second", 6, second));
    ASSERT_TRUE(CHotFolderWriter::File_Write(wideFolder, Time_Make(), "third", 5, third));
    EXPECT_EQ(folder / "20240609T020605_1.prt", FileHelper::fs_path(second));
    EXPECT_EQ(folder / "20240609T020605_2.prt", FileHelper::fs_path(third));
    EXPECT_EQ("first", File_Read(FileHelper::fs_path(first)));
    EXPECT_EQ("second", File_Read(FileHelper::fs_path(second)));
    EXPECT_EQ("third", File_Read(FileHelper::fs_path(third)));
}

TEST_F(HotFolderWriter, TakenNamesAndLinksAreNeitherReplacedNorFollowed)
{
    fs::create_directories(folder);
    const fs::path outside = fs::absolute("outside.prt");
    std::ofstream(outside) << "outside";
    fs::create_directory(folder / "20240609T020605.prt");                        // a folder holds the name
    fs::create_symlink(outside, folder / "20240609T020605_1.prt");               // a link to a file
    fs::create_symlink(fs::absolute("missing.prt"), folder / "20240609T020605_2.prt"); // a dangling link
    std::wstring path;
    ASSERT_TRUE(CHotFolderWriter::File_Write(wideFolder, Time_Make(), "job", 3, path));
    EXPECT_EQ(folder / "20240609T020605_3.prt", FileHelper::fs_path(path));
    EXPECT_EQ("job", File_Read(folder / "20240609T020605_3.prt"));
    EXPECT_EQ("outside", File_Read(outside));
    EXPECT_FALSE(fs::exists(fs::absolute("missing.prt")));
    EXPECT_TRUE(fs::is_symlink(folder / "20240609T020605_1.prt"));
    EXPECT_TRUE(fs::is_symlink(folder / "20240609T020605_2.prt"));
    EXPECT_EQ(4u, Entries(folder).size()) << "no temporary file left";
}

TEST_F(HotFolderWriter, AFileWhereTheFolderBelongsFailsAndWritesNothing)
{
    fs::create_directories(folder.parent_path());
    std::ofstream(folder) << "not a folder";
    std::wstring path = L"unchanged";
    EXPECT_FALSE(CHotFolderWriter::File_Write(wideFolder, Time_Make(), "job", 3, path));
    EXPECT_EQ(L"unchanged", path);
    EXPECT_EQ("not a folder", File_Read(folder));
}

TEST_F(HotFolderWriter, NoFolderIsRefusedAndNothingLandsInTheStartFolder)
{
    const auto before = Entries(fs::current_path());
    std::wstring path = L"unchanged";
    EXPECT_FALSE(CHotFolderWriter::File_Write(L"", Time_Make(), "job", 3, path));
    EXPECT_EQ(L"unchanged", path);
    EXPECT_EQ(before, Entries(fs::current_path()));
}

// A folder text that has no exact byte form (here a lone surrogate, which the plain conversion drops)
// would be another folder, "hot/sub": refused, and nothing is written there.
TEST_F(HotFolderWriter, AFolderWhoseTextDoesNotConvertExactlyIsRefused)
{
    fs::create_directories(folder);
    std::wstring odd = wideFolder;
    odd.insert(odd.size() - 1, 1, static_cast<wchar_t>(0xDCFF));
    // The plain conversion puts U+FFFD in its place: a folder that is not there, which the writer
    // must not make either.
    ASSERT_NE(folder, FileHelper::fs_path(odd)) << "the plain conversion names another folder";
    std::wstring path = L"unchanged";
    EXPECT_FALSE(CHotFolderWriter::File_Write(odd, Time_Make(), "job", 3, path));
    EXPECT_EQ(L"unchanged", path);
    EXPECT_TRUE(Entries(folder).empty());
}
