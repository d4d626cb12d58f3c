// What the X-pass split stages paint around a pass: ink stripes, spit slots and the time stamp in their
// margins (clipped to the band, whatever the settings say), the stripe interval and intersection, the
// opposite-direction band, disabled units and the white counts.
#include <gtest/gtest.h>

#include <climits>

#include "CMaskData_Base.h"
#include "StageBandSupport.h"
#include "XPassNormalSupport.h"

using namespace stagetest;
using namespace xpasstest;

namespace
{
class XPassFrameTest : public StageTest
{
protected:
    void TearDown() override
    {
        XPass_Normal_ByUnit::LocalTime_Hook(nullptr);
        StageTest::TearDown();
    }
};

// A unit band whose every pixel is set.
std::unique_ptr<CBandData> Unit_Full(int width, int rows, int bits)
{
    auto band = std::make_unique<CBandData>();
    EXPECT_TRUE(band->Create(width, rows, bits, 2));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x)
            Pixel_Set(*band, x, y, (1 << bits) - 1);
    return band;
}

// A stripe band of distinct lines: line i has bit i + 2 set (the bits stay inside 5 pixels).
std::unique_ptr<CBandData> Stripe_Make(int width, int lines, int bits)
{
    auto band = std::make_unique<CBandData>();
    EXPECT_TRUE(band->Create(width, lines, bits, 2));
    for (int i = 0; i < lines; ++i)
        band->m_buffer[i * band->BytesPerLine()] = static_cast<uint8_t>(0x20 >> i);
    return band;
}

// Margins: spit 3 left, 2 right, slot 1; ink stripes 4 left, 4 right, 2 per colour, colour 1 of 2; unit
// pads 1 left and 2 right in both directions. Every unit band is striped.
XPass_Base::SInParam Param_Frame(const CMaskData_Base& mask, int bits, const CBandData* stripe)
{
    XPass_Base::SInParam param = Param_Default(mask, bits);
    param.spitSlotParam = {3, 2, 1, 0};
    param.inkStripeParam.leftWidth = 4;
    param.inkStripeParam.rightWidth = 4;
    param.inkStripeParam.stripeWidth = 2;
    param.inkStripeParam.colorCount = 2;
    param.inkStripeParam.colorIndex = 1;
    param.inkStripeParam.everyBand = 1;
    param.xOffset_Left2Right = 1;
    param.xMaxOffset_Left2Right = 3;
    param.xOffset_Right2Left = 2;
    param.xMaxOffset_Right2Left = 3;
    param.inkStripeBand = stripe;
    return param;
}

// Each line of a pass band by its kind: '.' blank, 'd' pass data (every pixel set), 'f' a spit slot (all
// bytes 0xFF), 'a', 'b', 'c', 'e' stripe lines 0 to 3 (as many bytes as both lines have, the rest 0).
void Lines_Expect(const CBandData& out, const std::string& kinds, const CBandData& stripe)
{
    ASSERT_EQ(out.Height(), static_cast<int>(kinds.size()));
    std::vector<uint8_t> data(static_cast<size_t>(out.BytesPerLine()), 0);
    for (int64_t bit = 0; bit < int64_t(out.Width()) * out.BitsPerPixel(); ++bit)
        data[static_cast<size_t>(bit / 8)] |= static_cast<uint8_t>(0x80 >> (bit % 8));
    for (int line = 0; line < out.Height(); ++line)
    {
        std::vector<uint8_t> expected(static_cast<size_t>(out.BytesPerLine()), 0);
        const char kind = kinds[static_cast<size_t>(line)];
        if (kind == 'd')
            expected = data;
        else if (kind == 'f')
            expected.assign(expected.size(), 0xFF);
        else if (kind != '.')
        {
            const int s = std::string("abce").find(kind);
            const std::vector<uint8_t> from = Line_Get(stripe, s);
            for (size_t b = 0; b < std::min(from.size(), expected.size()); ++b)
                expected[b] = from[b];
        }
        EXPECT_EQ(Line_Get(out, line), expected) << "line " << line << " should be '" << kind << "'";
    }
}

