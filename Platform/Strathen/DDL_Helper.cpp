/*
 * Carries register accesses, single packets and packet sets to one backend and hands received
 * packets to whoever waits for them. The shared state is a single SLayer with the backend and, per
 * device, an open flag, a matcher and the register lines. A register call opens a ticket in the
 * lines, registers a waiter with the matcher, sends and blocks; Receive, the backend's callback,
 * asks the lines which ticket a reply answers and offers it to the matcher under that ticket.
 * Initialize must precede sending. Sends hold Use shared; starting, stopping and choosing the
 * backend hold it exclusively.
 */
#include "DDL_Helper.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <shared_mutex>

#include "AutoPacket_Parser.h"
#include "CAddRemove_MonitorFrame.h"
#include "CCustomBoostLog.h"
#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "CustomConditionVariable.h"
#include "MonitorP_Base.h"
#include "PacketMatchProcedure.h"
#include "Packet_RReg_Reply.h"
#include "Packet_RReg_Request.h"
#include "Packet_WReg_Request.h"
#include "StrathenBackend.h"
#include "StrathenRegLines.h"

namespace
{
constexpr unsigned RegisterWaitMs = 2000;

const char* Kind_Name(EStrathenBackendKind kind)
{
    return kind == EStrathenBackendKind::Emulator ? "emulated printer" : "raw Ethernet";
}

// The register exchange that the reply being offered to the matchers answers (0: none); set by the
// receive thread around its matcher call, so only that exchange's waiter takes the reply.
thread_local uint64_t t_answering = 0;

// The expected register reply of one exchange: the reply of its register that the register lines
// assigned to the exchange's ticket (StrathenRegLines.h).
template <class TPacket>
class Packet_RegTicket : public TPacket
{
public:
    bool Create(uint64_t ticket, const SRegInfo_Read& info)
    {
        m_ticket = ticket;
        return TPacket::Create(info, 0u);
    }
    bool Match(const unsigned char* data, int length) override
    {
        // The thread-local ticket can be read here because Receive runs the matcher on its own
        // thread. Two exchanges may wait for the same register with replies that look alike: one
        // assigned to ticket 7 is declined by the waiter of ticket 8.
        if (m_ticket == 0 || t_answering != m_ticket || !TPacket::Match(data, length))
            return false;
        // Stored after TPacket::Match has finished, so a thread that sees true through Taken()
        // also sees what that call wrote.
        m_taken.store(true);
        return true;
    }
    bool Taken() const { return m_taken.load(); }

private:
    uint64_t m_ticket = 0;
    std::atomic<bool> m_taken{false};
};

// Waiter of one register exchange: a flag-8 read reply (Packet_RReg_Reply) or a flag-11 write
// acknowledgement (Packet_WReg_Request) for the same register.
template <class TPacket>
class MonitorP_RegTicket : public MonitorP_Base
{
public:
    bool Create(uint64_t ticket, const SRegInfo_Read& info)
    {
        // The expected packet is built in the base class's slot; Packet_Get reads it back under
        // the same type, so it may be called only after this succeeded.
        return m_slot.Object_Create<Packet_RegTicket<TPacket>>(ticket, info);
    }
    const Packet_RegTicket<TPacket>& Packet_Get() const { return m_slot.Object_As<Packet_RegTicket<TPacket>>(); }
};

// The state shared by the callers' threads and the backend's receive side. Backend and the choice
// are guarded by Use, Opened by OpenMutex.
struct SLayer
{
    // Guards the choice and the backend's existence; operations hold it shared while they call the
    // backend, so UnInitialize never pulls the backend from under a call.
    std::shared_mutex Use;
    // Once true, the environment is not consulted again; it stays true across UnInitialize.
    bool Chosen = false;
    EStrathenBackendKind Kind = EStrathenBackendKind::RawEthernet;
    std::unique_ptr<IStrathenBackend> Backend;
    // Needed beside Use, because several operations hold Use shared at once and may open the same
    // device.
    std::mutex OpenMutex;
    std::array<bool, DDL_Helper::MaxDevices> Opened{};
    std::array<PacketMatchProcedure, DDL_Helper::MaxDevices> Matchers;
    std::array<CStrathenRegLines, DDL_Helper::MaxDevices> RegLines;
    PacketMatchProcedure Nowhere;  // the matcher of devices out of range: never fed
    // Clock time of the last packet on channel 0, -1 for none since the start. Atomic, as Receive
    // and ExistBoardPacket touch it without a lock.
    std::atomic<int64_t> LastReceiveMs{-1};

