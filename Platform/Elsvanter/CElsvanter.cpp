/*
 * Renders text into a packed one-bit band and saves colour pixels as a PNG file. For text,
 * fontconfig picks font files, FreeType renders each character to grey coverage, and the glyphs
 * are merged on an unrotated canvas. That canvas is then thresholded, turned and mirrored into the
 * band pixel by pixel. The faces live for one rendering and are released with it, so calls share
 * no font state here. Both entry points check their request first, log failures and turn standard
 * exceptions into a false result.
 */
#include "CElsvanter.h"

#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "StringUtils.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// Larger renderings are refused before anything is allocated: a band must fit an int of bytes.
constexpr int64_t MaxRenderPixels = int64_t(1) << 28;
// At three bytes per pixel this limit gives an RGB buffer of 805,306,368 bytes, which still fits a
// signed 32-bit int.
constexpr int64_t MaxPngPixels = int64_t(1) << 28;
// Coverage from this value up counts as text.
constexpr uint8_t CoverageThreshold = 128;

// Identifies a face: one font file may hold several, told apart by index. The ordering lets it
// serve as a map key.
struct FontLocation
{
    std::string file;
    int index = 0;
    bool operator<(const FontLocation& other) const
    {
        return std::tie(file, index) < std::tie(other.file, other.index);
    }
};

// Asks fontconfig for the best font of the family, optionally one that holds a given character.
bool Font_Find(const std::string& family, double pixelSize, char32_t mustHold, FontLocation& found)
{
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr)
        return false;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelSize);
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcCharSet* charSet = nullptr;
    if (mustHold != 0)
    {
        charSet = FcCharSetCreate();
        FcCharSetAddChar(charSet, FcChar32(mustHold));
        FcPatternAddCharSet(pattern, FC_CHARSET, charSet);
    }
    // FcFontMatch expects a pattern that has been through both substitutions: the configuration's
    // rules first, then the defaults for what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool ok = false;
    if (match != nullptr)
    {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr)
        {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // The string belongs to the match pattern, so it is copied before the pattern is
            // destroyed. Without an index in the pattern, face 0 is used.
            found.file = reinterpret_cast<const char*>(file);
            found.index = index;
            ok = true;
        }
        FcPatternDestroy(match);
    }
    // The pattern keeps its own reference to the character set, so this one is released
    // separately.
    if (charSet != nullptr)
        FcCharSetDestroy(charSet);
    FcPatternDestroy(pattern);
    return ok;
}

// The faces one rendering uses: the family's own and, per character it lacks, a fallback.
class FaceSet
{
public:
    FaceSet() = default;
    FaceSet(const FaceSet&) = delete;
    FaceSet& operator=(const FaceSet&) = delete;
    ~FaceSet()
    {
        // Faces go before the library, since FT_Done_FreeType destroys the faces still attached to
        // it and their handles would then dangle.
        for (auto& entry : m_faces)
            FT_Done_Face(entry.second);
        if (m_library != nullptr)
            FT_Done_FreeType(m_library);
    }

    // Meant for one call per object. If it fails midway, the destructor releases what was already
    // made.
    bool Open(const std::string& family, int pixelSize)
    {
        m_family = family;
        m_pixelSize = pixelSize;
        if (FcInit() == FcFalse || FT_Init_FreeType(&m_library) != 0)
            return false;
        FontLocation location;
        if (!Font_Find(family, pixelSize, 0, location))
            return false;
        m_primary = Face_Get(location);
        return m_primary != nullptr;
    }

    FT_Face Primary() const { return m_primary; }

