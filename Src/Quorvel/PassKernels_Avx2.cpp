// The AVX2 loops of the pass split; called only when the processor has AVX2. Each returns the bytes
// done (a multiple of 32); the caller finishes the rest.
#include <cstdint>

#include <immintrin.h>

namespace PassKernels_Avx2
{
int64_t OrAnd(uint8_t* target, const uint8_t* source, const uint8_t* mask, int64_t length)
{
    int64_t b = 0;
    for (; b + 32 <= length; b += 32)
    {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + b));
        const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask + b));
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target + b));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + b), _mm256_or_si256(t, _mm256_and_si256(s, m)));
    }
    return b;
}

int64_t And(uint8_t* target, const uint8_t* source, const uint8_t* mask, int64_t length)
{
    int64_t b = 0;
    for (; b + 32 <= length; b += 32)
    {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + b));
        const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask + b));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + b), _mm256_and_si256(s, m));
    }
    return b;
}
} // namespace PassKernels_Avx2
