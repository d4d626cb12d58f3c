// What an outside sender meets at the print-data server: bytes after its job are read and counted (its
// last write succeeds, the close is clean), a refusal says why in one line, a client taken while the
// printer is busy waits for it with its connection held, a job streams only when its own print runs,
// and no client is taken once a stop has begun.
#include "ServerTestSupport.h"

#include <sys/socket.h>

#include "CCustomBoostLog.h"
#include "HostilePeers.h"
#include "LogAfter.h"
#include "Ravenholt.h"

using namespace servertest;

namespace servedwhole_test
{
// A marker in both channels; Log_After then returns what each received behind it.
std::string Mark()
{
    static int n = 0;
    const std::string marker = "served-whole mark " + std::to_string(++n);
    KLOG(Error) << marker;
    KLOG(Info) << marker;
    return marker;
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The server's close as the client sees it: 0 an orderly end, -1 a reset (or nothing in time).
int ClientEnd(int fd, int seconds = 20)
{
    timeval tv{seconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char c = 0;
    return int(::recv(fd, &c, 1, 0));
}

// The clock time the server's line gives from a peer's last byte to its close; -1 without the line.
int64_t DrainIdle_ms(const std::string& infos)
{
    const std::string what = "kept its connection open after its job: closed after ";
    const size_t at = infos.find(what);
    return at == std::string::npos ? -1 : std::stoll(infos.substr(at + what.size()));
}

// Asks pred for a while and says whether it ever held: for what must not happen meanwhile.
bool Ever(const std::function<bool()>& pred, int seconds = 2)
{
    return Until(pred, seconds);
}
} // namespace servedwhole_test

using namespace servedwhole_test;

// Each row: one print's data in the pool exactly, the client's every write taken, an orderly close (no
// reset), and one Info line for what followed the job and what ended it. A peer that keeps its side
// open is let go 2 s of clock after its last byte, and a sender queued behind it is served then.
TEST_F(CServerTest, BytesAfterTheJobAreReadAndCountedUntilThePeerCloses)
{
    const auto shape = Shape(3);
    const auto header = rastertest::Header_Make(shape);
    const auto body = Body(shape);
    std::vector<uint8_t> job = header;
    job.insert(job.end(), body.begin(), body.end());
    struct SRow
    {
        const char* what;
        std::vector<uint8_t> after;
        bool keepOpen;   // the peer sends nothing more and does not close
        const char* line; // the Info line; empty: none of "followed the job"
        int copyGap_ms = 0; // clock time between the copies of `after` (copies of the job), at the clock's own speed
    };
    auto copies = [&](int n) {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < n; ++i)
            bytes.insert(bytes.end(), job.begin(), job.end());
        return bytes;
    };
    const std::vector<SRow> rows = {
        {"one job", {}, false, ""},
        {"the same job twice", copies(1), false, "300 bytes followed the job on its connection and were not taken (1 more copy of the job)"},
        {"five times", copies(4), false, "1200 bytes followed the job on its connection and were not taken (4 more copies of the job)"},
        {"a megabyte of garbage", std::vector<uint8_t>(1 << 20, 0xEE), false,
         "1048576 bytes followed the job on its connection and were not taken"},
        {"three copies a second apart", copies(2), false,
         "600 bytes followed the job on its connection and were not taken (2 more copies of the job); the client "
         "closed its connection",
         1000},
        {"kept open after the job", {}, true, "the client kept its connection open after its job: closed after "},
        {"a copy, then kept open", copies(1), true,
         "300 bytes followed the job on its connection and were not taken (1 more copy of the job); the client kept "
         "its connection open after its job: closed after "},
    };
    ASSERT_EQ(300u, job.size());
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        const std::string mark = Mark();
        const size_t before = Message41_Paths().size();
        // A gap a loaded machine cannot stretch past the drain's 2 s.
        if (row.copyGap_ms > 0)
            CTiberonClock::SpeedFactor_Set(1.0);
        std::unique_ptr<CClient> queued;
        std::wstring firstFile;
        {
            CClient client(port);
            ASSERT_TRUE(client.Send(header));
            ASSERT_TRUE(Until([&] { return Message41_Paths().size() > before; }));
            ASSERT_TRUE(server->HotFolderFilePath_Get(firstFile));
            // In the listen backlog while the first is served.
            if (row.keepOpen)
            {
                queued = std::make_unique<CClient>(port);
                ASSERT_TRUE(queued->Send(header));
            }
            PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
            bool sent = false;
            std::thread sender([&] {
                std::vector<uint8_t> rest = body;
                if (row.copyGap_ms == 0)
                    rest.insert(rest.end(), row.after.begin(), row.after.end());
                sent = client.Send(rest);
                for (size_t at = 0; row.copyGap_ms > 0 && at < row.after.size(); at += job.size())
                {
                    CTiberonClock::Sleep_ms(uint32_t(row.copyGap_ms));
                    sent = sent && client.Send(row.after.data() + at, job.size());
                }
                sent = sent && (row.keepOpen || client.HalfClose());
            });
            auto pool = server->OutputProcessor_Share();
            ASSERT_TRUE(pool);
            EXPECT_EQ(body, Drain(*pool, body.size()));
            // The receiver is done with the job; the server still reads what follows.
            EXPECT_TRUE(server->StopCurrentClientConnection());
            sender.join();
            EXPECT_TRUE(sent) << "the client's last write was refused";
            EXPECT_TRUE(client.ClosedByServer(30));
            ExpandBuffer* extra = nullptr;
            EXPECT_FALSE(pool->full_pop(extra, 100)) << "nothing past the job's bytes enters the pool";
        }
        CTiberonClock::SpeedFactor_Set(10.0);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        if (queued)
        {
            // Taken once the first is let go: its header, sent meanwhile, is announced and waits.
            ASSERT_TRUE(Until([&] {
                std::wstring file;
                return server->HotFolderFilePath_Get(file) && file != firstFile && server->ProcessState_Get() == 17;
            }));
            PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
            ASSERT_TRUE(queued->Send(body) && queued->HalfClose());
            auto pool = server->OutputProcessor_Share();
            ASSERT_TRUE(pool);
            EXPECT_EQ(body, Drain(*pool, body.size())) << "the sender queued behind";
            EXPECT_TRUE(server->StopCurrentClientConnection());
            EXPECT_TRUE(queued->ClosedByServer(30));
            queued.reset();
            PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        }
        ASSERT_TRUE(Listening(*server));
        const std::string infos = testlog::Log_After(mark, "Info");
        if (*row.line != '\0')
            EXPECT_EQ(1u, Count(infos, row.line)) << infos;
        else
            EXPECT_EQ(0u, Count(infos, "followed the job")) << infos;
        if (row.keepOpen)
        {
            // The server's own clock, from the last byte to the close: the drain's 2 s, not the 30 s
            // read time-out.
            const int64_t idle = DrainIdle_ms(infos);
            EXPECT_GE(idle, int64_t(PrintDataStream_DrainIdle_ms)) << infos;
            EXPECT_LT(idle, int64_t(PrintDataStream_ReadTimeout_ms)) << infos;
        }
        EXPECT_EQ(0u, Message_Count(EBrannochId::Print_Cancel));
    }
}