    // A process that ends without UnInitialize: the backend's threads stop before the matchers go.
    ~SLayer()
    {
        // Members are destroyed in reverse order, so Matchers and RegLines would go before
        // Backend; without this stop a receive thread could still call into them.
        if (Backend)
            Backend->Stop();
    }
};

SLayer& Layer()
{
    static SLayer layer;
    return layer;
}

// Call with Use held exclusively, since it writes the choice. The value must be exactly "1":
// "true", "01" or an unset variable give raw Ethernet.
void Choice_Default(SLayer& l)
{
    // A kind set through Backend_Select returns here too, so the emulator's record keeping is
    // switched off only when the environment chose it.
    if (l.Chosen)
        return;
    const char* env = std::getenv("PRINTER_EMULATOR");
    l.Kind = env != nullptr && std::strcmp(env, "1") == 0 ? EStrathenBackendKind::Emulator
                                                          : EStrathenBackendKind::RawEthernet;
    l.Chosen = true;
    // A program run on the emulated printer keeps no record of its packets, which would grow by every
    // packet of a day's run.
    if (l.Kind == EStrathenBackendKind::Emulator)
        CEmuPrinter::Instance().Records_Keep_Set(false);
    KLOG(Info) << "packet link: " << Kind_Name(l.Kind) << " backend chosen ("
               << (l.Kind == EStrathenBackendKind::Emulator ? "PRINTER_EMULATOR=1" : "default") << ")";
}

// Runs on the backend's thread and takes no lock on Use: UnInitialize holds Use exclusively during
// Stop, and a receive thread waiting for it there could not finish.
void Receive(int channel, const uint8_t* packet, uint32_t length)
{
    SLayer& l = Layer();
    if (channel == 0)
        l.LastReceiveMs.store(CTiberonClock::Now_ms());
    // The flag is little-endian in bytes 2 and 3: 04 00 is 4, while 00 04 is 1024. Reports are
    // parsed before the channel check, so they count on any channel, and they still go on to the
    // matcher.
    if (length >= 4 && (packet[2] | (packet[3] << 8)) == 4)
        AutoPacket_Parser::Instance().Parse(packet, static_cast<int>(length));
    if (channel < 0 || channel >= DDL_Helper::MaxDevices)
        return;
    // Every packet of the device is noted, not just register replies, because the lines also judge
    // by the device's silence whether an owed reply can still come.
    l.RegLines[channel].Received(CTiberonClock::Now_ms());
    uint64_t answering = 0;
    const uint16_t flag = length >= 4 ? static_cast<uint16_t>(packet[2] | (packet[3] << 8)) : 0;
    // A register packet under 24 bytes is not shown to the lines. It keeps ticket 0, which the
    // register waiters decline.
    if (length >= 24 && (flag == Packet_RReg_Reply::PacketFlag() || flag == Packet_WReg_Request::PacketFlag()))
    {
        const SStrathenRegVerdict verdict = l.RegLines[channel].Reply(channel, packet, length);
        if (verdict.Late)
            return;  // logged by the lines; no waiter may take it
        answering = verdict.Ticket;
    }
    // Set for other packets as well: with 0 no register waiter responds, while monitors registered
    // by Packet_SendWaitReply or through MatchFrame_Get are still offered the packet.
    t_answering = answering;
    l.Matchers[channel].Match(packet, static_cast<int>(length));
    t_answering = 0;
}

// True when the device's link is up (opening it on first use); call with Use held shared.
bool Device_Ready(SLayer& l, int device)
{
    if (!l.Backend)
    {
        KLOG(Error) << "failure: the packet link is not initialised";
        return false;
    }
    if (device < 0 || device >= DDL_Helper::MaxDevices)
    {
        KLOG(Error) << "failure: device " << device << " out of range";
        return false;
    }
    // Held across the open, so two first calls for a device open its channel once. A failed open
    // leaves the flag false, and the next operation tries again.
    std::lock_guard<std::mutex> lock(l.OpenMutex);
    if (!l.Opened[device])
    {
        if (!l.Backend->Channel_Open(device))
        {
            KLOG(Error) << "failure: channel " << device << " cannot be opened on " << l.Backend->Name();
            return false;
        }
        l.Opened[device] = true;
    }
    return true;
}

// Takes Use itself, so callers must not hold it: locking a shared_mutex twice on one thread is
// undefined. Reg_Exchange and Packet_SendWaitReply therefore wait for their replies without it.
bool Packet_Send(int device, const Packet_Base& packet)
{
    SLayer& l = Layer();
    std::shared_lock<std::shared_mutex> use(l.Use);
    if (!Device_Ready(l, device))
        return false;
    // Tested before the cast below, where a length of -1 would become 4294967295.
    if (packet.m_buffer == nullptr || packet.m_validLen <= 0)
    {
        KLOG(Error) << "failure: empty packet for device " << device;
        return false;
    }
    if (!l.Backend->Packet_Send(device, packet.m_buffer, static_cast<uint32_t>(packet.m_validLen)))
    {
        KLOG(Error) << "failure: device " << device << " did not take a packet of " << packet.m_validLen << " bytes";
        return false;
    }
    return true;
}

bool BoardIndex_Byte(int boardIndex, uint8_t& out)
{
    // The index travels in one byte; without the check 256 would wrap to 0 and address another
    // board.
    if (boardIndex < 0 || boardIndex > 255)
    {
        KLOG(Error) << "failure: board index " << boardIndex << " out of 0-255";
        return false;
    }
    out = static_cast<uint8_t>(boardIndex);
    return true;
}

// Fills type, index and address only; the reserved bytes are zeroed later by the overloads that
// take an SRegInfo_Read. False means that nothing was sent.
bool RegInfo_Make(EBoardType board, int boardIndex, unsigned reg, SRegInfo_Read& info)
{
    uint8_t index = 0;
    if (!BoardIndex_Byte(boardIndex, index))
        return false;
    info.boardType = static_cast<uint8_t>(board);
    info.boardIndex = index;
    info.address = reg;
    return true;
}

// One register exchange on a device: the waiter listens and the request takes its place in the
// register's line before it leaves; the reply that the line gives the exchange completes it
// (StrathenRegLines.h). On true the waiter holds the reply.
template <class TPacket>
bool Reg_Exchange(int device, const SRegInfo_Read& address, bool write, unsigned value, const Packet_Base& request,
                  MonitorP_RegTicket<TPacket>& waiter, unsigned timeoutMs)
{
    KLOG_SCOPE();
    // Checked here because RegLines and Matchers are indexed before Packet_Send makes its own
    // check.
    if (device < 0 || device >= DDL_Helper::MaxDevices)
    {
        KLOG(Error) << "failure: device " << device << " out of range";
        return false;
    }
    SLayer& l = Layer();
    CStrathenRegLines& lines = l.RegLines[device];
    SStrathenRegKey key;
    // Part of the key, so a read and a write of the same register are told apart.
    key.Write = write;
    key.BoardType = address.boardType;
    key.BoardIndex = address.boardIndex;
    key.Address = address.address;
    int64_t deadline = 0;
    // Open may hold the caller back while the reply to an earlier, timed-out read of the register
    // is owed. The deadline therefore comes from Open and is not computed before it.
    const uint64_t ticket = lines.Open(device, key, value, timeoutMs, deadline);
    bool answered = false;
    {
        // The inner block destroys the frame before the ticket is closed; the waiter belongs to
        // the caller and outlives both, so the reply can still be read from it.
        CAddRemove_MonitorFrame frame;
        // The waiter is built before it is registered, so the receive thread never meets one
        // without its packet and ticket.
        if (!waiter.Create(ticket, address) || !frame.Create(l.Matchers[device], &waiter))
        {
            // Passes true as after a failed send: the request never left, so later exchanges need
            // not wait for its reply.
            lines.Close(ticket, true);
            KLOG(Error) << "failure: the reply waiter cannot be registered";
            return false;
        }
        if (!Packet_Send(device, request))
        {
            lines.Close(ticket, true);  // never sent: nothing is owed
            return false;
        }
        // The wait is what is left until the deadline. With a time-out of 2000 and a deadline of
        // 10000, a clock of 8100 leaves 1900 ms, and 10300 gives -300, clamped to 0. An infinite
        // time-out is passed through and not computed.
        const uint32_t wait = timeoutMs == CTiberonClock::Infinite
                                  ? CTiberonClock::Infinite
                                  : static_cast<uint32_t>(std::clamp<int64_t>(deadline - CTiberonClock::Now_ms(), 0,
                                                                               timeoutMs));
        // The lines judge a reply after the deadline late, so only a reply taken in time is seen here.
        answered = waiter.ManualResetEvent().WaitOne(wait) || waiter.Packet_Get().Taken();
    }
    // After a time-out, false marks the reply as still owed, so that a late one is recognised and
    // dropped and not given to the next exchange of the register.
    lines.Close(ticket, answered);
    if (!answered)
        KLOG(Error) << "failure: no reply on device " << device << " within " << timeoutMs << " ms";
    return answered;
}
} // namespace

