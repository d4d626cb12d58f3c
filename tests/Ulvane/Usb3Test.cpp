/*
 * Checks the USB3 device, which carries register access over bulk endpoints: records of four bytes
 * go out on 0x02, replies come back on 0x82, data uses 0x01 and 0x81, and board commands stay
 * control requests. The tests cover how accesses are packed and split, how often a failed transfer
 * is tried again, and how replies that arrive late or not at all are kept from reaching the wrong
 * read. The link flag ties the calls together: once failures take it down, operations fail until
 * the device is opened again. The auto-reline flag tells such a loss from a link cleared by a
 * caller.
 */
#include <atomic>
#include <thread>

#include "CustomConditionVariable.h"
#include "UlvaneFixture.h"

using namespace ulvanetest;

namespace
{
// Builds the four bytes a register write puts on the wire: value, address low, address high, 0x80.
// Writing 1 to 0x40FF gives 01 FF 40 80. A read request has the same layout with 0x81 at the end.
std::vector<uint8_t> WriteRecord(uint16_t address, uint8_t value)
{
    return {value, static_cast<uint8_t>(address), static_cast<uint8_t>(address >> 8), 0x80};
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}
} // namespace

TEST_F(Usb3Test, RegisterWritesBecomeRecordsOf256AtMostPerTransfer)
{
    struct Case
    {
        uint16_t address;
        int count;
        std::vector<size_t> transferSizes;
    };
    // Each register costs four bytes and a transfer holds at most 256 of them, so 300 registers
    // become 1024 bytes and then 44 * 4 = 176.
    const Case cases[] = {
        {0x4010, 1, {4}},
        {0x40FF, 3, {12}},
        {0x4000, 256, {1024}},
        {0x4000, 300, {1024, 176}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        Emu().Records_Clear();
        std::vector<uint8_t> data(static_cast<size_t>(c.count));
        // The factor 7 is odd, so the byte values repeat only after 256 registers and a swapped
        // record within a transfer shows.
        for (int i = 0; i < c.count; ++i)
            data[i] = static_cast<uint8_t>(i * 7 + 1);
        ASSERT_TRUE(m_device->USB_RegBytesWrite(c.address, data.data(), c.count));
        const auto transfers = Bulk(0x02);
        ASSERT_EQ(transfers.size(), c.transferSizes.size());
        // The transfers are joined again so that record i sits at i * 4 wherever the split fell.
        std::vector<uint8_t> wire;
        for (size_t t = 0; t < transfers.size(); ++t)
        {
            EXPECT_EQ(transfers[t].Data.size(), c.transferSizes[t]);
            wire.insert(wire.end(), transfers[t].Data.begin(), transfers[t].Data.end());
        }
        for (int i = 0; i < c.count; ++i)
        {
            const uint16_t a = static_cast<uint16_t>(c.address + i);
            EXPECT_EQ(std::vector<uint8_t>(wire.begin() + i * 4, wire.begin() + i * 4 + 4), WriteRecord(a, data[i]));
            EXPECT_EQ(Emu().Register_Get(a), data[i]);
        }
    }
    // Three registers from 0x40FF cross into 0x4100 in one transfer.
    Emu().Records_Clear();
    uint8_t three[] = {1, 2, 3};
    ASSERT_TRUE(m_device->USB_RegBytesWrite(0x40FF, three, 3));
    EXPECT_EQ(Bulk(0x02).at(0).Data, Concat({WriteRecord(0x40FF, 1), WriteRecord(0x4100, 2), WriteRecord(0x4101, 3)}));
}

TEST_F(Usb3Test, RegisterReadsRequestChunksAndTakeValuesFromReplies)
{
    for (int i = 0; i < 300; ++i)
        Emu().Register_Set(static_cast<uint16_t>(0x4000 + i), static_cast<uint8_t>(i ^ 0x5A));
    std::vector<uint8_t> data(300, 0);
    ASSERT_TRUE(m_device->USB_RegBytesRead(0x4000, data.data(), 300));
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(data[i], static_cast<uint8_t>(i ^ 0x5A)) << i;
    const auto requests = Bulk(0x02);
    ASSERT_EQ(requests.size(), 2u);
    // The first byte is the register count less one: 255 stands for 256 registers, 43 for the
    // remaining 44, which start at 0x4100.
    EXPECT_EQ(requests[0].Data, (std::vector<uint8_t>{255, 0x00, 0x40, 0x81}));
    EXPECT_EQ(requests[1].Data, (std::vector<uint8_t>{43, 0x00, 0x41, 0x81}));
    const auto replies = Bulk(0x82);
    ASSERT_EQ(replies.size(), 2u);
    // A reply carries four bytes per register, like a write, so the sizes match those of a write
    // of 300.
    EXPECT_EQ(replies[0].Data.size(), 1024u);
    EXPECT_EQ(replies[1].Data.size(), 176u);
}

TEST_F(Usb3Test, WordAndDWordAreLittleEndianOverConsecutiveRegisters)
{
    ASSERT_TRUE(m_device->USB_RegWordWrite(0x4040, 0x5A3C));
    EXPECT_EQ(Emu().Register_Get(0x4040), 0x3C);
    EXPECT_EQ(Emu().Register_Get(0x4041), 0x5A);
    // The lowest byte goes to the lowest address: 0x44 to 0x4060, up to 0x11 at 0x4063.
    ASSERT_TRUE(m_device->USB_RegDWordWrite(0x4060, 0x11223344));
    uint32_t dword = 0;
    ASSERT_TRUE(m_device->USB_RegDWordRead(0x4060, &dword));
    EXPECT_EQ(dword, 0x11223344u);
    EXPECT_EQ(Emu().Register_Get(0x4063), 0x11);
    uint16_t word = 0;
    ASSERT_TRUE(m_device->USB_RegWordRead(0x4040, &word));
    EXPECT_EQ(word, 0x5A3C);
    uint8_t byte = 0;
    ASSERT_TRUE(m_device->USB_RegByteWrite(0x4010, 0xA5));
    ASSERT_TRUE(m_device->USB_RegByteRead(0x4010, &byte));
    EXPECT_EQ(byte, 0xA5);
}

TEST_F(Usb3Test, BatchWriteMakesOneRecordPerRegisterAndSkipsAddressZeroWithValueZero)
{
    // The first entry covers addresses 0 and 1, both with value 0. Only address 0 is dropped, so
    // the transfer starts with the record for 0x0001 and holds six records in all.
    std::vector<SAddrInfo> batch{{0, 0, 2}, {0x4060, 0x11223344, 4}, {0x4070, 0xAB, 1}};
    ASSERT_TRUE(m_device->USB_RegBytesWrite(batch));
    const auto transfers = Bulk(0x02);
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0].Data, Concat({WriteRecord(0x0001, 0), WriteRecord(0x4060, 0x44), WriteRecord(0x4061, 0x33),
                                         WriteRecord(0x4062, 0x22), WriteRecord(0x4063, 0x11),
                                         WriteRecord(0x4070, 0xAB)}));
    std::vector<SAddrInfo> empty;
    Emu().Records_Clear();
    // An empty batch counts as a failure and sends nothing.
    EXPECT_FALSE(m_device->USB_RegBytesWrite(empty));
    EXPECT_TRUE(Emu().Wire_Get().empty());
}

