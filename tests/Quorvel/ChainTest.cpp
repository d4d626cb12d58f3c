// The whole split between a producer and a consumer thread: the end of the stream through both
// threads, a failing step, stopping while the threads wait, bounded memory, and the refused masks
// and mini-step tables.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "CPrintParamGlobal.h"
#include "CSerialize_DPDetail.h"
#include "ColorPassSplit.h"
#include "GC_Helper.h"
#include "PassSplitRules.h"
#include "QuorvelTestSupport.h"
#include "SMaskParam.h"
#include "Tessaline.h"

using namespace quorveltest;

namespace
{
class ChainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(quorveltest::StageParams_Begin(0));
        SMaskParam request;
        request.nozzleCount = 32;
        request.passNum = 4;
        request.xResPass = 2;
        request.yResPass = 2;
        request.bitsPerPixel = 1;
        m_mask = CMaskData_Base::Create(request);
        ASSERT_TRUE(m_mask);
    }
    void TearDown() override
    {
        quorveltest::StageParams_End();
    }

    struct SStream
    {
        bool complete = false;
        int64_t bands = 0;
        ColorPassSplit::SFootprint footprint;
    };
    // bandCount input bands (every badBand-th of 2 bits per pixel) through a split, drained by a
    // consumer thread.
    SStream Stream_Run(int bandCount, int badBand = -1)
    {
        auto input = Pool_Filled({}, 0, false, 1);
        settingstest::CErrorLogMark failed;
        SStream result;
        {
            ColorPassSplit split;
            EXPECT_TRUE(split.Create({m_mask.get(), input.get(), 1 << 30, 0, 0}));
            std::atomic<bool> stop{false};
            std::thread producer([&] {
                for (int b = 0; b < bandCount && !stop; ++b)
                {
                    CBandData* band = nullptr;
                    while (!stop && !input->empty_pop(band, 100))
                        ;
                    if (stop)
                    {
                        // A band taken just as the stop came goes back, or it would be lost.
                        if (band != nullptr)
                            input->empty_push(band, 0);
                        return;
                    }
                    band->Create(200, m_mask->BandHeight(), b == badBand ? 2 : 1, 2);
                    std::memset(band->m_buffer, 0x3C, static_cast<size_t>(band->m_validLen));
                    bool pushed = false;
                    while (!stop && !(pushed = input->full_push(band, 100)))
                        ;
                    if (!pushed)
                    {
                        input->empty_push(band, 0); // stopped holding it: the pool keeps (and frees) it
                        return;
                    }
                }
                input->complete_flag_set();
            });
            CBandDataQueueBuffer& output = *split.OutputProcessor_Get();
            std::thread consumer([&] {
                while (!stop)
                {
                    CBandData* band = nullptr;
                    if (output.full_pop(band, 50))
                    {
                        ++result.bands;
                        output.empty_push(band, 100);
                    }
                    else if (output.complete_flag_get() && !output.full_wait_pop(0))
                    {
                        result.complete = true;
                        return;
                    }
                }
            });
            if (badBand < 0)
            {
                consumer.join();
                EXPECT_TRUE(split.WaitExit(5000));
                result.footprint = split.Footprint_Get();
            }
            else
            {
                // The layout fails at the bad band; the Y pass waits for more until stopped.
                const int64_t deadline = CTiberonClock::Now_ms() + 30000;
                while (!failed.Has("m_processState = 5") && CTiberonClock::Now_ms() < deadline)
                    CTiberonClock::Sleep_ms(20);
                split.Stop();
                EXPECT_TRUE(split.WaitExit(5000));
                stop = true;
                consumer.join();
            }
            stop = true;
            producer.join();
        }
        return result;
    }

    std::unique_ptr<CMaskData_Base> m_mask;
};

TEST_F(ChainTest, EndOfStreamPassesBothThreadsWithBoundedMemory)
{
    const SStream few = Stream_Run(10);
    EXPECT_TRUE(few.complete);
    // Every input band starts one window of N bands; the layout adds the bands of its largest offset.
    EXPECT_GE(few.bands, 10 * m_mask->YResPass());
    const SStream many = Stream_Run(1000);
    EXPECT_TRUE(many.complete);
    EXPECT_GE(many.bands, 1000 * m_mask->YResPass());
    // The pools make bands only for the bands in flight, up to their limits, and reuse them: a long
    // stream holds no more than those limits allow, each band at most the size of the layout's ring
    // (and the Y pass's mask line no more than one band).
    const int64_t windowBands = (m_mask->WindowHeight() + m_mask->BandHeight() - 1) / m_mask->BandHeight();
    const int64_t limitBands = windowBands + PassSplitRules::kLayoutPoolExtraBands + 1 +
                               int64_t(m_mask->YResPass()) * (1 + PassSplitRules::kYPassPoolExtraWindows);
    const int64_t ringBytes =
        CBandData::CalculateBandDataSize(200, m_mask->PassOffset_Base() + m_mask->BandHeight(), 1, 2);
    for (const SStream* stream : {&few, &many})
    {
        EXPECT_GT(stream->footprint.bands, 0);
        EXPECT_LE(stream->footprint.bands, limitBands);
        EXPECT_LE(stream->footprint.bytes, (limitBands + 1) * ringBytes);
    }
}

