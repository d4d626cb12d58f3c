// Unit origin-to-destination transforms outside the Lo procedures: the driver's choice of class, the
// by-pixel and by-unit destinations with their margins and ink stripes, abandoned nozzles, and the
// refusals (unit direction, stripe data, stripes or margins that would reach outside the band).
#include <string>
#include <typeinfo>

#include "COriginUnitData2DestUnitData.h"
#include "Origin2DestSupport.h"
#include "Unit_Origin2Dest_Lo1_Job.h"
#include "Unit_Origin2Dest_Lo1_Pattern.h"
#include "Unit_Origin2Dest_Lo2_Pattern.h"
#include "Unit_Origin2Dest_Pattern_ByPixel.h"
#include "Unit_Origin2Dest_Pattern_ByUnit.h"

using namespace origin2desttest;
using settingstest::CErrorLogMark;

namespace origin2desttest
{
constexpr auto L2R = EScanDirection_X::Left2Right;
constexpr auto R2L = EScanDirection_X::Right2Left;
constexpr auto F2B = EUnitDirection::Forward;
constexpr auto B2F = EUnitDirection::Backward;

// A stripe run in the destination: first X position and count of X positions.
struct SRun
{
    int first, count;
};

class Origin2Dest : public COrigin2DestTest
{
protected:
    // Checks every X position of the destination: the origin's columns from dataStart onward (from the
    // rightmost when columnsReversed), the nozzles in the order of the unit direction, the stripe runs
    // holding the stripe band's lines, and all else blank. byUnit: b 1-bit lines per X position, the
    // pixel's most significant bit first.
    static void Expect_Destination(const CBandData& dest, const CBandData& origin, bool byUnit, int dataStart,
                                   bool columnsReversed, const std::vector<SRun>& stripes, const CBandData* stripeBand)
    {
        const int b = origin.BitsPerPixel();
        const int per = byUnit ? b : 1;
        const int width = origin.Width(), nozzles = origin.Height();
        ASSERT_EQ(dest.Width(), nozzles);
        ASSERT_EQ(dest.BitsPerPixel(), byUnit ? 1 : b);
        ASSERT_EQ(dest.Height() % per, 0);
        for (int g = 0; g < dest.Height() / per; ++g)
        {
            SCOPED_TRACE("X position " + std::to_string(g));
            if (g >= dataStart && g < dataStart + width)
            {
                const int column = columnsReversed ? width - 1 - (g - dataStart) : g - dataStart;
                for (int j = 0; j < nozzles; ++j)
                {
                    const int at = origin.UnitDir() == F2B ? nozzles - 1 - j : j;
                    const int value = Pixel_Get(origin, column, j);
                    if (!byUnit)
                        EXPECT_EQ(Pixel_Get(dest, at, g), value) << "nozzle " << j;
                    else
                        for (int k = 0; k < b; ++k)
                            EXPECT_EQ(Pixel_Get(dest, at, int64_t(g) * b + k), (value >> (b - 1 - k)) & 1)
                                << "nozzle " << j << " bit " << k;
                }
                continue;
            }
            bool inStripe = false;
            for (const SRun& run : stripes)
                if (g >= run.first && g < run.first + run.count)
                {
                    inStripe = true;
                    ASSERT_NE(stripeBand, nullptr);
                    EXPECT_EQ(Lines(dest, g * per, per), Lines(*stripeBand, (g - run.first) * per, per));
                }
            if (!inStripe)
            {
                for (int k = 0; k < per; ++k)
                    EXPECT_TRUE(LineZero(dest, g * per + k));
            }
        }
    }

    // A destination with content of its own, to see that a refusal leaves it alone.
    static CBandData Destination_Marked()
    {
        CBandData dest;
        EXPECT_TRUE(dest.Create(5, 4, 1, 1));
        for (int i = 0; i < dest.m_validLen; ++i)
            dest.m_buffer[i] = uint8_t(0xA0 + i);
        return dest;
    }

