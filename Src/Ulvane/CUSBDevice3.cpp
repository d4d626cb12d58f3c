#include "CUSBDevice3.h"

#include <array>
#include <cstring>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "UlvaneKit.h"

namespace
{
constexpr uint8_t Ep_DataOut = 0x01;
constexpr uint8_t Ep_DataIn = 0x81;
constexpr uint8_t Ep_RegOut = 0x02;
constexpr uint8_t Ep_RegIn = 0x82;
constexpr uint8_t Record_Write = 0x80;
constexpr uint8_t Record_Read = 0x81;
constexpr int RecordsPerTransfer = 256;
constexpr long RegBufferSize = 1024;
constexpr int RegisterAttempts = 4;
constexpr uint32_t ControlTimeout_ms = 1000;

void Record_Append(std::vector<uint8_t>& records, uint16_t address, uint8_t value)
{
    records.insert(records.end(), {value, static_cast<uint8_t>(address & 0xFF), static_cast<uint8_t>(address >> 8),
                                   Record_Write});
}

const SSerialReadPlan Device3_PlainReadPlan{6, 0, 10, 0, false};
const SSerialReadPlan LongReadPlan{31, 10, 0, 0, true};
} // namespace

CUSBDevice3::~CUSBDevice3()
{
    m_LinkStatus.store(false);
    Kit_Release();
}

void CUSBDevice3::Kit_Release()
{
    m_pOutEndPt = nullptr;
    m_pInEndPt = nullptr;
    if (m_pDevice)
        m_pDevice->Close();
    m_pDevice.reset();
}

bool CUSBDevice3::USB_OpenDevice(uint8_t index)
{
    KLOG_SCOPE();
    try
    {
        if (m_pDevice)
        {
            m_pDevice->Close();
            CTiberonClock::Sleep_ms(100);
            m_pDevice.reset();
        }
        m_pDevice = std::make_unique<CCyUSBDevice>(nullptr, Ulvane_DriverGuid, true);
        m_DeviceCount = m_pDevice->DeviceCount();
        if (index < m_DeviceCount && m_pDevice->Open(index))
        {
            m_LinkStatus.store(true);
            Stale_Drain();
            return true;
        }
    }
    catch (const std::exception& e)
    {
        KLOG(Error) << "failure: driver kit: " << e.what();
    }
    KLOG(Error) << "failure: open of USB device " << int(index) << " of " << int(m_DeviceCount);
    Kit_Release();
    m_LinkStatus.store(false);
    return false;
}

bool CUSBDevice3::USB_CheckDeviceIsExist()
{
    if (!m_pDevice)
        return false;
    const uint8_t count = m_pDevice->DeviceCount();
    const bool appeared = m_DeviceCount == 0 && count != 0;
    m_DeviceCount = count;
    return appeared;
}

int CUSBDevice3::USB_GetDeviceCount()
{
    return m_pDevice ? m_pDevice->DeviceCount() : 0;
}

// ---- register records ------------------------------------------------------------------------------------
bool CUSBDevice3::_USB_VendRequest_REG(uint8_t* buffer, long& length, uint8_t direction)
{
    return Reg_Transfer(buffer, length, direction, false);
}

bool CUSBDevice3::Reg_Transfer(uint8_t* buffer, long& length, uint8_t direction, bool replyOfSentRequest)
{
    std::lock_guard<std::mutex> lock(m_regMutex);
    return Reg_Transfer_Locked(buffer, length, direction, replyOfSentRequest, 3, ControlTimeout_ms);
}

