#include "UlvaneFixture.h"

using namespace ulvanetest;

namespace
{
struct SSerialCase
{
    const char* name;
    bool zvk;
    EEmuChecksum replyCheck;
    std::optional<uint8_t> lengthByte;
    bool silent;
    bool ok;
    bool frameFilled;
};

const SSerialCase SerialCases[] = {
    {"good sum", false, EEmuChecksum::Sum, std::nullopt, false, true, true},
    {"bad sum", false, EEmuChecksum::BadSum, std::nullopt, false, false, true},
    {"length byte not count", false, EEmuChecksum::Sum, 15, false, false, false},
    {"silent peer", false, EEmuChecksum::Sum, std::nullopt, true, false, false},
    {"good crc", true, EEmuChecksum::Crc, std::nullopt, false, true, true},
    {"bad crc", true, EEmuChecksum::BadCrc, std::nullopt, false, false, true},
    {"crc length byte not count", true, EEmuChecksum::Crc, 7, false, false, false},
};

// Sends a frame to a scripted head controller and reads its answer, as the manager's exchanges do.
template <class Device>
void SerialExchanges_Check(Device& device)
{
    auto peer = std::make_shared<CEmuScriptedSerialPeer>(std::vector<uint8_t>{'Q', 'Z', 'N'});
    Emu().SerialPeer_Add(peer);
    size_t received = 0;
    for (const SSerialCase& c : SerialCases)
    {
        SCOPED_TRACE(c.name);
        const int count = c.zvk ? 8 : 16;
        std::vector<uint8_t> reply(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            reply[i] = static_cast<uint8_t>(0xA0 + i);
        if (c.silent)
            peer->Silence_Queue();
        else
            peer->Reply_Queue(reply, c.replyCheck, c.lengthByte);

        std::vector<uint8_t> frame(static_cast<size_t>(count), 0);
        frame[0] = 'Q', frame[1] = 'Z', frame[2] = 'N', frame[3] = '7', frame[4] = 0x13;
        ASSERT_TRUE(c.zvk ? device.USB_SerialSend_EX_Zvk(frame.data(), count)
                          : device.USB_SerialSend(frame.data(), count));
        ASSERT_EQ(peer->Received_Get().size(), ++received);
        const auto sent = peer->Received_Get().back();
        EXPECT_EQ(sent, frame);  // check bytes completed in the caller's buffer too
        if (c.zvk)
        {
            const uint16_t crc = CUSBDeviceVirtual::CRC(frame.data(), count - 3);
            EXPECT_EQ(sent[count - 3], crc & 0xFF);
            EXPECT_EQ(sent[count - 2], crc >> 8);
        }
        else
            EXPECT_EQ(sent[count - 1], CUSBDeviceVirtual::CalSum(frame.data(), count - 1));

        std::vector<uint8_t> answer(static_cast<size_t>(count), 0xEE);
        const bool ok = c.zvk ? device.USB_SerialRead_EX_Zvk(answer.data(), count, 1000)
                              : device.USB_SerialRead(answer.data(), count, 30);
        EXPECT_EQ(ok, c.ok);
        if (c.frameFilled)
            EXPECT_EQ(answer[0], 0xA0);
        else
            EXPECT_EQ(answer, std::vector<uint8_t>(static_cast<size_t>(count), 0xEE));
    }
}
} // namespace

TEST_F(Usb3Test, SerialExchangesThroughScriptedPeers)
{
    SerialExchanges_Check(*m_device);
    const auto controls = Controls();
    ASSERT_FALSE(controls.empty());
    EXPECT_EQ(controls[0].Setup.Request, 0xEC);
    EXPECT_EQ(controls[0].Setup.Index, 16);
    EXPECT_EQ(controls[1].Setup.Request, 0xED);
    EXPECT_EQ(controls[1].Setup.Value, 30);
    EXPECT_EQ(controls[1].Setup.Index, 16 << 8);
    EXPECT_EQ(controls[1].Setup.Length, 17);
}

TEST_F(Usb2Test, SerialExchangesThroughScriptedPeers)
{
    SerialExchanges_Check(*m_device);
}

TEST_F(Usb3Test, SerialReadRetriesFailedTransfersButNotAWrongAnswer)
{
    auto peer = std::make_shared<CEmuScriptedSerialPeer>(std::vector<uint8_t>{0x08});
    Emu().SerialPeer_Add(peer);
    uint8_t frame[16] = {0x08, 0x04};
    ASSERT_TRUE(m_device->USB_SerialSend_EX_Pordex(frame, 16));
    peer->Reply_Queue(std::vector<uint8_t>(16, 0x01));
    // Each request makes two transfers; 40 failed transfers are 20 failed attempts of 31.
    Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Control, 0, 40});
    uint8_t answer[16] = {};
    EXPECT_TRUE(m_device->USB_SerialRead_EX_Pordex(answer, 16, 30));
    // A garbled answer is read once and refused; the caller repeats the whole exchange.
    peer->Reply_Queue(std::vector<uint8_t>(16, 0x01));
    Emu().Fault_Inject({EEmuFaultKind::GarbledReply, EEmuFaultTarget::Control, 0, 1});
    Emu().Records_Clear();
    EXPECT_FALSE(m_device->USB_SerialRead_EX_Pordex(answer, 16, 30));
    EXPECT_EQ(Controls().size(), 1u);
}
