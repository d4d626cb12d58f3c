/*
 * Checks the USB2 device, whose register, EEPROM, logic and serial traffic goes out as vendor
 * control requests, with bulk endpoints for the data. The emulated board is the shared state: a
 * test presets registers, blocks or faults on it, calls the device, then compares the board's
 * contents and its wire records with what is expected. Recorded requests are cut down to code,
 * value and index so that a whole sequence can be compared in one step. The failure tests cover
 * the attempt limit, the exception raised when it is reached, and the link flag that ends a
 * request without one.
 */
#include <atomic>
#include <thread>

#include "CDeviceException.h"
#include "UlvaneFixture.h"

using namespace ulvanetest;

namespace
{
// Leaves out request type, length and data, which are checked separately where they matter. The
// defaulted comparison is what lets vectors of it be compared.
struct SReq
{
    uint8_t request;
    uint16_t value;
    uint16_t index;
    bool operator==(const SReq&) const = default;
};

std::vector<SReq> Requests(const std::vector<SEmuWireRecord>& records)
{
    std::vector<SReq> out;
    for (const auto& r : records)
        out.push_back({r.Setup.Request, r.Setup.Value, r.Setup.Index});
    return out;
}
} // namespace

// Register addresses go out 0x1000 higher, so 0x4008 is requested as 0x5008. The register writes
// first read 0x400C and 0x410C; the reads go out without that. A word is split low byte first:
// 0x5A3C puts 0x3C at 0x5040 and 0x5A at 0x5041.
TEST_F(Usb2Test, RegisterAccessIsOneVendorRequestPerByteAfterTheLinkStatusReads)
{
    struct Case
    {
        const char* name;
        std::function<bool(CUSBDevice2&)> call;
        std::vector<SReq> wire;
    };
    // The order of the rows matters: the dword read expects the 0x5A3C that the word write left at
    // 0x4040.
    const Case cases[] = {
        {"byte write", [](CUSBDevice2& d) { return d.USB_RegByteWrite(0x4008, 0x5A); },
         {{0xE8, 0, 0x500C}, {0xE8, 0, 0x510C}, {0xE9, 0x5A, 0x5008}}},
        {"word write", [](CUSBDevice2& d) { return d.USB_RegWordWrite(0x4040, 0x5A3C); },
         {{0xE8, 0, 0x500C}, {0xE8, 0, 0x510C}, {0xE9, 0x3C, 0x5040}, {0xE9, 0x5A, 0x5041}}},
        {"dword read",
         [](CUSBDevice2& d) {
             uint32_t v = 0;
             return d.USB_RegDWordRead(0x4040, &v) && v == 0x00005A3C;
         },
         {{0xE8, 0, 0x5040}, {0xE8, 0, 0x5041}, {0xE8, 0, 0x5042}, {0xE8, 0, 0x5043}}},
        {"controller information",
         [](CUSBDevice2& d) {
             uint8_t v = 0;
             return d.USB_MCUInfoReadBytes(0x0010, &v, 1) && v == 0x77;
         },
         {{0xEB, 0, 0x0010}}},
    };
    Emu().McuInfo_Set(0x0010, 0x77);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Emu().Records_Clear();
        EXPECT_TRUE(c.call(*m_device));
        EXPECT_EQ(Requests(Controls()), c.wire);
        for (const auto& r : Controls())
            EXPECT_EQ(r.Setup.RequestType & 0x60, 0x40);  // vendor
    }
    EXPECT_EQ(Emu().Register_Get(0x4008), 0x5A);
    // The records still hold the last row, the controller information read, which requests 10
    // bytes although the caller wants one.
    const auto last = Controls().back();
    EXPECT_EQ(last.Setup.Length, 10u);
    EXPECT_EQ(last.Setup.RequestType, 0xC0);
}

