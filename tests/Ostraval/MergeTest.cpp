// The two-job merge, to a file and over TCP to a listener inside the test.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <cstring>
#include <filesystem>
#include <atomic>
#include <thread>

#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CMergeRipFile_Processor.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"
#include "RasterTestFile.h"
#include "StringUtils.h"

using namespace rastertest;
namespace fs = std::filesystem;
namespace asio = boost::asio;

namespace
{
int32_t Get32(const std::vector<uint8_t>& bytes, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

// The merged stream built independently: Job_1's header with two (or three) fields replaced, then
// each line's planes of both jobs padded to `rowBytes`.
std::vector<uint8_t> Merged_Expect(const SRasterShape& a, const SRasterShape& b, int rowBytes, int bitsPerPixelAt40 = 0)
{
    std::vector<uint8_t> out = Header_Make(a);
    const bool is84 = out.size() == 84;
    const int32_t colours = a.colorCount + b.colorCount;
    std::memcpy(out.data() + (is84 ? 16 : 28), &colours, 4);
    std::memcpy(out.data() + (is84 ? 36 : 12), &rowBytes, 4);
    if (bitsPerPixelAt40)
        std::memcpy(out.data() + 40, &bitsPerPixelAt40, 4);
    for (int y = 0; y < a.height; ++y)
        for (const SRasterShape* job : {&a, &b})
            for (int p = 0; p < job->colorCount; ++p)
                for (int i = 0; i < rowBytes; ++i)
                    out.push_back(i < job->bytesPerLine ? uint8_t(BodyByte(y, p, i) + job->seed) : 0);
    return out;
}

class MergeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GC_Helper::Store_Reload();
        CM_Helper::Recorder_Start();
    }
    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        GC_Helper::Store_Reload();
    }

    // Runs a merge to its end; the processor (and with it the file or connection) is closed on return.
    static void Merge_Run(const SRasterShape& a, const SRasterShape& b, bool toServer)
    {
        SMergeRipParam param;
        param.Job_1_FilePath = Raster_Write("job1.prt", a);
        param.Job_2_FilePath = Raster_Write("job2.prt", b);
        param.Output_FilePath = fs::absolute("merged.prt").wstring();
        param.IsSendToServer = toServer;
        CMergeRipFile_Processor processor;
        ASSERT_TRUE(processor.Create(param));
        ASSERT_TRUE(processor.Wait_Exit(20000));
    }

    static std::vector<std::u16string> Texts_Posted()
    {
        std::vector<std::u16string> texts;
        for (const auto& message : CM_Helper::Recorded_Get())
            if (message.id == EBrannochId::Text_Message)
                texts.push_back(message.Text_Get());
        return texts;
    }

    static std::u16string U16(const std::wstring& text) { return StringUtils::wstring_2_u16string(text); }

    static void Port_Set(int port)
    {
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[SDPOption_Common::Word_PrintDataServerPort] = port;
        GC_Helper::DPOption().Common_Set(common, false);
    }

    static SRasterShape Job(uint32_t magic, int colours, uint8_t seed)
    {
        SRasterShape shape;
        shape.magic = magic;
        shape.width = 1001;
        shape.bitsPerPixel = 2;
        shape.bytesPerLine = 251;
        shape.colorCount = colours;
        shape.height = 4;
        shape.seed = seed;
        return shape;
    }
};