    // The face that draws the character: the family's own when it has the glyph, else a fallback.
    FT_Face Face_For(char32_t c)
    {
        if (FT_Get_Char_Index(m_primary, FT_ULong(c)) != 0)
            return m_primary;
        auto known = m_fallbacks.find(c);
        if (known != m_fallbacks.end())
            return known->second;
        // The family's own face is the last resort: when no matched font holds the character, its
        // glyph 0, the missing-glyph shape, gets drawn.
        FT_Face face = m_primary;
        FontLocation location;
        if (Font_Find(m_family, m_pixelSize, c, location))
        {
            FT_Face candidate = Face_Get(location);
            if (candidate != nullptr && FT_Get_Char_Index(candidate, FT_ULong(c)) != 0)
                face = candidate;
        }
        // Failed searches are remembered too, so a character that no font holds costs one
        // fontconfig query per rendering, however often it occurs.
        m_fallbacks[c] = face;
        return face;
    }

private:
    // Loads a face once per file and index, so characters that fall back to the same font share
    // it. Null means it could not be opened or sized; such a face is not stored, and a later
    // request tries again.
    FT_Face Face_Get(const FontLocation& location)
    {
        auto known = m_faces.find(location);
        if (known != m_faces.end())
            return known->second;
        FT_Face face = nullptr;
        if (FT_New_Face(m_library, location.file.c_str(), location.index, &face) != 0)
            return nullptr;
        // A width of 0 tells FreeType to use the height for both directions.
        if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(m_pixelSize)) != 0)
        {
            FT_Done_Face(face);
            return nullptr;
        }
        m_faces[location] = face;
        return face;
    }

    FT_Library m_library = nullptr;
    std::string m_family;
    int m_pixelSize = 0;
    FT_Face m_primary = nullptr;
    std::map<FontLocation, FT_Face> m_faces;
    std::map<char32_t, FT_Face> m_fallbacks;
};

// A rendered character with its place on the canvas. A character without pixels, such as a space,
// keeps an empty coverage.
struct PlacedGlyph
{
    int64_t left = 0; // canvas column of the bitmap's first column, before the left shift
    int64_t top = 0;  // canvas row of the bitmap's first row
    int width = 0;
    int rows = 0;
    std::vector<uint8_t> coverage; // rows × width
};

// An 8-bit coverage image of the unrotated text.
struct Canvas
{
    int64_t width = 0;
    int64_t height = 0;
    std::vector<uint8_t> coverage;

    // Does no range check: x and y must lie inside the canvas.
    bool IsText(int64_t x, int64_t y) const { return coverage[size_t(y * width + x)] >= CoverageThreshold; }
};

// Works in two passes, because the canvas size is known only once the last glyph is placed: the
// first renders the glyphs and tracks their extent, the second merges them. On failure the canvas
// must not be used.
bool Text_Draw(FaceSet& faces, const std::wstring& text, Canvas& canvas)
{
    KLOG_SCOPE();
    const FT_Size_Metrics& metrics = faces.Primary()->size->metrics;
    // Metrics are in 1/64 pixel and the descender is negative below the baseline; both are rounded
    // up to whole pixels. An ascender of 1000 gives 1063 >> 6 = 16, a descender of -250 gives 313
    // >> 6 = 4, so lines are 20 pixels apart.
    const int64_t ascender = (int64_t(metrics.ascender) + 63) >> 6;
    const int64_t descender = (-int64_t(metrics.descender) + 63) >> 6;
    const int64_t lineHeight = std::max<int64_t>(1, ascender + descender);

    std::vector<PlacedGlyph> glyphs;
    int64_t minLeft = 0;
    int64_t maxRight = 0;
    int64_t lineIndex = 0;
    int64_t pen = 0; // 26.6
    for (wchar_t wc : text)
    {
        const char32_t c = char32_t(wc);
        if (c == U'\n')
        {
            ++lineIndex;
            pen = 0;
            continue;
        }
        FT_Face face = faces.Face_For(c);
        const FT_UInt glyphIndex = FT_Get_Char_Index(face, FT_ULong(c));
        if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER) != 0)
        {
            KLOG(Error) << "failure: FT_Load_Glyph of the character " << uint32_t(c);
            return false;
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        PlacedGlyph placed;
        // The pen is cut to whole pixels, while its fraction stays in the running sum: at 650 the
        // glyph starts from column 10. A negative bitmap_left can put it left of column 0, which
        // minLeft records.
        placed.left = (pen >> 6) + slot->bitmap_left;
        placed.top = lineIndex * lineHeight + ascender - slot->bitmap_top;
        placed.width = int(bitmap.width);
        placed.rows = int(bitmap.rows);
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && placed.width > 0 && placed.rows > 0)
        {
            // The next FT_Load_Glyph on this face overwrites the slot, so the pixels are copied
            // out. Source rows step by pitch, which may differ from the width; the copy has no
            // padding.
            placed.coverage.resize(size_t(placed.width) * size_t(placed.rows));
            for (int r = 0; r < placed.rows; ++r)
            {
                const uint8_t* row = bitmap.buffer + int64_t(r) * bitmap.pitch;
                std::copy(row, row + placed.width, placed.coverage.begin() + int64_t(r) * placed.width);
            }
            minLeft = std::min(minLeft, placed.left);
            maxRight = std::max(maxRight, placed.left + placed.width);
        }
        pen += slot->advance.x;
        // The advance counts towards the width as well, so trailing spaces widen the canvas. A pen
        // of 650 reaches 713 >> 6 = 11 columns.
        maxRight = std::max(maxRight, (pen + 63) >> 6);
        glyphs.push_back(std::move(placed));
    }

    canvas.width = maxRight - minLeft;
    // A trailing line break adds an empty line: with lines of 20 pixels, one break gives a height
    // of 40. Text made of line breaks alone has width 0 and is refused below.
    canvas.height = (lineIndex + 1) * lineHeight;
    if (canvas.width <= 0 || canvas.height <= 0 || canvas.width * canvas.height > MaxRenderPixels)
    {
        KLOG(Error) << "failure: rendering size " << canvas.width << " x " << canvas.height;
        return false;
    }
    canvas.coverage.assign(size_t(canvas.width * canvas.height), 0);
    for (const PlacedGlyph& glyph : glyphs)
    {
        for (int r = 0; r < glyph.rows && !glyph.coverage.empty(); ++r)
        {
            const int64_t y = glyph.top + r;
            // Glyph rows beyond the line-based height are cut off, as tall marks on the first line
            // may be.
            if (y < 0 || y >= canvas.height)
                continue;
            for (int col = 0; col < glyph.width; ++col)
            {
                // Subtracting minLeft moves the leftmost pixel to column 0 or beyond: with minLeft
                // = -2, a glyph at -2 starts at column 0.
                const int64_t x = glyph.left - minLeft + col;
                if (x < 0 || x >= canvas.width)
                    continue;
                uint8_t& target = canvas.coverage[size_t(y * canvas.width + x)];
                // Neighbouring glyph boxes may overlap; the larger coverage wins, so the empty
                // part of one box does not erase its neighbour.
                target = std::max(target, glyph.coverage[size_t(r) * glyph.width + col]);
            }
        }
    }
    return true;
}
} // namespace

