// Colour readers and their generators: plane copy, And/Or/Not/FF against per-byte references, the
// reader threads on queues fed by the test (numbering, mirror, splits, failures, a consumer that keeps
// its bands) and the refusal of planes the source band does not hold.
#include <gtest/gtest.h>

#include <random>

#include "ColorDataReader_Base.h"
#include "StageTestSupport.h"

using namespace stagetest;

namespace
{
using SharedBand = std::shared_ptr<CBandData>;

// A source band of `rows` image rows of `planes` lines each; the bytes encode row, plane and byte,
// the padding is zero as in every source band. zeroPlane (if any) is all zero.
SharedBand Source_Make(int width, int bitsPerPixel, int planes, int rows, int seed = 0, int zeroPlane = -1)
{
    // The shared_ptr is built from the pointer that release() gives up, so exactly one owner frees
    // the band when the last share goes.
    std::shared_ptr<CBandData> band(Band_Make(width, bitsPerPixel, rows * planes, [&](int line, int byte) {
                                        const int row = line / planes;
                                        const int plane = line % planes;
                                        // The sum wraps at 8 bits. Row 1, plane 2, byte 3 with
                                        // seed 5 gives 37 + 22 + 9 + 5 + 1 = 74; the + 1 keeps the
                                        // very first byte non-zero at seed 0, so a reader that
                                        // delivers nothing there is told apart from one that
                                        // copies.
                                        return plane == zeroPlane ? uint8_t(0)
                                                                  : uint8_t(row * 37 + plane * 11 + byte * 3 + seed + 1);
                                    }).release());
    // The fill works in whole bytes and also sets the bits behind the last pixel, for example the
    // low 3 bits of byte 4 at 37 pixels of 1 bit.
    Padding_Clear(*band);
    return band;
}

std::vector<uint8_t> Plane_Line(const CBandData& src, int planes, int row, int plane)
{
    return Line_Get(src, row * planes + plane);
}

// Pixels are packed from the high bits down. Pixel 5 at 2 bits starts at bit 10, so it is in byte
// 1, shifted right by 8 - 2 - 2 = 4. This holds for depths where a pixel stays within one byte,
// such as 1 and 2.
int Pixel_Get(const std::vector<uint8_t>& line, int x, int bitsPerPixel)
{
    const int bit = x * bitsPerPixel;
    return (line[bit / 8] >> (8 - bitsPerPixel - bit % 8)) & ((1 << bitsPerPixel) - 1);
}

// A destination for a generator: the source's width, depth and alignment, rows lines, zero.
CBandData Dst_Make(const CBandData& src, int planes)
{
    CBandData dst;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a band. The same width, depth and alignment let the tests below
    // compare source and destination byte offsets directly.
    EXPECT_TRUE(dst.Create(src.Width(), src.Height() / planes, src.BitsPerPixel(), src.AlignBytesPerLine()));
    return dst;
}

// Walks full lines, padding included, so a stray bit behind the last pixel also counts as not
// zero.
bool IsZero(const CBandData& band)
{
    for (int64_t i = 0; i < int64_t(band.BytesPerLine()) * band.Height(); ++i)
        if (band.m_buffer[i] != 0)
            return false;
    return true;
}

// colorIndex and srcColorIndex differ on purpose: 3 is the number expected on the output bands,
// while plane selects the source line. Callers of Reader_Run pass a null queue, since it puts in
// its own.
ColorDataReader_Base::SInParam Param(ColorDataReader_Base::InputQueue* queue, int planes, int plane)
{
    ColorDataReader_Base::SInParam param;
    param.inputQueue = queue;
    param.colorIndex = 3;
    param.srcColorIndex = plane;
    param.srcColorCount = planes;
    return param;
}

// Runs a reader over the sources (queue marked complete after them) and drains its output.
struct SReaderRun
{
    bool created = false;
    SDrained out;
};
// The parameters are taken by value so that the queue pointer can be replaced without touching the
// caller's copy, which some tests use again with changed settings.
SReaderRun Reader_Run(std::unique_ptr<ColorDataReader_Base> reader, ColorDataReader_Base::SInParam param,
                      const std::vector<SharedBand>& sources)
{
    ColorDataReader_Base::InputQueue queue(256);
    // Each queue entry is a heap-allocated share of the band, so the test's own share stays valid
    // for comparing after the reader has used its one.
    for (const auto& source : sources)
        EXPECT_TRUE(queue.push(new SharedBand(source)));
    // Set before the reader starts, so the reader finds all sources and the end of the input
    // already there, and the drain can come to an end.
    queue.complete_flag_set();
    param.inputQueue = &queue;
    SReaderRun run;
    run.created = reader->Create(param);
    if (run.created)
        run.out = Drain(*reader->OutputProcessor(), *reader);
    // A function parameter outlives the locals, so without this line the queue would be destroyed
    // while the reader still exists.
    reader.reset(); // before the queue it reads
    return run;
}
} // namespace

