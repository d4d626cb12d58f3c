// The X-pass split stages by pixel and by unit: every copy sequence against a per-pixel reference on
// awkward sizes, the attributes of the bands, the passes cut upstream, and the settings that stop the
// stage.
#include <gtest/gtest.h>

#include <climits>

#include "CMaskData_Base.h"
#include "StageBandSupport.h"
#include "XPassNormalSupport.h"

using namespace stagetest;
using namespace xpasstest;

namespace
{
// Runs the two X-pass split stages over small random unit bands and compares what leaves the
// output pool with bands worked out independently, pixel by pixel. A typical test fills a
// parameter block, keeps a copy or a turned version of the unit band, moves the band into the
// input pool and checks the drained output. The sequence tests read positions back from the
// pixels, while the size sweep compares whole bands. Other tests expect a refused Create, a stop
// with a logged state, or a clean end on deletion. The parameters hold plain pointers to the mask
// and the input pool, so both are declared before the stage.
class XPassNormalTest : public StageTest
{
};

// Index of the rotated line (by pixel) or group (by unit) each output line or group of the pass data
// shows, -1 when none matches; for groups also whether their lines come reversed.
struct SFound
{
    // One entry per output position, in output order, so comparing the whole list catches a wrong
    // order as well as a wrong choice.
    std::vector<int> index;
    // Runs parallel to index. False where nothing matched, and with k = 1 false throughout,
    // because a single line reads the same both ways.
    std::vector<bool> reversed;
};
SFound Positions_Find(const CBandData& out, const CBandData& rotated, int k, int first, int count)
{
    SFound found;
    for (int i = 0; i < count; ++i)
    {
        int match = -1;
        bool reversed = false;
        // match is also the loop guard: the first fitting group ends the search. If none fits it
        // stays -1, a value no expected list contains.
        for (int g = 0; g < rotated.Height() / k && match < 0; ++g)
        {
            // Both start true and are narrowed line by line, so one differing line rules out that
            // reading of the group.
            bool same = true, swapped = true;
            for (int j = 0; j < k; ++j)
            {
                same = same && Line_Get(out, (first + i) * k + j) == Line_Get(rotated, g * k + j);
                swapped = swapped && Line_Get(out, (first + i) * k + j) == Line_Get(rotated, g * k + k - 1 - j);
            }
            if (same || swapped)
            {
                match = g;
                // A group that fits both ways counts as not reversed.
                reversed = !same;
            }
        }
        found.index.push_back(match);
        found.reversed.push_back(reversed);
    }
    return found;
}

// Seven positions in two passes give 7 / 2 = 3 lines per pass, so one position is in neither pass.
// Order 2 leaves out position 6, order 1 position 0. For order 1, left to right, pass 0 starts at
// 2 - 1 - 0 + 7 % 2 = 2 and takes 2, 4, 6; pass 1 starts at 1 and takes 1, 3, 5.
TEST_F(XPassNormalTest, ByPixelSevenPositionsInTwoPassesLeaveOneOut)
{
    struct SCase
    {
        const char* name;
        int unitDir, yDirection;
        bool mirror;
        EScanMode_X scan;
        // Positions are lines of the turned band, not source columns. With unitDir 1 and
        // yDirection 1 the turn is anticlockwise, so position 0 shows source column 6 and position
        // 6 shows column 0.
        std::vector<int> pass0, pass1;
    };
    // Order 2 comes from a mirrored front-to-back unit of Y direction 1; order 1 from the same unmirrored.
    const std::vector<SCase> cases = {
        {"order 2, left to right", 1, 1, true, EScanMode_X::Left2Right, {4, 2, 0}, {5, 3, 1}},
        {"order 1, left to right", 1, 1, false, EScanMode_X::Left2Right, {2, 4, 6}, {1, 3, 5}},
        {"order 1, right to left", 1, 1, false, EScanMode_X::Right2Left, {6, 4, 2}, {5, 3, 1}},
        {"order 2, right to left", 1, 1, true, EScanMode_X::Right2Left, {0, 2, 4}, {1, 3, 5}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CMaskData_Base mask(Mask_Values(2));
        XPass_Base::SInParam param = Param_Default(mask, 2);
        param.unitDir = c.unitDir;
        param.yDirection = c.yDirection;
        param.mirror = c.mirror;
        param.xScanMode = c.scan;
        // Changed together with the scan mode, since Param_Default sets both to left to right.
        param.xFirstScanDirection = c.scan == EScanMode_X::Left2Right ? EScanDirection_X::Left2Right
                                                                      : EScanDirection_X::Right2Left;
        auto unit = Band_Random(7, 24, 2, 2, 17);
        // Has to be taken before the next statement moves the band into the input pool and leaves
        // unit null.
        const auto rotated = Rotated_Reference(*unit, EVariant::ByPixel, param);
        const SRun run = Stage_Run(EVariant::ByPixel, param, Bands(std::move(unit)));
        ASSERT_TRUE(run.out.complete);
        // Ends the test on a wrong count, because entries 0 and 1 are indexed right after.
        ASSERT_EQ(run.out.bands[0].size(), 2u);
        EXPECT_EQ(Positions_Find(*run.out.bands[0][0], *rotated, 1, 0, 3).index, c.pass0);
        EXPECT_EQ(Positions_Find(*run.out.bands[0][1], *rotated, 1, 0, 3).index, c.pass1);
    }
}

// Checks which of four group sequences the by-unit stage picks, and whether the bit lines inside a
// group are reversed. A width of 5 at 2 bits turns into 10 one-bit lines, hence 10 / 2 = 5 groups.
// In sequence 3, pass a starts at group 5 - 1 - a - (2 - 1) * 2 = 2 - a, which gives 2, 4 for pass
// 0 and 1, 3 for pass 1. The 16 cases cover each combination of scan direction, yDirection,
// unitDir and mirror once.
TEST_F(XPassNormalTest, ByUnitSequencesFollowPassOrderMirrorYDirectionAndUnitDirection)
{
    // k = 2, c = 2, N = 5 groups, n = 2 per pass: S1 {0,2}/{1,3}, S2 {2,0}/{3,1}, S3 {2,4}/{1,3},
    // S4 {4,2}/{3,1} for passes 0/1.
    const std::vector<std::vector<int>> S[4] = {{{0, 2}, {1, 3}}, {{2, 0}, {3, 1}}, {{2, 4}, {1, 3}}, {{4, 2}, {3, 1}}};
    struct SCase
    {
        EScanMode_X scan;
        int yDirection, unitDir; // unit direction 1 gives pass order 1, 2 gives order 2
        bool mirror;
        // Counted from 1, so S is indexed with sequence - 1. Toggling mirror alone swaps 1 with 2
        // and 3 with 4: the same groups, walked the other way.
        int sequence; // 1 ... 4
        // True exactly when unitDir equals yDirection; scan direction and mirror have no part in
        // it.
        bool reversed;
    };
    const EScanMode_X L = EScanMode_X::Left2Right, R = EScanMode_X::Right2Left;
    const std::vector<SCase> cases = {
        {L, 2, 1, false, 1, false}, {L, 2, 1, true, 2, false}, {L, 2, 2, false, 4, true}, {L, 2, 2, true, 3, true},
        {L, 1, 1, false, 3, true},  {L, 1, 1, true, 4, true},  {L, 1, 2, false, 2, false}, {L, 1, 2, true, 1, false},
        {R, 2, 1, false, 2, false}, {R, 2, 1, true, 1, false}, {R, 2, 2, false, 3, true},  {R, 2, 2, true, 4, true},
        {R, 1, 1, false, 4, true},  {R, 1, 1, true, 3, true},  {R, 1, 2, false, 1, false}, {R, 1, 2, true, 2, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("scan " + std::to_string(int(c.scan)) + " yDirection " + std::to_string(c.yDirection) +
                     " unitDir " + std::to_string(c.unitDir) + " mirror " + std::to_string(c.mirror));
        const CMaskData_Base mask(Mask_Values(2));
        XPass_Base::SInParam param = Param_Default(mask, 2);
        param.unitDir = c.unitDir;
        param.yDirection = c.yDirection;
        param.mirror = c.mirror;
        param.xScanMode = c.scan;
        param.xFirstScanDirection = c.scan == L ? EScanDirection_X::Left2Right : EScanDirection_X::Right2Left;
        auto unit = Band_Random(5, 24, 2, 2, 29);
        const auto rotated = Rotated_Reference(*unit, EVariant::ByUnit, param);
        const SRun run = Stage_Run(EVariant::ByUnit, param, Bands(std::move(unit)));
        ASSERT_TRUE(run.out.complete);
        ASSERT_EQ(run.out.bands[0].size(), 2u);
        for (int pass = 0; pass < 2; ++pass)
        {
            // Two lines make a group and no margins are set, so the data starts at position 0 and
            // holds 5 / 2 = 2 groups per pass.
            const SFound found = Positions_Find(*run.out.bands[0][static_cast<size_t>(pass)], *rotated, 2, 0, 2);
            EXPECT_EQ(found.index, S[c.sequence - 1][static_cast<size_t>(pass)]) << "pass " << pass;
            // Both groups of a pass must agree, since reversal is a property of the settings and
            // not of a single group.
            EXPECT_EQ(found.reversed, std::vector<bool>(2, c.reversed)) << "pass " << pass;
        }
    }
}

// Every configuration on awkward sizes: the whole output band against the per-pixel reference. Without
// margins a band of one pass is turned straight into its output band (its lines reversed in place
// where the copy reverses them).
TEST_F(XPassNormalTest, EveryCopyMatchesThePerPixelReferenceOnAwkwardSizes)
{
    // With more than one pass the widths do not divide evenly: 13 in 2 passes leaves 1 position
    // over, 18 in 4 leaves 2, 10 in 3 leaves 1. The row counts become the pixel counts of the
    // turned lines, and none of those lines fills its last byte.
    struct SSize
    {
        int passes, bits, width, rows;
    };
    // Two margin settings, two variants, five sizes and 16 configurations make 320 runs; the trace
    // below names the one that failed.
    for (const bool margins : {true, false})
    {
        for (const EVariant variant : {EVariant::ByPixel, EVariant::ByUnit})
            for (const SSize size : {SSize{2, 2, 13, 11}, SSize{4, 1, 18, 7}, SSize{3, 2, 10, 9}, SSize{1, 1, 5, 3},
                                     SSize{1, 2, 7, 5}})
                for (int config = 0; config < 16; ++config)
                {
                    const CMaskData_Base mask(Mask_Values(size.passes));
                    XPass_Base::SInParam param = Param_Default(mask, size.bits);
                    // The low four bits of config are independent switches: bit 0 unitDir, bit 1
                    // yDirection, bit 2 mirror, bit 3 scan direction. Config 13 = 8 + 4 + 1 means
                    // unitDir 2, yDirection 1, mirrored, right to left.
                    param.unitDir = 1 + (config & 1);
                    param.yDirection = 1 + ((config >> 1) & 1);
                    param.mirror = (config & 4) != 0;
                    param.xScanMode = (config & 8) ? EScanMode_X::Right2Left : EScanMode_X::Left2Right;
                    param.xFirstScanDirection =
                        (config & 8) ? EScanDirection_X::Right2Left : EScanDirection_X::Left2Right;
                    // Margins on both sides: data starts after them.
                    if (margins)
                    {
                        // Left to right, these give a pad of 2 on the left and 3 - 2 = 1 on the
                        // right, with data from position 2. Right to left, the left pad is 4 - 1 =
                        // 3 and the right pad 1; the right margin then comes first, so data starts
                        // at position 1. As the two sides differ, swapped margins show up.
                        param.xOffset_Left2Right = 2;
                        param.xMaxOffset_Left2Right = 3;
                        param.xOffset_Right2Left = 1;
                        param.xMaxOffset_Right2Left = 4;
                    }
                    SCOPED_TRACE(std::string(margins ? "margins, " : "no margins, ") +
                                 (variant == EVariant::ByPixel ? "by pixel" : "by unit") + " passes " +
                                 std::to_string(size.passes) + " bits " + std::to_string(size.bits) + " width " +
                                 std::to_string(size.width) + " config " + std::to_string(config));
                    auto unit = Band_Random(size.width, size.rows, size.bits, 2, 1000 + config);
                    // The unit band itself goes into the input pool, so the expected bands are
                    // built from this copy.
                    const auto reference = Band_Copy(*unit);
                    const SRun run = Stage_Run(variant, param, Bands(std::move(unit)));
                    ASSERT_TRUE(run.out.complete);
                    ASSERT_EQ(run.out.bands[0].size(), static_cast<size_t>(size.passes));
                    for (int pass = 0; pass < size.passes; ++pass)
                    {
                        const auto expected = Pass_Reference(*reference, variant, param, pass);
                        const CBandData& out = *run.out.bands[0][static_cast<size_t>(pass)];
                        // Sizes are asserted before any content, because the line loop uses one
                        // line number for both bands.
                        ASSERT_EQ(out.Height(), expected->Height()) << "pass " << pass;
                        ASSERT_EQ(out.Width(), expected->Width());
                        ASSERT_EQ(out.BitsPerPixel(), expected->BitsPerPixel());
                        EXPECT_EQ(out.Property_1().xPassIndex, pass);
                        EXPECT_EQ(out.XOffset(), pass);
                        for (int line = 0; line < out.Height(); ++line)
                            ASSERT_EQ(Line_Get(out, line), Line_Get(*expected, line))
                                << "pass " << pass << " line " << line;
                    }
                }
    }
}

// Two unit bands of two passes make four output bands. Both passes of one unit band come out
// before the next unit band, and the index counts on across them. In the bidirectional scan the
// direction flips with every output band, so pass 0 goes left to right and pass 1 right to left.
TEST_F(XPassNormalTest, BandsCountDirectionsPassesAndPlaces)
{
    for (const EVariant variant : {EVariant::ByPixel, EVariant::ByUnit})
    {
        SCOPED_TRACE(variant == EVariant::ByPixel ? "by pixel" : "by unit");
        CMaskData_Base::SValues values = Mask_Values(2);
        values.passOffset_X = {4, 9};
        const CMaskData_Base mask(values);
        XPass_Base::SInParam param = Param_Default(mask, 1);
        param.xScanMode = EScanMode_X::Bidirection;
        param.xFirstScanDirection = EScanDirection_X::Left2Right;
        param.unitDir = 2;
        // One row per pass and one column per yPassIndex; the first band's yPassIndex of 2 needs
        // the third column.
        param.passMiniStep = {{1, 2, 3}, {10, 20, 30}};
        auto first = Band_Random(6, 4, 1, 2, 1);
        first->Property_1().YOffset = 100;
        first->Property_1().yPassIndex = 2;
        auto second = Band_Random(6, 4, 1, 2, 2);
        second->Property_1().YOffset = 200;
        second->Property_1().yPassIndex = 0;
        const SRun run = Stage_Run(variant, param, Bands(std::move(first), std::move(second)));
        ASSERT_TRUE(run.out.complete);
        const auto& out = run.out.bands[0];
        ASSERT_EQ(out.size(), 4u);
        // The unit band's own YOffset plus the mini step at [pass][yPassIndex] plus the pass
        // offset: 107, 139, 205 and 219. All mini steps and offsets differ, so a mixed-up row or
        // column changes the sum.
        const int yOffsets[4] = {100 + 3 + 4, 100 + 30 + 9, 200 + 1 + 4, 200 + 10 + 9};
        for (int b = 0; b < 4; ++b)
        {
            const CBandData& band = *out[static_cast<size_t>(b)];
            EXPECT_EQ(band.Index(), b);
            EXPECT_EQ(band.ScanDir_X(), b % 2 == 0 ? EScanDirection_X::Left2Right : EScanDirection_X::Right2Left);
            EXPECT_EQ(band.Property_1().xPassIndex, b % 2);
            EXPECT_EQ(band.XOffset(), b % 2);
            EXPECT_EQ(band.YOffset(), yOffsets[b]);
            EXPECT_EQ(band.UnitDir(), EUnitDirection::Backward);
        }
    }
}

// With nozzle repair the extraction stage has cut the passes: each band goes out whole, in its place.
TEST_F(XPassNormalTest, PassesCutUpstreamGoOutWholeKeepingTheirPlaces)
{
    for (const EVariant variant : {EVariant::ByPixel, EVariant::ByUnit})
    {
        SCOPED_TRACE(variant == EVariant::ByPixel ? "by pixel" : "by unit");
        const CMaskData_Base mask(Mask_Values(2));
        XPass_Base::SInParam param = Param_Default(mask, 2);
        // Without the split the stage still turns the band and orders its lines, but a band keeps
        // all of its positions instead of every second one.
        param.xPassSplit = false;
        // No mini-step row: nothing is looked up for a band cut upstream.
        param.passMiniStep.clear();
        std::vector<std::unique_ptr<CBandData>> bands, reference;
        for (int b = 0; b < 2; ++b)
        {
            auto band = Band_Random(5, 6, 2, 2, 50 + b);
            band->Property_1().XOffset = b;
            band->Property_1().xPassIndex = b;
            // Expected back unchanged, as 30 and 31: no mini step is added to a band that was
            // already cut.
            band->Property_1().YOffset = 30 + b;
            reference.push_back(Band_Copy(*band));
            bands.push_back(std::move(band));
        }
        const SRun run = Stage_Run(variant, param, std::move(bands));
        ASSERT_TRUE(run.out.complete);
        const auto& out = run.out.bands[0];
        ASSERT_EQ(out.size(), 2u);
        // The reference is asked for pass 0 of one pass for both bands, even for the one with
        // xPassIndex 1, so n = 5 / 1 = 5. The band's own pass index tells its place and must not
        // select positions a second time.
        XPass_Base::SInParam whole = param;
        const CMaskData_Base onePass(Mask_Values(1));
        whole.maskData = &onePass;
        for (int b = 0; b < 2; ++b)
        {
            const CBandData& band = *out[static_cast<size_t>(b)];
            EXPECT_EQ(band.XOffset(), b);
            EXPECT_EQ(band.Property_1().xPassIndex, b);
            EXPECT_EQ(band.YOffset(), 30 + b);
            EXPECT_EQ(band.Index(), b);
            // All five positions, as a one-pass split would give them.
            const auto expected = Pass_Reference(*reference[static_cast<size_t>(b)], variant, whole, 0);
            ASSERT_EQ(band.Height(), expected->Height());
            for (int line = 0; line < band.Height(); ++line)
                EXPECT_EQ(Line_Get(band, line), Line_Get(*expected, line)) << "band " << b << " line " << line;
        }
    }
}

// Each case breaks one setting, and the stage has to leave its output incomplete and log both its
// state and a failure. Where only pass 1 lacks a value, pass 0 of the first band may already be
// out, hence the limit of one band instead of none.
TEST_F(XPassNormalTest, SettingsThatNameNoPassOrDirectionStopTheStage)
{
    struct SCase
    {
        const char* name;
        int unitDir;
        std::vector<int> offsets;
        std::vector<std::vector<int>> mini;
        // Given to the first unit band only. It indexes the mini-step row of a pass, so with rows
        // of two entries 0 and 1 are valid and 2 is the first value past the end.
        int yPassIndex;
        int inkLeft;
        bool stripeBand;
        // Text expected in the error log. The unit direction case ends in another state than the
        // rest, so the test also checks where the stage stopped.
        const char* state;
        int xOffset = 0; // left-to-right offset of the unit, against a largest offset of INT_MAX when set
    };
    const std::vector<SCase> cases = {
        {"yPassIndex past its row", 1, {0, 0}, {{0, 0}, {0, 0}}, 2, 0, false, "m_processState = 8"},
        {"negative yPassIndex", 1, {0, 0}, {{0}, {0}}, -1, 0, false, "m_processState = 8"},
        {"no row for pass 1", 1, {0, 0}, {{0}}, 0, 0, false, "m_processState = 8"},
        {"no offset for pass 1", 1, {0}, {{0}, {0}}, 0, 0, false, "m_processState = 8"},
        {"unit direction 3", 3, {0, 0}, {{0}, {0}}, 0, 0, false, "m_processState = 4"},
        {"stripe without a band", 1, {0, 0}, {{0}, {0}}, 0, 4, false, "m_processState = 8"},
        {"unit pad beyond an int", 1, {0, 0}, {{0}, {0}}, 0, 0, false, "m_processState = 8", INT_MIN},
    };
    for (const EVariant variant : {EVariant::ByPixel, EVariant::ByUnit})
        for (const SCase& c : cases)
        {
            SCOPED_TRACE(std::string(variant == EVariant::ByPixel ? "by pixel: " : "by unit: ") + c.name);
            // Taken before the stage exists, so that its messages come after the mark.
            settingstest::CErrorLogMark mark;
            CMaskData_Base::SValues values = Mask_Values(2);
            values.passOffset_X = c.offsets;
            const CMaskData_Base mask(values);
            XPass_Base::SInParam param = Param_Default(mask, 1);
            param.unitDir = c.unitDir;
            param.passMiniStep = c.mini;
            // Zero except in the stripe case, which asks for a left stripe of 4 while the
            // parameters supply no stripe band.
            param.inkStripeParam.leftWidth = c.inkLeft;
            param.inkStripeParam.stripeWidth = 2;
            param.inkStripeParam.everyBand = 1;
            if (c.xOffset != 0)
            {
                // The right pad is the largest offset minus the unit's offset. INT_MAX - INT_MIN
                // is 4294967295, which an int cannot hold, so the stage has to stop before it
                // sizes a band from it.
                param.xOffset_Left2Right = c.xOffset;
                param.xMaxOffset_Left2Right = INT_MAX;
            }
            auto band = Band_Random(6, 4, 1, 2, 3);
            band->Property_1().yPassIndex = c.yPassIndex;
            const SRun run = Stage_Run(variant, param, Bands(std::move(band), Band_Random(6, 4, 1, 2, 4)));
            EXPECT_FALSE(run.out.complete);
            EXPECT_LE(run.out.bands[0].size(), 1u);
            EXPECT_TRUE(mark.Has(c.state)) << mark.Text();
            EXPECT_TRUE(mark.Has("failure"));
        }
}

// The pass count divides the positions (n = positions / c) and the bits per pixel divide the
// turned lines into groups, so a zero has to be caught in Create, before any band is processed. A
// missing mask or input is refused at the same point.
TEST_F(XPassNormalTest, CreateRefusesWhatTheLoopsWouldDivideBy)
{
    // One empty, completed pool serves all cases, as no band is needed to reach a refusal.
    auto input = Pool_Filled({}, Location(0, 0, 0), true);
    const CMaskData_Base noPass(Mask_Values(0));
    const CMaskData_Base twoPasses(Mask_Values(2));
    struct SCase
    {
        const char* name;
        const CMaskData_Base* mask;
        int bits;
        bool input;
    };
    for (const SCase& c : {SCase{"X pass count 0", &noPass, 1, true}, SCase{"bits per pixel 0", &twoPasses, 0, true},
                           SCase{"bits per pixel 9", &twoPasses, 9, true},
                           SCase{"no mask", nullptr, 1, true}, SCase{"no input", &twoPasses, 1, false}})
        for (const EVariant variant : {EVariant::ByPixel, EVariant::ByUnit})
        {
            SCOPED_TRACE(c.name);
            settingstest::CErrorLogMark mark;
            // Built from the two-pass mask because Param_Default takes a reference and reads the
            // pass count. The case's mask, which may be null, is put in afterwards.
            XPass_Base::SInParam param = Param_Default(twoPasses, 1);
            param.maskData = c.mask;
            param.bitsPerPixel = c.bits;
            param.input = c.input ? input.get() : nullptr;
            auto stage = Stage_Make(variant);
            EXPECT_FALSE(stage->Create(param));
            EXPECT_TRUE(mark.Has("failure"));
        }
}

TEST_F(XPassNormalTest, AbandonedRowsAndDisabledUnitsAreBlankedInsideTheBand)
{
    struct SCase
    {
        const char* name;
        bool enable;
        // Rows of the unit band before the turn. At a height of 6, rows 0 and 3 lie inside; -1, 6
        // and 400 lie outside and must change nothing, 6 being the first row past the end.
        std::vector<int> rows;
    };
    for (const SCase& c : {SCase{"rows in and out of the band", true, {0, 3, -1, 6, 400}},
                           SCase{"no rows", true, {}}, SCase{"unit disabled", false, {1}}})
    {
        SCOPED_TRACE(c.name);
        const CMaskData_Base mask(Mask_Values(1));
        XPass_Base::SInParam param = Param_Default(mask, 2);
        param.abandonNozzles = c.rows;
        param.unitEnable = c.enable;
        auto unit = Band_Random(9, 6, 2, 2, 61);
        // Blanking source rows by hand and turning the result gives the expected band. In the
        // anticlockwise turn used here pixel p comes from row p, so rows 0 and 3 become zero
        // pixels 0 and 3 of the output lines.
        auto blanked = Band_Copy(*unit);
        // A disabled unit loses all six rows, whatever its row list says.
        for (int y = 0; y < 6; ++y)
            if (!c.enable || std::find(c.rows.begin(), c.rows.end(), y) != c.rows.end())
                std::memset(blanked->m_buffer + y * blanked->BytesPerLine(), 0, blanked->BytesPerLine());
        const SRun run = Stage_Run(EVariant::ByPixel, param, Bands(std::move(unit)));
        ASSERT_TRUE(run.out.complete);
        const auto expected = Pass_Reference(*blanked, EVariant::ByPixel, param, 0);
        const CBandData& out = *run.out.bands[0].at(0);
        for (int line = 0; line < out.Height(); ++line)
            EXPECT_EQ(Line_Get(out, line), Line_Get(*expected, line)) << "line " << line;
    }
}
} // namespace

namespace
{
// Destroys a stage while it is blocked on a full output pool. A destructor that failed to end the
// wait would hang here, and a band not handed back would lower the final count.
TEST_F(XPassNormalTest, DeletedWhileAnOppositeBandWaitsEndsCleanly)
{
    for (const EVariant variant : {EVariant::ByPixel, EVariant::ByUnit})
    {
        SCOPED_TRACE(variant == EVariant::ByPixel ? "by pixel" : "by unit");
        const CMaskData_Base mask(Mask_Values(1));
        XPass_Base::SInParam param = Param_Default(mask, 1);
        param.negativeDirFlags = 3;
        std::vector<std::unique_ptr<CBandData>> bands;
        for (int b = 0; b < 3; ++b)
            bands.push_back(Band_Random(8, 4, 1, 2, b));
        // Left open, unlike the pool in Stage_Run, so the stage cannot finish by reaching the end
        // of the stream.
        auto input = Pool_Filled(std::move(bands), Location(0, 0, 0), false);
        param.input = input.get();
        {
            // The inner scope destroys the stage before the bands are counted and while the input
            // pool it points to still exists.
            auto stage = Stage_Make(variant);
            ASSERT_TRUE(stage->Create(param));
            // The pass fills the one-band pool; its opposite band then waits for room.
            ASSERT_TRUE(Eventually([&] { return stage->OutputProcessor_Get()->full_element_count() == 1; }));
        }
        // Bands never taken and bands handed back count alike; only the sum of three is fixed.
        EXPECT_EQ(input->empty_element_count() + input->full_element_count(), 3);
    }
}
} // namespace
