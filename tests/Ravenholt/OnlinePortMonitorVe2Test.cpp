// The compressed print-data server through the component's stand-in over loopback: whole jobs, the
// header types it refuses, the consumer's stops, a client that vanishes and closes from other threads.
#include "ServerTestSupport.h"

#include <atomic>

#include "CCustomBoostLog.h"
#include "CPrintDataStream.h"
#include "LogAfter.h"
#include "StringUtils.h"

using namespace servertest;

namespace
{
// Each full buffer of a job as the consumer takes it.
std::vector<std::vector<uint8_t>> Chunks_Drain(CRyxPtrQueueBuffer<ExpandBuffer>& pool, size_t bytes)
{
    std::vector<std::vector<uint8_t>> chunks;
    size_t got = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (got < bytes && std::chrono::steady_clock::now() < end)
    {
        ExpandBuffer* buffer = nullptr;
        if (!pool.full_pop(buffer, 50) || !buffer)
            continue;
        chunks.emplace_back(buffer->m_buffer, buffer->m_buffer + buffer->m_validLen);
        got += size_t(buffer->m_validLen);
        pool.empty_push(buffer, 1000);
    }
    return chunks;
}

// One job through a server: its file, the messages 41 while printing waits, and its chunks.
template <class TClient>
std::vector<std::vector<uint8_t>> Job_Chunks(COnlinePortMonitor_Base& server, int port,
                                             const rastertest::SRasterShape& shape, size_t& messages41)
{
    const auto header = rastertest::Header_Make(shape);
    const auto body = Body(shape);
    TClient client(port);
    EXPECT_TRUE(client.Send(header));
    EXPECT_TRUE(Until([] { return !Message41_Paths().empty(); }));
    std::wstring path;
    EXPECT_TRUE(server.HotFolderFilePath_Get(path));
    EXPECT_EQ(header, rastertest::File_Read(FileHelper::fs_path(path))) << "the header as received";
    // Printing waits over 10 s of clock time.
    const int64_t waitFrom = CTiberonClock::Now_ms();
    EXPECT_TRUE(Until([&] { return CTiberonClock::Now_ms() - waitFrom > 12000; }));
    messages41 = Message41_Paths().size();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    std::thread sender([&] { client.Send(body); });
    auto chunks = Chunks_Drain(*server.OutputProcessor_Share(), body.size());
    sender.join();
    EXPECT_TRUE(client.ClosedByServer()) << "every announced byte arrived";
    EXPECT_TRUE(server.StopCurrentClientConnection());
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    EXPECT_TRUE(Until([&] { return server.ProcessState_Get() == 4; }));
    return chunks;
}
} // namespace

TEST_F(CVisionServerTest, DeflatedJobFillsThePoolAsThePlainServerDoes)
{
    // 18-byte lines, 4 colours: 576000 bytes in whole-line chunks, the last one shorter.
    const auto shape = Shape(8000);
    size_t messages41 = 0;
    const auto compressed = Job_Chunks<CDeflateClient>(*server, port, shape, messages41);
    EXPECT_EQ(1u, messages41) << "announced once however long printing waits";
    EXPECT_EQ(1u, HotFolder_FileCount());
    SRipFileHeadInfo_QH_0x4557524B_1 form{};
    ASSERT_TRUE(server->RipFileHeaderInfo_Get(form));
    EXPECT_EQ(0, std::memcmp(&form, rastertest::Header_Make(shape).data(), sizeof form));

    std::vector<uint8_t> joined;
    for (const auto& chunk : compressed)
    {
        EXPECT_EQ(0u, chunk.size() % 18) << "whole lines";
        joined.insert(joined.end(), chunk.begin(), chunk.end());
    }
    EXPECT_EQ(Body(shape), joined);
    ASSERT_GE(compressed.size(), 3u);
    EXPECT_LT(compressed.back().size(), compressed.front().size());

    // The same job through the plain server gives the same chunks.
    CM_Helper::Recorder_Start();
    COnlinePortMonitor_Ve1 plain;
    ASSERT_TRUE(plain.Create());
    ASSERT_TRUE(Until([&] { return plain.ProcessState_Get() == 4 && plain.BoundPort_Get() != 0; }));
    size_t plainMessages41 = 0;
    EXPECT_EQ(compressed, Job_Chunks<CClient>(plain, plain.BoundPort_Get(), shape, plainMessages41));
    EXPECT_GT(plainMessages41, 1u) << "the plain server announces again while printing waits";
    EXPECT_TRUE(plain.StopAndWaitExit(CTiberonClock::Infinite));

    Job_ServeIntact(Shape(3));
}

