// The debug image writers that stack bands into one image, and the TIFF output of debug bands.
#include <gtest/gtest.h>

#include "CBandData2Tiff.h"
#include "CBandDataQueueBuffer.h"
#include "CTiberonClock.h"
#include "CXColorPass2Tiff.h"
#include "CXPass2Tiff.h"
#include "CYPass2Tiff.h"
#include "Dunmarrow.h"

#include <tiffio.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
// Pixels are packed with the leftmost in the highest bit: bit 9 is in byte 1 under mask 0x40. The
// line is widened to 64 bits before the multiplication so that the byte offset cannot overflow an
// int.
bool Bit_Get(const CBandData& band, int line, int bit)
{
    return (band.m_buffer[int64_t(line) * band.BytesPerLine() + bit / 8] & (0x80 >> (bit % 8))) != 0;
}

// A 1-bit band whose line i has the bit pattern lines[i] in its first bytes.
std::unique_ptr<CBandData> Band_Make(int width, int height, int yOffset, uint8_t fill)
{
    auto band = std::make_unique<CBandData>();
    band->Create(width, height, 1, 1);
    // Fills whole lines, bits past the width included: a 20-pixel line has 3 bytes, so 4 bits
    // beyond its last pixel are set as well.
    for (int i = 0; i < band->m_validLen; ++i)
        band->m_buffer[i] = fill;
    band->YOffset(yOffset);
    return band;
}

// Keeps a copy of the image the writer hands to the debug hook.
template <class Writer>
class Captured : public Writer
{
public:
    // The writer has to be stopped here and not in a base destructor: by then image and lock would
    // be gone, while a call to StackedImage_Output could still be using them.
    ~Captured() override { this->StopAndWaitExit(CTiberonClock::Infinite); }
    std::unique_ptr<CBandData> image;
    // Guards image while the hook stores it. The tests read image without the lock, which holds
    // only because they first wait for the writer to exit.
    std::mutex lock;

protected:
    // Keeps a copy, since the reference is only good for the call. A later call replaces the
    // earlier image. CYPass2Tiff has to pass the same name as CBandData2Tiff, as both are captured
    // through this class.
    void StackedImage_Output(const CBandData& stacked, const std::string& name) override
    {
        std::lock_guard<std::mutex> guard(lock);
        EXPECT_EQ(name, "BandData2Tiff");
        image = std::make_unique<CBandData>(stacked);
    }
};

class PoolWriterTest : public ::testing::Test
{
protected:
    void SetUp() override { CTiberonClock::SpeedFactor_Set(50); }
    // The speed factor is static and outlives the fixture, so it is put back for the tests that
    // follow.
    void TearDown() override { CTiberonClock::SpeedFactor_Set(1); }

    // Feeds the bands through a pool of two and marks it complete; the writer ends by itself. The
    // waits are for work, not for a time-out, so they are generous on the sped-up clock.
    static constexpr uint32_t WorkWait_ms = 50 * 60 * 1000;
    // A failed ASSERT in here leaves only this helper and the calling test goes on, so callers
    // check image for null before using it. The pool must have been created with two bands, as the
    // last check counts them.
    template <class Writer>
    void Pool_Feed(Writer& writer, CBandDataQueueBuffer& pool, std::vector<std::unique_ptr<CBandData>> bands)
    {
        for (auto& band : bands)
        {
            CBandData* free = nullptr;
            // With three bands and a pool of two, the third pop can succeed only after the writer
            // has returned a band, so reuse of bands is tested too.
            ASSERT_TRUE(pool.empty_pop(free, WorkWait_ms));
            // The contents are copied into the pool's own band, and that one is pushed. The source
            // bands stay with the vector and are freed on return.
            free->clone_from(*band);
            ASSERT_TRUE(pool.full_push(free, WorkWait_ms));
        }
        // Set after the last push: it tells the writer that no more bands will come, so it can
        // finish the queued ones and end.
        pool.complete_flag_set();
        ASSERT_TRUE(writer.Wait_Exit(WorkWait_ms));
        EXPECT_EQ(pool.empty_element_count(), 2); // every band went back
    }
};
} // namespace