// Calls the generator directly, without a reader thread. Each case fixes three things: the return
// value, the destination's content and, where log is set, the error text.
TEST(ColorGenerators, EdgeCases)
{
    struct SCase
    {
        const char* name;
        ECustomColorOperation op;
        EDotSizeMode dot;
        std::vector<int> planes;
        int width;
        int zeroPlane;
        bool ok;
        // Expected line of image row j; null: dst stays all zero.
        std::function<std::vector<uint8_t>(const CBandData& src, int row)> expected;
        const char* log;
    };
    // The two planes are fixed here and have to match the list {2, 0} of the case that uses it.
    const auto And20 = [](const CBandData& src, int row) {
        auto line = Plane_Line(src, 4, row, 2);
        const auto other = Plane_Line(src, 4, row, 0);
        for (size_t b = 0; b < line.size(); ++b)
            line[b] &= other[b];
        return line;
    };
    // 999 pixels of 2 bits: 249 whole bytes and 6 bits of byte 249.
    const auto Filled = [](uint8_t fill) {
        return [fill](const CBandData&, int) {
            std::vector<uint8_t> line(250, fill);
            // Drops the two bits behind pixel 998: a fill of 0xAA ends in 0xA8, and 0x55 ends in
            // 0x54.
            line[249] = uint8_t(fill & 0xFC);
            return line;
        };
    };
    // In 2-bit pixels 0xAA is the value 2 in every pixel and 0x55 the value 1. Operation 0 differs
    // from the failing cases: it returns true and still leaves the destination zero.
    const std::vector<SCase> cases = {
        {"And over [2, 0]", ECustomColorOperation::And, EDotSizeMode::None, {2, 0}, 40, -1, true, And20, nullptr},
        {"Or without planes", ECustomColorOperation::Or, EDotSizeMode::None, {}, 40, -1, false, nullptr, "failure"},
        {"Not of a zero plane", ECustomColorOperation::Not, EDotSizeMode::None, {3}, 999, 3, true, Filled(0xFF), nullptr},
        {"FF middle", ECustomColorOperation::FF, EDotSizeMode::_2_Middle, {}, 999, -1, true, Filled(0xAA), nullptr},
        {"FF small", ECustomColorOperation::FF, EDotSizeMode::_1_Small, {}, 999, -1, true, Filled(0x55), nullptr},
        {"FF dot size 0", ECustomColorOperation::FF, EDotSizeMode::None, {}, 40, -1, false, nullptr, "dotSizeMode = 0"},
        {"operation 0", ECustomColorOperation::None, EDotSizeMode::_3_Big, {0}, 40, -1, true, nullptr, nullptr},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SharedBand src = Source_Make(c.width, 2, 4, 3, 5, c.zeroPlane);
        CBandData dst = Dst_Make(*src, 4);
        ColorDataReader_Base::SInParam param;
        param.srcColorCount = 4;
        param.customOperation = c.op;
        param.dotSizeMode = c.dot;
        param.srcColorIndex_list = c.planes;
        settingstest::CErrorLogMark mark;
        EXPECT_EQ(c.ok, ColorDataReader_Base::Custom_GenerateBandData(param, *src, dst));
        if (c.log)
        {
            EXPECT_TRUE(mark.Has(c.log)) << mark.Text();
            EXPECT_TRUE(mark.Has("failure")) << mark.Text();
        }
        // An empty expected must not be called, as std::function would throw, so these cases end
        // here after the zero check.
        if (!c.expected)
        {
            EXPECT_TRUE(IsZero(dst));
            continue;
        }
        for (int row = 0; row < dst.Height(); ++row)
            EXPECT_EQ(c.expected(*src, row), Line_Get(dst, row)) << "row " << row;
        EXPECT_TRUE(Padding_IsZero(dst));
    }
}

