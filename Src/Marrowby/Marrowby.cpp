#include "Marrowby.h"

#include <memory>
#include <system_error>
#include <thread>

#include "CM_Helper.h"
#include "CTiberonClock.h"
#include "Server_ExternalCommunicate.h"
#include "Server_ExternalCommunicate_Usb.h"

namespace
{
struct SMarrowbyServers
{
    std::unique_ptr<Server_ExternalCommunicate> network;
    std::unique_ptr<Server_ExternalCommunicate_Usb> usb;

    ~SMarrowbyServers()
    {
        // When the process ends, the main thread's log scopes are already gone: the servers, which log
        // as they stop, are released on a thread of their own.
        try
        {
            std::thread([this] { Release(); }).join();
        }
        catch (const std::system_error&)
        {
            Release();
        }
    }

    void Release()
    {
        for (CStationServer_Base* server : {static_cast<CStationServer_Base*>(network.get()),
                                            static_cast<CStationServer_Base*>(usb.get())})
            if (server)
                server->StopAndWaitExit(CTiberonClock::Infinite);
        usb.reset();
        network.reset();
    }
};

SMarrowbyServers& MarrowbyServers()
{
    // The bus is made first, so that it outlives the servers: the USB server leaves it at its end.
    static const bool bus = CM_Helper::Initialize();
    (void)bus;
    static SMarrowbyServers servers;
    return servers;
}
} // namespace

Server_ExternalCommunicate& Server_ExternalCommunicate_get()
{
    SMarrowbyServers& servers = MarrowbyServers();
    if (!servers.network)
        servers.network = std::make_unique<Server_ExternalCommunicate>();
    return *servers.network;
}

Server_ExternalCommunicate_Usb& Server_ExternalCommunicate_Usb_get()
{
    SMarrowbyServers& servers = MarrowbyServers();
    if (!servers.usb)
        servers.usb = std::make_unique<Server_ExternalCommunicate_Usb>();
    return *servers.usb;
}
