/*
 * Checks the request packets: the exact bytes of each builder, refusal of bad arguments, the limit
 * of the 16-bit length field, and which received bytes count as an answer. Builders are passed as
 * lambdas to small templates that prepare a packet, call the builder and compare the bytes before
 * and after. Two rules run through the tests: a call that refuses or throws leaves the packet's
 * old bytes in place, and a builder writes every byte it sends, whatever the buffer held before.
 * Matching differs by class, so its cases share one table of Packet_Base pointers.
 */
#include "PacketTestHelper.h"

#include "Packet_Cmd_Request.h"
#include "Packet_Print_Request.h"
#include "Packet_RReg_Request.h"
#include "Packet_UFWApp.h"
#include "Packet_WReg_Request.h"
#include "Trevanny.h"

#include <boost/numeric/conversion/cast.hpp>
#include <gtest/gtest.h>


// The order matters to the test: UnInitialize is called after a successful Initialize, not on its
// own.
TEST(Trevanny, EntryPointsSucceed)
{
    EXPECT_TRUE(Trevanny::Initialize());
    EXPECT_TRUE(Trevanny::UnInitialize());
}

namespace
{
// Builds a packet of class P over stale bytes (so a byte the builder forgets shows) and returns its
// bytes; an empty result when the builder refused.
template <class P, class F>
Bytes Built(F build)
{
    P packet;
    const Bytes stale(64, 0xEE);
    // EXPECT and not ASSERT, because a fatal gtest assertion needs a function returning void and
    // this one returns bytes.
    EXPECT_TRUE(packet.buffer(stale.data(), 64));
    if (!build(packet))
        return {};
    // The stale 64 bytes must be gone from the valid length: a 16-byte packet yields 16 bytes
    // here, with no 0xEE among them unless the builder left a gap.
    return BytesOf(packet);
}
} // namespace

TEST(RequestPacket, BuildersAreByteExact)
{
    const Bytes payload = Hex("AA BB CC");
    ExpandBuffer payloadBuffer;
    ASSERT_TRUE(payloadBuffer.buffer(payload.data(), 3));
    SUFWAppPacketInfo fwInfo;
    // Each byte differs, so a wrong byte order shows: the value is sent as 01 02 03 04.
    fwInfo.info = 0x04030201;
    SPacketHeader_Print printHead{};
    printHead.head.flag = 0x7777; // ignored
    printHead.frameNumber = 2;
    printHead.bandIndex = 0x0105;
    SRegInfo_Read reg;
    reg.boardType = BoardType_Head;
    reg.boardIndex = 2;
    reg.reserved[0] = 0xFF; // always sent as zero
    reg.reserved[1] = 0xFF;
    // The high bit is set to check that the address travels as a full unsigned 32-bit value, 05 00
    // 00 80.
    reg.address = 0x80000005;
    SRegInfo_Write regWrite;
    regWrite.regInfo = reg;
    regWrite.value = 9;

    struct Case
    {
        const char* name;
        Bytes built;
        Bytes expected;
    };
    // The length field counts everything after its own two bytes. Print data of 3 bytes in an area
    // of 8 gives 12 + 8 = 20 bytes, so the field holds 18 (12 hex) and five zeros follow the data.
    const Case cases[] = {
        {"command seq 1 code 34",
         Built<Packet_Cmd_Request>([](auto& p) { return p.Create(1, Pc2Board_Print_Band, nullptr, 0); }),
         Hex("00 0E 09 00 01 00 00 00 00 00 00 00 22 00 00 00")},
        {"command with payload",
         Built<Packet_Cmd_Request>([&](auto& p) {
             // Sequence -2 goes out in two's complement as FE FF FF FF. The cast allows a code
             // with four different bytes, and 16 + 3 bytes give length 17 (11 hex).
             return p.Create(-2, static_cast<EPc2Board_Cmd>(0x03123456), payload.data(), 3);
         }),
         Hex("00 11 09 00 FE FF FF FF 00 00 00 00 56 34 12 03 AA BB CC")},
        {"command with buffer payload",
         Built<Packet_Cmd_Request>([&](auto& p) { return p.Create(7, Pc2Board_Move_Start, &payloadBuffer); }),
         Hex("00 11 09 00 07 00 00 00 00 00 00 00 04 00 00 00 AA BB CC")},
        {"command with null buffer",
         Built<Packet_Cmd_Request>([](auto& p) { return p.Create(3, Pc2Board_Print_Cancel, nullptr); }),
         Hex("00 0E 09 00 03 00 00 00 00 00 00 00 23 00 00 00")},
        {"register write from values",
         Built<Packet_WReg_Request>([](auto& p) { return p.Create(BoardType_Main, 0, 19, 5); }),
         Hex("00 16 0B 00 00 00 00 00 00 00 00 00 01 00 00 00 13 00 00 00 05 00 00 00")},
        {"register write from read record",
         Built<Packet_WReg_Request>([&](auto& p) { return p.Create(reg, 0xA1B2C3D4); }),
         Hex("00 16 0B 00 00 00 00 00 00 00 00 00 03 02 00 00 05 00 00 80 D4 C3 B2 A1")},
        {"register write from write record", Built<Packet_WReg_Request>([&](auto& p) { return p.Create(regWrite); }),
         Hex("00 16 0B 00 00 00 00 00 00 00 00 00 03 02 00 00 05 00 00 80 09 00 00 00")},
        {"register read", Built<Packet_RReg_Request>([&](auto& p) { return p.Create(reg); }),
         Hex("00 12 07 00 00 00 00 00 00 00 00 00 03 02 00 00 05 00 00 80")},
        {"register read from values",
         Built<Packet_RReg_Request>([](auto& p) { return p.Create(BoardType_Motion, 0, 0x102); }),
         Hex("00 12 07 00 00 00 00 00 00 00 00 00 04 00 00 00 02 01 00 00")},
        {"print data padded to the data area",
         Built<Packet_Print_Request>([&](auto& p) { return p.Create(printHead, payload.data(), 3, 8); }),
         Hex("00 12 00 00 02 00 00 00 05 01 00 00 AA BB CC 00 00 00 00 00")},
        {"print data without data",
         Built<Packet_Print_Request>([&](auto& p) { return p.Create(printHead, nullptr, 0, 0); }),
         Hex("00 0A 00 00 02 00 00 00 05 01 00 00")},
        {"firmware data", Built<Packet_UFWApp>([&](auto& p) { return p.Create(fwInfo, payload.data(), 3); }),
         Hex("00 09 03 00 01 02 03 04 AA BB CC")},
        {"firmware without data", Built<Packet_UFWApp>([&](auto& p) { return p.Create(fwInfo, nullptr, 0); }),
         Hex("00 06 03 00 01 02 03 04")},
    };
    // An empty result from a refused build differs from every expected list, so it fails under the
    // name of its case.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.built, c.expected);
    }
}

