#pragma once
// The USB transport to the printer's main board: byte registers (16-bit addresses, one byte each,
// wider values little-endian over consecutive addresses), the serial pass-through to the panel and
// head controllers, bulk print data and a few board requests. CUSBDevice2 and CUSBDevice3 implement it.
// The order of the virtual operations is part of the interface.
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "CyAPI.h"

// One entry of a batched register write: byte j of dwValue goes to register wAddr + j.
#pragma pack(push, 1)
struct SAddrInfo
{
    uint16_t wAddr;
    uint32_t dwValue;
    int32_t nLen;
};
#pragma pack(pop)
static_assert(sizeof(SAddrInfo) == 10, "SAddrInfo is shared packed between libraries");

// Attempts of a serial read.
struct SSerialReadPlan
{
    int Attempts;
    uint32_t PauseBeforeFirst_ms;
    uint32_t PauseAfterFirst_ms;
    uint32_t RetryPause_ms;
    bool RetryLinkCheck;  // a clear link before a retry ends the read with false
};

class CUSBDeviceVirtual
{
public:
    CUSBDeviceVirtual() = default;
    CUSBDeviceVirtual(const CUSBDeviceVirtual&) = delete;
    CUSBDeviceVirtual& operator=(const CUSBDeviceVirtual&) = delete;

    virtual ~CUSBDeviceVirtual() = default;
    virtual bool USB_CheckDeviceIsExist() { return false; }
    virtual bool USB_OpenDevice(uint8_t index) { return true; }
    virtual bool USB_ReadState(uint8_t* state, uint32_t* second, uint32_t* third, uint16_t* fourth, uint8_t* fifth,
                               uint8_t* sixth, uint16_t* seventh)
    {
        return false;
    }
    virtual bool USB_ResetFIFO() { return true; }
    virtual bool USB_GetSpeed(uint8_t* speed) { return true; }
    virtual bool USB_RetStart() { return true; }
    virtual bool USB_RetStart_0() { return true; }
    virtual bool USB_RetStart_HeartSkip() { return true; }
    virtual uint8_t USB_GetUsbInterfaceType() { return 0; }
    virtual bool USB_WriteBytes(uint16_t address, uint8_t* data, int count) { return false; }
    virtual bool USB_ReadBytes(uint16_t address, uint8_t* data, int count) { return false; }
    virtual bool USB_68013WriteBytes(uint16_t address, uint8_t* data, int count) { return false; }
    virtual bool USB_68013ReadBytes(uint16_t address, uint8_t* data, int count) { return false; }
    virtual bool USB_MCUInfoReadBytes(uint16_t address, uint8_t* data, int count) { return false; }
    virtual bool USB_DataWrite(uint8_t* data, int length) { return false; }
    virtual bool USB_DataWriteEx(uint8_t* data, int length) { return false; }
    virtual bool USB_DataWriteSpeed(uint8_t* data, int length) { return false; }
    virtual bool USB_DataReadSpeed(uint8_t* data, int length) { return false; }
    virtual bool USB_DataRead(uint8_t* data, int length) { return false; }
    virtual bool USB_SerialSend(uint8_t* frame, int length) { return false; }
    virtual bool USB_SerialRead(uint8_t* frame, int count, int wait) { return false; }
    virtual bool USB_SerialSend_EX_Zvk(uint8_t* frame, int length) { return false; }
    virtual bool USB_SerialRead_EX_Zvk(uint8_t* frame, int count, int wait) { return false; }
    virtual bool USB_SerialSend_EX_Pordex(uint8_t* frame, int length) { return false; }
    virtual bool USB_SerialRead_EX_Pordex(uint8_t* frame, int count, int wait) { return false; }
    virtual void USB_SetUsbAndEncodeMode(uint8_t mode) {}
    virtual bool USB_RegBytesWrite(uint16_t address, uint8_t* data, int count) { return false; }
    virtual bool USB_RegBytesWrite(std::vector<SAddrInfo>& batch) { return false; }
    virtual bool USB_RegBytesWrite_M(uint16_t address, uint8_t* data, int count) { return false; }
    virtual bool USB_RegBytesRead(uint16_t address, uint8_t* data, int count) { return false; }
    virtual bool USB_RegByteWrite(uint16_t address, uint8_t value) { return false; }
    virtual bool USB_RegByteRead(uint16_t address, uint8_t* value) { return false; }
    virtual bool USB_RegWordWrite(uint16_t address, uint16_t value) { return false; }
    virtual bool USB_RegWordRead(uint16_t address, uint16_t* value) { return false; }
    virtual bool USB_RegDWordWrite(uint16_t address, uint32_t value) { return false; }
    virtual bool USB_RegDWordRead(uint16_t address, uint32_t* value) { return false; }
    virtual bool USB_VidpidCheck() { return false; }
    virtual bool USB_GetMBFirmware(uint8_t* data, int length) { return false; }
    virtual bool USB_GetCTLogic(uint8_t* data, int length) { return false; }
    virtual bool USB_SetCTLogic() { return false; }
    virtual bool USB_GetSHBLogic(uint8_t* data, int length, int logic) { return false; }
    virtual bool USB_SetSHBLogic(int logic) { return false; }
    virtual bool USB_EEPROMReadWORD(uint16_t address, uint16_t* value) { return false; }
    virtual bool USB_EEPROMWriteBYTE(uint16_t address, uint8_t value) { return false; }
    virtual void USB_SetWriteDataError(bool error) {}
    virtual bool USB_GetWriteDataError() { return false; }
    virtual int USB_GetDeviceCount() { return 0; }
    virtual bool USB_SetFastCmd() { return false; }

