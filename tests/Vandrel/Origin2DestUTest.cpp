// Unit transforms of the Lo procedures: bit-depth conversion, widening, the completed band's line
// layout (pattern and job), the byte-wise and bit-plane turns chosen by class, scan and unit
// direction, and the refusals.
#include <string>

#include "COriginUnitData2DestUnitData.h"
#include "Origin2DestSupport.h"
#include "Unit_Origin2Dest_Lo1_Job.h"
#include "Unit_Origin2Dest_Lo1_Pattern.h"
#include "Unit_Origin2Dest_Lo2_Pattern.h"

using namespace origin2desttest;
using settingstest::CErrorLogMark;

namespace origin2destutest
{
constexpr auto L2R = EScanDirection_X::Left2Right;
constexpr auto R2L = EScanDirection_X::Right2Left;
constexpr auto F2B = EUnitDirection::Forward;
constexpr auto B2F = EUnitDirection::Backward;

// A transform whose working bands the tests read, and whose margins they may override.
template <class T> class Probe : public T
{
public:
    using T::m_completedBand;
    using T::m_convertedBand;
    using T::m_extendedBand;
    static bool Copy(const CBandData& extended, CBandData& completed, int64_t pixel)
    {
        return T::Lines_BitCopy(extended, completed, pixel);
    }
    int negativeRight = 0;

protected:
    bool Init_CurBandParam(bool applyMargins) override
    {
        if (!T::Init_CurBandParam(applyMargins))
            return false;
        if (negativeRight < 0)
        {
            this->m_rightOffset = negativeRight;
            this->m_rightExtent = negativeRight;
        }
        return true;
    }
};

enum class EClass
{
    Lo1_Job,
    Lo1_Pattern,
    Lo2_Pattern
};

std::unique_ptr<Unit_Origin2Dest_U> Make(EClass kind)
{
    switch (kind)
    {
    case EClass::Lo1_Job:
        return std::make_unique<Probe<Unit_Origin2Dest_Lo1_Job>>();
    case EClass::Lo1_Pattern:
        return std::make_unique<Probe<Unit_Origin2Dest_Lo1_Pattern>>();
    default:
        return std::make_unique<Probe<Unit_Origin2Dest_Lo2_Pattern>>();
    }
}

// The completed band of any of the probes.
const CBandData& Completed(Unit_Origin2Dest_U& transform)
{
    if (auto* p = dynamic_cast<Probe<Unit_Origin2Dest_Lo1_Job>*>(&transform))
        return p->m_completedBand;
    if (auto* p = dynamic_cast<Probe<Unit_Origin2Dest_Lo1_Pattern>*>(&transform))
        return p->m_completedBand;
    return dynamic_cast<Probe<Unit_Origin2Dest_Lo2_Pattern>&>(transform).m_completedBand;
}

class Origin2DestU : public COrigin2DestTest
{
protected:
    // The machine of a Lo procedure (kind 11) at 2 bits per pixel; unit 1 sits 3 pixels right of
    // unit 0 left to right (offsets 3 and 0, the largest 3), both at 0 right to left.
    static SMachine Lo_Machine(SStripe stripe = {}, int printerBits = 2, int jobBits = 2)
    {
        SMachine machine;
        machine.kind = 11;
        machine.layout = 2;
        machine.printerBits = printerBits;
        machine.jobBits = jobBits;
        machine.unidir = {{0, {0, 0}}, {1, {3, 0}}, {2, {0, 0}}};
        machine.stripesOn = stripe.left > 0 || stripe.right > 0 || stripe.width > 0;
        machine.stripe = stripe;
        return machine;
    }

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
        ASSERT_EQ(dest.m_validLen, 4);
        for (int i = 0; i < dest.m_validLen; ++i)
            EXPECT_EQ(dest.m_buffer[i], uint8_t(0xA0 + i));
    }
};

