// Decoding of hot-folder images: the layout's bytes per pixel, the key plane, the blank rows and the
// densities of every accepted BMP and JPEG form, and the refusals, none allocating more than the
// header allows.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "CHotImage.h"
#include "FileHelper.h"
#include "HotTestSupport.h"

using namespace hottest;

namespace
{
// 5 × 4 pixels: row 0 of varied keys (pixel 1's key 0xFF), row 1 white, row 2 white keys with one
// pixel whose other bytes are not (one key 0x00 when a pixel has one byte), row 3 white.
int HotTest_Pixel(int x, int y, int b, int bytesPerPixel)
{
    // Rows 1 and 3 are blank in every byte; row 3 is the one that must be dropped from the rows
    // kept.
    if (y == 1 || y == 3)
        return 0xFF;
    if (y == 2)
    {
        if (x != 4)
            return 0xFF;
        // With several bytes a pixel, all keys of this row are 0xFF and yet it is not blank:
        // blankness must be judged on all bytes, not on the key plane. With one byte a pixel the
        // key is all there is, so it has to be 0x00.
        return bytesPerPixel == 1 ? 0x00 : (b == 0 ? 0xFF : 0x00);
    }
    if (x == 1)
        return b == 0 ? 0xFF : 0x12;
    // Neighbouring pixels differ by 16 and the bytes of a pixel by 1, so a shifted column or a
    // wrong byte taken as the key shows up. The largest value is 16 * 4 + 1 + 3 = 68, which never
    // meets 0xFF.
    return 16 * x + 1 + b;
}

struct SBmpForm
{
    int bitCount;
    uint32_t compression;
    // Read only with compression 3; the other forms leave them zero.
    std::array<uint32_t, 3> masks;
};

// The sizes are asserted before any pixel is read, so a wrong size ends the check instead of
// indexing past the keys. A failed ASSERT leaves only this helper; the calling test goes on with
// its next case.
void Image_Check(const CHotImage& image, int width, int height, int bytesPerPixel,
                 const std::function<int(int, int)>& key, const std::vector<bool>& blank, int kept)
{
    ASSERT_EQ(width, image.Width());
    ASSERT_EQ(height, image.Height());
    ASSERT_EQ(bytesPerPixel, image.BytesPerPixel());
    ASSERT_EQ(size_t(width) * size_t(height), image.Keys().size());
    for (int y = 0; y < height; ++y)
    {
        EXPECT_EQ(blank[size_t(y)], image.RowBlank(y)) << "row " << y;
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(key(x, y), image.KeyRow(y)[x]) << "pixel " << x << ", " << y;
    }
    // Rows are kept up to the last one with ink: blank flags {false, true, false, true} keep 3, so
    // the blank row 1 stays because row 2 follows it.
    EXPECT_EQ(kept, image.RowsKept());
}
} // namespace

