// The unit X-pass: its row blanking (abandoned rows, nozzle fraction) called directly, and the thread on
// pools fed by the test: pass pixels and frame against a per-pixel reference, attributes, widening,
// padding, white counts, the pass-through without split, stripes and spit slots (settings that point
// outside the band included) and the steps that fail.
#include <gtest/gtest.h>

#include <cstring>

#include "CMaskData_Base.h"
#include "SettingsTestSupport.h"
#include "StaticHelper.h"
#include "UXPass_Normal.h"
#include "UnitStageTestSupport.h"

using namespace unitstagetest;

namespace
{
std::unique_ptr<CMaskData_Base> Mask(int xPasses, std::vector<int> passOffsetX = {})
{
    CMaskData_Base::SValues v;
    v.xResPass = xPasses;
    if (passOffsetX.empty())
        for (int i = 0; i < xPasses; ++i)
            passOffsetX.push_back(10 * i);
    v.passOffset_X = passOffsetX;
    return std::make_unique<CMaskData_Base>(v);
}

// Mini steps: pass a, Y pass r -> 100 * a + r.
std::vector<std::vector<int>> MiniSteps(int xPasses, int yPasses)
{
    std::vector<std::vector<int>> table(static_cast<size_t>(xPasses));
    for (int a = 0; a < xPasses; ++a)
        for (int r = 0; r < yPasses; ++r)
            table[size_t(a)].push_back(100 * a + r);
    return table;
}

UXPass_Base::SInParam Param(const CMaskData_Base& mask, CBandDataQueueBuffer* input)
{
    UXPass_Base::SInParam p;
    p.maskData = &mask;
    p.input = input;
    p.unitId = 3;
    p.unitDir = 1;
    p.xScanMode = EScanMode_X::Left2Right;
    p.xFirstScanDirection = EScanDirection_X::Left2Right;
    p.bitsPerPixel = 2;
    p.passMiniStep = MiniSteps(mask.XResPass(), 2);
    p.inkStripeInterval = 0;
    p.inkStripeParam.everyBand = 1;
    return p;
}

// Runs the bands through one stage and returns what came out.
SDrained Stage_Run(UXPass_Base::SInParam param, std::vector<std::unique_ptr<CBandData>> bands, bool expectComplete = true)
{
    auto input = Pool_Filled(std::move(bands), true, {1, 2, 3});
    param.input = input.get();
    UXPass_Normal stage;
    EXPECT_TRUE(stage.Create(param));
    EXPECT_EQ(stage.OutputProcessor_Get()->capacity(), param.maskData->XResPass());
    EXPECT_EQ(stage.OutputProcessor_Get()->DataLocation().unitIndex, 3);
    SDrained drained = Drain(*stage.OutputProcessor_Get(), stage);
    EXPECT_EQ(drained.complete, expectComplete);
    EXPECT_TRUE(stage.Wait_Exit(10000));
    // Bands the stage took are back; a failed stage leaves the rest where they were.
    EXPECT_EQ(input->empty_element_count() + input->full_element_count(), input->element_count());
    return drained;
}

std::unique_ptr<CBandData> Copy(const CBandData& band)
{
    auto copy = std::make_unique<CBandData>();
    copy->clone_from(band);
    return copy;
}

// The data of pass a of unit band u as the stage lays it out: every c-th pixel from a, padded to whole
// 32-bit words (at the line start for origin type 2, else at its end), framed by marginRight pixels
// before and marginLeft after.
std::unique_ptr<CBandData> Pass_Reference(const CBandData& u, int c, int a, int originType, int marginRight,
                                          int marginLeft, int bpp)
{
    const int n = u.Width() / c;
    const int padded = static_cast<int>(StaticHelper::AlignBytesByBits(4, int64_t(bpp) * n) * 8 / bpp);
    auto out = std::make_unique<CBandData>();
    EXPECT_TRUE(out->Create(marginRight + padded + marginLeft, u.Height(), bpp, 2));
    const int start = marginRight + (originType == 2 ? 0 : padded - n);
    for (int y = 0; y < u.Height(); ++y)
        for (int k = 0; k < n; ++k)
            Pixel_Set(*out, start + k, y, Pixel_Get(u, a + c * k, y));
    return out;
}

std::unique_ptr<CBandData> Band_Ones(int width, int height, int bpp)
{
    auto band = std::make_unique<CBandData>();
    EXPECT_TRUE(band->Create(width, height, bpp, 2));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Pixel_Set(*band, x, y, (1 << bpp) - 1);
    return band;
}

std::vector<int> ZeroRows(const CBandData& band)
{
    std::vector<int> rows;
    for (int y = 0; y < band.Height(); ++y)
    {
        const uint8_t* line = band.m_buffer + int64_t(y) * band.BytesPerLine();
        if (std::all_of(line, line + band.BytesPerLine(), [](uint8_t b) { return b == 0; }))
            rows.push_back(y);
    }
    return rows;
}
} // namespace

