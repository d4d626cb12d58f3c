// The print-data ring as the workstation sees it through the USB3 face: addresses read as register
// records, data on the data OUT endpoint, the clear bit, the ring's faults.
#include <gtest/gtest.h>

#include <vector>

#include "CEmuPrinter.h"
#include "CTiberonClock.h"

namespace
{
// Ring addresses in one bank, 67108864 of them. An address counts two-byte words, so a bank holds
// twice as many bytes.
constexpr uint32_t Bank = 0x4000000;

class PrintRingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTiberonClock::SpeedFactor_Set(10.0);
        Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
        SEmuUsbIdentity identity;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // handle that was not opened.
        ASSERT_TRUE(Emu().Usb_Open(0, identity, m_handle));
    }
    void TearDown() override
    {
        Emu().Reset();
        CTiberonClock::SpeedFactor_Set(1.0);
    }
    static CEmuPrinter& Emu() { return CEmuPrinter::Instance(); }

    // Sends filler bytes to the data endpoint and hands the status back unchecked, because some
    // tests expect a timeout. The count moved is passed on for a failed transfer too.
    EEmuUsbStatus Data(uint32_t bytes, uint32_t* moved = nullptr)
    {
        std::vector<uint8_t> data(bytes, 0x5A);
        uint32_t n = 0;
        const EEmuUsbStatus status = Emu().Usb_Bulk(m_handle, 0x01, data.data(), bytes, n, 1000);
        if (moved != nullptr)
            *moved = n;
        return status;
    }
    // A dword as the board answers a read of four register records.
    uint32_t Dword(uint16_t address)
    {
        // The address goes low byte first: 0x4044 is sent as 0x44, 0x40.
        uint8_t request[4] = {3, static_cast<uint8_t>(address), static_cast<uint8_t>(address >> 8), 0x81};
        uint32_t moved = 0;
        EXPECT_EQ(Emu().Usb_Bulk(m_handle, 0x02, request, 4, moved, 1000), EEmuUsbStatus::Success);
        std::vector<uint8_t> reply(16);
        EXPECT_EQ(Emu().Usb_Bulk(m_handle, 0x82, reply.data(), 16, moved, 1000), EEmuUsbStatus::Success);
        EXPECT_EQ(moved, 16u);
        // Each of the four records is four bytes long with its value in the first, so the dword
        // comes from bytes 0, 4, 8 and 12, lowest first. The top byte is cast before the shift
        // because 0x80 or more would not fit a signed int when moved up by 24 bits.
        return reply[0] | reply[4] << 8 | reply[8] << 16 | static_cast<uint32_t>(reply[12]) << 24;
    }
    uint32_t Write() { return Dword(0x4040); }
    uint32_t Read() { return Dword(0x4044); }
    // Writes register 0x4008 twice, with bit 0x40 set and then cleared, the other bits staying the
    // same. A failed assertion here leaves just this helper, not the test that called it.
    void Clear()
    {
        for (uint8_t value : {uint8_t(0x50), uint8_t(0x10)})
        {
            uint8_t record[4] = {value, 0x08, 0x40, 0x80};
            uint32_t moved = 0;
            ASSERT_EQ(Emu().Usb_Bulk(m_handle, 0x02, record, 4, moved, 1000), EEmuUsbStatus::Success);
        }
    }

    uint64_t m_handle = 0;
};
} // namespace

TEST_F(PrintRingTest, DataAdvanceTheWriteAddressByHalfTheirLengthModuloTheRing)
{
    EXPECT_EQ(Write(), 0u);
    ASSERT_EQ(Data(1000), EEmuUsbStatus::Success);
    EXPECT_EQ(Write(), 500u);
    EXPECT_EQ(Read(), 0u);  // printing reads nothing by default

    // Near the end of one bank the address wraps; with two banks it goes on into the second.
    Emu().PrintRing_Preset(Bank - 100, Bank - 100);
    ASSERT_EQ(Data(1000), EEmuUsbStatus::Success);
    // 1000 bytes are 500 words: 100 fill the bank up to its end and the other 400 start again from
    // 0.
    EXPECT_EQ(Write(), 400u);
    EXPECT_EQ(Read(), Bank - 100);
    Emu().PrintRing_Banks_Set(2);
    // Changing the number of banks puts the write address back to 0, so a preset has to come after
    // it.
    EXPECT_EQ(Write(), 0u);
    Emu().PrintRing_Preset(Bank - 100, Bank - 100);
    ASSERT_EQ(Data(1000), EEmuUsbStatus::Success);
    EXPECT_EQ(Write(), Bank + 400);
    EXPECT_EQ(Emu().PrintRing_Write_Get(), Bank + 400);
}

TEST_F(PrintRingTest, TheReadAddressFollowsAtItsRateAndNeverPassesTheWriteAddress)
{
    Emu().PrintRing_Preset(Bank - 10, Bank - 10);
    ASSERT_EQ(Data(400), EEmuUsbStatus::Success);  // 200 words, wrapping to 190
    Emu().PrintRing_ReadRate_Set(1000);            // a word per clock millisecond
    CTiberonClock::Sleep_ms(50);
    const uint32_t read = Read();
    // The distance is taken modulo the ring because the read address may have wrapped: a read
    // address of 40 gives (40 + 10) % Bank = 50 words.
    const uint32_t taken = (read + Bank - (Bank - 10)) % Bank;
    // 50 ms at a word per millisecond take at least 50 words. A slow host can take more, but not
    // more than the 200 that were written.
    EXPECT_GE(taken, 50u);
    EXPECT_LE(taken, 200u);
    CTiberonClock::Sleep_ms(300);
    EXPECT_EQ(Read(), 190u);
    EXPECT_EQ(Write(), 190u);

    Emu().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    ASSERT_EQ(Data(64), EEmuUsbStatus::Success);
    // 64 bytes are 32 words, so the write address goes from 190 to 222 and the read address is
    // there at once.
    EXPECT_EQ(Read(), 222u);
}