TEST_F(CVisionServerTest, HeaderTypesNotServedEndThatClientOnly)
{
    struct SCase
    {
        uint32_t magic;
        const char* logged;
    };
    for (const SCase& c : {SCase{0x41564F51, "is not served"}, SCase{0x00005555, "is not served"},
                           SCase{0x6D626F71, "is not served"}, SCase{0x18022502, "type =  0x18022502"}})
    {
        SCOPED_TRACE(c.magic);
        settingstest::CErrorLogMark log;
        auto shape = Shape(2);
        shape.magic = c.magic;
        CDeflateClient client(port);
        ASSERT_TRUE(client.Send(rastertest::Header_Make(shape)));
        EXPECT_TRUE(client.ClosedByServer());
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4; }));
        EXPECT_TRUE(log.Has(c.logged));
        EXPECT_FALSE(log.Has("m_processState = ")) << "the server thread goes on";
        EXPECT_TRUE(server->joinable());
    }
    EXPECT_EQ(0u, HotFolder_FileCount());
    EXPECT_TRUE(Message41_Paths().empty());
    Job_ServeIntact(Shape(4));
}

TEST_F(CVisionServerTest, ConsumerStopEndsTheJobWithoutACancel)
{
    // Every empty buffer taken away: the server waits for one in state 18.
    {
        const auto shape = Shape(50);
        CDeflateClient client(port);
        ASSERT_TRUE(client.Send(rastertest::Header_Make(shape)));
        ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
        auto pool = server->OutputProcessor_Share();
        std::vector<std::unique_ptr<ExpandBuffer>> taken;
        for (ExpandBuffer* buffer = nullptr; pool->empty_pop(buffer, 0);)
            taken.emplace_back(buffer);
        ASSERT_EQ(size_t(PrintDataStream_PoolBuffers), taken.size());
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
        ASSERT_TRUE(client.Send(Body(shape)));
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 18; }));
        EXPECT_TRUE(server->StopCurrentClientConnection());
        EXPECT_TRUE(client.ClosedByServer());
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 3 || server->ProcessState_Get() == 4; }));
        EXPECT_EQ(0, pool->full_element_count());
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    }
    // A chunk short inside the data (state 19): the stop is the consumer's, no broken connection.
    {
        const auto shape = Shape(50);
        CDeflateClient client(port);
        ASSERT_TRUE(client.Send(rastertest::Header_Make(shape)));
        ASSERT_TRUE(Until([] { return Message41_Paths().size() == 2; }));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
        ASSERT_TRUE(client.Send(Body(shape).data(), 100));
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 19; }));
        EXPECT_TRUE(server->StopCurrentClientConnection());
        EXPECT_TRUE(client.ClosedByServer());
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 3 || server->ProcessState_Get() == 4; }));
    }
    EXPECT_EQ(0u, Message_Count(EBrannochId::Print_Cancel));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    // A header short (state 9): the stop closes that client.
    {
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4; }));
        CDeflateClient client(port);
        ASSERT_TRUE(client.Send(rastertest::Header_Make(Shape(2)).data(), 40));
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 9; }));
        EXPECT_TRUE(server->StopCurrentClientConnection());
        EXPECT_TRUE(client.ClosedByServer());
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4; }));
    }
    EXPECT_EQ(2u, HotFolder_FileCount());
    Job_ServeIntact(Shape(3));
}

TEST_F(CVisionServerTest, ClientVanishingMidDataBreaksTheJobAtOnce)
{
    const auto shape = Shape(50);
    auto client = std::make_unique<CDeflateClient>(port);
    ASSERT_TRUE(client->Send(rastertest::Header_Make(shape)));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    ASSERT_TRUE(client->Send(Body(shape).data(), 100));
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 19; }));
    const int64_t goneAt = CTiberonClock::Now_ms();
    client.reset();
    ASSERT_TRUE(Until([] { return Message_Count(EBrannochId::Print_Cancel) == 1; }));
    EXPECT_LT(CTiberonClock::Now_ms() - goneAt, int64_t(PrintDataStream_ReadTimeout_ms)) << "not the stall time-out";
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4; }));
    Job_ServeIntact(Shape(2));
}

