// The service's process control with the stand-in service built as "StvRipServiceApp.exe": where the
// executable is found, the child it starts (one at a time, in a session of its own, with null
// streams and none of this process's descriptors), its quit, and the end of a child that does not
// quit, which touches no other process of that name.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CSerialize_BasicConfig.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "ProcessCmd_zolv.h"
#include "RipClientTestSupport.h"
#include "Stelvar_zolv.h"

extern char** environ;

using namespace ripclient;
namespace fs = std::filesystem;

namespace
{
std::string Process_FileRead(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gone: neither running nor left unreaped.
bool Process_Gone(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

class RipProcessControl : public CRipClientTest
{
protected:
    RipProcessControl() : CRipClientTest(2.0) {}

    void SetUp() override
    {
        CRipClientTest::SetUp();
        m_folder = Scratch("process");
        m_installed = StartFolder() / "AssemblyData" / "Rip_zolv" / "StvRipServiceApp.exe";
        fs::remove_all(m_installed.parent_path());
        fs::create_directories(m_installed.parent_path());
        fs::copy_file(STV_RIP_STANDIN_EXE, m_installed);
        Environment_Set("own");
        Port_Unused(); // until the child tells its port
    }

    void TearDown() override
    {
        if (Stelvar_zolv::service_pid_get() != 0)
            Stelvar_zolv::cmd_service_quit();
        if (m_other > 0)
        {
            ::kill(m_other, SIGKILL);
            ::waitpid(m_other, nullptr, 0);
        }
        for (const char* name : {"STV_RIP_STANDIN_PORT", "STV_RIP_STANDIN_LOG", "STV_RIP_STANDIN_READY", "STV_RIP_STANDIN_QUIT"})
            ::unsetenv(name);
        CRipClientTest::TearDown();
    }

    // What a stand-in started from now on takes from its environment: a port the system chooses,
    // which it tells in its ready file.
    void Environment_Set(const std::string& name)
    {
        ::setenv("STV_RIP_STANDIN_PORT", "0", 1);
        ::setenv("STV_RIP_STANDIN_LOG", (m_folder / (name + ".log")).c_str(), 1);
        ::setenv("STV_RIP_STANDIN_READY", (m_folder / (name + ".ready")).c_str(), 1);
    }

    // Waits until the stand-in of that name listens; its process id. The client is pointed at it.
    pid_t Ready_Wait(const std::string& name)
    {
        const fs::path ready = m_folder / (name + ".ready");
        if (!Wait_Until([&] { return fs::exists(ready); }))
            return 0;
        std::istringstream text(Process_FileRead(ready));
        long pid = 0;
        unsigned port = 0;
        text >> pid >> port;
        ProcessCmd_zolv::ServerPort_Set(static_cast<uint16_t>(port));
        return static_cast<pid_t>(pid);
    }

    // Another process of the service's name, started by the test from a copy of its own.
    void Other_Start()
    {
        const fs::path copy = m_folder / "other" / "StvRipServiceApp.exe";
        fs::create_directories(copy.parent_path());
        fs::copy_file(STV_RIP_STANDIN_EXE, copy, fs::copy_options::overwrite_existing);
        Environment_Set("other");
        char* argv[] = {const_cast<char*>(copy.c_str()), nullptr};
        ASSERT_EQ(::posix_spawn(&m_other, copy.c_str(), nullptr, nullptr, argv, environ), 0);
        ASSERT_EQ(Ready_Wait("other"), m_other);
        Environment_Set("own");
        Port_Unused(); // the client is not to reach the other process
    }

    bool Other_Running() const { return m_other > 0 && ::waitpid(m_other, nullptr, WNOHANG) == 0; }

    fs::path m_folder;
    fs::path m_installed;
    pid_t m_other = -1;
};
} // namespace

TEST_F(RipProcessControl, StartRunsOneChildOfItsOwnAndQuitEndsAndReapsIt)
{
    // A descriptor of this process that would be inherited if nothing closed it.
    const fs::path marker = m_folder / "inherited.marker";
    const int open = ::open(marker.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(open, 0);

    ASSERT_TRUE(Stelvar_zolv::cmd_service_start());
    const pid_t pid = Stelvar_zolv::service_pid_get();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(Ready_Wait("own"), pid) << "the child took the port from the environment it was given";
    Stelvar_zolv_Global* const holder = Stelvar_zolv::Global_Get();
    ASSERT_NE(holder, nullptr);

    EXPECT_EQ(::getsid(pid), pid) << "a session of its own";
    EXPECT_NE(::getpgid(pid), ::getpgid(0));
    EXPECT_EQ(fs::read_symlink(fs::path("/proc") / std::to_string(pid) / "fd" / "0"), "/dev/null");
    EXPECT_EQ(fs::read_symlink(fs::path("/proc") / std::to_string(pid) / "fd" / "2"), "/dev/null");
    for (const auto& entry : fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "fd"))
    {
        std::error_code error;
        EXPECT_NE(fs::read_symlink(entry.path(), error), marker) << "descriptor " << entry.path().filename();
    }
    ::close(open);

    ASSERT_TRUE(Stelvar_zolv::cmd_service_start()) << "a second start";
    EXPECT_EQ(Stelvar_zolv::service_pid_get(), pid) << "no second child";
    EXPECT_EQ(Stelvar_zolv::Global_Get(), holder) << "the holder made once";

    const CLogMark info("Info");
    EXPECT_TRUE(Stelvar_zolv::cmd_service_quit());
    EXPECT_EQ(Process_FileRead(m_folder / "own.log"), Golden("quit") + "\n");
    EXPECT_TRUE(Process_Gone(pid)) << "exited and reaped";
    EXPECT_TRUE(info.Has("the RIP service process " + std::to_string(pid) + " has quit")) << info.Text();
    EXPECT_EQ(Stelvar_zolv::service_pid_get(), 0);
    EXPECT_EQ(Stelvar_zolv::Global_Get(), nullptr);
}

TEST_F(RipProcessControl, AChildThatIgnoresQuitIsEndedAndNoOtherProcessOfItsName)
{
    Other_Start();
    ::setenv("STV_RIP_STANDIN_QUIT", "ignore", 1);
    ASSERT_TRUE(Stelvar_zolv::cmd_service_start());
    const pid_t pid = Stelvar_zolv::service_pid_get();
    ASSERT_EQ(Ready_Wait("own"), pid);

    const CLogMark error("Error");
    EXPECT_TRUE(Stelvar_zolv::cmd_service_quit());
    EXPECT_EQ(Process_FileRead(m_folder / "own.log"), Golden("quit") + "\n");
    EXPECT_TRUE(Process_Gone(pid));
    EXPECT_TRUE(error.Has("has not ended within 2000 ms of SIGTERM; it is killed")) << error.Text();
    EXPECT_TRUE(Other_Running()) << "a process of the same name that this one did not start";
}

TEST_F(RipProcessControl, QuitWhileNoServiceRunsPostsTheConnectionTextAndKillsNothing)
{
    Other_Start();
    Serialize_cmd_result result;
    EXPECT_TRUE(Stelvar_zolv::cmd_service_quit(result));
    const auto texts = Messages_Of(EBrannochId::Text_Message);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].Text_Get().find(u"(connect server failure.)"), std::u16string::npos);
    EXPECT_TRUE(Other_Running());
}

