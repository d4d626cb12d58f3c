#include "ExpandBuffer.h"
#include "BufferFaultIn.h"
#include "BufferKeep.h"

#include "CCustomBoostLog.h"

#include <sys/mman.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
// Buffers from this size on (band bitmaps of the print road are tens to hundreds of MB) are asked to
// be backed by 2 MB pages: a first touch then faults once per 2 MB instead of once per 4 kB, which
// was most of the CPU time of a print job's start on a virtual machine.
constexpr size_t kHugePageBytes = size_t(2) << 20;
constexpr size_t kHugeAdviceFrom = 2 * kHugePageBytes;
constexpr int64_t kPageBytes = 4096;

void HugePages_Advise(uint8_t* buffer, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    if (bytes < kHugeAdviceFrom)
        return;
    // Only whole 2 MB pages inside the buffer; advice refused by the kernel changes nothing.
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(buffer) + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(buffer) + bytes) & ~(kHugePageBytes - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)buffer;
    (void)bytes;
#endif
}

// A fresh buffer that will take the advice starts on a 2 MB boundary and ends on one: otherwise the
// part before its first whole 2 MB page (1 MB on average) and the part after its last (a 5.8 MB unit
// band's last 1.8 MB) fault page by page, 256 faults a MB: on the print road's band buffers, most of
// the page faults of a job's first band. The rounding is left out of the capacity: the road's budget
// counts its bands as before (at 2 bits the road's first band stands within a source band of it).
// A large buffer first takes memory a buffer of its size left in the keep (already faulted in and
// advised); capacity is what it has, at least bytes.
uint8_t* Fresh_Allocate(size_t bytes, size_t& capacity)
{
    capacity = bytes;
    if (void* kept = BufferKeep::Take(bytes, capacity))
        return static_cast<uint8_t*>(kept);
    if (bytes < kHugeAdviceFrom)
        return static_cast<uint8_t*>(std::malloc(bytes));
    const size_t whole = (bytes + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    void* memory = nullptr;
    if (posix_memalign(&memory, kHugePageBytes, whole) != 0)
        return nullptr;
    HugePages_Advise(static_cast<uint8_t*>(memory), whole);
    return static_cast<uint8_t*>(memory);
}

// A large buffer's memory goes to the keep while it has room, otherwise back to the allocator.
void Block_Free(uint8_t* buffer, int capacity)
{
    if (buffer && !BufferKeep::Put(buffer, static_cast<size_t>(std::max(capacity, 0))))
        std::free(buffer);
}

// A copy source must exist for any byte it is asked for.
bool Source_Check(const void* data, int n, const char* operation)
{
    if (n >= 0 && (n == 0 || data))
        return true;
    KLOG(Error) << "failure: buffer " << operation << " of " << n << " bytes from " << data;
    return false;
}
} // namespace

ExpandBuffer::ExpandBuffer(const ExpandBuffer& other)
{
    clone_from(other);
}

ExpandBuffer::ExpandBuffer(ExpandBuffer&& other) noexcept
    : m_buffer(std::exchange(other.m_buffer, nullptr)), m_validLen(std::exchange(other.m_validLen, 0)),
      m_capacity(std::exchange(other.m_capacity, 0))
{
}

ExpandBuffer& ExpandBuffer::operator=(const ExpandBuffer& other)
{
    clone_from(other);
    return *this;
}