bool CUSBDevice3::Reg_Transfer_Locked(uint8_t* buffer, long& length, uint8_t direction, bool replyOfSentRequest,
                                      int tries, uint32_t timeoutMs)
{
    KLOG_SCOPE();
    // The reply of a request the board has taken is read even when the link was taken down since: left
    // on the board it would answer the next read request instead, and every read after it would fail.
    if (!(replyOfSentRequest && m_pDevice) && !Link_Check(m_pDevice.get()))
        return false;
    if (buffer == nullptr || length < 0 || length > RegBufferSize)
    {
        KLOG(Error) << "failure: register transfer of " << length << " bytes refused";
        return false;
    }
    if (direction > 1)
    {
        KLOG(Error) << "failure: register transfer direction " << int(direction);
        return false;
    }
    CCyUSBEndPoint* endPoint = m_pDevice->EndPointOf(direction == 0 ? Ep_RegOut : Ep_RegIn);
    if (endPoint == nullptr)
    {
        KLOG(Error) << "failure: register endpoint missing";
        return false;
    }
    std::array<uint8_t, RegBufferSize + 1> work{};
    if (direction == 0)
        std::memcpy(work.data(), buffer, static_cast<size_t>(length));
    endPoint->TimeOut = timeoutMs;
    bool ok = false;
    long moved = 0;
    for (int attempt = 0; attempt < tries && !ok && (m_LinkStatus.load() || (replyOfSentRequest && attempt == 0));
         ++attempt)
    {
        moved = length;
        ok = endPoint->XferData(work.data(), moved);
    }
    length = moved;
    std::memcpy(buffer, work.data(), static_cast<size_t>(moved));
    return ok;
}

bool CUSBDevice3::Records_Send(const std::vector<uint8_t>& records)
{
    KLOG_SCOPE();
    if (records.empty())
        return false;
    const size_t batch = RecordsPerTransfer * 4;
    for (size_t offset = 0; offset < records.size(); offset += batch)
    {
        std::array<uint8_t, batch> chunk{};
        const size_t n = std::min(batch, records.size() - offset);
        std::memcpy(chunk.data(), records.data() + offset, n);
        long length = static_cast<long>(n);
        // A write that lost a transfer is not the write asked for: stop there.
        if (!_USB_VendRequest_REG(chunk.data(), length, 0))
        {
            KLOG(Error) << "failure: register records " << offset / 4 << ".." << (offset + n) / 4 - 1;
            return false;
        }
    }
    return true;
}

bool CUSBDevice3::USB_WriteBytesEx(uint16_t address, uint8_t* data, int count)
{
    if (data == nullptr || count <= 0)
        return false;
    std::vector<uint8_t> records;
    records.reserve(static_cast<size_t>(count) * 4);
    for (int i = 0; i < count; ++i)
        Record_Append(records, static_cast<uint16_t>(address + i), data[i]);
    return Records_Send(records);
}

bool CUSBDevice3::USB_ReadBytesEx(uint16_t address, uint8_t* data, int count)
{
    KLOG_SCOPE();
    if (data == nullptr || count <= 0)
        return false;
    // A request and its reply under one lock: the board answers in order, so two readers' requests
    // and replies must not cross.
    std::lock_guard<std::mutex> lock(m_regMutex);
    if (!Link_Check(m_pDevice.get()))
        return false;
    Owed_Drain();
    bool ok = true;
    int accepted = 0;
    int remaining = count;
    uint16_t chunkAddress = address;
    while (remaining > 0)
    {
        const int n = std::min(remaining, RecordsPerTransfer);
        std::array<uint8_t, 4> request{static_cast<uint8_t>(n - 1), static_cast<uint8_t>(chunkAddress & 0xFF),
                                       static_cast<uint8_t>(chunkAddress >> 8), Record_Read};
        long length = 4;
        if (!Reg_Transfer_Locked(request.data(), length, 0, false, 3, ControlTimeout_ms))
        {
            KLOG(Error) << "failure: register read request at 0x" << std::hex << chunkAddress;
            return false;
        }
        chunkAddress = static_cast<uint16_t>(chunkAddress + n);
        remaining -= n;
        // Once a record is refused the expected address no longer keeps pace: later chunks fail too.
        if (!Reply_Receive(static_cast<uint16_t>(address + accepted), n, data, accepted, count))
            ok = false;
    }
    return ok;
}

