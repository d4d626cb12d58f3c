// The emulated printer behind a mocked usbfs node. Three kinds of threads meet here:
// - the bridge's GLib thread owns the test bed and answers every ioctl (umockdev calls the handler in
//   the main context that was thread-default when the handler was attached);
// - one worker per endpoint of a board runs that endpoint's URBs in the emulator, in order, because
//   the emulator's calls may wait (a held transfer, a silent serial peer);
// - the emulator tells presence changes from whatever thread changed it, possibly under its lock, so
//   the listener only schedules a resync on the GLib thread.
// The bridge never calls the emulator while it holds its own lock, and the listener, which may run
// under the emulator's lock, takes none of the bridge's: the two locks are never held together.
//
// The caller is this process (the preload forwards its ioctls over a socket and blocks it meanwhile),
// so URBs, their buffers and the reap argument are read and written in place, as the kernel does:
// a completion writes status, length and IN data into the caller's memory at once, not at the reap.
#include "EmuUsbfsBridge.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/ioctl.h>
#include <glib.h>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <umockdev.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "CCustomBoostLog.h"
#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "EmuWire.h"

namespace
{
// How long a worker lets the emulator hold one control request (clock ms). A request the board does
// not answer stays pending for the caller until it is discarded; this only frees the worker.
constexpr uint32_t ControlHold_ms = 10000;
constexpr size_t SetupSize = 8;
// usbfs refuses a URB with ENOMEM while the buffers of URBs not yet reaped would exceed this
// (the kernel's usbfs_memory_mb, 16 by default).
constexpr uint64_t UsbfsMemory_Limit = 16u << 20;
// usbfs capabilities of a host controller with scatter-gather (what an xHCI port reports).
constexpr uint32_t Capabilities = USBDEVFS_CAP_ZERO_PACKET | USBDEVFS_CAP_BULK_CONTINUATION |
                                  USBDEVFS_CAP_NO_PACKET_SIZE_LIM | USBDEVFS_CAP_BULK_SCATTER_GATHER |
                                  USBDEVFS_CAP_REAP_AFTER_DISCONNECT | USBDEVFS_CAP_CONNINFO_EX;
// Linux's USB_SPEED_HIGH and USB_SPEED_SUPER (ch9.h), as GET_SPEED and CONNINFO_EX report them.
constexpr uint32_t KernelSpeed_High = 3;
constexpr uint32_t KernelSpeed_Super = 5;

struct SUrb
{
    uintptr_t Client = 0;  // the caller's struct usbdevfs_urb
    uint8_t Type = 0;
    uint8_t Endpoint = 0;
    unsigned int Flags = 0;
    uintptr_t ClientBuffer = 0;
    uint32_t Length = 0;       // buffer_length
    bool In = false;
    std::vector<uint8_t> Own;  // the bridge's copy: control: setup, then the data stage
    bool Active = false;       // a worker runs it in the emulator
    bool Done = false;         // completed towards the caller (reapable, or reaped)
    uint64_t EmuTransfer = 0;  // the emulator's transfer while a bulk URB runs
};
using UrbPtr = std::shared_ptr<SUrb>;

struct SPipe
{
    std::deque<UrbPtr> Queue;
    std::thread Worker;
    uint32_t Generation = 0;  // a worker whose generation is past leaves the queue to its successor
};

struct SBoard
{
    std::string SysPath;  // "/devices/usb1/1-1"
    std::string DevNode;  // "/dev/bus/usb/001/002"
    uint8_t DevNum = 0;
    bool Printer = false;
    uint64_t Plug = 0;  // the emulator's handle
    SEmuUsbIdentity Identity;
    bool Gone = false;
    bool Stopping = false;
    int ReadyFd = -1;  // the bridge's end of the node's FIFO
    bool ReadyShown = false;
    UMockdevIoctlBase* Handler = nullptr;
    bool Claimed = false;
    std::map<uintptr_t, UrbPtr> Urbs;  // submitted, not reaped
    std::deque<UrbPtr> Completed;      // reapable, in completion order
    std::map<uint8_t, SPipe> Pipes;    // by endpoint; 0 is the control pipe
    std::vector<std::thread> Abandoned;  // workers still inside a discarded control request
};
using BoardPtr = std::shared_ptr<SBoard>;

std::string Hex(const std::vector<uint8_t>& bytes)
{
    std::string out;
    char two[3];
    for (uint8_t b : bytes)
    {
        std::snprintf(two, sizeof two, "%02X", b);
        out += two;
    }
    return out;
}

void Push16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Device, configuration, interface and endpoint descriptors as sysfs's "descriptors" holds them.
std::vector<uint8_t> Descriptors_Make(const SEmuUsbIdentity& identity)
{
    std::vector<uint8_t> out(identity.DeviceDescriptor.begin(), identity.DeviceDescriptor.end());
    const size_t companion = identity.SuperSpeed ? 6 : 0;
    const size_t total = 9 + 9 + identity.EndPoints.size() * (7 + companion);
    out.insert(out.end(), {9, 2});
    Push16(out, static_cast<uint16_t>(total));
    out.insert(out.end(), {1, 1, 0, 0x80, 50});
    out.insert(out.end(), {9, 4, 0, 0, static_cast<uint8_t>(identity.EndPoints.size()), 0xFF, 0, 0, 0});
    for (const SEmuEndpoint& ep : identity.EndPoints)
    {
        out.insert(out.end(), {7, 5, ep.Address, ep.Attributes});
        Push16(out, ep.MaxPacketSize);
        out.push_back(0);
        if (companion != 0)
            out.insert(out.end(), {6, 0x30, 15, 0, 0, 0});  // super-speed companion: burst 16
    }
    return out;
}

const char* Ioctl_Name(unsigned long request)
{
    switch (request)
    {
    case USBDEVFS_GET_CAPABILITIES: return "GET_CAPABILITIES";
    case USBDEVFS_CLAIMINTERFACE: return "CLAIMINTERFACE";
    case USBDEVFS_DISCONNECT_CLAIM: return "DISCONNECT_CLAIM";
    case USBDEVFS_RELEASEINTERFACE: return "RELEASEINTERFACE";
    case USBDEVFS_SETINTERFACE: return "SETINTERFACE";
    case USBDEVFS_SETCONFIGURATION: return "SETCONFIGURATION";
    case USBDEVFS_CLEAR_HALT: return "CLEAR_HALT";
    case USBDEVFS_RESET: return "RESET";
    case USBDEVFS_CONNECTINFO: return "CONNECTINFO";
    case USBDEVFS_GET_SPEED: return "GET_SPEED";
    case USBDEVFS_GETDRIVER: return "GETDRIVER";
    case USBDEVFS_IOCTL: return "IOCTL";
    case USBDEVFS_SUBMITURB: return "SUBMITURB";
    case USBDEVFS_REAPURBNDELAY: return "REAPURBNDELAY";
    case USBDEVFS_DISCARDURB: return "DISCARDURB";
    default:
        if ((request & ~(static_cast<unsigned long>(_IOC_SIZEMASK) << _IOC_SIZESHIFT)) == USBDEVFS_CONNINFO_EX(0))
            return "CONNINFO_EX";
        return nullptr;
    }
}

// Status the kernel gives a URB for what the emulated board answered.
int UrbStatus_Of(EEmuUsbStatus status, bool gone)
{
    switch (status)
    {
    case EEmuUsbStatus::Success:
        return 0;
    case EEmuUsbStatus::Stall:
        return -EPIPE;
    case EEmuUsbStatus::Cancelled:
        return gone ? -ESHUTDOWN : -ECONNRESET;
    case EEmuUsbStatus::NoDevice:
    case EEmuUsbStatus::Timeout:
        break;
    }
    return -ESHUTDOWN;
}
} // namespace

