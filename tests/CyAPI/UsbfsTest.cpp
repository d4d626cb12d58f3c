// The libusb backend, unchanged, against a mocked Linux usbfs whose device node the emulated printer
// answers (EmuUsbfsBridge). The same operations run through the in-process backend and through libusb
// and must end alike and leave the same record in the emulator.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <libusb.h>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "CUSBDevice2.h"
#include "CUSBDevice3.h"
#include "CDeviceException.h"
#include "CustomConditionVariable.h"
#include "CyAPI.h"
#include "CyBackend.h"
#include "CyPresenceWatch.h"
#include "EmuUsbfsBridge.h"
#include "EmuWire.h"

namespace
{
const SCyGuid Guid{0xAE18AA60, 0x7F6A, 0x11D4, {0x97, 0xDD, 0x00, 0x01, 0x02, 0x29, 0xB9, 0x59}};

// libusb's time-outs are real milliseconds. Tests whose time-outs must not fire run on a slowed clock
// (a band through the sanitizer build may take a while on a loaded machine: the shortest kit time-out,
// 1000 clock ms, is 2 s); tests that wait for time-outs speed the clock up, keeping that time-out at
// 200 ms, far above a URB's round trip through the preload.
constexpr double Speed_TimeoutsHold = 0.5;
constexpr double Speed_TimeoutsFire = 5.0;

// The emulated printer is one object for the whole process, so both backends reach the same board
// and its records can be compared whichever of them carried the transfer.
CEmuPrinter& Emu()
{
    return CEmuPrinter::Instance();
}

const char* Kind_Name(ECyBackendKind kind)
{
    return kind == ECyBackendKind::Libusb ? "libusb" : "in-process";
}

// The same length and seed give the same bytes every time, so a test can build its expected data
// again, as with Band_Make(512, 12), instead of keeping a copy. The cast keeps the low 8 bits of
// each random number.
std::vector<uint8_t> Band_Make(size_t length, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> band(length);
    for (uint8_t& b : band)
        b = static_cast<uint8_t>(random());
    return band;
}

// Joins the sink's transfers into one run of bytes. Where one transfer ends and the next begins is
// lost here; tests that care about the split compare BulkSink_Transfers directly.
std::vector<uint8_t> Sink_Bytes()
{
    std::vector<uint8_t> all;
    for (const auto& transfer : Emu().BulkSink_Transfers())
        all.insert(all.end(), transfer.begin(), transfer.end());
    return all;
}

// Linux lists one directory per thread of the process under /proc/self/task. The result is a
// snapshot and may be out of date as soon as a thread starts or ends.
size_t Threads_Count()
{
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// Waits, boundedly, until no more than limit threads run in the process; returns the count then.
size_t Threads_AtMost(size_t limit)
{
    // The limit is 10 real seconds on the steady clock, whatever factor the emulated clock runs
    // at.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    size_t count = Threads_Count();
    while (count > limit && std::chrono::steady_clock::now() < until)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        count = Threads_Count();
    }
    return count;
}

// Real time within which a call on the emulated clock must end.
std::chrono::milliseconds Real_ms(uint32_t clockMs)
{
    // Dividing by the factor turns clock time into real time: 1000 clock ms are 2000 real ms at
    // factor 0.5 and 200 at factor 5. A fraction of a millisecond is cut off.
    return std::chrono::milliseconds(static_cast<int64_t>(clockMs / CTiberonClock::SpeedFactor_Get()));
}

// What the emulator saw of one operation.
struct SRecord
{
    std::vector<SEmuWireRecord> Wire;
    std::vector<SEmuRegisterAccess> Registers;
    // One entry per transfer, so two backends that deliver the same bytes in different pieces do
    // not compare equal.
    std::vector<std::vector<uint8_t>> Sink;
};

// Compares two records field by field and labels each mismatch with the operation and the index. A
// failed ASSERT in here leaves only this helper; the calling test goes on with its next operation.
void Records_Expect_Equal(const SRecord& a, const SRecord& b, const std::string& what)
{
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(a.Wire.size(), b.Wire.size()) << what;
    for (size_t i = 0; i < a.Wire.size(); ++i)
    {
        const SEmuWireRecord& x = a.Wire[i];
        const SEmuWireRecord& y = b.Wire[i];
        EXPECT_EQ(x.Kind, y.Kind) << what << " wire " << i;
        EXPECT_EQ(x.Endpoint, y.Endpoint) << what << " wire " << i;
        EXPECT_EQ(x.Setup.RequestType, y.Setup.RequestType) << what << " wire " << i;
        EXPECT_EQ(x.Setup.Request, y.Setup.Request) << what << " wire " << i;
        EXPECT_EQ(x.Setup.Value, y.Setup.Value) << what << " wire " << i;
        EXPECT_EQ(x.Setup.Index, y.Setup.Index) << what << " wire " << i;
        EXPECT_EQ(x.Setup.Length, y.Setup.Length) << what << " wire " << i;
        // Compared as a bool, so a mismatch in a large transfer reports its label and not the
        // bytes.
        EXPECT_TRUE(x.Data == y.Data) << what << " wire " << i;
        EXPECT_EQ(x.Status, y.Status) << what << " wire " << i;
    }
    ASSERT_EQ(a.Registers.size(), b.Registers.size()) << what;
    for (size_t i = 0; i < a.Registers.size(); ++i)
    {
        EXPECT_EQ(a.Registers[i].Write, b.Registers[i].Write) << what << " register " << i;
        EXPECT_EQ(a.Registers[i].Address, b.Registers[i].Address) << what << " register " << i;
        EXPECT_EQ(a.Registers[i].Value, b.Registers[i].Value) << what << " register " << i;
    }
    EXPECT_TRUE(a.Sink == b.Sink) << what << ": sink transfers differ";
}

// Puts the emulated board behind a mocked usbfs for the length of one test. The order matters both
// ways: the bridge has to exist before the libusb backend is selected, and the backend has to
// leave libusb before the bridge is destroyed.
class UsbfsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A machine that cannot run the bridge gives a reason here and the test is skipped.
        // GTEST_SKIP returns from SetUp at once, so m_bridge stays null and the clock untouched.
        const std::string why = CEmuUsbfsBridge::Unavailable_Why();
        if (!why.empty())
            GTEST_SKIP() << why;
        CTiberonClock::SpeedFactor_Set(Speed_TimeoutsHold);
        Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
        // The libusb context must come after the test bed, or it would look at the real sysfs.
        CyBackend_Select(ECyBackendKind::Emulator);
        m_bridge = std::make_unique<CEmuUsbfsBridge>();
    }
    void TearDown() override
    {
        // libusb lets go of the mocked nodes before the test bed goes.
        CyBackend_Select(ECyBackendKind::Emulator);
        // Null after a skipped SetUp, for which TearDown still runs.
        if (m_bridge)
        {
            // Read before the bridge is destroyed, since the counts come from it. An entry named
            // "unknown" means that libusb asked the mocked node for something it has no answer to,
            // so the test's other results could not be relied on.
            const auto counts = m_bridge->Ioctl_Counts();
            auto unknown = counts.find("unknown");
            EXPECT_TRUE(unknown == counts.end()) << "libusb issued ioctls the bridge does not know";
            m_bridge.reset();
        }
        CTiberonClock::SpeedFactor_Set(1.0);
    }

    // A board of this controller, freshly reset, reached through this backend.
    void Use(ECyBackendKind kind, EEmuController controller)
    {
        // The reset may swap one controller for another, so the mocked bus settles before the
        // backend is selected; otherwise the backend could still meet the previous board. It also
        // drops faults and records left by an earlier case of the same test.
        Emu().Reset({controller, EEmuRegisterMap::Default});
        m_bridge->Settle();
        CyBackend_Select(kind);
    }

    // Returns the device through its base class so that one table can drive both controllers.
    // Operations that need a member of the concrete class cast back with dynamic_cast, which
    // throws if the row names the wrong controller.
    static std::unique_ptr<CUSBDeviceVirtual> Device_Make(EEmuController controller)
    {
        if (controller == EEmuController::Usb2)
            return std::make_unique<CUSBDevice2>();
        return std::make_unique<CUSBDevice3>();
    }

    // Created in SetUp and destroyed in TearDown, after the backend has let go of the mocked
    // nodes; null when the test was skipped.
    std::unique_ptr<CEmuUsbfsBridge> m_bridge;
};