bool DDL_Helper::Initialize(bool)
{
    KLOG_SCOPE();
    SLayer& l = Layer();
    // Exclusive: it waits for running sends and keeps two callers from starting two backends.
    std::unique_lock<std::shared_mutex> use(l.Use);
    if (l.Backend)
        return true;
    Choice_Default(l);
    std::unique_ptr<IStrathenBackend> backend =
        l.Kind == EStrathenBackendKind::Emulator ? StrathenBackend_MakeEmulator() : StrathenBackend_MakeRaw();
    // Packets may arrive as soon as Start runs, before l.Backend is set; Receive copes because it
    // uses only the matchers, the lines and the time stamp. On failure the local pointer destroys
    // the backend, and a later call can try again.
    if (!backend || !backend->Start(Receive))
    {
        KLOG(Error) << "failure: the " << Kind_Name(l.Kind) << " backend does not start";
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(l.OpenMutex);
        l.Opened.fill(false);
    }
    l.LastReceiveMs.store(-1);
    // Replies still owed from an earlier run must not delay the first exchanges on the new link.
    for (CStrathenRegLines& lines : l.RegLines)
        lines.Owed_Clear();
    // Set last: a non-null Backend is what IsInitialized and Device_Ready take as a running link.
    l.Backend = std::move(backend);
    KLOG(Info) << "packet link up on " << l.Backend->Name();
    return true;
}

