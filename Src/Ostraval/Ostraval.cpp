/*
 * Offers static calls for opening raster files, running a band split and making test rasters.
 * Start, Stop, IsRunning and WaitExit share the single processor in g_processor: Start fills it
 * after a successful Create, and only Stop empties it. The two converters drive CTestRipWriter in
 * a fixed order: Open, then Header_Write, then one Line_Read per source line followed by the
 * writes for each plane. Their targets are therefore a 0x6D626F71 header followed by the lines,
 * with the planes of a line one after another.
 */
#include "Ostraval.h"

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "CBLogFuncStartEnd.h"
#include "CBandData.h"
#include "CBitOperator.h"
#include "CCustomBoostLog.h"
#include "CParserRipFile_Processor.h"
#include "CRipParser_Base.h"
#include "CRipParser_Factory.h"
#include "FileHelper.h"
#include "StaticHelper.h"

namespace
{
// The one band-split processor; the static calls come from one controlling thread.
std::unique_ptr<CParserRipFile_Processor> g_processor;

// Lets a unique_ptr own a reader while closing still goes through the factory. The factory nulls
// only this call's copy of the pointer.
struct ReaderRelease
{
    void operator()(CRipParser_Base* reader) const { CRipParser_Factory::RipParser_Release(reader); }
};
using ReaderPtr = std::unique_ptr<CRipParser_Base, ReaderRelease>;

// What both test converters share: the target, the source reader and one all-plane line at a time.
class CTestRipWriter
{
public:
    bool Open(const std::wstring& sourcePath, const std::wstring& targetPath)
    {
        KLOG_SCOPE();
        // The target is emptied before the source is opened, so the two paths must name different
        // files. If no reader takes the source, an empty target remains.
        m_out.open(FileHelper::fs_path(targetPath), std::ios::binary | std::ios::trunc);
        if (!m_out)
        {
            KLOG(Error) << "failure: open the target";
            return false;
        }
        m_reader.reset(CRipParser_Factory::RipParser_Create(sourcePath));
        if (!m_reader)
        {
            KLOG(Error) << "failure: no reader for the source";
            return false;
        }
        return true;
    }

    const SRipJobInfo& Job() const { return m_reader->JobInfo(); }

    // Must come before any line is written. The job is taken by value, so the new line length and
    // width do not reach the reader's record, which still describes the source.
    bool Header_Write(SRipJobInfo job, int64_t bytesPerLine, int64_t width)
    {
        KLOG_SCOPE();
        // Checked while still 64-bit, because the header fields are 32-bit and the casts below
        // would lose the upper part.
        if (bytesPerLine > INT32_MAX || width > INT32_MAX)
        {
            KLOG(Error) << "failure: target line of " << bytesPerLine << " bytes, " << width << " pixels";
            return false;
        }
        job.BytesPerLine = int32_t(bytesPerLine);
        job.Width = int32_t(width);
        SRipFileHeadInfo_0x6D626F71 header{};
        Ostraval::RipJobInfo_2_RipFileHeadInfo_0x6D626F71(job, header);
        return Write(&header, sizeof header);
    }

    // Reads the next line of all planes; rows of the band are the planes.
    bool Line_Read(CBandData& band)
    {
        KLOG_SCOPE();
        if (!m_reader->AC_BandData_Read_Forward(1, band))
        {
            KLOG(Error) << "failure: read of line " << m_reader->CurLineIndex();
            return false;
        }
        // The converters work on a whole source line in each row, so a shorter row would be
        // overrun; a longer one is fine.
        if (band.BytesPerLine() < Job().BytesPerLine)
        {
            KLOG(Error) << "failure: band row of " << band.BytesPerLine() << " bytes";
            return false;
        }
        return true;
    }

    bool Write(const void* data, int64_t n)
    {
        m_out.write(static_cast<const char*>(data), std::streamsize(n));
        if (!m_out)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: write of " << n << " bytes";
            return false;
        }
        return true;
    }

private:
    std::ofstream m_out;
    ReaderPtr m_reader;
};
} // namespace

