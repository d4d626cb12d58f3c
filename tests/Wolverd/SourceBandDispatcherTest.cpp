// The dispatcher on an input pool fed by the test: the job-start empty rows (published once, also for
// a job without ink), the source band lent to every reader, the flow control, the annotation bands and
// the end of the stream.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "CBandBudget.h"
#include "CPrintParamGlobal.h"
#include "GC_Helper.h"
#include "SettingsTestSupport.h"
#include "SourceBandDispatcher.h"
#include "SourceBandTestSupport.h"
#include "Tessaline.h"

using namespace wolverdtest;

namespace
{
constexpr int kWidth = 37; // 2 bits: 10 bytes per line at 2-byte alignment
constexpr int kPlanes = 3;

class SourceBandDispatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        CTiberonClock::SpeedFactor_Set(10);
        ASSERT_TRUE(Tessaline::Initialize());
        Job_Restart();
    }
    // A fresh source pool of two bands and no count published, as at a job's start.
    void Job_Restart()
    {
        m_dispatcher.reset();
        Param().job_start_empty_line_count_Clear();
        m_input = std::make_unique<CBandDataQueueBuffer>();
        std::vector<CBandData*> bands;
        for (int b = 0; b < 2; ++b)
            bands.push_back(new CBandData());
        ASSERT_TRUE(m_input->Create(bands, "SourceBandReader", 0));
        m_fed = 0;
    }
    void TearDown() override
    {
        m_dispatcher.reset();
        m_input.reset();
        Tessaline::UnInitialize();
        GC_Helper::Store_Reload();
        CTiberonClock::SpeedFactor_Set(1);
    }

    static CPrintParamGlobal& Param() { return Tessaline::PrintParam(); }

    void Start(int outputCount, bool jumpWhite_Y, int bandLineCount = 4)
    {
        m_dispatcher = std::make_unique<SourceBandDispatcher>();
        ASSERT_TRUE(m_dispatcher->Create({m_input.get(), outputCount, bandLineCount, kPlanes, jumpWhite_Y}));
    }

    // A source band of `rows` rows whose bytes are all zero before byte `firstInk` (none: all zero).
    void Feed(int rows, int64_t firstInk = -1, uint8_t value = 0x5A)
    {
        CBandData* band = nullptr;
        ASSERT_TRUE(m_input->empty_pop(band, 5000));
        ASSERT_TRUE(band->Create(kWidth, rows * kPlanes, 2, 2));
        band->Index_Set(m_fed++);
        if (firstInk >= 0)
            for (int64_t i = firstInk; i < band->m_validLen; ++i)
                band->m_buffer[i] = static_cast<uint8_t>(value + i);
        ASSERT_TRUE(m_input->full_push(band, 100));
    }

    // Pops one band of an output; null when none comes.
    std::shared_ptr<CBandData> Pop(int output, uint32_t ms = 5000)
    {
        std::shared_ptr<CBandData>* share = nullptr;
        if (!m_dispatcher->OutputProcessor_Get(output)->pop(share, ms))
            return nullptr;
        std::shared_ptr<CBandData> band = *share;
        delete share;
        return band;
    }

    bool Complete(int output) { return m_dispatcher->OutputProcessor_Get(output)->complete_flag_get(); }

    std::unique_ptr<CBandDataQueueBuffer> m_input;
    std::unique_ptr<SourceBandDispatcher> m_dispatcher;
    int m_fed = 0;
};

TEST_F(SourceBandDispatcherTest, WithoutJumpWhiteEveryBandGoesToEveryOutputAsOneSharedBand)
{
    Start(3, false);
    // 0 is published before any band is read.
    ASSERT_TRUE(Eventually([] { return Param().job_start_empty_line_count_exist(); }));
    EXPECT_EQ(Param().job_start_empty_line_count(), 0);
    Feed(4);       // all zero: still dispatched
    Feed(2, 7);    // ink in its first row
    for (int b = 0; b < 2; ++b)
    {
        const std::shared_ptr<CBandData> first = Pop(0);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->Index(), b);
        EXPECT_EQ(first->Height(), (b == 0 ? 4 : 2) * kPlanes);
        for (int output = 1; output < 3; ++output)
            EXPECT_EQ(Pop(output).get(), first.get()) << "output " << output;
    }
    // Every source band goes back to the source stage once its last share has gone (while the
    // dispatcher is there: once it is gone, a band still lent is freed by its last share).
    EXPECT_TRUE(Eventually([&] { return m_input->empty_element_count() == 2; }));
    m_input->complete_flag_set();
    EXPECT_TRUE(Eventually([&] { return Complete(0) && Complete(1) && Complete(2); }));
    EXPECT_TRUE(m_dispatcher->Wait_Exit(5000));
    EXPECT_EQ(m_input->empty_element_count(), 2);
}

