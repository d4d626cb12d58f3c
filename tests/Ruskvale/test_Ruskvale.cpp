// The platform helpers: program name, desktop, disk roots, hidden files, sub-folders, and what goes
// through the installed UI services (desktop size, fonts, the file dialog).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <unistd.h>

#include "FileDialog.h"
#include "IUiServices.h"
#include "StaticHelper_Win.h"

namespace fs = std::filesystem;

namespace
{
std::string RuskvaleErrorLog()
{
    std::string text;
    std::error_code error;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::current_path() / "Log" / "Error", error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        text += bytes.str();
    }
    return text;
}

size_t FailureCount()
{
    const std::string text = RuskvaleErrorLog();
    size_t n = 0;
    for (size_t at = text.find("failure"); at != std::string::npos; at = text.find("failure", at + 1))
        ++n;
    return n;
}

void TextFile_Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A scripted screen: fixed answers, the last dialog request kept.
class CScriptedUiServices : public IUiServices
{
public:
    int width = 1920;
    int height = 1080;
    bool fontsListed = true;
    std::vector<std::wstring> fonts{L"DejaVu Sans", L"WenQuanYi Micro Hei"};
    std::function<bool(const SFileDialogSetUp&, std::wstring&)> answer;

    SFileDialogSetUp request;
    std::wstring filterText;
    int dialogs = 0;

    bool DesktopSize(int& w, int& h) override
    {
        w = width;
        h = height;
        return true;
    }
    bool FontNameList_get(std::vector<std::wstring>& names) override
    {
        names = fonts;
        return fontsListed;
    }
    bool FileDialog_Show(const SFileDialogSetUp& r, std::wstring& path) override
    {
        ++dialogs;
        request = r;
        filterText = r.filter ? r.filter->filter_text() : L"";
        return answer ? answer(r, path) : false;
    }
};

class RuskvaleUiServices : public ::testing::Test
{
protected:
    void SetUp() override { IUiServices::Install(&m_screen); }
    void TearDown() override { IUiServices::Install(nullptr); }
    CScriptedUiServices m_screen;
};
} // namespace

TEST(RuskvaleProgram, NameIsTheBareFileAndThePathIsAbsolute)
{
    std::wstring name, path;
    ASSERT_TRUE(StaticHelper_Win::CurrentProcessName_get(name, false));
    ASSERT_TRUE(StaticHelper_Win::CurrentProcessName_get(path, true));
    EXPECT_EQ(name, L"ruskvale_tests");
    EXPECT_TRUE(fs::path(path).is_absolute());
    EXPECT_EQ(fs::path(path).filename().wstring(), name);
    EXPECT_TRUE(fs::is_regular_file(fs::path(path)));
}

TEST(RuskvaleDesktop, FolderIsDesktopBelowHomeOrTheAccountsHome)
{
    const std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::wstring path;
    ::setenv("HOME", "/home/op erator", 1);
    ASSERT_TRUE(StaticHelper_Win::DeskTopPath_get(path));
    EXPECT_EQ(path, L"/home/op erator/Desktop");
    // An empty HOME falls back to the account's home folder.
    ::setenv("HOME", "", 1);
    ASSERT_TRUE(StaticHelper_Win::DeskTopPath_get(path));
    EXPECT_TRUE(path.ends_with(L"/Desktop"));
    ::setenv("HOME", saved.c_str(), 1);
}

