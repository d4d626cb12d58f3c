#pragma once
// Transport to a main board with a USB3 controller: register records on bulk endpoints 0x02/0x82,
// print data on 0x01/0x81, serial pass-through and board requests on the control endpoint.
#include <deque>
#include <memory>
#include <mutex>

#include "CUSBDeviceVirtual.h"

class CUSBDevice3 : public CUSBDeviceVirtual
{
public:
    CUSBDevice3() = default;
    ~CUSBDevice3() override;

    bool USB_CheckDeviceIsExist() override;
    bool USB_OpenDevice(uint8_t index) override;
    bool USB_ReadState(uint8_t*, uint32_t*, uint32_t*, uint16_t*, uint8_t*, uint8_t*, uint16_t*) override { return true; }
    bool USB_ResetFIFO() override;
    bool USB_GetSpeed(uint8_t* speed) override;
    bool USB_RetStart() override;
    bool USB_RetStart_0() override;
    bool USB_RetStart_HeartSkip() override;
    uint8_t USB_GetUsbInterfaceType() override;
    bool USB_WriteBytes(uint16_t address, uint8_t* data, int count) override;
    bool USB_ReadBytes(uint16_t address, uint8_t* data, int count) override;
    bool USB_MCUInfoReadBytes(uint16_t address, uint8_t* data, int count) override;
    bool USB_DataWrite(uint8_t* data, int length) override;
    bool USB_DataWriteEx(uint8_t* data, int length) override;
    bool USB_DataWriteSpeed(uint8_t* data, int length) override;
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
    bool USB_GetCTLogic(uint8_t*, int) override { return true; }
    bool USB_SetCTLogic() override { return true; }
    bool USB_GetSHBLogic(uint8_t*, int, int) override { return true; }
    bool USB_SetSHBLogic(int) override { return true; }
    bool USB_EEPROMReadWORD(uint16_t, uint16_t*) override { return true; }
    bool USB_EEPROMWriteBYTE(uint16_t, uint8_t) override { return true; }
    void USB_SetWriteDataError(bool error) override { m_WriteDataError.store(error); }
    bool USB_GetWriteDataError() override { return m_WriteDataError.load(); }
    int USB_GetDeviceCount() override;
    bool USB_SetFastCmd() override;

    // One bulk register transfer: direction 0 writes records on 0x02, 1 reads replies from 0x82.
    bool _USB_VendRequest_REG(uint8_t* buffer, long& length, uint8_t direction);
    // One vendor control request; the third argument is wIndex, the fourth wValue.
    bool _USB_VendRequest_SER(uint8_t request, CTL_XFER_DIR_TYPE direction, uint16_t index, uint16_t value,
                              uint8_t* buffer, long length);
    bool USB_WriteBytesEx(uint16_t address, uint8_t* data, int count);
    bool USB_ReadBytesEx(uint16_t address, uint8_t* data, int count);
    bool USB_DataReadEx(uint8_t* data, int length);

private:
    // One bulk register transfer as _USB_VendRequest_REG; the reply of a read request already sent
    // (replyOfSentRequest) is read at least once even with the link down. The _Locked form runs with
    // m_regMutex held and makes `tries` transfers of timeoutMs at most.
    bool Reg_Transfer(uint8_t* buffer, long& length, uint8_t direction, bool replyOfSentRequest);
    bool Reg_Transfer_Locked(uint8_t* buffer, long& length, uint8_t direction, bool replyOfSentRequest, int tries,
                             uint32_t timeoutMs);
    // Receives the n reply records of one read request (the first expected at `expected`) into data from
    // position `accepted`: records the board still owed for earlier requests are taken off first, records
    // of no request asked are read past; false when the reply is bad or does not come in three tries
    // (its records are then owed).
    bool Reply_Receive(uint16_t expected, int n, uint8_t* data, int& accepted, int count);
    // Before a request: takes off what the board still holds for reads that gave up, bounded; what does
    // not come within the bound is taken as lost.
    void Owed_Drain();
    // True when the reply record of this address is the next one the board owes (and takes it off).
    bool Owed_Take(uint16_t address);
    // After an open: reads off whatever replies the board still holds from before, bounded.
    void Stale_Drain();
    // One control request without retries; the control endpoint's time-out is left as it is.
    bool Board_Request(CTL_XFER_REQ_TYPE type, uint8_t request, CTL_XFER_DIR_TYPE direction, uint16_t index,
                       uint16_t value, uint8_t* buffer, long length);
    // Sends write records in transfers of 256 at most; stops at the first failed transfer.
    bool Records_Send(const std::vector<uint8_t>& records);
    // Runs one register attempt up to four times; then the link drops and a relink is requested.
    template <class Attempt>
    bool Register_Retry(Attempt attempt);
    void Kit_Release();

    std::unique_ptr<CCyUSBDevice> m_pDevice;
    CCyUSBEndPoint* m_pOutEndPt = nullptr;
    CCyUSBEndPoint* m_pInEndPt = nullptr;
    uint8_t m_DeviceCount = 0;
    std::atomic<bool> m_WriteDataError{false};
    // One control request (its fields and every attempt) at a time; likewise one register transfer.
    std::mutex m_ctrlMutex;
    std::mutex m_regMutex;
    // Reply records the board still owes for read requests whose reads gave up (it answers in order):
    // the next address each owes and how many records are left. Under m_regMutex.
    struct SOwedReply
    {
        uint16_t Next = 0;
        int Left = 0;
    };
    std::deque<SOwedReply> m_owed;
};
