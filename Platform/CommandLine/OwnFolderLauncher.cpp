// The start of a program that runs in a temporary folder of its own (the benchmarks, the command-line
// print, the emulated packet boards): the program of the same name in work/ beside this one, started
// inside a fresh temporary folder that is removed once it has ended. Those programs link the logging
// library, which at load takes the working folder as the start folder and begins its log there; so
// their log, their settings and whatever else they write land below that folder, never in the
// caller's, not even for --help or a refused line. The caller's folder is named to the program in
// PRINTER_CALLER_FOLDER, for the relative paths it was given. SIGINT, SIGTERM and SIGHUP are passed on
// to the program; the exit status is the program's (ended by a signal: the same signal).
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
constexpr int kPassedOn[] = {SIGINT, SIGTERM, SIGHUP};
volatile sig_atomic_t g_program = 0;

void Signal_PassOn(int signal)
{
    if (g_program > 0)
        ::kill(g_program, signal);
}
} // namespace

int main(int argc, char** argv)
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    const std::string name = error ? std::string("launcher") : self.filename().string();
    const fs::path program = self.parent_path() / "work" / self.filename();
    const fs::path caller = error ? fs::path() : fs::current_path(error);
    const fs::path temporary = error ? fs::path() : fs::temp_directory_path(error);
    std::string folder = (temporary / (name + ".XXXXXX")).string();
    if (error || ::mkdtemp(folder.data()) == nullptr)
    {
        std::fprintf(stderr, "%s: no temporary folder to run in\n", name.c_str());
        return 4;
    }
    sigset_t passed, before;
    sigemptyset(&passed);
    for (int signal : kPassedOn)
        sigaddset(&passed, signal);
    // Held until the program's id is known, so that none is lost in between.
    sigprocmask(SIG_BLOCK, &passed, &before);
    struct sigaction passOn = {};
    passOn.sa_handler = &Signal_PassOn;
    passOn.sa_flags = SA_RESTART;
    sigemptyset(&passOn.sa_mask);
    for (int signal : kPassedOn)
        sigaction(signal, &passOn, nullptr);
    std::vector<std::string> arguments(argv, argv + argc);
    arguments[0] = program.string();
    std::vector<char*> list;
    for (std::string& argument : arguments)
        list.push_back(argument.data());
    list.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0)
    {
        struct sigaction standard = {};
        standard.sa_handler = SIG_DFL;
        for (int signal : kPassedOn)
            sigaction(signal, &standard, nullptr);
        sigprocmask(SIG_SETMASK, &before, nullptr);
        if (::chdir(folder.c_str()) != 0 || ::setenv("PRINTER_CALLER_FOLDER", caller.c_str(), 1) != 0)
            ::_exit(4);
        ::execv(program.c_str(), list.data());
        std::fprintf(stderr, "%s: %s does not start\n", name.c_str(), program.c_str());
        ::_exit(4);
    }
    g_program = child;
    sigprocmask(SIG_SETMASK, &before, nullptr);
    int status = 0;
    pid_t ended = -1;
    if (child > 0)
        do
            ended = ::waitpid(child, &status, 0);
        while (ended < 0 && errno == EINTR);
    fs::remove_all(folder, error);
    if (ended != child)
    {
        std::fprintf(stderr, "%s: %s does not start\n", name.c_str(), program.c_str());
        return 4;
    }
    if (WIFSIGNALED(status))
    {
        struct sigaction standard = {};
        standard.sa_handler = SIG_DFL;
        sigaction(WTERMSIG(status), &standard, nullptr);
        ::raise(WTERMSIG(status));
        return 128 + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}