bool DDL_Helper::UnInitialize()
{
    KLOG_SCOPE();
    SLayer& l = Layer();
    // Waits for calls that are inside the backend, including a PacketSet_Add waiting for room. A
    // register exchange that is past its send holds no lock; it is not waited for and ends by its
    // own time-out if no reply came.
    std::unique_lock<std::shared_mutex> use(l.Use);
    if (!l.Backend)
        return true;
    l.Backend->Stop();
    l.Backend.reset();
    l.LastReceiveMs.store(-1);
    std::lock_guard<std::mutex> lock(l.OpenMutex);
    l.Opened.fill(false);
    return true;
}

bool DDL_Helper::IsInitialized()
{
    SLayer& l = Layer();
    std::shared_lock<std::shared_mutex> use(l.Use);
    return l.Backend != nullptr;
}

bool DDL_Helper::Backend_Select(EStrathenBackendKind kind)
{
    KLOG_SCOPE();
    SLayer& l = Layer();
    std::unique_lock<std::shared_mutex> use(l.Use);
    if (l.Backend)
    {
        // Selecting the running kind again succeeds and changes nothing.
        if (l.Kind == kind)
            return true;
        KLOG(Error) << "failure: the packet link runs on the " << Kind_Name(l.Kind)
                    << " backend; it is not replaced while initialised";
        return false;
    }
    l.Chosen = true;
    l.Kind = kind;
    KLOG(Info) << "packet link: " << Kind_Name(kind) << " backend selected by the caller";
    return true;
}

EStrathenBackendKind DDL_Helper::Backend_Kind()
{
    SLayer& l = Layer();
    // Exclusive although it looks like a query: the first call may settle the choice from the
    // environment. Backend_Select can still change it until Initialize.
    std::unique_lock<std::shared_mutex> use(l.Use);
    Choice_Default(l);
    return l.Kind;
}

