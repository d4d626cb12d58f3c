#pragma once
// Building blocks of the debug image writers, which stack many bands into one large band.
#include <cstdint>
#include <memory>
#include <string>

class CBandData;
class CBandDataQueueBuffer;

class CBandImageStack
{
public:
    // Replaces image by a zeroed band of the given geometry holding the old image's lines at the same
    // places (as far as they fit). image may be empty. False with "failure" for a geometry whose byte
    // size does not fit an int, or when the band cannot be made.
    static bool Image_Grow(std::unique_ptr<CBandData>& image, int64_t width, int64_t height, int bitsPerPixel,
                           int alignBytesPerLine);
    // ORs bytes bytes of source into target, word by word and then the remaining bytes.
    static void Line_Or(const uint8_t* source, uint8_t* target, int64_t bytes);
    // ORs every line of band into image, band line i going to image line firstLine + i × lineStep.
    // False with "failure" when a target line lies outside the image.
    static bool Band_Or(const CBandData& band, CBandData& image, int64_t firstLine, int64_t lineStep);
    // Bit positions count from the most significant bit of the line's first byte.
    static bool Bit_Get(const uint8_t* line, int64_t bit) { return (line[bit >> 3] & (0x80u >> (bit & 7))) != 0; }
    static void Bit_Set(uint8_t* line, int64_t bit) { line[bit >> 3] |= uint8_t(0x80u >> (bit & 7)); }
    // Hands the image, if any, to the debug image hook under name and deletes it.
    static void Image_Finish(std::unique_ptr<CBandData>& image, const std::string& name);
    // Gives the band back to the pool's empty list (waiting up to 100 ms for room); on success band
    // is null. False with "failure" when the pool does not take it: the caller still holds it.
    static bool Band_Return(CBandDataQueueBuffer& pool, CBandData*& band);
};