// One picture is written in each form a header can carry, and the same keys are expected from all
// of them. The top-down and bottom-up files must therefore decode to the same row order.
TEST(HotImage, BmpOfEveryHeaderSizeDepthAndRowOrder)
{
    const auto folder = Scratch_Folder();
    const std::vector<int> sizes = {12, 40, 52, 56, 64, 108, 124};
    const std::vector<SBmpForm> forms = {
        {8, 0, {}},
        {16, 0, {}},
        {16, 3, {0x7C00, 0x03E0, 0x001F}},
        {16, 3, {0xF800, 0x07E0, 0x001F}},
        {24, 0, {}},
        {32, 0, {}},
        {32, 3, {0x00FF0000, 0x0000FF00, 0x000000FF}},
    };
    int decoded = 0;
    for (const int size : sizes)
        for (const SBmpForm& form : forms)
            for (const bool topDown : {false, true})
            {
                // The core header has no compression field and unsigned heights; the 64-byte header's
                // compression 3 is not bit fields.
                if ((size == 12 || size == 64) && form.compression != 0)
                    continue;
                if (size == 12 && topDown)
                    continue;
                SCOPED_TRACE("info " + std::to_string(size) + ", " + std::to_string(form.bitCount) + " bits, compression " +
                             std::to_string(form.compression) + (topDown ? ", top-down" : ", bottom-up"));
                const int j = form.bitCount / 8;
                SBmpLayout layout;
                layout.infoSize = size;
                layout.bitCount = form.bitCount;
                // A negative height marks the rows as stored from the top; the decoded height must
                // still be 4.
                layout.height = topDown ? -4 : 4;
                layout.compression = form.compression;
                layout.masks = form.masks;
                layout.masksWritten = form.compression == 3;
                // The two densities differ so that swapped axes are noticed.
                layout.ppmX = 4724;
                layout.ppmY = 3780;
                layout.pixels = Pixels_Make(5, 4, j, [&](int x, int y, int b) { return HotTest_Pixel(x, y, b, j); });
                const std::wstring path = File_Write(folder / ("image" + std::to_string(decoded) + ".bmp"), Bmp_Make(layout));
                CHotImage image;
                ASSERT_TRUE(image.Load(path)) << image.Reason();
                EXPECT_EQ(EHotImageFormat::Bmp, image.Format());
                EXPECT_EQ(form.bitCount, image.BitCount());
                Image_Check(image, 5, 4, j, [&](int x, int y) { return HotTest_Pixel(x, y, 0, j); },
                            {false, true, false, true}, 3);
                // The 12-byte header has no density fields, so both values must come out as 0 and
                // not as what the layout was given.
                EXPECT_EQ(size == 12 ? 0 : 4724, image.Density().cx);
                EXPECT_EQ(size == 12 ? 0 : 3780, image.Density().cy);
                ++decoded;
            }
    // Guards the skips above: the 12-byte header gives 4 files, the 64-byte one 4 * 2 = 8, and the
    // other five sizes 7 * 2 = 14 each, so 4 + 8 + 70 = 82.
    EXPECT_EQ(82, decoded);
}

// Such an image loads successfully with its size and depth but without keys. Callers must
// therefore look at BytesPerPixel, 0 here, before they use the key plane.
TEST(HotImage, ABmpOfOneOrFourBitsIsDescribedNotDecoded)
{
    const auto folder = Scratch_Folder();
    for (const int bits : {1, 4})
    {
        SBmpLayout layout;
        layout.bitCount = bits;
        layout.width = 9;
        layout.height = 3;
        // Rows rounded up to whole bytes: 9 pixels take 2 bytes at 1 bit and 5 at 4 bits, so three
        // rows take 6 and 15.
        layout.pixels.assign(size_t((9 * bits + 7) / 8 * 3), 0x5A);
        CHotImage image;
        ASSERT_TRUE(image.Load(File_Write(folder / "low.bmp", Bmp_Make(layout)))) << image.Reason();
        EXPECT_EQ(bits, image.BitCount());
        EXPECT_EQ(0, image.BytesPerPixel());
        EXPECT_EQ(9, image.Width());
        EXPECT_EQ(3, image.Height());
        EXPECT_TRUE(image.Keys().empty());
        EXPECT_EQ(0, image.PeakBytes());
    }
}

