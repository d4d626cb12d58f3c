// The unit rotations: the four static rotations of each class against per-pixel references on awkward
// sizes, the worked examples, the refusals, and both stage threads on pools fed by the test (choice of
// rotation by scan direction, Y direction and unit direction; empty and 1-bit bands; the stream end).
#include <gtest/gtest.h>

#include <functional>

#include "SettingsTestSupport.h"
#include "URotate_Hardware.h"
#include "URotate_Software.h"
#include "UnitStageTestSupport.h"

using namespace unitstagetest;

namespace
{
using RotateFn = std::function<bool(const CBandData&, CBandData&)>;

struct SRotation
{
    const char* name;
    bool rowRev;
    bool colRev;
    RotateFn hardware;
    RotateFn software;
};

const std::vector<SRotation>& Rotations()
{
    static const std::vector<SRotation> rotations = {
        {"RowStart_ColStart", false, false, URotate_Hardware::Rotate_RowIndexStart2End_ColIndexStart2End,
         URotate_Software::Rotate_RowIndexStart2End_ColIndexStart2End},
        {"RowEnd_ColStart", true, false, URotate_Hardware::Rotate_RowIndexEnd2Start_ColIndexStart2End,
         URotate_Software::Rotate_RowIndexEnd2Start_ColIndexStart2End},
        {"RowStart_ColEnd", false, true, URotate_Hardware::Rotate_RowIndexStart2End_ColIndexEnd2Start,
         URotate_Software::Rotate_RowIndexStart2End_ColIndexEnd2Start},
        {"RowEnd_ColEnd", true, true, URotate_Hardware::Rotate_RowIndexEnd2Start_ColIndexEnd2Start,
         URotate_Software::Rotate_RowIndexEnd2Start_ColIndexEnd2Start},
    };
    return rotations;
}

// Byte k of line i of the hardware output, byte by byte from the source.
std::vector<uint8_t> Hardware_Reference(const CBandData& s, bool rowRev, bool colRev)
{
    const int H = s.Height(), B = s.BytesPerLine();
    std::vector<uint8_t> out(static_cast<size_t>(H) * B);
    for (int i = 0; i < B; ++i)
        for (int k = 0; k < H; ++k)
            out[size_t(i) * H + k] = s.m_buffer[size_t(rowRev ? H - 1 - k : k) * B + (colRev ? B - 1 - i : i)];
    return out;
}

// The software output, bit by bit from the source's pixels.
std::unique_ptr<CBandData> Software_Reference(const CBandData& s, bool rowRev, bool colRev)
{
    const int W = s.Width(), H = s.Height();
    auto out = std::make_unique<CBandData>();
    EXPECT_TRUE(out->Create(2 * H, W, 1, 1));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            const int pixel = Pixel_Get(s, x, y);
            const int line = colRev ? W - 1 - x : x;
            const int high = rowRev ? H - 1 - y : y;
            Pixel_Set(*out, high, line, pixel >> 1);
            Pixel_Set(*out, high + H, line, pixel & 1);
        }
    return out;
}

struct SSize
{
    int width;
    int height;
    int bpp;
    int align;
};

// Sizes around the 16-byte and 16-line blocks, the 64-line stacks and the byte transpose's row strips, with heights off byte boundaries
// (bit planes then start inside a byte) and widths that end inside a byte.
const std::vector<SSize> kAwkwardSizes = {
    {1, 1, 2, 1},    {3, 5, 2, 1},   {17, 9, 2, 2},   {61, 16, 2, 1},  {64, 17, 2, 4},
    {129, 31, 2, 2}, {70, 33, 1, 2}, {250, 47, 2, 1}, {255, 64, 2, 4}, {300, 130, 1, 1},
    {131, 136, 2, 2}, {67, 100, 2, 1}, {90, 200, 2, 2},
    // Past the byte transpose's strip of rows, and a unit's height with a part strip and part block.
    {100, 700, 2, 2}, {300, 1297, 1, 1},
};
} // namespace

