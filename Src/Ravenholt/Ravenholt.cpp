/*
 * Keeps one print-data server for the process and forwards the static calls to it. Initialize
 * makes the holder, lets the settings choose the server variant and starts its thread;
 * UnInitialize waits for that thread before it destroys the server and then the holder. The
 * forwarding calls look the server up each time and never make one. Without a server, stop
 * requests count as done, Start fails, and queries give false or null.
 */
#include "Ravenholt.h"

#include "CBLogFuncStartEnd.h"
#include "CCustomBoostLog.h"
#include "COnlinePortMonitor_Ve1.h"
#include "COnlinePortMonitor_Ve2.h"
#include "CSerialize_DPConfig.h"
#include "CTimeCounter.h"
#include "GC_Helper.h"

namespace
{
constexpr uint32_t WaitWithoutLimit = 0xFFFFFFFFu;

// The holder can exist without a server, namely when the settings name no known variant.
struct SRavenholtHolder
{
    std::unique_ptr<IOnlinePortMonitor> monitor;
};

// Made and released on the start-up thread only, before and after every other use.
SRavenholtHolder* g_holder = nullptr;

// Only looks up; making the server is left to Ravenholt_Global::OnlinePortMonitor.
IOnlinePortMonitor* Monitor()
{
    return g_holder ? g_holder->monitor.get() : nullptr;
}
} // namespace

Ravenholt::Ravenholt() = default;
Ravenholt::~Ravenholt() = default;
// Objects of this class carry no state, as everything lives behind g_holder, so there is nothing
// to copy.
Ravenholt& Ravenholt::operator=(const Ravenholt&)
{
    return *this;
}

IOnlinePortMonitor* Ravenholt_Global::OnlinePortMonitor()
{
    if (!g_holder)
        return nullptr;
    // The setting is read only while no server exists, so a changed variant takes effect after a
    // release and a new Initialize.
    if (!g_holder->monitor)
    {
        KLOG_SCOPE();
        switch (GC_Helper::DPConfig().CommonData().PrintDataServer_Variant)
        {
        case 1:
            g_holder->monitor = std::make_unique<COnlinePortMonitor_Ve1>();
            break;
        case 2:
        {
            auto compressed = std::make_unique<COnlinePortMonitor_Ve2>();
            // The component is bound before the object reaches the holder, so the holder never
            // owns a compressed server without its component.
            if (compressed->Create_Vision_Compress())
            {
                g_holder->monitor = std::move(compressed);
                break;
            }
            // Without its component the compressed variant cannot serve: the plain stream does.
            KLOG(Error) << "Create Vision Compress failure";
            // Destroyed before the replacement is made, so the two servers never exist side by
            // side.
            compressed.reset();
            g_holder->monitor = std::make_unique<COnlinePortMonitor_Ve1>();
            break;
        }
        default:
            KLOG(Error) << "failure";
            break;
        }
    }
    return g_holder->monitor.get();
}

bool Ravenholt_Global::instance_create()
{
    // An existing holder ends the call at once: a thread that was stopped is not restarted here
    // but by Start.
    if (g_holder)
        return true;
    KLOG_SCOPE();
    g_holder = new SRavenholtHolder();
    IOnlinePortMonitor* monitor = OnlinePortMonitor();
    if (!monitor)
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Create is called only when no thread is there to be joined.
    if (monitor->joinable())
        return true;
    if (!monitor->Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Ravenholt_Global::instance_release()
{
    if (!g_holder)
        return true;
    if (g_holder->monitor)
    {
        // The thread works on the monitor, so it must have ended before the object goes. On
        // failure both monitor and holder stay, and a later call can try again.
        if (!g_holder->monitor->StopAndWaitExit(WaitWithoutLimit))
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure";
            return false;
        }
        g_holder->monitor.reset();
    }
    delete g_holder;
    g_holder = nullptr;
    return true;
}

bool Ravenholt::Initialize()
{
    if (Ravenholt_Global::instance_create())
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool Ravenholt::UnInitialize()
{
    CBLogFuncStartEnd trace("Ravenholt::UnInitialize");
    CTimeCounter timer("Ravenholt::UnInitialize", "ms", 1000);
    const bool result = Ravenholt_Global::instance_release();
    trace.SetReturnValue(result);
    if (!result)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
    }
    return result;
}

// Starts the thread again after StopAndWaitExit, on the server object that is still held. It makes
// no server, so it fails before Initialize.
bool Ravenholt::Start()
{
    IOnlinePortMonitor* monitor = Monitor();
    if (monitor && monitor->joinable())
        return true;
    if (monitor && monitor->Create())
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool Ravenholt::StopAndWaitExit()
{
    IOnlinePortMonitor* monitor = Monitor();
    // No server means nothing is left to stop, hence success. The object itself is kept, unlike in
    // UnInitialize.
    if (!monitor || monitor->StopAndWaitExit(WaitWithoutLimit))
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool Ravenholt::StopClientConnection_Of(const CRyxPtrQueueBuffer<ExpandBuffer>* pool)
{
    IOnlinePortMonitor* monitor = Monitor();
    // The pool identifies the connection; the server does the comparison, and a pool that is no
    // longer current also gives true.
    if (!monitor || monitor->StopClientConnection_Of(pool))
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool Ravenholt::IsRunningOfClient()
{
    IOnlinePortMonitor* monitor = Monitor();
    return monitor && monitor->IsRunningOfClient();
}

bool Ravenholt::StopCurrentClientConnection()
{
    IOnlinePortMonitor* monitor = Monitor();
    if (!monitor || monitor->StopCurrentClientConnection())
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

// The plain pointer keeps nothing alive; code that may still read after the server moves on needs
// OutputProcessor_Share.
CRyxPtrQueueBuffer<ExpandBuffer>* Ravenholt::OutputProcessor_Get()
{
    IOnlinePortMonitor* monitor = Monitor();
    return monitor ? monitor->OutputProcessor_Get() : nullptr;
}

bool Ravenholt::RipFileHeaderInfo_Get(SRipFileHeadInfo_QH_0x4557524B_1& header)
{
    IOnlinePortMonitor* monitor = Monitor();
    return monitor && monitor->RipFileHeaderInfo_Get(header);
}

bool Ravenholt::HotFolderFilePath_Get(std::wstring& path)
{
    IOnlinePortMonitor* monitor = Monitor();
    return monitor && monitor->HotFolderFilePath_Get(path);
}

std::shared_ptr<CRyxPtrQueueBuffer<ExpandBuffer>> Ravenholt::OutputProcessor_Share()
{
    IOnlinePortMonitor* monitor = Monitor();
    return monitor ? monitor->OutputProcessor_Share() : nullptr;
}

bool Ravenholt::HotFolderFile_IsServed(const std::wstring& path)
{
    IOnlinePortMonitor* monitor = Monitor();
    return monitor && monitor->HotFolderFile_IsServed(path);
}

void Ravenholt::Stop_Begin()
{
    if (IOnlinePortMonitor* monitor = Monitor())
        monitor->StopAndWaitExit(0);
}

void Ravenholt::PrintingJobQuery_Set(std::function<bool(std::wstring& path)> query)
{
    COnlinePortMonitor_Base::PrintingJobQuery_Set(std::move(query));
}
