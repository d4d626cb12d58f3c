#include "CUSBDevice2.h"

#include <array>
#include <cstring>

#include "CCustomBoostLog.h"
#include "CDeviceException.h"
#include "CTiberonClock.h"
#include "UlvaneKit.h"

namespace
{
constexpr long WorkBufferSize = 512;
constexpr int RequestAttempts = 10;
constexpr uint16_t RegIndexOffset = 0x1000;
constexpr uint8_t Ep_SpeedOut = 0x02;
constexpr uint8_t Ep_SpeedIn = 0x86;
const char* const FatalText = "_USB_VendRequest_REG: fatal error!!!";

const SSerialReadPlan PlainReadPlan{6, 0, 0, 1, true};
const SSerialReadPlan ZvkReadPlan{6, 0, 0, 0, true};
const SSerialReadPlan PordexReadPlan{31, 0, 0, 0, true};

std::array<uint8_t, 16> LogicFrame_Make(uint8_t b2, uint8_t b3, uint8_t b4)
{
    std::array<uint8_t, 16> frame{0xAA, 0x88, b2, b3, b4};
    frame[15] = CUSBDeviceVirtual::CalSum(frame.data(), 15);
    return frame;
}
} // namespace

CUSBDevice2::~CUSBDevice2()
{
    m_LinkStatus.store(false);
    Kit_Release();
}

void CUSBDevice2::Kit_Release()
{
    m_pCtrlEndPt = nullptr;
    m_pOutEndPt = nullptr;
    m_pInEndPt = nullptr;
    if (m_pDevice)
        m_pDevice->Close();
    m_pDevice.reset();
}

bool CUSBDevice2::USB_OpenDevice(uint8_t index)
{
    KLOG_SCOPE();
    try
    {
        if (!m_pDevice)
            m_pDevice = std::make_unique<CCyUSBDevice>(nullptr, Ulvane_DriverGuid, true);
        else
        {
            m_pDevice->Close();
            CTiberonClock::Sleep_ms(500);
        }
        if (index < m_pDevice->DeviceCount() && m_pDevice->Open(index))
        {
            std::lock_guard<std::mutex> lock(m_ctrlMutex);
            m_pCtrlEndPt = m_pDevice->ControlEndPt;
            m_pCtrlEndPt->TimeOut = 0;
            m_LinkStatus.store(true);
            return true;
        }
    }
    catch (const std::exception& e)
    {
        KLOG(Error) << "failure: driver kit: " << e.what();
    }
    KLOG(Error) << "failure: open of USB device " << int(index);
    Kit_Release();
    return false;
}

int CUSBDevice2::USB_GetDeviceCount()
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return 0;
    return m_pDevice->DeviceCount();
}

// ---- control requests --------------------------------------------------------------------------------------
void CUSBDevice2::Request_Prepare(uint8_t request, CTL_XFER_DIR_TYPE direction, uint16_t index, uint16_t value)
{
    m_pCtrlEndPt->TimeOut = 0;
    m_pCtrlEndPt->Target = TGT_DEVICE;
    m_pCtrlEndPt->ReqType = REQ_VENDOR;
    m_pCtrlEndPt->ReqCode = request;
    m_pCtrlEndPt->Direction = direction;
    m_pCtrlEndPt->Value = value;
    m_pCtrlEndPt->Index = index;
}

bool CUSBDevice2::Request_Run(uint8_t request, CTL_XFER_DIR_TYPE direction, uint16_t index, uint16_t value,
                              uint8_t* buffer, long length, bool persistent)
{
    KLOG_SCOPE();
    // Held over the fields and every attempt; the exception below releases it too.
    std::lock_guard<std::mutex> lock(m_ctrlMutex);
    if (!Link_Check(m_pDevice.get()) || m_pCtrlEndPt == nullptr)
        return false;
    if (length < 0 || length > WorkBufferSize || (buffer == nullptr && length > 0))
    {
        KLOG(Error) << "failure: request 0x" << std::hex << int(request) << " of " << std::dec << length
                    << " bytes refused";
        return false;
    }
    Request_Prepare(request, direction, index, value);
    std::array<uint8_t, WorkBufferSize> work{};
    if (length > 0)
        std::memcpy(work.data(), buffer, static_cast<size_t>(length));
    int attempts = 0;
    while (m_LinkStatus.load())
    {
        if (attempts++ == (persistent ? RequestAttempts : 1))
        {
            if (!persistent)
                return false;
            KLOG(Error) << "failure: request 0x" << std::hex << int(request) << " index 0x" << index << " failed "
                        << std::dec << RequestAttempts << " times";
            throw CDeviceException(FatalText);
        }
        long moved = length;
        if (m_pCtrlEndPt->XferData(work.data(), moved))
        {
            if (length > 0)
                std::memcpy(buffer, work.data(), static_cast<size_t>(length));
            return true;
        }
    }
    return false;
}