TEST_F(XPassFrameTest, StripesAndSlotsLandInTheMarginsClippedToTheBand)
{
    struct SCase
    {
        const char* name;
        EVariant variant;
        EScanMode_X scan;
        int colorIndex = 1;
        int slotWidth = 1;
        int stripeWidthPixels = 5; // width of the stripe band
        const char* kinds;
        int spitLeft = 3;
        int colorCount = 2, stripeWidth = 2;
    };
    const EVariant P = EVariant::ByPixel, U = EVariant::ByUnit;
    const EScanMode_X L = EScanMode_X::Left2Right, R = EScanMode_X::Right2Left;
    const std::vector<SCase> cases = {
        {"by pixel, left to right", P, L, 1, 1, 5, ".f.ab...dddddd....af.."},
        {"by pixel, right to left", P, R, 1, 1, 5, "..fb....dddddd...ab.f."},
        {"by unit, left to right", U, L, 1, 1, 5, "..ff........abcedddddddddddd....abce..ff...."},
        {"by unit, right to left", U, R, 1, 1, 5, "....ff..abce....dddddddddddd abce........ff.."},
        // Settings that point outside the band: only what lies inside is written.
        {"colour index -1", P, L, -1, 1, 5, "bf......ddddddab...f.."},
        {"slot wider than the band", P, L, 1, 100, 5, "ffffffffffffffffffffff"},
        {"stripe band narrower than a line", P, L, 1, 1, 2, ".f.ab...dddddd....af.."},
        {"stripe band wider than a line", P, L, 1, 1, 40, ".f.ab...dddddd....af.."},
        // No left spit area: no left slot, however wide the slot.
        {"no left spit area", P, L, 1, 1, 5, "...abdddddd....af..", 0},
        // Stripe places far beyond any band: nothing is painted, nothing overflows.
        {"extreme stripe settings, by pixel", P, L, INT_MIN, 1, 5, ".f......dddddd.....f..", 3, INT_MAX, INT_MAX},
        {"extreme stripe settings, by unit", U, R, INT_MIN, 1, 5, "....ff..........dddddddddddd............ff..", 3,
         INT_MAX, INT_MAX},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int bits = 2;
        const CMaskData_Base mask(Mask_Values(1));
        const auto stripe = c.variant == P ? Stripe_Make(c.stripeWidthPixels, 2, bits)
                                           : Stripe_Make(c.stripeWidthPixels, 2 * bits, 1);
        XPass_Base::SInParam param = Param_Frame(mask, bits, stripe.get());
        param.xScanMode = c.scan;
        param.xFirstScanDirection = c.scan == L ? EScanDirection_X::Left2Right : EScanDirection_X::Right2Left;
        param.inkStripeParam.colorIndex = c.colorIndex;
        param.spitSlotParam.slotWidth = c.slotWidth;
        param.spitSlotParam.leftWidth = c.spitLeft;
        param.inkStripeParam.colorCount = c.colorCount;
        param.inkStripeParam.stripeWidth = c.stripeWidth;
        const SRun run = Stage_Run(c.variant, param, Bands(Unit_Full(6, 5, bits)));
        ASSERT_TRUE(run.out.complete);
        std::string kinds = c.kinds;
        kinds.erase(std::remove(kinds.begin(), kinds.end(), ' '), kinds.end());
        Lines_Expect(*run.out.bands[0].at(0), kinds, *stripe);
    }
}

TEST_F(XPassFrameTest, StripesFollowTheIntervalAndTheIntersection)
{
    struct SCase
    {
        const char* name;
        bool everyBand, limit;
        std::vector<int> yOffsets;
        std::vector<bool> striped;
    };
    for (const SCase& c : {SCase{"every 100 lines", false, false, {0, 50, 100, 180, 200}, {1, 0, 1, 0, 1}},
                           SCase{"inside 10 ... 150 only", true, true, {0, 10, 11, 149, 150}, {0, 0, 1, 1, 0}}})
    {
        SCOPED_TRACE(c.name);
        const CMaskData_Base mask(Mask_Values(1));
        const auto stripe = Stripe_Make(5, 2, 2);
        XPass_Base::SInParam param = Param_Frame(mask, 2, stripe.get());
        param.inkStripeParam.everyBand = c.everyBand;
        param.inkStripeParam.limitToIntersect = c.limit;
        param.inkStripeInterval = 100;
        param.inkStripeIntersect = {0, 10, 150, 300};
        std::vector<std::unique_ptr<CBandData>> bands;
        for (const int y : c.yOffsets)
        {
            bands.push_back(Unit_Full(6, 5, 2));
            bands.back()->Property_1().YOffset = y;
        }
        const SRun run = Stage_Run(EVariant::ByPixel, param, std::move(bands));
        ASSERT_TRUE(run.out.complete);
        ASSERT_EQ(run.out.bands[0].size(), c.yOffsets.size());
        for (size_t b = 0; b < c.yOffsets.size(); ++b)
            // The left stripe's first line (line 3, see above) is the sign.
            EXPECT_EQ(Line_Get(*run.out.bands[0][b], 3) == Line_Get(*stripe, 0), c.striped[b])
                << "YOffset " << c.yOffsets[b];
    }
}