struct CEmuUsbfsBridge::SImpl
{
    UMockdevTestbed* Testbed = nullptr;
    std::string Root;
    GMainContext* Context = nullptr;
    GMainLoop* Loop = nullptr;
    std::thread LoopThread;

    mutable std::mutex Mutex;
    std::condition_variable Cv;  // pipe queues and board stops
    std::vector<BoardPtr> Boards;  // every board served; the last printer board may be live
    BoardPtr Live;                 // the printer board on the bus now
    uint8_t NextDevNum = 2;
    uint8_t NextPort = 2;  // port 1 is the printer's
    std::map<std::string, uint32_t> Counts;

    // ---- the GLib thread ----
    void Loop_Run(std::promise<void>& ready)
    {
        g_main_context_push_thread_default(Context);
        ready.set_value();
        g_main_loop_run(Loop);
        g_main_context_pop_thread_default(Context);
    }

    // Runs fn on the GLib thread and waits for it.
    void OnLoop(const std::function<void()>& fn)
    {
        struct SCall
        {
            const std::function<void()>* Fn;
            std::promise<void> Done;
        } call{&fn, {}};
        auto future = call.Done.get_future();
        g_main_context_invoke(
            Context,
            [](gpointer data) -> gboolean {
                auto* c = static_cast<SCall*>(data);
                (*c->Fn)();
                c->Done.set_value();
                return G_SOURCE_REMOVE;
            },
            &call);
        future.wait();
    }

