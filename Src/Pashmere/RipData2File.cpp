/*
 * Streams raster output to a print file and derives the progress from the size that the stream's
 * header implies. start opens the file and resets the counters; write passes each chunk to the
 * file first and only then uses it for progress; complete closes the file and deletes it after a
 * failed job. Until the size is settled, write gathers the leading bytes in m_header and has
 * parse_file_size read them once m_headerLimit bytes are there. RipOutputFile owns the descriptor
 * and returns failures as text, which RipData2File logs.
 */
#include "RipData2File.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "FileHelper.h"
#include "StringUtils.h"

namespace fs = std::filesystem;

namespace
{
// One recognised header: its magic, its length and the offsets of the three fields whose product is
// the raster data's size.
struct SPashmereHeaderLayout
{
    uint32_t magic;
    int64_t headerLength;
    // Byte offsets from the start of the header, each of a 32-bit little-endian field. Their order
    // is free, as the fields are only multiplied.
    int fieldOffsets[3];
};

constexpr SPashmereHeaderLayout g_pashmereHeaderLayouts[] = {
    {0x4557524B, 84, {36, 16, 12}}, // bytes per line, colours, lines
    {0x5555, 48, {28, 16, 12}},     // colours, lines, bytes per line
    {0x6D626F71, 48, {28, 16, 12}},
};

// Reads byte by byte, so the offset needs no alignment. Each byte is widened to unsigned before
// the shift, which keeps a top byte of 0x80 or more out of a signed int's sign bit. The bytes 4B
// 52 57 45 give 0x4557524B.
uint32_t Pashmere_Uint32(const uint8_t* bytes, int offset)
{
    return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 | uint32_t(bytes[offset + 2]) << 16 |
           uint32_t(bytes[offset + 3]) << 24;
}

// Call it straight after the failed system call, before another call can overwrite errno.
std::string Pashmere_Errno()
{
    return std::error_code(errno, std::generic_category()).message();
}
} // namespace

// Closes a descriptor that is still open and drops the reason, since a destructor cannot return
// it. The file itself stays on disk; only complete(false) deletes it.
RipOutputFile::~RipOutputFile()
{
    std::string reason;
    close(reason);
}