TEST(RequestPacket, HeadRecordsReadTheBuiltFields)
{
    Packet_Cmd_Request cmd;
    EXPECT_EQ(cmd.PacketHeader().sequence, 0) << "an empty packet reads as a zero record";
    ASSERT_TRUE(cmd.Create(41, Pc2Board_Print_Band_Data_Start, nullptr, 0));
    // Length_Get turns the big-endian field back into a number: 16 bytes less the field's own 2.
    EXPECT_EQ(cmd.PacketHeader().head.Length_Get(), 14);
    EXPECT_EQ(cmd.PacketHeader().head.flag, Packet_Cmd_Request::PacketFlag());
    EXPECT_EQ(cmd.PacketHeader().sequence, 41);
    EXPECT_EQ(cmd.PacketHeader().command, 33u);

    Packet_WReg_Request write;
    // Unlike PacketHeader, which gives a zero record for an empty packet, this accessor returns
    // null, so callers must check it before use.
    EXPECT_EQ(write.RegInfo_Write(), nullptr);
    ASSERT_TRUE(write.Create(BoardType_Head, 4, 0x80000001, 77));
    // Fatal on purpose: the next lines dereference the pointer.
    ASSERT_NE(write.RegInfo_Write(), nullptr);
    EXPECT_EQ(write.RegInfo_Write()->regInfo.boardIndex, 4);
    EXPECT_EQ(write.RegInfo_Write()->regInfo.address, 0x80000001u);
    EXPECT_EQ(write.RegInfo_Write()->value, 77u);

    EXPECT_EQ(Packet_Print_Request::PacketFlag(), 0);
    EXPECT_EQ(Packet_UFWApp::PacketFlag(), 3);
    EXPECT_EQ(Packet_RReg_Request::PacketFlag(), 7);
    EXPECT_EQ(Packet_Cmd_Request::PacketFlag(), 9);
    EXPECT_EQ(Packet_WReg_Request::PacketFlag(), 11);
}

