// The stand-in RIP service as a program of its own, built as "StvRipServiceApp.exe" for the tests of
// the service's process control. It listens on the port of STV_RIP_STANDIN_PORT (0: one the system
// chooses), appends every request text as one line to the file of STV_RIP_STANDIN_LOG, writes its
// process id and its port to the file of STV_RIP_STANDIN_READY once it listens, and ends after
// answering a quit. With STV_RIP_STANDIN_QUIT set to "ignore" it answers a quit but goes on, and
// ignores SIGTERM too.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "RipServiceStandIn.h"

namespace
{
std::string StandInMain_Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

int main()
{
    const std::string port = StandInMain_Env("STV_RIP_STANDIN_PORT");
    const std::string log = StandInMain_Env("STV_RIP_STANDIN_LOG");
    const std::string ready = StandInMain_Env("STV_RIP_STANDIN_READY");
    const bool ignoreQuit = StandInMain_Env("STV_RIP_STANDIN_QUIT") == "ignore";
    if (port.empty())
        return 2;
    if (ignoreQuit)
        ::signal(SIGTERM, SIG_IGN);
    ripstandin::CRipServiceStandIn service(static_cast<uint16_t>(std::stoi(port)));
    if (!log.empty())
        service.RequestHook_Set([log](const ripstandin::SRequest& request) {
            std::ofstream(log, std::ios::app) << request.text << "\n";
        });
    if (!ready.empty())
    {
        const std::string temporary = ready + ".tmp";
        std::ofstream(temporary) << ::getpid() << " " << service.Port() << "\n";
        std::rename(temporary.c_str(), ready.c_str());
    }
    if (ignoreQuit)
    {
        for (;;)
            ::pause();
    }
    while (!service.Quit_Wait(std::chrono::hours(1)))
    {
    }
    return 0;
}
