#include "CUSBDeviceVirtual.h"

#include <array>
#include <boost/crc.hpp>
#include <cstring>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "CustomConditionVariable.h"
#include "CustomThreadBase.h"
#include "UlvaneKit.h"

namespace
{
// Working buffer of the serial channel: frames are at most 128 bytes on a send, 127 on a read.
constexpr int SerialBufferSize = 128;
constexpr uint8_t Request_SerialSend = 0xEC;
constexpr uint8_t Request_SerialRead = 0xED;

// A serial exchange of a procedure whose stop is asked is not begun or retried: with a silent board
// each attempt waits out its time-out, and the stop would wait for all of them. The skip is the
// procedure's own ending (a heartbeat stopped between its send and its read), not a fault.
bool Serial_StoppedLoop(const char* what)
{
    if (!CustomThreadBase::CurrentLoop_StopAsked())
        return false;
    KLOG(Info) << "serial " << what << " skipped: the procedure is stopping";
    return true;
}
} // namespace

uint16_t CUSBDeviceVirtual::CRC(const uint8_t* data, int length)
{
    // CRC-16/MODBUS: polynomial 0x8005 reflected, initial 0xFFFF, no final xor.
    boost::crc_optimal<16, 0x8005, 0xFFFF, 0, true, true> crc;
    if (data != nullptr && length > 0)
        crc.process_bytes(data, static_cast<size_t>(length));
    return static_cast<uint16_t>(crc.checksum());
}

uint8_t CUSBDeviceVirtual::CalSum(const uint8_t* data, int length)
{
    uint8_t sum = 0;
    for (int i = 0; data != nullptr && i < length; ++i)
        sum = static_cast<uint8_t>(sum + data[i]);
    return sum;
}

bool CUSBDeviceVirtual::Link_Check(const void* device) const
{
    if (device == nullptr)
    {
        KLOG(Error) << "failure: USB device not open";
        return false;
    }
    if (!m_LinkStatus.load())
    {
        KLOG(Error) << "failure: USB link down";
        return false;
    }
    return true;
}

bool CUSBDeviceVirtual::SerialFrame_Send(uint8_t* frame, int length, EFrameCheck check, const SerialRequest& request)
{
    KLOG_SCOPE();
    const int least = check == EFrameCheck::Crc ? 3 : 1;
    if (frame == nullptr || length < least || length > SerialBufferSize)
    {
        KLOG(Error) << "failure: serial frame of " << length << " bytes refused";
        return false;
    }
    if (check == EFrameCheck::Sum)
        frame[length - 1] = CalSum(frame, length - 1);
    else
    {
        const uint16_t crc = CRC(frame, length - 3);
        frame[length - 3] = static_cast<uint8_t>(crc & 0xFF);
        frame[length - 2] = static_cast<uint8_t>(crc >> 8);
    }
    if (Serial_StoppedLoop("send"))
        return false;
    std::array<uint8_t, SerialBufferSize> buffer{};
    std::memcpy(buffer.data(), frame, static_cast<size_t>(length));
    return request(Request_SerialSend, DIR_TO_DEVICE, static_cast<uint16_t>(length), 0, buffer.data(), length);
}

bool CUSBDeviceVirtual::SerialFrame_Read(uint8_t* frame, int count, int wait, EFrameCheck check,
                                         const SSerialReadPlan& plan, const SerialRequest& request)
{
    KLOG_SCOPE();
    const int least = check == EFrameCheck::Crc ? 2 : 1;
    if (frame == nullptr || count < least || count > SerialBufferSize - 1)
    {
        KLOG(Error) << "failure: serial read of " << count << " bytes refused";
        return false;
    }
    std::array<uint8_t, SerialBufferSize> buffer{};
    const auto attempt = [&] {
        if (Serial_StoppedLoop("read"))
            return false;
        buffer.fill(0);
        buffer[0] = 2;
        return request(Request_SerialRead, DIR_FROM_DEVICE, static_cast<uint16_t>(count << 8),
                       static_cast<uint16_t>(wait), buffer.data(), count + 1);
    };
    if (plan.PauseBeforeFirst_ms > 0)
        CTiberonClock::Sleep_ms(plan.PauseBeforeFirst_ms);
    bool ok = attempt();
    if (plan.PauseAfterFirst_ms > 0)
        CTiberonClock::Sleep_ms(plan.PauseAfterFirst_ms);
    for (int i = 1; !ok && i < plan.Attempts && !CustomThreadBase::CurrentLoop_StopAsked(); ++i)
    {
        if (plan.RetryLinkCheck && !m_LinkStatus.load())
            return false;
        CTiberonClock::Sleep_ms(plan.RetryPause_ms);
        ok = attempt();
    }
    if (!ok)
        return false;
    // A length byte other than count is no answer to this request: the caller repeats the exchange.
    if (buffer[0] != count)
    {
        KLOG(Error) << "failure: serial reply length " << int(buffer[0]) << ", expected " << count;
        return false;
    }
    std::memcpy(frame, buffer.data() + 1, static_cast<size_t>(count));
    if (check == EFrameCheck::Sum)
        return frame[count - 1] == CalSum(frame, count - 1);
    const uint16_t crc = CRC(frame, count - 2);
    return frame[count - 2] == static_cast<uint8_t>(crc & 0xFF) && frame[count - 1] == static_cast<uint8_t>(crc >> 8);
}