// The close after the bytes that followed is an orderly end, not a reset: seen on the socket itself.
TEST_F(CServerTest, TheCloseAfterTrailingBytesIsNoReset)
{
    const auto shape = Shape(2);
    const auto header = rastertest::Header_Make(shape);
    const auto body = Body(shape);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(0, ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr));
    ASSERT_EQ(ssize_t(header.size()), ::send(fd, header.data(), header.size(), MSG_NOSIGNAL));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    std::vector<uint8_t> rest = body;
    rest.insert(rest.end(), 4096, 0x55);
    ASSERT_EQ(ssize_t(rest.size()), ::send(fd, rest.data(), rest.size(), MSG_NOSIGNAL));
    auto pool = server->OutputProcessor_Share();
    EXPECT_EQ(body, Drain(*pool, body.size()));
    EXPECT_TRUE(server->StopCurrentClientConnection());
    ASSERT_EQ(0, ::shutdown(fd, SHUT_WR));
    EXPECT_EQ(0, ClientEnd(fd)) << "the server's close reset the connection";
    ::close(fd);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    ASSERT_TRUE(Listening(*server));
}

// Each refused stream: one line that says why, no file, no announcement, and the server listens again.
TEST_F(CServerTest, ARefusedStreamLeavesOneLineThatSaysWhy)
{
    const auto cut = [] {
        auto header = rastertest::Header_Make(Shape(2));
        header.resize(40);
        return header;
    }();
    const auto impossible = rastertest::Header_Make(Asking(72, 1, 4, 8, 72));
    const std::string text = "# Network notes\nprinter: wide\n";
    const std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n";
    struct SRow
    {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* line;
    };
    const std::vector<SRow> rows = {
        {"a text file", {text.begin(), text.end()}, "not a print file: type =  0x654e2023"},
        {"a PDF", {pdf.begin(), pdf.end()}, "not a print file: type =  0x46445025"},
        {"a header cut after 40 bytes", cut, "header cut short after 40 bytes"},
        {"an impossible header", impossible, "header refused: bits per pixel 8 is not 1 or 2"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        const std::string mark = Mark();
        {
            CClient client(port);
            ASSERT_TRUE(client.Send(row.bytes));
            // The server judges the stream on its first bytes and may have closed before this side
            // does: the half close can find the connection gone.
            client.HalfClose();
            EXPECT_TRUE(client.ClosedByServer());
        }
        ASSERT_TRUE(Listening(*server));
        const std::string errors = testlog::Log_After(mark);
        EXPECT_EQ(1u, Count(errors, row.line)) << errors;
        EXPECT_EQ(0u, Count(errors, "failure\n")) << "a bare failure line: " << errors;
        EXPECT_EQ(0u, HotFolder_FileCount());
        EXPECT_TRUE(Message41_Paths().empty());
    }
}

// A client taken while the printer is busy: held unread until Ready, then served as any other, also
// when it has sent its whole job and closed its side meanwhile; one that closes having sent nothing is
// let go with a line; a stop ends the wait.
TEST_F(CServerTest, AClientTakenWhileThePrinterIsBusyWaitsForReady)
{
    {
        // The whole job sent and the sending side closed, as a spooler does.
        const auto shape = Shape(4);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Busy);
        CClient client(port);
        std::vector<uint8_t> job = rastertest::Header_Make(shape);
        const auto body = Body(shape);
        job.insert(job.end(), body.begin(), body.end());
        ASSERT_TRUE(client.Send(job));
        ASSERT_TRUE(client.HalfClose());
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 5; }));
        // Held: nothing read, nothing announced, the connection open.
        EXPECT_FALSE(Ever([&] { return server->ProcessState_Get() != 5 || !Message41_Paths().empty(); }));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
        auto pool = server->OutputProcessor_Share();
        ASSERT_TRUE(pool);
        EXPECT_EQ(body, Drain(*pool, body.size()));
        EXPECT_TRUE(server->StopCurrentClientConnection());
        EXPECT_TRUE(client.ClosedByServer());
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        ASSERT_TRUE(Listening(*server));
    }
    {
        // Gone with nothing sent: closed, said so, listening again once Ready.
        const std::string mark = Mark();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Busy);
        {
            CClient client(port);
            ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 5; }));
        }
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 3; }));
        EXPECT_EQ(1u, Count(testlog::Log_After(mark, "Info"), "closed its connection while it waited for the printer"));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        ASSERT_TRUE(Listening(*server));
    }
    // A stop ends the wait at once, and the held client is taken no further.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Busy);
    CClient held(port);
    ASSERT_TRUE(held.Send(rastertest::Header_Make(Shape(2))));
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 5; }));
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_TRUE(server->StopAndWaitExit(CTiberonClock::Infinite));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5));
    EXPECT_EQ(1u, Message41_Paths().size());
    server.reset();
}