TEST_F(Origin2DestU, ConversionAndWidening)
{
    struct Row
    {
        const char* what;
        int bits, printerBits, width;
        int convertedBits, extendedWidth;
        bool ok; // 1-bit data stops at the turn, which needs 2 bits
    };
    const Row rows[] = {
        // 13 pixels of 2 bits: 26 bits, 4 aligned bytes, 16 pixels.
        {"2-bit 13 wide", 2, 2, 13, 2, 16, true},
        {"1-bit to the printer's 2 bits", 1, 2, 13, 2, 16, true},
        {"2-bit on a 1-bit printer stays", 2, 1, 17, 2, 32, true},
        {"1-bit on a 1-bit printer", 1, 1, 13, 1, 32, false},
        {"1-bit, printer word 5", 1, 5, 40, 1, 64, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        Machine_Set(Lo_Machine({}, row.printerBits, row.bits));
        ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().ItemInfo_list_Set({{0, {1}}}, false));
        const auto origin = Origin_Make(row.width, 3, row.bits, 0, F2B, L2R, 20, true);
        Probe<Unit_Origin2Dest_Lo1_Pattern> transform;
        CBandData dest;
        CErrorLogMark log;
        EXPECT_EQ(transform.OriginUnitData2DestUnitData(*origin, dest, EDotSizeMode::_3_Big, true), row.ok);
        if (!row.ok)
        {
            EXPECT_TRUE(log.Has(",RotateBand,")) << log.Text();
        }
        const CBandData& converted = transform.m_convertedBand;
        const CBandData& extended = transform.m_extendedBand;
        ASSERT_EQ(converted.BitsPerPixel(), row.convertedBits);
        ASSERT_EQ(extended.Width(), row.extendedWidth);
        EXPECT_EQ(extended.BitsPerPixel(), row.convertedBits);
        EXPECT_EQ(extended.BytesPerLine() % 4, 0);
        EXPECT_EQ(extended.UnitId(), 0);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < row.extendedWidth; ++x)
            {
                // Every origin pixel is set; nozzle 1 is abandoned; the added pixels are blank.
                int expected = 0;
                if (y != 1 && x < row.width)
                    expected = row.bits == 1 && row.convertedBits == 2 ? 3 : Pixel_Get(*origin, x, y);
                EXPECT_EQ(Pixel_Get(extended, x, y), expected) << x << ", " << y;
                if (x < row.width)
                {
                    EXPECT_EQ(Pixel_Get(converted, x, y), expected) << x << ", " << y;
                }
            }
    }
}

TEST_F(Origin2DestU, CompletedLineLayout)
{
    // Unit 1 left to right: m_leftOffset 3, m_rightOffset 0; 13 pixels widened to 16.
    struct Row
    {
        const char* what;
        EClass kind;
        SStripe stripe;
        int width; // of the completed band
        int dataStart;
        int stripeStart; // -1: none
    };
    const SStripe left{8, 0, 4, 2, 0}, right{0, 8, 4, 2, 1};
    const Row rows[] = {
        // Slot 0 of a left stripe of 2 slots of 4: pixels 3 to 6, the data from 11; as job data the
        // stripe sits at Wc - 7 to Wc - 4 and the data at 0.
        {"pattern, left stripe", EClass::Lo1_Pattern, left, 27, 11, 3},
        {"Lo2 pattern, left stripe", EClass::Lo2_Pattern, left, 27, 11, 3},
        {"job, left stripe", EClass::Lo1_Job, left, 27, 0, 20},
        // Slot 1 of a right stripe: the last slot reading left to right; a job line runs from the
        // right, so there it comes first.
        {"pattern, right stripe", EClass::Lo1_Pattern, right, 27, 3, 23},
        {"job, right stripe", EClass::Lo1_Job, right, 27, 8, 0},
        {"no stripes", EClass::Lo1_Job, {}, 19, 0, -1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        Machine_Set(Lo_Machine(row.stripe));
        const auto origin = Origin_Make(13, 3, 2, 1, B2F, L2R, 30, true);
        const auto transform = Make(row.kind);
        CBandData dest;
        ASSERT_TRUE(transform->OriginUnitData2DestUnitData(*origin, dest, EDotSizeMode::_3_Big, true));
        const CBandData& completed = Completed(*transform);
        ASSERT_EQ(completed.Width(), row.width);
        ASSERT_EQ(completed.BitsPerPixel(), 2);
        const CBandData* single = Param().InkStripe_SingleLine_Get();
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < row.width; ++x)
            {
                int expected = 0;
                if (x >= row.dataStart && x < row.dataStart + 13)
                    expected = Pixel_Get(*origin, x - row.dataStart, y);
                else if (row.stripeStart >= 0 && x >= row.stripeStart && x < row.stripeStart + 4)
                    expected = Pixel_Get(*single, x - row.stripeStart, 0);
                EXPECT_EQ(Pixel_Get(completed, x, y), expected) << x << ", " << y;
            }
        if (row.stripeStart >= 0)
        {
            EXPECT_EQ(Pixel_Get(*single, 0, 0), 3) << "the stripe starts inked";
        }
    }
}