namespace
{
// Builds a valid packet of class P, then offers it the bad arguments: the builder must refuse and
// leave the packet's bytes as they were.
template <class P, class FGood, class FBad>
void ExpectRefused(const char* name, FGood good, FBad bad)
{
    SCOPED_TRACE(name);
    P packet;
    // A failure ends only this helper, not the calling test, so the remaining refusals are still
    // tried.
    ASSERT_TRUE(good(packet));
    // The good build gives the packet content to lose; on an empty packet the comparison below
    // would prove little.
    const Bytes before = BytesOf(packet);
    EXPECT_FALSE(bad(packet));
    EXPECT_EQ(BytesOf(packet), before);
}
} // namespace

TEST(RequestPacket, BadArgumentsAreRefusedAndLeaveThePacket)
{
    // Sixteen real bytes stand behind every positive length used here, so refusals come from the
    // argument rules and not from short data.
    const Bytes data(16, 0x5A);
    const SPacketHeader_Print head{};
    const SUFWAppPacketInfo info{};
    auto print = [&](Packet_Print_Request& p) { return p.Create(head, data.data(), 4, 4); };
    // Nine bytes do not fit an area of eight; the builder must refuse and not cut the data.
    ExpectRefused<Packet_Print_Request>("print data longer than its area", print,
                                        [&](auto& p) { return p.Create(head, data.data(), 9, 8); });
    ExpectRefused<Packet_Print_Request>("print negative length", print,
                                        [&](auto& p) { return p.Create(head, data.data(), -1, 8); });
    ExpectRefused<Packet_Print_Request>("print negative size", print,
                                        [&](auto& p) { return p.Create(head, data.data(), 0, -4); });
    // Null is refused because the length is 4; with length 0 the same null pointer is a valid
    // request without data.
    ExpectRefused<Packet_Print_Request>("print null data", print,
                                        [&](auto& p) { return p.Create(head, nullptr, 4, 8); });
    auto command = [&](Packet_Cmd_Request& p) { return p.Create(1, Pc2Board_Move_Stop, data.data(), 4); };
    ExpectRefused<Packet_Cmd_Request>("command negative payload", command,
                                      [&](auto& p) { return p.Create(1, Pc2Board_Move_Stop, data.data(), -3); });
    ExpectRefused<Packet_Cmd_Request>("command null payload", command,
                                      [&](auto& p) { return p.Create(1, Pc2Board_Move_Stop, nullptr, 2); });
    auto firmware = [&](Packet_UFWApp& p) { return p.Create(info, data.data(), 4); };
    ExpectRefused<Packet_UFWApp>("firmware negative length", firmware,
                                 [&](auto& p) { return p.Create(info, data.data(), -1); });
    // As with print data, null is wrong only together with a length above zero.
    ExpectRefused<Packet_UFWApp>("firmware null data", firmware, [&](auto& p) { return p.Create(info, nullptr, 5); });
}

TEST(RequestPacket, PrintRequestZeroFillsItsDataAreaOverOldBytes)
{
    Packet_Print_Request packet;
    const Bytes ones(40, 0xFF);
    SPacketHeader_Print head{};
    // Fills bytes 12 to 51 with 0xFF, so the smaller packet built next may lie over old data.
    ASSERT_TRUE(packet.Create(head, ones.data(), 40, 40));
    // Now 12 + 28 = 40 bytes: data at 12 to 16, and 17 to 39 must be zeroed by the builder, or old
    // 0xFF bytes could be sent.
    ASSERT_TRUE(packet.Create(head, ones.data(), 5, 28));
    const Bytes bytes = BytesOf(packet);
    ASSERT_EQ(bytes.size(), 40u);
    for (size_t i = 12; i < 17; ++i)
        EXPECT_EQ(bytes[i], 0xFF);
    for (size_t i = 17; i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i], 0) << "byte " << i;
}

