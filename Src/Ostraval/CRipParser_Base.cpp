#include "CRipParser_Base.h"

#include <climits>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <locale>
#include <system_error>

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
        KLOG(Error) << "failure: file shorter than a magic";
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
        KLOG(Error) << "failure: file shorter than its " << size << "-byte header";
        return false;
    }
    SRipJobInfo jobInfo;
    fill(jobInfo);
    return JobInfo_Set(jobInfo);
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
    if (!RipFormatRules::JobInfo_Validate(jobInfo))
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

bool CRipParser_Base::Lines_Copy(int lineCount, int planes, bool forward, CBandData& band)
{
    KLOG_SCOPE();
    const SRipJobInfo& job = m_jobInfo;
    const int limit = forward ? RestLineCount() : m_curLineIndex + 1;
    if (lineCount < 1 || lineCount > limit)
    {
        KLOG(Error) << "failure: " << lineCount << " lines asked, " << limit << " left";
        return false;
    }
    const int64_t rows = int64_t(lineCount) * planes;
    if (!RipFormatRules::BandSize_FitsInt(job, rows))
    {
        KLOG(Error) << "failure: band of " << rows << " rows does not fit an int";
        return false;
    }
    // The header's sizes may come from anywhere: before the band is made from them, the file must
    // hold what the read takes (a file still arriving: what it holds now). Downwards the read ends with
    // the planes of the last line asked for; upwards with those of the current line.
    const int64_t planesBytes = int64_t(planes) * job.BytesPerLine;
    const int64_t span = forward ? int64_t(lineCount - 1) * job.ColorCount * job.BytesPerLine + planesBytes : planesBytes;
    if (!m_mapping->read_try(span))
    {
        KLOG(Error) << "failure: " << lineCount << " lines from line " << m_curLineIndex << " take " << span
                    << " bytes from " << m_mapping->CurPos() << "; the file holds " << m_mapping->file_size();
        return false;
    }
    if (!band.Create(job.Width, int(rows), job.BitsPerPixel, 16))
    {
        KLOG(Error) << "failure: band " << job.Width << " x " << rows;
        return false;
    }
    const int64_t rowBytes = band.BytesPerLine();
    const int64_t bpl = job.BytesPerLine;
    // After a line: to the first wanted plane of the next (or previous) line; at the file's edge back
    // to the start of the planes just read, where the reader stays.
    const int64_t stepNext = forward ? int64_t(job.ColorCount - planes) * bpl : -int64_t(job.ColorCount + planes) * bpl;
    const int64_t stepEdge = -int64_t(planes) * bpl;
    int64_t row = 0;
    for (int i = 0; i < lineCount; ++i)
    {
        for (int p = 0; p < planes; ++p, ++row)
        {
            if (!m_mapping->read(band.m_buffer + row * rowBytes, bpl))
            {
                KLOG(Error) << "failure: read of line " << m_curLineIndex << " past the end of the file";
                return false;
            }
        }
        const bool atEdge = forward ? m_curLineIndex >= job.Height - 1 : m_curLineIndex <= 0;
        if (!m_mapping->CurPos_MoveByOffset(atEdge ? stepEdge : stepNext))
        {
            KLOG(Error) << "failure: move after line " << m_curLineIndex;
            return false;
        }
        if (!atEdge)
            m_curLineIndex += forward ? 1 : -1;
    }
    return true;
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
