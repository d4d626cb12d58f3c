#pragma once
// An image dropped into the hot folder, decoded as far as the converter needs it: its size, the bytes
// per pixel of the platform decoder's layout, the key plane (the first byte of every pixel: the
// palette index of an 8-bit pixel, the low byte of a 16-bit one, blue of a 24- or 32-bit one; one byte
// a pixel, top row first), whether each row is blank (every byte of every pixel 0xFF) and the image's
// densities. The whole decoded image is never kept.
//
// Images are outside input: whoever can drop a file into the folder chooses every byte. Every size is
// checked in 64 bits against the file and the limits before anything is allocated, the file is read
// (never mapped) row by row, and only a regular file is opened (a pipe would stall the open), never
// through a link.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Most source pixels an image may have: the key plane then stays within 256 MiB.
constexpr int64_t HotImage_SourcePixels_Max = int64_t(1) << 28;
// Most memory the JPEG library may take for one image; it bounds a progressive image's coefficients.
constexpr int64_t HotImage_JpegMemory_Max = int64_t(1) << 30;
// Most scans a JPEG image may have (each scan of a progressive image is a pass over its coefficients).
constexpr int32_t HotImage_JpegScans_Max = 500;
// Rows decoded between two looks at the stop predicate.
constexpr int32_t HotImage_StopCheck_Rows = 64;

struct SHotImageLimits
{
    int64_t SourcePixelsMax = HotImage_SourcePixels_Max;
    int64_t JpegMemoryMax = HotImage_JpegMemory_Max;
    int32_t JpegScansMax = HotImage_JpegScans_Max;
};

// The format, from the first bytes of the file: "BM", or 0xFF 0xD8.
enum class EHotImageFormat
{
    None,
    Bmp,
    Jpeg,
};

// Pixels per metre, horizontal (cx) and vertical (cy); (0, 0) when the file gives none.
struct SHotDensity
{
    int32_t cx = 0;
    int32_t cy = 0;
};

class CHotImage
{
public:
    // Asked every HotImage_StopCheck_Rows rows; true ends the decoding.
    using StopPredicate = std::function<bool()>;

    CHotImage() = default;
    CHotImage(const CHotImage&) = delete;
    CHotImage& operator=(const CHotImage&) = delete;

    // Decodes the file. True when decoded, and also for a 1- or 4-bit BMP, which is only described
    // (BitCount 1 or 4, BytesPerPixel 0, no rows). False, with "failure" and the reason logged (and
    // kept in Reason()), when the file is neither format, breaks a rule of its format or a limit, or
    // the stop predicate said so; nothing of it is kept then.
    bool Load(const std::wstring& path, const StopPredicate& stop = {}, const SHotImageLimits& limits = {});
    // The same from the file open at fd (read from its start; the descriptor stays the caller's), so
    // that what was checked is what is decoded, whatever has been put under its name since.
    bool Load(int fd, const StopPredicate& stop = {}, const SHotImageLimits& limits = {});

    // The densities of the file, from its parsed headers: a BMP's from an info header of 40 bytes or
    // more, a JPEG's from its JFIF segment in dots per inch (any other unit, or no JFIF segment:
    // (0, 0)). False only when the file cannot be opened, its first 14 bytes cannot be read or it is
    // neither format.
    static bool PelsPerMeter_Get(const std::wstring& path, SHotDensity& density);
    static bool PelsPerMeter_Get(int fd, SHotDensity& density);
    static EHotImageFormat Format_Get(const uint8_t* first, size_t n);

    EHotImageFormat Format() const { return m_format; }
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    // Bits per pixel of the layout (8, 16, 24 or 32; 1 or 4 for a BMP that is only described).
    int32_t BitCount() const { return m_bitCount; }
    // Bytes per pixel J: 1 (an 8-bit palette image or a greyscale JPEG), 2, 3 or 4; 0 for 1 and 4 bits.
    int32_t BytesPerPixel() const { return m_bitCount / 8; }
    const SHotDensity& Density() const { return m_density; }
    // Width × Height key bytes, top row first; empty when nothing was decoded.
    const std::vector<uint8_t>& Keys() const { return m_keys; }
    const uint8_t* KeyRow(int32_t row) const { return m_keys.data() + int64_t(row) * m_width; }
    bool RowBlank(int32_t row) const { return m_rowBlank[size_t(row)] != 0; }
    // The rows from the top down to and including the lowest row that is not blank (0 when every row is).
    int32_t RowsKept() const;
    const std::string& Reason() const { return m_reason; }
    // Test hook: the most bytes the decoder held for the image at once (key plane, row flags and its
    // own row buffers; the JPEG library's memory is bounded by the limits on its own).
    int64_t PeakBytes() const { return m_peakBytes; }

private:
    class CSource;
    struct SJpegSink;

    void Clear();
    bool Refuse(const std::string& reason);
    bool Source_Load(CSource& source, const StopPredicate& stop, const SHotImageLimits& limits);
    static bool Source_Density(CSource& source, SHotDensity& density);
    bool Bmp_Load(CSource& source, const StopPredicate& stop, const SHotImageLimits& limits, bool headerOnly);
    bool Jpeg_Load(CSource& source, const StopPredicate& stop, const SHotImageLimits& limits, bool headerOnly);
    // Allocates the key plane and the row flags of width × height pixels of the given depth.
    bool Rows_Begin(int32_t width, int32_t height, int32_t bitCount, int64_t scratchBytes);
    // Takes count whole pixels of one row from bytes (BytesPerPixel each), from pixel first on.
    void Pixels_Take(int32_t row, int64_t first, const uint8_t* bytes, int64_t count);
    bool Stop_Asked(const StopPredicate& stop, int32_t rowsDone);

    EHotImageFormat m_format = EHotImageFormat::None;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_bitCount = 0;
    SHotDensity m_density;
    std::vector<uint8_t> m_keys;
    std::vector<uint8_t> m_rowBlank;
    std::string m_reason;
    int64_t m_peakBytes = 0;
};