TEST(URotateStatic, HardwareMatchesPerByteReferenceOnAwkwardSizes)
{
    uint32_t seed = 1;
    for (const SSize& size : kAwkwardSizes)
    {
        const auto source = Band_Random(size.width, size.height, size.bpp, size.align, seed++);
        source->Property_1().UnitId = 7;
        source->Property_1().YOffset = 123;
        for (const SRotation& r : Rotations())
        {
            SCOPED_TRACE(testing::Message() << r.name << " " << size.width << "x" << size.height << "x" << size.bpp);
            CBandData out;
            ASSERT_TRUE(URotate_Hardware::OriginUnit_2_AllocateDstUnit(*source, out));
            EXPECT_EQ(out.Width(), source->Height());
            EXPECT_EQ(out.Height(), source->BytesPerLine());
            EXPECT_EQ(out.BytesPerLine(), source->Height());
            EXPECT_EQ(out.Property_1().UnitId, 7);
            EXPECT_EQ(out.Property_1().YOffset, 123);
            ASSERT_TRUE(r.hardware(*source, out));
            EXPECT_EQ(Bytes(out), Hardware_Reference(*source, r.rowRev, r.colRev));
        }
    }
}

TEST(URotateStatic, SoftwareMatchesPerPixelReferenceOnAwkwardSizes)
{
    uint32_t seed = 100;
    for (const SSize& size : kAwkwardSizes)
    {
        if (size.bpp != 2)
            continue;
        const auto source = Band_Random(size.width, size.height, 2, size.align, seed++);
        for (const SRotation& r : Rotations())
        {
            SCOPED_TRACE(testing::Message() << r.name << " " << size.width << "x" << size.height);
            CBandData out;
            ASSERT_TRUE(URotate_Software::OriginUnit_2_AllocateDstUnit(*source, out));
            EXPECT_EQ(out.Width(), 2 * source->Height());
            EXPECT_EQ(out.Height(), source->Width());
            EXPECT_EQ(out.BitsPerPixel(), 1);
            ASSERT_TRUE(r.software(*source, out));
            EXPECT_EQ(Bytes(out), Bytes(*Software_Reference(*source, r.rowRev, r.colRev)));
        }
    }
}

TEST(URotateStatic, WorkedExamples)
{
    // Hardware: 3 lines x 2 bytes a0 a1 / b0 b1 / c0 c1.
    CBandData source;
    ASSERT_TRUE(source.Create(16, 3, 1, 1));
    const uint8_t bytes[6] = {0xA0, 0xA1, 0xB0, 0xB1, 0xC0, 0xC1};
    std::memcpy(source.m_buffer, bytes, 6);
    CBandData out;
    ASSERT_TRUE(URotate_Hardware::OriginUnit_2_AllocateDstUnit(source, out));
    ASSERT_TRUE(URotate_Hardware::Rotate_RowIndexStart2End_ColIndexStart2End(source, out));
    EXPECT_EQ(Bytes(out), (std::vector<uint8_t>{0xA0, 0xB0, 0xC0, 0xA1, 0xB1, 0xC1}));
    ASSERT_TRUE(URotate_Hardware::OriginUnit_2_AllocateDstUnit(source, out));
    ASSERT_TRUE(URotate_Hardware::Rotate_RowIndexEnd2Start_ColIndexEnd2Start(source, out));
    EXPECT_EQ(Bytes(out), (std::vector<uint8_t>{0xC1, 0xB1, 0xA1, 0xC0, 0xB0, 0xA0}));

    // Software: one line of 4 pixels 0xC0 (pixel 0 = 3): line 0 = bits 1, 1; lines 1 to 3 zero.
    CBandData line;
    ASSERT_TRUE(line.Create(4, 1, 2, 1));
    line.m_buffer[0] = 0xC0;
    ASSERT_TRUE(URotate_Software::OriginUnit_2_AllocateDstUnit(line, out));
    ASSERT_TRUE(URotate_Software::Rotate_RowIndexStart2End_ColIndexStart2End(line, out));
    EXPECT_EQ(Bytes(out), (std::vector<uint8_t>{0xC0, 0x00, 0x00, 0x00}));
}

