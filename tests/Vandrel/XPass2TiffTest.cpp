// The X-pass debug image: where each unit's bits land (head, place in the head, calibration offset,
// mirroring), OR-ing into the image, and the image growing to hold what a band places.
#include <gtest/gtest.h>

#include <map>

#include "ChainTestSupport.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "XPass2Tiff_Multiple.h"

namespace
{
class XPass2TiffTest : public chaintest::ChainFixture
{
protected:
    // The chain machine (3 heads of 2 units, 12 nozzles per unit), every unit at the cart's X origin
    // with the given left-to-right offsets, unit 0 facing `unit0Dir`; then the pass mask's splits.
    void Prepare(int xMultiple, int yMultiple, std::map<int, int> offsets = {}, int unit0Dir = 1)
    {
        chaintest::SMachine machine;
        machine.unitDirs[0] = unit0Dir;
        ASSERT_TRUE(Machine_Prepare(machine, 1));
        std::vector<SCartUnit> cart = GC_Helper::CartUnit().ItemInfo_list();
        for (SCartUnit& unit : cart)
            unit.xPos_mm = 0;
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, false));
        std::map<int, SUnidir_CaliInfo> values = tessalinetest::Unidir_Zero();
        for (const auto& [unit, offset] : offsets)
            values[unit] = {offset, 0};
        tessalinetest::Unidir_Store(tessalinetest::JobHorizonKey(tessalinetest::SJobShape{}.xResolution), values);
        ASSERT_TRUE(Param().Init_UnitInfo_Horizon());
        CMaskData_Base::SValues mask;
        mask.splitRes_X = xMultiple;
        mask.splitRes_Y = yMultiple;
        mask.passOffset_X = {0};
        mask.passOffset_Y = {0};
        Param().MaskDataStorage().MaskData_Current_Set(std::make_unique<CMaskData_Base>(mask));
        ASSERT_TRUE(m_collector.Create());
    }

    // A 1-bit band of the unit whose line y holds the pixels of `lines[y]` (bit x of the mask: pixel x).
    static CBandData Band(int unitId, int width, const std::vector<uint32_t>& lines, int xOffset = 0, int yOffset = 0)
    {
        CBandData band;
        EXPECT_TRUE(band.Create(width, static_cast<int>(lines.size()), 1, 1));
        for (size_t y = 0; y < lines.size(); ++y)
            for (int x = 0; x < width; ++x)
                if (lines[y] >> x & 1u)
                    band.m_buffer[int64_t(y) * band.BytesPerLine() + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        band.UnitId(unitId);
        band.XOffset(xOffset);
        band.YOffset(yOffset);
        return band;
    }

    // The set bits of an image line.
    std::vector<int> Bits(int line) const
    {
        std::vector<int> bits;
        const CBandData* image = m_collector.ImageBand_Get();
        if (image == nullptr || line >= image->Height())
            return bits;
        for (int b = 0; b < image->Width() * image->BitsPerPixel(); ++b)
            if (image->m_buffer[int64_t(line) * image->BytesPerLine() + b / 8] & (0x80 >> (b % 8)))
                bits.push_back(b);
        return bits;
    }

    static std::vector<int> Range(int first, int count, int step)
    {
        std::vector<int> out;
        for (int i = 0; i < count; ++i)
            out.push_back(first + i * step);
        return out;
    }

    CXPass2Tiff_Multiple m_collector;
};

TEST_F(XPass2TiffTest, UnitsOfOneHeadInterleaveNozzleByNozzle)
{
    Prepare(1, 1);
    ASSERT_TRUE(m_collector.AddBandData(Band(0, 12, {0xFFF, 0xFFF, 0xFFF})));
    ASSERT_EQ(m_collector.ImageBand_Get()->Width(), 72); // 3 heads x 2 units x 12 nozzles
    ASSERT_EQ(m_collector.ImageBand_Get()->Height(), 3);
    EXPECT_EQ(Bits(0), Range(0, 12, 2));
    ASSERT_TRUE(m_collector.AddBandData(Band(1, 12, {0xFFF, 0xFFF, 0xFFF})));
    EXPECT_EQ(Bits(2), Range(0, 24, 1));
    // Head 2, unit 1 starts at (2 x 24 + 1) and steps by the head's two units.
    ASSERT_TRUE(m_collector.AddBandData(Band(5, 12, {0x001, 0, 0})));
    std::vector<int> expected = Range(0, 24, 1);
    expected.push_back(49);
    EXPECT_EQ(Bits(0), expected);
}

