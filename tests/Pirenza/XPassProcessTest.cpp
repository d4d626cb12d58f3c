// The X-pass extraction stage: pass bands with their columns, places and counter for 1, 2 and 4 passes,
// the settings that stop it (3 passes, a missing mini step or pass offset), and the stream end.
#include <gtest/gtest.h>

#include "CMaskData_Base.h"
#include "StageBandSupport.h"
#include "XPassProcess.h"

using namespace stagetest;

namespace
{
// Feeds random colour bands to the extraction stage and checks the pass bands cut from them, both
// pixels and attributes. Run covers the usual path: it fills a completed pool, creates the stage,
// drains the output, waits for the end and checks that no colour band was lost. The tests of
// refused creation and early deletion build their stage themselves, because Run offers neither a
// null input nor an open pool. Pass count and offsets are separate arguments of the mask, so a
// mask can hold fewer offsets than passes.
CMaskData_Base::SValues MaskValues(int passes, std::vector<int> offsets)
{
    CMaskData_Base::SValues values;
    values.xResPass = passes;
    values.passOffset_X = std::move(offsets);
    return values;
}

class XPassProcessTest : public StageTest
{
protected:
    // When created is false the other members keep their defaults. A stage stopped by a bad
    // setting has ended set but out.complete false, so the two are checked separately.
    struct SRun
    {
        bool created = false;
        SDrained out;
        bool ended = false;
    };
    SRun Run(std::vector<std::unique_ptr<CBandData>> bands, const CMaskData_Base& mask,
             std::vector<std::vector<int>> miniSteps)
    {
        // Counted before the move hands the bands to the pool.
        const int count = static_cast<int>(bands.size());
        auto input = Pool_Filled(std::move(bands), Location(2), true);
        // Declared after the input pool and therefore destroyed before it, as the stage is given a
        // plain pointer to the pool.
        XPassProcess stage;
        SRun run;
        run.created = stage.Create({input.get(), &mask, std::move(miniSteps)});
        if (!run.created)
            return run;
        run.out = Drain({stage.OutputProcessor_Get()}, stage);
        run.ended = stage.Wait_Exit(5000);
        // The output pool takes over the colour of the input location and names no head.
        EXPECT_EQ(stage.OutputProcessor_Get()->DataLocation().colorIndex, 2);
        EXPECT_EQ(stage.OutputProcessor_Get()->DataLocation().headIndex, -1);
        // Every colour band taken went back; a stopped stage leaves the rest waiting.
        EXPECT_EQ(input->empty_element_count() + input->full_element_count(), count);
        return run;
    }
};

// Pass i takes columns i, i + passes, i + 2 * passes and so on. With 4 passes, pass 3 of a
// 20-pixel band holds 5 pixels from columns 3, 7, 11, 15 and 19. All passes of one colour band
// come out before the next band, and the index counts on.
TEST_F(XPassProcessTest, EachColourBandBecomesItsPassesAtTheirPlaces)
{
    for (const int passes : {1, 2, 4})
        for (const int bits : {1, 2})
        {
            SCOPED_TRACE(std::to_string(passes) + " passes, " + std::to_string(bits) + " bits");
            const CMaskData_Base mask(MaskValues(passes, {3, 10, 17, 24}));
            // Mini steps by pass and yPassIndex; every entry distinct.
            const std::vector<std::vector<int>> mini = {{1, 2}, {5, 6}, {9, 11}, {13, 15}};
            std::vector<std::unique_ptr<CBandData>> bands;
            std::vector<std::unique_ptr<CBandData>> reference;
            for (int b = 0; b < 2; ++b)
            {
                // 20 pixels: lines of 20 or 40 bits in 4 or 6 bytes.
                auto band = Band_Random(20, 3, bits, 2, 40 + b);
                band->Property_1().YOffset = 100 * b;
                // Selects the mini-step column, so band 0 uses the first entry of each pass row
                // and band 1 the second.
                band->Property_1().yPassIndex = b;
                band->Property_1().UnitId = 7;
                reference.push_back(Band_Copy(*band));
                bands.push_back(std::move(band));
            }
            const SRun run = Run(std::move(bands), mask, mini);
            ASSERT_TRUE(run.created);
            ASSERT_TRUE(run.out.complete);
            const auto& out = run.out.bands[0];
            ASSERT_EQ(out.size(), static_cast<size_t>(2 * passes));
            for (int b = 0; b < 2; ++b)
                for (int i = 0; i < passes; ++i)
                {
                    const CBandData& band = *out[static_cast<size_t>(b * passes + i)];
                    const CBandData& source = *reference[static_cast<size_t>(b)];
                    EXPECT_EQ(band.Index(), b * passes + i);
                    EXPECT_EQ(band.XOffset(), i);
                    EXPECT_EQ(band.Property_1().xPassIndex, i);
                    // For band 1, pass 2 of 4, this is 100 + 17 + 11 = 128.
                    EXPECT_EQ(band.YOffset(), 100 * b + mask.PassOffset_X()[static_cast<size_t>(i)] +
                                                  mini[static_cast<size_t>(i)][static_cast<size_t>(b)]);
                    EXPECT_EQ(band.UnitId(), 7);
                    ASSERT_EQ(band.Width(), 20 / passes);
                    ASSERT_EQ(band.Height(), 3);
                    for (int y = 0; y < 3; ++y)
                        for (int x = 0; x < band.Width(); ++x)
                            ASSERT_EQ(Pixel_Get(band, x, y), Pixel_Get(source, i + passes * x, y))
                                << "band " << b << " pass " << i << " pixel " << x << ", " << y;
                }
        }
}

// Create accepts these settings; they stop the stage once the first band is cut. In the 3-pass
// case the 12 pixels would divide evenly, so the pass count itself is refused and not the width.
TEST_F(XPassProcessTest, SettingsWithoutAPassStopTheStageAtItsFirstBand)
{
    struct SCase
    {
        const char* name;
        int passes;
        std::vector<int> offsets;
        std::vector<std::vector<int>> mini;
        int yPassIndex;
    };
    const std::vector<SCase> cases = {
        {"3 X passes", 3, {0, 1, 2}, {{0}, {0}, {0}}, 0},
        {"yPassIndex past its row", 2, {0, 1}, {{0, 0}, {0, 0}}, 2},
        {"negative yPassIndex", 2, {0, 1}, {{0, 0}, {0, 0}}, -1},
        {"no row for pass 1", 2, {0, 1}, {{0, 0}}, 0},
        {"no offset for pass 1", 2, {0}, {{0, 0}, {0, 0}}, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        settingstest::CErrorLogMark mark;
        const CMaskData_Base mask(MaskValues(c.passes, c.offsets));
        std::vector<std::unique_ptr<CBandData>> bands;
        bands.push_back(Band_Random(12, 2, 1, 2, 3));
        bands.back()->Property_1().yPassIndex = c.yPassIndex;
        // Gives the stage something to go on with, so the limit of one output band below also
        // shows that it stopped.
        bands.push_back(Band_Random(12, 2, 1, 2, 4));
        const SRun run = Run(std::move(bands), mask, c.mini);
        ASSERT_TRUE(run.created);
        EXPECT_FALSE(run.out.complete);
        EXPECT_TRUE(run.ended);
        // Pass 0 of the first band may have gone out before pass 1 failed; nothing after it.
        EXPECT_LE(run.out.bands[0].size(), 1u);
        EXPECT_TRUE(mark.Has("m_processState = 7")) << mark.Text();
        EXPECT_TRUE(mark.Has("failure"));
    }
}

// A completed pool without bands is a valid stream: the output completes with nothing in it. A
// mask of zero passes, a null mask and a null input are refused in Create.
TEST_F(XPassProcessTest, EmptyStreamCompletesAndCreateRefusesUnusableMasks)
{
    const CMaskData_Base mask(MaskValues(2, {0, 0}));
    const SRun run = Run({}, mask, {{0}, {0}});
    ASSERT_TRUE(run.created);
    EXPECT_TRUE(run.out.complete);
    EXPECT_TRUE(run.out.bands[0].empty());

    // Set after the run above, so the count of 3 covers just the refused calls, one failure each.
    settingstest::CErrorLogMark mark;
    auto input = Pool_Filled({}, Location(0), true);
    const CMaskData_Base noPass(MaskValues(0, {}));
    // The same object is asked three times, so one refusal must not keep the next call from being
    // judged by its own arguments.
    XPassProcess refused;
    EXPECT_FALSE(refused.Create({input.get(), &noPass, {}}));
    EXPECT_FALSE(refused.Create({input.get(), nullptr, {}}));
    EXPECT_FALSE(refused.Create({nullptr, &mask, {}}));
    EXPECT_EQ(mark.Count("failure"), 3u) << mark.Text();
}
} // namespace

namespace
{
// Destroys the stage while it holds a colour band whose passes are not all out. Nothing drains the
// output, so the stage is stuck as soon as its pool is full.
TEST_F(XPassProcessTest, DeletedWhileItWaitsForItsConsumerGivesTheColourBandBack)
{
    const CMaskData_Base mask(MaskValues(4, {0, 0, 0, 0}));
    std::vector<std::unique_ptr<CBandData>> bands;
    for (int b = 0; b < 4; ++b)
        bands.push_back(Band_Random(16, 2, 1, 2, b));
    auto input = Pool_Filled(std::move(bands), Location(0), false);
    {
        XPassProcess stage;
        ASSERT_TRUE(stage.Create({input.get(), &mask, {{0}, {0}, {0}, {0}}}));
        // The first passes fill the pool; the colour band is held for the next.
        ASSERT_TRUE(Eventually(
            [&] { return stage.OutputProcessor_Get()->full_element_count() == XPassProcess::kOutputPoolBands; }));
    }
    // The band in work returns as empty and the other three were never taken. These counts rely on
    // the output pool holding fewer bands than the four passes of one colour band; otherwise the
    // stage could go on to the second.
    EXPECT_EQ(input->empty_element_count(), 1);
    EXPECT_EQ(input->full_element_count(), 3);
}
} // namespace
