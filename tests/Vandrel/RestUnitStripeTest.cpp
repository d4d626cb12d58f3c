// Bands of rest units (carriage units without a band in the band set) holding their ink stripes or spit
// slot, made on generators that are not started, and the Lo stripe positions of both generator kinds.
//
// The machine: carriage units 1, 2, 3 of 16 nozzles at 0, 0.5 and 1.2 mm, read at 254 dpi without
// unidirectional values, so unit 2 has the X offsets 7 (left to right) and 5 (right to left) and both
// largest offsets are 12. A 40-pixel job in 2 X passes: X-pass width 20. Stripe slots of 4 pixels, 3
// slots; the stripe density inks every pixel, so a stripe's lines are all set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CBandData.h"
#include "CMaskData_Base.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_InkStripe.h"
#include "GeneratorTestSupport.h"
#include "GC_Helper.h"
#include "RipFileFormats.h"
#include "SettingsTestSupport.h"
#include "StripeTestSupport.h"
#include "Tessaline.h"
#include "Unit2Board_Lo2_Pattern.h"
#include "Unit2Board_Normal_Job.h"
#include "Unit2Board_Normal_Pattern.h"

using settingstest::CErrorLogMark;
using stripetest::SetLines;

namespace
{
// A generator whose steps and values the tests reach; never started.
template <class TGenerator> class CTestGenerator : public TGenerator
{
public:
    explicit CTestGenerator(EDotSizeMode mode = EDotSizeMode::_3_Big) : TGenerator(mode) {}
    bool jumpWhite_X() override { return m_jumpWhite; }

    bool m_jumpWhite = false;
    using UnitData2BoardData_Base::Initialize_InkStripePrepare;
    using UnitData2BoardData_Base::m_firstBandScanDir;
    using UnitData2BoardData_Base::m_inkStripeParam;
    using UnitData2BoardData_Base::m_inputBands;
    using UnitData2BoardData_Base::m_spitSlotParam;
    using UnitData2BoardData_Base::m_unitXOffset_Left2Right;
    using UnitData2BoardData_Base::m_unitXOffset_Right2Left;
    using UnitData2BoardData_Base::m_xMaxOffset_Left2Right;
    using UnitData2BoardData_Base::m_xMaxOffset_Right2Left;
    using UnitData2BoardData_Base::need_prepare_RestUnitData;
    using UnitData2BoardData_Base::Run_PrepareData_RestUnitId;

    // A pool-less input band of the unit (the generator deletes it).
    void Band_Add(int unitId, int index = 3, EScanDirection_X dir = EScanDirection_X::Left2Right)
    {
        auto* band = new CBandData();
        EXPECT_TRUE(band->Create(8, 4, 1, 1));
        band->UnitId(unitId);
        band->Index_Set(index);
        band->ScanDir_X(dir);
        m_inputBands.emplace_back(band, nullptr);
    }
    // The bands the rest-unit step appended, after the given number of input bands.
    std::vector<const CBandData*> Added(size_t inputs) const
    {
        std::vector<const CBandData*> added;
        for (size_t i = inputs; i < m_inputBands.size(); ++i)
        {
            EXPECT_EQ(m_inputBands[i].second, nullptr);
            added.push_back(m_inputBands[i].first);
        }
        return added;
    }
};
using CJob = CTestGenerator<Unit2Board_Normal_Job>;

std::vector<int> Lines(int first, int count)
{
    std::vector<int> lines;
    for (int i = first; i < first + count; ++i)
        lines.push_back(i);
    return lines;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

class RestUnitStripe : public ::testing::Test
{
protected:
    struct SConfig
    {
        int layout = 2; // DPOption word 4: 1 by unit, 2 by pixel
        int kind = 7;   // word 8
        int targetBits = 0; // word 6
        int bits = 1;   // job bits per pixel
        int stripeWidth = 4;
        int left = 12;
        int right = 12;
        int colorIndex = 1; // unit 2's slot
        bool everyBand = true;
        bool limitToIntersect = false;
        std::wstring groupKey; // of the stripes' colour group
    };

    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set({360, 16}, false));
        std::vector<SCartUnit> cart(3);
        const double x_mm[] = {0.0, 0.5, 1.2};
        for (int i = 0; i < 3; ++i)
        {
            cart[size_t(i)].unitId = i + 1;
            cart[size_t(i)].xPos_mm = x_mm[i];
        }
        cart[1].unitDir = EUnitDirection::Backward;
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, false));
        CColorGroupInfo print;
        print.Key = L"P";
        print.Items = {{0, 0, 0, 1, 1}, {1, 0, 1, 2, 1}, {2, 0, 0, 3, 1}};
        CColorGroupInfo stripes;
        stripes.Key = L"S";
        stripes.Items = {{5, 6, 7, 2, 1}};
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({print, stripes}, false));
        ASSERT_TRUE(Tessaline::Initialize());
    }
    void TearDown() override
    {
        Tessaline::UnInitialize();
        GC_Helper::Store_Reload();
    }

    static CPrintParamGlobal& Param() { return Tessaline::PrintParam(); }

    static void Prepare(const SConfig& c)
    {
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[SDPOption_Common::Word_XPassVariant] = c.layout;
        common.Words[SDPOption_Common::Word_TargetBitsPerPixel] = c.targetBits;
        common.Words[SDPOption_Common::Word_DataProcedureKind] = c.kind;
        ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
        SInkStripeParam_Pixel p;
        p.colorBarDensity = EColorBarDensity(5);
        p.stripeWidth = c.stripeWidth;
        p.leftWidth = c.left;
        p.rightWidth = c.right;
        p.colorCount = 3;
        p.everyBand = c.everyBand;
        p.limitToIntersect = c.limitToIntersect;
        ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set({1, c.groupKey}, false));
        ASSERT_TRUE(GC_Helper::InkStripe().Resolution_list_Set({{720, p}}, false));
        ASSERT_TRUE(GC_Helper::InkStripe().DensityScale_list_Set({{EColorBarDensity(5), c.stripeWidth, 0}}, false));
        ASSERT_TRUE(GC_Helper::InkStripe().UnitColor_list_Set({{1, 0}, {2, c.colorIndex}, {3, 2}}, false));
        SRipJobInfo job;
        job.Width = 40;
        job.XResolution = 720;
        job.BitsPerPixel = c.bits;
        ASSERT_TRUE(Param().JobInfo_CurPrint(job));
        CMaskData_Base::SValues mask;
        mask.xResPass = 2;
        Param().MaskDataStorage().MaskData_Current_Set(std::make_unique<CMaskData_Base>(mask));
        ASSERT_TRUE(Param().Init_ColorGroupInfo(L"P"));
        ASSERT_TRUE(Param().Init_InkStripeParam());
        ASSERT_TRUE(Param().UnitInfo_Horizon().Init({{2, 254, 0, 1}, false}));
    }
};

