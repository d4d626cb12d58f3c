/*
 * Checks the reply packets from both sides: the bytes that Create writes, and what Match accepts
 * from received bytes. Built packets are compared with hand-written byte lists, so a wrong length,
 * flag or byte order shows at once. The match tests mostly run a table of cases through one
 * template, which gives each case its own copy of the expected packet and checks both the result
 * and the bytes left behind. Helpers vary one good reply by a single byte or by its size, so a
 * refusal has one cause.
 */
#include "PacketTestHelper.h"

#include "Packet_AutoReport.h"
#include "Packet_Cmd_Reply.h"
#include "Packet_Flash_Reply.h"
#include "Packet_RReg_Reply.h"
#include "Packet_UFWApp_Confirm.h"

#include <gtest/gtest.h>

TEST(ReplyPacket, BuildersAreByteExact)
{
    // The 16 bytes give length 14 (00 0E, high byte first); flag 10, sequence 1 at byte 4 and code
    // 34 (22) at byte 12 are low byte first.
    Packet_Cmd_Reply cmd;
    ASSERT_TRUE(cmd.Create(1, Pc2Board_Print_Band));
    EXPECT_EQ(BytesOf(cmd), Hex("00 0E 0A 00 01 00 00 00 00 00 00 00 22 00 00 00"));

    // Type 3 and index 2 take one byte each at 12 and 13, two zero bytes follow, then the address
    // at 16 and the value at 20.
    Packet_RReg_Reply read;
    ASSERT_TRUE(read.Create(BoardType_Head, 2, 0x1234, 0xAABBCCDD));
    EXPECT_EQ(BytesOf(read), Hex("00 16 08 00 00 00 00 00 00 00 00 00 03 02 00 00 34 12 00 00 DD CC BB AA"));
    EXPECT_EQ(read.RegValue_Get(), 0xAABBCCDDu);

    Bytes page(256);
    for (int i = 0; i < 256; ++i)
        page[i] = static_cast<uint8_t>(i);
    // A 12-byte head and 256 data bytes make 268, so the length field is 266, written 01 0A.
    Packet_Flash_Reply flash;
    ASSERT_TRUE(flash.Create(page.data(), 256));
    EXPECT_EQ(BytesOf(flash), Concat({Hex("01 0A 05 00 00 00 00 00 00 00 00 00"), page}));

    // The top byte, 0x44, is set only to show that it is dropped: bytes 11 22 33 go out and read
    // back as 0x00332211.
    SUFWAppPacketInfo info;
    info.info = 0x44332211;
    Packet_UFWApp_Confirm confirm;
    ASSERT_TRUE(confirm.Create(info));
    EXPECT_EQ(BytesOf(confirm), Hex("00 05 03 00 11 22 33"));
    EXPECT_EQ(confirm.PacketHeader().info.info, 0x00332211u) << "only three bytes of the information exist";

    SPacketHeader_AutoReport record{};
    record.head.flag = 9; // the head is forced
    for (int i = 0; i < 40; ++i)
        record.status[i] = static_cast<uint8_t>(0x80 + i);
    // Flag 9 in the record must come out as 4, and the length as 42 (2A) for 44 bytes.
    Packet_AutoReport report;
    ASSERT_TRUE(report.Create(record));
    const Bytes bytes = BytesOf(report);
    ASSERT_EQ(bytes.size(), 44u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), Hex("00 2A 04 00"));
    EXPECT_EQ(bytes[4], 0x80);
    EXPECT_EQ(bytes[43], 0x80 + 39);

    EXPECT_EQ(Packet_UFWApp_Confirm::PacketFlag(), 3);
    EXPECT_EQ(Packet_AutoReport::PacketFlag(), 4);
    EXPECT_EQ(Packet_Flash_Reply::PacketFlag(), 5);
    EXPECT_EQ(Packet_RReg_Reply::PacketFlag(), 8);
    EXPECT_EQ(Packet_Cmd_Reply::PacketFlag(), 10);
}

