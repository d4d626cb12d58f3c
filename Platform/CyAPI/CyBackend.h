#pragma once
// The contract between the USB driver kit (CyAPI.h) and its backends. A backend finds the printer's
// boards, opens one, and moves control and bulk transfers; the kit above it keeps endpoints, fields,
// time-outs and the overlapped-transfer bookkeeping, identical for every backend.
//
// Backends: libusb-1.0 (a real board, CyBackendLibusb.cpp) and the emulated printer in process
// (CyBackendEmulator.cpp). Time-outs reaching a backend are clock milliseconds (CTiberonClock), never 0.
#include <cstdint>
#include <memory>
#include <vector>

enum class ECyStatus : uint8_t
{
    Success = 0,
    Timeout,    // no completion within the time-out
    Stall,      // the device refused the request
    NoDevice,   // the device is gone
    Cancelled,  // an asynchronous transfer was cancelled before it completed
    Overflow,   // the device sent more than asked
    Error,      // anything else
};

struct SCySetup
{
    uint8_t RequestType = 0;  // bmRequestType: bit 7 direction, bits 5-6 type, bits 0-4 recipient
    uint8_t Request = 0;
    uint16_t Value = 0;
    uint16_t Index = 0;
    uint16_t Length = 0;  // wLength: bytes of the data stage
};

struct SCyEndpointInfo
{
    uint8_t Address = 0;     // bit 7 set: IN
    uint8_t Attributes = 0;  // 0 control, 2 bulk
    uint16_t MaxPacketSize = 0;
};

struct SCyDeviceInfo
{
    uint16_t VendorID = 0;
    uint16_t ProductID = 0;
    uint16_t BcdUSB = 0;
    bool HighSpeed = false;
    bool SuperSpeed = false;
    std::vector<SCyEndpointInfo> EndPoints;  // the active interface's endpoints, descriptor order
};

// One asynchronous bulk transfer. The caller's buffer belongs to the backend until Wait has returned
// true; destroying an unfinished transfer cancels it and waits for the cancel to complete.
class ICyTransfer
{
public:
    virtual ~ICyTransfer() = default;
    // True once the transfer has completed (either way) within ms; handles the backend's events.
    virtual bool Wait(uint32_t ms) = 0;
    // Asks for cancellation and returns at once; completion is still observed through Wait.
    virtual void Cancel() = 0;
    // Outcome and bytes moved; valid after Wait returned true.
    virtual ECyStatus Result(uint32_t& moved) = 0;
};

// One open device. Destroying it releases the device.
class ICyDeviceHandle
{
public:
    virtual ~ICyDeviceHandle() = default;
    // Control transfer on endpoint 0: setup.Length bytes of data stage from/into data.
    virtual ECyStatus Control_Transfer(const SCySetup& setup, uint8_t* data, uint32_t& moved, uint32_t timeoutMs) = 0;
    // Synchronous bulk transfer on one endpoint.
    virtual ECyStatus Bulk_Transfer(uint8_t endpoint, uint8_t* data, uint32_t length, uint32_t& moved,
                                    uint32_t timeoutMs) = 0;
    // Starts an asynchronous bulk transfer (length 0: a zero-length packet); never null.
    virtual std::unique_ptr<ICyTransfer> Bulk_Submit(uint8_t endpoint, uint8_t* data, uint32_t length) = 0;
};

class ICyBackend
{
public:
    virtual ~ICyBackend() = default;
    // Name for log lines.
    virtual const char* Name() const = 0;
    // Number of present printer boards (0-255), in enumeration order.
    virtual uint8_t Device_Count() = 0;
    // Opens the index-th board and describes it; null when it cannot be opened.
    virtual std::unique_ptr<ICyDeviceHandle> Device_Open(uint8_t index, SCyDeviceInfo& info) = 0;
};

// The backends.
std::shared_ptr<ICyBackend> CyBackend_MakeLibusb();
std::shared_ptr<ICyBackend> CyBackend_MakeEmulator();
// The backend that device objects created now use (see CyBackend_Select in CyAPI.h).
std::shared_ptr<ICyBackend> CyBackend_Current();
