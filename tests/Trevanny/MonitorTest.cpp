#include "PacketTestHelper.h"

#include "CTiberonClock.h"
#include "Frame_Ser_Write.h"
#include "MonitorF_Base.h"
#include "MonitorP_Base.h"
#include "Packet_Cmd_Reply.h"
#include "Packet_Flash_Reply.h"
#include "Packet_RReg_Reply.h"
#include "Packet_UFWApp_Confirm.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <type_traits>

static_assert(!std::is_copy_constructible_v<MonitorP_Base> && !std::is_copy_assignable_v<MonitorP_Base>);
static_assert(!std::is_copy_constructible_v<MonitorP_Cmd_Reply> && !std::is_copy_assignable_v<MonitorP_Cmd_Reply>);
static_assert(!std::is_copy_constructible_v<MonitorF_Ser_Reply> && !std::is_copy_assignable_v<MonitorF_Ser_Reply>);
static_assert(!std::is_copy_constructible_v<Frame_Ser_Write> && !std::is_copy_assignable_v<Frame_Ser_Write>);

namespace
{
Bytes RegReply(uint8_t boardIndex, uint32_t address, uint32_t value)
{
    Packet_RReg_Reply reply;
    EXPECT_TRUE(reply.Create(BoardType_Head, boardIndex, address, value));
    return BytesOf(reply);
}

bool Offer(MonitorP_Base& waiter, const Bytes& bytes)
{
    return waiter.Match(bytes.data(), static_cast<unsigned int>(bytes.size()));
}
} // namespace

TEST(Monitor, WaiterWithoutCreateMatchesNothing)
{
    const Bytes reply = RegReply(0, 5, 1);
    MonitorP_RReg_Reply read;
    MonitorP_Flash_Reply flash;
    MonitorF_Ser_Reply serial;
    EXPECT_FALSE(Offer(read, reply));
    EXPECT_FALSE(Offer(flash, Received(268, 5)));
    const Bytes answer = Received(24, 512);
    EXPECT_FALSE(serial.Match(answer.data(), 24));
    EXPECT_EQ(read.Packet(), nullptr);
    EXPECT_EQ(serial.Packet(), nullptr);
    EXPECT_FALSE(read.ManualResetEvent().IsSet());
    // Reading the reply of an unbuilt waiter gives an empty reply, not a null reference.
    EXPECT_EQ(read.Packet_Get().m_validLen, 0);
    ExpandBuffer out;
    EXPECT_FALSE(flash.Packet_Get().FlashData_Get(out));
}

TEST(Monitor, EachWaiterTakesItsReply)
{
    SRegInfo_Read reg;
    reg.boardType = BoardType_Head;
    reg.boardIndex = 1;
    reg.address = 40;
    MonitorP_RReg_Reply read;
    ASSERT_TRUE(read.Create(reg));
    EXPECT_FALSE(Offer(read, RegReply(2, 40, 9))) << "other board index";
    EXPECT_FALSE(read.ManualResetEvent().IsSet());
    EXPECT_TRUE(Offer(read, RegReply(1, 40, 9)));
    EXPECT_TRUE(read.ManualResetEvent().IsSet());
    EXPECT_EQ(read.Packet_Get().RegValue_Get(), 9u);

    MonitorP_Cmd_Reply cmd;
    ASSERT_TRUE(cmd.Create(12, Pc2Board_Print_Band));
    Packet_Cmd_Reply otherSequence;
    ASSERT_TRUE(otherSequence.Create(13, Pc2Board_Print_Band));
    EXPECT_FALSE(Offer(cmd, BytesOf(otherSequence)));
    EXPECT_FALSE(cmd.ManualResetEvent().IsSet());
    Packet_Cmd_Reply right;
    ASSERT_TRUE(right.Create(12, Pc2Board_Print_Band));
    const Bytes longReply = Concat({BytesOf(right), Hex("01 02 03 04")});
    EXPECT_TRUE(Offer(cmd, longReply));
    EXPECT_TRUE(cmd.ManualResetEvent().IsSet());
    EXPECT_EQ(BytesOf(cmd.Packet_Get()), BytesOf(right)) << "a command reply keeps its 16 expected bytes";

    MonitorP_UFWApp_Confirm confirm;
    ASSERT_TRUE(confirm.Create(SUFWAppPacketInfo{0x010203}));
    EXPECT_FALSE(Offer(confirm, Hex("00 04 03 00 01 02")));
    EXPECT_TRUE(Offer(confirm, Hex("00 05 03 00 FF FF FF")));
    EXPECT_EQ(confirm.Packet_Get().PacketHeader().info.info, 0xFFFFFFu);

    MonitorP_Flash_Reply flash;
    ASSERT_TRUE(flash.Create());
    Bytes page(256, 0x42);
    Packet_Flash_Reply sent;
    ASSERT_TRUE(sent.Create(page.data(), 256));
    EXPECT_TRUE(Offer(flash, BytesOf(sent)));
    ExpandBuffer out;
    ASSERT_TRUE(flash.Packet_Get().FlashData_Get(out));
    EXPECT_EQ(BytesOf(out), page);
}

