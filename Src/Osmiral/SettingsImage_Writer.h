#pragma once
// The board settings image, written without a transport: the export file's bytes compressed into one
// zlib stream and laid out as the list of board writes the transfer walks, so the main program and any
// later page share one codec and the reader's limits (SettingsImage_Reader holds the layout).
#include <cstdint>
#include <vector>

#include "SettingsImage_Reader.h"

class ExpandBuffer;

class SettingsImage_Writer
{
public:
    SettingsImage_Writer() = delete;

    // One register write; percent >= 0 is the progress posted after it (data registers only).
    struct SRegisterWrite
    {
        uint32_t reg = 0;
        uint32_t value = 0;
        float percent = -1.0f;
    };
    // One flash page write; backup marks the second copy, whose write is followed by the progress post.
    struct SFlashWrite
    {
        uint32_t address = 0;
        std::vector<uint8_t> bytes;
        bool backup = false;
        float percent = 0.0f;
    };

    // zlib stream (default level, 15 window bits, memory level 8, header and trailer) of the source's
    // valid bytes; the target holds exactly the stream.
    static bool Compress_Buffer_2_Buffer(const ExpandBuffer& source, ExpandBuffer& target);
    // The register form: length, data words (low byte first, zeros beyond L), CRC. Refused (nothing
    // listed) for an empty payload or one above Register_MaxLength.
    static bool Register_Encode(const ExpandBuffer& payload, std::vector<SRegisterWrite>& writes);
    // The flash form: the L + 12 bytes image in pages, each page to the primary copy then the backup.
    // Refused for an empty payload or one above Flash_MaxLength.
    static bool Flash_Encode(const ExpandBuffer& payload, std::vector<SFlashWrite>& writes);
};
