/*
 * Creates, copies, mirrors, inverts, shears and dumps a packed bitmap whose lines may end in
 * padding. Geometry is kept in m_property, the descriptive values in m_property_1, and the pixels
 * in m_buffer, of which m_validLen bytes count. A band needs its geometry and buffer from one of
 * the Create methods or a copy before pixel work; the band-wide mirrors, the inversion and the
 * shears then run Geometry_Check before touching a byte. Mirrors and inversion rewrite m_buffer in
 * place, while the shears fill a second band prepared by Output_Recreate.
 */
#include "CBandData.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <boost/math/special_functions/round.hpp>

#include "BLW_Helper.h"
#include "BandKernels.h"
#include "CBitOperator.h"
#include "CCustomBoostLog.h"
#include "Dunmarrow.h"
#include "FileHelper.h"
#include "StaticHelper.h"

namespace
{
// Bit-reverse and pixel-reverse tables of the whole-byte mirror, built from the word kernels' rule.
struct SMirrorTables
{
    // Indexed by the source byte. With 1-bit pixels 0x01 maps to 0x80; with 2-bit pixels each pair
    // keeps its own bit order, so 0x01 maps to 0x40 in bits2.
    unsigned char bits1[256];
    unsigned char bits2[256];
    SMirrorTables()
    {
        for (int v = 0; v < 256; ++v)
        {
            const auto byte = static_cast<uint8_t>(v);
            // A run of length 1 has no byte order to reverse, so the kernel returns just the byte
            // with its pixels reversed, which is the table entry.
            BandKernels::Bytes_Reverse(&byte, &bits1[v], 1, 1);
            BandKernels::Bytes_Reverse(&byte, &bits2[v], 1, 2);
        }
    }
};
const SMirrorTables& MirrorTables_Get()
{
    // Built on the first call and shared afterwards; the language makes this initialisation happen
    // once even when several threads arrive together.
    static const SMirrorTables tables;
    return tables;
}

std::filesystem::path DumpFolder_Get()
{
    return FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Dump";
}
} // namespace

// Copies field by field, and both clone_from of the band and Output_Recreate rely on it. A field
// added to SProperty_1 must be added here too, or copies and shear outputs will silently lack it.
bool CBandData::SProperty_1::clone_from(const SProperty_1& other)
{
    Index = other.Index;
    ScanDir_X = other.ScanDir_X;
    XOffset = other.XOffset;
    YOffset = other.YOffset;
    yStep = other.yStep;
    UnitId = other.UnitId;
    MapId = other.MapId;
    UnitDir = other.UnitDir;
    ColorIndex = other.ColorIndex;
    AccIndex = other.AccIndex;
    HeadIndex = other.HeadIndex;
    UnitIndex = other.UnitIndex;
    bitsPerPixel_actual = other.bitsPerPixel_actual;
    fireCount = other.fireCount;
    xPassIndex = other.xPassIndex;
    yPassIndex = other.yPassIndex;
    print_progress = other.print_progress;
    emptyPixel_start = other.emptyPixel_start;
    emptyPixel_end = other.emptyPixel_end;
    empty = other.empty;
    m_exist_spit_slot = other.m_exist_spit_slot;
    m_exist_varnish_data = other.m_exist_varnish_data;
    m_multi_use = other.m_multi_use;
    m_double_job_data = other.m_double_job_data;
    m_stay_step_correction = other.m_stay_step_correction;
    return true;
}

// The base starts as an empty ExpandBuffer and clone_from does the whole copy, so bytes, geometry
// and properties follow one path for construction and assignment.
CBandData::CBandData(const CBandData& other) : ExpandBuffer()
{
    clone_from(other);
}

CBandData& CBandData::operator=(const CBandData& other)
{
    if (this != &other)
        clone_from(other);
    return *this;
}

CBandData::~CBandData() = default;

// Reserves the geometry and zeroes all valid bytes, padding included. Use it when the pixels will
// be written only in part, as the shears do.
bool CBandData::Create(int width, int height, int bitsPerPixel, int alignBytesPerLine)
{
    KLOG_SCOPE();
    if (!Geometry_Reserve(width, height, bitsPerPixel, alignBytesPerLine))
        return false;
    if (m_validLen > 0)
        std::memset(m_buffer, 0, static_cast<size_t>(m_validLen));
    return true;
}

