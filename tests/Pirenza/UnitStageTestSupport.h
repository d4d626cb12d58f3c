#pragma once
// Random bands, per-pixel access, pools fed by a test and drained from a stage, for the tests of the
// unit X-pass, the unit rotations and the unit-data rotation chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "CBandData.h"
#include "CBandDataQueueBuffer.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"

namespace unitstagetest
{
inline int Pixel_Get(const CBandData& band, int64_t x, int64_t y)
{
    const int bpp = band.BitsPerPixel();
    const int64_t bit = x * bpp;
    const uint8_t byte = band.m_buffer[y * band.BytesPerLine() + bit / 8];
    return (byte >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1);
}

inline void Pixel_Set(CBandData& band, int64_t x, int64_t y, int value)
{
    const int bpp = band.BitsPerPixel();
    const int64_t bit = x * bpp;
    uint8_t& byte = band.m_buffer[y * band.BytesPerLine() + bit / 8];
    const int shift = static_cast<int>(8 - bpp - bit % 8);
    const int mask = ((1 << bpp) - 1) << shift;
    byte = static_cast<uint8_t>((byte & ~mask) | ((value << shift) & mask));
}

// A band of random pixels (the line padding stays zero).
inline std::unique_ptr<CBandData> Band_Random(int width, int height, int bpp, int align, uint32_t seed)
{
    auto band = std::make_unique<CBandData>();
    EXPECT_TRUE(band->Create(width, height, bpp, align));
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Pixel_Set(*band, x, y, static_cast<int>(random() & ((1u << bpp) - 1)));
    return band;
}

inline std::vector<uint8_t> Bytes(const CBandData& band)
{
    return std::vector<uint8_t>(band.m_buffer, band.m_buffer + band.m_validLen);
}

inline bool AllZero(const CBandData& band)
{
    return std::all_of(band.m_buffer, band.m_buffer + band.m_validLen, [](uint8_t b) { return b == 0; });
}

template <typename... T>
std::vector<std::unique_ptr<CBandData>> BandListOf(T... bands)
{
    std::vector<std::unique_ptr<CBandData>> list;
    (list.push_back(std::move(bands)), ...);
    return list;
}

// A pool whose full list holds the given bands in order (complete when asked), with spare empty bands.
inline std::unique_ptr<CBandDataQueueBuffer> Pool_Filled(std::vector<std::unique_ptr<CBandData>> bands,
                                                         bool complete, SDataLocation location = {0, 0, 0},
                                                         int spare = 0)
{
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    std::vector<CBandData*> elements;
    for (auto& band : bands)
        elements.push_back(band.release());
    const size_t full = elements.size();
    for (int s = 0; s < spare; ++s)
        elements.push_back(new CBandData());
    EXPECT_TRUE(pool->Create(elements, "TestInput", static_cast<int>(elements.size())));
    for (size_t b = 0; b < full; ++b)
    {
        CBandData* band = nullptr;
        EXPECT_TRUE(pool->empty_pop(band, 0));
        EXPECT_TRUE(pool->full_push(band, 0));
    }
    pool->DataLocation(location);
    if (complete)
        pool->complete_flag_set();
    return pool;
}

// Every band of a stage's output (copied, the original given back) until the pool is complete and
// drained, or the stage has ended without that mark.
struct SDrained
{
    bool complete = false;
    std::vector<std::unique_ptr<CBandData>> bands;
};
inline SDrained Drain(CBandDataQueueBuffer& pool, CustomThreadBase& thread, int64_t limit_ms = 60000)
{
    SDrained out;
    const int64_t deadline = CTiberonClock::Now_ms() + limit_ms;
    while (CTiberonClock::Now_ms() < deadline)
    {
        CBandData* band = nullptr;
        if (pool.full_pop(band, 20))
        {
            auto copy = std::make_unique<CBandData>();
            EXPECT_TRUE(copy->clone_from(*band));
            out.bands.push_back(std::move(copy));
            EXPECT_TRUE(pool.empty_push(band, 100));
            continue;
        }
        const bool ended = thread.Wait_Exit(0);
        if (pool.complete_flag_get() && !pool.full_wait_pop(0))
        {
            out.complete = true;
            return out;
        }
        if (ended && !pool.full_wait_pop(0))
            return out;
    }
    ADD_FAILURE() << "the stage neither completed nor ended";
    return out;
}

// True once every element of the pool is back in its empty list (within limit_ms).
inline bool Pool_AllBack(CBandDataQueueBuffer& pool, int64_t limit_ms = 10000)
{
    const int64_t deadline = CTiberonClock::Now_ms() + limit_ms;
    while (CTiberonClock::Now_ms() < deadline)
    {
        if (pool.empty_element_count() == pool.element_count())
            return true;
        CTiberonClock::Sleep_ms(5);
    }
    return false;
}
} // namespace unitstagetest
