/*
 * Renders text or encodes pixels through the template parameter and judges the outcome by what
 * comes back: the band's size, its single bits, or the PNG decoded again with libpng. Param_Make
 * gives a request that should succeed, and a check then alters single fields of it, so a changed
 * result can be traced to that field. Bit_Get and Padding_IsZero hold the one view of the packed
 * bit layout that the band checks share. No state passes between the checks, so a TEST may call
 * them in any order. An ASSERT inside a check leaves only that check, and the calling TEST body
 * goes on after it.
 */
#pragma once
// Checks shared by the tests of the text-to-band and image helpers of every build: the renderer
// under test is a template parameter with the helpers' static interface.
#include <gtest/gtest.h>

#include "CBandData.h"
#include "FileHelper.h"
#include "SText2BandParam.h"

#include <png.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace textband
{
inline SText2BandParam Param_Make(const std::wstring& text, int rotation = 0)
{
    SText2BandParam param;
    param.text = text;
    param.fontFamily = L"Arial";
    param.pixelSize = 24;
    param.rotation = rotation;
    param.lineAlignBits = 16;
    param.keepPolarity = true;
    return param;
}

// Pixels are packed eight to a byte with the leftmost in the highest bit: x = 10 lies in byte 1 of
// its line and is shifted down by 7 - 2 = 5. The row offset is computed in 64 bits so that a large
// band cannot overflow int. x may run past Width() up to the end of the line's bytes, which
// Padding_IsZero relies on; there is no range check.
inline int Bit_Get(const CBandData& band, int x, int y)
{
    return (band.m_buffer[int64_t(y) * band.BytesPerLine() + x / 8] >> (7 - x % 8)) & 1;
}

// Looks at the columns between the last pixel and the end of the line. With a width of 21 and 4
// bytes per line these are columns 21 to 31; a width that fills its line has none, and the result
// is then true.
inline bool Padding_IsZero(const CBandData& band)
{
    for (int y = 0; y < band.Height(); ++y)
        for (int x = band.Width(); x < band.BytesPerLine() * 8; ++x)
            if (Bit_Get(band, x, y) != 0)
                return false;
    return true;
}

template <class Renderer>
void Sizes_FollowRotation()
{
    CBandData upright;
    ASSERT_TRUE(Renderer::Text_2_Band(Param_Make(L"Hello 123"), upright));
    // The text has to be clearly wider than high, or the exchange of width and height by a quarter
    // turn below would not show.
    EXPECT_GT(upright.Width(), upright.Height());
    EXPECT_EQ(upright.BitsPerPixel(), 1);
    EXPECT_EQ(upright.BytesPerLine() % 2, 0); // 16-bit lines
    EXPECT_TRUE(Padding_IsZero(upright));
    for (int rotation : {90, 270, 180})
    {
        CBandData turned;
        ASSERT_TRUE(Renderer::Text_2_Band(Param_Make(L"Hello 123", rotation), turned)) << rotation;
        // A quarter turn exchanges the sides and a half turn keeps them: an upright band of 100 x
        // 30 is expected as 30 x 100 for 90 and 270, and as 100 x 30 for 180.
        const bool quarter = rotation != 180;
        EXPECT_EQ(turned.Width(), quarter ? upright.Height() : upright.Width()) << rotation;
        EXPECT_EQ(turned.Height(), quarter ? upright.Width() : upright.Height()) << rotation;
    }
    // Text of a font family without those glyphs still renders (fallback fonts).
    SText2BandParam cjk = Param_Make(L"打印 123");
    cjk.fontFamily = L"宋体";
    CBandData band;
    ASSERT_TRUE(Renderer::Text_2_Band(cjk, band));
    EXPECT_GT(band.Width(), 0);
}

template <class Renderer>
void Polarity_Inverts()
{
    SText2BandParam param = Param_Make(L"Ab");
    CBandData kept;
    ASSERT_TRUE(Renderer::Text_2_Band(param, kept));
    param.keepPolarity = false;
    CBandData inverted;
    ASSERT_TRUE(Renderer::Text_2_Band(param, inverted));
    ASSERT_EQ(kept.Width(), inverted.Width());
    ASSERT_EQ(kept.Height(), inverted.Height());
    int textPixels = 0;
    for (int y = 0; y < kept.Height(); ++y)
        for (int x = 0; x < kept.Width(); ++x)
        {
            // ASSERT rather than EXPECT, so that a wrong polarity stops at the first pixel and
            // does not report every one. The loops end at Width() because padding bits are zero in
            // both polarities and would compare equal.
            ASSERT_NE(Bit_Get(kept, x, y), Bit_Get(inverted, x, y)) << x << "," << y;
            textPixels += Bit_Get(inverted, x, y);
        }
    // Inverted, the text is what is set: some pixels, far from all.
    EXPECT_GT(textPixels, 0);
    EXPECT_LT(textPixels, kept.Width() * kept.Height() / 2);
    // Inverting whole bytes would also set the spare bits at the end of each line, so the padding
    // is checked again in this polarity.
    EXPECT_TRUE(Padding_IsZero(inverted));

    // Mirroring both ways is a half turn.
    param.mirrorHorizontally = param.mirrorVertically = true;
    CBandData mirrored;
    ASSERT_TRUE(Renderer::Text_2_Band(param, mirrored));
    // The mirrors are cleared before the turn is set; left on, they would undo it and the band
    // would come out upright. The polarity stays inverted for both renders.
    param.mirrorHorizontally = param.mirrorVertically = false;
    param.rotation = 180;
    CBandData halfTurn;
    ASSERT_TRUE(Renderer::Text_2_Band(param, halfTurn));
    ASSERT_EQ(mirrored.Width(), halfTurn.Width());
    // Counts the pixels that disagree. The limit below is 2 percent in integer arithmetic: a band
    // of 120 x 30 may differ in 3600 / 50 = 72 pixels.
    int differences = 0;
    for (int y = 0; y < mirrored.Height(); ++y)
        for (int x = 0; x < mirrored.Width(); ++x)
            differences += Bit_Get(mirrored, x, y) != Bit_Get(halfTurn, x, y);
    EXPECT_LE(differences, mirrored.Width() * mirrored.Height() / 50); // rasterisation may differ slightly
}

template <class Renderer>
void BadRequests_Fail()
{
    struct Case
    {
        const char* what;
        SText2BandParam param;
    };
    // Each case spoils one field of a request that is otherwise valid, so a refusal can only come
    // from that field.
    std::vector<Case> cases = {{"rotation 45", Param_Make(L"x", 45)}, {"rotation -90", Param_Make(L"x", -90)},
                               {"empty text", Param_Make(L"")}};
    cases.push_back({"pixel size 0", Param_Make(L"x")});
    cases.back().param.pixelSize = 0;
    cases.push_back({"no font family", Param_Make(L"x")});
    cases.back().param.fontFamily.clear();
    cases.push_back({"negative alignment", Param_Make(L"x")});
    cases.back().param.lineAlignBits = -8;
    for (const Case& c : cases)
    {
        CBandData band;
        // The band gets known content first, the three pixels of its top row set, so that a
        // renderer which resizes or clears it before it has checked the request is noticed.
        band.Create(3, 2, 1, 1);
        band.m_buffer[0] = 0xE0;
        EXPECT_FALSE(Renderer::Text_2_Band(c.param, band)) << c.what;
        EXPECT_EQ(band.Width(), 3) << c.what; // untouched
        EXPECT_EQ(band.m_buffer[0], 0xE0) << c.what;
    }
}

// The folder has to exist and must hold no entry named "missing", which the last checks use as a
// path that cannot be written.
template <class Renderer>
void Png_WrittenOrFailed(const std::filesystem::path& folder)
{
    std::vector<SCustomARgb> pixels(6);
    // Opaque pixels whose three channels differ: the last one, i = 5, is 0xff50a0f0. Comparing
    // that pixel shows exchanged channels as well as a wrong row or column order.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i].argb = 0xff000000u | uint32_t(i * 0x102030);
    // Users name their files in any script.
    for (const char* name : {"out.png", "图像_ÄÖ.png"})
    {
        SCOPED_TRACE(name);
        const std::filesystem::path path = folder / name;
        ASSERT_TRUE(Renderer::RGBData_2_ImageFile_png(pixels.data(), 3, 2, FileHelper::wide_path_get(path)));
        png_image image;
        // libpng's simplified reader wants the structure zeroed and the version set before the
        // first call.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
        // The format is chosen between the two read calls and sets the layout of the output: 3
        // bytes per pixel, 18 bytes for 3 x 2. Since the pixels are opaque, dropping alpha leaves
        // their colours as they were.
        image.format = PNG_FORMAT_RGB;
        std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
        EXPECT_EQ(image.width, 3u);
        EXPECT_EQ(image.height, 2u);
        EXPECT_EQ(rgb[3 * 5], pixels[5].red());
        EXPECT_EQ(rgb[3 * 5 + 1], pixels[5].green());
        EXPECT_EQ(rgb[3 * 5 + 2], pixels[5].blue());
    }

    // This path was written successfully above, so the two refusals that follow are due to the
    // null pixels and the zero width.
    const std::wstring path = FileHelper::wide_path_get(folder / "out.png");
    EXPECT_FALSE(Renderer::RGBData_2_ImageFile_png(nullptr, 3, 2, path));
    EXPECT_FALSE(Renderer::RGBData_2_ImageFile_png(pixels.data(), 0, 2, path));
    // A write that cannot happen is a failure, not a success.
    EXPECT_FALSE(Renderer::RGBData_2_ImageFile_png(pixels.data(), 3, 2,
                                                   FileHelper::wide_path_get(folder / "missing" / "x.png")));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}
} // namespace textband
