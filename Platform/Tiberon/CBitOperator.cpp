#include "CBitOperator.h"

#include "CCustomBoostLog.h"

#include <bit>
#include <cstring>

namespace
{
uint64_t Load_BE64(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::little)
        v = __builtin_bswap64(v);
    return v;
}

void Store_BE64(uint8_t* p, uint64_t v)
{
    if constexpr (std::endian::native == std::endian::little)
        v = __builtin_bswap64(v);
    std::memcpy(p, &v, sizeof v);
}

// Up to 8 bits from src starting at bit srcBit (0 … 7), right-aligned. Reads the second byte only
// when the bits reach into it, so nothing past the source's last needed byte is touched.
unsigned Bits_Fetch(const uint8_t* src, unsigned srcBit, unsigned n)
{
    unsigned pair = static_cast<unsigned>(src[0]) << 8;
    if (srcBit + n > 8)
        pair |= src[1];
    return (pair >> (16 - srcBit - n)) & ((1u << n) - 1u);
}

// Writes n bits (1 … 8) into dst at bit dstBit (dstBit + n <= 8), keeping the other bits.
void Bits_Store(uint8_t* dst, unsigned dstBit, unsigned n, unsigned bits)
{
    const unsigned shift = 8 - dstBit - n;
    const unsigned mask = ((1u << n) - 1u) << shift;
    *dst = static_cast<uint8_t>((*dst & ~mask) | ((bits << shift) & mask));
}

// The failure logs live out of line: their stream set-up would otherwise give every call, most of
// them a few bytes long, a large stack frame.
[[gnu::cold, gnu::noinline]] void Range_Log(int64_t sourceBit, int64_t targetBit, int64_t bitCount, int64_t targetBytes)
{
    KLOG(Error) << "failure: bit copy of " << bitCount << " bits from bit " << sourceBit << " to bit " << targetBit
                << " of " << targetBytes << " target bytes";
}

[[gnu::cold, gnu::noinline]] void Null_Log(int64_t bitCount)
{
    KLOG(Error) << "failure: bit copy of " << bitCount << " bits with a null buffer";
}

// memmove of a short run without the library call: every load comes before the first store, so
// overlapping buffers are copied as memmove would.
inline void Bytes_Move(uint8_t* dst, const uint8_t* src, size_t bytes)
{
    if (bytes >= 16 && bytes <= 32)
    {
        uint64_t a[2], b[2];
        std::memcpy(a, src, 16);
        std::memcpy(b, src + bytes - 16, 16);
        std::memcpy(dst, a, 16);
        std::memcpy(dst + bytes - 16, b, 16);
    }
    else if (bytes >= 8 && bytes < 16)
    {
        uint64_t a, b;
        std::memcpy(&a, src, 8);
        std::memcpy(&b, src + bytes - 8, 8);
        std::memcpy(dst, &a, 8);
        std::memcpy(dst + bytes - 8, &b, 8);
    }
    else
        std::memmove(dst, src, bytes);
}
} // namespace

bool CBitOperator::BitCopy_Any(const uint8_t* source, int64_t sourceBit, uint8_t* target, int64_t targetBit,
                               int64_t bitCount, int64_t targetBytes)
{
    int64_t targetEnd = 0;
    if (sourceBit < 0 || targetBit < 0 || bitCount < 0 || targetBytes < 0 || targetBytes > INT64_MAX / 8 ||
        __builtin_add_overflow(targetBit, bitCount, &targetEnd) || targetEnd > targetBytes * 8)
    {
        Range_Log(sourceBit, targetBit, bitCount, targetBytes);
        return false;
    }
    if (bitCount == 0)
        return true;
    if (!source || !target)
    {
        Null_Log(bitCount);
        return false;
    }

    const uint8_t* src = source + sourceBit / 8;
    unsigned srcBit = static_cast<unsigned>(sourceBit % 8);
    uint8_t* dst = target + targetBit / 8;
    const unsigned dstBit = static_cast<unsigned>(targetBit % 8);
    uint64_t left = static_cast<uint64_t>(bitCount);

    // Head: fill the target up to its next byte boundary.
    if (dstBit != 0)
    {
        const unsigned n = left < 8 - dstBit ? static_cast<unsigned>(left) : 8 - dstBit;
        Bits_Store(dst, dstBit, n, Bits_Fetch(src, srcBit, n));
        ++dst;
        left -= n;
        srcBit += n;
        src += srcBit / 8;
        srcBit %= 8;
    }

    // Body: 64 target bits per step. An unaligned source needs the ninth byte for the low bits.
    if (srcBit == 0)
    {
        const size_t bytes = left / 8;
        Bytes_Move(dst, src, bytes);
        dst += bytes;
        src += bytes;
        left -= bytes * 8;
    }
    else
    {
        const unsigned back = 8 - srcBit;
        // Each source word is loaded once and its low bits carried into the next output word. The
        // next word is loaded whole only while at least 128 bits remain, so it lies inside the source.
        if (left >= 128)
        {
            uint64_t current = Load_BE64(src);
            for (; left >= 128; left -= 64, src += 8, dst += 8)
            {
                const uint64_t next = Load_BE64(src + 8);
                Store_BE64(dst, (current << srcBit) | (next >> (64 - srcBit)));
                current = next;
            }
        }
        for (; left >= 64; left -= 64, src += 8, dst += 8)
            Store_BE64(dst, (Load_BE64(src) << srcBit) | (src[8] >> back));
        for (; left >= 8; left -= 8, ++src, ++dst)
            *dst = static_cast<uint8_t>((src[0] << srcBit) | (src[1] >> back));
    }

    // Tail: the last partial target byte.
    if (left > 0)
        Bits_Store(dst, 0, static_cast<unsigned>(left), Bits_Fetch(src, srcBit, static_cast<unsigned>(left)));
    return true;
}