TEST(Monitor, SecondMatchIsIgnored)
{
    MonitorP_RReg_Reply read;
    SRegInfo_Read reg;
    reg.boardType = BoardType_Head;
    reg.address = 7;
    ASSERT_TRUE(read.Create(reg));
    ASSERT_TRUE(Offer(read, RegReply(0, 7, 100)));
    EXPECT_FALSE(Offer(read, RegReply(0, 7, 200)));
    EXPECT_EQ(read.Packet_Get().RegValue_Get(), 100u) << "the first reply stays";

    SSerData_Write request;
    request.replyLength = 2;
    MonitorF_Ser_Reply serial;
    ASSERT_TRUE(serial.Create(request));
    Bytes answer = Received(24, 512);
    answer[11] = 2;
    answer[12] = 0x31;
    ASSERT_TRUE(serial.Match(answer.data(), 24));
    answer[12] = 0x99;
    EXPECT_FALSE(serial.Match(answer.data(), 24));
    unsigned char value[2] = {};
    ASSERT_TRUE(serial.Packet_Get().GetSerValue(value));
    EXPECT_EQ(value[0], 0x31);
}

TEST(Monitor, SecondCreateIsRefused)
{
    MonitorP_Cmd_Reply cmd;
    ASSERT_TRUE(cmd.Create(1, Pc2Board_Print_Band));
    EXPECT_FALSE(cmd.Create(2, Pc2Board_Print_Band));
    EXPECT_EQ(cmd.Packet_Get().PacketHeader().sequence, 1);
}

TEST(Monitor, DispatcherThreadReleasesTheRequester)
{
    MonitorP_Cmd_Reply waiter;
    ASSERT_TRUE(waiter.Create(5, Pc2Board_Print_Job_Start));
    Packet_Cmd_Reply reply;
    ASSERT_TRUE(reply.Create(5, Pc2Board_Print_Job_Start));
    const Bytes stream[] = {Received(44, 4), RegReply(0, 1, 2), BytesOf(reply), BytesOf(reply)};
    std::atomic<int> matched{0};
    std::thread dispatcher([&] {
        for (const Bytes& packet : stream)
            matched += Offer(waiter, packet) ? 1 : 0;
    });
    EXPECT_TRUE(waiter.ManualResetEvent().WaitOne(2000));
    dispatcher.join();
    EXPECT_EQ(matched.load(), 1);
    EXPECT_EQ(BytesOf(waiter.Packet_Get()), BytesOf(reply));
}

TEST(Monitor, ConcurrentMatchesHaveOneWinner)
{
    MonitorP_RReg_Reply read;
    SRegInfo_Read reg;
    reg.boardType = BoardType_Head;
    reg.address = 3;
    ASSERT_TRUE(read.Create(reg));
    std::atomic<int> winners{0};
    std::atomic<uint32_t> winnerValue{0};
    std::vector<std::thread> threads;
    for (uint32_t value = 1; value <= 4; ++value)
        threads.emplace_back([&, value] {
            if (Offer(read, RegReply(0, 3, value)))
            {
                ++winners;
                winnerValue = value;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(winners.load(), 1);
    EXPECT_EQ(read.Packet_Get().RegValue_Get(), winnerValue.load());
}

TEST(Monitor, UnansweredWaiterTimesOut)
{
    CTiberonClock::SpeedFactor_Set(100.0);
    MonitorP_Flash_Reply flash;
    ASSERT_TRUE(flash.Create());
    EXPECT_FALSE(Offer(flash, Received(267, 5)));
    EXPECT_FALSE(flash.ManualResetEvent().WaitOne(200));
    ExpandBuffer out;
    EXPECT_FALSE(flash.Packet_Get().FlashData_Get(out));
    CTiberonClock::SpeedFactor_Set(1.0);
}
