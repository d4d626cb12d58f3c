// Print packets of one channel's band, the cut of a band into channels, the set sizes of flow control
// and the temperature register form: the worked examples, the edge cases and the size rules, without a
// board.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

#include <boost/numeric/conversion/cast.hpp>

#include "DLL_Helper.h"
#include "Data_2_Channel_One.h"
#include "PacketSet_SendProcedure.h"
#include "PrintDataPrepare.h"
#include "SendPrintData.h"

namespace packetpreparetest
{
std::vector<unsigned char> Pattern(size_t size, unsigned seed = 1)
{
    std::vector<unsigned char> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>((i * 31 + seed * 7 + i / 251) & 0xFF);
    return bytes;
}

uint32_t Le32(const unsigned char* at)
{
    uint32_t value;
    std::memcpy(&value, at, 4);
    return value;
}

// The packets a band must become, built independently of the code under test: every fire cut into
// frames of `actual` bytes, each with its 12-byte head, zero-padded.
std::vector<unsigned char> Packets_Expected(const std::vector<unsigned char>& data, int fire, int actual, int band)
{
    std::vector<unsigned char> out;
    const int packet = actual + 12;
    uint32_t frame = 0;
    for (size_t f = 0; (f + 1) * fire <= data.size(); ++f)
    {
        for (int offset = 0; offset < fire; offset += actual)
        {
            std::vector<unsigned char> p(packet, 0);
            p[0] = static_cast<unsigned char>((packet - 2) >> 8);
            p[1] = static_cast<unsigned char>(packet - 2);
            std::memcpy(&p[4], &frame, 4);
            std::memcpy(&p[8], &band, 4);
            const int piece = std::min(actual, fire - offset);
            std::memcpy(&p[12], &data[f * fire + offset], piece);
            out.insert(out.end(), p.begin(), p.end());
            ++frame;
        }
    }
    return out;
}

TEST(PrintDataPrepare, FiguresAndPacketsOfTheWorkedExamplesAndEdgeCases)
{
    const struct
    {
        int dataLength, fire;
        int framesPerFire, allFrames, actual, packet, maxStep;
    } cases[] = {
        {6656, 3328, 3, 6, 1112, 1124, 9328},   // worked example
        {10000, 3328, 3, 9, 1112, 1124, 9328},  // the last 16 bytes are not a whole fire
        {2048, 1024, 1, 2, 1024, 1036, 10121},
        {1472 * 3, 1472, 1, 3, 1472, 1484, 10485760 / 1484},
        {1473 * 2, 1473, 2, 4, 744, 756, 10485760 / 756},
        {500, 100, 1, 5, 104, 116, 10485760 / 116},
        {3000, 3328, 3, 0, 1112, 1124, 9328},   // less than one fire
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.dataLength << " bytes at " << c.fire << " per fire");
        const std::vector<unsigned char> data = Pattern(c.dataLength);
        PrintDataPrepare prepare;
        ASSERT_TRUE(prepare.Create({7, data.data(), c.dataLength, c.fire}));
        EXPECT_EQ(prepare.frameCountOfEachFire(), c.framesPerFire);
        EXPECT_EQ(prepare.allFrameCount(), c.allFrames);
        EXPECT_EQ(prepare.actualDataSize(), c.actual);
        EXPECT_EQ(prepare.eachPacketSize(), c.packet);
        EXPECT_EQ(prepare.maxStepPacketCount(), c.maxStep);
        const ExpandBuffer& buffer = prepare.sendBuffer();
        ASSERT_EQ(buffer.m_validLen, c.allFrames * c.packet);
        EXPECT_EQ(std::vector<unsigned char>(buffer.m_buffer, buffer.m_buffer + buffer.m_validLen),
                  Packets_Expected(data, c.fire, c.actual, 7));

        // The single-channel sender computes the same figures.
        CSendPrintData sender;
        int framesPerFire = -1;
        ASSERT_TRUE(sender.Create(7, const_cast<unsigned char*>(data.data()), c.dataLength, c.fire, framesPerFire));
        EXPECT_EQ(framesPerFire, c.framesPerFire);
        EXPECT_EQ(sender.allFrameCount(), c.allFrames);
        EXPECT_EQ(sender.eachPacketSize(), c.packet);
    }
}

TEST(PrintDataPrepare, WorkedExampleHeadsAndPadding)
{
    const std::vector<unsigned char> data = Pattern(6656, 3);
    PrintDataPrepare prepare;
    ASSERT_TRUE(prepare.Create({5, data.data(), 6656, 3328}));
    const unsigned char* b = prepare.sendBuffer().m_buffer;
    ASSERT_EQ(prepare.sendBuffer().m_validLen, 6744);
    for (int n = 0; n < 6; ++n)
    {
        const unsigned char* packet = b + n * 1124;
        EXPECT_EQ(packet[0], 0x04);
        EXPECT_EQ(packet[1], 0x62); // 1122
        EXPECT_EQ(packet[2], 0x00);
        EXPECT_EQ(packet[3], 0x00);
        EXPECT_EQ(Le32(packet + 4), static_cast<uint32_t>(n));
        EXPECT_EQ(Le32(packet + 8), 5u);
    }
    // The third frame of each fire carries 1104 bytes and 8 zero bytes.
    EXPECT_EQ(std::memcmp(b + 2 * 1124 + 12, data.data() + 2224, 1104), 0);
    EXPECT_EQ(std::vector<unsigned char>(b + 2 * 1124 + 12 + 1104, b + 3 * 1124), std::vector<unsigned char>(8, 0));
    EXPECT_EQ(std::memcmp(b + 3 * 1124 + 12, data.data() + 3328, 1112), 0);
}

