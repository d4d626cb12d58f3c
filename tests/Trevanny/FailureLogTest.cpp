#include "PacketTestHelper.h"

#include "BLW_Helper.h"
#include "ConstValue.h"
#include "Frame_Ser_Write.h"
#include "MonitorP_Base.h"
#include "Packet_AutoReport.h"
#include "Packet_Cmd_Reply.h"
#include "Packet_Flash_Reply.h"
#include "Packet_Print_Request.h"
#include "Packet_RReg_Reply.h"
#include "Packet_UFWApp.h"
#include "Packet_UFWApp_Confirm.h"
#include "Packet_WReg_Request.h"
#include "Property_Board.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

namespace
{
// Every file of the Error channel below the start folder, concatenated.
std::string ErrorChannel_Read()
{
    std::string text;
    std::error_code error;
    const auto folder = std::filesystem::path(BLW_Helper::StartFolder_Get()) / "Log" / "Error";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return text;
}
} // namespace

TEST(FailureLog, RefusalsAreLoggedAsFailures)
{
    unsigned char byte = 0;
    EXPECT_FALSE(CProperty_Board::MacAddress_2_ByteValue(EMacAddress::None, byte));
    EXPECT_FALSE(ConstValue::packet_max_size(24));
    Packet_Print_Request print;
    const SPacketHeader_Print head{};
    EXPECT_FALSE(print.Create(head, nullptr, 4, 8));
    MonitorP_Flash_Reply flash;
    ASSERT_TRUE(flash.Create());
    EXPECT_FALSE(flash.Create());

    const std::string log = ErrorChannel_Read();
    for (const char* text : {"failure: MAC address selector 0 outside Mac_1..Mac_9",
                             "failure: maximum frame size 24 leaves no room", "failure: print data of 4 bytes",
                             "failure: waiter already created"})
        EXPECT_NE(log.find(text), std::string::npos) << text;
}

TEST(FailureLog, RefusedMatchesAreNotLogged)
{
    // Every received packet is offered to every waiter: bytes that do not fit are simply not the
    // reply, whatever kind or size they have.
    Packet_Cmd_Reply cmd;
    ASSERT_TRUE(cmd.Create(1, Pc2Board_Print_Band));
    Packet_RReg_Reply read;
    ASSERT_TRUE(read.Create(BoardType_Main, 0, 1, 0));
    Packet_Flash_Reply flash;
    Packet_UFWApp_Confirm confirm;
    Packet_AutoReport report;
    Packet_Print_Request print;
    Packet_UFWApp firmware;
    Packet_WReg_Request write;
    ASSERT_TRUE(write.Create(BoardType_Main, 0, 1, 0));
    SSerData_Write request;
    request.replyLength = 40;
    Frame_Ser_Write frame;
    ASSERT_TRUE(frame.Create(request));

    const Bytes tiny = Hex("00 01 05");
    struct Case
    {
        std::function<bool(const unsigned char*, int)> match;
        Bytes truncated; // the packet's own kind, too short (or, for the flash page, too long)
    };
    const Case cases[] = {
        {[&](auto d, int n) { return cmd.Match(d, n); }, Received(15, 10)},
        {[&](auto d, int n) { return read.Match(d, n); }, Received(23, 8)},
        {[&](auto d, int n) { return flash.Match(d, n); }, Received(100, 5)},
        {[&](auto d, int n) { return flash.Match(d, n); }, Received(269, 5)},
        {[&](auto d, int n) { return confirm.Match(d, n); }, Received(6, 3)},
        {[&](auto d, int n) { return report.Match(d, n); }, Received(43, 4)},
        {[&](auto d, int n) { return print.Match(d, n); }, Received(11, 0)},
        {[&](auto d, int n) { return firmware.Match(d, n); }, Received(7, 3)},
        {[&](auto d, int n) { return write.Match(d, n); }, Received(23, 11)},
        {[&](auto d, int n) { return frame.Match(d, n); }, Received(51, 512)},
    };
    const std::string before = ErrorChannel_Read();
    for (const Case& c : cases)
    {
        EXPECT_FALSE(c.match(c.truncated.data(), static_cast<int>(c.truncated.size())));
        EXPECT_FALSE(c.match(nullptr, 24));
        EXPECT_FALSE(c.match(tiny.data(), -1));
        EXPECT_FALSE(c.match(tiny.data(), 3));
    }
    // A logged refusal after the matches shows that the channel is written at once.
    EXPECT_FALSE(ConstValue::packet_max_size(7));
    const std::string after = ErrorChannel_Read();
    ASSERT_GE(after.size(), before.size());
    const std::string added = after.substr(before.size());
    EXPECT_NE(added.find("failure: maximum frame size 7"), std::string::npos) << added;
    EXPECT_EQ(added.find("received"), std::string::npos) << added;
    EXPECT_EQ(added.find("reply of"), std::string::npos) << added;
    EXPECT_EQ(added.find("answer of"), std::string::npos) << added;
    size_t records = 0;
    for (size_t at = added.find("<Error>"); at != std::string::npos; at = added.find("<Error>", at + 1))
        ++records;
    EXPECT_EQ(records, 1u) << added;
}