TEST(URotateStatic, RefusesWrongDepthAndWrongDestination)
{
    settingstest::CErrorLogMark mark;
    const auto oneBit = Band_Random(16, 4, 1, 1, 5);
    CBandData out;
    ASSERT_TRUE(out.Create(8, 16, 1, 1));
    EXPECT_FALSE(URotate_Software::Rotate_RowIndexStart2End_ColIndexStart2End(*oneBit, out));

    // A destination not made for the source would be written past its end.
    const auto twoBit = Band_Random(40, 20, 2, 1, 6);
    CBandData small;
    ASSERT_TRUE(small.Create(4, 4, 1, 1));
    EXPECT_FALSE(URotate_Software::Rotate_RowIndexEnd2Start_ColIndexEnd2Start(*twoBit, small));
    EXPECT_FALSE(URotate_Hardware::Rotate_RowIndexEnd2Start_ColIndexEnd2Start(*twoBit, small));
    EXPECT_TRUE(AllZero(small));
    EXPECT_TRUE(mark.Has("failure"));
}

namespace
{
struct SChoice
{
    EScanDirection_X scan;
    int yDirection;
    EUnitDirection unitDir;
    bool rowRev;
    bool colRev;
};

// The stage's choice of rotation, one row per combination.
const std::vector<SChoice> kChoices = {
    {EScanDirection_X::Left2Right, 1, EUnitDirection::Backward, true, true},
    {EScanDirection_X::Left2Right, 1, EUnitDirection::Forward, false, true},
    {EScanDirection_X::Left2Right, 1, EUnitDirection::None, false, true},
    {EScanDirection_X::Left2Right, 2, EUnitDirection::Backward, false, true},
    {EScanDirection_X::Left2Right, 2, EUnitDirection::Forward, true, true},
    {EScanDirection_X::Right2Left, 1, EUnitDirection::Backward, true, false},
    {EScanDirection_X::Right2Left, 1, EUnitDirection::Forward, false, false},
    {EScanDirection_X::Right2Left, 2, EUnitDirection::Backward, false, false},
    {EScanDirection_X::Right2Left, 2, EUnitDirection::Forward, true, false},
    {EScanDirection_X::None, 2, EUnitDirection::Forward, true, false},
};

template <class Stage>
void Stage_RunChoices(bool software)
{
    for (int yDirection : {1, 2})
    {
        std::vector<std::unique_ptr<CBandData>> inputs;
        std::vector<std::unique_ptr<CBandData>> originals;
        std::vector<SChoice> rows;
        uint32_t seed = 40 + yDirection;
        for (const SChoice& choice : kChoices)
            if (choice.yDirection == yDirection)
            {
                auto band = Band_Random(37 + int(seed % 5), 19, 2, 2, seed);
                ++seed;
                band->ScanDir_X(choice.scan);
                band->UnitDir_Set(choice.unitDir);
                band->Property_1().Index = static_cast<int>(rows.size());
                band->Property_1().YOffset = 1000 + static_cast<int>(rows.size());
                auto copy = std::make_unique<CBandData>();
                copy->clone_from(*band);
                originals.push_back(std::move(copy));
                inputs.push_back(std::move(band));
                rows.push_back(choice);
            }
        auto input = Pool_Filled(std::move(inputs), true, {2, 1, 0});
        Stage stage;
        typename Stage::SInParam param;
        param.input = input.get();
        param.yDirection = yDirection;
        ASSERT_TRUE(stage.Create(param));
        ASSERT_NE(stage.OutputProcessor_Get(), nullptr);
        EXPECT_EQ(stage.OutputProcessor_Get()->DataLocation().headIndex, 1);
        EXPECT_EQ(stage.OutputProcessor_Get()->capacity(), Stage::kOutputBandCount);
        SDrained drained = Drain(*stage.OutputProcessor_Get(), stage);
        EXPECT_TRUE(drained.complete);
        ASSERT_EQ(drained.bands.size(), rows.size());
        for (size_t b = 0; b < rows.size(); ++b)
        {
            SCOPED_TRACE(testing::Message() << "yDirection " << yDirection << " row " << b);
            const CBandData& got = *drained.bands[b];
            EXPECT_EQ(got.Property_1().YOffset, 1000 + int(b));
            if (software)
                EXPECT_EQ(Bytes(got), Bytes(*Software_Reference(*originals[b], rows[b].rowRev, rows[b].colRev)));
            else
            {
                EXPECT_EQ(got.bitsPerPixel_actual(), 2);
                EXPECT_EQ(Bytes(got), Hardware_Reference(*originals[b], rows[b].rowRev, rows[b].colRev));
            }
        }
        EXPECT_TRUE(stage.Wait_Exit(10000));
        EXPECT_TRUE(Pool_AllBack(*input));
    }
}
} // namespace