TEST_F(XPassFrameTest, OppositeDirectionBandFollowsEachPassBlankOrReversed)
{
    for (const EVariant variant : {EVariant::ByPixel, EVariant::ByUnit})
        for (const int flags : {1, 3})
        {
            SCOPED_TRACE(std::string(variant == EVariant::ByPixel ? "by pixel" : "by unit") + " flags " +
                         std::to_string(flags));
            const CMaskData_Base mask(Mask_Values(2));
            XPass_Base::SInParam param = Param_Default(mask, 2);
            param.negativeDirFlags = flags;
            param.xOffset_Left2Right = 1;
            param.xMaxOffset_Left2Right = 3;
            auto unit = Band_Random(9, 7, 2, 2, 5);
            unit->Property_1().YOffset = 40;
            const SRun run = Stage_Run(variant, param, Bands(std::move(unit)));
            ASSERT_TRUE(run.out.complete);
            const auto& out = run.out.bands[0];
            ASSERT_EQ(out.size(), 4u);
            const int k = variant == EVariant::ByPixel ? 1 : 2;
            for (int pass = 0; pass < 2; ++pass)
            {
                const CBandData& kept = *out[static_cast<size_t>(2 * pass)];
                const CBandData& opposite = *out[static_cast<size_t>(2 * pass + 1)];
                EXPECT_EQ(kept.ScanDir_X(), EScanDirection_X::Left2Right);
                EXPECT_EQ(opposite.ScanDir_X(), EScanDirection_X::Right2Left);
                EXPECT_EQ(opposite.Index(), kept.Index());
                EXPECT_EQ(opposite.XOffset(), pass);
                EXPECT_EQ(opposite.Property_1().xPassIndex, pass);
                EXPECT_EQ(opposite.YOffset(), 40);
                ASSERT_EQ(opposite.Height(), kept.Height());
                const int groups = kept.Height() / k;
                for (int g = 0; g < groups; ++g)
                    for (int j = 0; j < k; ++j)
                    {
                        if (flags == 1)
                            EXPECT_TRUE(Line_IsZero(opposite, g * k + j));
                        else
                            EXPECT_EQ(Line_Get(opposite, g * k + j), Line_Get(kept, (groups - 1 - g) * k + j))
                                << "group " << g << " line " << j;
                    }
            }
        }
}

TEST_F(XPassFrameTest, DisabledUnitKeepsItsFrameAndIsWhite)
{
    const CMaskData_Base mask(Mask_Values(1));
    const auto stripe = Stripe_Make(5, 4, 1);
    XPass_Base::SInParam param = Param_Frame(mask, 2, stripe.get());
    param.unitEnable = false;
    param.jumpWhite_X = true;
    const SRun run = Stage_Run(EVariant::ByUnit, param, Bands(Unit_Full(6, 5, 2)));
    ASSERT_TRUE(run.out.complete);
    const CBandData& out = *run.out.bands[0].at(0);
    Lines_Expect(out, "..ff........abce............" "....abce..ff....", *stripe);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(out.emptyPixel_start(), 6);
    EXPECT_EQ(out.emptyPixel_end(), 6);
}

