#pragma once
// Bands, pools and drains for the tests of the receiver, colour reader and Y-shift stages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "CBandData.h"
#include "CBandDataQueueBuffer.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"
#include "SettingsTestSupport.h"

namespace stagetest
{
constexpr int kAlign = 2; // line alignment of every band of the chain, in bytes

// A band whose byte b of line l is value(l, b) (padding bytes included).
inline std::unique_ptr<CBandData> Band_Make(int width, int bitsPerPixel, int lines,
                                            const std::function<uint8_t(int, int)>& value)
{
    auto band = std::make_unique<CBandData>();
    EXPECT_TRUE(band->Create(width, lines, bitsPerPixel, kAlign));
    for (int l = 0; l < lines; ++l)
        for (int b = 0; b < band->BytesPerLine(); ++b)
            band->m_buffer[int64_t(l) * band->BytesPerLine() + b] = value(l, b);
    return band;
}

inline std::vector<uint8_t> Line_Get(const CBandData& band, int line)
{
    const uint8_t* p = band.m_buffer + int64_t(line) * band.BytesPerLine();
    return std::vector<uint8_t>(p, p + band.BytesPerLine());
}

// Clears the bits after the last pixel of every line (what a band's padding must be).
inline void Padding_Clear(CBandData& band)
{
    const int64_t bits = int64_t(band.Width()) * band.BitsPerPixel();
    for (int l = 0; l < band.Height(); ++l)
        for (int64_t bit = bits; bit < int64_t(band.BytesPerLine()) * 8; ++bit)
            band.m_buffer[int64_t(l) * band.BytesPerLine() + bit / 8] &= uint8_t(~(0x80 >> (bit % 8)));
}

// True when every bit after the last pixel of every line is zero.
inline bool Padding_IsZero(const CBandData& band)
{
    const int64_t bits = int64_t(band.Width()) * band.BitsPerPixel();
    for (int l = 0; l < band.Height(); ++l)
        for (int64_t bit = bits; bit < int64_t(band.BytesPerLine()) * 8; ++bit)
            if (band.m_buffer[int64_t(l) * band.BytesPerLine() + bit / 8] & (0x80 >> (bit % 8)))
                return false;
    return true;
}

// A pool with the given bands in its full list (complete when asked) and `spare` empty bands.
inline std::unique_ptr<CBandDataQueueBuffer> Pool_Filled(std::vector<std::unique_ptr<CBandData>> bands,
                                                         int colorIndex, bool complete, int spare = 0)
{
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    std::vector<CBandData*> all;
    for (auto& band : bands)
        all.push_back(band.release());
    const size_t full = all.size();
    for (int s = 0; s < spare; ++s)
        all.push_back(new CBandData());
    EXPECT_TRUE(pool->Create(all, "TestInput", 0));
    for (size_t b = 0; b < full; ++b)
    {
        CBandData* band = nullptr;
        EXPECT_TRUE(pool->empty_pop(band, 0));
        EXPECT_TRUE(pool->full_push(band, 0));
    }
    SDataLocation location;
    location.colorIndex = colorIndex;
    pool->DataLocation(location);
    if (complete)
        pool->complete_flag_set();
    return pool;
}

// Every band of a stage's output until it is marked complete and drained (complete true) or the stage
// has ended without the mark; each band is copied and given back at once.
struct SDrained
{
    bool complete = false;
    std::vector<std::unique_ptr<CBandData>> bands;
    // All lines one after another.
    std::vector<std::vector<uint8_t>> Lines() const
    {
        std::vector<std::vector<uint8_t>> lines;
        for (const auto& band : bands)
            for (int l = 0; l < band->Height(); ++l)
                lines.push_back(Line_Get(*band, l));
        return lines;
    }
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
            copy->clone_from(*band);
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

// Waits (clock time) until pred holds.
inline bool Until(const std::function<bool()>& pred, int64_t limit_ms = 30000)
{
    const int64_t deadline = CTiberonClock::Now_ms() + limit_ms;
    while (!pred())
    {
        if (CTiberonClock::Now_ms() > deadline)
            return false;
        CTiberonClock::Sleep_ms(5);
    }
    return true;
}

// A sped-up clock for one test.
class CFastClock
{
public:
    CFastClock() { CTiberonClock::SpeedFactor_Set(10.0); }
    ~CFastClock() { CTiberonClock::SpeedFactor_Set(1.0); }
};
} // namespace stagetest
