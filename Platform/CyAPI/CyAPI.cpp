/*
 * Implements the USB driver kit's device and endpoint classes on an exchangeable backend, either
 * libusb or the emulated printer. A device takes the current backend when it is constructed, opens
 * a handle through it and builds endpoint objects that pass their transfers to that handle. An
 * overlapped transfer runs through BeginDataXfer, WaitForXfer and FinishDataXfer in that order,
 * and the endpoint owns its context until the finish. The backend choice sits in one selection
 * guarded by a mutex, made by an explicit call or else from the environment on first use.
 */
#include "CyAPI.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "CustomConditionVariable.h"
#include "CyBackend.h"
#include "CEmuPrinter.h"
#include "CEmuSerialDevices.h"
#include "EmuMotion.h"

// One overlapped transfer that is not yet finished. Buffer is kept so that FinishDataXfer can
// check that it is given the same one.
struct CCyXferContext
{
    std::unique_ptr<ICyTransfer> Transfer;
    uint8_t* Buffer = nullptr;
};

// ---- endpoints ----------------------------------------------------------------------------------------
CCyUSBEndPoint::CCyUSBEndPoint(ICyDeviceHandle* handle, uint8_t address, uint8_t attributes, uint16_t maxPacketSize)
    : Address(address), Attributes(attributes), MaxPktSize(maxPacketSize), bIn((address & 0x80) != 0), m_handle(handle)
{
}

CCyUSBEndPoint::~CCyUSBEndPoint()
{
    for (CCyXferContext* context : m_pending)
        delete context;  // ~ICyTransfer cancels and waits for the backend to let go of the buffer
}

// Sets both status fields and returns success, so a caller can return the result directly.
// UsbdStatus keeps the code, NtStatus only tells failure: a status of 5 gives 5 and 1.
bool CCyUSBEndPoint::Status_Set(int status)
{
    UsbdStatus = static_cast<uint32_t>(status);
    NtStatus = status == 0 ? 0 : 1;
    return status == 0;
}

bool CCyUSBEndPoint::XferData(uint8_t* buf, long& len)
{
    KLOG_SCOPE();
    // The backend counts in 32 bits while long may be wider, so a larger length would be cut by
    // the cast below. A length of 0 is allowed even with a null buffer.
    if (m_handle == nullptr || len < 0 || static_cast<uint64_t>(len) > UINT32_MAX || (buf == nullptr && len > 0))
    {
        KLOG(Error) << "failure: bulk transfer on endpoint 0x" << std::hex << int(Address) << " refused, length "
                    << std::dec << len;
        len = 0;
        return Status_Set(static_cast<int>(ECyStatus::Error));
    }
    uint32_t moved = 0;
    const ECyStatus status =
        m_handle->Bulk_Transfer(Address, buf, static_cast<uint32_t>(len), moved, TimeOut_Effective());
    // The reported count is handed back whatever the status, so a transfer that failed part of the
    // way still shows how much was moved.
    len = static_cast<long>(moved);
    return Status_Set(static_cast<int>(status));
}

CCyXferContext* CCyUSBEndPoint::BeginDataXfer(uint8_t* buf, long len, OVERLAPPED* ov)
{
    KLOG_SCOPE();
    if (m_handle == nullptr || ov == nullptr || len < 0 || static_cast<uint64_t>(len) > UINT32_MAX ||
        (buf == nullptr && len > 0))
    {
        KLOG(Error) << "failure: overlapped transfer on endpoint 0x" << std::hex << int(Address) << " refused";
        Status_Set(static_cast<int>(ECyStatus::Error));
        return nullptr;
    }
    auto* context = new CCyXferContext;
    context->Buffer = buf;
    context->Transfer = m_handle->Bulk_Submit(Address, buf, static_cast<uint32_t>(len));
    // The list is what lets FinishDataXfer recognise the context, Abort cancel it and the
    // destructor free it.
    m_pending.push_back(context);
    ov->Context = context;
    // Success here means only that the transfer was submitted; FinishDataXfer sets its outcome.
    Status_Set(0);
    LastError = 0;
    return context;
}

bool CCyUSBEndPoint::WaitForXfer(OVERLAPPED* ov, uint32_t ms)
{
    // FinishDataXfer clears Context in the structure it is given, so a wait after that returns
    // false and does not reach the freed context.
    if (ov == nullptr || ov->Context == nullptr)
        return false;
    if (!ov->Context->Transfer->Wait(ms))
        return false;
    // The event is set by this call once the transfer is done, not by the completion itself; a
    // wait that times out leaves it untouched.
    if (ov->hEvent != nullptr)
        ov->hEvent->Set();
    return true;
}

