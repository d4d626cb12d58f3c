/*
 * Checks a raster job record against the geometry limits and works out its line and file sizes. A
 * refusal is looked for in stages: the shape rules come first, then the line length, then the
 * content size, since the later sums rely on the ranges the shape rules set. JobInfo_Validate
 * takes its verdict from JobInfo_Refusal and adds the logging. No state is kept between calls.
 */
#include "RipFormatRules.h"

#include <climits>

#include "CCustomBoostLog.h"
#include "StaticHelper.h"

int64_t RipFormatRules::LineBytes_Min(int64_t width, int64_t bitsPerPixel)
{
    return StaticHelper::AlignBytesByBits(1, width * bitsPerPixel);
}

int64_t RipFormatRules::LineBytes_Max(int64_t width, int64_t bitsPerPixel)
{
    return StaticHelper::AlignBytesByBits(16, width * bitsPerPixel);
}

int64_t RipFormatRules::ContentSize(const SRipJobInfo& jobInfo)
{
    int64_t body = 0;
    // Negative fields are turned away first, because two of them would multiply to a plausible
    // positive size. The product of two 32-bit values fits 64 bits, so only the step by Height
    // needs the overflow check.
    if (jobInfo.BytesPerLine < 0 || jobInfo.ColorCount < 0 || jobInfo.Height < 0 ||
        __builtin_mul_overflow(int64_t(jobInfo.BytesPerLine) * jobInfo.ColorCount, int64_t(jobInfo.Height), &body))
        return -1;
    int64_t total = 0;
    if (__builtin_add_overflow(body, int64_t(jobInfo.HeaderInfoSize), &total))
        return -1;
    return total;
}

namespace
{
// The rules of the record's shape that the line length rule needs to hold first.
std::string RipFormatRules_ShapeRefusal(const SRipJobInfo& jobInfo)
{
    if (jobInfo.Width <= 0)
        return "width " + std::to_string(jobInfo.Width) + " is not positive";
    if (jobInfo.Height < 0)
        return "height " + std::to_string(jobInfo.Height) + " is negative";
    if (jobInfo.ColorCount < 1 || jobInfo.ColorCount > RipColorCount_Max)
        return "colour count " + std::to_string(jobInfo.ColorCount) + " is not 1 to " + std::to_string(RipColorCount_Max);
    if (jobInfo.BitsPerPixel != 1 && jobInfo.BitsPerPixel != 2)
        return "bits per pixel " + std::to_string(jobInfo.BitsPerPixel) + " is not 1 or 2";
    return {};
}

// Both ends are inclusive. For 1001 pixels of 2 bits the line holds 2002 bits, so 251 to 256 bytes
// are accepted.
bool RipFormatRules_LineFits(const SRipJobInfo& jobInfo)
{
    return jobInfo.BytesPerLine >= RipFormatRules::LineBytes_Min(jobInfo.Width, jobInfo.BitsPerPixel) &&
           jobInfo.BytesPerLine <= RipFormatRules::LineBytes_Max(jobInfo.Width, jobInfo.BitsPerPixel);
}
} // namespace

std::string RipFormatRules::JobInfo_Refusal(const SRipJobInfo& jobInfo)
{
    std::string rule = RipFormatRules_ShapeRefusal(jobInfo);
    if (!rule.empty())
        return rule;
    if (!RipFormatRules_LineFits(jobInfo))
        return "bytes per line " + std::to_string(jobInfo.BytesPerLine) + " is not " +
               std::to_string(LineBytes_Min(jobInfo.Width, jobInfo.BitsPerPixel)) + " to " +
               std::to_string(LineBytes_Max(jobInfo.Width, jobInfo.BitsPerPixel)) + " for " +
               std::to_string(jobInfo.Width) + " pixels of " + std::to_string(jobInfo.BitsPerPixel) + " bits";
    // Fields that pass the rules above can still overflow here: a line of 2^29 bytes, 80 planes
    // and nearly 2^31 lines come to about 2^66 bytes.
    if (ContentSize(jobInfo) < 0)
        return "content size beyond 64 bits (height " + std::to_string(jobInfo.Height) + ")";
    return {};
}

bool RipFormatRules::JobInfo_Validate(const SRipJobInfo& jobInfo)
{
    KLOG_SCOPE();
    const std::string rule = JobInfo_Refusal(jobInfo);
    if (rule.empty())
        return true;
    // Tools that watch the log look for a line length refusal in exactly this form.
    if (RipFormatRules_ShapeRefusal(jobInfo).empty() && !RipFormatRules_LineFits(jobInfo))
        KLOG(Error) << "bytesPerLine = " << jobInfo.BytesPerLine
                    << ",minBytes = " << LineBytes_Min(jobInfo.Width, jobInfo.BitsPerPixel)
                    << ",maxBytes = " << LineBytes_Max(jobInfo.Width, jobInfo.BitsPerPixel) << ",";
    else
        KLOG(Error) << "failure: header refused: " << rule;
    return false;
}

bool RipFormatRules::BandSize_FitsInt(const SRipJobInfo& jobInfo, int64_t rows)
{
    const int64_t rowBytes = LineBytes_Max(jobInfo.Width, jobInfo.BitsPerPixel);
    // Dividing avoids a product that could overflow, and the test for 0 rows guards the division.
    // With 256-byte rows, 8388607 rows pass and 8388608 do not.
    return rows >= 0 && rowBytes >= 0 && (rows == 0 || rowBytes <= INT_MAX / rows);
}
