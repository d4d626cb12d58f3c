// Arbitrary bytes as a client's compressed stream, arriving in pieces (with "nothing now" between),
// inflated through a ring of 16 bytes to 4 MiB and read out in pieces through Data_Available and
// Data_Read. zlib's own inflate of the same bytes is the reference: the reader gets exactly its output
// (a prefix of it when the stream turns out corrupt), never more than the ring holds at a time, and
// the end is reported with the right reason.
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "CInflateStream.h"
#include "VisionInterface.h"

namespace
{
// Plain bytes compared at the most: a small input may inflate a thousandfold.
constexpr size_t Plain_Max = size_t(1) << 20;

// The failed condition's line goes to stderr before the abort.
#define Check(condition) Check_At((condition), __LINE__)
void Check_At(bool condition, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "check failed at line %d\n", line);
    std::abort();
}

// A small generator, so that the pieces depend on the input alone.
struct SRandom
{
    uint32_t state;
    uint32_t Next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

class CMemorySource final : public IVisionSource
{
public:
    CMemorySource(const uint8_t* data, size_t size, uint32_t seed) : m_data(data), m_size(size), m_random{seed} {}
    std::streamsize Receive(char* dst, std::streamsize n) override
    {
        if (m_shut.load() || m_at == m_size)
            return -1;
        if (m_random.Next() % 4 == 0)
            return 0;
        const size_t take = std::min({size_t(n), m_size - m_at, size_t(1 + m_random.Next() % 4096)});
        std::memcpy(dst, m_data + m_at, take);
        m_at += take;
        return std::streamsize(take);
    }
    void Readable_Wait() override { std::this_thread::yield(); }
    void Shutdown() override { m_shut = true; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
    SRandom m_random;
    std::atomic<bool> m_shut{false};
};

// zlib's inflate of the whole input, up to Plain_Max bytes, and how it ended.
int64_t Reference_Inflate(const uint8_t* data, size_t size, std::vector<uint8_t>& plain)
{
    z_stream z{};
    Check(inflateInit(&z) == Z_OK);
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = uInt(size);
    plain.resize(Plain_Max);
    z.next_out = plain.data();
    z.avail_out = uInt(plain.size());
    int result = Z_OK;
    while (result == Z_OK && z.avail_out > 0)
        result = inflate(&z, Z_NO_FLUSH);
    plain.resize(plain.size() - z.avail_out);
    inflateEnd(&z);
    if (result == Z_STREAM_END)
        return VisionClient_Ended;
    if (result == Z_OK || result == Z_BUF_ERROR)
        return z.avail_out == 0 ? VisionClient_Usable : VisionClient_Lost; // usable: the cap was reached
    return VisionClient_BadData;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t ring = size_t(16) << (data[0] % 19);
    SRandom random{data[1] * 2654435761u};
    data += 2;
    size -= 2;
    std::vector<uint8_t> expected;
    const int64_t end = Reference_Inflate(data, size, expected);

    CInflateStream stream(std::make_unique<CMemorySource>(data, size, random.Next()), ring);
    stream.Start();
    std::vector<uint8_t> got;
    std::vector<uint8_t> buffer;
    while (got.size() < Plain_Max)
    {
        const size_t want = std::min({size_t(1 + random.Next() % 70000), ring, Plain_Max - got.size()});
        int64_t error = 0;
        int64_t available = 0;
        do
        {
            error = stream.Error();
            available = stream.Available();
            Check(available >= 0 && size_t(available) <= ring);
            if (available < int64_t(want) && error == 0)
                std::this_thread::yield();
        } while (available < int64_t(want) && error == 0);
        const size_t n = std::min(size_t(available), want);
        buffer.resize(n);
        Check(stream.Read(buffer.data(), int64_t(n)));
        got.insert(got.end(), buffer.begin(), buffer.end());
        if (error != 0 && stream.Available() == 0)
        {
            Check(error == stream.Error());
            uint8_t byte = 0;
            Check(!stream.Read(&byte, 1)); // more than can still come
            break;
        }
    }
    const int64_t error = stream.Error();
    stream.Close();
    Check(stream.Error() == VisionClient_Closed && stream.Available() == 0);

    Check(got.size() <= expected.size());
    Check(std::equal(got.begin(), got.end(), expected.begin()));
    if (end == VisionClient_Usable)
        return 0; // the comparison stopped at the cap
    Check(error == end);
    if (end != VisionClient_BadData)
        Check(got.size() == expected.size());
    return 0;
}
