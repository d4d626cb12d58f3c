// The network receiver against the print-data server on loopback with a test client: bands of
// bandLineCount rows cut from the received lines, long lines cut with their padding cleared, the end of
// the job and the owner's stop both closing the client's connection, and the header checks.
#include "ServerTestSupport.h"

#include <thread>

#include "Ravenholt.h"
#include "SourceBandReceiver.h"
#include "StageTestSupport.h"

using namespace servertest;

namespace
{
class SourceBandReceiverTest : public CServerSettings
{
protected:
    void SetUp() override
    {
        CServerSettings::SetUp();
        ASSERT_TRUE(Ravenholt::Initialize());
        m_server = dynamic_cast<COnlinePortMonitor_Ve1*>(Ravenholt_Global::OnlinePortMonitor());
        ASSERT_NE(nullptr, m_server);
        ASSERT_TRUE(Until([&] { return m_server->BoundPort_Get() != 0 && m_server->ProcessState_Get() == 4; }));
    }
    void TearDown() override
    {
        EXPECT_TRUE(Ravenholt::UnInitialize());
        CServerSettings::TearDown();
    }

    // Connects, sends the header and waits until the job is announced and printing.
    std::unique_ptr<CClient> Job_Start(const rastertest::SRasterShape& shape)
    {
        const size_t before = Message41_Paths().size();
        auto client = std::make_unique<CClient>(m_server->BoundPort_Get());
        EXPECT_TRUE(client->Connected());
        EXPECT_TRUE(client->Send(rastertest::Header_Make(shape)));
        EXPECT_TRUE(Until([&] { return Message41_Paths().size() > before; }));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
        // The server takes data (or waits for the end of the job) only once it has seen the printing.
        EXPECT_TRUE(Until([&] { return m_server->ProcessState_Get() >= 19; }));
        return client;
    }
    // Back to listening for the next job.
    void Job_End()
    {
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        EXPECT_TRUE(Until([&] { return m_server->ProcessState_Get() == 4 && !m_server->IsRunningOfClient(); }))
            << "server state " << m_server->ProcessState_Get() << ", client " << m_server->IsRunningOfClient();
    }

    COnlinePortMonitor_Ve1* m_server = nullptr;
};

// Row r of the job, plane p, as the band must hold it: the pixel bytes, the padding after the last
// pixel zero.
std::vector<uint8_t> ExpectedLine(const rastertest::SRasterShape& shape, int row, int plane, int bandBytesPerLine)
{
    std::vector<uint8_t> line(size_t(bandBytesPerLine), 0);
    const int64_t bits = int64_t(shape.width) * shape.bitsPerPixel;
    for (int64_t b = 0; b < (bits + 7) / 8; ++b)
        line[size_t(b)] = uint8_t(rastertest::BodyByte(row, plane, b) + shape.seed);
    if (bits % 8)
        line[size_t(bits / 8)] &= uint8_t(0xFF00 >> (bits % 8));
    return line;
}

// The bands hold the job's rows in order, bandLineCount rows each but the last.
void Bands_Expect(const stagetest::SDrained& out, const rastertest::SRasterShape& shape, int bandLineCount)
{
    int row = 0;
    for (size_t n = 0; n < out.bands.size(); ++n)
    {
        const CBandData& band = *out.bands[n];
        ASSERT_EQ(shape.width, band.Width());
        ASSERT_EQ(shape.bitsPerPixel, band.BitsPerPixel());
        ASSERT_EQ(stagetest::kAlign, band.AlignBytesPerLine());
        const int rows = band.Height() / shape.colorCount;
        if (n + 1 < out.bands.size())
        {
            EXPECT_EQ(bandLineCount, rows) << "band " << n;
        }
        for (int r = 0; r < rows; ++r, ++row)
            for (int p = 0; p < shape.colorCount; ++p)
                ASSERT_EQ(ExpectedLine(shape, row, p, band.BytesPerLine()),
                          stagetest::Line_Get(band, r * shape.colorCount + p))
                    << "row " << row << " plane " << p;
    }
    EXPECT_EQ(shape.height, row);
}
} // namespace

TEST_F(SourceBandReceiverTest, PacksTheClientsLinesIntoBands)
{
    struct SCase
    {
        const char* name;
        rastertest::SRasterShape shape;
        int bandLineCount;
        size_t sendPiece; // bytes per send
    };
    // 150,000-byte lines: every server buffer holds one line.
    const auto wide = Shape(3, 600000, 150000);
    const std::vector<SCase> cases = {
        {"height not a multiple of bandLineCount", Shape(7), 3, 1000},
        {"buffers of several lines, band smaller than a buffer", Shape(40), 4, 1 << 20},
        {"buffers of one line", wide, 2, 1 << 20},
        {"lines padded to 16 bytes: cut, padding zero, reused bands cleared", Shape(5, 39, 16), 2, 7},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto client = Job_Start(c.shape);
        SourceBandReceiver receiver;
        ASSERT_TRUE(receiver.Create({c.bandLineCount, Ravenholt::OutputProcessor_Get()}));
        const auto body = Body(c.shape);
        std::thread sender([&] {
            for (size_t at = 0; at < body.size(); at += c.sendPiece)
                client->Send(body.data() + at, std::min(c.sendPiece, body.size() - at));
        });
        const stagetest::SDrained out = stagetest::Drain(*receiver.OutputProcessor_Get(), receiver);
        sender.join();
        EXPECT_TRUE(out.complete);
        Bands_Expect(out, c.shape, c.bandLineCount);
        EXPECT_TRUE(client->ClosedByServer()) << "the receiver's end closes the connection";
        Job_End();
    }
}