CRipParser_Base* Ostraval::Open(const wchar_t* path)
{
    return path ? CRipParser_Factory::RipParser_Create(path) : nullptr;
}

bool Ostraval::Close(CRipParser_Base*& reader)
{
    KLOG_SCOPE();
    if (!CRipParser_Factory::RipParser_Release(reader))
    {
        KLOG(Error) << "failure: release of the reader";
        return false;
    }
    return true;
}

bool Ostraval::JobInfo_Get_ByPath(const wchar_t* path, SRipJobInfo& jobInfo)
{
    KLOG_SCOPE();
    // Closed on leaving the function; the record is copied out before that. On failure jobInfo
    // keeps its old content.
    ReaderPtr reader(Open(path));
    if (!reader)
    {
        KLOG(Error) << "failure: no reader for the file";
        return false;
    }
    jobInfo = reader->JobInfo();
    return true;
}

bool Ostraval::ParserRipFile_Start(const wchar_t* path, int ripColorIndex, int oneBandHeight)
{
    CBLogFuncStartEnd trace("Ostraval::ParserRipFile_Start");
    KLOG_SCOPE();
    // Held does not mean running: a processor whose thread has ended still blocks a new start
    // until ParserRipFile_Stop drops it.
    if (g_processor)
    {
        KLOG(Error) << "failure: a band-split processor is still held; stop it first";
        return false;
    }
    auto processor = std::make_unique<CParserRipFile_Processor>();
    SParserRipParam param;
    param.path = path ? path : L"";
    param.ripColorIndex = ripColorIndex;
    param.oneBandHeight = oneBandHeight;
    if (!processor->Create(param))
    {
        KLOG(Error) << "failure: create of the band-split processor";
        return false;
    }
    // Stored only after Create succeeded, so a failed start leaves nothing to stop.
    g_processor = std::move(processor);
    return true;
}

bool Ostraval::ParserRipFile_Stop()
{
    KLOG_SCOPE();
    if (!g_processor)
        return true;
    // A thread that has not ended may still use the processor, so it must not be destroyed yet.
    // Stop can be called again later.
    if (!g_processor->StopAndWaitExit(1000))
    {
        KLOG(Error) << "failure: the band-split thread did not end within 1000 ms; the processor is kept";
        return false;
    }
    g_processor.reset();
    return true;
}

bool Ostraval::ParserRipFile_IsRunning()
{
    return g_processor && g_processor->joinable();
}

bool Ostraval::ParserRipFile_WaitExit(unsigned int milliseconds)
{
    // With no processor held there is nothing to wait for. A successful wait does not drop the
    // processor; that is left to ParserRipFile_Stop.
    return !g_processor || g_processor->Wait_Exit(milliseconds);
}

bool Ostraval::RipJobInfo_2_RipFileHeadInfo_0x6D626F71(const SRipJobInfo& jobInfo, SRipFileHeadInfo_0x6D626F71& header)
{
    // Resets the fields not assigned below, so nothing of the caller's old header gets through.
    // Print direction and HeaderByte53 are not carried over: reading such a header back gives 3
    // and 0.
    header = SRipFileHeadInfo_0x6D626F71{};
    header.Magic = ERipFileHeadType_0x6D626F71;
    header.XResolution = jobInfo.XResolution;
    header.YResolution = jobInfo.YResolution;
    header.BytesPerLine = jobInfo.BytesPerLine;
    header.Height = jobInfo.Height;
    header.Width = jobInfo.Width;
    header.ColorCount = jobInfo.ColorCount;
    header.BitsPerPixel = jobInfo.BitsPerPixel;
    header.PassNum = jobInfo.PassNum;
    return true;
}