TEST_F(SourceBandDispatcherTest, JumpWhiteDropsTheEmptyRowsInFrontOfTheFirstInkAndPublishesThemOnce)
{
    const int64_t rowBytes = 10 * kPlanes;
    const struct
    {
        const char* name;
        int64_t firstInk; // in the third band
        int trimmedRows;
    } cases[] = {
        {"ink in image row 2 of the third band", 2 * rowBytes + 5, 2},
        {"ink in the last byte of row 0", rowBytes - 1, 0},
        {"ink in the first byte", 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Job_Restart();
        Start(2, true);
        Feed(4);
        Feed(3);
        ASSERT_TRUE(Eventually([&] { return m_input->empty_element_count() == 2; }));
        EXPECT_FALSE(Param().job_start_empty_line_count_exist());
        Feed(5, c.firstInk);
        Feed(4); // later empty bands are dispatched as they are
        m_input->complete_flag_set();
        const std::shared_ptr<CBandData> band = Pop(1);
        ASSERT_TRUE(band);
        EXPECT_EQ(band->Index(), 2);
        EXPECT_EQ(band->Height(), (5 - c.trimmedRows) * kPlanes);
        EXPECT_EQ(band->Width(), kWidth);
        // The kept bytes are the band's from the trimmed row on.
        const int64_t skip = c.trimmedRows * rowBytes;
        for (int64_t i = 0; i < band->m_validLen; ++i)
        {
            const int64_t at = i + skip;
            const uint8_t want = at >= c.firstInk ? static_cast<uint8_t>(0x5A + at) : 0;
            ASSERT_EQ(band->m_buffer[i], want) << "byte " << i;
        }
        ASSERT_TRUE(Param().job_start_empty_line_count_exist());
        EXPECT_EQ(Param().job_start_empty_line_count(), 4 + 3 + c.trimmedRows);
        const std::shared_ptr<CBandData> empty = Pop(1);
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->Index(), 3);
        EXPECT_EQ(empty->Height(), 4 * kPlanes);
        EXPECT_TRUE(Eventually([&] { return Complete(1); }));
    }
}

TEST_F(SourceBandDispatcherTest, AJobWithoutInkStillPublishesItsEmptyRowsAndCompletes)
{
    Start(2, true);
    Feed(4);
    Feed(3);
    m_input->complete_flag_set();
    ASSERT_TRUE(Eventually([&] { return Complete(0) && Complete(1); }));
    ASSERT_TRUE(Param().job_start_empty_line_count_exist());
    EXPECT_EQ(Param().job_start_empty_line_count(), 7);
    EXPECT_FALSE(Pop(0, 0));
    EXPECT_FALSE(Pop(1, 0));
}