TEST(RequestPacket, FirmwarePacketWritesNothingBehindItsBytes)
{
    Packet_UFWApp packet;
    const Bytes sentinel(100, 0xEE);
    ASSERT_TRUE(packet.buffer(sentinel.data(), 100)); // capacity 100, so the bytes behind stay readable
    const Bytes data = Hex("10 20 30 40 50");
    SUFWAppPacketInfo info;
    info.info = 1;
    ASSERT_TRUE(packet.Create(info, data.data(), 5));
    // Eight head bytes and five data bytes; the length field is therefore 11 (0B).
    ASSERT_EQ(packet.m_validLen, 13);
    EXPECT_EQ(BytesOf(packet), Hex("00 0B 03 00 01 00 00 00 10 20 30 40 50"));
    // Reads beyond m_validLen but inside the 100 bytes stored above, where each byte must still be
    // the sentinel.
    for (int i = 13; i < 100; ++i)
        ASSERT_EQ(packet.m_buffer[i], 0xEE) << "byte " << i << " behind the packet was written";
}

namespace
{
// The largest packet fits with length field FF FF; one byte more raises boost's positive overflow
// before the packet changes.
template <class P, class F>
void ExpectLengthLimit(const char* name, int largest, int headSize, F build)
{
    SCOPED_TRACE(name);
    P packet;
    // For each class the largest size plus the head is 65537 bytes, which is 65535 plus the two
    // bytes of the length field itself.
    ASSERT_TRUE(build(packet, largest));
    EXPECT_EQ(packet.m_validLen, largest + headSize);
    EXPECT_EQ(packet.m_buffer[0], 0xFF);
    EXPECT_EQ(packet.m_buffer[1], 0xFF);
    const Bytes before = BytesOf(packet);
    // One byte more needs a length of 65536, which 16 bits cannot hold; without the checked
    // conversion it would wrap to 0.
    EXPECT_THROW(build(packet, largest + 1), boost::numeric::positive_overflow);
    EXPECT_EQ(BytesOf(packet), before);
}
} // namespace

TEST(RequestPacket, LengthFieldLimits)
{
    // Exactly enough for the longest request below: the firmware limit 65529 and the one byte more
    // that must throw.
    const Bytes data(65530, 0x11);
    const SPacketHeader_Print head{};
    const SUFWAppPacketInfo info{};
    ExpectLengthLimit<Packet_Print_Request>("print", 65525, 12,
                                            [&](auto& p, int n) { return p.Create(head, data.data(), n, n); });
    // No data at all, so the limit is shown to follow the area size and not the data length.
    ExpectLengthLimit<Packet_Print_Request>("print area only", 65525, 12,
                                            [&](auto& p, int n) { return p.Create(head, nullptr, 0, n); });
    ExpectLengthLimit<Packet_Cmd_Request>("command", 65521, 16, [&](auto& p, int n) {
        return p.Create(1, Pc2Board_LCDControl, data.data(), n);
    });
    ExpectLengthLimit<Packet_UFWApp>("firmware", 65529, 8,
                                     [&](auto& p, int n) { return p.Create(info, data.data(), n); });
    // Adding the 12-byte head to this size does not fit a 32-bit int, and the same exception is
    // expected, not a wrapped negative size.
    Packet_Print_Request huge;
    EXPECT_THROW(huge.Create(head, nullptr, 0, 0x7FFFFFFF), boost::numeric::positive_overflow);
}