// Leaves the buffer contents unspecified, so the caller must write every valid byte itself, as
// clone_from does.
bool CBandData::Create_Uncleared(int width, int height, int bitsPerPixel, int alignBytesPerLine)
{
    KLOG_SCOPE();
    return Geometry_Reserve(width, height, bitsPerPixel, alignBytesPerLine);
}

// Common part of both Create methods. The geometry fields are assigned only after the buffer calls
// have succeeded, so a refused request leaves the earlier geometry values in place.
bool CBandData::Geometry_Reserve(int width, int height, int bitsPerPixel, int alignBytesPerLine)
{
    if (width < 0 || height < 0 || bitsPerPixel < 0)
    {
        KLOG(Error) << "failure: band geometry " << width << " x " << height << " x " << bitsPerPixel;
        return false;
    }
    // Computed in 64 bits, because width times depth and the total size can pass the int range
    // before the check below sees them.
    const int64_t bytesPerLine =
        StaticHelper::AlignBytesByBits(alignBytesPerLine, static_cast<int64_t>(width) * bitsPerPixel);
    const int64_t size = bytesPerLine * height;
    // The buffer lengths are int. For example, 100000 pixels of 2 bits need at least 25000 bytes
    // per line, and 100000 such lines make 2500000000 bytes, above INT_MAX, so the band is
    // refused.
    if (bytesPerLine > INT_MAX || size > INT_MAX)
    {
        KLOG(Error) << "failure: band of " << bytesPerLine << " bytes per line and " << height
                    << " lines is too large";
        return false;
    }
    if (!buffer_capacity(static_cast<int>(size), false) || !buffer_valid_len(static_cast<int>(size), false, false))
    {
        KLOG(Error) << "failure: band buffer of " << size << " bytes";
        return false;
    }
    m_property.Width = width;
    m_property.Height = height;
    m_property.BitsPerPixel = bitsPerPixel;
    m_property.AlignBytesPerLine = alignBytesPerLine;
    m_property.BytesPerLine = static_cast<int>(bytesPerLine);
    return true;
}

int CBandData::CalculateBandDataSize(int width, int height, int bitsPerPixel, int alignBytesPerLine)
{
    const int64_t size =
        static_cast<int64_t>(height) *
        StaticHelper::AlignBytesByBits(alignBytesPerLine, static_cast<int64_t>(width) * bitsPerPixel);
    // -1 stands for a size that does not fit an int; callers must test for it before using the
    // result as a length.
    return size > INT_MAX || size < 0 ? -1 : static_cast<int>(size);
}

bool CBandData::clone_from(const CBandData& other)
{
    KLOG_SCOPE();
    // Copying onto itself must stop here, since the steps below would reserve and rewrite the very
    // buffer being read.
    if (this == &other)
        return true;
    // Every byte is copied below, so the band is not zero-filled first.
    if (!Create_Uncleared(other.Width(), other.Height(), other.BitsPerPixel(), other.AlignBytesPerLine()))
    {
        KLOG(Error) << "failure: copy of a band";
        return false;
    }
    m_property_1.clone_from(other.m_property_1);
    // A band may hold more bytes than its geometry (an interleaved board band of frames): the copy
    // holds them all.
    if (other.m_validLen > m_validLen && !buffer_valid_len(other.m_validLen, true, false))
    {
        KLOG(Error) << "failure: copy of " << other.m_validLen << " bytes of a band";
        return false;
    }
    // Takes the smaller of the two lengths and never a negative one. With a geometry of 40 bytes,
    // a source holding 120 has grown the copy to 120 and all are copied; a source holding 30 gives
    // 30 copied bytes and 10 zeroed ones.
    const int n = std::max(0, std::min(other.m_validLen, m_validLen));
    if (n > 0)
        std::memcpy(m_buffer, other.m_buffer, static_cast<size_t>(n));
    // A source holding fewer bytes than its geometry leaves the rest of the copy zero.
    if (m_validLen > n)
        std::memset(m_buffer + n, 0, static_cast<size_t>(m_validLen - n));
    return true;
}

