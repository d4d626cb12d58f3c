#include "CEmuPrinter.h"
#include "EmuMotion.h"

#include <algorithm>
#include <atomic>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "EmuPacketFace.h"
#include "EmuPrinterState.h"
#include "EmuRecords.h"
#include "EmuWire.h"

namespace
{
bool Fault_AppliesTo(const SEmuFault& fault, bool control, uint8_t endpoint, bool isReply, uint32_t length,
                     bool readRequest)
{
    const bool replyKind = fault.Kind == EEmuFaultKind::ShortReply || fault.Kind == EEmuFaultKind::GarbledReply;
    if (replyKind && !isReply)
        return false;
    if (fault.Kind == EEmuFaultKind::LateReply && !readRequest)
        return false;
    if (fault.Kind == EEmuFaultKind::PartialWrite && (control || (endpoint & 0x80) != 0))
        return false;
    // Only a longer transfer can stop after its first Bytes.
    if (fault.Kind == EEmuFaultKind::PartialWrite && fault.Bytes != SEmuFault::AllButTwo && length <= fault.Bytes)
        return false;
    switch (fault.Target)
    {
    case EEmuFaultTarget::Any:
        return true;
    case EEmuFaultTarget::Control:
        return control;
    case EEmuFaultTarget::Endpoint:
        return !control && fault.Endpoint == endpoint;
    }
    return false;
}

std::array<uint8_t, 18> DeviceDescriptor_Make(uint16_t bcdUsb, uint16_t vid, uint16_t pid, uint8_t maxPacket0)
{
    return {18, 1, static_cast<uint8_t>(bcdUsb), static_cast<uint8_t>(bcdUsb >> 8), 0, 0, 0, maxPacket0,
            static_cast<uint8_t>(vid), static_cast<uint8_t>(vid >> 8), static_cast<uint8_t>(pid),
            static_cast<uint8_t>(pid >> 8), 0x00, 0x01, 1, 2, 0, 1};
}

// True when the IN endpoint has something to answer: print data, or USB3 register reply records.
bool InQueue_HasData(const CEmuPrinter::SState& s, uint8_t endpoint)
{
    if (s.Personality.Controller == EEmuController::Usb3 && endpoint == EmuWire::Ep_Usb3_RegIn)
        return !s.RegisterReply.empty();
    return !s.Source.empty();
}

bool IsDataOut(const SEmuPersonality& personality, uint8_t endpoint)
{
    return endpoint == (personality.Controller == EEmuController::Usb2 ? EmuWire::Ep_Usb2_DataOut
                                                                       : EmuWire::Ep_Usb3_DataOut);
}

// A bulk OUT transfer that stops after bytes of it reached the board: they count, the transfer
// times out.
EEmuUsbStatus PartialWrite_Stop(CEmuPrinter::SState& s, uint8_t endpoint, uint8_t* data, uint32_t length,
                                uint32_t bytes, uint32_t& moved)
{
    bool wouldHang = false;
    const uint32_t taken = std::min(bytes, length);
    const EEmuUsbStatus status = EmuUsbController::Bulk_Process(s, endpoint, data, taken, moved, wouldHang);
    moved = taken;
    return status == EEmuUsbStatus::Success ? EEmuUsbStatus::Timeout : status;
}
} // namespace

std::optional<SEmuFault> CEmuPrinter::SState::Fault_Take(bool control, uint8_t endpoint, bool isReply, uint32_t length,
                                                         bool readRequest)
{
    for (auto it = Faults.begin(); it != Faults.end(); ++it)
    {
        if (!Fault_AppliesTo(*it, control, endpoint, isReply, length, readRequest))
            continue;
        SEmuFault taken = *it;
        if (--it->Count == 0)
            Faults.erase(it);
        return taken;
    }
    return std::nullopt;
}

