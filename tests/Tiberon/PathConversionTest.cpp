// FileHelper's one conversion between wide paths and file-system paths: UTF-8 both ways, whatever the
// locale ("C" in the tests, as for a program started without one), and a wide path with a character
// that has no UTF-8 form reads as a file that is not there, with one line naming it, never as the
// file its other characters name and never as a throw.
#include "FileHelper.h"
#include "LogAfter.h"
#include "CCustomBoostLog.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace PathConversionTest
{
struct SName
{
    const char* utf8;
    const wchar_t* wide;
};
} // namespace PathConversionTest

// Each name to a file-system path and back: its bytes on disk are its UTF-8 form, and the file made
// under the wide name is the one the listing and the reverse conversion give.
TEST(TiberonPathConversion, NamesOutsideAsciiConvertExactlyBothWays)
{
    CTestFolder folder;
    const PathConversionTest::SName names[] = {
        {"Kunde M\u00fcller #1.prn", L"Kunde M\u00fcller #1.prn"},
        {"caf\u00e9 S\u00f8ren.prn", L"caf\u00e9 S\u00f8ren.prn"},
        {"\u9867\u5ba2\u6ce8\u6587.prn", L"\u9867\u5ba2\u6ce8\u6587.prn"},
        {"clef \U0001D11E.prn", L"clef \U0001D11E.prn"},
        {"J\u00fcrgen/run", L"J\u00fcrgen/run"},
    };
    const std::wstring base = FileHelper::wide_path_get(folder.Path());
    for (const auto& name : names)
    {
        SCOPED_TRACE(name.utf8);
        const std::wstring wide = base + L"/" + name.wide;
        const std::filesystem::path path = FileHelper::fs_path(wide);
        EXPECT_EQ(path.native(), folder.Path().native() + "/" + name.utf8);
        EXPECT_EQ(FileHelper::wide_path_get(path), wide);
        const std::wstring whole(name.wide);
        EXPECT_EQ(FileHelper::wide_path_get(path.filename()), whole.substr(whole.rfind(L'/') + 1));
        ASSERT_TRUE(FileHelper::create_directory_by_file_path(wide));
        std::ofstream(path) << name.utf8;
        EXPECT_TRUE(FileHelper::path_exists(wide));
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / name.utf8));
    }
}

// A lone surrogate has no UTF-8 form: dropped, "nu_\xD800.prn" would name "nu_.prn", the file beside it.
TEST(TiberonPathConversion, AWideNameWithoutAUtf8FormIsNoFileAndOneLine)
{
    CTestFolder folder;
    std::ofstream(folder / "nu_.prn") << "another job";
    const std::wstring bad = FileHelper::wide_path_get(folder.Path()) + L"/nu_" + wchar_t(0xD800) + L".prn";
    const std::string marker = "a wide name without a UTF-8 form";
    KLOG(Error) << marker;
    std::filesystem::path path;
    ASSERT_NO_THROW(path = FileHelper::fs_path(bad));
    // One line for the one conversion, naming the path with the replacement character in its place.
    const std::string logged = testlog::Log_After(marker);
    const std::string line = "does not convert to UTF-8";
    const size_t first = logged.find(line);
    ASSERT_NE(first, std::string::npos) << logged;
    EXPECT_EQ(logged.find(line, first + line.size()), std::string::npos) << logged;
    EXPECT_NE(logged.find("nu_\xEF\xBF\xBD.prn"), std::string::npos) << logged;

    EXPECT_NE(path, folder / "nu_.prn");
    std::error_code error;
    EXPECT_FALSE(std::filesystem::exists(path, error));
    EXPECT_FALSE(FileHelper::path_exists(bad));
    EXPECT_FALSE(FileHelper::remove_file(bad));
    EXPECT_TRUE(std::filesystem::exists(folder / "nu_.prn"));
}
