#pragma once
#include <cstdint>

class CBitOperator
{
public:
    // Copies bitCount bits from source (starting at bit sourceBit) to target (starting at bit
    // targetBit). Bit positions count from the most significant bit of the first byte. Copies word by
    // word and never writes outside target's targetBytes bytes; false for a negative argument or a
    // range outside targetBytes.
    static bool BitCopy(const uint8_t* source, int64_t sourceBit, uint8_t* target, int64_t targetBit, int64_t bitCount,
                        int64_t targetBytes);
};
