// The ink-quantity stand-in on small raster files of four colours whose pixels the test sets one by one:
// counts per colour and whole through both faces, the progress and end messages, one run at a time,
// aborts, refused files and depths, and the hooks.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <mutex>
#include <vector>

#include "CM_Helper.h"
#include "RFIQ_Helper.h"
#include "RasterTestFile.h"

using namespace rastertest;
using SInkQuantity = CalculateInkQuantity_Sub::SInkQuantity;

namespace
{
constexpr unsigned InkWait_ms = 30000;
constexpr int InkWidth = 13;  // not a whole number of bytes: the line padding must not count
constexpr int InkHeight = 40; // more lines than one read takes
// The default colour layout of four planes.
const std::vector<EColorCode> InkPlanes = {EColorCode::C, EColorCode::M, EColorCode::Y, EColorCode::K};

using PixelValue = std::function<int(int line, int plane, int x)>;

// A file of four planes whose pixel (line, plane, x) has the given value; the padding bits are set.
std::wstring InkFile_Write(const std::string& name, int bitsPerPixel, const PixelValue& value)
{
    SRasterShape shape;
    shape.width = InkWidth;
    shape.height = InkHeight;
    shape.colorCount = 4;
    shape.bitsPerPixel = bitsPerPixel;
    shape.bytesPerLine = (InkWidth * bitsPerPixel + 7) / 8 + 1;
    std::vector<uint8_t> bytes = Header_Make(shape);
    for (int line = 0; line < InkHeight; ++line)
        for (int plane = 0; plane < 4; ++plane)
        {
            std::vector<uint8_t> row(size_t(shape.bytesPerLine), 0xFF);
            for (int x = 0; x < InkWidth; ++x)
                for (int bit = 0; bit < bitsPerPixel; ++bit)
                {
                    const int position = x * bitsPerPixel + bit;
                    const bool set = (value(line, plane, x) >> (bitsPerPixel - 1 - bit)) & 1;
                    uint8_t& byte = row[size_t(position / 8)];
                    byte = set ? uint8_t(byte | (0x80 >> (position % 8))) : uint8_t(byte & ~(0x80 >> (position % 8)));
                }
            bytes.insert(bytes.end(), row.begin(), row.end());
        }
    File_Write(name, bytes);
    return std::filesystem::absolute(name).wstring();
}

// The counts of one plane, pixel by pixel: q0 the set pixels of a one-bit file, q1-q3 the levels.
SInkQuantity HandCount(int bitsPerPixel, const PixelValue& value, int plane)
{
    SInkQuantity q;
    for (int line = 0; line < InkHeight; ++line)
        for (int x = 0; x < InkWidth; ++x)
        {
            const int v = value(line, plane, x);
            if (bitsPerPixel == 1)
                q.q0 += v;
            else
                (v == 1 ? q.q1 : v == 2 ? q.q2 : v == 3 ? q.q3 : q.q0) += (v == 0 ? 0 : 1);
        }
    return q;
}

std::vector<float> Progress_Of(const std::vector<SBrannochMessage>& messages)
{
    std::vector<float> values;
    for (const SBrannochMessage& m : messages)
        if (m.id == EBrannochId::Progress_Value && m.payload.size() == 4)
        {
            float v = 0;
            std::memcpy(&v, m.payload.data(), 4);
            values.push_back(v);
        }
    return values;
}

size_t EndCount(const std::vector<SBrannochMessage>& messages)
{
    size_t n = 0;
    for (const SBrannochMessage& m : messages)
        n += m.id == EBrannochId::InkQuantity_End && m.payload.empty();
    return n;
}

bool NoResult()
{
    SInkQuantity q;
    SCalculateInkQuantity r;
    return !RFIQ_Helper::S1_Result_InkQuantity_all(q) && !RFIQ_Helper::S1_Result_InkQuantity_color(EColorCode::K, q) &&
           !RFIQ_Helper::CalInk_Result(r);
}

class InkQuantity : public ::testing::Test
{
protected:
    void SetUp() override { CM_Helper::Recorder_Start(); }
    void TearDown() override
    {
        RFIQ_Helper::Hold_Test_Set(false);
        RFIQ_Helper::S1_CalInk_Abort();
        EXPECT_TRUE(RFIQ_Helper::CalInk_WaitExit(InkWait_ms));
        CM_Helper::Recorder_Stop();
    }
};
} // namespace

