// The colour-to-board chain of the harness machine on raster files, read at its output (the board
// bands, before the print process): single pixels land on exactly one board bit where a per-pixel model
// puts it, three placements derived by hand, and random rasters decode back bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "CBandBudget.h"
#include "PipelineFixture.h"

using namespace pipelinetest;

namespace
{
// A board bit: band (in output order), line and bit position in the line.
using Bit = std::tuple<int, int, int64_t>;

std::set<Bit> SetBits(const std::vector<SBoardBand>& bands)
{
    std::set<Bit> bits;
    for (size_t b = 0; b < bands.size(); ++b)
        for (size_t i = 0; i < bands[b].bytes.size(); ++i)
            for (int j = 0; j < 8; ++j)
                if (bands[b].bytes[i] & (0x80 >> j))
                    bits.insert({int(b), int(i / bands[b].bytesPerLine), int64_t(i % bands[b].bytesPerLine) * 8 + j});
    return bits;
}

class BoardBands : public PipelineTest
{
protected:
    // Where the per-pixel model puts pixel (x, y) of colour p with value v: the group's band of the
    // pixel's X pass whose head rows, N apart from its first, cover the row; there the fire of the
    // column in scan order, the nozzle and unit of the row, the slot of the colour and unit.
    std::set<Bit> Model(const std::vector<SBoardBand>& bands, int p, int x, int y, int v) const
    {
        const SDecodeShape s = SDecodeShape::Of(m_machine, m_raster.width, m_raster.height);
        std::set<Bit> bits;
        const int group = p / s.coloursPerGroup;
        const int c = p % s.coloursPerGroup;
        for (size_t b = 0; b < bands.size(); ++b)
        {
            const SBoardBand& band = bands[b];
            const int top = band.yOffset - s.Window();
            if (band.group != group || band.xPass != x % s.xPasses || y < top || y >= top + s.Window() ||
                (y - top) % s.yPasses != 0)
                continue;
            const int k = (y - top) / s.yPasses;
            const int nozzle = k / 2, unit = k % 2, slot = 2 * c + unit;
            const int lines = s.byPixel ? 1 : s.boardBits;
            const int fires = band.lines / lines;
            const int fire = band.dir == EScanDirection_X::Left2Right ? fires - 1 - x / s.xPasses : x / s.xPasses;
            for (int j = 0; j < s.boardBits; ++j)
            {
                if (!(v & (1 << (s.boardBits - 1 - j))))
                    continue;
                if (s.byPixel)
                    bits.insert({int(b), fire, int64_t(nozzle) * s.dataWidth + slot * s.boardBits + j});
                else
                    bits.insert({int(b), fire * lines + j, int64_t(nozzle) * s.dataWidth + slot});
            }
        }
        return bits;
    }
};

// One pixel per raster: exactly one board bit (two for a 2-bit dot of value 3), where the model puts it.
TEST_F(BoardBands, SinglePixelGivesOneBoardBit)
{
    struct SCase
    {
        const char* what;
        int xResolution, yResolution, bits, variant;
        int plane, x, y, value;
    };
    const SCase cases[] = {
        {"top left corner", 360, 720, 1, 1, 0, 0, 0, 1},
        {"bottom right corner, second colour", 360, 720, 1, 1, 1, 23, 149, 1},
        {"top right corner, second colour", 360, 720, 1, 1, 1, 23, 0, 1},
        {"unit boundary: last row of a pass's second unit", 360, 720, 1, 1, 0, 9, 127, 1},
        {"unit boundary: first row of the next pass", 360, 720, 1, 1, 0, 9, 128, 1},
        {"second Y pass", 360, 1440, 1, 1, 1, 4, 131, 1},
        {"second X pass", 720, 720, 1, 1, 0, 13, 6, 1},
        {"second X and Y pass, 2 bits by unit", 720, 1440, 2, 1, 1, 17, 77, 2},
        {"2 bits by pixel", 360, 720, 2, 2, 0, 11, 64, 3},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        SMachine machine;
        machine.xResolution = c.xResolution;
        machine.yResolution = c.yResolution;
        machine.bitsPerPixel = c.bits;
        machine.xPassVariant = c.variant;
        SRaster raster = Raster_Make(machine, 24, 150);
        raster.Pixel_Set(c.plane, c.x, c.y, c.value);
        ASSERT_TRUE(Job_Prepare(machine, raster));
        const std::vector<SBoardBand> bands = Board_Bands();
        const std::set<Bit> expected = Model(bands, c.plane, c.x, c.y, c.value);
        EXPECT_EQ(expected.size(), size_t(c.value == 3 ? 2 : 1));
        EXPECT_EQ(SetBits(bands), expected);
    }
}

// Placements derived by hand for 2 colours of 64-nozzle heads, 1 bit by unit, 360 x 720 dpi (one X and
// one Y pass, window 128 rows, a band of 40 fires scanned from the right, frames of 8 bits with slot
// 2c + u):
// - C (0, 0): first band, fire 39, nozzle 0 of unit 0 -> byte 0, bit 0x80;
// - M (5, 3): row 3 = nozzle 1 of unit 1, slot 3 -> first band, fire 34, byte 1, bit 0x10;
// - C (39, 130): second band (rows 128 on), row 2 of it = nozzle 1 of unit 0 -> fire 0, byte 1, 0x80.
TEST_F(BoardBands, ThreePlacementsDerivedByHand)
{
    SMachine machine;
    SRaster raster = Raster_Make(machine, 40, 150);
    raster.Pixel_Set(0, 0, 0, 1);
    raster.Pixel_Set(1, 5, 3, 1);
    raster.Pixel_Set(0, 39, 130, 1);
    ASSERT_TRUE(Job_Prepare(machine, raster));
    const std::vector<SBoardBand> bands = Board_Bands();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].bytesPerLine, 64);
    EXPECT_EQ(bands[0].lines, 40);
    const std::set<Bit> expected{{0, 39, 0 * 8 + 0}, {0, 34, 1 * 8 + 3}, {1, 0, 1 * 8 + 0}};
    EXPECT_EQ(SetBits(bands), expected);
}

