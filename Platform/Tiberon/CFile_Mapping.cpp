/*
 * Reads and writes a file through one descriptor and a position kept beside it, without mapping
 * the file. An open call sets descriptor, size and mode; a transfer computes its end with an
 * overflow check, tests it against the size, then loops over pread, preadv or pwrite and moves the
 * position once all bytes are through. A reader's size is a cached value, fetched again when a
 * request passes it, while a writer's stays fixed. No lock guards this state, so sharing one
 * object between threads needs outside locking.
 */
#include "CFile_Mapping.h"

#include "CCustomBoostLog.h"
#include "FileHelper.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Computes pos + n into end; a negative n or a sum beyond int64_t gives false. With pos 10 and n
// 5, end is 15; with pos at INT64_MAX, n = 1 is refused instead of wrapping to a negative end that
// would pass the size test.
bool Range_End(int64_t pos, int64_t n, int64_t& end)
{
    return n >= 0 && !__builtin_add_overflow(pos, n, &end);
}

// One call moves at most this much; the kernel caps a single transfer near 2 GiB anyway.
constexpr int64_t ChunkBytes = int64_t(1) << 30;
} // namespace

CFile_Mapping::~CFile_Mapping()
{
    Close();
}

bool CFile_Mapping::Open_4Read(const std::wstring& path)
{
    KLOG_SCOPE();
    Close();
    const std::string native = FileHelper::native_path_get(path);
    m_fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
    {
        KLOG(Error) << "failure: open " << native << " for reading: " << std::strerror(errno);
        return false;
    }
    struct stat st{};
    // open with O_RDONLY succeeds on a directory too, so the type is checked before the descriptor
    // is kept.
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        KLOG(Error) << "failure: open " << native << " for reading: not a regular file";
        Close();
        return false;
    }
    m_writable = false;
    m_size = st.st_size;
    return true;
}

bool CFile_Mapping::Open_4Write(const std::wstring& path, int64_t size)
{
    KLOG_SCOPE();
    Close();
    const std::string native = FileHelper::native_path_get(path);
    // Checked before the open, because O_TRUNC would already have emptied an existing file.
    if (size < 0)
    {
        KLOG(Error) << "failure: open " << native << " for writing: negative size " << size;
        return false;
    }
    m_fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_fd < 0)
    {
        KLOG(Error) << "failure: open " << native << " for writing: " << std::strerror(errno);
        return false;
    }
    // Sets the full length at once; bytes not written yet read as zeros, and write does not go
    // past this size.
    if (::ftruncate(m_fd, static_cast<off_t>(size)) != 0)
    {
        KLOG(Error) << "failure: size " << native << " at " << size << " bytes: " << std::strerror(errno);
        Close();
        return false;
    }
    m_writable = true;
    m_size = size;
    return true;
}

// Also works on a file that was never opened, so it can run twice; the open methods rely on it to
// start at position 0.
void CFile_Mapping::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_size = 0;
    m_pos = 0;
    m_writable = false;
}

bool CFile_Mapping::Size_Refresh()
{
    struct stat st{};
    if (::fstat(m_fd, &st) != 0)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: re-check the file's size: " << std::strerror(errno);
        return false;
    }
    m_size = st.st_size;
    return true;
}

bool CFile_Mapping::Size_Covers(int64_t end)
{
    // No system call while the request lies inside the size last seen; a file cut since then is
    // noticed by the read itself, in Read_Failed.
    if (end <= m_size)
        return true;
    // A writer's file has the size it was created with; only a reader follows a change.
    if (m_fd < 0 || m_writable)
        return false;
    return Size_Refresh() && end <= m_size;
}

bool CFile_Mapping::CurPos(int64_t position)
{
    if (m_fd < 0 || position < 0 || !Size_Covers(position))
        return false;
    m_pos = position;
    return true;
}

bool CFile_Mapping::CurPos_MoveByOffset(int64_t offset)
{
    int64_t position = 0;
    if (__builtin_add_overflow(m_pos, offset, &position))
        return false;
    return CurPos(position);
}

bool CFile_Mapping::Read_Failed(int64_t n, ssize_t got)
{
    KLOG_SCOPE();
    if (got == 0)
    {
        // Cut short by another program since its size was last seen.
        Size_Refresh();
        KLOG(Error) << "failure: read of " << n << " bytes at " << m_pos << ": the file now ends at " << m_size;
    }
    else
        KLOG(Error) << "failure: read of " << n << " bytes at " << m_pos << ": " << std::strerror(errno);
    return false;
}

