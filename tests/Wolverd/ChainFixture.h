#pragma once
// A colour group prepared in the job parameters (the print-parameter fixture's machine: group "G4" of
// K, C, M and Y on units 0 to 3, cart positions 0, 0, 5 and 5 mm in Y) over a raster file whose bytes
// encode row, plane and byte, and the expected output of every colour's Y-shift processor.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "CSerialize_DPOption.h"
#include "ColorDataReader_Base.h"
#include "ColorDensity_Array.h"
#include "Ravenholt.h"
#include "SourceBandTestSupport.h"
#include "SrcBandReader.h"
#include "TessalineFixture.h"
#include "YShiftProcessor.h"

namespace wolverdtest
{
// The fixture job's planes (default colour layout of 4 planes) and G4's colours.
inline const std::vector<EColorCode>& Planes4()
{
    static const std::vector<EColorCode> planes{EColorCode::C, EColorCode::M, EColorCode::Y, EColorCode::K};
    return planes;
}
inline const std::vector<EColorCode>& G4Colours()
{
    static const std::vector<EColorCode> colours{EColorCode::K, EColorCode::C, EColorCode::M, EColorCode::Y};
    return colours;
}

struct SJobLayout
{
    int xCopyCount = 1;
    int yCopyCount = 1;
    // Whole pixels at 720 x 360 dpi.
    int xCopySpace_px = 0;
    int yCopySpace_px = 0;
    bool regionEnable = false;
    int regionX_px = 0, regionY_px = 0, regionWidth_px = 0, regionHeight_px = 0;
    bool mirror_Y = false;
};

// One colour's output lines in order and the processor's record.
struct SColourOutput
{
    bool complete = false;
    YShiftProcessor::SInParam param;
    int bandCount = 0;
    std::vector<std::vector<uint8_t>> lines;
};

class CChainTest : public tessalinetest::CTessalineTest
{
protected:
    void SetUp() override
    {
        CTessalineTest::SetUp();
        CTiberonClock::SpeedFactor_Set(10);
    }
    void TearDown() override
    {
        CTessalineTest::TearDown();
        CTiberonClock::SpeedFactor_Set(1);
    }

    // Writes the encoded raster file (1440 x 40, 2 bits, 4 planes unless shaped otherwise), stores its
    // job with densities for its colours and the layout, and prepares the print, the print way and
    // the colour group.
    bool Group_Prepare(const SJobLayout& layout = {}, const std::wstring& group = L"G4", int rowsWritten = -1)
    {
        m_raster = SRasterShape{m_shape.width, m_shape.height, m_shape.bitsPerPixel, m_shape.colorCount};
        const std::filesystem::path path = std::filesystem::current_path() / "jobs" / "chain.prt";
        {
            CRasterWriter writer(path, m_raster);
            writer.Rows_Append(rowsWritten < 0 ? m_shape.height : rowsWritten);
        }
        m_job = tessalinetest::Job_Make(m_shape, path.wstring());
        ColorDensity_Array densities;
        std::vector<SColorDensity> list;
        for (EColorCode code : Planes4())
            list.push_back({code, 100, 0, 1});
        EXPECT_TRUE(densities.ColorDensity_list(list));
        EXPECT_TRUE(m_job->colorDensityParamArray(densities));
        SCopyConfig copy = m_job->CopyConfig();
        copy.xCopyCount = layout.xCopyCount;
        copy.yCopyCount = layout.yCopyCount;
        copy.xCopySpace_mm = static_cast<float>(layout.xCopySpace_px * 25.4 / m_shape.xResolution);
        copy.yCopySpace_mm = static_cast<float>(layout.yCopySpace_px * 25.4 / m_shape.yResolution);
        EXPECT_TRUE(m_job->CopyConfig(copy));
        if (layout.regionEnable)
        {
            SRegionConfig region;
            region.Enable = 1;
            region.X_mm = static_cast<float>(layout.regionX_px * 25.4 / m_shape.xResolution);
            region.Y_mm = static_cast<float>(layout.regionY_px * 25.4 / m_shape.yResolution);
            region.Width_mm = static_cast<float>(layout.regionWidth_px * 25.4 / m_shape.xResolution);
            region.Height_mm = static_cast<float>(layout.regionHeight_px * 25.4 / m_shape.yResolution);
            EXPECT_TRUE(m_job->RegionConfig(region));
        }
        EXPECT_TRUE(m_job->IsMirror_Y_Set(group, layout.mirror_Y));
        tessalinetest::Unidir_Store(tessalinetest::JobHorizonKey(m_shape.xResolution), tessalinetest::Unidir_Zero());
        Param().PrintType(EPrintType::Job_Scanning);
        EXPECT_TRUE(Param().JobInformation(m_job));
        return Param().Print_Prepare() && Param().PrintWay_Prepare() && Param().ColorGroup_Prepare(group);
    }

