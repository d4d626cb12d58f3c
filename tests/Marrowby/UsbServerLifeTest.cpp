// The USB station server's connection handling against hostile peers, each followed by a good client
// that is served normally, and its life cycle: off, stops, restart, an accept fault, and the process
// ending with both servers alive.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <thread>

#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "StationFixture.h"

namespace marrowbytest
{
namespace
{
class UsbServerLifeTest : public StationUsbTest
{
protected:
    // A new client gets its request answered.
    void Good_Client_Served()
    {
        StationClient client;
        Connect(client);
        const SSocketPacketData reply = Exchange(client, Packet(9, 0, 4.0f));
        EXPECT_EQ(Bytes_Of(reply), Bytes_Of(Packet(9, 1, 0.0f)));
    }

    // The server drops the connection and listens again.
    static void Dropped(StationClient& client)
    {
        EXPECT_TRUE(client.Closed_By_Server());
        client.Close();
    }
};
} // namespace

TEST_F(UsbServerLifeTest, HostilePeersNeverStopTheServer)
{
    {
        SCOPED_TRACE("garbage");
        std::mt19937 random(7);
        std::vector<uint8_t> bytes(1000);
        for (auto& b : bytes)
            b = uint8_t(random() % 64 + 100); // commands above 18 only
        StationClient client;
        Connect(client);
        ASSERT_TRUE(client.Send(bytes.data(), bytes.size()));
        Dropped(client);
    }
    Good_Client_Served();
    for (const size_t cut : {size_t(1), size_t(100), size_t(308)})
    {
        SCOPED_TRACE("request cut at " + std::to_string(cut));
        const SSocketPacketData request = Packet(9);
        StationClient client;
        Connect(client);
        ASSERT_TRUE(client.Send(&request, cut));
        client.Close();
        Good_Client_Served();
    }
    {
        SCOPED_TRACE("two requests in one segment");
        SSocketPacketData two[2] = {Packet(14, 3, 1.0f), Packet(9, 2, 2.0f)};
        StationClient client;
        Connect(client);
        ASSERT_TRUE(client.Send(two, sizeof two));
        SSocketPacketData reply;
        ASSERT_TRUE(client.Read(reply));
        EXPECT_EQ(Bytes_Of(reply), Bytes_Of(Packet(14, 0, 1.0f)));
        ASSERT_TRUE(client.Read(reply));
        EXPECT_EQ(Bytes_Of(reply), Bytes_Of(Packet(9, 1, 0.0f)));
    }
    {
        SCOPED_TRACE("a stall inside a request");
        const SSocketPacketData request = Packet(9);
        StationClient client;
        Connect(client);
        const int64_t start_ms = CTiberonClock::Now_ms();
        ASSERT_TRUE(client.Send(&request, 100));
        Dropped(client);
        EXPECT_GE(CTiberonClock::Now_ms() - start_ms, CStationServer_Base::Request_Complete_ms);
    }
    Good_Client_Served();
    {
        SCOPED_TRACE("a few hundred short connections");
        for (int i = 0; i < 300; ++i)
        {
            StationClient client;
            ASSERT_TRUE(client.Connect(Server().BoundPort_Get()));
        }
    }
    Good_Client_Served();
    {
        SCOPED_TRACE("keepalive");
        StationClient client;
        Connect(client);
        EXPECT_EQ(Exchange(client, Packet(14)).cmd, 14);
        CustomAsioServer::SKeepalive keepalive;
        ASSERT_TRUE(Server().ClientKeepalive_Get(keepalive));
        EXPECT_EQ(keepalive, (CustomAsioServer::SKeepalive{60, 10, 3}));
    }
}

// An idle connection between requests stays open however long; the station keeps it for its reports.
TEST_F(UsbServerLifeTest, AnIdleConnectionStaysOpen)
{
    StationClient client;
    Connect(client);
    EXPECT_EQ(Exchange(client, Packet(14)).cmd, 14);
    CTiberonClock::SpeedFactor_Set(100.0);
    const int64_t until = CTiberonClock::Now_ms() + 3 * CStationServer_Base::Request_Complete_ms;
    CTiberonClock::Sleep_ms(uint32_t(until - CTiberonClock::Now_ms()));
    CTiberonClock::SpeedFactor_Set(ClockFactor);
    EXPECT_EQ(Exchange(client, Packet(14)).cmd, 14);
    EXPECT_EQ(Server().Drops_Get(), 0);
}

// A station that stops reading while reports are due: the poster of 71 returns at once, and the server
// drops the connection at the send limit, then serves the next client.
TEST_F(UsbServerLifeTest, APeerThatStopsReadingIsDroppedAtTheSendLimit)
{
    StationClient client;
    ASSERT_TRUE(client.Connect(Server().BoundPort_Get(), 1024));
    EXPECT_EQ(Exchange(client, Packet(14)).cmd, 14);
    int64_t longestPost_ms = 0;
    for (int i = 0; i < 200000 && Server().SendFailures_Get() == 0; ++i)
    {
        const int64_t before = CTiberonClock::Now_ms();
        EXPECT_TRUE(CM_Helper::post_message(EBrannochId::Print_Abort, nullptr, 0));
        longestPost_ms = std::max(longestPost_ms, CTiberonClock::Now_ms() - before);
        if (i % 64 == 63)
            std::this_thread::yield();
    }
    ASSERT_TRUE(Eventually([] { return Server().SendFailures_Get() > 0; }));
    EXPECT_LT(longestPost_ms, CStationServer_Base::Send_Limit_ms);
    EXPECT_TRUE(client.Closed_By_Server());
    Good_Client_Served();
}

TEST_F(UsbServerLifeTest, PortZeroSwitchesTheServerOff)
{
    ASSERT_TRUE(Server().StopAndWaitExit(10000));
    const int watches = Server().WatchStarts_Get();
    Server().Port_Set(0);
    ASSERT_TRUE(Server().Start("ReportStatus"));
    EXPECT_TRUE(Server().Wait_Exit(10000));
    EXPECT_EQ(Server().BoundPort_Get(), 0);
    EXPECT_EQ(Server().WatchStarts_Get(), watches);
}

// A stop ends the thread within the stop's wait, whether it waits for a client or a client is idle; the
// server starts again with a new watch thread that watches the moves.
TEST_F(UsbServerLifeTest, StopsAndRestart)
{
    EXPECT_TRUE(Server().StopAndWaitExit(10000));
    Server_Start(Server());
    StationClient client;
    Connect(client);
    EXPECT_EQ(Exchange(client, Packet(14)).cmd, 14);
    EXPECT_TRUE(Server().StopAndWaitExit(10000));
    EXPECT_TRUE(client.Closed_By_Server());

    const int watches = Server().WatchStarts_Get();
    Server_Start(Server());
    EXPECT_EQ(Server().WatchStarts_Get(), watches + 1);
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Move, {EMotorId::Y, 6000, 600, 0, 10}, false));
    Connect(client);
    EXPECT_EQ(Bytes_Of(Exchange(client, Packet(4, 10, 1.0f))), Bytes_Of(Packet(4, 10, 1.0f)));
    SSocketPacketData report;
    if (client.m_reports.empty())
    {
        ASSERT_TRUE(client.Read(report));
    }
    else
        report = client.m_reports.front();
    EXPECT_EQ(Bytes_Of(report), Bytes_Of(Packet(19, 1)));
}