bool CElsvanter::Text_2_Band(const SText2BandParam& param, CBandData& band)
{
    KLOG_SCOPE();
    const int rotation = param.QuarterRotation_Get();
    const int alignBytes = param.LineAlignBytes_Get();
    // A negative rotation or an alignment below one byte is how the two getters' results are taken
    // as refused.
    if (param.text.empty() || param.fontFamily.empty() || param.pixelSize <= 0 || rotation < 0 || alignBytes < 1)
    {
        KLOG(Error) << "failure: text-to-band request: text length = " << param.text.size()
                    << ", font family length = " << param.fontFamily.size() << ", pixel size = " << param.pixelSize
                    << ", rotation = " << param.rotation << ", line alignment = " << param.lineAlignBits;
        return false;
    }
    try
    {
        const std::string family = StringUtils::wstring_2_string(param.fontFamily, CCharSetName::UTF_8);
        FaceSet faces;
        if (!faces.Open(family, param.pixelSize))
        {
            KLOG(Error) << "failure: no font for the family " << family;
            return false;
        }
        Canvas canvas;
        if (!Text_Draw(faces, param.text, canvas))
        {
            KLOG(Error) << "failure: draw the text";
            return false;
        }

        // Output pixel (ox, oy) shows canvas pixel (sx, sy): the canvas turned clockwise, then mirrored.
        const bool quarter = rotation == 90 || rotation == 270;
        // A quarter turn swaps the sides. Both are at least 1 and their product is limited by
        // MaxRenderPixels, so the casts to int below lose nothing.
        const int64_t outWidth = quarter ? canvas.height : canvas.width;
        const int64_t outHeight = quarter ? canvas.width : canvas.height;
        if (!band.Create(int(outWidth), int(outHeight), 1, alignBytes))
        {
            KLOG(Error) << "failure: create the band " << outWidth << " x " << outHeight;
            return false;
        }
        const int64_t bytesPerLine = band.BytesPerLine();
        for (int64_t oy = 0; oy < outHeight; ++oy)
        {
            // The loop runs over output pixels and looks up their source, so the steps are undone
            // in reverse: first the mirroring, giving (tx, ty), then the turn, giving (sx, sy).
            const int64_t ty = param.mirrorVertically ? outHeight - 1 - oy : oy;
            uint8_t* line = band.m_buffer + oy * bytesPerLine;
            for (int64_t ox = 0; ox < outWidth; ++ox)
            {
                const int64_t tx = param.mirrorHorizontally ? outWidth - 1 - ox : ox;
                int64_t sx = tx;
                int64_t sy = ty;
                switch (rotation)
                {
                // For a canvas 3 wide and 2 high turned by 90, the output is 2 wide and 3 high,
                // and its pixel (0, 0) reads sx = 0, sy = 1: the bottom left corner moves to the
                // top left.
                case 90: sx = ty; sy = canvas.height - 1 - tx; break;
                case 180: sx = canvas.width - 1 - tx; sy = canvas.height - 1 - ty; break;
                case 270: sx = canvas.width - 1 - ty; sy = tx; break;
                default: break;
                }
                // Background pixels set the bit here, leftmost pixel in the highest bit: ox = 10
                // sets 0x20 in byte 1. Text bits are not written, so the loop relies on Create
                // handing over a zeroed buffer.
                if (!canvas.IsText(sx, sy))
                    line[ox >> 3] |= uint8_t(0x80u >> (ox & 7));
            }
        }
        // The inversion makes text the set bits; with keepPolarity the background stays set.
        if (!param.keepPolarity && !band.ConvertBuffer_Negative())
        {
            KLOG(Error) << "failure: invert the rendered band";
            return false;
        }
        return true;
    }
    catch (const std::exception& e)
    {
        KLOG(Error) << "failure: text-to-band: " << e.what();
        return false;
    }
}