TEST(PrintDataPrepare, ASmallerBandAfterALargerOneLeavesNothingOfTheFirst)
{
    const std::vector<unsigned char> large = Pattern(3328 * 4, 1);
    const std::vector<unsigned char> small = Pattern(100 * 2, 2);
    PrintDataPrepare prepare;
    ASSERT_TRUE(prepare.Create({1, large.data(), static_cast<int>(large.size()), 3328}));
    ASSERT_TRUE(prepare.Create({2, small.data(), static_cast<int>(small.size()), 100}));
    const ExpandBuffer& buffer = prepare.sendBuffer();
    EXPECT_EQ(std::vector<unsigned char>(buffer.m_buffer, buffer.m_buffer + buffer.m_validLen),
              Packets_Expected(small, 100, 104, 2));
}

// Fire sizes of 0 or below divide by zero, and a band whose packets exceed int cannot be one buffer:
// both are refused before anything is allocated.
TEST(PrintDataPrepare, RefusesFireSizesAndBandsItCannotPack)
{
    const std::vector<unsigned char> data = Pattern(4096);
    PrintDataPrepare prepare;
    EXPECT_FALSE(prepare.Create({0, data.data(), 4096, 0}));
    EXPECT_FALSE(prepare.Create({0, data.data(), 4096, -8}));
    EXPECT_FALSE(prepare.Create({0, data.data(), -1, 1024}));
    // 2^31 - 1 bytes of 8-byte fires: 268 million packets of 20 bytes, beyond int. Nothing is read.
    EXPECT_FALSE(prepare.Create({0, data.data(), INT_MAX, 8}));
    EXPECT_EQ(prepare.sendBuffer().m_validLen, 0);

    CSendPrintData sender;
    int framesPerFire = 0;
    EXPECT_FALSE(sender.Create(0, const_cast<unsigned char*>(data.data()), 4096, 0, framesPerFire));
    EXPECT_FALSE(sender.Create(0, const_cast<unsigned char*>(data.data()), INT_MAX, 8, framesPerFire));
}

// A sender packs set by set: every range is the same bytes as the whole band's buffer holds there,
// frames past the last whole fire included; a range outside the band is refused.
TEST(PrintDataPrepare, PacketsPackedByRangeAreTheWholeBandsPacketsThere)
{
    const struct
    {
        int dataLength, fire;
    } bands[] = {{6656, 3328}, {1473 * 5, 1473}, {500, 100}, {10000, 3328}};
    for (const auto& band : bands)
    {
        SCOPED_TRACE(::testing::Message() << band.dataLength << " bytes at " << band.fire << " per fire");
        const std::vector<unsigned char> data = Pattern(band.dataLength, 4);
        SFrameFigures figures;
        ASSERT_TRUE(SFrameFigures::Compute(band.dataLength, band.fire, PrintDataPrepare::MaxBufferSize, figures));
        ExpandBuffer whole;
        ASSERT_TRUE(SFrameFigures::Packets_Build(figures, 3, data.data(), band.fire, whole));
        const int all = figures.allFrameCount;
        const int packet = figures.eachPacketSize;
        const std::pair<int, int> ranges[] = {{0, all}, {0, 1}, {1, all - 1}, {all / 2, all - all / 2}, {all - 1, 1}, {all, 0}};
        ExpandBuffer part;
        for (const auto& [first, count] : ranges)
        {
            SCOPED_TRACE(::testing::Message() << "frames " << first << " + " << count);
            ASSERT_TRUE(SFrameFigures::Packets_Build_Range(figures, 3, data.data(), band.fire, first, count, part));
            ASSERT_EQ(part.m_validLen, count * packet);
            EXPECT_EQ(std::vector<unsigned char>(part.m_buffer, part.m_buffer + part.m_validLen),
                      std::vector<unsigned char>(whole.m_buffer + first * packet, whole.m_buffer + (first + count) * packet));
        }
        EXPECT_FALSE(SFrameFigures::Packets_Build_Range(figures, 3, data.data(), band.fire, all, 1, part));
        EXPECT_FALSE(SFrameFigures::Packets_Build_Range(figures, 3, data.data(), band.fire, -1, 1, part));
        EXPECT_FALSE(SFrameFigures::Packets_Build_Range(figures, 3, data.data(), band.fire, 0, -1, part));
    }
}