// ---- one table, both backends ----------------------------------------------------------------------------
struct SOperation
{
    const char* Name;
    EEmuController Controller;
    // Null when there is nothing to prepare. Because it runs after the open, an injected fault
    // hits a transfer of Run and not one of the opening.
    std::function<void()> Prepare;  // on the emulator, after the open
    // Returns whether the operation ended as the row describes; an exception that leaves it counts
    // as false.
    std::function<bool(CUSBDeviceVirtual&)> Run;
    bool InProcess;  // expected result through the in-process backend
    bool Libusb;     // expected result through libusb
};

// Builds the table that runs once per backend. A new row needs a result that depends only on the
// freshly reset board and on its own Prepare, since the board is reset before each run and nothing
// carries over from the row above.
std::vector<SOperation> Operations()
{
    // The print-data writer sends its bands in pieces of 2 MiB.
    static const std::vector<uint8_t> band = Band_Make(2u << 20, 7);
    // The band above is static, so the lambdas below can use it without a capture and it outlives
    // the table returned here.
    const auto Usb2 = EEmuController::Usb2;
    const auto Usb3 = EEmuController::Usb3;
    return {
        {"device count ignores foreign devices", Usb3, nullptr,
         [](CUSBDeviceVirtual& d) { return d.USB_GetDeviceCount() == 1; }, true, true},
        {"USB2 open and descriptor", Usb2, nullptr,
         [](CUSBDeviceVirtual& d) {
             // A second handle beside the open device, because the descriptor fields are read from
             // the kit's own object. 0x0200 is USB 2.0 in the descriptor's coding, and 512 is the
             // bulk packet size at high speed.
             CCyUSBDevice kit(nullptr, Guid);
             return d.USB_VidpidCheck() && kit.IsOpen() && kit.bHighSpeed && !kit.bSuperSpeed &&
                    kit.BcdUSB == 0x0200 && kit.EndPointCount() == 3 && kit.EndPoints()[1]->Address == 0x02 &&
                    kit.EndPoints()[2]->Address == 0x86 && kit.EndPoints()[2]->MaxPktSize == 512;
         },
         true, true},
        {"USB3 open and descriptor read", Usb3, nullptr,
         [](CUSBDeviceVirtual& d) {
             // Five endpoints are the control endpoint and two pairs, so index 1 is 0x01 and index
             // 4 is 0x82. The bulk packet size at SuperSpeed is 1024.
             CCyUSBDevice kit(nullptr, Guid);
             return d.USB_VidpidCheck() && d.USB_GetUsbInterfaceType() == 3 && kit.IsOpen() && kit.bSuperSpeed &&
                    kit.EndPointCount() == 5 && kit.EndPoints()[1]->Address == 0x01 &&
                    kit.EndPoints()[4]->Address == 0x82 && kit.EndPoints()[4]->MaxPktSize == 1024;
         },
         true, true},
        {"USB2 register write and read", Usb2, nullptr,
         [](CUSBDeviceVirtual& d) {
             uint32_t value = 0;
             // The double word lies in the registers with its lowest byte first: 0x11223344
             // written at 0x5F00 puts 0x44 there and 0x11 at 0x5F03. Reading it back alone would
             // not show a wrong byte order, so one register is checked in the emulator too.
             return d.USB_RegDWordWrite(0x5F00, 0x11223344) && d.USB_RegDWordRead(0x5F00, &value) &&
                    value == 0x11223344 && Emu().Register_Get(0x5F03) == 0x11;
         },
         true, true},
        {"USB3 register write and read", Usb3, nullptr,
         [](CUSBDeviceVirtual& d) {
             // 300 bytes do not fit a length of one byte. The pattern i * 7 + 1 takes each byte
             // value once in 256 steps, so data shifted by less than that cannot compare equal.
             std::vector<uint8_t> out(300), in(300);
             for (size_t i = 0; i < out.size(); ++i)
                 out[i] = static_cast<uint8_t>(i * 7 + 1);
             return d.USB_RegBytesWrite(0x5E00, out.data(), 300) && d.USB_RegBytesRead(0x5E00, in.data(), 300) &&
                    in == out;
         },
         true, true},
        {"USB3 register reply garbled once, read again", Usb3,
         [] {
             Emu().Register_Set(0x5F40, 0x77);
             // Only the first reply is garbled, so the read can return 0x77 only by asking again.
             Emu().Fault_Inject({EEmuFaultKind::GarbledReply, EEmuFaultTarget::Endpoint, EmuWire::Ep_Usb3_RegIn, 1});
         },
         [](CUSBDeviceVirtual& d) {
             uint8_t value = 0;
             return d.USB_RegByteRead(0x5F40, &value) && value == 0x77;
         },
         true, true},
        {"USB3 register record write", Usb3, nullptr,
         [](CUSBDeviceVirtual& d) {
             // Each entry carries an address, a value and a width in bytes. Width 4 spreads
             // 0xA1B2C3D4 from 0xD4 at 0x5F10 to 0xA1 at 0x5F13; width 1 writes 0x5A alone.
             std::vector<SAddrInfo> batch{{0x5F10, 0xA1B2C3D4, 4}, {0x5F20, 0x5A, 1}};
             return d.USB_RegBytesWrite(batch) && Emu().Register_Get(0x5F10) == 0xD4 &&
                    Emu().Register_Get(0x5F13) == 0xA1 && Emu().Register_Get(0x5F20) == 0x5A;
         },
         true, true},
        {"USB2 EEPROM read", Usb2,
         [] {
             // The low byte sits at the lower address: 0x34 at 0x10 and 0x12 at 0x11 read as the
             // word 0x1234.
             Emu().Eeprom_Set(0x10, 0x34);
             Emu().Eeprom_Set(0x11, 0x12);
         },
         [](CUSBDeviceVirtual& d) {
             uint16_t word = 0;
             return d.USB_EEPROMReadWORD(0x10, &word) && word == 0x1234;
         },
         true, true},
        {"USB3 band by USB_DataWrite", Usb3, nullptr,
         [](CUSBDeviceVirtual& d) { return d.USB_DataWrite(const_cast<uint8_t*>(band.data()), static_cast<int>(band.size())); },
         true, true},
        {"USB3 band by USB_DataWriteEx", Usb3, nullptr,
         [](CUSBDeviceVirtual& d) { return d.USB_DataWriteEx(const_cast<uint8_t*>(band.data()), static_cast<int>(band.size())); },
         true, true},
        {"USB2 band by USB_DataWrite", Usb2, nullptr,
         [](CUSBDeviceVirtual& d) { return d.USB_DataWrite(const_cast<uint8_t*>(band.data()), static_cast<int>(band.size())); },
         true, true},
        {"USB3 band the board takes short", Usb3,
         [] { Emu().Fault_Inject({EEmuFaultKind::PartialWrite, EEmuFaultTarget::Endpoint, EmuWire::Ep_Usb3_DataOut, 1}); },
         [](CUSBDeviceVirtual& d) {
             std::vector<uint8_t> data = Band_Make(4096, 5);
             // The row expects false, which needs both halves: the write reports failure and the
             // write-error flag is set. If the write fails without the flag, the expression is
             // false || true, and the row fails.
             return d.USB_DataWrite(data.data(), 4096) || !d.USB_GetWriteDataError();
         },
         false, false},
        {"USB2 bulk IN read", Usb2, [] { Emu().BulkSource_Append(Band_Make(4096, 3)); },
         [](CUSBDeviceVirtual& d) {
             std::vector<uint8_t> in(4096);
             return d.USB_DataRead(in.data(), 4096) && in == Band_Make(4096, 3);
         },
         true, true},
        {"USB3 bulk IN read", Usb3, [] { Emu().BulkSource_Append(Band_Make(1000, 4)); },
         [](CUSBDeviceVirtual& d) {
             std::vector<uint8_t> in(1000);
             return dynamic_cast<CUSBDevice3&>(d).USB_DataReadEx(in.data(), 1000) && in == Band_Make(1000, 4);
         },
         true, true},
        {"USB3 FIFO reset by zero-length packets", Usb3, nullptr,
         [](CUSBDeviceVirtual& d) { return d.USB_ResetFIFO() && Emu().BulkSink_ZeroLengthCount() == 3; }, true, true},
        {"USB3 request the board does not know stalls (kit status)", Usb3, nullptr,
         [](CUSBDeviceVirtual&) {
             // Goes through the kit rather than the device class, so that the stall itself can be
             // read from UsbdStatus and not just a failed call. length must drop from 8 to 0.
             CCyUSBDevice kit(nullptr, Guid);
             kit.ControlEndPt->ReqType = REQ_VENDOR;
             kit.ControlEndPt->Direction = DIR_FROM_DEVICE;
             kit.ControlEndPt->ReqCode = 0x99;
             uint8_t reply[8] = {};
             long length = 8;
             return !kit.ControlEndPt->XferData(reply, length) && length == 0 &&
                    kit.ControlEndPt->UsbdStatus == static_cast<uint32_t>(ECyStatus::Stall);
         },
         true, true},
        {"USB2 request the board does not know stalls", Usb2, nullptr,
         [](CUSBDeviceVirtual& d) {
             uint8_t reply[4] = {};
             // Either a false return or an exception satisfies this row, since the test turns both
             // into false.
             return dynamic_cast<CUSBDevice2&>(d)._USB_VendRequest_SER(0x99, DIR_FROM_DEVICE, 0, 0, reply, 4);
         },
         false, false},
        {"USB3 firmware request stalled by the board", Usb3,
         [] { Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Control, 0, 1}); },
         [](CUSBDeviceVirtual& d) {
             // The fault stalls one control request only, so a false result also shows that the
             // call does not ask again until it succeeds.
             uint8_t block[16] = {};
             return d.USB_GetMBFirmware(block, 16);
         },
         false, false},
    };
}

