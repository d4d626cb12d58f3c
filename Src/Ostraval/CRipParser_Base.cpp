#include "CRipParser_Base.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <locale>
#include <system_error>

#include <unistd.h>

#include <boost/filesystem/operations.hpp>

#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CFile_Mapping.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "RipFormatRules.h"

CRipParser_Base::CRipParser_Base()
    : m_mapping(std::make_unique<CFile_Mapping>()),
      m_extensions(std::make_unique<std::vector<std::wstring>>(std::vector<std::wstring>{L".prt", L".prn"}))
{
}

CRipParser_Base::~CRipParser_Base()
{
    m_extensions.reset();
    Close();
}

bool CRipParser_Base::IsSupportFileExtName(const std::wstring& extension)
{
    std::wstring lower = extension;
    const std::locale locale;
    for (auto& c : lower)
        c = std::tolower(c, locale);
    for (const auto& known : *m_extensions)
        if (known == lower)
            return true;
    return false;
}

std::wstring CRipParser_Base::FileExtName_Get(const std::wstring& path)
{
    return FileHelper::wide_path_get(FileHelper::fs_path(path).extension());
}

bool CRipParser_Base::Open(const std::wstring& path)
{
    KLOG_SCOPE();
    if (!IsSupportFileExtName(FileExtName_Get(path)))
        return false;

    const std::filesystem::path file = FileHelper::fs_path(path);
    if (!m_report)
    {
        // The mapping tells of a file it cannot open: a quiet reader looks first.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error) || ::access(file.c_str(), R_OK) != 0)
            return false;
    }
    // exists() throws for a path the system cannot even look at (too long, no permission on a folder).
    bool exists = false;
    try
    {
        exists = std::filesystem::exists(file);
    }
    catch (const std::exception& e)
    {
        KLOG(Error) << "failure: existence test of " << file.string() << " : " << e.what();
        return false;
    }
    if (!exists)
    {
        boost::system::error_code ec;
        const auto status = boost::filesystem::status(boost::filesystem::path(file.native()), ec);
        KLOG(Error) << "file does not exist : " << file.string();
        KLOG(Error) << "exist = " << (boost::filesystem::exists(status) ? 1 : 0)
                    << ", is_regular_file = " << (boost::filesystem::is_regular_file(status) ? 1 : 0);
        return false;
    }
    if (!m_mapping->Open_4Read(path))
    {
        KLOG(Error) << "failure: map " << file.string();
        return false;
    }
    if (!ReadFileHeaderInfo())
        return false;
    m_curColorIndex = 0;
    m_curLineIndex = 0;
    if (!m_mapping->CurPos_MoveByOffset(0))
    {
        KLOG(Error) << "failure: position after the header";
        return false;
    }
    return true;
}

bool CRipParser_Base::Close()
{
    if (!m_mapping)
        return true;
    m_mapping->Close();
    return true;
}

CRipParser_Base::EMagicCheck CRipParser_Base::Magic_Check(uint32_t magic)
{
    KLOG_SCOPE();
    uint32_t value = 0;
    if (!m_mapping->CurPos(0) || !m_mapping->read(&value, sizeof value))
    {
        Failure_Report(false, "file shorter than a magic");
        return EMagicCheck::Failure;
    }
    return value == magic ? EMagicCheck::Match : EMagicCheck::Other;
}

bool CRipParser_Base::Header_Parse(void* image, int64_t size, const std::function<void(SRipJobInfo&)>& fill)
{
    KLOG_SCOPE();
    if (!m_mapping->CurPos(0))
    {
        KLOG(Error) << "failure: position 0";
        return false;
    }
    if (!m_mapping->read(image, size))
    {
        if (m_report)
            KLOG(Error) << "failure: file shorter than its " << size << "-byte header";
        return false;
    }
    SRipJobInfo jobInfo;
    fill(jobInfo);
    return JobInfo_Set(jobInfo);
}

bool CRipParser_Base::Failure_Report(bool ok, const char* what) const
{
    if (!ok && m_report)
        KLOG(Error) << "failure: " << what;
    return ok;
}