TEST(PacketSetSendProcedure, SetSizesFollowTheHalvingRule)
{
    // 20,000 frames of 1124-byte packets: n = 9328.
    std::vector<int> sets;
    for (int next = 0; next < 20000;)
    {
        const int step = PacketSet_SendProcedure::StepPacketCount(0xA00000, 1124, 9328, 20000, next);
        ASSERT_GT(step, 0);
        sets.push_back(step);
        next += step;
    }
    EXPECT_EQ(sets, (std::vector<int>{9328, 5336, 5336}));

    const struct
    {
        int available, packet, maxStep, all, next, expected;
    } cases[] = {
        {0xA00000, 1124, 9328, 20000, 9000, 5500}, // the board held 9000 after the first set
        {0xA00000, 1124, 9328, 6, 0, 6},           // a band that fits goes whole
        {0xA00000, 1124, 9328, 0, 0, 0},           // a band of 0 frames: one empty set
        {0xA00000, 1124, 100, 1000, 0, 100},       // the item's limit wins
        {0xA00000, 1124, 9328, 9329, 0, 4664},     // one frame too many: half of the rest
    };
    for (const auto& c : cases)
        EXPECT_EQ(PacketSet_SendProcedure::StepPacketCount(c.available, c.packet, c.maxStep, c.all, c.next), c.expected)
            << c.all << " frames from " << c.next;
}

TEST(Data2ChannelOne, EveryChannelGetsItsSliceOfEveryLine)
{
    // Data width 4, channel widths {1, 1, 2}, 400 bytes per line, 100 lines, 400 bytes per fire.
    const std::vector<unsigned char> band = Pattern(40000, 5);
    const struct
    {
        int offset, width, start, part, fire;
    } channels[] = {{0, 1, 0, 100, 100}, {1, 1, 100, 100, 100}, {2, 2, 200, 200, 200}};
    for (const auto& c : channels)
    {
        Data_2_Channel_One one;
        ASSERT_TRUE(one.Create({3, band.data(), 40000 + 17, 400, 400, 4, c.offset, c.width})); // remainder dropped
        const SParam_PrintDataPrepare& out = one.outParam();
        EXPECT_EQ(out.bandIndex, 3);
        EXPECT_EQ(out.byteCountOfEachFire, c.fire);
        ASSERT_EQ(out.dataLength, 100 * c.part);
        for (int line = 0; line < 100; ++line)
            ASSERT_EQ(std::memcmp(out.data + line * c.part, band.data() + line * 400 + c.start, c.part), 0) << line;
    }
}

// A channel reaching past the line would read past the band; zero or negative sizes divide by zero.
TEST(Data2ChannelOne, RefusesWidthsAndStridesItCannotCut)
{
    const std::vector<unsigned char> band = Pattern(4000);
    const SParam_Data_2_Channel_One good{0, band.data(), 4000, 400, 400, 4, 0, 4};
    const struct
    {
        const char* name;
        void (*change)(SParam_Data_2_Channel_One&);
    } cases[] = {
        {"stride 0", [](SParam_Data_2_Channel_One& p) { p.lineStride = 0; }},
        {"data width 0", [](SParam_Data_2_Channel_One& p) { p.dataWidth = 0; }},
        {"channel width 0", [](SParam_Data_2_Channel_One& p) { p.channelWidth = 0; }},
        {"fire -1", [](SParam_Data_2_Channel_One& p) { p.byteCountOfEachFire = -1; }},
        {"past the line", [](SParam_Data_2_Channel_One& p) { p.channelOffset = 3, p.channelWidth = 2; }},
        {"negative offset", [](SParam_Data_2_Channel_One& p) { p.channelOffset = -1, p.channelWidth = 1; }},
        {"beyond int", [](SParam_Data_2_Channel_One& p) { p.lineStride = 1, p.dataLength = INT_MAX, p.dataWidth = 1,
                                                          p.channelWidth = 1, p.data = nullptr; }},
    };
    Data_2_Channel_One one;
    ASSERT_TRUE(one.Create(good));
    for (const auto& c : cases)
    {
        SParam_Data_2_Channel_One p = good;
        c.change(p);
        EXPECT_FALSE(one.Create(p)) << c.name;
    }
}

TEST(Temperature, RegisterFormTable)
{
    const struct
    {
        float degrees;
        unsigned reg;
    } toReg[] = {{23.25f, 0x233}, {45.6f, 0x456}, {145.6f, 0x456}, {0.0f, 0x000}, {99.9f, 0x999}, {0.05f, 0x001}};
    for (const auto& c : toReg)
        EXPECT_EQ(DLL_Helper::Temperature_2_RegValue(c.degrees), c.reg) << c.degrees;
    const struct
    {
        unsigned reg;
        float degrees;
    } toDegrees[] = {{0x233, 23.3f}, {0x456, 45.6f}, {0xF233, 23.3f}, {0x000, 0.0f}};
    for (const auto& c : toDegrees)
        EXPECT_FLOAT_EQ(DLL_Helper::RegValue_2_Temperature(c.reg), c.degrees) << std::hex << c.reg;
    EXPECT_THROW(DLL_Helper::Temperature_2_RegValue(3.0e9f), boost::numeric::positive_overflow);
}

} // namespace packetpreparetest