bool CCyUSBEndPoint::FinishDataXfer(uint8_t* buf, long& len, OVERLAPPED* ov, CCyXferContext* context)
{
    KLOG_SCOPE();
    auto it = std::find(m_pending.begin(), m_pending.end(), context);
    // The list is checked before context is read: a pointer that was finished earlier is no longer
    // in it and is refused without being dereferenced.
    if (context == nullptr || it == m_pending.end() || context->Buffer != buf)
    {
        KLOG(Error) << "failure: finish of an unknown transfer on endpoint 0x" << std::hex << int(Address);
        len = 0;
        return Status_Set(static_cast<int>(ECyStatus::Error));
    }
    m_pending.erase(it);
    // Ownership passes from the list to this function, which frees the context on return, after
    // the result has been read.
    std::unique_ptr<CCyXferContext> owned(context);
    if (!context->Transfer->Wait(0))
    {
        // Still pending: cancel, and keep waiting until the backend has let go of the buffer.
        context->Transfer->Cancel();
        context->Transfer->Wait(CTiberonClock::Infinite);
    }
    if (ov != nullptr)
        ov->Context = nullptr;
    uint32_t moved = 0;
    const ECyStatus status = context->Transfer->Result(moved);
    len = static_cast<long>(moved);
    return Status_Set(static_cast<int>(status));
}

// Cancels without waiting and leaves the contexts in the list, so each transfer still needs its
// FinishDataXfer. Wait(0) merely asks whether a transfer is done. LastError tells whether one was
// still running; the return value is true either way.
bool CCyUSBEndPoint::Abort()
{
    KLOG_SCOPE();
    bool pending = false;
    for (CCyXferContext* context : m_pending)
    {
        if (!context->Transfer->Wait(0))
        {
            pending = true;
            context->Transfer->Cancel();
        }
    }
    LastError = pending ? CyKit_ErrorIoPending : 0;
    return true;
}

CCyControlEndPoint::CCyControlEndPoint(ICyDeviceHandle* handle, uint16_t maxPacketSize)
    : CCyUSBEndPoint(handle, 0x00, 0, maxPacketSize)
{
}

uint8_t CCyControlEndPoint::RequestType_Make(CTL_XFER_TGT_TYPE target, CTL_XFER_REQ_TYPE type,
                                             CTL_XFER_DIR_TYPE direction)
{
    // Direction is bit 7, type bits 5 and 6, target the low five bits. Type 2 with target 0, read
    // from the device, gives 0x80 | 0x40 = 0xC0.
    return static_cast<uint8_t>((direction == DIR_FROM_DEVICE ? 0x80 : 0x00) | ((type & 0x03) << 5) | (target & 0x1F));
}

bool CCyControlEndPoint::XferData(uint8_t* buf, long& len)
{
    KLOG_SCOPE();
    // The length field of a setup packet has 16 bits, hence a tighter limit than for bulk: 65535
    // passes, 65536 is refused.
    if (m_handle == nullptr || len < 0 || len > 0xFFFF || (buf == nullptr && len > 0))
    {
        KLOG(Error) << "failure: control transfer 0x" << std::hex << int(ReqCode) << " refused, length " << std::dec
                    << len;
        len = 0;
        return Status_Set(static_cast<int>(ECyStatus::Error));
    }
    SCySetup setup;
    setup.RequestType = RequestType_Make(Target, ReqType, Direction);
    setup.Request = ReqCode;
    setup.Value = Value;
    setup.Index = Index;
    setup.Length = static_cast<uint16_t>(len);
    uint32_t moved = 0;
    const ECyStatus status = m_handle->Control_Transfer(setup, buf, moved, TimeOut_Effective());
    len = static_cast<long>(moved);
    return Status_Set(static_cast<int>(status));
}

// ---- device ---------------------------------------------------------------------------------------------
CCyUSBDevice::CCyUSBDevice(void*, const SCyGuid& guid, bool open) : m_backend(CyBackend_Current()), m_guid(guid)
{
    // With no device present the open is skipped, so constructing the object then logs no failure.
    if (open && DeviceCount() > 0)
        Open(0);
}

CCyUSBDevice::~CCyUSBDevice()
{
    Close();
}

uint8_t CCyUSBDevice::DeviceCount()
{
    return m_backend ? m_backend->Device_Count() : 0;
}

bool CCyUSBDevice::Open(uint8_t index)
{
    KLOG_SCOPE();
    // Whatever was open is closed first, so a failed open leaves the object closed and not on its
    // former device.
    Close();
    if (!m_backend)
        return false;
    SCyDeviceInfo info;
    m_handle = m_backend->Device_Open(index, info);
    if (!m_handle)
    {
        KLOG(Error) << "failure: open of device " << int(index) << " through " << m_backend->Name();
        return false;
    }
    VendorID = info.VendorID;
    ProductID = info.ProductID;
    BcdUSB = info.BcdUSB;
    bHighSpeed = info.HighSpeed;
    bSuperSpeed = info.SuperSpeed;
    ControlEndPt = new CCyControlEndPoint(m_handle.get());
    // The control endpoint has to be entry 0, because EndPointOf starts its search at 1. The list
    // owns it; ControlEndPt is a second pointer to the same object.
    m_endPoints.push_back(ControlEndPt);
    for (const SCyEndpointInfo& ep : info.EndPoints)
        m_endPoints.push_back(new CCyBulkEndPoint(m_handle.get(), ep.Address, ep.Attributes, ep.MaxPacketSize));
    KLOG(Info) << "USB device " << int(index) << " open through " << m_backend->Name() << ", vid 0x" << std::hex
               << VendorID << " pid 0x" << ProductID;
    return true;
}

