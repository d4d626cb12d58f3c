// What the main board answers on USB. The request codes and record layouts are in EmuWire.h.
#include <algorithm>
#include <cstring>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "EmuPrinterState.h"
#include "EmuRecords.h"
#include "EmuWire.h"

namespace
{
using SState = CEmuPrinter::SState;

bool Register_InRange(uint32_t address)
{
    return address >= EmuWire::Register_First && address <= EmuWire::Register_Last;
}

// A register read from the wire: stored value, passed through the address's read hook.
uint8_t Register_WireRead(SState& s, uint16_t address)
{
    uint8_t value = 0;
    CEmuPrinter::ReadHook hook;
    {
        std::lock_guard<std::mutex> lock(s.Mutex);
        EmuMachine::Update(s.Machine, s.Registers);
        EmuFlatbed::Update(s.Flatbed, s.Machine, s.HeadBoard, s.Registers);
        if (Register_InRange(address))
        {
            EmuPrintRing::Read(s.PrintRing, s.Registers, address);
            value = EmuMachine::Read(s.Machine, s.Registers, address, s.Registers[address - EmuWire::Register_First]);
            value = EmuHeadBoard::Read(s.HeadBoard, s.Registers, address, value);
            value = EmuFlatbed::Read(s.Flatbed, s.Machine, s.Registers, s.Personality.RegisterMap, address, value);
        }
        auto it = s.ReadHooks.find(address);
        if (it != s.ReadHooks.end())
            hook = it->second;
    }
    if (hook)
        value = hook(address, value);
    std::lock_guard<std::mutex> lock(s.Mutex);
    if (EmuRecords::Kept())
        s.RegisterAccess.push_back({false, address, value});
    return value;
}

// A register write from the wire: stored, then the address's write hook runs.
void Register_WireWrite(SState& s, uint16_t address, uint8_t value)
{
    CEmuPrinter::WriteHook hook;
    {
        std::lock_guard<std::mutex> lock(s.Mutex);
        if (Register_InRange(address))
        {
            EmuMachine::Update(s.Machine, s.Registers);
            EmuFlatbed::Update(s.Flatbed, s.Machine, s.HeadBoard, s.Registers);
            uint8_t& stored = s.Registers[address - EmuWire::Register_First];
            const uint8_t old = stored;
            stored = value;
            EmuMachine::Written(s.Machine, s.Registers, address, old, value);
            EmuHeadBoard::Written(s.HeadBoard, s.Registers, address, old, value);
            EmuFlatbed::Written(s.Flatbed, s.Machine, s.Registers, address, old, value);
            EmuPrintRing::Written(s.PrintRing, s.Registers, address, old, value);
        }
        if (EmuRecords::Kept())
            s.RegisterAccess.push_back({true, address, value});
        auto it = s.WriteHooks.find(address);
        if (it != s.WriteHooks.end())
            hook = it->second;
    }
    if (hook)
        hook(address, value);
}

uint32_t Block_Answer(const std::vector<uint8_t>& block, uint8_t* data, uint32_t length)
{
    if (length == 0)
        return 0;
    std::memset(data, 0, length);
    if (!block.empty())
        std::memcpy(data, block.data(), std::min<size_t>(length, block.size()));
    return length;
}

// ---- serial pass-through ----------------------------------------------------------------------------
void Serial_Send(SState& s, const uint8_t* data, uint32_t length)
{
    const std::vector<uint8_t> frame(data, data + length);
    std::shared_ptr<IEmuSerialPeer> target;
    {
        std::lock_guard<std::mutex> lock(s.Mutex);
        size_t best = 0;
        for (const auto& peer : s.Peers)
        {
            const size_t match = peer->Frame_MatchLength(frame);
            if (match > best)
            {
                best = match;
                target = peer;
            }
        }
        s.SerialTarget = target;
    }
    if (target)
        target->Frame_Receive(frame);
}

// Answer: a length byte (bytes received from the peer), then the frame. A silent peer leaves the
// board waiting the caller's wait value, then answering a length of 0.
uint32_t Serial_Read(SState& s, uint16_t waitMs, uint8_t* data, uint32_t length)
{
    std::shared_ptr<IEmuSerialPeer> target;
    {
        std::lock_guard<std::mutex> lock(s.Mutex);
        target = s.SerialTarget;
    }
    const uint32_t count = length > 0 ? length - 1 : 0;
    std::optional<SEmuSerialReply> reply;
    if (target)
        reply = target->Reply_Take(count);
    if (length > 0)
        std::memset(data, 0, length);
    if (!reply)
    {
        CTiberonClock::Sleep_ms(waitMs);
        return length;
    }
    if (length == 0)
        return 0;
    data[0] = reply->LengthByte.value_or(static_cast<uint8_t>(std::min<size_t>(reply->Frame.size(), 0xFF)));
    if (!reply->Frame.empty())
        std::memcpy(data + 1, reply->Frame.data(), std::min<size_t>(count, reply->Frame.size()));
    return length;
}

// ---- requests of both controllers ---------------------------------------------------------------------
bool Common_Process(SState& s, const SEmuSetup& setup, uint8_t* data, uint32_t& moved)
{
    const bool in = (setup.RequestType & EmuWire::RequestType_DirIn) != 0;
    if ((setup.RequestType & EmuWire::RequestType_TypeMask) == EmuWire::RequestType_Standard)
    {
        if (!in || setup.Request != EmuWire::StdRequest_GetDescriptor || setup.Value != EmuWire::Descriptor_Device)
            return false;
        SEmuUsbIdentity identity;
        {
            std::lock_guard<std::mutex> lock(s.Mutex);
            identity = EmuIdentity_Make(s.Personality);
        }
        moved = Block_Answer({identity.DeviceDescriptor.begin(), identity.DeviceDescriptor.end()}, data,
                             std::min<uint32_t>(setup.Length, 18));
        return true;
    }
    if (setup.Request == EmuWire::SerialSend && !in)
    {
        if (setup.Value == EmuWire::LogicFrameValue && setup.Index == EmuWire::LogicFrameIndex && setup.Length >= 3)
        {
            // CT frame: AA 88 10 ...; SHB frame: AA 88 00 ...
            std::lock_guard<std::mutex> lock(s.Mutex);
            s.LogicPending = data[2] == 0x10 ? EEmuLogicPending::Ct : EEmuLogicPending::Shb;
        }
        else
            Serial_Send(s, data, setup.Length);
        moved = setup.Length;
        return true;
    }
    if (setup.Request == EmuWire::SerialRead && in)
    {
        std::unique_lock<std::mutex> lock(s.Mutex);
        const bool ctRead = setup.Value == EmuWire::LogicReadValue && setup.Index == EmuWire::CtLogicReadIndex;
        const bool logicRead = setup.Value == EmuWire::LogicReadValue && s.LogicPending != EEmuLogicPending::None;
        if (ctRead || logicRead)
        {
            const bool shb = !ctRead && s.LogicPending == EEmuLogicPending::Shb;
            s.LogicPending = EEmuLogicPending::None;
            moved = Block_Answer(shb ? s.ShbLogic : s.CtLogic, data, setup.Length);
            return true;
        }
        lock.unlock();
        moved = Serial_Read(s, setup.Value, data, setup.Length);
        return true;
    }
    if (setup.Request == EmuWire::Firmware && in && setup.Value == 0 && setup.Index == 0)
    {
        std::lock_guard<std::mutex> lock(s.Mutex);
        moved = Block_Answer(s.Firmware, data, setup.Length);
        return true;
    }
    return false;
}

// ---- vendor requests of the USB2 controller ---------------------------------------------------------------
bool Usb2_Process(SState& s, const SEmuSetup& setup, uint8_t* data, uint32_t& moved)
{
    const bool in = (setup.RequestType & EmuWire::RequestType_DirIn) != 0;
    const uint32_t address = static_cast<uint32_t>(setup.Index) - EmuWire::Usb2_RegIndexOffset;
    switch (setup.Request)
    {
    case EmuWire::Usb2_RegWrite:
        if (in || !Register_InRange(address) || s.RegisterFault_Take(static_cast<uint16_t>(address), true))
            return false;
        Register_WireWrite(s, static_cast<uint16_t>(address), static_cast<uint8_t>(setup.Value));
        moved = setup.Length;
        return true;
    case EmuWire::Usb2_RegRead:
        if (!in || !Register_InRange(address) || setup.Length < 1 ||
            s.RegisterFault_Take(static_cast<uint16_t>(address), false))
            return false;
        std::memset(data, 0, setup.Length);
        data[0] = Register_WireRead(s, static_cast<uint16_t>(address));
        moved = setup.Length;
        return true;
    case EmuWire::Usb2_McuInfo:
    {
        if (!in || setup.Length < 2)
            return false;
        std::lock_guard<std::mutex> lock(s.Mutex);
        std::memset(data, 0, setup.Length);
        auto it = s.McuInfo.find(setup.Index);
        data[1] = it != s.McuInfo.end() ? it->second : 0;
        moved = setup.Length;
        return true;
    }
    case EmuWire::Usb2_State:
    {
        if (!in)
            return false;
        std::lock_guard<std::mutex> lock(s.Mutex);
        moved = Block_Answer({s.StateBlock.begin(), s.StateBlock.end()}, data, setup.Length);
        return true;
    }
    case EmuWire::Usb2_FifoReset:
    {
        if (in)
            return false;
        std::lock_guard<std::mutex> lock(s.Mutex);
        ++s.FifoResets;
        moved = setup.Length;
        return true;
    }
    case EmuWire::Usb2_Speed:
    {
        if (!in || setup.Length < 1)
            return false;
        std::lock_guard<std::mutex> lock(s.Mutex);
        std::memset(data, 0, setup.Length);
        data[0] = s.Speed;
        moved = setup.Length;
        return true;
    }
    case EmuWire::Usb2_EepromRead:
    {
        std::lock_guard<std::mutex> lock(s.Mutex);
        if (!in || setup.Length != 2 || setup.Index + 1u >= s.Eeprom.size())
            return false;
        data[0] = s.Eeprom[setup.Index];
        data[1] = s.Eeprom[setup.Index + 1u];
        moved = 2;
        return true;
    }
    case EmuWire::Usb2_EepromWrite:
    {
        // The check byte guards the address and the data against a corrupted setup packet.
        const uint8_t byte = static_cast<uint8_t>(setup.Value);
        const uint8_t check = static_cast<uint8_t>(setup.Value >> 8);
        const uint8_t expected = static_cast<uint8_t>((setup.Index & 0xFF) + (setup.Index >> 8) + byte);
        std::lock_guard<std::mutex> lock(s.Mutex);
        if (in || setup.Length != 0 || check != expected || setup.Index >= s.Eeprom.size())
            return false;
        s.Eeprom[setup.Index] = byte;
        moved = 0;
        return true;
    }
    default:
        return Common_Process(s, setup, data, moved);
    }
}

// ---- vendor requests of the USB3 controller ---------------------------------------------------------------
bool Usb3_Process(SState& s, const SEmuSetup& setup, uint8_t* data, uint32_t& moved)
{
    const bool in = (setup.RequestType & EmuWire::RequestType_DirIn) != 0;
    const bool vendor = (setup.RequestType & EmuWire::RequestType_TypeMask) == EmuWire::RequestType_Vendor;
    if (vendor && setup.Request == EmuWire::Usb3_Restart && !in)
    {
        std::lock_guard<std::mutex> lock(s.Mutex);
        ++s.Restarts;
        moved = setup.Length;
        return true;
    }
    if (vendor && setup.Request == EmuWire::Firmware && in &&
        (setup.Index == EmuWire::Usb3_ResetIndex || setup.Value == EmuWire::Usb3_HeartbeatValue))
    {
        std::lock_guard<std::mutex> lock(s.Mutex);
        ++(setup.Index == EmuWire::Usb3_ResetIndex ? s.Resets : s.Heartbeats);
        moved = Block_Answer({}, data, setup.Length);
        return true;
    }
    if (vendor && setup.Request == EmuWire::Usb3_FastCmd && !in && setup.Index == EmuWire::Usb3_FastCmdIndex)
    {
        if (setup.Length != 8)
            return false;
        uint8_t sum = 0;
        for (int i = 0; i < 7; ++i)
            sum = static_cast<uint8_t>(sum + data[i]);
        if (sum != data[7])
            return false;
        moved = 8;
        return true;
    }
    return Common_Process(s, setup, data, moved);
}

// USB3 register records on endpoint 0x02: writes are applied, a read request queues its reply records.
bool Usb3_RecordsProcess(SState& s, const uint8_t* data, uint32_t length)
{
    if (length % EmuWire::RecordSize != 0)
        return false;
    for (uint32_t offset = 0; offset < length; offset += EmuWire::RecordSize)
    {
        const uint8_t* record = data + offset;
        const uint16_t address = static_cast<uint16_t>(record[1] | (record[2] << 8));
        if (record[3] == EmuWire::Record_Write)
        {
            if (s.RegisterFault_Take(address, true))
                return false;
            Register_WireWrite(s, address, record[0]);
        }
        else if (record[3] == EmuWire::Record_Read)
        {
            const uint32_t count = record[0] + 1u;
            for (uint32_t i = 0; i < count; ++i)
                if (s.RegisterFault_Take(static_cast<uint16_t>(address + i), false))
                    return false;
            std::vector<uint8_t> reply;
            reply.reserve(count * EmuWire::RecordSize);
            for (uint32_t i = 0; i < count; ++i)
            {
                const uint16_t a = static_cast<uint16_t>(address + i);
                reply.insert(reply.end(), {Register_WireRead(s, a), static_cast<uint8_t>(a),
                                           static_cast<uint8_t>(a >> 8), EmuWire::Record_Read});
            }
            std::lock_guard<std::mutex> lock(s.Mutex);
            s.RegisterReply.insert(s.RegisterReply.end(), reply.begin(), reply.end());
            s.Cv.notify_all();  // a reply read may be waiting already
        }
        else
            return false;
    }
    return true;
}

uint32_t Queue_Take(std::deque<uint8_t>& queue, uint8_t* data, uint32_t length)
{
    const uint32_t n = static_cast<uint32_t>(std::min<size_t>(length, queue.size()));
    std::copy_n(queue.begin(), n, data);
    queue.erase(queue.begin(), queue.begin() + n);
    return n;
}

void Sink_Take(SState& s, const uint8_t* data, uint32_t length)
{
    std::lock_guard<std::mutex> lock(s.Mutex);
    s.SinkBytes += length;
    EmuPrintRing::Data_Taken(s.PrintRing, length);
    ++s.SinkTransferCount;
    if (length == 0)
        ++s.SinkZeroLength;
    if (!s.SinkCountOnly && EmuRecords::Kept())
        s.SinkTransfers.emplace_back(data, data + length);
}
} // namespace

