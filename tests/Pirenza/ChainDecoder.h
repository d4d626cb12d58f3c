#pragma once
// Decodes the bands at the end of a colour-to-unit chain back into the colour band they came from, by
// the layout rules of each stage, written out per pixel here rather than taken from the stages:
// - colour to head: head h holds the colour lines from h x (units x nozzles) on (no overlap, no abandoned
//   nozzles, no copies);
// - head to unit: unit u of a head of U units holds head lines u, u + U, u + 2U ... (no margins);
// - X passes: pass a holds the pixel columns a, a + c, a + 2c ... (c = X pass count), cut either by the
//   extraction stage in front of colour to head (then the later stages pass each band through as one
//   pass and the band's xPassIndex names it) or by the X-pass stage itself;
// - X-pass split by pixel: the unit band turned 90 degrees keeping its depth, one output line per
//   position; by unit: turned into 1-bit lines, one group of k lines per position (k = bits per pixel);
//   positions taken in the pass order and sequence the scan direction, Y direction, unit direction and
//   mirror give;
// - Lo path: lines stay nozzle rows, the pass padded to whole 32-bit words (data at the line's end, or at
//   its start for origin type 2) after the right margin, then turned byte by byte (hardware) or into
//   1-bit lines of the high bits then the low bits (software, 2 bits only).
// Every colour pixel a band carries is written into the colour band and counted, so a caller can check
// that each pixel came back exactly once.
#include <cstdint>
#include <string>
#include <vector>

#include "CBandData.h"
#include "StageBandSupport.h"

namespace chaindecode
{
enum class ELayout
{
    ByUnit,
    ByPixel,
    Lo_Hardware,
    Lo_Software,
};

// A unit's direction, mirror and X frame. The pass data of a band is framed by
//   left margin = left extra + left pad, right margin = right extra + right pad, where the pads are
//   (xOffset_Left2Right, xMaxOffset_Left2Right - xOffset_Left2Right) for left-to-right bands and
//   (xMaxOffset_Right2Left - xOffset_Right2Left, xOffset_Right2Left) for the others; the extras are the
//   spit and ink-stripe widths of each side. The X-pass layouts start a band with the margin of its scan
//   side (left to right: the left margin), the Lo path every band with the right margin.
struct SUnitShape
{
    int unitDir = 1;     // 1 front to back, 2 back to front
    bool mirror = false; // the unit or the job's colour group is mirrored in X
    int xOffset_Left2Right = 0;
    int xOffset_Right2Left = 0;
    int xMaxOffset_Left2Right = 0;
    int xMaxOffset_Right2Left = 0;
    int leftExtra = 0;
    int rightExtra = 0;