    // Schedules a resync without waiting; safe from any thread and under the emulator's lock.
    void Resync_Post()
    {
        GSource* source = g_idle_source_new();
        g_source_set_callback(
            source,
            [](gpointer data) -> gboolean {
                static_cast<SImpl*>(data)->Resync();
                return G_SOURCE_REMOVE;
            },
            this, nullptr);
        g_source_attach(source, Context);
        g_source_unref(source);
    }

    // Makes the bus show the emulator's board as it is now. GLib thread.
    void Resync()
    {
        CEmuPrinter& emu = CEmuPrinter::Instance();
        SEmuUsbIdentity identity;
        uint64_t plug = 0;
        const bool present = emu.Device_IsPresent() && emu.Usb_Open(0, identity, plug);
        BoardPtr live;
        {
            std::lock_guard<std::mutex> lock(Mutex);
            live = Live;
        }
        if (live && (!present || live->Plug != plug))
        {
            Board_Remove(live);
            live.reset();
        }
        if (present && !live)
            Board_Add(identity, plug, true, 1);
    }

    std::string Record_Make(const SBoard& board, uint8_t port, const std::vector<uint8_t>& descriptors,
                            bool superSpeed) const
    {
        char text[512];
        std::snprintf(text, sizeof text,
                      "P: %s\nN: bus/usb/001/%03u\nE: DEVNAME=%s\nE: DEVTYPE=usb_device\nE: SUBSYSTEM=usb\n"
                      "E: BUSNUM=001\nE: DEVNUM=%03u\nA: busnum=1\\n\nA: devnum=%u\\n\nA: speed=%s\\n\n"
                      "A: bConfigurationValue=1\\n\nA: devpath=%u\\n\nH: descriptors=",
                      board.SysPath.c_str(), board.DevNum, board.DevNode.c_str(), board.DevNum, board.DevNum,
                      superSpeed ? "5000" : "480", port);
        return std::string(text) + Hex(descriptors) + "\n";
    }