void CEmuPrinter::SState::Unplug_Locked()
{
    Present = false;
    ++Plug;
    RegisterReply.clear();
    SerialTarget.reset();
    for (auto& [id, transfer] : Transfers)
    {
        if (!transfer.Done)
        {
            transfer.Done = true;
            transfer.Status = EEmuUsbStatus::NoDevice;
        }
    }
    Cv.notify_all();
    Presence_Tell();
}

SEmuUsbIdentity EmuIdentity_Make(const SEmuPersonality& personality)
{
    SEmuUsbIdentity identity;
    if (personality.Controller == EEmuController::Usb2)
    {
        identity.VendorId = EmuWire::Usb2_VendorId;
        identity.ProductId = EmuWire::Usb2_ProductId;
        identity.BcdUsb = EmuWire::Usb2_BcdUsb;
        identity.HighSpeed = true;
        identity.EndPoints = {{EmuWire::Ep_Usb2_DataOut, 2, 512}, {EmuWire::Ep_Usb2_DataIn, 2, 512}};
        identity.DeviceDescriptor = DeviceDescriptor_Make(identity.BcdUsb, identity.VendorId, identity.ProductId, 64);
    }
    else
    {
        identity.VendorId = EmuWire::Usb3_VendorId;
        identity.ProductId = EmuWire::Usb3_ProductId;
        identity.BcdUsb = EmuWire::Usb3_BcdUsb;
        identity.SuperSpeed = true;
        identity.EndPoints = {{EmuWire::Ep_Usb3_DataOut, 2, 1024},
                              {EmuWire::Ep_Usb3_DataIn, 2, 1024},
                              {EmuWire::Ep_Usb3_RegOut, 2, 1024},
                              {EmuWire::Ep_Usb3_RegIn, 2, 1024}};
        identity.DeviceDescriptor = DeviceDescriptor_Make(identity.BcdUsb, identity.VendorId, identity.ProductId, 9);
    }
    return identity;
}

namespace
{
std::atomic<bool> g_recordsKept{true};
} // namespace

bool EmuRecords::Kept()
{
    return g_recordsKept.load(std::memory_order_relaxed);
}

void EmuRecords::Kept_Set(bool keep)
{
    g_recordsKept.store(keep, std::memory_order_relaxed);
}

CEmuPrinter& CEmuPrinter::Instance()
{
    static CEmuPrinter printer;
    return printer;
}

CEmuPrinter::CEmuPrinter() : m_state(std::make_unique<SState>())
{
    Reset();
}

CEmuPrinter::~CEmuPrinter() = default;

void CEmuPrinter::Reset(const SEmuPersonality& personality)
{
    KLOG_SCOPE();
    m_state->LinkThread_Stop();
    std::unique_lock<std::mutex> lock(m_state->Mutex);
    SState& s = *m_state;
    s.Unplug_Locked();
    s.Present = true;
    s.Personality = personality;
    EmuRegisterMap_Load(personality.RegisterMap, s.Registers);
    EmuMachine::Reset(s.Machine, personality.RegisterMap, s.Registers);
    EmuHeadBoard::Reset(s.HeadBoard);
    EmuPrintRing::Reset(s.PrintRing, personality.RegisterMap);
    EmuFlatbed::Reset(s.Flatbed);
    s.UnplugAtMs = -1;
    s.LinkDownFromMs = s.LinkDownUntilMs = 0;
    s.RegisterFaults.clear();
    s.ReadHooks.clear();
    s.WriteHooks.clear();
    s.StateBlock.fill(0);
    s.McuInfo.clear();
    s.Firmware = {0x01, 0x00, 0x02, 0x05, 0x11, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    s.Speed = personality.Controller == EEmuController::Usb2 ? 1 : 2;
    s.Eeprom.assign(EmuWire::EepromSize, 0xFF);
    s.CtLogic.assign(16, 0);
    s.ShbLogic.assign(16, 0);
    s.LogicPending = EEmuLogicPending::None;
    s.Restarts = s.Resets = s.Heartbeats = s.FifoResets = 0;
    s.Peers.clear();
    s.SerialTarget.reset();
    s.SinkCountOnly = false;
    s.SinkTransfers.clear();
    s.SinkBytes = s.SinkTransferCount = 0;
    s.SinkZeroLength = 0;
    s.Source.clear();
    s.Wire.clear();
    s.RegisterAccess.clear();
    EmuRecords::Kept_Set(true);
    s.Faults.clear();
    s.LateReplies.clear();
    s.Presence_Tell();
    // Transfers still held by an earlier user stay until released; they completed with NoDevice.
    CEmuMotion::Instance().Reset();
    EmuPacketFace_Reset(personality);
}

SEmuPersonality CEmuPrinter::Personality_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Personality;
}