TEST(UXPassRows, NozzleFractionBlanksRowsByIndexHeadBaseAndUnit)
{
    struct SCase
    {
        const char* name;
        int numerator, denominator, headBase, unitId, index, height;
        std::vector<int> shutdown;
        bool empty;
        std::vector<int> zeroRows;
    };
    const std::vector<SCase> cases = {
        {"half, base 1, index 0", 1, 2, 1, 3, 0, 8, {}, false, {0, 2, 4, 6}},
        {"half, base 1, index 1 (7 + 1 not below 8)", 1, 2, 1, 3, 1, 8, {}, false, {1, 3, 5}},
        {"half, base 2, unit 4 (q even)", 1, 2, 2, 4, 1, 6, {}, false, {0, 2, 4}},
        {"half, base 2, unit 5 (q odd)", 1, 2, 2, 5, 1, 6, {}, false, {0, 2, 4}},
        {"two thirds, base 1", 2, 3, 1, 0, 4, 9, {}, false, {1, 4, 7}},
        {"whole", 1, 1, 2, 5, 1, 6, {}, false, {}},
        {"band shorter than the head rows (h = 15 of 4)", 1, 16, 2, 13, 3, 4, {}, false, {0, 1, 2, 3}},
        {"negative index", 1, 2, 1, 3, -1, 6, {}, false, {1, 3}},
        {"unit shut down: all rows, no fraction rows", 1, 2, 1, 3, 0, 4, {9, 3}, false, {0, 1, 2, 3}},
        {"other unit shut down: nothing else happens", 1, 2, 1, 3, 0, 4, {9}, false, {}},
        {"band marked empty", 1, 2, 1, 3, 0, 4, {3}, true, {}},
    };
    const auto mask = Mask(1);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        UXPass_Normal stage;
        UXPass_Base::SInParam p = Param(*mask, nullptr);
        p.nozzleFraction = CFraction(c.numerator, c.denominator);
        p.nozzleFraction.UnitId_shutdown_list_Set(c.shutdown);
        p.headBaseValue = c.headBase;
        p.unitId = c.unitId;
        stage.UXPass_Base::Create(p);
        auto band = Band_Ones(13, c.height, 2);
        band->Index_Set(c.index);
        band->empty(c.empty);
        EXPECT_TRUE(stage.Apply_usedNozzle_fraction(*band));
        EXPECT_EQ(ZeroRows(*band), c.zeroRows);
    }
}

TEST(UXPassRows, AbandonedRowsInsideTheBandAndDisabledUnits)
{
    struct SCase
    {
        const char* name;
        std::vector<int> rows;
        bool enable;
        bool empty;
        std::vector<int> zeroRows;
    };
    const std::vector<SCase> cases = {
        {"listed rows, those outside skipped", {4, -1, 1, 5, 1000}, true, false, {1, 4}},
        {"no rows", {}, true, false, {}},
        {"disabled unit", {}, false, false, {0, 1, 2, 3, 4}},
        {"band marked empty", {1}, false, true, {}},
    };
    const auto mask = Mask(1);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        UXPass_Normal stage;
        UXPass_Base::SInParam p = Param(*mask, nullptr);
        p.abandonNozzles = c.rows;
        p.unitEnable = c.enable;
        stage.UXPass_Base::Create(p);
        auto band = Band_Ones(9, 5, 1);
        band->empty(c.empty);
        EXPECT_TRUE(stage.RemoveAbandonNozzleData(*band));
        EXPECT_EQ(ZeroRows(*band), c.zeroRows);
    }
}