// Runs each operation twice on a freshly reset board, once per backend, and compares the result
// with the table and the two records with each other. Reset, open, clearing of the records,
// preparation and run must keep this order, or traffic of the opening would end up in the record.
TEST_F(UsbfsTest, OperationsEndAlikeOnBothBackendsAndLeaveTheSameRecord)
{
    // Foreign devices on the bus: one of another maker, one with a board's vendor id only.
    m_bridge->Foreign_Add(0x1D6B, 0x0002);
    m_bridge->Foreign_Add(0x04B4, 0x0100);
    for (const SOperation& op : Operations())
    {
        // Index 0 holds the in-process run and index 1 the run through libusb.
        SRecord records[2];
        for (ECyBackendKind kind : {ECyBackendKind::Emulator, ECyBackendKind::Libusb})
        {
            const std::string what = std::string(op.Name) + " through " + Kind_Name(kind);
            Use(kind, op.Controller);
            auto device = Device_Make(op.Controller);
            ASSERT_TRUE(device->USB_OpenDevice(0)) << what;
            Emu().Records_Clear();
            // The baseline is taken after the open, so only URBs of the operation and of closing
            // the device are counted against it. A name not counted yet reads as 0.
            const uint32_t submitted = m_bridge->Ioctl_Counts()["SUBMITURB"];
            if (op.Prepare)
                op.Prepare();
            bool result = false;
            try
            {
                // Some operations report failure by throwing; catching everything lets the loop go
                // on to the remaining rows and backends.
                result = op.Run(*device);
            }
            catch (...)
            {
                result = false;
            }
            EXPECT_EQ(result, kind == ECyBackendKind::Libusb ? op.Libusb : op.InProcess) << what;
            SRecord& record = records[kind == ECyBackendKind::Libusb ? 1 : 0];
            // Taken before the device is destroyed, so nothing that closing it might send can
            // enter the comparison.
            record = {Emu().Wire_Get(), Emu().RegisterAccess_Get(), Emu().BulkSink_Transfers()};
            device.reset();
            // Through libusb every transfer the board saw was a URB on the mocked node.
            const uint32_t urbs = m_bridge->Ioctl_Counts()["SUBMITURB"] - submitted;
            // The lower bound proves that libusb really carried the traffic. It is not an equality
            // because one transfer may take several URBs and closing may add some; when the wire
            // record is empty, the number of sink transfers is the bound instead. In-process, no
            // URB may appear at all.
            if (kind == ECyBackendKind::Libusb)
                EXPECT_GE(urbs, record.Wire.size() + (record.Wire.empty() ? record.Sink.size() : 0)) << what;
            else
                EXPECT_EQ(urbs, 0u) << what;
        }
        Records_Expect_Equal(records[0], records[1], op.Name);
    }
    // Checked once after the whole table: a URB that any row left behind would still be counted
    // here.
    EXPECT_EQ(m_bridge->Urbs_Outstanding(), 0u);
}

