// The Y-shift processor on pools fed by the test: head and tail blank lines, the re-cut into bands of
// the band height, its parameter refusals, the checks of each input band, and a consumer that keeps
// its bands.
#include <gtest/gtest.h>

#include "CFirstBandHold.h"
#include "StageTestSupport.h"
#include "YShiftProcessor.h"

using namespace stagetest;

namespace
{
constexpr int kWidth = 16; // pixels of 2 bits: 4 bytes per line
constexpr int kColor = 2;

// Input line k of the job: never zero, so blank lines show.
std::vector<uint8_t> InputLine(int k)
{
    return {uint8_t(1 + k % 250), uint8_t(1 + (k / 250) % 250), 0xA5, 0x5A};
}

std::vector<std::unique_ptr<CBandData>> Inputs(const std::vector<int>& heights, int width = kWidth)
{
    std::vector<std::unique_ptr<CBandData>> bands;
    int k = 0;
    for (const int h : heights)
    {
        const int first = k;
        bands.push_back(Band_Make(width, 2, h, [&](int l, int b) { return b < 4 ? InputLine(first + l)[b] : uint8_t(7); }));
        k += h;
    }
    return bands;
}

YShiftProcessor::SInParam Param(CBandDataQueueBuffer* input, int shift, int maxShift, int head, int tail, int bandHeight)
{
    YShiftProcessor::SInParam param;
    param.inputProcessor = input;
    param.shift = shift;
    param.maxShift = maxShift;
    param.bandHeight = bandHeight;
    param.width = kWidth;
    param.bitsPerPixel = 2;
    param.alignBytesPerLine = kAlign;
    param.headExtraLines = head;
    param.tailExtraLines = tail;
    return param;
}
} // namespace