bool CBandData::clone_to(CBandData& other) const
{
    return other.clone_from(*this);
}

// Replaces the geometry alone: the buffer is neither resized nor checked here. A geometry that
// needs more bytes than the band holds is caught by Geometry_Check in the next operation that
// calls it.
bool CBandData::Property(const SProperty& geometry)
{
    m_property = geometry;
    return true;
}

// Gives out a zeroed buffer of the new size with this band's line alignment and descriptive
// properties. The zeroes matter, because the shears write only the moved pixels and leave the
// uncovered corners as they are. out must be a different band, as its old contents are lost before
// the source is read.
bool CBandData::Output_Recreate(CBandData& out, int width, int height, int bitsPerPixel) const
{
    if (!out.Create(width, height, bitsPerPixel, AlignBytesPerLine()))
        return false;
    out.m_property_1.clone_from(m_property_1);
    return true;
}

// Holds when no dimension is negative, the pixels of a line fit in its bytes, and all lines fit in
// m_validLen. More valid bytes than the geometry needs are accepted, which interleaved board bands
// depend on.
bool CBandData::Geometry_Check() const
{
    const int64_t lineBits = static_cast<int64_t>(Width()) * BitsPerPixel();
    const int64_t bytes = static_cast<int64_t>(BytesPerLine()) * Height();
    if (Width() < 0 || Height() < 0 || BitsPerPixel() < 0 || BytesPerLine() < 0 ||
        lineBits > static_cast<int64_t>(BytesPerLine()) * 8 || bytes > std::max(m_validLen, 0))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: band geometry " << Width() << " x " << Height() << " x " << BitsPerPixel() << ", "
                    << BytesPerLine() << " bytes per line, does not fit its " << m_validLen << " bytes";
        return false;
    }
    return true;
}

// Zeroes what lies after the last pixel of each line. The geometry is not checked here, so the
// caller must already know that it fits the buffer.
void CBandData::LinePadding_Clear()
{
    if (m_validLen <= 0)
        return;
    BandKernels::Lines_PaddingClear(m_buffer, Height(), BytesPerLine(), static_cast<int64_t>(Width()) * BitsPerPixel());
}

// Swaps lines from both ends towards the middle with one spare line as memory; the middle line of
// an odd height stays where it is.
bool CBandData::Mirror_Y()
{
    KLOG_SCOPE();
    if (!Geometry_Check())
        return false;
    const int64_t bpl = BytesPerLine();
    if (Height() <= 1 || bpl <= 0)
        return true;
    std::vector<uint8_t> line(static_cast<size_t>(bpl));
    for (int64_t i = 0, j = Height() - 1; i < j; ++i, --j)
    {
        uint8_t* a = m_buffer + i * bpl;
        uint8_t* b = m_buffer + j * bpl;
        std::memcpy(line.data(), a, static_cast<size_t>(bpl));
        std::memcpy(a, b, static_cast<size_t>(bpl));
        std::memcpy(b, line.data(), static_cast<size_t>(bpl));
    }
    return true;
}

// Same result as the overload above, but it copies the whole band into scratch and writes the
// lines back in reverse order. The caller owns scratch and can keep it for further bands.
bool CBandData::Mirror_Y(ExpandBuffer& scratch)
{
    KLOG_SCOPE();
    if (!Geometry_Check())
        return false;
    if (Height() <= 0)
        return true;
    const int size = m_validLen;
    if (!scratch.buffer_capacity(size, false) || !scratch.buffer_valid_len(size, false, false))
    {
        KLOG(Error) << "failure: scratch buffer of " << size << " bytes";
        return false;
    }
    // Valid bytes beyond the geometry are saved as well but not written back, so they keep their
    // place in m_buffer.
    if (size > 0)
        std::memcpy(scratch.m_buffer, m_buffer, static_cast<size_t>(size));
    const int64_t bpl = BytesPerLine();
    for (int64_t i = 0; i < Height(); ++i)
        std::memcpy(m_buffer + i * bpl, scratch.m_buffer + (Height() - 1 - i) * bpl, static_cast<size_t>(bpl));
    return true;
}