TEST_F(RipProcessControl, TheExecutableIsLookedForBelowTheStartFolderThenInTheConfiguredFolder)
{
    const fs::path configured = m_folder / "configured";
    File_Write(configured / "StvRipServiceApp.exe", "");
    SStelvarRipParam rip;
    rip.zolv_app_path(FileHelper::wide_path_get(configured));
    ASSERT_TRUE(GC_Helper::BasicConfig().stelvarRipParam(rip, false));

    std::wstring path;
    ASSERT_TRUE(Stelvar_zolv::zolv_app_path_get(path));
    EXPECT_EQ(path, FileHelper::wide_path_get(m_installed)) << "in both places the relative one wins";

    fs::remove(m_installed);
    ASSERT_TRUE(Stelvar_zolv::zolv_app_path_get(path));
    EXPECT_EQ(path, FileHelper::wide_path_get(configured / "StvRipServiceApp.exe"));

    fs::remove_all(configured);
    path = L"unchanged";
    EXPECT_FALSE(Stelvar_zolv::zolv_app_path_get(path));
    EXPECT_EQ(path, L"unchanged");
    auto& service = Service_Start();
    EXPECT_FALSE(Stelvar_zolv::cmd_service_start());
    EXPECT_TRUE(Stelvar_zolv::cmd_service_quit());
    EXPECT_EQ(service.Connections(), 0u) << "no quit is sent";
    EXPECT_TRUE(Messages_Of(EBrannochId::Text_Message).empty());
    EXPECT_EQ(Stelvar_zolv::Global_Get(), nullptr);
}

TEST_F(RipProcessControl, AnEntryThatCannotBeExecutedIsReportedAsMessage6)
{
    fs::remove(m_installed);
    fs::create_directories(m_installed);
    std::wstring path;
    ASSERT_TRUE(Stelvar_zolv::zolv_app_path_get(path)) << "any entry counts as found";
    const CLogMark error("Error");
    EXPECT_FALSE(Stelvar_zolv::cmd_service_start());
    const auto texts = Messages_Of(EBrannochId::Text_Message);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].Text_Get().find(u"Permission denied"), std::u16string::npos);
    EXPECT_TRUE(error.Has("failure: start the RIP service")) << error.Text();
    EXPECT_EQ(Stelvar_zolv::service_pid_get(), 0);
}
