#pragma once
// The RIP raster file formats: a fixed header (84, 48 or 90 bytes, told apart by the 32-bit magic at
// offset 0) followed by Height lines of ColorCount planes of BytesPerLine bytes each. Header images are
// packed records laid out byte for byte as in the file; all integers are little-endian.
#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "header images are read as little-endian records");

// Header format, valued by the magic at offset 0.
enum ERipFileHeadType : uint32_t
{
    ERipFileHeadType_QH = 0x4557524B,         // bytes "KRWE", 84-byte header
    ERipFileHeadType_QOVA = 0x41564F51,       // bytes "QOVA", 84-byte header
    ERipFileHeadType_0x00005555 = 0x5555,     // Mervok layout, 48 bytes
    ERipFileHeadType_0x0000FFFF = 0xFFFF,     // Mervok layout, 48 bytes
    ERipFileHeadType_0x00000000 = 0x0,        // Mervok layout, 48 bytes
    ERipFileHeadType_0x6D626F71 = 0x6D626F71, // bytes "qobm", 48 bytes
    ERipFileHeadType_0x18022502 = 0x18022502, // 48 bytes, bits per pixel corrected by the line length
    ERipFileHeadType_0x0004531B = 0x0004531B, // 90 bytes, fixed 4 colours at 2 bits
};

// The job record every reader makes of its header.
struct SRipJobInfo
{
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t BitsPerPixel = 0;
    int32_t XResolution = 0;
    int32_t YResolution = 0;
    int32_t ColorCount = 0;
    int32_t BytesPerLine = 0;
    int32_t PassNum = 0;
    int32_t HeaderByte53 = 0;
    int32_t PrintDirection = 0; // 0 one direction, else both; 3 for formats without the field
    int32_t HeaderInfoSize = 0; // header length: the body starts here
};

constexpr int32_t RipHeaderSize_84 = 84;
constexpr int32_t RipHeaderSize_48 = 48;
constexpr int32_t RipHeaderSize_90 = 90;
// Colour codes K … S9: the most planes a job can hold.
constexpr int32_t RipColorCount_Max = 80;

#pragma pack(push, 1)
// QH and QOVA: the two differ only in the magic.
struct SRipFileHeadInfo_84
{
    uint32_t Magic;
    int32_t Reserved_4; // the system's writers put 1 here
    int32_t Width;
    int32_t Height;
    int32_t ColorCount;
    int32_t BitsPerPixel;
    int32_t XResolution;
    int32_t YResolution;
    int32_t Reserved_32;
    int32_t BytesPerLine;
    int32_t PrintDirection;
    int32_t PassNum;
    uint8_t Reserved_48[5];
    uint8_t HeaderByte53;
    uint8_t Reserved_54[30];
};
using SRipFileHeadInfo_QH_0x4557524B_1 = SRipFileHeadInfo_84;
using SRipFileHeadInfo_QOVA_0x41564F51 = SRipFileHeadInfo_84;

// The 48-byte Mervok layout, used under the magics 0x5555, 0xFFFF and 0.
struct SRipFileHeadInfo_Mervok
{
    uint32_t Magic;
    int32_t XResolution;
    int32_t YResolution;
    int32_t BytesPerLine;
    int32_t Height;
    int32_t Width;
    int32_t Reserved_24;
    int32_t ColorCount;
    int32_t BitsPerPixel;
    int32_t Reserved_36[3];
};
using SRipFileHeadInfo_0x00005555_1 = SRipFileHeadInfo_Mervok;
using SRipFileHeadInfo_0x0000FFFF = SRipFileHeadInfo_Mervok;
using SRipFileHeadInfo_0x00000000_1 = SRipFileHeadInfo_Mervok;

struct SRipFileHeadInfo_0x6D626F71
{
    uint32_t Magic;
    int32_t XResolution;
    int32_t YResolution;
    int32_t BytesPerLine;
    int32_t Height;
    int32_t Width;
    int32_t Reserved_24;
    int32_t ColorCount;
    int32_t BitsPerPixel;
    int32_t PassNum;
    int32_t Reserved_40[2];
};

struct SRipFileHeadInfo_0x18022502
{
    uint32_t Magic;
    int32_t XResolution;
    int32_t YResolution;
    int32_t BytesPerLine;
    int32_t Height;
    int32_t Width;
    int32_t Reserved_24;
    int32_t ColorCount;
    int32_t Reserved_32[2];
    int32_t BitsPerPixel; // as stated by the file; the reader may correct it
    int32_t Reserved_44;
};

struct SRipFileHeadInfo_0x0004531B_1
{
    uint32_t Magic;
    int32_t ColorCount;   // the reader's image always holds 4
    int32_t BitsPerPixel; // the reader's image always holds 2
    int16_t XResolution;
    int16_t YResolution;
    int32_t BytesPerLine;
    int32_t Width;
    int32_t Height;
    uint8_t Reserved_28[62];
};
#pragma pack(pop)

static_assert(sizeof(SRipFileHeadInfo_84) == RipHeaderSize_84);
static_assert(sizeof(SRipFileHeadInfo_Mervok) == RipHeaderSize_48);
static_assert(sizeof(SRipFileHeadInfo_0x6D626F71) == RipHeaderSize_48);
static_assert(sizeof(SRipFileHeadInfo_0x18022502) == RipHeaderSize_48);
static_assert(sizeof(SRipFileHeadInfo_0x0004531B_1) == RipHeaderSize_90);