TEST(ReplyPacket, FlashReplyCreateNeedsExactlyOnePage)
{
    // One byte longer than a page, so the 257-byte call is refused for its length while all its
    // bytes exist.
    const Bytes page(257, 1);
    Packet_Flash_Reply flash;
    // Create without data succeeds but leaves the packet empty; the flash match test uses this
    // form as its expected packet.
    EXPECT_TRUE(flash.Create());
    EXPECT_EQ(flash.m_validLen, 0);
    EXPECT_FALSE(flash.Create(page.data(), 255));
    EXPECT_FALSE(flash.Create(page.data(), 257));
    EXPECT_FALSE(flash.Create(nullptr, 256));
    ExpandBuffer out;
    ASSERT_TRUE(out.buffer("keep", 4));
    EXPECT_FALSE(flash.FlashData_Get(out)) << "nothing received";
    // These are the ASCII codes of "keep": a refused FlashData_Get must not clear or overwrite the
    // caller's buffer.
    EXPECT_EQ(BytesOf(out), Hex("6B 65 65 70"));
}

namespace
{
struct MatchCase
{
    const char* name;
    Bytes received;
    bool matches;
};

// Offers every case to a fresh copy of the expected packet. A failed match leaves it unchanged; a
// successful one leaves it holding the received bytes, or its own when the class keeps its bytes.
template <class P>
void ExpectMatches(const P& expected, const std::vector<MatchCase>& cases, bool keepsOwnBytes = false)
{
    for (const MatchCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        P packet(expected);
        const Bytes before = BytesOf(packet);
        // An exactly sized heap copy, so a read past the end is caught by the address sanitizer.
        std::unique_ptr<uint8_t[]> exact(new uint8_t[c.received.size()]);
        std::copy(c.received.begin(), c.received.end(), exact.get());
        EXPECT_EQ(packet.Match(exact.get(), static_cast<int>(c.received.size())), c.matches);
        if (!c.matches || keepsOwnBytes)
            EXPECT_EQ(BytesOf(packet), before);
        else
            EXPECT_EQ(BytesOf(packet), c.received);
    }
}

// Works on a copy, so the caller's reply stays intact for the next case; the index is not checked
// and must lie inside the bytes.
Bytes With(Bytes b, size_t at, uint8_t v)
{
    b[at] = v;
    return b;
}

// Cuts or extends at the end only. The length field in bytes 0 and 1 keeps its old value, so these
// cases vary the size passed to Match and not the size the head claims.
Bytes Resized(Bytes b, size_t size)
{
    b.resize(size, 0x5C);
    return b;
}
} // namespace

TEST(ReplyPacket, CommandReplyMatchesSequenceAndCode)
{
    // Only flag, sequence and command code decide. The final true says that a matched command
    // packet keeps its own bytes, which the 20-byte case makes visible.
    Packet_Cmd_Reply expected;
    ASSERT_TRUE(expected.Create(7, Pc2Board_Print_Band));
    const Bytes reply = BytesOf(expected);
    ExpectMatches(expected,
                  {
                      {"exact reply", reply, true},
                      {"20-byte reply", Resized(reply, 20), true},
                      {"bytes 8-11 not compared", With(reply, 9, 0x77), true},
                      {"other sequence", With(reply, 4, 8), false},
                      {"other command", With(reply, 12, 35), false},
                      {"other flag", With(reply, 2, 9), false},
                      {"15 bytes", Resized(reply, 15), false},
                  },
                  true);
    // The same 16 bytes that a built packet accepts are refused here, since there is no sequence
    // or code to compare with.
    Packet_Cmd_Reply unbuilt;
    EXPECT_FALSE(unbuilt.Match(reply.data(), 16));
}

TEST(ReplyPacket, RegisterReadReplyMatchesItsRegister)
{
    // Address 300 is 0x012C, so byte 17 holds 1; setting it to 2 asks for 0x022C, another
    // register.
    Packet_RReg_Reply expected;
    ASSERT_TRUE(expected.Create(BoardType_Head, 1, 300, 0));
    Bytes reply = BytesOf(expected);
    // The expected packet was built with value 0, so a match on this reply shows that the value is
    // not compared.
    Put32LE(reply, 20, 0xCAFE);
    ExpectMatches(expected, {
                                {"value read", reply, true},
                                {"longer", Resized(reply, 30), true},
                                {"reserved bytes not compared", With(reply, 14, 9), true},
                                {"other board index", With(reply, 13, 2), false},
                                {"other board type", With(reply, 12, 1), false},
                                {"other address", With(reply, 17, 2), false},
                                {"other flag", With(reply, 2, 11), false},
                                {"23 bytes", Resized(reply, 23), false},
                            });
    Packet_RReg_Reply packet(expected);
    ASSERT_TRUE(packet.Match(reply.data(), 24));
    EXPECT_EQ(packet.RegValue_Get(), 0xCAFEu);
}

