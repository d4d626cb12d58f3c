#pragma once
// Byte-level helpers shared by the packet and frame classes: field writers, sizing and the tests that
// every recogniser runs before it reads a byte of a received packet.
#include "ExpandBuffer.h"
#include "PacketDefine.h"

#include <cstdint>

namespace trevanny_bytes
{
inline void Put16BE(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}
inline void Put16LE(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void Put32LE(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void Put32BE(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * (3 - i)));
}
inline uint16_t Get16LE(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Sizes the buffer to a packet of size bytes, all zero, and writes the common head (size minus 2
// big-endian, flag little-endian). Throws boost's numeric positive_overflow when size minus 2 does
// not fit the 16-bit length field, before anything changes; logs "failure" and returns false when
// the buffer cannot be sized.
bool Packet_Sized(ExpandBuffer& buffer, int64_t size, uint16_t flag);

// The register address record of a board register.
inline SRegInfo_Read RegInfo_Make(EBoardType boardType, unsigned char boardIndex, unsigned int address)
{
    SRegInfo_Read reg;
    reg.boardType = static_cast<uint8_t>(boardType);
    reg.boardIndex = boardIndex;
    reg.address = address;
    return reg;
}

// Builds a register packet of the flag: head, 8 zero bytes, the address record, then (24-byte
// packets) the value; without a value the packet is 20 bytes. False (logged) when it cannot be sized.
bool RegPacket_Write(ExpandBuffer& buffer, uint16_t flag, const SRegInfo_Read& info, const uint32_t* value);

// True when data holds at least minSize (>= 4) bytes and its flag word, masked, equals flag. Reads
// nothing before the pointer and the length are checked, and logs nothing: a packet that does not fit
// is simply not this one.
bool Received_Is(const unsigned char* data, int length, int minSize, uint16_t flag, uint16_t flagMask = 0xFFFF);

// Replaces the buffer's content with the received bytes; false (logged) when that fails.
bool Received_Take(ExpandBuffer& buffer, const unsigned char* data, int length);
} // namespace trevanny_bytes
