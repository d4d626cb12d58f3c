// The program itself, run as processes on the offscreen platform against the emulated printer, each
// test in its own seeded start folder with its own lock folder: the smoke run ended by SIGTERM, a
// second start with and without the marker, a stale lock, a failing stack start and a release that
// fails or throws, a start with the station server on that writes no USB failure; the start-up rules as tables; the libraries the program needs hold no Qt 6. The
// shipped program runs where no seam is needed, and shows it has none; its test build where one is.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "CorvantaStartup.h"
#include "UiPortHold.h"

namespace
{
namespace fs = std::filesystem;

struct SProgramRun
{
    pid_t pid = -1;
    fs::path folder;
};

std::string programTest_read(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every Info log line the program wrote so far.
std::string programTest_log(const fs::path& folder)
{
    std::string all;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder / "Log" / "Info", error))
        all += programTest_read(entry.path());
    return all;
}

// Every line of a log channel (Info, Error) the program wrote so far.
std::string programTest_log(const fs::path& folder, const char* channel)
{
    std::string all;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder / "Log" / channel, error))
        all += programTest_read(entry.path());
    return all;
}

class Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::current_path() / (std::string("start_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // The lock folder stands for $XDG_RUNTIME_DIR, which is the user's alone.
        fs::permissions(m_folder, fs::perms::owner_all);
        fs::copy(fs::path(PRINTER_FIXTURES) / "machines" / "usb3-default", m_folder, fs::copy_options::recursive);
        // Its print-data server on a port the system gives: 9100 is a printer program's on this computer.
        const std::string port = "'" + std::string(SEED_START_FOLDER) + "' --print-data-port 0 --in '" + m_folder.string() + "' >/dev/null";
        ASSERT_EQ(std::system(port.c_str()), 0) << port;
        // What the offscreen platform and fontconfig keep to the end of a process is none of ours.
        std::ofstream(m_folder / "lsan.supp") << "leak:libfontconfig.so\nleak:libqoffscreen.so\nleak:libQt5Core.so\nleak:libQt5Gui.so\n"
                                                 "leak:libQt5Widgets.so\nleak:QScreen::QScreen\n";
    }
    void TearDown() override
    {
        for (pid_t pid : m_started)
        {
            if (::kill(pid, 0) == 0)
            {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    }

    // The program's test build (its seams from the environment) unless told the shipped one.
    pid_t start(const std::string& name, const std::vector<std::pair<std::string, std::string>>& env = {},
                const char* program = CORVANTA_SEAMS_PROGRAM)
    {
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            ::chdir(m_folder.c_str());
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::setenv("PRINTER_EMULATOR", "1", 1);
            ::setenv("XDG_RUNTIME_DIR", m_folder.c_str(), 1);
            ::setenv("CORVANTA_TEST_SHOT", (m_folder / (name + ".png")).c_str(), 1);
            ::setenv("LSAN_OPTIONS", ("suppressions=" + (m_folder / "lsan.supp").string() + ":print_suppressions=0").c_str(), 1);
            for (const auto& [key, value] : env)
                ::setenv(key.c_str(), value.c_str(), 1);
            const int out = ::open((m_folder / (name + ".err")).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::execl(program, "Corvanta", nullptr);
            ::_exit(127);
        }
        m_started.push_back(pid);
        return pid;
    }

    // Waits (real time) until the log holds text n times.
    bool logShows(const std::string& text, size_t times = 1, int seconds = 60) const
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        for (;;)
        {
            const std::string log = programTest_log(m_folder);
            size_t found = 0;
            for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
                ++found;
            if (found >= times)
                return true;
            if (std::chrono::steady_clock::now() >= end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    // The exit code, or -1000 when the process did not end within the time.
    static int exitCode(pid_t pid, int seconds = 60)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        for (;;)
        {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : -100 - WTERMSIG(status);
            if (std::chrono::steady_clock::now() >= end)
                return -1000;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    static bool running(pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) == 0; }

    std::string output(const std::string& name) const { return programTest_read(m_folder / (name + ".err")); }

    fs::path m_folder;
    std::vector<pid_t> m_started;
};

constexpr const char* ProgramTest_FirstLayout = "MainFrameWnd: first layout done";
constexpr const char* ProgramTest_StackUp = "DLLP_Helper::Initialize end";
constexpr const char* ProgramTest_Released = "the program ends";
} // namespace

TEST_F(Program, SmokeSigtermAfterTheFirstLayoutReleasesTheStackAndExitsZeroWithOneShot)
{
    const pid_t pid = start("first");
    ASSERT_TRUE(logShows(ProgramTest_FirstLayout)) << output("first");
    EXPECT_TRUE(logShows(ProgramTest_StackUp, 1, 1));
    ::kill(pid, SIGTERM);
    EXPECT_EQ(exitCode(pid), 0) << output("first");
    const std::string log = programTest_log(m_folder);
    EXPECT_NE(log.find("DLLP_Helper::UnInitialize"), std::string::npos);
    EXPECT_NE(log.find(ProgramTest_Released), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(m_folder / "first.png"));
    EXPECT_GT(fs::file_size(m_folder / "first.png"), 0u);
}

// A page worker still running when the main window is gone ends before the stack's release starts.
TEST_F(Program, APageWorkerRunningAtTheEndIsJoinedBeforeTheStackIsReleased)
{
    const pid_t pid = start("first", {{"CORVANTA_TEST_PAGE_WORKER", "1"}});
    ASSERT_TRUE(logShows(ProgramTest_FirstLayout)) << output("first");
    ::kill(pid, SIGTERM);
    EXPECT_EQ(exitCode(pid), 0) << output("first");
    const std::string log = programTest_log(m_folder);
    const size_t ended = log.find("the test page worker ends");
    const size_t released = log.find("DLLP_Helper::UnInitialize");
    ASSERT_NE(ended, std::string::npos) << log;
    ASSERT_NE(released, std::string::npos);
    EXPECT_LT(ended, released);
}

TEST_F(Program, WithTheMarkerASecondStartSaysRunningAndLeavesTheFirstWithoutItTheFirstEnds)
{
    const pid_t first = start("first", {}, CORVANTA_PROGRAM);
    ASSERT_TRUE(logShows(ProgramTest_FirstLayout)) << output("first");
    std::ofstream(m_folder / "does_not_Kill_Corvanta.dat") << "keep";
    const pid_t second = start("second", {}, CORVANTA_PROGRAM);
    EXPECT_EQ(exitCode(second), 0);
    EXPECT_NE(output("second").find("程序已经打开！(Corvanta is Running!)"), std::string::npos) << output("second");
    EXPECT_NE(output("second").find("提示(tips:)"), std::string::npos);
    EXPECT_TRUE(running(first));

    fs::remove(m_folder / "does_not_Kill_Corvanta.dat");
    const pid_t third = start("third", {}, CORVANTA_PROGRAM);
    // The first is asked to end and releases its stack; the third then comes up.
    EXPECT_EQ(exitCode(first), 0) << output("first");
    EXPECT_TRUE(logShows(ProgramTest_Released));
    ASSERT_TRUE(logShows(ProgramTest_FirstLayout, 2)) << output("third");
    ::kill(third, SIGTERM);
    EXPECT_EQ(exitCode(third), 0) << output("third");
}

TEST_F(Program, AStaleLockNamingAnotherProgramEndsNothingAndIsTaken)
{
    const pid_t other = ::fork();
    if (other == 0)
    {
        ::execl("/bin/sleep", "sleep", "60", nullptr);
        ::_exit(127);
    }
    m_started.push_back(other);
    std::ofstream(m_folder / "Corvanta.lock") << other << "\n";
    const pid_t pid = start("first", {}, CORVANTA_PROGRAM);
    ASSERT_TRUE(logShows(ProgramTest_FirstLayout)) << output("first");
    EXPECT_TRUE(running(other));
    EXPECT_EQ(std::stol(programTest_read(m_folder / "Corvanta.lock")), static_cast<long>(pid));
    ::kill(pid, SIGTERM);
    EXPECT_EQ(exitCode(pid), 0);
}

// The switches its tests use do nothing in the shipped program: its stack starts, no shot is taken.
TEST_F(Program, TheShippedProgramHasNoTestSwitches)
{
    const pid_t pid = start("first", {{"CORVANTA_TEST_START", "fail"}, {"CORVANTA_TEST_PAGE_WORKER", "1"}}, CORVANTA_PROGRAM);
    ASSERT_TRUE(logShows(ProgramTest_FirstLayout)) << output("first");
    EXPECT_TRUE(logShows(ProgramTest_StackUp, 1, 1));
    ::kill(pid, SIGTERM);
    EXPECT_EQ(exitCode(pid), 0) << output("first");
    EXPECT_FALSE(fs::exists(m_folder / "first.png"));
    EXPECT_EQ(programTest_log(m_folder).find("the test page worker ends"), std::string::npos);
}

TEST_F(Program, AFailingStackStartShowsItsTextAndExitsMinusOneWithoutWindow)
{
    const pid_t pid = start("first", {{"CORVANTA_TEST_START", "fail"}});
    EXPECT_EQ(exitCode(pid), 255);
    EXPECT_NE(output("first").find("Corvan: Failure"), std::string::npos) << output("first");
    EXPECT_NE(output("first").find("DLLP_Helper::Initialize()"), std::string::npos);
    EXPECT_EQ(programTest_log(m_folder).find(ProgramTest_FirstLayout), std::string::npos);
}

TEST_F(Program, AReleaseThatFailsOrThrowsStillClosesTheTipWindowAndExitsZero)
{
    for (const char* how : {"fail", "throw"})
    {
        const std::string name = std::string("release_") + how;
        const pid_t pid = start(name, {{"CORVANTA_TEST_RELEASE", how}});
        ASSERT_TRUE(logShows(ProgramTest_FirstLayout, std::string(how) == "fail" ? 1 : 2)) << output(name);
        ::kill(pid, SIGTERM);
        EXPECT_EQ(exitCode(pid), 0) << how << ": " << output(name);
    }
}

// A shop that works with a station: its server on a port of its own. The start, the machine's start-up
// and the end by SIGTERM write no "USB device not open": the server reads the board's emergency only
// once the start-up has opened the device.
TEST_F(Program, WithTheStationServerOnAStartAndASigtermWriteNoUsbFailure)
{
    const int station = UiTestKit::freePort();
    ASSERT_NE(station, 0) << "the system gives no port";
    const fs::path property = m_folder / "AssemblyData" / "Variable" / "PrinterProperty.xml";
    std::string text = programTest_read(property);
    const size_t socket = text.find("<Socket>");
    const size_t port = text.find("<Port>", socket);
    const size_t end = text.find("</Port>", port);
    ASSERT_TRUE(socket != std::string::npos && port != std::string::npos && end != std::string::npos) << text;
    ASSERT_EQ(text.substr(port, end - port), "<Port>0") << "the machine's station server is not off";
    text.replace(port, end - port, "<Port>" + std::to_string(station));
    std::ofstream(property, std::ios::binary | std::ios::trunc) << text;
    const pid_t pid = start("station", {}, CORVANTA_PROGRAM);
    ASSERT_TRUE(logShows(ProgramTest_FirstLayout, 1, 240)) << output("station");
    // The device opened and the start-up on its way: the waveform written.
    EXPECT_TRUE(logShows("waveform write ended with 100", 1, 240)) << "the machine never started";
    EXPECT_TRUE(UiTestKit::portListening(station)) << "no station server on " << station;
    ::kill(pid, SIGTERM);
    EXPECT_EQ(exitCode(pid), 0) << output("station");
    EXPECT_TRUE(logShows(ProgramTest_Released, 1, 1));
    const std::string errors = programTest_log(m_folder, "Error");
    EXPECT_EQ(errors.find("USB device not open"), std::string::npos) << errors;
}

TEST(ProgramRules, TitleStemAndSkinFolderTables)
{
    const struct
    {
        const wchar_t* path;
        const wchar_t* title;
    } titles[] = {{L"/opt/x/Corvanta", L"Corvanta"}, {L"/opt/x/a.b.c", L"a.b"}, {L"noext", L"noext"}, {L"/opt/.", L"."},
                  {L"..", L".."}, {L"C:\\bin\\Corvanta.exe:stream", L"Corvanta"}, {L"", L"Corvan"}};
    for (const auto& t : titles)
        EXPECT_EQ(CorvantaStartup::Title_FromPath(t.path), t.title);
    const struct
    {
        int style;
        const wchar_t* folder;
    } skins[] = {{2, L"SkinRes/UIStyle_2"}, {1, L"SkinRes/UIStyle_1"}, {0, L"SkinRes/UIStyle_1"}, {3, L"SkinRes/UIStyle_1"}};
    for (const auto& s : skins)
        EXPECT_EQ(CorvantaStartup::SkinFolder(s.style), s.folder);
    EXPECT_TRUE(CorvantaStartup::Locale_Apply());
}

TEST(ProgramRules, TheProgramsLibrariesNeedNoQt6)
{
    const std::string command = std::string("ldd ") + CORVANTA_PROGRAM + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string all;
    char line[512];
    while (std::fgets(line, sizeof(line), pipe))
        all += line;
    ::pclose(pipe);
    EXPECT_NE(all.find("libQt5Widgets"), std::string::npos) << all;
    EXPECT_EQ(all.find("libQt6"), std::string::npos) << all;
}