bool CUSBDevice3::Reply_Receive(uint16_t expected, int n, uint8_t* data, int& accepted, int count)
{
    KLOG_SCOPE();
    constexpr int ReceiveTries = 3;
    // What the board can still hold is bounded (each owed request, then ours); so is this loop.
    constexpr int TransfersAtMost = 64;
    int own = 0;
    int failedTries = 0;
    int readPast = 0;
    for (int transfer = 0; own < n && failedTries < ReceiveTries && transfer < TransfersAtMost; ++transfer)
    {
        // With the link taken down meanwhile the reply is read once, no more.
        if (failedTries > 0 && !m_LinkStatus.load())
            break;
        std::array<uint8_t, RegBufferSize> reply{};
        // Ask for exactly our records unless earlier ones may come first (then the most a transfer takes).
        long length = m_owed.empty() && readPast == 0 ? (n - own) * 4 : RegBufferSize;
        if (!Reg_Transfer_Locked(reply.data(), length, 1, true, 1, ControlTimeout_ms) || length < 4)
        {
            ++failedTries;
            continue;
        }
        const long records = length / 4;
        bool others = false;
        int ownHere = 0;
        for (long r = 0; r < records; ++r)
        {
            const uint8_t* record = reply.data() + r * 4;
            const uint16_t got = static_cast<uint16_t>(record[1] | (record[2] << 8));
            // The late reply of a read that gave up: it answers nothing now.
            if (record[3] == Record_Read && Owed_Take(got))
            {
                others = true;
                continue;
            }
            const uint16_t want = static_cast<uint16_t>(expected + own);
            if (got != want && own == 0)
            {
                // No request of ours asked for it (a reply left by an earlier run or a read given up and
                // forgotten): read past it.
                if (readPast++ == 0)
                    KLOG(Error) << "failure: register reply record 0x" << std::hex << got << " read past, expected 0x"
                                << want;
                others = true;
                continue;
            }
            if (record[3] != Record_Read || got != want || accepted >= count || own >= n)
            {
                KLOG(Error) << "failure: register reply record 0x" << std::hex << got << " marker 0x" << int(record[3])
                            << ", expected 0x" << want;
                return false;
            }
            data[accepted++] = record[0];
            ++own;
            ++ownHere;
        }
        // A reply of ours with fewer records than asked is a failed attempt; the rest never comes.
        if (ownHere > 0 && own < n && !others)
        {
            KLOG(Error) << "failure: register reply of " << own << " records, expected " << n;
            return false;
        }
    }
    if (own == n)
        return true;
    // The reply did not come: the board still answers it later, before anything asked next.
    KLOG(Error) << "failure: register read reply (" << own << " of " << n << " records), " << n - own
                << " owed by the board";
    m_owed.push_back({static_cast<uint16_t>(expected + own), n - own});
    return false;
}

bool CUSBDevice3::Owed_Take(uint16_t address)
{
    if (m_owed.empty() || address != m_owed.front().Next)
        return false;
    ++m_owed.front().Next;
    if (--m_owed.front().Left == 0)
        m_owed.pop_front();
    return true;
}

void CUSBDevice3::Owed_Drain()
{
    KLOG_SCOPE();
    constexpr int DrainTries = 3;
    constexpr int TransfersAtMost = 64;
    int failedTries = 0;
    for (int transfer = 0; !m_owed.empty() && failedTries < DrainTries && transfer < TransfersAtMost &&
                           m_LinkStatus.load();
         ++transfer)
    {
        std::array<uint8_t, RegBufferSize> reply{};
        long length = RegBufferSize;
        if (!Reg_Transfer_Locked(reply.data(), length, 1, true, 1, ControlTimeout_ms) || length < 4)
        {
            ++failedTries;
            continue;
        }
        for (long r = 0; r < length / 4; ++r)
        {
            const uint8_t* record = reply.data() + r * 4;
            const uint16_t got = static_cast<uint16_t>(record[1] | (record[2] << 8));
            // Records of no owed request (left from before) go too: nothing asked for them.
            Owed_Take(got);
        }
    }
    if (!m_owed.empty())
    {
        KLOG(Error) << "failure: " << m_owed.size() << " register replies the board owed did not come, taken as lost";
        m_owed.clear();
    }
}

void CUSBDevice3::Stale_Drain()
{
    KLOG_SCOPE();
    constexpr uint32_t StaleWait_ms = 100;
    constexpr int TransfersAtMost = 64;
    std::lock_guard<std::mutex> lock(m_regMutex);
    long drained = 0;
    for (int transfer = 0; transfer < TransfersAtMost; ++transfer)
    {
        std::array<uint8_t, RegBufferSize> reply{};
        long length = RegBufferSize;
        if (!Reg_Transfer_Locked(reply.data(), length, 1, false, 1, StaleWait_ms) || length <= 0)
            break;
        drained += length / 4;
        for (long r = 0; r < length / 4; ++r)
            Owed_Take(static_cast<uint16_t>(reply[r * 4 + 1] | (reply[r * 4 + 2] << 8)));
    }
    if (drained > 0)
        KLOG(Info) << drained << " register reply records left on the board from before, drained";
}