    static SrcBandReader::SInParam BuilderParam()
    {
        const CMaskData_Base& mask = Param().MaskData_Ref();
        return {mask.BandHeight() * mask.SplitRes_Y(), Ravenholt::OutputProcessor_Get()};
    }

    // Drains every colour's Y-shift output at once (one thread per colour) until each is complete or
    // its processor has ended.
    static std::vector<SColourOutput> Outputs_Drain(SrcBandReader& builder)
    {
        const std::vector<YShiftProcessor*>& list = builder.YShiftProcessor_list();
        std::vector<SColourOutput> outputs(list.size());
        std::vector<std::thread> threads;
        for (size_t i = 0; i < list.size(); ++i)
        {
            threads.emplace_back([&, i] {
                YShiftProcessor& processor = *list[i];
                SColourOutput& out = outputs[i];
                out.param = processor.YShiftProcessorParam_Get();
                const SDrained drained = Drain(*processor.OutputProcessor_Get(), processor);
                out.complete = drained.complete;
                out.bandCount = static_cast<int>(drained.bands.size());
                for (const auto& band : drained.bands)
                    for (int line = 0; line < band->Height(); ++line)
                    {
                        const uint8_t* p = band->m_buffer + int64_t(line) * band->BytesPerLine();
                        out.lines.emplace_back(p, p + band->BytesPerLine());
                    }
            });
        }
        for (auto& thread : threads)
            thread.join();
        return outputs;
    }

    // What makes one colour's data: the planes it ORs (one for a plain colour) and its split share.
    struct SColourSource
    {
        std::vector<int> planes;
        int splitCount_X = 1, splitCount_Y = 1, splitIndex = -1;
    };
    // The data lines the chain must deliver for a colour (head and tail blank lines not included): the
    // file reader's rows of its planes, then its split share.
    std::vector<std::vector<uint8_t>> Colour_Expected(const SColourSource& reader, bool forward) const
    {
        const SCopyRegionConfig_Pixel& layout = Param().CopyRegionConfig_Pixel_Get();
        const int rowsPerBand = Param().MaskData_Ref().BandHeight() * Param().MaskData_Ref().SplitRes_Y();
        const std::vector<SModelBand> bands = SourceBands_Model(m_raster, layout, rowsPerBand, forward);
        const int printWidth = layout.copyCount_X * layout.regionWidth + (layout.copyCount_X - 1) * layout.copyInterval_X;
        const int bpp = m_raster.bitsPerPixel;
        const int srcBpl = AlignedLineBytes(printWidth, bpp);
        const int sx = reader.splitCount_X, sy = reader.splitCount_Y;
        const int ix = reader.splitIndex < 0 ? 0 : reader.splitIndex % sx;
        const int iy = reader.splitIndex < 0 ? 0 : reader.splitIndex / sx;
        const int width = printWidth / sx;
        const int bpl = AlignedLineBytes(width, bpp);
        const std::vector<int>& planes = reader.planes;
        std::vector<std::vector<uint8_t>> lines;
        for (const SModelBand& band : bands)
        {
            for (int k = 0; k < band.rows / sy; ++k)
            {
                const int row = iy + k * sy;
                std::vector<uint8_t> full(static_cast<size_t>(srcBpl), 0);
                for (int plane : planes)
                {
                    const uint8_t* src = band.bytes.data() + (size_t(row) * m_raster.colorCount + plane) * srcBpl;
                    for (int b = 0; b < srcBpl; ++b)
                        full[static_cast<size_t>(b)] |= src[b];
                }
                std::vector<uint8_t> line(static_cast<size_t>(bpl), 0);
                for (int x = 0; x < width; ++x)
                    Pixel_Set(line.data(), x, bpp, Pixel_Get(full.data(), ix + x * sx, bpp));
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }

    // Checks one colour's output: every band but the last ones BandHeight lines, blank head and tail
    // lines around the expected data.
    void Output_Expect(const SColourOutput& out, const std::vector<std::vector<uint8_t>>& data) const
    {
        EXPECT_TRUE(out.complete);
        const YShiftProcessor::SInParam& p = out.param;
        const size_t head = static_cast<size_t>(p.headExtraLines + p.shift);
        const size_t tail = static_cast<size_t>(p.tailExtraLines + p.maxShift - p.shift);
        ASSERT_EQ(out.lines.size(), head + data.size() + tail);
        const std::vector<uint8_t> blank(out.lines.empty() ? 0 : out.lines[0].size(), 0);
        for (size_t i = 0; i < out.lines.size(); ++i)
        {
            const bool isData = i >= head && i < head + data.size();
            ASSERT_EQ(out.lines[i], isData ? data[i - head] : blank) << "line " << i;
        }
    }

    tessalinetest::SJobShape m_shape{1440, 40, 720, 360, 2, 4, 4};
    SRasterShape m_raster;
};
} // namespace wolverdtest
