/*
 * Google Test cases that pin down the small helpers a print program leans on: size rounding,
 * colour and number conversion, folder listings, atomic writes, socket writes, timers and version
 * text. File tests build a real tree in a fresh CTestFolder, call the helper with wide paths made
 * by Wide, and compare the result with literal tables. Where a helper must also report a failure,
 * the test logs a unique marker first and searches what testlog::Log_After returns for it. Output
 * arguments are often filled with stale content beforehand, so a helper that forgets to clear them
 * is caught. The version hook and the sped-up clock reach beyond one call, so the tests that use
 * them put things back before they end.
 */
#include "CCustomBoostLog.h"
#include "CConfigContentConvert.h"
#include "CTiberonTimer.h"
#include "CTimeCounter.h"
#include "CustomAsioHelper.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "StaticHelper.h"
#include "LogAfter.h"
#include "PipelinePermissions.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/read.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>

namespace helpertest
{
// Paths go through the same conversion that the helpers use for their results, so expected and
// returned names can be compared as plain wide strings.
std::wstring Wide(const std::filesystem::path& path)
{
    return FileHelper::wide_path_get(path.native());
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened also reads as an
// empty string, so an empty result alone does not prove that the file exists.
std::string File_Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TiberonStaticHelper, Alignment)
{
    // byBits takes count as bits, rounds it up to whole bytes and then up to a multiple of align;
    // byBytes takes the same count as bytes. With align 4 and count 33, 33 bits need 5 bytes and
    // become 8, while 33 bytes become 36.
    struct SCase
    {
        int64_t align;
        int64_t count;
        int64_t byBits;
        int64_t byBytes;
    };
    // An align of zero or less behaves as 1, so 17 bits at -3 give 3 bytes, and a negative count
    // gives 0. The count just above 5 * 2^33 would lose its high part in 32-bit arithmetic. For
    // INT64_MAX the next multiple of 16 would be 2^63, which does not fit, so the byte result is
    // the largest multiple below it, INT64_MAX - 15; as bits the same count is exactly 2^60 bytes.
    const SCase cases[] = {
        {4, 0, 0, 0},        {4, 1, 4, 4},         {4, 8, 4, 8},           {4, 33, 8, 36},
        {1, 9, 2, 9},        {0, 9, 2, 9},         {-3, 17, 3, 17},        {8, -5, 0, 0},
        {4, 20000, 2500, 20000},                   {4, 40001, 5004, 40004},
        {4, (5LL << 33) + 1, (5LL << 30) + 4, (5LL << 33) + 4},
        {16, INT64_MAX, 1152921504606846976LL, INT64_MAX - 15},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(StaticHelper::AlignBytesByBits(c.align, c.count), c.byBits) << c.align << " " << c.count;
        EXPECT_EQ(StaticHelper::AlignBytesByBytes(c.align, c.count), c.byBytes) << c.align << " " << c.count;
    }
}

TEST(TiberonStaticHelper, BcdByteAsItsNumber)
{
    // The high digit counts ten times and the low digit is added unchecked, so 0x1A, which is no
    // valid BCD, gives 1 * 10 + 10 = 20 and no error.
    const std::pair<uint8_t, int> cases[] = {{0x00, 0}, {0x01, 1}, {0x12, 12}, {0x23, 23}, {0x99, 99}, {0x1A, 20}};
    for (const auto& [bcd, number] : cases)
        EXPECT_EQ(StaticHelper::BCD_2_Normal(bcd), number) << int(bcd);
}

TEST(TiberonStaticHelper, RgbToCmykLevels)
{
    // The inputs are 8-bit channels; bits sets the range of the outputs, from 0 to 2^bits - 1.
    struct SCase
    {
        uint8_t r, g, b;
        int bits;
        uint8_t c, m, y, k;
    };
    // The part common to all three inks moves into k: grey 128 leaves 127 in each ink, so c, m and
    // y become 0 and k becomes 127. At 2 bits the levels are 0 to 3, so 0,128,255 has inks 255,
    // 127 and 0, which land on 3, 1 and 0 with nothing in common for k. A depth of 12 gives the
    // 8-bit result and a depth of 0 the 1-bit result.
    const SCase cases[] = {
        {255, 255, 255, 8, 0, 0, 0, 0},   {0, 0, 0, 8, 0, 0, 0, 255},     {255, 0, 0, 8, 0, 255, 255, 0},
        {0, 0, 0, 2, 0, 0, 0, 3},         {0, 0, 0, 1, 0, 0, 0, 1},       {128, 128, 128, 8, 0, 0, 0, 127},
        {128, 128, 128, 2, 0, 0, 0, 1},   {0, 128, 255, 2, 3, 1, 0, 0},   {0, 0, 0, 12, 0, 0, 0, 255},
        {0, 0, 0, 0, 0, 0, 0, 1},
    };
    for (const SCase& t : cases)
    {
        // 99 is not an expected value in the table, so an output the helper fails to set shows up
        // as a mismatch.
        uint8_t c = 99, m = 99, y = 99, k = 99;
        StaticHelper::rgb_2_cmyk(t.r, t.g, t.b, t.bits, c, m, y, k);
        // Widened to int because uint8_t values would be printed as characters when the comparison
        // fails.
        EXPECT_EQ((std::array<int, 4>{c, m, y, k}), (std::array<int, 4>{t.c, t.m, t.y, t.k}))
            << int(t.r) << "," << int(t.g) << "," << int(t.b) << " at " << t.bits << " bits";
    }
}

TEST(TiberonFileHelper, ListsFilesSorted)
{
    CTestFolder folder;
    ASSERT_TRUE(FileHelper::create_directory_by_folder_path(Wide(folder / "sub" / "deeper")));
    // Only the folders above the last component are made: file.txt itself does not appear in the
    // recursive listing further down.
    ASSERT_TRUE(FileHelper::create_directory_by_file_path(Wide(folder / "made" / "file.txt")));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "made"));
    for (const char* name : {"b.txt", "a.txt", "sub/c.txt", "sub/deeper/d.txt", "打印.txt"})
        std::ofstream(folder / name) << name;

    // The stale entry must be gone afterwards, since the helper replaces the list and does not
    // append to it.
    std::vector<std::wstring> paths{L"stale"};
    ASSERT_TRUE(FileHelper::all_files_get(Wide(folder.Path()), false, paths));
    // The order follows character values, so the Chinese name comes after the Latin ones; sub is
    // not listed because it is a folder.
    EXPECT_EQ(paths, (std::vector<std::wstring>{Wide(folder / "a.txt"), Wide(folder / "b.txt"),
                                                Wide(folder / "打印.txt")}));

    // The full paths are sorted as one list, so files from sub stand between b.txt and the Chinese
    // name instead of being grouped after the top level.
    ASSERT_TRUE(FileHelper::all_files_get(Wide(folder.Path()), true, paths));
    EXPECT_EQ(paths, (std::vector<std::wstring>{Wide(folder / "a.txt"), Wide(folder / "b.txt"),
                                                Wide(folder / "sub" / "c.txt"), Wide(folder / "sub" / "deeper" / "d.txt"),
                                                Wide(folder / "打印.txt")}));

    // The list still holds the five paths of the call before, so finding it empty shows that a
    // failure clears it too.
    EXPECT_FALSE(FileHelper::all_files_get(Wide(folder / "missing"), false, paths));
    EXPECT_TRUE(paths.empty());
    // A folder cannot be made below a regular file, and an empty path is refused as well.
    EXPECT_FALSE(FileHelper::create_directory_by_folder_path(Wide(folder / "a.txt" / "below-a-file")));
    EXPECT_FALSE(FileHelper::create_directory_by_folder_path(L""));
}

