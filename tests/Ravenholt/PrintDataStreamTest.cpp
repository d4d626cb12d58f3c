// The stream reader without a socket: header conversion and checks, reads cut short, and the data
// cut into whole-line chunks of the pool.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>
#include <vector>

#include "BLW_Helper.h"
#include "CHotFolderWriter.h"
#include "CPrintDataStream.h"
#include "FileHelper.h"

namespace
{
using Form = SRipFileHeadInfo_QH_0x4557524B_1;

// Bytes from memory; a read past the end takes what is left and fails with the given outcome.
struct MemorySource
{
    std::vector<uint8_t> bytes;
    size_t pos = 0;
    EStreamRead atEnd = EStreamRead::Closed;
    size_t reads = 0;

    PrintDataByteSource Get()
    {
        return [this](void* dst, size_t n) {
            ++reads;
            const size_t take = std::min(n, bytes.size() - pos);
            if (take > 0)
                std::memcpy(dst, bytes.data() + pos, take);
            pos += take;
            return take == n ? EStreamRead::Ok : atEnd;
        };
    }
    void Append(const void* data, size_t n)
    {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + n);
    }
};

void Int_Put(std::vector<uint8_t>& header, size_t offset, int32_t value)
{
    std::memcpy(header.data() + offset, &value, 4);
}

// Everything the Error log holds so far.
std::string ErrorLog_Read()
{
    std::string text;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(BLW_Helper::StartFolder_Get()) / "Log" / "Error", error))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        text.append(std::istreambuf_iterator<char>(in), {});
    }
    return text;
}

int32_t Int_At(const void* data, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(data) + offset, 4);
    return value;
}

struct Geometry
{
    int32_t width, height, colors, bits, bytesPerLine;
};

// A header of the type carrying the geometry where that type keeps it; every other byte a pattern.
std::vector<uint8_t> Header_Make(uint32_t type, const Geometry& g)
{
    const int32_t length = CPrintDataStream::HeaderLength_Get(type);
    std::vector<uint8_t> header(static_cast<size_t>(length));
    for (size_t i = 0; i < header.size(); ++i)
        header[i] = uint8_t(0x40 + i);
    Int_Put(header, 0, int32_t(type));
    if (length == RipHeaderSize_84)
    {
        Int_Put(header, 8, g.width);
        Int_Put(header, 12, g.height);
        Int_Put(header, 16, g.colors);
        Int_Put(header, 20, g.bits);
        Int_Put(header, 36, g.bytesPerLine);
    }
    else
    {
        Int_Put(header, 12, g.bytesPerLine);
        Int_Put(header, 16, g.height);
        Int_Put(header, 20, g.width);
        Int_Put(header, 28, g.colors);
        Int_Put(header, type == ERipFileHeadType_0x18022502 ? 40 : 32, g.bits);
    }
    return header;
}

constexpr uint32_t kTypes[] = {ERipFileHeadType_QH, ERipFileHeadType_QOVA, ERipFileHeadType_0x00005555,
                               ERipFileHeadType_0x18022502, ERipFileHeadType_0x6D626F71};
constexpr Geometry kGood = {800, 3, 4, 1, 100};

// Where each field of the 84-byte form comes from, per type: an offset of the received header, or a
// constant. KRWE is taken whole.
struct Source
{
    bool constant;
    int32_t value;
};
constexpr Source At(int32_t offset) { return {false, offset}; }
constexpr Source Const(int32_t value) { return {true, value}; }
struct FieldRow
{
    size_t offset;
    size_t width;
    Source qova, t5555, t18022502;
};
constexpr FieldRow kFields[] = {
    {0, 4, Const(0x4557524B), Const(0x4557524B), Const(0x4557524B)},
    {4, 4, Const(1), Const(1), Const(1)},
    {8, 4, At(8), At(20), At(20)},
    {12, 4, At(12), At(16), At(16)},
    {16, 4, At(16), At(28), At(28)},
    {20, 4, At(20), At(32), At(40)},
    {24, 4, At(24), At(4), At(4)},
    {28, 4, At(28), At(8), At(8)},
    {32, 4, Const(0), Const(0), Const(0)},
    {36, 4, At(36), At(12), At(12)},
    {40, 4, At(40), Const(1), Const(1)},
    {44, 4, At(44), Const(0), Const(0)},
    {48, 4, At(48), Const(0), Const(0)},
    {53, 1, At(53), Const(0), Const(0)},
};

