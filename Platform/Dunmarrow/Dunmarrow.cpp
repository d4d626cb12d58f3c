/*
 * Writes a packed bitmap of 1, 2, 4 or 8 bits per pixel to a single-channel TIFF file through
 * libtiff. The request is checked in full before the file is opened, then the tags are set, the
 * lines are written from top to bottom, and a file whose writing failed is removed again.
 */
#include "Dunmarrow.h"

#include "CCustomBoostLog.h"
#include "FileHelper.h"

#include <tiffio.h>

#include <cstdint>
#include <filesystem>
#include <vector>

bool Dunmarrow::WriteTiff(unsigned char* data, int width, int height, int bytesPerLine, int bitsPerPixel,
                          int xResolution, int yResolution, const wchar_t* path)
{
    KLOG_SCOPE();
    if (path == nullptr || path[0] == L'\0')
    {
        KLOG(Error) << "failure: no path for the TIFF file";
        return false;
    }
    const std::filesystem::path filePath = FileHelper::fs_path(path);
    const bool depthSupported = bitsPerPixel == 1 || bitsPerPixel == 2 || bitsPerPixel == 4 || bitsPerPixel == 8;
    // Computed in 64 bits so that a large width cannot overflow. A width of 10 at 2 bits gives 20
    // bits: a line of 2 bytes is refused, one of 3 bytes or more is accepted.
    const int64_t lineBits = int64_t(width) * bitsPerPixel;
    if (!depthSupported || width <= 0 || height <= 0 || bytesPerLine <= 0 || lineBits > int64_t(bytesPerLine) * 8)
    {
        KLOG(Error) << "failure: TIFF geometry width = " << width << ", height = " << height
                    << ", bytesPerLine = " << bytesPerLine << ", bitsPerPixel = " << bitsPerPixel << ", path = "
                    << filePath.string();
        return false;
    }
    if (data == nullptr)
    {
        KLOG(Error) << "failure: no data for " << filePath.string();
        return false;
    }

    // Mode "w" truncates an existing file, so the checks stand before it: a refused request leaves
    // an earlier file as it was.
    TIFF* tif = TIFFOpen(filePath.string().c_str(), "w");
    if (tif == nullptr)
    {
        KLOG(Error) << "failure: TIFFOpen " << filePath.string();
        return false;
    }
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(bitsPerPixel));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(1));
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
    // A set bit is a drop of ink: show it dark, as on the medium.
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    // CCITT Group 4 encodes bilevel images only, so the deeper ones take LZW.
    TIFFSetField(tif, TIFFTAG_COMPRESSION, bitsPerPixel == 1 ? COMPRESSION_CCITTFAX4 : COMPRESSION_LZW);
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, float(xResolution));
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, float(yResolution));
    // libtiff derives the strip height from the line size, so width, depth and samples per pixel
    // must be set before this call.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));

    // libtiff may modify the scanline it is given (bit reversal, encoding); hand it a copy.
    const int64_t scanBytes = (lineBits + 7) / 8;
    std::vector<unsigned char> line(static_cast<size_t>(scanBytes));
    bool ok = true;
    for (int y = 0; y < height && ok; ++y)
    {
        // The source steps by bytesPerLine while only scanBytes are copied, so padding at the line
        // ends stays out of the file.
        const unsigned char* source = data + int64_t(y) * bytesPerLine;
        std::copy(source, source + scanBytes, line.begin());
        ok = TIFFWriteScanline(tif, line.data(), uint32_t(y), 0) == 1;
    }
    // TIFFClose returns nothing, so buffered data is flushed first to learn of a late write error.
    if (ok)
        ok = TIFFFlush(tif) == 1;
    TIFFClose(tif);
    if (!ok)
    {
        KLOG(Error) << "failure: TIFF write " << filePath.string();
        std::error_code ignored;
        // The overload with an error code does not throw; a failed removal leaves the result at
        // false.
        std::filesystem::remove(filePath, ignored);
        return false;
    }
    return true;
}
