#include "PipelineDecoder.h"

#include "CBandData.h"

namespace pipeline
{
SDecodeShape SDecodeShape::Of(const SMachine& machine, int width, int height)
{
    SDecodeShape shape;
    shape.width = width;
    shape.height = height;
    shape.groups = machine.groups;
    shape.coloursPerGroup = machine.ColoursPerGroup();
    shape.nozzlesPerUnit = machine.nozzlesPerUnit;
    shape.yPasses = std::max(1, machine.yResolution / machine.HeadResolution_Y());
    shape.xPasses = std::max(1, machine.xResolution / machine.fireResolution);
    shape.byPixel = machine.xPassVariant == 2;
    shape.boardBits = machine.BoardBits();
    shape.dataWidth = machine.DataWidth();
    return shape;
}

int SDecodeShape::FireBytes() const
{
    const int lines = byPixel ? 1 : boardBits;
    return lines * nozzlesPerUnit * dataWidth / 8;
}

CDecoder::CDecoder(const SDecodeShape& shape)
    : m_shape(shape),
      m_planes(size_t(shape.groups * shape.coloursPerGroup), std::vector<uint8_t>(size_t(shape.width) * shape.height, 0))
{
}

void CDecoder::Fire(int group, const uint8_t* fire, int64_t x, int64_t top)
{
    const SDecodeShape& s = m_shape;
    const int lineBytes = s.nozzlesPerUnit * s.dataWidth / 8;
    const int lines = s.byPixel ? 1 : s.boardBits;
    const int slotBits = s.byPixel ? s.boardBits : 1;
    const auto bit = [&](int line, int64_t position) {
        return (fire[size_t(line) * lineBytes + position / 8] >> (7 - position % 8)) & 1;
    };
    for (int n = 0; n < s.nozzlesPerUnit; ++n)
        for (int c = 0; c < s.coloursPerGroup; ++c)
            for (int u = 0; u < 2; ++u)
            {
                const int slot = 2 * c + u;
                int value = 0;
                for (int l = 0; l < lines; ++l)
                    for (int b = 0; b < slotBits; ++b)
                        value = (value << 1) | bit(l, int64_t(n) * s.dataWidth + int64_t(slot) * slotBits + b);
                if (value == 0)
                    continue;
                const int64_t y = top + int64_t(n * 2 + u) * s.yPasses;
                if (x < 0 || x >= s.width || y < 0 || y >= s.height)
                {
                    ++m_outside;
                    continue;
                }
                uint8_t& pixel = m_planes[size_t(group * s.coloursPerGroup + c)][size_t(y * s.width + x)];
                if (pixel != 0)
                    ++m_firedTwice;
                pixel = static_cast<uint8_t>(value);
                ++m_placed;
            }
}

std::string CDecoder::Compare(const SRaster& raster, int widened) const
{
    for (size_t p = 0; p < m_planes.size(); ++p)
        for (int y = 0; y < m_shape.height; ++y)
            for (int x = 0; x < m_shape.width; ++x)
            {
                int expected = raster.Pixel(int(p), x, y);
                if (widened != 0 && expected != 0)
                    expected = widened;
                const int got = m_planes[p][size_t(y) * m_shape.width + x];
                if (got != expected)
                    return "colour " + std::to_string(p) + " pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                           "): printed " + std::to_string(got) + ", raster " + std::to_string(expected);
            }
    return "";
}
void BoardBand_Decode(CDecoder& decoder, int group, const CBandData& band)
{
    const SDecodeShape& s = decoder.Shape();
    const int lines = s.byPixel ? 1 : s.boardBits;
    const int fires = band.Height() / lines;
    const int64_t top = int64_t(band.YOffset()) - s.Window();
    const int xPass = band.Property_1().xPassIndex;
    const bool left2Right = band.ScanDir_X() == EScanDirection_X::Left2Right;
    for (int f = 0; f < fires; ++f)
    {
        const int64_t column = left2Right ? fires - 1 - f : f;
        decoder.Fire(group, band.m_buffer + int64_t(f) * lines * band.BytesPerLine(), xPass + column * s.xPasses, top);
    }
}
} // namespace pipeline