template <class Attempt>
bool CUSBDevice3::Register_Retry(Attempt attempt)
{
    KLOG_SCOPE();
    if (attempt())
        return true;
    for (int i = 1; i < RegisterAttempts; ++i)
    {
        if (!m_LinkStatus.load())
            return false;
        const bool ok = attempt();
        CTiberonClock::Sleep_ms(5);
        if (ok)
            return true;
    }
    // Only the thread that takes the link down raises the relink request.
    if (m_LinkStatus.exchange(false))
    {
        KLOG(Error) << "failure: register transfers keep failing, link down, relink requested";
        m_AutoReline.store(true);
    }
    return false;
}

bool CUSBDevice3::USB_WriteBytes(uint16_t address, uint8_t* data, int count)
{
    return Register_Retry([&] { return USB_WriteBytesEx(address, data, count); });
}

bool CUSBDevice3::USB_ReadBytes(uint16_t address, uint8_t* data, int count)
{
    return Register_Retry([&] { return USB_ReadBytesEx(address, data, count); });
}

bool CUSBDevice3::USB_MCUInfoReadBytes(uint16_t address, uint8_t* data, int count)
{
    return USB_ReadBytes(address, data, count);
}

bool CUSBDevice3::USB_RegBytesWrite(uint16_t address, uint8_t* data, int count)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    return USB_WriteBytes(address, data, count);
}

bool CUSBDevice3::USB_RegBytesWrite(std::vector<SAddrInfo>& batch)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    std::vector<uint8_t> records;
    for (const SAddrInfo& entry : batch)
    {
        const uint16_t first = entry.wAddr;
        const uint32_t value = entry.dwValue;
        for (int32_t j = 0; j < entry.nLen; ++j)
        {
            const uint16_t address = static_cast<uint16_t>(first + j);
            if (address == 0 && value == 0)
                continue;
            Record_Append(records, address, static_cast<uint8_t>(value >> ((8 * j) % 32)));
        }
    }
    return Records_Send(records);
}

bool CUSBDevice3::USB_RegBytesWrite_M(uint16_t address, uint8_t* data, int count)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()) || data == nullptr || count <= 0)
        return false;
    std::vector<uint8_t> records;
    records.reserve(static_cast<size_t>(count) * 4);
    for (int i = 0; i < count; ++i)
    {
        const uint16_t a = static_cast<uint16_t>(address + i);
        if (a == 0 && data[i] == 0)
            continue;
        Record_Append(records, a, data[i]);
    }
    if (records.empty())
        return false;
    size_t offset = 0;
    while (offset < records.size())
    {
        std::array<uint8_t, RegBufferSize> chunk{};
        const size_t n = std::min<size_t>(RegBufferSize, records.size() - offset);
        std::memcpy(chunk.data(), records.data() + offset, n);
        long moved = static_cast<long>(n);
        // Records are indivisible: a chunk that failed, moved nothing or split a record ends the write.
        if (!_USB_VendRequest_REG(chunk.data(), moved, 0) || moved <= 0 || moved % 4 != 0)
        {
            KLOG(Error) << "failure: register chunk at record " << offset / 4 << " moved " << moved;
            return false;
        }
        offset += static_cast<size_t>(moved);
    }
    return true;
}

bool CUSBDevice3::USB_RegBytesRead(uint16_t address, uint8_t* data, int count)
{
    return USB_ReadBytes(address, data, count);
}

bool CUSBDevice3::USB_RegByteWrite(uint16_t address, uint8_t value)
{
    return RegValue_Write(address, value, 1);
}

bool CUSBDevice3::USB_RegByteRead(uint16_t address, uint8_t* value)
{
    return RegValue_Read(address, value);
}

bool CUSBDevice3::USB_RegWordWrite(uint16_t address, uint16_t value)
{
    return RegValue_Write(address, value, 2);
}

bool CUSBDevice3::USB_RegWordRead(uint16_t address, uint16_t* value)
{
    return RegValue_Read(address, value);
}

bool CUSBDevice3::USB_RegDWordWrite(uint16_t address, uint32_t value)
{
    return RegValue_Write(address, value, 4);
}