// ---- every byte --------------------------------------------------------------------------------------------
TEST_F(UsbfsTest, EveryByteOfUSB_DataWriteReachesTheSinkUnchanged)
{
    // 511, 512 and 513 lie around the USB2 bulk packet size; 65543 is 64 KiB and 7 bytes; the
    // last, 3145733, is 3 MiB and 5 bytes, more than one 2 MiB piece and with an uneven tail.
    const size_t lengths[] = {1, 511, 512, 513, 65543, (3u << 20) + 5};
    for (EEmuController controller : {EEmuController::Usb2, EEmuController::Usb3})
    {
        for (size_t length : lengths)
        {
            // Seeding with the length gives each length its own content, and the same content to
            // both controllers and backends.
            const std::vector<uint8_t> band = Band_Make(length, static_cast<uint32_t>(length));
            std::vector<std::vector<uint8_t>> sinks[2];
            for (ECyBackendKind kind : {ECyBackendKind::Emulator, ECyBackendKind::Libusb})
            {
                Use(kind, controller);
                auto device = Device_Make(controller);
                ASSERT_TRUE(device->USB_OpenDevice(0));
                Emu().Records_Clear();
                // The write takes a pointer to non-const bytes, so it gets a copy and band stays
                // untouched as the reference.
                std::vector<uint8_t> copy = band;
                EXPECT_TRUE(device->USB_DataWrite(copy.data(), static_cast<int>(length))) << length;
                EXPECT_TRUE(Sink_Bytes() == band) << Kind_Name(kind) << " " << length;
                sinks[kind == ECyBackendKind::Libusb ? 1 : 0] = Emu().BulkSink_Transfers();
            }
            // Beyond the bytes, both backends must cut the band into the same transfers.
            EXPECT_TRUE(sinks[0] == sinks[1]) << length;
        }
    }
}

// usbfs holds at most 16 MiB of URB buffers at once; a band larger than that still goes whole.
TEST_F(UsbfsTest, BandsLargerThanUsbfsTakesInOneUrbReachTheSinkWhole)
{
    // 20972520 bytes, which is over the 16777216 that usbfs holds at once.
    const std::vector<uint8_t> band = Band_Make((20u << 20) + 1000, 41);
    // At factor 0.25 a time-out of 1000 clock ms lasts 4 real seconds, which leaves time for a
    // band ten times the usual size.
    CTiberonClock::SpeedFactor_Set(Speed_TimeoutsHold / 2);
    Use(ECyBackendKind::Libusb, EEmuController::Usb3);
    {
        // What the kernel says to one URB of that size.
        libusb_context* context = nullptr;
        ASSERT_EQ(libusb_init(&context), 0);
        libusb_device_handle* handle = libusb_open_device_with_vid_pid(context, EmuWire::Usb3_VendorId, EmuWire::Usb3_ProductId);
        ASSERT_NE(handle, nullptr);
        // The raw handle takes the board's interface here and gives it back at the end of this
        // block, before the kit's device opens the same board.
        ASSERT_EQ(libusb_claim_interface(handle, 0), 0);
        std::vector<uint8_t> copy = band;
        int moved = 0;
        // Offered in a single call, the band is refused for want of memory. The device's writers
        // below can therefore deliver it only by sending it in smaller pieces.
        EXPECT_EQ(libusb_bulk_transfer(handle, EmuWire::Ep_Usb3_DataOut, copy.data(), static_cast<int>(copy.size()), &moved, 10000),
                  LIBUSB_ERROR_NO_MEM);
        libusb_release_interface(handle, 0);
        libusb_close(handle);
        libusb_exit(context);
    }
    CUSBDevice3 device;
    ASSERT_TRUE(device.USB_OpenDevice(0));
    // Both ways of writing are covered, the plain call and the overlapped one, since each has to
    // keep its pieces within the limit.
    for (bool overlapped : {false, true})
    {
        Emu().Records_Clear();
        std::vector<uint8_t> copy = band;
        const int length = static_cast<int>(copy.size());
        EXPECT_TRUE(overlapped ? device.USB_DataWriteEx(copy.data(), length) : device.USB_DataWriteSpeed(copy.data(), length))
            << overlapped;
        EXPECT_TRUE(Sink_Bytes() == band) << overlapped;
    }
    EXPECT_EQ(m_bridge->Urbs_Outstanding(), 0u);
}

