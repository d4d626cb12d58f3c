/*
 * Turns an image's size and densities and the print resolution into the measures of its print
 * file, and describes that file. HotSplit_Compute comes first: it fills the SHotSplit from which
 * the file size, the bound check and the header are then made. Parts are worked out on demand from
 * the split's few numbers. Target sizes stay in double until they have passed the limits.
 */
#include "CHotSplit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "RipFileFormats.h"
#include "StaticHelper.h"

// HotSplit_Header_Make copies sizeof header bytes into an array of this length, so the two sizes
// must agree.
static_assert(sizeof(SRipFileHeadInfo_0x00005555_1) == HotSplit_Header_Bytes, "the 0x5555 header is 48 bytes");

SHotPart SHotSplit::Part_Get(int32_t i) const
{
    SHotPart part;
    part.SourceFirst = int32_t(int64_t(i) * PartHeight);
    // The last part takes the rows left over. Each part's lines are truncated on their own, so
    // their sum can fall below T: 1 of 3 rows at T = 10 gives 3 lines, and three such parts give
    // 9.
    part.Rows = std::min(PartHeight, SourceRows - part.SourceFirst);
    // trunc(rows_i / K × T), in double precision as the split has always been computed.
    part.TargetRows = int32_t(double(part.Rows) / double(SourceRows) * double(T));
    return part;
}

bool HotSplit_Compute(int32_t sourceWidth, int32_t keptRows, int32_t densityX, int32_t densityY, int32_t xDpi,
                      int32_t yDpi, SHotSplit& split, std::string& reason, const SHotSplitLimits& limits)
{
    split = SHotSplit{};
    if (sourceWidth < 0 || keptRows < 0)
    {
        reason = "negative image size";
        return false;
    }
    if (densityX < 1 || densityY < 1)
        densityX = densityY = HotSplit_DefaultDensity;
    // Pixels per metre become dots per inch: 4724 gives 119.99, so 1000 columns at 720 dpi scale
    // to 6000.52 and are cut to 6000.
    const double sourceXDpi = double(densityX) * 25.4 / 1000.0;
    const double sourceYDpi = double(densityY) * 25.4 / 1000.0;
    // Compared in double before any conversion: huge resolutions or tiny densities overflow an int.
    const double width = std::trunc(double(xDpi) / sourceXDpi * double(sourceWidth));
    const double ys = double(yDpi) / sourceYDpi;
    const double t = std::trunc(ys * double(keptRows));
    if (width > double(limits.WidthMax) || width < 0)
    {
        reason = "target width " + std::to_string(width) + " outside 0 .. " + std::to_string(limits.WidthMax);
        return false;
    }
    if (keptRows > 0 && (width < 1 || t < 1 || t > double(limits.RowsMax)))
    {
        reason = "target width " + std::to_string(width) + " and rows " + std::to_string(t) + " for " +
                 std::to_string(keptRows) + " kept rows: both must lie in 1 .. " +
                 std::to_string(limits.WidthMax) + " and 1 .. " + std::to_string(limits.RowsMax);
        return false;
    }
    split.Width = int32_t(width);
    split.Ys = ys;
    split.T = int64_t(t);
    split.SourceRows = keptRows;
    // 9 pixels need 18 bits, which take two 16-bit words, so 4 bytes.
    split.BytesPerLine = int32_t(StaticHelper::AlignBytesByBits(2, 2 * int64_t(split.Width)));
    if (keptRows == 0)
        return true;

    // h lowered by 100 rows while a part would hold too many stretched pixels, never below 1.
    int64_t h = keptRows;
    // With 2000 rows, a scale of 6 and a width of 6000, h = 2000 gives 72,000,000 pixels and 1900
    // gives 68,400,000, both above 67,108,864. 1800 gives 64,800,000 and fits, which leaves parts
    // of 1800 and 200 rows.
    while (h > 1 && int64_t(std::trunc(double(h) * ys)) * split.Width > HotSplit_PartPixels_Max)
        h = std::max<int64_t>(1, h - HotSplit_PartHeight_Step);
    split.PartHeight = int32_t(h);
    split.PartCount = int32_t((keptRows + h - 1) / h);
    const SHotPart full = split.Part_Get(0);
    const SHotPart last = split.Part_Get(split.PartCount - 1);
    split.Height = int32_t(int64_t(full.TargetRows) * (split.PartCount - 1) + last.TargetRows);
    return true;
}

int64_t HotSplit_FileBytes(const SHotSplit& split)
{
    // Widened before multiplying, since the product can pass 32 bits.
    return HotSplit_Header_Bytes + int64_t(split.Height) * 4 * int64_t(split.BytesPerLine);
}

bool HotSplit_Bound_Check(const SHotSplit& split, int32_t xDpi, const SHotBound& bound, std::string& reason)
{
    // As the print's own width check judges it: the machine prints what lies below its limit.
    const double width_mm = double(split.Width) * 25.4 / double(xDpi);
    // Written as a negation so that an equal width is refused, and so is a value that is not a
    // number.
    if (!(bound.PrintWidthMax_mm > width_mm))
    {
        reason = "the print file would be " + std::to_string(split.Width) + " pixels wide at " +
                 std::to_string(xDpi) + " dpi (" + std::to_string(width_mm) +
                 " mm), and the machine prints less than " + std::to_string(bound.PrintWidthMax_mm) + " mm";
        return false;
    }
    const int64_t bytes = HotSplit_FileBytes(split);
    // Negative when less than the reserve is free; then even a header-only file is refused.
    const int64_t room = bound.FreeBytes - bound.ReserveBytes;
    if (bytes > room)
    {
        reason = "the print file would take " + std::to_string(bytes) + " bytes, and its folder has " +
                 std::to_string(bound.FreeBytes) + " bytes free, of which " + std::to_string(bound.ReserveBytes) +
                 " stay for the rest of the workstation";
        return false;
    }
    return true;
}

std::array<uint8_t, HotSplit_Header_Bytes> HotSplit_Header_Make(const SHotSplit& split, int32_t xDpi, int32_t yDpi)
{
    SRipFileHeadInfo_0x00005555_1 header = {};
    header.Magic = ERipFileHeadType_0x00005555;
    header.XResolution = xDpi;
    header.YResolution = yDpi;
    header.BytesPerLine = split.BytesPerLine;
    header.Height = split.Height;
    header.Width = split.Width;
    header.Reserved_24 = 0;
    header.ColorCount = 4;
    header.BitsPerPixel = 2;
    header.Reserved_36[0] = 1;
    header.Reserved_36[1] = 0;
    header.Reserved_36[2] = 0;
    std::array<uint8_t, HotSplit_Header_Bytes> bytes{};
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}