TEST_F(Usb2Test, AFailedLinkStatusReadWritesNothing)
{
    // The link goes down while 0x400C is read, so the 0x410C read fails without raising.
    Emu().Register_HookRead_Set(0x400C, [this](uint16_t, uint8_t v) {
        m_device->USB_SetLinkStatus(false);
        return v;
    });
    EXPECT_FALSE(m_device->USB_RegByteWrite(0x4008, 0x5A));
    // 0x10 is what the register holds after a reset; 0x5A here would mean the write went out.
    EXPECT_EQ(Emu().Register_Get(0x4008), 0x10);
}

TEST_F(Usb2Test, TenFailedAttemptsRaiseAndReleaseTheControlLock)
{
    // Nine failures leave the tenth attempt to succeed. Ten use up all attempts, and the call then
    // throws instead of returning false.
    Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Control, 0, 9});
    uint8_t value = 0;
    EXPECT_TRUE(m_device->USB_RegByteRead(0x4008, &value));
    EXPECT_EQ(value, 0x10);
    Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Control, 0, 10});
    try
    {
        m_device->USB_RegByteRead(0x4008, &value);
        FAIL() << "no exception";
    }
    catch (const CDeviceException& e)
    {
        EXPECT_STREQ(e.what(), "_USB_VendRequest_REG: fatal error!!!");
    }
    // The lock was released: another thread gets through.
    bool ok = false;
    // Needs a second thread: a lock that its owner may take again would let this one through even
    // while still held.
    std::thread other([&] { ok = m_device->USB_RegByteRead(0x4008, &value); });
    other.join();
    EXPECT_TRUE(ok);
    // The EEPROM read has the same limit. The throwing call uses up all ten faults, so the next
    // one succeeds.
    Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Control, 0, 10});
    uint16_t word = 0;
    EXPECT_THROW(m_device->USB_EEPROMReadWORD(0x10, &word), CDeviceException);
    EXPECT_TRUE(m_device->USB_EEPROMReadWORD(0x10, &word));
}

