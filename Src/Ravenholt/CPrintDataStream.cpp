/*
 * Turns the bytes of one connection into a checked raster header and a run of whole-line data
 * buffers. The type word fixes the header's length, the rest is read and converted into one common
 * form, and only a form that passes the checks replaces the previous one and sets the data
 * counters. After that the caller alternates Chunk_Prepare, which takes and sizes an empty buffer,
 * with Chunk_Receive, which fills it and hands it to the pool's full list, until Done. Transport
 * is reached only through m_source, and its last result stays in m_lastRead to explain a failed
 * step.
 */
#include "CPrintDataStream.h"

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <string>
#include <vector>

#include "CCustomBoostLog.h"
#include "RipFormatRules.h"

namespace
{
// Copies through memcpy because the offset comes from a raw byte buffer; the value is taken in the
// machine's own byte order.
int32_t Int_Get(const uint8_t* bytes, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

void Int_Set(SRipFileHeadInfo_QH_0x4557524B_1& form, size_t offset, int32_t value)
{
    std::memcpy(reinterpret_cast<uint8_t*>(&form) + offset, &value, sizeof value);
}

void Byte_Set(SRipFileHeadInfo_QH_0x4557524B_1& form, size_t offset, uint8_t value)
{
    reinterpret_cast<uint8_t*>(&form)[offset] = value;
}
} // namespace

CPrintDataStream::CPrintDataStream(PrintDataByteSource source) : m_source(std::move(source)) {}

CPrintDataStream::~CPrintDataStream() = default;

// Zero doubles as the "unknown type" answer that Header_Receive and HeaderRest_Receive test. A
// type added here also needs its case in Header_Convert, since HeaderRest_Receive relies on both
// switches knowing the same words.
int32_t CPrintDataStream::HeaderLength_Get(uint32_t type)
{
    switch (type)
    {
    case ERipFileHeadType_QH:
    case ERipFileHeadType_QOVA:
        return RipHeaderSize_84;
    case ERipFileHeadType_0x00005555:
    case ERipFileHeadType_0x18022502:
    case ERipFileHeadType_0x6D626F71:
        return RipHeaderSize_48;
    default:
        return 0;
    }
}

bool CPrintDataStream::Header_Convert(const uint8_t* received, SRipFileHeadInfo_QH_0x4557524B_1& form)
{
    const uint32_t type = uint32_t(Int_Get(received, 0));
    switch (type)
    {
    // This header already has the target layout, so it is copied whole and returns before the type
    // and the word at offset 4 are overwritten below.
    case ERipFileHeadType_QH:
        std::memcpy(&form, received, RipHeaderSize_84);
        return true;
    // Same offsets as the target form, but only the listed values are taken over; offset 32 is
    // forced to zero.
    case ERipFileHeadType_QOVA:
        for (size_t offset : {8, 12, 16, 20, 24, 28, 36, 40, 44, 48})
            Int_Set(form, offset, Int_Get(received, offset));
        Int_Set(form, 32, 0);
        Byte_Set(form, 53, received[53]);
        break;
    case ERipFileHeadType_0x00005555:
    case ERipFileHeadType_0x18022502:
    case ERipFileHeadType_0x6D626F71:
        // These headers keep their values in another order, so each is moved by offset: received
        // bytes 20 to 23 become form bytes 8 to 11. The furthest read ends at byte 43, inside the
        // 48 received.
        Int_Set(form, 8, Int_Get(received, 20));
        Int_Set(form, 12, Int_Get(received, 16));
        Int_Set(form, 16, Int_Get(received, 28));
        // One of the three types keeps this value at offset 40, the other two at 32.
        Int_Set(form, 20, Int_Get(received, type == ERipFileHeadType_0x18022502 ? 40 : 32));
        Int_Set(form, 24, Int_Get(received, 4));
        Int_Set(form, 28, Int_Get(received, 8));
        Int_Set(form, 32, 0);
        Int_Set(form, 36, Int_Get(received, 12));
        Int_Set(form, 40, 1);
        Int_Set(form, 44, 0);
        Int_Set(form, 48, 0);
        Byte_Set(form, 53, 0);
        break;
    default:
        return false;
    }
    // Whatever arrived, the converted form calls itself a QH header, so later code handles a
    // single layout.
    Int_Set(form, 0, int32_t(ERipFileHeadType_QH));
    Int_Set(form, 4, 1);
    return true;
}

bool CPrintDataStream::Header_Validate(const SRipFileHeadInfo_QH_0x4557524B_1& form)
{
    KLOG_SCOPE();
    SRipJobInfo jobInfo;
    jobInfo.Width = form.Width;
    jobInfo.Height = form.Height;
    jobInfo.BitsPerPixel = form.BitsPerPixel;
    jobInfo.XResolution = form.XResolution;
    jobInfo.YResolution = form.YResolution;
    jobInfo.ColorCount = form.ColorCount;
    jobInfo.BytesPerLine = form.BytesPerLine;
    jobInfo.PassNum = form.PassNum;
    jobInfo.HeaderInfoSize = 0; // the data follows on the connection, not in a file
    // An empty string means that no rule was broken. The line limit is tested only then, so the
    // log names the first reason found: 1048576 bytes per line pass this limit, 1048577 do not.
    std::string rule = RipFormatRules::JobInfo_Refusal(jobInfo);
    if (rule.empty() && form.BytesPerLine > PrintDataStream_LineBytes_Max)
        rule = "bytes per line " + std::to_string(form.BytesPerLine) + " is above the server's " +
               std::to_string(PrintDataStream_LineBytes_Max);
    if (rule.empty())
        return true;
    KLOG(Error) << "failure: header refused: " << rule << " (width = " << form.Width << ", height = " << form.Height
                << ", colorCount = " << form.ColorCount << ", bitsPerPixel = " << form.BitsPerPixel
                << ", bytesPerLine = " << form.BytesPerLine << ")";
    return false;
}

int64_t CPrintDataStream::DataBytes_Get(const SRipFileHeadInfo_QH_0x4557524B_1& form)
{
    int64_t bytes = 0;
    // The first product of two 32-bit values fits in 64 bits; only the multiplication by the
    // height can overflow, and that gives -1. Chunk_Prepare clamps a negative remainder to zero.
    if (__builtin_mul_overflow(int64_t(form.BytesPerLine) * form.ColorCount, int64_t(form.Height), &bytes))
        return -1;
    return bytes;
}

int32_t CPrintDataStream::ChunkBytes_Get(int32_t bytesPerLine)
{
    if (bytesPerLine <= 0)
        return 0;
    // With 1000 bytes per line, 262144 / 1000 gives 262 lines, a chunk of 262000 bytes. With
    // 300000 the division gives 0, so max makes it one line of 300000 bytes.
    const int32_t lines = std::max(1, PrintDataStream_ChunkBytes_Max / bytesPerLine);
    return int32_t(std::min<int64_t>(int64_t(lines) * bytesPerLine, INT32_MAX));
}

EHeaderReceive CPrintDataStream::Header_Receive()
{
    if (TypeWord_Receive() != EStreamRead::Ok)
        return EHeaderReceive::ReadFailed;
    // The type must be known before reading on, because it alone says how many more bytes belong
    // to the header.
    if (HeaderLength_Get(m_headerType) == 0)
    {
        TypeWord_Refused_Log(m_headerType);
        return EHeaderReceive::UnknownType;
    }
    return HeaderRest_Receive();
}

void CPrintDataStream::TypeWord_Refused_Log(uint32_t type)
{
    KLOG_SCOPE();
    KLOG(Error) << "not a print file: type =  0x" << std::hex << std::setw(8) << std::setfill('0') << type;
}

EStreamRead CPrintDataStream::HeaderBytes_Read(size_t from, size_t to)
{
    for (size_t at = from; at < to; ++at)
    {
        m_lastRead = m_source(m_pending + at, 1);
        if (m_lastRead != EStreamRead::Ok)
        {
            // The index of the missing byte equals the number received, type word included: a
            // failure at index 10 means that 10 bytes arrived.
            HeaderCut_Log(at);
            return m_lastRead;
        }
    }
    m_lastRead = EStreamRead::Ok;
    return m_lastRead;
}

void CPrintDataStream::HeaderCut_Log(size_t got) const
{
    KLOG_SCOPE();
    KLOG(Error) << "header cut short after " << got << " bytes";
}

EStreamRead CPrintDataStream::TypeWord_Receive()
{
    // Clears the previous header, so a type word cut short is not completed by old bytes. On a
    // failed read m_headerType keeps its earlier value.
    std::memset(m_pending, 0, sizeof m_pending);
    if (HeaderBytes_Read(0, 4) == EStreamRead::Ok)
        m_headerType = uint32_t(Int_Get(m_pending, 0));
    return m_lastRead;
}

EHeaderReceive CPrintDataStream::HeaderRest_Receive()
{
    KLOG_SCOPE();
    const int32_t length = HeaderLength_Get(m_headerType);
    // Needs a type word taken by TypeWord_Receive first; the comparison catches a pending buffer
    // that does not belong to m_headerType.
    if (length == 0 || uint32_t(Int_Get(m_pending, 0)) != m_headerType)
    {
        KLOG(Error) << "failure: no type word of a known header was received";
        return EHeaderReceive::UnknownType;
    }
    if (HeaderBytes_Read(4, size_t(length)) != EStreamRead::Ok)
        return EHeaderReceive::ReadFailed;

    SRipFileHeadInfo_QH_0x4557524B_1 form = m_form;
    // The result can be ignored: a nonzero length has already shown that the type is one the
    // conversion knows.
    Header_Convert(m_pending, form);
    if (!Header_Validate(form))
        return EHeaderReceive::Refused;

    // From here on nothing can refuse the header, so form, length, received bytes and counters
    // change together. After a refusal HeaderType already names the new word, while these still
    // describe the last accepted header.
    m_form = form;
    m_curBuffer.reset(); // a buffer of the previous connection's pool never carries this job's data
    m_headerLength = length;
    std::memcpy(m_received, m_pending, size_t(length));
    m_remainingBytes = DataBytes_Get(form);
    m_chunkBytes = ChunkBytes_Get(form.BytesPerLine);
    m_dataComplete = false;
    return EHeaderReceive::Accepted;
}

std::shared_ptr<PrintDataPool> CPrintDataStream::Pool_Create(const std::string& name)
{
    KLOG_SCOPE();
    try
    {
        std::vector<ExpandBuffer*> buffers;
        // Room is reserved first so that push_back cannot throw and lose a buffer just allocated.
        buffers.reserve(PrintDataStream_PoolBuffers);
        auto pool = std::make_shared<PrintDataPool>();
        try
        {
            for (int i = 0; i < PrintDataStream_PoolBuffers; ++i)
                buffers.push_back(new ExpandBuffer());
        }
        catch (...)
        {
            // The raw pointers have no owner until the pool gets them, so a failed allocation
            // frees the earlier ones here; the outer handler then logs it.
            for (ExpandBuffer* buffer : buffers)
                delete buffer;
            throw;
        }
        if (pool->Create(buffers, name, 0))
            return pool;
    }
    catch (const std::exception& e)
    {
        KLOG(Error) << e.what();
    }
    KLOG(Error) << "failure";
    return nullptr;
}

EChunkStep CPrintDataStream::Chunk_Prepare(PrintDataPool& pool)
{
    // A buffer still held is used again, so repeated calls do not drain the empty list.
    if (!m_curBuffer)
    {
        ExpandBuffer* buffer = nullptr;
        if (!pool.empty_pop(buffer, PrintDataStream_BufferWait_ms) || !buffer)
            return EChunkStep::NoBuffer;
        m_curBuffer.reset(buffer);
    }
    // The last chunk is shorter: with 300000 bytes left and chunks of 262000, the second one is
    // 38000.
    const int64_t bytes = std::clamp<int64_t>(m_remainingBytes, 0, m_chunkBytes);
    if (!m_curBuffer->buffer_valid_len(int(bytes), true, false))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: a buffer of " << bytes << " bytes cannot be had";
        Chunk_Release(pool);
        return EChunkStep::Fault;
    }
    return EChunkStep::Ready;
}