TEST_F(Usb3Test, BadRepliesAreFailedAttemptsAndFourInARowTakeTheLinkDown)
{
    struct Case
    {
        EEmuFaultKind kind;
        uint32_t count;
        bool ok;
    };
    // The stall limit adds up as three tries for the first attempt and six for each of the three
    // after it: 3 + 3 * 6 = 21. With 20 stalls the very last try still succeeds.
    const Case cases[] = {
        {EEmuFaultKind::GarbledReply, 1, true},  {EEmuFaultKind::GarbledReply, 4, false},
        {EEmuFaultKind::ShortReply, 3, true},    {EEmuFaultKind::ShortReply, 4, false},
        // A stalled reply stays on the board: each attempt after the first first waits (three tries)
        // for what the board still owes, then reads its own; 21 stalls fail all four attempts.
        {EEmuFaultKind::Fail, 20, true},         {EEmuFaultKind::Fail, 21, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind) * 100 + c.count);
        // A failed row leaves the link down and auto-reline set. Opening restores the link; the
        // flag is cleared by hand.
        ASSERT_TRUE(m_device->USB_OpenDevice(0));
        m_device->USB_SetAutoReline(false);
        Emu().Register_Set(0x4020, 0x11);
        Emu().Register_Set(0x4021, 0x22);
        Emu().Fault_Inject({c.kind, EEmuFaultTarget::Endpoint, 0x82, c.count});
        uint8_t data[2] = {0, 0};
        EXPECT_EQ(m_device->USB_ReadBytes(0x4020, data, 2), c.ok);
        EXPECT_EQ(m_device->USB_GetLinkStatus(), c.ok);
        // Auto-reline is set exactly when the device itself gave the link up after its attempts
        // ran out.
        EXPECT_EQ(m_device->USB_GetAutoReline(), !c.ok);
        if (c.ok)
        {
            EXPECT_EQ(data[1], 0x22);
        }
        // Down: every operation fails at once until the device is opened again.
        if (!c.ok)
        {
            EXPECT_FALSE(m_device->USB_RegByteWrite(0x4020, 1));
        }
    }
}