// Mirrors the pixels exactly, with the padding staying at the line end, unlike Mirror_X_WholeByte.
// Depths other than 1 and 2 are left unchanged and count as success.
bool CBandData::Mirror_X()
{
    KLOG_SCOPE();
    if (!Geometry_Check())
        return false;
    if (empty())
        return true;
    if (BitsPerPixel() != 1 && BitsPerPixel() != 2)
        return true;
    const int64_t bpl = BytesPerLine();
    if (Height() <= 0 || bpl <= 0)
        return true;
    // Reversing a whole line brings its padding to the front. With 12 pixels of 1 bit in a 4-byte
    // line, pad is 32 - 12 = 20: the reversed pixels sit at bits 20 to 31, and the shift by 20
    // returns them to bits 0 to 11 with zeroes behind.
    const int64_t pad = bpl * 8 - static_cast<int64_t>(Width()) * BitsPerPixel();
    // Reverse each line into a scratch line, then move it back pad bits towards the line start.
    std::vector<uint8_t> scratch(static_cast<size_t>(bpl));
    for (int64_t y = 0; y < Height(); ++y)
    {
        uint8_t* line = m_buffer + y * bpl;
        BandKernels::Bytes_Reverse(line, scratch.data(), bpl, BitsPerPixel());
        BandKernels::Bits_ShiftLeft(scratch.data(), line, bpl, pad);
    }
    return true;
}

// Mirrors complete lines including their padding, so pixels keep their place at the line start
// only if they fill the line. With 12 one-bit pixels in 4 bytes, the mirrored pixels end up at
// bits 20 to 31.
bool CBandData::Mirror_X_WholeByte()
{
    if (BitsPerPixel() == 1)
        return Mirror_X_WholeByte(MirrorTables_Get().bits1);
    if (BitsPerPixel() == 2)
        return Mirror_X_WholeByte(MirrorTables_Get().bits2);
    return true;
}

bool CBandData::Mirror_X_WholeByte(const unsigned char* table)
{
    KLOG_SCOPE();
    if (!Geometry_Check())
        return false;
    if (!table)
    {
        KLOG(Error) << "failure: no mirror table";
        return false;
    }
    if (BytesPerLine() <= 0)
        return true;
    for (int64_t y = 0; y < Height(); ++y)
    {
        if (!Mirror_X_WholeByte(table, m_buffer + y * static_cast<int64_t>(BytesPerLine()), BytesPerLine()))
        {
            KLOG(Error) << "failure: mirror of line " << y;
            return false;
        }
    }
    return true;
}

// Reverses the byte order and maps each byte through the table, which reverses the pixels inside
// it. The scratch copy is needed because writing in place would overwrite bytes of the far half
// before they are read.
bool CBandData::Mirror_X_WholeByte(const unsigned char* table, unsigned char* bytes, int length)
{
    KLOG_SCOPE();
    if (!table || !bytes || length <= 0)
    {
        KLOG(Error) << "failure: mirror of " << length << " bytes";
        return false;
    }
    std::vector<unsigned char> scratch(static_cast<size_t>(length));
    for (int k = 0; k < length; ++k)
        scratch[static_cast<size_t>(k)] = table[bytes[length - 1 - k]];
    std::memcpy(bytes, scratch.data(), static_cast<size_t>(length));
    return true;
}

// Works on a loose run of bytes without a band. For depths other than 1 and 2 it returns true
// before looking at bytes or length.
bool CBandData::Mirror_X_WholeByte(unsigned char* bytes, int length, int bitsPerPixel)
{
    KLOG_SCOPE();
    if (bitsPerPixel != 1 && bitsPerPixel != 2)
        return true;
    const unsigned char* table = bitsPerPixel == 1 ? MirrorTables_Get().bits1 : MirrorTables_Get().bits2;
    if (!Mirror_X_WholeByte(table, bytes, length))
    {
        KLOG(Error) << "failure: mirror of a byte run";
        return false;
    }
    return true;
}

bool CBandData::ConvertBuffer_Negative()
{
    KLOG_SCOPE();
    if (!Geometry_Check())
        return false;
    if (m_validLen <= 0 || Height() <= 0)
        return true;
    // Passing the width in bits keeps padding out of the inversion: it ends up zero instead of
    // turning into set pixels.
    BandKernels::Lines_Invert(m_buffer, Height(), BytesPerLine(), static_cast<int64_t>(Width()) * BitsPerPixel());
    return true;
}