bool DDL_Helper::Reg_Read(int device, EBoardType board, int boardIndex, ERegAddress_Main reg, unsigned& value)
{
    // The cast picks the overload with a plain register number; ERegAddress_Main and
    // ERegAddress_Head reuse the same numbers, so the board type tells the registers apart.
    return Reg_Read(device, board, boardIndex, static_cast<unsigned>(reg), value, RegisterWaitMs);
}

bool DDL_Helper::Reg_Read(int device, EBoardType board, int boardIndex, ERegAddress_Head reg, unsigned& value,
                          unsigned timeoutMs)
{
    return Reg_Read(device, board, boardIndex, static_cast<unsigned>(reg), value, timeoutMs);
}

bool DDL_Helper::Reg_Read(int device, EBoardType board, int boardIndex, unsigned reg, unsigned& value,
                          unsigned timeoutMs)
{
    KLOG_SCOPE();
    SRegInfo_Read info;
    if (!RegInfo_Make(board, boardIndex, reg, info))
        return false;
    return Reg_Read(device, info, value, timeoutMs);
}

bool DDL_Helper::Reg_Read(int device, const SRegInfo_Read& info, unsigned& value, unsigned timeoutMs)
{
    KLOG_SCOPE();
    // The request and the expected reply are both built from this copy, so whatever a caller left
    // in the reserved bytes reaches neither.
    SRegInfo_Read address = info;
    address.reserved[0] = address.reserved[1] = 0;
    Packet_RReg_Request request;
    MonitorP_RegTicket<Packet_RReg_Reply> reply;
    if (!request.Create(address))
    {
        KLOG(Error) << "failure: register read request cannot be built";
        return false;
    }
    if (!Reg_Exchange(device, address, false, 0u, request, reply, timeoutMs))
    {
        KLOG(Error) << "failure: read of register 0x" << std::hex << address.address << std::dec << " (board type "
                    << int(address.boardType) << ", index " << int(address.boardIndex) << ") on device " << device;
        return false;
    }
    // Reached only after a matched reply; on every failure the caller's value stays as it was.
    value = reply.Packet_Get().RegValue_Get();
    return true;
}

bool DDL_Helper::Reg_Write(int device, EBoardType board, int boardIndex, ERegAddress_Main reg, unsigned value)
{
    return Reg_Write(device, board, boardIndex, static_cast<unsigned>(reg), value);
}

bool DDL_Helper::Reg_Write(int device, EBoardType board, int boardIndex, ERegAddress_Head reg, unsigned value)
{
    return Reg_Write(device, board, boardIndex, static_cast<unsigned>(reg), value);
}

bool DDL_Helper::Reg_Write(int device, EBoardType board, int boardIndex, unsigned reg, unsigned value)
{
    KLOG_SCOPE();
    SRegInfo_Read info;
    if (!RegInfo_Make(board, boardIndex, reg, info))
        return false;
    return Reg_Write(device, info, value);
}

bool DDL_Helper::Reg_Write(int device, const SRegInfo_Read& info, unsigned value)
{
    KLOG_SCOPE();
    SRegInfo_Read address = info;
    address.reserved[0] = address.reserved[1] = 0;
    Packet_WReg_Request request;
    // The acknowledgement has the same packet type as the request. The value goes to the lines
    // through Reg_Exchange, so that an echo of another write's value is not taken for this one.
    MonitorP_RegTicket<Packet_WReg_Request> ack;
    if (!request.Create(address, value))
    {
        KLOG(Error) << "failure: register write request cannot be built";
        return false;
    }
    if (!Reg_Exchange(device, address, true, value, request, ack, RegisterWaitMs))
    {
        KLOG(Error) << "failure: write of 0x" << std::hex << value << " to register 0x" << address.address << std::dec
                    << " (board type " << int(address.boardType) << ", index " << int(address.boardIndex)
                    << ") on device " << device;
        return false;
    }
    return true;
}

bool DDL_Helper::Packet_Add(int device, const Packet_Base& packet)
{
    KLOG_SCOPE();
    // True means that the backend took the packet, not that a board received it.
    return Packet_Send(device, packet);
}