// The device requests libusb turns into usbfs ioctls answer as the kernel does for this board.
TEST_F(UsbfsTest, DeviceRequestsAnswerAsTheKernelDoes)
{
    Use(ECyBackendKind::Libusb, EEmuController::Usb3);
    libusb_context* context = nullptr;
    ASSERT_EQ(libusb_init(&context), 0);
    libusb_device_handle* handle = libusb_open_device_with_vid_pid(context, EmuWire::Usb3_VendorId, EmuWire::Usb3_ProductId);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(libusb_get_device_speed(libusb_get_device(handle)), LIBUSB_SPEED_SUPER);
    // 0 means that no kernel driver holds the interface, so it can be claimed without detaching
    // one first.
    EXPECT_EQ(libusb_kernel_driver_active(handle, 0), 0);
    EXPECT_EQ(libusb_set_configuration(handle, 1), 0);
    // The board has interface 0 alone, so a claim of interface 1 finds nothing.
    EXPECT_EQ(libusb_claim_interface(handle, 1), LIBUSB_ERROR_NOT_FOUND);
    ASSERT_EQ(libusb_claim_interface(handle, 0), 0);
    EXPECT_EQ(libusb_set_interface_alt_setting(handle, 0, 0), 0);
    EXPECT_EQ(libusb_set_interface_alt_setting(handle, 0, 1), LIBUSB_ERROR_NOT_FOUND);  // EINVAL
    EXPECT_EQ(libusb_clear_halt(handle, EmuWire::Ep_Usb3_RegIn), 0);
    // 0x05 is none of the USB3 board's endpoints, which are 0x01, 0x81, 0x02 and 0x82.
    EXPECT_EQ(libusb_clear_halt(handle, 0x05), LIBUSB_ERROR_NOT_FOUND);
    EXPECT_EQ(libusb_reset_device(handle), 0);
    // The reset keeps the claim: a transfer still goes through.
    uint8_t block[16] = {};
    // 0xC0 asks for a vendor request from the device. libusb returns the number of bytes received,
    // so success is 16 here and not 0.
    EXPECT_EQ(libusb_control_transfer(handle, 0xC0, EmuWire::Firmware, 0, 0, block, 16, 10000), 16);
    EXPECT_EQ(block[2], 0x02);
    EXPECT_EQ(libusb_release_interface(handle, 0), 0);
    // The first release gave the claim up, so the second has nothing to release.
    EXPECT_EQ(libusb_release_interface(handle, 0), LIBUSB_ERROR_NOT_FOUND);
    // The node itself, beside libusb: once the board is gone every request fails with ENODEV.
    char node[64];
    // Bus number and address are padded to three digits, as in /dev/bus/usb/001/002. Both fit in
    // one byte, so the path is 20 characters and well within the buffer.
    std::snprintf(node, sizeof node, "/dev/bus/usb/%03u/%03u", libusb_get_bus_number(libusb_get_device(handle)),
                  libusb_get_device_address(libusb_get_device(handle)));
    // A second descriptor on the node libusb already has open, so the requests below show the raw
    // errno and not libusb's translation of it.
    const int fd = ::open(node, O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0) << node;
    uint32_t capabilities = 0;
    EXPECT_EQ(::ioctl(fd, USBDEVFS_GET_CAPABILITIES, &capabilities), 0);
    // This capability lets libusb hand over a large bulk buffer as one URB instead of splitting
    // it.
    EXPECT_NE(capabilities & USBDEVFS_CAP_BULK_SCATTER_GATHER, 0u);
    Emu().Device_Unplug();
    m_bridge->Settle();
    unsigned int interfaceNumber = 0;
    // A call that succeeds does not clear errno, so it is zeroed first and the ENODEV below can
    // only come from this ioctl.
    errno = 0;
    EXPECT_EQ(::ioctl(fd, USBDEVFS_CLAIMINTERFACE, &interfaceNumber), -1);
    EXPECT_EQ(errno, ENODEV);
    void* reaped = nullptr;
    errno = 0;
    // The non-blocking reap answers EAGAIN when the device is there but no URB has finished;
    // ENODEV tells the two apart.
    EXPECT_EQ(::ioctl(fd, USBDEVFS_REAPURBNDELAY, &reaped), -1);
    EXPECT_EQ(errno, ENODEV);
    ::close(fd);
    EXPECT_EQ(libusb_claim_interface(handle, 0), LIBUSB_ERROR_NO_DEVICE);
    // libusb answers NO_DEVICE once its monitor thread has taken in the removal uevent, and maps the
    // reset's own ENODEV to NOT_FOUND before that; which comes first is the scheduler's choice.
    const int reset = libusb_reset_device(handle);
    EXPECT_TRUE(reset == LIBUSB_ERROR_NO_DEVICE || reset == LIBUSB_ERROR_NOT_FOUND) << reset;
    libusb_close(handle);
    libusb_exit(context);
}

// The kit finds arrivals by polling; this shows that libusb's own hotplug would see them as well, since
// the test bed's uevents reach libusb's device monitor.
TEST_F(UsbfsTest, LibusbHotplugSeesTheBoardLeaveAndArrive)
{
    libusb_context* context = nullptr;
    ASSERT_EQ(libusb_init(&context), 0);
    ASSERT_TRUE(libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG));
    // Atomic because libusb may run the callback on whichever thread is handling its events.
    std::atomic<int> arrived{0}, left{0};
    // Captures nothing, so it converts to the plain function pointer that libusb takes; the
    // counters reach it through the user data. Returning 0 keeps the callback registered, while 1
    // would remove it after the first event.
    auto callback = [](libusb_context*, libusb_device*, libusb_hotplug_event event, void* data) -> int {
        auto* counts = static_cast<std::pair<std::atomic<int>*, std::atomic<int>*>*>(data);
        ++*(event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED ? counts->first : counts->second);
        return 0;
    };
    // libusb keeps a pointer to this pair, so it has to live until the callback is deregistered at
    // the end.
    std::pair<std::atomic<int>*, std::atomic<int>*> counts{&arrived, &left};
    libusb_hotplug_callback_handle handle = 0;
    // Without the enumerate flag a board that is already plugged in is not reported. arrived thus
    // stays at 0 until the plug below, and the 1 expected there is that plug.
    ASSERT_EQ(libusb_hotplug_register_callback(
                  context, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT, LIBUSB_HOTPLUG_NO_FLAGS,
                  EmuWire::Usb3_VendorId, EmuWire::Usb3_ProductId, LIBUSB_HOTPLUG_MATCH_ANY, callback, &counts, &handle),
              0);
    // libusb delivers hotplug callbacks only while someone handles its events, so waiting means
    // pumping them, in slices of 10 ms for at most 10 real seconds. Returning the count lets a
    // missing event fail the check instead of hanging the test.
    auto events_Until = [&](const std::atomic<int>& count, int want) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (count.load() < want && std::chrono::steady_clock::now() < until)
        {
            timeval slice{0, 10000};
            libusb_handle_events_timeout_completed(context, &slice, nullptr);
        }
        return count.load();
    };
    Emu().Device_Unplug();
    m_bridge->Settle();
    EXPECT_EQ(events_Until(left, 1), 1);
    Emu().Device_Plug();
    m_bridge->Settle();
    EXPECT_EQ(events_Until(arrived, 1), 1);
    libusb_hotplug_deregister_callback(context, handle);
    libusb_exit(context);
}

// ---- asynchronous transfers -----------------------------------------------------------------------------
class UsbfsAsyncTest : public UsbfsTest
{
protected:
    // Opens a kit device through libusb on a USB3 board and sets the clock to the factor at which
    // time-outs run out quickly.
    void SetUp() override
    {
        UsbfsTest::SetUp();
        // A skip in the base returns from the base's SetUp only; without this check the code below
        // would use a bridge that was never made.
        if (IsSkipped())
            return;
        CTiberonClock::SpeedFactor_Set(Speed_TimeoutsFire);
        Use(ECyBackendKind::Libusb, EEmuController::Usb3);
        m_kit = std::make_unique<CCyUSBDevice>(nullptr, Guid);
        ASSERT_TRUE(m_kit->IsOpen());
        // One event and one OVERLAPPED serve every transfer of the test, so a transfer must be
        // finished before the next one begins with them.
        m_ov.hEvent = &m_event;
    }
    void TearDown() override
    {
        // The kit closes its handle while the libusb backend and the mocked node still exist; the
        // base's TearDown takes both away.
        m_kit.reset();
        UsbfsTest::TearDown();
    }
    std::unique_ptr<CCyUSBDevice> m_kit;
    CustomConditionVariable m_event;
    OVERLAPPED m_ov;
};

