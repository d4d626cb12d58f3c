#include "CPrintUnitDataMap_03.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "CCustomBoostLog.h"
#include "MapKernels.h"

bool CPrintUnitDataMap_03::MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                                        int dstLen) const
{
        const int m = param.mapId;
    const int64_t firstSlot = m < 0 ? -1 : static_cast<int64_t>(m % 8) + 32LL * (m / 8);
    const int64_t frameBytes = m_dataFrameWidth / 8;
    // Every slot of the unit lies below W, the 100 frames fit the board line, the line has 400 pixels.
    if (!Line_Check(param, src, dst, dstLen, m_unitCount) || !m_mapData || firstSlot + 24 >= m_dataFrameWidth ||
        param.bitCount < UnitPixels || SegmentPixels * frameBytes > dstLen)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: map id " << m << " with W " << m_dataFrameWidth << ", " << param.bitCount
                    << " source bits, board line of " << dstLen << " bytes";
        return false;
    }
    if (MapData_Line_Slots4(m, param.unitDir, src, dst))
        return true;
    for (int s = 0; s < 4; ++s)
    {
        const int k = static_cast<int>(firstSlot) + (param.unitDir == 2 ? 8 * s : 24 - 8 * s);
        if (!MapBandData_Buffer(k, src, SegmentPixels * s, SegmentPixels, dst, dstLen))
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure";
            return false;
        }
    }
    return true;
}

