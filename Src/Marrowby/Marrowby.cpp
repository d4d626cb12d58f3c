#include "Marrowby.h"

#include <memory>
#include <system_error>
#include <thread>

#include "CM_Helper.h"
#include "CTiberonClock.h"
#include "MachineInitialize_Processor.h"
#include "Server_ExternalCommunicate.h"
#include "Server_ExternalCommunicate_Usb.h"
#include "ToolInitialize_Processor.h"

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

// The two start-up objects, made when the library is loaded. The servers' holder is made later, on
// first use, so it ends first: the servers are gone before the start-up objects.
struct SMarrowbyStartupObjects
{
    // The bus is made before the objects, so that it outlives them: a start-up object still armed at
    // the end of the process leaves the bus in its destructor.
    bool bus = CM_Helper::Initialize();
    std::unique_ptr<MachineInitialize_Processor> machine = std::make_unique<MachineInitialize_Processor>();
    std::unique_ptr<ToolInitialize_Processor> tool = std::make_unique<ToolInitialize_Processor>();

    ~SMarrowbyStartupObjects()
    {
        // As for the servers: they log as they stop, on a thread whose log scopes are still there.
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
        tool.reset();
        machine.reset();
    }
};

SMarrowbyStartupObjects g_marrowbyStartupObjects;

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

MachineInitialize_Processor& MachineInitialize_Processor_get()
{
    return *g_marrowbyStartupObjects.machine;
}

ToolInitialize_Processor& ToolInitialize_Processor_get()
{
    return *g_marrowbyStartupObjects.tool;
}
