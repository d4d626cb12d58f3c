#pragma once
// Raster files whose bytes encode row, plane and byte, a pixel-level model of the source bands the
// file reader must make of them, and a drain for a stage's output pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CBandData.h"
#include "CBandDataQueueBuffer.h"
#include "CPrintParamGlobal.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"
#include "RipFileFormats.h"

namespace wolverdtest
{
struct SRasterShape
{
    int width = 37;
    int height = 10;
    int bitsPerPixel = 2;
    int colorCount = 4;
    // 0: the fewest bytes that hold a line.
    int bytesPerLine = 0;

    int BytesPerLine() const { return bytesPerLine > 0 ? bytesPerLine : (width * bitsPerPixel + 7) / 8; }
};

// The byte of a file line; padding bits included, so a placement that copies them shows.
inline uint8_t RasterByte(int row, int plane, int byte)
{
    return static_cast<uint8_t>(row * 29 + plane * 71 + byte * 7 + 3);
}

inline std::vector<uint8_t> RasterLine(const SRasterShape& shape, int row, int plane)
{
    std::vector<uint8_t> line(static_cast<size_t>(shape.BytesPerLine()));
    for (size_t b = 0; b < line.size(); ++b)
        line[b] = RasterByte(row, plane, static_cast<int>(b));
    return line;
}

inline SRipFileHeadInfo_QH_0x4557524B_1 RasterHeader(const SRasterShape& shape)
{
    SRipFileHeadInfo_QH_0x4557524B_1 header{};
    header.Magic = ERipFileHeadType_QH;
    header.Reserved_4 = 1;
    header.Width = shape.width;
    header.Height = shape.height;
    header.ColorCount = shape.colorCount;
    header.BitsPerPixel = shape.bitsPerPixel;
    header.XResolution = 720;
    header.YResolution = 360;
    header.BytesPerLine = shape.BytesPerLine();
    header.PassNum = 4;
    return header;
}

// Appends rows to a raster file as a writer that is still producing it would.
class CRasterWriter
{
public:
    CRasterWriter(const std::filesystem::path& path, const SRasterShape& shape) : m_shape(shape)
    {
        std::filesystem::create_directories(path.parent_path());
        m_out.open(path, std::ios::binary | std::ios::trunc);
        const SRipFileHeadInfo_QH_0x4557524B_1 header = RasterHeader(shape);
        m_out.write(reinterpret_cast<const char*>(&header), sizeof header);
        m_out.flush();
    }
    void Rows_Append(int count)
    {
        for (int r = 0; r < count; ++r, ++m_rows)
            for (int p = 0; p < m_shape.colorCount; ++p)
            {
                const std::vector<uint8_t> line = RasterLine(m_shape, m_rows, p);
                m_out.write(reinterpret_cast<const char*>(line.data()), static_cast<std::streamsize>(line.size()));
            }
        m_out.flush();
    }

private:
    SRasterShape m_shape;
    std::ofstream m_out;
    int m_rows = 0;
};

inline std::filesystem::path Raster_Write(const SRasterShape& shape, const std::string& name = "job.prt")
{
    const std::filesystem::path path = std::filesystem::current_path() / "jobs" / name;
    CRasterWriter writer(path, shape);
    writer.Rows_Append(shape.height);
    return path;
}

inline int Pixel_Get(const uint8_t* line, int x, int bitsPerPixel)
{
    const int bit = x * bitsPerPixel;
    return (line[bit / 8] >> (8 - bitsPerPixel - bit % 8)) & ((1 << bitsPerPixel) - 1);
}

inline void Pixel_Set(uint8_t* line, int x, int bitsPerPixel, int value)
{
    const int bit = x * bitsPerPixel;
    const int shift = 8 - bitsPerPixel - bit % 8;
    const int mask = ((1 << bitsPerPixel) - 1) << shift;
    line[bit / 8] = static_cast<uint8_t>((line[bit / 8] & ~mask) | ((value << shift) & mask));
}

inline int AlignedLineBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 15) / 16 * 2;
}