// Padding is scanned along with the pixels, so a stray bit behind the last pixel makes the band
// count as not empty. LinePadding_Clear removes such bits beforehand.
bool CBandData::IsContentEmpty_Check()
{
    if (Height() <= 0 || m_validLen <= 0)
        return true;
    // When the geometry does not fit, the line size cannot be relied on, so all valid bytes are
    // scanned instead.
    if (!Geometry_Check())
        return BandKernels::Bytes_AllZero(m_buffer, m_validLen);
    return BandKernels::Bytes_AllZero(m_buffer, static_cast<int64_t>(BytesPerLine()) * Height());
}

// Counts set bits, not pixels: a 2-bit pixel of value 3 adds 2. Padding bits count too, and a
// misfitting geometry falls back to all valid bytes.
int CBandData::Binary_1_Count_Calculate()
{
    if (Height() <= 0 || m_validLen <= 0)
        return 0;
    if (!Geometry_Check())
        return static_cast<int>(BandKernels::Bits_Count(m_buffer, m_validLen));
    return static_cast<int>(BandKernels::Bits_Count(m_buffer, static_cast<int64_t>(BytesPerLine()) * Height()));
}

// Moves each line right by a whole number of pixels that grows with its distance from a fixed
// line, and widens the output by the rounded total. With 10 lines and a factor of 0.25 the total
// is round(2.5) = 3, and the farthest line moves round(2.25) = 2, so it still fits.
bool CBandData::ShiftData_Horizontal(float factor, CBandData& out)
{
    KLOG_SCOPE();
    if (!Geometry_Check())
        return false;
    const double s = std::fabs(static_cast<double>(factor));
    // Raises boost.math's rounding error for a non-finite shear, before out is touched.
    const double total = boost::math::round(static_cast<double>(Height()) * s);
    const double width = static_cast<double>(Width()) + total;
    // Compared as a double, since converting a value beyond the int range would be undefined.
    if (width > INT_MAX)
    {
        KLOG(Error) << "failure: shear of " << factor << " gives a band too wide";
        return false;
    }
    if (!Output_Recreate(out, static_cast<int>(width), Height(), BitsPerPixel()))
    {
        KLOG(Error) << "failure: shear output";
        return false;
    }
    const int64_t bits = static_cast<int64_t>(Width()) * BitsPerPixel();
    for (int64_t i = 0; i < Height(); ++i)
    {
        const int64_t line = factor >= 0 ? i : Height() - 1 - i;
        const int64_t shift = static_cast<int64_t>(boost::math::round(static_cast<double>(i) * s));
        if (!CBitOperator::BitCopy(m_buffer + line * BytesPerLine(), 0, out.m_buffer + line * out.BytesPerLine(),
                                   shift * BitsPerPixel(), bits, out.BytesPerLine()))
        {
            KLOG(Error) << "failure: shear of line " << line;
            return false;
        }
    }
    return true;
}

// Moves columns down by a distance that grows with their X position; the output gains the rounded
// total in height, so the last column's lowest pixel still has a line.
bool CBandData::ShiftData_Vertical(float factor, CBandData& out)
{
    KLOG_SCOPE();
    if (!Geometry_Check())
        return false;
    const double s = std::fabs(static_cast<double>(factor));
    const double total = boost::math::round(static_cast<double>(Width()) * s);
    const double height = static_cast<double>(Height()) + total;
    if (height > INT_MAX)
    {
        KLOG(Error) << "failure: shear of " << factor << " gives a band too high";
        return false;
    }
    if (!Output_Recreate(out, Width(), static_cast<int>(height), BitsPerPixel()))
    {
        KLOG(Error) << "failure: shear output";
        return false;
    }
    const int64_t bpp = BitsPerPixel();
    // Columns with the same shift move together: one bit copy per run of columns and line.
    int64_t runStart = 0;
    // With 8 columns and a factor of 0.25 the shifts are 0 0 1 1 1 1 2 2, so each line takes three
    // bit copies instead of eight.
    while (runStart < Width())
    {
        const int64_t shift = static_cast<int64_t>(boost::math::round(static_cast<double>(runStart) * s));
        int64_t runEnd = runStart + 1;
        while (runEnd < Width() &&
               static_cast<int64_t>(boost::math::round(static_cast<double>(runEnd) * s)) == shift)
            ++runEnd;
        for (int64_t j = 0; j < Height(); ++j)
        {
            if (!CBitOperator::BitCopy(m_buffer + j * BytesPerLine(), runStart * bpp,
                                       out.m_buffer + (j + shift) * out.BytesPerLine(), runStart * bpp,
                                       (runEnd - runStart) * bpp, out.BytesPerLine()))
            {
                KLOG(Error) << "failure: shear of line " << j;
                return false;
            }
        }
        // The next run starts at the first column with another shift, so runs neither overlap nor
        // leave gaps.
        runStart = runEnd;
    }
    return true;
}