bool CUSBDevice2::_USB_VendRequest_REG(uint8_t request, CTL_XFER_DIR_TYPE direction, uint16_t index, uint16_t value,
                                       uint8_t* buffer, long length)
{
    return Request_Run(request, direction, index, value, buffer, length, true);
}

bool CUSBDevice2::_USB_VendRequest_SER(uint8_t request, CTL_XFER_DIR_TYPE direction, uint16_t index, uint16_t value,
                                       uint8_t* buffer, long length)
{
    return Request_Run(request, direction, index, value, buffer, length, false);
}

// ---- registers -----------------------------------------------------------------------------------------------
bool CUSBDevice2::Bytes_Transfer(uint8_t request, uint16_t first, uint16_t indexOffset, uint8_t* data, int count,
                                 bool write, long replyLength, int valueAt)
{
    KLOG_SCOPE();
    if (data == nullptr || count <= 0)
        return false;
    for (int i = 0; i < count; ++i)
    {
        const uint16_t index = static_cast<uint16_t>(first + i + indexOffset);
        std::array<uint8_t, 16> reply{};
        const bool ok = write ? _USB_VendRequest_REG(request, DIR_TO_DEVICE, index, data[i], reply.data(), 4)
                              : _USB_VendRequest_REG(request, DIR_FROM_DEVICE, index, 0, reply.data(), replyLength);
        if (!ok)
        {
            KLOG(Error) << "failure: request 0x" << std::hex << int(request) << " at index 0x" << index;
            return false;
        }
        if (!write)
            data[i] = reply[valueAt];
    }
    return true;
}

bool CUSBDevice2::USB_WriteBytes(uint16_t address, uint8_t* data, int count)
{
    return Bytes_Transfer(0xE9, address, RegIndexOffset, data, count, true, 4, 0);
}

bool CUSBDevice2::USB_ReadBytes(uint16_t address, uint8_t* data, int count)
{
    return Bytes_Transfer(0xE8, address, RegIndexOffset, data, count, false, 4, 0);
}

bool CUSBDevice2::USB_MCUInfoReadBytes(uint16_t address, uint8_t* data, int count)
{
    return Bytes_Transfer(0xEB, address, 0, data, count, false, 10, 1);
}

bool CUSBDevice2::USB_RegBytesWrite(uint16_t address, uint8_t* data, int count)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    // The board wants its fibre link states read before a write; the values are not used.
    uint8_t status = 0;
    if (!USB_ReadBytes(0x400C, &status, 1) || !USB_ReadBytes(0x410C, &status, 1))
    {
        KLOG(Error) << "failure: link-status read before a register write";
        return false;
    }
    return USB_WriteBytes(address, data, count);
}

bool CUSBDevice2::USB_RegBytesWrite(std::vector<SAddrInfo>&)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    // No batched register write on this board: nothing is sent.
    return false;
}

bool CUSBDevice2::USB_RegBytesWrite_M(uint16_t, uint8_t*, int)
{
    return false;
}

bool CUSBDevice2::USB_RegBytesRead(uint16_t address, uint8_t* data, int count)
{
    return USB_ReadBytes(address, data, count);
}

bool CUSBDevice2::USB_RegByteWrite(uint16_t address, uint8_t value)
{
    return RegValue_Write(address, value, 1);
}

bool CUSBDevice2::USB_RegByteRead(uint16_t address, uint8_t* value)
{
    return RegValue_Read(address, value);
}

bool CUSBDevice2::USB_RegWordWrite(uint16_t address, uint16_t value)
{
    return RegValue_Write(address, value, 2);
}

bool CUSBDevice2::USB_RegWordRead(uint16_t address, uint16_t* value)
{
    return RegValue_Read(address, value);
}

bool CUSBDevice2::USB_RegDWordWrite(uint16_t address, uint32_t value)
{
    return RegValue_Write(address, value, 4);
}

bool CUSBDevice2::USB_RegDWordRead(uint16_t address, uint32_t* value)
{
    return RegValue_Read(address, value);
}