TEST_F(PoolWriterTest, BandData2TiffStacksBandsAtTheirOffsets)
{
    CBandDataQueueBuffer pool;
    ASSERT_TRUE(pool.Create({new CBandData(), new CBandData()}, "stack", 2));
    // Declared after the pool so that it is destroyed first, and its destructor stops the writer
    // while the pool still exists.
    Captured<CBandData2Tiff> writer;
    ASSERT_TRUE(writer.Create(&pool));
    // Width 20 gives 3 bytes per line: bytes past the last whole 8-byte word are stacked too.
    std::vector<std::unique_ptr<CBandData>> bands;
    bands.push_back(Band_Make(20, 10, 0, 0x80));
    bands.push_back(Band_Make(20, 10, 20, 0x01));
    bands.push_back(Band_Make(20, 10, 10, 0x10)); // a lower offset does not shrink the image
    Pool_Feed(writer, pool, std::move(bands));
    ASSERT_NE(writer.image, nullptr);
    const CBandData& image = *writer.image;
    // The height is the furthest end of a band, 20 + 10 = 30. The band pushed last ends at 10 + 10
    // = 20 and must leave it at that.
    EXPECT_EQ(image.Height(), 30);
    EXPECT_EQ(image.Width(), 20);
    for (int y = 0; y < 30; ++y)
    {
        const uint8_t expected = y < 10 ? 0x80 : y < 20 ? 0x10 : 0x01;
        for (int b = 0; b < 3; ++b)
            ASSERT_EQ(image.m_buffer[y * 3 + b], expected) << "line " << y << " byte " << b;
    }
}

TEST_F(PoolWriterTest, YPass2TiffInterleavesLines)
{
    CBandDataQueueBuffer pool;
    ASSERT_TRUE(pool.Create({new CBandData(), new CBandData()}, "ypass", 2));
    Captured<CYPass2Tiff> writer;
    ASSERT_TRUE(writer.Create(&pool, 2));
    std::vector<std::unique_ptr<CBandData>> bands;
    bands.push_back(Band_Make(8, 5, 0, 0xF0));
    bands.push_back(Band_Make(8, 5, 1, 0x0F));
    Pool_Feed(writer, pool, std::move(bands));
    ASSERT_NE(writer.image, nullptr);
    ASSERT_EQ(writer.image->Height(), 11);
    // At 8 pixels a line is one byte, so the buffer index is also the line number.
    for (int y = 0; y < 11; ++y)
        EXPECT_EQ(writer.image->m_buffer[y], y == 10 ? 0x00 : (y % 2 == 0 ? 0xF0 : 0x0F)) << "line " << y;
}

TEST_F(PoolWriterTest, CompleteEmptyPoolEndsWithoutImage)
{
    CBandDataQueueBuffer pool;
    ASSERT_TRUE(pool.Create({new CBandData()}, "none", 1));
    // Set before the writer exists, so the writer meets a pool that is already complete and has to
    // end without waiting for a band.
    pool.complete_flag_set();
    Captured<CBandData2Tiff> writer;
    ASSERT_TRUE(writer.Create(&pool));
    ASSERT_TRUE(writer.Wait_Exit(50 * 60 * 1000));
    EXPECT_EQ(writer.image, nullptr);
    // A step of 0 and a null pool are refused. The temporaries are destroyed right away, so
    // StopAndWaitExit must also return on a writer that never started.
    EXPECT_FALSE(Captured<CYPass2Tiff>().Create(&pool, 0));
    EXPECT_FALSE(Captured<CBandData2Tiff>().Create(nullptr));
}

// Pixel x of a band lands in column x * 2 + XOffset. With offset 1 the four set pixels go to
// columns 1, 3, 5 and 7 of a width of 4 * 2 + 1 = 9, so exactly the odd columns are set.
TEST(XPassWriterTest, XColorPass2TiffSpreadsColumns)
{
    CXColorPass2Tiff writer;
    EXPECT_TRUE(writer.SetCompleteFlag()); // nothing added yet
    ASSERT_TRUE(writer.Create(2, 1));
    auto band = Band_Make(4, 2, 0, 0xF0);
    band->XOffset(1);
    ASSERT_TRUE(writer.AddBandData(*band));
    const CBandData* image = writer.StackedImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 9);
    EXPECT_EQ(image->Height(), 2);
    for (int line = 0; line < 2; ++line)
        for (int bit = 0; bit < 9; ++bit)
            EXPECT_EQ(Bit_Get(*image, line, bit), bit % 2 == 1) << "line " << line << " bit " << bit;
    band->XOffset(-1);
    EXPECT_FALSE(writer.AddBandData(*band));
    // Completing drops the stacked image, so the pointer taken from StackedImage() above must not
    // be used after this call.
    EXPECT_TRUE(writer.SetCompleteFlag());
    EXPECT_EQ(writer.StackedImage(), nullptr);
    EXPECT_FALSE(writer.Create(0, 1));
}