TEST_F(Usb2Test, LinkClearedFromAnotherThreadEndsTheRequestWithoutException)
{
    // At the fixture's factor of 1000 the timeouts would be over almost at once; 20 leaves the
    // other thread real time to clear the link between attempts.
    CTiberonClock::SpeedFactor_Set(20.0);
    Emu().Fault_Inject({EEmuFaultKind::Timeout, EEmuFaultTarget::Control, 0, 100});
    std::thread clearer([&] {
        // Waits for the first recorded request, so the link is cleared during the read and not
        // before it.
        while (Controls().empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_device->USB_SetLinkStatus(false);
    });
    uint8_t value = 0;
    bool ok = true;
    EXPECT_NO_THROW(ok = m_device->USB_RegByteRead(0x4008, &value));
    clearer.join();
    EXPECT_FALSE(ok);
}

TEST_F(Usb2Test, ControlRequestsFromTwoThreadsDoNotInterleave)
{
    auto peer = std::make_shared<CEmuScriptedSerialPeer>(std::vector<uint8_t>{'Q', 'Z'});
    Emu().SerialPeer_Add(peer);
    std::thread serial([&] {
        for (int i = 0; i < 200; ++i)
        {
            // Built anew each time because the send writes its check byte into the caller's
            // buffer.
            uint8_t frame[16] = {'Q', 'Z', 16, 0x20};
            m_device->USB_SerialSend(frame, 16);
        }
    });
    for (int i = 0; i < 100; ++i)
        m_device->USB_WriteBytes(0x4010, std::array<uint8_t, 1>{0x11}.data(), 1);
    serial.join();
    // Mixed requests would show up as a 0xE9 with serial fields or a 0xEC with register fields. A
    // 0xE8 would fail too: USB_WriteBytes goes out without the status reads that USB_RegByteWrite
    // makes.
    for (const auto& r : Controls())
    {
        if (r.Setup.Request == 0xE9)
            EXPECT_EQ(SReq({0xE9, 0x11, 0x5010}), SReq({r.Setup.Request, r.Setup.Value, r.Setup.Index}));
        else
        {
            ASSERT_EQ(r.Setup.Request, 0xEC);
            EXPECT_EQ(r.Setup.Index, 16);
            EXPECT_EQ(r.Setup.Value, 0);
        }
    }
    EXPECT_EQ(peer->Received_Get().size(), 200u);
}

TEST_F(Usb2Test, BatchWritesSendNothingAndReturnFalse)
{
    // Both calls get usable, non-empty input, so the refusal does not come from an empty list or a
    // zero count.
    std::vector<SAddrInfo> batch{{0x4060, 1, 1}};
    uint8_t data[2] = {1, 2};
    EXPECT_FALSE(m_device->USB_RegBytesWrite(batch));
    EXPECT_FALSE(m_device->USB_RegBytesWrite_M(0x4060, data, 2));
    EXPECT_TRUE(Emu().Wire_Get().empty());
}

TEST_F(Usb2Test, BoardRequests)
{
    // State block: byte 0, then the parts at 5-8, 1-4, 9-10, 11, 12, 13-14.
    std::array<uint8_t, 16> block{};
    // Each byte holds its offset plus one, so a result shows where it came from: 0x09080706 is
    // offsets 5 to 8, lowest byte first.
    for (int i = 0; i < 16; ++i)
        block[i] = static_cast<uint8_t>(i + 1);
    Emu().StateBlock_Set(block);
    uint8_t first = 0, fifth = 0, sixth = 0;
    uint32_t second = 0, third = 0;
    uint16_t fourth = 0, seventh = 0;
    ASSERT_TRUE(m_device->USB_ReadState(&first, &second, &third, &fourth, &fifth, &sixth, &seventh));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0x09080706u);
    EXPECT_EQ(third, 0x05040302u);
    EXPECT_EQ(fourth, 0x0B0A);
    EXPECT_EQ(fifth, 12);
    EXPECT_EQ(sixth, 13);
    EXPECT_EQ(seventh, 0x0F0E);
    // Each output may be null when the caller does not want that part.
    EXPECT_TRUE(m_device->USB_ReadState(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));

    // EEPROM: check byte (address low + address high + data).
    Emu().Records_Clear();
    ASSERT_TRUE(m_device->USB_EEPROMWriteBYTE(0x0102, 0x10));
    // The check byte is the high byte of wValue and the data the low one: 0x02 + 0x01 + 0x10 =
    // 0x13, giving 0x1310.
    EXPECT_EQ(Requests(Controls()), (std::vector<SReq>{{0xEE, 0x1310, 0x0102}}));
    EXPECT_EQ(Emu().Eeprom_Get(0x0102), 0x10);
    uint16_t word = 0;
    ASSERT_TRUE(m_device->USB_EEPROMReadWORD(0x0102, &word));
    // The low byte is the 0x10 just written; 0x0103 was not written and reads as 0xFF.
    EXPECT_EQ(word, 0xFF10);

    // SHB and CT logic frames.
    const std::pair<int, uint8_t> shb[] = {{0, 0x32}, {1, 0x36}, {2, 0x3A}, {3, 0x36}, {5, 0x32}};
    for (auto [logic, last] : shb)
    {
        Emu().Records_Clear();
        ASSERT_TRUE(m_device->USB_SetSHBLogic(logic));
        const auto r = Controls().at(0);
        EXPECT_EQ(SReq({0xEC, 0xFFFF, 0x0010}), SReq({r.Setup.Request, r.Setup.Value, r.Setup.Index}));
        ASSERT_EQ(r.Data.size(), 16u);
        EXPECT_EQ(r.Data[3], last == 0x32 ? 0 : (last == 0x36 ? 4 : 8));
        EXPECT_EQ(r.Data[15], last) << logic;
    }
    Emu().Records_Clear();
    ASSERT_TRUE(m_device->USB_SetCTLogic());
    // The last byte is the low byte of the sum of the others: 0xAA + 0x88 + 0x10 + 0x20 + 0xAA =
    // 0x20C, so 0x0C.
    EXPECT_EQ(Controls().at(0).Data, (std::vector<uint8_t>{0xAA, 0x88, 0x10, 0x20, 0xAA, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0C}));
    Emu().ShbLogic_Set({0x5B, 0x5C});
    uint8_t logicBlock[16] = {};
    ASSERT_TRUE(m_device->USB_GetSHBLogic(logicBlock, 16, 1));
    EXPECT_EQ(logicBlock[1], 0x5C);
    Emu().CtLogic_Set({0xC7});
    ASSERT_TRUE(m_device->USB_GetCTLogic(logicBlock, 16));
    EXPECT_EQ(logicBlock[0], 0xC7);

    // Firmware: 16 bytes read into a local block; the caller gets min(length, 16) of them.
    Emu().Firmware_Set({1, 2, 0, 0, 3, 4, 5, 6});
    uint8_t firmware[8] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_TRUE(m_device->USB_GetMBFirmware(firmware, 4));
    EXPECT_EQ(firmware[3], 0);
    EXPECT_EQ(firmware[4], 0xEE);
    // Starts like the block accepted above but has 0 in byte 4, and the call fails although the
    // board answered.
    Emu().Firmware_Set({1, 2, 0, 0, 0, 4});
    EXPECT_FALSE(m_device->USB_GetMBFirmware(firmware, 8));

    Emu().Speed_Set(1);
    uint8_t speed = 0;
    EXPECT_TRUE(m_device->USB_GetSpeed(&speed));
    EXPECT_EQ(speed, 1);
    EXPECT_TRUE(m_device->USB_VidpidCheck());
    EXPECT_EQ(m_device->USB_GetUsbInterfaceType(), 0);  // not offered by this device
    EXPECT_EQ(m_device->USB_GetDeviceCount(), 1);
    EXPECT_TRUE(m_device->USB_ResetFIFO());
    EXPECT_EQ(Emu().FifoReset_Count(), 1u);

    // The array is larger than the 513 bytes asked for, so it is the device's limit of 512 that
    // refuses them.
    uint8_t big[600] = {};
    EXPECT_FALSE(m_device->_USB_VendRequest_REG(0xE8, DIR_FROM_DEVICE, 0x5000, 0, big, 513));
    EXPECT_FALSE(m_device->_USB_VendRequest_SER(0xEC, DIR_TO_DEVICE, 0, 0, big, 513));
}

