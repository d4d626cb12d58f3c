/*
 * Checks creation, copying, mirroring, inverting, content counts, shears and file dumps of a band.
 * Small cases use literal bytes that can be worked out by hand, and random bands are compared with
 * a per-pixel result over many sizes. Refused calls are checked for their return value and, in
 * several cases, for an untouched output. The file cases share the folder Dump under the working
 * directory, and one of them deletes it, so they must not run at the same time in one directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include <boost/math/policies/error_handling.hpp>

#include "BandReference.h"
#include "CBandData.h"
#include "FileHelper.h"

using namespace BandReference;

namespace
{
TEST(BandData, NewBandHasZeroGeometryAndDefaultAttributes)
{
    const CBandData band;
    EXPECT_EQ(band.Width() + band.Height() + band.BitsPerPixel() + band.BytesPerLine() + band.AlignBytesPerLine(), 0);
    EXPECT_EQ(band.UnitId(), -1);
    EXPECT_EQ(band.MapId(), -1);
    EXPECT_EQ(band.ColorIndex(), -1);
    EXPECT_EQ(band.HeadIndex(), -1);
    EXPECT_EQ(band.UnitIndex(), -1);
    EXPECT_EQ(band.Index(), 0);
    EXPECT_EQ(band.ScanDir_X(), EScanDirection_X::None);
    EXPECT_EQ(band.fireCount(), 0);
    // The empty mark is a stored flag, not a test of the content: a band without a single byte
    // still answers false here.
    EXPECT_FALSE(band.empty());
    EXPECT_FALSE(band.exist_spit_slot() || band.exist_varnish_data() || band.multi_use() || band.double_job_data() ||
                 band.stay_step_correction());
    EXPECT_EQ(band.m_validLen, 0);
}

TEST(BandData, CreateGeometry)
{
    // The line length is the pixel bits rounded up to bytes, then up to a multiple of align. Width
    // 129 at 1 bit takes 17 bytes, and align 16 makes that 32. Width 0 gives lines of 0 bytes and
    // is still a valid band.
    struct
    {
        int width, height, bpp, align, bytesPerLine;
    } const cases[] = {{10, 3, 1, 1, 2}, {10, 3, 1, 4, 4}, {10, 3, 2, 1, 3}, {0, 5, 1, 16, 0},
                       {1, 1, 2, 16, 16}, {129, 2, 1, 16, 32}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " x " << c.bpp << " align " << c.align);
        CBandData band;
        // Set before Create, so the last check in the loop can tell whether Create resets the
        // attributes.
        band.Index_Set(9);
        ASSERT_TRUE(band.Create(c.width, c.height, c.bpp, c.align));
        EXPECT_EQ(band.BytesPerLine(), c.bytesPerLine);
        EXPECT_EQ(band.m_validLen, c.bytesPerLine * c.height);
        EXPECT_EQ(CBandData::CalculateBandDataSize(c.width, c.height, c.bpp, c.align), c.bytesPerLine * c.height);
        EXPECT_TRUE(band.IsContentEmpty_Check());
        EXPECT_EQ(band.Index(), 9); // attributes survive
    }
    EXPECT_EQ(CBandData::CalculateBandDataSize(10, 3, 2, 1), 9);
}

TEST(BandData, CreateRefusesNegativeAndOversizedBands)
{
    CBandData band;
    ASSERT_TRUE(band.Create(8, 2, 1, 1));
    EXPECT_FALSE(band.Create(-1, 2, 1, 1));
    EXPECT_FALSE(band.Create(2, -1, 1, 1));
    // Each line would take 2^28 bytes, and 2^10 lines make 2^38, far beyond an int. A size
    // computed in 32 bits would wrap and look acceptable.
    EXPECT_FALSE(band.Create(1 << 30, 1 << 10, 2, 1));
    EXPECT_EQ(band.Width(), 8); // unchanged by a refused Create
    EXPECT_EQ(band.m_validLen, 2);
}

TEST(BandData, EveryFormOfCopyKeepsGeometryAttributesFlagsAndBytes)
{
    CBandData src = Random_Make(21, 5, 2, 4, 42);
    src.yStep(7);
    src.AccIndex_Set(4);
    src.Property_1().xPassIndex = 11;
    src.Property_1().yPassIndex = 12;
    src.print_progress(0.5f);
    src.empty(true);
    src.exist_spit_slot(true);
    src.stay_step_correction(true);
    src.UnitDir_Set(EUnitDirection::Backward);

    // The four copies go through the copy constructor, assignment, clone_from and clone_to, and
    // all must give the same result.
    CBandData a(src);
    CBandData b;
    b = src;
    CBandData c;
    c.clone_from(src);
    CBandData d;
    src.clone_to(d);
    for (const CBandData* copy : {&a, &b, &c, &d})
    {
        EXPECT_EQ(copy->BytesPerLine(), src.BytesPerLine());
        EXPECT_EQ(copy->AlignBytesPerLine(), 4);
        EXPECT_EQ(Bytes_Get(*copy), Bytes_Get(src));
        EXPECT_EQ(copy->yStep(), 7);
        EXPECT_EQ(copy->AccIndex_Get(), 4);
        EXPECT_EQ(copy->Property_1().xPassIndex, 11);
        EXPECT_EQ(copy->Property_1().yPassIndex, 12);
        EXPECT_FLOAT_EQ(copy->print_progress(), 0.5f);
        EXPECT_TRUE(copy->empty());
        EXPECT_TRUE(copy->exist_spit_slot());
        EXPECT_TRUE(copy->multi_use());
        // This flag is left unset in the source, so a copy that simply turned every flag on would
        // fail here.
        EXPECT_FALSE(copy->double_job_data());
        EXPECT_TRUE(copy->stay_step_correction());
        EXPECT_EQ(copy->UnitDir(), EUnitDirection::Backward);
    }
}

// A band holding more bytes than its geometry (the frames of an interleaved board band) keeps them all
// in every form of copy, not only the geometry's share.
TEST(BandData, CopiesKeepBytesBeyondTheGeometry)
{
    CBandData src;
    ASSERT_TRUE(src.Create(16, 3, 1, 1));
    // The geometry needs only 3 lines of 2 bytes. The valid length goes up to 48, so a copy sized
    // from the geometry would lose 42 bytes.
    ASSERT_TRUE(src.buffer_valid_len(48, true, true));
    for (int i = 0; i < 48; ++i)
        src.m_buffer[i] = static_cast<uint8_t>(i + 1);
    CBandData a(src);
    CBandData b;
    b = src;
    CBandData c;
    EXPECT_TRUE(c.clone_from(src));
    CBandData d;
    EXPECT_TRUE(src.clone_to(d));
    for (const CBandData* copy : {&a, &b, &c, &d})
    {
        EXPECT_EQ(copy->Height(), 3);
        EXPECT_EQ(copy->BytesPerLine(), 2);
        ASSERT_EQ(copy->m_validLen, 48);
        EXPECT_TRUE(std::equal(src.m_buffer, src.m_buffer + 48, copy->m_buffer));
    }
}

// A copy into a band that held other bytes: where the source holds fewer bytes than its geometry, the
// rest of the copy is zero, not what the destination held before.
TEST(BandData, ACopyOfAShortSourceLeavesNoOldBytes)
{
    CBandData src;
    ASSERT_TRUE(src.Create(16, 3, 1, 1));
    for (int i = 0; i < 6; ++i)
        src.m_buffer[i] = static_cast<uint8_t>(0x10 + i);
    // Cuts the valid length to 4 while the geometry still asks for 6, so bytes 4 and 5 of the
    // source no longer count.
    ASSERT_TRUE(src.buffer_valid_len(4, false, false));
    CBandData copy;
    ASSERT_TRUE(copy.Create(16, 8, 1, 1));
    // Fills all 16 bytes of the destination, so any byte the copy fails to write shows up as 0xFF.
    std::fill(copy.m_buffer, copy.m_buffer + 16, uint8_t(0xFF));
    ASSERT_TRUE(copy.clone_from(src));
    // The copy gets the full length of its geometry, 6, and not the shorter length of the source.
    ASSERT_EQ(copy.m_validLen, 6);
    const uint8_t expected[] = {0x10, 0x11, 0x12, 0x13, 0, 0};
    EXPECT_TRUE(std::equal(expected, expected + 6, copy.m_buffer));
}

TEST(BandData, MirrorY)
{
    CBandData none;
    // A band without geometry has nothing to flip, and that counts as success.
    EXPECT_TRUE(none.Mirror_Y());
    CBandData band = Lines_Make(8, 3, 1, 1, {0x01, 0x02, 0x03});
    ASSERT_TRUE(band.Mirror_Y());
    EXPECT_EQ(Bytes_Get(band), (std::vector<uint8_t>{0x03, 0x02, 0x01}));
    ExpandBuffer scratch;
    ASSERT_TRUE(band.Mirror_Y(scratch));
    EXPECT_EQ(Bytes_Get(band), (std::vector<uint8_t>{0x01, 0x02, 0x03}));
    // After the call the scratch buffer holds the lines as they were before this second flip.
    EXPECT_EQ(std::vector<uint8_t>(scratch.m_buffer, scratch.m_buffer + 3), (std::vector<uint8_t>{0x03, 0x02, 0x01}));
}

TEST(BandData, MirrorXWorkedExamples)
{
    // The ten pixels 1100000001 become 1000000011. The two used bits of the last byte must move to
    // the front of the line, so reversing whole bytes alone is not enough: the result also has to
    // be shifted past the 6 padding bits.
    CBandData one = Lines_Make(10, 1, 1, 1, {0xC0, 0x40});
    ASSERT_TRUE(one.Mirror_X());
    EXPECT_EQ(Bytes_Get(one), (std::vector<uint8_t>{0x80, 0xC0}));

    // 0x6C holds the pixels 1, 2, 3 and two padding bits. Reversed they are 3, 2, 1, which gives
    // 0xE4. The order of the pixels turns round, but the two bits inside each pixel keep theirs.
    CBandData two = Lines_Make(3, 1, 2, 1, {0x6C});
    ASSERT_TRUE(two.Mirror_X());
    EXPECT_EQ(Bytes_Get(two), (std::vector<uint8_t>{0xE4}));

    CBandData marked = Lines_Make(10, 1, 1, 1, {0xC0, 0x40});
    // With the empty mark set, the mirror returns true and leaves the bytes alone, even though
    // they are not zero.
    marked.empty(true);
    ASSERT_TRUE(marked.Mirror_X());
    EXPECT_EQ(Bytes_Get(marked), (std::vector<uint8_t>{0xC0, 0x40}));

    // At 8 bits per pixel the call also reports success and changes nothing, so true does not
    // prove that the pixels were reversed.
    CBandData eight = Lines_Make(2, 1, 8, 1, {0x12, 0x34});
    ASSERT_TRUE(eight.Mirror_X());
    EXPECT_EQ(Bytes_Get(eight), (std::vector<uint8_t>{0x12, 0x34}));
}

TEST(BandData, MirrorXWholeByteTables)
{
    // This form knows no padding: it reverses the bytes and the pixels inside each byte. For 1
    // bit, 01 02 1B becomes D8 40 80. The same 0x1B gives 0xE4 at 2 bits, where pairs of bits stay
    // together.
    struct
    {
        int bpp;
        std::vector<uint8_t> in, out;
    } const cases[] = {
        {1, {0x01}, {0x80}}, {1, {0x1B}, {0xD8}}, {2, {0x01}, {0x40}}, {2, {0x1B}, {0xE4}},
        {1, {0x01, 0x02, 0x1B}, {0xD8, 0x40, 0x80}}, {8, {0x01, 0x02}, {0x01, 0x02}},
    };
    for (const auto& c : cases)
    {
        std::vector<uint8_t> bytes = c.in;
        EXPECT_TRUE(CBandData::Mirror_X_WholeByte(bytes.data(), static_cast<int>(bytes.size()), c.bpp));
        EXPECT_EQ(bytes, c.out);
    }
    uint8_t byte = 1;
    // A length of zero and a null pointer are both refused, unlike the band without geometry,
    // which mirrors with success.
    EXPECT_FALSE(CBandData::Mirror_X_WholeByte(&byte, 0, 1));
    EXPECT_FALSE(CBandData::Mirror_X_WholeByte(nullptr, 4, 2));
}

// Each entry is width, height, bits per pixel and align. The widths include some just below and
// above 64 pixels, and the larger aligns add whole padding bytes, as in width 9 with align 16,
// where 14 of 16 bytes are padding.
const std::tuple<int, int, int, int> g_sizes[] = {{1, 2, 1, 1},   {7, 3, 1, 1},   {5, 2, 2, 1},  {9, 4, 1, 16},
                                                  {63, 3, 1, 1},  {65, 5, 2, 4},  {100, 3, 1, 8}, {333, 4, 2, 16},
                                                  {1000, 2, 1, 1}, {257, 3, 2, 1}};

TEST(BandData, MirrorXMatchesThePerPixelReference)
{
    for (bool avx2 : g_avx2Modes)
    {
        SCOPED_TRACE(avx2 ? "AVX2" : "without AVX2");
        const CAvx2Scope simd(avx2);
        uint32_t seed = 1;
        for (const auto& [w, h, bpp, align] : g_sizes)
        {
            SCOPED_TRACE(testing::Message() << w << " x " << h << " x " << bpp << " align " << align);
            const CBandData src = Random_Make(w, h, bpp, align, seed++);
            // Starting from a copy keeps the zero padding, and the loop then overwrites every
            // pixel. It reads from src, since reading from expected would fetch pixels already
            // replaced in the first half of the line.
            CBandData expected = src;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    Pixel_Set(expected, y, x, Pixel_Get(src, y, w - 1 - x));
            CBandData band = src;
            ASSERT_TRUE(band.Mirror_X());
            EXPECT_EQ(Bytes_Get(band), Bytes_Get(expected));
        }
    }
}

TEST(BandData, NegativeInvertsEveryPixelAndKeepsPaddingZero)
{
    // The whole band, the last bytes that are not a full word included.
    CBandData twelve = Lines_Make(96, 1, 1, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    ASSERT_TRUE(twelve.ConvertBuffer_Negative());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(twelve.m_buffer[i], static_cast<uint8_t>(~i));
    // Seven bytes are fewer than one 64-bit word, so here the result depends wholly on the
    // handling of the remaining bytes.
    CBandData seven = Lines_Make(56, 1, 1, 1, {0, 0, 0, 0, 0, 0, 0x0F});
    ASSERT_TRUE(seven.ConvertBuffer_Negative());
    EXPECT_EQ(Bytes_Get(seven), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0}));

    uint32_t seed = 10;
    for (const auto& [w, h, bpp, align] : g_sizes)
    {
        SCOPED_TRACE(testing::Message() << w << " x " << h << " x " << bpp << " align " << align);
        const CBandData src = Random_Make(w, h, bpp, align, seed++);
        CBandData expected = src;
        // The complement of an int also sets the bits above the pixel, so the mask keeps just the
        // pixel: at 2 bits, 1 becomes 2. Padding is not visited and stays zero in the expected
        // band.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                Pixel_Set(expected, y, x, ~Pixel_Get(src, y, x) & ((1 << bpp) - 1));
        CBandData band = src;
        ASSERT_TRUE(band.ConvertBuffer_Negative());
        EXPECT_EQ(Bytes_Get(band), Bytes_Get(expected));
    }
}

TEST(BandData, ContentChecksCountPaddingToo)
{
    CBandData band;
    band.Create(10, 3, 1, 1);
    EXPECT_TRUE(band.IsContentEmpty_Check());
    EXPECT_EQ(band.Binary_1_Count_Calculate(), 0);
    band.m_buffer[5] = 0x01; // a padding bit of line 2
    EXPECT_FALSE(band.IsContentEmpty_Check());
    EXPECT_FALSE(band.empty());
    band.m_buffer[0] = 0xF0;
    // Four bits from 0xF0 and the one padding bit.
    EXPECT_EQ(band.Binary_1_Count_Calculate(), 5);
    CBandData none;
    EXPECT_TRUE(none.IsContentEmpty_Check());
    EXPECT_EQ(none.Binary_1_Count_Calculate(), 0);
}

TEST(BandData, HorizontalShear)
{
    CBandData src;
    src.Create(4, 4, 1, 1);
    src.HeadIndex(2);
    for (int y = 0; y < 4; ++y)
        src.m_buffer[y] = 0xF0; // 4 set pixels per line
    // Line y moves right by y * factor, with halves rounded away from zero: at 0.5 the shifts are
    // 0, 1, 1, 2. A negative factor leans the other way, and the starts are raised by 2 so that
    // none falls below 0.
    struct
    {
        float factor;
        int starts[4];
    } const cases[] = {{0.5f, {0, 1, 1, 2}}, {-0.5f, {2, 1, 1, 0}}, {0.0f, {0, 0, 0, 0}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.factor);
        CBandData out;
        ASSERT_TRUE(src.ShiftData_Horizontal(c.factor, out));
        // The width grows by the rounded shift of the full height, 4 * 0.5 = 2, and not by that of
        // the last line.
        EXPECT_EQ(out.Width(), c.factor == 0.0f ? 4 : 6);
        EXPECT_EQ(out.HeadIndex(), 2);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < out.Width(); ++x)
                EXPECT_EQ(Pixel_Get(out, y, x), x >= c.starts[y] && x < c.starts[y] + 4 ? 1 : 0)
                    << "line " << y << " pixel " << x;
    }
}

TEST(BandData, VerticalShearMovesColumnsDown)
{
    CBandData src = Random_Make(7, 3, 2, 1, 5);
    for (float factor : {0.5f, -0.5f, 1.0f, 0.3f})
    {
        SCOPED_TRACE(factor);
        CBandData out;
        ASSERT_TRUE(src.ShiftData_Vertical(factor, out));
        // The sign of the factor is dropped, so -0.5 must give the same picture as 0.5. This
        // differs from the horizontal shear, where the sign sets the direction.
        const double s = std::fabs(factor);
        EXPECT_EQ(out.Height(), 3 + static_cast<int>(std::lround(7 * s)));
        for (int x = 0; x < 7; ++x)
        {
            const int shift = static_cast<int>(std::lround(x * s));
            for (int y = 0; y < out.Height(); ++y)
            {
                const int from = y - shift;
                EXPECT_EQ(Pixel_Get(out, y, x), from >= 0 && from < 3 ? Pixel_Get(src, from, x) : 0);
            }
        }
    }
}

TEST(BandData, NonFiniteShearThrowsBeforeTouchingTheOutput)
{
    CBandData src = Random_Make(4, 4, 1, 1, 6);
    CBandData out;
    // A small known geometry, so that any change to the output before the throw or the refusal
    // shows in its width.
    out.Create(3, 3, 1, 1);
    EXPECT_THROW(src.ShiftData_Horizontal(std::numeric_limits<float>::infinity(), out),
                 boost::math::rounding_error);
    EXPECT_THROW(src.ShiftData_Vertical(std::numeric_limits<float>::quiet_NaN(), out), boost::math::rounding_error);
    EXPECT_EQ(out.Width(), 3);
    EXPECT_FALSE(src.ShiftData_Horizontal(1e30f, out)); // far too wide: refused, not wrapped
    EXPECT_EQ(out.Width(), 3);
}

TEST(BandData, BinaryDumpRoundTrip)
{
    CBandData band = Random_Make(20, 3, 2, 1, 9);
    band.Index_Set(3);
    // The write puts the index, padded to two digits, before the name and stores the file in Dump.
    // The read adds no index, so it needs the full name 03a.bin.
    ASSERT_TRUE(band.Binary_Write("a.bin"));
    ASSERT_TRUE(std::filesystem::exists("Dump/03a.bin"));
    CBandData back;
    back.Create(20, 3, 2, 1);
    ASSERT_TRUE(back.Binary_Read("03a.bin"));
    EXPECT_EQ(Bytes_Get(back), Bytes_Get(band));
    CBandData other;
    // One pixel more needs 6 bytes per line instead of 5, so the file of 15 bytes does not match
    // the 18 this band expects.
    other.Create(21, 3, 2, 1);
    EXPECT_FALSE(other.Binary_Read("03a.bin"));
    EXPECT_FALSE(back.Binary_Read("missing.bin"));

    // Two digits are a minimum width: 100 keeps all three, and -1 already fills both places with
    // its sign.
    struct
    {
        int index;
        const char* file;
    } const names[] = {{12, "Dump/12x"}, {100, "Dump/100x"}, {-1, "Dump/-1x"}};
    for (const auto& n : names)
    {
        band.Index_Set(n.index);
        ASSERT_TRUE(band.Binary_Write("x"));
        EXPECT_TRUE(std::filesystem::exists(n.file)) << n.file;
    }
}

// A dump that cannot be written is skipped: the stage at its debug point carries on.
TEST(BandData, BinaryWriteThatCannotWriteIsSkippedAndStillTrue)
{
    CBandData band = Random_Make(16, 2, 1, 1, 11);
    band.Index_Set(5);
    // Removes the folder with everything in it, since a plain file cannot take the name while the
    // folder exists.
    std::filesystem::remove_all("Dump");
    std::ofstream("Dump").put('x'); // a plain file where the dump folder should be
    EXPECT_TRUE(band.Binary_Write("blocked.bin"));
    EXPECT_FALSE(std::filesystem::is_directory("Dump"));
    // The blocking file has to go, or later tests could not create the dump folder.
    std::filesystem::remove("Dump");
}

// Dumps and debug images keep names in any script.
TEST(BandData, DumpAndTiffReachNonAsciiNames)
{
    CBandData band = Random_Make(16, 4, 1, 1, 5);
    band.Index_Set(4);
    for (const char* name : {"带_ÄÖ.bin", "图_ß"})
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(band.Binary_Write(name));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path("Dump") / (std::string("04") + name)));
        CBandData back;
        back.Create(16, 4, 1, 1);
        ASSERT_TRUE(back.Binary_Read(std::string("04") + name));
        EXPECT_EQ(Bytes_Get(back), Bytes_Get(band));

        band.WriteTiffFile_Custom(name);
        // The TIFF name begins with the given name and the two-digit index. The test matches only
        // this start, because the attributes that follow are not its subject.
        const std::string prefix = std::string(name) + "_04_";
        int tiffs = 0;
        for (const auto& entry : std::filesystem::directory_iterator("Dump"))
            tiffs += entry.path().filename().string().rfind(prefix, 0) == 0 && entry.path().extension() == ".tiff";
        EXPECT_EQ(tiffs, 1);
    }
    // This call takes a full path as a wide string, so the file lands in the working directory and
    // not in Dump.
    const std::filesystem::path tiff = std::filesystem::absolute("图像_ÄÖ.tiff");
    band.WriteTiffFile(FileHelper::wide_path_get(tiff).c_str());
    EXPECT_GT(std::filesystem::file_size(tiff), 0u);
}

TEST(BandData, CustomTiffNameCarriesTheAttributes)
{
    // Makes the folder here, so the test does not depend on an earlier dump having left one.
    std::filesystem::create_directory("Dump");
    CBandData band = Random_Make(16, 4, 1, 1, 3);
    band.Index_Set(3);
    band.ColorIndex(1);
    band.HeadIndex(0);
    band.UnitIndex(7);
    band.UnitId(5);
    band.YOffset(120);
    band.XOffset(7);
    band.ScanDir_X(EScanDirection_X::Left2Right);
    band.WriteTiffFile_Custom("Src");
    // Index, colour, head and both unit numbers have at least two digits and the Y offset four,
    // while the X offset is not padded: 120 gives Y0120 and 7 gives X7.
    EXPECT_TRUE(std::filesystem::exists("Dump/Src_03_C01_H00_U07_UId05_Y0120_X7_Dir1.tiff"));
}
} // namespace

namespace
{
// A geometry set over a smaller buffer must not let any operation run past the bytes.
TEST(BandData, GeometryThatDoesNotFitTheBytesIsRefused)
{
    CBandData band = Random_Make(16, 2, 1, 1, 4);
    CBandData::SProperty geometry = band.Property();
    geometry.Height = 50;
    // Setting the properties succeeds without comparing them with the buffer. The band holds 4
    // bytes and now claims 50 lines of 2, which Geometry_Check reports.
    ASSERT_TRUE(band.Property(geometry));
    EXPECT_FALSE(band.Geometry_Check());
    CBandData out;
    ExpandBuffer scratch;
    EXPECT_FALSE(band.Mirror_X());
    EXPECT_FALSE(band.Mirror_Y());
    EXPECT_FALSE(band.Mirror_Y(scratch));
    EXPECT_FALSE(band.ConvertBuffer_Negative());
    EXPECT_FALSE(band.Rotate_Clockwise90(out));
    // The forms that return a band report the refusal with a null pointer instead of false.
    EXPECT_EQ(band.Rotate_Anticlockwise90_To_1Bit_MultileThread(), nullptr);
    EXPECT_FALSE(band.Extract_XPass(2, 0, out));
    EXPECT_FALSE(band.Extract_YPass(1, 0, out));
    EXPECT_FALSE(band.Bit1_to_Bit2(EDotSizeMode::_1_Small, out));
    EXPECT_FALSE(band.ShiftData_Vertical(0.5f, out));
    int bits = 0;
    for (int i = 0; i < band.m_validLen; ++i)
        bits += __builtin_popcount(band.m_buffer[i]);
    // The count runs over the bytes held and not over the geometry, so it still gives the right
    // sum for this band.
    EXPECT_EQ(band.Binary_1_Count_Calculate(), bits);
}
} // namespace
