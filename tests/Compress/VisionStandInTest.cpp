// The compression component's stand-in over loopback: the plain stream comes out intact, at most
// 4 MiB ahead of the reader, broken streams end the client with a reason, one client at a time, and
// Client_Close is safe from other threads during any other operation.
#include "StreamClient.h"

#include <atomic>
#include <cstdlib>
#include <random>
#include <string>

#include <boost/dll/shared_library.hpp>

#include "VisionInterface.h"

using namespace streamclient;

namespace
{
constexpr int64_t Ahead_Max = int64_t(4) << 20;

// Bytes a raster job might hold: runs and repeats with some noise, so zlib has work to do.
std::vector<uint8_t> Plain_Make(size_t n, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = (i / 64) % 3 == 0 ? uint8_t(random()) : uint8_t(i / 7);
    return bytes;
}

class VisionStandIn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("COMPRESS_PORT", "0", 1);
        m_module.load(COMPRESS_MODULE);
        m_create = &m_module.get<VisionCreate_Function>(VisionExport_Create);
        m_release = &m_module.get<VisionRelease_Function>(VisionExport_Release);
        m_port = &m_module.get<VisionTestBoundPort_Function>(VisionExport_TestBoundPort);
        vision = m_create();
        ASSERT_NE(nullptr, vision);
        ASSERT_TRUE(vision->Server_Start());
        port = m_port();
        ASSERT_NE(0, port);
    }
    void TearDown() override
    {
        m_release();
        ::unsetenv("COMPRESS_PORT");
    }
    // Asks for a client until one is there.
    void Accept() { ASSERT_TRUE(Until([&] { return vision->Client_Accept(); })); }
    std::vector<uint8_t> Read(size_t n)
    {
        std::vector<uint8_t> bytes(n);
        EXPECT_TRUE(vision->Data_Read(bytes.data(), int32_t(n)));
        return bytes;
    }
    void Release_And_Create()
    {
        m_release();
        vision = m_create();
    }
    int BoundPort() { return m_port(); }

    VisionInterface* vision = nullptr;
    int port = 0;

private:
    boost::dll::shared_library m_module;
    VisionCreate_Function* m_create = nullptr;
    VisionRelease_Function* m_release = nullptr;
    VisionTestBoundPort_Function* m_port = nullptr;
};
} // namespace

TEST_F(VisionStandIn, PlainStreamComesOutIntactAndItsEndIsReported)
{
    for (size_t piece : {size_t(1), size_t(7), size_t(4096), size_t(1) << 20})
    {
        SCOPED_TRACE(piece);
        const auto plain = Plain_Make(3 << 20, uint32_t(piece));
        CDeflateClient client(port);
        std::thread sender([&] {
            for (size_t at = 0; at < plain.size(); at += 100000)
                client.Send(plain.data() + at, std::min<size_t>(100000, plain.size() - at));
            client.Finish();
        });
        Accept();
        EXPECT_EQ(0, vision->Client_Error()) << "more can come";
        std::vector<uint8_t> got;
        while (got.size() < plain.size())
        {
            const auto bytes = Read(std::min(piece, plain.size() - got.size()));
            got.insert(got.end(), bytes.begin(), bytes.end());
        }
        sender.join();
        EXPECT_TRUE(got == plain);
        ASSERT_TRUE(Until([&] { return vision->Client_Error() != 0; }));
        EXPECT_EQ(VisionClient_Ended, vision->Client_Error());
        EXPECT_EQ(0, vision->Data_Available());
        uint8_t byte = 0;
        EXPECT_FALSE(vision->Data_Read(&byte, 1)) << "more than can still come";
        EXPECT_TRUE(vision->Client_Close());
        EXPECT_TRUE(client.ClosedByServer());
    }
}

TEST_F(VisionStandIn, InflatesAtMostFourMiBAheadThenStopsReading)
{
    // Incompressible bytes stored as they are: the compressed stream is as long as the plain one.
    const size_t total = size_t(64) << 20;
    std::vector<uint8_t> plain(total);
    std::mt19937 random(7);
    for (auto& byte : plain)
        byte = uint8_t(random());
    CDeflateClient client(port, Z_NO_COMPRESSION);
    std::atomic<size_t> sent{0};
    std::thread sender([&] {
        for (size_t at = 0; at < total; at += 65536, sent += 65536)
            client.Send(plain.data() + at, 65536);
        client.Finish();
    });
    Accept();
    ASSERT_TRUE(Until([&] { return vision->Data_Available() == Ahead_Max; }));
    // The sender stalls once the socket buffers are full: the component reads no further.
    size_t stalledAt = 0;
    ASSERT_TRUE(Until([&] {
        const size_t before = sent.load();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stalledAt = sent.load();
        return stalledAt == before;
    }));
    EXPECT_EQ(Ahead_Max, vision->Data_Available());
    EXPECT_LT(stalledAt, total / 2);
    std::vector<uint8_t> got(total);
    for (size_t at = 0; at < total; at += 1 << 20)
        ASSERT_TRUE(vision->Data_Read(got.data() + at, 1 << 20));
    sender.join();
    EXPECT_TRUE(got == plain);
    ASSERT_TRUE(Until([&] { return vision->Client_Error() == VisionClient_Ended; }));
}