bool CRipParser_Base::HeaderImage_Copy(ExpandBuffer& out, const void* image, int size)
{
    KLOG_SCOPE();
    if (!out.buffer_valid_len(size, true, false))
    {
        KLOG(Error) << "failure: header buffer of " << size << " bytes";
        return false;
    }
    std::memcpy(out.m_buffer, image, size);
    return true;
}

bool CRipParser_Base::JobInfo_Set(SRipJobInfo& jobInfo)
{
    KLOG_SCOPE();
    if (m_report ? !RipFormatRules::JobInfo_Validate(jobInfo) : !RipFormatRules::JobInfo_Refusal(jobInfo).empty())
        return false;
    m_jobInfo = jobInfo;
    return true;
}

int64_t CRipParser_Base::ContentSize() const
{
    return RipFormatRules::ContentSize(m_jobInfo);
}

bool CRipParser_Base::IsContentComplete()
{
    return m_mapping->file_size() >= ContentSize();
}

bool CRipParser_Base::Seek_2_Color(int colourPlane)
{
    KLOG_SCOPE();
    if (colourPlane == m_curColorIndex)
        return true;
    // A plane the job does not hold would silently read a neighbouring line's plane.
    if (colourPlane < 0 || colourPlane >= m_jobInfo.ColorCount)
    {
        KLOG(Error) << "failure: colour plane " << colourPlane << " of " << m_jobInfo.ColorCount;
        return false;
    }
    if (!m_mapping->CurPos_MoveByOffset(int64_t(colourPlane - m_curColorIndex) * m_jobInfo.BytesPerLine))
    {
        KLOG(Error) << "failure: seek to plane " << colourPlane;
        return false;
    }
    m_curColorIndex = colourPlane;
    return true;
}

bool CRipParser_Base::CurLineIndex(int line)
{
    KLOG_SCOPE();
    if (line < 0 || line >= m_jobInfo.Height)
    {
        KLOG(Error) << "failure: line " << line << " of " << m_jobInfo.Height;
        return false;
    }
    const int64_t offset = int64_t(line - m_curLineIndex) * m_jobInfo.BytesPerLine * m_jobInfo.ColorCount;
    if (!m_mapping->CurPos_MoveByOffset(offset))
    {
        KLOG(Error) << "failure: seek to line " << line;
        return false;
    }
    m_curLineIndex = line;
    return true;
}

bool CRipParser_Base::Lines_Left_Check(int lineCount, bool forward)
{
    const int limit = forward ? RestLineCount() : m_curLineIndex + 1;
    if (lineCount < 1 || lineCount > limit)
    {
        KLOG(Error) << "failure: " << lineCount << " lines asked, " << limit << " left";
        return false;
    }
    return true;
}

bool CRipParser_Base::Lines_Held_Check(int lineCount, int planes, bool forward)
{
    // The header's sizes may come from anywhere: before anything is sized or read from them, the file
    // must hold what the read takes (a file still arriving: what it holds now).
    const SRipJobInfo& job = m_jobInfo;
    const int64_t planesBytes = int64_t(planes) * job.BytesPerLine;
    const int64_t span = forward ? int64_t(lineCount - 1) * job.ColorCount * job.BytesPerLine + planesBytes : planesBytes;
    if (!m_mapping->read_try(span))
    {
        KLOG(Error) << "failure: " << lineCount << " lines from line " << m_curLineIndex << " take " << span
                    << " bytes from " << m_mapping->CurPos() << "; the file holds " << m_mapping->file_size();
        return false;
    }
    return true;
}