TEST_F(InkQuantity, BothDepthsCountedPerColourAndWholeThroughBothFaces)
{
    const struct
    {
        int bitsPerPixel;
        PixelValue value;
    } cases[] = {
        {1, [](int line, int plane, int x) { return (x + line * 2 + plane) % 3 == 0 ? 1 : 0; }},
        {2, [](int line, int plane, int x) { return (x * 3 + line + plane * 2 + (line * x) % 5) % 4; }},
    };
    EXPECT_TRUE(NoResult());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bitsPerPixel);
        CM_Helper::Recorder_Start();
        const std::wstring file = InkFile_Write("ink" + std::to_string(c.bitsPerPixel) + ".prt", c.bitsPerPixel, c.value);
        ASSERT_TRUE(RFIQ_Helper::S1_CalInk_Start(file));
        ASSERT_TRUE(RFIQ_Helper::CalInk_WaitExit(InkWait_ms));
        EXPECT_FALSE(RFIQ_Helper::S1_CalInk_IsRunning());

        SInkQuantity whole;
        for (size_t plane = 0; plane < InkPlanes.size(); ++plane)
        {
            const SInkQuantity hand = HandCount(c.bitsPerPixel, c.value, int(plane));
            SInkQuantity counted;
            ASSERT_TRUE(RFIQ_Helper::S1_Result_InkQuantity_color(InkPlanes[plane], counted));
            EXPECT_EQ(counted, hand) << plane;
            EXPECT_GT(hand.q0 + hand.q1 + hand.q2 + hand.q3, 0);
            whole.q0 += hand.q0;
            whole.q1 += hand.q1;
            whole.q2 += hand.q2;
            whole.q3 += hand.q3;
        }
        SInkQuantity all;
        ASSERT_TRUE(RFIQ_Helper::S1_Result_InkQuantity_all(all));
        EXPECT_EQ(all, whole);
        SInkQuantity none;
        EXPECT_FALSE(RFIQ_Helper::S1_Result_InkQuantity_color(EColorCode::W, none));

        SCalculateInkQuantity qt;
        ASSERT_TRUE(RFIQ_Helper::CalInk_Result(qt));
        if (c.bitsPerPixel == 1)
            EXPECT_EQ(qt, (SCalculateInkQuantity{.kind = 1, .dotCount = whole.q0}));
        else
            EXPECT_EQ(qt, (SCalculateInkQuantity{
                              .kind = 2, .dotCount_1 = whole.q1, .dotCount_2 = whole.q2, .dotCount_3 = whole.q3}));

        // Progress ascends by whole percents to 100, then the one end message.
        const std::vector<SBrannochMessage> messages = CM_Helper::Recorded_Get();
        const std::vector<float> progress = Progress_Of(messages);
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), 100.0f);
        for (size_t i = 1; i < progress.size(); ++i)
            EXPECT_GT(int(progress[i]), int(progress[i - 1])) << i;
        EXPECT_EQ(EndCount(messages), 1u);
        EXPECT_EQ(messages.back().id, EBrannochId::InkQuantity_End);
        EXPECT_FALSE(CM_Helper::is_message_send(EBrannochId::InkQuantity_End));
    }
}

TEST_F(InkQuantity, ASecondStartWhileOneRunsIsRefused)
{
    const std::wstring file = InkFile_Write("a.prt", 1, [](int, int, int x) { return x & 1; });
    RFIQ_Helper::Hold_Test_Set(true);
    ASSERT_TRUE(RFIQ_Helper::CalInk_Start(file.c_str(), 6));
    ASSERT_TRUE(RFIQ_Helper::Hold_Test_WaitReached(InkWait_ms));
    EXPECT_TRUE(RFIQ_Helper::S1_CalInk_IsRunning());
    EXPECT_FALSE(RFIQ_Helper::CalInk_WaitExit(0));
    EXPECT_FALSE(RFIQ_Helper::S1_CalInk_Start(file));
    EXPECT_FALSE(RFIQ_Helper::CalInk_Start(file.c_str(), 6));
    EXPECT_TRUE(NoResult());
    EXPECT_TRUE(Progress_Of(CM_Helper::Recorded_Get()).empty());

    RFIQ_Helper::Hold_Test_Set(false);
    ASSERT_TRUE(RFIQ_Helper::CalInk_WaitExit(InkWait_ms));
    SCalculateInkQuantity qt;
    ASSERT_TRUE(RFIQ_Helper::CalInk_Result(qt));
    EXPECT_EQ(qt.dotCount, 4 * InkHeight * (InkWidth / 2));
    EXPECT_EQ(EndCount(CM_Helper::Recorded_Get()), 1u);
}

namespace
{
// Aborts the run at its first progress message, which comes after its first lines.
bool InkAbort_AtFirstProgress(void*, EBrannochId id, const unsigned char*, unsigned int)
{
    if (id == EBrannochId::Progress_Value)
        RFIQ_Helper::CalInk_Abort();
    return true;
}
} // namespace

