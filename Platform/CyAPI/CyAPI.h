#pragma once
// The USB driver kit the transport devices call: a device object that counts and opens the printer's
// boards, its endpoint list (entry 0 the control endpoint), control transfers with their request
// fields, synchronous and overlapped bulk transfers. Backends: CyBackend.h.
#include <cstdint>
#include <memory>
#include <vector>

class CustomConditionVariable;
class ICyBackend;
class ICyDeviceHandle;
class ICyTransfer;

enum CTL_XFER_DIR_TYPE : uint8_t
{
    DIR_TO_DEVICE = 0,
    DIR_FROM_DEVICE = 1,
};

enum CTL_XFER_REQ_TYPE : uint8_t
{
    REQ_STD = 0,
    REQ_CLASS = 1,
    REQ_VENDOR = 2,
};

enum CTL_XFER_TGT_TYPE : uint8_t
{
    TGT_DEVICE = 0,
    TGT_INTFC = 1,
    TGT_ENDPT = 2,
    TGT_OTHER = 3,
};

// Interface class the kit's driver exposes; the devices create their kit object with it.
struct SCyGuid
{
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    uint8_t Data4[8] = {};
};

// The kit's time-out default: an endpoint starts with it, and a time-out of 0 means it.
constexpr uint32_t CyKit_DefaultTimeout_ms = 1000;
// Last error of an endpoint whose Abort found a transfer still pending.
constexpr uint32_t CyKit_ErrorIoPending = 997;

// Overlapped record of an asynchronous transfer. The caller owns the event (auto-reset, initially
// clear); the kit sets it when it sees the transfer complete.
struct CCyXferContext;
struct OVERLAPPED
{
    CustomConditionVariable* hEvent = nullptr;
    CCyXferContext* Context = nullptr;  // set by BeginDataXfer
};

class CCyUSBEndPoint
{
public:
    CCyUSBEndPoint(ICyDeviceHandle* handle, uint8_t address, uint8_t attributes, uint16_t maxPacketSize);
    CCyUSBEndPoint(const CCyUSBEndPoint&) = delete;
    CCyUSBEndPoint& operator=(const CCyUSBEndPoint&) = delete;
    // Cancels and completes transfers still pending, so no buffer stays with the backend.
    virtual ~CCyUSBEndPoint();

    uint8_t Address = 0;
    uint8_t Attributes = 0;
    uint16_t MaxPktSize = 0;
    bool bIn = false;
    uint32_t TimeOut = CyKit_DefaultTimeout_ms;  // ms; 0 means the kit default
    uint32_t UsbdStatus = 0;                     // outcome of the last operation: 0 success, else ECyStatus
    uint32_t NtStatus = 0;                       // 0 when the last operation was accepted
    uint32_t LastError = 0;

    // Synchronous transfer of len bytes; len becomes the bytes moved.
    virtual bool XferData(uint8_t* buf, long& len);
    // Starts an overlapped transfer; status words are 0 when accepted. Returns the context to finish.
    CCyXferContext* BeginDataXfer(uint8_t* buf, long len, OVERLAPPED* ov);
    // True when the transfer completed within ms (clock time); sets the overlapped event then.
    bool WaitForXfer(OVERLAPPED* ov, uint32_t ms);
    // Completes the transfer (cancelling it first when still pending); len becomes the bytes moved.
    bool FinishDataXfer(uint8_t* buf, long& len, OVERLAPPED* ov, CCyXferContext* context);
    // Cancels pending transfers; LastError is CyKit_ErrorIoPending when one was still pending.
    bool Abort();
    void SetXferSize(uint32_t bytes) { m_xferSize = bytes; }
    uint32_t GetXferSize() const { return m_xferSize; }
    uint32_t TimeOut_Effective() const { return TimeOut == 0 ? CyKit_DefaultTimeout_ms : TimeOut; }

protected:
    bool Status_Set(int status);
    ICyDeviceHandle* m_handle;

private:
    uint32_t m_xferSize = 0x10000;
    std::vector<CCyXferContext*> m_pending;
};

class CCyControlEndPoint : public CCyUSBEndPoint
{
public:
    explicit CCyControlEndPoint(ICyDeviceHandle* handle, uint16_t maxPacketSize = 64);

    CTL_XFER_TGT_TYPE Target = TGT_DEVICE;
    CTL_XFER_REQ_TYPE ReqType = REQ_VENDOR;
    CTL_XFER_DIR_TYPE Direction = DIR_TO_DEVICE;
    uint8_t ReqCode = 0;
    uint16_t Value = 0;
    uint16_t Index = 0;

    // One control transfer carrying the fields above, with len as wLength (at most 0xFFFF).
    bool XferData(uint8_t* buf, long& len) override;
    // bmRequestType of the fields.
    static uint8_t RequestType_Make(CTL_XFER_TGT_TYPE target, CTL_XFER_REQ_TYPE type, CTL_XFER_DIR_TYPE direction);
};

class CCyBulkEndPoint : public CCyUSBEndPoint
{
public:
    using CCyUSBEndPoint::CCyUSBEndPoint;
};

class CCyUSBDevice
{
public:
    // Uses the backend selected now; open: opens device 0 at once when present.
    CCyUSBDevice(void* handle, const SCyGuid& guid, bool open = true);
    CCyUSBDevice(const CCyUSBDevice&) = delete;
    CCyUSBDevice& operator=(const CCyUSBDevice&) = delete;
    ~CCyUSBDevice();

    uint8_t DeviceCount();
    bool Open(uint8_t index);
    void Close();
    bool IsOpen() const { return m_handle != nullptr; }

    uint8_t EndPointCount() const { return static_cast<uint8_t>(m_endPoints.size()); }
    // Entry 0 the control endpoint, then the active interface's endpoints in descriptor order.
    CCyUSBEndPoint** EndPoints() { return m_endPoints.data(); }
    CCyUSBEndPoint* EndPointOf(uint8_t address);

    CCyControlEndPoint* ControlEndPt = nullptr;
    uint16_t VendorID = 0;
    uint16_t ProductID = 0;
    uint16_t BcdUSB = 0;
    bool bHighSpeed = false;
    bool bSuperSpeed = false;

private:
    std::shared_ptr<ICyBackend> m_backend;
    std::unique_ptr<ICyDeviceHandle> m_handle;
    std::vector<CCyUSBEndPoint*> m_endPoints;
    SCyGuid m_guid;
};

// ---- backend selection ------------------------------------------------------------------------------
enum class ECyBackendKind : uint8_t
{
    Libusb,    // a real board
    Emulator,  // the emulated printer of this process
};

// The backend of device objects created afterwards. Until a call selects one, the first use reads the
// environment: PRINTER_EMULATOR=1 selects the emulated printer, anything else the real one. The
// choice is logged; nothing ever falls back from a real board to the emulator.
void CyBackend_Select(ECyBackendKind kind);
ECyBackendKind CyBackend_Kind();
// The emulated printer as a program run on it (PRINTER_EMULATOR=1) meets it, which the choice from the
// environment sets up: its heads take the print data as it comes and keep none of it, a head
// controller and the alternative panel answer behind the serial line, and its axes move. A test that
// selects the emulator itself and wants that machine calls it after setting the emulator up.
void CyBackend_Emulator_ProgramSetup();