    static void Expect_Untouched(const CBandData& dest)
    {
        ASSERT_EQ(dest.Width(), 5);
        ASSERT_EQ(dest.Height(), 4);
        ASSERT_EQ(dest.m_validLen, 4);
        for (int i = 0; i < dest.m_validLen; ++i)
            EXPECT_EQ(dest.m_buffer[i], uint8_t(0xA0 + i));
    }
};

// A by-pixel transform whose margins a test sets after the job parameters' own.
class ByPixel_Margins : public Unit_Origin2Dest_Pattern_ByPixel
{
public:
    int left = 0, right = 0;

protected:
    bool Init_CurBandParam(bool applyMargins) override
    {
        if (!Unit_Origin2Dest_Pattern_ByPixel::Init_CurBandParam(applyMargins))
            return false;
        m_leftOffset = left;
        m_rightOffset = right;
        m_leftExtent = left;
        m_rightExtent = right;
        return true;
    }
};

TEST_F(Origin2Dest, DriverChoosesTheClassBySettings)
{
    struct Row
    {
        int kind;
        bool isPattern;
        int layout;
        const std::type_info* type; // null: none
    };
    const Row rows[] = {
        {11, true, 0, &typeid(Unit_Origin2Dest_Lo1_Pattern)},
        {13, true, 2, &typeid(Unit_Origin2Dest_Lo1_Pattern)},
        {14, true, 1, &typeid(Unit_Origin2Dest_Lo1_Pattern)},
        {11, false, 2, &typeid(Unit_Origin2Dest_Lo1_Job)},
        {13, false, 0, &typeid(Unit_Origin2Dest_Lo1_Job)},
        {14, false, 1, &typeid(Unit_Origin2Dest_Lo1_Job)},
        {12, true, 1, &typeid(Unit_Origin2Dest_Lo2_Pattern)},
        {12, false, 0, &typeid(Unit_Origin2Dest_Lo2_Pattern)},
        {7, true, 1, &typeid(Unit_Origin2Dest_Pattern_ByUnit)},
        {7, false, 1, &typeid(Unit_Origin2Dest_Pattern_ByUnit)},
        {0, true, 2, &typeid(Unit_Origin2Dest_Pattern_ByPixel)},
        {10, false, 2, &typeid(Unit_Origin2Dest_Pattern_ByPixel)},
        {7, true, 0, nullptr},
        {15, false, 3, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE("kind " + std::to_string(row.kind) + " layout " + std::to_string(row.layout) +
                     (row.isPattern ? " pattern" : " job"));
        Words_Set(row.kind, row.layout, 2);
        const auto transform = COriginUnitData2DestUnitData::Create(row.isPattern);
        if (!row.type)
        {
            EXPECT_EQ(transform, nullptr);
            // The driver then fails and leaves the destination alone.
            const auto origin = Origin_Make(4, 3, 2, 0, F2B, L2R, 1);
            CBandData dest = Destination_Marked();
            CErrorLogMark log;
            EXPECT_FALSE(
                COriginUnitData2DestUnitData::OriginUnitData2DestUnitData(*origin, dest, EDotSizeMode::_3_Big, true));
            EXPECT_TRUE(log.Has(",OriginUnitData2DestUnitData,")) << log.Text();
            Expect_Untouched(dest);
            continue;
        }
        ASSERT_NE(transform, nullptr);
        EXPECT_EQ(typeid(*transform), *row.type);
    }
}

TEST_F(Origin2Dest, DestinationLayout)
{
    const SStripe slot1of3{12, 12, 4, 3, 1};
    struct Row
    {
        const char* what;
        int layout;   // 1 by unit, 2 by pixel
        bool offsets; // the spread offsets, else none
        SStripe stripe;
        int unit, width, bits;
        EUnitDirection dir;
        EScanDirection_X scan;
        int height; // X positions of the destination
        int dataStart;
        std::vector<SRun> stripes;
    };
    const Row rows[] = {
        // The 2 x 3 band: line 0 holds column 0 (right to left: column 1), nozzle 0 at position 2
        // front to back and at 0 back to front.
        {"2x3 front to back, left to right", 2, false, {}, 0, 2, 2, F2B, L2R, 2, 0, {}},
        {"2x3 back to front, left to right", 2, false, {}, 0, 2, 2, B2F, L2R, 2, 0, {}},
        {"2x3 front to back, right to left", 2, false, {}, 0, 2, 2, F2B, R2L, 2, 0, {}},
        {"2x3 back to front, right to left", 2, false, {}, 0, 2, 2, B2F, R2L, 2, 0, {}},
        {"1-bit back to front", 2, false, {}, 2, 9, 1, B2F, L2R, 9, 0, {}},
        // Unit 1: offset 5 of 8 left to right (5 blank, data, 3 blank), 2 of 6 right to left.
        {"offset 5 of 8", 2, true, {}, 1, 4, 2, F2B, L2R, 12, 5, {}},
        {"offset 2 of 6", 2, true, {}, 1, 4, 2, B2F, R2L, 10, 2, {}},
        // Slot 1 of 3 slots of 4: the left stripe from m_leftOffset + 4, the right one ending
        // 4 + m_rightOffset before the end; right to left the slots keep their left-to-right order.
        {"stripes left to right", 2, true, slot1of3, 1, 4, 2, F2B, L2R, 36, 17, {{9, 4}, {25, 4}}},
        {"stripes right to left", 2, true, slot1of3, 1, 4, 2, B2F, R2L, 34, 14, {{22, 4}, {6, 4}}},
        {"left stripe only", 2, true, {8, 0, 4, 2, 0}, 0, 3, 1, F2B, L2R, 19, 8, {{0, 4}}},
        {"negative stripe width is none", 2, true, {-5, 0, 4, 2, 0}, 0, 3, 1, F2B, L2R, 11, 0, {}},
        // By unit: each X position is b lines, the high bit first whatever the unit direction.
        {"by unit 2-bit front to back", 1, false, {}, 0, 3, 2, F2B, L2R, 3, 0, {}},
        {"by unit 2-bit back to front", 1, false, {}, 0, 3, 2, B2F, L2R, 3, 0, {}},
        {"by unit right to left", 1, false, {}, 0, 3, 2, B2F, R2L, 3, 0, {}},
        {"by unit 1-bit", 1, false, {}, 0, 5, 1, F2B, R2L, 5, 0, {}},
        {"by unit stripes left to right", 1, true, slot1of3, 1, 4, 2, B2F, L2R, 36, 17, {{9, 4}, {25, 4}}},
        {"by unit stripes right to left", 1, true, slot1of3, 1, 4, 2, F2B, R2L, 34, 14, {{22, 4}, {6, 4}}},
    };
    uint32_t seed = 10;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        SMachine machine;
        machine.layout = row.layout;
        machine.jobBits = row.bits;
        machine.unidir = row.offsets ? SMachine::Spread() : SMachine::Level();
        machine.stripesOn = row.stripe.width > 0;
        machine.stripe = row.stripe;
        Machine_Set(machine);
        const auto origin = Origin_Make(row.width, 3, row.bits, row.unit, row.dir, row.scan, ++seed, true);
        CBandData dest;
        ASSERT_TRUE(
            COriginUnitData2DestUnitData::OriginUnitData2DestUnitData(*origin, dest, EDotSizeMode::_3_Big, false));
        const bool byUnit = row.layout == 1;
        EXPECT_EQ(dest.Height(), row.height * (byUnit ? row.bits : 1));
        Expect_Destination(dest, *origin, byUnit, row.dataStart, row.scan == R2L, row.stripes,
                           Param().InkStripeColorData_Get(row.unit));
        // The origin's attributes with the scan direction.
        EXPECT_EQ(dest.UnitId(), row.unit);
        EXPECT_EQ(dest.MapId(), 7);
        EXPECT_EQ(dest.Index(), 3);
        EXPECT_EQ(dest.UnitDir(), row.dir);
        EXPECT_EQ(dest.ScanDir_X(), row.scan);
    }
}

// A unit's own stripe band (the by-unit form makes one for a group unit with abandoned nozzles) is the
// one copied; the other units get the common band.
TEST_F(Origin2Dest, UnitStripeBandOfItsOwn)
{
    ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().ItemInfo_list_Set({{1, {0}}}, false));
    CColorGroupInfo group;
    group.Key = L"G";
    group.Items = {{0, 0, 0, 1, 1}};
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false));
    ASSERT_TRUE(Param().Init_ColorGroupInfo(L"G"));
    SMachine machine;
    machine.layout = 1;
    machine.stripesOn = true;
    machine.stripe = {4, 0, 4, 1, 0};
    Machine_Set(machine);
    const CBandData* own = Param().InkStripeColorData_Get(1);
    ASSERT_NE(own, Param().InkStripeColorData_Get(0));
    for (const int unit : {0, 1})
    {
        SCOPED_TRACE(unit);
        const auto origin = Origin_Make(2, 3, 2, unit, F2B, L2R, 5, true);
        CBandData dest;
        ASSERT_TRUE(
            COriginUnitData2DestUnitData::OriginUnitData2DestUnitData(*origin, dest, EDotSizeMode::_3_Big, true));
        const int left = unit == 0 ? 0 : 5;
        EXPECT_EQ(Lines(dest, left * 2, 8), Lines(*Param().InkStripeColorData_Get(unit), 0, 8));
    }
}