// Which band sets get a rest-unit band at all.
TEST_F(RestUnitStripe, RestUnitsOfTheBandSet)
{
    struct SCase
    {
        const char* what;
        SConfig config;
        std::vector<int> inputs; // unit ids of the band set
        std::vector<int> rest;   // unit ids of the bands added
    };
    SConfig noStripe;
    noStripe.left = noStripe.right = 0;
    SConfig firstFlagClear;
    firstFlagClear.everyBand = false;
    SConfig secondFlagSet;
    secondFlagSet.limitToIntersect = true;
    SConfig leftOnly;
    leftOnly.right = 0;
    const SCase cases[] = {
        {"no stripe, no slot", noStripe, {1, 3}, {}},
        {"first flag clear", firstFlagClear, {1, 3}, {}},
        {"second flag set", secondFlagSet, {1, 3}, {}},
        {"unit 2 without a band", SConfig{}, {1, 3}, {2}},
        {"a left stripe alone", leftOnly, {3, 1}, {2}},
        {"units 1 and 3 without a band", SConfig{}, {2}, {1, 3}},
        {"every unit delivered", SConfig{}, {1, 2, 3}, {}},
        // Counted, not compared: as many bands as carriage units means no rest unit.
        {"two bands of one unit", SConfig{}, {1, 1, 3}, {}},
        {"no band at all", SConfig{}, {}, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        Prepare(c.config);
        CJob generator;
        ASSERT_TRUE(generator.Initialize_InkStripePrepare());
        for (const int unit : c.inputs)
            generator.Band_Add(unit);
        ASSERT_TRUE(generator.Run_PrepareData_RestUnitId());
        std::vector<int> added;
        for (const CBandData* band : generator.Added(c.inputs.size()))
            added.push_back(band->UnitId());
        EXPECT_EQ(added, c.rest);
    }
}

// A rest-unit band takes the first input band's index and direction, its unit's direction on the
// carriage and the colour, head and unit index of the unit in the stripes' colour group: by default the
// print's group, else the one the ink-stripe settings name; none matching leaves the defaults.
TEST_F(RestUnitStripe, AttributesOfARestUnitBand)
{
    struct SCase
    {
        const char* key;
        int color, head, unit;
    };
    const SCase cases[] = {{"", 1, 0, 1}, {"S", 5, 6, 7}, {"none", -1, -1, -1}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.key);
        SConfig config;
        config.groupKey = std::wstring(c.key, c.key + std::strlen(c.key));
        Prepare(config);
        CJob generator;
        ASSERT_TRUE(generator.Initialize_InkStripePrepare());
        generator.Band_Add(3, 17, EScanDirection_X::Right2Left);
        generator.Band_Add(1, 18, EScanDirection_X::Left2Right);
        ASSERT_TRUE(generator.Run_PrepareData_RestUnitId());
        const auto added = generator.Added(2);
        ASSERT_EQ(added.size(), 1u);
        const CBandData& band = *added[0];
        EXPECT_EQ(band.UnitId(), 2);
        EXPECT_EQ(band.Index(), 17);
        EXPECT_EQ(band.ScanDir_X(), EScanDirection_X::Right2Left);
        EXPECT_EQ(band.UnitDir(), EUnitDirection::Backward);
        EXPECT_EQ(band.ColorIndex(), c.color);
        EXPECT_EQ(band.HeadIndex(), c.head);
        EXPECT_EQ(band.UnitIndex(), c.unit);
        EXPECT_FALSE(band.empty());
    }
}

