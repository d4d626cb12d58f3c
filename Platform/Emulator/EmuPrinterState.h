#pragma once
// Inner state of the emulated printer, shared by its source files only.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "CEmuPrinter.h"
#include "EmuFlatbed.h"
#include "EmuHeadBoard.h"
#include "EmuMachine.h"
#include "EmuPrintRing.h"
#include "EmuRegisterMap.h"

struct SEmuTransfer
{
    uint8_t Endpoint = 0;
    uint8_t* Data = nullptr;
    uint32_t Length = 0;
    bool Done = false;
    EEmuUsbStatus Status = EEmuUsbStatus::Success;
    uint32_t Moved = 0;
    bool Held = false;        // a fault holds it until cancel or unplug
    int64_t UnplugAtMs = -1;  // clock time at which a held transfer unplugs the board
    std::optional<EEmuFaultKind> ReplyFault;  // applied to the answer when it comes
};

enum class EEmuLogicPending : uint8_t
{
    None,
    Ct,
    Shb,
};

struct CEmuPrinter::SState
{
    mutable std::mutex Mutex;
    std::condition_variable Cv;  // presence changes and transfer completions

    SEmuPersonality Personality;
    bool Present = true;
    CEmuPrinter::PresenceListener PresenceListener;  // told of every presence change
    uint64_t Plug = 1;  // handles are plug numbers; an unplug or reset starts a new one

    EmuRegisterFile Registers{};
    SEmuMachine Machine;  // motors, flash, latches behind the registers (EmuMachine.cpp)
    SEmuHeadBoard HeadBoard;  // the head boards' blocks 0x4100-0x44FF (EmuHeadBoard.cpp)
    SEmuPrintRing PrintRing;  // the print-data memory's addresses (EmuPrintRing.cpp)
    SEmuFlatbed Flatbed;      // the flatbed machine's pass, warnings, UV and inputs (EmuFlatbed.cpp)
    std::unordered_map<uint16_t, ReadHook> ReadHooks;
    std::unordered_map<uint16_t, WriteHook> WriteHooks;

    std::array<uint8_t, 16> StateBlock{};
    std::unordered_map<uint16_t, uint8_t> McuInfo;
    std::vector<uint8_t> Firmware;
    uint8_t Speed = 0;
    std::vector<uint8_t> Eeprom;
    std::vector<uint8_t> CtLogic;
    std::vector<uint8_t> ShbLogic;
    EEmuLogicPending LogicPending = EEmuLogicPending::None;
    uint32_t Restarts = 0;
    uint32_t Resets = 0;
    uint32_t Heartbeats = 0;
    uint32_t FifoResets = 0;

    std::vector<std::shared_ptr<IEmuSerialPeer>> Peers;
    std::shared_ptr<IEmuSerialPeer> SerialTarget;  // peer addressed by the last serial send

    std::deque<uint8_t> RegisterReply;  // USB3 reply records not yet read
    // USB3 reply records held back by a LateReply fault, with the clock time they reach RegisterReply.
    std::deque<std::pair<int64_t, std::vector<uint8_t>>> LateReplies;

    bool SinkCountOnly = false;
    std::vector<std::vector<uint8_t>> SinkTransfers;
    uint64_t SinkBytes = 0;
    uint64_t SinkTransferCount = 0;
    uint32_t SinkZeroLength = 0;
    std::deque<uint8_t> Source;

    std::vector<SEmuWireRecord> Wire;
    std::vector<SEmuRegisterAccess> RegisterAccess;
    std::deque<SEmuFault> Faults;

    std::map<uint64_t, SEmuTransfer> Transfers;
    uint64_t NextTransfer = 1;

    // Faults of the link (EmuFlatbed.cpp): an unplug due at a clock time (-1: none), a span of clock time
    // in which every transfer fails, the thread that tells the span's end, refused register accesses.
    int64_t UnplugAtMs = -1;
    int64_t LinkDownFromMs = 0;
    int64_t LinkDownUntilMs = 0;
    std::thread LinkThread;
    bool LinkThreadStop = false;
    std::condition_variable LinkCv;
    std::deque<SEmuRegisterFault> RegisterFaults;

    ~SState() { LinkThread_Stop(); }
    // An unplug that is due happens now; late register replies that are due reach the IN queue.
    void Timeline_Locked();
    bool LinkDown_Locked() const;
    // Takes one refusal of a wire access to the address; takes the lock.
    bool RegisterFault_Take(uint16_t address, bool write);
    // Stops and joins the span's thread; takes the lock, so never called with it held.
    void LinkThread_Stop();

    // Takes the first queued fault that applies to this transfer; reply faults apply only to replies.
    // readRequest: a USB3 transfer of read requests on 0x02 (the one LateReply applies to).
    std::optional<SEmuFault> Fault_Take(bool control, uint8_t endpoint, bool isReply, uint32_t length = 0xFFFFFFFF,
                                        bool readRequest = false);
    // Unplugs: new plug number, held transfers complete with NoDevice, waiters wake.
    void Unplug_Locked();
    void Presence_Tell() const
    {
        if (PresenceListener)
            PresenceListener();
    }
    bool Handle_IsValid(uint64_t handle) const { return Present && handle == Plug; }
};

// Descriptor facts and endpoint list of a personality.
SEmuUsbIdentity EmuIdentity_Make(const SEmuPersonality& personality);

// The board's answers to requests and records (CEmuUsbController.cpp). Called without the lock held.
namespace EmuUsbController
{
// Answers a control request; returns Stall for requests the board does not know.
EEmuUsbStatus Control_Process(CEmuPrinter::SState& state, const SEmuSetup& setup, uint8_t* data, uint32_t& moved);
// Answers a bulk transfer; wouldHang: the board has nothing to answer yet (IN) and the caller waits.
EEmuUsbStatus Bulk_Process(CEmuPrinter::SState& state, uint8_t endpoint, uint8_t* data, uint32_t length,
                           uint32_t& moved, bool& wouldHang);
// Applies a reply fault to answered bytes (register records or a serial answer).
void ReplyFault_Apply(EEmuFaultKind kind, bool registerReply, uint8_t* data, uint32_t& moved);
} // namespace EmuUsbController