bool Ostraval::Test_Rip_Add_Line(const std::wstring& sourcePath, const std::wstring& targetPath)
{
    KLOG_SCOPE();
    CTestRipWriter writer;
    if (!writer.Open(sourcePath, targetPath))
        return false;
    const SRipJobInfo source = writer.Job();
    const int64_t alignedLine = StaticHelper::AlignBytesByBytes(16, source.BytesPerLine);
    // The width is derived from the aligned line and so counts the padding as pixels: a line
    // aligned to 112 bytes at 2 bits gives 112 * 8 / 2 = 448.
    if (!writer.Header_Write(source, alignedLine, alignedLine * 8 / source.BitsPerPixel))
        return false;
    std::vector<uint8_t> line(size_t(alignedLine), 0);
    // As long as BitCopy's widest load, which the compiler cannot rule out here.
    uint8_t ones[16];
    std::memset(ones, 0xFF, sizeof ones);
    CBandData band;
    // The header already announces all lines, so a failure on the way leaves a target shorter than
    // its header says.
    for (int y = 0; y < source.Height; ++y)
    {
        if (!writer.Line_Read(band))
            return false;
        for (int plane = 0; plane < band.Height(); ++plane)
        {
            // At 2 bits per pixel the marked pixel starts at bit 177 * 2 = 354 of the row, which
            // is bit 2 of byte 44. Every plane gets the mark.
            uint8_t* row = band.m_buffer + int64_t(plane) * band.BytesPerLine();
            // Bounded by the source line: a line narrower than 178 pixels stays unchanged.
            CBitOperator::BitCopy(ones, 0, row, int64_t(177) * source.BitsPerPixel, source.BitsPerPixel,
                                  source.BytesPerLine);
            // Clears the part the copy below does not reach: with a band row of 104 bytes and an
            // aligned line of 112, the last 8 bytes go out as zeros.
            std::fill(line.begin(), line.end(), 0);
            if (alignedLine < band.BytesPerLine())
            {
                KLOG(Error) << "failure: aligned line of " << alignedLine << " bytes is shorter than a band row";
                return false;
            }
            std::memcpy(line.data(), row, size_t(band.BytesPerLine()));
            if (!writer.Write(line.data(), alignedLine))
                return false;
        }
    }
    return true;
}

bool Ostraval::Test_Rip_Add_Mirror(const std::wstring& sourcePath, const std::wstring& targetPath)
{
    KLOG_SCOPE();
    CTestRipWriter writer;
    if (!writer.Open(sourcePath, targetPath))
        return false;
    const SRipJobInfo source = writer.Job();
    // Each target line holds the source line and its mirror image. 100 bytes at 2 bits become 200
    // bytes and 100 * 16 / 2 = 800 pixels, padding bits included.
    if (!writer.Header_Write(source, int64_t(source.BytesPerLine) * 2,
                             int64_t(source.BytesPerLine) * 16 / source.BitsPerPixel))
        return false;
    CBandData band;
    for (int y = 0; y < source.Height; ++y)
    {
        if (!writer.Line_Read(band))
            return false;
        for (int plane = 0; plane < band.Height(); ++plane)
        {
            uint8_t* row = band.m_buffer + int64_t(plane) * band.BytesPerLine();
            // Has to be written before the mirroring, which changes the row in place. Only the
            // source's line length goes out, so extra bytes of a longer band row stay behind.
            if (!writer.Write(row, source.BytesPerLine))
                return false;
            if (!CBandData::Mirror_X_WholeByte(row, source.BytesPerLine, source.BitsPerPixel))
            {
                KLOG(Error) << "failure: mirror of line " << y << " plane " << plane;
                return false;
            }
            if (!writer.Write(row, source.BytesPerLine))
                return false;
        }
    }
    return true;
}

bool Ostraval::Test_Rip_Generate(const std::wstring& targetPath)
{
    KLOG_SCOPE();
    std::ofstream out(FileHelper::fs_path(targetPath), std::ios::binary | std::ios::trunc);
    if (!out)
    {
        KLOG(Error) << "failure: open the target";
        return false;
    }
    return true;
}
