#pragma once
// An encoder of the board settings images for tests only, written from the image tables and sharing
// nothing with the reader: zlib at the default level, the CRC-32 computed bit by bit, the register
// layout (length, data words low byte first, CRC) and the flash layout (length, payload, CRC twice,
// little-endian, in 4096-byte pages at a stride of 4092).
#include <cstdint>
#include <string>
#include <vector>

namespace imagetest
{
std::vector<uint8_t> Deflate(const std::string& bytes);
uint32_t Crc32(const std::vector<uint8_t>& bytes);

// The register values from 0x80001000 on: the length given, the payload's words, the CRC given.
std::vector<uint32_t> RegisterImage(uint32_t length, const std::vector<uint8_t>& payload, uint32_t crc);
std::vector<uint32_t> RegisterImage(const std::vector<uint8_t>& payload);
// The flash bytes from a copy's base on, pages laid as the writers lay them.
std::vector<uint8_t> FlashImage(uint32_t length, const std::vector<uint8_t>& payload, uint32_t crc);
std::vector<uint8_t> FlashImage(const std::vector<uint8_t>& payload);
} // namespace imagetest