// A sender that keeps its stream open after its job is let go 2 s of clock after its last byte (the
// server's own record), with one line that says so; the next sender is served.
TEST_F(CVisionServerTest, ASenderKeepingItsStreamOpenAfterItsJobIsLetGoAfterTheDrainIdle)
{
    const std::string mark = "vision drain idle mark";
    KLOG(Info) << mark;
    const auto shape = Shape(3);
    const auto body = Body(shape);
    {
        CDeflateClient client(port);
        ASSERT_TRUE(client.Send(rastertest::Header_Make(shape)));
        ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
        ASSERT_TRUE(client.Send(body));
        EXPECT_EQ(body, Drain(*server->OutputProcessor_Share(), body.size()));
        EXPECT_TRUE(server->StopCurrentClientConnection());
        EXPECT_TRUE(client.ClosedByServer(30));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4; }));
    }
    const std::string infos = testlog::Log_After(mark, "Info");
    const std::string what = "the client kept its connection open after its job: closed after ";
    const size_t at = infos.find(what);
    ASSERT_NE(at, std::string::npos) << infos;
    EXPECT_EQ(infos.find(what, at + 1), std::string::npos) << "one line: " << infos;
    const int64_t idle = std::stoll(infos.substr(at + what.size()));
    EXPECT_GE(idle, int64_t(PrintDataStream_DrainIdle_ms)) << infos;
    EXPECT_LT(idle, int64_t(PrintDataStream_ReadTimeout_ms)) << infos;
    EXPECT_EQ(0u, Message_Count(EBrannochId::Print_Cancel));
    Job_ServeIntact(Shape(2));
}

TEST_F(CVisionServerTest, ClientClosedFromTwoThreadsWhileTheServerReads)
{
    VisionInterface* vision = server->Vision_Get();
    ASSERT_NE(nullptr, vision);
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        const auto shape = Shape(200000);
        CDeflateClient client(port);
        ASSERT_TRUE(client.Send(rastertest::Header_Make(shape)));
        ASSERT_TRUE(Until([&] { return Message41_Paths().size() == size_t(round + 1); }));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
        std::thread sender([&] { client.Send(Body(shape)); });
        auto pool = server->OutputProcessor_Share();
        std::atomic<bool> draining{true};
        std::thread consumer([&] {
            while (draining)
            {
                ExpandBuffer* buffer = nullptr;
                if (pool->full_pop(buffer, 10) && buffer)
                    pool->empty_push(buffer, 1000);
            }
        });
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() >= 18; }));
        std::atomic<int> closes{0};
        auto closer = [&] {
            for (int i = 0; i < 200; ++i, ++closes)
                EXPECT_TRUE(vision->Client_Close());
        };
        std::thread a(closer), b(closer);
        a.join();
        b.join();
        EXPECT_TRUE(client.ClosedByServer());
        sender.join();
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 21 || server->ProcessState_Get() <= 4; }));
        server->StopCurrentClientConnection();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4; }));
        draining = false;
        consumer.join();
        EXPECT_EQ(400, closes.load());
    }
    Job_ServeIntact(Shape(3));
}

TEST_F(CServerSettings, WholeJobSentAndClosedBeforeTheAcceptIsServed)
{
    // A component that has the whole stream inflated, and ended, by the time it is asked.
    const auto shape = Shape(10);
    SFakeComponent component;
    component.vision.accepts = 1;
    component.vision.stream = rastertest::Header_Make(shape);
    const auto body = Body(shape);
    component.vision.stream.insert(component.vision.stream.end(), body.begin(), body.end());
    COnlinePortMonitor_Ve2 server(component.Binding());
    ASSERT_TRUE(server.Create());
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    EXPECT_EQ(body, Drain(*server.OutputProcessor_Share(), body.size()));
    EXPECT_TRUE(server.StopCurrentClientConnection());
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    ASSERT_TRUE(Until([&] { return server.ProcessState_Get() == 4; }));
    EXPECT_EQ(0u, Message_Count(EBrannochId::Print_Cancel));
}