bool CUSBDevice3::USB_RegDWordRead(uint16_t address, uint32_t* value)
{
    return RegValue_Read(address, value);
}

// ---- control requests --------------------------------------------------------------------------------------
bool CUSBDevice3::_USB_VendRequest_SER(uint8_t request, CTL_XFER_DIR_TYPE direction, uint16_t index, uint16_t value,
                                       uint8_t* buffer, long length)
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(m_ctrlMutex);
    if (!Link_Check(m_pDevice.get()) || m_pDevice->ControlEndPt == nullptr)
        return false;
    if (length < 0 || length > RegBufferSize || (buffer == nullptr && length > 0))
    {
        KLOG(Error) << "failure: control request 0x" << std::hex << int(request) << " of " << std::dec << length
                    << " bytes refused";
        return false;
    }
    CCyControlEndPoint* ep = m_pDevice->ControlEndPt;
    ep->TimeOut = ControlTimeout_ms;
    ep->Target = TGT_DEVICE;
    ep->ReqType = REQ_VENDOR;
    ep->ReqCode = request;
    ep->Direction = direction;
    ep->Value = value;
    ep->Index = index;
    std::array<uint8_t, RegBufferSize> work{};
    if (length > 0)
        std::memcpy(work.data(), buffer, static_cast<size_t>(length));
    for (int attempt = 0; attempt < 2 && m_LinkStatus.load(); ++attempt)
    {
        long moved = length;
        if (ep->XferData(work.data(), moved))
        {
            if (length > 0)
                std::memcpy(buffer, work.data(), static_cast<size_t>(length));
            return true;
        }
    }
    return false;
}

bool CUSBDevice3::Board_Request(CTL_XFER_REQ_TYPE type, uint8_t request, CTL_XFER_DIR_TYPE direction, uint16_t index,
                                uint16_t value, uint8_t* buffer, long length)
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(m_ctrlMutex);
    if (!Link_Check(m_pDevice.get()) || m_pDevice->ControlEndPt == nullptr)
        return false;
    CCyControlEndPoint* ep = m_pDevice->ControlEndPt;
    ep->Target = TGT_DEVICE;
    ep->ReqType = type;
    ep->ReqCode = request;
    ep->Direction = direction;
    ep->Value = value;
    ep->Index = index;
    long moved = length;
    return ep->XferData(buffer, moved);
}

bool CUSBDevice3::USB_SerialSend(uint8_t* frame, int length)
{
    return SerialFrame_Send(frame, length, EFrameCheck::Sum,
                            [this](auto... a) { return _USB_VendRequest_SER(a...); });
}

bool CUSBDevice3::USB_SerialSend_EX_Pordex(uint8_t* frame, int length)
{
    return USB_SerialSend(frame, length);
}

bool CUSBDevice3::USB_SerialSend_EX_Zvk(uint8_t* frame, int length)
{
    return SerialFrame_Send(frame, length, EFrameCheck::Crc,
                            [this](auto... a) { return _USB_VendRequest_SER(a...); });
}

bool CUSBDevice3::USB_SerialRead(uint8_t* frame, int count, int wait)
{
    return SerialFrame_Read(frame, count, wait, EFrameCheck::Sum, Device3_PlainReadPlan,
                            [this](auto... a) { return _USB_VendRequest_SER(a...); });
}

bool CUSBDevice3::USB_SerialRead_EX_Pordex(uint8_t* frame, int count, int wait)
{
    return SerialFrame_Read(frame, count, wait, EFrameCheck::Sum, LongReadPlan,
                            [this](auto... a) { return _USB_VendRequest_SER(a...); });
}

bool CUSBDevice3::USB_SerialRead_EX_Zvk(uint8_t* frame, int count, int wait)
{
    return SerialFrame_Read(frame, count, wait, EFrameCheck::Crc, LongReadPlan,
                            [this](auto... a) { return _USB_VendRequest_SER(a...); });
}

bool CUSBDevice3::USB_RetStart()
{
    std::array<uint8_t, 16> zeros{};
    return Board_Request(REQ_VENDOR, 0xB3, DIR_TO_DEVICE, 0, 0, zeros.data(), 16);
}

bool CUSBDevice3::USB_RetStart_0()
{
    std::array<uint8_t, 8> discard{};
    return Board_Request(REQ_VENDOR, 0xE0, DIR_FROM_DEVICE, 0x1000, 0, discard.data(), 8);
}

