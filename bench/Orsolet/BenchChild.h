#pragma once
// What both benchmarks of this folder need to measure a mode in a process of its own: the peak resident
// memory of this process, and a run of this program with a mode and a count in a fresh start folder.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace benchchild
{
// Peak resident set of this process in KiB (VmHWM); -1 when it cannot be read.
inline int64_t PeakRss_KiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atoll(line.c_str() + 6);
    return -1;
}

// Runs "self mode count" in a fresh temporary start folder; its standard output in out; true when it
// exited with 0. The folder is removed afterwards.
inline bool Child_Run(const char* self, const std::string& mode, int count, std::string& out)
{
    char folder[] = "/tmp/bench_orsolet.XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return false;
    int pipeFd[2];
    if (pipe(pipeFd) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0)
    {
        dup2(pipeFd[1], 1);
        close(pipeFd[0]);
        close(pipeFd[1]);
        if (chdir(folder) != 0)
            _exit(1);
        const std::string text = std::to_string(count);
        execl(self, self, mode.c_str(), text.c_str(), nullptr);
        _exit(1);
    }
    close(pipeFd[1]);
    char buffer[512];
    ssize_t n = 0;
    out.clear();
    while ((n = read(pipeFd[0], buffer, sizeof(buffer))) > 0)
        out.append(buffer, size_t(n));
    close(pipeFd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace benchchild
