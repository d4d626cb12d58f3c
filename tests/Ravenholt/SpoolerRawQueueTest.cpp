// A spooler's own raw queue whose device is the print-data server: "lp -n 3" sends the job three times
// on one connection; the server takes one, reads the rest to the spooler's close and says so, and the
// spooler reports the job completed. Runs where the spooler's daemon is installed (its own private
// instance, on a socket of the test's folder); elsewhere it skips and the server's own table of
// trailing bytes stands for it.
#include "ServerTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>

#include "CCustomBoostLog.h"
#include "LogAfter.h"

using namespace servertest;

namespace spoolerrawqueue_test
{
const char* const Daemon = "/usr/sbin/cupsd";
const char* const Admin = "/usr/sbin/lpadmin";

// The jobs message 41 announced (a job's message comes again while it waits).
size_t Jobs_Announced()
{
    const auto paths = Message41_Paths();
    return std::set<std::u16string>(paths.begin(), paths.end()).size();
}

// Runs a command line; its standard output, and whether it ended with status 0.
bool Command_Run(const std::string& command, std::string* output = nullptr)
{
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return false;
    std::string text;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, n);
    const int status = ::pclose(pipe);
    if (output)
        *output = text;
    return status == 0;
}

// A private daemon in its own folder, listening on a socket there; stopped and removed at the end.
class CDaemon
{
public:
    explicit CDaemon(const fs::path& folder) : m_folder(folder)
    {
        for (const char* sub : {"spool", "tmp", "cache", "state", "ppd", "log"})
            fs::create_directories(folder / sub);
        m_socket = (folder / "spooler.sock").string();
        std::ofstream(folder / "cupsd.conf") << "Listen " << m_socket << "\nLogLevel warn\nWebInterface No\n"
                                             << "<Location />\nOrder allow,deny\nAllow all\n</Location>\n";
        std::ofstream(folder / "cups-files.conf")
            << "ServerRoot " << folder.string() << "\nRequestRoot " << (folder / "spool").string() << "\nTempDir "
            << (folder / "tmp").string() << "\nCacheDir " << (folder / "cache").string() << "\nStateDir "
            << (folder / "state").string() << "\nErrorLog " << (folder / "log" / "error_log").string()
            << "\nAccessLog " << (folder / "log" / "access_log").string() << "\nPageLog "
            << (folder / "log" / "page_log").string() << "\n";
        // In the foreground, behind the shell: its process id is the one to end.
        m_started = Command_Run(std::string(Daemon) + " -f -c " + (folder / "cupsd.conf").string() + " -s " +
                            (folder / "cups-files.conf").string() + " > " + (folder / "log" / "daemon").string() +
                            " 2>&1 & echo $!",
                        &m_pid);
        while (!m_pid.empty() && (m_pid.back() == '\n' || m_pid.back() == ' '))
            m_pid.pop_back();
        m_started = m_started && !m_pid.empty() && Until([&] { return fs::exists(m_socket); }, 20);
    }
    ~CDaemon()
    {
        // Its end writes its state: the folder goes once it has ended.
        if (!m_pid.empty() && Command_Run("kill " + m_pid))
            Until([&] { return !fs::exists("/proc/" + m_pid); }, 20);
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    // A folder the daemon's backends (which run as another user) can read: beside the test's own.
    static fs::path Folder_Make()
    {
        std::string pattern = (fs::temp_directory_path() / "spooler-test.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return {};
        fs::permissions(pattern, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
        return pattern;
    }
    bool Started() const { return m_started; }
    // A command of the spooler's clients against this daemon.
    std::string Client(const std::string& command) const { return "CUPS_SERVER=" + m_socket + " " + command; }

private:
    fs::path m_folder;
    std::string m_socket;
    std::string m_pid;
    bool m_started = false;
};
} // namespace spoolerrawqueue_test

using namespace spoolerrawqueue_test;

TEST_F(CServerTest, ASpoolersThreeCopiesOnOneConnectionPrintOnceAndTheSpoolerCompletes)
{
    if (!fs::exists(Daemon) || !fs::exists(Admin) || !Command_Run("command -v lp"))
        GTEST_SKIP() << "no spooler installed (packages cups, cups-client)";
    const fs::path folder = CDaemon::Folder_Make();
    ASSERT_FALSE(folder.empty());
    const CDaemon daemon(folder);
    if (!daemon.Started())
        GTEST_SKIP() << "the spooler's daemon does not start here";
    std::string output;
    ASSERT_TRUE(Command_Run(daemon.Client(std::string(Admin) + " -p wide -E -v socket://127.0.0.1:" + std::to_string(port) +
                                  " -m raw"),
                    &output))
        << output;
    const auto shape = Shape(5);
    std::vector<uint8_t> job = rastertest::Header_Make(shape);
    const auto body = Body(shape);
    job.insert(job.end(), body.begin(), body.end());
    rastertest::File_Write("job.prn", job);
    const std::string mark = "spooler raw queue";
    KLOG(Info) << mark;
    ASSERT_TRUE(Command_Run(daemon.Client("lp -d wide -o raw -n 3 job.prn"), &output)) << output;

    ASSERT_TRUE(Until([] { return Jobs_Announced() == 1; }, 60));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    auto pool = server->OutputProcessor_Share();
    ASSERT_TRUE(pool);
    EXPECT_EQ(body, Drain(*pool, body.size()));
    EXPECT_TRUE(server->StopCurrentClientConnection());
    // The spooler completes the job; nothing of it is left to send again.
    EXPECT_TRUE(Until(
        [&] {
            std::string pending;
            return Command_Run(daemon.Client("lpstat -o wide"), &pending) && pending.find("wide-") == std::string::npos;
        },
        60));
    ASSERT_TRUE(Command_Run(daemon.Client("lpstat -W completed -o wide"), &output));
    EXPECT_NE(output.find("wide-"), std::string::npos) << "not completed: " << output;
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4; }));
    EXPECT_EQ(Jobs_Announced(), 1u) << "a copy was taken as a job";
    const std::string infos = testlog::Log_After(mark, "Info");
    EXPECT_NE(infos.find("(2 more copies of the job)"), std::string::npos) << infos.substr(0, 3000);
}