// Without margins, a front-to-back unit scanned left to right is the origin turned clockwise: the
// opposite turn gives the origin back, less its abandoned nozzles (indexes beyond the band skipped).
TEST_F(Origin2Dest, ByPixelUndoneByTheOppositeTurn)
{
    for (const int bits : {1, 2})
    {
        SCOPED_TRACE(bits);
        SMachine machine;
        machine.nozzles = 37;
        machine.unidir = SMachine::Level();
        Machine_Set(machine);
        ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().ItemInfo_list_Set({{2, {1, 36, 37, 400, -1}}}, false));
        const auto origin = Origin_Make(53, 37, bits, 2, F2B, L2R, 77 + bits);
        CBandData dest, back;
        ASSERT_TRUE(
            COriginUnitData2DestUnitData::OriginUnitData2DestUnitData(*origin, dest, EDotSizeMode::_3_Big, false));
        ASSERT_TRUE(dest.Rotate_Anticlockwise90(back));
        CBandData expected = *origin;
        std::memset(expected.m_buffer + 1 * expected.BytesPerLine(), 0, size_t(expected.BytesPerLine()));
        std::memset(expected.m_buffer + 36 * expected.BytesPerLine(), 0, size_t(expected.BytesPerLine()));
        EXPECT_EQ(back.Width(), 53);
        EXPECT_EQ(back.Height(), 37);
        EXPECT_EQ(unitstagetest::Bytes(back), unitstagetest::Bytes(expected));
        // The caller's band is not touched.
        EXPECT_FALSE(LineZero(*origin, 1));
    }
}

