// The raster-file generator against the reader's layout of the 84-byte format.
#include <gtest/gtest.h>

#include "CRipFileGenerator.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
namespace fs = std::filesystem;

SRipFileHeadInfo_QH_0x4557524B_1 Header_Make(int width, int height, int colorCount, int bitsPerPixel,
                                             int bytesPerLine)
{
    // The braces zero the fields not set below; the check at offset 40 relies on this.
    SRipFileHeadInfo_QH_0x4557524B_1 header{};
    header.Magic = ERipFileHeadType_QH;
    header.Reserved_4 = 1;
    header.Width = width;
    header.Height = height;
    header.ColorCount = colorCount;
    header.BitsPerPixel = bitsPerPixel;
    header.XResolution = 720;
    header.YResolution = 600;
    header.BytesPerLine = bytesPerLine;
    header.PassNum = 4;
    header.HeaderByte53 = 0x5A;
    return header;
}

std::vector<uint8_t> File_Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // The iterators choose the vector's range constructor. A file that cannot be opened gives an
    // empty vector, which the caller's size check catches.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int32_t Int_At(const std::vector<uint8_t>& bytes, size_t offset)
{
    int32_t value = 0;
    // memcpy reads at any offset without an alignment demand. It checks no bounds, so the caller
    // must make sure that offset + 4 lies within the bytes.
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

class RipFileGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::absolute("generator_scratch");
        // This clears what an interrupted run may have left. The folder is not made again here, so
        // a test either leaves that to Open or creates it itself.
        fs::remove_all(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    fs::path m_folder;
};
} // namespace

TEST_F(RipFileGeneratorTest, WritesHeaderAndBodyWhereTheReaderLooks)
{
    constexpr int Width = 37, Height = 3, Colors = 4, BytesPerLine = 16; // 2 bits: 10 bytes, padded to 16
    const fs::path path = m_folder / "sub" / "job.prn"; // the folders do not exist yet
    {
        // The inner block ends the generator before the file is read back.
        CRipFileGenerator generator;
        ASSERT_TRUE(generator.Open(Header_Make(Width, Height, Colors, 2, BytesPerLine), path.wstring()));
        for (int y = 0; y < Height; ++y)
            for (int c = 0; c < Colors; ++c)
            {
                std::vector<uint8_t> plane(BytesPerLine);
                for (int i = 0; i < BytesPerLine; ++i)
                    plane[size_t(i)] = uint8_t(y * 64 + c * 16 + i);
                ASSERT_TRUE(generator.AddLineData(plane.data(), BytesPerLine));
            }
        uint8_t extra = 0;
        EXPECT_FALSE(generator.AddLineData(&extra, 1)); // the file is full
        ASSERT_TRUE(generator.Close());
    }
    const std::vector<uint8_t> bytes = File_Read(path);
    // The size is checked first, since the reads below index without a bounds check: 84 + 3 * 4 *
    // 16 = 276.
    ASSERT_EQ(bytes.size(), 84u + size_t(Height) * Colors * BytesPerLine);
    EXPECT_EQ(std::memcmp(bytes.data(), "KRWE", 4), 0);
    struct Field
    {
        size_t offset;
        int32_t value;
    };
    for (const Field& f : {Field{4, 1}, Field{8, Width}, Field{12, Height}, Field{16, Colors}, Field{20, 2},
                           Field{24, 720}, Field{28, 600}, Field{36, BytesPerLine}, Field{40, 0}, Field{44, 4}})
        EXPECT_EQ(Int_At(bytes, f.offset), f.value) << "offset " << f.offset;
    EXPECT_EQ(bytes[53], 0x5A);
    for (int y = 0; y < Height; ++y)
        for (int c = 0; c < Colors; ++c)
        {
            const size_t start = 84 + size_t(y * Colors + c) * BytesPerLine;
            EXPECT_EQ(bytes[start], uint8_t(y * 64 + c * 16)) << "line " << y << " plane " << c;
            // The last byte lies in the padding, which must arrive as given too.
            EXPECT_EQ(bytes[start + BytesPerLine - 1], uint8_t(y * 64 + c * 16 + BytesPerLine - 1));
        }
}

TEST_F(RipFileGeneratorTest, SizeFollowsHeader)
{
    struct Case
    {
        int height, colors, bytesPerLine;
        int64_t size;
    };
    // The last case is far beyond 32 bits; the file is created sparse and only its header written.
    for (const Case& c : {Case{100, 4, 250, 100084}, Case{0, 4, 250, 84}, Case{10000, 4, 70000, 2800000084LL}})
    {
        const fs::path path = m_folder / "size.prn";
        CRipFileGenerator generator;
        ASSERT_TRUE(generator.Open(Header_Make(1000, c.height, c.colors, 2, c.bytesPerLine), path.wstring()));
        // No line has been added yet: Open already gives the file its final size.
        EXPECT_EQ(int64_t(fs::file_size(path)), c.size);
        if (c.height == 0)
        {
            uint8_t one = 1;
            // With height 0 the file is full from the start, so even one byte is refused.
            EXPECT_FALSE(generator.AddLineData(&one, 1));
        }
        ASSERT_TRUE(generator.Close());
        std::ifstream in(path, std::ios::binary);
        char magic[4] = {};
        in.read(magic, 4);
        EXPECT_EQ(std::memcmp(magic, "KRWE", 4), 0);
        fs::remove(path);
    }
}

TEST_F(RipFileGeneratorTest, RefusesBadHeadersAndPaths)
{
    CRipFileGenerator generator;
    fs::create_directories(m_folder);
    EXPECT_FALSE(generator.Open(Header_Make(10, -1, 4, 1, 2), (m_folder / "neg.prn").wstring()));
    EXPECT_FALSE(generator.Open(Header_Make(10, 1, 4, 1, -2), (m_folder / "neg.prn").wstring()));
    // The negative sizes are refused before a file is created.
    EXPECT_FALSE(fs::exists(m_folder / "neg.prn"));
    // A plain file where a folder should be.
    std::ofstream(m_folder / "file").put('x');
    EXPECT_FALSE(generator.Open(Header_Make(10, 1, 1, 1, 2), (m_folder / "file" / "x.prn").wstring()));
    uint8_t byte = 0;
    // After a failed Open there is no file to write to, so data is refused, and so is a null
    // pointer with length 0.
    EXPECT_FALSE(generator.AddLineData(&byte, 1));
    EXPECT_FALSE(generator.AddLineData(nullptr, 0));
}
