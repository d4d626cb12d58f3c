// The driver kit's backend for a real board, over libusb-1.0. No thread of its own: libusb's events are
// handled inside every wait, so completion and cancel callbacks run on the waiting thread.
#include <libusb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "CyBackend.h"
#include "CyLibusbMapping.h"

// Vendor and product are compared as a pair: 0x7856 with 0x00F1 is no board. Boards_Walk counts
// and indexes matching devices only.
bool CyLibusb_IsBoard(uint16_t vendorId, uint16_t productId)
{
    // USB2 controller board, USB3 controller board.
    return (vendorId == 0x7856 && productId == 0x0100) || (vendorId == 0x04B4 && productId == 0x00F1);
}

ECyStatus CyLibusb_ErrorStatus(int error)
{
    // Control transfers return their byte count here, so 18 is as much a success as 0.
    if (error >= 0)
        return ECyStatus::Success;
    switch (error)
    {
    case LIBUSB_ERROR_TIMEOUT:
        return ECyStatus::Timeout;
    case LIBUSB_ERROR_PIPE:
        return ECyStatus::Stall;
    case LIBUSB_ERROR_NO_DEVICE:
        return ECyStatus::NoDevice;
    case LIBUSB_ERROR_OVERFLOW:
        return ECyStatus::Overflow;
    case LIBUSB_ERROR_INTERRUPTED:
        return ECyStatus::Cancelled;
    default:
        return ECyStatus::Error;
    }
}

ECyStatus CyLibusb_TransferStatus(int transferStatus)
{
    switch (transferStatus)
    {
    case LIBUSB_TRANSFER_COMPLETED:
        return ECyStatus::Success;
    case LIBUSB_TRANSFER_TIMED_OUT:
        return ECyStatus::Timeout;
    case LIBUSB_TRANSFER_CANCELLED:
        return ECyStatus::Cancelled;
    case LIBUSB_TRANSFER_STALL:
        return ECyStatus::Stall;
    case LIBUSB_TRANSFER_NO_DEVICE:
        return ECyStatus::NoDevice;
    case LIBUSB_TRANSFER_OVERFLOW:
        return ECyStatus::Overflow;
    default:
        return ECyStatus::Error;
    }
}

// Converts clock time to real time, cutting fractions of a millisecond. A result under 1 ms would
// become 0, which libusb takes as unlimited, so the clamp raises it to 1; the upper bound keeps
// the cast from wrapping. An input of 0 counts as 1000, the same value as the kit's default.
unsigned int CyLibusb_Timeout(uint32_t clockMs)
{
    if (clockMs == 0)
        clockMs = 1000;
    const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(
                          CTiberonClock::ToReal(std::chrono::milliseconds(clockMs)))
                          .count();
    return static_cast<unsigned int>(std::clamp<int64_t>(real, 1, UINT32_MAX));
}

void CyLibusb_SpeedFlags(int speed, bool& highSpeed, bool& superSpeed)
{
    // Speed codes rise with speed, so anything faster than super speed also sets superSpeed. The
    // two flags are never both true, and low, full or unknown speed leaves both false.
    superSpeed = speed >= LIBUSB_SPEED_SUPER;
    highSpeed = speed == LIBUSB_SPEED_HIGH;
}

namespace
{
// Linux's usbfs holds at most 16 MiB of URB buffers at once (usbfs_memory_mb), and libusb puts a bulk
// transfer into one URB where the host controller allows it, so a larger band would be refused with
// LIBUSB_ERROR_NO_MEM. Bulk transfers therefore go in pieces of at most this size, one after the
// other; pieces are whole packets, so the bytes on the bus are the same.
constexpr uint32_t BulkPiece = 4u << 20;

// Keeps a null buffer null, since adding an offset to a null pointer is undefined.
uint8_t* Piece_At(uint8_t* data, uint32_t offset)
{
    return data == nullptr ? nullptr : data + offset;
}

void Transfer_Callback(libusb_transfer* transfer);

// One kit transfer sent as a chain of pieces that reuse a single libusb_transfer. The constructor
// submits the first piece, Piece_Done submits each following one from the completion callback, and
// Complete ends the chain. 10 MiB goes out as 4, 4 and 2 MiB, with m_offset at 4, 8 and 10 MiB.
// libusb holds a pointer to this object while a piece is in flight, so it must not go away before
// m_done is set.
class CLibusbTransfer : public ICyTransfer
{
public:
    CLibusbTransfer(libusb_context* context, libusb_device_handle* handle, uint8_t endpoint, uint8_t* data,
                    uint32_t length)
        : m_context(context), m_transfer(libusb_alloc_transfer(0)), m_data(data), m_length(length)
    {
        KLOG_SCOPE();
        // Failures in the constructor are recorded as a completed transfer instead of being
        // thrown: Wait then returns true at once and Result gives the error, which lets
        // Bulk_Submit always return an object. The length check protects the signed int lengths of
        // libusb.
        if (m_transfer == nullptr || length > static_cast<uint32_t>(INT32_MAX))
        {
            KLOG(Error) << "failure: libusb transfer of " << length << " bytes not allocated";
            Complete(ECyStatus::Error, 0);
            return;
        }
        // No libusb time-out: the kit bounds the wait and cancels.
        libusb_fill_bulk_transfer(m_transfer, handle, endpoint, data, static_cast<int>(std::min(length, BulkPiece)),
                                  Transfer_Callback, this, 0);
        const int rc = libusb_submit_transfer(m_transfer);
        if (rc != 0)
        {
            KLOG(Error) << "failure: libusb submit on endpoint 0x" << std::hex << int(endpoint) << ": "
                        << libusb_error_name(rc);
            Complete(CyLibusb_ErrorStatus(rc), 0);
        }
    }