TEST(RequestPacket, MatchingRules)
{
    Packet_WReg_Request write;
    ASSERT_TRUE(write.Create(BoardType_Main, 0, 19, 5));
    // An acknowledgement has the layout of the request, so the request's own bytes serve as the
    // starting point.
    Bytes ack = BytesOf(write);
    Put32LE(ack, 20, 6); // the board's value differs: not compared

    Packet_RReg_Request read;
    ASSERT_TRUE(read.Create(BoardType_Head, 1, 40));
    const Bytes readCopy = BytesOf(read);

    // Takes the bytes by value, so each table entry changes its own copy and the good answer stays
    // whole.
    auto with = [](Bytes b, size_t at, uint8_t v) {
        b[at] = v;
        return b;
    };
    auto longer = [](Bytes b) {
        b.push_back(0);
        return b;
    };
    Bytes fw0103 = Received(8, 0x0103);

    struct Case
    {
        const char* name;
        // Points at a packet shared by several cases, so what one match leaves in it is what the
        // next case starts from.
        Packet_Base* packet;
        Bytes received;
        bool matches;
    };
    // Neither this packet nor the firmware one is built: their matching needs only a minimum size
    // and the flag, 12 bytes with flag 0 and 8 bytes with low flag byte 3.
    Packet_Print_Request print;
    Packet_UFWApp fw;
    Packet_Cmd_Request cmd;
    ASSERT_TRUE(cmd.Create(1, Pc2Board_Print_Band, nullptr, 0));
    // A write request compares board type, index, reserved bytes and address but accepts extra
    // bytes; a read request wants exactly its own bytes; a command request refuses even those.
    const Case cases[] = {
        {"write ack with another value", &write, ack, true},
        {"write ack, longer", &write, longer(ack), true},
        {"write ack, other board index", &write, with(ack, 13, 1), false},
        {"write ack, other board type", &write, with(ack, 12, 3), false},
        {"write ack, other address", &write, with(ack, 16, 20), false},
        {"write ack, reserved byte set", &write, with(ack, 14, 1), false},
        {"write ack, other flag", &write, with(ack, 2, 8), false},
        {"write ack, 23 bytes", &write, Bytes(ack.begin(), ack.end() - 1), false},
        {"read request, its own copy", &read, readCopy, true},
        {"read request, one byte more", &read, longer(readCopy), false},
        {"read request, one byte differs", &read, with(readCopy, 16, 41), false},
        {"read request, one byte less", &read, Bytes(readCopy.begin(), readCopy.end() - 1), false},
        {"print, 12 bytes flag 0", &print, Received(12, 0), true},
        {"print, 11 bytes", &print, Received(11, 0), false},
        {"print, flag 2", &print, Received(12, 2), false},
        {"firmware, flag 3", &fw, Received(8, 3), true},
        {"firmware, flag 0x0103", &fw, fw0103, true},
        {"firmware, 7 bytes", &fw, Received(7, 3), false},
        {"firmware, flag 4", &fw, Received(8, 4), false},
        {"command request never matches", &cmd, BytesOf(cmd), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Packet_Base& packet = *c.packet;
        const Bytes before = BytesOf(packet);
        EXPECT_EQ(packet.Match(c.received.data(), static_cast<int>(c.received.size())), c.matches);
        // The read request is left out of the second check, as its only match is with identical
        // bytes, where taking and keeping them look the same.
        if (!c.matches)
        {
            EXPECT_EQ(BytesOf(packet), before) << "a failed match leaves the packet";
        }
        else if (c.packet != &read)
        {
            EXPECT_EQ(BytesOf(packet), c.received) << "a match takes all received bytes";
        }
        if (c.packet == &write) // restore the request for the next case
        {
            // A match replaced the request with the received bytes, such as value 6 or a 25th
            // byte, so it is built again.
            ASSERT_TRUE(write.Create(BoardType_Main, 0, 19, 5));
        }
    }
    ASSERT_TRUE(write.Match(ack.data(), static_cast<int>(ack.size())));
    EXPECT_EQ(write.RegInfo_Write()->value, 6u) << "after a match the packet holds the board's value";
}

TEST(RequestPacket, MatchRefusesNullNegativeAndUnbuiltPackets)
{
    // Size and flag fit a write request, so the refusal below must come from the packet being
    // unbuilt.
    const Bytes any = Received(24, 11);
    Packet_WReg_Request unbuiltWrite;
    Packet_RReg_Request unbuiltRead;
    EXPECT_FALSE(unbuiltWrite.Match(any.data(), 24));
    // Length 0 equals the unbuilt packet's own length, so a bare comparison of size and bytes
    // would call this a match.
    EXPECT_FALSE(unbuiltRead.Match(any.data(), 0));
    Packet_Print_Request print;
    Packet_Base base;
    // The cast gives both list entries one type, which the braced list in a range-for needs.
    for (Packet_Base* p : {static_cast<Packet_Base*>(&print), &base})
    {
        EXPECT_FALSE(p->Match(nullptr, 24));
        EXPECT_FALSE(p->Match(any.data(), -1));
        EXPECT_FALSE(p->Match(any.data(), 3));
    }
}

TEST(RequestPacket, CopiesCopyTheBytes)
{
    Packet_WReg_Request original;
    ASSERT_TRUE(original.Create(BoardType_Main, 0, 1, 2));
    Packet_WReg_Request copy(original);
    EXPECT_EQ(BytesOf(copy), BytesOf(original));
    // Equal bytes at different addresses: the copy has its own buffer, so changing or destroying
    // one packet does not touch the other.
    EXPECT_NE(copy.m_buffer, original.m_buffer);
    // Assignment is tried separately from copy construction, here onto a packet that holds nothing
    // yet.
    Packet_WReg_Request assigned;
    assigned = original;
    EXPECT_EQ(BytesOf(assigned), BytesOf(original));
}