// Accepts one connection on a free port of the loopback address and keeps what arrives until the
// peer closes.
class CListener
{
public:
    CListener() : m_acceptor(m_context, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0))
    {
        m_thread = std::thread([this] {
            boost::system::error_code error;
            asio::ip::tcp::socket socket(m_context);
            m_acceptor.accept(socket, error);
            m_accepted = true;
            if (error)
                return;
            std::vector<uint8_t> chunk(65536);
            for (;;)
            {
                const size_t n = socket.read_some(asio::buffer(chunk), error);
                m_received.insert(m_received.end(), chunk.begin(), chunk.begin() + n);
                if (error)
                    break;
            }
        });
    }
    ~CListener()
    {
        Close();
    }
    int Port() const { return m_acceptor.local_endpoint().port(); }
    // Waits for the peer to close; when nobody came, a connection of its own ends the wait.
    const std::vector<uint8_t>& Received_Wait()
    {
        Close();
        return m_received;
    }
    void Close()
    {
        if (!m_accepted)
        {
            boost::system::error_code error;
            asio::ip::tcp::socket wake(m_context);
            wake.connect(m_acceptor.local_endpoint(), error);
        }
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    asio::io_context m_context;
    asio::ip::tcp::acceptor m_acceptor;
    std::thread m_thread;
    std::vector<uint8_t> m_received;
    std::atomic<bool> m_accepted{false};
};
} // namespace

TEST_F(MergeTest, TwoQHJobsToAFile)
{
    const SRasterShape a = Job(0x4557524B, 4, 0);
    // Job_2 differs in the header fields the merge does not compare: the merged header is Job_1's.
    SRasterShape b = Job(0x4557524B, 2, 100);
    b.passNum = 9;
    b.printDirection = 1;
    b.headerByte53 = 0x11;
    Merge_Run(a, b, false);
    const std::vector<uint8_t> merged = File_Read("merged.prt");
    EXPECT_EQ(merged, Merged_Expect(a, b, 256));
    EXPECT_EQ(Get32(merged, 16), 6);
    EXPECT_EQ(Get32(merged, 40), a.printDirection);
    EXPECT_EQ(Get32(merged, 44), a.passNum);
    EXPECT_EQ(merged[53], a.headerByte53);

    const auto messages = CM_Helper::Recorded_Get();
    ASSERT_EQ(messages.size(), 4u); // one progress message per line
    float last = 0;
    ASSERT_EQ(messages.back().payload.size(), 4u);
    std::memcpy(&last, messages.back().payload.data(), 4);
    EXPECT_EQ(last, 100.0f);
}

// The last line's progress says the file is done: it is whole then, while the worker still holds it.
TEST_F(MergeTest, TheFileIsWholeWhenTheLastProgressComes)
{
    const SRasterShape a = Job(0x4557524B, 4, 0), b = Job(0x4557524B, 2, 100);
    SMergeRipParam param;
    param.Job_1_FilePath = Raster_Write("job1.prt", a);
    param.Job_2_FilePath = Raster_Write("job2.prt", b);
    param.Output_FilePath = fs::absolute("merged.prt").wstring();
    CMergeRipFile_Processor processor;
    ASSERT_TRUE(processor.Create(param));
    ASSERT_TRUE(processor.Wait_Exit(20000));
    EXPECT_EQ(File_Read("merged.prt"), Merged_Expect(a, b, 256));
}

TEST_F(MergeTest, StreamsTheSameBytesToThePrintDataServerPort)
{
    const SRasterShape a = Job(0x5555, 3, 7), b = Job(0x5555, 4, 50);
    CListener listener;
    Port_Set(listener.Port());
    Merge_Run(a, b, true);
    EXPECT_EQ(listener.Received_Wait(), Merged_Expect(a, b, 256));
    EXPECT_FALSE(fs::exists("merged.prt"));
}

TEST_F(MergeTest, FixedBitDepthOf18022502IsTheOneInTheHeader)
{
    // Stated 2 bits with 125 bytes for 1000 pixels: the reader reads 1 bit, and so must the header.
    SRasterShape a = Job(0x18022502, 2, 0), b = Job(0x18022502, 2, 9);
    a.width = b.width = 1000;
    a.bytesPerLine = b.bytesPerLine = 125;
    Merge_Run(a, b, false);
    const std::vector<uint8_t> merged = File_Read("merged.prt");
    EXPECT_EQ(merged, Merged_Expect(a, b, 128, 1));
    EXPECT_EQ(Get32(merged, 40), 1);
    EXPECT_EQ(Get32(merged, 12), 128);
}