int32_t Expected(const Source& source, const std::vector<uint8_t>& received, size_t width)
{
    if (source.constant)
        return source.value;
    return width == 1 ? received[size_t(source.value)] : Int_At(received.data(), size_t(source.value));
}
} // namespace

TEST(PrintDataStream, EveryTypeConvertsIntoThe84ByteFormKeepingTheBytesItDoesNotSet)
{
    for (uint32_t type : kTypes)
    {
        SCOPED_TRACE(testing::Message() << std::hex << type);
        std::vector<uint8_t> received = Header_Make(type, kGood);
        Form before;
        std::memset(&before, 0xEE, sizeof before);
        Form form = before;
        ASSERT_TRUE(CPrintDataStream::Header_Convert(received.data(), form));
        const auto* bytes = reinterpret_cast<const uint8_t*>(&form);
        if (type == ERipFileHeadType_QH)
        {
            EXPECT_EQ(0, std::memcmp(bytes, received.data(), 84));
            continue;
        }
        std::vector<bool> set(84, false);
        for (const FieldRow& row : kFields)
        {
            SCOPED_TRACE(row.offset);
            const Source& source = type == ERipFileHeadType_QOVA          ? row.qova
                                   : type == ERipFileHeadType_0x18022502 ? row.t18022502
                                                                          : row.t5555;
            const int32_t got = row.width == 1 ? bytes[row.offset] : Int_At(bytes, row.offset);
            EXPECT_EQ(Expected(source, received, row.width), got);
            for (size_t i = 0; i < row.width; ++i)
                set[row.offset + i] = true;
        }
        for (size_t i = 0; i < 84; ++i)
        {
            if (!set[i])
            {
                EXPECT_EQ(0xEE, bytes[i]) << "byte " << i;
            }
        }
    }
    Form form{};
    const std::vector<uint8_t> unknown = {1, 2, 3, 4};
    EXPECT_FALSE(CPrintDataStream::Header_Convert(unknown.data(), form));
}

TEST(PrintDataStream, AcceptedHeaderKeepsItsBytesAsReceivedAndAnnouncesItsData)
{
    for (uint32_t type : kTypes)
    {
        SCOPED_TRACE(testing::Message() << std::hex << type);
        MemorySource source;
        const std::vector<uint8_t> header = Header_Make(type, kGood);
        source.Append(header.data(), header.size());
        CPrintDataStream stream(source.Get());
        ASSERT_EQ(EHeaderReceive::Accepted, stream.Header_Receive());
        EXPECT_EQ(type, stream.HeaderType());
        ASSERT_EQ(int32_t(header.size()), stream.HeaderLength());
        EXPECT_EQ(0, std::memcmp(header.data(), stream.HeaderReceived(), header.size()));
        EXPECT_EQ(uint32_t(ERipFileHeadType_QH), stream.HeaderForm().Magic);
        EXPECT_EQ(kGood.width, stream.HeaderForm().Width);
        EXPECT_EQ(kGood.bits, stream.HeaderForm().BitsPerPixel);
        EXPECT_EQ(int64_t(100) * 4 * 3, stream.RemainingBytes());
        EXPECT_EQ(source.bytes.size(), source.pos) << "reads the header and nothing more";

        // The hot-folder file holds the header as received: 84 or 48 bytes, not the converted form.
        std::wstring path;
        ASSERT_TRUE(CHotFolderWriter::File_Write(FileHelper::wide_path_get(std::filesystem::absolute("hot")),
                                                 stream.HeaderReceived(), size_t(stream.HeaderLength()), path));
        std::ifstream in(FileHelper::fs_path(path), std::ios::binary);
        const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
        EXPECT_TRUE(file == header);
    }
}

