#pragma once
// Bands, pixels, pools fed by the test and the draining of a stage's output, for the stage tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CBandData.h"
#include "CBandDataQueueBuffer.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"
#include "SettingsTestSupport.h"

namespace stagetest
{
// Pixel x of line y, bits * x onwards, most significant bit first.
inline int Pixel_Get(const CBandData& band, int64_t x, int64_t y)
{
    const int bits = band.BitsPerPixel();
    int value = 0;
    for (int b = 0; b < bits; ++b)
    {
        const int64_t bit = x * bits + b;
        value = (value << 1) | ((band.m_buffer[y * band.BytesPerLine() + bit / 8] >> (7 - bit % 8)) & 1);
    }
    return value;
}

inline void Pixel_Set(CBandData& band, int64_t x, int64_t y, int value)
{
    const int bits = band.BitsPerPixel();
    for (int b = 0; b < bits; ++b)
    {
        const int64_t bit = x * bits + b;
        uint8_t& byte = band.m_buffer[y * band.BytesPerLine() + bit / 8];
        const uint8_t mask = static_cast<uint8_t>(0x80 >> (bit % 8));
        if ((value >> (bits - 1 - b)) & 1)
            byte |= mask;
        else
            byte &= static_cast<uint8_t>(~mask);
    }
}

// A band of random pixels (padding zero).
inline std::unique_ptr<CBandData> Band_Random(int width, int height, int bitsPerPixel, int alignBytes, uint32_t seed)
{
    auto band = std::make_unique<CBandData>();
    EXPECT_TRUE(band->Create(width, height, bitsPerPixel, alignBytes));
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Pixel_Set(*band, x, y, static_cast<int>(random() % (1u << bitsPerPixel)));
    return band;
}

inline std::vector<uint8_t> Line_Get(const CBandData& band, int64_t line)
{
    const uint8_t* p = band.m_buffer + line * band.BytesPerLine();
    return std::vector<uint8_t>(p, p + band.BytesPerLine());
}

inline bool Line_IsZero(const CBandData& band, int64_t line)
{
    for (uint8_t byte : Line_Get(band, line))
        if (byte != 0)
            return false;
    return true;
}

inline std::unique_ptr<CBandData> Band_Copy(const CBandData& band)
{
    auto copy = std::make_unique<CBandData>();
    copy->clone_from(band);
    return copy;
}

// A pool built from the given bands plus spare empty ones; the given bands wait in its full list (in
// order), and the pool is marked complete when asked. The pool owns every band.
inline std::unique_ptr<CBandDataQueueBuffer> Pool_Filled(std::vector<std::unique_ptr<CBandData>> bands,
                                                         const SDataLocation& location, bool complete, int spare = 0)
{
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    std::vector<CBandData*> all;
    for (auto& band : bands)
        all.push_back(band.release());
    const size_t full = all.size();
    for (int s = 0; s < spare; ++s)
        all.push_back(new CBandData());
    EXPECT_TRUE(pool->Create(all, "TestInput", static_cast<int>(all.size())));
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

inline SDataLocation Location(int color, int head = -1, int unit = -1)
{
    SDataLocation location;
    location.colorIndex = color;
    location.headIndex = head;
    location.unitIndex = unit;
    return location;
}

// Takes the bands of a stage's output pools, round robin, until every pool is complete and drained
// (complete true) or the stage has ended without that; each band is copied and given back.
struct SDrained
{
    bool complete = false;
    std::vector<std::vector<std::unique_ptr<CBandData>>> bands; // per pool, in arrival order
};
inline SDrained Drain(const std::vector<CBandDataQueueBuffer*>& pools, CustomThreadBase& thread,
                      int64_t limit_ms = 60000)
{
    SDrained out;
    out.bands.resize(pools.size());
    const int64_t deadline = CTiberonClock::Now_ms() + limit_ms;
    while (CTiberonClock::Now_ms() < deadline)
    {
        bool took = false;
        for (size_t p = 0; p < pools.size(); ++p)
        {
            CBandData* band = nullptr;
            if (pools[p]->full_pop(band, 5))
            {
                out.bands[p].push_back(Band_Copy(*band));
                EXPECT_TRUE(pools[p]->empty_push(band, 100));
                took = true;
            }
        }
        if (took)
            continue;
        const bool ended = thread.Wait_Exit(0);
        bool allComplete = true, anyFull = false;
        for (CBandDataQueueBuffer* pool : pools)
        {
            allComplete = allComplete && pool->complete_flag_get();
            anyFull = anyFull || pool->full_wait_pop(0);
        }
        if (anyFull)
            continue;
        if (allComplete)
        {
            out.complete = true;
            return out;
        }
        if (ended)
            return out;
    }
    ADD_FAILURE() << "the stage neither completed nor ended";
    return out;
}

// Every stage test runs on the sped-up clock with fresh settings.
class StageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        // Pool waits are 100 ms of clock time; nothing relies on one thread being slower.
        CTiberonClock::SpeedFactor_Set(10);
    }
    void TearDown() override { CTiberonClock::SpeedFactor_Set(1); }
};
} // namespace stagetest

namespace stagetest
{
// Waits (on the clock, at most 30 s) until the condition holds; false when it never did.
template <class TCondition>
bool Eventually(TCondition condition)
{
    const int64_t deadline = CTiberonClock::Now_ms() + 30000;
    while (!condition())
    {
        if (CTiberonClock::Now_ms() >= deadline)
            return false;
        CTiberonClock::Sleep_ms(5);
    }
    return true;
}
} // namespace stagetest