TEST_F(SourceBandDispatcherTest, AnnotationFollowsTheImageInBandsOfBandLineCountRows)
{
    // 250 lines of 2-bit pixels aligned to 16 bytes; each line's bytes differ.
    auto annotation = std::make_unique<CBandData>();
    ASSERT_TRUE(annotation->Create(kWidth, 250, 2, 16));
    for (int line = 0; line < 250; ++line)
        for (int b = 0; b < 10; ++b)
            annotation->m_buffer[line * annotation->BytesPerLine() + b] = static_cast<uint8_t>(line + b * 3 + 1);
    // The 2-bit pixels end inside byte 9: its low 6 bits are padding.
    for (int line = 0; line < 250; ++line)
        annotation->m_buffer[line * annotation->BytesPerLine() + 9] &= 0xC0;
    Param().annotationBand_Set(std::move(annotation));
    const CBandData& source = *Param().annotationBand();

    Start(2, false, 100);
    Feed(3, 0);
    m_input->complete_flag_set();
    const std::shared_ptr<CBandData> image = Pop(0);
    ASSERT_TRUE(image);
    EXPECT_EQ(Pop(1).get(), image.get());
    int line = 0;
    for (const int rows : {100, 100, 50})
    {
        const std::shared_ptr<CBandData> band = Pop(0);
        ASSERT_TRUE(band);
        EXPECT_EQ(Pop(1).get(), band.get());
        ASSERT_EQ(band->Height(), rows * kPlanes);
        ASSERT_EQ(band->BytesPerLine(), 10);
        for (int r = 0; r < rows; ++r, ++line)
            for (int p = 0; p < kPlanes; ++p)
                ASSERT_EQ(0, std::memcmp(band->m_buffer + (r * kPlanes + p) * 10,
                                         source.m_buffer + line * source.BytesPerLine(), 10))
                    << "row " << r << " plane " << p;
    }
    EXPECT_TRUE(Eventually([&] { return Complete(0) && Complete(1); }));
    EXPECT_FALSE(Pop(0, 0));
}

TEST_F(SourceBandDispatcherTest, ABandGoesOutOnlyWhileSomeQueueIsEmptyAndAllHaveRoom)
{
    Start(2, false);
    Feed(1);
    Feed(1);
    // Each queue holds band 0: band 1 waits.
    ASSERT_TRUE(Eventually([&] {
        return m_dispatcher->OutputProcessor_Get(0)->element_count() == 1 &&
               m_dispatcher->OutputProcessor_Get(1)->element_count() == 1;
    }));
    CTiberonClock::Sleep_ms(300);
    EXPECT_EQ(m_dispatcher->OutputProcessor_Get(0)->element_count(), 1);
    EXPECT_EQ(m_dispatcher->OutputProcessor_Get(1)->element_count(), 1);
    // One reader runs dry: the band goes to both.
    ASSERT_TRUE(Pop(1));
    ASSERT_TRUE(Eventually([&] { return m_dispatcher->OutputProcessor_Get(0)->element_count() == 2; }));
    EXPECT_EQ(m_dispatcher->OutputProcessor_Get(1)->element_count(), 1);
}

TEST_F(SourceBandDispatcherTest, AReaderThatStopsConsumingHoldsTheOthersAtTheSourceStagesBands)
{
    Start(2, false);
    // Reader 1 takes every band; reader 0 takes none, so every band stays lent.
    std::atomic<int> taken{0};
    std::atomic<bool> stop{false};
    std::thread reader1([&] {
        while (!stop)
            if (Pop(1, 20))
                ++taken;
    });
    Feed(1);
    Feed(1);
    ASSERT_TRUE(Eventually([&] { return m_dispatcher->OutputProcessor_Get(0)->element_count() == 2; }));
    // The source stage has no band left to fill until reader 0 lets one go.
    CBandData* third = nullptr;
    EXPECT_FALSE(m_input->empty_pop(third, 300));
    stop = true;
    reader1.join();
    EXPECT_EQ(taken.load(), 2);
    // Destroyed with both bands lent and queued: the queues go with it, and the bands back to the
    // source stage's pool, which is still there.
    m_dispatcher.reset();
    EXPECT_EQ(m_input->empty_element_count(), 2);
}

// A colour reader may let the job's last band go after the dispatcher's thread has ended: the band goes
// back to the source pool (which keeps its memory for the next job), not to the allocator.
TEST_F(SourceBandDispatcherTest, ABandLetGoAfterTheDispatchersEndGoesBackToTheSourcePool)
{
    Start(1, false);
    Feed(2, 0);
    std::shared_ptr<CBandData> last = Pop(0);
    ASSERT_TRUE(last);
    m_input->complete_flag_set();
    ASSERT_TRUE(Eventually([&] { return Complete(0); }));
    ASSERT_TRUE(m_dispatcher->Wait_Exit(5000));
    EXPECT_EQ(m_input->empty_element_count(), 1);
    last.reset();
    EXPECT_EQ(m_input->empty_element_count(), 2);
}