    // Adds a device to the bus; for the printer also its ioctl handler and readiness FIFO. GLib thread.
    BoardPtr Board_Add(const SEmuUsbIdentity& identity, uint64_t plug, bool printer, uint8_t port)
    {
        KLOG_SCOPE();
        auto board = std::make_shared<SBoard>();
        board->Printer = printer;
        board->Plug = plug;
        board->Identity = identity;
        board->DevNum = NextDevNum;
        NextDevNum = static_cast<uint8_t>(NextDevNum >= 127 ? 2 : NextDevNum + 1);
        board->SysPath = "/devices/usb1/1-" + std::to_string(port);
        char node[64];
        std::snprintf(node, sizeof node, "/dev/bus/usb/001/%03u", board->DevNum);
        board->DevNode = node;
        const std::string record = Record_Make(*board, port, Descriptors_Make(identity), identity.SuperSpeed);
        GError* error = nullptr;
        // Adding the record also sends its "add" uevent.
        if (!umockdev_testbed_add_from_string(Testbed, record.c_str(), &error))
        {
            KLOG(Error) << "failure: mocked usbfs device not added: " << (error ? error->message : "?");
            g_clear_error(&error);
            return nullptr;
        }
        if (printer)
        {
            // umockdev's node is a plain file, which polls writable at all times and would make
            // libusb's event loop spin. A FIFO that the bridge keeps full until a URB is reapable
            // polls writable exactly when libusb has something to reap.
            const std::string path = Root + board->DevNode;
            ::unlink(path.c_str());
            if (::mkfifo(path.c_str(), 0666) != 0 ||
                (board->ReadyFd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) < 0)
                KLOG(Error) << "failure: readiness FIFO for " << path << ": " << std::strerror(errno);
            else
                ::fcntl(board->ReadyFd, F_SETPIPE_SZ, 4096);
            {
                std::lock_guard<std::mutex> lock(Mutex);
                Ready_Update(*board, true);
            }
            board->Handler = umockdev_ioctl_base_new();
            auto* ref = new std::pair<SImpl*, SBoard*>(this, board.get());
            g_signal_connect_data(board->Handler, "handle-ioctl", G_CALLBACK(&SImpl::Ioctl_Handle), ref,
                                  [](gpointer data, GClosure*) { delete static_cast<std::pair<SImpl*, SBoard*>*>(data); },
                                  GConnectFlags(0));
            if (!umockdev_testbed_attach_ioctl(Testbed, board->DevNode.c_str(), board->Handler, &error))
            {
                KLOG(Error) << "failure: ioctl handler for " << board->DevNode << ": "
                            << (error ? error->message : "?");
                g_clear_error(&error);
            }
        }
        std::lock_guard<std::mutex> lock(Mutex);
        Boards.push_back(board);
        if (printer)
            Live = board;
        return board;
    }

    // Takes the board off the bus: its URBs complete with -ESHUTDOWN, its workers end. GLib thread.
    void Board_Remove(const BoardPtr& board)
    {
        KLOG_SCOPE();
        std::vector<uint64_t> running;
        {
            std::lock_guard<std::mutex> lock(Mutex);
            if (board->Gone)
                return;
            board->Gone = true;
            board->Stopping = true;
            for (auto& [client, urb] : board->Urbs)
            {
                if (urb->Done)
                    continue;
                if (urb->Active)
                {
                    if (urb->EmuTransfer != 0)
                        running.push_back(urb->EmuTransfer);
                }
                else
                    Urb_Complete(*board, *urb, -ESHUTDOWN, 0);
            }
            if (Live == board)
                Live.reset();
            Cv.notify_all();
        }
        // An unplugged emulator has ended these already; a removal with the board still present
        // (the bridge going away) has to end them itself.
        for (uint64_t id : running)
            CEmuPrinter::Instance().Usb_Cancel(id);
        const std::string sysPath = "/sys" + board->SysPath;
        umockdev_testbed_uevent(Testbed, sysPath.c_str(), "remove");
        umockdev_testbed_remove_device(Testbed, sysPath.c_str());
    }

    // ---- readiness and completion (bridge lock held) ----
    void Ready_Update(SBoard& board, bool force = false)
    {
        const bool want = !board.Completed.empty();
        if (board.ReadyFd < 0 || (!force && want == board.ReadyShown))
            return;
        static const uint8_t fill[4096] = {};
        uint8_t sink[4096];
        if (want)
            while (::read(board.ReadyFd, sink, sizeof sink) > 0)
            {
            }
        else
            while (::write(board.ReadyFd, fill, sizeof fill) > 0)
            {
            }
        board.ReadyShown = want;
    }

    void Urb_Complete(SBoard& board, SUrb& urb, int status, uint32_t actual)
    {
        auto* client = reinterpret_cast<usbdevfs_urb*>(urb.Client);
        client->status = status;
        client->actual_length = static_cast<int>(actual);
        client->error_count = 0;
        urb.Done = true;
        auto it = board.Urbs.find(urb.Client);
        if (it != board.Urbs.end())
            board.Completed.push_back(it->second);
        Ready_Update(board);
    }