TEST(HotImage, JpegsOfEveryKindDecodeToTheLayoutsKeys)
{
    const auto folder = Scratch_Folder();
    using Colour = std::vector<uint8_t>;
    // 32 × 48 pixels of 16 × 16 blocks, two a row; the last row of blocks white.
    const Colour black = {0, 0, 0}, white = {255, 255, 255};
    // Inks as CMYK, stored inverted under an Adobe marker.
    const auto inverted = [](Colour ink) {
        for (auto& v : ink)
            v = uint8_t(255 - v);
        return ink;
    };
    // The order is cyan, magenta, yellow, black, with 255 as full ink. The grey of 128 in the
    // three colours leaves 255 - 128 = 127 as its key.
    const Colour paper = {0, 0, 0, 0}, inkK = {0, 0, 0, 255}, inkY = {0, 0, 255, 0}, inkC = {255, 0, 0, 0},
                 inkGrey = {128, 128, 128, 0};
    struct SRow
    {
        const char* name;
        EJpegKind kind;
        bool progressive;
        bool adobe;
        std::vector<Colour> blocks;
        // Of the decoded image, not of the file: the kinds with four components also come out with
        // 3.
        int bytesPerPixel;
        std::vector<int> keys;         // per block
        std::vector<bool> blankBands;  // per row of blocks
        // Counts pixel rows: ink in the first band only gives 16, ink last seen in the second
        // gives 32, even when the first band is blank.
        int kept;
    };
    const std::vector<SRow> rows = {
        {"baseline colour", EJpegKind::Rgb, false, true, {black, white, white, white, white, white}, 3,
         {0, 255, 255, 255, 255, 255}, {false, true, true}, 16},
        {"progressive colour", EJpegKind::Rgb, true, true, {white, white, white, black, white, white}, 3,
         {255, 255, 255, 0, 255, 255}, {true, false, true}, 32},
        {"greyscale", EJpegKind::Grey, false, true, {{0}, {128}, {255}, {255}, {255}, {255}}, 1,
         {0, 128, 255, 255, 255, 255}, {false, true, true}, 16},
        // Blue from Y and K, green from M, red from C: cyan leaves blue white but inks the row.
        {"Adobe CMYK", EJpegKind::Cmyk, false, true,
         {inverted(paper), inverted(inkK), inverted(inkY), inverted(inkC), inverted(paper), inverted(paper)}, 3,
         {255, 0, 0, 255, 255, 255}, {false, false, true}, 32},
        {"CMYK without an Adobe marker", EJpegKind::Cmyk, false, false, {paper, inkK, inkY, inkC, paper, paper}, 3,
         {255, 0, 0, 255, 255, 255}, {false, false, true}, 32},
        {"Adobe YCCK", EJpegKind::Ycck, false, true,
         {inverted(paper), inverted(inkK), inverted(inkGrey), inverted(paper), inverted(paper), inverted(paper)}, 3,
         {255, 0, 127, 255, 255, 255}, {false, false, true}, 32},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        SJpegLayout layout;
        layout.kind = row.kind;
        layout.height = 48;
        layout.progressive = row.progressive;
        layout.adobe = row.adobe;
        // The number of components follows from the first block: 1 for greyscale, 3 for colour, 4
        // for the CMYK kinds.
        layout.pixels = Blocks_Make(32, 48, int(row.blocks[0].size()), row.blocks, 2);
        CHotImage image;
        ASSERT_TRUE(image.Load(File_Write(folder / "image.jpg", Jpeg_Make(layout)))) << image.Reason();
        EXPECT_EQ(EHotImageFormat::Jpeg, image.Format());
        std::vector<bool> blank;
        // Spreads the three bands over the 48 pixel rows; rows 16 to 31 take entry 1.
        for (int y = 0; y < 48; ++y)
            blank.push_back(row.blankBands[size_t(y / 16)]);
        // Blocks are numbered along the rows, two a row: pixel (17, 20) lies in block 1 * 2 + 1 =
        // 3.
        Image_Check(image, 32, 48, row.bytesPerPixel,
                    [&](int x, int y) { return row.keys[size_t((y / 16) * 2 + x / 16)]; }, blank, row.kept);
    }
}

// Each file is asked twice for its density, once by the static header reader and once by a full
// decode, and both must agree. A file without a usable density still succeeds, with zeros; only a
// file that is not an image, or too short to tell, gives false.
TEST(HotImage, DensitiesComeFromTheParsedHeaders)
{
    const auto folder = Scratch_Folder();
    const std::vector<uint8_t> grey(32 * 32, 0x80);
    const auto jpeg = [&](bool jfif, int unit, int x, int y, bool exif) {
        SJpegLayout layout;
        layout.kind = EJpegKind::Grey;
        layout.jfif = jfif;
        layout.densityUnit = unit;
        layout.xDensity = x;
        layout.yDensity = y;
        layout.exif = exif;
        layout.pixels = grey;
        return Jpeg_Make(layout);
    };
    SBmpLayout bmp;
    bmp.pixels.assign(5 * 4 * 3, 0);
    SBmpLayout core = bmp;
    core.infoSize = 12;
    struct SRow
    {
        const char* name;
        std::vector<uint8_t> bytes;
        bool result;
        int cx, cy;
    };
    // Dots per inch are divided by 0.0254 and cut, not rounded: 300 gives 11811.02 and so 11811,
    // 150 gives 5905.51 and so 5905. Only a JFIF density in inches is taken; the one per
    // centimetre counts as unknown.
    const std::vector<SRow> rows = {
        {"BMP", Bmp_Make(bmp), true, 4724, 4724},
        {"BMP with a 12-byte header", Bmp_Make(core), true, 0, 0},
        {"JFIF of 300 dpi", jpeg(true, 1, 300, 300, false), true, 11811, 11811},
        {"JFIF of 300 x 150 dpi", jpeg(true, 1, 300, 150, false), true, 11811, 5905},
        {"JFIF without a unit", jpeg(true, 0, 300, 300, false), true, 0, 0},
        {"JFIF in dots per centimetre", jpeg(true, 2, 118, 118, false), true, 0, 0},
        {"Exif without JFIF", jpeg(false, 1, 300, 300, true), true, 0, 0},
        {"a text file", std::vector<uint8_t>(100, 'a'), false, 0, 0},
        {"13 bytes of a BMP", std::vector<uint8_t>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0}, false, 0, 0},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::wstring path = File_Write(folder / "image", row.bytes);
        // Starts at -1 so that the zeros expected below prove that the call wrote them, for
        // refused files too.
        SHotDensity density{-1, -1};
        EXPECT_EQ(row.result, CHotImage::PelsPerMeter_Get(path, density));
        EXPECT_EQ(row.cx, density.cx);
        EXPECT_EQ(row.cy, density.cy);
        CHotImage image;
        // Refused files are not decoded, as they have no density to compare.
        if (row.result && image.Load(path))
        {
            EXPECT_EQ(row.cx, image.Density().cx) << "the decoded image's own densities";
            EXPECT_EQ(row.cy, image.Density().cy);
        }
    }
    SHotDensity density;
    EXPECT_FALSE(CHotImage::PelsPerMeter_Get(FileHelper::wide_path_get(folder / "missing"), density));
}

