/*
 * Forks a child that lowers its own file-size limit, calls the supplied function and sends the
 * returned text back through a pipe. The parent collects that text until end of file, then reaps
 * the child and judges its exit status. Setup failures and exceptions inside the child travel as
 * ordinary text with exit code 0, so the caller has to compare the report as well as the result.
 */
#include "FileLimitChild.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace filelimit
{
namespace
{
// Loops because a write may accept only part of the text; on an error other than EINTR the rest is
// dropped.
void Pipe_WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size())
    {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

[[noreturn]] void Child_Body(int fd, int64_t limitBytes, const std::function<std::string()>& work)
{
    std::string text;
    rlimit previous{};
    struct sigaction ignore{};
    struct sigaction previousAction{};
    ignore.sa_handler = SIG_IGN;
    if (::getrlimit(RLIMIT_FSIZE, &previous) != 0 || ::sigaction(SIGXFSZ, &ignore, &previousAction) != 0)
        text = "the child could not set the limit";
    else
    {
        // Only the soft limit drops; keeping the hard limit lets an unprivileged child raise it
        // again afterwards.
        const rlimit limited{.rlim_cur = rlim_t(limitBytes), .rlim_max = previous.rlim_max};
        if (::setrlimit(RLIMIT_FSIZE, &limited) != 0)
            text = "the child could not set the limit";
        else
        {
            try
            {
                text = work();
            }
            catch (...)
            {
                text = "the child's work threw";
            }
            ::setrlimit(RLIMIT_FSIZE, &previous);
        }
        ::sigaction(SIGXFSZ, &previousAction, nullptr);
    }
    Pipe_WriteAll(fd, text);
    ::close(fd);
    ::_exit(0);
}
} // namespace

bool Child_Run(int64_t limitBytes, const std::function<std::string()>& work, std::string& report)
{
    report.clear();
    int fds[2];
    if (::pipe(fds) != 0)
    {
        report = "no pipe";
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0)
    {
        ::close(fds[0]);
        ::close(fds[1]);
        report = "no child";
        return false;
    }
    if (child == 0)
    {
        ::close(fds[0]);
        // Never returns, so the child cannot run the parent's code below.
        Child_Body(fds[1], limitBytes, work);
    }
    ::close(fds[1]);
    char buffer[4096];
    // Drain before waitpid: a child blocked on a full pipe would never exit.
    for (;;)
    {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        report.append(buffer, size_t(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        // This is the raw wait status: on Linux, exit code 1 shows as 256.
        report = "the child ended abnormally (status " + std::to_string(status) + "): " + report;
        return false;
    }
    return true;
}
} // namespace filelimit