TEST(UXPassStage, PassesMatchPerPixelReferenceWithFrameAndAttributes)
{
    struct SCase
    {
        int passes, bpp, width, originType;
    };
    // Widths a multiple of the pass count and not; lines not a whole number of words.
    const std::vector<SCase> cases = {{1, 2, 23, 0}, {2, 2, 46, 2}, {2, 1, 70, 0}, {4, 2, 102, 1}, {4, 1, 36, 2}};
    uint32_t seed = 7;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.passes << " passes, " << c.bpp << " bits, width " << c.width);
        const auto mask = Mask(c.passes);
        UXPass_Base::SInParam p = Param(*mask, nullptr);
        p.originType = c.originType;
        p.xScanMode = EScanMode_X::Bidirection;
        p.xOffset_Left2Right = 3;
        p.xMaxOffset_Left2Right = 5;
        p.xOffset_Right2Left = 1;
        p.xMaxOffset_Right2Left = 4;
        p.unitDir = 2;
        p.multiUse = true;
        std::vector<std::unique_ptr<CBandData>> bands, originals;
        for (int b = 0; b < 2; ++b)
        {
            auto band = Band_Random(c.width, 5, c.bpp, 2, seed++);
            band->Property_1().YOffset = 1000 * (b + 1);
            band->Property_1().yPassIndex = b;
            band->Property_1().XOffset = 77;
            band->stay_step_correction(true);
            originals.push_back(Copy(*band));
            bands.push_back(std::move(band));
        }
        SDrained out = Stage_Run(p, std::move(bands));
        ASSERT_EQ(out.bands.size(), size_t(2 * c.passes));
        for (int i = 0; i < 2 * c.passes; ++i)
        {
            SCOPED_TRACE(testing::Message() << "output " << i);
            const int b = i / c.passes, a = i % c.passes;
            const CBandData& got = *out.bands[size_t(i)];
            const bool leftToRight = i % 2 == 0;
            EXPECT_EQ(got.ScanDir_X(), leftToRight ? EScanDirection_X::Left2Right : EScanDirection_X::Right2Left);
            // Pads: left to right 3 | 2, right to left 3 | 1 (left | right).
            const int marginRight = leftToRight ? 2 : 1;
            const int marginLeft = 3;
            const auto reference = Pass_Reference(*originals[size_t(b)], c.passes, a, c.originType, marginRight,
                                                  marginLeft, c.bpp);
            EXPECT_EQ(got.Width(), reference->Width());
            EXPECT_EQ(Bytes(got), Bytes(*reference));
            EXPECT_EQ(got.Index(), i);
            EXPECT_EQ(got.Property_1().xPassIndex, a);
            EXPECT_EQ(got.XOffset(), a);
            EXPECT_EQ(got.YOffset(), 1000 * (b + 1) + 100 * a + b + 10 * a);
            EXPECT_EQ(got.stay_step_correction(), a == 0);
            EXPECT_EQ(got.UnitDir(), EUnitDirection::Backward);
            EXPECT_TRUE(got.multi_use());
        }
    }
}