// Each destination against a reference of its turn: Lo1 destination line i, byte k = completed byte
// column (i or B - 1 - i) of line (k or H - 1 - k); Lo2 line r = completed pixel column (r or
// W - 1 - r), the high bit of line n at bit (n or H - 1 - n), its low bit H further on.
TEST_F(Origin2DestU, TurnChosenByClassScanAndUnitDirection)
{
    struct Row
    {
        EClass kind;
        EScanDirection_X scan;
        EUnitDirection dir;
        bool rowReversed, columnReversed;
    };
    const Row rows[] = {
        {EClass::Lo1_Job, L2R, B2F, true, true},       {EClass::Lo1_Job, L2R, F2B, false, true},
        {EClass::Lo1_Job, R2L, B2F, true, false},      {EClass::Lo1_Job, R2L, F2B, false, false},
        {EClass::Lo1_Pattern, L2R, B2F, false, false}, {EClass::Lo1_Pattern, L2R, F2B, true, false},
        {EClass::Lo1_Pattern, R2L, B2F, false, true},  {EClass::Lo1_Pattern, R2L, F2B, true, true},
        {EClass::Lo2_Pattern, L2R, B2F, false, false}, {EClass::Lo2_Pattern, L2R, F2B, true, false},
        {EClass::Lo2_Pattern, R2L, B2F, false, true},  {EClass::Lo2_Pattern, R2L, F2B, true, true},
    };
    Machine_Set(Lo_Machine({12, 12, 4, 3, 1}));
    uint32_t seed = 40;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(int(row.kind)) + " scan " + std::to_string(int(row.scan)) + " dir " +
                     std::to_string(int(row.dir)));
        const auto origin = Origin_Make(21, 5, 2, 1, row.dir, row.scan, ++seed);
        origin->bitsPerPixel_actual(5);
        const auto transform = Make(row.kind);
        CBandData dest;
        ASSERT_TRUE(transform->OriginUnitData2DestUnitData(*origin, dest, EDotSizeMode::_3_Big, true));
        const CBandData& c = Completed(*transform);
        const int h = c.Height();
        EXPECT_EQ(dest.UnitId(), 1);
        EXPECT_EQ(dest.ScanDir_X(), row.scan);
        if (row.kind != EClass::Lo2_Pattern)
        {
            const int bytes = c.BytesPerLine();
            ASSERT_EQ(dest.Width(), h);
            ASSERT_EQ(dest.BitsPerPixel(), 8);
            ASSERT_EQ(dest.Height(), bytes);
            EXPECT_EQ(dest.bitsPerPixel_actual(), 2);
            for (int i = 0; i < bytes; ++i)
                for (int k = 0; k < h; ++k)
                {
                    const int line = row.rowReversed ? h - 1 - k : k;
                    const int column = row.columnReversed ? bytes - 1 - i : i;
                    ASSERT_EQ(dest.m_buffer[int64_t(i) * dest.BytesPerLine() + k],
                              c.m_buffer[int64_t(line) * bytes + column])
                        << i << ", " << k;
                }
            continue;
        }
        const int w = c.Width();
        ASSERT_EQ(dest.Width(), 2 * h);
        ASSERT_EQ(dest.BitsPerPixel(), 1);
        ASSERT_EQ(dest.Height(), w);
        EXPECT_EQ(dest.bitsPerPixel_actual(), 5);
        for (int r = 0; r < w; ++r)
            for (int n = 0; n < h; ++n)
            {
                const int value = Pixel_Get(c, row.columnReversed ? w - 1 - r : r, n);
                const int at = row.rowReversed ? h - 1 - n : n;
                ASSERT_EQ(Pixel_Get(dest, at, r), value >> 1) << r << ", " << n;
                ASSERT_EQ(Pixel_Get(dest, h + at, r), value & 1) << r << ", " << n;
            }
    }
}