TEST_F(Usb2Test, BoardRequestsCarryTheirVendorRequestFields)
{
    // Request type, code, wValue, wIndex and wLength of each board request, as the board expects them.
    struct Case
    {
        const char* name;
        std::function<void(CUSBDevice2&)> call;
        uint8_t requestType, request;
        uint16_t value, index, length;
    };
    // Static so that the lambdas below can use it without capturing it.
    static uint8_t block[32];
    // The EEPROM write row has a check sum that overflows its byte: 0x34 + 0x02 + 0xF0 = 0x126, of
    // which 0x26 goes into wValue. The serial read of 9 bytes requests 10, one more than its
    // frame.
    const Case cases[] = {
        {"state block", [](CUSBDevice2& d) { d.USB_ReadState(block, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); },
         0xC0, 0xE7, 0, 0, 16},
        {"FIFO reset", [](CUSBDevice2& d) { d.USB_ResetFIFO(); }, 0x40, 0xB3, 0, 0, 4},
        {"speed", [](CUSBDevice2& d) { d.USB_GetSpeed(block); }, 0xC0, 0xB2, 0, 0, 16},
        {"firmware", [](CUSBDevice2& d) { d.USB_GetMBFirmware(block, 8); }, 0xC0, 0xE0, 0, 0, 16},
        {"EEPROM read", [](CUSBDevice2& d) { uint16_t w; d.USB_EEPROMReadWORD(0x0234, &w); }, 0xC0, 0xEF, 0, 0x0234, 2},
        {"EEPROM write", [](CUSBDevice2& d) { d.USB_EEPROMWriteBYTE(0x0234, 0xF0); }, 0x40, 0xEE, 0x26F0, 0x0234, 0},
        {"CT logic read", [](CUSBDevice2& d) { d.USB_GetCTLogic(block, 12); }, 0xC0, 0xED, 0x000F, 0x0010, 12},
        {"CT logic frame", [](CUSBDevice2& d) { d.USB_SetCTLogic(); }, 0x40, 0xEC, 0xFFFF, 0x0010, 16},
        {"serial send", [](CUSBDevice2& d) { d.USB_SerialSend(block, 16); }, 0x40, 0xEC, 0, 16, 16},
        {"serial read", [](CUSBDevice2& d) { d.USB_SerialRead_EX_Pordex(block, 9, 30); }, 0xC0, 0xED, 30, 9 << 8, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Emu().Records_Clear();
        c.call(*m_device);
        const auto controls = Controls();
        ASSERT_FALSE(controls.empty());
        EXPECT_EQ(controls[0].Setup.RequestType, c.requestType);
        EXPECT_EQ(controls[0].Setup.Request, c.request);
        EXPECT_EQ(controls[0].Setup.Value, c.value);
        EXPECT_EQ(controls[0].Setup.Index, c.index);
        EXPECT_EQ(controls[0].Setup.Length, c.length);
    }
    // The SHB logic read follows its frame.
    Emu().Records_Clear();
    // Reading the SHB logic is not passive: it first sends the frame for the logic asked for, then
    // the read request.
    m_device->USB_GetSHBLogic(block, 16, 2);
    EXPECT_EQ(Requests(Controls()), (std::vector<SReq>{{0xEC, 0xFFFF, 0x0010}, {0xED, 0x000F, 0x1000}}));
}

TEST_F(Usb2Test, BulkDataUsesTheEndpointListAndTheSpeedEndpoints)
{
    std::vector<uint8_t> band(4096, 0x3C);
    ASSERT_TRUE(m_device->USB_DataWrite(band.data(), 4096));
    ASSERT_TRUE(m_device->USB_DataWriteSpeed(band.data(), 100));
    // A length of 0 is still a transfer of its own and counts among the three.
    ASSERT_TRUE(m_device->USB_DataWriteEx(band.data(), 0));
    EXPECT_EQ(Emu().BulkSink_TransferCount(), 3u);
    EXPECT_EQ(Emu().BulkSink_ZeroLengthCount(), 1u);
    Emu().BulkSource_Append({7, 8, 9});
    uint8_t in[3] = {};
    // Both reads drain one queue in order: the first takes 7 and 8, the second gets 9 and puts it
    // over in[0].
    ASSERT_TRUE(m_device->USB_DataRead(in, 2));
    ASSERT_TRUE(m_device->USB_DataReadSpeed(in, 1));
    EXPECT_EQ(in[0], 9);

    Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Endpoint, 0x02, 1});
    EXPECT_FALSE(m_device->USB_DataWrite(band.data(), 4096));
    EXPECT_TRUE(m_device->USB_GetWriteDataError());
    // The overlapped write leaves the error flag alone.
    m_device->USB_SetWriteDataError(false);
    // The flag had to be cleared first, since the failed write above set it.
    Emu().Fault_Inject({EEmuFaultKind::Timeout, EEmuFaultTarget::Endpoint, 0x02, 1});
    EXPECT_FALSE(m_device->USB_DataWriteEx(band.data(), 4096));
    EXPECT_FALSE(m_device->USB_GetWriteDataError());
}

TEST_F(Usb2Test, RemovalAndReopen)
{
    Emu().Device_Unplug();
    uint8_t value = 0;
    EXPECT_THROW(m_device->USB_RegByteRead(0x4008, &value), CDeviceException);
    EXPECT_TRUE(m_device->USB_GetLinkStatus());  // this device never drops the link itself
    m_device->USB_SetLinkStatus(false);
    EXPECT_FALSE(m_device->USB_OpenDevice(0));
    Emu().Device_Plug();
    // A successful open also brings back the link cleared above; the register read after it would
    // otherwise return false.
    ASSERT_TRUE(m_device->USB_OpenDevice(0));
    ASSERT_TRUE(m_device->USB_RegByteRead(0x4008, &value));
    EXPECT_EQ(value, 0x10);
}
