// The raster-file source stage: every layout against a pixel model of the file, the first band read in
// pieces, the empty layouts, the refused layouts, a consumer that keeps its bands, and a file that is
// still being written.
#include <gtest/gtest.h>

#include <climits>
#include <thread>

#include "CFirstBandHold.h"
#include "CM_Helper.h"
#include "EBrannochId.h"
#include "GC_Helper.h"
#include "SettingsTestSupport.h"
#include "SourceBandReader.h"
#include "SourceBandTestSupport.h"
#include "StringUtils.h"

using namespace wolverdtest;

namespace
{
// Each test starts from reset settings and a fast clock. Both are process-wide, so TearDown undoes
// them even when an ASSERT has left the test body early. The time limits in the tests are
// milliseconds of that clock, not of real time.
class SourceBandReaderTest : public ::testing::Test
{
protected:
    // Default settings: the colour layouts of 1, 4, 6 and 8 planes.
    void SetUp() override
    {
        // The folder is reset before the reload, so that the store takes up the default settings
        // and not those an earlier test left behind.
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        CTiberonClock::SpeedFactor_Set(10);
    }
    void TearDown() override
    {
        GC_Helper::Store_Reload();
        CTiberonClock::SpeedFactor_Set(1);
    }

    // The defaults, direction 1 without mirror, read forward. Direction and mirror act together: 1
    // with mirror and 2 without read backward, 2 with mirror reads forward again.
    static SourceBandReader::SInParam Param(const std::filesystem::path& path, const SCopyRegionConfig_Pixel& layout,
                                            int bandLineCount, int yPrintDirection = 1, bool mirror_Y = false)
    {
        SourceBandReader::SInParam param;
        param.jobFilePath = path.wstring();
        param.bandLineCount = bandLineCount;
        param.copyRegion = layout;
        param.yPrintDirection = yPrintDirection;
        param.mirror_Y = mirror_Y;
        return param;
    }
};

// Eight ints in a row are easy to swap: copy counts, then the intervals between copies, then the
// region's start, then its size, with X before Y in each pair.
SCopyRegionConfig_Pixel Layout(int copyX, int copyY, int intervalX, int intervalY, int startX, int startY, int width,
                               int height)
{
    return {copyX, copyY, intervalX, intervalY, startX, startY, width, height};
}

// One row of the layout table. The expected direction is written out by hand instead of being
// worked out from yPrintDirection and mirror_Y, so it checks the reader's choice and also picks
// the row order of the model.
struct SLayoutCase
{
    const char* name;
    SRasterShape shape;
    SCopyRegionConfig_Pixel layout;
    int bandLineCount;
    int yPrintDirection;
    bool mirror_Y;
    bool forward;
};

TEST_F(SourceBandReaderTest, BandsMatchTheFileForEveryLayout)
{
    // 37 pixels of 2 bits take 74 bits, so 10 bytes with 6 spare bits in the last. The file fills
    // those with its pattern, and a band must not show them.
    const SRasterShape twoBit{37, 10, 2, 4};
    // 45 pixels of 1 bit need 6 bytes, but the file's lines are 16 long. The step from line to
    // line in the file therefore differs from that in the band.
    const SRasterShape oneBitPadded{45, 9, 1, 1, 16};
    // Example, second case: 10 rows, 3 blank, 10 rows make 23 rows, so five bands of 4 and one of
    // 3. Band 2 holds file rows 8 and 9 and then two blank rows.
    const SLayoutCase cases[] = {
        {"whole image forward, last band shorter", twoBit, Layout(1, 1, 0, 0, 0, 0, 37, 10), 4, 1, false, true},
        {"two copies in Y 3 rows apart, bands across the copy boundary", twoBit, Layout(1, 2, 0, 3, 0, 0, 37, 10), 4, 1,
         false, true},
        {"backward: mirror in direction 1", twoBit, Layout(1, 1, 0, 0, 0, 0, 37, 10), 4, 1, true, false},
        {"forward: mirror in direction 2", twoBit, Layout(1, 1, 0, 0, 5, 2, 20, 6), 4, 2, true, true},
        {"backward with copies: direction 2 without mirror", twoBit, Layout(1, 3, 0, 2, 3, 1, 17, 5), 3, 2, false,
         false},
        {"three copies in X 5 pixels apart, region on an odd pixel", oneBitPadded, Layout(3, 1, 5, 0, 3, 2, 11, 6), 4, 1,
         false, true},
        {"region on a byte, 2 bits, copies both ways", twoBit, Layout(2, 2, 3, 1, 4, 3, 12, 4), 5, 1, false, true},
        {"one band for the whole job", oneBitPadded, Layout(2, 2, 7, 4, 0, 0, 45, 9), 1000, 1, false, true},
        {"backward, copies in X and Y, padded 1-bit lines", oneBitPadded, Layout(2, 2, 1, 3, 7, 0, 30, 9), 4, 1, true,
         false},
        {"bands of one row", twoBit, Layout(1, 2, 0, 1, 0, 8, 37, 2), 1, 2, false, false},
        // Regions on a byte are read straight into the band: the file's bits behind the region are
        // cleared, and a further copy starts inside the first one's last byte.
        {"two copies side by side, the second inside the first's last byte", twoBit, Layout(2, 1, 0, 0, 0, 0, 37, 10),
         3, 1, false, true},
        {"backward, copies side by side", twoBit, Layout(2, 2, 0, 1, 0, 0, 37, 10), 3, 1, true, false},
        {"region inside the line from a byte, the file's bits behind it in its last byte", SRasterShape{48, 7, 2, 4},
         Layout(1, 1, 0, 0, 8, 1, 31, 5), 2, 1, false, true},
        {"padded file lines, region to the line's end, backward", oneBitPadded, Layout(1, 2, 0, 2, 8, 0, 37, 9), 4, 2,
         false, false},
        {"whole lines as long as the band's rows: one read a band", SRasterShape{48, 12, 2, 4},
         Layout(1, 3, 0, 0, 0, 0, 48, 12), 5, 1, false, true},
    };
    int n = 0;
    for (const SLayoutCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The counter gives each case a file of its own, so no case reads rows written for another
        // shape.
        const auto path = Raster_Write(c.shape, "layout" + std::to_string(n++) + ".prt");
        const std::vector<SModelBand> model = SourceBands_Model(c.shape, c.layout, c.bandLineCount, c.forward);
        SourceBandReader reader;
        ASSERT_TRUE(reader.Create(Param(path, c.layout, c.bandLineCount, c.yPrintDirection, c.mirror_Y)));
        EXPECT_EQ(reader.IsForward(), c.forward);
        // The pool has a single band that is refilled again and again, so Drain copies each band
        // before it hands it back. Comparing the pool's own band later would only show the last
        // content.
        const SDrained out = Drain(*reader.OutputProcessor_Get(), reader);
        EXPECT_TRUE(out.complete);
        // This has to be an ASSERT: the loop below indexes out.bands by the model's count.
        ASSERT_EQ(out.bands.size(), model.size());
        // Gaps lie only between copies, hence the count less one. Two copies of 45 pixels with an
        // interval of 7 print 97 pixels, which at 1 bit gives lines of 14 bytes after rounding up
        // to 2 bytes.
        const int printWidth = c.layout.copyCount_X * c.layout.regionWidth +
                               (c.layout.copyCount_X - 1) * c.layout.copyInterval_X;
        for (size_t b = 0; b < model.size(); ++b)
        {
            SCOPED_TRACE("band " + std::to_string(b));
            const CBandData& band = *out.bands[b];
            EXPECT_EQ(band.Index(), static_cast<int>(b));
            EXPECT_EQ(band.Width(), printWidth);
            EXPECT_EQ(band.BitsPerPixel(), c.shape.bitsPerPixel);
            EXPECT_EQ(band.BytesPerLine(), AlignedLineBytes(printWidth, c.shape.bitsPerPixel));
            // Height counts lines, not rows: each row has one line per plane. A last band of 2
            // rows with 4 planes has a height of 8.
            EXPECT_EQ(band.Height(), model[b].rows * c.shape.colorCount);
            // The model starts from zeroed bytes and sets pixels only, so stale or copied bits in
            // the gaps, the blank rows or the line padding fail here as well as wrong pixels.
            EXPECT_EQ(Band_Bytes(band), model[b].bytes);
        }
    }
}

// The job's first band is read in pieces on several threads, each with its own reader on the file;
// the pieces must land where one read would put them, whichever way the read goes and however the
// band's rows fall on the copies.
TEST_F(SourceBandReaderTest, TheFirstBandIsReadInPiecesOnSeveralThreadsAsOneReadWouldRead)
{
    struct SCase
    {
        const char* name;
        SRasterShape shape;
        SCopyRegionConfig_Pixel layout;
        int bandLineCount;
        bool mirror_Y;
        // In these cases the number equals the rows of the first copy that fall in the first band,
        // with 8 as the most. 11 rows give 8, and a band of 9 rows over copies of 5 gives 5.
        int threads; // that read the first band
    };
    const SRasterShape twoBit{40, 23, 2, 4};
    const SRasterShape oneBitPadded{45, 11, 1, 1, 16};
    const SCase cases[] = {
        {"forward, rows not a multiple of the pieces", twoBit, Layout(1, 1, 0, 0, 0, 0, 40, 23), 11, false, 8},
        {"backward", twoBit, Layout(1, 1, 0, 0, 0, 2, 40, 19), 10, true, 8},
        {"forward across a copy boundary, the file's bits behind the region", twoBit, Layout(1, 2, 0, 0, 4, 3, 31, 5),
         9, false, 5},
        {"backward, copies in X and Y with gaps", oneBitPadded, Layout(2, 2, 3, 2, 8, 1, 24, 7), 13, true, 7},
        {"three rows: three pieces", twoBit, Layout(1, 1, 0, 0, 0, 5, 40, 3), 8, false, 3},
        {"one row a band: one read", twoBit, Layout(1, 1, 0, 0, 0, 0, 40, 23), 1, false, 1},
    };
    int n = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto path = Raster_Write(c.shape, "pieces" + std::to_string(n++) + ".prt");
        // The direction is fixed at 1 in this test, so the read is forward exactly when there is
        // no mirror.
        const std::vector<SModelBand> model = SourceBands_Model(c.shape, c.layout, c.bandLineCount, !c.mirror_Y);
        SourceBandReader reader;
        ASSERT_TRUE(reader.Create(Param(path, c.layout, c.bandLineCount, 1, c.mirror_Y)));
        const SDrained out = Drain(*reader.OutputProcessor_Get(), reader);
        EXPECT_TRUE(out.complete);
        // Looked at only after the drain, when the first band has surely been read.
        EXPECT_EQ(reader.FirstBand_ReadThreads(), c.threads);
        ASSERT_EQ(out.bands.size(), model.size());
        for (size_t b = 0; b < model.size(); ++b)
            EXPECT_EQ(Band_Bytes(*out.bands[b]), model[b].bytes) << "band " << b;
    }
}