void CEmuPrinter::Device_Unplug()
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    if (m_state->Present)
        m_state->Unplug_Locked();
}

void CEmuPrinter::Device_Plug()
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Present = true;
    m_state->Cv.notify_all();
    m_state->Presence_Tell();
}

void CEmuPrinter::Presence_Listen(PresenceListener listener)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->PresenceListener = std::move(listener);
}

bool CEmuPrinter::Device_IsPresent() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Timeline_Locked();
    return m_state->Present;
}

uint8_t CEmuPrinter::Register_Get(uint16_t address) const
{
    if (address < EmuWire::Register_First || address > EmuWire::Register_Last)
        return 0;
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    EmuMachine::Update(m_state->Machine, m_state->Registers);
    return m_state->Registers[address - EmuWire::Register_First];
}

void CEmuPrinter::Register_Set(uint16_t address, uint8_t value)
{
    if (address < EmuWire::Register_First || address > EmuWire::Register_Last)
        return;
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Registers[address - EmuWire::Register_First] = value;
    // The print-data ring's address registers preset the ring; nothing else reacts to a direct set.
    EmuPrintRing::Written(m_state->PrintRing, m_state->Registers, address, value, value);
}

void CEmuPrinter::Register_HookRead_Set(uint16_t address, ReadHook hook)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->ReadHooks[address] = std::move(hook);
}

void CEmuPrinter::Register_HookWrite_Set(uint16_t address, WriteHook hook)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->WriteHooks[address] = std::move(hook);
}

void CEmuPrinter::StateBlock_Set(const std::array<uint8_t, 16>& block)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->StateBlock = block;
}

void CEmuPrinter::McuInfo_Set(uint16_t address, uint8_t value)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->McuInfo[address] = value;
}

void CEmuPrinter::Firmware_Set(const std::vector<uint8_t>& block)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Firmware = block;
}

void CEmuPrinter::Speed_Set(uint8_t speed)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Speed = speed;
}

uint8_t CEmuPrinter::Eeprom_Get(uint16_t address) const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return address < m_state->Eeprom.size() ? m_state->Eeprom[address] : 0xFF;
}

void CEmuPrinter::Eeprom_Set(uint16_t address, uint8_t value)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    if (address < m_state->Eeprom.size())
        m_state->Eeprom[address] = value;
}

void CEmuPrinter::CtLogic_Set(const std::vector<uint8_t>& block)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->CtLogic = block;
}

void CEmuPrinter::ShbLogic_Set(const std::vector<uint8_t>& block)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->ShbLogic = block;
}

uint32_t CEmuPrinter::Restart_Count() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Restarts;
}

uint32_t CEmuPrinter::Reset_Count() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Resets;
}

uint32_t CEmuPrinter::Heartbeat_Count() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Heartbeats;
}

uint32_t CEmuPrinter::FifoReset_Count() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->FifoResets;
}

void CEmuPrinter::SerialPeer_Add(std::shared_ptr<IEmuSerialPeer> peer)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Peers.push_back(std::move(peer));
}

void CEmuPrinter::BulkSink_CountOnly_Set(bool countOnly)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->SinkCountOnly = countOnly;
}