// Where the stripes of unit 2 land. Lines of a band run along X: L = largest offset + X-pass width +
// both stripe widths X positions, one line each by pixel, b lines each by unit.
TEST_F(RestUnitStripe, StripeLinesByLayoutDirectionAndSlot)
{
    struct SCase
    {
        const char* what;
        int layout, kind, bits, stripeWidth, colorIndex;
        EScanDirection_X dir;
        int height, bitsPerPixel;
        std::vector<int> lines; // the lines set
    };
    const auto L2R = EScanDirection_X::Left2Right;
    const auto R2L = EScanDirection_X::Right2Left;
    const SCase cases[] = {
        // 12 + 20 + 24 = 56 lines; left at k * 4 + 7, right at 56 - ((3 - k) * 4 - 7 + 12).
        {"by pixel, L2R, k 0", 2, 7, 1, 4, 0, L2R, 56, 1, Join(Lines(7, 4), Lines(39, 4))},
        // 12 + 20 + 60 = 92 lines; left at 2 * 10 + 7, right at 92 - (10 - 7 + 12).
        {"by pixel, L2R, k 2, w 10", 2, 7, 1, 10, 2, L2R, 92, 1, Join(Lines(27, 10), Lines(77, 10))},
        {"by pixel, 2 bits", 2, 7, 2, 10, 2, L2R, 92, 2, Join(Lines(27, 10), Lines(77, 10))},
        // Each X position two lines of one bit.
        {"by unit, 2 bits, L2R, k 2, w 10", 1, 7, 2, 10, 2, L2R, 184, 1, Join(Lines(54, 20), Lines(154, 20))},
        // Left at 56 - (2 * 4 - 5 + 12), right at (3 - 1 - 1) * 4 + 5.
        {"by pixel, R2L, k 1", 2, 7, 1, 4, 1, R2L, 56, 1, Join(Lines(41, 4), Lines(9, 4))},
        {"by unit, 1 bit, R2L, k 1", 1, 7, 1, 4, 1, R2L, 56, 1, Join(Lines(41, 4), Lines(9, 4))},
        // Kinds 13 and 14 keep the layouts of the word.
        {"kind 13 by unit", 1, 13, 2, 10, 2, L2R, 184, 1, Join(Lines(54, 20), Lines(154, 20))},
        {"kind 14 by pixel", 2, 14, 1, 4, 0, L2R, 56, 1, Join(Lines(7, 4), Lines(39, 4))},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        SConfig config;
        config.layout = c.layout;
        config.kind = c.kind;
        config.bits = c.bits;
        config.stripeWidth = c.stripeWidth;
        config.left = config.right = 3 * c.stripeWidth;
        config.colorIndex = c.colorIndex;
        Prepare(config);
        CJob generator;
        ASSERT_TRUE(generator.Initialize_InkStripePrepare());
        generator.Band_Add(1, 0, c.dir);
        generator.Band_Add(3, 0, c.dir);
        ASSERT_TRUE(generator.Run_PrepareData_RestUnitId());
        const auto added = generator.Added(2);
        ASSERT_EQ(added.size(), 1u);
        const CBandData& band = *added[0];
        EXPECT_EQ(band.Width(), 16);
        EXPECT_EQ(band.Height(), c.height);
        EXPECT_EQ(band.BitsPerPixel(), c.bitsPerPixel);
        // The unit has no stripe band of its own: the common one's bytes.
        EXPECT_EQ(Param().InkStripeColorData_Get(2), Param().InkStripeColorData_Get(-5));
        EXPECT_EQ(SetLines(band), c.lines);
    }
}

