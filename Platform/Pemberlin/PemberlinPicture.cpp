#include "PemberlinPicture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "CCustomBoostLog.h"
#include "CElsvanter.h"
#include "CRipParser_Base.h"
#include "CRipParser_Factory.h"
#include "FileHelper.h"
#include "SText2BandParam.h"

namespace
{
// The bytes one read of lines takes at most (all planes of as many lines as fit, or a piece of each
// plane's line where one line of all planes is longer): the memory a picture costs does not grow with
// the file.
constexpr int64_t PemberlinPicture_ReadBytes = int64_t(1) << 20;

// What each plane's ink takes out of white, per red, green and blue (1 all of it): C, M, Y, K, then the
// light inks at half strength. Planes past these (spot colours, white, varnish) have no look of their
// own and are not drawn.
struct SPemberlinInk
{
    double red;
    double green;
    double blue;
};
constexpr SPemberlinInk PemberlinPicture_Inks[] = {
    {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}, {0.5, 0, 0}, {0, 0.5, 0}, {0, 0, 0.5}, {0.5, 0.5, 0.5},
};

struct SReaderRelease
{
    void operator()(CRipParser_Base* reader) const { CRipParser_Factory::RipParser_Release(reader); }
};

// The picture's bins: each picture pixel is the mean of the job's pixels of its bin; where the
// picture has more pixels on an axis than the job (a coarser resolution stretched to the job's
// aspect), a bin is one job pixel and the picture repeats it.
class CPemberlinDrawing
{
public:
    CPemberlinDrawing(CRipParser_Base& reader, int pictureWidth, int pictureHeight)
        : m_reader(reader), m_job(reader.JobInfo()), m_outWidth(pictureWidth), m_outHeight(pictureHeight),
          m_binWidth(int(std::min<int64_t>(pictureWidth, m_job.Width))),
          m_binHeight(int(std::min<int64_t>(pictureHeight, m_job.Height))),
          m_planes(m_job.ColorCount), m_drawnPlanes(std::min<int>(m_job.ColorCount, int(std::size(PemberlinPicture_Inks)))),
          m_usedBytes(RipFormatRules_UsedBytes(m_job)),
          m_pixelsPerByte(8 / m_job.BitsPerPixel)
    {
        for (int value = 0; value < 256; ++value)
            m_byteWeight[value] = uint8_t(m_job.BitsPerPixel == 1 ? std::popcount(unsigned(value)) : Weight2_Of(uint8_t(value)));
        // Bin k holds the columns x with x * bins / width == k: from ceil(k * width / bins) on.
        m_binColumns.resize(size_t(m_binWidth));
        const auto firstColumn = [&](int64_t bin) { return (bin * m_job.Width + m_binWidth - 1) / m_binWidth; };
        for (int bin = 0; bin < m_binWidth; ++bin)
            m_binColumns[size_t(bin)] = firstColumn(bin + 1) - firstColumn(bin);
        // A piece of each plane's line, so that lines of all planes fit the read's bytes.
        m_pieceBytes = std::clamp<int64_t>(PemberlinPicture_ReadBytes / m_planes, 1, m_usedBytes);
        m_linesPerRead = int(std::clamp<int64_t>(PemberlinPicture_ReadBytes / (m_planes * m_pieceBytes), 1, m_job.Height));
        m_read.resize(size_t(m_linesPerRead) * size_t(m_planes) * size_t(m_pieceBytes));
        m_sums.resize(size_t(m_planes) * size_t(m_binWidth));
        m_binRow.resize(size_t(m_binWidth));
    }

    // The picture's pixels, row after row; false when stopping said so or a read failed.
    bool Pixels_Draw(std::vector<SCustomARgb>& pixels, const std::function<bool()>& stopping)
    {
        pixels.assign(size_t(m_outWidth) * size_t(m_outHeight), SCustomARgb{});
        int binRow = -1;
        for (int y = 0; y < m_outHeight; ++y)
        {
            const int wanted = int(int64_t(y) * m_binHeight / m_outHeight);
            while (binRow < wanted)
                if (!BinRow_Draw(++binRow, stopping))
                    return false;
            SCustomARgb* row = pixels.data() + size_t(y) * size_t(m_outWidth);
            for (int x = 0; x < m_outWidth; ++x)
                row[x] = m_binRow[size_t(int64_t(x) * m_binWidth / m_outWidth)];
        }
        return true;
    }

private:
    static int64_t RipFormatRules_UsedBytes(const SRipJobInfo& job)
    {
        return (int64_t(job.Width) * job.BitsPerPixel + 7) / 8;
    }