bool DDL_Helper::Packet_SendWaitReply(int device, const Packet_Base& packet, MonitorP_Base& monitor,
                                      unsigned timeoutMs)
{
    KLOG_SCOPE();
    // Matchers is indexed before Packet_Send checks the device, so the range is tested here first.
    if (device < 0 || device >= MaxDevices)
    {
        KLOG(Error) << "failure: device " << device << " out of range";
        return false;
    }
    // The waiter listens before the request leaves, so an immediate reply is not missed.
    CAddRemove_MonitorFrame frame;
    if (!frame.Create(Layer().Matchers[device], &monitor))
    {
        KLOG(Error) << "failure: the reply waiter cannot be registered";
        return false;
    }
    if (!Packet_Send(device, packet))
        return false;
    // The time-out starts after the send, so opening the channel on first use does not shorten it.
    // No ticket is involved: any packet that the monitor matches ends the wait.
    if (!monitor.ManualResetEvent().WaitOne(timeoutMs))
    {
        KLOG(Error) << "failure: no reply on device " << device << " within " << timeoutMs << " ms";
        return false;
    }
    return true;
}

bool DDL_Helper::PacketSet_Add(int device, const SParam_PacketBufferSend& set, unsigned timeoutMs)
{
    KLOG_SCOPE();
    // The size must be a whole number of packets: 3000 bytes of 1000 are three, 3500 are refused.
    // packetSize is tested before the division, so 0 cannot reach it. An empty set needs neither
    // buffer nor packet size, but still needs its event.
    if (!set.completeEvent || set.bufferSize < 0 || (set.bufferSize > 0 && set.buffer == nullptr) ||
        (set.bufferSize > 0 && (set.packetSize <= 0 || set.bufferSize % set.packetSize != 0)))
    {
        KLOG(Error) << "failure: packet set refused: " << set.bufferSize << " bytes of " << set.packetSize
                    << "-byte packets" << (set.completeEvent ? "" : ", no completion event");
        return false;
    }
    SLayer& l = Layer();
    std::shared_lock<std::shared_mutex> use(l.Use);
    if (!Device_Ready(l, device))
        return false;
    // Handled after Device_Ready, so even an empty set fails, with its event unsignalled, when the
    // link is down.
    if (set.bufferSize == 0)
    {
        set.completeEvent->Set();
        return true;
    }
    SStrathenSet queued;
    // Only the pointer is handed on; the caller keeps the bytes alive and unchanged until the
    // event or the end of PacketSet_Cancel.
    queued.Buffer = set.buffer;
    queued.Size = static_cast<uint32_t>(set.bufferSize);
    queued.PacketSize = static_cast<uint32_t>(set.packetSize);
    // The lambda holds its own shared_ptr, so the event outlives the caller's set while the
    // backend may still signal it.
    queued.Completed = [event = set.completeEvent] { event->Set(); };
    return l.Backend->Set_Submit(device, std::move(queued), timeoutMs);
}

bool DDL_Helper::PacketSet_Cancel(int device)
{
    KLOG_SCOPE();
    SLayer& l = Layer();
    std::shared_lock<std::shared_mutex> use(l.Use);
    if (device < 0 || device >= MaxDevices)
    {
        KLOG(Error) << "failure: device " << device << " out of range";
        return false;
    }
    // Without a backend nothing is queued, and the call succeeds.
    if (l.Backend)
        l.Backend->Set_Cancel(device);
    return true;
}

// Works before Initialize too, and the reference stays valid across UnInitialize and a restart,
// because the matchers live in the layer and not in the backend.
PacketMatchProcedure& DDL_Helper::MatchFrame_Get(int device)
{
    SLayer& l = Layer();
    if (device < 0 || device >= MaxDevices)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: device " << device << " out of range; its matcher never receives";
        return l.Nowhere;
    }
    return l.Matchers[device];
}

AutoPacket_Parser& DDL_Helper::AutoPacket_Parser_Get()
{
    return AutoPacket_Parser::Instance();
}

bool DDL_Helper::ExistBoardPacket(int ms)
{
    const int64_t last = Layer().LastReceiveMs.load();
    // The first test keeps the -1 of a silent link from counting as a time. With the last packet
    // at 5000 and the clock at 5300, ms = 500 gives true and ms = 200 false.
    return last >= 0 && CTiberonClock::Now_ms() - last <= ms;
}