// Whole words and the bytes after them, on widths that leave every tail length, against a byte loop.
TEST(ColorGenerators, CombinationsMatchAPerByteReference)
{
    // The seed is fixed and the standard defines this engine's sequence, so a failing width or
    // plane list comes back on the next run.
    std::mt19937 random(28);
    std::vector<int> widths = {1, 7, 31, 250, 999, 1000, 1023};
    for (int k = 0; k < 12; ++k)
        widths.push_back(1 + int(random() % 3000));
    for (const int width : widths)
        for (const int bits : {1, 2})
            for (const int planes : {2, 4})
            {
                SCOPED_TRACE(testing::Message() << width << " pixels, " << bits << " bits, " << planes << " planes");
                SharedBand src(Band_Make(width, bits, 3 * planes, [&](int, int) { return uint8_t(random()); }).release());
                Padding_Clear(*src);
                ColorDataReader_Base::SInParam param;
                param.srcColorCount = planes;
                // One to four entries, so the list is never empty and the reference may start from
                // entry 0. Planes can repeat, and with 2 planes and more than two entries they
                // must.
                const int listed = 1 + int(random() % 4);
                for (int n = 0; n < listed; ++n)
                    param.srcColorIndex_list.push_back(int(random() % planes));
                for (const auto op : {ECustomColorOperation::And, ECustomColorOperation::Or, ECustomColorOperation::Not})
                {
                    param.customOperation = op;
                    CBandData dst = Dst_Make(*src, planes);
                    ASSERT_TRUE(ColorDataReader_Base::Custom_GenerateBandData(param, *src, dst));
                    CBandData reference = Dst_Make(*src, planes);
                    for (int row = 0; row < reference.Height(); ++row)
                        for (int b = 0; b < reference.BytesPerLine(); ++b)
                        {
                            uint8_t v = src->m_buffer[int64_t(row * planes + param.srcColorIndex_list[0]) * src->BytesPerLine() + b];
                            for (size_t n = 1; n < param.srcColorIndex_list.size(); ++n)
                            {
                                const uint8_t o = src->m_buffer[int64_t(row * planes + param.srcColorIndex_list[n]) * src->BytesPerLine() + b];
                                // Not shares the Or branch and is inverted only after all planes
                                // are in: 0x0F and 0x30 give 0x3F, then 0xC0. Inverting each plane
                                // first would give another result.
                                v = op == ECustomColorOperation::And ? uint8_t(v & o) : uint8_t(v | o);
                            }
                            reference.m_buffer[int64_t(row) * reference.BytesPerLine() + b] =
                                op == ECustomColorOperation::Not ? uint8_t(~v) : v;
                        }
                    // Inverting turns the zero padding into ones. The comparison below covers
                    // whole lines, so the reference needs its padding cleared to state that the
                    // generator leaves it zero.
                    Padding_Clear(reference);
                    ASSERT_EQ(0, std::memcmp(reference.m_buffer, dst.m_buffer, size_t(dst.BytesPerLine()) * dst.Height()))
                        << "operation " << int(op);
                }
            }
}