// Expects width × height pixels row by row without gaps, top row first. The image is encoded in
// memory and then written in one call, so an encoding error does not touch the target file.
bool CElsvanter::RGBData_2_ImageFile_png(const SCustomARgb* pixels, int width, int height, const std::wstring& path)
{
    KLOG_SCOPE();
    const std::string pathText = FileHelper::native_path_get(path);
    if (pixels == nullptr || width <= 0 || height <= 0 || int64_t(width) * height > MaxPngPixels || path.empty())
    {
        KLOG(Error) << "failure: PNG request " << width << " x " << height << (pixels ? "" : ", no pixels")
                    << ", path = " << pathText;
        return false;
    }
    try
    {
        // Colours are repacked to three bytes in the order red, green, blue, as PNG_FORMAT_RGB
        // requires: pixel 2 fills bytes 6 to 8.
        std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
        for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i)
        {
            rgb[3 * i] = pixels[i].red();
            rgb[3 * i + 1] = pixels[i].green();
            rgb[3 * i + 2] = pixels[i].blue();
        }
        png_image image;
        // libpng's simplified API needs the structure zeroed and its version set before the first
        // call.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = png_uint_32(width);
        image.height = png_uint_32(height);
        image.format = PNG_FORMAT_RGB;
        png_alloc_size_t encodedSize = 0;
        // Encodes once without storing the result, just to learn its size; the second call below
        // fills the buffer. A row stride of 0 means rows without padding.
        if (!png_image_write_get_memory_size(image, encodedSize, 0, rgb.data(), 0, nullptr))
        {
            KLOG(Error) << "failure: PNG encoding size: " << image.message;
            png_image_free(&image);
            return false;
        }
        std::vector<uint8_t> encoded(encodedSize);
        if (!png_image_write_to_memory(&image, encoded.data(), &encodedSize, 0, rgb.data(), 0, nullptr))
        {
            KLOG(Error) << "failure: PNG encoding: " << image.message;
            png_image_free(&image);
            return false;
        }
        png_image_free(&image);
        // The second call sets encodedSize to the bytes it wrote, so that count is passed on
        // rather than the buffer's size.
        if (!FileHelper::write_file_atomic(path, encoded.data(), encodedSize))
        {
            KLOG(Error) << "failure: write the PNG file " << pathText;
            return false;
        }
        return true;
    }
    catch (const std::exception& e)
    {
        KLOG(Error) << "failure: PNG file " << pathText << ": " << e.what();
        return false;
    }
}