TEST_F(XPassFrameTest, WhiteCountsCoverThePassDataOnly)
{
    struct SCase
    {
        const char* name;
        EVariant variant;
        bool jumpWhite;
        std::vector<int> columns; // columns of the unit band that hold data
        bool empty;
        int start, end;
    };
    // Y direction 2, unit direction 1, left to right, unmirrored: group g of the pass is column g.
    const std::vector<SCase> cases = {
        {"3 blank in front, 1 at the end", EVariant::ByUnit, true, {3, 6}, false, 3, 1},
        {"all blank", EVariant::ByUnit, true, {}, true, 8, 8},
        {"no white skipping keeps the unit band's counts", EVariant::ByUnit, false, {}, false, 5, 6},
        {"by pixel never counts", EVariant::ByPixel, true, {}, false, 5, 6},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CMaskData_Base mask(Mask_Values(1));
        XPass_Base::SInParam param = Param_Default(mask, 2);
        param.yDirection = 2;
        param.jumpWhite_Y = c.jumpWhite;
        param.spitSlotParam = {2, 2, 2, 0}; // slots in the margins are not counted
        auto unit = std::make_unique<CBandData>();
        ASSERT_TRUE(unit->Create(8, 5, 2, 2));
        for (const int x : c.columns)
            Pixel_Set(*unit, x, 2, 1);
        unit->Property_1().emptyPixel_start = 5;
        unit->Property_1().emptyPixel_end = 6;
        const SRun run = Stage_Run(c.variant, param, Bands(std::move(unit)));
        ASSERT_TRUE(run.out.complete);
        const CBandData& out = *run.out.bands[0].at(0);
        EXPECT_EQ(out.empty(), c.empty);
        EXPECT_EQ(out.emptyPixel_start(), c.start);
        EXPECT_EQ(out.emptyPixel_end(), c.end);
    }
}

TEST_F(XPassFrameTest, EveryFifthLeftStripeCarriesTheTimeStamp)
{
    struct SCase
    {
        const char* name;
        int every, unitDir;
        bool timeReadable;
        const char* stamped; // per band: 's' stripe, 't' time stamp, '.' nothing
    };
    const std::vector<SCase> cases = {
        {"every 5th", 5, 1, true, "sssstsssstss"},
        {"left to right band of a back-to-front unit", 5, 2, true, "ssss.ssss.ss"},
        {"time not readable", 5, 1, false, "ssss.ssss.ss"},
        {"every 0: never", 0, 1, true, "ssssssssssss"},
        {"negative: never", -1, 1, true, "ssssssssssss"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        settingstest::CErrorLogMark mark;
        XPass_Normal_ByUnit::LocalTime_Hook([&c](std::tm& out) {
            out = std::tm{};
            out.tm_mday = 17;
            out.tm_hour = 9;
            out.tm_min = 5;
            return c.timeReadable;
        });
        const CMaskData_Base mask(Mask_Values(1));
        const auto stripe = Stripe_Make(40, 4, 1);
        // Colour 0 of 1: the stamp and the stripe start on the same line.
        XPass_Base::SInParam param = Param_Frame(mask, 2, stripe.get());
        param.inkStripeParam.colorIndex = 0;
        param.inkStripeParam.colorCount = 1;
        param.inkStripeParam.timeFlagEvery = c.every;
        param.unitDir = c.unitDir;
        std::vector<std::unique_ptr<CBandData>> bands;
        for (int b = 0; b < 12; ++b)
            bands.push_back(Unit_Full(6, 40, 2));
        const SRun run = Stage_Run(EVariant::ByUnit, param, std::move(bands));
        ASSERT_TRUE(run.out.complete);
        ASSERT_EQ(run.out.bands[0].size(), 12u);
        // Left stripe lines: (spit 3 + pad 1) * 2 = 8 ... 11.
        for (size_t b = 0; b < 12; ++b)
        {
            const CBandData& out = *run.out.bands[0][b];
            bool stripeLines = true, blank = true;
            for (int j = 0; j < 4; ++j)
            {
                stripeLines = stripeLines && Line_Get(out, 8 + j) == Line_Get(*stripe, j);
                blank = blank && Line_IsZero(out, 8 + j);
            }
            const char expected = c.stamped[b];
            if (expected == 's')
                EXPECT_TRUE(stripeLines) << "band " << b;
            else if (expected == '.')
                EXPECT_TRUE(blank) << "band " << b;
            else
                EXPECT_TRUE(!stripeLines && !blank) << "band " << b;
        }
        EXPECT_EQ(mark.Has("the local time cannot be read"), !c.timeReadable) << mark.Text();
    }
}
} // namespace
