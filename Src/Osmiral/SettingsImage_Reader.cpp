/*
 * Rebuilds the compressed payload from a stored image through the caller's callbacks. Both read
 * paths take the length, refuse it when out of range, collect the bytes, compare their CRC-32 with
 * the stored one and fill payload last. length is set before the range check, so a caller can
 * report a refused value. No state survives a call.
 */
#include "SettingsImage_Reader.h"

#include <algorithm>
#include <vector>

#include <boost/crc.hpp>

#include "CCustomBoostLog.h"
#include "ExpandBuffer.h"

namespace
{
// Needs four readable bytes. The casts precede the shifts because a top byte of 0x80 or more would
// overflow a promoted int.
uint32_t SettingsImage_LittleEndian(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}
} // namespace

uint32_t SettingsImage_Reader::Crc32_Get(const uint8_t* bytes, size_t count)
{
    boost::crc_32_type crc;
    crc.process_bytes(bytes, count);
    return crc.checksum();
}

// One counter walks consecutive registers: a length of 5 takes its data from 0x80001001 (four
// bytes) and 0x80001002 (one byte), then the CRC from 0x80001003.
SettingsImage_Reader::EResult SettingsImage_Reader::Register_Read(const RegisterRead_t& read, const Progress_t& progress,
                                                                  ExpandBuffer& payload, uint32_t& length)
{
    KLOG_SCOPE();
    length = 0;
    uint32_t value = 0;
    if (!read(Register_Length, value))
    {
        KLOG(Error) << "failure: the length register";
        return EResult::ReadFailed;
    }
    length = value;
    if (length < 1 || length > Register_MaxLength)
        return EResult::LengthRefused;
    ExpandBuffer buffer;
    if (!buffer.buffer_capacity(static_cast<int>(Register_MaxLength)))
    {
        KLOG(Error) << "failure: the read buffer";
        return EResult::BufferFailed;
    }
    uint32_t reg = Register_Length + 1;
    for (uint32_t remaining = length; remaining > 0; ++reg)
    {
        if (!read(reg, value))
        {
            KLOG(Error) << "failure: data register 0x" << std::hex << reg;
            return EResult::ReadFailed;
        }
        // The last word may be only partly payload; its remaining bytes must stay out of the
        // buffer, because the CRC covers exactly length bytes.
        const uint32_t n = std::min<uint32_t>(remaining, 4);
        const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                                  static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
        if (!buffer.buffer_add(bytes, static_cast<int>(n)))
        {
            KLOG(Error) << "failure: the read buffer";
            return EResult::BufferFailed;
        }
        remaining -= n;
        if (!progress(static_cast<float>(length - remaining) * 100.0f / static_cast<float>(length)))
        {
            KLOG(Error) << "failure: progress";
            return EResult::ReadFailed;
        }
    }
    const uint32_t crc = Crc32_Get(buffer.m_buffer, length);
    // The loop has already moved reg past the last data register, so it now names the CRC
    // register.
    if (!read(reg, value))
    {
        KLOG(Error) << "failure: the CRC register 0x" << std::hex << reg;
        return EResult::ReadFailed;
    }
    if (value != crc)
    {
        KLOG(Error) << "failure: CRC 0x" << std::hex << value << " stored, 0x" << crc << " computed";
        return EResult::CrcMismatch;
    }
    if (!payload.clone_from(buffer))
    {
        KLOG(Error) << "failure: the payload";
        return EResult::BufferFailed;
    }
    return EResult::Ok;
}

SettingsImage_Reader::EResult SettingsImage_Reader::Flash_Read(uint32_t base, const FlashRead_t& read,
                                                               const Progress_t& progress, ExpandBuffer& payload,
                                                               uint32_t& length)
{
    KLOG_SCOPE();
    length = 0;
    std::vector<uint8_t> first(Flash_Page);
    // The loop below reads this page again, since image cannot be sized until the length is known
    // and accepted.
    if (!read(base, first.data(), static_cast<int>(Flash_Page)))
    {
        KLOG(Error) << "failure: flash page at " << base;
        return EResult::FlashReadFailed;
    }
    length = SettingsImage_LittleEndian(first.data());
    if (length < 1 || length > Flash_MaxLength)
        return EResult::LengthRefused;
    if (!progress(20.0f))
        return EResult::ReadFailed;
    // The logical image: exactly L + 8 bytes, read page by page; each full page moves on by the stride,
    // so its last four bytes are overwritten by the next page's first four (the same bytes).
    const uint32_t size = length + 8;
    std::vector<uint8_t> image(size);
    uint32_t remaining = size;
    uint32_t address = base;
    uint32_t at = 0;
    // at + remaining equals size on each pass, so every read fits in image. For a length of 5000,
    // size is 5008: 4096 bytes come from base, then 916 bytes from base + 4096 land at offset
    // 4092.
    while (remaining != 0)
    {
        const uint32_t n = std::min(remaining, Flash_Page);
        if (!read(address, image.data() + at, static_cast<int>(n)))
        {
            KLOG(Error) << "failure: flash page at " << address;
            return EResult::FlashReadFailed;
        }
        // A size of exactly 4096 still leaves four bytes for a second page, which exists because
        // the writer's image is four bytes longer than size.
        if (n == Flash_Page)
        {
            at += Flash_Stride;
            remaining -= Flash_Stride;
        }
        else
            remaining = 0;
        address += Flash_Page;
    }
    if (!progress(50.0f))
        return EResult::ReadFailed;
    // For a length of 5000 the payload is bytes 4 to 5003 and the stored CRC bytes 5004 to 5007.
    const uint32_t crc = Crc32_Get(image.data() + 4, length);
    const uint32_t stored = SettingsImage_LittleEndian(image.data() + 4 + length);
    if (!progress(80.0f))
        return EResult::ReadFailed;
    if (stored != crc)
    {
        KLOG(Error) << "failure: CRC 0x" << std::hex << stored << " stored, 0x" << crc << " computed";
        return EResult::CrcMismatch;
    }
    if (!payload.buffer(image.data() + 4, static_cast<int>(length)))
    {
        KLOG(Error) << "failure: the payload";
        return EResult::BufferFailed;
    }
    return EResult::Ok;
}