ExpandBuffer& ExpandBuffer::operator=(ExpandBuffer&& other) noexcept
{
    if (this != &other)
    {
        Block_Free(m_buffer, m_capacity);
        m_buffer = std::exchange(other.m_buffer, nullptr);
        m_validLen = std::exchange(other.m_validLen, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

ExpandBuffer::~ExpandBuffer()
{
    Block_Free(m_buffer, m_capacity);
}

bool ExpandBuffer::buffer_capacity(int n, bool keep)
{
    if (n < 0)
    {
        KLOG(Error) << "failure: buffer capacity " << n << " is negative";
        return false;
    }
    if (n <= m_capacity)
        return true;
    // Grow by half again at least, so appends one at a time stay amortised O(1).
    int64_t wanted = static_cast<int64_t>(m_capacity) + m_capacity / 2;
    if (wanted < n)
        wanted = n;
    if (wanted > INT_MAX)
        wanted = INT_MAX;
    uint8_t* grown = nullptr;
    size_t capacity = static_cast<size_t>(wanted);
    if (keep && m_buffer)
    {
        grown = static_cast<uint8_t*>(std::realloc(m_buffer, capacity));
        if (grown)
            HugePages_Advise(grown, capacity);
    }
    else if (keep)
        grown = Fresh_Allocate(static_cast<size_t>(wanted), capacity);
    else
    {
        Block_Free(m_buffer, m_capacity);
        m_buffer = nullptr;
        m_capacity = 0;
        m_validLen = 0;
        grown = Fresh_Allocate(static_cast<size_t>(wanted), capacity);
    }
    if (!grown)
    {
        KLOG(Error) << "failure: buffer capacity " << wanted << " bytes cannot be allocated";
        return false;
    }
    m_buffer = grown;
    m_capacity = static_cast<int>(std::min<size_t>(capacity, INT_MAX));
    return true;
}

void ExpandBuffer::buffer_fault_in()
{
    Buffer_FaultIn_Part(*this, 0, 1);
}

void Bytes_FaultIn(uint8_t* from, int64_t bytes)
{
    volatile uint8_t* at = from;
    for (int64_t i = 0; i < bytes; i += kPageBytes)
        at[i] = at[i];
    if (bytes > 0)
        at[bytes - 1] = at[bytes - 1];
}

void Buffer_FaultIn_Part(ExpandBuffer& buffer, int part, int parts)
{
    const int capacity = buffer.buffer_capacity_get();
    if (!buffer.m_buffer || capacity <= 0 || parts < 1 || part < 0 || part >= parts)
        return;
    // Whole 2 MB pages per part, so that no two parts fault one page in.
    const size_t share = (size_t(capacity) / size_t(parts) + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    const size_t from = std::min(size_t(capacity), share * size_t(part));
    const size_t to = part + 1 == parts ? size_t(capacity) : std::min(size_t(capacity), from + share);
    Bytes_FaultIn(buffer.m_buffer + from, int64_t(to - from));
}

bool ExpandBuffer::buffer_valid_len(int n, bool grow, bool zeroNew)
{
    if (n < 0)
    {
        KLOG(Error) << "failure: buffer valid length " << n << " is negative";
        return false;
    }
    if (n > m_capacity)
    {
        if (!grow)
        {
            KLOG(Error) << "failure: buffer valid length " << n << " exceeds capacity " << m_capacity;
            return false;
        }
        if (!buffer_capacity(n, true))
            return false;
    }
    // A caller may have written m_validLen directly; never trust it beyond the capacity.
    const int oldLen = m_validLen < 0 ? 0 : (m_validLen > m_capacity ? m_capacity : m_validLen);
    if (zeroNew && n > oldLen)
        std::memset(m_buffer + oldLen, 0, static_cast<size_t>(n - oldLen));
    m_validLen = n;
    return true;
}

bool ExpandBuffer::buffer(const void* data, int n)
{
    if (!Source_Check(data, n, "set"))
        return false;
    // When data lies inside this buffer it must end inside it too; then nothing is reallocated and
    // the overlapping copy is safe with memmove.
    const auto* src = static_cast<const uint8_t*>(data);
    if (m_buffer && src >= m_buffer && src < m_buffer + m_capacity && n > m_buffer + m_capacity - src)
    {
        KLOG(Error) << "failure: buffer set of " << n << " bytes from inside itself runs past its end";
        return false;
    }
    if (!buffer_capacity(n, false))
        return false;
    if (n > 0)
        std::memmove(m_buffer, data, static_cast<size_t>(n));
    m_validLen = n;
    return true;
}

bool ExpandBuffer::buffer_add(const void* data, int n)
{
    if (!Source_Check(data, n, "append"))
        return false;
    const int oldLen = m_validLen;
    if (oldLen < 0 || oldLen > m_capacity)
    {
        KLOG(Error) << "failure: buffer valid length " << oldLen << " outside capacity " << m_capacity;
        return false;
    }
    const int64_t newLen = static_cast<int64_t>(oldLen) + n;
    if (newLen > INT_MAX)
    {
        KLOG(Error) << "failure: buffer append of " << n << " bytes to " << oldLen << " exceeds the size limit";
        return false;
    }
    // Appending a part of itself: the source moves when the buffer grows.
    const auto* src = static_cast<const uint8_t*>(data);
    const bool inside = m_buffer && src >= m_buffer && src < m_buffer + m_capacity;
    const ptrdiff_t offset = inside ? src - m_buffer : 0;
    if (!buffer_capacity(static_cast<int>(newLen), true))
        return false;
    if (inside)
        src = m_buffer + offset;
    if (n > 0)
        std::memmove(m_buffer + oldLen, src, static_cast<size_t>(n));
    m_validLen = static_cast<int>(newLen);
    return true;
}

bool ExpandBuffer::clone_from(const ExpandBuffer& other)
{
    if (&other == this)
        return true;
    if (other.m_validLen < 0 || other.m_validLen > other.m_capacity)
    {
        KLOG(Error) << "failure: buffer copy: valid length " << other.m_validLen << " outside capacity "
                    << other.m_capacity;
        return false;
    }
    return buffer(other.m_buffer, other.m_validLen);
}
