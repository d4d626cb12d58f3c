// Checked-in raster files written by an independent generator (tests/fixtures/raster/make_golden.py),
// so a layout fault shared by the tests' own writer and the readers still shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "CBandData.h"
#include "CRipParser_Factory.h"
#include "CRipParser_Formats.h"

namespace
{
std::wstring Golden(const char* name)
{
    return (std::filesystem::path(PRINTER_FIXTURES) / "raster" / name).wstring();
}

uint8_t GoldenByte(int line, int plane, int byte)
{
    return uint8_t(line * 50 + plane * 10 + byte);
}
} // namespace

TEST(GoldenFile, RecordsAndBodies)
{
    const struct
    {
        const char* name;
        uint32_t magic;
        SRipJobInfo job; // Width Height Bits XRes YRes Colours BytesPerLine Pass Byte53 Direction HeaderSize
        bool viaFactory;
    } cases[] = {
        {"golden_qh.prt", 0x4557524B, {37, 4, 2, 360, 720, 3, 16, 2, 7, 0, 84}, true},
        {"golden_18022502.PRN", 0x18022502, {100, 3, 1, 600, 300, 2, 13, 1, 0, 3, 48}, true},
        {"golden_4531b.prt", 0x0004531B, {8, 2, 2, -1, 1440, 4, 2, 1, 0, 3, 90}, false},
    };
    for (const auto& c : cases)
    {
        CRipParser_Base* reader = c.viaFactory ? CRipParser_Factory::RipParser_Create(Golden(c.name))
                                               : new CRipParser_0004531B_1;
        ASSERT_NE(reader, nullptr) << c.name;
        if (!c.viaFactory)
        {
            ASSERT_TRUE(reader->Open(Golden(c.name)));
        }
        EXPECT_EQ(uint32_t(reader->RipFileHeadType()), c.magic);
        const SRipJobInfo& j = reader->JobInfo();
        EXPECT_EQ(std::vector<int32_t>({j.Width, j.Height, j.BitsPerPixel, j.XResolution, j.YResolution, j.ColorCount,
                                        j.BytesPerLine, j.PassNum, j.HeaderByte53, j.PrintDirection, j.HeaderInfoSize}),
                  std::vector<int32_t>({c.job.Width, c.job.Height, c.job.BitsPerPixel, c.job.XResolution,
                                        c.job.YResolution, c.job.ColorCount, c.job.BytesPerLine, c.job.PassNum,
                                        c.job.HeaderByte53, c.job.PrintDirection, c.job.HeaderInfoSize}))
            << c.name;
        EXPECT_TRUE(reader->IsContentComplete());
        CBandData band;
        const int lastPlane = c.job.ColorCount - 1;
        ASSERT_TRUE(reader->BandData_Read_Forward(lastPlane, c.job.Height, band));
        for (int row = 0; row < c.job.Height; ++row)
            for (int b = 0; b < c.job.BytesPerLine; ++b)
                ASSERT_EQ(band.m_buffer[row * band.BytesPerLine() + b], GoldenByte(row, lastPlane, b)) << c.name;
        ASSERT_TRUE(CRipParser_Factory::RipParser_Release(reader));
    }
}