TEST(TiberonFileHelper, LinksAreFilesUnlessPassedOver)
{
    CTestFolder folder;
    std::filesystem::create_directories(folder / "in");
    std::filesystem::create_directories(folder / "out");
    std::ofstream(folder / "in" / "a.bmp") << "a";
    std::ofstream(folder / "out" / "far.bmp") << "far";
    std::filesystem::create_symlink(folder / "out" / "far.bmp", folder / "in" / "link.bmp");
    // The target was never created, so this link leads nowhere.
    std::filesystem::create_symlink(folder / "out" / "gone.bmp", folder / "in" / "dangling.bmp");
    std::filesystem::create_directory_symlink(folder / "out", folder / "in" / "dir");

    std::vector<std::wstring> paths;
    ASSERT_TRUE(FileHelper::all_files_get(Wide(folder / "in"), false, paths));
    // A link to an existing file counts as a file and keeps the link's own name. The dangling link
    // and the link to a folder are left out.
    EXPECT_EQ(paths, (std::vector<std::wstring>{Wide(folder / "in" / "a.bmp"), Wide(folder / "in" / "link.bmp")}));
    // The last argument passes over links altogether, so only the real file remains.
    ASSERT_TRUE(FileHelper::all_files_get(Wide(folder / "in"), false, paths, true));
    EXPECT_EQ(paths, (std::vector<std::wstring>{Wide(folder / "in" / "a.bmp")}));
}

TEST(TiberonFileHelper, PathInsideFolderByWholeComponentsWithLinksResolved)
{
    CTestFolder folder;
    std::filesystem::create_directories(folder / "hot" / "sub");
    std::filesystem::create_directories(folder / "hotter");
    std::filesystem::create_directory_symlink(folder / "hot", folder / "alias");
    std::filesystem::create_directory_symlink(folder / "hot" / "sub", folder / "elsewhere");
    // A folder counts as inside itself, and a slash at the end of either path changes nothing. An
    // empty string on either side gives false.
    struct SCase
    {
        std::wstring path;
        std::wstring folder;
        bool inside;
    };
    // hotter and hot share their first letters, which is why a plain prefix comparison of the
    // strings would not do.
    const std::wstring hot = Wide(folder / "hot");
    const SCase cases[] = {
        {hot, hot, true},
        {hot + L"/", hot, true},
        {hot, hot + L"/", true},
        {Wide(folder / "hot" / "sub"), hot, true},
        {Wide(folder / "hot" / "sub" / "not-yet"), hot, true},  // resolved as far as it exists
        {Wide(folder / "hot" / ".." / "hotter"), hot, false},
        {Wide(folder / "hotter"), hot, false},                   // a name that begins like the folder's
        {Wide(folder.Path()), hot, false},                       // the folder's parent
        {Wide(folder / "alias" / "sub"), hot, true},             // through a link to the folder
        {Wide(folder / "elsewhere"), hot, true},                 // a link that leads into it
        {Wide(folder / "hot" / "sub"), Wide(folder / "alias"), true},
        {L"", hot, false},
        {hot, L"", false},
        {L"/", hot, false},
        {hot, L"/", true},
    };
    // Both paths are turned back into narrow text because a failure message goes to a narrow
    // stream.
    for (const SCase& c : cases)
        EXPECT_EQ(FileHelper::path_inside_folder(c.path, c.folder), c.inside)
            << FileHelper::native_path_get(c.path) << " in " << FileHelper::native_path_get(c.folder);
}

