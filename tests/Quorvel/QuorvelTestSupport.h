#pragma once
// Bands, pools, explicit masks and log marks for the pass-split tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CBandData.h"
#include "CBandDataQueueBuffer.h"
#include "CMaskData_Base.h"
#include "CPrintParamGlobal.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"
#include "GC_Helper.h"
#include "PassRing.h"
#include "SettingsTestSupport.h"
#include "Tessaline.h"

namespace quorveltest
{
// The print parameters a stage test runs on, from fresh settings, with the job-start empty line count
// given; the clock sped up, since pool waits are 100 ms of clock time (the threads never rely on them
// being slow). StageParams_End puts it all back.
inline void StageParams_Begin(int jobStartEmptyLines)
{
    settingstest::SettingsFolder_Reset();
    GC_Helper::Store_Reload();
    CTiberonClock::SpeedFactor_Set(10);
    ASSERT_TRUE(Tessaline::Initialize());
    ASSERT_TRUE(Tessaline::PrintParam().job_start_empty_line_count(jobStartEmptyLines));
}

inline void StageParams_End()
{
    Tessaline::UnInitialize();
    GC_Helper::Store_Reload();
    CTiberonClock::SpeedFactor_Set(1);
}

// A band whose lines are given as byte rows (each row padded/cut to the band's bytes per line).
inline std::unique_ptr<CBandData> Band_Make(int width, int bitsPerPixel, int alignBytes,
                                            const std::vector<std::vector<uint8_t>>& lines)
{
    auto band = std::make_unique<CBandData>();
    EXPECT_TRUE(band->Create(width, static_cast<int>(lines.size()), bitsPerPixel, alignBytes));
    for (size_t i = 0; i < lines.size(); ++i)
        std::memcpy(band->m_buffer + i * band->BytesPerLine(), lines[i].data(),
                    std::min<size_t>(lines[i].size(), static_cast<size_t>(band->BytesPerLine())));
    return band;
}

inline std::vector<uint8_t> Line_Get(const CBandData& band, int line)
{
    const uint8_t* p = band.m_buffer + static_cast<int64_t>(line) * band.BytesPerLine();
    return std::vector<uint8_t>(p, p + band.BytesPerLine());
}

template <typename... T>
std::vector<std::unique_ptr<CBandData>> BandList(T... bands)
{
    std::vector<std::unique_ptr<CBandData>> list;
    (list.push_back(std::move(bands)), ...);
    return list;
}

// A pool holding the given bands in its full list (complete when asked), the rest empty.
inline std::unique_ptr<CBandDataQueueBuffer> Pool_Filled(std::vector<std::unique_ptr<CBandData>> bands,
                                                         int colorIndex, bool complete, int spare = 0)
{
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    std::vector<CBandData*> elements;
    for (int s = 0; s < spare; ++s)
        elements.push_back(new CBandData());
    const size_t full = bands.size();
    std::vector<CBandData*> filled;
    for (auto& band : bands)
        filled.push_back(band.release());
    std::vector<CBandData*> all = filled;
    all.insert(all.end(), elements.begin(), elements.end());
    EXPECT_TRUE(pool->Create(all, "TestInput", static_cast<int>(all.size())));
    for (size_t b = 0; b < full; ++b)
    {
        CBandData* band = nullptr;
        EXPECT_TRUE(pool->empty_pop(band, 0));
        // Elements leave the empty list in the order they were given.
        EXPECT_TRUE(pool->full_push(band, 0));
    }
    SDataLocation location;
    location.colorIndex = colorIndex;
    pool->DataLocation(location);
    if (complete)
        pool->complete_flag_set();
    return pool;
}

// A band with the lines of a view of the ring (or a copy of a band with bytes of its own).
inline std::unique_ptr<CBandData> Band_Copy(const CBandData& band, const PassRing* ring)
{
    auto copy = std::make_unique<CBandData>();
    int64_t first = 0;
    if (ring == nullptr || !ring->View_First(&band, first))
    {
        copy->clone_from(band);
        return copy;
    }
    EXPECT_TRUE(ring->View_Check(band));
    EXPECT_TRUE(copy->Create(band.Width(), band.Height(), band.BitsPerPixel(), band.AlignBytesPerLine()));
    copy->Property_1(band.Property_1());
    for (int i = 0; i < band.Height(); ++i)
        std::memcpy(copy->m_buffer + static_cast<int64_t>(i) * copy->BytesPerLine(), ring->Row(first + i),
                    static_cast<size_t>(copy->BytesPerLine()));
    return copy;
}

// Takes every band of a stage's output until it is marked complete and drained (true) or the stage
// has ended without the mark (false); each band is copied (a view's lines from the ring) and returned.
struct SDrained
{
    bool complete = false;
    std::vector<std::unique_ptr<CBandData>> bands;
};
inline SDrained Drain(CBandDataQueueBuffer& pool, CustomThreadBase& thread, int64_t limit_ms = 60000,
                      const PassRing* ring = nullptr)
{
    SDrained out;
    const int64_t deadline = CTiberonClock::Now_ms() + limit_ms;
    while (CTiberonClock::Now_ms() < deadline)
    {
        CBandData* band = nullptr;
        if (pool.full_pop(band, 20))
        {
            out.bands.push_back(Band_Copy(*band, ring));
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

// The Info channel's text (the Error channel has CErrorLogMark).
inline std::string InfoLog_Read()
{
    std::string text;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(settingstest::StartFolder() / "Log" / "Info", error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        text += settingstest::File_Read(file);
    return text;
}
} // namespace quorveltest