namespace
{
// Starts from a layout that decodes and applies one change, so a refusal can be put down to that
// change. The pixels are filled in first, which lets the change clear or replace them.
std::vector<uint8_t> HotTest_Bmp(const std::function<void(SBmpLayout&)>& change)
{
    SBmpLayout layout;
    layout.pixels.assign(5 * 4 * 3, 0x40);
    change(layout);
    return Bmp_Make(layout);
}

std::vector<uint8_t> HotTest_Jpeg(bool progressive)
{
    SJpegLayout layout;
    layout.width = 64;
    layout.height = 64;
    layout.progressive = progressive;
    // The values vary across the image so that the scan holds enough data to be cut in the middle.
    layout.pixels = Pixels_Make(64, 64, 3, [](int x, int y, int b) { return (x * 7 + y * 13 + b * 50) & 0xFF; });
    return Jpeg_Make(layout);
}

// The offset of the first marker 0xFF code of the file, after the start of the image.
size_t HotTest_Marker(const std::vector<uint8_t>& jpeg, uint8_t code)
{
    // Begins after the two bytes of the start-of-image marker, so 0 can never be a found position
    // and stands for not found.
    for (size_t i = 2; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code)
            return i;
    return 0;
}
} // namespace

TEST(HotImage, RefusalsAllocateNothingTheHeaderDoesNotAllow)
{
    const auto folder = Scratch_Folder();
    std::vector<uint8_t> notBm = HotTest_Bmp([](SBmpLayout&) {});
    notBm[0] = 'X';
    // At 24 bits this claims 300000 bytes a row and 30000000000 in all, more than 32 bits can
    // hold, so the size has to be worked out in 64 bits before it is compared with the file's 60
    // bytes.
    std::vector<uint8_t> huge = HotTest_Bmp([](SBmpLayout& s) {
        s.width = 100000;
        s.height = 100000;
        s.pixels.clear();
    });
    huge.resize(60, 0);
    std::vector<uint8_t> pastFile = HotTest_Bmp([](SBmpLayout&) {});
    // Bytes 10 to 13 of a BMP hold the offset of the pixel data, low byte first. A file of 118
    // bytes gets 128, ten past its end; the two upper bytes stay zero for a file this small.
    pastFile[10] = uint8_t(pastFile.size() + 10);
    pastFile[11] = uint8_t((pastFile.size() + 10) >> 8);
    const std::vector<uint8_t> jpeg = HotTest_Jpeg(false);
    std::vector<uint8_t> cut = jpeg;
    const size_t scan = HotTest_Marker(jpeg, 0xDA);
    // Keeps all headers and half of what follows the scan marker: with the scan at 600 of 1000
    // bytes, 800 remain. The header is thus accepted and the failure comes only while decoding.
    cut.resize(scan + (jpeg.size() - scan) / 2);
    std::vector<uint8_t> large = jpeg;
    const size_t frame = HotTest_Marker(jpeg, 0xC0);
    // In the frame header the height lies 5 bytes and the width 7 bytes after the marker, high
    // byte first: 30000 is 0x7530, written as 0x75, 0x30. The scan data stay those of 64 × 64
    // pixels, so the refusal must come from the header alone.
    for (const size_t at : {frame + 5, frame + 7})
    {
        large[at] = 30000 >> 8;
        large[at + 1] = 30000 & 0xFF;
    }
    SHotImageLimits fewScans;
    fewScans.JpegScansMax = 3;

    struct SRow
    {
        const char* name;
        std::vector<uint8_t> bytes;
        // Only a part of the refusal's text, looked for with find. It makes sure that a file is
        // refused for the intended cause and not for an earlier check.
        const char* reason;
        int64_t peakMax; // what the header allows: nothing, or the key plane and its row buffers
        SHotImageLimits limits;
    };
    // One key for each of the 64 × 64 pixels and two row buffers: 4096 + 64 + 192 = 4352 bytes.
    const int64_t keyPlane = 64 * 64 + 64 + 64 * 3;
    const std::vector<SRow> rows = {
        {"no BM", notBm, "neither", 0, {}},
        {"offset inside the headers", HotTest_Bmp([](SBmpLayout& s) { s.offset = 40; }), "inside the headers", 0, {}},
        {"offset past the file", pastFile, "past the file", 0, {}},
        {"info size 0", HotTest_Bmp([](SBmpLayout& s) { s.infoSize = 0; }), "info header of 0", 0, {}},
        {"info size 13", HotTest_Bmp([](SBmpLayout& s) { s.infoSize = 13; }), "info header of 13", 0, {}},
        {"info size 200", HotTest_Bmp([](SBmpLayout& s) { s.infoSize = 200; }), "info header of 200", 0, {}},
        {"two planes", HotTest_Bmp([](SBmpLayout& s) { s.planes = 2; }), "2 planes", 0, {}},
        {"width 0", HotTest_Bmp([](SBmpLayout& s) { s.width = 0; }), "width 0", 0, {}},
        {"negative width", HotTest_Bmp([](SBmpLayout& s) { s.width = -5; }), "width -5", 0, {}},
        {"height 0", HotTest_Bmp([](SBmpLayout& s) { s.height = 0; }), "height 0", 0, {}},
        {"height INT_MIN", HotTest_Bmp([](SBmpLayout& s) { s.height = INT_MIN; }), "height -2147483648", 0, {}},
        {"7 bits", HotTest_Bmp([](SBmpLayout& s) { s.bitCount = 7; }), "7 bits per pixel", 0, {}},
        {"257 palette entries", HotTest_Bmp([](SBmpLayout& s) {
             // One entry more than the 256 that eight bits can address. The pixel rows are 5 bytes
             // padded to 8, four of them.
             s.bitCount = 8;
             s.colorsUsed = 257;
             s.pixels.assign(8 * 4, 1);
         }), "palette of 257", 0, {}},
        {"a palette past the pixel data offset", HotTest_Bmp([](SBmpLayout& s) {
             s.bitCount = 8;
             // With no palette written, the pixel data begin where the palette of an 8-bit image
             // would have to lie.
             s.paletteWritten = 0;
             s.pixels.assign(8 * 4, 1);
         }), "does not fit before the pixel data", 0, {}},
        {"RLE8", HotTest_Bmp([](SBmpLayout& s) {
             s.bitCount = 8;
             s.compression = 1;
         }), "compression 1", 0, {}},
        {"embedded PNG", HotTest_Bmp([](SBmpLayout& s) { s.compression = 5; }), "compression 5", 0, {}},
        {"the 64-byte header's compression 3", HotTest_Bmp([](SBmpLayout& s) {
             s.infoSize = 64;
             s.bitCount = 16;
             s.compression = 3;
         }), "compression 3", 0, {}},
        {"other bit-field masks", HotTest_Bmp([](SBmpLayout& s) {
             s.bitCount = 16;
             s.compression = 3;
             s.masksWritten = true;
             // Four bits a colour, unlike the 5-5-5 and 5-6-5 masks that the decoding test accepts
             // for 16 bits.
             s.masks = {0x0F00, 0x00F0, 0x000F};
         }), "bit-field masks", 0, {}},
        {"masks past the pixel data offset", HotTest_Bmp([](SBmpLayout& s) {
             s.bitCount = 32;
             s.compression = 3;
             // The 14-byte file header and the 40-byte info header end at 54, which leaves no room
             // for the three masks before the pixel data.
             s.offset = 54;
         }), "masks do not fit", 0, {}},
        {"pixel data one byte short", HotTest_Bmp([](SBmpLayout& s) { s.cut = 1; }), "do not fit the file", 0, {}},
        {"100000 x 100000 in a 60-byte file", huge, "do not fit the file", 0, {}},
        {"a JPEG cut in its scan data", cut, "Premature end", keyPlane, {}},
        {"a JPEG of 30000 x 30000", large, "30000 x 30000 pixels pass the limit", 0, {}},
        {"too many scans", HotTest_Jpeg(true), "too many scans", keyPlane, fewScans},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        CHotImage image;
        EXPECT_FALSE(image.Load(File_Write(folder / "refused", row.bytes), {}, row.limits));
        EXPECT_NE(std::string::npos, image.Reason().find(row.reason)) << image.Reason();
        // Zero for everything the header already rules out; only the failures met during decoding
        // may have allocated the key plane.
        EXPECT_LE(image.PeakBytes(), row.peakMax);
        // A failed load must leave an empty image, also when part of the rows had been decoded, so
        // nobody can take half a picture for a whole one.
        EXPECT_TRUE(image.Keys().empty());
        EXPECT_EQ(0, image.Width());
    }
    // The refusal is written to the error log as well; this is the line left by the case of info
    // size 13.
    EXPECT_TRUE(ErrorLog_Contains("failure: BMP: an info header of 13 bytes"));
}