TEST(RuskvaleDisks, RootThenMountedDisksInMountOrder)
{
    const fs::path table = fs::current_path() / "mounts";
    TextFile_Write(table,
                   "overlay / overlay rw 0 0\n"
                   "proc /proc proc rw 0 0\n"
                   "/dev/sdb1 /media/op/USB\\040Stick vfat rw 0 0\n"
                   "/dev/sda1 /etc/hosts ext4 rw 0 0\n"
                   "/dev/sda2 /boot ext4 rw 0 0\n"
                   "/dev/loop3 /media/snapimage squashfs ro 0 0\n"
                   "tmpfs /mnt/ram tmpfs rw 0 0\n"
                   "/dev/sdc1 /mnt ext4 rw 0 0\n"
                   "/dev/sdd1 /run/media/op/DATA ntfs rw 0 0\n"
                   "/dev/sdb1 /media/op/USB\\040Stick vfat rw 0 0\n"
                   "/dev/sde1 /mntx ext4 rw 0 0\n"
                   "garbled\n");
    StaticHelper_Win::MountTable_set(table.string());
    std::vector<std::wstring> roots;
    ASSERT_TRUE(StaticHelper_Win::DiskRootDirList_get(roots));
    EXPECT_EQ(roots, (std::vector<std::wstring>{L"/", L"/media/op/USB Stick", L"/mnt", L"/run/media/op/DATA"}));

    // An unreadable table still gives the root, with false and "failure".
    const size_t failures = FailureCount();
    StaticHelper_Win::MountTable_set((fs::current_path() / "no-such-table").string());
    EXPECT_FALSE(StaticHelper_Win::DiskRootDirList_get(roots));
    EXPECT_EQ(roots, std::vector<std::wstring>{L"/"});
    EXPECT_GT(FailureCount(), failures);

    // The process's own table always lists the root first.
    StaticHelper_Win::MountTable_set("");
    ASSERT_TRUE(StaticHelper_Win::DiskRootDirList_get(roots));
    ASSERT_FALSE(roots.empty());
    EXPECT_EQ(roots.front(), L"/");
}

TEST(RuskvaleFiles, HiddenMeansALeadingDotInTheLastComponent)
{
    const struct
    {
        const wchar_t* path;
        bool hidden;
    } cases[] = {
        {L"/jobs/.cache", true}, {L"/jobs/.cache/", true}, {L".profile", true},  {L"/jobs/..x", true},
        {L"/jobs/cache", false}, {L"/.jobs/cache", false}, {L"/jobs/a.b", false}, {L".", false},
        {L"..", false},          {L"/jobs/..", false},     {L"", false},          {L"/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StaticHelper_Win::FileOrFolder_Is_Hidden(c.path), c.hidden) << fs::path(c.path).string();
}

TEST(RuskvaleFiles, SubFoldersCountFoldersAndLinksToThemHiddenOnesOnlyWhenAsked)
{
    const fs::path root = fs::current_path() / "tree";
    TextFile_Write(root / "files" / "a.prn", "x");
    TextFile_Write(root / "files" / ".hidden", "x");
    fs::create_directories(root / "hiddenOnly" / ".git");
    fs::create_directories(root / "linked");
    fs::create_directory_symlink(root / "files", root / "linked" / "shortcut");
    fs::create_directories(root / "plain" / "Jobs 作业");

    const auto has = [&](const char* folder, bool includeHidden)
    { return StaticHelper_Win::has_sub_folder((root / folder).wstring(), includeHidden); };
    EXPECT_FALSE(has("files", true));
    EXPECT_FALSE(has("hiddenOnly", false));
    EXPECT_TRUE(has("hiddenOnly", true));
    EXPECT_TRUE(has("linked", false));
    EXPECT_TRUE(has("plain", false));
    EXPECT_FALSE(has("missing", true));
    EXPECT_FALSE(has("files/a.prn", true));
}

namespace
{
// The processes whose parent is this one, by the process table.
std::vector<pid_t> FolderOpen_Children()
{
    std::vector<pid_t> children;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error))
    {
        std::ifstream status(entry.path() / "status");
        std::string line;
        while (std::getline(status, line))
        {
            if (line.rfind("PPid:", 0) == 0)
            {
                if (std::stol(line.substr(5)) == ::getpid())
                    children.push_back(static_cast<pid_t>(std::stol(entry.path().filename().string())));
                break;
            }
        }
    }
    return children;
}

// Polls (real time) until done or 10 s passed.
bool FolderOpen_WaitFor(const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
} // namespace

// The recording hook: the argument vector as it would be started; a quotation mark and a space stay
// inside the one argument, a leading "-" cannot become an option.
TEST(RuskvaleFolderOpen, ThePathIsOneArgumentOfXdgOpen)
{
    StaticHelper_Win::Folder_Open_Test_Record(true);
    EXPECT_TRUE(StaticHelper_Win::Folder_Open(L"/jobs/a\" b\" --x"));
    EXPECT_TRUE(StaticHelper_Win::Folder_Open(L"-jobs"));
    EXPECT_TRUE(StaticHelper_Win::Folder_Open(L"/jobs/作业"));
    EXPECT_EQ(StaticHelper_Win::Folder_Open_Test_Calls(),
              (std::vector<std::vector<std::string>>{{"xdg-open", "/jobs/a\" b\" --x"}, {"xdg-open", "./-jobs"}, {"xdg-open", "/jobs/作业"}}));
    StaticHelper_Win::Folder_Open_Test_Record(false);
    EXPECT_TRUE(StaticHelper_Win::Folder_Open_Test_Calls().empty());
}

// A real start through the path: a stand-in "xdg-open" writes the arguments it got; the call returns
// without waiting, and the ended child is reaped. Without "xdg-open" on the path: "failure".
TEST(RuskvaleFolderOpen, StartsWithoutAShellAndLeavesNoChildBehind)
{
    const fs::path bin = fs::current_path() / "bin";
    const fs::path out = fs::current_path() / "args.txt";
    TextFile_Write(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && /bin/mv \"$0.tmp\" '" + out.string() + "'\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", bin.c_str(), 1);
    const std::wstring folder = L"/jobs/a\" b; echo injected";
    EXPECT_TRUE(StaticHelper_Win::Folder_Open(folder));
    ASSERT_TRUE(FolderOpen_WaitFor([&] { return fs::exists(out); }));
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n/jobs/a\" b; echo injected\n");
    EXPECT_TRUE(FolderOpen_WaitFor([] { return FolderOpen_Children().empty(); }));

    fs::remove(bin / "xdg-open");
    const size_t before = FailureCount();
    EXPECT_FALSE(StaticHelper_Win::Folder_Open(L"/jobs"));
    ::setenv("PATH", oldPath.c_str(), 1);
    EXPECT_GT(FailureCount(), before);
    EXPECT_TRUE(FolderOpen_Children().empty());
}