// An empty layout is a valid job, unlike the refused ones in the next test: Create succeeds and
// the stage marks itself complete without handing out a band.
TEST_F(SourceBandReaderTest, EmptyLayoutsCompleteAtOnceWithoutBands)
{
    const SRasterShape shape{37, 10, 2, 4};
    const auto path = Raster_Write(shape);
    const struct
    {
        const char* name;
        SCopyRegionConfig_Pixel layout;
    } cases[] = {
        {"no copy in Y", Layout(1, 0, 0, 0, 0, 0, 37, 10)},
        {"no copy in X", Layout(0, 1, 0, 0, 0, 0, 37, 10)},
        {"region width 0", Layout(1, 1, 0, 0, 0, 0, 0, 10)},
        // With copies and an interval a height of 0 would retry a read of 0 rows for ever.
        {"region height 0 with copies", Layout(1, 3, 0, 2, 0, 0, 37, 0)},
        {"region height 0 at the image's end", Layout(1, 1, 0, 0, 0, 10, 37, 0)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both directions matter: a backward read begins at start + height - 1, which for an empty
        // region at row 0 would be row -1.
        for (const bool mirror : {false, true})
        {
            SourceBandReader reader;
            ASSERT_TRUE(reader.Create(Param(path, c.layout, 4, 1, mirror)));
            const SDrained out = Drain(*reader.OutputProcessor_Get(), reader);
            EXPECT_TRUE(out.complete);
            EXPECT_TRUE(out.bands.empty());
        }
    }
}

TEST_F(SourceBandReaderTest, RefusesLayoutsOutsideTheImageOrTooLargeForABand)
{
    const SRasterShape shape{37, 10, 2, 4};
    const auto path = Raster_Write(shape);
    // Two cases aim at 32-bit sums: 60,000,000 copies of 37 pixels are 2,220,000,000 pixels, past
    // INT_MAX. 50,000,000 copies are 1,850,000,000 pixels, which still fits, but a band of 4 rows
    // and 4 planes at 2 bits needs 7,400,000,000 bytes.
    const struct
    {
        const char* name;
        SCopyRegionConfig_Pixel layout;
        int bandLineCount;
        std::wstring path;
    } cases[] = {
        {"region past the width", Layout(1, 1, 0, 0, 1, 0, 37, 10), 4, path.wstring()},
        {"region past the height", Layout(1, 1, 0, 0, 0, 5, 37, 6), 4, path.wstring()},
        {"region start left of the image", Layout(1, 1, 0, 0, -1, 0, 10, 10), 4, path.wstring()},
        {"region start above the image", Layout(1, 1, 0, 0, 0, -1, 37, 5), 4, path.wstring()},
        {"negative region width", Layout(1, 1, 0, 0, 10, 0, -5, 10), 4, path.wstring()},
        {"start + width wraps 32 bits", Layout(1, 1, 0, 0, INT_MAX, 0, 2, 10), 4, path.wstring()},
        {"negative interval in X", Layout(2, 1, -3, 0, 0, 0, 37, 10), 4, path.wstring()},
        {"negative interval in Y", Layout(1, 2, 0, -3, 0, 0, 37, 10), 4, path.wstring()},
        {"negative copy count", Layout(-1, 1, 0, 0, 0, 0, 37, 10), 4, path.wstring()},
        {"printed width past an int", Layout(60000000, 1, 0, 0, 0, 0, 37, 10), 4, path.wstring()},
        {"one band past an int", Layout(50000000, 1, 0, 0, 0, 0, 37, 10), 4, path.wstring()},
        {"band line count 0", Layout(1, 1, 0, 0, 0, 0, 37, 10), 0, path.wstring()},
        {"no raster file", Layout(1, 1, 0, 0, 0, 0, 37, 10), 4, (path.parent_path() / "missing.prt").wstring()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before Create, so that the failure line found below belongs
        // to this case.
        settingstest::CErrorLogMark mark;
        SourceBandReader reader;
        SourceBandReader::SInParam param = Param(path, c.layout, c.bandLineCount);
        param.jobFilePath = c.path;
        EXPECT_FALSE(reader.Create(param));
        // A refusal must come before the thread is started, so nothing is left to join.
        EXPECT_FALSE(reader.joinable());
        EXPECT_TRUE(mark.Has("failure"));
    }
}

TEST_F(SourceBandReaderTest, AConsumerThatKeepsItsBandHoldsTheReaderAtOne)
{
    const SRasterShape shape{37, 10, 2, 4};
    const auto path = Raster_Write(shape);
    auto reader = std::make_unique<SourceBandReader>();
    // Bands of one row make ten bands, so plenty of input is left and only the missing empty band
    // can hold the reader up.
    ASSERT_TRUE(reader->Create(Param(path, Layout(1, 1, 0, 0, 0, 0, 37, 10), 1)));
    CBandDataQueueBuffer& pool = *reader->OutputProcessor_Get();
    ASSERT_TRUE(Eventually([&] { return pool.full_element_count() == SourceBandReader::kPoolBandCount; }));
    // The band taken and kept: the reader has nothing to fill and waits.
    static_assert(SourceBandReader::kPoolBandCount == 1);
    CBandData* kept = nullptr;
    ASSERT_TRUE(pool.full_pop(kept, 100));
    EXPECT_EQ(kept->Index(), 0);
    // Gives the reader time to do the wrong thing, such as adding a second band or marking itself
    // complete. The checks below could otherwise pass just because it had not got there yet.
    CTiberonClock::Sleep_ms(300);
    EXPECT_EQ(pool.full_element_count(), 0);
    // The band in this thread's hands still counts as an element of the pool, so 1 here means that
    // no extra band was made.
    EXPECT_EQ(pool.element_count(), 1);
    EXPECT_FALSE(pool.complete_flag_get());
    // The band back: exactly the next one comes.
    ASSERT_TRUE(pool.empty_push(kept, 100));
    CBandData* next = nullptr;
    // Nothing releases the first-band hold in this test. If the pool is still dry, this take
    // itself ends the hold, and band 1 can come.
    ASSERT_TRUE(pool.full_pop(next, 5000));
    EXPECT_EQ(next->Index(), 1);
    ASSERT_TRUE(pool.empty_push(next, 100));
    // Destroyed while it runs, without Stop: its destructor stops and joins it (clean under ASan).
    reader.reset();
}

TEST_F(SourceBandReaderTest, TheSecondBandWaitsUntilTheFirstBandsHoldEndsOrTheReaderStops)
{
    // 10 rows in bands of 4 give three bands, so there is a second one for the hold to keep back.
    const SRasterShape shape{37, 10, 2, 4};
    const auto path = Raster_Write(shape);
    CFirstBandHold& hold = CFirstBandHold::Road();
    // The hold's net lies beyond every bound of the test: only the release or the stop's wake can end
    // the wait in time.
    CFirstBandHold::Net_Set(600000);
    // Restores the net in a destructor because a failed ASSERT returns from the test at once. A
    // plain call at the end would be skipped and later tests would run with the long net.
    struct SNetBack
    {
        ~SNetBack() { CFirstBandHold::Net_Set(CFirstBandHold::kNet_ms); }
    } netBack;
    for (const bool stop : {false, true})
    {
        SCOPED_TRACE(stop ? "stopped while held" : "released");
        // Here the clock runs slower than real time, so the bounds of 1000 ms leave a loaded
        // machine about ten real seconds. The net of 600000 stays 600 times further away.
        CTiberonClock::SpeedFactor_Set(0.1);
        auto reader = std::make_unique<SourceBandReader>();
        ASSERT_TRUE(reader->Create(Param(path, Layout(1, 1, 0, 0, 0, 0, 37, 10), 4)));
        // Create itself puts the hold on. The second pass of the loop relies on this, as the hold
        // has ended with the first pass's reader.
        EXPECT_TRUE(hold.Holding());
        CBandDataQueueBuffer& pool = *reader->OutputProcessor_Get();
        ASSERT_TRUE(Eventually([&] { return pool.full_element_count() == 1; }, 1000));
        // The first band taken and given back; this thread looks at the pool by its counts only (a take
        // that finds it dry is a starving stage, which would end the hold).
        CBandData* first = nullptr;
        // A wait of 0 is enough because the full count was already seen as 1, and it ensures that
        // the take never waits on a dry pool.
        ASSERT_TRUE(pool.full_pop(first, 0));
        EXPECT_EQ(first->Index(), 0);
        // With the band back, the reader has an empty one to fill, so from here on only the hold
        // can keep band 1 from coming.
        ASSERT_TRUE(pool.empty_push(first, 0));
        // Waits until the reader really stands in the hold. Without this, the count of 0 below
        // could merely mean that it had not come so far.
        ASSERT_TRUE(Eventually([&] { return hold.Waiters() == 1; }, 1000));
        EXPECT_EQ(pool.full_element_count(), 0);
        if (stop)
        {
            reader->Stop();
            EXPECT_TRUE(reader->Wait_Exit(1000));
            // Stop wakes the waiting reader but does not end the hold. That happens when the
            // reader is destroyed, as the check after the reset shows for both passes.
            EXPECT_TRUE(hold.Holding());
            EXPECT_EQ(pool.full_element_count(), 0);
        }
        else
        {
            hold.Release("the first board band");
            ASSERT_TRUE(Eventually([&] { return pool.full_element_count() == 1; }, 1000));
            CBandData* second = nullptr;
            ASSERT_TRUE(pool.full_pop(second, 0));
            EXPECT_EQ(second->Index(), 1);
            ASSERT_TRUE(pool.empty_push(second, 0));
        }
        reader.reset();
        EXPECT_FALSE(hold.Holding());
    }
}

// Only a band after the first has to wait for the hold, so a job whose 10 rows fit into one band
// must finish without a Release and without a consumer.
TEST_F(SourceBandReaderTest, AJobOfOneBandCompletesWhileTheHoldIsOn)
{
    const SRasterShape shape{37, 10, 2, 4};
    const auto path = Raster_Write(shape);
    CFirstBandHold& hold = CFirstBandHold::Road();
    SourceBandReader reader;
    ASSERT_TRUE(reader.Create(Param(path, Layout(1, 1, 0, 0, 0, 0, 37, 10), 10)));
    CBandDataQueueBuffer& pool = *reader.OutputProcessor_Get();
    // Nothing takes the band: the input's end alone lets the reader finish.
    ASSERT_TRUE(Eventually([&] { return pool.complete_flag_get(); }));
    EXPECT_TRUE(reader.Wait_Exit(5000));
    // The complete flag means that no further band will come, not that the pool is empty. A
    // consumer must still take what is left, which is why Drain checks both.
    EXPECT_EQ(pool.full_element_count(), 1);
    EXPECT_TRUE(hold.Holding());
    EXPECT_EQ(hold.Waiters(), 0);
}

TEST_F(SourceBandReaderTest, FollowsAFileStillBeingWrittenForwardAndFailsBackward)
{
    const SRasterShape shape{37, 12, 2, 6};
    const auto path = std::filesystem::current_path() / "jobs" / "growing.prt";
    CRasterWriter writer(path, shape);
    // The header already promises 12 rows, so the layout fits the image although only rows 0 to 2
    // are in the file.
    writer.Rows_Append(3);
    const SCopyRegionConfig_Pixel whole = Layout(1, 1, 0, 0, 0, 0, 37, 12);

    {
        SCOPED_TRACE("backward: the region's last row is not there");
        settingstest::CErrorLogMark mark;
        SourceBandReader reader;
        // Both outcomes are accepted: Create may refuse the job, or the thread may start and fail.
        // Either way a failure is logged, no band comes out and the reader does not wait for the
        // file to grow.
        if (reader.Create(Param(path, whole, 4, 1, true)))
        {
            const SDrained out = Drain(*reader.OutputProcessor_Get(), reader);
            EXPECT_FALSE(out.complete);
            EXPECT_TRUE(out.bands.empty());
            EXPECT_TRUE(mark.Has("m_processState = 10"));
        }
        EXPECT_TRUE(mark.Has("failure"));
        EXPECT_FALSE(mark.Has("Wait Rip File Data..."));
    }

    settingstest::CErrorLogMark mark;
    SourceBandReader reader;
    ASSERT_TRUE(reader.Create(Param(path, whole, 4)));
    CBandDataQueueBuffer& pool = *reader.OutputProcessor_Get();
    std::vector<std::unique_ptr<CBandData>> bands;
    // Copies the band before giving it back, since the reader fills the same one again. It returns
    // false when no band comes in time, so the caller's ASSERT stops the test.
    auto take = [&] {
        CBandData* band = nullptr;
        if (!pool.full_pop(band, 5000))
            return false;
        bands.push_back(std::make_unique<CBandData>(*band));
        return pool.empty_push(band, 100);
    };
    // The first band needs row 3, which is not written yet.
    ASSERT_TRUE(Eventually([&] { return mark.Has("Wait Rip File Data..."); }));
    EXPECT_EQ(pool.full_element_count(), 0);
    // 3 + 5 rows make 8, enough for the bands of rows 0 to 3 and 4 to 7. The third band needs rows
    // 8 to 11 and makes the reader wait again.
    writer.Rows_Append(5);
    ASSERT_TRUE(take());
    ASSERT_TRUE(take());
    // A second mark is needed because the first one already has the line of the earlier wait and
    // would answer true at once.
    settingstest::CErrorLogMark waitAgain;
    ASSERT_TRUE(Eventually([&] { return waitAgain.Has("Wait Rip File Data..."); }));
    writer.Rows_Append(4);
    ASSERT_TRUE(take());
    ASSERT_TRUE(Eventually([&] { return pool.complete_flag_get(); }));
    const std::vector<SModelBand> model = SourceBands_Model(shape, whole, 4, true);
    ASSERT_EQ(bands.size(), model.size());
    for (size_t b = 0; b < model.size(); ++b)
        EXPECT_EQ(Band_Bytes(*bands[b]), model[b].bytes) << "band " << b;
}
// A file that stops growing holds the reader no longer than the print-data server's read time-out
// (counted from its last growth): then one line says so, the print is cancelled (message 18) and the
// reader ends without its complete flag.
TEST_F(SourceBandReaderTest, AFileThatStopsGrowingEndsTheWaitAfterTheReadTimeOut)
{
    const SRasterShape shape{37, 12, 2, 6};
    const auto path = std::filesystem::current_path() / "jobs" / "stalled.prt";
    CRasterWriter writer(path, shape);
    writer.Rows_Append(1);
    // Started before the reader, so that a cancel message cannot be sent before anything records
    // it.
    CM_Helper::Recorder_Start();
    settingstest::CErrorLogMark mark;
    SourceBandReader reader;
    ASSERT_TRUE(reader.Create(Param(path, Layout(1, 1, 0, 0, 0, 0, 37, 12), 4)));
    ASSERT_TRUE(Eventually([&] { return mark.Has("Wait Rip File Data..."); }));
    // One more row after a while: the wait counts from there.
    CTiberonClock::Sleep_ms(10000);
    // Two rows are still short of the first band's 4, so the reader goes on waiting and its
    // message names row 0.
    writer.Rows_Append(1);
    const int64_t grown = CTiberonClock::Now_ms();
    ASSERT_TRUE(Eventually([&] { return !reader.IsRunning(); }, 120000));
    // This tells the two ways of counting apart: a limit of 30000 counted from the start of the
    // wait would end only about 20000 after this growth, since some 10000 had passed before it.
    EXPECT_GE(CTiberonClock::Now_ms() - grown, int64_t(30000));
    EXPECT_TRUE(mark.Has("without the rows from row 0; the print is cancelled")) << mark.Text();
    EXPECT_FALSE(reader.OutputProcessor_Get()->complete_flag_get());
    size_t cancels = 0;
    for (const auto& message : CM_Helper::Recorded_Get())
        cancels += message.id == EBrannochId::Print_Cancel;
    // Exactly one: a reader that sent the cancel again on each further poll would fail here, as
    // would one that ended silently.
    EXPECT_EQ(cancels, 1u);
    CM_Helper::Recorder_Stop();
}
} // namespace