// ---- board requests ----------------------------------------------------------------------------------------
bool CUSBDevice2::USB_ReadState(uint8_t* state, uint32_t* second, uint32_t* third, uint16_t* fourth, uint8_t* fifth,
                                uint8_t* sixth, uint16_t* seventh)
{
    KLOG_SCOPE();
    std::array<uint8_t, 16> block{};
    if (!_USB_VendRequest_REG(0xE7, DIR_FROM_DEVICE, 0, 0, block.data(), 16))
        return false;
    const auto le = [&](int first, int width) {
        uint32_t v = 0;
        for (int i = 0; i < width; ++i)
            v |= static_cast<uint32_t>(block[first + i]) << (8 * i);
        return v;
    };
    if (state != nullptr)
        *state = block[0];
    if (second != nullptr)
        *second = le(5, 4);
    if (third != nullptr)
        *third = le(1, 4);
    if (fourth != nullptr)
        *fourth = static_cast<uint16_t>(le(9, 2));
    if (fifth != nullptr)
        *fifth = block[11];
    if (sixth != nullptr)
        *sixth = block[12];
    if (seventh != nullptr)
        *seventh = static_cast<uint16_t>(le(13, 2));
    return true;
}

bool CUSBDevice2::USB_ResetFIFO()
{
    std::array<uint8_t, 4> ignored{};
    return _USB_VendRequest_REG(0xB3, DIR_TO_DEVICE, 0, 0, ignored.data(), 4);
}

bool CUSBDevice2::USB_GetSpeed(uint8_t* speed)
{
    KLOG_SCOPE();
    std::array<uint8_t, 16> reply{};
    if (!_USB_VendRequest_REG(0xB2, DIR_FROM_DEVICE, 0, 0, reply.data(), 16))
        return false;
    if (speed != nullptr)
        *speed = reply[0];
    return true;
}

bool CUSBDevice2::USB_GetMBFirmware(uint8_t* data, int length)
{
    KLOG_SCOPE();
    // The board always answers 16 bytes; the caller's buffer may be shorter.
    std::array<uint8_t, 16> block{};
    const bool ok = _USB_VendRequest_REG(0xE0, DIR_FROM_DEVICE, 0, 0, block.data(), 16);
    if (data != nullptr && length > 0)
        std::memcpy(data, block.data(), static_cast<size_t>(std::min(length, 16)));
    return ok && (block[2] != 0 || block[3] != 0 || block[4] != 0);
}

bool CUSBDevice2::USB_VidpidCheck()
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    return m_pDevice->VendorID == 0x7856 && m_pDevice->ProductID == 0x0100;
}

bool CUSBDevice2::USB_SetCTLogic()
{
    auto frame = LogicFrame_Make(0x10, 0x20, 0xAA);
    return _USB_VendRequest_SER(0xEC, DIR_TO_DEVICE, 0x0010, 0xFFFF, frame.data(), 16);
}

bool CUSBDevice2::USB_SetSHBLogic(int logic)
{
    const uint8_t x = logic == 1 || logic == 3 ? 0x04 : (logic == 2 ? 0x08 : 0x00);
    auto frame = LogicFrame_Make(0x00, x, 0x00);
    return _USB_VendRequest_SER(0xEC, DIR_TO_DEVICE, 0x0010, 0xFFFF, frame.data(), 16);
}

bool CUSBDevice2::USB_GetCTLogic(uint8_t* data, int length)
{
    return _USB_VendRequest_SER(0xED, DIR_FROM_DEVICE, 0x0010, 0x000F, data, length);
}

bool CUSBDevice2::USB_GetSHBLogic(uint8_t* data, int length, int logic)
{
    USB_SetSHBLogic(logic);
    return _USB_VendRequest_SER(0xED, DIR_FROM_DEVICE, 0x1000, 0x000F, data, length);
}

bool CUSBDevice2::USB_EEPROMReadWORD(uint16_t address, uint16_t* value)
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(m_ctrlMutex);
    if (!Link_Check(m_pDevice.get()) || m_pCtrlEndPt == nullptr)
        return false;
    Request_Prepare(0xEF, DIR_FROM_DEVICE, address, 0);
    for (int attempt = 0; attempt < RequestAttempts; ++attempt)
    {
        std::array<uint8_t, 2> word{};
        long moved = 2;
        if (m_pCtrlEndPt->XferData(word.data(), moved))
        {
            if (value != nullptr)
                *value = static_cast<uint16_t>(word[0] | (word[1] << 8));
            return true;
        }
    }
    KLOG(Error) << "failure: EEPROM read at 0x" << std::hex << address << " failed " << std::dec << RequestAttempts
                << " times";
    throw CDeviceException(FatalText);
}