    static int Weight2_Of(uint8_t byte)
    {
        return (byte >> 6) + ((byte >> 4) & 3) + ((byte >> 2) & 3) + (byte & 3);
    }

    int64_t Bin_OfColumn(int64_t x) const { return x * m_binWidth / m_job.Width; }

    // The bin of every pixel of each byte of the piece from byte `first`, or -1 where a byte's pixels
    // fall into two bins or reach past the width (those go pixel by pixel).
    void ByteBins_Make(int64_t first, int64_t bytes)
    {
        if (first == m_byteBinsFirst && int64_t(m_byteBins.size()) == bytes)
            return;
        m_byteBinsFirst = first;
        m_byteBins.resize(size_t(bytes));
        for (int64_t i = 0; i < bytes; ++i)
        {
            const int64_t x0 = (first + i) * m_pixelsPerByte;
            const int64_t x1 = x0 + m_pixelsPerByte - 1;
            m_byteBins[size_t(i)] = x1 < m_job.Width && Bin_OfColumn(x0) == Bin_OfColumn(x1) ? int32_t(Bin_OfColumn(x0)) : -1;
        }
    }

    void Piece_Add(const uint8_t* line, int64_t first, int64_t bytes, uint64_t* sums)
    {
        const int bits = m_job.BitsPerPixel;
        const unsigned mask = (1u << bits) - 1u;
        for (int64_t i = 0; i < bytes; ++i)
        {
            const uint8_t byte = line[i];
            if (byte == 0)
                continue;
            const int32_t bin = m_byteBins[size_t(i)];
            if (bin >= 0)
            {
                sums[bin] += m_byteWeight[byte];
                continue;
            }
            const int64_t x0 = (first + i) * m_pixelsPerByte;
            for (int k = 0; k < m_pixelsPerByte && x0 + k < m_job.Width; ++k)
                sums[Bin_OfColumn(x0 + k)] += (byte >> (8 - bits * (k + 1))) & mask;
        }
    }

    bool BinRow_Draw(int binRow, const std::function<bool()>& stopping)
    {
        const int64_t top = int64_t(binRow) * m_job.Height / m_binHeight;
        const int64_t bottom = int64_t(binRow + 1) * m_job.Height / m_binHeight;
        std::fill(m_sums.begin(), m_sums.end(), 0);
        for (int64_t line = top; line < bottom; line += m_linesPerRead)
        {
            if (stopping && stopping())
                return false;
            const int lines = int(std::min<int64_t>(m_linesPerRead, bottom - line));
            for (int64_t first = 0; first < m_usedBytes; first += m_pieceBytes)
            {
                const int64_t take = std::min(m_pieceBytes, m_usedBytes - first);
                if (!m_reader.CurLineIndex(int(line)) ||
                    !m_reader.AC_Lines_Read(lines, true, m_read.data(), int64_t(m_read.size()), m_pieceBytes, first, take))
                    return false;
                ByteBins_Make(first, take);
                for (int row = 0; row < lines * m_planes; ++row)
                {
                    const int plane = row % m_planes;
                    if (plane < m_drawnPlanes)
                        Piece_Add(m_read.data() + size_t(row) * size_t(m_pieceBytes), first, take,
                                  m_sums.data() + size_t(plane) * size_t(m_binWidth));
                }
            }
        }
        const double full = double((1 << m_job.BitsPerPixel) - 1) * double(bottom - top);
        for (int bin = 0; bin < m_binWidth; ++bin)
        {
            double light[3] = {1, 1, 1};
            for (int plane = 0; plane < m_drawnPlanes; ++plane)
            {
                const double cover = double(m_sums[size_t(plane) * size_t(m_binWidth) + size_t(bin)]) /
                                     (full * double(m_binColumns[size_t(bin)]));
                const SPemberlinInk& ink = PemberlinPicture_Inks[plane];
                light[0] *= 1 - cover * ink.red;
                light[1] *= 1 - cover * ink.green;
                light[2] *= 1 - cover * ink.blue;
            }
            uint32_t argb = 0xFF000000u;
            for (int channel = 0; channel < 3; ++channel)
                argb |= uint32_t(std::lround(std::clamp(light[channel], 0.0, 1.0) * 255)) << (16 - 8 * channel);
            m_binRow[size_t(bin)].argb = argb;
        }
        return true;
    }