void CCyUSBDevice::Close()
{
    // Endpoints go before the handle: they hold a plain pointer to it, and their destructors may
    // still have to cancel transfers submitted through it.
    for (CCyUSBEndPoint* ep : m_endPoints)
        delete ep;
    m_endPoints.clear();
    ControlEndPt = nullptr;
    m_handle.reset();
    VendorID = ProductID = BcdUSB = 0;
    bHighSpeed = bSuperSpeed = false;
}

CCyUSBEndPoint* CCyUSBDevice::EndPointOf(uint8_t address)
{
    // The whole address is compared, direction bit included, so 0x02 and 0x82 are different
    // endpoints.
    for (size_t i = 1; i < m_endPoints.size(); ++i)
        if (m_endPoints[i]->Address == address)
            return m_endPoints[i];
    return nullptr;
}

// ---- backend selection ------------------------------------------------------------------------------------
namespace
{
struct SSelection
{
    std::mutex Mutex;
    bool Chosen = false;
    ECyBackendKind Kind = ECyBackendKind::Libusb;
    std::shared_ptr<ICyBackend> Backend;
};

SSelection& Selection()
{
    // Built on first use, so even a call made during static initialisation finds it ready.
    static SSelection selection;
    return selection;
}

// The caller holds the mutex. A device constructed earlier keeps its own reference to the previous
// backend and is not moved to the new one.
void Selection_Apply(SSelection& s, ECyBackendKind kind, const char* why)
{
    s.Chosen = true;
    s.Kind = kind;
    s.Backend = kind == ECyBackendKind::Emulator ? CyBackend_MakeEmulator() : CyBackend_MakeLibusb();
    KLOG(Info) << "USB driver kit: " << s.Backend->Name() << " backend selected (" << why << ")";
}

void Selection_Default(SSelection& s)
{
    if (s.Chosen)
        return;
    const char* env = std::getenv("PRINTER_EMULATOR");
    // Only the exact value "1" chooses the emulator; "0", "true" or an unset variable gives
    // libusb.
    if (env != nullptr && std::strcmp(env, "1") == 0)
    {
        Selection_Apply(s, ECyBackendKind::Emulator, "PRINTER_EMULATOR=1");
        // This runs with the selection's mutex held, so the setup must not call CyBackend_Kind or
        // CyBackend_Current, which would lock it again. A choice made through CyBackend_Select
        // does not run it.
        CyBackend_Emulator_ProgramSetup();
    }
    else
        Selection_Apply(s, ECyBackendKind::Libusb, "default");
}
} // namespace

void CyBackend_Emulator_ProgramSetup()
{
    // A program run on the emulated printer prints on it: the heads keep no data, the head
    // controller answers, the panel heartbeat that every print sends is echoed (the seeded panel mode
    // runs it), and a pass reaches its end only when the axes move. The printer first, whose making
    // leaves the motion off. It keeps no record of the wire or the machine, which would grow by every
    // transfer of a day's run.
    CEmuPrinter& printer = CEmuPrinter::Instance();
    printer.PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    printer.BulkSink_CountOnly_Set(true);
    printer.Records_Keep_Set(false);
    printer.SerialPeer_Add(std::make_shared<CEmuHeadControllerPeer>());
    printer.SerialPeer_Add(std::make_shared<CEmuAltPanelPeer>());
    CEmuMotion::Instance().Enable(true);
}

void CyBackend_Select(ECyBackendKind kind)
{
    KLOG_SCOPE();
    SSelection& s = Selection();
    std::lock_guard<std::mutex> lock(s.Mutex);
    // Selecting the kind already in use keeps the present backend object. Another kind replaces
    // it, even one that came from the environment.
    if (!s.Chosen || s.Kind != kind)
        Selection_Apply(s, kind, "selected by the caller");
}

ECyBackendKind CyBackend_Kind()
{
    SSelection& s = Selection();
    std::lock_guard<std::mutex> lock(s.Mutex);
    // Asking for the kind also settles it: without an earlier choice the environment is read now,
    // and later changes to the variable have no effect.
    Selection_Default(s);
    return s.Kind;
}

std::shared_ptr<ICyBackend> CyBackend_Current()
{
    SSelection& s = Selection();
    std::lock_guard<std::mutex> lock(s.Mutex);
    Selection_Default(s);
    return s.Backend;
}