bool CUSBDevice3::USB_RetStart_HeartSkip()
{
    std::array<uint8_t, 8> discard{};
    return Board_Request(REQ_VENDOR, 0xE0, DIR_FROM_DEVICE, 0, 0x5555, discard.data(), 8);
}

bool CUSBDevice3::USB_SetFastCmd()
{
    std::array<uint8_t, 8> frame{0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    frame[7] = CalSum(frame.data(), 7);
    return Board_Request(REQ_VENDOR, 0xE7, DIR_TO_DEVICE, 0x0008, 0, frame.data(), 8);
}

bool CUSBDevice3::USB_GetMBFirmware(uint8_t* data, int length)
{
    KLOG_SCOPE();
    // Bytes 2-4 decide the answer, so a shorter block cannot be judged.
    if (data == nullptr || length < 5 || length > 0xFFFF)
    {
        KLOG(Error) << "failure: firmware block of " << length << " bytes refused";
        return false;
    }
    std::memset(data, 0, static_cast<size_t>(length));
    const bool ok = Board_Request(REQ_VENDOR, 0xE0, DIR_FROM_DEVICE, 0, 0, data, length);
    return ok && (data[2] != 0 || data[3] != 0 || data[4] != 0);
}

uint8_t CUSBDevice3::USB_GetUsbInterfaceType()
{
    if (!m_pDevice || !m_LinkStatus.load() || m_pDevice->ControlEndPt == nullptr)
        return 0;
    std::array<uint8_t, 18> descriptor{};
    if (!Board_Request(REQ_STD, 6, DIR_FROM_DEVICE, 0, 0x0100, descriptor.data(), 18))
        return 0;
    return descriptor[3];
}

bool CUSBDevice3::USB_GetSpeed(uint8_t* speed)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    if (speed == nullptr)
    {
        KLOG(Error) << "failure: null speed";
        return false;
    }
    *speed = m_pDevice->bSuperSpeed ? 2 : (m_pDevice->bHighSpeed ? 1 : 0);
    return true;
}

bool CUSBDevice3::USB_VidpidCheck()
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    return m_pDevice->VendorID == 0x04B4 && m_pDevice->ProductID == 0x00F1;
}

// ---- bulk data -----------------------------------------------------------------------------------------------
bool CUSBDevice3::USB_DataWrite(uint8_t* data, int length)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    m_pOutEndPt = m_pDevice->EndPointOf(Ep_DataOut);
    return DataWrite_Run(m_pOutEndPt, data, length, 0, m_WriteDataError);
}

bool CUSBDevice3::USB_DataWriteSpeed(uint8_t* data, int length)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    m_pOutEndPt = m_pDevice->EndPointOf(Ep_DataOut);
    return DataWrite_Run(m_pOutEndPt, data, length, 5000, m_WriteDataError);
}

bool CUSBDevice3::USB_DataWriteEx(uint8_t* data, int length)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    m_pOutEndPt = m_pDevice->EndPointOf(Ep_DataOut);
    if (m_pOutEndPt == nullptr)
    {
        KLOG(Error) << "failure: data endpoint 0x01 missing";
        return false;
    }
    if (!Bulk_Overlapped(m_pOutEndPt, data, length, 10000, 2000))
    {
        KLOG(Error) << "failure: overlapped data write of " << length << " bytes";
        m_WriteDataError.store(true);
        return false;
    }
    return true;
}

bool CUSBDevice3::USB_DataReadEx(uint8_t* data, int length)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    m_pInEndPt = m_pDevice->EndPointOf(Ep_DataIn);
    const bool ok = Bulk_Overlapped(m_pInEndPt, data, length, 10000, 2000);
    return ok && m_LinkStatus.load();
}

bool CUSBDevice3::USB_ResetFIFO()
{
    KLOG_SCOPE();
    uint8_t none = 0;
    for (int i = 0; i < 3; ++i)
    {
        if (!USB_DataWriteEx(&none, 0))
        {
            KLOG(Error) << "failure: zero-length packet " << i + 1 << " of the FIFO reset";
            return false;
        }
        if (i < 2)
            CTiberonClock::Sleep_ms(1);
    }
    m_WriteDataError.store(false);
    return true;
}