std::vector<std::vector<uint8_t>> CEmuPrinter::BulkSink_Transfers() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->SinkTransfers;
}

uint64_t CEmuPrinter::BulkSink_Bytes() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->SinkBytes;
}

uint64_t CEmuPrinter::BulkSink_TransferCount() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->SinkTransferCount;
}

uint32_t CEmuPrinter::BulkSink_ZeroLengthCount() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->SinkZeroLength;
}

void CEmuPrinter::BulkSource_Append(const std::vector<uint8_t>& bytes)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Source.insert(m_state->Source.end(), bytes.begin(), bytes.end());
    m_state->Cv.notify_all();
}

void CEmuPrinter::Records_Keep_Set(bool keep)
{
    EmuRecords::Kept_Set(keep);
}

bool CEmuPrinter::Records_Kept() const
{
    return EmuRecords::Kept();
}

std::vector<SEmuWireRecord> CEmuPrinter::Wire_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Wire;
}

std::vector<SEmuRegisterAccess> CEmuPrinter::RegisterAccess_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->RegisterAccess;
}

void CEmuPrinter::Records_Clear()
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Wire.clear();
    m_state->RegisterAccess.clear();
    m_state->SinkTransfers.clear();
    m_state->SinkBytes = m_state->SinkTransferCount = 0;
    m_state->SinkZeroLength = 0;
}

void CEmuPrinter::WireRecords_Clear()
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Wire.clear();
    m_state->RegisterAccess.clear();
}

void CEmuPrinter::PrintRing_Banks_Set(uint32_t banks)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    const EEmuRegisterMap map = m_state->PrintRing.Map;
    EmuPrintRing::Reset(m_state->PrintRing, map);
    m_state->PrintRing.Banks = std::max<uint32_t>(banks, 1);
}

void CEmuPrinter::PrintRing_Preset(uint32_t write, uint32_t read)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    EmuPrintRing::Preset(m_state->PrintRing, write, read);
}

void CEmuPrinter::PrintRing_ReadRate_Set(uint64_t wordsPerSecond)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    EmuPrintRing::Update(m_state->PrintRing);  // the old rate holds up to now
    m_state->PrintRing.Rate = wordsPerSecond;
}

void CEmuPrinter::PrintRing_WriteLag_Set(uint32_t words)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    EmuPrintRing::Lag_Set(m_state->PrintRing, words);
}

uint32_t CEmuPrinter::PrintRing_Write_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return EmuPrintRing::WriteShown(m_state->PrintRing);
}

uint32_t CEmuPrinter::PrintRing_Read_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    EmuPrintRing::Update(m_state->PrintRing);
    return EmuPrintRing::ReadShown(m_state->PrintRing);
}

uint32_t CEmuPrinter::PrintRing_ClearCount() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->PrintRing.Clears;
}

void CEmuPrinter::Fault_Inject(const SEmuFault& fault)
{
    if (fault.Count == 0)
        return;
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Faults.push_back(fault);
}

uint8_t CEmuPrinter::Usb_DeviceCount() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Timeline_Locked();
    // Boards of the packet generation have no USB face.
    return m_state->Present && m_state->Personality.Controller != EEmuController::PacketLink ? 1 : 0;
}

bool CEmuPrinter::Usb_Open(uint8_t index, SEmuUsbIdentity& identity, uint64_t& handle)
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Timeline_Locked();
    const SState& s = *m_state;
    if (!s.Present || index != 0)
    {
        KLOG(Error) << "failure: emulated printer has no device " << int(index);
        return false;
    }
    identity = EmuIdentity_Make(s.Personality);
    handle = s.Plug;
    return true;
}