TEST_F(Usb3Test, LinkClearedFromAnotherThreadEndsTheRetryWithFalse)
{
    CTiberonClock::SpeedFactor_Set(20.0);
    Emu().Fault_Inject({EEmuFaultKind::Timeout, EEmuFaultTarget::Endpoint, 0x82, 100});
    // The first attempt's replies time out; the second attempt's request reaches the board while
    // another thread takes the link down, and waits for it: the clear falls inside the retry every
    // time, however fast or slow either thread runs.
    CustomConditionVariable_Manual clearAsked, cleared;
    int requests = 0;
    // Runs for each read request that reaches the board. On the second it holds the request until
    // the other thread has cleared the link, and it returns the stored value so that the register
    // itself is unaffected.
    Emu().Register_HookRead_Set(0x4020, [&](uint16_t, uint8_t stored) {
        if (++requests == 2)
        {
            clearAsked.Set();
            cleared.WaitOne(CTiberonClock::Infinite);
        }
        return stored;
    });
    std::thread clearer([&] {
        clearAsked.WaitOne(CTiberonClock::Infinite);
        m_device->USB_SetLinkStatus(false);
        cleared.Set();
    });
    uint8_t value = 0;
    // Starts as true so that the check below proves the call returned false.
    bool ok = true;
    EXPECT_NO_THROW(ok = m_device->USB_ReadBytes(0x4020, &value, 1));
    clearAsked.Set(); // lets the clearer end when the second request never came
    clearer.join();
    EXPECT_FALSE(ok);
    // The clear during the second attempt must stop a third from being sent.
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(m_device->USB_GetAutoReline());  // the link was taken down from outside, not by failures
}

// The link taken down while the board takes a read request: that read still collects its reply, so no
// reply is left on the board to answer (and shift) the reads after the link is back.
TEST_F(Usb3Test, ALinkTakenDownBetweenAReadRequestAndItsReplyLeavesNoReplyBehind)
{
    Emu().Register_Set(0x4020, 0x5A);
    for (int i = 0; i < 4; ++i)
        Emu().Register_Set(static_cast<uint16_t>(0x4030 + i), static_cast<uint8_t>(0xC0 + i));
    // The hook runs while the board takes the request, so the link goes down after the request has
    // left and before its reply is fetched.
    Emu().Register_HookRead_Set(0x4020, [this](uint16_t, uint8_t stored) {
        m_device->USB_SetLinkStatus(false);
        return stored;
    });
    uint8_t value = 0;
    // The read under way still succeeds with the link down; only the calls after it are affected.
    EXPECT_TRUE(m_device->USB_ReadBytes(0x4020, &value, 1));
    EXPECT_EQ(value, 0x5A);
    EXPECT_FALSE(m_device->USB_GetLinkStatus());
    // Only the flag is set back. Without opening the device, the next read meets the board just as
    // the last one left it.
    m_device->USB_SetLinkStatus(true);
    // Four registers: a reply record left over would shift every attempt's records by one.
    uint8_t four[4] = {};
    EXPECT_TRUE(m_device->USB_ReadBytes(0x4030, four, 4));
    EXPECT_EQ(std::vector<uint8_t>(four, four + 4), (std::vector<uint8_t>{0xC0, 0xC1, 0xC2, 0xC3}));
    EXPECT_TRUE(m_device->USB_GetLinkStatus());
    EXPECT_FALSE(m_device->USB_GetAutoReline());
}