// Follows one overlapped transfer in each direction: begin hands the buffer over, wait tells when
// it has ended, and finish returns the length and gives the buffer back.
TEST_F(UsbfsAsyncTest, BeginWaitFinishMovesDataBothWays)
{
    CCyUSBEndPoint* out = m_kit->EndPointOf(EmuWire::Ep_Usb3_DataOut);
    std::vector<uint8_t> data = Band_Make(200000, 11);
    CCyXferContext* context = out->BeginDataXfer(data.data(), static_cast<long>(data.size()), &m_ov);
    ASSERT_NE(context, nullptr);
    // Zero in both status fields right after the begin means that the transfer was accepted, not
    // that it is complete.
    EXPECT_EQ(out->UsbdStatus, 0u);
    EXPECT_EQ(out->NtStatus, 0u);
    EXPECT_TRUE(out->WaitForXfer(&m_ov, 10000));
    EXPECT_TRUE(m_event.IsSet());
    long length = static_cast<long>(data.size());
    EXPECT_TRUE(out->FinishDataXfer(data.data(), length, &m_ov, context));
    EXPECT_EQ(length, 200000);
    EXPECT_TRUE(Sink_Bytes() == data);

    // An IN transfer waits for the board to have something, then completes with it.
    CCyUSBEndPoint* in = m_kit->EndPointOf(EmuWire::Ep_Usb3_DataIn);
    std::vector<uint8_t> reply(512);
    context = in->BeginDataXfer(reply.data(), 512, &m_ov);
    ASSERT_NE(context, nullptr);
    // 50 clock ms are 10 real ms at this factor. The wait runs out, yet the transfer stays
    // pending, and the second wait below picks up the same one once the board has data.
    EXPECT_FALSE(in->WaitForXfer(&m_ov, 50));
    Emu().BulkSource_Append(Band_Make(512, 12));
    EXPECT_TRUE(in->WaitForXfer(&m_ov, 10000));
    length = 512;
    EXPECT_TRUE(in->FinishDataXfer(reply.data(), length, &m_ov, context));
    EXPECT_EQ(length, 512);
    EXPECT_TRUE(reply == Band_Make(512, 12));
    EXPECT_EQ(m_bridge->Urbs_Outstanding(), 0u);
}

// Guards the rule that no transfer may outlive the call that gives up on it, since the caller is
// free to release the buffer as soon as that call returns. It is checked on the kit's endpoint and
// then on the device's own write.
TEST_F(UsbfsAsyncTest, TimeOutCancelsAndWaitsForTheCancelBeforeTheBufferGoes)
{
    CCyUSBEndPoint* in = m_kit->EndPointOf(EmuWire::Ep_Usb3_DataIn);
    {
        // The buffer lives on the heap so that a late write into it, once freed, trips the sanitizer.
        auto buffer = std::make_unique<uint8_t[]>(4096);
        CCyXferContext* context = in->BeginDataXfer(buffer.get(), 4096, &m_ov);
        ASSERT_NE(context, nullptr);
        // While nothing is reapable the node does not poll ready: libusb waits instead of reaping.
        const uint32_t reaps = m_bridge->Ioctl_Counts()["REAPURBNDELAY"];
        EXPECT_FALSE(in->WaitForXfer(&m_ov, 100));
        // A node that always polled ready would make libusb reap over and over during the wait,
        // and this difference would grow far beyond 2.
        EXPECT_LE(m_bridge->Ioctl_Counts()["REAPURBNDELAY"] - reaps, 2u);
        long length = 4096;
        // Finishing a transfer that has not ended cancels it and waits for the cancel, so the call
        // fails with length 0 and status Cancelled rather than Timeout.
        EXPECT_FALSE(in->FinishDataXfer(buffer.get(), length, &m_ov, context));
        EXPECT_EQ(length, 0);
        EXPECT_EQ(in->UsbdStatus, static_cast<uint32_t>(ECyStatus::Cancelled));
        // The cancel has been reaped before the finish returned: nothing of the URB is left.
        EXPECT_EQ(m_bridge->Urbs_Outstanding(), 0u);
    }
    // Data arriving now is not written anywhere: it waits for the next transfer, whole.
    Emu().BulkSource_Append(Band_Make(4096, 21));
    std::vector<uint8_t> next(4096);
    long length = 4096;
    in->TimeOut = 10000;
    EXPECT_TRUE(in->XferData(next.data(), length));
    EXPECT_EQ(length, 4096);
    // All 4096 bytes arrive in the second buffer, so the cancelled transfer took none of them.
    EXPECT_TRUE(next == Band_Make(4096, 21));

    // The device's own time-out path: the board holds a band, the write aborts and fails.
    auto device = std::make_unique<CUSBDevice3>();
    ASSERT_TRUE(device->USB_OpenDevice(0));
    Emu().Fault_Inject({EEmuFaultKind::Timeout, EEmuFaultTarget::Endpoint, EmuWire::Ep_Usb3_DataOut, 1});
    {
        std::vector<uint8_t> band = Band_Make(100000, 22);
        // band goes out of scope right after this call, so the write must have cancelled and
        // reaped its URBs before it returns false.
        EXPECT_FALSE(device->USB_DataWriteEx(band.data(), static_cast<int>(band.size())));
    }
    EXPECT_TRUE(device->USB_GetWriteDataError());
    EXPECT_EQ(m_bridge->Urbs_Outstanding(), 0u);
    std::vector<uint8_t> band = Band_Make(1000, 23);
    Emu().Records_Clear();
    // The same device writes again without being reopened. The fault was good for one transfer,
    // and the error left by the failed write does not block the next one.
    EXPECT_TRUE(device->USB_DataWriteSpeed(band.data(), 1000));
    EXPECT_TRUE(Sink_Bytes() == band);
}

TEST_F(UsbfsAsyncTest, AbortCancelsAPendingTransfer)
{
    CCyUSBEndPoint* in = m_kit->EndPointOf(EmuWire::Ep_Usb3_DataIn);
    std::vector<uint8_t> buffer(256);
    CCyXferContext* context = in->BeginDataXfer(buffer.data(), 256, &m_ov);
    ASSERT_NE(context, nullptr);
    EXPECT_FALSE(in->WaitForXfer(&m_ov, 50));
    EXPECT_TRUE(in->Abort());
    // The abort found something to cancel and says so through this code, though the call itself
    // succeeded; when nothing is pending, the second abort below leaves 0.
    EXPECT_EQ(in->LastError, CyKit_ErrorIoPending);
    // An aborted transfer still has to be waited for and finished: the abort asks for the cancel,
    // the wait sees it arrive and the finish releases the context.
    EXPECT_TRUE(in->WaitForXfer(&m_ov, 10000));
    long length = 256;
    EXPECT_FALSE(in->FinishDataXfer(buffer.data(), length, &m_ov, context));
    EXPECT_EQ(in->UsbdStatus, static_cast<uint32_t>(ECyStatus::Cancelled));
    // The bridge is new for each test, so the count starts at 0. These 256 bytes were a single
    // URB, hence one discard.
    EXPECT_EQ(m_bridge->Ioctl_Counts()["DISCARDURB"], 1u);
    EXPECT_EQ(m_bridge->Urbs_Outstanding(), 0u);
    in->Abort();
    EXPECT_EQ(in->LastError, 0u);
}

