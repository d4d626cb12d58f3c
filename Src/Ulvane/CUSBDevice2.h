#pragma once
// Transport to a main board with a USB2 controller: every register byte and serial frame is a vendor
// control request; print data goes over the bulk endpoints of the endpoint list.
//
// This board has no batched register write: USB_RegBytesWrite with a list and USB_RegBytesWrite_M send
// nothing and return false, so parameterised motor starts, batch writes, flash writes and waveform
// uploads are not available on it.
#include <memory>
#include <mutex>

#include "CUSBDeviceVirtual.h"

class CUSBDevice2 : public CUSBDeviceVirtual
{
public:
    CUSBDevice2() = default;
    ~CUSBDevice2() override;

    bool USB_OpenDevice(uint8_t index) override;
    bool USB_ReadState(uint8_t* state, uint32_t* second, uint32_t* third, uint16_t* fourth, uint8_t* fifth,
                       uint8_t* sixth, uint16_t* seventh) override;
    bool USB_ResetFIFO() override;
    bool USB_GetSpeed(uint8_t* speed) override;
    bool USB_WriteBytes(uint16_t address, uint8_t* data, int count) override;
    bool USB_ReadBytes(uint16_t address, uint8_t* data, int count) override;
    bool USB_MCUInfoReadBytes(uint16_t address, uint8_t* data, int count) override;
    bool USB_DataWrite(uint8_t* data, int length) override;
    bool USB_DataWriteEx(uint8_t* data, int length) override;
    bool USB_DataWriteSpeed(uint8_t* data, int length) override;
    bool USB_DataReadSpeed(uint8_t* data, int length) override;
    bool USB_DataRead(uint8_t* data, int length) override;
    bool USB_SerialSend(uint8_t* frame, int length) override;
    bool USB_SerialRead(uint8_t* frame, int count, int wait) override;
    bool USB_SerialSend_EX_Zvk(uint8_t* frame, int length) override;
    bool USB_SerialRead_EX_Zvk(uint8_t* frame, int count, int wait) override;
    bool USB_SerialSend_EX_Pordex(uint8_t* frame, int length) override;
    bool USB_SerialRead_EX_Pordex(uint8_t* frame, int count, int wait) override;
    bool USB_RegBytesWrite(uint16_t address, uint8_t* data, int count) override;
    bool USB_RegBytesWrite(std::vector<SAddrInfo>& batch) override;
    bool USB_RegBytesWrite_M(uint16_t address, uint8_t* data, int count) override;
    bool USB_RegBytesRead(uint16_t address, uint8_t* data, int count) override;
    bool USB_RegByteWrite(uint16_t address, uint8_t value) override;
    bool USB_RegByteRead(uint16_t address, uint8_t* value) override;
    bool USB_RegWordWrite(uint16_t address, uint16_t value) override;
    bool USB_RegWordRead(uint16_t address, uint16_t* value) override;
    bool USB_RegDWordWrite(uint16_t address, uint32_t value) override;
    bool USB_RegDWordRead(uint16_t address, uint32_t* value) override;
    bool USB_VidpidCheck() override;
    bool USB_GetMBFirmware(uint8_t* data, int length) override;
    bool USB_GetCTLogic(uint8_t* data, int length) override;
    bool USB_SetCTLogic() override;
    bool USB_GetSHBLogic(uint8_t* data, int length, int logic) override;
    bool USB_SetSHBLogic(int logic) override;
    bool USB_EEPROMReadWORD(uint16_t address, uint16_t* value) override;
    bool USB_EEPROMWriteBYTE(uint16_t address, uint8_t value) override;
    void USB_SetWriteDataError(bool error) override { m_WriteDataError.store(error); }
    bool USB_GetWriteDataError() override { return m_WriteDataError.load(); }
    int USB_GetDeviceCount() override;

    // Register, state and status requests: up to ten attempts while linked, then CDeviceException.
    bool _USB_VendRequest_REG(uint8_t request, CTL_XFER_DIR_TYPE direction, uint16_t index, uint16_t value,
                              uint8_t* buffer, long length);
    // Serial requests: one attempt.
    bool _USB_VendRequest_SER(uint8_t request, CTL_XFER_DIR_TYPE direction, uint16_t index, uint16_t value,
                              uint8_t* buffer, long length);

private:
    // One vendor request under the control lock; persistent: up to ten attempts, then CDeviceException.
    bool Request_Run(uint8_t request, CTL_XFER_DIR_TYPE direction, uint16_t index, uint16_t value, uint8_t* buffer,
                     long length, bool persistent);
    // Sets the vendor request fields on the control endpoint (time-out 0: the kit default).
    void Request_Prepare(uint8_t request, CTL_XFER_DIR_TYPE direction, uint16_t index, uint16_t value);
    // One request per register byte; data byte valueAt of each reply is the value (reads).
    bool Bytes_Transfer(uint8_t request, uint16_t first, uint16_t indexOffset, uint8_t* data, int count,
                        bool write, long replyLength, int valueAt);
    void Kit_Release();

    std::unique_ptr<CCyUSBDevice> m_pDevice;
    CCyControlEndPoint* m_pCtrlEndPt = nullptr;
    CCyUSBEndPoint* m_pOutEndPt = nullptr;
    CCyUSBEndPoint* m_pInEndPt = nullptr;
    std::atomic<bool> m_WriteDataError{false};
    // One control request (its fields and every attempt) at a time.
    std::mutex m_ctrlMutex;
};
