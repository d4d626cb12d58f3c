/*
 * Stateless helpers that producer threads call from their own states: starting and ending the
 * thread, rendering text into a band, describing it in a header, and writing it through a checked
 * stream. For a text file the band is rendered first, since both the header's sizes and the image
 * sections are taken from it. The stream helpers share one pattern: errno is cleared, the
 * operation runs, and errno is saved before anything else can change it. Failures are logged here,
 * except those of opening and rendering, which are left to the caller.
 */
#include "RipFileProducer_Common.h"

#include <cerrno>
#include <fstream>
#include <limits>
#include <system_error>

#include "BLW_Helper.h"
#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CSorbanel.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"
#include "FileHelper.h"

namespace ripfile_producer
{
bool Thread_Start(CustomThreadBase& thread, const char* name, const std::wstring& path)
{
    KLOG_SCOPE();
    if (!thread.Start(name))
    {
        KLOG(Error) << "failure: start of the thread for " << FileHelper::native_path_get(path);
        return false;
    }
    return true;
}

// On failure state keeps its old value, so the first step is never entered unprepared.
bool Prepare_Enter(bool prepared, int& state, int first)
{
    if (!prepared)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: prepare of the thread";
        return false;
    }
    state = first;
    return true;
}

bool Loop_End(CustomThreadBase& thread, bool done, int state)
{
    if (done)
        return true;
    thread.Stop();
    KLOG_SCOPE();
    KLOG(Error) << "m_processState = " << state;
    return false;
}

std::wstring StartFolder_File(const char* relative)
{
    return FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / relative);
}

bool Thread_WaitExit(CustomThreadBase& thread)
{
    return thread.Wait_Exit(CTiberonClock::Infinite);
}

bool Text_Render(const std::wstring& text, int pixelSize, CBandData& band)
{
    SText2BandParam param;
    param.text = text;
    param.fontFamily = L"\u5B8B\u4F53"; // the family "宋体"; fontconfig picks the face it has for it
    param.pixelSize = pixelSize;
    param.rotation = 0;
    param.lineAlignBits = 16;
    param.mirrorHorizontally = true;
    param.mirrorVertically = true;
    param.keepPolarity = false;
    return CSorbanel::Text_2_Band(param, band);
}

bool KrweHeader_Make(const CBandData& band, int xResolution, SRipFileHeadInfo_QH_0x4557524B_1& header)
{
    // The product is formed in 64 bits, so the check itself cannot overflow: 429496729 lines give
    // 2147483645 and pass, 429496730 give 2147483650 and are refused.
    if (int64_t(band.Height()) * 5 > std::numeric_limits<int32_t>::max())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: a text band of " << band.Height() << " lines is too high for the header";
        return false;
    }
    // Clears the whole header first, so fields not set below are written as zero.
    header = SRipFileHeadInfo_QH_0x4557524B_1{};
    header.Magic = ERipFileHeadType_QH;
    header.Reserved_4 = 1; // the version
    header.Width = band.Width();
    header.Height = 5 * band.Height();
    header.ColorCount = 4;
    header.BitsPerPixel = 1;
    header.XResolution = xResolution;
    header.YResolution = 1200;
    header.BytesPerLine = band.BytesPerLine();
    header.PassNum = 2;
    return true;
}

bool TextSection_Write(const CBandData& band, int textPlane, const uint8_t* zeros,
                       const std::function<bool(const void* line, size_t bytes)>& write)
{
    const int bytesPerLine = band.BytesPerLine();
    for (int i = 0; i < band.Height(); ++i)
    {
        const uint8_t* text = band.m_buffer + int64_t(i) * bytesPerLine;
        for (int plane = 0; plane < 4; ++plane)
        {
            // With textPlane 2 the four writes of a line are zeros, zeros, text, zeros; with -1
            // all four are text. The zeros buffer must hold at least bytesPerLine bytes.
            const uint8_t* line = (textPlane < 0 || plane == textPlane) ? text : zeros;
            if (!write(line, size_t(bytesPerLine)))
            {
                KLOG_SCOPE();
                KLOG(Error) << "failure: line " << i << ", plane " << plane;
                return false;
            }
        }
    }
    return true;
}

std::string StreamError_Text(int error)
{
    return error != 0 ? std::error_code(error, std::generic_category()).message()
                      : std::string("the stream reported an error");
}

std::unique_ptr<std::ofstream> Stream_Open(const std::wstring& path, int& error)
{
    // A successful call need not reset errno, so an old value would otherwise be reported as this
    // open's error.
    errno = 0;
    auto stream = std::make_unique<std::ofstream>(FileHelper::fs_path(path), std::ios::binary | std::ios::trunc);
    // A failed open can still give 0 if the library left errno unset; the returned stream's
    // is_open is the reliable test.
    error = stream->is_open() ? 0 : errno;
    return stream;
}

bool Stream_Write(std::ofstream* stream, const std::wstring& path, const void* data, size_t bytes, const char* what,
                  const char* noStream)
{
    errno = 0;
    // A stream that failed earlier skips the write and leaves errno at 0, so the report then
    // carries the general stream text.
    if (stream != nullptr && stream->write(static_cast<const char*>(data), std::streamsize(bytes)))
        return true;
    const int error = errno;
    return WriteFailure_Report(what, bytes, path, stream != nullptr ? StreamError_Text(error) : std::string(noStream));
}

bool Stream_Close(std::unique_ptr<std::ofstream>& stream, const std::wstring& path, bool report)
{
    if (!stream)
        return true;
    errno = 0;
    // Closing flushes the buffered bytes, so a full disk may show up only here. A failure flag
    // left by an earlier write also survives the close and makes the result false.
    stream->close();
    const int error = errno;
    const bool closed = !stream->fail();
    // The stream is dropped even after a failed close, so a second call finds none and returns
    // true.
    stream.reset();
    if (!closed && report)
        CloseFailure_Report(path, StreamError_Text(error));
    return closed;
}

bool WriteFailure_Report(const char* what, size_t bytes, const std::wstring& path, const std::string& reason)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: write of " << what << " (" << bytes << " bytes) to " << FileHelper::native_path_get(path)
                << ": " << reason;
    return false;
}

void CloseFailure_Report(const std::wstring& path, const std::string& reason)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: close of " << FileHelper::native_path_get(path) << ": " << reason;
}
} // namespace ripfile_producer