TEST(URotateStage, HardwareChoosesRotationByScanYAndUnitDirection)
{
    Stage_RunChoices<URotate_Hardware>(false);
}

TEST(URotateStage, SoftwareChoosesRotationByScanYAndUnitDirection)
{
    Stage_RunChoices<URotate_Software>(true);
}

TEST(URotateStage, SoftwareEmptyBandGivesZeroBandAndOneBitBandStopsTheStage)
{
    auto empty = Band_Random(20, 6, 2, 2, 9);
    empty->empty(true);
    empty->Property_1().UnitId = 12;
    auto oneBit = Band_Random(20, 6, 1, 2, 10);
    settingstest::CErrorLogMark mark;
    auto input = Pool_Filled(BandListOf(std::move(empty), std::move(oneBit)), true);
    URotate_Software stage;
    URotate_Software::SInParam param;
    param.input = input.get();
    ASSERT_TRUE(stage.Create(param));
    SDrained drained = Drain(*stage.OutputProcessor_Get(), stage);
    EXPECT_FALSE(drained.complete);
    ASSERT_EQ(drained.bands.size(), 1u);
    EXPECT_TRUE(AllZero(*drained.bands[0]));
    EXPECT_EQ(drained.bands[0]->Width(), 12);
    EXPECT_EQ(drained.bands[0]->Height(), 20);
    EXPECT_EQ(drained.bands[0]->Property_1().UnitId, 12);
    EXPECT_TRUE(drained.bands[0]->empty());
    EXPECT_TRUE(stage.Wait_Exit(10000));
    EXPECT_TRUE(mark.Has("failure: a 1-bit band"));
    EXPECT_TRUE(mark.Has("m_processState = 5"));
    // The failed band went back to its pool when the thread ended.
    EXPECT_TRUE(Pool_AllBack(*input));
}

TEST(URotateStage, StreamEndWithoutBandsCompletesAtOnce)
{
    auto input = Pool_Filled({}, true, {0, 0, 0}, 2);
    URotate_Hardware stage;
    URotate_Hardware::SInParam param;
    param.input = input.get();
    ASSERT_TRUE(stage.Create(param));
    SDrained drained = Drain(*stage.OutputProcessor_Get(), stage);
    EXPECT_TRUE(drained.complete);
    EXPECT_TRUE(drained.bands.empty());
    EXPECT_TRUE(stage.Wait_Exit(10000));

    URotate_Hardware noInput;
    EXPECT_FALSE(noInput.Create(URotate_Hardware::SInParam{}));
}

TEST(URotateStage, DeletedWhileWaitingEndsCleanly)
{
    // Input never completes: the stages wait on it and are deleted without Stop.
    auto input = Pool_Filled({}, false, {0, 0, 0}, 1);
    {
        URotate_Hardware hardware;
        URotate_Software software;
        URotate_Hardware::SInParam hp;
        hp.input = input.get();
        URotate_Software::SInParam sp;
        sp.input = input.get();
        ASSERT_TRUE(hardware.Create(hp));
        ASSERT_TRUE(software.Create(sp));
    }
    EXPECT_TRUE(Pool_AllBack(*input));
}