TEST_F(SourceBandDispatcherTest, RecycledClonesCarryOnlyTheirOwnBandAndMayOutliveTheDispatcher)
{
    Start(1, false);
    for (const int rows : {4, 2, 3})
    {
        Feed(rows, 1, static_cast<uint8_t>(rows * 11));
        const std::shared_ptr<CBandData> band = Pop(0);
        ASSERT_TRUE(band);
        ASSERT_EQ(band->Height(), rows * kPlanes);
        ASSERT_EQ(band->m_validLen, rows * kPlanes * 10);
        EXPECT_EQ(band->m_buffer[0], 0);
        for (int64_t i = 1; i < band->m_validLen; ++i)
            ASSERT_EQ(band->m_buffer[i], static_cast<uint8_t>(rows * 11 + i)) << "rows " << rows << " byte " << i;
    }
    // A share still held when the dispatcher goes: its band is freed with the last share (ASan).
    Feed(1, 0);
    const std::shared_ptr<CBandData> kept = Pop(0);
    ASSERT_TRUE(kept);
    m_dispatcher.reset();
    EXPECT_EQ(kept->Height(), kPlanes);
}

TEST_F(SourceBandDispatcherTest, TheSourceBandItselfGoesOutAndComesBackWithItsBytesWhenItsLastShareGoes)
{
    CBandBudget::Road().Job_Begin(4 * kPlanes * 10, CBandBudget::kDefault_SourceBands);
    Start(2, false);
    for (int b = 0; b < 3; ++b)
    {
        SCOPED_TRACE("band " + std::to_string(b));
        CBandData* fed = nullptr;
        ASSERT_TRUE(m_input->empty_pop(fed, 5000));
        ASSERT_TRUE(fed->Create(kWidth, 4 * kPlanes, 2, 2));
        for (int64_t i = 0; i < fed->m_validLen; ++i)
            fed->m_buffer[i] = static_cast<uint8_t>(b * 40 + i);
        const uint8_t* filled = fed->m_buffer;
        ASSERT_TRUE(m_input->full_push(fed, 100));
        std::shared_ptr<CBandData> first = Pop(0);
        ASSERT_TRUE(first);
        EXPECT_EQ(first.get(), fed) << "the colour readers read the band the source filled";
        EXPECT_EQ(first->m_buffer, filled);
        // No copy of it is made: the budget holds the source pool's bands alone.
        EXPECT_EQ(CBandBudget::Road().Used_Bytes(), m_input->Budget_Bytes());
        first.reset();
        EXPECT_EQ(m_input->empty_element_count(), 1) << "out while a share of it is queued";
        std::shared_ptr<CBandData> second = Pop(1);
        ASSERT_EQ(second.get(), fed);
        second.reset();
        ASSERT_TRUE(Eventually([&] { return m_input->empty_element_count() == 2; }));
        EXPECT_EQ(fed->m_buffer, filled);
        ASSERT_EQ(fed->m_validLen, 4 * kPlanes * 10);
        for (int64_t i = 0; i < fed->m_validLen; ++i)
            ASSERT_EQ(fed->m_buffer[i], static_cast<uint8_t>(b * 40 + i)) << "byte " << i;
    }
    m_dispatcher.reset();
    m_input.reset();
    EXPECT_EQ(CBandBudget::Road().Used_Bytes(), 0);
    CBandBudget::Road().Job_End();
}

TEST_F(SourceBandDispatcherTest, RefusesUnusableParametersAndOutputIndexes)
{
    const struct
    {
        const char* name;
        SourceBandDispatcher::SInParam param;
    } cases[] = {
        {"no input", {nullptr, 2, 4, kPlanes, false}},
        {"no output", {m_input.get(), 0, 4, kPlanes, false}},
        {"band line count 0", {m_input.get(), 2, 0, kPlanes, false}},
        {"no colour plane", {m_input.get(), 2, 4, 0, false}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        settingstest::CErrorLogMark mark;
        SourceBandDispatcher dispatcher;
        EXPECT_FALSE(dispatcher.Create(c.param));
        EXPECT_FALSE(dispatcher.joinable());
        EXPECT_TRUE(mark.Has("failure"));
    }
    Start(2, false);
    EXPECT_NO_THROW(m_dispatcher->OutputProcessor_Get(1));
    EXPECT_THROW(m_dispatcher->OutputProcessor_Get(2), std::out_of_range);
    EXPECT_THROW(m_dispatcher->OutputProcessor_Get(-1), std::out_of_range);
}
} // namespace