bool CPrintUnitDataMap_03::MapData_Line_Slots4(int m, int unitDir, const unsigned char* src, unsigned char* dst) const
{
    // The unit's four slots are bits m mod 8 of four adjacent bytes 4 (m div 8) + t of every frame (t = s
    // for direction 2, 3 - s otherwise), so all four segments go in one pass over the frames: word j
    // holds, per slot, the 8 pixels of frames 8j to 8j + 7 of its segment. Segments 1 and 3 start half-way
    // into a source byte.
    constexpr int Groups = SegmentPixels / 8; // 12 whole groups, then frames 96 to 99
    const int64_t frameBytes = m_dataFrameWidth / 8;
    const unsigned char bit = static_cast<unsigned char>(0x80 >> (m % 8));
    auto slot = [&](int s) { return unitDir == 2 ? s : 3 - s; };
    uint32_t words[Groups];
#if defined(__SSE2__)
    // The 12 bytes of each segment side by side, then interleaved into words. The loads of segment 3
    // end at source byte 49, the last of the 400 pixels.
    auto load = [](const unsigned char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    auto join = [](__m128i x, __m128i y) { // (x << 4) | (y >> 4) per byte
        return _mm_or_si128(_mm_and_si128(_mm_slli_epi16(x, 4), _mm_set1_epi8(static_cast<char>(0xF0))),
                            _mm_and_si128(_mm_srli_epi16(y, 4), _mm_set1_epi8(0x0F)));
    };
    const __m128i tail = load(src + 34);
    const __m128i seg[4] = {load(src), join(load(src + 12), load(src + 13)), load(src + 25),
                            join(_mm_srli_si128(tail, 3), _mm_srli_si128(tail, 4))};
    const __m128i b0 = seg[slot(0)], b1 = seg[slot(1)], b2 = seg[slot(2)], b3 = seg[slot(3)];
    const __m128i lo01 = _mm_unpacklo_epi8(b0, b1), lo23 = _mm_unpacklo_epi8(b2, b3);
    const __m128i hi01 = _mm_unpackhi_epi8(b0, b1), hi23 = _mm_unpackhi_epi8(b2, b3);
    alignas(16) uint32_t all[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(all), _mm_unpacklo_epi16(lo01, lo23));
    _mm_store_si128(reinterpret_cast<__m128i*>(all + 4), _mm_unpackhi_epi16(lo01, lo23));
    _mm_store_si128(reinterpret_cast<__m128i*>(all + 8), _mm_unpacklo_epi16(hi01, hi23));
    std::memcpy(words, all, sizeof words);
#else
    for (int j = 0; j < Groups; ++j)
    {
        unsigned char b[4];
        b[slot(0)] = src[j];
        b[slot(1)] = static_cast<unsigned char>((src[12 + j] << 4) | (src[13 + j] >> 4));
        b[slot(2)] = src[25 + j];
        b[slot(3)] = static_cast<unsigned char>((src[37 + j] << 4) | (src[38 + j] >> 4));
        std::memcpy(&words[j], b, 4);
    }
#endif
    if (!MapKernels::Slots4_Or(words, Groups, frameBytes, m / 8, bit, dst))
        return false;
    for (int s = 0; s < 4; ++s)
        for (int f = 8 * Groups; f < SegmentPixels; ++f)
        {
            const int x = SegmentPixels * s + f;
            const unsigned set = (src[x / 8] >> (7 - x % 8)) & 1u;
            dst[f * frameBytes + 4 * (m / 8) + slot(s)] |= static_cast<unsigned char>(bit & (0u - set));
        }
    return true;
}

int CPrintUnitDataMap_03::SrcPixelCount_2_BoardBitCount(int n) const
{
    return BoardBitCount_Fit(static_cast<int64_t>(n / 4) * m_dataFrameWidth);
}

bool CPrintUnitDataMap_03::MapBandData_Buffer(int mapIndex, const unsigned char* src, int firstPixel, int pixelCount,
                                              unsigned char* dst, int dstLen) const
{
    if (!MapBandData_Buffer_1Bit(mapIndex, src, firstPixel, pixelCount, dst, dstLen))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintUnitDataMap_03::MapBandData_Buffer_1Bit(int mapIndex, const unsigned char* src, int firstPixel,
                                                   int pixelCount, unsigned char* dst, int dstLen) const
{
    const int64_t s = m_mapDataSizeOfByte;
    const int64_t pixelBytes = s / 8;
    if (firstPixel < 0 || pixelCount < 0 || static_cast<int64_t>(pixelCount) * pixelBytes > dstLen)
        return false;
    // Slot k of a frame is bit 0x80 >> (k mod 8) of the frame's byte k div 8: the pixels of a partial
    // source byte are set one by one (the same bits as the start or end of their pattern).
    const int64_t column = mapIndex / 8;
    const unsigned char bit = static_cast<unsigned char>(0x80 >> (mapIndex % 8));
    auto pixels_Set = [&](int64_t firstSourcePixel, int64_t count, unsigned char* frames) {
        for (int64_t p = 0; p < count; ++p)
        {
            const int64_t x = firstSourcePixel + p;
            // Without a branch: random pixels would mispredict one in two.
            const unsigned set = (src[x / 8] >> (7 - x % 8)) & 1u;
            frames[p * pixelBytes + column] |= static_cast<unsigned char>(bit & (0u - set));
        }
    };
    int64_t pixel = firstPixel;
    int64_t c = pixelCount;
    const int64_t r = firstPixel % 8;
    if (r > 0 && c > 0)
    {
        const int64_t take = c < 8 - r ? c : 8 - r;
        pixels_Set(pixel, take, dst);
        dst += take * pixelBytes;
        pixel += take;
        c -= take;
    }
    // Whole source bytes: the slot's bit directly where the processor allows, else the patterns.
    const unsigned char* patterns = m_mapData + static_cast<int64_t>(mapIndex) * m_mapDataSizeOfIndex;
    const int64_t done = MapKernels::Slot_Or(src + pixel / 8, c / 8, pixelBytes, static_cast<int>(column), bit, dst);
    MapKernels::Patterns_Or(patterns, s, src + pixel / 8 + done, c / 8 - done, 0xFF, nullptr, dst + done * s);
    dst += (c / 8) * s;
    pixel += (c / 8) * 8;
    pixels_Set(pixel, c % 8, dst);
    return true;
}