TEST(PrintDataStream, HeadersThatAskTooMuchAreRefusedAndLeaveThePreviousHeader)
{
    const int32_t mib = PrintDataStream_LineBytes_Max;
    struct Case
    {
        const char* what;
        Geometry g;
        bool accepted;
    };
    const Case cases[] = {
        {"bytes per line 2^31-1", {INT32_MAX, 1, 1, 2, INT32_MAX}, false},
        {"bytes per line 1 MiB + 1", {(mib + 1) * 8, 1, 1, 1, mib + 1}, false},
        {"bytes per line 1 MiB", {mib * 8, 1, 1, 1, mib}, true},
        {"bytes per line 0", {800, 1, 1, 1, 0}, false},
        {"negative height", {800, -1, 1, 1, 100}, false},
        {"0 colours", {800, 1, 0, 1, 100}, false},
        {"81 colours", {800, 1, 81, 1, 100}, false},
        {"80 colours", {800, 1, 80, 1, 100}, true},
        {"8 bits", {100, 1, 1, 8, 100}, false},
        {"width 0", {0, 1, 1, 1, 100}, false},
        {"line shorter than its pixels", {800, 1, 1, 2, 199}, false},
        {"line longer than a 16-byte row", {800, 1, 1, 1, 113}, false},
        {"size past 64 bits", {INT32_MAX, INT32_MAX, 80, 2, (INT32_MAX / 4) + 1}, false},
    };
    for (uint32_t type : kTypes)
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << std::hex << type << std::dec << " " << c.what);
            MemorySource source;
            const std::vector<uint8_t> good = Header_Make(type, kGood);
            const std::vector<uint8_t> asked = Header_Make(type, c.g);
            source.Append(good.data(), good.size());
            source.Append(asked.data(), asked.size());
            CPrintDataStream stream(source.Get());
            ASSERT_EQ(EHeaderReceive::Accepted, stream.Header_Receive());
            const Form previous = stream.HeaderForm();
            const EHeaderReceive got = stream.Header_Receive();
            EXPECT_EQ(c.accepted ? EHeaderReceive::Accepted : EHeaderReceive::Refused, got);
            if (c.accepted)
                continue;
            EXPECT_EQ(0, std::memcmp(&previous, &stream.HeaderForm(), sizeof previous));
            EXPECT_EQ(0, std::memcmp(good.data(), stream.HeaderReceived(), good.size()));
            EXPECT_EQ(int64_t(100) * 4 * 3, stream.RemainingBytes());
        }
    EXPECT_NE(std::string::npos, ErrorLog_Read().find("failure: header refused: bytes per line 1048577 is above the "
                                                      "server's 1048576 (width = 8388616, height = 1, colorCount = 1, "
                                                      "bitsPerPixel = 1, bytesPerLine = 1048577)"));
}

TEST(PrintDataStream, HeaderCutAtEveryByteFailsTheReadAndTakesNothing)
{
    for (uint32_t type : kTypes)
    {
        const std::vector<uint8_t> header = Header_Make(type, kGood);
        for (size_t cut = 0; cut < header.size(); ++cut)
            for (EStreamRead why : {EStreamRead::Closed, EStreamRead::TimedOut, EStreamRead::Error})
            {
                SCOPED_TRACE(testing::Message() << std::hex << type << std::dec << " cut " << cut);
                MemorySource source;
                source.Append(header.data(), cut);
                source.atEnd = why;
                CPrintDataStream stream(source.Get());
                EXPECT_EQ(EHeaderReceive::ReadFailed, stream.Header_Receive());
                EXPECT_EQ(why, stream.LastRead());
                EXPECT_EQ(0, stream.HeaderLength());
                EXPECT_EQ(0u, stream.HeaderForm().Magic);
            }
    }
}

TEST(PrintDataStream, UnknownTypeWordStopsAfterTheWord)
{
    MemorySource source;
    const uint32_t words[] = {0xABCD, 0x4557524B};
    source.Append(words, sizeof words);
    source.Append(std::vector<uint8_t>(200, 1).data(), 200);
    CPrintDataStream stream(source.Get());
    EXPECT_EQ(EHeaderReceive::UnknownType, stream.Header_Receive());
    EXPECT_EQ(0xABCDu, stream.HeaderType());
    EXPECT_EQ(4u, source.pos);
    EXPECT_NE(std::string::npos, ErrorLog_Read().find("type =  0x0000abcd"));
    EXPECT_EQ(0, stream.HeaderLength());
}

namespace
{
struct Job
{
    MemorySource source;
    std::vector<uint8_t> data;
    std::shared_ptr<PrintDataPool> pool = CPrintDataStream::Pool_Create("test");
    std::optional<CPrintDataStream> stream;

