// The job's first band made in parts: the layout's first band (with its fresh ring) and the Y pass's
// first window come out as they do made whole, on masks whose rows and lines do not share out evenly.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "CPrintParamGlobal.h"
#include "GC_Helper.h"
#include "PassLayout.h"
#include "QuorvelTestSupport.h"
#include "Tessaline.h"
#include "YPassProcess.h"

using namespace quorveltest;

namespace firstbandpartstest
{
// Runs the layout stage and the Y pass stage on seeded masks and input bands, first with the first
// band made whole and then in 2, 3 and 4 parts. Each case supplies the mask values and the bands;
// a stage's drained output becomes one text for each band, and those texts are compared with the
// whole run. The seeds depend on nothing but the case, so two runs of a stage on one case differ
// only in the number of parts.
struct SCase
{
    // Ends up in the test name, so it has to be unique and hold only letters, digits or
    // underscores.
    std::string name;
    // m and n are the pass counts in X and Y. bandHeight has to be a multiple of n, and the
    // largest X offset plus the largest Y offset may not pass base; FourXPassesOverOddBytes sits
    // right on that limit with 6 + 5 = 11.
    int m, n, bandHeight, windowBands, base;
    std::vector<int> offsetX, offsetY;
    // One list for each of the m X passes, holding every phase from 0 to n - 1 once.
    std::vector<std::vector<int>> table;
    int bits, width, align;
    int blankBand; // an all-zero input band (-1: none)
};

const std::vector<SCase>& Cases()
{
    static const std::vector<SCase> cases = {
        {"OnePassOddRows", 1, 1, 7, 1, 3, {0}, {0}, {{0}}, 1, 67, 2, -1},
        {"TwoXPassesTwoPhases", 2, 2, 10, 2, 9, {0, 4}, {0, 3}, {{1, 0}, {0, 1}}, 2, 37, 2, 1},
        {"ThreeXPassesFollowTheLinePhase", 3, 3, 9, 3, 14, {0, 3, 5}, {0, 2, 7}, {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}},
         1, 53, 4, 2},
        {"FourXPassesOverOddBytes", 4, 2, 6, 1, 11, {0, 2, 4, 6}, {0, 5}, {{0, 1}, {1, 0}, {0, 1}, {1, 0}}, 2, 29,
         1, -1},
        {"ABlankFirstBand", 2, 1, 5, 2, 4, {0, 3}, {0}, {{0}, {0}}, 1, 40, 2, 0},
    };
    return cases;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of SCase.
void PrintTo(const SCase& c, std::ostream* os)
{
    *os << c.name;
}

CMaskData_Base::SValues Values(const SCase& c)
{
    CMaskData_Base::SValues v;
    v.xResPass = c.m;
    v.yResPass = c.n;
    v.maskBitsPerPixel = c.bits;
    v.bandHeight = c.bandHeight;
    v.windowHeight = c.bandHeight * c.windowBands;
    v.maskBytesPerLine = 8;
    v.passOffset_Base = c.base;
    v.passOffset_X = c.offsetX;
    v.passOffset_Y = c.offsetY;
    // Seeded afresh on each call, so the whole and the parted run get equal mask rows. With
    // bandHeight 10 and windowBands 2, each of the two positions gets 20 * 8 = 160 bytes.
    std::mt19937 random(7);
    for (int p = 0; p < 2; ++p)
    {
        std::vector<uint8_t> rows(static_cast<size_t>(v.windowHeight * v.maskBytesPerLine));
        for (uint8_t& byte : rows)
            byte = static_cast<uint8_t>(random());
        v.positionRows.push_back(rows);
    }
    return v;
}

// Input bands of random lines, the last one shorter by a line group.
std::vector<std::unique_ptr<CBandData>> InputBands(const SCase& c, int count)
{
    std::mt19937 random(static_cast<unsigned>(c.m * 131 + c.n * 17 + c.bandHeight));
    std::vector<std::unique_ptr<CBandData>> bands;
    for (int b = 0; b < count; ++b)
    {
        // Taking off n lines keeps the height a multiple of n: bandHeight 10 with n 2 ends in a
        // band of 8.
        const int height = (b + 1 == count && c.bandHeight > c.n) ? c.bandHeight - c.n : c.bandHeight;
        auto band = std::make_unique<CBandData>();
        EXPECT_TRUE(band->Create(c.width, height, c.bits, c.align));
        // The blank band draws nothing from the generator, so the band after it gets the values it
        // would have had.
        if (b != c.blankBand)
            for (int64_t i = 0; i < band->m_validLen; ++i)
                band->m_buffer[i] = static_cast<uint8_t>(random());
        bands.push_back(std::move(band));
    }
    return bands;
}

struct SOut
{
    int parts = 0;
    std::vector<std::string> bands; // each band's height, Y position, Y pass and bytes
};

std::string Band_Text(const CBandData& band)
{
    // The height, position and pass stand before the bytes, so a band with the right lines in the
    // wrong place still differs.
    std::string text = std::to_string(band.Height()) + "/" + std::to_string(band.Property_1().YOffset) + "/" +
                       std::to_string(band.Property_1().yPassIndex) + ":";
    for (int i = 0; i < band.Height(); ++i)
    {
        const std::vector<uint8_t> line = Line_Get(band, i);
        text.append(line.begin(), line.end());
    }
    return text;
}

// The first band that differs (its number), or none.
std::string Difference(const SOut& out, const SOut& whole)
{
    if (out.bands.size() != whole.bands.size())
        return std::to_string(out.bands.size()) + " bands for " + std::to_string(whole.bands.size());
    for (size_t b = 0; b < out.bands.size(); ++b)
        if (out.bands[b] != whole.bands[b])
            return "band " + std::to_string(b) + " differs";
    return "none";
}

class FirstBandPartsTest : public ::testing::TestWithParam<SCase>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(quorveltest::StageParams_Begin(0));
    }
    void TearDown() override
    {
        quorveltest::StageParams_End();
    }

    static SOut Layout_Run(const SCase& c, int parts)
    {
        // The stage gets pointers to the mask and the input, so both are declared before it and
        // destroyed after it.
        CMaskData_Base mask(Values(c));
        auto input = Pool_Filled(InputBands(c, c.windowBands + 3), 1, true);
        PassLayout layout;
        PassLayout::SInParam param{100000, &mask, input.get(), c.table};
        param.firstBandParts = parts;
        EXPECT_TRUE(layout.Create(param));
        const SDrained drained = Drain(*layout.OutputProcessor_Get(), layout, 60000, layout.Ring_Get());
        EXPECT_TRUE(layout.Wait_Exit(5000));
        return Out_Get(drained, layout.FirstBandParts_Get());
    }

    // A stage's drained output and the parts it made its first band in.
    static SOut Out_Get(const SDrained& drained, int parts)
    {
        EXPECT_TRUE(drained.complete);
        SOut out;
        out.parts = parts;
        for (const auto& band : drained.bands)
            out.bands.push_back(Band_Text(*band));
        return out;
    }

    static SOut YPass_Run(const SCase& c, int parts)
    {
        CMaskData_Base mask(Values(c));
        auto input = Pool_Filled(InputBands(c, c.windowBands + 2), 1, true);
        YPassProcess pass;
        YPassProcess::SInParam param{input.get(), &mask, 100000, 0, 0, c.table};
        param.firstBandParts = parts;
        EXPECT_TRUE(pass.Create(param));
        const SDrained drained = Drain(*pass.OutputProcessor_Get(), pass);
        EXPECT_TRUE(pass.Wait_Exit(5000));
        return Out_Get(drained, pass.FirstBandParts_Get());
    }
};