TEST_F(Origin2Dest, Refusals)
{
    struct Row
    {
        const char* what;
        int layout;
        SStripe stripe;
        bool stripesOn;
        int unit;
        EUnitDirection dir;
        EScanDirection_X scan;
        int bits;
        const char* logged;
        bool untouched; // refused before the destination is made
    };
    const Row rows[] = {
        {"unit direction 0", 2, {}, false, 0, EUnitDirection::None, L2R, 2, ",Origin_Check,", true},
        {"unit direction 3", 1, {}, false, 0, EUnitDirection(3), L2R, 2, ",Origin_Check,", true},
        {"scan direction 0", 2, {}, false, 0, F2B, EScanDirection_X::None, 2, ",CopyOneBand,", false},
        {"scan direction 0 by unit", 1, {}, false, 0, F2B, EScanDirection_X::None, 2, ",CopyOneBand,", false},
        {"stripe width without a stripe band", 2, {8, 0, 0, 2, 0}, true, 0, F2B, L2R, 2, ",StripeBand_Copy,", false},
        {"4-bit origin", 2, {}, false, 0, F2B, L2R, 4, ",Rotate,", true},
        // Slots outside their stripe put the copy outside the band: refused, nothing written there.
        {"right stripe past the end", 2, {0, 8, 4, 2, 3}, true, 2, F2B, L2R, 2, ",StripeBand_Copy,", false},
        {"left stripe before the start", 2, {8, 0, 4, 2, 5}, true, 0, B2F, R2L, 2, ",StripeBand_Copy,", false},
        {"negative slot", 1, {8, 0, 4, 2, -1}, true, 0, F2B, L2R, 2, ",StripeBand_Copy,", false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        SMachine machine;
        machine.layout = row.layout;
        machine.stripesOn = row.stripesOn;
        machine.stripe = row.stripe;
        Machine_Set(machine);
        const auto origin = Origin_Make(3, 3, row.bits, row.unit, row.dir, row.scan, 3);
        CBandData dest = Destination_Marked();
        CErrorLogMark log;
        EXPECT_FALSE(
            COriginUnitData2DestUnitData::OriginUnitData2DestUnitData(*origin, dest, EDotSizeMode::_3_Big, true));
        EXPECT_TRUE(log.Has(row.logged)) << log.Text();
        EXPECT_TRUE(log.Has(",OriginUnitData2DestUnitData,")) << log.Text();
        if (row.untouched)
            Expect_Untouched(dest);
    }

    // Stripe parameters that cannot be read (no stripe data with the colour group released).
    Machine_Set(SMachine{});
    ASSERT_TRUE(Param().ColorGroup_Release());
    const auto origin = Origin_Make(3, 3, 2, 0, F2B, L2R, 3);
    CBandData dest = Destination_Marked();
    CErrorLogMark log;
    EXPECT_FALSE(COriginUnitData2DestUnitData::OriginUnitData2DestUnitData(*origin, dest, EDotSizeMode::_3_Big, true));
    EXPECT_TRUE(log.Has(",Margins_Init,")) << log.Text();
    Expect_Untouched(dest);
}

// Negative margins (a unit offset above its direction's largest) are refused before the destination
// is made; margins of 0 and above go through.
TEST_F(Origin2Dest, NegativeMarginsRefused)
{
    Machine_Set(SMachine{});
    const auto origin = Origin_Make(4, 3, 2, 1, F2B, L2R, 8, true);
    struct Row
    {
        int left, right;
        bool ok;
    };
    for (const Row& row : {Row{-3, 2, false}, Row{2, -1, false}, Row{0, 0, true}, Row{1, 2, true}})
    {
        SCOPED_TRACE(std::to_string(row.left) + ", " + std::to_string(row.right));
        ByPixel_Margins transform;
        transform.left = row.left;
        transform.right = row.right;
        CBandData dest = Destination_Marked();
        CErrorLogMark log;
        EXPECT_EQ(transform.OriginUnitData2DestUnitData(*origin, dest, EDotSizeMode::_3_Big, true), row.ok);
        if (!row.ok)
        {
            EXPECT_TRUE(log.Has(",Margins_Check,")) << log.Text();
            Expect_Untouched(dest);
            continue;
        }
        EXPECT_EQ(dest.Height(), 4 + row.left + row.right);
        Expect_Destination(dest, *origin, false, row.left, false, {}, nullptr);
    }
}

} // namespace origin2desttest
