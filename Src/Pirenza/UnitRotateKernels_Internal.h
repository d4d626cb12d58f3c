#pragma once
// Shared by the bit-transposing loops of UnitRotateKernels.cpp and its AVX2 file: the job and the store
// of one output line's two 16-bit plane pieces.
#include <cstdint>
#include <cstring>

namespace UnitRotateKernels_Internal
{
struct SBitRotateJob
{
    const uint8_t* source;
    int64_t sourceBytesPerLine;
    int64_t width;
    int64_t height;
    uint8_t* target;
    int64_t targetBytesPerLine;
    bool rowRev;
    bool colRev;
};

// ORs the 16 bits of value, most significant first, into line at bit offset; bits outside the line's
// bytes are dropped (the caller passes zeros there).
inline void OrBits16(uint8_t* line, int64_t lineBytes, int64_t offset, uint32_t value)
{
    value &= 0xFFFF;
    if (offset < 0)
    {
        if (offset <= -16)
            return;
        value = (value << -offset) & 0xFFFF;
        offset = 0;
    }
    const int64_t byte = offset / 8;
    const int shift = static_cast<int>(offset % 8);
    const uint32_t v24 = value << (8 - shift);
    if (byte < lineBytes)
        line[byte] |= static_cast<uint8_t>(v24 >> 16);
    if (byte + 1 < lineBytes)
        line[byte + 1] |= static_cast<uint8_t>(v24 >> 8);
    if (shift && byte + 2 < lineBytes)
        line[byte + 2] |= static_cast<uint8_t>(v24);
}

// The high and low bit planes of 16 source lines for pixel column x: bit 0 of each mask is the line
// placed last. direct: both pieces are whole, byte-aligned and the block's own, so they are stored.
inline void Planes_Store(const SBitRotateJob& job, int64_t x, int64_t highOffset, bool direct, uint32_t high,
                         uint32_t low)
{
    uint8_t* line = job.target + (job.colRev ? job.width - 1 - x : x) * job.targetBytesPerLine;
    const int64_t lowOffset = highOffset + job.height;
    if (direct)
    {
        const uint16_t highBE = __builtin_bswap16(static_cast<uint16_t>(high));
        const uint16_t lowBE = __builtin_bswap16(static_cast<uint16_t>(low));
        std::memcpy(line + highOffset / 8, &highBE, 2);
        std::memcpy(line + lowOffset / 8, &lowBE, 2);
        return;
    }
    const int64_t lineBytes = (2 * job.height + 7) / 8;
    OrBits16(line, lineBytes, highOffset, high);
    OrBits16(line, lineBytes, lowOffset, low);
}
} // namespace UnitRotateKernels_Internal