// With the queue's answer in place the data of an announced job waits while another job prints, and the
// end of that print does not end the client; its own print then takes the data.
TEST_F(CServerTest, AJobStreamsOnlyWhileItsOwnPrintRuns)
{
    std::mutex mutex;
    std::wstring printing;
    Ravenholt::PrintingJobQuery_Set([&](std::wstring& path) {
        const std::lock_guard<std::mutex> lock(mutex);
        path = printing;
        return !printing.empty();
    });
    const auto shape = Shape(3);
    const auto body = Body(shape);
    CClient client(port);
    ASSERT_TRUE(client.Send(rastertest::Header_Make(shape)));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    std::wstring mine;
    ASSERT_TRUE(server->HotFolderFilePath_Get(mine));
    EXPECT_TRUE(server->HotFolderFile_IsServed(mine));
    EXPECT_FALSE(server->HotFolderFile_IsServed((HotFolder() / "other.prt").wstring()));
    ASSERT_TRUE(client.Send(body));
    auto pool = server->OutputProcessor_Share();
    ASSERT_TRUE(pool);
    // Another job prints, then ends.
    {
        const std::lock_guard<std::mutex> lock(mutex);
        printing = (HotFolder() / "a.prn").wstring();
    }
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    EXPECT_FALSE(Ever([&] { return server->ProcessState_Get() != 17 || pool->full_element_count() != 0; }))
        << "another job's print took this client's data";
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    EXPECT_FALSE(Ever([&] { return server->ProcessState_Get() != 17; })) << "the end of another print ended the client";
    EXPECT_TRUE(server->IsRunningOfClient());
    // Its own print.
    {
        const std::lock_guard<std::mutex> lock(mutex);
        printing = mine;
    }
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    EXPECT_EQ(body, Drain(*pool, body.size()));
    EXPECT_TRUE(server->StopCurrentClientConnection());
    ASSERT_TRUE(client.HalfClose());
    EXPECT_TRUE(client.ClosedByServer());
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    ASSERT_TRUE(Listening(*server));
    Ravenholt::PrintingJobQuery_Set(nullptr);
}

// Once a stop has begun no client is taken, even one already waiting in the backlog.
TEST_F(CServerTest, NoClientIsTakenOnceAStopHasBegun)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Busy);
    {
        // Taken while busy and gone: the server then waits for Ready, not in an accept.
        CClient gone(port);
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 5; }));
    }
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 3; }));
    CClient waiting(port);
    ASSERT_TRUE(waiting.Send(rastertest::Header_Make(Shape(2))));
    server->StopAndWaitExit(0);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    EXPECT_TRUE(server->StopAndWaitExit(CTiberonClock::Infinite));
    EXPECT_TRUE(Message41_Paths().empty());
    EXPECT_EQ(0u, HotFolder_FileCount());
    server.reset();
}
