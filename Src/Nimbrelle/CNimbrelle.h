#pragma once
// The Qt 6 build of the text-to-band and image helpers. Never load it into a process that runs Qt 5.
#include <string>

#include "SText2BandParam.h"

class CBandData;

class CNimbrelle
{
public:
    // Renders the text (CText2BandData_QT) and inverts the band's bits unless keepPolarity is set.
    static bool Text_2_Band(const SText2BandParam& param, CBandData& band);
    // Writes width × height pixels as an image file whose format follows the path's suffix, through a
    // temporary file that is renamed into place. False with "failure" when nothing was written.
    static bool RGBData_2_ImageFile_png(const SCustomARgb* pixels, int width, int height, const std::wstring& path);
    // Converts an image file into a four-plane raster file of the 84-byte "KRWE" format at
    // bitsPerPixel (1 … 8) bits, 720 × 600 dpi, planes in the order Y, M, C, K.
    static bool RGB_2_CMYK(const std::wstring& imagePath, int bitsPerPixel, const std::wstring& rasterPath);
};
