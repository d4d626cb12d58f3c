#pragma once
// How an image of W source columns and K kept rows becomes the print file's lines: the target width,
// the vertical scale, the target rows T, and the horizontal parts the rows are stretched in (each of
// at most HotSplit_PartPixels_Max stretched pixels), with the print file's header. One pure function
// of its inputs, in double precision and truncation as the converter has always computed it.
#include <array>
#include <cstdint>
#include <string>

// Stretched pixels a part may hold; its height is lowered by 100 rows until it fits (never below 1).
constexpr int64_t HotSplit_PartPixels_Max = 0x4000000;
constexpr int32_t HotSplit_PartHeight_Step = 100;
// Densities below 1 pixel per metre on either axis are taken as this on both (120 dpi).
constexpr int32_t HotSplit_DefaultDensity = 4724;
// The largest target width and target rows: BytesPerLine and a buffer of 100 lines then fit an int.
constexpr int64_t HotSplit_Width_Max = int64_t(1) << 20;
constexpr int64_t HotSplit_Rows_Max = int64_t(1) << 24;
constexpr int32_t HotSplit_Header_Bytes = 48;

struct SHotSplitLimits
{
    int64_t WidthMax = HotSplit_Width_Max;
    int64_t RowsMax = HotSplit_Rows_Max;
};

// One part: source rows [SourceFirst, SourceFirst + Rows) stretched onto TargetRows lines.
struct SHotPart
{
    int32_t SourceFirst = 0;
    int32_t Rows = 0;
    int32_t TargetRows = 0;
};

struct SHotSplit
{
    int32_t Width = 0;        // target pixels per line
    double Ys = 0;            // vertical scale
    int64_t T = 0;            // trunc(Ys × K)
    int32_t PartHeight = 0;   // h: source rows of every part but the last
    int32_t PartCount = 0;
    int32_t Height = 0;       // lines of the file: the sum of the parts' target rows (at most T)
    int32_t BytesPerLine = 0; // 2 × Width bits in whole 16-bit words
    int32_t SourceRows = 0;   // K

    // Part i (0 ≤ i < PartCount), from the top. Parts are not stored: every part but the last has
    // PartHeight rows, so an image of many thin parts costs no memory.
    SHotPart Part_Get(int32_t i) const;
};

// The split of an image of sourceWidth columns and keptRows rows at the densities (pixels per metre)
// for the print resolution (dots per inch). False, with the reason, when the image keeps rows but its
// target width or T is below 1, when the target width passes limits.WidthMax, T passes
// limits.RowsMax, or the sizes are negative: nothing may be queued for it then. keptRows 0 gives no
// part and Height 0 (a header-only file).
bool HotSplit_Compute(int32_t sourceWidth, int32_t keptRows, int32_t densityX, int32_t densityY, int32_t xDpi,
                      int32_t yDpi, SHotSplit& split, std::string& reason, const SHotSplitLimits& limits = {});

// What a print file may take: its print width below what the machine prints (the X travel left by the
// carriage, the origins and the lamp distance), its bytes within the free space of the folder's file
// system less a reserve that the rest of the workstation keeps.
constexpr int64_t HotSplit_FreeReserve_Bytes = int64_t(1) << 30;
struct SHotBound
{
    double PrintWidthMax_mm = 0;
    int64_t FreeBytes = 0;
    int64_t ReserveBytes = HotSplit_FreeReserve_Bytes;
};

// Bytes of the print file of the split: the header and each line four times.
int64_t HotSplit_FileBytes(const SHotSplit& split);
// False, with the sizes in the reason, when the print file at xDpi would be at least as wide as the
// machine prints, or larger than the free space less the reserve.
bool HotSplit_Bound_Check(const SHotSplit& split, int32_t xDpi, const SHotBound& bound, std::string& reason);

// The print file's 48-byte header of the 0x5555 format: magic, the two resolutions, BytesPerLine,
// Height, Width, 0, 4 colours, 2 bits per pixel, 1, 0, 0, little-endian.
std::array<uint8_t, HotSplit_Header_Bytes> HotSplit_Header_Make(const SHotSplit& split, int32_t xDpi, int32_t yDpi);