    ~CLibusbTransfer() override
    {
        // Freeing a transfer that is still in flight is not allowed, and libusb could still write
        // to the buffer. The cancel is only a request, so the wait must follow it and has no
        // limit.
        if (!m_done.load())
        {
            Cancel();
            Wait(CTiberonClock::Infinite);
        }
        if (m_transfer != nullptr)
            libusb_free_transfer(m_transfer);
    }

    bool Wait(uint32_t ms) override
    {
        const bool unlimited = ms == CTiberonClock::Infinite;
        const auto deadline = std::chrono::steady_clock::now() + CTiberonClock::ToReal(std::chrono::milliseconds(ms));
        while (!m_done.load())
        {
            // Events are handled in slices of at most 100 ms, so m_done is looked at again even
            // when another thread handled the completion. With 250 ms of real time left, the
            // slices are about 100, 100 and 50 ms.
            auto slice = std::chrono::microseconds(100000);
            if (!unlimited)
            {
                const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
                if (left.count() <= 0)
                {
                    // Even a wait that has no time left hands libusb its pending events once, so a
                    // finished transfer is seen and a poll with 0 ms makes progress.
                    timeval none{0, 0};
                    libusb_handle_events_timeout_completed(m_context, &none, nullptr);
                    break;
                }
                slice = std::min(slice, left);
            }
            timeval tv{static_cast<time_t>(slice.count() / 1000000), static_cast<suseconds_t>(slice.count() % 1000000)};
            int completed = 0;
            libusb_handle_events_timeout_completed(m_context, &tv, &completed);
        }
        return m_done.load();
    }

    void Cancel() override
    {
        // The lock makes the flag and the submit of a next piece exclude each other: either the
        // new piece is already in flight and gets cancelled, or Piece_Done sees the flag and
        // submits no more. m_done is not set here; that happens when the callback has run.
        std::lock_guard<std::mutex> lock(m_pieceMutex);
        m_cancelled = true;
        if (!m_done.load() && m_transfer != nullptr)
            libusb_cancel_transfer(m_transfer);
    }

    // A piece has completed: the next one goes out, or the transfer is complete.
    void Piece_Done()
    {
        ECyStatus status = ECyStatus::Success;
        uint32_t moved = 0;
        {
            std::lock_guard<std::mutex> lock(m_pieceMutex);
            const int actual = std::max(m_transfer->actual_length, 0);
            m_offset += static_cast<uint32_t>(actual);
            // Only a full piece may be followed by another; a short one ends the transfer with the
            // status libusb gave. For length 0, actual and length are both 0 and m_offset <
            // m_length is false, so the zero-length packet completes as Success with 0 bytes
            // moved.
            const bool whole = m_transfer->status == LIBUSB_TRANSFER_COMPLETED && actual == m_transfer->length;
            status = CyLibusb_TransferStatus(m_transfer->status);
            if (whole && m_offset < m_length)
            {
                if (m_cancelled)
                    status = ECyStatus::Cancelled;  // cancelled between two pieces
                else
                {
                    // The finished transfer is submitted again with a new buffer position and
                    // length; endpoint, callback and user data stay as the constructor set them.
                    m_transfer->buffer = Piece_At(m_data, m_offset);
                    m_transfer->length = static_cast<int>(std::min(m_length - m_offset, BulkPiece));
                    const int rc = libusb_submit_transfer(m_transfer);
                    if (rc == 0)
                        return;
                    KLOG(Error) << "failure: libusb submit of a further piece: " << libusb_error_name(rc);
                    status = CyLibusb_ErrorStatus(rc);
                }
            }
            // Copied while the lock is held, so that Complete can run after the lock is released;
            // otherwise the owner could destroy the mutex while it is still locked.
            moved = m_offset;
        }
        // Last: once the transfer reads as done, its owner may destroy it.
        Complete(status, moved);
    }