// Replies that come after the three IN tries of their read: the board keeps them and answers in order,
// so without care every later read would take the reply of the read before it.
TEST_F(Usb3Test, LateRepliesLeaveTheNextReadsTheirOwnValues)
{
    // Past three tries of 1000 ms by a margin a loaded machine does not eat at this clock factor.
    CTiberonClock::SpeedFactor_Set(25.0);
    constexpr uint32_t Late_ms = 5000;
    for (int i = 0; i < 0x40; ++i)
        Emu().Register_Set(static_cast<uint16_t>(0x4020 + i), static_cast<uint8_t>(0xA0 ^ i));
    // The value follows from the address and differs for each of the 64 registers, so a reply that
    // belongs to another address shows. The reads below end at 0x4057, inside the range set above.
    const auto Own = [](uint16_t address) { return static_cast<uint8_t>(0xA0 ^ (address - 0x4020)); };
    // Reads after the late ones, one and several registers, each its own address.
    const auto NextReadsAreTheirOwn = [&](CUSBDevice3& device) {
        for (uint16_t address : {0x4030, 0x4040, 0x4021, 0x4050})
        {
            SCOPED_TRACE(address);
            uint8_t four[4] = {};
            ASSERT_TRUE(device.USB_ReadBytes(address, four, 4));
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(four[i], Own(static_cast<uint16_t>(address + i)));
            uint8_t one = 0;
            ASSERT_TRUE(device.USB_RegByteRead(static_cast<uint16_t>(address + 7), &one));
            EXPECT_EQ(one, Own(static_cast<uint16_t>(address + 7)));
        }
        EXPECT_TRUE(device.USB_GetLinkStatus());
        EXPECT_FALSE(device.USB_GetAutoReline());
    };
    for (uint32_t late : {1u, 3u, 4u, 12u})
    {
        SCOPED_TRACE(late);
        // The reset also puts the registers back to their defaults, hence the second fill.
        Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
        for (int i = 0; i < 0x40; ++i)
            Emu().Register_Set(static_cast<uint16_t>(0x4020 + i), static_cast<uint8_t>(0xA0 ^ i));
        ASSERT_TRUE(m_device->USB_OpenDevice(0));
        m_device->USB_SetAutoReline(false);
        // The fault is aimed at the request's endpoint 0x02, although it is the reply to that
        // request which comes late.
        Emu().Fault_Inject({EEmuFaultKind::LateReply, EEmuFaultTarget::Endpoint, 0x02, late, Late_ms});
        // Four late replies take one read's four attempts and the link down; the next arrival opens
        // the device again, as the stack's relink does.
        int reads = 0;
        uint8_t two[2] = {};
        while (!m_device->USB_ReadBytes(0x4020, two, 2) && ++reads < 5)
        {
            EXPECT_TRUE(m_device->USB_GetAutoReline());
            m_device->USB_SetAutoReline(false);
            ASSERT_TRUE(m_device->USB_OpenDevice(0));
        }
        ASSERT_LT(reads, 5);
        // Four late replies cost at most one failed read: 1 and 3 allow none, 4 allows one and 12
        // allows three.
        EXPECT_LE(reads, static_cast<int>(late / 4));
        EXPECT_EQ(two[0], Own(0x4020));
        EXPECT_EQ(two[1], Own(0x4021));
        NextReadsAreTheirOwn(*m_device);
    }

    // A read that gave up, then the board unplugged and plugged again with its reply still to come,
    // opened by this device and by a fresh one (a new start of the program knows nothing owed).
    for (bool fresh : {false, true})
    {
        SCOPED_TRACE(fresh);
        ASSERT_TRUE(m_device->USB_OpenDevice(0));
        Emu().Fault_Inject({EEmuFaultKind::LateReply, EEmuFaultTarget::Endpoint, 0x02, 1, Late_ms});
        uint8_t value = 0;
        // USB_ReadBytesEx gives up on this single late reply, where USB_ReadBytes above recovers
        // from it. That leaves the reply still owed by the board.
        EXPECT_FALSE(m_device->USB_ReadBytesEx(0x4022, &value, 1));
        Emu().Device_Unplug();
        // Takes the link down and sets auto-reline, which is why the flag is cleared before the
        // reopen.
        EXPECT_FALSE(m_device->USB_RegByteRead(0x4022, &value));
        Emu().Device_Plug();
        m_device->USB_SetAutoReline(false);
        // In the second round the old device stays in m_device until the assignment at the end of
        // the loop destroys it. In the first round m_device is empty until the device is moved
        // back.
        auto device = fresh ? std::make_unique<CUSBDevice3>() : std::move(m_device);
        ASSERT_TRUE(device->USB_OpenDevice(0));
        NextReadsAreTheirOwn(*device);
        m_device = std::move(device);
    }
}