// A run that ends by itself (its port taken by another program) ends its watch thread too: a start after
// it serves, and a stop after that returns.
TEST_F(UsbServerLifeTest, AStartAfterASelfEndedRunServes)
{
    ASSERT_TRUE(Server().StopAndWaitExit(10000));
    // Another listener holds a port; the server is given that one.
    const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(holder, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(holder, 1), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length), 0);
    Server().AnyPort_Test_Set(false);
    Server().Port_Set(ntohs(address.sin_port));
    const int watches = Server().WatchStarts_Get();
    ASSERT_TRUE(Server().Start("ReportStatus"));
    EXPECT_TRUE(Server().Wait_Exit(10000));
    EXPECT_EQ(Server().WatchStarts_Get(), watches + 1);
    EXPECT_FALSE(Server().WatchJoinable_Get());
    ::close(holder);

    Server().Port_Set(UsbPort_Set);
    Server_Start(Server());
    EXPECT_EQ(Server().WatchStarts_Get(), watches + 2);
    Good_Client_Served();
    EXPECT_TRUE(Server().StopAndWaitExit(10000));
    EXPECT_FALSE(Server().WatchJoinable_Get());
    Server_Start(Server());  // for the fixture's stop
}

// An accept that fails ends no service: the server waits a second of clock time and listens again.
TEST_F(UsbServerLifeTest, AnAcceptFaultIsFollowedByListeningAgain)
{
    ASSERT_TRUE(Server().StopAndWaitExit(10000));
    const int errors = Server().AcceptErrors_Get();
    const int listens = Server().Listens_Get();
    Server().AcceptFaults_Set(1);
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Server().Start("ReportStatus"));
    ASSERT_TRUE(Eventually([&] { return Server().AcceptErrors_Get() == errors + 1; }));
    // The socket of the start, then the one made after the failed accept.
    ASSERT_TRUE(Eventually([&] { return Server().Listens_Get() == listens + 2; }));
    Good_Client_Served();
    EXPECT_TRUE(Server().IsRunning());
    EXPECT_NE(Log_After(mark).find("failure"), std::string::npos);
}

// The process ends with both servers running, one with a client: the library's teardown stops, waits for
// and deletes them, cleanly under the sanitizers.
TEST(StationServersEnd, TheProcessEndsWithBothServersAlive)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Server_ExternalCommunicate_Usb& usb = Server_ExternalCommunicate_Usb_get();
            usb.Port_Set(UsbPort_Set);
            Server_Start(usb);
            Server_Start(Server_ExternalCommunicate_get());
            StationClient client;
            if (!client.Connect(usb.BoundPort_Get()) || !client.Send(Packet(14)))
                std::exit(3);
            SSocketPacketData reply;
            if (!client.Read(reply))
                std::exit(4);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
} // namespace marrowbytest