bool CUSBDeviceVirtual::RegValue_Write(uint16_t address, uint32_t value, int width)
{
    uint8_t bytes[4];
    for (int i = 0; i < width; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    return USB_RegBytesWrite(address, bytes, width);
}

bool CUSBDeviceVirtual::RegValue_ReadInto(uint16_t address, uint32_t& value, int width)
{
    // Bytes the read leaves untouched keep the caller's value, as a read into the variable would.
    uint8_t bytes[4];
    for (int i = 0; i < width; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    const bool ok = USB_RegBytesRead(address, bytes, width);
    value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return ok;
}

bool CUSBDeviceVirtual::RegValue_NullFail()
{
    KLOG(Error) << "failure: register read into a null value";
    return false;
}

bool CUSBDeviceVirtual::Bulk_Sync(CCyUSBEndPoint* endPoint, uint8_t* data, int length, uint32_t timeout_ms,
                                  bool setXferSize)
{
    KLOG_SCOPE();
    if (endPoint == nullptr || length < 0 || (data == nullptr && length > 0))
    {
        KLOG(Error) << "failure: bulk transfer of " << length << " bytes, endpoint "
                    << (endPoint == nullptr ? "missing" : "present");
        return false;
    }
    if (timeout_ms != 0)
        endPoint->TimeOut = timeout_ms;
    if (setXferSize)
        endPoint->SetXferSize(Ulvane_MaxXferSize);
    long moved = length;
    return endPoint->XferData(data, moved) && moved == length;
}

bool CUSBDeviceVirtual::DataWrite_Run(CCyUSBEndPoint* endPoint, uint8_t* data, int length, uint32_t timeout_ms,
                                      std::atomic<bool>& writeDataError)
{
    KLOG_SCOPE();
    // No endpoint is no write attempt: the write-data error stays as it was.
    if (endPoint == nullptr)
    {
        KLOG(Error) << "failure: data endpoint missing";
        return false;
    }
    if (!Bulk_Sync(endPoint, data, length, timeout_ms, true))
    {
        KLOG(Error) << "failure: data write of " << length << " bytes";
        writeDataError.store(true);
        return false;
    }
    return true;
}

bool CUSBDeviceVirtual::Bulk_Overlapped(CCyUSBEndPoint* endPoint, uint8_t* data, int length, uint32_t wait_ms,
                                        uint32_t abortWait_ms)
{
    KLOG_SCOPE();
    if (endPoint == nullptr || length < 0 || (data == nullptr && length > 0))
    {
        KLOG(Error) << "failure: overlapped transfer of " << length << " bytes, endpoint "
                    << (endPoint == nullptr ? "missing" : "present");
        return false;
    }
    uint8_t zeroLength = 0;
    uint8_t* buffer = data != nullptr ? data : &zeroLength;
    CustomConditionVariable event;
    OVERLAPPED ov;
    ov.hEvent = &event;
    CCyXferContext* context = endPoint->BeginDataXfer(buffer, length, &ov);
    if (context == nullptr || endPoint->UsbdStatus != 0 || endPoint->NtStatus != 0)
    {
        KLOG(Error) << "failure: begin of overlapped transfer on endpoint 0x" << std::hex << int(endPoint->Address);
        if (context != nullptr)
        {
            long ignored = length;
            endPoint->FinishDataXfer(buffer, ignored, &ov, context);
        }
        return false;
    }
    if (!endPoint->WaitForXfer(&ov, wait_ms) && abortWait_ms > 0)
    {
        endPoint->Abort();
        if (endPoint->LastError == CyKit_ErrorIoPending)
            endPoint->WaitForXfer(&ov, abortWait_ms);
    }
    long moved = length;
    return endPoint->FinishDataXfer(buffer, moved, &ov, context);
}