    CRipParser_Base& m_reader;
    const SRipJobInfo m_job;
    const int m_outWidth;
    const int m_outHeight;
    const int m_binWidth;
    const int m_binHeight;
    const int m_planes;
    const int m_drawnPlanes;
    const int64_t m_usedBytes;
    const int m_pixelsPerByte;
    uint8_t m_byteWeight[256] = {};
    std::vector<int64_t> m_binColumns;
    int64_t m_pieceBytes = 1;
    int m_linesPerRead = 1;
    std::vector<uint8_t> m_read;
    std::vector<uint64_t> m_sums;
    std::vector<SCustomARgb> m_binRow;
    int64_t m_byteBinsFirst = -1;
    std::vector<int32_t> m_byteBins;
};
} // namespace

bool Pemberlin::PictureSize_Get(int width, int height, int xResolution, int yResolution, int& pictureWidth,
                                int& pictureHeight)
{
    if (width <= 0 || height <= 0)
        return false;
    // The job's size in pixels of its finer resolution (a resolution not given counts as the other).
    const double xDpi = xResolution > 0 ? xResolution : std::max(yResolution, 1);
    const double yDpi = yResolution > 0 ? yResolution : xDpi;
    const double finer = std::max(xDpi, yDpi);
    const double across = double(width) * finer / xDpi;
    const double down = double(height) * finer / yDpi;
    const double scale = std::min(1.0, double(PictureSide_Max) / std::max(across, down));
    pictureWidth = int(std::clamp<double>(std::lround(across * scale), 1, PictureSide_Max));
    pictureHeight = int(std::clamp<double>(std::lround(down * scale), 1, PictureSide_Max));
    return true;
}

Pemberlin::EPicture Pemberlin::Picture_Draw(const std::wstring& ripPath, const std::wstring& picturePath)
{
    return PemberlinPicture::Draw(ripPath, picturePath, {});
}

Pemberlin::EPicture PemberlinPicture::Draw(const std::wstring& ripPath, const std::wstring& picturePath,
                                           const std::function<bool()>& stopping)
{
    KLOG_SCOPE();
    // The file is only looked at: what no reader takes, or takes whole, is no print file to draw, and
    // says nothing (whoever offers it for printing tells why it is refused).
    std::unique_ptr<CRipParser_Base, SReaderRelease> reader(CRipParser_Factory::RipParser_Create(ripPath, false));
    int width = 0;
    int height = 0;
    if (!reader || !reader->IsContentComplete() ||
        !Pemberlin::PictureSize_Get(reader->JobInfo().Width, reader->JobInfo().Height, reader->JobInfo().XResolution,
                                    reader->JobInfo().YResolution, width, height))
        return Pemberlin::EPicture::NoPrintFile;
    std::vector<SCustomARgb> pixels;
    CPemberlinDrawing drawing(*reader, width, height);
    if (!drawing.Pixels_Draw(pixels, stopping))
        return stopping && stopping() ? Pemberlin::EPicture::Stopped : Pemberlin::EPicture::NoPrintFile;
    if (!CElsvanter::RGBData_2_ImageFile_png(pixels.data(), width, height, picturePath))
    {
        KLOG(Error) << "failure: the preview picture " << FileHelper::native_path_get(picturePath) << " cannot be written";
        return Pemberlin::EPicture::NotWritten;
    }
    return Pemberlin::EPicture::Drawn;
}