TEST(ColorDataReader, PlaneReaderEdgeCases)
{
    // 8 source lines over 4 planes: one output line per image row, the plane's bytes.
    {
        const SharedBand src = Source_Make(40, 2, 4, 2);
        auto run = Reader_Run(std::make_unique<CColorDataReader_Rip>(), Param(nullptr, 4, 1), {src});
        ASSERT_TRUE(run.created);
        ASSERT_TRUE(run.out.complete);
        ASSERT_EQ(1u, run.out.bands.size());
        ASSERT_EQ(2, run.out.bands[0]->Height());
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(Plane_Line(*src, 4, row, 1), Line_Get(*run.out.bands[0], row));
    }
    // Bands taken until the queue marked complete is empty, numbered from 0, with the colour index;
    // mirrored left to right except the all-zero band, which passes unchanged.
    {
        // The second source has its plane 1 all zero, which is the plane read here. The third has
        // one image row, so the bands also differ in height.
        const std::vector<SharedBand> sources = {Source_Make(37, 1, 2, 3, 0), Source_Make(37, 1, 2, 3, 0, 1),
                                                 Source_Make(37, 1, 2, 1, 9)};
        auto param = Param(nullptr, 2, 1);
        param.mirror_X = true;
        auto run = Reader_Run(std::make_unique<CColorDataReader_Rip>(), param, sources);
        ASSERT_TRUE(run.out.complete);
        ASSERT_EQ(3u, run.out.bands.size());
        for (int n = 0; n < 3; ++n)
        {
            const CBandData& band = *run.out.bands[n];
            EXPECT_EQ(n, band.Index());
            EXPECT_EQ(3, band.ColorIndex());
            ASSERT_EQ(sources[n]->Height() / 2, band.Height());
            for (int row = 0; row < band.Height(); ++row)
            {
                const auto plane = Plane_Line(*sources[n], 2, row, 1);
                const auto got = Line_Get(band, row);
                // With 37 pixels, output pixel 0 comes from source pixel 36. The 37 bits fill 5
                // bytes with 3 bits over, so reversing bytes and bits without shifting out the
                // padding would fail here.
                for (int x = 0; x < 37; ++x)
                    ASSERT_EQ(Pixel_Get(plane, 36 - x, 1), Pixel_Get(got, x, 1)) << "band " << n << " row " << row;
            }
            EXPECT_TRUE(Padding_IsZero(band));
        }
        EXPECT_TRUE(IsZero(*run.out.bands[1]));
    }
}

// Split X 2, Y 2, share 3: image rows 1, 3, 5 ... and of those pixels 1, 3, 5 ...; X alone and Y
// alone likewise.
TEST(ColorDataReader, SplitReadersKeepTheirShare)
{
    struct SCase
    {
        int splitX, splitY, index;
    };
    // The sizes divide evenly in each case: 40 pixels by 1, 2 or 4 and 6 rows by 1, 2 or 3.
    for (const SCase c : {SCase{2, 2, 3}, SCase{2, 2, 0}, SCase{4, 1, 2}, SCase{1, 3, 1}})
    {
        SCOPED_TRACE(testing::Message() << c.splitX << " x " << c.splitY << " share " << c.index);
        const SharedBand src = Source_Make(40, 2, 4, 6);
        auto param = Param(nullptr, 4, 2);
        param.splitCount_X = c.splitX;
        param.splitCount_Y = c.splitY;
        param.splitIndex = c.index;
        auto run = Reader_Run(std::make_unique<CColorDataReader_Rip_MF_Base>(), param, {src});
        ASSERT_TRUE(run.out.complete);
        ASSERT_EQ(1u, run.out.bands.size());
        const CBandData& band = *run.out.bands[0];
        // The share number runs along X first. Share 2 of 4 x 1 is ix 2, iy 0: pixels 2, 6, 10 and
        // so on, 10 wide. Share 1 of 1 x 3 is ix 0, iy 1: rows 1 and 4 at full width.
        const int ix = c.index % c.splitX, iy = c.index / c.splitX;
        ASSERT_EQ(40 / c.splitX, band.Width());
        ASSERT_EQ(6 / c.splitY, band.Height());
        for (int row = 0; row < band.Height(); ++row)
        {
            const auto plane = Plane_Line(*src, 4, iy + row * c.splitY, 2);
            const auto got = Line_Get(band, row);
            for (int x = 0; x < band.Width(); ++x)
                ASSERT_EQ(Pixel_Get(plane, ix + x * c.splitX, 2), Pixel_Get(got, x, 2)) << row << ", " << x;
        }
    }
}