// The band stream the file reader must make: bands of bandLineCount rows (the last the rest), each row
// one line per plane, lines aligned to 2 bytes.
struct SModelBand
{
    int rows = 0;
    std::vector<uint8_t> bytes;
};
inline std::vector<SModelBand> SourceBands_Model(const SRasterShape& shape, const SCopyRegionConfig_Pixel& l,
                                                 int bandLineCount, bool forward)
{
    std::vector<int> rows; // file row, or -1 for a blank row
    for (int c = 0; c < l.copyCount_Y; ++c)
    {
        for (int i = 0; i < l.regionHeight; ++i)
            rows.push_back(forward ? l.regionStart_Y + i : l.regionStart_Y + l.regionHeight - 1 - i);
        if (c + 1 < l.copyCount_Y)
            rows.insert(rows.end(), static_cast<size_t>(l.copyInterval_Y), -1);
    }
    const int printWidth = l.copyCount_X * l.regionWidth + (l.copyCount_X - 1) * l.copyInterval_X;
    const int bpl = AlignedLineBytes(printWidth, shape.bitsPerPixel);
    std::vector<SModelBand> bands;
    if (l.copyCount_X == 0 || l.regionWidth == 0)
        return bands;
    for (size_t start = 0; start < rows.size(); start += static_cast<size_t>(bandLineCount))
    {
        SModelBand band;
        band.rows = static_cast<int>(std::min(rows.size() - start, static_cast<size_t>(bandLineCount)));
        band.bytes.assign(static_cast<size_t>(band.rows) * shape.colorCount * bpl, 0);
        for (int r = 0; r < band.rows; ++r)
        {
            const int fileRow = rows[start + static_cast<size_t>(r)];
            if (fileRow < 0)
                continue;
            for (int p = 0; p < shape.colorCount; ++p)
            {
                const std::vector<uint8_t> src = RasterLine(shape, fileRow, p);
                uint8_t* dst = band.bytes.data() + (static_cast<size_t>(r) * shape.colorCount + p) * bpl;
                for (int k = 0; k < l.copyCount_X; ++k)
                    for (int x = 0; x < l.regionWidth; ++x)
                        Pixel_Set(dst, k * (l.regionWidth + l.copyInterval_X) + x, shape.bitsPerPixel,
                                  Pixel_Get(src.data(), l.regionStart_X + x, shape.bitsPerPixel));
            }
        }
        bands.push_back(std::move(band));
    }
    return bands;
}

inline std::vector<uint8_t> Band_Bytes(const CBandData& band)
{
    return std::vector<uint8_t>(band.m_buffer, band.m_buffer + static_cast<int64_t>(band.Height()) * band.BytesPerLine());
}

// Takes every band of a stage's output pool until it is marked complete and drained (complete true)
// or the stage has ended without the mark; each band is copied and handed back.
struct SDrained
{
    bool complete = false;
    std::vector<std::unique_ptr<CBandData>> bands;
};
inline SDrained Drain(CBandDataQueueBuffer& pool, CustomThreadBase& thread, int64_t limit_ms = 60000)
{
    SDrained out;
    const int64_t deadline = CTiberonClock::Now_ms() + limit_ms;
    while (CTiberonClock::Now_ms() < deadline)
    {
        CBandData* band = nullptr;
        if (pool.full_pop(band, 20))
        {
            auto copy = std::make_unique<CBandData>();
            copy->clone_from(*band);
            out.bands.push_back(std::move(copy));
            EXPECT_TRUE(pool.empty_push(band, 100));
            continue;
        }
        const bool ended = thread.Wait_Exit(0);
        if (pool.complete_flag_get() && !pool.full_wait_pop(0))
        {
            out.complete = true;
            return out;
        }
        if (ended && !pool.full_wait_pop(0))
            return out;
    }
    ADD_FAILURE() << "the stage neither completed nor ended";
    return out;
}

// Polls a condition on the clock (sped up in these tests); false when it stays false for limit_ms.
template <class Pred>
bool Eventually(Pred pred, int64_t limit_ms = 30000)
{
    const int64_t deadline = CTiberonClock::Now_ms() + limit_ms;
    while (!pred())
    {
        if (CTiberonClock::Now_ms() >= deadline)
            return false;
        CTiberonClock::Sleep_ms(5);
    }
    return true;
}
} // namespace wolverdtest
