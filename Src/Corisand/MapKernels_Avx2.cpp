// The AVX2 build of the pattern OR, for patterns of 16 bytes (two per 256-bit OR) and of multiples of
// 32 bytes; called only when the processor has AVX2.
#include <cstdint>
#include <cstring>

#include <immintrin.h>

namespace MapKernels_Avx2
{
namespace
{
inline __m256i Load(const uint8_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
inline void Store(uint8_t* p, __m256i v)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}
inline __m128i Load16(const uint8_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Eight source bytes at a time: a group without a pixel under the mask is skipped, the others are
// ORed without a test per byte (a zero byte's pattern is zero).
template <class TGroup, class TOne>
void Groups_Run(const uint8_t* source, int64_t count, uint8_t mask, const uint8_t* index, TGroup group, TOne one)
{
    const uint64_t wordMask = 0x0101010101010101ull * mask;
    int64_t k = 0;
    for (; k + 8 <= count; k += 8)
    {
        uint64_t word;
        std::memcpy(&word, source + k, 8);
        word &= wordMask;
        if (word == 0)
            continue;
        uint8_t v[8];
        std::memcpy(v, &word, 8);
        if (index)
            for (int j = 0; j < 8; ++j)
                v[j] = index[v[j]];
        group(k, v);
    }
    for (; k < count; ++k)
    {
        const unsigned v = source[k] & mask;
        if (v != 0)
            one(k, index ? index[v] : v);
    }
}
} // namespace

void Patterns_Or(const uint8_t* patterns, int64_t s, const uint8_t* source, int64_t count, uint8_t mask,
                 const uint8_t* index, uint8_t* target)
{
    if (s == 16)
    {
        // Two 16-byte patterns per 256-bit OR of the target.
        Groups_Run(
            source, count, mask, index,
            [&](int64_t k, const uint8_t* v) {
                uint8_t* t = target + k * 16;
                for (int j = 0; j < 8; j += 2)
                {
                    const __m256i p = _mm256_inserti128_si256(_mm256_castsi128_si256(Load16(patterns + v[j] * 16)),
                                                              Load16(patterns + v[j + 1] * 16), 1);
                    Store(t + j * 16, _mm256_or_si256(Load(t + j * 16), p));
                }
            },
            [&](int64_t k, unsigned v) {
                uint8_t* t = target + k * 16;
                _mm_storeu_si128(reinterpret_cast<__m128i*>(t), _mm_or_si128(Load16(t), Load16(patterns + v * 16)));
            });
        return;
    }
    auto orPattern = [&](int64_t k, unsigned v) {
        const uint8_t* p = patterns + v * s;
        uint8_t* t = target + k * s;
        for (int64_t i = 0; i < s; i += 32)
            Store(t + i, _mm256_or_si256(Load(t + i), Load(p + i)));
    };
    Groups_Run(
        source, count, mask, index,
        [&](int64_t k, const uint8_t* v) {
            for (int j = 0; j < 8; ++j)
                orPattern(k + j, v[j]);
        },
        orPattern);
}

namespace
{
// Byte p of entry v is 0xFF when pixel p (bit 0x80 >> p) of v is set.

// One 32-byte chunk of target holds 32 / fb frames (fb = frame bytes, 1, 2, 4 or 8); frame f of a run
// takes pixel f mod 8 of source byte f div 8. For a chunk that starts at a whole source byte, control
// puts the source byte of each frame at the frame's byte column (other bytes zero) and pixel holds the
// frame's pixel bit; 8-byte frames need two chunks per source byte (halves 0 and 1).
struct SChunkControl
{
    __m256i control;
    __m256i pixel;
};
struct SChunkControls
{
    SChunkControl entries[4][8][2]; // [log2 fb][column][half]
    SChunkControls()
    {
        for (int e = 0; e < 4; ++e)
        {
            const int fb = 1 << e;
            const int frames = 32 / fb;
            for (int column = 0; column < fb; ++column)
                for (int half = 0; half < 2; ++half)
                {
                    alignas(32) int8_t control[32];
                    alignas(32) uint8_t pixel[32];
                    for (int j = 0; j < 32; ++j)
                    {
                        const int f = half * frames + j / fb; // frame within the run of the chunk's bytes
                        const int lane = j / 16;
                        // Source bytes are broadcast to both lanes; indexes count from the chunk's first.
                        control[j] = static_cast<int8_t>(j % fb == column ? f / 8 : 0x80);
                        pixel[j] = static_cast<uint8_t>(0x80 >> (f % 8));
                        (void)lane;
                    }
                    entries[e][column][half] = {_mm256_load_si256(reinterpret_cast<const __m256i*>(control)),
                                                _mm256_load_si256(reinterpret_cast<const __m256i*>(pixel))};
                }
        }
    }
};
const SChunkControls g_chunks;

// The controls of SChunkControls for 1, 2 and 4-byte frames when eight source bytes are broadcast
// at once: chunk c of the eight bytes reads source bytes from c x 4 / fb on.
struct SChunkControls8
{
    __m256i control[3][4][8]; // [log2 fb][column][chunk]
    SChunkControls8()
    {
        for (int e = 0; e < 3; ++e)
        {
            const int fb = 1 << e;
            const int per = 4 / fb;
            for (int column = 0; column < fb; ++column)
                for (int chunk = 0; chunk < 8 / per; ++chunk)
                {
                    alignas(32) int8_t control[32];
                    for (int j = 0; j < 32; ++j)
                        control[j] = static_cast<int8_t>(j % fb == column ? (j / fb) / 8 + chunk * per : 0x80);
                    this->control[e][column][chunk] = _mm256_load_si256(reinterpret_cast<const __m256i*>(control));
                }
        }
    }
};
const SChunkControls8 g_chunks8;

inline void Chunk_Or(__m256i bytes, const SChunkControl& c, __m256i mask, uint8_t* t)
{
    const __m256i spread = _mm256_shuffle_epi8(bytes, c.control);
    const __m256i set = _mm256_cmpeq_epi8(_mm256_and_si256(spread, c.pixel), c.pixel);
    Store(t, _mm256_or_si256(Load(t), _mm256_and_si256(set, mask)));
}
template <int Per>
int64_t Chunks_Run(const uint8_t* source, int64_t count, const SChunkControl& c, __m256i mask, uint8_t* target,
                   int64_t chunkBytes, const __m256i* controls8)
{
    // Eight source bytes per load and broadcast, 8 / Per chunks from them.
    constexpr int Chunks = 8 / Per;
    int64_t k = 0;
    for (; k + 8 <= count; k += 8)
    {
        uint64_t word;
        std::memcpy(&word, source + k, 8);
        if (word == 0)
            continue;
        const __m256i bytes = _mm256_set1_epi64x(static_cast<long long>(word));
        uint8_t* t = target + k / Per * chunkBytes;
        for (int j = 0; j < Chunks; ++j)
            Chunk_Or(bytes, {controls8[j], c.pixel}, mask, t + j * chunkBytes);
    }
    for (; k + Per <= count; k += Per)
    {
        uint32_t word = 0;
        std::memcpy(&word, source + k, Per);
        if (word == 0)
            continue;
        Chunk_Or(_mm256_set1_epi32(static_cast<int>(word)), c, mask, target + k / Per * chunkBytes);
    }
    return k;
}
} // namespace

int64_t Slot_Or(const uint8_t* source, int64_t count, int64_t frameBytes, int column, uint8_t bits, uint8_t* target)
{
    const int e = frameBytes == 1 ? 0 : frameBytes == 2 ? 1 : frameBytes == 4 ? 2 : 3;
    const __m256i mask = _mm256_set1_epi8(static_cast<char>(bits));
    if (e == 3)
    {
        const SChunkControl& a = g_chunks.entries[3][column][0];
        const SChunkControl& b = g_chunks.entries[3][column][1];
        for (int64_t k = 0; k < count; ++k)
        {
            if (source[k] == 0)
                continue;
            const __m256i bytes = _mm256_set1_epi8(static_cast<char>(source[k]));
            Chunk_Or(bytes, a, mask, target + k * 64);
            Chunk_Or(bytes, b, mask, target + k * 64 + 32);
        }
        return count;
    }
    // 4 / fb source bytes per chunk.
    switch (e)
    {
    case 0:
        return Chunks_Run<4>(source, count, g_chunks.entries[0][column][0], mask, target, 32,
                             g_chunks8.control[0][column]);
    case 1:
        return Chunks_Run<2>(source, count, g_chunks.entries[1][column][0], mask, target, 32,
                             g_chunks8.control[1][column]);
    default:
        return Chunks_Run<1>(source, count, g_chunks.entries[2][column][0], mask, target, 32,
                             g_chunks8.control[2][column]);
    }
}
namespace
{
// For frames of 4, 8 and 16 bytes and each group: the controls of the 32-byte chunks of 8 frames (one
// word of four slot bytes): byte 4 x group + t of each frame takes word byte t, pixel holds the frame's
// pixel bit.
struct SSlots4Controls
{
    SChunkControl entries[3][4][4]; // [fb 4, 8, 16][group][chunk]
    SSlots4Controls()
    {
        for (int e = 0; e < 3; ++e)
        {
            const int fb = 4 << e;
            const int frames = 32 / fb;
            for (int group = 0; group < fb / 4; ++group)
                for (int chunk = 0; chunk < 8 / frames; ++chunk)
                {
                    alignas(32) int8_t control[32];
                    alignas(32) uint8_t pixel[32];
                    for (int j = 0; j < 32; ++j)
                    {
                        const int f = chunk * frames + j / fb;
                        const int t = j % fb - 4 * group;
                        control[j] = static_cast<int8_t>(t >= 0 && t < 4 ? t : 0x80);
                        pixel[j] = static_cast<uint8_t>(0x80 >> f);
                    }
                    entries[e][group][chunk] = {_mm256_load_si256(reinterpret_cast<const __m256i*>(control)),
                                                _mm256_load_si256(reinterpret_cast<const __m256i*>(pixel))};
                }
        }
    }
};
const SSlots4Controls g_slots4;
} // namespace

void Slots4_Or(const uint32_t* words, int64_t groupCount, int64_t frameBytes, int group, uint8_t bits,
               uint8_t* target)
{
    const int e = frameBytes == 4 ? 0 : frameBytes == 8 ? 1 : 2;
    const int chunks = static_cast<int>(frameBytes) / 4; // of 32 bytes per 8 frames
    const __m256i mask = _mm256_set1_epi8(static_cast<char>(bits));
    for (int64_t j = 0; j < groupCount; ++j)
    {
        if (words[j] == 0)
            continue;
        const __m256i bytes = _mm256_set1_epi32(static_cast<int>(words[j]));
        uint8_t* t = target + j * 8 * frameBytes;
        for (int c = 0; c < chunks; ++c)
            Chunk_Or(bytes, g_slots4.entries[e][group][c], mask, t + 32 * c);
    }
}
namespace
{
// For rows of 2, 4, 8 and 16 bytes and each column: the control that puts source byte r of a chunk at
// byte r x width + column of the chunk's 32 bytes (lane 1 continues the rows of lane 0), and the blend
// mask of those bytes.
struct SColumnControls
{
    __m256i control[4][16];
    __m256i blend[4][16];
    SColumnControls()
    {
        for (int e = 0; e < 4; ++e)
        {
            const int width = 2 << e;
            for (int column = 0; column < width; ++column)
            {
                alignas(32) int8_t c[32];
                alignas(32) int8_t b[32];
                for (int j = 0; j < 32; ++j)
                {
                    const bool mine = j % width == column;
                    c[j] = static_cast<int8_t>(mine ? j / width : 0x80);
                    b[j] = static_cast<int8_t>(mine ? -1 : 0);
                }
                control[e][column] = _mm256_load_si256(reinterpret_cast<const __m256i*>(c));
                blend[e][column] = _mm256_load_si256(reinterpret_cast<const __m256i*>(b));
            }
        }
    }
};
const SColumnControls g_columns;

template <int Width>
void Column_Store_T(const uint8_t* source, int64_t count, int column, uint8_t* target)
{
    constexpr int Per = 32 / Width;
    constexpr int e = Width == 2 ? 0 : Width == 4 ? 1 : Width == 8 ? 2 : 3;
    const __m256i control = g_columns.control[e][column];
    const __m256i blend = g_columns.blend[e][column];
    for (int64_t k = 0; k < count; k += Per)
    {
        // The chunk's source bytes in both lanes (vpshufb reads within a lane).
        __m256i bytes;
        if constexpr (Per == 16)
            bytes = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + k)));
        else if constexpr (Per == 8)
        {
            long long w;
            std::memcpy(&w, source + k, 8);
            bytes = _mm256_set1_epi64x(w);
        }
        else if constexpr (Per == 4)
        {
            int w;
            std::memcpy(&w, source + k, 4);
            bytes = _mm256_set1_epi32(w);
        }
        else
        {
            short w;
            std::memcpy(&w, source + k, 2);
            bytes = _mm256_set1_epi16(w);
        }
        uint8_t* t = target + k * Width;
        Store(t, _mm256_blendv_epi8(Load(t), _mm256_shuffle_epi8(bytes, control), blend));
    }
}
} // namespace