TEST(XPassWriterTest, XPass2TiffTurnsLinesAndCountsPixels)
{
    CXPass2Tiff writer;
    ASSERT_TRUE(writer.Create(2, 1));
    // Three lines; only the last has pixels (two of them). Printed right to left it comes first.
    auto band = Band_Make(8, 3, 0, 0x00);
    // One byte per line, so byte 2 is the third line, and 0xC0 sets its two leftmost pixels.
    band->m_buffer[2] = 0xC0;
    band->ScanDir_X(EScanDirection_X::Right2Left);
    band->XOffset(1);
    ASSERT_TRUE(writer.AddBandData(*band));
    const CBandData* image = writer.StackedImage();
    ASSERT_NE(image, nullptr);
    // Three lines, two rows apart and starting at offset 1, take rows 1, 3 and 5, hence 6 rows.
    EXPECT_EQ(image->Height(), 6);
    EXPECT_TRUE(Bit_Get(*image, 1, 0));
    EXPECT_TRUE(Bit_Get(*image, 1, 1));
    // Row 5 is where the last line would land (2 * 2 + 1) if the scan direction were ignored.
    EXPECT_FALSE(Bit_Get(*image, 5, 0));
    // The counter is read through the class, not through this writer, so it is not tied to one
    // image.
    EXPECT_EQ(CXPass2Tiff::PixelCounter_Get(), 2);
    ASSERT_TRUE(writer.AddBandData(*band));
    EXPECT_EQ(CXPass2Tiff::PixelCounter_Get(), 4); // every set position counted again

    // An X offset beyond the row step grows the image instead of writing past it.
    band->XOffset(7);
    ASSERT_TRUE(writer.AddBandData(*band));
    // The image is fetched again because growing may replace it. The last row is 7 + 2 * 2 = 11,
    // which makes 12 rows, and the reversed band puts its pixels on row 7.
    EXPECT_EQ(writer.StackedImage()->Height(), 7 + 2 * 2 + 1);
    EXPECT_TRUE(Bit_Get(*writer.StackedImage(), 7, 0));
}

TEST(TiffOutputTest, WritesPackedBandsAndRefusesBadInput)
{
    const std::filesystem::path folder = std::filesystem::absolute("tiff_scratch");
    std::filesystem::create_directories(folder);
    struct Case
    {
        int width, height, bytesPerLine, bitsPerPixel;
    };
    // Both line lengths are the least that hold the pixels: 13 bits need 2 bytes, and 13 * 2 = 26
    // bits need 4.
    for (const Case& c : {Case{13, 5, 2, 1}, Case{13, 4, 4, 2}})
    {
        std::vector<unsigned char> data(size_t(c.bytesPerLine) * c.height, 0x5A);
        const std::filesystem::path path = folder / ("band" + std::to_string(c.bitsPerPixel) + ".tiff");
        ASSERT_TRUE(Dunmarrow::WriteTiff(data.data(), c.width, c.height, c.bytesPerLine, c.bitsPerPixel, 100, 100,
                                         path.wstring().c_str()));
        // Read back through libtiff, so the file itself is checked and not only the return value
        // of WriteTiff.
        TIFF* tif = TIFFOpen(path.string().c_str(), "r");
        ASSERT_NE(tif, nullptr);
        uint32_t width = 0, height = 0;
        uint16_t bits = 0;
        TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
        TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits);
        // Sized by what libtiff will write for one line, not by the case's own byte count.
        std::vector<unsigned char> line(size_t(TIFFScanlineSize(tif)));
        ASSERT_EQ(TIFFReadScanline(tif, line.data(), 0, 0), 1);
        TIFFClose(tif);
        EXPECT_EQ(width, uint32_t(c.width));
        EXPECT_EQ(height, uint32_t(c.height));
        EXPECT_EQ(bits, c.bitsPerPixel);
        EXPECT_EQ(line[0], 0x5A);
    }
    std::vector<unsigned char> data(64, 0);
    const std::wstring good = (folder / "x.tiff").wstring();
    // 17 pixels at 1 bit need 3 bytes, but the line has 2.
    EXPECT_FALSE(Dunmarrow::WriteTiff(data.data(), 17, 2, 2, 1, 100, 100, good.c_str())); // line too short
    EXPECT_FALSE(Dunmarrow::WriteTiff(nullptr, 8, 2, 1, 1, 100, 100, good.c_str()));
    EXPECT_FALSE(Dunmarrow::WriteTiff(data.data(), 8, 2, 1, 3, 100, 100, good.c_str()));
    // The arguments are otherwise valid; it is the folder that does not exist, so the failure has
    // to come from creating the file.
    EXPECT_FALSE(Dunmarrow::WriteTiff(data.data(), 8, 2, 1, 1, 100, 100,
                                      (folder / "missing" / "x.tiff").wstring().c_str()));
    std::filesystem::remove_all(folder);
}