namespace
{
// Holds a transfer that the board does not answer: until the time-out, or until the board is
// unplugged (at once, or after the fault's delay). Returns the transfer's status.
EEmuUsbStatus Hang_Wait(CEmuPrinter::SState& s, std::unique_lock<std::mutex>& lock, uint64_t handle, uint32_t timeoutMs,
                        const std::optional<SEmuFault>& fault)
{
    const bool unplug = fault && fault->Kind == EEmuFaultKind::UnplugDuringWait;
    const uint32_t waitMs = unplug ? std::min(fault->DelayMs, timeoutMs) : timeoutMs;
    CTiberonClock::Wait_ms(s.Cv, lock, waitMs, [&] { return !s.Handle_IsValid(handle); });
    if (unplug && s.Handle_IsValid(handle) && fault->DelayMs <= timeoutMs)
        s.Unplug_Locked();
    return s.Handle_IsValid(handle) ? EEmuUsbStatus::Timeout : EEmuUsbStatus::NoDevice;
}

void Wire_Record(CEmuPrinter::SState& s, EEmuWireKind kind, uint8_t endpoint, const SEmuSetup& setup,
                 const uint8_t* data, uint32_t count, EEmuUsbStatus status)
{
    if (!EmuRecords::Kept())
        return;
    SEmuWireRecord record;
    record.Kind = kind;
    record.Endpoint = endpoint;
    record.Setup = setup;
    if (data != nullptr && count > 0)
        record.Data.assign(data, data + count);
    record.Status = status;
    s.Wire.push_back(std::move(record));
}
} // namespace

EEmuUsbStatus CEmuPrinter::Usb_Control(uint64_t handle, const SEmuSetup& setup, uint8_t* data, uint32_t& moved,
                                       uint32_t timeoutMs)
{
    SState& s = *m_state;
    moved = 0;
    const bool in = (setup.RequestType & EmuWire::RequestType_DirIn) != 0;
    const bool isReply = in && setup.Request == EmuWire::SerialRead;
    std::optional<SEmuFault> fault;
    {
        std::unique_lock<std::mutex> lock(s.Mutex);
        s.Timeline_Locked();
        EEmuUsbStatus status = EEmuUsbStatus::Success;
        if (!s.Handle_IsValid(handle))
            status = EEmuUsbStatus::NoDevice;
        else if (s.LinkDown_Locked())
            status = EEmuUsbStatus::Timeout;
        else
        {
            fault = s.Fault_Take(true, 0, isReply);
            if (fault && fault->Kind == EEmuFaultKind::Fail)
                status = EEmuUsbStatus::Stall;
            else if (fault && (fault->Kind == EEmuFaultKind::Timeout || fault->Kind == EEmuFaultKind::UnplugDuringWait))
                status = Hang_Wait(s, lock, handle, timeoutMs, fault);
        }
        if (status != EEmuUsbStatus::Success)
        {
            Wire_Record(s, EEmuWireKind::Control, 0, setup, in ? nullptr : data, in ? 0 : setup.Length, status);
            return status;
        }
    }
    const EEmuUsbStatus status = EmuUsbController::Control_Process(s, setup, data, moved);
    if (status == EEmuUsbStatus::Success && fault)
        EmuUsbController::ReplyFault_Apply(fault->Kind, false, data, moved);
    std::lock_guard<std::mutex> lock(s.Mutex);
    Wire_Record(s, EEmuWireKind::Control, 0, setup, data, in ? moved : setup.Length, status);
    return status;
}