TEST_F(Usb3Test, MultiTransferWriteStopsAtTheFirstFailedTransfer)
{
    // Once the first transfer is applied, the next three attempts of the second transfer fail.
    Emu().Register_HookWrite_Set(0x40FF, [](uint16_t, uint8_t) {
        Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Endpoint, 0x02, 3});
    });
    std::vector<uint8_t> data(600, 0x77);
    EXPECT_FALSE(m_device->USB_WriteBytesEx(0x4000, data.data(), 600));
    EXPECT_EQ(Emu().Register_Get(0x40FF), 0x77);
    EXPECT_EQ(Emu().Register_Get(0x4100), 0x00);
    EXPECT_EQ(Emu().Register_Get(0x4200), 0x00);  // the third transfer never left
    EXPECT_EQ(Bulk(0x02).size(), 4u);              // one success, three failed attempts
}

TEST_F(Usb3Test, RegBytesWriteMSendsChunksAndFailsOnALostOrSplitChunk)
{
    std::vector<uint8_t> data(300, 0x31);
    ASSERT_TRUE(m_device->USB_RegBytesWrite_M(0x4000, data.data(), 300));
    EXPECT_EQ(Bulk(0x02).size(), 2u);
    // 0x412B is 0x4000 + 299, the last register of the second chunk.
    EXPECT_EQ(Emu().Register_Get(0x412B), 0x31);

    Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Endpoint, 0x02, 3});
    EXPECT_FALSE(m_device->USB_RegBytesWrite_M(0x4000, data.data(), 300));

    // One fault is enough here: a chunk the board took only in part fails the call and is not made
    // good by a retry.
    Emu().Fault_Inject({EEmuFaultKind::PartialWrite, EEmuFaultTarget::Endpoint, 0x02, 1});
    EXPECT_FALSE(m_device->USB_RegBytesWrite_M(0x4000, data.data(), 300));
}

TEST_F(Usb3Test, LengthsBeyondTheBuffersOrBelowTheFrameAreRefusedUntouched)
{
    std::vector<uint8_t> big(2048, 0xEE);
    long length = 1025;
    EXPECT_FALSE(m_device->_USB_VendRequest_REG(big.data(), length, 0));
    EXPECT_FALSE(m_device->_USB_VendRequest_SER(0xEC, DIR_TO_DEVICE, 0, 0, big.data(), 1025));
    // The send refuses 129 bytes but the read already refuses 128, as a read requests one byte
    // more than its frame. A Zvk frame of 2 has no room for the three bytes from the CRC on.
    EXPECT_FALSE(m_device->USB_SerialSend(big.data(), 129));
    EXPECT_FALSE(m_device->USB_SerialSend(big.data(), 0));
    EXPECT_FALSE(m_device->USB_SerialSend_EX_Zvk(big.data(), 2));
    EXPECT_FALSE(m_device->USB_SerialRead(big.data(), 128, 30));
    EXPECT_FALSE(m_device->USB_SerialRead(big.data(), 0, 30));
    EXPECT_FALSE(m_device->USB_SerialRead_EX_Zvk(big.data(), 1, 1000));
    // Four bytes would not reach byte 4, which decides whether a firmware block is accepted; a
    // length of 5 is enough.
    EXPECT_FALSE(m_device->USB_GetMBFirmware(big.data(), 4));
    EXPECT_TRUE(Emu().Wire_Get().empty());
    EXPECT_EQ(big, std::vector<uint8_t>(2048, 0xEE));
}