TEST_P(FirstBandPartsTest, TheFirstBandInPartsEqualsTheBandMadeWhole)
{
    const SCase& c = GetParam();
    const SOut layoutWhole = Layout_Run(c, 1);
    const SOut passWhole = YPass_Run(c, 1);
    ASSERT_EQ(layoutWhole.parts, 1);
    ASSERT_EQ(passWhole.parts, 1);
    // Two empty outputs would compare as equal, so the reference runs must have produced bands.
    ASSERT_FALSE(layoutWhole.bands.empty());
    ASSERT_FALSE(passWhole.bands.empty());
    for (int parts = 2; parts <= 4; ++parts)
    {
        SCOPED_TRACE(parts);
        const SOut layout = Layout_Run(c, parts);
        // Equal bands prove something only if the stage really used the requested number of parts.
        // The 7 rows of OnePassOddRows divide evenly by none of 2, 3 and 4.
        EXPECT_EQ(layout.parts, parts);
        EXPECT_EQ(Difference(layout, layoutWhole), "none");
        const SOut pass = YPass_Run(c, parts);
        EXPECT_EQ(pass.parts, parts);
        EXPECT_EQ(Difference(pass, passWhole), "none");
    }
}

INSTANTIATE_TEST_SUITE_P(Masks, FirstBandPartsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SCase>& info) { return info.param.name; });
} // namespace firstbandpartstest