    // A KRWE job whose data is `sent` of its announced bytes (all by default).
    Job(const Geometry& g, std::optional<size_t> sent = std::nullopt)
    {
        const std::vector<uint8_t> header = Header_Make(ERipFileHeadType_QH, g);
        source.Append(header.data(), header.size());
        data.resize(size_t(int64_t(g.bytesPerLine) * g.colors * g.height));
        std::iota(data.begin(), data.end(), uint8_t(7));
        source.Append(data.data(), sent.value_or(data.size()));
        stream.emplace(source.Get());
    }
    // Chunk sizes pushed until the stream ends or a step other than Ready/Pushed comes.
    EChunkStep Run(std::vector<int>& chunks, std::vector<uint8_t>& received)
    {
        for (;;)
        {
            EChunkStep step = stream->Chunk_Prepare(*pool);
            if (step != EChunkStep::Ready)
                return step;
            step = stream->Chunk_Receive(*pool);
            if (step != EChunkStep::Pushed && step != EChunkStep::Done)
                return step;
            ExpandBuffer* buffer = nullptr;
            EXPECT_TRUE(pool->full_pop(buffer, 0));
            chunks.push_back(buffer->m_validLen);
            received.insert(received.end(), buffer->m_buffer, buffer->m_buffer + buffer->m_validLen);
            EXPECT_TRUE(pool->empty_push(buffer, 0));
            if (step == EChunkStep::Done)
                return step;
        }
    }
};
} // namespace

TEST(PrintDataStream, DataArrivesIntactInChunksOfWholeLines)
{
    struct Case
    {
        const char* what;
        Geometry g;
        std::vector<int> chunks;
    };
    const int32_t mib = PrintDataStream_LineBytes_Max;
    const Case cases[] = {
        {"short lines share a chunk", {800, 3, 4, 1, 100}, {1200}},
        {"two lines of 100000 per chunk", {800000, 5, 1, 1, 100000}, {200000, 200000, 100000}},
        {"a line past 256 KiB alone", {300000 * 8, 1, 3, 1, 300000}, {300000, 300000, 300000}},
        {"1 MiB lines", {mib * 8, 2, 1, 1, mib}, {mib, mib}},
        {"height 0: one empty buffer", {800, 0, 4, 1, 100}, {0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Job job(c.g);
        ASSERT_EQ(EHeaderReceive::Accepted, job.stream->Header_Receive());
        std::vector<int> chunks;
        std::vector<uint8_t> received;
        EXPECT_EQ(EChunkStep::Done, job.Run(chunks, received));
        EXPECT_EQ(c.chunks, chunks);
        EXPECT_TRUE(received == job.data);
        EXPECT_EQ(job.source.bytes.size(), job.source.pos) << "reads no more than announced";
    }
}

TEST(PrintDataStream, ReadFailingInTheDataGivesTheBufferBack)
{
    Job job({800000, 5, 1, 1, 100000}, 250000);
    job.source.atEnd = EStreamRead::TimedOut;
    ASSERT_EQ(EHeaderReceive::Accepted, job.stream->Header_Receive());
    std::vector<int> chunks;
    std::vector<uint8_t> received;
    EXPECT_EQ(EChunkStep::ReadFailed, job.Run(chunks, received));
    EXPECT_EQ(EStreamRead::TimedOut, job.stream->LastRead());
    EXPECT_EQ(std::vector<int>{200000}, chunks);
    // Every buffer is back in the empty list.
    int buffers = 0;
    for (ExpandBuffer* buffer = nullptr; job.pool->empty_pop(buffer, 0); ++buffers)
        delete buffer;
    EXPECT_EQ(PrintDataStream_PoolBuffers, buffers);
}

TEST(PrintDataStream, WithoutAConsumerTheReaderStopsAtTheHundredBuffers)
{
    const int32_t line = PrintDataStream_ChunkBytes_Max / 2 + 1; // one line per chunk
    Job job({line * 8, PrintDataStream_PoolBuffers + 5, 1, 1, line});
    ASSERT_EQ(EHeaderReceive::Accepted, job.stream->Header_Receive());
    int pushed = 0;
    for (;;)
    {
        const EChunkStep step = job.stream->Chunk_Prepare(*job.pool);
        if (step == EChunkStep::NoBuffer)
            break;
        ASSERT_EQ(EChunkStep::Ready, step);
        ASSERT_EQ(EChunkStep::Pushed, job.stream->Chunk_Receive(*job.pool));
        ++pushed;
    }
    EXPECT_EQ(PrintDataStream_PoolBuffers, pushed);
    // One returned buffer lets exactly one more chunk through.
    ExpandBuffer* buffer = nullptr;
    ASSERT_TRUE(job.pool->full_pop(buffer, 0));
    ASSERT_TRUE(job.pool->empty_push(buffer, 0));
    EXPECT_EQ(EChunkStep::Ready, job.stream->Chunk_Prepare(*job.pool));
    EXPECT_EQ(EChunkStep::Pushed, job.stream->Chunk_Receive(*job.pool));
}