TEST_F(Usb3Test, BoardRequests)
{
    struct Case
    {
        const char* name;
        std::function<bool(CUSBDevice3&)> call;
        uint8_t requestType, request;
        uint16_t value, index, length;
    };
    // The interface type row is the only standard request: 0x80, 6 and 0x0100 ask for the 18 byte
    // device descriptor. The others are vendor requests.
    const Case cases[] = {
        {"restart", [](CUSBDevice3& d) { return d.USB_RetStart(); }, 0x40, 0xB3, 0, 0, 16},
        {"reset", [](CUSBDevice3& d) { return d.USB_RetStart_0(); }, 0xC0, 0xE0, 0, 0x1000, 8},
        {"heartbeat", [](CUSBDevice3& d) { return d.USB_RetStart_HeartSkip(); }, 0xC0, 0xE0, 0x5555, 0, 8},
        {"fast command", [](CUSBDevice3& d) { return d.USB_SetFastCmd(); }, 0x40, 0xE7, 0, 0x0008, 8},
        {"interface type", [](CUSBDevice3& d) { return d.USB_GetUsbInterfaceType() == 3; }, 0x80, 6, 0x0100, 0, 18},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Emu().Records_Clear();
        EXPECT_TRUE(c.call(*m_device));
        const auto controls = Controls();
        ASSERT_EQ(controls.size(), 1u);
        EXPECT_EQ(controls[0].Setup.RequestType, c.requestType);
        EXPECT_EQ(controls[0].Setup.Request, c.request);
        EXPECT_EQ(controls[0].Setup.Value, c.value);
        EXPECT_EQ(controls[0].Setup.Index, c.index);
        EXPECT_EQ(controls[0].Setup.Length, c.length);
    }
    // Reset and heartbeat share request 0xE0 and differ only in value and index. One count each
    // shows that the board told them apart.
    EXPECT_EQ(Emu().Restart_Count(), 1u);
    EXPECT_EQ(Emu().Reset_Count(), 1u);
    EXPECT_EQ(Emu().Heartbeat_Count(), 1u);
    Emu().Records_Clear();
    ASSERT_TRUE(m_device->USB_SetFastCmd());
    EXPECT_EQ(Controls().at(0).Data, (std::vector<uint8_t>{0x00, 0x08, 0, 0, 0, 0, 0, 0x08}));

    uint8_t speed = 0;
    EXPECT_TRUE(m_device->USB_GetSpeed(&speed));
    EXPECT_EQ(speed, 2);
    EXPECT_TRUE(m_device->USB_VidpidCheck());

    uint8_t firmware[16];
    // Byte 4 alone decides: other bytes set around a 0 there are refused, while a 7 there with
    // zeros before it is accepted.
    Emu().Firmware_Set({9, 9, 0, 0, 0, 9});
    EXPECT_FALSE(m_device->USB_GetMBFirmware(firmware, 16));
    Emu().Firmware_Set({0, 0, 0, 0, 7});
    EXPECT_TRUE(m_device->USB_GetMBFirmware(firmware, 16));
    EXPECT_TRUE(m_device->USB_GetMBFirmware(firmware, 5));
}

TEST_F(Usb3Test, AsynchronousWritesTimeOutAbortAndResetFifoClearsTheError)
{
    std::vector<uint8_t> band(100000);
    for (size_t i = 0; i < band.size(); ++i)
        band[i] = static_cast<uint8_t>(i * 13);
    ASSERT_TRUE(m_device->USB_DataWriteEx(band.data(), static_cast<int>(band.size())));
    ASSERT_TRUE(m_device->USB_DataWrite(band.data(), 1000));
    // Each write arrives as one transfer, even the one of 100000 bytes.
    auto sink = Emu().BulkSink_Transfers();
    ASSERT_EQ(sink.size(), 2u);
    EXPECT_EQ(sink[0], band);
    EXPECT_FALSE(m_device->USB_GetWriteDataError());

    // A transfer the board never takes: 10000 ms wait, abort, then the finish reports failure.
    const int64_t before = CTiberonClock::Now_ms();
    Emu().Fault_Inject({EEmuFaultKind::Timeout, EEmuFaultTarget::Endpoint, 0x01, 1});
    EXPECT_FALSE(m_device->USB_DataWriteEx(band.data(), 1000));
    EXPECT_GE(CTiberonClock::Now_ms() - before, 10000);
    EXPECT_TRUE(m_device->USB_GetWriteDataError());
    // A data write that times out sets its own error flag but does not take the link down.
    EXPECT_TRUE(m_device->USB_GetLinkStatus());

    Emu().Records_Clear();
    ASSERT_TRUE(m_device->USB_ResetFIFO());
    // The FIFO reset sends three transfers of length zero and, when they succeed, clears the
    // write-data error.
    EXPECT_EQ(Emu().BulkSink_ZeroLengthCount(), 3u);
    EXPECT_FALSE(m_device->USB_GetWriteDataError());

    Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Endpoint, 0x01, 1});
    EXPECT_FALSE(m_device->USB_DataWrite(band.data(), 1000));
    EXPECT_TRUE(m_device->USB_GetWriteDataError());
    // The reset uses endpoint 0x01 itself, so a single fault there fails it and the error from the
    // write before stays set.
    Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Endpoint, 0x01, 1});
    EXPECT_FALSE(m_device->USB_ResetFIFO());
    EXPECT_TRUE(m_device->USB_GetWriteDataError());
}