TEST(RuskvaleScreen, WithoutUiServicesEveryScreenCallFailsWithFailure)
{
    IUiServices::Install(nullptr);
    int width = 7, height = 7;
    std::vector<std::wstring> fonts{L"stale"};
    std::wstring path = L"unchanged";
    FileDialog dialog;
    const size_t failures = FailureCount();

    EXPECT_FALSE(StaticHelper_Win::DesktopSize(width, height));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_FALSE(StaticHelper_Win::FontNameList_get(fonts));
    EXPECT_TRUE(fonts.empty());
    EXPECT_FALSE(dialog.Show(path));
    EXPECT_EQ(path, L"unchanged");
    EXPECT_EQ(FailureCount(), failures + 3);
}

TEST_F(RuskvaleUiServices, DesktopSizeAndFontsComeFromTheServices)
{
    int width = 0, height = 0;
    ASSERT_TRUE(StaticHelper_Win::DesktopSize(width, height));
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 1080);
    std::vector<std::wstring> fonts;
    ASSERT_TRUE(StaticHelper_Win::FontNameList_get(fonts));
    EXPECT_EQ(fonts, m_screen.fonts);

    // A screen that answers nonsense, or fonts that cannot be listed: false, "failure", nothing kept.
    const size_t failures = FailureCount();
    m_screen.width = 0;
    EXPECT_FALSE(StaticHelper_Win::DesktopSize(width, height));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    m_screen.fontsListed = false;
    EXPECT_FALSE(StaticHelper_Win::FontNameList_get(fonts));
    EXPECT_TRUE(fonts.empty());
    EXPECT_EQ(FailureCount(), failures + 2);
}