    ECyStatus Result(uint32_t& moved) override
    {
        moved = m_moved;
        return m_status;
    }

    void Complete(ECyStatus status, uint32_t moved)
    {
        // Status and count are plain members, so they must be written before m_done: a thread that
        // reads m_done as true then also sees both values.
        m_status = status;
        m_moved = moved;
        m_done.store(true);
    }

private:
    libusb_context* m_context;
    libusb_transfer* m_transfer;
    uint8_t* m_data;
    uint32_t m_length;
    uint32_t m_offset = 0;  // bytes of the pieces completed so far
    std::mutex m_pieceMutex;  // a cancel against the submit of the next piece
    bool m_cancelled = false;
    std::atomic<bool> m_done{false};
    ECyStatus m_status = ECyStatus::Error;
    uint32_t m_moved = 0;
};

// user_data is the object pointer given to libusb_fill_bulk_transfer. The call comes from
// whichever thread is handling events on this context, possibly one that waits for a different
// transfer.
void Transfer_Callback(libusb_transfer* transfer)
{
    static_cast<CLibusbTransfer*>(transfer->user_data)->Piece_Done();
}

// Owns an opened device whose interface is already claimed, and gives both back in its destructor.
// The context is only borrowed from the backend, which must therefore outlive the handle and its
// transfers; CCyUSBDevice declares m_backend before m_handle, so the handle is destroyed first.
class CLibusbDeviceHandle : public ICyDeviceHandle
{
public:
    CLibusbDeviceHandle(libusb_context* context, libusb_device_handle* handle, int interfaceNumber)
        : m_context(context), m_handle(handle), m_interface(interfaceNumber)
    {
    }
    ~CLibusbDeviceHandle() override
    {
        libusb_release_interface(m_handle, m_interface);
        libusb_close(m_handle);
    }

    ECyStatus Control_Transfer(const SCySetup& setup, uint8_t* data, uint32_t& moved, uint32_t timeoutMs) override
    {
        const int rc = libusb_control_transfer(m_handle, setup.RequestType, setup.Request, setup.Value, setup.Index,
                                               data, setup.Length, CyLibusb_Timeout(timeoutMs));
        // rc is either a byte count or a negative error: 18 gives 18 bytes and Success,
        // LIBUSB_ERROR_TIMEOUT gives 0 bytes and Timeout.
        moved = rc > 0 ? static_cast<uint32_t>(rc) : 0;
        return CyLibusb_ErrorStatus(rc);
    }

    ECyStatus Bulk_Transfer(uint8_t endpoint, uint8_t* data, uint32_t length, uint32_t& moved,
                            uint32_t timeoutMs) override
    {
        moved = 0;
        if (length > static_cast<uint32_t>(INT32_MAX))
            return ECyStatus::Error;
        // One time-out for all pieces; a length of 0 still sends its zero-length packet.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CyLibusb_Timeout(timeoutMs));
        do
        {
            const uint32_t piece = std::min(length - moved, BulkPiece);
            const int64_t left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            // A remaining 0 must not reach libusb, which would wait without limit.
            if (left <= 0)
                return ECyStatus::Timeout;
            int transferred = 0;
            const int rc = libusb_bulk_transfer(m_handle, endpoint, Piece_At(data, moved), static_cast<int>(piece),
                                                &transferred, static_cast<unsigned int>(left));
            // Added before rc is checked, so bytes that moved before a time-out or error are still
            // reported.
            moved += static_cast<uint32_t>(std::max(transferred, 0));
            if (rc != 0)
                return CyLibusb_ErrorStatus(rc);
            // If 6 MiB are asked for and the device sends 5, the first piece is full with 4 MiB,
            // the second gets 1 of 2 MiB, and the call returns Success with moved at 5 MiB.
            if (static_cast<uint32_t>(transferred) < piece)
                break;  // a short packet ends the transfer
        } while (moved < length);
        return ECyStatus::Success;
    }

    std::unique_ptr<ICyTransfer> Bulk_Submit(uint8_t endpoint, uint8_t* data, uint32_t length) override
    {
        return std::make_unique<CLibusbTransfer>(m_context, m_handle, endpoint, data, length);
    }

private:
    libusb_context* m_context;
    libusb_device_handle* m_handle;
    int m_interface;
};

class CLibusbBackend : public ICyBackend
{
public:
    CLibusbBackend()
    {
        KLOG_SCOPE();
        const int rc = libusb_init(&m_context);
        if (rc != 0)
        {
            KLOG(Error) << "failure: libusb_init: " << libusb_error_name(rc);
            // A null context marks the failed start. Boards_Walk then visits nothing, so the count
            // is 0 and every open returns null, and libusb is not called with null, which would
            // mean its default context.
            m_context = nullptr;
        }
    }
    ~CLibusbBackend() override
    {
        if (m_context != nullptr)
            libusb_exit(m_context);
    }