// Without margins the completed bands of both scan directions are the same: the destinations' lines
// come in opposite orders. The two unit directions reverse the nozzles within a line.
TEST_F(Origin2DestU, ScanAndUnitDirectionsReverse)
{
    SMachine machine = Lo_Machine();
    machine.unidir = SMachine::Level();
    Machine_Set(machine);
    for (const EClass kind : {EClass::Lo1_Job, EClass::Lo1_Pattern, EClass::Lo2_Pattern})
    {
        SCOPED_TRACE(int(kind));
        CBandData out[2][2]; // [scan right to left][unit back to front]
        for (int s = 0; s < 2; ++s)
            for (int d = 0; d < 2; ++d)
            {
                const auto origin = Origin_Make(11, 4, 2, 0, d ? B2F : F2B, s ? R2L : L2R, 50);
                ASSERT_TRUE(Make(kind)->OriginUnitData2DestUnitData(*origin, out[s][d], EDotSizeMode::_3_Big, true));
            }
        const CBandData& a = out[0][0];
        const int lines = a.Height();
        const bool lo2 = kind == EClass::Lo2_Pattern;
        for (int i = 0; i < lines; ++i)
            for (int p = 0; p < a.Width(); ++p)
            {
                EXPECT_EQ(Pixel_Get(out[1][0], p, lines - 1 - i), Pixel_Get(a, p, i));
                // Lo2 reverses the nozzles within each bit plane.
                const int n = a.Width() / (lo2 ? 2 : 1);
                const int mirrored = lo2 ? (p / n) * n + (n - 1 - p % n) : n - 1 - p;
                EXPECT_EQ(Pixel_Get(out[0][1], mirrored, i), Pixel_Get(a, p, i));
            }
    }
}

// A Lo2 destination of 3 nozzles has 6 bits per line: the high bits of nozzles 0 to 2, then their
// low bits (nozzles 2 to 0 for the other unit direction).
TEST_F(Origin2DestU, Lo2ThreeNozzles)
{
    SMachine machine = Lo_Machine();
    machine.kind = 12;
    machine.unidir = SMachine::Level();
    Machine_Set(machine);
    for (const EUnitDirection dir : {B2F, F2B})
    {
        SCOPED_TRACE(int(dir));
        auto origin = Origin_Make(1, 3, 2, 0, dir, L2R, 1);
        Pixel_Set(*origin, 0, 0, 2);
        Pixel_Set(*origin, 0, 1, 1);
        Pixel_Set(*origin, 0, 2, 3);
        CBandData dest;
        ASSERT_TRUE(
            COriginUnitData2DestUnitData::OriginUnitData2DestUnitData(*origin, dest, EDotSizeMode::_3_Big, false));
        ASSERT_EQ(dest.Width(), 6);
        ASSERT_EQ(dest.Height(), 16); // one pixel widened to a 4-byte line
        const uint8_t expected = dir == B2F ? 0b101'011'00 : 0b101'110'00;
        EXPECT_EQ(dest.m_buffer[0], expected);
        for (int r = 1; r < 16; ++r)
            EXPECT_TRUE(LineZero(dest, r));
    }
}

// The driver runs the Lo classes for kinds 11 to 14.
TEST_F(Origin2DestU, DriverRunsTheLoClasses)
{
    struct Row
    {
        int kind;
        bool isPattern;
        bool lo2;
    };
    for (const Row row : {Row{11, false, false}, Row{13, true, false}, Row{14, false, false}, Row{12, false, true}})
    {
        SCOPED_TRACE(row.kind);
        SMachine machine = Lo_Machine();
        machine.kind = row.kind;
        Machine_Set(machine);
        const auto origin = Origin_Make(13, 6, 2, 1, F2B, L2R, 9);
        CBandData dest;
        ASSERT_TRUE(COriginUnitData2DestUnitData::OriginUnitData2DestUnitData(*origin, dest, EDotSizeMode::_3_Big,
                                                                              row.isPattern));
        // 16 pixels and unit 1's margin of 3: 19 pixels, 38 bits, 6 bytes at 2-byte alignment.
        EXPECT_EQ(dest.Width(), row.lo2 ? 12 : 6);
        EXPECT_EQ(dest.Height(), row.lo2 ? 19 : 6);
        EXPECT_EQ(dest.bitsPerPixel_actual(), row.lo2 ? 0 : 2);
    }
}