TEST(YShiftProcessor, EdgeCases)
{
    CFastClock clock;
    struct SCase
    {
        const char* name;
        int shift, maxShift, head, tail, bandHeight;
        std::vector<int> inputs;
    };
    const std::vector<SCase> cases = {
        {"shift 0, whole bands: copies, then max shift + tail blank", 0, 7, 0, 3, 4, {4, 4, 4}},
        {"head of 2 x band height + 5: two blank bands, then 5 blank lines on top", 1, 1, 20, 0, 8, {8, 8}},
        {"colour shifted by 3", 3, 3, 2, 1, 4, {4, 4, 2}},
        {"colour of the same group not shifted: same total, data 3 lines higher", 0, 3, 2, 1, 4, {4, 4, 2}},
        {"short bands in the middle are joined", 1, 2, 0, 0, 4, {4, 1, 4, 2, 3, 4}},
        {"short bands from an empty accumulator", 0, 0, 0, 0, 4, {2, 1, 4, 1, 3}},
        {"input ends in the accumulator, tail in bands", 0, 0, 1, 9, 4, {3}},
        {"no input band: only blank lines", 2, 3, 5, 6, 4, {}},
        {"nothing at all", 0, 0, 0, 0, 4, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        int inputLines = 0;
        for (const int h : c.inputs)
            inputLines += h;
        auto input = Pool_Filled(Inputs(c.inputs), kColor, true);
        YShiftProcessor shift;
        ASSERT_TRUE(shift.Create(Param(input.get(), c.shift, c.maxShift, c.head, c.tail, c.bandHeight)));
        EXPECT_EQ(kColor, shift.OutputProcessor_Get()->DataLocation().colorIndex);
        const SDrained out = Drain(*shift.OutputProcessor_Get(), shift);
        ASSERT_TRUE(out.complete);

        // head extra + shift blank, the input, tail extra + max shift - shift blank.
        std::vector<std::vector<uint8_t>> expected(size_t(c.head + c.shift), std::vector<uint8_t>(4, 0));
        for (int k = 0; k < inputLines; ++k)
            expected.push_back(InputLine(k));
        expected.resize(expected.size() + size_t(c.tail + c.maxShift - c.shift), std::vector<uint8_t>(4, 0));
        EXPECT_EQ(expected, out.Lines());
        EXPECT_EQ(size_t(c.head + c.tail + c.maxShift + inputLines), out.Lines().size());
        // The pool makes a band only for a band in flight: a job of one band (or none) makes just that.
        const int made = shift.OutputProcessor_Get()->element_count();
        EXPECT_LE(made, YShiftProcessor::kOutputBandCount);
        if (out.bands.size() <= 1)
        {
            EXPECT_EQ(int(out.bands.size()), made);
        }
        for (size_t n = 0; n < out.bands.size(); ++n)
        {
            const CBandData& band = *out.bands[n];
            EXPECT_EQ(int(n), band.Index());
            EXPECT_EQ(kColor, band.ColorIndex());
            EXPECT_EQ(kWidth, band.Width());
            if (n + 1 < out.bands.size())
                EXPECT_EQ(c.bandHeight, band.Height()) << "band " << n;
            else
                EXPECT_TRUE(band.Height() >= 1 && band.Height() <= c.bandHeight) << band.Height();
        }
    }
}

TEST(YShiftProcessor, AFirstOutputBandThatNeedsTheSecondInputBandEndsTheFirstBandsHold)
{
    CFastClock clock;
    // A first band shorter than an output band (a copy or a region shorter than a band): the first
    // output band needs the second input band.
    CFirstBandHold& hold = CFirstBandHold::Road();
    auto input = Pool_Filled(Inputs({2}), kColor, false, 1);
    hold.Job_Begin();
    {
        YShiftProcessor shift;
        ASSERT_TRUE(shift.Create(Param(input.get(), 1, 4, 0, 0, 8)));
        // Only the starving stage can end the hold here (no reader waits on it).
        EXPECT_TRUE(Until([&] { return !hold.Holding(); }));
        EXPECT_EQ(hold.Reason(), "a stage waits for more input before its next output");
        EXPECT_EQ(shift.OutputProcessor_Get()->full_element_count(), 0);
        input->complete_flag_set();
        EXPECT_TRUE(Drain(*shift.OutputProcessor_Get(), shift).complete);
    }
    hold.Job_End();
}

TEST(YShiftProcessor, RefusesParametersWithoutStartingAThread)
{
    auto input = Pool_Filled({}, kColor, true);
    struct SCase
    {
        const char* name;
        YShiftProcessor::SInParam param;
    };
    auto wide = Param(input.get(), 0, 0, 0, 0, 4);
    wide.width = 0;
    const std::vector<SCase> cases = {
        {"max shift below shift", Param(input.get(), 3, 2, 0, 0, 4)},
        {"negative shift", Param(input.get(), -1, 2, 0, 0, 4)},
        {"width 0", wide},
        {"band height 0", Param(input.get(), 0, 0, 0, 0, 0)},
        {"no input pool", Param(nullptr, 0, 0, 0, 0, 4)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        settingstest::CErrorLogMark mark;
        YShiftProcessor shift;
        EXPECT_FALSE(shift.Create(c.param));
        EXPECT_FALSE(shift.joinable());
        EXPECT_TRUE(mark.Has("failure"));
    }
}

// An input band of other line length or taller than the band height would be copied across lines or
// lose lines: the step fails and the output is not marked complete.
TEST(YShiftProcessor, RefusesInputBandsThatDoNotFitTheOutput)
{
    CFastClock clock;
    struct SCase
    {
        const char* name;
        std::vector<std::unique_ptr<CBandData>> (*make)();
    };
    const std::vector<SCase> cases = {
        {"wider lines", [] { return Inputs({4, 4}, 32); }},
        {"narrower lines", [] { return Inputs({2}, 8); }},
        {"taller than the band height", [] { return Inputs({4, 5}); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto input = Pool_Filled(c.make(), kColor, true);
        settingstest::CErrorLogMark mark;
        YShiftProcessor shift;
        ASSERT_TRUE(shift.Create(Param(input.get(), 0, 0, 0, 0, 4)));
        const SDrained out = Drain(*shift.OutputProcessor_Get(), shift);
        EXPECT_FALSE(out.complete);
        EXPECT_TRUE(mark.Has("failure"));
        EXPECT_TRUE(mark.Has("m_processState = 5")) << mark.Text();
    }
}

// The consumer holds both output bands: the pool made its two bands and no more, and no further input
// band is taken until one comes back. Stopped, or destroyed while it waits (without Stop), the processor
// ends its wait; destroyed, it joins its thread first.
TEST(YShiftProcessor, ConsumerKeepingItsBandsHoldsTheProcessorBack)
{
    CFastClock clock;
    enum class EEnd
    {
        HandedBack,
        Stopped,
        Destroyed
    };
    for (const EEnd end : {EEnd::HandedBack, EEnd::Stopped, EEnd::Destroyed})
    {
        SCOPED_TRACE(end == EEnd::HandedBack ? "bands handed back"
                     : end == EEnd::Stopped  ? "stopped while waiting"
                                             : "destroyed while waiting");
        auto input = Pool_Filled(Inputs({4, 4, 4, 4, 4}), kColor, true);
        auto shift = std::make_unique<YShiftProcessor>();
        ASSERT_TRUE(shift->Create(Param(input.get(), 0, 0, 0, 0, 4)));
        CBandDataQueueBuffer& pool = *shift->OutputProcessor_Get();
        constexpr int kHeld = YShiftProcessor::kOutputBandCount;
        std::vector<CBandData*> held(kHeld, nullptr);
        for (CBandData*& band : held)
            ASSERT_TRUE(pool.full_pop(band, 30000));
        ASSERT_TRUE(Until([&] { return input->full_element_count() == 5 - kHeld; }));
        CTiberonClock::Sleep_ms(500);
        EXPECT_EQ(5 - kHeld, input->full_element_count()) << "no input band is taken without a free output band";
        EXPECT_EQ(YShiftProcessor::kOutputBandCount, pool.element_count()) << "bands made up to the limit only";
        if (end == EEnd::HandedBack)
        {
            for (CBandData* band : held)
                ASSERT_TRUE(pool.empty_push(band, 100));
            const SDrained rest = Drain(pool, *shift);
            EXPECT_TRUE(rest.complete);
            EXPECT_EQ(size_t(5 - kHeld), rest.bands.size());
            EXPECT_EQ(YShiftProcessor::kOutputBandCount, pool.element_count()) << "the bands it made are reused";
        }
        else
        {
            if (end == EEnd::Stopped)
            {
                EXPECT_TRUE(shift->StopAndWaitExit(30000));
                EXPECT_FALSE(pool.complete_flag_get());
            }
            for (CBandData* band : held)
                delete band;
        }
        shift.reset();
    }
}

// A whole input band goes on uncopied: the output band holds the colour reader's buffer, and the colour
// reader's band comes back to it, with that buffer and its lines, only once the consumer has given the
// output band back. A band that has to be joined with the next is copied as before.
TEST(YShiftProcessor, AWholeInputBandIsLentToTheOutputUntilTheConsumerGivesItBack)
{
    CFastClock clock;
    auto bands = Inputs({4, 2, 2});
    const uint8_t* lent = bands[0]->m_buffer;
    const CBandData* lentBand = bands[0].get();
    auto input = Pool_Filled(std::move(bands), kColor, true);
    YShiftProcessor shift;
    ASSERT_TRUE(shift.Create(Param(input.get(), 0, 0, 0, 0, 4)));
    CBandDataQueueBuffer& pool = *shift.OutputProcessor_Get();
    CBandData* out = nullptr;
    ASSERT_TRUE(pool.full_pop(out, 30000));
    EXPECT_EQ(out->m_buffer, lent) << "the whole band goes on in its own buffer";
    for (int l = 0; l < 4; ++l)
        EXPECT_EQ(Line_Get(*out, l), InputLine(l)) << "line " << l;
    EXPECT_EQ(input->empty_element_count(), 0) << "the colour reader's band is out while its buffer is";
    ASSERT_TRUE(pool.empty_push(out, 100));
    // Back with its own buffer and lines; the two short bands after it are joined into a copy.
    ASSERT_TRUE(Until([&] { return input->empty_element_count() >= 1; }));
    ASSERT_TRUE(pool.full_pop(out, 30000));
    EXPECT_NE(out->m_buffer, lent);
    for (int l = 0; l < 4; ++l)
        EXPECT_EQ(Line_Get(*out, l), InputLine(4 + l)) << "line " << l;
    EXPECT_EQ(lentBand->m_buffer, lent);
    EXPECT_EQ(lentBand->Height(), 4);
    for (int l = 0; l < 4; ++l)
        EXPECT_EQ(Line_Get(*lentBand, l), InputLine(l)) << "line " << l;
    ASSERT_TRUE(pool.empty_push(out, 100));
    const SDrained rest = Drain(pool, shift);
    EXPECT_TRUE(rest.complete);
    EXPECT_TRUE(rest.bands.empty());
}