bool RipOutputFile::open(const std::string& nativePath, std::string& reason)
{
    // Opening again first gives up the earlier descriptor, which would otherwise leak.
    std::string ignored;
    close(ignored);
    // A signal may interrupt the open, which is then repeated. O_CLOEXEC keeps the descriptor from
    // programs this process executes.
    do
        m_fd = ::open(nativePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
    {
        reason = Pashmere_Errno();
        return false;
    }
    return true;
}

bool RipOutputFile::write(const void* data, int64_t count, int64_t& written, std::string& reason)
{
    // Set before any return, so the caller can add it to its total after a failure too.
    written = 0;
    if (m_fd < 0)
    {
        reason = "the file is not open";
        return false;
    }
    const auto* next = static_cast<const uint8_t*>(data);
    while (written < count)
    {
        // The system writes at most about 2 GiB at once; the rest follows in the next turn.
        const size_t piece = size_t(std::min<int64_t>(count - written, int64_t(1) << 30));
        const ssize_t done = ::write(m_fd, next + written, piece);
        if (done < 0 && errno == EINTR)
            continue;
        // A result of 0 for a non-empty piece counts as failure, because repeating it could loop
        // forever.
        if (done <= 0)
        {
            reason = done < 0 ? Pashmere_Errno() : "the system wrote nothing";
            return false;
        }
        written += done;
    }
    return true;
}

bool RipOutputFile::close(std::string& reason)
{
    // Closing a closed file succeeds, so open, complete and the destructor can all call this
    // without checking.
    if (m_fd < 0)
        return true;
    // The descriptor is gone after close whatever it reports (an EINTR retry could close another).
    const int result = ::close(m_fd);
    m_fd = -1;
    if (result != 0)
    {
        reason = Pashmere_Errno();
        return false;
    }
    return true;
}

void RipData2File::Progress_Post(float percent)
{
    CM_Helper::post_message(EBrannochId::RipFile_Generating, &percent, sizeof percent);
}

bool RipData2File::start(const std::wstring& path)
{
    KLOG_SCOPE();
    m_filePath = path;
    const std::string native = FileHelper::native_path_get(path);
    // The folders come first: O_CREAT makes the file but not its parent folders.
    if (!FileHelper::create_directory_by_file_path(path))
    {
        KLOG(Error) << "failure: create the folders of " << native;
        return false;
    }
    std::string reason;
    if (!m_outFile.open(native, reason))
    {
        KLOG(Error) << "failure: open " << native << ": " << reason;
        return false;
    }
    // A restarted writer must not inherit the last stream's counters, flags or header bytes.
    // m_fileSize can keep its old value, as it is read only while m_fileSizeKnown is set.
    m_writtenSize = 0;
    m_fileSizeKnown = false;
    m_fileSizeUnknowable = false;
    m_writeFailed = false;
    m_header.buffer_clear();
    m_progress = 0.0f;
    Progress_Post(m_progress);
    return true;
}

bool RipData2File::write(const void* data, int64_t count)
{
    KLOG_SCOPE();
    if (m_writeFailed)
    {
        KLOG(Error) << "failure: an earlier write to " << FileHelper::native_path_get(m_filePath)
                    << " was refused, the file is cut";
        return false;
    }
    int64_t written = 0;
    std::string reason;
    const bool whole = m_outFile.write(data, count, written, reason);
    // Keeps the offset where this chunk began for the log message, since the total moves on next,
    // even after a partial write.
    const int64_t at = m_writtenSize;
    m_writtenSize += written;
    if (!whole)
    {
        m_writeFailed = true;
        KLOG(Error) << "failure: write " << count << " bytes at " << at << " of "
                    << FileHelper::native_path_get(m_filePath) << " (" << written << " written): " << reason;
        return false;
    }
    if (m_fileSizeKnown)
    {
        // At most 100 before the end: a stream may run longer than its header says.
        const float percent = float(std::min(double(m_writtenSize) * 100.0 / double(m_fileSize), 100.0));
        // The comparison is with the last posted value, so small steps add up: after 10.0, a rise
        // to 10.6 posts nothing and 11.2 is posted and becomes the new base.
        if (percent - m_progress >= 1.0f)
        {
            m_progress = percent;
            Progress_Post(m_progress);
        }
        return true;
    }
    if (m_fileSizeUnknowable)
        return true;
    if (m_header.m_validLen < m_headerLimit)
    {
        // Takes only what is still missing: with 1000 bytes collected, a chunk of 4096 adds 24.
        // The limit also keeps the result within int.
        const int take = int(std::min<int64_t>(count, m_headerLimit - m_header.m_validLen));
        if (take > 0 && !m_header.buffer_add(data, take))
        {
            KLOG(Error) << "failure: collect the header of " << FileHelper::native_path_get(m_filePath);
            return false;
        }
    }
    // A stream shorter than the limit never gets parsed; its writes succeed and it posts just 0
    // and 100. The chunk that completes the header posts nothing itself, so progress starts with
    // the next write.
    if (m_header.m_validLen >= m_headerLimit && !parse_file_size())
    {
        KLOG(Error) << "failure: the header of " << FileHelper::native_path_get(m_filePath) << " gives no size";
        return false;
    }
    return true;
}

bool RipData2File::parse_file_size()
{
    KLOG_SCOPE();
    // The fields below are read without further bounds checks, so the buffer must be full first.
    if (m_header.m_validLen < m_headerLimit)
    {
        KLOG(Error) << "failure: " << m_header.m_validLen << " header bytes of " << m_headerLimit;
        return false;
    }
    const uint8_t* bytes = m_header.m_buffer;
    const uint32_t magic = Pashmere_Uint32(bytes, 0);
    for (const SPashmereHeaderLayout& layout : g_pashmereHeaderLayouts)
    {
        if (layout.magic != magic)
            continue;
        // The fields are signed: one of 0 or below, or a product beyond 64 bits, gives no size.
        int64_t size = 1;
        bool usable = true;
        for (const int offset : layout.fieldOffsets)
        {
            // The cast through int32_t restores the sign: FF FF FF FF becomes -1 and is refused,
            // not taken as 4294967295.
            const int64_t field = int32_t(Pashmere_Uint32(bytes, offset));
            usable = usable && field > 0 && !__builtin_mul_overflow(size, field, &size);
        }
        usable = usable && !__builtin_add_overflow(size, layout.headerLength, &size);
        if (!usable)
        {
            // Settles the question for this stream, so later writes skip both the collecting and
            // the parsing.
            m_fileSizeUnknowable = true;
            KLOG(Info) << "the header of " << FileHelper::native_path_get(m_filePath)
                       << " gives no size (a field of 0 or below, or beyond 64 bits): no progress until the end";
            return true;
        }
        // Under magic 0x5555, 4 colours, 1000 lines and 256 bytes per line give 1024000 bytes,
        // plus the 48-byte header 1024048.
        m_fileSize = size;
        m_fileSizeKnown = true;
        return true;
    }
    KLOG(Error) << "failure: unknown header magic 0x" << std::hex << magic << std::dec << " in "
                << FileHelper::native_path_get(m_filePath);
    return false;
}

bool RipData2File::complete(bool success)
{
    KLOG_SCOPE();
    const std::string native = FileHelper::native_path_get(m_filePath);
    std::string reason;
    const bool closed = m_outFile.close(reason);
    if (!closed)
        KLOG(Error) << "failure: close " << native << ": " << reason;
    // Posted after a failed job or close as well, so 100 means the writing has ended, not that it
    // succeeded.
    Progress_Post(100.0f);
    if (success)
        return closed;

    // As the job deletes a stale print file: a link goes itself, never its target; a folder or a
    // device is no file to delete.
    const fs::path path = FileHelper::fs_path(m_filePath);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    // Tested before the error code, which a missing path may set too. With nothing left to delete,
    // only the close decides the result.
    if (status.type() == fs::file_type::not_found)
        return closed;
    // The made-up error keeps fs::remove from running, which would delete an empty folder.
    if (!error && status.type() == fs::file_type::directory)
        error = std::make_error_code(std::errc::is_a_directory);
    else if (!error && status.type() != fs::file_type::regular && status.type() != fs::file_type::symlink)
        error = std::make_error_code(std::errc::permission_denied);
    if (!error)
        fs::remove(path, error);
    if (error)
    {
        KLOG(Error) << "remove failure : " << StringUtils::wstring_2_string(m_filePath, CCharSetName::GBK);
        KLOG(Error) << error.message();
        return false;
    }
    return closed;
}