TEST_F(Origin2DestU, Refusals)
{
    struct Row
    {
        const char* what;
        SStripe stripe;
        int jobBits;
        EUnitDirection dir;
        EDotSizeMode dot;
        int originBits;
        const char* logged;
        bool untouched;
    };
    const Row rows[] = {
        {"unit direction 0", {}, 2, EUnitDirection::None, EDotSizeMode::_3_Big, 2, ",Origin_Check,", true},
        {"unit direction 3", {}, 2, EUnitDirection(3), EDotSizeMode::_3_Big, 2, ",Origin_Check,", true},
        // A conversion that fails (no dot size) stops the transform.
        {"no dot size", {}, 2, F2B, EDotSizeMode::None, 1, ",Bit1_to_Bit2,", true},
        {"stripe without stripe line", {8, 0, 0, 2, 0}, 2, F2B, EDotSizeMode::_3_Big, 2, ",Stripe_BitCopy,", true},
        // Slots that would lie outside the completed band.
        {"right slot past the end", {0, 8, 4, 2, 3}, 2, F2B, EDotSizeMode::_3_Big, 2, ",Stripe_BitCopy,", true},
        {"negative slot", {8, 0, 4, 2, -1}, 2, F2B, EDotSizeMode::_3_Big, 2, ",Stripe_BitCopy,", true},
        // A 1-bit stripe line of 12 pixels holds 16 bits, not the 24 of a 2-bit slot.
        {"short stripe line", {12, 0, 12, 1, 0}, 1, F2B, EDotSizeMode::_3_Big, 1, ",Stripe_BitCopy,", true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        Machine_Set(Lo_Machine(row.stripe, 2, row.jobBits));
        const auto origin = Origin_Make(13, 3, row.originBits, 1, row.dir, L2R, 60);
        CBandData dest = Destination_Marked();
        CErrorLogMark log;
        EXPECT_FALSE(COriginUnitData2DestUnitData::OriginUnitData2DestUnitData(*origin, dest, row.dot, true));
        EXPECT_TRUE(log.Has(row.logged)) << log.Text();
        EXPECT_TRUE(log.Has(",OriginUnitData2DestUnitData,")) << log.Text();
        if (row.untouched)
            Expect_Untouched(dest);
    }

    // A negative margin is refused before the completed band is made.
    Machine_Set(Lo_Machine());
    const auto origin = Origin_Make(13, 3, 2, 1, F2B, L2R, 61);
    Probe<Unit_Origin2Dest_Lo1_Job> negative;
    negative.negativeRight = -2;
    CBandData dest = Destination_Marked();
    CErrorLogMark log;
    EXPECT_FALSE(negative.OriginUnitData2DestUnitData(*origin, dest, EDotSizeMode::_3_Big, true));
    EXPECT_TRUE(log.Has(",Margins_Check,")) << log.Text();
    Expect_Untouched(dest);
    EXPECT_EQ(negative.m_completedBand.m_validLen, 0);
}

// The bit copy of the data refuses lines that do not fit, leaving the completed band as it was.
TEST_F(Origin2DestU, DataCopyThatDoesNotFit)
{
    const auto extended = unitstagetest::Band_Random(16, 3, 2, 4, 5);
    struct Row
    {
        int completedWidth, completedHeight, bits;
        int64_t pixel;
        bool ok;
    };
    for (const Row row : {Row{16, 3, 2, 0, true}, Row{20, 3, 2, 4, true}, Row{20, 3, 2, 5, false},
                          Row{16, 2, 2, 0, false}, Row{32, 3, 1, 0, false}, Row{40, 3, 2, -1, false}})
    {
        SCOPED_TRACE(std::to_string(row.completedWidth) + " at " + std::to_string(row.pixel));
        CBandData completed;
        ASSERT_TRUE(completed.Create(row.completedWidth, row.completedHeight, row.bits, 2));
        CErrorLogMark log;
        EXPECT_EQ(Probe<Unit_Origin2Dest_Lo1_Job>::Copy(*extended, completed, row.pixel), row.ok);
        if (row.ok)
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 16; ++x)
                    EXPECT_EQ(Pixel_Get(completed, x + row.pixel, y), Pixel_Get(*extended, x, y));
        else
        {
            EXPECT_TRUE(log.Has(",Lines_BitCopy,")) << log.Text();
            EXPECT_TRUE(unitstagetest::AllZero(completed));
        }
    }
}

} // namespace origin2destutest