TEST(ReplyPacket, FlashReplyMatchesExactly268Bytes)
{
    Bytes page(256, 0x3C);
    Packet_Flash_Reply built;
    ASSERT_TRUE(built.Create(page.data(), 256));
    const Bytes reply = BytesOf(built);
    // Stays empty, so the match cannot depend on page contents; the size must be exactly 268,
    // where other replies accept longer input.
    Packet_Flash_Reply expected;
    ASSERT_TRUE(expected.Create());
    ExpectMatches(expected, {
                                {"268 bytes", reply, true},
                                {"267 bytes", Resized(reply, 267), false},
                                {"269 bytes", Resized(reply, 269), false},
                                {"11 bytes", Resized(reply, 11), false},
                                {"other flag", With(reply, 2, 4), false},
                            });
    Packet_Flash_Reply packet;
    ASSERT_TRUE(packet.Match(reply.data(), 268));
    ExpandBuffer out;
    ASSERT_TRUE(packet.FlashData_Get(out));
    EXPECT_EQ(BytesOf(out), page);
}

TEST(ReplyPacket, ConfirmationMatchesAnyInformation)
{
    // Built with information 5, yet other values match. Only the low flag byte counts: 03 01
    // passes and 04 00 fails.
    Packet_UFWApp_Confirm expected;
    ASSERT_TRUE(expected.Create(SUFWAppPacketInfo{5}));
    ExpectMatches(expected, {
                                {"other information", Hex("00 05 03 00 99 88 77"), true},
                                {"flag 0x0103", Hex("00 05 03 01 00 00 00"), true},
                                {"longer", Hex("00 07 03 00 01 02 03 04 05"), true},
                                {"6 bytes", Hex("00 04 03 00 99 88"), false},
                                {"flag 4", Hex("00 05 04 00 99 88 77"), false},
                            });
    Packet_UFWApp_Confirm packet;
    const Bytes seven = Hex("00 05 03 00 99 88 77");
    ASSERT_TRUE(packet.Match(seven.data(), 7));
    EXPECT_EQ(packet.PacketHeader().info.info, 0x778899u);
}

TEST(ReplyPacket, AutoReportMatchesFrom44Bytes)
{
    const Bytes report = Received(44, 4);
    Packet_AutoReport expected;
    ExpectMatches(expected, {
                                {"44 bytes", report, true},
                                {"50 bytes", Received(50, 4), true},
                                {"43 bytes", Received(43, 4), false},
                                {"flag 5", Received(44, 5), false},
                            });
    Packet_AutoReport packet;
    // A mark in the last byte proves that the packet takes all 50 bytes and does not stop at the
    // 44 it requires.
    const Bytes fifty = With(Received(50, 4), 49, 0xAB);
    ASSERT_TRUE(packet.Match(fifty.data(), 50));
    EXPECT_EQ(packet.m_validLen, 50);
    EXPECT_EQ(packet.m_buffer[49], 0xAB);
}

TEST(ReplyPacket, NullNegativeAndHeadlessInputIsRefused)
{
    const Bytes tiny = Hex("00 02 04");
    Packet_Cmd_Reply cmd;
    ASSERT_TRUE(cmd.Create(1, Pc2Board_Print_Band));
    Packet_RReg_Reply read;
    ASSERT_TRUE(read.Create(BoardType_Main, 0, 1, 0));
    Packet_Flash_Reply flash;
    Packet_UFWApp_Confirm confirm;
    Packet_AutoReport report;
    // The first two packets are built and the other three empty, so refusal is tested in both
    // states.
    for (Packet_Base* p : std::initializer_list<Packet_Base*>{&cmd, &read, &flash, &confirm, &report})
    {
        // Length 268 satisfies the size rule of all five classes, which leaves the null pointer as
        // the reason to refuse.
        EXPECT_FALSE(p->Match(nullptr, 268));
        EXPECT_FALSE(p->Match(tiny.data(), -5));
        // Three bytes cannot hold the 4-byte common head, so the flag must not be read.
        EXPECT_FALSE(p->Match(tiny.data(), 3));
    }
}
