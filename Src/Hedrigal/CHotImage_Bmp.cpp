// The BMP reader: our own, small one, since the converter needs the palette index of an 8-bit pixel
// and the raw words of a 16-bit one. It takes the file header, an info header of 12, 40, 52, 56, 64,
// 108 or 124 bytes, one plane, and
//   1 and 4 bits: described only (the converter refuses them);
//   8 bits with a palette of at most 256 entries (0 means 256) lying before the pixel data;
//   16 bits as 5-5-5, or bit fields 5-5-5 or 5-6-5 with blue in the low bits, kept as raw words;
//   24 bits; 32 bits, plain or with the bit fields 0x00FF0000, 0x0000FF00, 0x000000FF;
// rows bottom-up or top-down (a negative height), each padded to 4 bytes. Anything else is refused.
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "CCustomBoostLog.h"
#include "CHotImage.h"
#include "CHotImageSource.h"

namespace
{
constexpr int64_t HotBmp_FileHeader_Bytes = 14;
constexpr uint32_t HotBmp_Rgb = 0;
constexpr uint32_t HotBmp_BitFields = 3;
constexpr int64_t HotBmp_Palette_Max = 256;
// Pixel bytes read at once: a whole number of pixels of every depth (a multiple of 12).
constexpr int64_t HotBmp_Chunk_Bytes = 48 * 1024;

// Joins the bytes low first, as the format stores them, so neither the host's byte order nor the
// alignment of p matters: 0x36 0x04 gives 0x0436, which is 1078.
uint16_t HotBmp_U16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

uint32_t HotBmp_U32(const uint8_t* p)
{
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Reads the same four bytes as two's complement: FE FF FF FF gives -2, which as a height means two
// rows stored top-down.
int32_t HotBmp_I32(const uint8_t* p)
{
    return int32_t(HotBmp_U32(p));
}

// The largest size accepted here is also the size of the info buffer in Bmp_Load, so a longer
// header added to this list needs a larger buffer there.
bool HotBmp_InfoSize_Known(uint32_t size)
{
    switch (size)
    {
    case 12: case 40: case 52: case 56: case 64: case 108: case 124:
        return true;
    default:
        return false;
    }
}

// The accepted 32-bit masks describe the byte order that plain 32-bit pixels have, so the masks
// are dropped once checked and both kinds are decoded alike. Depths other than 16 and 32 give
// false.
bool HotBmp_Masks_Accepted(int bitCount, uint32_t red, uint32_t green, uint32_t blue)
{
    if (bitCount == 16)
        return (red == 0x7C00 && green == 0x03E0 && blue == 0x001F) ||
               (red == 0xF800 && green == 0x07E0 && blue == 0x001F);
    if (bitCount == 32)
        return red == 0x00FF0000 && green == 0x0000FF00 && blue == 0x000000FF;
    return false;
}
} // namespace

// Works in two stages. The headers are checked in file order, each size before the read or sum
// that relies on it, and only then are the buffers allocated and the rows read. With headerOnly
// the same header checks apply, but the call ends before any allocation.
bool CHotImage::Bmp_Load(CSource& source, const StopPredicate& stop, const SHotImageLimits& limits, bool headerOnly)
{
    KLOG_SCOPE();
    const int64_t fileSize = source.Size();
    // The signature is filled in, not read: the source must stand at offset 2 on entry, which
    // leaves 12 bytes of the file header to read.
    uint8_t fileHeader[HotBmp_FileHeader_Bytes] = {'B', 'M'};
    if (!source.Read(fileHeader + 2, sizeof fileHeader - 2))
        return Refuse("BMP: the file header is cut short");
    // Held in 64 bits, so that the sums compared with it below cannot wrap. The size field of the
    // file header is ignored; the size of the opened file counts.
    const int64_t dataOffset = HotBmp_U32(fileHeader + 10);
    uint8_t sizeBytes[4] = {};
    if (!source.Read(sizeBytes, sizeof sizeBytes))
        return Refuse("BMP: the info header is cut short");
    const uint32_t infoSize = HotBmp_U32(sizeBytes);
    if (!HotBmp_InfoSize_Known(infoSize))
        return Refuse("BMP: an info header of " + std::to_string(infoSize) + " bytes");
    if (HotBmp_FileHeader_Bytes + infoSize > dataOffset)
        return Refuse("BMP: the pixel data offset " + std::to_string(dataOffset) + " lies inside the headers");
    if (dataOffset > fileSize)
        return Refuse("BMP: the pixel data offset " + std::to_string(dataOffset) + " lies past the file's " +
                      std::to_string(fileSize) + " bytes");
    uint8_t info[124] = {};
    std::memcpy(info, sizeBytes, 4);
    if (!source.Read(info + 4, infoSize - 4))
        return Refuse("BMP: the info header is cut short");

    int64_t width = 0;
    int64_t height = 0;
    int planes = 0;
    int bitCount = 0;
    uint32_t compression = HotBmp_Rgb;
    uint32_t colorsUsed = 0;
    int64_t paletteEntryBytes = 4;
    SHotDensity density;
    if (infoSize == 12)
    {
        // The core header: 16-bit unsigned sizes, always bottom-up, 3-byte palette entries, no densities.
        width = HotBmp_U16(info + 4);
        height = HotBmp_U16(info + 6);
        planes = HotBmp_U16(info + 8);
        bitCount = HotBmp_U16(info + 10);
        paletteEntryBytes = 3;
    }
    else
    {
        width = HotBmp_I32(info + 4);
        height = HotBmp_I32(info + 8);
        planes = HotBmp_U16(info + 12);
        bitCount = HotBmp_U16(info + 14);
        compression = HotBmp_U32(info + 16);
        density.cx = HotBmp_I32(info + 24);
        density.cy = HotBmp_I32(info + 28);
        colorsUsed = HotBmp_U32(info + 32);
    }
    if (planes != 1)
        return Refuse("BMP: " + std::to_string(planes) + " planes");
    // A positive width also keeps rowBytes at 4 or more, so the division by it below is never by
    // zero.
    if (width <= 0)
        return Refuse("BMP: width " + std::to_string(width));
    // INT_MIN is refused because its negation, 2147483648 rows, does not fit the 32-bit height.
    if (height == 0 || height == INT_MIN)
        return Refuse("BMP: height " + std::to_string(height));
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return Refuse("BMP: " + std::to_string(bitCount) + " bits per pixel");

    int64_t headersEnd = HotBmp_FileHeader_Bytes + infoSize;
    // In a 64-byte header the value 3 stands for another compression, so that case goes on to the
    // refusal below.
    if (compression == HotBmp_BitFields && infoSize != 64)
    {
        if (bitCount != 16 && bitCount != 32)
            return Refuse("BMP: bit fields on " + std::to_string(bitCount) + " bits per pixel");
        uint8_t masks[12] = {};
        if (infoSize == 40)
        {
            // The masks follow the 40-byte header.
            headersEnd += sizeof masks;
            if (headersEnd > dataOffset)
                return Refuse("BMP: the bit-field masks do not fit before the pixel data");
            if (!source.Read(masks, sizeof masks))
                return Refuse("BMP: the bit-field masks are cut short");
        }
        else
        {
            // Headers of 52 bytes or more hold the masks themselves, at offset 40, so nothing more
            // is read and headersEnd stays.
            std::memcpy(masks, info + 40, sizeof masks);
        }
        const uint32_t red = HotBmp_U32(masks), green = HotBmp_U32(masks + 4), blue = HotBmp_U32(masks + 8);
        if (!HotBmp_Masks_Accepted(bitCount, red, green, blue))
            return Refuse("BMP: bit-field masks red " + std::to_string(red) + ", green " + std::to_string(green) +
                          ", blue " + std::to_string(blue));
    }
    else if (compression != HotBmp_Rgb)
    {
        // RLE, embedded JPEG or PNG, alpha bit fields, and the 64-byte header's own compressions.
        return Refuse("BMP: compression " + std::to_string(compression) + " with an info header of " +
                      std::to_string(infoSize) + " bytes");
    }
    if (bitCount <= 8)
    {
        // A count of 0 means the full palette of the depth. An 8-bit image with a 40-byte header
        // then needs 14 + 40 + 256 * 4 = 1078 bytes before its pixel data. The palette is only
        // measured, never read.
        const int64_t entries = colorsUsed == 0 ? (int64_t(1) << bitCount) : int64_t(colorsUsed);
        if (entries > HotBmp_Palette_Max)
            return Refuse("BMP: a palette of " + std::to_string(entries) + " entries");
        if (headersEnd + entries * paletteEntryBytes > dataOffset)
            return Refuse("BMP: the palette of " + std::to_string(entries) +
                          " entries does not fit before the pixel data");
    }

    const bool topDown = height < 0;
    const int64_t rows = topDown ? -height : height;
    // Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 4 words
    // or 16 bytes, of which 15 are pixels and 1 is padding.
    const int64_t rowBytes = (width * bitCount + 31) / 32 * 4;
    const int64_t dataBytes = fileSize - dataOffset;
    // Divides instead of multiplying, since rows * rowBytes could overflow even 64 bits with
    // extreme header values. The padding of the last row must be in the file too.
    if (rows > dataBytes / rowBytes)
        return Refuse("BMP: " + std::to_string(rows) + " rows of " + std::to_string(rowBytes) +
                      " bytes from offset " + std::to_string(dataOffset) + " do not fit the file's " +
                      std::to_string(fileSize) + " bytes");
    if (width * rows > limits.SourcePixelsMax)
        return Refuse("BMP: " + std::to_string(width) + " x " + std::to_string(rows) + " pixels pass the limit of " +
                      std::to_string(limits.SourcePixelsMax));

    // Set only after every header check has passed. A header-only call gets the format and the
    // densities but no size.
    m_format = EHotImageFormat::Bmp;
    m_density = density;
    if (headerOnly)
        return true;
    if (bitCount < 8)
    {
        // Described, not decoded.
        m_width = int32_t(width);
        m_height = int32_t(rows);
        m_bitCount = bitCount;
        return true;
    }

    const int64_t pixelBytes = width * (bitCount / 8);
    // A wide row is read in pieces that end on a pixel boundary. At 24 bits, 20000 pixels are
    // 60000 bytes, read as 49152 (16384 pixels) and 10848 (3616 pixels).
    const int64_t chunkBytes = std::min(pixelBytes, HotBmp_Chunk_Bytes);
    std::vector<uint8_t> chunk;
    try
    {
        // At least 4 bytes, because the padding is read into this buffer as well: an 8-bit row one
        // pixel wide has 1 pixel byte but 3 of padding.
        chunk.resize(size_t(std::max(chunkBytes, int64_t(4))));
    }
    catch (const std::bad_alloc&)
    {
        return Refuse("BMP: no memory for a row buffer");
    }
    if (!Rows_Begin(int32_t(width), int32_t(rows), bitCount, int64_t(chunk.size())))
        return false;
    // Skips the palette and whatever else lies between the headers and the pixels.
    if (!source.Seek(dataOffset))
        return Refuse("BMP: the pixel data cannot be reached");
    const int64_t j = bitCount / 8;
    const size_t padding = size_t(rowBytes - pixelBytes);
    for (int64_t fileRow = 0; fileRow < rows; ++fileRow)
    {
        if (Stop_Asked(stop, int32_t(fileRow)))
            return Refuse("BMP: decoding stopped");
        // Rows are read in file order and only their destination changes: of 3 bottom-up rows, the
        // first in the file is row 2.
        const int32_t row = int32_t(topDown ? fileRow : rows - 1 - fileRow);
        for (int64_t done = 0; done < pixelBytes;)
        {
            const int64_t take = std::min(chunkBytes, pixelBytes - done);
            if (!source.Read(chunk.data(), size_t(take)))
                return Refuse("BMP: the pixel data is cut short");
            Pixels_Take(row, done / j, chunk.data(), take / j);
            done += take;
        }
        // Reading the padding brings the stream to the next row. It may overwrite the chunk, whose
        // pixels have been taken by now.
        if (!source.Read(chunk.data(), padding))
            return Refuse("BMP: the pixel data is cut short");
    }
    return true;
}