// Direct sub-folders only, hidden ones and links to folders included, sorted; files and deeper
// folders left out; a folder that cannot be read is false with an empty list.
TEST(TiberonStaticHelper, FolderListingGivesDirectSubFoldersSorted)
{
    CTestFolder folder;
    for (const char* name : {"b", "a/deeper", ".hidden"})
        std::filesystem::create_directories(folder / name);
    std::ofstream(folder / "file.txt") << "x";
    std::filesystem::create_directory_symlink(folder / "b", folder / "c-link");
    std::filesystem::create_symlink(folder / "file.txt", folder / "d-file-link");
    std::vector<std::wstring> folders{L"stale"};
    // The dot sorts before the letters, which puts .hidden first. a/deeper is left out, and so is
    // d-file-link, because it leads to a file.
    ASSERT_TRUE(StaticHelper::Folder_2_FolderPath_NoneRecursive(Wide(folder.Path()), folders));
    EXPECT_EQ(folders, (std::vector<std::wstring>{Wide(folder / ".hidden"), Wide(folder / "a"), Wide(folder / "b"),
                                                  Wide(folder / "c-link")}));
    folders = {L"stale"};
    EXPECT_FALSE(StaticHelper::Folder_2_FolderPath_NoneRecursive(Wide(folder / "missing"), folders));
    EXPECT_TRUE(folders.empty());
}

// The folder's own files, sorted, folders and deeper files left out; a folder that cannot be listed
// is false with "failure" and an empty list.
TEST(TiberonStaticHelper, FileListingGivesDirectFilesSorted)
{
    CTestFolder folder;
    std::filesystem::create_directories(folder / "sub");
    for (const char* name : {"b.prn", "a.PRT", "sub/c.prn", ".hidden"})
        std::ofstream(folder / name) << name;
    std::vector<std::wstring> files{L"stale"};
    ASSERT_TRUE(StaticHelper::Folder_2_FilePath_NoneRecursive(Wide(folder.Path()), files));
    // Names are ordered by character value and the extension plays no part: .hidden comes first,
    // and a.PRT is listed just like b.prn.
    EXPECT_EQ(files, (std::vector<std::wstring>{Wide(folder / ".hidden"), Wide(folder / "a.PRT"), Wide(folder / "b.prn")}));
    const std::string marker = "file listing of a missing folder";
    // The marker goes into the log before the failing call, so a failure logged by an earlier test
    // cannot satisfy the search below.
    KLOG(Error) << marker;
    files = {L"stale"};
    EXPECT_FALSE(StaticHelper::Folder_2_FilePath_NoneRecursive(Wide(folder / "missing"), files));
    EXPECT_TRUE(files.empty());
    EXPECT_NE(testlog::Log_After(marker).find("failure"), std::string::npos);
}

// A file and a link go (the link's target stays); a missing file and a folder in the file's place
// are refused with the reason.
// One file however its path is written; Linux tells letter case apart, so "A.prn" is no name of it,
// and a name of nothing matches nothing, not even itself.
TEST(TiberonFileHelper, SameFileByIdentityNotSpelling)
{
    CTestFolder folder;
    std::filesystem::create_directories(folder / "dir");
    std::ofstream(folder / "dir" / "a.prn") << "a";
    std::ofstream(folder / "dir" / "b.prn") << "b";
    std::filesystem::create_symlink(folder / "dir" / "a.prn", folder / "link.prn");
    // A hard link is a second name of the same file with no link to follow, so comparing resolved
    // paths would miss it; file identity finds it.
    std::filesystem::create_hard_link(folder / "dir" / "a.prn", folder / "hard.prn");
    const std::wstring a = Wide(folder / "dir" / "a.prn");
    const struct
    {
        std::filesystem::path other;
        bool same;
    } cases[] = {
        {folder / "dir" / "a.prn", true},
        {folder / "dir" / ".." / "dir" / "a.prn", true},
        {folder / "link.prn", true},
        {folder / "hard.prn", true},
        {folder / "dir" / "b.prn", false},
        {folder / "dir" / "A.prn", false},
        {folder / "dir", false},
    };
    for (const auto& c : cases)
    {
        // Asked in both orders, because the answer must not depend on which path comes first.
        EXPECT_EQ(FileHelper::same_file(a, Wide(c.other)), c.same) << c.other;
        EXPECT_EQ(FileHelper::same_file(Wide(c.other), a), c.same) << c.other;
    }
    // With no file behind the name there is no identity to compare, so even equal strings give
    // false.
    const std::wstring missing = Wide(folder / "dir" / "gone.prn");
    EXPECT_FALSE(FileHelper::same_file(missing, missing));
    EXPECT_FALSE(FileHelper::same_file(L"", L""));
}

