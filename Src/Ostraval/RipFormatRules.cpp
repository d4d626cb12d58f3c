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
    if (jobInfo.BytesPerLine < 0 || jobInfo.ColorCount < 0 || jobInfo.Height < 0 ||
        __builtin_mul_overflow(int64_t(jobInfo.BytesPerLine) * jobInfo.ColorCount, int64_t(jobInfo.Height), &body))
        return -1;
    int64_t total = 0;
    if (__builtin_add_overflow(body, int64_t(jobInfo.HeaderInfoSize), &total))
        return -1;
    return total;
}

bool RipFormatRules::JobInfo_Validate(const SRipJobInfo& jobInfo)
{
    KLOG_SCOPE();
    if (jobInfo.Width <= 0 || jobInfo.Height < 0 || jobInfo.ColorCount < 1 || jobInfo.ColorCount > RipColorCount_Max ||
        (jobInfo.BitsPerPixel != 1 && jobInfo.BitsPerPixel != 2))
    {
        KLOG(Error) << "failure: header refused: width = " << jobInfo.Width << ", height = " << jobInfo.Height
                    << ", colorCount = " << jobInfo.ColorCount << ", bitsPerPixel = " << jobInfo.BitsPerPixel;
        return false;
    }
    const int64_t minBytes = LineBytes_Min(jobInfo.Width, jobInfo.BitsPerPixel);
    const int64_t maxBytes = LineBytes_Max(jobInfo.Width, jobInfo.BitsPerPixel);
    if (jobInfo.BytesPerLine < minBytes || jobInfo.BytesPerLine > maxBytes)
    {
        KLOG(Error) << "bytesPerLine = " << jobInfo.BytesPerLine << "," << "minBytes = " << minBytes << ","
                    << "maxBytes = " << maxBytes << ",";
        return false;
    }
    if (ContentSize(jobInfo) < 0)
    {
        KLOG(Error) << "failure: header refused: content size beyond 64 bits (height = " << jobInfo.Height << ")";
        return false;
    }
    return true;
}

bool RipFormatRules::BandSize_FitsInt(const SRipJobInfo& jobInfo, int64_t rows)
{
    const int64_t rowBytes = LineBytes_Max(jobInfo.Width, jobInfo.BitsPerPixel);
    return rows >= 0 && rowBytes >= 0 && (rows == 0 || rowBytes <= INT_MAX / rows);
}
