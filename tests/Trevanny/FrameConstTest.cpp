#include "PacketTestHelper.h"

#include "ConstValue.h"
#include "Frame_Ser_Write.h"
#include "Property_Board.h"

#include <gtest/gtest.h>

namespace
{
SSerData_Write Request(const Bytes& payload, uint8_t replyLength)
{
    SSerData_Write request;
    request.headByte1 = 0x5A;
    request.headByte2 = 0xA5;
    request.payloadLength = static_cast<uint8_t>(payload.size());
    request.replyLength = replyLength;
    request.payload = payload.empty() ? nullptr : payload.data();
    request.word = 0x01020304;
    return request;
}

// An answer to Request(payload of payloadLength bytes, replyLength) of the given size; reply data
// byte i is 0x40 + i.
Bytes Answer(int size, uint8_t payloadLength, uint8_t replyLength)
{
    Bytes answer = Received(size, 512);
    answer[8] = 0x5A;
    answer[9] = 0xA5;
    answer[10] = payloadLength;
    answer[11] = replyLength;
    for (int i = 12; i < size; ++i)
        answer[i] = static_cast<uint8_t>(0x40 + i - 12);
    return answer;
}
} // namespace

TEST(SerialFrame, RequestIsPaddedToFourBytes)
{
    struct Case
    {
        Bytes payload;
        Bytes expected;
    };
    const Case cases[] = {
        {Hex("11 22 33 44 55"), Hex("00 12 02 00 01 02 03 04 5A A5 05 07 11 22 33 44 55 00 00 00")},
        {{}, Hex("00 0A 02 00 01 02 03 04 5A A5 00 07")},
        {Hex("11 22 33 44"), Hex("00 0E 02 00 01 02 03 04 5A A5 04 07 11 22 33 44")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.payload.size());
        Frame_Ser_Write frame;
        ASSERT_TRUE(frame.Create(Request(c.payload, 7)));
        EXPECT_EQ(BytesOf(frame), c.expected);
    }
    Frame_Ser_Write largest;
    const Bytes payload(255, 0x77);
    ASSERT_TRUE(largest.Create(Request(payload, 0)));
    EXPECT_EQ(largest.m_validLen, 268);
    EXPECT_EQ(largest.m_buffer[12 + 255], 0);
    EXPECT_EQ(Frame_Ser_Write::PacketFlag(), 512);
}

TEST(SerialFrame, NullPayloadWithLengthIsRefused)
{
    SSerData_Write request;
    request.payloadLength = 3;
    Frame_Ser_Write frame;
    EXPECT_FALSE(frame.Create(request));
    EXPECT_EQ(frame.m_validLen, 0);
}

