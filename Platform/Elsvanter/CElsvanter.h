#pragma once
// Text-to-band and PNG output for processes with or without a GUI: text is drawn with FreeType from
// fonts that fontconfig finds, PNG files are written with libpng. No GUI toolkit is loaded.
#include <string>

#include "SText2BandParam.h"

class CBandData;

class CElsvanter
{
public:
    // Renders the text into a 1-bit band of the rendering's size (width and height exchanged for a
    // quarter or three-quarter turn), mirrored as asked. As rendered, the background bits are set and
    // the text bits clear; keepPolarity false inverts them. The band is untouched on failure (empty
    // text or font family, pixel size below 1, a rotation that is not 0, 90, 180 or 270, no font).
    static bool Text_2_Band(const SText2BandParam& param, CBandData& band);
    // Writes width × height pixels, line after line, as a PNG file (through a temporary file that is
    // renamed into place). False with "failure" for null pixels, a size below 1 or a failed write.
    static bool RGBData_2_ImageFile_png(const SCustomARgb* pixels, int width, int height, const std::wstring& path);
};