bool CRipParser_Base::Lines_Read(int lineCount, int planes, bool forward, uint8_t* target, int64_t targetStride,
                                 int64_t skip, int64_t take)
{
    const SRipJobInfo& job = m_jobInfo;
    const int64_t bpl = job.BytesPerLine;
    const int64_t lineStep = int64_t(job.ColorCount) * bpl;
    const int64_t start = m_mapping->CurPos();
    const int64_t lines = lineCount;
    // The lines lie in the file top down, whichever way the read moves: upwards the band's first row
    // holds the lowest line.
    const int64_t first = forward ? start : start - (lines - 1) * lineStep;
    auto rowOf = [&](int64_t i, int64_t p) { return ((forward ? i : lines - 1 - i) * planes + p) * targetStride; };
    // Bytes passed over from one taken run to the next (in the file): within a line and from a line's
    // last wanted plane to the next line's first.
    const int64_t gapInLine = bpl - take;
    const int64_t gapToLine = lineStep - int64_t(planes) * bpl + gapInLine;
    const int64_t gap = std::max(planes > 1 ? gapInLine : 0, lines > 1 ? gapToLine : 0);
    bool ok = true;
    if (gap <= take)
    {
        // One scattered read: the runs into their rows, the bytes between them into the scratch, rows
        // that follow each other in memory as one segment.
        if (int64_t(m_skipped.size()) < gap)
            m_skipped.resize(size_t(gap));
        m_segments.clear();
        auto add = [&](uint8_t* base, int64_t n) {
            if (n <= 0)
                return;
            if (!m_segments.empty() &&
                static_cast<uint8_t*>(m_segments.back().iov_base) + m_segments.back().iov_len == base)
                m_segments.back().iov_len += size_t(n);
            else
                m_segments.push_back({base, size_t(n)});
        };
        for (int64_t i = 0; i < lines; ++i)
            for (int64_t p = 0; p < planes; ++p)
            {
                if (i > 0 || p > 0)
                    add(m_skipped.data(), p > 0 ? gapInLine : gapToLine);
                add(target + rowOf(i, p), take);
            }
        ok = m_mapping->CurPos(first + skip) && m_mapping->read_scatter(m_segments.data(), int64_t(m_segments.size()));
    }
    else
    {
        for (int64_t i = 0; ok && i < lines; ++i)
            for (int64_t p = 0; ok && p < planes; ++p)
                ok = m_mapping->CurPos(first + i * lineStep + p * bpl + skip) && m_mapping->read(target + rowOf(i, p), take);
    }
    if (!ok)
    {
        // Back where the read began: a caller that waits for a file still being written asks again.
        m_mapping->CurPos(start);
        KLOG(Error) << "failure: read of " << lineCount << " lines from line " << m_curLineIndex
                    << " past the end of the file";
        return false;
    }
    // Where a line read one at a time would leave the reader: on the line after the last one read, at
    // the file's edge on the edge line itself.
    const int64_t next = forward ? std::min<int64_t>(int64_t(m_curLineIndex) + lines, job.Height - 1)
                                 : std::max<int64_t>(int64_t(m_curLineIndex) - lines, 0);
    if (!m_mapping->CurPos(start + (next - m_curLineIndex) * lineStep))
    {
        KLOG(Error) << "failure: move after line " << (forward ? m_curLineIndex + lineCount - 1 : m_curLineIndex - lineCount + 1);
        return false;
    }
    m_curLineIndex = int(next);
    return true;
}

bool CRipParser_Base::Lines_Copy(int lineCount, int planes, bool forward, CBandData& band)
{
    KLOG_SCOPE();
    const SRipJobInfo& job = m_jobInfo;
    if (!Lines_Left_Check(lineCount, forward))
        return false;
    const int64_t rows = int64_t(lineCount) * planes;
    if (!RipFormatRules::BandSize_FitsInt(job, rows))
    {
        KLOG(Error) << "failure: band of " << rows << " rows does not fit an int";
        return false;
    }
    if (!Lines_Held_Check(lineCount, planes, forward))
        return false;
    // Every row is read over; only what lies behind the file's line in a row is cleared.
    if (!band.Create_Uncleared(job.Width, int(rows), job.BitsPerPixel, 16))
    {
        KLOG(Error) << "failure: band " << job.Width << " x " << rows;
        return false;
    }
    const int64_t rowBytes = band.BytesPerLine();
    const int64_t bpl = job.BytesPerLine;
    if (!Lines_Read(lineCount, planes, forward, band.m_buffer, rowBytes, 0, bpl))
        return false;
    if (rowBytes > bpl)
        for (int64_t row = 0; row < rows; ++row)
            std::memset(band.m_buffer + row * rowBytes + bpl, 0, size_t(rowBytes - bpl));
    return true;
}

