// The AVX2 build of the pattern OR for patterns of a multiple of 32 bytes; called only when the
// processor has AVX2.
#include <cstdint>
#include <cstring>

#include <immintrin.h>

namespace MapKernels_Avx2
{
void Patterns_Or32(const uint8_t* patterns, int64_t s, const uint8_t* source, int64_t count, uint8_t mask,
                   const uint8_t* index, uint8_t* target)
{
    const uint64_t wordMask = 0x0101010101010101ull * mask;
    int64_t k = 0;
    while (k < count)
    {
        if (k + 8 <= count)
        {
            uint64_t w;
            std::memcpy(&w, source + k, 8);
            if ((w & wordMask) == 0)
            {
                k += 8;
                continue;
            }
        }
        const unsigned v = source[k] & mask;
        if (v != 0)
        {
            const uint8_t* p = patterns + (index ? index[v] : v) * s;
            uint8_t* t = target + k * s;
            for (int64_t i = 0; i < s; i += 32)
            {
                const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
                const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + i));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(t + i), _mm256_or_si256(a, b));
            }
        }
        ++k;
    }
}
} // namespace MapKernels_Avx2