EChunkStep CPrintDataStream::Chunk_Receive(PrintDataPool& pool)
{
    // Chunk_Prepare must have returned Ready before this call.
    if (!m_curBuffer)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no buffer held";
        return EChunkStep::Fault;
    }
    const int bytes = m_curBuffer->m_validLen;
    m_lastRead = m_source(m_curBuffer->m_buffer, size_t(bytes));
    if (m_lastRead != EStreamRead::Ok)
    {
        // A partly filled buffer goes back as empty, so the consumer never gets incomplete lines.
        Chunk_Release(pool);
        return EChunkStep::ReadFailed;
    }
    if (m_remainingBytes - bytes <= 0)
        m_dataComplete = true;
    // Ownership is given up before the push, because a consumer may take the buffer at once. If
    // the push fails, the pointer is taken back below.
    ExpandBuffer* buffer = m_curBuffer.release();
    if (!pool.full_push(buffer, PrintDataStream_BufferWait_ms))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the pool refused a full buffer";
        // The last chunk did not reach the consumer after all, so the early completion mark is
        // withdrawn.
        m_dataComplete = false;
        m_curBuffer.reset(buffer);
        Chunk_Release(pool);
        return EChunkStep::Fault;
    }
    m_remainingBytes -= bytes;
    return m_remainingBytes <= 0 ? EChunkStep::Done : EChunkStep::Pushed;
}