    const char* Name() const override { return "libusb"; }

    // Arrivals and removals are found by this poll: libusb_get_device_list first takes in the uevents
    // that have come, so the count is current without a hotplug thread of the kit's own.
    uint8_t Device_Count() override
    {
        uint8_t count = 0;
        Boards_Walk([&](libusb_device*) {
            ++count;
            // Stops the walk at 255, before the 8-bit count could wrap to 0.
            return count == UINT8_MAX;
        });
        return count;
    }

    std::unique_ptr<ICyDeviceHandle> Device_Open(uint8_t index, SCyDeviceInfo& info) override
    {
        KLOG_SCOPE();
        std::unique_ptr<ICyDeviceHandle> opened;
        uint8_t seen = 0;
        Boards_Walk([&](libusb_device* device) {
            // Counts matching boards only, so index 1 is the second board whatever other devices
            // lie between. An index past the last board leaves opened null, and so does a failed
            // open, after which no other board is tried.
            if (seen++ != index)
                return false;
            opened = Board_Open(device, info);
            return true;
        });
        return opened;
    }

private:
    // Calls visit for each present board in enumeration order until it returns true.
    template <class Visit>
    void Boards_Walk(Visit visit)
    {
        if (m_context == nullptr)
            return;
        libusb_device** list = nullptr;
        const ssize_t n = libusb_get_device_list(m_context, &list);
        for (ssize_t i = 0; i < n; ++i)
        {
            libusb_device_descriptor descriptor{};
            if (libusb_get_device_descriptor(list[i], &descriptor) != 0 ||
                !CyLibusb_IsBoard(descriptor.idVendor, descriptor.idProduct))
                continue;
            if (visit(list[i]))
                break;
        }
        // The 1 also drops the list's reference on each device; one that visit has opened stays
        // valid because its handle holds its own reference.
        if (n >= 0)
            libusb_free_device_list(list, 1);
    }

    std::unique_ptr<ICyDeviceHandle> Board_Open(libusb_device* device, SCyDeviceInfo& info)
    {
        libusb_device_descriptor descriptor{};
        libusb_get_device_descriptor(device, &descriptor);
        libusb_device_handle* handle = nullptr;
        int rc = libusb_open(device, &handle);
        if (rc != 0)
        {
            KLOG(Error) << "failure: libusb_open: " << libusb_error_name(rc);
            return nullptr;
        }
        libusb_config_descriptor* config = nullptr;
        rc = libusb_get_active_config_descriptor(device, &config);
        if (rc != 0 || config->bNumInterfaces < 1 || config->interface[0].num_altsetting < 1)
        {
            KLOG(Error) << "failure: board has no usable configuration";
            if (config != nullptr)
                libusb_free_config_descriptor(config);
            libusb_close(handle);
            return nullptr;
        }
        const libusb_interface_descriptor& alt = config->interface[0].altsetting[0];
        // Lets the claim below succeed when a kernel driver holds the interface, and gives the
        // interface back to that driver on release.
        libusb_set_auto_detach_kernel_driver(handle, 1);
        rc = libusb_claim_interface(handle, alt.bInterfaceNumber);
        if (rc != 0)
        {
            KLOG(Error) << "failure: libusb_claim_interface: " << libusb_error_name(rc);
            libusb_free_config_descriptor(config);
            libusb_close(handle);
            return nullptr;
        }
        // info is filled only once the claim has succeeded, so a failed open leaves it unchanged.
        info.VendorID = descriptor.idVendor;
        info.ProductID = descriptor.idProduct;
        info.BcdUSB = descriptor.bcdUSB;
        CyLibusb_SpeedFlags(libusb_get_device_speed(device), info.HighSpeed, info.SuperSpeed);
        info.EndPoints.clear();
        for (uint8_t i = 0; i < alt.bNumEndpoints; ++i)
            info.EndPoints.push_back({alt.endpoint[i].bEndpointAddress,
                                      static_cast<uint8_t>(alt.endpoint[i].bmAttributes & 0x03),
                                      alt.endpoint[i].wMaxPacketSize});
        // alt points into config, so the number is copied before config is freed.
        const int interfaceNumber = alt.bInterfaceNumber;
        libusb_free_config_descriptor(config);
        return std::make_unique<CLibusbDeviceHandle>(m_context, handle, interfaceNumber);
    }

    libusb_context* m_context = nullptr;
};
} // namespace

std::shared_ptr<ICyBackend> CyBackend_MakeLibusb()
{
    return std::make_shared<CLibusbBackend>();
}
