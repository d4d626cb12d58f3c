#pragma once
// Places fired pixels back into one bitmap per colour of the printed area, from the machine's settings
// and what the printer received, by the placement rules of the harness machine (no stage code):
// - a fire holds, for every nozzle n of every unit of the band's colour group, the unit's dot: map id m
//   of a group is 2c + u (colour c of the group, unit u of its head); frame n of a fire line is the
//   nozzle's W bits, slot m of it the unit's bits;
// - by unit: a fire is b lines of one bit per slot (the high bit's line first); by pixel: one line of
//   b bits per slot (high bit first), b the board's bits per pixel;
// - the nozzle's row in its colour is k = n x 2 + u (the head's two units interleaved); a row of the
//   head covers the job row top + k x N, N the Y passes of the mask, top the job row of the head's first
//   row in that pass;
// - the fire's job column comes from the caller (X pass and fire position).
// Each placed pixel holds its dot value; a pixel placed twice is counted.
#include <cstdint>
#include <string>
#include <vector>

#include "PipelineMachine.h"

class CBandData;

namespace pipeline
{
struct SDecodeShape
{
    int width = 0;          // printed area
    int height = 0;
    int groups = 1;
    int coloursPerGroup = 1;
    int nozzlesPerUnit = 0;
    int yPasses = 1;        // N
    int xPasses = 1;
    bool byPixel = false;   // board layout: false by unit
    int boardBits = 1;      // bits per slot (by pixel) or lines per fire (by unit)
    int dataWidth = 8;      // W: bits per frame

    // The shape of a job of the machine.
    static SDecodeShape Of(const SMachine& machine, int width, int height);
    // Job rows the head covers in one pass: 2 x nozzles x N.
    int Window() const { return 2 * nozzlesPerUnit * yPasses; }
    // Bytes of one fire of one group.
    int FireBytes() const;
};

class CDecoder
{
public:
    explicit CDecoder(const SDecodeShape& shape);

    // One fire of a group's band: `fire` holds FireBytes() bytes; x the job column (may lie outside the
    // area: then any dot it holds is an error), top the job row of the head's first row.
    void Fire(int group, const uint8_t* fire, int64_t x, int64_t top);

    // The bitmap of colour p (global colour index), one byte per pixel holding the dot value.
    const std::vector<uint8_t>& Plane(int colour) const { return m_planes[size_t(colour)]; }
    int64_t FiredTwice() const { return m_firedTwice; }
    int64_t Outside() const { return m_outside; }
    int64_t Placed() const { return m_placed; }

    // Compares every plane with the raster (dots of value v where the plane holds v, or, widened, the
    // dot value `widened` where a 1-bit plane is set); "" when equal, else the first differing pixel.
    std::string Compare(const SRaster& raster, int widened = 0) const;

    const SDecodeShape& Shape() const { return m_shape; }

private:
    SDecodeShape m_shape;
    std::vector<std::vector<uint8_t>> m_planes;
    int64_t m_firedTwice = 0;
    int64_t m_outside = 0;
    int64_t m_placed = 0;
};
// A board band of the chain (before the print process): its fires in line order, the job row of the
// head's first row its Y offset less the window, and the fire columns of its X pass in the order of
// the band's scan (a left-to-right band's first fire at the pass's last column).
void BoardBand_Decode(CDecoder& decoder, int group, const CBandData& band);
} // namespace pipeline
