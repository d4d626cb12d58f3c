/*
 * Compresses a settings buffer and turns a payload into an ordered list of register or flash
 * writes, without performing any of them. The encoders take their layout constants and CRC from
 * SettingsImage_Reader, so both sides must change together. They do not compress: a caller passes
 * the output of Compress_Buffer_2_Buffer as the payload. Each encoder clears its list first, so a
 * refused length leaves it empty.
 */
#include "SettingsImage_Writer.h"

#include <algorithm>
#include <exception>

#include <boost/iostreams/device/back_inserter.hpp>
#include <boost/iostreams/filter/zlib.hpp>
#include <boost/iostreams/filtering_stream.hpp>

#include "CCustomBoostLog.h"
#include "ExpandBuffer.h"

namespace
{
constexpr int SettingsImageWriter_Block = 4096;

// Overwrites four existing bytes, so the vector must already reach at + 4; 0x12345678 is stored as
// 78 56 34 12.
void SettingsImageWriter_PutLittleEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

// Length within 1 to the cap, checked in 64 bits before anything is built.
bool SettingsImageWriter_LengthOk(const ExpandBuffer& payload, uint32_t maximum)
{
    const int64_t length = payload.m_validLen;
    if (length < 1 || length > static_cast<int64_t>(maximum) || payload.m_buffer == nullptr)
    {
        KLOG(Error) << "failure: image length " << length << " outside 1 to " << maximum;
        return false;
    }
    return true;
}
} // namespace

// The target is cleared before the source is read, so the two must be different buffers. The
// compressed bytes gather in a local vector and reach the target only once the stream is complete.
bool SettingsImage_Writer::Compress_Buffer_2_Buffer(const ExpandBuffer& source, ExpandBuffer& target)
{
    KLOG_SCOPE();
    target.buffer_clear();
    if (source.m_validLen < 0 || (source.m_validLen > 0 && source.m_buffer == nullptr))
    {
        KLOG(Error) << "failure: no source";
        return false;
    }
    // Declared outside the try block because the filter chain refers to it and must be destroyed
    // first.
    std::vector<char> stream;
    try
    {
        namespace io = boost::iostreams;
        // The final false keeps the zlib header and checksum trailer; true would give a raw
        // deflate stream, which a reader expecting the zlib format rejects.
        io::zlib_params params(io::zlib::default_compression, io::zlib::deflated, 15, 8, io::zlib::default_strategy,
                               false);
        io::filtering_ostream out;
        out.push(io::zlib_compressor(params, SettingsImageWriter_Block));
        out.push(io::back_inserter(stream), SettingsImageWriter_Block);
        for (int at = 0; at < source.m_validLen; at += SettingsImageWriter_Block)
        {
            const int n = std::min(SettingsImageWriter_Block, source.m_validLen - at);
            out.write(reinterpret_cast<const char*>(source.m_buffer) + at, n);
            if (!out)
            {
                KLOG(Error) << "failure: compression";
                return false;
            }
        }
        // The compressor holds back data until the chain is closed, so the size of stream means
        // nothing before this point.
        out.reset(); // flushes the trailer
    }
    catch (const std::exception& e)
    {
        KLOG(Error) << "failure: compression: " << e.what();
        return false;
    }
    if (stream.size() > static_cast<size_t>(INT32_MAX) ||
        !target.buffer(stream.data(), static_cast<int>(stream.size())))
    {
        KLOG(Error) << "failure: the target buffer";
        return false;
    }
    return true;
}

// The order of the list is the register order. A length of 5 gives four writes: the length at
// 0x80001000, data at 0x80001001 (80 percent) and 0x80001002 (100 percent), and the CRC at
// 0x80001003.
bool SettingsImage_Writer::Register_Encode(const ExpandBuffer& payload, std::vector<SRegisterWrite>& writes)
{
    KLOG_SCOPE();
    writes.clear();
    if (!SettingsImageWriter_LengthOk(payload, SettingsImage_Reader::Register_MaxLength))
        return false;
    const auto length = static_cast<uint32_t>(payload.m_validLen);
    writes.reserve(2 + (length + 3) / 4);
    writes.push_back({.reg = SettingsImage_Reader::Register_Length, .value = length});
    uint32_t reg = SettingsImage_Reader::Register_Length + 1;
    for (uint32_t written = 0; written < length; ++reg)
    {
        const uint32_t n = std::min<uint32_t>(4, length - written);
        // Starting from zero leaves the unused high bytes of a short last word at 0; the CRC does
        // not cover them.
        uint32_t word = 0;
        for (uint32_t i = 0; i < n; ++i)
            word |= static_cast<uint32_t>(payload.m_buffer[written + i]) << (8 * i);
        written += n;
        writes.push_back({.reg = reg,
                          .value = word,
                          .percent = static_cast<float>(written) * 100.0f / static_cast<float>(length)});
    }
    writes.push_back({.reg = reg, .value = SettingsImage_Reader::Crc32_Get(payload.m_buffer, length)});
    return true;
}

bool SettingsImage_Writer::Flash_Encode(const ExpandBuffer& payload, std::vector<SFlashWrite>& writes)
{
    KLOG_SCOPE();
    writes.clear();
    if (!SettingsImageWriter_LengthOk(payload, SettingsImage_Reader::Flash_MaxLength))
        return false;
    const auto length = static_cast<uint32_t>(payload.m_validLen);
    // The 12 extra bytes are the length in front and the CRC twice behind the payload.
    std::vector<uint8_t> image(static_cast<size_t>(length) + 12);
    SettingsImageWriter_PutLittleEndian(image, 0, length);
    std::copy(payload.m_buffer, payload.m_buffer + length, image.begin() + 4);
    const uint32_t crc = SettingsImage_Reader::Crc32_Get(payload.m_buffer, length);
    SettingsImageWriter_PutLittleEndian(image, 4 + static_cast<size_t>(length), crc);
    SettingsImageWriter_PutLittleEndian(image, 8 + static_cast<size_t>(length), crc);
    const auto size = static_cast<uint32_t>(image.size());
    // For a length of 5000 the image is 5012 bytes: page 0 takes bytes 0 to 4095 and page 1 bytes
    // 4092 to 5011. Each page goes to both copies before the next one starts, and percent is set
    // on the second copy's write, when both hold that page.
    for (uint32_t k = 0, at = 0; at < size; ++k)
    {
        const uint32_t n = std::min(SettingsImage_Reader::Flash_Page, size - at);
        const uint32_t covered = at + n;
        const std::vector<uint8_t> bytes(image.begin() + at, image.begin() + covered);
        const uint32_t offset = SettingsImage_Reader::Flash_Page * k;
        const float percent = static_cast<float>(covered) * 100.0f / static_cast<float>(size);
        writes.push_back({.address = SettingsImage_Reader::Flash_Copy1 + offset, .bytes = bytes});
        writes.push_back(
            {.address = SettingsImage_Reader::Flash_Copy2 + offset, .bytes = bytes, .backup = true, .percent = percent});
        // The loop condition alone would not stop here: with a length of 4084 the image fills one
        // page exactly, and moving on by 4092 would add a needless page of four bytes.
        if (covered == size)
            break;
        at += SettingsImage_Reader::Flash_Stride;
    }
    return true;
}