TEST(UXPassStage, WithoutSplitEachBandGoesOutOnceWithItsOwnOffsets)
{
    const auto mask = Mask(2);
    UXPass_Base::SInParam p = Param(*mask, nullptr);
    p.xPassSplit = false;
    auto band = Band_Random(30, 4, 2, 2, 3);
    band->Property_1().YOffset = 55;
    band->Property_1().XOffset = 1;
    band->Property_1().xPassIndex = 1;
    band->Property_1().yPassIndex = 9; // no mini step is looked up without the split
    const auto original = Copy(*band);
    SDrained out = Stage_Run(p, BandListOf(std::move(band)));
    ASSERT_EQ(out.bands.size(), 1u);
    EXPECT_EQ(out.bands[0]->YOffset(), 55);
    EXPECT_EQ(out.bands[0]->XOffset(), 1);
    EXPECT_EQ(out.bands[0]->Property_1().xPassIndex, 1);
    EXPECT_EQ(Bytes(*out.bands[0]), Bytes(*Pass_Reference(*original, 1, 0, 0, 0, 0, 2)));
}

TEST(UXPassStage, WideningAndPadding)
{
    const auto mask = Mask(1);
    // A 1-bit pass with target depth 2 becomes 2-bit; set pixels take the dot size.
    {
        UXPass_Base::SInParam p = Param(*mask, nullptr);
        p.targetBitsPerPixel = 2;
        p.dotSizeMode = EDotSizeMode::_3_Big;
        p.originType = 2;
        auto band = Band_Random(21, 3, 1, 2, 11);
        const auto original = Copy(*band);
        SDrained out = Stage_Run(p, BandListOf(std::move(band)));
        ASSERT_EQ(out.bands.size(), 1u);
        EXPECT_EQ(out.bands[0]->BitsPerPixel(), 2);
        EXPECT_EQ(out.bands[0]->Width(), 32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 21; ++x)
                EXPECT_EQ(Pixel_Get(*out.bands[0], x, y), Pixel_Get(*original, x, y) ? 3 : 0);
    }
    // 100 pixels at 2 bits become 112: the 12 extra pixels at the line end for origin type 2, else at
    // the start.
    for (int originType : {2, 0})
    {
        UXPass_Base::SInParam p = Param(*mask, nullptr);
        p.originType = originType;
        SDrained out = Stage_Run(p, BandListOf(Band_Ones(100, 2, 2)));
        ASSERT_EQ(out.bands.size(), 1u);
        EXPECT_EQ(out.bands[0]->Width(), 112);
        const int blankFirst = originType == 2 ? 100 : 0;
        for (int x = 0; x < 112; ++x)
            EXPECT_EQ(Pixel_Get(*out.bands[0], x, 1), (x >= blankFirst && x < blankFirst + 12) ? 0 : 3) << x;
    }
}

TEST(UXPassStage, WhiteCountsOnWordColumns)
{
    const auto mask = Mask(1);
    struct SCase
    {
        const char* name;
        EScanMode_X scan;
        std::vector<int> setPixels; // of line 1, 2 bits, 160 pixels = 10 words
        bool empty;
        int start, end;
    };
    const std::vector<SCase> cases = {
        // Words 0-2 and 8-9 blank: lead 48, trail 32.
        {"left to right", EScanMode_X::Left2Right, {48, 127}, false, 32, 48},
        {"right to left", EScanMode_X::Right2Left, {48, 127}, false, 48, 32},
        {"no white", EScanMode_X::Left2Right, {0, 159}, false, 0, 0},
        {"all white", EScanMode_X::Left2Right, {}, true, 160, 160},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        UXPass_Base::SInParam p = Param(*mask, nullptr);
        p.jumpWhite_Y = true;
        p.xScanMode = c.scan;
        auto band = std::make_unique<CBandData>();
        ASSERT_TRUE(band->Create(160, 3, 2, 4));
        for (int x : c.setPixels)
            Pixel_Set(*band, x, 1, 1);
        SDrained out = Stage_Run(p, BandListOf(std::move(band)));
        ASSERT_EQ(out.bands.size(), 1u);
        EXPECT_EQ(out.bands[0]->empty(), c.empty);
        EXPECT_EQ(out.bands[0]->emptyPixel_start(), c.start);
        EXPECT_EQ(out.bands[0]->emptyPixel_end(), c.end);
    }
    // With X skipping the all-zero band is marked empty at once and keeps both counts at the width.
    UXPass_Base::SInParam p = Param(*mask, nullptr);
    p.jumpWhite_X = true;
    auto blank = std::make_unique<CBandData>();
    ASSERT_TRUE(blank->Create(160, 3, 2, 4));
    SDrained out = Stage_Run(p, BandListOf(std::move(blank)));
    ASSERT_EQ(out.bands.size(), 1u);
    EXPECT_TRUE(out.bands[0]->empty());
    EXPECT_EQ(out.bands[0]->emptyPixel_start(), 160);
}

