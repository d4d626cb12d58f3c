#pragma once
// TIFF output of debug band images (packed 1- or 2-bit bitmaps), over libtiff.
class Dunmarrow
{
public:
    // Writes one packed bitmap (lines of bytesPerLine bytes, pixels from the most significant bit) as
    // a TIFF file. xResolution and yResolution are the dots per inch stored in the file. Set bits are
    // ink, so they show dark. False (with "failure" logged) for a geometry that does not fit the
    // line length, a null buffer or a file that cannot be written.
    static bool WriteTiff(unsigned char* data, int width, int height, int bytesPerLine, int bitsPerPixel,
                          int xResolution, int yResolution, const wchar_t* path);
};