TEST_F(UsbfsAsyncTest, AControlRequestTheBoardNeverAnswersTimesOutAndIsReaped)
{
    Emu().Fault_Inject({EEmuFaultKind::Timeout, EEmuFaultTarget::Control, 0, 1});
    CCyControlEndPoint* control = m_kit->ControlEndPt;
    control->ReqType = REQ_VENDOR;
    control->Direction = DIR_FROM_DEVICE;
    control->ReqCode = EmuWire::Firmware;
    // 1000 clock ms are 200 real ms at this factor.
    control->TimeOut = 1000;
    uint8_t block[16] = {};
    long length = 16;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(control->XferData(block, length));
    EXPECT_EQ(control->UsbdStatus, static_cast<uint32_t>(ECyStatus::Timeout));
    // The lower bound is 100 real ms, half the time-out, and shows that the request really waited
    // instead of failing at once.
    EXPECT_GE(std::chrono::steady_clock::now() - start, Real_ms(1000) / 2);
    EXPECT_EQ(m_bridge->Urbs_Outstanding(), 0u);
    // The next request is answered (with room for a loaded machine).
    control->TimeOut = 10000;
    // The failed transfer wrote its own result into length, so the size has to be set again before
    // each call.
    length = 16;
    EXPECT_TRUE(control->XferData(block, length));
    EXPECT_EQ(length, 16);
}

TEST_F(UsbfsAsyncTest, UnplugCompletesPendingTransfersAndLaterOnesFailWithNoDevice)
{
    CCyUSBEndPoint* in = m_kit->EndPointOf(EmuWire::Ep_Usb3_DataIn);
    std::vector<uint8_t> buffer(512);
    CCyXferContext* context = in->BeginDataXfer(buffer.data(), 512, &m_ov);
    ASSERT_NE(context, nullptr);
    EXPECT_FALSE(in->WaitForXfer(&m_ov, 50));
    Emu().Device_Unplug();
    // The unplug ends the transfer without an abort: the event is signalled, and the reason shows
    // only after the finish.
    EXPECT_TRUE(in->WaitForXfer(&m_ov, 10000));
    long length = 512;
    EXPECT_FALSE(in->FinishDataXfer(buffer.data(), length, &m_ov, context));
    // NoDevice rather than Cancelled, so a caller can tell a board that has gone from a transfer
    // it gave up itself.
    EXPECT_EQ(in->UsbdStatus, static_cast<uint32_t>(ECyStatus::NoDevice));
    m_bridge->Settle();
    // The count is taken from the bus as it is now, even though the kit object still holds the
    // handle of the board that left.
    EXPECT_EQ(m_kit->DeviceCount(), 0);
    // The old handle's node answers ENODEV from now on.
    CCyUSBEndPoint* out = m_kit->EndPointOf(EmuWire::Ep_Usb3_DataOut);
    length = 512;
    EXPECT_FALSE(out->XferData(buffer.data(), length));
    EXPECT_EQ(out->UsbdStatus, static_cast<uint32_t>(ECyStatus::NoDevice));
    length = 16;
    EXPECT_FALSE(m_kit->ControlEndPt->XferData(buffer.data(), length));
    EXPECT_EQ(m_kit->ControlEndPt->UsbdStatus, static_cast<uint32_t>(ECyStatus::NoDevice));
    EXPECT_EQ(m_bridge->Urbs_Outstanding(), 0u);
    Emu().Device_Plug();
    m_bridge->Settle();
    EXPECT_EQ(m_kit->DeviceCount(), 1);
    ASSERT_TRUE(m_kit->Open(0));
    // The endpoint is looked up again after the reopen, and its time-out is set on the object
    // found now; pointers from before the reopen are not used any more.
    out = m_kit->EndPointOf(EmuWire::Ep_Usb3_DataOut);
    out->TimeOut = 10000;
    length = 512;
    EXPECT_TRUE(out->XferData(buffer.data(), length));
}

// ---- unplug ---------------------------------------------------------------------------------------------------
struct SUnplugCase
{
    const char* Name;
    EEmuController Controller;
    EEmuFaultTarget Target;
    uint8_t Endpoint;  // the transfer the board holds when it goes
    // Must return false in each case, since the board leaves before the call can complete.
    std::function<bool(CUSBDeviceVirtual&)> Run;
    bool LinkDrops;        // the USB3 register path drops the link and asks for a relink
    uint32_t Deadline_ms;  // clock time within which the call must end
};