namespace
{
// Pixel ranges [first, last) of line 0 that hold data other than 0.
std::vector<std::pair<int, int>> Runs(const CBandData& band, int line = 0)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < band.Width(); ++x)
        if (Pixel_Get(band, x, line) != 0)
        {
            if (!runs.empty() && runs.back().second == x)
                runs.back().second = x + 1;
            else
                runs.push_back({x, x + 1});
        }
    return runs;
}

std::unique_ptr<CBandData> StripeLine(int width, int bpp)
{
    return Band_Ones(width, 1, bpp);
}
} // namespace

TEST(UXPassStage, InkStripesAndSpitSlotsInTheMargins)
{
    const auto mask = Mask(1);
    const auto stripe = StripeLine(4, 2);
    UXPass_Base::SInParam p = Param(*mask, nullptr);
    p.inkStripeBand = stripe.get();
    p.inkStripeParam.stripeWidth = 4;
    p.inkStripeParam.colorIndex = 1;
    p.inkStripeParam.colorCount = 3;
    p.inkStripeParam.leftWidth = 12;
    p.inkStripeParam.rightWidth = 12;
    p.spitSlotParam = {5, 5, 3, 0};
    p.xOffset_Left2Right = 2; // pads: left 2, right 4
    p.xMaxOffset_Left2Right = 6;
    // The unit is shut down: its pass data is zero, the stripes and slots are painted all the same.
    p.nozzleFraction.UnitId_shutdown_list_Set({3});
    SDrained out = Stage_Run(p, BandListOf(Band_Ones(16, 2, 2)));
    ASSERT_EQ(out.bands.size(), 1u);
    const CBandData& band = *out.bands[0];
    // Margins: right 5 + 12 + 4 = 21, data 16, left 5 + 12 + 2 = 19: W = 56.
    ASSERT_EQ(band.Width(), 56);
    // Right stripe at (3 - 1 - 1) * 4 + 4 + 5 = 13; left stripe at 56 - 2 * 4 - 2 - 5 = 41.
    // Right slot at 4; left slot at 56 - 2 - 3 = 51.
    const std::vector<std::pair<int, int>> expected = {{4, 7}, {13, 17}, {41, 45}, {51, 54}};
    EXPECT_EQ(Runs(band, 0), expected);
    EXPECT_EQ(Runs(band, 1), expected);
}

TEST(UXPassStage, StripesEveryIntervalAndInsideTheIntersection)
{
    const auto mask = Mask(1);
    const auto stripe = StripeLine(2, 2);
    struct SCase
    {
        const char* name;
        bool limit;
        std::vector<int> striped; // of the YOffsets 0, 50, 100, 180, 200
    };
    const std::vector<SCase> cases = {{"interval 100", false, {0, 100, 200}},
                                      {"inside 40 < y < 190 only", true, {100}}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        UXPass_Base::SInParam p = Param(*mask, nullptr);
        p.inkStripeBand = stripe.get();
        p.inkStripeParam.stripeWidth = 2;
        p.inkStripeParam.colorCount = 1;
        p.inkStripeParam.leftWidth = 2;
        p.inkStripeParam.everyBand = 0;
        p.inkStripeParam.limitToIntersect = c.limit;
        p.inkStripeIntersect = {40, 60, 190, 300};
        p.inkStripeInterval = 100;
        p.passMiniStep = {{0}};
        std::vector<std::unique_ptr<CBandData>> bands;
        for (int y : {0, 50, 100, 180, 200})
        {
            auto band = std::make_unique<CBandData>();
            EXPECT_TRUE(band->Create(16, 1, 2, 2));
            band->Property_1().YOffset = y;
            bands.push_back(std::move(band));
        }
        SDrained out = Stage_Run(p, std::move(bands));
        std::vector<int> striped;
        for (const auto& band : out.bands)
            if (!Runs(*band).empty())
                striped.push_back(band->YOffset());
        EXPECT_EQ(striped, c.striped);
    }
}

