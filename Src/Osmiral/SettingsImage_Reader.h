#pragma once
// The board settings image, read without a transport: the caller gives "read register n" (network
// generation) or "read flash bytes at a" (USB generation) and a progress post; the reader assembles
// the payload (the zlib-compressed settings file), checks its length and its CRC-32 and hands it back
// still compressed. The procedures (Info_SettingImportExport) add the board and the operator's texts;
// the fuzz target serves arbitrary bytes through the same calls.
//
// Register image: main-board register 0x80001000 holds L, the registers after it the payload four
// bytes each (the first byte in bits 0-7), the one after the last data register the CRC-32 of the
// payload. Flash image: L (4 bytes), the payload, its CRC-32 and the CRC again, all little-endian,
// laid into 4096-byte pages with a stride of 4092 bytes (each full page's last four bytes repeat the
// next page's first four); two copies, at flash offsets 0 and 409600.
#include <cstddef>
#include <cstdint>
#include <functional>

class ExpandBuffer;

class SettingsImage_Reader
{
public:
    SettingsImage_Reader() = delete;

    static constexpr uint32_t Register_Length = 0x80001000;
    // The longest payloads the export pages write, and so the longest read.
    static constexpr uint32_t Register_MaxLength = 30720;
    static constexpr uint32_t Flash_MaxLength = 307200;
    static constexpr uint32_t Flash_Copy1 = 0;
    static constexpr uint32_t Flash_Copy2 = 409600;
    static constexpr uint32_t Flash_Page = 4096;
    static constexpr uint32_t Flash_Stride = 4092;

    enum class EResult
    {
        Ok,
        ReadFailed,     // a register read or the progress post failed
        LengthRefused,  // L outside 1 to the maximum (length holds it)
        CrcMismatch,
        FlashReadFailed,
        BufferFailed,
    };

    using RegisterRead_t = std::function<bool(uint32_t reg, uint32_t& value)>;
    using FlashRead_t = std::function<bool(uint32_t address, uint8_t* destination, int length)>;
    using Progress_t = std::function<bool(float percent)>;

    // The register image. Progress after each data register: (L - remaining) x 100 / L.
    static EResult Register_Read(const RegisterRead_t& read, const Progress_t& progress, ExpandBuffer& payload,
                                 uint32_t& length);
    // One flash copy at base. Progress 20 once the length passes, 50 once the pages are read, 80 once
    // the CRC is computed (before it is compared).
    static EResult Flash_Read(uint32_t base, const FlashRead_t& read, const Progress_t& progress,
                              ExpandBuffer& payload, uint32_t& length);

    // The standard CRC-32 (zlib's, ISO-HDLC) of the bytes.
    static uint32_t Crc32_Get(const uint8_t* bytes, size_t count);
};