TEST(TiberonFileHelper, RemoveFileDeletesOnlyWhatIsThere)
{
    CTestFolder folder;
    std::ofstream(folder / "job.prn") << "x";
    std::ofstream(folder / "target.prn") << "y";
    std::filesystem::create_symlink(folder / "target.prn", folder / "link.prn");
    // The inner folder makes folder.prn non-empty and lets the last check show that the refusal
    // left its contents alone.
    std::filesystem::create_directories(folder / "folder.prn" / "inner");
    EXPECT_TRUE(FileHelper::remove_file(Wide(folder / "job.prn")));
    EXPECT_FALSE(std::filesystem::exists(folder / "job.prn"));
    // Removing the link must take away the link and not the file it leads to.
    EXPECT_TRUE(FileHelper::remove_file(Wide(folder / "link.prn")));
    EXPECT_TRUE(std::filesystem::exists(folder / "target.prn"));
    // job.prn was removed above, so here it stands for the missing file; this loop depends on that
    // earlier step.
    const struct
    {
        const char* name;
        const char* reason;
    } refused[] = {{"job.prn", "No such file"}, {"folder.prn", "directory"}};
    for (const auto& c : refused)
    {
        // The name in the marker gives each case its own stretch of log, so the reason found
        // belongs to the call just made.
        const std::string marker = std::string("remove refused: ") + c.name;
        KLOG(Error) << marker;
        EXPECT_FALSE(FileHelper::remove_file(Wide(folder / c.name))) << c.name;
        const std::string logged = testlog::Log_After(marker);
        EXPECT_NE(logged.find("failure"), std::string::npos) << logged;
        EXPECT_NE(logged.find(c.reason), std::string::npos) << logged;
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "folder.prn" / "inner"));
}

