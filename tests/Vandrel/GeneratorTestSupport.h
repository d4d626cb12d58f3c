#pragma once
// Settings, unit bands, producer threads feeding real pools and the draining of a generator's output,
// for the unit-to-board generator tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "../Corisand/MapTestHelpers.h"
#include "CBandData.h"
#include "CBandDataQueueBuffer.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_DPConfig.h"
#include "CTiberonClock.h"
#include "DravikFixture.h"
#include "GC_Helper.h"
#include "RipFileFormats.h"
#include "SettingsTestSupport.h"
#include "Serialize_MapId.h"
#include "Tessaline.h"
#include "UnitData2BoardData_Base.h"

namespace generatortest
{
using draviktest::Log_After;
using draviktest::Log_Mark;

constexpr int kUnits = 8;
// Kind 7 by unit, 1 bit, frames of 8 slots: map id m owns bit m of every board byte.
const maptest::SWords kByUnit{7, kUnits, 1, 0};

inline void MapIds_Set(const std::vector<Serialize_MapId::UnitId_vs_MapId>& table, int preMap = 0)
{
    ASSERT_TRUE(GC_Helper::MapId().vecUnitId_vs_MapId_Set(table, false));
    ASSERT_TRUE(GC_Helper::MapId().CommonInfo_Set({0, preMap}, false));
}

inline void LineThreads_Set(int count)
{
    SDPConfig_Common2 common = GC_Helper::DPConfig().CommonData_2();
    common.LineThreadCount = count;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_2_Set(common, false));
}

// Waits (on the clock, at most 30 s) until the condition holds; false when it never did.
template <class TCondition> bool Eventually(TCondition condition)
{
    const int64_t deadline = CTiberonClock::Now_ms() + 30000;
    while (!condition())
    {
        if (CTiberonClock::Now_ms() >= deadline)
            return false;
        CTiberonClock::Sleep_ms(2);
    }
    return true;
}

// A unit band of random bytes with clear line padding.
inline std::unique_ptr<CBandData> Unit_Make(int width, int height, int unitId, unsigned seed, int bits = 1)
{
    auto band = std::make_unique<CBandData>();
    EXPECT_TRUE(band->Create(width, height, bits, 1));
    std::mt19937 random(seed);
    for (int i = 0; i < band->m_validLen; ++i)
        band->m_buffer[i] = static_cast<uint8_t>(random());
    const int lineBits = width * bits;
    if (lineBits % 8 != 0)
        for (int y = 0; y < height; ++y)
            band->m_buffer[int64_t(y) * band->BytesPerLine() + lineBits / 8] &=
                static_cast<uint8_t>(0xFF00 >> (lineBits % 8));
    band->UnitId(unitId);
    band->UnitDir_Set(EUnitDirection::Forward);
    band->ScanDir_X(EScanDirection_X::Left2Right);
    return band;
}

// Geometry, attributes and the valid bytes (an interleaved board band's length is its own).
inline std::unique_ptr<CBandData> Copy(const CBandData& band)
{
    auto copy = std::make_unique<CBandData>();
    copy->clone_from(band);
    copy->buffer(band.m_buffer, band.m_validLen);
    return copy;
}

inline bool Bytes_Equal(const CBandData& a, const CBandData& b)
{
    return a.m_validLen == b.m_validLen && std::equal(a.m_buffer, a.m_buffer + a.m_validLen, b.m_buffer);
}

inline bool AllZero(const uint8_t* p, int64_t n)
{
    return std::all_of(p, p + n, [](uint8_t b) { return b == 0; });
}

// The plain mapping of a band set on this thread: each band's map id from the settings, the board as
// wide as the map makes the first band, lines of the first mappable band.
inline std::unique_ptr<CBandData> Board_Expected(const std::vector<const CBandData*>& units, int boardHeight,
                                                 const maptest::SWords& words = kByUnit)
{
    maptest::SMap map(words);
    auto board = std::make_unique<CBandData>();
    EXPECT_TRUE(board->Create(map->SrcPixelCount_2_BoardBitCount(units.front()->Width()), boardHeight, 1, 1));
    std::vector<const CBandData*> mappable;
    for (const CBandData* band : units)
        if (GC_Helper::MapId().UnitId_2_MapId(band->UnitId()) >= 0 && band->Width() > 0)
            mappable.push_back(band);
    if (mappable.empty())
        return board;
    for (int line = 0; line < mappable.front()->Height(); ++line)
        for (const CBandData* band : mappable)
        {
            const SSrcBandDataParam param(GC_Helper::MapId().UnitId_2_MapId(band->UnitId()),
                                          static_cast<int>(band->UnitDir()), band->Width(), nullptr);
            EXPECT_TRUE(map->MapData_Line(param, band->m_buffer + int64_t(line) * band->BytesPerLine(),
                                          board->m_buffer + int64_t(line) * board->BytesPerLine(),
                                          board->BytesPerLine()));
        }
    return board;
}