TEST_F(SourceBandReceiverTest, HeightZeroGivesNoBandAndClosesTheConnection)
{
    auto client = Job_Start(Shape(0));
    SourceBandReceiver receiver;
    ASSERT_TRUE(receiver.Create({4, Ravenholt::OutputProcessor_Get()}));
    const stagetest::SDrained out = stagetest::Drain(*receiver.OutputProcessor_Get(), receiver);
    EXPECT_TRUE(out.complete);
    EXPECT_TRUE(out.bands.empty());
    EXPECT_TRUE(client->ClosedByServer());
    Job_End();
}

// Stopped by its owner while the client still sends: the receiver ends without the complete flag and
// its Finally closes the client's connection.
TEST_F(SourceBandReceiverTest, OwnersStopWhileTheClientSendsClosesTheConnection)
{
    // 25,000-byte lines: the server hands on ten lines at a time.
    const auto shape = Shape(40, 100000, 25000);
    auto client = Job_Start(shape);
    auto receiver = std::make_unique<SourceBandReceiver>();
    ASSERT_TRUE(receiver->Create({2, Ravenholt::OutputProcessor_Get()}));
    const auto body = Body(shape);
    ASSERT_TRUE(client->Send(body.data(), body.size() / 2));
    CBandDataQueueBuffer& pool = *receiver->OutputProcessor_Get();
    CBandData* band = nullptr;
    ASSERT_TRUE(pool.full_pop(band, 30000));
    ASSERT_TRUE(pool.empty_push(band, 100));
    receiver->Stop();
    EXPECT_TRUE(receiver->Wait_Exit(30000));
    EXPECT_FALSE(pool.complete_flag_get());
    EXPECT_TRUE(client->ClosedByServer());
    receiver.reset();
    Job_End();
}

// Without the server's pool (no server, or a pool that is not the server's) there is nothing to
// keep alive: Create fails.
TEST_F(SourceBandReceiverTest, CreateNeedsTheServersOwnPool)
{
    auto client = Job_Start(Shape(4));
    CRyxPtrQueueBuffer<ExpandBuffer> other;
    struct SCase
    {
        const char* name;
        SourceBandReceiver::SInParam param;
    };
    for (const SCase& c : {SCase{"another pool", {4, &other}}, SCase{"no pool", {4, nullptr}},
                           SCase{"bandLineCount 0", {0, Ravenholt::OutputProcessor_Get()}}})
    {
        SCOPED_TRACE(c.name);
        settingstest::CErrorLogMark mark;
        SourceBandReceiver receiver;
        EXPECT_FALSE(receiver.Create(c.param));
        EXPECT_FALSE(receiver.joinable());
        EXPECT_TRUE(mark.Has("failure"));
    }
    EXPECT_TRUE(Ravenholt::StopCurrentClientConnection());
    client.reset();
    Job_End();
}

TEST(SourceBandReceiverHeader, RefusesHeadersItCannotMakeBandsFrom)
{
    struct SCase
    {
        const char* name;
        int32_t width, colors, bits, bytesPerLine;
        bool ok;
    };
    const std::vector<SCase> cases = {
        {"plain", 72, 4, 2, 18, true},
        {"padded line", 39, 4, 2, 16, true},
        {"one colour, one bit", 1, 1, 1, 1, true},
        {"80 colours", 8, 80, 1, 1, true},
        {"width 0", 0, 4, 2, 18, false},
        {"no colour", 72, 0, 2, 18, false},
        {"81 colours", 72, 81, 2, 18, false},
        {"4 bits per pixel", 72, 4, 4, 36, false},
        {"line shorter than its pixels", 72, 4, 2, 17, false},
        {"negative line length", 72, 4, 2, -18, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SRipFileHeadInfo_QH_0x4557524B_1 header{};
        header.Width = c.width;
        header.Height = 10;
        header.ColorCount = c.colors;
        header.BitsPerPixel = c.bits;
        header.BytesPerLine = c.bytesPerLine;
        settingstest::CErrorLogMark mark;
        EXPECT_EQ(c.ok, SourceBandReceiver::Header_Check(header));
        EXPECT_EQ(!c.ok, mark.Has("failure"));
    }
}
