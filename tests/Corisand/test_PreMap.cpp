// The head-layout pre-map: destination ids and places, band recycling, and the source bands it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "CBandData.h"
#include "PreMap_7610_to_5113_Ve1.h"

namespace
{
// A unit band whose pixel p of line l is set when (p + l + unitId) % 5 == 0.
std::unique_ptr<CBandData> Band(int unitId, EUnitDirection dir, int width = 128, int height = 3, int bits = 1,
                                int align = 2)
{
    auto band = std::make_unique<CBandData>();
    EXPECT_TRUE(band->Create(width, height, bits, align));
    band->UnitId(unitId);
    band->UnitDir_Set(dir);
    band->Index_Set(40 + unitId);
    for (int l = 0; l < height; ++l)
        for (int p = 0; p < width; ++p)
            if ((p + l + unitId) % 5 == 0)
            {
                const int bit = p * bits; // the pixel's first bit
                band->m_buffer[l * band->BytesPerLine() + bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8));
            }
    return band;
}

int Bit(const CBandData& band, int line, int bit)
{
    return (band.m_buffer[line * band.BytesPerLine() + bit / 8] >> (7 - bit % 8)) & 1;
}

// The output line holds each source unit's bits at its bit offset and zeros elsewhere.
void Placement_Check(const CBandData& out, const std::vector<std::pair<const CBandData*, int>>& placed)
{
    for (int l = 0; l < out.Height(); ++l)
        for (int b = 0; b < out.Width() * out.BitsPerPixel(); ++b)
        {
            int expected = 0;
            for (const auto& [src, offset] : placed)
                if (b >= offset && b < offset + src->Width() * src->BitsPerPixel())
                    expected = Bit(*src, l, b - offset);
            ASSERT_EQ(Bit(out, l, b), expected) << "line " << l << " bit " << b;
        }
}

std::vector<CBandData*> Ptrs(const std::vector<std::unique_ptr<CBandData>>& bands)
{
    std::vector<CBandData*> out;
    for (const auto& b : bands)
        out.push_back(b.get());
    return out;
}