TEST(ColorDataReader, FailingStepsStopTheReaderWithoutTheCompleteFlag)
{
    // Split X 3 fails at the extraction.
    {
        // The source is 48 pixels wide, which 3 divides, so the failure does not come from a
        // remainder.
        auto param = Param(nullptr, 4, 0);
        param.splitCount_X = 3;
        param.splitIndex = 1;
        settingstest::CErrorLogMark mark;
        auto run = Reader_Run(std::make_unique<CColorDataReader_Rip_MF_Base>(), param, {Source_Make(48, 2, 4, 2)});
        // Create accepts this split; the failure comes later in the reader's thread and shows as a
        // missing complete flag and no bands.
        ASSERT_TRUE(run.created);
        EXPECT_FALSE(run.out.complete);
        EXPECT_TRUE(run.out.bands.empty());
        EXPECT_TRUE(mark.Has("failure"));
        EXPECT_TRUE(mark.Has("m_processState = 6")) << mark.Text();
    }
    // All ones at dot size 0: the plain custom reader passes zero bands on, the split one stops.
    auto param = Param(nullptr, 4, -1);
    param.colorKind = 2;
    param.customOperation = ECustomColorOperation::FF;
    // The generator refuses this dot size and leaves its destination zero, as the edge cases above
    // show. Both readers below meet that same refusal and differ in what they do with it.
    param.dotSizeMode = EDotSizeMode::None;
    {
        settingstest::CErrorLogMark mark;
        auto run = Reader_Run(std::make_unique<CColorDataReader_Custom>(), param,
                              {Source_Make(40, 2, 4, 2), Source_Make(40, 2, 4, 2, 1), Source_Make(40, 2, 4, 2, 2)});
        ASSERT_TRUE(run.out.complete);
        ASSERT_EQ(3u, run.out.bands.size());
        for (const auto& band : run.out.bands)
            EXPECT_TRUE(IsZero(*band));
        // One message per source band: the reader goes on to the next band after each refusal.
        EXPECT_EQ(3u, mark.Count("dotSizeMode = 0"));
        EXPECT_FALSE(mark.Has("m_processState = "));
    }
    {
        param.splitCount_Y = 2;
        param.splitIndex = 1;
        // A new mark, because the block above logged the same text three times and the count of 1
        // below must start from here.
        settingstest::CErrorLogMark mark;
        auto run = Reader_Run(std::make_unique<CColorDataReader_Custom_MF_Base>(), param,
                              {Source_Make(40, 2, 4, 2), Source_Make(40, 2, 4, 2, 1)});
        EXPECT_FALSE(run.out.complete);
        EXPECT_TRUE(run.out.bands.empty());
        // Two sources were queued but one refusal is logged, so the reader stopped at the first
        // band.
        EXPECT_EQ(1u, mark.Count("dotSizeMode = 0"));
        EXPECT_TRUE(mark.Has("m_processState = 6")) << mark.Text();
    }
}

