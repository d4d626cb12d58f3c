// The driver kit's backend that talks to the emulated printer of this process.
#include "CEmuPrinter.h"
#include "CyBackend.h"

namespace
{
// The switch has no default, so a status that is not listed ends as Error.
ECyStatus Status_Map(EEmuUsbStatus status)
{
    switch (status)
    {
    case EEmuUsbStatus::Success:
        return ECyStatus::Success;
    case EEmuUsbStatus::Timeout:
        return ECyStatus::Timeout;
    case EEmuUsbStatus::Stall:
        return ECyStatus::Stall;
    case EEmuUsbStatus::NoDevice:
        return ECyStatus::NoDevice;
    case EEmuUsbStatus::Cancelled:
        return ECyStatus::Cancelled;
    }
    return ECyStatus::Error;
}

// An asynchronous transfer known here by its id alone; the emulated printer keeps its state, and
// Wait and Cancel just pass the id on.
class CEmuTransfer : public ICyTransfer
{
public:
    explicit CEmuTransfer(uint64_t id) : m_id(id) {}
    ~CEmuTransfer() override
    {
        CEmuPrinter::Instance().Usb_Cancel(m_id);
        uint32_t moved = 0;
        CEmuPrinter::Instance().Usb_Release(m_id, moved);
    }
    bool Wait(uint32_t ms) override { return CEmuPrinter::Instance().Usb_Wait(m_id, ms); }
    void Cancel() override { CEmuPrinter::Instance().Usb_Cancel(m_id); }
    ECyStatus Result(uint32_t& moved) override
    {
        // The first call releases the id and keeps status and byte count; later calls answer from
        // these copies, so asking twice gives the same result.
        if (!m_released)
        {
            m_status = Status_Map(CEmuPrinter::Instance().Usb_Release(m_id, m_moved));
            m_released = true;
        }
        moved = m_moved;
        return m_status;
    }

private:
    uint64_t m_id;
    bool m_released = false;
    ECyStatus m_status = ECyStatus::Error;
    uint32_t m_moved = 0;
};

class CEmuDeviceHandle : public ICyDeviceHandle
{
public:
    explicit CEmuDeviceHandle(uint64_t handle) : m_handle(handle) {}
    ECyStatus Control_Transfer(const SCySetup& setup, uint8_t* data, uint32_t& moved, uint32_t timeoutMs) override
    {
        // Filled by position: the order here must follow the members of SEmuSetup.
        const SEmuSetup emu{setup.RequestType, setup.Request, setup.Value, setup.Index, setup.Length};
        return Status_Map(CEmuPrinter::Instance().Usb_Control(m_handle, emu, data, moved, timeoutMs));
    }
    ECyStatus Bulk_Transfer(uint8_t endpoint, uint8_t* data, uint32_t length, uint32_t& moved,
                            uint32_t timeoutMs) override
    {
        // The time-out goes on in clock milliseconds, without the conversion to real time that the
        // libusb backend makes.
        return Status_Map(CEmuPrinter::Instance().Usb_Bulk(m_handle, endpoint, data, length, moved, timeoutMs));
    }
    std::unique_ptr<ICyTransfer> Bulk_Submit(uint8_t endpoint, uint8_t* data, uint32_t length) override
    {
        return std::make_unique<CEmuTransfer>(CEmuPrinter::Instance().Usb_Submit(m_handle, endpoint, data, length));
    }

private:
    uint64_t m_handle;
};

// Holds no state of its own: every call goes to the one CEmuPrinter instance, so several backend
// objects see the same printer.
class CEmuBackend : public ICyBackend
{
public:
    const char* Name() const override { return "emulated printer"; }
    uint8_t Device_Count() override { return CEmuPrinter::Instance().Usb_DeviceCount(); }
    std::unique_ptr<ICyDeviceHandle> Device_Open(uint8_t index, SCyDeviceInfo& info) override
    {
        SEmuUsbIdentity identity;
        uint64_t handle = 0;
        // A refused open returns before info is touched, so the caller's description stays as it
        // was.
        if (!CEmuPrinter::Instance().Usb_Open(index, identity, handle))
            return nullptr;
        info.VendorID = identity.VendorId;
        info.ProductID = identity.ProductId;
        info.BcdUSB = identity.BcdUsb;
        info.HighSpeed = identity.HighSpeed;
        info.SuperSpeed = identity.SuperSpeed;
        // The caller may pass an info that was filled before; without the clear, the old endpoints
        // would stay in front of the new ones.
        info.EndPoints.clear();
        for (const SEmuEndpoint& ep : identity.EndPoints)
            info.EndPoints.push_back({ep.Address, ep.Attributes, ep.MaxPacketSize});
        return std::make_unique<CEmuDeviceHandle>(handle);
    }
};
} // namespace

std::shared_ptr<ICyBackend> CyBackend_MakeEmulator()
{
    return std::make_shared<CEmuBackend>();
}