    // CRC-16/MODBUS of the buffer (0xFFFF for a length of 0 or less).
    static uint16_t CRC(const uint8_t* data, int length);
    // Sum of the bytes modulo 256 (0 for a length of 0 or less).
    static uint8_t CalSum(const uint8_t* data, int length);
    void USB_SetLinkStatus(bool linked) { m_LinkStatus.store(linked); }
    bool USB_GetLinkStatus() const { return m_LinkStatus.load(); }
    void USB_SetAutoReline(bool relink) { m_AutoReline.store(relink); }
    bool USB_GetAutoReline() const { return m_AutoReline.load(); }

protected:
    // How the serial frame's check bytes are made and tested.
    enum class EFrameCheck : uint8_t
    {
        Sum,  // last byte: 8-bit sum of the bytes before it
        Crc,  // CRC-16 of the bytes before the last three (send) or two (read), low byte first
    };
    // One control request of the serial channel: request, direction, wIndex, wValue, buffer, length.
    using SerialRequest = std::function<bool(uint8_t, CTL_XFER_DIR_TYPE, uint16_t, uint16_t, uint8_t*, long)>;

    // Completes the frame's check bytes in the caller's buffer and sends it (request 0xEC).
    bool SerialFrame_Send(uint8_t* frame, int length, EFrameCheck check, const SerialRequest& request);
    // Reads count bytes (request 0xED) as planned; false on a length byte other than count or a bad check.
    bool SerialFrame_Read(uint8_t* frame, int count, int wait, EFrameCheck check, const SSerialReadPlan& plan,
                          const SerialRequest& request);

    // The register convenience family, through the virtual USB_RegBytesWrite / USB_RegBytesRead.
    bool RegValue_Write(uint16_t address, uint32_t value, int width);
    template <class T>
    bool RegValue_Read(uint16_t address, T* value)
    {
        if (value == nullptr)
            return RegValue_NullFail();
        uint32_t wide = *value;
        const bool ok = RegValue_ReadInto(address, wide, sizeof(T));
        *value = static_cast<T>(wide);
        return ok;
    }

    // Synchronous bulk transfer: optional time-out and transfer size; true when all bytes moved.
    static bool Bulk_Sync(CCyUSBEndPoint* endPoint, uint8_t* data, int length, uint32_t timeout_ms, bool setXferSize);
    // A print-data write: Bulk_Sync with the transfer size set; a failure sets the write-data error.
    static bool DataWrite_Run(CCyUSBEndPoint* endPoint, uint8_t* data, int length, uint32_t timeout_ms,
                              std::atomic<bool>& writeDataError);
    // Overlapped bulk transfer: begin, wait up to wait_ms; with abortWait_ms > 0 abort a late transfer
    // and wait that much longer; then finish.
    static bool Bulk_Overlapped(CCyUSBEndPoint* endPoint, uint8_t* data, int length, uint32_t wait_ms,
                                uint32_t abortWait_ms);
    // Logs "failure" and answers false unless the kit object exists and the link is up.
    bool Link_Check(const void* device) const;

    std::atomic<bool> m_LinkStatus{false};
    std::atomic<bool> m_AutoReline{false};

private:
    bool RegValue_ReadInto(uint16_t address, uint32_t& value, int width);
    static bool RegValue_NullFail();
};