    // The emulator's answer to a URB a worker ran.
    void Urb_Answer(SBoard& board, SUrb& urb, EEmuUsbStatus status, uint32_t moved)
    {
        urb.Active = false;
        if (urb.Done)
            return;  // discarded meanwhile: the answer is dropped, the caller's buffer untouched
        if (status == EEmuUsbStatus::Timeout && !board.Gone)
            return;  // the board never answered: pending until discarded or unplugged
        int urbStatus = UrbStatus_Of(status, board.Gone);
        const bool control = urb.Type == USBDEVFS_URB_TYPE_CONTROL;
        const size_t offset = control ? SetupSize : 0;
        const uint32_t dataLength = static_cast<uint32_t>(urb.Own.size() - offset);
        if (urbStatus != 0)
            moved = 0;
        moved = std::min(moved, dataLength);
        if (urbStatus == 0 && urb.In && moved > 0)
            std::memcpy(reinterpret_cast<uint8_t*>(urb.ClientBuffer) + offset, urb.Own.data() + offset, moved);
        if (urbStatus == 0 && urb.In && !control && (urb.Flags & USBDEVFS_URB_SHORT_NOT_OK) != 0 && moved < dataLength)
            urbStatus = -EREMOTEIO;
        Urb_Complete(board, urb, urbStatus, moved);
    }

    // ---- workers ----
    void Pipe_Start(const BoardPtr& board, uint8_t endpoint)
    {
        SPipe& pipe = board->Pipes[endpoint];
        const uint32_t generation = pipe.Generation;
        pipe.Worker = std::thread([this, board, endpoint, generation] { Pipe_Run(board, endpoint, generation); });
    }

    void Pipe_Run(BoardPtr board, uint8_t endpoint, uint32_t generation)
    {
        CEmuPrinter& emu = CEmuPrinter::Instance();
        std::unique_lock<std::mutex> lock(Mutex);
        SPipe& pipe = board->Pipes[endpoint];
        for (;;)
        {
            Cv.wait(lock, [&] { return board->Stopping || !pipe.Queue.empty() || pipe.Generation != generation; });
            if (pipe.Generation != generation)
                return;
            if (pipe.Queue.empty())
                return;
            UrbPtr urb = pipe.Queue.front();
            pipe.Queue.pop_front();
            if (urb->Done)
                continue;
            urb->Active = true;
            const uint64_t plug = board->Gone ? 0 : board->Plug;
            lock.unlock();
            EEmuUsbStatus status = EEmuUsbStatus::NoDevice;
            uint32_t moved = 0;
            if (urb->Type == USBDEVFS_URB_TYPE_CONTROL)
            {
                const uint8_t* s = urb->Own.data();
                const SEmuSetup setup{s[0], s[1], static_cast<uint16_t>(s[2] | s[3] << 8),
                                      static_cast<uint16_t>(s[4] | s[5] << 8), static_cast<uint16_t>(s[6] | s[7] << 8)};
                status = emu.Usb_Control(plug, setup, urb->Own.data() + SetupSize, moved, ControlHold_ms);
            }
            else
            {
                const uint64_t id = emu.Usb_Submit(plug, urb->Endpoint, urb->Own.data(), urb->Length);
                lock.lock();
                urb->EmuTransfer = id;
                const bool cancel = urb->Done || board->Gone;
                lock.unlock();
                if (cancel)
                    emu.Usb_Cancel(id);
                emu.Usb_Wait(id, CTiberonClock::Infinite);
                status = emu.Usb_Release(id, moved);
                lock.lock();
                urb->EmuTransfer = 0;
                lock.unlock();
            }
            lock.lock();
            Urb_Answer(*board, *urb, status, moved);
        }
    }

    // ---- ioctls (GLib thread) ----
    static gboolean Ioctl_Handle(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data)
    {
        auto* ref = static_cast<std::pair<SImpl*, SBoard*>*>(data);
        int error = 0;
        const long result = ref->first->Ioctl_Answer(*ref->second, client, error);
        umockdev_ioctl_client_complete(client, result, error);
        return TRUE;
    }

    BoardPtr Board_Shared(SBoard& board)
    {
        for (const BoardPtr& b : Boards)
            if (b.get() == &board)
                return b;
        return nullptr;
    }

