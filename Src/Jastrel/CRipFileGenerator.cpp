/*
 * Writes a raster file through a mapping whose size is fixed from the header up front. Open works
 * out the size, creates the file and writes the header; AddLineData then appends at the mapping's
 * own write position, and Close flushes. Open must succeed before line data is handed over, and
 * the caller keeps the order of planes and lines, which is not checked here.
 */
#include "CRipFileGenerator.h"

#include "CCustomBoostLog.h"
#include "CFile_Mapping.h"
#include "FileHelper.h"

#include <cstdint>

CRipFileGenerator::CRipFileGenerator() : m_file(std::make_unique<CFile_Mapping>()) {}

CRipFileGenerator::~CRipFileGenerator() = default;

bool CRipFileGenerator::Open(const SRipFileHeadInfo_QH_0x4557524B_1& header, const std::wstring& path)
{
    KLOG_SCOPE();
    m_header = header;
    m_path = path;
    // The generator can be used again: a file from an earlier Open is closed first, and stays
    // closed if the new sizes are refused.
    m_file->Close();
    const int64_t bytesPerLine = header.BytesPerLine;
    const int64_t colorCount = header.ColorCount;
    const int64_t height = header.Height;
    if (bytesPerLine < 0 || colorCount < 0 || height < 0)
    {
        KLOG(Error) << "failure: raster size fields bytesPerLine = " << bytesPerLine << ", colorCount = " << colorCount
                    << ", height = " << height << " for " << FileHelper::native_path_get(path);
        return false;
    }
    // Two factors below 2^31 fit 64 bits; the third is checked before it multiplies.
    const int64_t lineBytes = bytesPerLine * colorCount;
    // Divides rather than multiplies, because signed overflow is undefined. The header's size is
    // taken off the maximum first, so that the sum below fits too. A height of 0 skips the
    // division and gives a file of the header alone.
    if (height != 0 && lineBytes > (INT64_MAX - int64_t(sizeof header)) / height)
    {
        KLOG(Error) << "failure: raster size overflows for " << FileHelper::native_path_get(path);
        return false;
    }
    // For example, 1000 bytes a line, 4 colours and 500 lines give 84 + 4000 × 500 = 2000084
    // bytes.
    const int64_t fileSize = int64_t(sizeof header) + lineBytes * height;
    if (!FileHelper::create_directory_by_file_path(path))
    {
        KLOG(Error) << "failure: create the folder of " << FileHelper::native_path_get(path);
        return false;
    }
    if (!m_file->Open_4Write(path, fileSize))
    {
        KLOG(Error) << "failure: create " << FileHelper::native_path_get(path) << " of " << fileSize << " bytes";
        return false;
    }
    if (!m_file->write(&m_header, int64_t(sizeof m_header)))
    {
        KLOG(Error) << "failure: write the header of " << FileHelper::native_path_get(path);
        return false;
    }
    return true;
}

bool CRipFileGenerator::AddLineData(void* data, int length)
{
    KLOG_SCOPE();
    if (data == nullptr || length < 0 || !m_file->IsOpen())
    {
        KLOG(Error) << "failure: line data of " << length << " bytes for " << FileHelper::native_path_get(m_path)
                    << (m_file->IsOpen() ? "" : ", no open file");
        return false;
    }
    if (!m_file->write(data, length))
    {
        KLOG(Error) << "failure: write " << length << " bytes at " << m_file->CurPos() << " of "
                    << FileHelper::native_path_get(m_path);
        return false;
    }
    return true;
}

bool CRipFileGenerator::Close()
{
    KLOG_SCOPE();
    // With no file open the flush is skipped and the result is true, so closing without an Open is
    // no failure.
    if (m_file->IsOpen() && !m_file->flush())
    {
        // Closed even though the flush failed, so that the generator does not keep the file open.
        m_file->Close();
        KLOG(Error) << "failure: flush " << FileHelper::native_path_get(m_path);
        return false;
    }
    m_file->Close();
    return true;
}