TEST(PreMap, DestinationIds)
{
    std::vector<int> dst{99};
    EXPECT_TRUE(PreMap_7610_to_5113_Ve1::SrcUnitId_2_DstUnitId({5, 0, 1, 6}, dst));
    EXPECT_EQ(dst, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(PreMap_7610_to_5113_Ve1::SrcUnitId_2_DstUnitId({}, dst));
    EXPECT_TRUE(dst.empty());
    EXPECT_TRUE(PreMap_7610_to_5113_Ve1::SrcUnitId_2_DstUnitId({7, 9, 11, 13}, dst));
    EXPECT_EQ(dst, (std::vector<int>{3, 5}));
}

TEST(PreMap, PlacesOfThreeUnitsInBothDirections)
{
    const struct
    {
        EUnitDirection dir;
        int offsets[3]; // of units 0, 2, 4
    } rows[] = {{EUnitDirection::Backward, {0, 136, 272}}, {EUnitDirection::Forward, {272, 136, 0}},
                {EUnitDirection::None, {272, 136, 0}}};
    for (const auto& row : rows)
    {
        std::vector<std::unique_ptr<CBandData>> src;
        for (int u : {0, 2, 4})
            src.push_back(Band(u, row.dir));
        PreMap_7610_to_5113_Ve1 pre;
        ASSERT_TRUE(pre.Process(Ptrs(src)));
        ASSERT_EQ(pre.Output_vecBand().size(), 1u);
        const CBandData& out = *pre.Output_vecBand()[0];
        EXPECT_EQ(out.UnitId(), 0);
        EXPECT_EQ(out.Width(), 400);
        EXPECT_EQ(out.Height(), 3);
        EXPECT_EQ(out.Index(), 40); // the first source band's attributes
        Placement_Check(out, {{src[0].get(), row.offsets[0]}, {src[1].get(), row.offsets[1]},
                              {src[2].get(), row.offsets[2]}});
    }
}

TEST(PreMap, UnitsSevenAndNineShareDestinationThree)
{
    std::vector<std::unique_ptr<CBandData>> src;
    src.push_back(Band(7, EUnitDirection::Backward));
    src.push_back(Band(9, EUnitDirection::Backward));
    PreMap_7610_to_5113_Ve1 pre;
    ASSERT_TRUE(pre.Process(Ptrs(src)));
    ASSERT_EQ(pre.Output_vecBand().size(), 1u);
    EXPECT_EQ(pre.Output_vecBand()[0]->UnitId(), 3);
    Placement_Check(*pre.Output_vecBand()[0], {{src[0].get(), 0}, {src[1].get(), 136}});
}

TEST(PreMap, TwoBitOffsets)
{
    std::vector<std::unique_ptr<CBandData>> src;
    for (int u : {1, 3, 5})
        src.push_back(Band(u, EUnitDirection::Backward, 128, 2, 2));
    PreMap_7610_to_5113_Ve1 pre;
    ASSERT_TRUE(pre.Process(Ptrs(src)));
    ASSERT_EQ(pre.Output_vecBand().size(), 1u);
    EXPECT_EQ(pre.Output_vecBand()[0]->UnitId(), 1);
    EXPECT_EQ(pre.Output_vecBand()[0]->BitsPerPixel(), 2);
    Placement_Check(*pre.Output_vecBand()[0], {{src[0].get(), 0}, {src[1].get(), 272}, {src[2].get(), 544}});
}

TEST(PreMap, BandsAreRecycledAndNoneAllocatedAfterTheFirstProcess)
{
    std::vector<std::unique_ptr<CBandData>> src;
    for (int u = 0; u < 12; ++u)
        src.push_back(Band(u, EUnitDirection::Backward));
    PreMap_7610_to_5113_Ve1 pre;
    ASSERT_TRUE(pre.Process(Ptrs(src)));
    ASSERT_EQ(pre.Output_vecBand().size(), 4u);
    EXPECT_EQ(pre.BandCount_Allocated(), 4);
    const std::set<CBandData*> first(pre.Output_vecBand().begin(), pre.Output_vecBand().end());

    // An empty step: empty output, true, and the bands go to the spare pool.
    ASSERT_TRUE(pre.Process({}));
    EXPECT_TRUE(pre.Output_vecBand().empty());

    for (int round = 0; round < 3; ++round)
    {
        ASSERT_TRUE(pre.Process(Ptrs(src)));
        EXPECT_EQ(pre.BandCount_Allocated(), 4);
        EXPECT_EQ(std::set<CBandData*>(pre.Output_vecBand().begin(), pre.Output_vecBand().end()), first);
        // Recycled bands are zero-filled again: the content is this step's only.
        for (CBandData* out : pre.Output_vecBand())
        {
            const int base = out->UnitId() / 2 * 6 + out->UnitId() % 2;
            Placement_Check(*out, {{src[base].get(), 0}, {src[base + 2].get(), 136}, {src[base + 4].get(), 272}});
        }
    }
}

TEST(PreMap, RefusedSourceBands)
{
    struct SRow
    {
        const char* name;
        std::unique_ptr<CBandData> bad;
    };
    std::vector<SRow> rows;
    rows.push_back({"negative unit id", Band(-1, EUnitDirection::Backward)});
    rows.push_back({"129 pixels", Band(2, EUnitDirection::Backward, 129)});
    rows.push_back({"137 pixels", Band(2, EUnitDirection::Backward, 137)});
    rows.push_back({"more lines than its output band", Band(2, EUnitDirection::Backward, 128, 4)});
    rows.push_back({"fewer lines than its output band", Band(2, EUnitDirection::Backward, 128, 2)});
    rows.push_back({"other bits per pixel", Band(2, EUnitDirection::Backward, 64, 3, 2)});
    rows.push_back({"other alignment", Band(2, EUnitDirection::Backward, 128, 3, 1, 4)});
    for (SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto first = Band(0, EUnitDirection::Backward);
        auto other = Band(1, EUnitDirection::Backward);
        PreMap_7610_to_5113_Ve1 pre;
        EXPECT_FALSE(pre.Process({first.get(), other.get(), row.bad.get()}));
        // The bands built so far stay in the output; the next step recycles them.
        ASSERT_EQ(pre.Output_vecBand().size(), 2u);
        const int allocated = pre.BandCount_Allocated();
        ASSERT_TRUE(pre.Process({first.get(), other.get()}));
        EXPECT_EQ(pre.BandCount_Allocated(), allocated);
        Placement_Check(*pre.Output_vecBand()[0], {{first.get(), 0}});
    }
    PreMap_7610_to_5113_Ve1 pre;
    EXPECT_FALSE(pre.Process({nullptr}));
}
} // namespace