    bool Endpoint_Exists(const SBoard& board, uint8_t endpoint) const
    {
        for (const SEmuEndpoint& ep : board.Identity.EndPoints)
            if (ep.Address == endpoint)
                return true;
        return false;
    }

    // Returns the ioctl's result; error is its errno when the result is -1.
    long Ioctl_Answer(SBoard& board, UMockdevIoctlClient* client, int& error)
    {
        const unsigned long request = umockdev_ioctl_client_get_request(client);
        UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
        uintptr_t argument = 0;
        if (arg != nullptr && arg->data != nullptr && arg->data_len >= static_cast<gint>(sizeof argument))
            std::memcpy(&argument, arg->data, sizeof argument);
        void* const p = reinterpret_cast<void*>(argument);
        const char* name = Ioctl_Name(request);

        std::unique_lock<std::mutex> lock(Mutex);
        ++Counts[name != nullptr ? name : "unknown"];
        auto fail = [&](int e) {
            error = e;
            return -1L;
        };
        // Every usbfs request this node answers takes a pointer, except the reset and the speed.
        if (p == nullptr && name != nullptr && request != USBDEVFS_RESET && request != USBDEVFS_GET_SPEED)
            return fail(EFAULT);
        if (request == USBDEVFS_REAPURBNDELAY)
        {
            // Reaping goes on after a disconnect until nothing is left.
            if (board.Completed.empty())
                return fail(board.Gone ? ENODEV : EAGAIN);
            UrbPtr urb = board.Completed.front();
            board.Completed.pop_front();
            board.Urbs.erase(urb->Client);
            *static_cast<void**>(p) = reinterpret_cast<void*>(urb->Client);
            Ready_Update(board);
            return 0;
        }
        if (board.Gone)
            return fail(ENODEV);
        if (name == nullptr)
            return fail(ENOTTY);
        switch (request)
        {
        case USBDEVFS_GET_CAPABILITIES:
            *static_cast<uint32_t*>(p) = Capabilities;
            return 0;
        case USBDEVFS_CLAIMINTERFACE:
        case USBDEVFS_DISCONNECT_CLAIM:
            // Both begin with the interface number; the board has interface 0 only.
            if (*static_cast<unsigned int*>(p) != 0)
                return fail(ENOENT);
            board.Claimed = true;
            return 0;
        case USBDEVFS_RELEASEINTERFACE:
            if (*static_cast<unsigned int*>(p) != 0)
                return fail(ENOENT);
            if (!board.Claimed)
                return fail(EINVAL);
            board.Claimed = false;
            return 0;
        case USBDEVFS_SETINTERFACE:
        {
            const auto* set = static_cast<usbdevfs_setinterface*>(p);
            if (set->interface != 0)
                return fail(ENOENT);
            return set->altsetting == 0 ? 0 : fail(EINVAL);
        }
        case USBDEVFS_SETCONFIGURATION:
        {
            const int value = *static_cast<int*>(p);
            return value == 1 || value == 0 || value == -1 ? 0 : fail(EINVAL);
        }
        case USBDEVFS_CLEAR_HALT:
        {
            const unsigned int endpoint = *static_cast<unsigned int*>(p);
            return endpoint <= 0xFF && Endpoint_Exists(board, static_cast<uint8_t>(endpoint)) ? 0 : fail(ENOENT);
        }
        case USBDEVFS_RESET:
            return 0;
        case USBDEVFS_CONNECTINFO:
        {
            auto* info = static_cast<usbdevfs_connectinfo*>(p);
            info->devnum = board.DevNum;
            info->slow = 0;
            return 0;
        }
        case USBDEVFS_GET_SPEED:
            return board.Identity.SuperSpeed ? KernelSpeed_Super : KernelSpeed_High;
        case USBDEVFS_GETDRIVER:
        case USBDEVFS_IOCTL:
            return fail(ENODATA);  // no kernel driver is bound to the board
        case USBDEVFS_SUBMITURB:
            return Urb_Submit(board, *static_cast<usbdevfs_urb*>(p), error);
        case USBDEVFS_DISCARDURB:
        {
            auto it = board.Urbs.find(argument);
            if (it == board.Urbs.end() || it->second->Done)
                return fail(EINVAL);  // unknown, or completed and waiting for its reap
            UrbPtr urb = it->second;
            const uint64_t running = urb->EmuTransfer;
            if (urb->Active && urb->Type == USBDEVFS_URB_TYPE_CONTROL)
            {
                // The emulator cannot cancel a control request it holds: its worker finishes it
                // aside, and a new worker serves the requests that follow, as the bus would.
                SPipe& pipe = board.Pipes[0];
                ++pipe.Generation;
                board.Abandoned.push_back(std::move(pipe.Worker));
                Pipe_Start(Board_Shared(board), 0);
            }
            Urb_Complete(board, *urb, -ECONNRESET, 0);
            lock.unlock();
            if (running != 0)
                CEmuPrinter::Instance().Usb_Cancel(running);
            return 0;
        }
        default:
            break;
        }
        // CONNINFO_EX(len)
        usbdevfs_conninfo_ex info{};
        info.size = sizeof info;
        info.busnum = 1;
        info.devnum = board.DevNum;
        info.speed = board.Identity.SuperSpeed ? KernelSpeed_Super : KernelSpeed_High;
        info.num_ports = 1;
        info.ports[0] = 1;
        std::memcpy(p, &info, std::min<size_t>(sizeof info, _IOC_SIZE(request)));
        return 0;
    }