TEST_F(XPass2TiffTest, AUnitFacingTheOtherWayIsMirroredFirst)
{
    Prepare(1, 1, {}, 2);
    ASSERT_TRUE(m_collector.AddBandData(Band(0, 12, {0x001}))); // pixel 0 becomes pixel 11
    ASSERT_TRUE(m_collector.AddBandData(Band(1, 12, {0x001}))); // same direction: stays
    EXPECT_EQ(Bits(0), (std::vector<int>{1, 22}));
}

TEST_F(XPass2TiffTest, BitsAreOredSoAnEarlierBitStays)
{
    Prepare(1, 1);
    ASSERT_TRUE(m_collector.AddBandData(Band(0, 12, {0x00F})));
    ASSERT_TRUE(m_collector.AddBandData(Band(0, 12, {0x0F0})));
    ASSERT_TRUE(m_collector.AddBandData(Band(0, 12, {0x000})));
    EXPECT_EQ(Bits(0), Range(0, 8, 2));
}

TEST_F(XPass2TiffTest, LinesStepByTheXMultipleFromTheFirstPlacedLine)
{
    // Unit 1 has an offset of 4 lines: with X multiple 2 its first two band lines are not placed.
    Prepare(2, 1, {{1, 4}});
    ASSERT_TRUE(m_collector.AddBandData(Band(0, 12, {0x1, 0x2, 0x4}, 1)));
    EXPECT_EQ(Bits(1), (std::vector<int>{0}));
    EXPECT_EQ(Bits(2), (std::vector<int>{}));
    EXPECT_EQ(Bits(3), (std::vector<int>{2}));
    EXPECT_EQ(Bits(5), (std::vector<int>{4}));
    ASSERT_TRUE(m_collector.AddBandData(Band(1, 12, {0x1, 0x2, 0x4, 0x8}, 0)));
    EXPECT_EQ(Bits(0), (std::vector<int>{5}));     // band line 2 (pixel 2 of unit 1)
    EXPECT_EQ(Bits(2), (std::vector<int>{7}));     // band line 3
}

TEST_F(XPass2TiffTest, TheImageGrowsToHoldWhatABandPlaces)
{
    Prepare(1, 1);
    ASSERT_TRUE(m_collector.AddBandData(Band(0, 12, {0x1})));
    // Ten lines further and twenty pixels wide: both beyond the sizes the cart gives.
    ASSERT_TRUE(m_collector.AddBandData(Band(5, 20, {0x80001}, 10)));
    const CBandData* image = m_collector.ImageBand_Get();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Height(), 11);
    EXPECT_GE(image->Width(), 49 + 19 * 2 + 1);
    EXPECT_EQ(Bits(0), (std::vector<int>{0})); // the earlier band survived the growth
    EXPECT_EQ(Bits(10), (std::vector<int>{49, 49 + 19 * 2}));
}

TEST_F(XPass2TiffTest, RefusalsAndTheEnd)
{
    Prepare(1, 1);
    EXPECT_TRUE(m_collector.SetCompleteFlag()); // nothing collected
    EXPECT_EQ(m_collector.ImageBand_Get(), nullptr);
    EXPECT_FALSE(m_collector.AddBandData(Band(42, 12, {0x1}))); // no such unit
    EXPECT_FALSE(m_collector.AddBandData(Band(0, 12, {0x1}, -1)));
    ASSERT_TRUE(m_collector.AddBandData(Band(0, 12, {0x1})));
    EXPECT_TRUE(m_collector.SetCompleteFlag());
    EXPECT_EQ(m_collector.ImageBand_Get(), nullptr);

    // A band whose geometry outgrows its bytes places nothing.
    CBandData shortBand = Band(0, 12, {0x1});
    CBandData::SProperty geometry = shortBand.Property();
    geometry.Height = 40;
    shortBand.Property(geometry);
    EXPECT_FALSE(m_collector.AddBandData(shortBand));
    EXPECT_EQ(m_collector.ImageBand_Get(), nullptr);

    CXPass2Tiff_Multiple unprepared;
    EXPECT_FALSE(unprepared.AddBandData(Band(0, 12, {0x1})));
}
} // namespace