// "nu_\xFF.prn" read the lossy way is "nu_.prn", the file beside it: every listing names each file
// by its own bytes or leaves it out with a line that names it, its bad bytes escaped; a scan that is
// repeated names it once while it stays.
TEST(TiberonFileHelper, ListingsLeaveOutNamesThatDoNotConvertExactly)
{
    CTestFolder folder;
    // 0xFF and 0xFE never occur in valid UTF-8, so these names have no exact wide form. Dropping
    // the bad byte would turn nu_ plus 0xFF into nu_, the name of an entry that really exists
    // beside it.
    for (const char* sub : {"files", "folders/nu_", "folders/nu_\xFF", "folders/nu2_\xFE\xFE"})
        std::filesystem::create_directories(folder / sub);
    for (const char* name : {"nu_.prn", "nu_\xFF.prn", "nu2_\xFE\xFE.prn"})
        std::ofstream(folder / "files" / name) << name;
    const std::string files = (folder / "files").string();
    const std::string folders = (folder / "folders").string();
    // The helpers take different arguments, so each is wrapped to fit one signature. The wrappers
    // hold files and folders by reference, so both strings must live as long as the table.
    const struct
    {
        const char* what;
        std::function<bool(std::vector<std::wstring>&)> list;
        std::string root;
        const char* kept;
    } cases[] = {
        {"all_files_get", [&](auto& out) { return FileHelper::all_files_get(Wide(files), false, out); }, files,
         "nu_.prn"},
        {"all_files_get, recursive", [&](auto& out) { return FileHelper::all_files_get(Wide(files), true, out); },
         files, "nu_.prn"},
        {"the file panel's files",
         [&](auto& out) { return StaticHelper::Folder_2_FilePath_NoneRecursive(Wide(files), out); }, files, "nu_.prn"},
        {"the hot-folder scan", [&](auto& out) { return StaticHelper::ScanFilesUseRecursive(Wide(files), out); }, files,
         "nu_.prn"},
        {"the file panel's folders",
         [&](auto& out) { return StaticHelper::Folder_2_FolderPath_NoneRecursive(Wide(folders), out); }, folders,
         "nu_"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string marker = std::string("listing: ") + c.what;
        KLOG(Error) << marker;
        std::vector<std::wstring> paths{L"stale"};
        ASSERT_TRUE(c.list(paths));
        // Exactly one entry may come back: a second copy of the kept name would mean that a bad
        // name had been converted lossily.
        EXPECT_EQ(paths, (std::vector<std::wstring>{Wide(c.root + "/" + c.kept)}));
        const std::string logged = testlog::Log_After(marker);
        // The doubled backslash stands for a real backslash in the log: the bad byte is written as
        // the four characters \xFF and never raw.
        for (const char* shown : {"/nu_\\xFF", "/nu2_\\xFE\\xFE"})
        {
            const std::string line = "failure: " + c.root + shown;
            EXPECT_NE(logged.find(line), std::string::npos) << line << "\n" << logged;
        }
        EXPECT_NE(logged.find("is passed over, its name does not convert exactly: the byte 0x"), std::string::npos)
            << logged;
    }

    // Scanned again and again (once a second by the print queue): named once while they stay.
    std::set<std::string> named;
    std::vector<std::wstring> paths;
    const std::string marker = "listing: repeated";
    KLOG(Error) << marker;
    for (int scan = 0; scan < 3; ++scan)
        ASSERT_TRUE(StaticHelper::ScanFilesUseRecursive(Wide(files), paths, &named));
    // The record keeps full native paths with their raw bytes, not the escaped form shown in the
    // log.
    EXPECT_EQ(named, (std::set<std::string>{files + "/nu2_\xFE\xFE.prn", files + "/nu_\xFF.prn"}));
    const std::string logged = testlog::Log_After(marker);
    size_t lines = 0;
    // Counts the lines by their fixed wording. Three scans of two bad names would give six lines
    // without the record; with it there are two.
    for (size_t at = logged.find("is passed over"); at != std::string::npos; at = logged.find("is passed over", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u) << logged;
    // Gone and back: named again.
    std::filesystem::rename(folder / "files" / "nu_\xFF.prn", folder / "nu_\xFF.prn");
    // This scan, made while the file is away, drops its name from the record. Without it the file
    // would return as already known and would not be logged again.
    ASSERT_TRUE(StaticHelper::ScanFilesUseRecursive(Wide(files), paths, &named));
    std::filesystem::rename(folder / "nu_\xFF.prn", folder / "files" / "nu_\xFF.prn");
    const std::string back = "listing: back";
    KLOG(Error) << back;
    ASSERT_TRUE(StaticHelper::ScanFilesUseRecursive(Wide(files), paths, &named));
    EXPECT_NE(testlog::Log_After(back).find("failure: " + files + "/nu_\\xFF.prn is passed over"), std::string::npos);
    // nu2_ never left the folder, so it is still in the record and stays silent.
    EXPECT_EQ(testlog::Log_After(back).find("nu2_"), std::string::npos);
}

TEST(TiberonStaticHelper, ScanFilesUseRecursiveListsFilesSortedWithoutLinks)
{
    CTestFolder folder;
    for (const char* name : {"b.txt", "a.txt", "sub/c.txt", "sub/deeper/d.txt"})
    {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << name;
    }
    std::filesystem::create_symlink(folder / "a.txt", folder / "file-link");
    std::filesystem::create_directory_symlink(folder / "sub", folder / "folder-link");
    std::vector<std::wstring> paths{L"stale"};
    // Neither link may appear, and folder-link is not entered, otherwise c.txt and d.txt would be
    // listed twice under different paths.
    ASSERT_TRUE(StaticHelper::ScanFilesUseRecursive(Wide(folder.Path()), paths));
    EXPECT_EQ(paths, (std::vector<std::wstring>{Wide(folder / "a.txt"), Wide(folder / "b.txt"),
                                                Wide(folder / "sub" / "c.txt"), Wide(folder / "sub" / "deeper" / "d.txt")}));
    // A missing start folder is a failure, unlike the empty name below, and it still clears the
    // list.
    EXPECT_FALSE(StaticHelper::ScanFilesUseRecursive(Wide(folder / "missing"), paths));
    EXPECT_TRUE(paths.empty());
    // No folder named (no hot folder set): nothing, and no failure.
    paths = {L"stale"};
    EXPECT_TRUE(StaticHelper::ScanFilesUseRecursive(L"", paths));
    EXPECT_TRUE(paths.empty());
}

namespace
{
// A chain of folders whose full path passes the system's path limit (so no call can open its deeper
// part by path, whoever runs the test), with a file at its bottom. Made and removed through folder
// handles.
class CDeepChain
{
public:
    explicit CDeepChain(const std::filesystem::path& parent)
    {
        m_fds.push_back(::open(parent.c_str(), O_RDONLY | O_DIRECTORY));
        // Each level adds 200 characters and a slash, so 24 levels come to 4824 characters, beyond
        // Linux's limit of 4096. The loop stops at the first folder that cannot be opened, so a
        // negative handle can only be the last one.
        for (int level = 0; level < 24 && m_fds.back() >= 0; ++level)
        {
            if (::mkdirat(m_fds.back(), Name().c_str(), 0755) != 0)
                break;
            m_fds.push_back(::openat(m_fds.back(), Name().c_str(), O_RDONLY | O_DIRECTORY));
        }
        // The file is made only if the deepest handle opened, and creating it is enough: nothing
        // is written to it.
        const int file = m_fds.back() >= 0 ? ::openat(m_fds.back(), "bottom.txt", O_CREAT | O_WRONLY, 0644) : -1;
        // 25 handles are the parent plus 24 levels. A failed last open also leaves 25 entries, but
        // then there is no file, so both conditions are needed.
        m_made = m_fds.size() == 25 && file >= 0;
        if (file >= 0)
            ::close(file);
    }
    ~CDeepChain()
    {
        // The file goes first, because a folder can only be removed once it is empty.
        if (!m_fds.empty() && m_fds.back() >= 0)
            ::unlinkat(m_fds.back(), "bottom.txt", 0);
        // Runs from the deepest level up to index 1, closing each folder and then removing it
        // through its parent's handle, which is therefore still open. A chain that was only partly
        // built is taken down the same way.
        for (size_t i = m_fds.size(); i-- > 1;)
        {
            if (m_fds[i] >= 0)
                ::close(m_fds[i]);
            ::unlinkat(m_fds[i - 1], Name().c_str(), AT_REMOVEDIR);
        }
        if (m_fds.front() >= 0)
            ::close(m_fds.front());
    }
    // The constructor does not report a failure itself, so a test must check this before relying
    // on the chain.
    bool Made() const { return m_made; }
    // Every level has the same name. 200 characters stay under the usual limit of 255 for one
    // component, so only the whole path is too long.
    static std::string Name() { return std::string(200, 'd'); }

private:
    std::vector<int> m_fds;
    bool m_made = false;
};
} // namespace

// A subfolder that cannot be read is logged and passed over: the files beside it are still listed.
TEST(TiberonStaticHelper, ScanFilesUseRecursivePassesOverAFolderItCannotRead)
{
    CTestFolder folder;
    std::filesystem::create_directories(folder / "a");
    std::ofstream(folder / "a" / "near.txt") << "x";
    std::ofstream(folder / "top.txt") << "x";
    // Declared after folder and so destroyed before it, which takes the chain down while its
    // parent folder is still in use.
    const CDeepChain chain(folder / "a");
    ASSERT_TRUE(chain.Made());
    const std::string marker = "scan-mark;";
    KLOG(Error) << marker;
    std::vector<std::wstring> paths;
    EXPECT_TRUE(StaticHelper::ScanFilesUseRecursive(Wide(folder.Path()), paths));
    // bottom.txt is missing from the list because the scan cannot reach it, yet the scan returns
    // true and near.txt, which lies beside the chain, is kept.
    EXPECT_EQ(paths, (std::vector<std::wstring>{Wide(folder / "a" / "near.txt"), Wide(folder / "top.txt")}));
    EXPECT_NE(testlog::Log_After(marker).find("failure"), std::string::npos);

    // Scanned again and again by two callers (the queue, the window's search): named once by each
    // while it stays unreadable, the other files listed as before.
    const auto lines = [](const std::string& log) {
        size_t n = 0;
        for (size_t at = log.find(" not read, passed over: "); at != std::string::npos; at = log.find(" not read, passed over: ", at + 1))
            ++n;
        return n;
    };
    const std::string repeated = "scan-mark: repeated;";
    KLOG(Error) << repeated;
    // Two separate records stand for two callers: what one has already reported does not silence
    // the other. Ten scans therefore log two lines, one for each record.
    std::set<std::string> queue;
    std::set<std::string> search;
    for (int scan = 0; scan < 5; ++scan)
    {
        ASSERT_TRUE(StaticHelper::ScanFilesUseRecursive(Wide(folder.Path()), paths, &queue));
        EXPECT_EQ(paths.size(), 2u);
        ASSERT_TRUE(StaticHelper::ScanFilesUseRecursive(Wide(folder.Path()), paths, &search));
    }
    EXPECT_EQ(lines(testlog::Log_After(repeated)), 2u) << testlog::Log_After(repeated);

    // Readable in between, then unreadable again: named again, once. Mode bits hold for root too once
    // the capabilities that pass over them are dropped.
    std::filesystem::create_directories(folder / "b");
    std::ofstream(folder / "b" / "in.txt") << "x";
    // Must come before the mode of b is taken away, since a process running as root would
    // otherwise read the folder regardless. It stays in force until the test ends.
    const pipeline::CThreadPermissionsKept kept;
    ASSERT_TRUE(kept.Dropped());
    std::filesystem::permissions(folder / "b", std::filesystem::perms::none);
    const std::string locked = "scan-mark: locked;";
    KLOG(Error) << locked;
    // The first of these scans logs b and the other two find it in the record. The chain is in
    // queue since the loop above, so it adds no line here.
    for (int scan = 0; scan < 3; ++scan)
        ASSERT_TRUE(StaticHelper::ScanFilesUseRecursive(Wide(folder.Path()), paths, &queue));
    std::filesystem::permissions(folder / "b", std::filesystem::perms::owner_all);
    // With b readable this scan lists three files, in.txt among them, and takes b off the record,
    // so the next lockout counts as new.
    ASSERT_TRUE(StaticHelper::ScanFilesUseRecursive(Wide(folder.Path()), paths, &queue));
    EXPECT_EQ(paths.size(), 3u);
    std::filesystem::permissions(folder / "b", std::filesystem::perms::none);
    for (int scan = 0; scan < 3; ++scan)
        ASSERT_TRUE(StaticHelper::ScanFilesUseRecursive(Wide(folder.Path()), paths, &queue));
    // Access is given back before the checks, since in.txt could not be deleted while its folder
    // has no permissions.
    std::filesystem::permissions(folder / "b", std::filesystem::perms::owner_all);
    const std::string logged = testlog::Log_After(locked);
    const std::string line = "failure: folder " + (folder / "b").string() + " not read, passed over: Permission denied";
    size_t named = 0;
    for (size_t at = logged.find(line); at != std::string::npos; at = logged.find(line, at + 1))
        ++named;
    // Six scans met b locked, in two groups of three, and each group logged it once.
    EXPECT_EQ(named, 2u) << logged;
    EXPECT_EQ(lines(logged), 2u) << "the chain stays named: " << logged;
}

TEST(TiberonFileHelper, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile)
{
    CTestFolder folder;
    const auto path = folder / "state.xml";
    for (bool sync : {false, true})
    {
        ASSERT_TRUE(FileHelper::write_file_atomic(Wide(path), "first version", 13, sync));
        // The second text is shorter on purpose: writing over the old file in place without
        // cutting it would leave "secondversion".
        ASSERT_TRUE(FileHelper::write_file_atomic(Wide(path), "second", 6, sync));
        EXPECT_EQ(File_Read(path), "second");
    }
    // A null pointer is allowed when the length is 0 and writes an empty file; with a length of 4
    // it is refused, as the last call shows.
    ASSERT_TRUE(FileHelper::write_file_atomic(Wide(path), nullptr, 0));
    EXPECT_EQ(File_Read(path), "");
    // The folder above the file must already exist; the write does not create it.
    EXPECT_FALSE(FileHelper::write_file_atomic(Wide(folder / "missing" / "x.xml"), "x", 1));
    EXPECT_FALSE(FileHelper::write_file_atomic(Wide(path), nullptr, 4));

    // Counted after the failed writes too, so a temporary file left behind by either outcome would
    // show. The single entry is state.xml, which also proves that the empty read above came from
    // an existing file.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

// Larger than one read block, so the file is gathered in several; a folder or a missing file is
// refused with the buffer emptied.
TEST(TiberonFileHelper, WholeFileIntoABufferOrNothing)
{
    CTestFolder folder;
    std::string content(200000, 'a');
    // One differing byte deep in the file makes a block that is repeated, lost or out of place
    // visible; a run of equal letters would hide it.
    content[150001] = 'z';
    ASSERT_TRUE(FileHelper::write_file_atomic(Wide(folder / "big.dat"), content.data(), content.size(), false));
    ASSERT_TRUE(FileHelper::write_file_atomic(Wide(folder / "empty.dat"), nullptr, 0, false));
    ExpandBuffer buffer;
    ASSERT_TRUE(FileHelper::file_2_buffer(Wide(folder / "big.dat"), buffer));
    // The string is built with m_validLen, so the comparison checks the length as well as the
    // bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.m_buffer), static_cast<size_t>(buffer.m_validLen)), content);
    // The same buffer is used again, so the 200000 bytes of the previous read must no longer count
    // as valid.
    ASSERT_TRUE(FileHelper::file_2_buffer(Wide(folder / "empty.dat"), buffer));
    EXPECT_EQ(buffer.m_validLen, 0);
    std::filesystem::create_directories(folder / "folder.dat");
    for (const char* name : {"folder.dat", "missing.dat"})
    {
        // Filled again before every refused read, otherwise the check for an emptied buffer would
        // pass without the helper doing anything.
        ASSERT_TRUE(buffer.buffer("x", 1));
        EXPECT_FALSE(FileHelper::file_2_buffer(Wide(folder / name), buffer)) << name;
        EXPECT_EQ(buffer.m_validLen, 0) << name;
    }
}

TEST(TiberonAsioHelper, WritesAllBytesOrFails)
{
    namespace asio = boost::asio;
    asio::io_context io;
    // Port 0 lets the system choose a free port, which the client then asks for through
    // local_endpoint. The acceptor is already listening, so the connect can complete before accept
    // is called.
    asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    asio::ip::tcp::socket client(io);
    client.connect(acceptor.local_endpoint());
    asio::ip::tcp::socket server(io);
    acceptor.accept(server);

    std::string payload(200000, 'p'); // more than one socket buffer's worth
    payload[12345] = 'q';
    std::string received(payload.size(), 0);
    // Reads on a second thread because the write blocks once the socket buffers are full; on one
    // thread nobody would empty them and the test would hang. received already has its full size,
    // which tells the read how many bytes to wait for.
    std::thread reader([&] { asio::read(server, asio::buffer(received)); });
    EXPECT_TRUE(CustomAsioHelper::write_buffer(client, payload.data(), payload.size()));
    // Joined before the comparison, since the reader thread writes into received until it ends.
    reader.join();
    EXPECT_EQ(received, payload);

    // A null pointer with a length and a socket that was never opened both come back as false, not
    // as an exception.
    EXPECT_FALSE(CustomAsioHelper::write_buffer(client, nullptr, 4));
    asio::ip::tcp::socket closed(io);
    EXPECT_FALSE(CustomAsioHelper::write_buffer(closed, "x", 1));
}

TEST(TiberonTimeCounter, MeasuresInItsUnit)
{
    CTimeCounter counter("scope", "us", 1e12);
    // A unit the counter does not know must still give a usable reading that is not negative.
    CTimeCounter unknownUnit("scope", "fortnights");
    EXPECT_GE(counter.Elapsed(), 0.0);
    EXPECT_GE(unknownUnit.Elapsed(), 0.0);
}

// Maintenance waits are measured with this stopwatch, so it must follow the sped-up clock and keep its
// reading while stopped.
TEST(TiberonStaticHelper, StopwatchRunsOnTheClockAndFreezesWhileStopped)
{
    CTiberonTimer timer;
    {
        // Runs the clock 1000 times faster until the end of this block, so seconds of waiting cost
        // the test only milliseconds.
        CFastClock fast(1000.0);
        timer.start();
        CTiberonClock::Sleep_ms(3000); // 3 ms of real time
        EXPECT_GE(StaticHelper::cpu_timer_elapsed_ms(timer), 3000);

        timer.stop();
        EXPECT_TRUE(timer.is_stopped());
        // The clock goes on for another 2000 ms after this, so an equal reading later shows that
        // the stopwatch itself stands still.
        const int64_t frozen = StaticHelper::cpu_timer_elapsed_ms(timer);
        CTiberonClock::Sleep_ms(2000);
        EXPECT_EQ(StaticHelper::cpu_timer_elapsed_ms(timer), frozen);
        timer.stop(); // a second stop keeps the reading
        EXPECT_EQ(StaticHelper::cpu_timer_elapsed_ms(timer), frozen);

        timer.resume();
        EXPECT_FALSE(timer.is_stopped());
        CTiberonClock::Sleep_ms(2000);
        // Resuming adds to the kept reading: the 2000 ms slept while stopped are not counted, the
        // 2000 ms after the resume are.
        EXPECT_GE(StaticHelper::cpu_timer_elapsed_ms(timer), frozen + 2000);
    }
    // Back at real time: a restart counts from zero again.
    timer.start();
    timer.stop();
    // The earlier run had reached at least 5000 ms, so a value below 1000 shows that start
    // discards the old reading.
    EXPECT_LT(StaticHelper::cpu_timer_elapsed_ms(timer), 1000);
    // Compared while stopped, so the two readings cannot drift apart. The helper gives whole
    // milliseconds and drops the rest.
    EXPECT_EQ(StaticHelper::cpu_timer_elapsed_ms(timer), timer.elapsed_ns() / 1000000);
}

TEST(TiberonConfigContentConvert, NumbersAsText)
{
    // Width is a minimum that pads with spaces on the left: 2.4 with no decimals and width 4
    // becomes three spaces and a 2, while 300.0 is longer than its width of 1 and is not cut.
    // Decimals are rounded, so -0.06 gives -0.1, and not-a-number gives the word nan.
    const struct
    {
        double value;
        int decimals, width;
        const wchar_t* text;
    } cases[] = {
        {300.0, 1, 1, L"300.0"}, {25.44, 1, 1, L"25.4"}, {-0.06, 1, 1, L"-0.1"},
        {2.4, 0, 4, L"   2"},    {1.0 / 3, 3, 0, L"0.333"}, {std::nan(""), 1, 1, L"nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CConfigContentConvert::Double_2_WString(c.value, c.decimals, c.width), c.text) << c.value;
}

// The shortest text that reads back as the same double: no trailing zeros, no exponent, and a float
// widened to double shows the digits of the double it became.
TEST(TiberonConfigContentConvert, ShortestTextThatReadsBackAsTheSameDouble)
{
    // 1.2f is not exactly 1.2, so as a double it needs all the digits of 1.2000000476837158, while
    // the double 0.1 needs only one. 1e21 is written out with all its zeros.
    const struct
    {
        double value;
        const wchar_t* text;
    } cases[] = {
        {2.5, L"2.5"}, {12.0, L"12"}, {0.1, L"0.1"}, {-0.0625, L"-0.0625"}, {1e21, L"1000000000000000000000"},
        {static_cast<double>(1.2f), L"1.2000000476837158"}, {std::nan(""), L"nan"},
        {-std::numeric_limits<double>::infinity(), L"-inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CConfigContentConvert::T_as_wstring(c.value), c.text) << c.value;
    // A third needs many digits, and the very small and very large values are those that common
    // formatting would write with an exponent.
    for (const double value : {1.0 / 3, 123456.789, 1e-300, std::numeric_limits<double>::max()})
    {
        const std::wstring text = CConfigContentConvert::T_as_wstring(value);
        // The text holds only ASCII characters, so copying it one character at a time into a
        // narrow string loses nothing. The comparison is exact on purpose: a tolerance would hide
        // a missing digit.
        EXPECT_EQ(std::stod(std::string(text.begin(), text.end())), value) << value;
        EXPECT_EQ(text.find(L'e'), std::wstring::npos);
    }
}

TEST(TiberonStaticHelper, SoftwareVersionTimeAndItsFailureHook)
{
    std::wstring text;
    ASSERT_TRUE(StaticHelper::Software_Version_Time(text));
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // prefix and leaves the build time itself open.
    EXPECT_EQ(text.rfind(L"1.0.0 (built ", 0), 0u) << std::string(text.begin(), text.end());
    EXPECT_EQ(text.back(), L')');

    // The setting outlasts the call and affects later ones, so it has to be switched off again
    // below or other users of the version text in this process would fail too.
    StaticHelper::Software_Version_Time_Unavailable_Set(true);
    std::wstring kept = L"untouched";
    EXPECT_FALSE(StaticHelper::Software_Version_Time(kept));
    // On failure the caller's text is left as it was, unlike the listing helpers, which empty
    // their list.
    EXPECT_EQ(kept, L"untouched");
    StaticHelper::Software_Version_Time_Unavailable_Set(false);
    EXPECT_TRUE(StaticHelper::Software_Version_Time(kept));
}

} // namespace helpertest