bool CFile_Mapping::read(void* target, int64_t n)
{
    int64_t end = 0;
    if (m_fd < 0 || !Range_End(m_pos, n, end) || (n > 0 && !target) || !Size_Covers(end))
        return false;
    auto* out = static_cast<uint8_t*>(target);
    for (int64_t done = 0; done < n;)
    {
        // The offset is explicit, so the descriptor's own offset plays no part and the round after
        // a short read simply continues at m_pos + done.
        const ssize_t got = ::pread(m_fd, out + done, static_cast<size_t>(std::min(n - done, ChunkBytes)),
                                    static_cast<off_t>(m_pos + done));
        if (got > 0)
        {
            done += got;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return Read_Failed(n, got);
    }
    // Moved only here, so a failed read can be repeated from the same position.
    m_pos = end;
    return true;
}

bool CFile_Mapping::read_scatter(const struct iovec* segments, int64_t count)
{
    if (m_fd < 0 || count < 0 || (count > 0 && !segments))
        return false;
    int64_t n = 0;
    for (int64_t k = 0; k < count; ++k)
    {
        // Lengths are unsigned, so one above INT64_MAX is refused before the cast could make it
        // negative; empty segments may have a null base.
        if ((segments[k].iov_len > 0 && !segments[k].iov_base) || segments[k].iov_len > size_t(INT64_MAX) ||
            __builtin_add_overflow(n, int64_t(segments[k].iov_len), &n))
            return false;
    }
    int64_t end = 0;
    if (!Range_End(m_pos, n, end) || !Size_Covers(end))
        return false;
    // The kernel takes at most IOV_MAX segments a call and may move fewer bytes than asked (a signal, a
    // file cut short meanwhile): the next call goes on where the last one ended, the rest of a segment
    // it left half filled on its own.
    int64_t at = 0;      // first segment not filled
    size_t atOffset = 0; // bytes of it already filled
    int64_t done = 0;
    while (done < n)
    {
        const off_t offset = static_cast<off_t>(m_pos + done);
        const ssize_t got =
            atOffset > 0 ? ::pread(m_fd, static_cast<uint8_t*>(segments[at].iov_base) + atOffset,
                                   segments[at].iov_len - atOffset, offset)
                         : ::preadv(m_fd, segments + at, int(std::min<int64_t>(count - at, IOV_MAX)), offset);
        if (got > 0)
        {
            done += got;
            size_t rest = size_t(got);
            // Steps over the segments this call filled, empty ones included. With lengths 4, 0 and
            // 6 and got = 7, rest falls to 3 after the first, the empty one is passed, and at = 2
            // with atOffset = 3 remains; the next call reads the last 3 bytes there with pread.
            while (at < count && rest >= segments[at].iov_len - atOffset)
            {
                rest -= segments[at].iov_len - atOffset;
                atOffset = 0;
                ++at;
            }
            atOffset += rest;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return Read_Failed(n, got);
    }
    m_pos = end;
    return true;
}

bool CFile_Mapping::write(const void* source, int64_t n)
{
    int64_t end = 0;
    // m_writable is set only after a successful Open_4Write and cleared by Close, so it also
    // proves the descriptor open.
    if (!m_writable || !Range_End(m_pos, n, end) || (n > 0 && !source) || end > m_size)
        return false;
    const auto* in = static_cast<const uint8_t*>(source);
    for (int64_t done = 0; done < n;)
    {
        const ssize_t put = ::pwrite(m_fd, in + done, static_cast<size_t>(std::min(n - done, ChunkBytes)),
                                     static_cast<off_t>(m_pos + done));
        if (put > 0)
        {
            done += put;
            continue;
        }
        if (put < 0 && errno == EINTR)
            continue;
        KLOG_SCOPE();
        KLOG(Error) << "failure: write of " << n << " bytes at " << m_pos << ": "
                    << (put < 0 ? std::strerror(errno) : "nothing written");
        // Bytes already written stay in the file, though the position has not moved.
        return false;
    }
    m_pos = end;
    return true;
}

bool CFile_Mapping::read_try(int64_t n)
{
    int64_t end = 0;
    if (m_fd < 0 || !Range_End(m_pos, n, end))
        return false;
    if (!m_writable && !Size_Refresh())
        return false;
    return end <= m_size;
}

int64_t CFile_Mapping::file_size()
{
    if (m_fd < 0)
        return 0;
    if (!m_writable)
        Size_Refresh();
    return m_size;
}

bool CFile_Mapping::flush()
{
    if (!m_writable)
        return m_fd >= 0;
    if (::fdatasync(m_fd) != 0)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: flush the file: " << std::strerror(errno);
        return false;
    }
    return true;
}