TEST(UXPassStage, StripeReadStopsAtTheStripeLine)
{
    // The stripe line holds 16 pixels at the job's 1 bit (2 bytes); the widened output is 2-bit, so
    // 16 stripe pixels would be 32 bits: only the line's 16 bits are copied, 8 output pixels.
    const auto mask = Mask(1);
    auto stripe = std::make_unique<CBandData>();
    ASSERT_TRUE(stripe->Create(16, 1, 1, 1));
    std::memset(stripe->m_buffer, 0xFF, 2);
    UXPass_Base::SInParam p = Param(*mask, nullptr);
    p.targetBitsPerPixel = 2;
    p.dotSizeMode = EDotSizeMode::_1_Small;
    p.inkStripeBand = stripe.get();
    p.inkStripeParam.stripeWidth = 16;
    p.inkStripeParam.colorCount = 1;
    p.inkStripeParam.leftWidth = 16;
    auto band = std::make_unique<CBandData>();
    ASSERT_TRUE(band->Create(8, 2, 1, 2));
    SDrained out = Stage_Run(p, BandListOf(std::move(band)));
    ASSERT_EQ(out.bands.size(), 1u);
    ASSERT_EQ(out.bands[0]->Width(), 32);
    EXPECT_EQ(Runs(*out.bands[0], 1), (std::vector<std::pair<int, int>>{{16, 24}}));
}

TEST(UXPassStage, SettingsPointingOutsideTheBandTouchNothingOutside)
{
    // Pads of +-30 pixels around 16 data pixels, stripes placed by colour indexes -1 and 100, spit slots
    // wider than the band: every place lies partly or wholly outside the band's 20 pixels.
    const auto mask = Mask(1);
    const auto stripe = StripeLine(3, 2);
    struct SCase
    {
        int colorIndex;
        int xOffset;
    };
    for (const SCase& c : {SCase{-1, 30}, SCase{100, -30}, SCase{-1, -30}, SCase{100, 30}})
    {
        SCOPED_TRACE(testing::Message() << "colour index " << c.colorIndex << ", offset " << c.xOffset);
        UXPass_Base::SInParam p = Param(*mask, nullptr);
        p.inkStripeBand = stripe.get();
        p.inkStripeParam.stripeWidth = 3;
        p.inkStripeParam.colorIndex = c.colorIndex;
        p.inkStripeParam.colorCount = 1;
        p.inkStripeParam.leftWidth = 1;
        p.inkStripeParam.rightWidth = 1;
        p.spitSlotParam = {1, 1, 40, 0};
        p.xOffset_Left2Right = c.xOffset; // pads: left xOffset, right -xOffset
        p.xMaxOffset_Left2Right = 0;
        SDrained out = Stage_Run(p, BandListOf(Band_Ones(16, 2, 2)));
        ASSERT_EQ(out.bands.size(), 1u);
        const CBandData& got = *out.bands[0];
        ASSERT_EQ(got.Width(), 20);
        // The padding bits past the pixels stay clear.
        const int64_t bits = int64_t(got.Width()) * got.BitsPerPixel();
        for (int y = 0; y < got.Height(); ++y)
            for (int64_t bit = bits; bit < int64_t(got.BytesPerLine()) * 8; ++bit)
                EXPECT_EQ((got.m_buffer[y * got.BytesPerLine() + bit / 8] >> (7 - bit % 8)) & 1, 0);
    }
}