bool CUSBDevice2::USB_EEPROMWriteBYTE(uint16_t address, uint8_t value)
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(m_ctrlMutex);
    if (!Link_Check(m_pDevice.get()) || m_pCtrlEndPt == nullptr)
        return false;
    const uint8_t check = static_cast<uint8_t>((address & 0xFF) + (address >> 8) + value);
    Request_Prepare(0xEE, DIR_TO_DEVICE, address, static_cast<uint16_t>(value | (check << 8)));
    long none = 0;
    return m_pCtrlEndPt->XferData(nullptr, none);
}

// ---- serial channel --------------------------------------------------------------------------------------------
bool CUSBDevice2::USB_SerialSend(uint8_t* frame, int length)
{
    return SerialFrame_Send(frame, length, EFrameCheck::Sum,
                            [this](auto... a) { return _USB_VendRequest_SER(a...); });
}

bool CUSBDevice2::USB_SerialSend_EX_Pordex(uint8_t* frame, int length)
{
    return USB_SerialSend(frame, length);
}

bool CUSBDevice2::USB_SerialSend_EX_Zvk(uint8_t* frame, int length)
{
    return SerialFrame_Send(frame, length, EFrameCheck::Crc,
                            [this](auto... a) { return _USB_VendRequest_SER(a...); });
}

bool CUSBDevice2::USB_SerialRead(uint8_t* frame, int count, int wait)
{
    return SerialFrame_Read(frame, count, wait, EFrameCheck::Sum, PlainReadPlan,
                            [this](auto... a) { return _USB_VendRequest_SER(a...); });
}

bool CUSBDevice2::USB_SerialRead_EX_Zvk(uint8_t* frame, int count, int wait)
{
    return SerialFrame_Read(frame, count, wait, EFrameCheck::Crc, ZvkReadPlan,
                            [this](auto... a) { return _USB_VendRequest_SER(a...); });
}

bool CUSBDevice2::USB_SerialRead_EX_Pordex(uint8_t* frame, int count, int wait)
{
    return SerialFrame_Read(frame, count, wait, EFrameCheck::Sum, PordexReadPlan,
                            [this](auto... a) { return _USB_VendRequest_SER(a...); });
}

// ---- bulk data ---------------------------------------------------------------------------------------------------
bool CUSBDevice2::USB_DataWrite(uint8_t* data, int length)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    m_pOutEndPt = m_pDevice->EndPointCount() > 1 ? m_pDevice->EndPoints()[1] : nullptr;
    return DataWrite_Run(m_pOutEndPt, data, length, 5000, m_WriteDataError);
}

bool CUSBDevice2::USB_DataWriteSpeed(uint8_t* data, int length)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    m_pOutEndPt = m_pDevice->EndPointOf(Ep_SpeedOut);
    return DataWrite_Run(m_pOutEndPt, data, length, 5000, m_WriteDataError);
}

bool CUSBDevice2::USB_DataReadSpeed(uint8_t* data, int length)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    m_pInEndPt = m_pDevice->EndPointOf(Ep_SpeedIn);
    if (m_pInEndPt == nullptr || length < 0 || (data == nullptr && length > 0))
    {
        KLOG(Error) << "failure: data read of " << length << " bytes";
        return false;
    }
    m_pInEndPt->SetXferSize(Ulvane_MaxXferSize);
    m_pInEndPt->TimeOut = 5000;
    long moved = length;
    return m_pInEndPt->XferData(data, moved);
}

bool CUSBDevice2::USB_DataRead(uint8_t* data, int length)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    m_pInEndPt = m_pDevice->EndPointCount() > 2 ? m_pDevice->EndPoints()[2] : nullptr;
    if (m_pInEndPt == nullptr || length < 0 || (data == nullptr && length > 0))
    {
        KLOG(Error) << "failure: data read of " << length << " bytes";
        return false;
    }
    m_pInEndPt->TimeOut = 5000;
    long moved = length;
    return m_pInEndPt->XferData(data, moved);
}

bool CUSBDevice2::USB_DataWriteEx(uint8_t* data, int length)
{
    KLOG_SCOPE();
    if (!Link_Check(m_pDevice.get()))
        return false;
    m_pOutEndPt = m_pDevice->EndPointCount() > 1 ? m_pDevice->EndPoints()[1] : nullptr;
    if (m_pOutEndPt != nullptr)
        m_pOutEndPt->TimeOut = 100000;
    // The finish decides; a wait that ran out leaves the finish to cancel the transfer.
    return Bulk_Overlapped(m_pOutEndPt, data, length, 100000, 0);
}
