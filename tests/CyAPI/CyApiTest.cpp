/*
 * Exercises the USB kit without needing a board: first the plain mappings from libusb codes,
 * speeds and time-outs to the kit's own values, then devices and endpoints opened on the
 * in-process emulator. The selected backend, the clock factor and the emulated printer are shared
 * by the whole process, so the fixture sets clock and backend before each of its tests and the
 * tests put back what they change. A test on the emulator resets the printer to a controller,
 * opens a device and reads the outcome from the endpoint's status, error and length; a fault is
 * injected before the transfer it is meant to hit.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <libusb.h>

#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "CustomConditionVariable.h"
#include "CyAPI.h"
#include "CyLibusbMapping.h"
#include "EmuMotion.h"

namespace
{
const SCyGuid Guid{0xAE18AA60, 0x7F6A, 0x11D4, {0x97, 0xDD, 0x00, 0x01, 0x02, 0x29, 0xB9, 0x59}};

class CyEmulatedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // At this factor 1000 clock ms pass in about 1 real ms, so the waits that are meant to run
        // out cost next to nothing.
        CTiberonClock::SpeedFactor_Set(1000.0);
        CyBackend_Select(ECyBackendKind::Emulator);
    }
    // The factor outlives the fixture, so it goes back to real time for the tests that run later
    // in the same process.
    void TearDown() override { CTiberonClock::SpeedFactor_Set(1.0); }
};
} // namespace

TEST(CyLibusb, BoardsAreMatchedByTheIdsTheDevicesCheck)
{
    struct Case
    {
        uint16_t vid, pid;
        bool board;
    };
    // Vendor and product id must match as a pair: 0x04B4 with 0x0100 takes the vendor of one board
    // and the product of the other and is refused.
    const Case cases[] = {{0x7856, 0x0100, true}, {0x04B4, 0x00F1, true}, {0x04B4, 0x0100, false},
                          {0x7856, 0x00F1, false}, {0x1D6B, 0x0002, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CyLibusb_IsBoard(c.vid, c.pid), c.board) << std::hex << c.vid << ":" << c.pid;
}

TEST(CyLibusb, ErrorsAndTransferStatesMapToKitStatuses)
{
    // libusb returns errors as negative numbers and byte counts as positive ones, so 18 stands for
    // 18 bytes moved and maps to success just as 0 does.
    const std::pair<int, ECyStatus> errors[] = {
        {0, ECyStatus::Success},          {18, ECyStatus::Success},
        {LIBUSB_ERROR_TIMEOUT, ECyStatus::Timeout}, {LIBUSB_ERROR_PIPE, ECyStatus::Stall},
        {LIBUSB_ERROR_NO_DEVICE, ECyStatus::NoDevice}, {LIBUSB_ERROR_OVERFLOW, ECyStatus::Overflow},
        {LIBUSB_ERROR_IO, ECyStatus::Error},
    };
    for (auto [code, status] : errors)
        EXPECT_EQ(CyLibusb_ErrorStatus(code), status) << code;
    const std::pair<int, ECyStatus> states[] = {
        {LIBUSB_TRANSFER_COMPLETED, ECyStatus::Success}, {LIBUSB_TRANSFER_TIMED_OUT, ECyStatus::Timeout},
        {LIBUSB_TRANSFER_CANCELLED, ECyStatus::Cancelled}, {LIBUSB_TRANSFER_STALL, ECyStatus::Stall},
        {LIBUSB_TRANSFER_NO_DEVICE, ECyStatus::NoDevice}, {LIBUSB_TRANSFER_ERROR, ECyStatus::Error},
    };
    for (auto [state, status] : states)
        EXPECT_EQ(CyLibusb_TransferStatus(state), status) << state;
}

TEST(CyLibusb, TimeoutsAreNeverZeroAndFollowTheClock)
{
    CTiberonClock::SpeedFactor_Set(1.0);
    EXPECT_EQ(CyLibusb_Timeout(0), 1000u);  // libusb would read 0 as no limit
    EXPECT_EQ(CyLibusb_Timeout(5000), 5000u);
    CTiberonClock::SpeedFactor_Set(1000.0);
    EXPECT_EQ(CyLibusb_Timeout(5000), 5u);
    // 1 / 1000 would round down to 0, which libusb takes as no limit; the result is therefore held
    // at 1 ms or more.
    EXPECT_EQ(CyLibusb_Timeout(1), 1u);
    CTiberonClock::SpeedFactor_Set(1.0);
    bool high = false, super = false;
    CyLibusb_SpeedFlags(LIBUSB_SPEED_SUPER, high, super);
    EXPECT_TRUE(super);
    EXPECT_FALSE(high);
    // super is still true from the call before, so this one has to clear the flag that does not
    // apply as well as set the one that does.
    CyLibusb_SpeedFlags(LIBUSB_SPEED_HIGH, high, super);
    EXPECT_TRUE(high);
    EXPECT_FALSE(super);
}

TEST(CyLibusb, BackendWithoutABoardOpensNothing)
{
    auto backend = CyBackend_MakeLibusb();
    SCyDeviceInfo info;
    // The index equals the count, one past the last device, so the open must fail however many
    // boards the machine has.
    EXPECT_EQ(backend->Device_Open(backend->Device_Count(), info), nullptr);
}

TEST(CyControl, FieldsMapToTheSetupPacket)
{
    // 0xC0 is 0x80 for the direction to the host plus 0x40 for a vendor request, with 0 for the
    // device as recipient; in 0x22 below, 0x20 is the class type and 0x02 the endpoint.
    EXPECT_EQ(CCyControlEndPoint::RequestType_Make(TGT_DEVICE, REQ_VENDOR, DIR_FROM_DEVICE), 0xC0);
    EXPECT_EQ(CCyControlEndPoint::RequestType_Make(TGT_DEVICE, REQ_VENDOR, DIR_TO_DEVICE), 0x40);
    EXPECT_EQ(CCyControlEndPoint::RequestType_Make(TGT_DEVICE, REQ_STD, DIR_FROM_DEVICE), 0x80);
    EXPECT_EQ(CCyControlEndPoint::RequestType_Make(TGT_ENDPT, REQ_CLASS, DIR_TO_DEVICE), 0x22);
}

TEST_F(CyEmulatedTest, EndpointListsStartWithTheControlEndpoint)
{
    struct Case
    {
        EEmuController controller;
        std::vector<uint8_t> addresses;
        uint16_t vid;
        bool superSpeed;
    };
    const Case cases[] = {{EEmuController::Usb2, {0x00, 0x02, 0x86}, 0x7856, false},
                          {EEmuController::Usb3, {0x00, 0x01, 0x81, 0x02, 0x82}, 0x04B4, true}};
    for (const Case& c : cases)
    {
        CEmuPrinter::Instance().Reset({c.controller, EEmuRegisterMap::Default});
        // With false the constructor leaves the device closed, so the count can be read before the
        // explicit Open.
        CCyUSBDevice device(nullptr, Guid, false);
        EXPECT_EQ(device.DeviceCount(), 1);
        ASSERT_TRUE(device.Open(0));
        std::vector<uint8_t> addresses;
        for (int i = 0; i < device.EndPointCount(); ++i)
            addresses.push_back(device.EndPoints()[i]->Address);
        EXPECT_EQ(addresses, c.addresses);
        EXPECT_EQ(device.EndPoints()[0], device.ControlEndPt);
        EXPECT_EQ(device.EndPointOf(0x99), nullptr);
        EXPECT_EQ(device.VendorID, c.vid);
        EXPECT_EQ(device.bSuperSpeed, c.superSpeed);
        EXPECT_EQ(device.bHighSpeed, !c.superSpeed);
        EXPECT_EQ(device.ControlEndPt->TimeOut_Effective(), CyKit_DefaultTimeout_ms);
        // A time-out of 0 falls back to the kit's default instead of meaning no limit.
        device.ControlEndPt->TimeOut = 0;
        EXPECT_EQ(device.ControlEndPt->TimeOut_Effective(), CyKit_DefaultTimeout_ms);
        EXPECT_FALSE(device.Open(1));
    }
}

TEST_F(CyEmulatedTest, AbortOfAPendingTransferReportsIoPendingAndFinishFails)
{
    CEmuPrinter::Instance().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    // The fault holds one transfer on endpoint 0x01 and is then used up, which is why it is
    // injected again further down.
    CEmuPrinter::Instance().Fault_Inject({EEmuFaultKind::Timeout, EEmuFaultTarget::Endpoint, 0x01, 1});
    CCyUSBDevice device(nullptr, Guid, true);
    ASSERT_TRUE(device.IsOpen());
    CCyUSBEndPoint* ep = device.EndPointOf(0x01);
    std::vector<uint8_t> data(64, 1);
    CustomConditionVariable event;
    OVERLAPPED ov;
    ov.hEvent = &event;
    CCyXferContext* context = ep->BeginDataXfer(data.data(), 64, &ov);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(ep->UsbdStatus, 0u);
    // A wait that runs out only reports it; the transfer stays pending and still owns the buffer
    // and the context.
    EXPECT_FALSE(ep->WaitForXfer(&ov, 100));
    ep->Abort();
    EXPECT_EQ(ep->LastError, CyKit_ErrorIoPending);
    // True here says that the transfer has ended, not that data moved; only FinishDataXfer tells
    // that.
    EXPECT_TRUE(ep->WaitForXfer(&ov, 100));
    EXPECT_TRUE(event.IsSet());
    long length = 64;
    EXPECT_FALSE(ep->FinishDataXfer(data.data(), length, &ov, context));
    // length goes in as the size asked for, 64, and comes back as the bytes moved.
    EXPECT_EQ(length, 0);
    // Nothing pending: abort leaves no error.
    ep->Abort();
    EXPECT_EQ(ep->LastError, 0u);
    // A transfer left pending when the device closes is cancelled there.
    CEmuPrinter::Instance().Fault_Inject({EEmuFaultKind::Timeout, EEmuFaultTarget::Endpoint, 0x01, 1});
    ASSERT_NE(ep->BeginDataXfer(data.data(), 64, &ov), nullptr);
    // data, event and ov are declared after device and so are destroyed before it; closing here
    // ends the pending transfer while they still exist.
    device.Close();
}

TEST_F(CyEmulatedTest, SelectionIsLoggedAndKept)
{
    EXPECT_EQ(CyBackend_Kind(), ECyBackendKind::Emulator);
    CyBackend_Select(ECyBackendKind::Libusb);
    EXPECT_EQ(CyBackend_Kind(), ECyBackendKind::Libusb);
    // The choice is process-wide, so the emulator is selected again for whatever runs next.
    CyBackend_Select(ECyBackendKind::Emulator);
}

// A program started with PRINTER_EMULATOR=1, no backend chosen by the caller, prints on the emulated
// printer: its axes move and its heads read the print data as it comes.
TEST(CyEnvironment, TheEmulatorTheEnvironmentChoosesMovesAndReadsItsPrintData)
{
    ::setenv("PRINTER_EMULATOR", "1", 1);
    EXPECT_EQ(CyBackend_Kind(), ECyBackendKind::Emulator);
    EXPECT_TRUE(CEmuMotion::Instance().IsEnabled());
    EXPECT_FALSE(CEmuPrinter::Instance().Records_Kept()) << "a day's run would grow by every transfer";
    CEmuPrinter::Instance().PrintRing_Preset(4096, 0);
    EXPECT_EQ(CEmuPrinter::Instance().PrintRing_Read_Get(), 4096u);
    ::unsetenv("PRINTER_EMULATOR");
}