TEST(RuskvaleFileFilter, PatternsAndFilterText)
{
    const struct
    {
        const wchar_t* pattern;
        const wchar_t* glob;
    } globs[] = {{L"dat", L"*.dat"}, {L".dat", L"*.dat"}, {L"*.prn", L"*.prn"}, {L"*", L"*"}, {L"stv_driver", L"*.stv_driver"}, {L"a?.x", L"a?.x"}};
    for (const auto& g : globs)
        EXPECT_EQ(FileDialogFilter::pattern_glob(g.pattern), g.glob);

    FileDialogFilter filter;
    EXPECT_EQ(filter.filter_text(), L"");
    const size_t failures = FailureCount();
    EXPECT_FALSE(filter.filter_add(L"", {L"dat"}));
    EXPECT_FALSE(filter.filter_add(L"Images", {}));
    EXPECT_FALSE(filter.filter_add(L"Images", {L"tif", L""}));
    EXPECT_EQ(FailureCount(), failures + 3);
    EXPECT_TRUE(filter.filter_list().empty());

    ASSERT_TRUE(filter.filter_add(L"Images", {L"tif", L"png"}));
    ASSERT_TRUE(filter.filter_add_all_type());
    ASSERT_EQ(filter.filter_list().size(), 2u);
    EXPECT_EQ(filter.filter_list()[1].name, L"All Files");
    EXPECT_EQ(filter.filter_text(), L"Images (*.tif *.png);;All Files (*)");
}

TEST_F(RuskvaleUiServices, DialogHandsItsSetUpToTheServicesAndReturnsTheChoice)
{
    const fs::path folder = fs::current_path() / "jobs";
    TextFile_Write(folder / "old.prn", "x");
    m_screen.answer = [](const SFileDialogSetUp&, std::wstring& path)
    {
        path = L"/jobs/new 作业.dat";
        return true;
    };
    FileDialog dialog;
    dialog.hwndOwner(reinterpret_cast<HWND__*>(0x1234));
    ASSERT_TRUE(dialog.file_filter().filter_add(L"Data Files", {L"dat"}));
    ASSERT_TRUE(dialog.file_filter().filter_add(L"All Files", {L"*"}));
    dialog.init_full_dir(folder.wstring());
    dialog.init_file_name(L"Tolvar.dat");
    dialog.mode(FileDialog::EDialogMode::Save);
    std::wstring path;
    ASSERT_TRUE(dialog.Show(path));
    EXPECT_EQ(path, L"/jobs/new 作业.dat");
    EXPECT_EQ(m_screen.request.owner, reinterpret_cast<HWND__*>(0x1234));
    EXPECT_TRUE(m_screen.request.save);
    EXPECT_EQ(m_screen.request.folder, folder.wstring());
    EXPECT_EQ(m_screen.request.fileName, L"Tolvar.dat");
    EXPECT_EQ(m_screen.filterText, L"Data Files (*.dat);;All Files (*)");

    // Open is the default mode; a remembered file starts in its folder, a vanished folder in the
    // nearest one that exists, a relative one that does not exist nowhere in particular.
    const struct
    {
        std::wstring given;
        std::wstring start;
    } starts[] = {
        {(folder / "old.prn").wstring(), folder.wstring()},
        {(folder / "gone" / "deeper").wstring(), folder.wstring()},
        {L"", L""},
        {L"no-such-relative-folder", L""},
    };
    for (const auto& s : starts)
    {
        FileDialog open;
        open.init_full_dir(s.given);
        ASSERT_TRUE(open.Show(path));
        EXPECT_FALSE(m_screen.request.save);
        EXPECT_EQ(m_screen.request.folder, s.start) << fs::path(s.given).string();
        EXPECT_EQ(m_screen.request.owner, nullptr);
    }
}

TEST_F(RuskvaleUiServices, CancelledOrBrokenDialogLeavesThePathAlone)
{
    FileDialog dialog;
    std::wstring path = L"kept";
    m_screen.answer = [](const SFileDialogSetUp&, std::wstring& chosen)
    {
        chosen = L"half-typed";
        return false;
    };
    size_t failures = FailureCount();
    EXPECT_FALSE(dialog.Show(path));
    EXPECT_EQ(path, L"kept");
    EXPECT_EQ(FailureCount(), failures);  // a cancel is the operator's choice, no failure

    m_screen.answer = [](const SFileDialogSetUp&, std::wstring&) -> bool { throw std::runtime_error("no display"); };
    EXPECT_FALSE(dialog.Show(path));
    EXPECT_EQ(path, L"kept");
    EXPECT_GT(FailureCount(), failures);
    EXPECT_NE(RuskvaleErrorLog().find("no display"), std::string::npos);
    EXPECT_EQ(m_screen.dialogs, 2);
}