// Random rasters come back from the board bands bit for bit, each pixel once, with the complementary
// masks of several passes; plane lines of 4n and 4n + 2 bytes.
TEST_F(BoardBands, RandomRastersDecodeBack)
{
    struct SCase
    {
        const char* what;
        int xResolution, yResolution, bits, variant, passNum, width, extraBytes, lineBytes;
        int supportBits = 5;
        int widened = 0;
        bool bidirectional = false;
    };
    const SCase cases[] = {
        {"mask 1 x 1, 1 bit by unit, lines of 4n bytes", 360, 720, 1, 1, 1, 64, 0, 8},
        {"mask 1 x 1, 2 bits by unit, lines of 4n + 2 bytes, 4 Y passes", 360, 720, 2, 1, 4, 56, 0, 14},
        {"mask 1 x 2, 2 bits by pixel, 4n + 2", 360, 1440, 2, 2, 2, 72, 0, 18},
        {"mask 2 x 2, 1 bit by unit, 8 passes, 4n + 2", 720, 1440, 1, 1, 8, 80, 0, 10},
        {"mask 2 x 1, 1 bit widened to 2 by pixel", 720, 720, 1, 2, 2, 64, 0, 8, 2, 3},
        {"bidirectional, 2 passes", 360, 720, 1, 1, 2, 64, 0, 8, 5, 0, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        SMachine machine;
        machine.xResolution = c.xResolution;
        machine.yResolution = c.yResolution;
        machine.bitsPerPixel = c.bits;
        machine.xPassVariant = c.variant;
        machine.passNum = c.passNum;
        machine.supportBits = c.supportBits;
        machine.bidirectional = c.bidirectional;
        SRaster raster = Raster_Make(machine, c.width, 300, c.extraBytes);
        ASSERT_EQ(raster.bytesPerLine, c.lineBytes);
        Raster_Random(raster, 11u + unsigned(c.width));
        ASSERT_TRUE(Job_Prepare(machine, raster));
        const auto decoder = Board_Decode();
        EXPECT_EQ(decoder->Compare(raster, c.widened), "");
        EXPECT_EQ(decoder->FiredTwice(), 0);
        EXPECT_EQ(decoder->Outside(), 0);
    }
}
// A job on the memory the last job left (kept for it within the budget, holding the last job's bytes)
// decodes back bit for bit: no stage counts on a band's fresh memory being clear. The first raster is
// dense and the second sparse, so that a byte a stage does not write shows as ink; the raster is wide
// enough for the stages' bands to be of the sizes that are kept.
TEST_F(BoardBands, AJobOnTheMemoryTheLastJobLeftDecodesBackBitForBit)
{
    SMachine machine;
    SRaster dense = Raster_Make(machine, 40000, 400);
    Raster_Random(dense, 3u, 95);
    ASSERT_TRUE(Job_Prepare(machine, dense));
    EXPECT_EQ(Board_Decode()->Compare(dense, 0), "");
    SRaster sparse = Raster_Make(machine, 40000, 400);
    Raster_Random(sparse, 4u, 2);
    ASSERT_TRUE(Job_Prepare(machine, sparse));
    const int64_t kept = CBandBudget::Road().Kept_Bytes();
    EXPECT_GT(kept, 0) << "the last job's bands were kept";
    int64_t keptAtLeast = kept;
    auto decoder = std::make_unique<CDecoder>(SDecodeShape::Of(m_machine, sparse.width, sparse.height));
    std::string error;
    EXPECT_TRUE(BoardBands_Run(
        [&](int group, const CBandData& band) {
            keptAtLeast = std::min(keptAtLeast, CBandBudget::Road().Kept_Bytes());
            BoardBand_Decode(*decoder, group, band);
        },
        error))
        << error;
    EXPECT_LT(keptAtLeast, kept) << "the job's bands took the kept memory";
    EXPECT_EQ(decoder->Compare(sparse, 0), "");
    EXPECT_EQ(decoder->FiredTwice(), 0);
    EXPECT_EQ(decoder->Outside(), 0);
}

// After a job the road holds no band: the heap is back at its level before the job (every band given
// back, the pools and clones gone) but for the band memory kept for the next job, which counts as the
// budget's: at most the job's budget, and all gone on a release. The road's budget is closed with
// nothing on it.
// The second job of the same raster is measured, so that what the first set up for the process does not
// count.
TEST_F(BoardBands, TheHeapIsBackAtItsLevelAfterAJobButForTheKeptBandsOfTheBudget)
{
    SMachine machine;
    SRaster raster = Raster_Make(machine, 8000, 400);
    Raster_Random(raster, 5u);
    ASSERT_TRUE(Job_Prepare(machine, raster));
    int64_t sourceBand = 0, budget = 0;
    const auto job = [&] {
        std::string error;
        EXPECT_TRUE(BoardBands_Run(
            [&](int, const CBandData&) {
                sourceBand = std::max(sourceBand, CBandBudget::Road().SourceBand_Bytes());
                budget = std::max(budget, CBandBudget::Road().Limit_Bytes());
            },
            error))
            << error;
    };
    job();
    const int64_t keptBefore = CBandBudget::Road().Kept_Bytes();
    const int64_t before = Heap_InUse_Bytes();
    job();
    const int64_t kept = CBandBudget::Road().Kept_Bytes();
    const int64_t after = Heap_InUse_Bytes();
    ASSERT_GT(sourceBand, 0) << "the job opened the road's budget";
    EXPECT_LE(kept, budget);
    // One colour's band kept beyond the budget's would be a quarter of a source band.
    EXPECT_LT((after - kept) - (before - keptBefore), sourceBand / 8)
        << "heap " << before << " bytes before the job (" << keptBefore << " kept), " << after << " after (" << kept
        << " kept)";
    EXPECT_EQ(CBandBudget::Road().Limit_Bytes(), 0);
    EXPECT_EQ(CBandBudget::Road().Used_Bytes(), 0);
    CBandBudget::Kept_Release();
    EXPECT_EQ(CBandBudget::Road().Kept_Bytes(), 0);
    EXPECT_LT(Heap_InUse_Bytes() - (before - keptBefore), sourceBand / 8) << "the kept memory went back";
}
} // namespace
