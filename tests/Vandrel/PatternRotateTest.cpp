// The pattern unit rotation stage: its loop over the input stream, and the turn and copy operations
// on a held band, against the band's own quarter turns.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "CCustomBoostLog.h"
#include "DravikFixture.h"
#include "PatternUnitDataRotate.h"

namespace patternrotatetest
{
using draviktest::Log_After;
using draviktest::Log_Mark;

std::unique_ptr<CBandDataQueueBuffer> Pool_Make(int count)
{
    std::vector<CBandData*> bands;
    for (int b = 0; b < count; ++b)
        bands.push_back(new CBandData());
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    EXPECT_TRUE(pool->Create(bands, "input", 0));
    pool->DataLocation({1, 2, 3});
    return pool;
}

CBandData* Band_Random(int width, int height, int bits, unsigned seed)
{
    auto* band = new CBandData();
    EXPECT_TRUE(band->Create(width, height, bits, 1));
    std::mt19937 random(seed);
    for (int i = 0; i < band->m_validLen; ++i)
        band->m_buffer[i] = static_cast<uint8_t>(random());
    // Keep the line padding clear, as every stage does.
    const int lineBits = width * bits;
    for (int y = 0; y < height && lineBits % 8 != 0; ++y)
        band->m_buffer[int64_t(y) * band->BytesPerLine() + lineBits / 8] &= static_cast<uint8_t>(0xFF00 >> (lineBits % 8));
    return band;
}

bool Line_Equal(const CBandData& a, int lineA, const CBandData& b, int lineB)
{
    return std::memcmp(a.m_buffer + int64_t(lineA) * a.BytesPerLine(), b.m_buffer + int64_t(lineB) * b.BytesPerLine(),
                       size_t(a.BytesPerLine())) == 0;
}

TEST(PatternRotateLoop, TakesAndReleasesEveryWaitingBandThenCompletes)
{
    auto input = Pool_Make(4);
    for (int b = 0; b < 4; ++b)
    {
        CBandData* band = nullptr;
        ASSERT_TRUE(input->empty_pop(band, 0));
        ASSERT_TRUE(input->full_push(band, 0));
    }
    input->complete_flag_set(); // complete while bands still wait
    CPatternUnitDataRotate stage;
    ASSERT_TRUE(stage.Create(input.get(), EScanMode_X(1), EScanDirection_X::Left2Right));
    EXPECT_EQ(stage.OutputProcessor_Get()->capacity(), CPatternUnitDataRotate::kOutputBandCount);
    EXPECT_EQ(stage.OutputProcessor_Get()->DataLocation().unitIndex, 3);
    ASSERT_TRUE(stage.Wait_Exit(100000));
    EXPECT_EQ(input->full_element_count(), 0);
    EXPECT_TRUE(stage.OutputProcessor_Get()->complete_flag_get());
    EXPECT_EQ(stage.OutputProcessor_Get()->full_element_count(), 0);
}

TEST(PatternRotateLoop, CompleteAndEmptyInputEndsAtOnceWithoutError)
{
    auto input = Pool_Make(1);
    input->complete_flag_set();
    const std::string marker = Log_Mark();
    CPatternUnitDataRotate stage;
    ASSERT_TRUE(stage.Create(input.get(), EScanMode_X(1), EScanDirection_X::Right2Left));
    ASSERT_TRUE(stage.Wait_Exit(100000));
    EXPECT_TRUE(stage.OutputProcessor_Get()->complete_flag_get());
    EXPECT_EQ(Log_After(marker).find("m_processState"), std::string::npos);
}

TEST(PatternRotateLoop, AFullOutputHoldsTheInputBack)
{
    auto input = Pool_Make(2);
    CPatternUnitDataRotate stage;
    ASSERT_TRUE(stage.Create(input.get(), EScanMode_X(1), EScanDirection_X::Left2Right));
    CBandDataQueueBuffer& output = *stage.OutputProcessor_Get();
    for (int b = 0; b < CPatternUnitDataRotate::kOutputBandCount; ++b)
    {
        CBandData* band = nullptr;
        ASSERT_TRUE(output.empty_pop(band, 1000));
        ASSERT_TRUE(output.full_push(band, 1000));
    }
    for (int b = 0; b < 2; ++b)
    {
        CBandData* band = nullptr;
        ASSERT_TRUE(input->empty_pop(band, 0));
        ASSERT_TRUE(input->full_push(band, 0));
    }
    // Several passes of the loop. A pass that found room before the output filled may have taken one
    // band (its result then waits for room); the other stays while the output has none.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_GE(input->full_element_count(), 1);
    EXPECT_EQ(output.full_element_count(), CPatternUnitDataRotate::kOutputBandCount);
    // Room again: the bands are taken and released.
    input->complete_flag_set();
    for (int i = 0; i < 1000 && !stage.Wait_Exit(0); ++i)
    {
        CBandData* band = nullptr;
        if (output.full_pop(band, 100))
        {
            ASSERT_TRUE(output.empty_push(band, 1000));
        }
    }
    ASSERT_TRUE(stage.Wait_Exit(0));
    EXPECT_EQ(input->full_element_count(), 0);
    EXPECT_TRUE(output.complete_flag_get());
}

struct SCopyCase
{
    const char* name;
    int bits;
    bool positive;
    bool leftToRight;
    int start;
    int firstLine;   // first output line written
    bool lastToFirst; // the turned lines go in reverse order
};

TEST(PatternRotateOperations, TurnAndCopyPlaceTheTurnedLines)
{
    const SCopyCase cases[] = {
        {"positive, left to right, 1 bit", 1, true, true, 3, 3, false},
        {"negative, left to right, 1 bit", 1, false, true, 3, 3, true},
        {"positive, right to left, 2 bits", 2, true, false, 3, 6, true},
        {"negative, right to left, 2 bits", 2, false, false, 3, 6, false},
        {"positive, left to right, 2 bits", 2, true, true, 0, 0, false},
    };
    for (const SCopyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPatternUnitDataRotate stage;
        CBandData* input = Band_Random(13, 21, c.bits, 7);
        CBandData reference;
        ASSERT_TRUE(c.positive ? input->Rotate_Clockwise90_To_1Bit(reference)
                               : input->Rotate_Anticlockwise90_To_1Bit(reference));
        ASSERT_TRUE(stage.Input_Take(input));
        ASSERT_TRUE(c.positive ? stage.Rotate_Positive() : stage.Rotate_Negative());
        ASSERT_NE(stage.RotatedBand_Get(), nullptr);
        EXPECT_EQ(stage.RotatedBand_Get()->Height(), 13 * c.bits);
        EXPECT_EQ(stage.RotatedBand_Get()->Width(), 21);

        CBandData output;
        ASSERT_TRUE(output.Create(21, c.firstLine + reference.Height() + 2, 1, 1));
        std::memset(output.m_buffer, 0xA5, size_t(output.m_validLen));
        ASSERT_TRUE(c.leftToRight ? stage.CopyOneOutput_Left2Right(output, c.start)
                                  : stage.CopyOneOutput_Right2Left(output, c.start));
        const int lines = reference.Height();
        for (int i = 0; i < lines; ++i)
            EXPECT_TRUE(Line_Equal(output, c.firstLine + i, reference, c.lastToFirst ? lines - 1 - i : i)) << i;
        for (int y : {c.firstLine - 1, c.firstLine + lines})
            if (y >= 0)
            {
                EXPECT_EQ(output.m_buffer[int64_t(y) * output.BytesPerLine()], 0xA5) << "line " << y << " untouched";
            }
    }
}

TEST(PatternRotateOperations, RefusalsWriteNothing)
{
    CPatternUnitDataRotate stage;
    CBandData output;
    ASSERT_TRUE(output.Create(21, 40, 1, 1));
    std::memset(output.m_buffer, 0x5A, size_t(output.m_validLen));
    const std::vector<uint8_t> before(output.m_buffer, output.m_buffer + output.m_validLen);

    // Nothing held: no turn, no copy.
    EXPECT_FALSE(stage.Rotate_Positive());
    EXPECT_FALSE(stage.Rotate_Negative());
    EXPECT_FALSE(stage.CopyOneOutput_Left2Right(output, 0));
    EXPECT_FALSE(stage.CopyOneOutput_Right2Left(output, 0));

    // A 4-bit band is not turned, which is no error.
    CPatternUnitDataRotate deep;
    ASSERT_TRUE(deep.Input_Take(Band_Random(5, 4, 4, 1)));
    const std::string marker = Log_Mark();
    EXPECT_TRUE(deep.Rotate_Positive());
    EXPECT_EQ(deep.RotatedBand_Get(), nullptr);
    EXPECT_NE(Log_After(marker).find("Not implement. bitsPerPixel = 4"), std::string::npos);
    EXPECT_FALSE(deep.CopyOneOutput_Left2Right(output, 0));

    // Turned, but the output lacks lines (from a start) or bytes per line.
    ASSERT_TRUE(stage.Input_Take(Band_Random(13, 21, 2, 3)));
    std::unique_ptr<CBandData> second(Band_Random(1, 1, 1, 1));
    EXPECT_FALSE(stage.Input_Take(second.get())); // one band at a time
    ASSERT_TRUE(stage.Rotate_Positive());         // 26 lines of 21 pixels
    EXPECT_FALSE(stage.CopyOneOutput_Left2Right(output, 15));  // 15 + 26 > 40
    EXPECT_FALSE(stage.CopyOneOutput_Right2Left(output, 8));   // 16 + 26 > 40
    EXPECT_FALSE(stage.CopyOneOutput_Left2Right(output, -1));
    CBandData narrow;
    ASSERT_TRUE(narrow.Create(8, 40, 1, 1));
    EXPECT_FALSE(stage.CopyOneOutput_Left2Right(narrow, 0));
    EXPECT_EQ(std::vector<uint8_t>(output.m_buffer, output.m_buffer + output.m_validLen), before);
    EXPECT_TRUE(stage.CopyOneOutput_Left2Right(output, 14)); // exactly fits
    EXPECT_EQ(stage.CopyOneBand(0), nullptr);
    EXPECT_EQ(stage.CopyOneBand(-5), nullptr);
    EXPECT_TRUE(stage.Release_Input_Internal());
    EXPECT_FALSE(stage.CopyOneOutput_Right2Left(output, 0)); // the input is gone

    // A band whose geometry outgrows its bytes is not turned.
    CPatternUnitDataRotate shortBand;
    CBandData* band = Band_Random(13, 21, 1, 5);
    CBandData::SProperty geometry = band->Property();
    geometry.Height = 210;
    band->Property(geometry);
    ASSERT_TRUE(shortBand.Input_Take(band));
    EXPECT_FALSE(shortBand.Rotate_Positive());
    EXPECT_EQ(shortBand.RotatedBand_Get(), nullptr);
}

} // namespace patternrotatetest