TEST_F(Usb3Test, AMissingDataEndpointFailsWithoutTheWriteDataError)
{
    // A board whose endpoint list has no 0x01: nothing was attempted, so no write-data error either.
    Emu().Reset({EEmuController::Usb2, EEmuRegisterMap::Default});
    ASSERT_TRUE(m_device->USB_OpenDevice(0));
    Emu().Records_Clear();
    std::vector<uint8_t> band(64, 0x3C);
    const std::pair<const char*, std::function<bool(CUSBDevice3&)>> writes[] = {
        {"DataWrite", [&](CUSBDevice3& d) { return d.USB_DataWrite(band.data(), 64); }},
        {"DataWriteSpeed", [&](CUSBDevice3& d) { return d.USB_DataWriteSpeed(band.data(), 64); }},
        {"DataWriteEx", [&](CUSBDevice3& d) { return d.USB_DataWriteEx(band.data(), 64); }},
    };
    for (const auto& [name, write] : writes)
    {
        SCOPED_TRACE(name);
        // A new marker for each write, so that a failure line from an earlier row cannot satisfy
        // this one.
        const std::string marker = ErrorLog_Mark();
        EXPECT_FALSE(write(*m_device));
        EXPECT_TRUE(ErrorLog_FailureAfter(marker));
        EXPECT_FALSE(m_device->USB_GetWriteDataError());
    }
    EXPECT_TRUE(Emu().Wire_Get().empty());
}

TEST_F(Usb3Test, AsynchronousReadTakesSourceDataAndFailsWhenTheBoardIsUnplugged)
{
    Emu().BulkSource_Append({1, 2, 3, 4});
    uint8_t buffer[4] = {};
    ASSERT_TRUE(m_device->USB_DataReadEx(buffer, 4));
    EXPECT_EQ(buffer[3], 4);
    // The first read took all four bytes, so this one has to wait, and the board disappears during
    // that wait.
    Emu().Fault_Inject({EEmuFaultKind::UnplugDuringWait, EEmuFaultTarget::Endpoint, 0x81, 1, 500});
    EXPECT_FALSE(m_device->USB_DataReadEx(buffer, 4));
    EXPECT_FALSE(Emu().Device_IsPresent());
}

TEST_F(Usb3Test, RemovalTakesTheLinkDownAndReopenRestoresIt)
{
    Emu().Device_Unplug();
    // With the board gone, one failed write is enough to drop the link and ask for a relink.
    EXPECT_FALSE(m_device->USB_RegByteWrite(0x4010, 1));
    EXPECT_FALSE(m_device->USB_GetLinkStatus());
    EXPECT_TRUE(m_device->USB_GetAutoReline());
    EXPECT_FALSE(m_device->USB_CheckDeviceIsExist());  // count 0 now
    EXPECT_EQ(m_device->USB_GetDeviceCount(), 0);
    Emu().Device_Plug();
    // Reports an arrival, not presence: true once when the count rises from 0, then false while
    // the board stays, even after it has been opened.
    EXPECT_TRUE(m_device->USB_CheckDeviceIsExist());   // appeared
    EXPECT_FALSE(m_device->USB_CheckDeviceIsExist());  // reported once
    ASSERT_TRUE(m_device->USB_OpenDevice(0));
    EXPECT_FALSE(m_device->USB_CheckDeviceIsExist());
    EXPECT_TRUE(m_device->USB_RegByteWrite(0x4010, 1));
    EXPECT_EQ(Emu().Register_Get(0x4010), 1);
    Emu().Device_Unplug();
    // The link was up from the open before; a failed open takes it down.
    EXPECT_FALSE(m_device->USB_OpenDevice(0));
    EXPECT_FALSE(m_device->USB_GetLinkStatus());
}
