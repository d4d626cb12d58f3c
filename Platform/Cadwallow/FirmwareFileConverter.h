#pragma once
// The stand-in's firmware update file, the one form its update procedure takes:
//
//   bytes 0-3    the marker "UFW1"
//   bytes 4-67   the header (SFirmwareFileHeader): byte 0 the board type the file is made for
//   then         the raw firmware image, 1 byte to 64 MiB
//   last 4       CRC-32 (the common zip polynomial) of every byte before it, little-endian
//
// A real library's files are its own; this form only has to carry the board type and refuse what was
// cut or changed.
#include <cstdint>
#include <string>

// EBoardType is a header-only enum of the packet library, which this one does not link.
#include "PacketDefine.h"

// The header a converter is given: 64 bytes, byte 0 the EBoardType, the rest carried unchanged.
struct SFirmwareFileHeader
{
    uint8_t boardType = 0;
    uint8_t reserved[63] = {};
};
static_assert(sizeof(SFirmwareFileHeader) == 64, "the header is 64 bytes in the file");

class FirmwareFileConverter
{
public:
    FirmwareFileConverter() = delete;

    static constexpr char Marker[4] = {'U', 'F', 'W', '1'};
    static constexpr uint64_t Image_MaxBytes = 64ull << 20;
    // Marker, header and CRC: the bytes a file holds besides its image.
    static constexpr uint64_t Frame_Bytes = sizeof(Marker) + sizeof(SFirmwareFileHeader) + 4;

    // The board type a file is made for: true when the file reads whole (marker, length within the
    // bounds, CRC) and gives byte 0 of its header; false ("failure") for anything else, type untouched.
    static bool UpdateFile2BoardType(const std::wstring& path, EBoardType& type);

    // Writes the update file of a raw image with the header: false ("failure") for a board type other
    // than main (1), head (3) or motion (4), a source that is unreadable, empty or above 64 MiB, and a
    // destination that cannot be written. The file is written beside the destination under another
    // name and renamed into place, so a failure leaves nothing new there.
    static bool RawFile2UpdateFile(const SFirmwareFileHeader& header, const std::wstring& source,
                                   const std::wstring& destination);

    // Whether the converter writes files for the board type.
    static bool BoardType_IsWritable(int32_t boardType);
};