    // Bridge lock held.
    long Urb_Submit(SBoard& board, const usbdevfs_urb& submitted, int& error)
    {
        auto urb = std::make_shared<SUrb>();
        urb->Client = reinterpret_cast<uintptr_t>(&submitted);
        urb->Type = submitted.type;
        urb->Endpoint = submitted.endpoint;
        urb->Flags = submitted.flags;
        urb->ClientBuffer = reinterpret_cast<uintptr_t>(submitted.buffer);
        if (submitted.buffer_length < 0 || (submitted.buffer == nullptr && submitted.buffer_length > 0) ||
            board.Urbs.count(urb->Client) != 0)
        {
            error = EINVAL;
            return -1;
        }
        urb->Length = static_cast<uint32_t>(submitted.buffer_length);
        uint64_t inUse = 0;
        for (const BoardPtr& b : Boards)
            for (const auto& [client, pending] : b->Urbs)
                inUse += b->Gone ? 0 : pending->Length;
        if (inUse + urb->Length > UsbfsMemory_Limit)
        {
            error = ENOMEM;
            return -1;
        }
        const auto* buffer = static_cast<const uint8_t*>(submitted.buffer);
        uint8_t pipe = 0;
        if (submitted.type == USBDEVFS_URB_TYPE_CONTROL)
        {
            if ((submitted.endpoint & 0x7F) != 0 || urb->Length < SetupSize)
            {
                error = EINVAL;
                return -1;
            }
            const uint32_t wLength = buffer[6] | buffer[7] << 8;
            if (SetupSize + wLength > urb->Length)
            {
                error = EINVAL;
                return -1;
            }
            urb->In = (buffer[0] & EmuWire::RequestType_DirIn) != 0;
            urb->Own.assign(buffer, buffer + (urb->In ? SetupSize : SetupSize + wLength));
            urb->Own.resize(SetupSize + wLength);
        }
        else if (submitted.type == USBDEVFS_URB_TYPE_BULK)
        {
            if (!Endpoint_Exists(board, submitted.endpoint))
            {
                error = ENOENT;
                return -1;
            }
            urb->In = (submitted.endpoint & 0x80) != 0;
            if (urb->In)
                urb->Own.assign(urb->Length, 0);
            else
                urb->Own.assign(buffer, buffer + urb->Length);
            pipe = submitted.endpoint;
        }
        else
        {
            error = EINVAL;  // the board has no interrupt or isochronous endpoints
            return -1;
        }
        board.Urbs.emplace(urb->Client, urb);
        SPipe& target = board.Pipes[pipe];
        target.Queue.push_back(urb);
        if (!target.Worker.joinable())
            Pipe_Start(Board_Shared(board), pipe);
        Cv.notify_all();
        return 0;
    }
};