// An input pool of `depth` bands and the producer thread that copies the given bands into it, one at a
// time through its empty list, and marks it complete after the last. Gate: the producer waits for it
// before a band (index, returns when the band may go).
struct SProducer
{
    std::unique_ptr<CBandDataQueueBuffer> pool = std::make_unique<CBandDataQueueBuffer>();
    std::vector<std::unique_ptr<CBandData>> bands;
    std::thread thread;
    std::atomic<int> pushed{0}; // bands put into the full list so far

    explicit SProducer(int depth = 2)
    {
        std::vector<CBandData*> empty;
        for (int i = 0; i < depth; ++i)
            empty.push_back(new CBandData());
        EXPECT_TRUE(pool->Create(empty, "TestUnitStream", depth));
    }
    ~SProducer() { Join(); }
    SProducer(const SProducer&) = delete;
    SProducer& operator=(const SProducer&) = delete;

    template <class TGate> void Start(TGate gate)
    {
        thread = std::thread([this, gate] {
            for (size_t i = 0; i < bands.size(); ++i)
            {
                gate(i);
                CBandData* band = nullptr;
                while (!pool->empty_pop(band, 100))
                    if (pool->complete_flag_get())
                        return;
                band->clone_from(*bands[i]);
                EXPECT_TRUE(pool->full_push(band, 1000));
                ++pushed;
            }
            pool->complete_flag_set();
        });
    }
    void Start()
    {
        Start([](size_t) {});
    }
    void Join()
    {
        if (thread.joinable())
            thread.join();
    }
    // Every band of the pool is listed again, once: none is held or lost. Bands the generator never
    // took wait in the full list.
    bool AllBack()
    {
        if (pool->full_element_count() + pool->empty_element_count() != pool->element_count())
            return false;
        std::set<CBandData*> seen;
        std::vector<CBandData*> held;
        CBandData* band = nullptr;
        while (pool->empty_pop(band, 0))
            held.push_back(band);
        for (CBandData* b : held)
        {
            seen.insert(b);
            pool->empty_push(b, 0);
        }
        return seen.size() == held.size();
    }
};

// The board bands a generator delivers, copied and given back, until its output pool is complete and
// drained (complete true) or the generator has ended without that. oldByte >= 0: each band goes back
// filled with it (its whole capacity), so that the next board band from the pool holds old bytes.
struct SDrained
{
    bool complete = false;
    std::vector<std::unique_ptr<CBandData>> bands;
};
inline SDrained Drain(UnitData2BoardData_Base& generator, int64_t limit_ms = 60000, int oldByte = -1)
{
    SDrained out;
    auto* pool = generator.OutputProcessor_Get();
    const int64_t deadline = CTiberonClock::Now_ms() + limit_ms;
    while (CTiberonClock::Now_ms() < deadline)
    {
        CBandData* band = nullptr;
        if (pool->full_pop(band, 5))
        {
            out.bands.push_back(Copy(*band));
            if (oldByte >= 0 && band->buffer_capacity_get() > 0)
                std::memset(band->m_buffer, oldByte, size_t(band->buffer_capacity_get()));
            EXPECT_TRUE(pool->empty_push(band, 100));
            continue;
        }
        const bool ended = generator.Wait_Exit(0);
        if (pool->full_wait_pop(0))
            continue;
        if (pool->complete_flag_get())
        {
            out.complete = true;
            return out;
        }
        if (ended)
            return out;
    }
    ADD_FAILURE() << "the generator neither completed nor ended";
    return out;
}

// Fresh settings, kind 7 by unit on 1-bit jobs, units 0..7 on map ids 0..7, the sped-up clock.
class GeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        CTiberonClock::SpeedFactor_Set(10);
        maptest::Words_Set(kByUnit);
        ASSERT_TRUE(Tessaline::Initialize());
        SRipJobInfo job;
        job.BitsPerPixel = 1;
        Tessaline::PrintParam().JobInfo(job);
        Tessaline::PrintParam().DotSizeMode(EDotSizeMode::_3_Big);
        std::vector<Serialize_MapId::UnitId_vs_MapId> table;
        for (int u = 0; u < kUnits; ++u)
            table.emplace_back(u, u);
        MapIds_Set(table);
        LineThreads_Set(3);
    }
    void TearDown() override
    {
        Tessaline::UnInitialize();
        CTiberonClock::SpeedFactor_Set(1);
    }
};
} // namespace generatortest