void CPrintDataStream::Trailing_Log(int64_t bytes, EStreamRead ended, int64_t idle_ms) const
{
    if (bytes <= 0 && ended == EStreamRead::Closed)
        return;
    KLOG_SCOPE();
    std::string line;
    if (bytes > 0)
    {
        // A repeated job brings its header again, so both parts count: with an 84-byte header and
        // 1000 data bytes, 2168 trailing bytes are 2 copies. The test for a positive size also
        // keeps the division from a zero divisor.
        const int64_t job = int64_t(m_headerLength) + DataBytes_Get(m_form);
        line = std::to_string(bytes) + " bytes followed the job on its connection and were not taken";
        if (job > 0 && bytes % job == 0)
            line += " (" + std::to_string(bytes / job) + " more " + (bytes / job == 1 ? "copy" : "copies") + " of the job)";
        line += "; ";
    }
    switch (ended)
    {
    case EStreamRead::Closed:
        line += "the client closed its connection";
        break;
    case EStreamRead::TimedOut:
        line += "the client kept its connection open after its job: closed after " + std::to_string(idle_ms) +
                " ms without a byte";
        break;
    default:
        line += "the connection failed";
        break;
    }
    KLOG(Info) << line;
}

void CPrintDataStream::Chunk_Release(PrintDataPool& pool)
{
    if (!m_curBuffer)
        return;
    ExpandBuffer* buffer = m_curBuffer.release();
    // After release nobody else owns the buffer, so a refused one must be deleted here.
    if (!pool.empty_push(buffer, PrintDataStream_BufferWait_ms))
        delete buffer;
}