// For each kind of blocking call the board vanishes while the call waits. The call must then fail
// within its bound, leave the flags its kind calls for and leave no URB or thread behind, and the
// same device object must work again after a replug and a reopen.
TEST_F(UsbfsTest, UnplugMidTransferEndsTheCallAndTheBoardIsFoundAgain)
{
    // Static so that the lambdas can use it without a capture, and not const because the write
    // functions take a pointer to non-const bytes.
    static std::vector<uint8_t> band = Band_Make(2u << 20, 31);
    const auto Usb2 = EEmuController::Usb2;
    const auto Usb3 = EEmuController::Usb3;
    const auto Endpoint = EEmuFaultTarget::Endpoint;
    const SUnplugCase cases[] = {
        // Four register calls of three 1000 ms attempts, with pauses between them.
        {"USB3 register write (bulk OUT)", Usb3, Endpoint, EmuWire::Ep_Usb3_RegOut,
         [](CUSBDeviceVirtual& d) { return d.USB_RegDWordWrite(0x5F00, 0x01020304); }, true, 13000},
        {"USB3 register wait (reply on bulk IN)", Usb3, Endpoint, EmuWire::Ep_Usb3_RegIn,
         [](CUSBDeviceVirtual& d) {
             uint32_t value = 0;
             return d.USB_RegDWordRead(0x5F00, &value);
         },
         true, 13000},
        {"USB3 band", Usb3, Endpoint, EmuWire::Ep_Usb3_DataOut,
         [](CUSBDeviceVirtual& d) { return d.USB_DataWrite(band.data(), static_cast<int>(band.size())); }, false, 1000},
        // A wait of 10000 ms, an abort and 2000 ms more at most.
        {"USB3 band, overlapped", Usb3, Endpoint, EmuWire::Ep_Usb3_DataOut,
         [](CUSBDeviceVirtual& d) { return d.USB_DataWriteEx(band.data(), static_cast<int>(band.size())); }, false, 12000},
        {"USB2 band", Usb2, Endpoint, EmuWire::Ep_Usb2_DataOut,
         [](CUSBDeviceVirtual& d) { return d.USB_DataWrite(band.data(), static_cast<int>(band.size())); }, false, 5000},
        // Ten attempts of 1000 ms; the USB2 request then raises instead of dropping the link.
        {"USB2 register wait (control)", Usb2, EEmuFaultTarget::Control, 0,
         [](CUSBDeviceVirtual& d) {
             uint8_t value = 0;
             // The exception is checked inside the case, which then returns false, so the loop can
             // treat it like the cases that simply fail.
             EXPECT_THROW(d.USB_RegByteRead(0x5F00, &value), CDeviceException);
             return false;
         },
         false, 10000},
    };
    // The board goes 20 clock ms into a transfer whose shortest time-out is 1000 ms, so the unplug, not
    // a time-out, ends the call even on a loaded machine.
    for (const SUnplugCase& c : cases)
    {
        const bool usb3 = c.Controller == Usb3;
        Use(ECyBackendKind::Libusb, c.Controller);
        auto device = Device_Make(c.Controller);
        ASSERT_TRUE(device->USB_OpenDevice(0)) << c.Name;
        uint8_t warm = 0;
        // One successful read first, so that whatever the first transfer starts is already running
        // when the threads are counted.
        ASSERT_TRUE(device->USB_RegByteRead(0x4000, &warm)) << c.Name;
        const size_t threads = Threads_Count();
        // The last two fields are one use of the fault and the delay before the unplug, 20 clock
        // ms, which are 40 real ms at this factor.
        Emu().Fault_Inject({EEmuFaultKind::UnplugDuringWait, c.Target, c.Endpoint, 1, 20});
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(c.Run(*device)) << c.Name;
        // Its own bound, and a second for a loaded machine: no hang.
        EXPECT_LE(std::chrono::steady_clock::now() - start, Real_ms(c.Deadline_ms) + std::chrono::seconds(1))
            << c.Name;
        EXPECT_FALSE(Emu().Device_IsPresent()) << c.Name;
        // The two flags are opposites here: a failed register call on USB3 drops the link and asks
        // for a relink, while the other cases leave the link up and ask for nothing.
        EXPECT_EQ(device->USB_GetLinkStatus(), !c.LinkDrops) << c.Name;
        EXPECT_EQ(device->USB_GetAutoReline(), c.LinkDrops) << c.Name;
        // Endpoint 0 marks the control case, which sends no print data and so is not asked about
        // the write-error flag.
        if (!c.LinkDrops && c.Endpoint != 0)
        {
            EXPECT_TRUE(device->USB_GetWriteDataError()) << c.Name;
        }
        m_bridge->Settle();
        EXPECT_EQ(m_bridge->Urbs_Outstanding(), 0u) << c.Name;
        // The bus no longer shows the board, and nothing of the call is left running.
        if (usb3)
            EXPECT_FALSE(device->USB_CheckDeviceIsExist()) << c.Name;
        else
            EXPECT_EQ(device->USB_GetDeviceCount(), 0) << c.Name;
        // Threads may need a moment to end after the call returns, so the count gets time to fall
        // back to the one taken before the unplug.
        EXPECT_LE(Threads_AtMost(threads), threads) << c.Name;

        Emu().Device_Plug();
        m_bridge->Settle();
        if (usb3)
            EXPECT_TRUE(device->USB_CheckDeviceIsExist()) << c.Name;
        else
            EXPECT_EQ(device->USB_GetDeviceCount(), 1) << c.Name;
        ASSERT_TRUE(device->USB_OpenDevice(0)) << c.Name;
        // A round trip with a new value shows that the reopened link carries data both ways,
        // including after a case that had dropped it.
        EXPECT_TRUE(device->USB_RegDWordWrite(0x5F00, 0xCAFEF00D)) << c.Name;
        uint32_t value = 0;
        EXPECT_TRUE(device->USB_RegDWordRead(0x5F00, &value)) << c.Name;
        EXPECT_EQ(value, 0xCAFEF00Du) << c.Name;
    }
}
} // namespace

// The presence watch on libusb: a device of another class coming reports nothing; the board's
// removal and arrival do.
TEST_F(UsbfsTest, ThePresenceWatchIgnoresADeviceOfAnotherClassAndReportsTheBoard)
{
    Use(ECyBackendKind::Libusb, EEmuController::Usb3);
    std::mutex mutex;
    std::vector<CyPresenceWatch::EChange> changes;
    // Declared after the mutex and the list its callback uses, so it is destroyed before them even
    // when a failed ASSERT leaves the test early.
    CyPresenceWatch watch;
    uint32_t error = 0;
    // A period no test waits for: each sample is asked for.
    ASSERT_TRUE(watch.Start(
        [&](CyPresenceWatch::EChange change) {
            // The callback may run on another thread than the test, so the list is touched only
            // under the mutex.
            const std::lock_guard<std::mutex> lock(mutex);
            changes.push_back(change);
        },
        3600000, error));
    // Asks for one sample and waits until the counter has moved past its earlier value, at most 10
    // real seconds. The counter is read before the request, so a sample that is taken quickly is
    // not missed.
    const auto sample = [&watch] {
        const uint64_t from = watch.Samples_Get();
        watch.Sample_Request();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (watch.Samples_Get() <= from && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return watch.Samples_Get() > from;
    };
    const auto changes_get = [&] {
        const std::lock_guard<std::mutex> lock(mutex);
        // Returns a copy made under the lock, so the caller can compare it while the watch goes
        // on.
        return changes;
    };
    // This sample finds the board already present. Nothing is reported for it, as the empty list
    // after the next sample shows.
    ASSERT_TRUE(sample());
    m_bridge->Foreign_Add(0x1D6B, 0x0003);
    ASSERT_TRUE(sample());
    EXPECT_TRUE(changes_get().empty());
    Emu().Device_Unplug();
    m_bridge->Settle();
    // A sample is needed between the unplug and the plug: one taken only after both would find the
    // board present as before and see no change.
    ASSERT_TRUE(sample());
    Emu().Device_Plug();
    m_bridge->Settle();
    ASSERT_TRUE(sample());
    using C = CyPresenceWatch::EChange;
    // The whole list is compared, so an extra report, a repeated one or a wrong order fails as
    // well.
    EXPECT_EQ(changes_get(), (std::vector<C>{C::Removal, C::Arrival}));
    watch.Stop();
}