bool CRipParser_Base::AC_Lines_Read(int lineCount, bool forward, uint8_t* target, int64_t targetBytes,
                                    int64_t targetStride, int64_t skip, int64_t take)
{
    KLOG_SCOPE();
    const SRipJobInfo& job = m_jobInfo;
    if (!Lines_Left_Check(lineCount, forward))
        return false;
    const int64_t rows = int64_t(lineCount) * job.ColorCount;
    int64_t last = 0;
    if (skip < 0 || take < 0 || skip > job.BytesPerLine - take || (take > 0 && !target) || targetBytes < 0 ||
        (rows > 1 && targetStride < take) || __builtin_mul_overflow(rows - 1, targetStride, &last) ||
        last > targetBytes - take)
    {
        KLOG(Error) << "failure: bytes " << skip << " + " << take << " of lines of " << job.BytesPerLine << " into "
                    << rows << " rows " << targetStride << " bytes apart in " << targetBytes << " bytes";
        return false;
    }
    if (!Lines_Held_Check(lineCount, job.ColorCount, forward))
        return false;
    return Lines_Read(lineCount, job.ColorCount, forward, target, targetStride, skip, take);
}

bool CRipParser_Base::BandData_Read_Forward(int colourPlane, int lineCount, CBandData& band)
{
    KLOG_SCOPE();
    if (!Seek_2_Color(colourPlane))
    {
        KLOG(Error) << "failure: plane " << colourPlane;
        return false;
    }
    return Lines_Copy(lineCount, 1, true, band);
}

bool CRipParser_Base::BandData_Read_Backward(int colourPlane, int lineCount, CBandData& band)
{
    KLOG_SCOPE();
    if (!Seek_2_Color(colourPlane))
    {
        KLOG(Error) << "failure: plane " << colourPlane;
        return false;
    }
    return Lines_Copy(lineCount, 1, false, band);
}

bool CRipParser_Base::AC_BandData_Read_Forward(int lineCount, CBandData& band)
{
    KLOG_SCOPE();
    return Lines_Copy(lineCount, m_jobInfo.ColorCount, true, band);
}

bool CRipParser_Base::AC_BandData_Read_Backward(int lineCount, CBandData& band)
{
    KLOG_SCOPE();
    return Lines_Copy(lineCount, m_jobInfo.ColorCount, false, band);
}

bool CRipParser_Base::AC_BandData_Read_Forward(int lineCount, ExpandBuffer& out)
{
    KLOG_SCOPE();
    const int64_t lineBytes = int64_t(m_jobInfo.ColorCount) * m_jobInfo.BytesPerLine;
    const int64_t bytes = int64_t(lineCount) * lineBytes;
    // Lines past the job's last one are not image data, even where the file holds more bytes.
    if (lineCount < 1 || lineCount > RestLineCount() || bytes > INT_MAX)
    {
        KLOG(Error) << "failure: buffer of " << lineCount << " lines (" << bytes << " bytes)";
        return false;
    }
    // The buffer is sized only for bytes the file holds now; a failed read leaves its length alone.
    if (!m_mapping->read_try(bytes))
    {
        KLOG(Error) << "failure: " << lineCount << " lines from line " << m_curLineIndex << " take " << bytes
                    << " bytes from " << m_mapping->CurPos() << "; the file holds " << m_mapping->file_size();
        return false;
    }
    const int oldLength = out.m_validLen;
    if (!out.buffer_valid_len(int(bytes), true, false))
    {
        KLOG(Error) << "failure: buffer of " << bytes << " bytes";
        return false;
    }
    if (!m_mapping->read(out.m_buffer, bytes))
    {
        out.m_validLen = oldLength;
        KLOG(Error) << "failure: read of " << lineCount << " lines from line " << m_curLineIndex;
        return false;
    }
    if (int64_t(m_curLineIndex) + lineCount < m_jobInfo.Height)
    {
        m_curLineIndex += lineCount;
        return true;
    }
    if (!m_mapping->CurPos_MoveByOffset(-lineBytes))
    {
        KLOG(Error) << "failure: move back to the last line";
        return false;
    }
    m_curLineIndex += lineCount - 1;
    return true;
}

bool CRipParser_Base::AC_BandData_Read_Forward_try(int lineCount)
{
    if (lineCount < 0)
        return false;
    return m_mapping->read_try(int64_t(lineCount) * m_jobInfo.ColorCount * m_jobInfo.BytesPerLine);
}