TEST(UXPassStage, FailingStepsStopTheStage)
{
    struct SCase
    {
        const char* name;
        int passes;
        std::vector<int> passOffsetX;
        std::vector<std::vector<int>> miniSteps;
        int yPassIndex;
        EDotSizeMode dot;
        bool nullStripe;
        const char* log;
        const char* state;
    };
    const std::vector<SCase> cases = {
        {"3 X passes cannot be extracted", 3, {}, {{0}, {0}, {0}}, 0, EDotSizeMode::_1_Small, false,
         "failure: X pass 0 of 3", "m_processState = 5"},
        {"dot size 0 refused by the widening", 1, {}, {{0}}, 0, EDotSizeMode::None, false,
         "failure: 1-bit to 2-bit widening", "m_processState = 6"},
        {"yPassIndex outside its row", 2, {}, {{0, 1}, {0, 1}}, 2, EDotSizeMode::_1_Small, false,
         "failure: no mini step", "m_processState = 10"},
        {"pass without a row", 2, {}, {{0, 1}}, 0, EDotSizeMode::_1_Small, false, "failure: no mini step",
         "m_processState = 10"},
        {"pass without an offset", 2, {0}, {{0}, {0}}, 0, EDotSizeMode::_1_Small, false, "failure: no mini step",
         "m_processState = 10"},
        {"stripe to paint and no stripe band", 1, {}, {{0}}, 0, EDotSizeMode::_1_Small, true,
         "failure: no ink-stripe band", "m_processState = 10"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto mask = Mask(c.passes, c.passOffsetX);
        UXPass_Base::SInParam p = Param(*mask, nullptr);
        p.passMiniStep = c.miniSteps;
        p.targetBitsPerPixel = 2;
        p.dotSizeMode = c.dot;
        if (c.nullStripe)
        {
            p.inkStripeParam.leftWidth = 4;
            p.inkStripeParam.stripeWidth = 2;
        }
        auto band = Band_Random(24, 3, 1, 2, 4);
        band->Property_1().yPassIndex = c.yPassIndex;
        auto second = Band_Random(24, 3, 1, 2, 5);
        settingstest::CErrorLogMark mark;
        SDrained out = Stage_Run(p, BandListOf(std::move(band), std::move(second)), false);
        // The second pass of a failing first band never goes out.
        EXPECT_LE(out.bands.size(), 1u);
        EXPECT_TRUE(mark.Has(c.log)) << mark.Text();
        EXPECT_TRUE(mark.Has(c.state)) << mark.Text();
    }
}

TEST(UXPassStage, CreateRefusesUnusableBlocks)
{
    settingstest::CErrorLogMark mark;
    auto input = Pool_Filled({}, true);
    const auto mask = Mask(1);
    const auto noPasses = Mask(0);
    struct SCase
    {
        const char* name;
        UXPass_Base::SInParam param;
    };
    std::vector<SCase> cases = {{"no input", Param(*mask, nullptr)},
                                {"no mask", Param(*mask, input.get())},
                                {"no X pass", Param(*noPasses, input.get())},
                                {"fraction denominator below 1", Param(*mask, input.get())}};
    cases[1].param.maskData = nullptr;
    cases[3].param.nozzleFraction = CFraction(1, -2);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        UXPass_Normal stage;
        EXPECT_FALSE(stage.Create(c.param));
        EXPECT_FALSE(stage.joinable());
    }
    EXPECT_TRUE(mark.Has("failure"));
}

TEST(UXPassStage, DeletedWhileWaitingGivesItsBandsBack)
{
    const auto mask = Mask(2);
    // The consumer never takes the outputs: the stage holds a unit band while it waits for room.
    auto input = Pool_Filled(BandListOf(Band_Random(20, 2, 2, 2, 1), Band_Random(20, 2, 2, 2, 2)), false);
    {
        UXPass_Normal stage;
        ASSERT_TRUE(stage.Create(Param(*mask, input.get())));
        const int64_t deadline = CTiberonClock::Now_ms() + 10000;
        while (stage.OutputProcessor_Get()->full_element_count() < 2 && CTiberonClock::Now_ms() < deadline)
            CTiberonClock::Sleep_ms(5);
    }
    EXPECT_TRUE(Pool_AllBack(*input));
}