TEST_F(VisionStandIn, BrokenStreamsEndTheClientWithTheirReason)
{
    const auto plain = Plain_Make(1000, 3);
    struct SCase
    {
        const char* name;
        std::function<void(CDeflateClient&)> send;
        int64_t error;
        int64_t readable;
    };
    const std::vector<SCase> cases = {
        {"not a deflate stream", [&](CDeflateClient& c) { c.Wire_Send(plain.data(), plain.size()); }, VisionClient_BadData, 0},
        {"cut after 100 bytes", [&](CDeflateClient& c) { c.Send(plain.data(), 100); }, VisionClient_Lost, 100},
        {"closed at once", [](CDeflateClient&) {}, VisionClient_Lost, 0},
        {"ended", [&](CDeflateClient& c) { c.Send(plain); c.Finish(); }, VisionClient_Ended, 1000},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        {
            CDeflateClient client(port);
            c.send(client);
        }
        Accept();
        ASSERT_TRUE(Until([&] { return vision->Client_Error() != 0; }));
        EXPECT_EQ(c.error, vision->Client_Error());
        EXPECT_EQ(c.readable, vision->Data_Available());
        std::vector<uint8_t> bytes(size_t(c.readable) + 1);
        EXPECT_FALSE(vision->Data_Read(bytes.data(), int32_t(bytes.size())));
        if (c.readable > 0)
        {
            ASSERT_TRUE(vision->Data_Read(bytes.data(), int32_t(c.readable)));
            EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + c.readable, bytes.begin()));
        }
        EXPECT_FALSE(vision->Data_Read(bytes.data(), -1));
        EXPECT_TRUE(vision->Client_Close());
    }
}

TEST_F(VisionStandIn, OneClientAtATime)
{
    CDeflateClient first(port), second(port);
    ASSERT_TRUE(first.Send("first", 5));
    ASSERT_TRUE(second.Send("second", 6));
    Accept();
    EXPECT_EQ(std::vector<uint8_t>({'f', 'i'}), Read(2));
    EXPECT_TRUE(vision->Client_Accept()) << "the current client is still served";
    EXPECT_EQ(std::vector<uint8_t>({'r', 's', 't'}), Read(3));
    EXPECT_TRUE(vision->Client_Close());
    EXPECT_EQ(VisionClient_Closed, vision->Client_Error());
    EXPECT_TRUE(first.ClosedByServer());
    Accept();
    EXPECT_EQ(std::vector<uint8_t>({'s', 'e', 'c', 'o', 'n', 'd'}), Read(6));
}

TEST_F(VisionStandIn, ClientCloseFromTwoThreadsDuringTheOtherOperations)
{
    uint8_t byte = 0;
    EXPECT_TRUE(vision->Client_Close()) << "without a client";
    EXPECT_EQ(VisionClient_Closed, vision->Client_Error());
    EXPECT_EQ(0, vision->Data_Available());
    EXPECT_FALSE(vision->Data_Read(&byte, 1));
    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE(round);
        const auto plain = Plain_Make(size_t(8) << 20, uint32_t(round));
        CDeflateClient client(port);
        std::thread sender([&] { client.Send(plain); }); // never finished: more can always come
        Accept();
        std::atomic<bool> reading{true};
        std::thread reader([&] {
            std::vector<uint8_t> buffer(size_t(16) << 20);
            while (vision->Data_Available() >= 0 && vision->Data_Read(buffer.data(), int32_t(round % 2 ? 1 << 20 : 16 << 20)))
            {
            }
            reading = false;
        });
        auto closer = [&] {
            for (int i = 0; i < 100; ++i)
                EXPECT_TRUE(vision->Client_Close());
        };
        std::thread a(closer), b(closer);
        a.join();
        b.join();
        reader.join();
        EXPECT_FALSE(reading.load());
        EXPECT_EQ(VisionClient_Closed, vision->Client_Error());
        EXPECT_TRUE(client.ClosedByServer());
        sender.join();
    }
}

TEST_F(VisionStandIn, PortComesFromTheEnvironment)
{
    struct SCase
    {
        const char* value; // null: unset
        bool starts;
        int port; // 0: any free port
    };
    for (const SCase& c : {SCase{"0", true, 0}, SCase{nullptr, true, 9101}, SCase{"abc", false, 0},
                           SCase{"70000", false, 0}, SCase{"-1", false, 0}, SCase{"91x", false, 0}})
    {
        SCOPED_TRACE(c.value ? c.value : "unset");
        if (c.value)
            ::setenv("COMPRESS_PORT", c.value, 1);
        else
            ::unsetenv("COMPRESS_PORT");
        Release_And_Create();
        EXPECT_EQ(0, BoundPort());
        EXPECT_EQ(c.starts, vision->Server_Start());
        if (c.starts && c.port != 0)
        {
            EXPECT_EQ(c.port, BoundPort());
        }
        EXPECT_EQ(c.starts, BoundPort() != 0);
        EXPECT_FALSE(vision->Client_Accept());
    }
}
