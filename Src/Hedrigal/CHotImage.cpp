/*
 * Opens a BMP or JPEG image by path or descriptor and holds it as one key byte per pixel plus one
 * blank flag per row. CSource accepts regular files alone and gives the decoders a buffered
 * stream; Source_Load picks the decoder by the first two bytes. Rows_Begin must size both planes
 * before Pixels_Take fills them, and RowsKept then reads the flags. Load failures go through
 * Refuse, which keeps the reason and empties the image. The density queries use the same decoders
 * in headers-only mode on a temporary image, so they hold no pixels.
 */
#include "CHotImage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "CCustomBoostLog.h"
#include "CHotImageSource.h"
#include "FileHelper.h"

namespace
{
// The stream's buffer: rows of a few pixels are read without a system call each.
constexpr size_t HotImageSource_Buffer_Bytes = 64 * 1024;
} // namespace

CHotImage::CSource::~CSource()
{
    if (m_file)
        std::fclose(m_file);
}

bool CHotImage::CSource::Open(const std::wstring& path, std::string& reason)
{
    const std::string native = FileHelper::native_path_get(path);
    // Non-blocking, so that a pipe or a device under the name does not stall the open; never through a link.
    const int fd = ::open(native.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A link under the name itself fails here because of O_NOFOLLOW. A folder or a pipe can still
    // open; the regular-file check of the other Open turns it away.
    if (fd < 0)
    {
        reason = "open " + native + ": " + std::strerror(errno);
        return false;
    }
    // The stream gets a duplicate of the descriptor, so this one is closed in either case without
    // ending the stream.
    const bool opened = Open(fd, reason);
    ::close(fd);
    if (!opened)
        reason = native + ": " + reason;
    return opened;
}

bool CHotImage::CSource::Open(int fd, std::string& reason)
{
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    {
        reason = "the image is not a regular file";
        return false;
    }
    // A descriptor of its own for the stream, reading from the start, in blocking mode. (Both share
    // the file offset: the caller reads through one source at a time.)
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
    {
        reason = std::string("duplicate the image's descriptor: ") + std::strerror(errno);
        return false;
    }
    ::fcntl(own, F_SETFL, ::fcntl(own, F_GETFL) & ~O_NONBLOCK);
    // The duplicate shares offset and status flags with the caller's descriptor: after this the
    // caller's also stands at 0 and is in blocking mode.
    if (::lseek(own, 0, SEEK_SET) != 0)
    {
        reason = std::string("seek the image: ") + std::strerror(errno);
        ::close(own);
        return false;
    }
    // From here the stream owns the duplicate and fclose closes it; it is closed by hand only on
    // the failure paths.
    m_file = ::fdopen(own, "rb");
    if (!m_file)
    {
        reason = std::string("open the image's stream: ") + std::strerror(errno);
        ::close(own);
        return false;
    }
    // The buffer has to be set before the first read of the stream.
    std::setvbuf(m_file, nullptr, _IOFBF, HotImageSource_Buffer_Bytes);
    m_size = int64_t(status.st_size);
    return true;
}

bool CHotImage::CSource::Read(void* data, size_t n)
{
    // A short read is a failure, and the end of the file is not told apart from a read error. Zero
    // bytes succeed without touching the stream.
    return n == 0 || std::fread(data, 1, n, m_file) == n;
}

bool CHotImage::CSource::Seek(int64_t offset)
{
    return ::fseeko(m_file, off_t(offset), SEEK_SET) == 0;
}

EHotImageFormat CHotImage::Format_Get(const uint8_t* first, size_t n)
{
    if (n >= 2 && first[0] == 'B' && first[1] == 'M')
        return EHotImageFormat::Bmp;
    if (n >= 2 && first[0] == 0xFF && first[1] == 0xD8)
        return EHotImageFormat::Jpeg;
    return EHotImageFormat::None;
}

void CHotImage::Clear()
{
    m_format = EHotImageFormat::None;
    m_width = 0;
    m_height = 0;
    m_bitCount = 0;
    m_density = {};
    // Swapping with an empty vector gives the memory back, which clear() would not promise.
    // m_reason and m_peakBytes are left alone, so Refuse can store its reason first.
    std::vector<uint8_t>().swap(m_keys);
    std::vector<uint8_t>().swap(m_rowBlank);
}

bool CHotImage::Refuse(const std::string& reason)
{
    m_reason = reason;
    KLOG(Error) << "failure: " << reason;
    Clear();
    return false;
}

bool CHotImage::Load(const std::wstring& path, const StopPredicate& stop, const SHotImageLimits& limits)
{
    KLOG_SCOPE();
    CSource source;
    std::string reason;
    if (!source.Open(path, reason))
    {
        Clear();
        // Source_Load, which otherwise resets the peak, is not reached on this path, so an earlier
        // image's value would remain.
        m_peakBytes = 0;
        return Refuse(reason);
    }
    return Source_Load(source, stop, limits);
}

bool CHotImage::Load(int fd, const StopPredicate& stop, const SHotImageLimits& limits)
{
    KLOG_SCOPE();
    CSource source;
    std::string reason;
    if (!source.Open(fd, reason))
    {
        Clear();
        m_peakBytes = 0;
        return Refuse(reason);
    }
    return Source_Load(source, stop, limits);
}

bool CHotImage::Source_Load(CSource& source, const StopPredicate& stop, const SHotImageLimits& limits)
{
    Clear();
    m_reason.clear();
    m_peakBytes = 0;
    uint8_t first[2] = {};
    // The two bytes are consumed: both decoders start at offset 2.
    if (!source.Read(first, sizeof first))
        return Refuse("the image holds fewer than 2 bytes");
    switch (Format_Get(first, sizeof first))
    {
    case EHotImageFormat::Bmp:
        return Bmp_Load(source, stop, limits, false);
    case EHotImageFormat::Jpeg:
        return Jpeg_Load(source, stop, limits, false);
    default:
        return Refuse("the image is neither a BMP (\"BM\") nor a JPEG (0xFF 0xD8)");
    }
}

bool CHotImage::PelsPerMeter_Get(const std::wstring& path, SHotDensity& density)
{
    KLOG_SCOPE();
    density = {};
    CSource source;
    std::string reason;
    if (!source.Open(path, reason))
    {
        KLOG(Error) << "failure: " << reason;
        return false;
    }
    return Source_Density(source, density);
}

bool CHotImage::PelsPerMeter_Get(int fd, SHotDensity& density)
{
    KLOG_SCOPE();
    density = {};
    CSource source;
    std::string reason;
    if (!source.Open(fd, reason))
    {
        KLOG(Error) << "failure: " << reason;
        return false;
    }
    return Source_Density(source, density);
}

bool CHotImage::Source_Density(CSource& source, SHotDensity& density)
{
    uint8_t first[14] = {};
    // Asks for 14 bytes, so a shorter file fails here even when its first two bytes are a known
    // signature.
    if (!source.Read(first, sizeof first))
    {
        KLOG(Error) << "failure: the image holds fewer than 14 bytes";
        return false;
    }
    // Only the headers are parsed; a header the decoder would refuse gives no densities.
    CHotImage image;
    const EHotImageFormat format = Format_Get(first, sizeof first);
    if (format == EHotImageFormat::None)
    {
        KLOG(Error) << "failure: the image is neither a BMP nor a JPEG";
        return false;
    }
    // Back to offset 2, where Source_Load also leaves the stream for the decoders. If the seek
    // fails, the format is still known, so the result is true with the default density.
    if (!source.Seek(2))
        return true;
    const SHotImageLimits limits;
    if (format == EHotImageFormat::Bmp)
        image.Bmp_Load(source, {}, limits, true);
    else
        image.Jpeg_Load(source, {}, limits, true);
    density = image.m_density;
    return true;
}

bool CHotImage::Rows_Begin(int32_t width, int32_t height, int32_t bitCount, int64_t scratchBytes)
{
    m_width = width;
    m_height = height;
    m_bitCount = bitCount;
    // Widened before multiplying: 70000 by 70000 pixels is 4,900,000,000, more than 32 bits hold.
    const int64_t keyBytes = int64_t(width) * height;
    try
    {
        // Keys start as 0xFF and rows as blank, so a row that never receives pixels counts as
        // blank.
        m_keys.assign(size_t(keyBytes), 0xFF);
        m_rowBlank.assign(size_t(height), 1);
    }
    catch (const std::bad_alloc&)
    {
        return Refuse("no memory for a key plane of " + std::to_string(keyBytes) + " bytes");
    }
    // Keys, one flag per row and the decoder's scratch memory: 1000 by 500 pixels with 4000
    // scratch bytes give 504,500. The largest sum since the last reset stays.
    m_peakBytes = std::max(m_peakBytes, keyBytes + height + scratchBytes);
    return true;
}

// Takes a run of pixels of one row, starting at column first. Row, first and count must lie inside
// the planes of Rows_Begin; nothing here checks them.
void CHotImage::Pixels_Take(int32_t row, int64_t first, const uint8_t* bytes, int64_t count)
{
    const int64_t j = BytesPerPixel();
    const int64_t n = count * j;
    // Blank only when every byte of every pixel is 0xFF: eight bytes at a time.
    uint64_t all = ~uint64_t(0);
    int64_t i = 0;
    for (; i + 8 <= n; i += 8)
    {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        all &= word;
    }
    // The upper 56 bits are filled with ones so that only the byte itself can clear a bit. Three
    // pixels of 3 bytes make 9 bytes: one word above and one byte here.
    for (; i < n; ++i)
        all &= 0xFFFFFFFFFFFFFF00u | bytes[i];
    // The flag is only ever cleared here, so a row may arrive in several pieces and one non-blank
    // piece is enough.
    if (all != ~uint64_t(0))
        m_rowBlank[size_t(row)] = 0;
    uint8_t* keys = m_keys.data() + int64_t(row) * m_width + first;
    if (j == 1)
    {
        std::memcpy(keys, bytes, size_t(count));
        return;
    }
    // The key is the first byte of each pixel. A pixel FF 00 FF has the key 0xFF, yet its row is
    // not blank, so blankness cannot be read from the keys.
    for (int64_t p = 0; p < count; ++p)
        keys[p] = bytes[p * j];
}

bool CHotImage::Stop_Asked(const StopPredicate& stop, int32_t rowsDone)
{
    // The row count is tested first, so the predicate runs only at multiples of the interval, 0
    // included. An empty predicate never stops the load.
    return rowsDone % HotImage_StopCheck_Rows == 0 && stop && stop();
}

int32_t CHotImage::RowsKept() const
{
    // Cuts blank rows at the end only; those between printed rows stay. Flags 1,0,1,0,1,1 give 4,
    // and an image that is blank throughout or has no rows gives 0.
    int32_t kept = int32_t(m_rowBlank.size());
    while (kept > 0 && m_rowBlank[size_t(kept - 1)])
        --kept;
    return kept;
}