std::string CEmuUsbfsBridge::Unavailable_Why()
{
    // umockdev_in_mock_environment() only answers once a test bed exists; ask the loader instead.
    void* preload = ::dlopen("libumockdev-preload.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (preload == nullptr)
        return "the umockdev preload library is not loaded (run the test through umockdev-wrapper)";
    ::dlclose(preload);
    return {};
}

CEmuUsbfsBridge::CEmuUsbfsBridge() : m_impl(std::make_unique<SImpl>())
{
    KLOG_SCOPE();
    SImpl& s = *m_impl;
    s.Testbed = umockdev_testbed_new();
    gchar* root = umockdev_testbed_get_root_dir(s.Testbed);
    s.Root = root;
    g_free(root);
    s.Context = g_main_context_new();
    s.Loop = g_main_loop_new(s.Context, FALSE);
    std::promise<void> ready;
    auto started = ready.get_future();
    s.LoopThread = std::thread([&s, &ready] { s.Loop_Run(ready); });
    started.wait();
    CEmuPrinter::Instance().Presence_Listen([&s] { s.Resync_Post(); });
    Settle();
}

CEmuUsbfsBridge::~CEmuUsbfsBridge()
{
    KLOG_SCOPE();
    SImpl& s = *m_impl;
    CEmuPrinter::Instance().Presence_Listen(nullptr);
    s.OnLoop([&s] {
        std::vector<BoardPtr> boards;
        {
            std::lock_guard<std::mutex> lock(s.Mutex);
            boards = s.Boards;
        }
        for (const BoardPtr& board : boards)
        {
            s.Board_Remove(board);
            if (board->Handler != nullptr)
            {
                umockdev_testbed_detach_ioctl(s.Testbed, board->DevNode.c_str(), nullptr);
                g_object_unref(board->Handler);
                board->Handler = nullptr;
            }
        }
    });
    std::vector<BoardPtr> boards;
    {
        std::lock_guard<std::mutex> lock(s.Mutex);
        boards = s.Boards;
    }
    for (const BoardPtr& board : boards)
    {
        for (auto& [endpoint, pipe] : board->Pipes)
            if (pipe.Worker.joinable())
                pipe.Worker.join();
        for (std::thread& worker : board->Abandoned)
            worker.join();
        if (board->ReadyFd >= 0)
            ::close(board->ReadyFd);
    }
    g_main_loop_quit(s.Loop);
    s.LoopThread.join();
    g_main_loop_unref(s.Loop);
    g_main_context_unref(s.Context);
    g_object_unref(s.Testbed);
}

void CEmuUsbfsBridge::Foreign_Add(uint16_t vendorId, uint16_t productId)
{
    SImpl& s = *m_impl;
    s.OnLoop([&] {
        SEmuUsbIdentity identity;
        identity.VendorId = vendorId;
        identity.ProductId = productId;
        identity.BcdUsb = 0x0200;
        identity.HighSpeed = true;
        identity.DeviceDescriptor = {18, 1, 0x00, 0x02, 0, 0, 0, 64, static_cast<uint8_t>(vendorId),
                                     static_cast<uint8_t>(vendorId >> 8), static_cast<uint8_t>(productId),
                                     static_cast<uint8_t>(productId >> 8), 0x00, 0x01, 0, 0, 0, 1};
        identity.EndPoints = {{0x81, 3, 8}};
        s.Board_Add(identity, 0, false, s.NextPort++);
    });
}

void CEmuUsbfsBridge::Settle()
{
    SImpl& s = *m_impl;
    s.OnLoop([&s] { s.Resync(); });
}

std::map<std::string, uint32_t> CEmuUsbfsBridge::Ioctl_Counts() const
{
    std::lock_guard<std::mutex> lock(m_impl->Mutex);
    return m_impl->Counts;
}

size_t CEmuUsbfsBridge::Urbs_Outstanding() const
{
    std::lock_guard<std::mutex> lock(m_impl->Mutex);
    size_t count = 0;
    for (const BoardPtr& board : m_impl->Boards)
        count += board->Urbs.size();
    return count;
}