// Spit slots (set on the generator: the settings make them only without ink stripes). By unit with b 2
// and L = 12 + 20 + 8 (+ 6) X positions; by pixel the band gets no geometry and no data.
TEST_F(RestUnitStripe, SpitSlotLines)
{
    struct SCase
    {
        const char* what;
        int layout, left, right;
        EScanDirection_X dir;
        int height;
        std::vector<int> lines;
    };
    const auto L2R = EScanDirection_X::Left2Right;
    const auto R2L = EScanDirection_X::Right2Left;
    const SCase cases[] = {
        // Left slot of 5 pixels from 2 * 7: lines 14 to 23.
        {"left, L2R", 1, 8, 0, L2R, 80, Lines(14, 10)},
        // Right slot ends (12 - 7) * 2 lines before the end of 92 lines.
        {"both, L2R", 1, 8, 6, L2R, 92, Join(Lines(14, 10), Lines(72, 10))},
        // Left: 92 - (12 - 5) * 2 - 10; right from 5 * 2.
        {"both, R2L", 1, 8, 6, R2L, 92, Join(Lines(68, 10), Lines(10, 10))},
        {"by pixel", 2, 8, 6, L2R, 0, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        SConfig config;
        config.layout = c.layout;
        config.bits = 2;
        config.left = config.right = 0;
        Prepare(config);
        CJob generator;
        ASSERT_TRUE(generator.Initialize_InkStripePrepare());
        generator.m_spitSlotParam = {c.left, c.right, 5, 0};
        generator.Band_Add(1, 0, c.dir);
        generator.Band_Add(3, 0, c.dir);
        ASSERT_TRUE(generator.Run_PrepareData_RestUnitId());
        const auto added = generator.Added(2);
        ASSERT_EQ(added.size(), 1u);
        const CBandData& band = *added[0];
        EXPECT_EQ(band.Height(), c.height);
        EXPECT_EQ(band.m_validLen, c.height * band.BytesPerLine());
        if (c.height > 0)
        {
            EXPECT_EQ(band.BitsPerPixel(), 1);
            EXPECT_EQ(SetLines(band), c.lines);
        }
    }
}

// With X white skipping every rest-unit band is marked empty with both empty-pixel counts the X-pass
// width, so it never lowers the board band's counts.
TEST_F(RestUnitStripe, XWhiteSkippingMarksRestUnitBandsEmpty)
{
    Prepare(SConfig{});
    CJob generator;
    generator.m_jumpWhite = true;
    ASSERT_TRUE(generator.Initialize_InkStripePrepare());
    generator.Band_Add(2);
    ASSERT_TRUE(generator.Run_PrepareData_RestUnitId());
    const auto added = generator.Added(1);
    ASSERT_EQ(added.size(), 2u);
    for (const CBandData* band : added)
    {
        EXPECT_TRUE(band->empty());
        EXPECT_EQ(band->emptyPixel_start(), 20);
        EXPECT_EQ(band->emptyPixel_end(), 20);
        EXPECT_FALSE(SetLines(*band).empty()); // the stripes are still drawn
    }
}

// Kinds 11 and 12 lay the rest-unit band out through the unit transform: a Lo1 band of one byte per
// nozzle, a Lo2 band of two bit planes. A band the transform refuses (a 1-bit job on a printer that
// takes 1 bit: not the 2 bits the turn needs) is left out, named in the log, and the step goes on.
TEST_F(RestUnitStripe, LoKindsUseTheUnitTransform)
{
    struct SCase
    {
        const char* what;
        int kind, targetBits;
        bool kept;
        int width, bitsPerPixel;
    };
    const SCase cases[] = {
        {"kind 11", 11, 2, true, 16, 8},
        {"kind 12", 12, 2, true, 32, 1},
        {"kind 11, 1-bit printer", 11, 1, false, 0, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        SConfig config;
        config.kind = c.kind;
        config.targetBits = c.targetBits;
        Prepare(config);
        CJob generator;
        ASSERT_TRUE(generator.Initialize_InkStripePrepare());
        generator.Band_Add(1);
        generator.Band_Add(3);
        CErrorLogMark mark;
        ASSERT_TRUE(generator.Run_PrepareData_RestUnitId());
        const auto added = generator.Added(2);
        if (!c.kept)
        {
            EXPECT_TRUE(added.empty());
            EXPECT_TRUE(mark.Has("rest-unit band of unitId = 2, left out")) << mark.Text();
            continue;
        }
        ASSERT_EQ(added.size(), 1u);
        const CBandData& band = *added[0];
        EXPECT_EQ(band.Width(), c.width);
        EXPECT_EQ(band.BitsPerPixel(), c.bitsPerPixel);
        EXPECT_EQ(band.UnitId(), 2);
        // Some line carries the stripe.
        bool inked = false;
        for (int i = 0; i < band.m_validLen && !inked; ++i)
            inked = band.m_buffer[i] != 0;
        EXPECT_TRUE(inked);
    }
}

// A stripe or slot that would reach outside the band fails the step, names the values and writes
// nothing; bands made before stay in the set (the generator deletes them).
TEST_F(RestUnitStripe, LinesOutsideTheBandFailTheStep)
{
    struct SCase
    {
        const char* what;
        int colorIndex;  // unit 2's stripe slot
        int slotWidth;   // 0: stripes, else a left spit slot of that width
        const char* logged;
    };
    const SCase cases[] = {
        // Right stripe at 56 - ((3 - 5) * 4 - 7 + 12) = 59 of 56 lines.
        {"slot 5 of 3", 5, 0, "stripe of 8 bytes at line 59 of 56 lines"},
        // The left stripe at -3 * 4 + 7.
        {"slot -3", -3, 0, "at line -5 of 56 lines"},
        {"spit slot wider than the band", 1, 40, "80 slot lines at line 14 of 80 lines"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        SConfig config;
        config.colorIndex = c.colorIndex;
        config.layout = c.slotWidth > 0 ? 1 : 2;
        config.bits = c.slotWidth > 0 ? 2 : 1;
        if (c.slotWidth > 0)
            config.left = config.right = 0;
        // By pixel, 16 nozzles of 1 bit: the stripe's 4 lines are 8 bytes.
        Prepare(config);
        CJob generator;
        ASSERT_TRUE(generator.Initialize_InkStripePrepare());
        if (c.slotWidth > 0)
            generator.m_spitSlotParam = {8, 0, c.slotWidth, 0};
        generator.Band_Add(1);
        generator.Band_Add(3);
        CErrorLogMark mark;
        EXPECT_FALSE(generator.Run_PrepareData_RestUnitId());
        EXPECT_TRUE(mark.Has(c.logged)) << mark.Text();
        EXPECT_TRUE(generator.Added(2).empty());
    }
}

// The Lo stripes of both generator kinds, called directly on a 64-pixel band of 2 bits: the pixels of the
// unit's slot set in every line, nothing else. oL 7, oR 3, mL 12, mR 9, k 1 of 3 slots of 4 pixels.
TEST_F(RestUnitStripe, LoStripePositionsOfBothGenerators)
{
    SConfig config;
    config.bits = 2;
    Prepare(config);
    CTestGenerator<Unit2Board_Normal_Job> job;
    CTestGenerator<Unit2Board_Lo2_Pattern> pattern;
    using Side = bool (UnitData2BoardData_Base::*)(CBandData&);
    struct SCase
    {
        const char* what;
        UnitData2BoardData_Base* generator;
        Side side;
        EScanDirection_X dir;
        int x; // first pixel set
    };
    const auto L2R = EScanDirection_X::Left2Right;
    const auto R2L = EScanDirection_X::Right2Left;
    const Side left = &UnitData2BoardData_Base::AddInkStripe_U_Left;
    const Side right = &UnitData2BoardData_Base::AddInkStripe_U_Right;
    const SCase cases[] = {
        {"job left, L2R", &job, left, L2R, 64 - 7 - 8},        // Wd - oL - (k + 1) w
        {"job left, R2L", &job, left, R2L, 64 + 3 - 9 - 8},    // Wd + oR - mR - (k + 1) w
        {"job right, L2R", &job, right, L2R, 12 - 7 + 4},      // mL - oL + (n - k - 1) w
        {"job right, R2L", &job, right, R2L, 3 + 4},           // oR + (n - k - 1) w
        {"pattern left, L2R", &pattern, left, L2R, 7 + 4},     // oL + k w
        {"pattern left, R2L", &pattern, left, R2L, 9 - 3 + 4}, // mR - oR + k w
        {"pattern right, L2R", &pattern, right, L2R, 64 + 7 - 12 - 8}, // Wd + oL - mL - (n - k) w
        {"pattern right, R2L", &pattern, right, R2L, 64 - 3 - 8},      // Wd - oR - (n - k) w
    };
    auto values = [](auto& generator, EScanDirection_X dir, int colorIndex) {
        generator.m_firstBandScanDir = dir;
        generator.m_inkStripeParam.colorIndex = colorIndex;
        generator.m_unitXOffset_Left2Right = 7;
        generator.m_unitXOffset_Right2Left = 3;
        generator.m_xMaxOffset_Left2Right = 12;
        generator.m_xMaxOffset_Right2Left = 9;
    };
    ASSERT_TRUE(job.Initialize_InkStripePrepare());
    ASSERT_TRUE(pattern.Initialize_InkStripePrepare());
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        values(job, c.dir, 1);
        values(pattern, c.dir, 1);
        CBandData band;
        ASSERT_TRUE(band.Create(64, 3, 2, 2));
        ASSERT_TRUE((c.generator->*c.side)(band));
        for (int y = 0; y < band.Height(); ++y)
            for (int x = 0; x < band.Width(); ++x)
            {
                const bool inStripe = x >= c.x && x < c.x + 4;
                EXPECT_EQ(stripetest::Bit(band, y, 2 * x), inStripe) << "line " << y << ", pixel " << x;
                EXPECT_EQ(stripetest::Bit(band, y, 2 * x + 1), inStripe) << "line " << y << ", pixel " << x;
            }
    }
    // A stripe whose pixels leave the line fails and writes nothing; a side of width 0 draws nothing.
    values(job, L2R, 20);
    CBandData band;
    ASSERT_TRUE(band.Create(64, 3, 2, 2));
    CErrorLogMark mark;
    EXPECT_FALSE(job.AddInkStripe_U_Left(band));
    EXPECT_TRUE(mark.Has("stripe of 4 pixels at pixel -27 of 64")) << mark.Text();
    job.m_inkStripeParam.leftWidth = 0;
    EXPECT_TRUE(job.AddInkStripe_U_Left(band));
    EXPECT_TRUE(SetLines(band).empty());
}

// Without the single stripe line (no ink-stripe data) a Lo stripe fails in both generators.
TEST_F(RestUnitStripe, LoStripeWithoutStripeLineFails)
{
    CTestGenerator<Unit2Board_Normal_Job> job;
    CTestGenerator<Unit2Board_Normal_Pattern> pattern;
    for (UnitData2BoardData_Base* generator : {static_cast<UnitData2BoardData_Base*>(&job),
                                               static_cast<UnitData2BoardData_Base*>(&pattern)})
    {
        job.m_inkStripeParam.leftWidth = pattern.m_inkStripeParam.leftWidth = 8;
        job.m_inkStripeParam.stripeWidth = pattern.m_inkStripeParam.stripeWidth = 4;
        CBandData band;
        ASSERT_TRUE(band.Create(64, 3, 2, 2));
        CErrorLogMark mark;
        EXPECT_FALSE(generator->AddInkStripe_U_Left(band));
        EXPECT_TRUE(mark.Has("failure: no stripe line")) << mark.Text();
    }
}
// A job generator run with unit 2 missing from every band set: each board band maps units 1 and 3 and
// the rest-unit band of unit 2 (as the step makes it alone), every pooled band goes back to its pool and
// the rest-unit bands are freed with their band sets.
TEST_F(RestUnitStripe, GeneratorRunMapsTheRestUnitBand)
{
    SConfig config;
    config.layout = 1; // by unit, 1 bit: 56 lines of 16 nozzles, as the unit bands
    Prepare(config);
    maptest::Words_Set({7, 8, 1, 0});
    SRipJobInfo job;
    job.BitsPerPixel = 1;
    ASSERT_TRUE(Param().JobInfo(job));
    ASSERT_TRUE(Param().DotSizeMode(EDotSizeMode::_3_Big));
    generatortest::MapIds_Set({{1, 1}, {2, 2}, {3, 3}});
    generatortest::LineThreads_Set(2);
    CTiberonClock::SpeedFactor_Set(10);

    std::vector<std::unique_ptr<generatortest::SProducer>> producers;
    UnitData2BoardData_Job::SInParam param;
    for (const int unit : {1, 3})
    {
        auto producer = std::make_unique<generatortest::SProducer>(2);
        for (int s = 0; s < 3; ++s)
        {
            producer->bands.push_back(generatortest::Unit_Make(16, 56, unit, 10u * s + unit));
            producer->bands.back()->Index_Set(s);
        }
        param.inputProcessor_list.push_back(producer->pool.get());
        producers.push_back(std::move(producer));
    }
    // The rest-unit band the step makes for these band sets.
    CJob alone;
    ASSERT_TRUE(alone.Initialize_InkStripePrepare());
    alone.Band_Add(1, 0, EScanDirection_X::Left2Right);
    alone.Band_Add(3, 0, EScanDirection_X::Left2Right);
    ASSERT_TRUE(alone.Run_PrepareData_RestUnitId());
    ASSERT_EQ(alone.Added(2).size(), 1u);
    const CBandData& rest = *alone.Added(2)[0];
    ASSERT_EQ(rest.Height(), 56);

    for (auto& producer : producers)
        producer->Start();
    Unit2Board_Normal_Job generator(EDotSizeMode::_3_Big);
    ASSERT_TRUE(generator.Create(param));
    const generatortest::SDrained out = generatortest::Drain(generator);
    EXPECT_TRUE(out.complete);
    EXPECT_TRUE(generator.Wait_Exit(30000));
    ASSERT_EQ(out.bands.size(), 3u);
    for (int s = 0; s < 3; ++s)
    {
        SCOPED_TRACE("band set " + std::to_string(s));
        const auto expected = generatortest::Board_Expected(
            {producers[0]->bands[size_t(s)].get(), producers[1]->bands[size_t(s)].get(), &rest}, 56,
            {7, 8, 1, 0});
        EXPECT_TRUE(generatortest::Bytes_Equal(*out.bands[size_t(s)], *expected));
    }
    for (auto& producer : producers)
    {
        producer->Join();
        EXPECT_TRUE(producer->AllBack());
    }
    CTiberonClock::SpeedFactor_Set(1);
}
} // namespace