bool CBandData::Binary_Write(const std::string& name)
{
    KLOG_SCOPE();
    const std::filesystem::path folder = DumpFolder_Get();
    // A dump is a debugging aid: a file that cannot be written is skipped and the stage goes on.
    if (!FileHelper::create_directory_by_folder_path(FileHelper::wide_path_get(folder)))
    {
        KLOG(Error) << "failure: create the dump folder " << folder.string();
        return true;
    }
    char index[16];
    std::snprintf(index, sizeof(index), "%02d", Index());
    // The two-digit band index goes straight in front of the name: index 3 with "a.bin" gives
    // "03a.bin".
    const std::filesystem::path path = folder / (index + name);
    // No state: not flushed to the disk, so that dumping does not slow the stage.
    if (!FileHelper::write_file_atomic(FileHelper::wide_path_get(path), m_buffer,
                                       m_validLen > 0 ? static_cast<size_t>(m_validLen) : 0, false))
        KLOG(Error) << "failure: write the dump file " << path.string();
    return true;
}

// Fills an already created band from the dump folder; the file carries no geometry, so its size
// must equal m_validLen exactly. No index is put before the name, so reading a file from
// Binary_Write needs the full name, such as "03a.bin". A missing file returns false without a log
// entry.
bool CBandData::Binary_Read(const std::string& name)
{
    KLOG_SCOPE();
    const std::filesystem::path path = DumpFolder_Get() / name;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return false;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size != static_cast<uint64_t>(std::max(m_validLen, 0)))
    {
        KLOG(Error) << "failure: dump file " << path.string() << " does not hold " << m_validLen << " bytes";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(m_buffer), static_cast<std::streamsize>(size)))
    {
        KLOG(Error) << "failure: read the dump file " << path.string();
        return false;
    }
    return true;
}

// Does nothing and reports success, so calls to it have no effect on a stage.
bool CBandData::Binary_Write_Debug(const std::string&)
{
    return true;
}

// Writes the lines as they are stored, padding included in the line stride; a failure is only
// logged, as the image is for debugging.
void CBandData::WriteTiffFile(const wchar_t* path) const
{
    KLOG_SCOPE();
    if (!Dunmarrow::WriteTiff(m_buffer, Width(), Height(), BytesPerLine(), BitsPerPixel(), 100, 100, path))
        KLOG(Error) << "failure: debug image of band " << Index();
}

void CBandData::WriteTiffFile_Custom(const std::string& name) const
{
    KLOG_SCOPE();
    char file[512];
    // Puts the band's indices, offsets and scan direction into the file name so that images of
    // different bands can be told apart. snprintf cuts the result to 511 characters, which limits
    // the length of name.
    std::snprintf(file, sizeof(file), "%s_%02d_C%02d_H%02d_U%02d_UId%02d_Y%04d_X%01d_Dir%d.tiff", name.c_str(), Index(),
                  ColorIndex(), HeadIndex(), UnitIndex(), UnitId(), YOffset(), XOffset(),
                  static_cast<int>(ScanDir_X()));
    WriteTiffFile(FileHelper::wide_path_get(DumpFolder_Get() / file).c_str());
}

void CBandData::WriteTiffFile_Custom_Debug(const std::string&) const {}