TEST(SerialFrame, AnswerMatching)
{
    const Bytes payload = Hex("01 02 03");
    struct Case
    {
        const char* name;
        uint8_t replyLength;
        Bytes answer;
        bool matches;
    };
    Bytes requestFlag = Answer(24, 3, 0);
    requestFlag[2] = 2;
    requestFlag[3] = 0;
    Bytes otherHead = Answer(24, 3, 0);
    otherHead[9] = 0xA6;
    const Case cases[] = {
        {"24 bytes, no reply", 0, Answer(24, 3, 0), true},
        {"23 bytes, no reply", 0, Answer(23, 3, 0), false},
        {"request's own flag", 0, requestFlag, false},
        {"reply 40, 52 bytes", 40, Answer(52, 3, 40), true},
        {"reply 40, 51 bytes", 40, Answer(51, 3, 40), false},
        {"other payload length", 0, Answer(24, 4, 0), false},
        {"other reply length", 2, Answer(24, 3, 3), false},
        {"other head byte", 0, otherHead, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Frame_Ser_Write frame;
        ASSERT_TRUE(frame.Create(Request(payload, c.replyLength)));
        const Bytes own = BytesOf(frame);
        std::unique_ptr<uint8_t[]> exact(new uint8_t[c.answer.size()]);
        std::copy(c.answer.begin(), c.answer.end(), exact.get());
        EXPECT_EQ(frame.Match(exact.get(), static_cast<int>(c.answer.size())), c.matches);
        EXPECT_EQ(BytesOf(frame), own) << "the frame's own bytes never change";
        Bytes value(c.replyLength, 0xEE);
        ASSERT_TRUE(frame.GetSerValue(value.data()));
        const Bytes expected = c.matches ? Bytes(c.answer.begin() + 12, c.answer.begin() + 12 + c.replyLength)
                                         : Bytes(c.replyLength, 0);
        EXPECT_EQ(value, expected);
    }
    Frame_Ser_Write unbuilt;
    const Bytes answer = Answer(24, 0, 0);
    Bytes zeroHead = answer;
    std::fill(zeroHead.begin() + 8, zeroHead.begin() + 12, 0);
    EXPECT_FALSE(unbuilt.Match(zeroHead.data(), 24));
    EXPECT_FALSE(unbuilt.Match(nullptr, 24));
}

TEST(ConstValue, FrameSizes)
{
    EXPECT_EQ(ConstValue::FrameHeaderSize(), 24);
    EXPECT_EQ(ConstValue::packet_max_size(), 1496);
    EXPECT_EQ(ConstValue::packet_min_size(), 0);
    EXPECT_EQ(ConstValue::FrameActualPrintDataMaximizeSize(), 1472);

    EXPECT_TRUE(ConstValue::packet_max_size(1024));
    EXPECT_EQ(ConstValue::FrameActualPrintDataMaximizeSize(), 1000);
    for (int refused : {24, 0, -5})
    {
        EXPECT_FALSE(ConstValue::packet_max_size(refused));
        EXPECT_EQ(ConstValue::packet_max_size(), 1024);
    }
    EXPECT_TRUE(ConstValue::packet_max_size(25));
    EXPECT_EQ(ConstValue::FrameActualPrintDataMaximizeSize(), 1);
    EXPECT_TRUE(ConstValue::packet_max_size(1496));
}

TEST(ConstValue, PrintDataCapacityRoundsUpToEight)
{
    const std::pair<int, int> cases[] = {{0, 0},    {1, 8},       {8, 8},       {9, 16},
                                         {737, 744}, {1001, 1008}, {1472, 1472}, {1110, 1112}};
    for (auto [n, capacity] : cases)
        EXPECT_EQ(ConstValue::GetActualPrintDataCapacity(n), capacity) << n;
    EXPECT_LT(ConstValue::GetActualPrintDataCapacity(0x7FFFFFFF), 0) << "beyond int: refused, not wrapped";
}

TEST(ConstValue, BootValue)
{
    EXPECT_TRUE(ConstValue::RegValue_IsBoot(ConstValue::Boot_RegValue()));
    EXPECT_TRUE(ConstValue::RegValue_IsBoot(3));
    EXPECT_FALSE(ConstValue::RegValue_IsBoot(2));
}

TEST(Property, BoardMacAddresses)
{
    const std::pair<EMacAddress, uint8_t> cases[] = {
        {EMacAddress::None, 0}, {EMacAddress::Mac_1, 1}, {EMacAddress::Mac_3, 3},
        {EMacAddress::Mac_9, 9}, {static_cast<EMacAddress>(10), 0}, {static_cast<EMacAddress>(-1), 0}};
    for (auto [which, last] : cases)
    {
        ExpandBuffer out;
        ASSERT_TRUE(out.buffer("0123456789", 10));
        ASSERT_TRUE(CProperty_Board::MacData_Get(which, out));
        EXPECT_EQ(BytesOf(out), Concat({Hex("A0 B0 C0 D0 E0"), Bytes{last}})) << static_cast<int>(which);
    }
    EXPECT_EQ(CProperty_Board::MacData_Size(), 6);
    EXPECT_EQ(CProperty_PC::MacData_Size(), 6);
    EXPECT_EQ(Bytes(CProperty_PC::MacData_Get(), CProperty_PC::MacData_Get() + 6), Hex("A1 B1 C1 D1 E1 11"));
}

TEST(Property, MacNumberConversions)
{
    for (int value : {0, 10, 255})
    {
        EMacAddress out = EMacAddress::Mac_4;
        EXPECT_FALSE(CProperty_Board::ByteValue_2_MacAddress(static_cast<unsigned char>(value), out)) << value;
        EXPECT_EQ(out, EMacAddress::Mac_4);
    }
    for (int value = 1; value <= 9; ++value)
    {
        EMacAddress out = EMacAddress::None;
        ASSERT_TRUE(CProperty_Board::ByteValue_2_MacAddress(static_cast<unsigned char>(value), out));
        EXPECT_EQ(static_cast<int>(out), value);
        unsigned char back = 0;
        ASSERT_TRUE(CProperty_Board::MacAddress_2_ByteValue(out, back));
        EXPECT_EQ(back, value);
    }
    for (EMacAddress bad : {EMacAddress::None, static_cast<EMacAddress>(10), static_cast<EMacAddress>(-3)})
    {
        unsigned char byte = 0x77;
        EXPECT_FALSE(CProperty_Board::MacAddress_2_ByteValue(bad, byte));
        EXPECT_EQ(byte, 0x77);
    }
}