// A plane the source band does not hold (a colour the file lacks) would be read before or after the
// band: the reader refuses it at Create. A custom colour's own plane is never read.
TEST(ColorDataReader, RefusesPlanesOutsideTheSource)
{
    struct SCase
    {
        const char* name;
        // A factory, since a unique_ptr cannot be copied out of the initializer list that fills
        // the table.
        std::function<std::unique_ptr<ColorDataReader_Base>()> make;
        int plane;
        std::vector<int> list;
        int splitX, splitY, splitIndex;
        bool ok;
        const char* log;
    };
    const auto Rip = [] { return std::make_unique<CColorDataReader_Rip>(); };
    const auto Custom = [] { return std::make_unique<CColorDataReader_Custom>(); };
    const auto RipMF = [] { return std::make_unique<CColorDataReader_Rip_MF_Base>(); };
    const auto CustomMF = [] { return std::make_unique<CColorDataReader_Custom_MF_Base>(); };
    // A split index of -1 is accepted by the plain reader and refused by the split one, whose
    // range for 2 x 2 is 0 to 3.
    const std::vector<SCase> cases = {
        {"plane -1", Rip, -1, {}, 1, 1, -1, false, "srcColorIndex -1"},
        {"plane 4 of 4", Rip, 4, {}, 1, 1, -1, false, "srcColorIndex 4"},
        {"split plane -1", RipMF, -1, {}, 2, 1, 0, false, "srcColorIndex -1"},
        {"list entry 4 of 4", Custom, 0, {0, 4}, 1, 1, -1, false, "plane 4"},
        {"split list entry -1", CustomMF, 0, {-1}, 1, 2, 1, false, "plane -1"},
        {"custom colour's own plane -1", Custom, -1, {3, 0}, 1, 1, -1, true, nullptr},
        {"split share 4 of 2 x 2", RipMF, 0, {}, 2, 2, 4, false, "split index 4"},
        {"split share -1", RipMF, 0, {}, 2, 1, -1, false, "split index -1"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Stays empty and is not marked complete, so a reader that does start finds no band to
        // take and has to be ended by its destruction.
        ColorDataReader_Base::InputQueue queue(256);
        auto param = Param(&queue, 4, c.plane);
        param.srcColorIndex_list = c.list;
        param.splitCount_X = c.splitX;
        param.splitCount_Y = c.splitY;
        param.splitIndex = c.splitIndex;
        settingstest::CErrorLogMark mark;
        auto reader = c.make();
        EXPECT_EQ(c.ok, reader->Create(param));
        // A refused Create must leave no thread behind.
        EXPECT_EQ(c.ok, reader->joinable());
        if (c.log)
        {
            EXPECT_TRUE(mark.Has(c.log)) << mark.Text();
        }
        reader.reset();
    }
}

// The consumer holds every band of the pool: the reader takes one more source band and then waits;
// bands handed back let it finish. Destroyed while it waits, it lets go of its share of the source.
TEST(ColorDataReader, ConsumerKeepingItsBandsHoldsTheReaderBack)
{
    CFastClock clock;
    for (const bool finish : {true, false})
    {
        SCOPED_TRACE(finish ? "bands handed back" : "destroyed while waiting");
        ColorDataReader_Base::InputQueue queue(256);
        std::vector<SharedBand> sources;
        for (int n = 0; n < 5; ++n)
        {
            sources.push_back(Source_Make(40, 2, 4, 2, n));
            ASSERT_TRUE(queue.push(new SharedBand(sources.back())));
        }
        queue.complete_flag_set();
        auto reader = std::make_unique<CColorDataReader_Rip>();
        ASSERT_TRUE(reader->Create(Param(&queue, 4, 0)));
        CBandDataQueueBuffer& pool = *reader->OutputProcessor();
        // The five sources must outnumber the pool, as sources[kHeld] is used below. With a pool
        // of 2, for example, three sources are taken and 5 - 2 - 1 = 2 stay queued.
        constexpr int kHeld = ColorDataReader_Base::kOutputBandCount;
        std::vector<CBandData*> held(kHeld, nullptr);
        for (CBandData*& band : held)
            ASSERT_TRUE(pool.full_pop(band, 30000));
        ASSERT_TRUE(Until([&] { return queue.element_count() == 5 - kHeld - 1; }));
        // Until returns as soon as the count is reached, so a reader that runs on would pass it
        // unnoticed. The pause gives it time to take a band too many.
        CTiberonClock::Sleep_ms(500);
        EXPECT_EQ(5 - kHeld - 1, queue.element_count()) << "no source band is taken without a free output band";
        // One share is the test's in sources, the other is the one the reader took off the queue.
        EXPECT_EQ(2, sources[kHeld].use_count()) << "the reader holds the next source band";
        if (finish)
        {
            for (CBandData* band : held)
                ASSERT_TRUE(pool.empty_push(band, 100));
            const SDrained rest = Drain(pool, *reader);
            EXPECT_TRUE(rest.complete);
            ASSERT_EQ(size_t(5 - kHeld), rest.bands.size());
            // The numbering runs on over the wait: the last of five bands is 4, whatever the pool
            // size.
            EXPECT_EQ(4, rest.bands.back()->Index());
        }
        else
        {
            // Popped bands belong to whoever popped them; not handed back to the pool, they have
            // to be freed here.
            for (CBandData* band : held)
                delete band;
            reader.reset();
            EXPECT_EQ(1, sources[kHeld].use_count());
        }
        reader.reset();
    }
}