TEST_F(PrintRingTest, APrintDataClearEmptiesTheRingAndEndsALag)
{
    Emu().PrintRing_Preset(5000, 1000);
    Emu().PrintRing_WriteLag_Set(3);
    ASSERT_EQ(Data(100), EEmuUsbStatus::Success);
    // 50 words from 5000 would show 5050; the lag of 3 holds it at 5047. The next data add their
    // full 50, and the 3 words are not made up.
    EXPECT_EQ(Write(), 5047u);
    ASSERT_EQ(Data(100), EEmuUsbStatus::Success);  // the lag was used up by the first data
    EXPECT_EQ(Write(), 5097u);
    Emu().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    EXPECT_EQ(Read(), 5097u);  // stops at the address as shown

    // With reading stopped, a read address of 0 after the clear can come from the clear alone. The
    // new lag is set so that the clear has one to end: with it still pending, the next 100 bytes
    // would show 47 instead of 50.
    Emu().PrintRing_ReadRate_Set(0);
    Emu().PrintRing_WriteLag_Set(3);
    Clear();
    // The two register writes of Clear count as one clear.
    EXPECT_EQ(Emu().PrintRing_ClearCount(), 1u);
    EXPECT_EQ(Write(), 0u);
    EXPECT_EQ(Read(), 0u);
    ASSERT_EQ(Data(100), EEmuUsbStatus::Success);
    EXPECT_EQ(Write(), 50u);
}

TEST_F(PrintRingTest, AWriteThatStopsAfterSomeBytesHasMovedTheAddressByThem)
{
    // The last value is the number of bytes after which the write stops, and 0x01 is the data
    // endpoint that the fault applies to.
    Emu().Fault_Inject({EEmuFaultKind::PartialWrite, EEmuFaultTarget::Endpoint, 0x01, 1, 0, 300});
    uint32_t moved = 0;
    EXPECT_EQ(Data(300), EEmuUsbStatus::Success);  // no longer than the stop: whole, the fault waits
    EXPECT_EQ(Write(), 150u);
    EXPECT_EQ(Data(1000, &moved), EEmuUsbStatus::Timeout);
    EXPECT_EQ(moved, 300u);
    // Of the 1000 bytes just 300 moved, which adds 150 words to the 150 from the first write. The
    // byte count of the sink is twice the address, 600.
    EXPECT_EQ(Write(), 300u);
    EXPECT_EQ(Emu().BulkSink_Bytes(), 600u);

    // The asynchronous form stops the same way.
    Emu().Fault_Inject({EEmuFaultKind::PartialWrite, EEmuFaultTarget::Endpoint, 0x01, 1, 0, 40});
    std::vector<uint8_t> data(200, 1);
    const uint64_t id = Emu().Usb_Submit(m_handle, 0x01, data.data(), 200);
    ASSERT_TRUE(Emu().Usb_Wait(id, 1000));
    EXPECT_EQ(Emu().Usb_Release(id, moved), EEmuUsbStatus::Timeout);
    EXPECT_EQ(moved, 40u);
    // 40 bytes are 20 words, so 300 becomes 320. The last write then goes through whole, as the
    // fault was used up.
    EXPECT_EQ(Write(), 320u);
    ASSERT_EQ(Data(10), EEmuUsbStatus::Success);
    EXPECT_EQ(Write(), 325u);
}

TEST_F(PrintRingTest, AddressRegistersSetDirectlyOrFromTheWirePresetTheRing)
{
    for (uint16_t i = 0; i < 4; ++i)
    {
        // The registers are set a byte at a time, lowest first: 0x1234 puts 0x34 into 0x4040 and
        // 0x12 into 0x4041, with zeros above.
        Emu().Register_Set(static_cast<uint16_t>(0x4040 + i), static_cast<uint8_t>(0x00001234 >> (8 * i)));
        Emu().Register_Set(static_cast<uint16_t>(0x4044 + i), static_cast<uint8_t>(0x00001000 >> (8 * i)));
    }
    EXPECT_EQ(Write(), 0x1234u);
    EXPECT_EQ(Read(), 0x1000u);
    ASSERT_EQ(Data(100), EEmuUsbStatus::Success);
    EXPECT_EQ(Write(), 0x1234u + 50);
    Emu().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    EXPECT_EQ(Read(), 0x1234u + 50);

    // Reading has to stop first, or the read address would run on to the write address again
    // instead of keeping the value from the wire.
    Emu().PrintRing_ReadRate_Set(0);
    uint8_t record[4] = {0x50, 0x44, 0x40, 0x80};  // the read address's low byte from the wire
    uint32_t moved = 0;
    ASSERT_EQ(Emu().Usb_Bulk(m_handle, 0x02, record, 4, moved, 1000), EEmuUsbStatus::Success);
    // Just the low byte is replaced: the read address had reached 0x1266, and 0x50 makes it
    // 0x1250. The write address stays at 0x1266, which is 0x1234 + 50.
    EXPECT_EQ(Read(), 0x1250u);
    EXPECT_EQ(Emu().PrintRing_Read_Get(), 0x1250u);
    EXPECT_EQ(Write(), 0x1266u);
}