TEST_F(InkQuantity, AnAbortEndsTheRunBetweenLinesWithoutAResult)
{
    const std::wstring file = InkFile_Write("a.prt", 2, [](int, int, int x) { return x % 4; });
    // A result of an earlier run is not kept by the next one.
    RFIQ_Helper::Result_Test_Set(1, {{EColorCode::K, {.q0 = 5}}});
    ASSERT_TRUE(CM_Helper::Callback_Add(nullptr, InkAbort_AtFirstProgress));
    ASSERT_TRUE(RFIQ_Helper::S1_CalInk_Start(file));
    ASSERT_TRUE(RFIQ_Helper::CalInk_WaitExit(InkWait_ms));
    CM_Helper::Callback_Remove(nullptr, InkAbort_AtFirstProgress);
    const std::vector<SBrannochMessage> messages = CM_Helper::Recorded_Get();
    const std::vector<float> progress = Progress_Of(messages);
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_LT(progress[0], 100.0f);
    EXPECT_EQ(EndCount(messages), 1u);
    EXPECT_TRUE(NoResult());

    // An abort while the run is held before its first line ends it too.
    RFIQ_Helper::Hold_Test_Set(true);
    ASSERT_TRUE(RFIQ_Helper::S1_CalInk_Start(file));
    ASSERT_TRUE(RFIQ_Helper::Hold_Test_WaitReached(InkWait_ms));
    EXPECT_TRUE(RFIQ_Helper::S1_CalInk_Abort());
    ASSERT_TRUE(RFIQ_Helper::CalInk_WaitExit(InkWait_ms));
    EXPECT_TRUE(NoResult());
    EXPECT_EQ(EndCount(CM_Helper::Recorded_Get()), 2u);
    // Nothing runs: an abort has nothing to refuse.
    EXPECT_TRUE(RFIQ_Helper::CalInk_Abort());
}

TEST_F(InkQuantity, FilesNoReaderTakesAreRefused)
{
    // Refused at the start: no reader, no run, no messages; an earlier result is gone.
    RFIQ_Helper::Result_Test_Set(1, {{EColorCode::K, {.q0 = 5}}});
    File_Write("junk.prt", std::vector<uint8_t>(200, 0x5A));
    for (const std::wstring& path : {std::filesystem::absolute("junk.prt").wstring(),
                                    std::filesystem::absolute("none.prt").wstring()})
        EXPECT_FALSE(RFIQ_Helper::S1_CalInk_Start(path));
    EXPECT_FALSE(RFIQ_Helper::CalInk_Start(nullptr, 6));
    EXPECT_FALSE(RFIQ_Helper::S1_CalInk_IsRunning());
    EXPECT_TRUE(NoResult());
    EXPECT_TRUE(CM_Helper::Recorded_Get().empty());

    // Another depth: the raster readers take only one and two bits per pixel, so it is refused at the
    // start like any file they do not take.
    SRasterShape shape;
    shape.bitsPerPixel = 4;
    shape.width = 5;
    shape.bytesPerLine = 3;
    EXPECT_FALSE(RFIQ_Helper::S1_CalInk_Start(Raster_Write("deep.prt", shape)));
    EXPECT_TRUE(NoResult());
    EXPECT_TRUE(CM_Helper::Recorded_Get().empty());
}

TEST_F(InkQuantity, TheResultHookFeedsBothFaces)
{
    RFIQ_Helper::Result_Test_Set(2, {{EColorCode::K, {.q1 = 1, .q2 = 2, .q3 = 3}},
                                     {EColorCode::C, {.q1 = 10, .q2 = 20, .q3 = 2000000000000}}});
    SInkQuantity q;
    ASSERT_TRUE(RFIQ_Helper::S1_Result_InkQuantity_color(EColorCode::C, q));
    EXPECT_EQ(q, (SInkQuantity{.q1 = 10, .q2 = 20, .q3 = 2000000000000}));
    ASSERT_TRUE(RFIQ_Helper::S1_Result_InkQuantity_all(q));
    EXPECT_EQ(q, (SInkQuantity{.q1 = 11, .q2 = 22, .q3 = 2000000000003}));
    SCalculateInkQuantity qt;
    ASSERT_TRUE(RFIQ_Helper::CalInk_Result(qt));
    EXPECT_EQ(qt, (SCalculateInkQuantity{.kind = 2, .dotCount_1 = 11, .dotCount_2 = 22, .dotCount_3 = 2000000000003}));

    RFIQ_Helper::Result_Test_Set(1, {{EColorCode::K, {.q0 = 2000000000}}});
    ASSERT_TRUE(RFIQ_Helper::CalInk_Result(qt));
    EXPECT_EQ(qt, (SCalculateInkQuantity{.kind = 1, .dotCount = 2000000000}));
}

TEST_F(InkQuantity, AProcessEndingWithARunHeldExitsCleanly)
{
    const std::wstring file = InkFile_Write("a.prt", 1, [](int, int, int x) { return x & 1; });
    RFIQ_Helper::Hold_Test_Set(true);
    ASSERT_TRUE(RFIQ_Helper::S1_CalInk_Start(file));
    ASSERT_TRUE(RFIQ_Helper::Hold_Test_WaitReached(InkWait_ms));
    // The library aborts and joins its thread when the process ends.
    std::exit(0);
}