EEmuUsbStatus CEmuPrinter::Usb_Bulk(uint64_t handle, uint8_t endpoint, uint8_t* data, uint32_t length,
                                    uint32_t& moved, uint32_t timeoutMs)
{
    SState& s = *m_state;
    moved = 0;
    const bool in = (endpoint & 0x80) != 0;
    const bool usb3 = s.Personality.Controller == EEmuController::Usb3;
    const bool isReply = endpoint == EmuWire::Ep_Usb3_RegIn && usb3;
    const bool readRequest = usb3 && endpoint == EmuWire::Ep_Usb3_RegOut && data != nullptr &&
                             length >= EmuWire::RecordSize && data[3] == EmuWire::Record_Read;
    const EEmuWireKind kind = in ? EEmuWireKind::BulkIn : EEmuWireKind::BulkOut;
    std::optional<SEmuFault> fault;
    bool countOnlyData = false;
    size_t repliesBefore = 0;
    {
        std::unique_lock<std::mutex> lock(s.Mutex);
        countOnlyData = s.SinkCountOnly && IsDataOut(s.Personality, endpoint);
        s.Timeline_Locked();
        repliesBefore = s.RegisterReply.size();
        EEmuUsbStatus status = EEmuUsbStatus::Success;
        if (!s.Handle_IsValid(handle))
            status = EEmuUsbStatus::NoDevice;
        else if (s.LinkDown_Locked())
            status = EEmuUsbStatus::Timeout;
        else
        {
            fault = s.Fault_Take(false, endpoint, isReply, length, readRequest);
            if (fault && fault->Kind == EEmuFaultKind::Fail)
                status = EEmuUsbStatus::Stall;
            else if (fault && (fault->Kind == EEmuFaultKind::Timeout || fault->Kind == EEmuFaultKind::UnplugDuringWait))
                status = Hang_Wait(s, lock, handle, timeoutMs, fault);
        }
        if (status != EEmuUsbStatus::Success)
        {
            if (!countOnlyData)
                Wire_Record(s, kind, endpoint, {}, in ? nullptr : data, in ? 0 : length, status);
            return status;
        }
    }
    bool wouldHang = false;
    EEmuUsbStatus status = EEmuUsbStatus::Success;
    if (fault && fault->Kind == EEmuFaultKind::PartialWrite && !in && fault->Bytes != SEmuFault::AllButTwo)
        status = PartialWrite_Stop(s, endpoint, data, length, fault->Bytes, moved);
    else if (fault && fault->Kind == EEmuFaultKind::PartialWrite && !in && length >= 2)
    {
        const uint32_t taken = length - 2;
        status = EmuUsbController::Bulk_Process(s, endpoint, data, taken - taken % EmuWire::RecordSize, moved, wouldHang);
        moved = taken;
    }
    else
        status = EmuUsbController::Bulk_Process(s, endpoint, data, length, moved, wouldHang);
    std::unique_lock<std::mutex> lock(s.Mutex);
    // The reply records this transfer's read requests queued are held back until their time.
    // The board answers in order, so replies to later requests wait behind a late one.
    const bool late = fault && fault->Kind == EEmuFaultKind::LateReply;
    if ((late || (readRequest && !s.LateReplies.empty())) && status == EEmuUsbStatus::Success &&
        s.RegisterReply.size() > repliesBefore)
    {
        const auto first = s.RegisterReply.begin() + static_cast<std::ptrdiff_t>(repliesBefore);
        const int64_t due = late ? CTiberonClock::Now_ms() + fault->DelayMs : s.LateReplies.back().first;
        s.LateReplies.emplace_back(std::max(due, s.LateReplies.empty() ? due : s.LateReplies.back().first),
                                   std::vector<uint8_t>(first, s.RegisterReply.end()));
        s.RegisterReply.erase(first, s.RegisterReply.end());
    }
    if (late)
        fault.reset();
    // Nothing to answer yet: wait for data (the source may be filled meanwhile) or the time-out.
    const int64_t deadline = CTiberonClock::Now_ms() + timeoutMs;
    while (wouldHang)
    {
        s.Timeline_Locked();
        const int64_t now = CTiberonClock::Now_ms();
        const int64_t left = deadline - now;
        if (!s.Handle_IsValid(handle) || (left <= 0 && !InQueue_HasData(s, endpoint)))
        {
            status = s.Handle_IsValid(handle) ? EEmuUsbStatus::Timeout : EEmuUsbStatus::NoDevice;
            break;
        }
        // A late reply falling due wakes the wait.
        int64_t waitMs = std::max<int64_t>(left, 0);
        if (isReply && !s.LateReplies.empty())
            waitMs = std::clamp<int64_t>(s.LateReplies.front().first - now, 0, waitMs);
        CTiberonClock::Wait_ms(s.Cv, lock, static_cast<uint32_t>(waitMs),
                               [&] { return InQueue_HasData(s, endpoint) || !s.Handle_IsValid(handle); });
        s.Timeline_Locked();
        lock.unlock();
        status = EmuUsbController::Bulk_Process(s, endpoint, data, length, moved, wouldHang);
        lock.lock();
    }
    if (status == EEmuUsbStatus::Success && fault)
    {
        lock.unlock();
        EmuUsbController::ReplyFault_Apply(fault->Kind, true, data, moved);
        lock.lock();
    }
    if (!countOnlyData)
        Wire_Record(s, kind, endpoint, {}, data, in ? moved : length, status);
    return status;
}