namespace EmuUsbController
{
EEmuUsbStatus Control_Process(SState& s, const SEmuSetup& setup, uint8_t* data, uint32_t& moved)
{
    KLOG_SCOPE();
    moved = 0;
    EEmuController controller;
    {
        std::lock_guard<std::mutex> lock(s.Mutex);
        controller = s.Personality.Controller;
    }
    const bool ok = controller == EEmuController::Usb2 ? Usb2_Process(s, setup, data, moved)
                                                       : Usb3_Process(s, setup, data, moved);
    if (!ok)
    {
        KLOG(Board) << "emulated board stalls request 0x" << std::hex << int(setup.Request) << " type 0x"
                    << int(setup.RequestType) << " value 0x" << setup.Value << " index 0x" << setup.Index;
        moved = 0;
        return EEmuUsbStatus::Stall;
    }
    return EEmuUsbStatus::Success;
}

EEmuUsbStatus Bulk_Process(SState& s, uint8_t endpoint, uint8_t* data, uint32_t length, uint32_t& moved,
                           bool& wouldHang)
{
    moved = 0;
    wouldHang = false;
    EEmuController controller;
    {
        std::lock_guard<std::mutex> lock(s.Mutex);
        controller = s.Personality.Controller;
    }
    const bool usb2 = controller == EEmuController::Usb2;
    const uint8_t dataOut = usb2 ? EmuWire::Ep_Usb2_DataOut : EmuWire::Ep_Usb3_DataOut;
    const uint8_t dataIn = usb2 ? EmuWire::Ep_Usb2_DataIn : EmuWire::Ep_Usb3_DataIn;
    if (endpoint == dataOut)
    {
        Sink_Take(s, data, length);
        moved = length;
        return EEmuUsbStatus::Success;
    }
    if (!usb2 && endpoint == EmuWire::Ep_Usb3_RegOut)
    {
        if (!Usb3_RecordsProcess(s, data, length))
            return EEmuUsbStatus::Stall;
        moved = length;
        return EEmuUsbStatus::Success;
    }
    std::lock_guard<std::mutex> lock(s.Mutex);
    std::deque<uint8_t>* queue = nullptr;
    if (endpoint == dataIn)
        queue = &s.Source;
    else if (!usb2 && endpoint == EmuWire::Ep_Usb3_RegIn)
        queue = &s.RegisterReply;
    if (queue == nullptr)
        return EEmuUsbStatus::Stall;
    if (queue->empty())
    {
        wouldHang = length > 0;
        return EEmuUsbStatus::Success;
    }
    // Register replies leave in whole records.
    const uint32_t take = queue == &s.RegisterReply ? length - length % EmuWire::RecordSize : length;
    moved = Queue_Take(*queue, data, take);
    return EEmuUsbStatus::Success;
}

void ReplyFault_Apply(EEmuFaultKind kind, bool registerReply, uint8_t* data, uint32_t& moved)
{
    if (registerReply)
    {
        if (kind == EEmuFaultKind::ShortReply && moved >= EmuWire::RecordSize)
            moved -= EmuWire::RecordSize;
        else if (kind == EEmuFaultKind::GarbledReply && moved >= EmuWire::RecordSize)
            data[3] = EmuWire::Record_Write;
        return;
    }
    // Serial answer: data[0] is the length byte.
    if (moved < 2)
        return;
    if (kind == EEmuFaultKind::ShortReply && data[0] > 0)
    {
        data[data[0] < moved ? data[0] : moved - 1] = 0;
        --data[0];
    }
    else if (kind == EEmuFaultKind::GarbledReply)
        data[1] ^= 0xFF;
}
} // namespace EmuUsbController
