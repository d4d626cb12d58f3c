#pragma once
// The rules every raster header obeys, shared by the readers and the writers of raster files.
#include <cstdint>
#include <string>

#include "RipFileFormats.h"

class RipFormatRules
{
public:
    // Shortest and longest accepted line of one plane: the bytes of Width x BitsPerPixel bits, and
    // that rounded up to 16 bytes (a band row). 64-bit, so no product wraps.
    static int64_t LineBytes_Min(int64_t width, int64_t bitsPerPixel);
    static int64_t LineBytes_Max(int64_t width, int64_t bitsPerPixel);
    // Header + BytesPerLine x ColorCount x Height, or -1 when it does not fit 64 bits.
    static int64_t ContentSize(const SRipJobInfo& jobInfo);
    // Accepts a record whose geometry a reader can serve: Width > 0, Height >= 0, 1 to 80 colour
    // planes, 1 or 2 bits per pixel, a line length within [min, max] and a content size that fits
    // 64 bits. Logs the reason of a refusal at Error: a line length outside [min, max] as
    // "bytesPerLine = N,minBytes = N,maxBytes = N,", any other rule as "failure: header refused: <rule>".
    static bool JobInfo_Validate(const SRipJobInfo& jobInfo);
    // The rule such a record breaks, in words ("bits per pixel 8 is not 1 or 2"); empty when it is
    // accepted. Nothing is logged.
    static std::string JobInfo_Refusal(const SRipJobInfo& jobInfo);
    // A band of `rows` rows of this job (rows of 16-byte aligned length) fits an int.
    static bool BandSize_FitsInt(const SRipJobInfo& jobInfo, int64_t rows);
};