uint64_t CEmuPrinter::Usb_Submit(uint64_t handle, uint8_t endpoint, uint8_t* data, uint32_t length)
{
    SState& s = *m_state;
    const bool in = (endpoint & 0x80) != 0;
    SEmuTransfer transfer;
    transfer.Endpoint = endpoint;
    transfer.Data = data;
    transfer.Length = length;
    std::optional<SEmuFault> fault;
    {
        std::lock_guard<std::mutex> lock(s.Mutex);
        s.Timeline_Locked();
        if (!s.Handle_IsValid(handle))
        {
            transfer.Done = true;
            transfer.Status = EEmuUsbStatus::NoDevice;
        }
        else if (s.LinkDown_Locked())
        {
            transfer.Done = true;
            transfer.Status = EEmuUsbStatus::Timeout;
        }
        else
        {
            // The same faults as a synchronous transfer: a caller may wait for either kind.
            const bool isReply = endpoint == EmuWire::Ep_Usb3_RegIn && s.Personality.Controller == EEmuController::Usb3;
            fault = s.Fault_Take(false, endpoint, isReply, length);
            if (fault && fault->Kind == EEmuFaultKind::Fail)
            {
                transfer.Done = true;
                transfer.Status = EEmuUsbStatus::Stall;
            }
            else if (fault && fault->Kind == EEmuFaultKind::UnplugDuringWait)
                transfer.UnplugAtMs = CTiberonClock::Now_ms() + fault->DelayMs;
        }
    }
    transfer.Held = !transfer.Done && fault &&
                    (fault->Kind == EEmuFaultKind::Timeout || fault->Kind == EEmuFaultKind::UnplugDuringWait);
    if (!transfer.Done && !transfer.Held)
    {
        bool wouldHang = false;
        if (fault && fault->Kind == EEmuFaultKind::PartialWrite && !in && fault->Bytes != SEmuFault::AllButTwo)
            transfer.Status = PartialWrite_Stop(s, endpoint, data, length, fault->Bytes, transfer.Moved);
        else if (fault && fault->Kind == EEmuFaultKind::PartialWrite && !in && length >= 2)
        {
            const uint32_t taken = length - 2;
            transfer.Status = EmuUsbController::Bulk_Process(s, endpoint, data, taken - taken % EmuWire::RecordSize,
                                                             transfer.Moved, wouldHang);
            transfer.Moved = taken;
        }
        else
            transfer.Status = EmuUsbController::Bulk_Process(s, endpoint, data, length, transfer.Moved, wouldHang);
        if (fault && (fault->Kind == EEmuFaultKind::ShortReply || fault->Kind == EEmuFaultKind::GarbledReply))
            transfer.ReplyFault = fault->Kind;
        if (!wouldHang && transfer.Status == EEmuUsbStatus::Success && transfer.ReplyFault)
            EmuUsbController::ReplyFault_Apply(*transfer.ReplyFault, true, data, transfer.Moved);
        // An IN transfer with nothing to answer stays pending until data, a cancel or an unplug.
        transfer.Done = !wouldHang;
    }
    std::lock_guard<std::mutex> lock(s.Mutex);
    const bool countOnlyData = s.SinkCountOnly && IsDataOut(s.Personality, endpoint);
    if (transfer.Done && !countOnlyData)
        Wire_Record(s, (endpoint & 0x80) ? EEmuWireKind::BulkIn : EEmuWireKind::BulkOut, endpoint, {}, data,
                    (endpoint & 0x80) ? transfer.Moved : length, transfer.Status);
    const uint64_t id = s.NextTransfer++;
    s.Transfers.emplace(id, transfer);
    return id;
}

