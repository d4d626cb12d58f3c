/*
 * Drives the emulated printer through its raw USB control and bulk calls and checks what it
 * stores, answers, counts and records. The printer is one instance shared by all tests, so each
 * test begins with a Reset that names its personality and clears what the last one left. Tests
 * that transfer data then open a handle, which stays valid only until the device is unplugged.
 * Registers are reached by vendor requests whose index is the register address plus 0x1000.
 * Timeouts and waits are in clock milliseconds, which pass 1000 times faster than real ones here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CEmuPrinter.h"
#include "CTiberonClock.h"

namespace
{
class EmulatorTest : public ::testing::Test
{
protected:
    // The factor belongs to the whole program, hence the return to 1.0 in TearDown. A timeout of
    // 1000 ms lasts about 1 ms of real time.
    void SetUp() override { CTiberonClock::SpeedFactor_Set(1000.0); }
    void TearDown() override { CTiberonClock::SpeedFactor_Set(1.0); }
    static CEmuPrinter& Emu() { return CEmuPrinter::Instance(); }
    static uint64_t Open()
    {
        SEmuUsbIdentity identity;
        uint64_t handle = 0;
        // A failed open is reported but does not end the test, since gtest's fatal checks need a
        // function returning void.
        EXPECT_TRUE(Emu().Usb_Open(0, identity, handle));
        return handle;
    }
};

SEmuSetup Vendor(bool in, uint8_t request, uint16_t value, uint16_t index, uint16_t length)
{
    // The top bit of the request type is the USB direction bit: 0xC0 is a vendor request towards
    // the host, 0x40 one towards the device.
    return {static_cast<uint8_t>(in ? 0xC0 : 0x40), request, value, index, length};
}
} // namespace

TEST_F(EmulatorTest, ResetLoadsThePersonalitysRegisterMapAndDropsHooks)
{
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::DoubleFiber});
    // 0x409A is 0x01 in this map and 0x00 in the default one, so the same register shows below
    // that the map was exchanged.
    EXPECT_EQ(Emu().Register_Get(0x409A), 0x01);
    EXPECT_EQ(Emu().Register_Get(0x4008), 0x10);
    Emu().Register_Set(0x4010, 5);
    Emu().Register_HookRead_Set(0x4010, [](uint16_t, uint8_t v) { return static_cast<uint8_t>(v + 1); });
    Emu().Reset({EEmuController::Usb2, EEmuRegisterMap::Default});
    EXPECT_EQ(Emu().Register_Get(0x409A), 0x00);
    // Neither the 5 nor a value raised by the hook may be left.
    EXPECT_EQ(Emu().Register_Get(0x4010), 0x00);
    EXPECT_EQ(Emu().Personality_Get().Controller, EEmuController::Usb2);
}

TEST_F(EmulatorTest, HooksSeeEveryWireAccessAndAccessesAreRecorded)
{
    Emu().Reset({EEmuController::Usb2, EEmuRegisterMap::Default});
    const uint64_t h = Open();
    std::vector<uint8_t> written;
    // The hook refers to this test's vector and must not run after the test returns; a Reset drops
    // it.
    Emu().Register_HookWrite_Set(0x4020, [&](uint16_t, uint8_t v) { written.push_back(v); });
    // A read hook's result replaces the stored value, both in the answer and in the access record.
    Emu().Register_HookRead_Set(0x4021, [](uint16_t, uint8_t) { return uint8_t{0x99}; });
    uint8_t data[4] = {};
    uint32_t moved = 0;
    // Index 0x5020 is register 0x4020, the one with the write hook.
    ASSERT_EQ(Emu().Usb_Control(h, Vendor(false, 0xE9, 0x42, 0x5020, 4), data, moved, 1000), EEmuUsbStatus::Success);
    ASSERT_EQ(Emu().Usb_Control(h, Vendor(true, 0xE8, 0, 0x5021, 4), data, moved, 1000), EEmuUsbStatus::Success);
    EXPECT_EQ(data[0], 0x99);
    EXPECT_EQ(written, std::vector<uint8_t>{0x42});
    const auto accesses = Emu().RegisterAccess_Get();
    ASSERT_EQ(accesses.size(), 2u);
    EXPECT_TRUE(accesses[0].Write);
    EXPECT_EQ(accesses[1].Value, 0x99);
    // Unknown requests and registers outside the board stall.
    EXPECT_EQ(Emu().Usb_Control(h, Vendor(true, 0xE8, 0, 0x2000, 4), data, moved, 1000), EEmuUsbStatus::Stall);
    // 0x42 is no request the board knows, so it stalls whatever the index says.
    EXPECT_EQ(Emu().Usb_Control(h, Vendor(true, 0x42, 0, 0, 4), data, moved, 1000), EEmuUsbStatus::Stall);
    // A wrong EEPROM check byte is refused.
    EXPECT_EQ(Emu().Usb_Control(h, Vendor(false, 0xEE, 0x0010, 0x0102, 0), nullptr, moved, 1000), EEmuUsbStatus::Stall);
}

TEST_F(EmulatorTest, SerialFramesGoToTheLongestMatchingPeer)
{
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    const uint64_t h = Open();
    // Both prefixes fit the frame that begins with Q, Z, N. The longer one must win although the
    // shorter was added first.
    auto panel = std::make_shared<CEmuScriptedSerialPeer>(std::vector<uint8_t>{'Q', 'Z'});
    auto head = std::make_shared<CEmuScriptedSerialPeer>(std::vector<uint8_t>{'Q', 'Z', 'N'});
    Emu().SerialPeer_Add(panel);
    Emu().SerialPeer_Add(head);
    // The last byte is a place for the checksum: 1 + 2 + 3 = 6 is what arrives as answer[4].
    head->Reply_Queue({1, 2, 3, 0}, EEmuChecksum::Sum);
    uint8_t frame[4] = {'Q', 'Z', 'N', 0};
    uint32_t moved = 0;
    Emu().Usb_Control(h, Vendor(false, 0xEC, 0, 4, 4), frame, moved, 1000);
    EXPECT_EQ(head->Received_Get().size(), 1u);
    EXPECT_TRUE(panel->Received_Get().empty());
    uint8_t answer[5] = {};
    // The value 30 is the wait in ms, the high byte of the index the number of bytes wanted. The
    // length is one more, because the first byte of the answer tells how many were received.
    ASSERT_EQ(Emu().Usb_Control(h, Vendor(true, 0xED, 30, 4 << 8, 5), answer, moved, 1000), EEmuUsbStatus::Success);
    EXPECT_EQ(answer[0], 4);
    EXPECT_EQ(answer[4], 6);
    // Nothing queued: the board waits the wait value, then reports 0 bytes received.
    const int64_t before = CTiberonClock::Now_ms();
    // An empty line is not an error: the transfer succeeds and only the leading count of 0 tells
    // that nothing came.
    ASSERT_EQ(Emu().Usb_Control(h, Vendor(true, 0xED, 30, 4 << 8, 5), answer, moved, 1000), EEmuUsbStatus::Success);
    EXPECT_EQ(answer[0], 0);
    EXPECT_GE(CTiberonClock::Now_ms() - before, 30);
}

TEST_F(EmulatorTest, CountOnlySinkAndHandlesOfAnEarlierPlug)
{
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    uint64_t h = Open();
    // Count-only also keeps the bulk data out of the wire record, not just out of the sink.
    Emu().BulkSink_CountOnly_Set(true);
    std::vector<uint8_t> data(1000, 7);
    uint32_t moved = 0;
    ASSERT_EQ(Emu().Usb_Bulk(h, 0x01, data.data(), 1000, moved, 1000), EEmuUsbStatus::Success);
    EXPECT_EQ(Emu().BulkSink_Bytes(), 1000u);
    EXPECT_TRUE(Emu().BulkSink_Transfers().empty());
    EXPECT_TRUE(Emu().Wire_Get().empty());
    // Plugging in again does not revive the old handle; a new one has to be opened.
    Emu().Device_Unplug();
    Emu().Device_Plug();
    EXPECT_EQ(Emu().Usb_Bulk(h, 0x01, data.data(), 1000, moved, 1000), EEmuUsbStatus::NoDevice);
    h = Open();
    EXPECT_EQ(Emu().Usb_Bulk(h, 0x01, data.data(), 1000, moved, 1000), EEmuUsbStatus::Success);
    // A register reply nobody asked for times out.
    EXPECT_EQ(Emu().Usb_Bulk(h, 0x82, data.data(), 4, moved, 1000), EEmuUsbStatus::Timeout);
}

// A program run on the emulated printer keeps no records: the wire, the register accesses, the data
// sink's transfers and a serial peer's frames stay empty however long it runs, while the board answers,
// stores and counts as before. The test that resets the printer has them again.
TEST_F(EmulatorTest, WithoutRecordsNothingGrowsAndTheBoardWorksOnUntilAReset)
{
    Emu().Reset({EEmuController::Usb2, EEmuRegisterMap::Default});
    const uint64_t h = Open();
    auto head = std::make_shared<CEmuScriptedSerialPeer>(std::vector<uint8_t>{'Q', 'Z'});
    Emu().SerialPeer_Add(head);
    // Has to follow the Reset, because a Reset switches the records on again, as the end of this
    // test shows.
    Emu().Records_Keep_Set(false);
    EXPECT_FALSE(Emu().Records_Kept());
    uint8_t data[4] = {};
    uint32_t moved = 0;
    std::vector<uint8_t> band(512, 3);
    for (int i = 0; i < 200; ++i)
    {
        ASSERT_EQ(Emu().Usb_Control(h, Vendor(false, 0xE9, uint16_t(i & 0xFF), 0x5020, 4), data, moved, 1000),
                  EEmuUsbStatus::Success);
        ASSERT_EQ(Emu().Usb_Control(h, Vendor(true, 0xE8, 0, 0x5020, 4), data, moved, 1000), EEmuUsbStatus::Success);
        // On this controller endpoint 0x02 takes the print data; the Usb3 tests send data to 0x01
        // and use 0x02 for register requests.
        ASSERT_EQ(Emu().Usb_Bulk(h, 0x02, band.data(), uint32_t(band.size()), moved, 1000), EEmuUsbStatus::Success);
        uint8_t frame[3] = {'Q', 'Z', uint8_t(i)};
        Emu().Usb_Control(h, Vendor(false, 0xEC, 0, 3, 3), frame, moved, 1000);
    }
    // data was last filled by the register read of the final round, i = 199; the bulk and serial
    // transfers after it use buffers of their own.
    EXPECT_EQ(data[0], 199) << "the last write is stored and read back";
    EXPECT_EQ(Emu().BulkSink_TransferCount(), 200u);
    EXPECT_EQ(Emu().BulkSink_Bytes(), 200u * 512u);
    EXPECT_TRUE(Emu().Wire_Get().empty());
    EXPECT_TRUE(Emu().RegisterAccess_Get().empty());
    EXPECT_TRUE(Emu().BulkSink_Transfers().empty());
    EXPECT_TRUE(head->Received_Get().empty());

    Emu().Reset({EEmuController::Usb2, EEmuRegisterMap::Default});
    EXPECT_TRUE(Emu().Records_Kept());
    const uint64_t again = Open();
    ASSERT_EQ(Emu().Usb_Control(again, Vendor(true, 0xE8, 0, 0x5020, 4), data, moved, 1000), EEmuUsbStatus::Success);
    // The single entry is the read above, so opening a handle leaves nothing on the wire record.
    EXPECT_EQ(Emu().Wire_Get().size(), 1u);
    EXPECT_EQ(Emu().RegisterAccess_Get().size(), 1u);
}

TEST_F(EmulatorTest, FlashPageWriteCommandIsCountedAndKeepsTheBoardBusyOnly)
{
    Emu().Reset({EEmuController::Usb2, EEmuRegisterMap::Default});
    const uint64_t h = Open();
    uint8_t data[4] = {};
    uint32_t moved = 0;
    // A failed ASSERT inside the lambda leaves only the lambda, not the test.
    const auto write = [&](uint16_t address, uint8_t value) {
        ASSERT_EQ(Emu().Usb_Control(h, Vendor(false, 0xE9, value, static_cast<uint16_t>(address + 0x1000), 4), data,
                                    moved, 1000),
                  EEmuUsbStatus::Success);
    };
    // Bit 0 of 0x40D6 is the busy flag.
    const auto busy = [&] {
        EXPECT_EQ(Emu().Usb_Control(h, Vendor(true, 0xE8, 0, 0x50D6, 4), data, moved, 1000), EEmuUsbStatus::Success);
        return (data[0] & 0x01) != 0;
    };
    // A page write set up in the window (address 0x1B0000, 4096 bytes) that 0x51 must not carry out.
    write(0x40D1, 0xFF);
    // Together with the 0xFF before it this makes 0x0FFF, the length less one: 4095 + 1 = 4096
    // bytes.
    write(0x40D2, 0x0F);
    write(0x40D5, 0x1B);
    // Untouched flash reads 0xFF, so a 0x00 would show if the page were written after all.
    write(0x5000, 0x00);
    // At this clock speed an ordinary busy time could pass before the next request; an endless one
    // keeps the busy check from depending on timing.
    Emu().Flash_BusyTime_Set(CTiberonClock::Infinite);
    const uint32_t before = Emu().Flash_CommandCount();
    write(0x40D0, 0x51);
    EXPECT_EQ(Emu().Flash_CommandCount(), before + 1);
    EXPECT_TRUE(busy());
    write(0x40D0, 0x1D);  // ignored while busy
    EXPECT_EQ(Emu().Flash_Get(0x1B0000, 4), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    // Also ends the endless busy time, so the second half runs with the default one.
    Emu().Reset({EEmuController::Usb2, EEmuRegisterMap::Default});
    const uint64_t again = Open();
    ASSERT_EQ(Emu().Usb_Control(again, Vendor(false, 0xE9, 0x51, 0x50D0, 4), data, moved, 1000), EEmuUsbStatus::Success);
    CTiberonClock::Sleep_ms(10);  // past the default busy time
    EXPECT_EQ(Emu().Usb_Control(again, Vendor(true, 0xE8, 0, 0x50D6, 4), data, moved, 1000), EEmuUsbStatus::Success);
    EXPECT_EQ(data[0] & 0x01, 0);
    EXPECT_EQ(Emu().Flash_Get(0x1B0000, 4), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
}

// A fault means the same whether the transfer is waited for at once or submitted and waited for
// later; the presence listener hears every plug, unplug and reset.
TEST_F(EmulatorTest, SubmittedTransfersTakeTheSameFaultsAndPresenceIsTold)
{
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    int told = 0;
    Emu().Presence_Listen([&told] { ++told; });
    const uint64_t h = Open();
    std::vector<uint8_t> data(1000, 7);
    uint32_t moved = 0;

    // The last field lets the fault hit one transfer only.
    Emu().Fault_Inject({EEmuFaultKind::PartialWrite, EEmuFaultTarget::Endpoint, 0x01, 1});
    // The submit gives just an id. Status and byte count come from Usb_Release after the wait, and
    // the buffer has to live until then.
    uint64_t id = Emu().Usb_Submit(h, 0x01, data.data(), 1000);
    ASSERT_TRUE(Emu().Usb_Wait(id, 1000));
    EXPECT_EQ(Emu().Usb_Release(id, moved), EEmuUsbStatus::Success);
    // The fault cuts 1000 bytes to 998, which is 249 records of four bytes and two bytes over; the
    // sink counts the 249, that is 996.
    EXPECT_EQ(moved, 998u);
    EXPECT_EQ(Emu().BulkSink_Bytes(), 996u);  // whole records only

    // A register reply garbled while it was awaited: the answer comes after the submit.
    Emu().Fault_Inject({EEmuFaultKind::GarbledReply, EEmuFaultTarget::Endpoint, 0x82, 1});
    std::vector<uint8_t> reply(4);
    // The read is submitted before the request that it answers, so it is already pending when the
    // reply is produced.
    id = Emu().Usb_Submit(h, 0x82, reply.data(), 4);
    const uint8_t request[4] = {0, 0x40, 0x5F, 0x81};  // read one register, 0x5F40
    // Usb_Bulk takes a plain pointer for both directions, hence the cast; 0x02 is an outgoing
    // endpoint.
    ASSERT_EQ(Emu().Usb_Bulk(h, 0x02, const_cast<uint8_t*>(request), 4, moved, 1000), EEmuUsbStatus::Success);
    ASSERT_TRUE(Emu().Usb_Wait(id, 1000));
    EXPECT_EQ(Emu().Usb_Release(id, moved), EEmuUsbStatus::Success);
    EXPECT_EQ(moved, 4u);
    // Status and length are those of a good reply, so only the content shows the garbling.
    EXPECT_EQ(reply[3], 0x80);

    Emu().Device_Unplug();
    Emu().Device_Plug();
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    // One call each for the unplug, the plug and the reset is the least; more are allowed.
    EXPECT_GE(told, 3);
    // The listener refers to the local counter and has to go before the test returns.
    Emu().Presence_Listen(nullptr);
}
