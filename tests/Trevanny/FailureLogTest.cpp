#include "PacketTestHelper.h"

#include "BLW_Helper.h"
#include "ConstValue.h"
#include "MonitorP_Base.h"
#include "Packet_Print_Request.h"
#include "Property_Board.h"

#include <gtest/gtest.h>

#include <filesystem>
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
    const Bytes truncated = Received(100, 5);
    EXPECT_FALSE(flash.Match(truncated.data(), 100));

    const std::string log = ErrorChannel_Read();
    for (const char* text : {"failure: MAC address selector 0 outside Mac_1..Mac_9",
                             "failure: maximum frame size 24 leaves no room", "failure: print data of 4 bytes",
                             "failure: waiter already created", "failure: flash reply of 100 bytes"})
        EXPECT_NE(log.find(text), std::string::npos) << text;
}