    int64_t Margin_Left(bool left2Right) const
    {
        return int64_t(leftExtra) + (left2Right ? xOffset_Left2Right : int64_t(xMaxOffset_Right2Left) - xOffset_Right2Left);
    }
    int64_t Margin_Right(bool left2Right) const
    {
        return int64_t(rightExtra) + (left2Right ? int64_t(xMaxOffset_Left2Right) - xOffset_Left2Right : xOffset_Right2Left);
    }
};

struct SShape
{
    ELayout layout = ELayout::ByPixel;
    int width = 0;        // colour band pixels
    int bitsPerPixel = 1; // job depth k
    int heads = 1;
    int unitsPerHead = 1;
    int nozzlesPerUnit = 1;
    int xPassCount = 1;
    bool passesCutUpstream = false; // the extraction stage cut the X passes
    int yDirection = 1;
    int originType = 0;
    std::vector<SUnitShape> units; // head by head, unit by unit
};

inline int Bit_Get(const CBandData& band, int64_t line, int64_t bit)
{
    return (band.m_buffer[line * band.BytesPerLine() + bit / 8] >> (7 - bit % 8)) & 1;
}

inline void ColourPixel_Put(const SShape& shape, int unit, int64_t unitRow, int64_t colourColumn, int value,
                            CBandData& colour, std::vector<uint8_t>& hits, std::string& error)
{
    const int head = unit / shape.unitsPerHead;
    const int u = unit % shape.unitsPerHead;
    const int64_t line = int64_t(head) * shape.unitsPerHead * shape.nozzlesPerUnit + u + unitRow * shape.unitsPerHead;
    if (colourColumn < 0 || colourColumn >= colour.Width() || line < 0 || line >= colour.Height())
    {
        if (error.empty())
            error = "pixel outside the colour band: line " + std::to_string(line) + ", column " +
                    std::to_string(colourColumn);
        return;
    }
    stagetest::Pixel_Set(colour, colourColumn, line, value);
    ++hits[size_t(line * colour.Width() + colourColumn)];
}

// Pass a of c: the unit band's pixel column for pass position j.
struct SPass
{
    int a = 0;
    int c = 1;
    int64_t upstreamA = 0; // colour column = upstreamA + upstreamC x unit column
    int64_t upstreamC = 1;
};

inline SPass Pass_Get(const SShape& shape, const CBandData& band)
{
    SPass pass;
    if (shape.passesCutUpstream)
    {
        pass.upstreamA = band.Property_1().xPassIndex;
        pass.upstreamC = shape.xPassCount;
    }
    else
    {
        pass.a = band.Property_1().xPassIndex;
        pass.c = shape.xPassCount;
    }
    return pass;
}

// Pixel (x, y) of a unit band of unitWidth x nozzles from rotated-band line / column, as the 90-degree
// turns place it: clockwise puts source line y, position x at line x, column H - 1 - y; anticlockwise at
// line W - 1 - x, column y (the 1-bit turns count bit positions in place of pixels).
inline bool Anticlockwise_Used(const SShape& shape, int unitDir)
{
    const bool front2Back = unitDir == 1;
    return front2Back == (shape.yDirection == 1);
}

inline bool Decode_ByPixel(const SShape& shape, int unit, const CBandData& band, CBandData& colour,
                           std::vector<uint8_t>& hits, std::string& error)
{
    const SUnitShape& u = shape.units[size_t(unit)];
    const SPass pass = Pass_Get(shape, band);
    const int64_t unitWidth = colour.Width() / pass.upstreamC;
    const int64_t rows = shape.nozzlesPerUnit;
    const int64_t hr = unitWidth; // rotated lines
    const int64_t n = hr / pass.c;
    const bool front2Back = u.unitDir == 1;
    const bool same = (shape.yDirection == 2) == u.mirror;
    const int order = front2Back ? (same ? 1 : 2) : (same ? 2 : 1);
    const bool left2Right = band.ScanDir_X() == EScanDirection_X::Left2Right;
    const int64_t first = left2Right ? u.Margin_Left(true) : u.Margin_Right(false);
    const bool anticlockwise = Anticlockwise_Used(shape, u.unitDir);
    if (band.Width() != rows || band.BitsPerPixel() != shape.bitsPerPixel || band.Height() < first + n)
    {
        error = "by-pixel band of " + std::to_string(band.Width()) + " x " + std::to_string(band.Height());
        return false;
    }
    for (int64_t i = 0; i < n; ++i)
    {
        int64_t r = 0;
        if (left2Right)
            r = order == 1 ? pass.c - 1 - pass.a + hr % pass.c + i * pass.c : pass.a + (n - 1) * pass.c - i * pass.c;
        else
            r = order == 1 ? hr - 1 - pass.a - i * pass.c : pass.a + i * pass.c;
        for (int64_t col = 0; col < rows; ++col)
        {
            const int value = stagetest::Pixel_Get(band, col, first + i);
            const int64_t x = anticlockwise ? unitWidth - 1 - r : r;
            const int64_t y = anticlockwise ? col : rows - 1 - col;
            ColourPixel_Put(shape, unit, y, pass.upstreamA + pass.upstreamC * x, value, colour, hits, error);
        }
    }
    return error.empty();
}

inline bool Decode_ByUnit(const SShape& shape, int unit, const CBandData& band, CBandData& colour,
                          std::vector<uint8_t>& hits, std::string& error)
{
    const SUnitShape& u = shape.units[size_t(unit)];
    const SPass pass = Pass_Get(shape, band);
    const int64_t k = shape.bitsPerPixel;
    const int64_t unitWidth = colour.Width() / pass.upstreamC;
    const int64_t rows = shape.nozzlesPerUnit;
    const int64_t bitsPerLine = unitWidth * k; // rotated lines
    const int64_t positions = unitWidth;
    const int64_t n = positions / pass.c;
    const int order = u.unitDir == 1 ? 1 : 2;
    const bool left2Right = band.ScanDir_X() == EScanDirection_X::Left2Right;
    const bool yPositive = shape.yDirection == 1;
    const int64_t first = left2Right ? u.Margin_Left(true) : u.Margin_Right(false);
    const bool anticlockwise = Anticlockwise_Used(shape, u.unitDir);
    // Sequence S1 to S4 by copy, pass order and mirror.
    static const int kSequence[4][4] = {
        // order 1 plain, order 1 mirrored, order 2 plain, order 2 mirrored
        {1, 2, 4, 3}, // left to right, Y negative
        {3, 4, 2, 1}, // left to right, Y positive
        {2, 1, 3, 4}, // right to left, Y negative
        {4, 3, 1, 2}, // right to left, Y positive
    };
    const int row = (left2Right ? 0 : 2) + (yPositive ? 1 : 0);
    const int sequence = kSequence[row][(order == 1 ? 0 : 2) + (u.mirror ? 1 : 0)];
    const bool reverse = u.unitDir == (yPositive ? 1 : 2);
    if (band.Width() != rows || band.BitsPerPixel() != 1 || band.Height() < (first + n) * k)
    {
        error = "by-unit band of " + std::to_string(band.Width()) + " x " + std::to_string(band.Height());
        return false;
    }
    for (int64_t i = 0; i < n; ++i)
    {
        int64_t g = 0;
        switch (sequence)
        {
        case 1: g = pass.a + i * pass.c; break;
        case 2: g = pass.a + (n - 1 - i) * pass.c; break;
        case 3: g = positions - 1 - pass.a - (n - 1 - i) * pass.c; break;
        default: g = positions - 1 - pass.a - i * pass.c; break;
        }
        for (int64_t j = 0; j < k; ++j)
        {
            const int64_t rotatedLine = g * k + (reverse ? k - 1 - j : j);
            const int64_t bitPos = anticlockwise ? bitsPerLine - 1 - rotatedLine : rotatedLine;
            const int64_t x = bitPos / k;
            const int64_t bit = bitPos % k;
            for (int64_t col = 0; col < rows; ++col)
            {
                const int value = Bit_Get(band, (first + i) * k + j, col);
                const int64_t y = anticlockwise ? col : rows - 1 - col;
                const int64_t column = pass.upstreamA + pass.upstreamC * x;
                // Read the pixel as decoded so far and set this bit of it.
                const int64_t line = int64_t(unit / shape.unitsPerHead) * shape.unitsPerHead * shape.nozzlesPerUnit +
                                     unit % shape.unitsPerHead + y * shape.unitsPerHead;
                if (column < 0 || column >= colour.Width() || line < 0 || line >= colour.Height())
                {
                    error = "bit outside the colour band";
                    return false;
                }
                int pixel = stagetest::Pixel_Get(colour, column, line);
                const int mask = 1 << (k - 1 - bit);
                pixel = value ? (pixel | mask) : (pixel & ~mask);
                stagetest::Pixel_Set(colour, column, line, pixel);
                // A pixel counts once, when its last bit comes.
                if (bit == k - 1)
                    ++hits[size_t(line * colour.Width() + column)];
            }
        }
    }
    return error.empty();
}

// The Lo path's unit X-pass band (before the turn) as nozzle rows: pixel at row, column.
inline bool Decode_LoPass(const SShape& shape, int unit, const CBandData& pass_, int64_t rows, int64_t bytesPerLine,
                          const std::vector<uint8_t>& lines, CBandData& colour, std::vector<uint8_t>& hits,
                          std::string& error)
{
    const SUnitShape& u = shape.units[size_t(unit)];
    const SPass pass = Pass_Get(shape, pass_);
    const int64_t k = shape.bitsPerPixel;
    const int64_t unitWidth = colour.Width() / pass.upstreamC;
    const int64_t w = (unitWidth - pass.a + pass.c - 1) / pass.c;       // the pass's pixels
    const int64_t padded = ((w * k + 31) / 32) * 32 / k;                 // padded to whole 32-bit words
    const int64_t lead = shape.originType == 2 ? 0 : padded - w;         // narrow data at the line's end
    for (int64_t row = 0; row < rows; ++row)
        for (int64_t j = 0; j < w; ++j)
        {
            const int64_t bit0 = (u.Margin_Right(pass_.ScanDir_X() == EScanDirection_X::Left2Right) + lead + j) * k;
            int value = 0;
            for (int64_t b = 0; b < k; ++b)
            {
                const int64_t bit = bit0 + b;
                if (bit / 8 >= bytesPerLine)
                {
                    error = "Lo pass line too short";
                    return false;
                }
                value = (value << 1) | ((lines[size_t(row * bytesPerLine + bit / 8)] >> (7 - bit % 8)) & 1);
            }
            const int64_t x = pass.a + j * pass.c;
            ColourPixel_Put(shape, unit, row, pass.upstreamA + pass.upstreamC * x, value, colour, hits, error);
        }
    return error.empty();
}

// Which source line / column order the turn used, by scan direction, Y direction and unit direction.
struct STurn
{
    bool rowEnd2Start = false;
    bool colEnd2Start = false;
};
inline STurn Turn_Get(const SShape& shape, const CBandData& band)
{
    const bool left2Right = band.ScanDir_X() == EScanDirection_X::Left2Right;
    const bool dir2 = band.UnitDir() == EUnitDirection::Backward;
    STurn turn;
    turn.colEnd2Start = left2Right;
    if (shape.yDirection == 1)
        turn.rowEnd2Start = dir2;
    else
        turn.rowEnd2Start = !dir2;
    return turn;
}

inline bool Decode_Lo(const SShape& shape, int unit, const CBandData& band, CBandData& colour, std::vector<uint8_t>& hits,
                      std::string& error)
{
    const STurn turn = Turn_Get(shape, band);
    const int64_t rows = shape.nozzlesPerUnit;
    std::vector<uint8_t> lines;
    int64_t bytesPerLine = 0;
    if (shape.layout == ELayout::Lo_Hardware)
    {
        // D line i, byte q = S line (q or H - 1 - q), byte column (i or B - 1 - i).
        if (band.BitsPerPixel() != 8 || band.Width() != rows)
        {
            error = "hardware-turned band of " + std::to_string(band.Width()) + " x " + std::to_string(band.Height());
            return false;
        }
        bytesPerLine = band.Height();
        lines.assign(size_t(rows * bytesPerLine), 0);
        for (int64_t i = 0; i < band.Height(); ++i)
            for (int64_t q = 0; q < rows; ++q)
            {
                const int64_t line = turn.rowEnd2Start ? rows - 1 - q : q;
                const int64_t column = turn.colEnd2Start ? bytesPerLine - 1 - i : i;
                lines[size_t(line * bytesPerLine + column)] = band.m_buffer[i * band.BytesPerLine() + q];
            }
    }
    else
    {
        // D line for pixel column x (x or W - 1 - x); high bit of S line y at y (or H - 1 - y), low bit at
        // H + y (or 2H - 1 - y). Source pixels are 2 bits.
        if (band.BitsPerPixel() != 1 || band.Width() != rows * 2 || shape.bitsPerPixel != 2)
        {
            error = "software-turned band of " + std::to_string(band.Width()) + " x " + std::to_string(band.Height());
            return false;
        }
        const int64_t width = band.Height();
        bytesPerLine = (width * 2 + 7) / 8;
        lines.assign(size_t(rows * bytesPerLine), 0);
        for (int64_t x = 0; x < width; ++x)
        {
            const int64_t line = turn.colEnd2Start ? width - 1 - x : x;
            for (int64_t y = 0; y < rows; ++y)
            {
                const int64_t highBit = turn.rowEnd2Start ? rows - 1 - y : y;
                const int64_t lowBit = turn.rowEnd2Start ? 2 * rows - 1 - y : rows + y;
                const int value = (Bit_Get(band, line, highBit) << 1) | Bit_Get(band, line, lowBit);
                const int64_t bit = x * 2;
                uint8_t& byte = lines[size_t(y * bytesPerLine + bit / 8)];
                byte = static_cast<uint8_t>(byte | (value << (6 - bit % 8)));
            }
        }
    }
    return Decode_LoPass(shape, unit, band, rows, bytesPerLine, lines, colour, hits, error);
}

// Writes what one last-stage band of the unit at place `unit` (head x units + unit) carries into the
// colour band (made by the caller with the colour geometry, zero) and counts each pixel in hits (one
// counter per pixel, line by line). False with the reason when the band does not fit the shape.
inline bool Band_Decode(const SShape& shape, int unit, const CBandData& band, CBandData& colour,
                        std::vector<uint8_t>& hits, std::string& error)
{
    if (unit < 0 || size_t(unit) >= shape.units.size() || hits.size() != size_t(colour.Width()) * colour.Height())
    {
        error = "unit " + std::to_string(unit) + " outside the shape, or hits of the wrong size";
        return false;
    }
    switch (shape.layout)
    {
    case ELayout::ByPixel:
        return Decode_ByPixel(shape, unit, band, colour, hits, error);
    case ELayout::ByUnit:
        return Decode_ByUnit(shape, unit, band, colour, hits, error);
    default:
        return Decode_Lo(shape, unit, band, colour, hits, error);
    }
}
} // namespace chaindecode
