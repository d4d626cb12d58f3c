#include "CFile_Mapping.h"

#include "CCustomBoostLog.h"
#include "FileHelper.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool Range_End(int64_t pos, int64_t n, int64_t& end)
{
    return n >= 0 && !__builtin_add_overflow(pos, n, &end);
}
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
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        KLOG(Error) << "failure: open " << native << " for reading: not a regular file";
        Close();
        return false;
    }
    m_writable = false;
    if (!Mapping_Resize(st.st_size))
    {
        KLOG(Error) << "failure: map " << native << " (" << st.st_size << " bytes): " << std::strerror(errno);
        Close();
        return false;
    }
    return true;
}

bool CFile_Mapping::Open_4Write(const std::wstring& path, int64_t size)
{
    KLOG_SCOPE();
    Close();
    const std::string native = FileHelper::native_path_get(path);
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
    m_writable = true;
    if (::ftruncate(m_fd, static_cast<off_t>(size)) != 0 || !Mapping_Resize(size))
    {
        KLOG(Error) << "failure: size and map " << native << " at " << size << " bytes: " << std::strerror(errno);
        Close();
        return false;
    }
    return true;
}

void CFile_Mapping::Close()
{
    if (m_data)
        ::munmap(m_data, static_cast<size_t>(m_mappedSize));
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_data = nullptr;
    m_mappedSize = 0;
    m_pos = 0;
    m_writable = false;
}

bool CFile_Mapping::Mapping_Resize(int64_t size)
{
    if (size == m_mappedSize && (m_data || size == 0))
        return true;
    // mmap of 0 bytes is invalid: an empty file is simply not mapped.
    if (size == 0)
    {
        if (m_data)
            ::munmap(m_data, static_cast<size_t>(m_mappedSize));
        m_data = nullptr;
        m_mappedSize = 0;
        return true;
    }
    void* mapped = MAP_FAILED;
    if (m_data)
        mapped = ::mremap(m_data, static_cast<size_t>(m_mappedSize), static_cast<size_t>(size), MREMAP_MAYMOVE);
    else
        mapped = ::mmap(nullptr, static_cast<size_t>(size), m_writable ? PROT_READ | PROT_WRITE : PROT_READ,
                        MAP_SHARED, m_fd, 0);
    if (mapped == MAP_FAILED)
        return false; // the old mapping, if any, stays valid
    m_data = static_cast<uint8_t*>(mapped);
    m_mappedSize = size;
    if (m_pos > m_mappedSize)
        m_pos = m_mappedSize;
    return true;
}

bool CFile_Mapping::Remap_IfGrown(int64_t needEnd)
{
    if (needEnd <= m_mappedSize)
        return true;
    // A file opened for writing has the size it was created with; only a reader follows growth.
    if (m_fd < 0 || m_writable)
        return false;
    struct stat st{};
    if (::fstat(m_fd, &st) != 0)
    {
        KLOG(Error) << "failure: re-check mapped file size: " << std::strerror(errno);
        return false;
    }
    if (st.st_size > m_mappedSize && !Mapping_Resize(st.st_size))
    {
        KLOG(Error) << "failure: remap grown file at " << st.st_size << " bytes: " << std::strerror(errno);
        return false;
    }
    return needEnd <= m_mappedSize;
}

bool CFile_Mapping::CurPos(int64_t position)
{
    if (m_fd < 0 || position < 0 || !Remap_IfGrown(position))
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

bool CFile_Mapping::read(void* target, int64_t n)
{
    int64_t end = 0;
    if (m_fd < 0 || !Range_End(m_pos, n, end) || (n > 0 && !target) || !Remap_IfGrown(end))
        return false;
    if (n > 0)
        std::memcpy(target, m_data + m_pos, static_cast<size_t>(n));
    m_pos = end;
    return true;
}

bool CFile_Mapping::write(const void* source, int64_t n)
{
    int64_t end = 0;
    if (!m_writable || !Range_End(m_pos, n, end) || (n > 0 && !source) || end > m_mappedSize)
        return false;
    if (n > 0)
        std::memcpy(m_data + m_pos, source, static_cast<size_t>(n));
    m_pos = end;
    return true;
}

bool CFile_Mapping::read_try(int64_t n)
{
    int64_t end = 0;
    return m_fd >= 0 && Range_End(m_pos, n, end) && Remap_IfGrown(end);
}

int64_t CFile_Mapping::file_size()
{
    if (m_fd < 0)
        return 0;
    // Any growth since the last look is mapped at once, so a position up to the size is readable.
    Remap_IfGrown(m_mappedSize + 1);
    return m_mappedSize;
}

bool CFile_Mapping::flush()
{
    if (!m_writable)
        return m_fd >= 0;
    if (m_data && ::msync(m_data, static_cast<size_t>(m_mappedSize), MS_SYNC) != 0)
    {
        KLOG(Error) << "failure: flush mapped file: " << std::strerror(errno);
        return false;
    }
    return true;
}