TEST_F(ChainTest, FailingStepStopsWithoutTheCompleteMark)
{
    settingstest::CErrorLogMark mark;
    const SStream stream = Stream_Run(6, 3);
    EXPECT_FALSE(stream.complete);
    EXPECT_TRUE(mark.Has("m_processState = 5")) << mark.Text();
}

// Threads waiting for bands (the input never comes) end at Stop, at WaitExit after it, and at the
// destructor without it, and nothing is logged as still running.
TEST_F(ChainTest, StopWaitExitAndDestructorEndWaitingThreads)
{
    settingstest::CErrorLogMark mark;
    auto input = Pool_Filled({}, 0, false, 1);
    {
        ColorPassSplit split;
        ASSERT_TRUE(split.Create({m_mask.get(), input.get(), 1 << 30, 0, 0}));
        EXPECT_FALSE(split.WaitExit(0));
        split.Stop();
        EXPECT_TRUE(split.WaitExit(5000));
    }
    {
        // Without a Stop.
        ColorPassSplit split;
        ASSERT_TRUE(split.Create({m_mask.get(), input.get(), 1 << 30, 0, 0}));
        CTiberonClock::Sleep_ms(50);
    }
    EXPECT_FALSE(mark.Has("still runs")) << mark.Text();
}

TEST_F(ChainTest, CreateRefusesUnusableMasksAndMiniStepTables)
{
    auto input = Pool_Filled({}, 0, false, 1);
    CMaskData_Base::SValues good;
    good.xResPass = 2;
    good.yResPass = 2;
    good.bandHeight = 4;
    good.windowHeight = 8;
    good.maskBytesPerLine = 8;
    good.passOffset_Base = 8;
    good.passOffset_X = {0, 2};
    good.passOffset_Y = {0, 2};
    good.positionRows = {std::vector<uint8_t>(64, 0xFF)};
    struct SCase
    {
        const char* name;
        std::function<void(CMaskData_Base::SValues&)> change;
    };
    const std::vector<SCase> cases = {
        {"N 0", [](auto& v) { v.yResPass = 0; }},
        {"BandHeight 0", [](auto& v) { v.bandHeight = 0; }},
        {"WindowHeight 0", [](auto& v) { v.windowHeight = 0; }},
        {"SplitRes_Y 0", [](auto& v) { v.splitRes_Y = 0; }},
        {"BandHeight no multiple of N", [](auto& v) { v.bandHeight = 5; }},
        {"X offset past the base", [](auto& v) { v.passOffset_X = {0, 9}; }},
        {"negative Y offset", [](auto& v) { v.passOffset_Y = {-1, 2}; }},
        {"X and Y offsets adding up past the base", [](auto& v) { v.passOffset_X = {0, 6}, v.passOffset_Y = {0, 4}; }},
        {"too few Y offsets", [](auto& v) { v.passOffset_Y = {0}; }},
        {"MaskBytesPerLine 6", [](auto& v) { v.maskBytesPerLine = 6; }},
        {"MaskBytesPerLine 0", [](auto& v) { v.maskBytesPerLine = 0; }},
    };
    {
        CMaskData_Base mask(good);
        ColorPassSplit split;
        EXPECT_TRUE(split.Create({&mask, input.get(), 100, 0, 0}));
        split.Stop();
        EXPECT_TRUE(split.WaitExit(5000));
    }
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMaskData_Base::SValues values = good;
        c.change(values);
        CMaskData_Base mask(values);
        settingstest::CErrorLogMark mark;
        ColorPassSplit split;
        EXPECT_FALSE(split.Create({&mask, input.get(), 100, 0, 0}));
        EXPECT_EQ(split.OutputProcessor_Get(), nullptr);
        EXPECT_TRUE(mark.Has("failure"));
    }
    const std::vector<std::pair<const char*, std::vector<std::vector<int>>>> tables = {
        {"repeated phase", {{0, 0}, {0, 1}}},
        {"phase out of range", {{0, 2}, {1, 0}}},
        {"one list short", {{0, 1}}},
        {"short list", {{0}, {0, 1}}},
    };
    for (const auto& [name, table] : tables)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(GC_Helper::DPDetail().PassMiniStep_list_Set({{2, 2, table}}, false));
        CMaskData_Base mask(good);
        ColorPassSplit split;
        EXPECT_FALSE(split.Create({&mask, input.get(), 100, 0, 0}));
        EXPECT_EQ(split.OutputProcessor_Get(), nullptr);
    }
    // No table stored for the pass counts.
    ASSERT_TRUE(GC_Helper::DPDetail().PassMiniStep_list_Set({}, false));
    CMaskData_Base mask(good);
    ColorPassSplit split;
    settingstest::CErrorLogMark mark;
    EXPECT_FALSE(split.Create({&mask, input.get(), 100, 0, 0}));
    EXPECT_TRUE(mark.Has("no mini-step table")) << mark.Text();
}
} // namespace
