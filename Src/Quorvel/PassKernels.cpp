#include "PassKernels.h"

#include <atomic>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#define QUORVEL_X86 1
namespace PassKernels_Avx2
{
int64_t OrAnd(uint8_t* target, const uint8_t* source, const uint8_t* mask, int64_t length);
int64_t And(uint8_t* target, const uint8_t* source, const uint8_t* mask, int64_t length);
} // namespace PassKernels_Avx2
#endif

namespace PassKernels
{
namespace
{
std::atomic<bool> g_avx2Allowed{true};

inline uint64_t Load64(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
inline void Store64(uint8_t* p, uint64_t v)
{
    std::memcpy(p, &v, 8);
}
} // namespace

void Avx2_Allow(bool allow)
{
    g_avx2Allowed = allow;
}

bool Avx2_Active()
{
#if defined(QUORVEL_X86)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 && g_avx2Allowed.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

void OrAnd(uint8_t* target, const uint8_t* source, const uint8_t* mask, int64_t length)
{
    int64_t b = 0;
#if defined(QUORVEL_X86)
    if (Avx2_Active())
        b = PassKernels_Avx2::OrAnd(target, source, mask, length);
#endif
    for (; b + 8 <= length; b += 8)
        Store64(target + b, Load64(target + b) | (Load64(source + b) & Load64(mask + b)));
    for (; b < length; ++b)
        target[b] = static_cast<uint8_t>(target[b] | (source[b] & mask[b]));
}

void And(uint8_t* target, const uint8_t* source, const uint8_t* mask, int64_t length)
{
    int64_t b = 0;
#if defined(QUORVEL_X86)
    if (Avx2_Active())
        b = PassKernels_Avx2::And(target, source, mask, length);
#endif
    for (; b + 8 <= length; b += 8)
        Store64(target + b, Load64(source + b) & Load64(mask + b));
    for (; b < length; ++b)
        target[b] = static_cast<uint8_t>(source[b] & mask[b]);
}
} // namespace PassKernels
