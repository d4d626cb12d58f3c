#pragma once
// The text-to-band request and the RGB pixel of the image-file helpers. Header only: the renderers of
// every build share these records.
#include <cstdint>
#include <string>

struct SText2BandParam
{
    std::wstring text;
    std::wstring fontFamily;           // "Arial", "宋体" …
    int pixelSize = 0;                 // font size in pixels
    int rotation = 0;                  // degrees: 0, 90, 180 or 270 (clockwise)
    int lineAlignBits = 16;            // line alignment of the band to create, in bits
    int furtherValue = 0;              // passed on; the renderers do not read it
    bool mirrorHorizontally = false;   // mirror the rendering left to right
    bool mirrorVertically = false;     // mirror the rendering top to bottom
    bool keepPolarity = false;         // false: the band's bits are inverted after rendering

    // The band's line alignment in bytes (bands align whole bytes); -1 for a negative request.
    int LineAlignBytes_Get() const { return LineAlignBytes_FromBits(lineAlignBits); }
    static int LineAlignBytes_FromBits(int bits) { return bits < 0 ? -1 : bits <= 8 ? 1 : int((int64_t(bits) + 7) / 8); }
    // The rotation modulo 360 (0, 90, 180 or 270); -1 for anything else, negative turns included.
    int QuarterRotation_Get() const
    {
        const int r = rotation % 360;
        return (r >= 0 && r % 90 == 0) ? r : -1;
    }
};

// One pixel of an RGB image, the word 0xffRRGGBB (the top byte is not used).
struct SCustomARgb
{
    uint32_t argb = 0xff000000u;

    uint8_t red() const { return uint8_t(argb >> 16); }
    uint8_t green() const { return uint8_t(argb >> 8); }
    uint8_t blue() const { return uint8_t(argb); }
};
static_assert(sizeof(SCustomARgb) == 4, "an image is an array of 32-bit words");