TEST(HotImage, DecodingAsksTheStopEvery64Rows)
{
    const auto folder = Scratch_Folder();
    for (const bool jpeg : {false, true})
    {
        SCOPED_TRACE(jpeg ? "JPEG" : "BMP");
        std::vector<uint8_t> bytes;
        if (jpeg)
        {
            SJpegLayout layout;
            layout.kind = EJpegKind::Grey;
            layout.width = 16;
            layout.height = 200;
            layout.pixels.assign(16 * 200, 0x80);
            bytes = Jpeg_Make(layout);
        }
        else
        {
            bytes = HotTest_Bmp([](SBmpLayout& s) {
                s.height = 200;
                s.pixels.assign(5 * 200 * 3, 0x40);
            });
        }
        const std::wstring path = File_Write(folder / "image", bytes);
        int asked = 0;
        CHotImage image;
        // The limit of 10 is never reached, so this run only counts the questions: 200 rows give
        // one at each multiple of 64 below 200.
        EXPECT_TRUE(image.Load(path, [&] { return ++asked > 10; }));
        EXPECT_EQ(4, asked) << "rows 0, 64, 128 and 192";
        asked = 0;
        // Stops at the second question, at row 64. The count staying at 2 shows that decoding
        // ended there and did not ask again.
        EXPECT_FALSE(image.Load(path, [&] { return ++asked == 2; }));
        EXPECT_EQ(2, asked);
        EXPECT_NE(std::string::npos, image.Reason().find("stopped"));
        EXPECT_TRUE(image.Keys().empty());
    }
    // A progressive image is taken in whole before its first row: the stop is asked meanwhile too.
    const std::wstring path = File_Write(folder / "progressive.jpg", HotTest_Jpeg(true));
    int asked = 0;
    CHotImage image;
    // The very first question already says stop, and it must come while the scans are being taken
    // in, before the key plane is allocated.
    EXPECT_FALSE(image.Load(path, [&] { return ++asked == 1; }));
    EXPECT_EQ(1, asked);
    EXPECT_NE(std::string::npos, image.Reason().find("stopped"));
    EXPECT_EQ(0, image.PeakBytes()) << "stopped before the key plane";
}

TEST(HotImage, OnlyARegularFileIsOpened)
{
    const auto folder = Scratch_Folder();
    // The name has an image's extension, so only the type of the entry can refuse it; on Linux,
    // opening a directory for reading succeeds and would not.
    std::filesystem::create_directory(folder / "folder.bmp");
    CHotImage image;
    EXPECT_FALSE(image.Load(FileHelper::wide_path_get(folder / "folder.bmp")));
    EXPECT_NE(std::string::npos, image.Reason().find("not a regular file"));
}
