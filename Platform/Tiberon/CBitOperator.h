#pragma once
#include <cstdint>
#include <cstring>

class CBitOperator
{
public:
    // Copies bitCount bits from source (starting at bit sourceBit) to target (starting at bit
    // targetBit). Bit positions count from the most significant bit of the first byte. Copies word by
    // word and never writes outside target's targetBytes bytes; false for a negative argument or a
    // range outside targetBytes.
    static bool BitCopy(const uint8_t* source, int64_t sourceBit, uint8_t* target, int64_t targetBit, int64_t bitCount,
                        int64_t targetBytes)
    {
        // Whole bytes of 16 to 32, in range: copied here, without a call (callers copy line by line).
        if (((sourceBit | targetBit | bitCount) & 7) == 0 && bitCount >= 128 && bitCount <= 256 && sourceBit >= 0 && targetBit >= 0 && targetBytes <= INT64_MAX / 8 && targetBit <= targetBytes * 8 - bitCount &&
            source && target)
        {
            const uint8_t* from = source + sourceBit / 8;
            uint8_t* to = target + targetBit / 8;
            const int64_t bytes = bitCount / 8;
            // Every load before the first store, as memmove.
            uint64_t a[2], b[2];
            std::memcpy(a, from, 16);
            std::memcpy(b, from + bytes - 16, 16);
            std::memcpy(to, a, 16);
            std::memcpy(to + bytes - 16, b, 16);
            return true;
        }
        return BitCopy_Any(source, sourceBit, target, targetBit, bitCount, targetBytes);
    }
    // BitCopy for every case.
    static bool BitCopy_Any(const uint8_t* source, int64_t sourceBit, uint8_t* target, int64_t targetBit,
                            int64_t bitCount, int64_t targetBytes);
};