void Column_Store(const uint8_t* source, int64_t count, int64_t width, int column, uint8_t* target)
{
    switch (width)
    {
    case 2:
        Column_Store_T<2>(source, count, column, target);
        break;
    case 4:
        Column_Store_T<4>(source, count, column, target);
        break;
    case 8:
        Column_Store_T<8>(source, count, column, target);
        break;
    default:
        Column_Store_T<16>(source, count, column, target);
        break;
    }
}
namespace
{
// For frames of 2, 4 and 8 bytes and each column: byte column of frame f of a chunk takes nibble
// byte f / 2 (high nibbles, frames 2k) or 8 + f / 2 (low nibbles, frames 2k + 1); the others none.
struct SNibbleControls
{
    __m256i control[3][8];
    SNibbleControls()
    {
        for (int e = 0; e < 3; ++e)
        {
            const int fb = 2 << e;
            for (int column = 0; column < fb; ++column)
            {
                alignas(32) int8_t c[32];
                for (int j = 0; j < 32; ++j)
                {
                    const int f = j / fb;
                    c[j] = static_cast<int8_t>(j % fb == column ? (f % 2 == 0 ? f / 2 : 8 + f / 2) : 0x80);
                }
                control[e][column] = _mm256_load_si256(reinterpret_cast<const __m256i*>(c));
            }
        }
    }
};
const SNibbleControls g_nibbles;

template <int Fb>
void Nibbles_Or_T(const uint8_t* source, int64_t count, int column, const uint8_t* lut, uint8_t* target)
{
    constexpr int Per = 16 / Fb;
    constexpr int e = Fb == 2 ? 0 : Fb == 4 ? 1 : 2;
    const __m256i control = g_nibbles.control[e][column];
    const __m256i table = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lut)));
    for (int64_t k = 0; k < count; k += Per)
    {
        uint64_t w = 0;
        std::memcpy(&w, source + k, Per);
        if (w == 0)
            continue;
        const long long high = static_cast<long long>((w >> 4) & 0x0F0F0F0F0F0F0F0Full);
        const long long low = static_cast<long long>(w & 0x0F0F0F0F0F0F0F0Full);
        // Bytes 0 … 7 of each lane: high nibbles; 8 … 15: low nibbles. A byte outside the column
        // reads nibble 0, whose entry is 0.
        const __m256i nibbles = _mm256_set_epi64x(low, high, low, high);
        const __m256i bytes = _mm256_shuffle_epi8(table, _mm256_shuffle_epi8(nibbles, control));
        uint8_t* t = target + k * 2 * Fb;
        Store(t, _mm256_or_si256(Load(t), bytes));
    }
}
} // namespace

void Nibbles_Or(const uint8_t* source, int64_t count, int64_t frameBytes, int column, const uint8_t* lut,
                uint8_t* target)
{
    switch (frameBytes)
    {
    case 2:
        Nibbles_Or_T<2>(source, count, column, lut, target);
        break;
    case 4:
        Nibbles_Or_T<4>(source, count, column, lut, target);
        break;
    default:
        Nibbles_Or_T<8>(source, count, column, lut, target);
        break;
    }
}
// target[i] |= source[i] in 256-bit steps; returns the bytes done (a multiple of 32).
int64_t Bytes_Or(const uint8_t* source, uint8_t* target, int64_t length)
{
    int64_t i = 0;
    for (; i + 128 <= length; i += 128)
        for (int k = 0; k < 128; k += 32)
            Store(target + i + k, _mm256_or_si256(Load(target + i + k), Load(source + i + k)));
    for (; i + 32 <= length; i += 32)
        Store(target + i, _mm256_or_si256(Load(target + i), Load(source + i)));
    return i;
}
} // namespace MapKernels_Avx2