TEST_F(MergeTest, ParametersAreComparedInOrder)
{
    const struct
    {
        uint32_t magic2;
        int bits2, height2;
        const char16_t* text;
    } cases[] = {
        {0x4557524B, 1, 9, u"Job_1.bitsPerPixel = 2\nJob_2.bitsPerPixel = 1"},
        {0x4557524B, 2, 9, u"Job_1.height = 4\nJob_2.height = 9"},
        {0x41564F51, 2, 4, u"Job_1.RipFileHeadType = 0x4557524B\nJob_2.RipFileHeadType = 0x41564F51"},
    };
    for (const auto& c : cases)
    {
        CM_Helper::Recorder_Stop();
        CM_Helper::Recorder_Start();
        SRasterShape a = Job(0x4557524B, 4, 0), b = Job(c.magic2, 4, 0);
        b.bitsPerPixel = c.bits2;
        b.width = c.bits2 == 1 ? 2008 : 1001;
        b.height = c.height2;
        Merge_Run(a, b, false);
        EXPECT_EQ(Texts_Posted(), std::vector<std::u16string>{c.text});
        EXPECT_EQ(fs::file_size("merged.prt"), 0u);
    }
}

TEST_F(MergeTest, FormatsWithoutMergeSupport)
{
    const std::u16string unsupported = U16(CC_LocalString().StringConnect({169, 273}));
    Merge_Run(Job(0xFFFF, 2, 0), Job(0xFFFF, 2, 1), false);
    EXPECT_EQ(Texts_Posted(), std::vector<std::u16string>{unsupported});

    // A 0x0 job merges to a file, but is refused before connecting when it goes to the server.
    CM_Helper::Recorder_Stop();
    CM_Helper::Recorder_Start();
    Merge_Run(Job(0x0, 2, 0), Job(0x0, 2, 1), false);
    EXPECT_EQ(File_Read("merged.prt"), Merged_Expect(Job(0x0, 2, 0), Job(0x0, 2, 1), 256));
    asio::io_context context;
    asio::ip::tcp::acceptor acceptor(context, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    acceptor.non_blocking(true);
    Port_Set(acceptor.local_endpoint().port());
    Merge_Run(Job(0x0, 2, 0), Job(0x0, 2, 1), true);
    EXPECT_EQ(Texts_Posted(), std::vector<std::u16string>{unsupported});
    asio::ip::tcp::socket socket(context);
    boost::system::error_code error;
    acceptor.accept(socket, error);
    EXPECT_EQ(error, asio::error::would_block); // nobody connected
}

TEST_F(MergeTest, NobodyListening)
{
    int port = 0;
    {
        asio::io_context context; // a port that was free a moment ago
        asio::ip::tcp::acceptor acceptor(context, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0));
        port = acceptor.local_endpoint().port();
    }
    Port_Set(port);
    Merge_Run(Job(0x4557524B, 1, 0), Job(0x4557524B, 1, 0), true);
    EXPECT_EQ(Texts_Posted(), std::vector<std::u16string>{U16(CC_LocalString().StringResource(155) + L" : Connect Server!")});
}

TEST_F(MergeTest, CreateNeedsBothJobsAndTheJobsMustBeComplete)
{
    SMergeRipParam param;
    param.Job_1_FilePath = Raster_Write("one.prt", Job(0x4557524B, 1, 0));
    param.Job_2_FilePath = L"missing.prt";
    CMergeRipFile_Processor processor;
    EXPECT_FALSE(processor.Create(param));

    param.Job_2_FilePath = Raster_Write("short.prt", Job(0x4557524B, 1, 0), 1);
    param.Output_FilePath = fs::absolute("out.prt").wstring();
    CMergeRipFile_Processor second;
    ASSERT_TRUE(second.Create(param));
    ASSERT_TRUE(second.Wait_Exit(20000));
    EXPECT_FALSE(fs::exists("out.prt"));
    EXPECT_TRUE(ErrorLog_Contains("m_processState = 1"));
}
