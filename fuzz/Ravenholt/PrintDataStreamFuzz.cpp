// Arbitrary bytes as a print-data connection: type word, header and data, job after job, into a pool
// that a consumer drains. Every accepted header must pass the checks on its own, no buffer may grow
// past one chunk, and the chunks must carry whole lines of exactly the announced data.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "CPrintDataStream.h"

namespace
{
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Consumer: takes every full buffer and gives it back empty, checking what it carries.
int64_t Pool_Drain(PrintDataPool& pool, int32_t chunkBytes, int32_t bytesPerLine)
{
    int64_t bytes = 0;
    ExpandBuffer* buffer = nullptr;
    while (pool.full_pop(buffer, 0))
    {
        Check(buffer->m_validLen <= chunkBytes);
        Check(buffer->buffer_capacity_get() <= std::max(chunkBytes, 0));
        Check(buffer->m_validLen % bytesPerLine == 0);
        bytes += buffer->m_validLen;
        Check(pool.empty_push(buffer, 0));
    }
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    size_t pos = 0;
    CPrintDataStream stream([&](void* dst, size_t n) {
        const size_t take = std::min(n, size - pos);
        if (take > 0)
            std::memcpy(dst, data + pos, take);
        pos += take;
        return take == n ? EStreamRead::Ok : EStreamRead::Closed;
    });
    for (int job = 0; job < 8 && pos < size; ++job)
    {
        const EHeaderReceive header = stream.Header_Receive();
        if (header == EHeaderReceive::UnknownType || header == EHeaderReceive::Refused)
            continue; // the server closes and listens again; the next bytes stand for the next peer
        if (header != EHeaderReceive::Accepted)
            break;
        const SRipFileHeadInfo_QH_0x4557524B_1& form = stream.HeaderForm();
        Check(CPrintDataStream::Header_Validate(form));
        Check(form.BytesPerLine > 0 && form.BytesPerLine <= PrintDataStream_LineBytes_Max);
        Check(stream.HeaderLength() == 84 || stream.HeaderLength() == 48);
        Check(std::memcmp(stream.HeaderReceived(), data + pos - size_t(stream.HeaderLength()),
                          size_t(stream.HeaderLength())) == 0);
        const int64_t announced = stream.RemainingBytes();
        Check(announced == CPrintDataStream::DataBytes_Get(form) && announced >= 0);
        const int32_t chunkBytes = stream.ChunkBytes();
        Check(chunkBytes >= form.BytesPerLine && chunkBytes % form.BytesPerLine == 0);
        Check(chunkBytes <= std::max(PrintDataStream_ChunkBytes_Max, form.BytesPerLine));

        const auto pool = CPrintDataStream::Pool_Create("fuzz");
        Check(pool != nullptr);
        const size_t dataStart = pos;
        int64_t drained = 0;
        EChunkStep step = EChunkStep::Pushed;
        while (step == EChunkStep::Pushed)
        {
            step = stream.Chunk_Prepare(*pool);
            Check(step == EChunkStep::Ready);
            step = stream.Chunk_Receive(*pool);
            drained += Pool_Drain(*pool, chunkBytes, form.BytesPerLine);
        }
        Check(step == EChunkStep::Done || step == EChunkStep::ReadFailed);
        if (step == EChunkStep::Done)
            Check(drained == announced && int64_t(pos - dataStart) == announced);
        else
            Check(pos == size && drained < announced);
    }
    return 0;
}