bool CEmuPrinter::Usb_Wait(uint64_t id, uint32_t ms)
{
    SState& s = *m_state;
    std::unique_lock<std::mutex> lock(s.Mutex);
    auto it = s.Transfers.find(id);
    if (it == s.Transfers.end())
        return false;
    const int64_t deadline = CTiberonClock::Now_ms() + ms;
    for (;;)
    {
        SEmuTransfer& transfer = s.Transfers.at(id);
        if (transfer.Done)
            return true;
        const int64_t now = CTiberonClock::Now_ms();
        if (transfer.UnplugAtMs >= 0 && now >= transfer.UnplugAtMs)
        {
            s.Unplug_Locked();
            continue;
        }
        if (now >= deadline)
            return false;
        // IN transfers waiting for the source poll it; everything else waits for a cancel or unplug.
        if ((transfer.Endpoint & 0x80) != 0 && !transfer.Held && InQueue_HasData(s, transfer.Endpoint))
        {
            lock.unlock();
            bool wouldHang = false;
            uint32_t moved = 0;
            const EEmuUsbStatus status =
                EmuUsbController::Bulk_Process(s, transfer.Endpoint, transfer.Data, transfer.Length, moved, wouldHang);
            lock.lock();
            SEmuTransfer& again = s.Transfers.at(id);
            if (!wouldHang && !again.Done)
            {
                if (status == EEmuUsbStatus::Success && again.ReplyFault)
                    EmuUsbController::ReplyFault_Apply(*again.ReplyFault, true, again.Data, moved);
                again.Done = true;
                again.Status = status;
                again.Moved = moved;
                Wire_Record(s, EEmuWireKind::BulkIn, again.Endpoint, {}, again.Data, moved, status);
            }
            continue;
        }
        int64_t until = deadline;
        if (transfer.UnplugAtMs >= 0)
            until = std::min(until, transfer.UnplugAtMs);
        CTiberonClock::Wait_ms(s.Cv, lock, static_cast<uint32_t>(std::max<int64_t>(until - now, 1)),
                               [&] {
                                   const SEmuTransfer& t = s.Transfers.at(id);
                                   return t.Done || ((t.Endpoint & 0x80) != 0 && !t.Held && InQueue_HasData(s, t.Endpoint));
                               });
    }
}

void CEmuPrinter::Usb_Cancel(uint64_t id)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    auto it = m_state->Transfers.find(id);
    if (it == m_state->Transfers.end() || it->second.Done)
        return;
    it->second.Done = true;
    it->second.Status = EEmuUsbStatus::Cancelled;
    it->second.Moved = 0;
    m_state->Cv.notify_all();
}

EEmuUsbStatus CEmuPrinter::Usb_Release(uint64_t id, uint32_t& moved)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    moved = 0;
    auto it = m_state->Transfers.find(id);
    if (it == m_state->Transfers.end())
        return EEmuUsbStatus::NoDevice;
    if (!it->second.Done)
    {
        // The board drops what it still held; the caller's buffer is no longer touched.
        it->second.Done = true;
        it->second.Status = EEmuUsbStatus::Cancelled;
    }
    moved = it->second.Moved;
    const EEmuUsbStatus status = it->second.Status;
    m_state->Transfers.erase(it);
    return status;
}
